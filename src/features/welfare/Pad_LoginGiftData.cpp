#include "features/welfare/Pad_LoginGiftData.h"

#include <algorithm>

#include "common/CorvEventFrame/UIBase.h"
#include "common/SingleMsg.h"
#include "engine/Log.h"
#include "hotfix/Hook.h"
#include "ui/PadDataManager.h"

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
    SingleMsg changed(kLoginGiftChanged);
    CorvEventFrame::UIBase::SendMsg(changed);
}

void Pad_LoginGiftData::AddShenQi(int32_t id) {
    CORV_HOTFIX_HOOK(void, "__Pad_LoginGiftData__AddShenQi_Int32_Void__Delegate", this, id);
    if (std::find(haveReceiveList.begin(), haveReceiveList.end(), id) == haveReceiveList.end())
        haveReceiveList.push_back(id);
}

void Pad_LoginGiftData::UpdateLoginGiftInfo() {
    CORV_HOTFIX_HOOK(void, "__Pad_LoginGiftData__UpdateLoginGiftInfo_Void__Delegate", this);
}
