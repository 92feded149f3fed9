#include "features/social/SocialData.h"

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
