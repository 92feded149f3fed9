#include "features/social/SocialData.h"

#include <algorithm>

#include "common/CorvEventFrame/MsgParams.h"
#include "common/CorvEventFrame/UIBase.h"
#include "common/GameTexts.h"
#include "common/SingleMsg.h"
#include "common/TimerManager.h"
#include "config/GeneralValues.h"
#include "core/data/GameConst.h"
#include "session/GameServices.h"
#include "features/role/RoleInfo.h"
#include "features/social/CServicesRelation.h"
#include "features/team/CServicesTeam.h"
#include "features/guild/ClanData.h"
#include "features/guild/CServicesGuild.h"
#include "ui/DataRedCheckCommonds.h"
#include "items/BagItem.h"
#include "uikit/UIButton.h"
#include "common/ExtensionMethods.h"
#include "config/LoadConfigManager.h"
#include "hotfix/Hook.h"
#include "protocol/proto/player_records.pb.h"
#include "ui/PadBase.h"
#include "ui/PadConst.h"
#include "ui/PadDataManager.h"
#include "ui/UIToolTipManager.h"
#include "world/effects/audio/AudioManager.h"
#include "world/entity/PlayerManager.h"

namespace {
const PadDataManager::Registration<SocialData> kRegistration("_socialData");

// The relations data of the running role at the time a button is pressed (a new role brings a
// new object).
SocialData* Current() { return PadDataManager::Get<SocialData>("_socialData"); }

void Tip(const char* group, const char* key) {
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(common::GameTexts::Language(group, key), PopTipMsgType::SYSMSG_TYPE_MIDMSG,
                                TipType::TYPE_NONE, 0);
}

}  // namespace

std::vector<msg_buddy>* SocialData::getBuddyList(int type) {
    CORV_HOTFIX_HOOK(std::vector<msg_buddy>*, "__SocialData__getBuddyList_Int32_List__Delegate", this, type);
    auto it = buddyLists.find(type);
    return it == buddyLists.end() ? nullptr : &it->second;
}

bool SocialData::CheckIsFriend(int64_t id) {
    CORV_HOTFIX_HOOK(bool, "__SocialData__CheckIsFriend_Int64_Boolean__Delegate", this, id);
    const std::vector<msg_buddy>* friends = getBuddyList(1);
    if (!friends) return false;
    return std::any_of(friends->begin(), friends->end(), [id](const msg_buddy& b) { return b.fcid == id; });
}

const msg_buddy* SocialData::GetBuddyBy(int64_t id) {
    CORV_HOTFIX_HOOK(const msg_buddy*, "__SocialData__GetBuddyBy_Int64_msg_buddy__Delegate", this, id);
    for (const auto& [type, list] : buddyLists)
        for (const msg_buddy& b : list)
            if (b.fcid == id) return &b;
    return nullptr;
}

void SocialData::UpdateCurrentList(uint32_t playerid, bool isOther, const msg_buddy* stranger) {
    CORV_HOTFIX_HOOK(void, "__SocialData__UpdateCurrentList_UInt32_Boolean_msg_buddy_Void__Delegate", this, playerid,
                     isOther, stranger);
    std::vector<msg_buddy>& recent = buddyLists[kRecentList];
    for (msg_buddy& b : recent) {
        if (b.fcid != int64_t(playerid)) continue;
        b.timeStamp = TimerManager::Main().GetServerMilliseconds() / 1000;
        b.red = isOther;
        std::stable_sort(recent.begin(), recent.end(),
                         [](const msg_buddy& a, const msg_buddy& c) { return a.timeStamp < c.timeStamp; });
        return;
    }
    const msg_buddy* known = GetBuddyBy(int64_t(playerid));
    const msg_buddy* source = known ? known : stranger;
    if (!source) return;
    msg_buddy entry = *source;
    entry.red = isOther;
    recent.insert(recent.begin(), std::move(entry));
}

// ---------------------------------------------------------------- relation requests

void SocialData::add_buddy(int64_t fcid, int type) {
    CORV_HOTFIX_HOOK(void, "__SocialData__add_buddy_UInt32_UInt32_Void__Delegate", this, fcid, type);
    if (type == 1) {
        if (_addFriendLock) {
            Tip("textmsg", "text59");
            return;
        }
        _addFriendLock = true;
        const int lock = config::GeneralValues::GetCommonConstant(2450);
        if (lock < 1) _addFriendLock = false;
        else TimerManager::Main().doOnce(lock, [] {
            if (SocialData* data = Current()) data->_addFriendLock = false;
        });
    }
    CServicesRelation::SendRelationAdd(type, int32_t(fcid));
}

void SocialData::rmv_buddy(int64_t fcid, int type) {
    CORV_HOTFIX_HOOK(void, "__SocialData__rmv_buddy_UInt32_UInt32_Void__Delegate", this, fcid, type);
    CServicesRelation::SendRelationDelete(type, int32_t(fcid));
}

bool SocialData::CheckApplyList(int64_t playerid, bool isRed) {
    CORV_HOTFIX_HOOK(bool, "__SocialData__CheckApplyList_Int32_Boolean_Boolean__Delegate", this, playerid, isRed);
    if (playerid != -1)
        for (ApplyEntry& e : applyList)
            if (e.fcid == playerid) e.red = isRed;
    return !applyList.empty();
}
