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

BuddyList* SocialData::getBuddyList(int type) {
    CORV_HOTFIX_HOOK(BuddyList*, "__SocialData__getBuddyList_Int32_List__Delegate", this, type);
    switch (type) {
    case kFriendList: return &buddy_friend_list;
    case kEnemyList: return &buddy_enemy_list;
    case kBlackList: return &buddy_badFriend_list;
    case kApplyList: return &buddy_askfriend_list;
    case kRecentList: return &buddy_currentfriend_list;
    default: return nullptr;
    }
}

bool SocialData::CheckIsFriend(uint32_t id) const {
    return std::any_of(buddy_friend_list.begin(), buddy_friend_list.end(), [id](const BuddyPtr& b) { return b->fcid == id; });
}

BuddyPtr SocialData::GetBuddyBy(uint32_t id) const {
    for (const BuddyList* list : {&buddy_friend_list, &buddy_enemy_list, &buddy_askfriend_list, &buddy_badFriend_list})
        for (const BuddyPtr& b : *list)
            if (b->fcid == id) return b;
    return nullptr;
}

void SocialData::UpdateCurrentList(uint32_t playerid, bool isOther, BuddyPtr stranger) {
}

void SocialData::add_buddy(uint32_t fcid, uint32_t type) {
}

void SocialData::rmv_buddy(uint32_t fcid, uint32_t type) {
}

bool SocialData::CheckApplyList(int playerid, bool isRed) {
    return !buddy_askfriend_list.empty();
}
