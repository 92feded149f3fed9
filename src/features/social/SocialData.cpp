#include "features/social/SocialData.h"

#include <algorithm>

#include "hotfix/Hook.h"
#include "ui/PadDataManager.h"

namespace {
const PadDataManager::Registration<SocialData> kRegistration("_socialData");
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

std::vector<int> SocialData::GetOperateData(const msg_buddy& buddy, bool isFriend) {
    CORV_HOTFIX_HOOK(std::vector<int>, "__SocialData__GetOperateData_msg_buddy_Boolean_List__Delegate", this, &buddy,
                     isFriend);
    return {};
}

std::vector<int> SocialData::GetOperateData3(const msg_buddy& buddy, const Com::Message::BasePlayerMsg& info,
                                             bool isFriend) {
    CORV_HOTFIX_HOOK(std::vector<int>, "__SocialData__GetOperateData3_msg_buddy_BasePlayerMsg_Boolean_List__Delegate",
                     this, &buddy, &info, isFriend);
    return {};
}

std::vector<int> SocialData::GetOperateData4(const msg_buddy& buddy, bool isFriend) {
    CORV_HOTFIX_HOOK(std::vector<int>, "__SocialData__GetOperateData4_msg_buddy_Boolean_List__Delegate", this, &buddy,
                     isFriend);
    return {};
}
