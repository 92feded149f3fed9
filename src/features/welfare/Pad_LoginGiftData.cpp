#include "features/welfare/Pad_LoginGiftData.h"

#include <algorithm>

#include "common/CorvEventFrame/PostUi.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_login_reward.h"
#include "engine/Log.h"
#include "hotfix/Hook.h"
#include "ui/PadDataManager.h"
#include "ui/PadHost.h"

namespace {
const PadDataManager::Registration<Pad_LoginGiftData> kRegistration("_logingiftData");
}

void Pad_LoginGiftData::UpdateHaveReceiveList(const std::vector<int32_t>& ids, bool isShowTip) {
    CORV_HOTFIX_HOOK(void, "__Pad_LoginGiftData__UpdateHaveReceiveList_List_Boolean_Void__Delegate", this, ids,
                     isShowTip);
    for (int32_t id : ids) {
        if (std::find(haveReceiveList.begin(), haveReceiveList.end(), id) != haveReceiveList.end()) continue;
        haveReceiveList.push_back(id);
        // The reward tip of a gift just taken is the welfare hall's, which shows its items.
        if (isShowTip) engine::LogInfoF("login gift {} taken", id);
    }
    PostUi(kLoginGiftChanged);
}

void Pad_LoginGiftData::AddShenQi(int32_t id) {
    CORV_HOTFIX_HOOK(void, "__Pad_LoginGiftData__AddShenQi_Int32_Void__Delegate", this, id);
    if (std::find(haveReceiveList.begin(), haveReceiveList.end(), id) == haveReceiveList.end())
        haveReceiveList.push_back(id);
}

void Pad_LoginGiftData::UpdateLoginGiftInfo() {
    CORV_HOTFIX_HOOK(void, "__Pad_LoginGiftData__UpdateLoginGiftInfo_Void__Delegate", this);
}

void Pad_LoginGiftData::InitLoginGiftData() {
    CORV_HOTFIX_HOOK(void, "__Pad_LoginGiftData__InitLoginGiftData_Void__Delegate", this);
    loginGiftList.clear();
    const auto* rows = LoadConfigManager::LoginGiftContainer;
    if (!rows) return;
    const PadHost::PlayerFacts& role = PadHost::CurrentPlayer();
    for (const T_base_login_reward& row : rows->list) {
        if (row.COMMON_REWARD_ID == 0) continue;
        if (row.CAREER != 0 && row.CAREER != role.CAREER) continue;
        if (row.SEX != 2 && row.SEX != role.sex) continue;
        loginGiftList.push_back(&row);
    }
}
