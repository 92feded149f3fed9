/*
 * Replaces the holy-soul counts with the pairs read from the given text, then sends message 40368
 * so that its listeners can pick up the new map.
 */
#include "features/holyequip/Pad_ShengZhuangData.h"
#include "common/CorvEventFrame/UIBase.h"
#include "common/SingleMsg.h"
#include "config/ConfigTextForms.h"
#include "hotfix/Hook.h"

#include "ui/PadDataManager.h"

namespace {
const PadDataManager::Registration<Pad_ShengZhuangData> kRegistration("_ShengZhuangData");
}

void Pad_ShengZhuangData::UpdateShengHunNum(const std::string& value) {
    CORV_HOTFIX_HOOK(void, "__Pad_ShengZhuangData__UpdateShengHunNum_String_Void__Delegate", this, value);
    // Cleared first, so a key absent from the new text does not keep its old count.
    shengHunNum.clear();
    for (const auto& [k, v] : config::ConfigTextForms::ExactPairs(value)) shengHunNum[k] = v;
    SingleMsg* m = SingleMsg::Allocate(40368);
    CorvEventFrame::UIBase::SendMsg(*m);
    SingleMsg::Release(m);
}
