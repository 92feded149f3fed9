/*
 * Holds the player's achievement entries and derives from them what the panel shows. A data reply
 * refills the entries and a claim reply changes one; both then run the chain pass in
 * UpdateTypeList before they post their UI message, so listeners already see the new current rows.
 * Red-dot flags are not updated by replies: they are brought up to date when CheckAllRedPoint is
 * called. Table rows are only read, through LoadConfigManager, and a missing table is tolerated
 * throughout.
 */
#include "features/achievement/Pad_AchievementData.h"

#include "common/CorvEventFrame/PostUi.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_achievement.h"
#include "engine/Log.h"
#include "features/achievement/PadAchievementEvents.h"
#include "hotfix/Hook.h"
#include "ui/PadDataManager.h"

namespace {

// The name must match the string that callers pass to PadDataManager::Get, or their lookup does
// not find this object.
const PadDataManager::Registration<Pad_AchievementData> kRegistration("AchievementData");

const T_base_achievementContainer* Table() { return LoadConfigManager::AchievementContainer; }

}  // namespace

// Reads the CanGet flags as CheckAllRedPoint last left them, so call that first when entries have
// changed.
bool Pad_AchievementData::AchivementLeftTypeRed::CanRed() const {
    CORV_HOTFIX_HOOK(bool, "__Pad_AchievementData_AchivementLeftTypeRed__CanRed_Boolean__Delegate", this);
    for (const auto& [id, red] : Reds)
        if (red.CanGet) return true;
    return false;
}

bool Pad_AchievementData::AchivementTypeRed::CanRed() const {
    CORV_HOTFIX_HOOK(bool, "__Pad_AchievementData_AchivementTypeRed__CanRed_Boolean__Delegate", this);
    for (const auto& [gategory, left] : LeftTypeReds)
        if (left.CanRed()) return true;
    return false;
}

Pad_AchievementData::Pad_AchievementData(std::string padName, std::string padMemu)
    : PadData_base(std::move(padName), std::move(padMemu)) {}

Pad_AchievementData::~Pad_AchievementData() = default;

bool Pad_AchievementData::IsClaimable(const Com::Message::achievementMsg& entry) {
    CORV_HOTFIX_HOOK(bool, "__Pad_AchievementData__IsClaimable_Object_Boolean__Delegate", nullptr, &entry);
    const int n = entry.trackinfo_size();
    // With fewer than two values the index n - 2 would be negative. With values {100, 120} the
    // target is 100 and the progress 120, so the entry is claimable as long as awardstate is 0.
    if (n < 2) return false;
    return entry.trackinfo(n - 1) >= entry.trackinfo(n - 2) && entry.awardstate() == 0;
}

const Com::Message::achievementMsg* Pad_AchievementData::Find(int32_t aimId) const {
    CORV_HOTFIX_HOOK(const Com::Message::achievementMsg*, "__Pad_AchievementData__Find_Int32_Object__Delegate", this,
                     aimId);
    const auto* held = achievementList.Find(aimId);
    return held ? held->get() : nullptr;
}

// Stricter than HaveCompleteAchivement: the row must also be the current one of its chain, so a
// finished row further down a chain lights no dot yet.
bool Pad_AchievementData::CanGet(int32_t aimId) const {
    CORV_HOTFIX_HOOK(bool, "__Pad_AchievementData__CanGet_Int32_Boolean__Delegate", this, aimId);
    const auto* entry = Find(aimId);
    return entry && IsClaimable(*entry) && CheckAchivementIsShow(*entry);
}

void Pad_AchievementData::OnGetAchievementData(const Com::Message::S_GET_ACHIEVEMENT_DATA& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_AchievementData__OnGetAchievementData_S_GET_ACHIEVEMENT_DATA_Void__Delegate", this,
                     msg);
    for (const auto& entry : msg.achievementmsglist()) {
        auto* held = achievementList.Find(entry.aimid());
        // Copying into the held message keeps its address, so pointers given out by Find stay
        // valid across replies. Entries that the reply does not mention are kept as they are.
        if (held) (*held)->CopyFrom(entry);
        else held = &achievementList.Set(entry.aimid(), std::make_unique<Com::Message::achievementMsg>(entry));
        UpdateTypeList(**held);
    }
    PostUi(uint16_t(PadAchievementEvents::UpdateData));
}

void Pad_AchievementData::OnGetAchievementAward(const Com::Message::S_RECEIVE_ACHIEVEMENT_REWARD& msg) {
    CORV_HOTFIX_HOOK(void,
                     "__Pad_AchievementData__OnGetAchievementAward_S_RECEIVE_ACHIEVEMENT_REWARD_Void__Delegate", this,
                     msg);
    auto* held = achievementList.Find(msg.aimid());
    if (!held) {
        engine::LogWarningF("achievement: claim reply for {} which is not held, ignored", msg.aimid());
        return;
    }
    Com::Message::achievementMsg& entry = **held;
    // The reply's succ value becomes the award state as it stands: 1 marks the row as claimed and
    // lets the pass below move its chain on, while 0 leaves the entry unclaimed.
    entry.set_awardstate(msg.succ());
    UpdateTypeList(entry);
    PostUi<const Com::Message::achievementMsg*>(uint16_t(PadAchievementEvents::UpdateSingleData), &entry);
}

void Pad_AchievementData::UpdateTypeList(const Com::Message::achievementMsg& entry) {
    CORV_HOTFIX_HOOK(void, "__Pad_AchievementData__UpdateTypeList_achievementMsg_Void__Delegate", this, entry);
    if (isAllNotCombine) return;
    bool anyChain = false;
    if (const auto* table = Table()) {
        // One walk both starts and advances chains, since TryAdd leaves an existing current row
        // alone. Take a new chain with rows 10, 11 and 12 where entry 10 is claimed: row 10 is
        // added and removed again, row 11 is then added, and row 12 changes nothing, so 11 is
        // current.
        for (const T_base_achievement& row : table->list) {
            if (row.CLIEN_TYPE == 0) continue;
            anyChain = true;
            achievementTypeList.TryAdd(row.CLIEN_TYPE, row.AIM_ID);
            // The walk goes on, so the chain's next row (if any) becomes current.
            if (row.AIM_ID == entry.aimid() && entry.awardstate() == 1) achievementTypeList.Remove(row.CLIEN_TYPE);
        }
    } else {
        engine::LogError("achievement: no achievement table, chains not followed");
    }
    // The first pass decides for good whether the table has chains; when it has none, later passes
    // return at once.
    if (isFirst) isAllNotCombine = !anyChain;
    isFirst = false;
}

bool Pad_AchievementData::HaveCompleteAchivement(int32_t id) const {
    CORV_HOTFIX_HOOK(bool, "__Pad_AchievementData__HaveCompleteAchivement_Int32_Boolean__Delegate", this, id);
    const auto* entry = Find(id);
    return entry && IsClaimable(*entry);
}

// Looks at progress and award state alone, not at the chain position that CanGet also checks.
bool Pad_AchievementData::CheckSingleRed() {
    CORV_HOTFIX_HOOK(bool, "__Pad_AchievementData__CheckSingleRed_Boolean__Delegate", this);
    for (const auto& [id, entry] : achievementList)
        if (IsClaimable(*entry)) return true;
    return false;
}

void Pad_AchievementData::CheckAllRedPoint() {
    CORV_HOTFIX_HOOK(void, "__Pad_AchievementData__CheckAllRedPoint_Void__Delegate", this);
    if (!Red) Red.emplace();
    // The tree is built once from the table; later calls only refresh the leaf flags. An id
    // without a held entry keeps its flag.
    if (!Red->empty()) {
        for (auto& [large, type] : *Red)
            for (auto& [gategory, left] : type.LeftTypeReds)
                for (auto& [aimId, red] : left.Reds)
                    if (Find(aimId)) red.CanGet = CanGet(aimId);
        return;
    }
    const auto* table = Table();
    if (!table) {
        engine::LogError("achievement: no achievement table, no red-dot tree");
        return;
    }
    for (const T_base_achievement& row : table->list) {
        const AchivementRed red{row.AIM_ID, CanGet(row.AIM_ID)};
        AchivementTypeRed* type = Red->Find(row.LARGE_TYPE);
        if (!type) type = &Red->Set(row.LARGE_TYPE, AchivementTypeRed{row.LARGE_TYPE, {}});
        AchivementLeftTypeRed* left = type->LeftTypeReds.Find(row.CATEGORY);
        if (!left) {
            left = &type->LeftTypeReds.Set(row.CATEGORY, AchivementLeftTypeRed{row.CATEGORY, {}});
            type->LargeType = row.LARGE_TYPE;
        }
        // The first row of a repeated id wins.
        left->Reds.TryAdd(row.AIM_ID, red);
    }
}

// For a chain whose current row is 11, entry 11 is shown while 10 and 12 are not. An id that is
// missing from the table is never shown.
bool Pad_AchievementData::CheckAchivementIsShow(const Com::Message::achievementMsg& entry) const {
    CORV_HOTFIX_HOOK(bool, "__Pad_AchievementData__CheckAchivementIsShow_achievementMsg_Boolean__Delegate", this,
                     entry);
    const auto* table = Table();
    const T_base_achievement* row = table ? table->dic.Get(entry.aimid()) : nullptr;
    if (!row) return false;
    if (row->CLIEN_TYPE == 0) return true;
    const int32_t* current = achievementTypeList.Find(row->CLIEN_TYPE);
    return current && *current == entry.aimid();
}

const T_base_achievement* Pad_AchievementData::GetAchievementData(int32_t id) const {
    CORV_HOTFIX_HOOK(const T_base_achievement*, "__Pad_AchievementData__GetAchievementData_Int32_T_base_achievement__Delegate",
                     this, id);
    const auto* table = Table();
    return table ? table->GetAchievement(id) : nullptr;
}
