/*
 * Keeps the player's activity progress, box states and reward states, and hands them to the
 * calendar. S_ACTIVE_INFO replaces the whole state, while the two other replies change single
 * entries; an accepted reply ends in HandOver. The reward list is separate: it is built from the
 * config table on first request and owns its bag items.
 */
#include "features/tutorial/DMissionData.h"

#include <string>
#include <vector>

#include "config/LoadConfigManager.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_common_reward.h"
#include "engine/Log.h"
#include "features/activity/Pad_ActiveData.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "ui/PadDataManager.h"
#include "ui/utility/UIUtilityHost.h"

namespace {

constexpr int32_t kActiveRewardType = 10;

// One list of the whole state into its map. A repeated key is a broken message: false tells the caller to
// drop the reply, keep the state it had and not hand anything on.
bool Store(const google::protobuf::RepeatedPtrField<Com::Message::IntIntMapMsg>& list, DMissionData::Map& into,
           const char* listName) {
    for (const Com::Message::IntIntMapMsg& rec : list)
        if (!into.emplace(rec.key(), rec).second) {
            engine::LogError(std::string("DMissionData: S_ACTIVE_INFO repeats key ") + std::to_string(rec.key()) +
                             " in " + listName + "; the reply is dropped and the calendar is not told");
            return false;
        }
    return true;
}

}  // namespace

// The list owns its items. It is unset if nobody asked for it, and then there is nothing to
// release.
DMissionData::~DMissionData() {
    if (activeAwards)
        for (ActiveAward& a : *activeAwards) BagItemEntity::Release(a.item);
}

void DMissionData::ActiveInfoResult(const Com::Message::S_ACTIVE_INFO& msg) {
    CORV_HOTFIX_HOOK(void, "__DMissionData__ActiveInfoResult_S_ACTIVE_INFO_Void__Delegate", this, &msg);
    // The maps are shared with the calendar by address: a broken reply must not leave them emptied or
    // half-filled, so the reply is read whole first and the state changes only when it is sound.
    Map process, week, dayBox, weekBox, awards;
    // The first list with a repeated key stops the chain, and the local maps are thrown away with
    // the members untouched.
    if (!Store(msg.processlist(), process, "processList") || !Store(msg.weekprosslist(), week, "weekprossList") ||
        !Store(msg.daynumlist(), dayBox, "dayNumList") || !Store(msg.numlist(), weekBox, "numList") ||
        !Store(msg.rewardstate(), awards, "rewardState"))
        return;
    // A swap changes the contents but leaves each member at its address, which the calendar holds.
    // The old contents go when the locals do.
    processData.swap(process);
    weekprossList.swap(week);
    dayBoxState.swap(dayBox);
    weekBoxState.swap(weekBox);
    awardStatus.swap(awards);
    CurrentActive = msg.active();
    WeekActive = msg.weekactive();
    HandOver();
}

void DMissionData::ActiveBoxResult(const Com::Message::S_ACTIVE_REWARDBOX& msg) {
    CORV_HOTFIX_HOOK(void, "__DMissionData__ActiveBoxResult_S_ACTIVE_REWARDBOX_Void__Delegate", this, &msg);
    if (!msg.has_rewardstate()) {
        engine::LogError("DMissionData: S_ACTIVE_REWARDBOX without its rewardState record; nothing changes");
        return;
    }
    awardStatus[msg.rewardstate().key()] = msg.rewardstate();
    HandOver();
}

void DMissionData::ActiveAwardResult(const Com::Message::S_ACTIVE_RECEIVE& msg) {
    CORV_HOTFIX_HOOK(void, "__DMissionData__ActiveAwardResult_S_ACTIVE_RECEIVE_Void__Delegate", this, &msg);
    // Day boxes are searched first, so an id found there never reaches the week boxes. An unknown
    // id changes nothing, yet the calendar is still told.
    if (auto day = dayBoxState.find(msg.boxid()); day != dayBoxState.end())
        day->second.set_value(msg.state());
    else if (auto week = weekBoxState.find(msg.boxid()); week != weekBoxState.end())
        week->second.set_value(msg.state());
    HandOver();
}

void DMissionData::SetActiveConfig() {
    CORV_HOTFIX_HOOK(void, "__DMissionData__SetActiveConfig_Void__Delegate", this);
    if (activeAwards) {
        // Released before clear, which would drop the pointers and leave the items without an
        // owner.
        for (ActiveAward& a : *activeAwards) BagItemEntity::Release(a.item);
        activeAwards->clear();
    } else {
        // Sets the list even if the table turns out to be missing, because ActiveRewardConfig
        // dereferences it right after this call.
        activeAwards.emplace();
    }
    const auto* table = LoadConfigManager::CommonRewardContainer;
    if (!table) return;
    for (const T_base_common_reward& row : table->list) {
        if (row.REWARD_TYPE != kActiveRewardType) continue;
        // GetBagItem is a hook that may be unset; the row then keeps its requirement with a null
        // item, so readers must test it.
        BagItemPtr item = UIUtilityHost::GetBagItem ? UIUtilityHost::GetBagItem(config::SplitKeep(row.REWARD, ','), false)
                                                  : nullptr;
        activeAwards->push_back({row.REQUIREMENT, item});
    }
}

// Builds the list once. A later SetActiveConfig releases the items and refills the same vector, so
// do not keep its elements across that call.
const std::vector<ActiveAward>& DMissionData::ActiveRewardConfig() {
    CORV_HOTFIX_HOOK(const std::vector<ActiveAward>&, "__DMissionData__get_ActiveRewardConfig_List__Delegate", this);
    if (!activeAwards) SetActiveConfig();
    return *activeAwards;
}

bool DMissionData::isAllComplete() const {
    CORV_HOTFIX_HOOK(bool, "__DMissionData__get_isAllComplete_Boolean__Delegate", this);
    return false;
}

void DMissionData::HandOver() {
    CORV_HOTFIX_HOOK(void, "__DMissionData__HandOver_Void__Delegate", this);
    // The maps go by address, so this object must outlive the calendar's use of them. With no
    // calendar the state just stays here until the next reply.
    if (auto* calendar = PadDataManager::Get<Pad_ActiveData>("_activeData"))
        calendar->SetAwardData(&processData, &weekprossList, &dayBoxState, &weekBoxState, CurrentActive, WeekActive);
}
