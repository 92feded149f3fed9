/*
 * Fills one row of the investment list from a T_base_level_invest row and runs its claim button.
 * SetInfo stores the config pointer and then calls UpdateState, which picks the button's look from
 * the tier's entry in the hub's InvestSateList. The grey look set there is also the click gate,
 * because OnClickFunBtn sends nothing while the button is grey. A send changes nothing on the row
 * itself, so UpdateState has to run again to show a new state.
 */
#include "features/haoli/pages/tempLvlInvest.h"

#include <string>

#include "common/ExtensionMethods.h"
#include "common/StringFormat.h"
#include "config/tables/T_base_level_invest.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/haoli/CServicesHaoli.h"
#include "features/haoli/Pad_HaoliData.h"
#include "features/haoli/pages/HaoliPageKit.h"
#include "hotfix/Hook.h"
#include "uikit/UIButton.h"
#include "uikit/UILabel.h"

using engine::Field;
using engine::Method;
using namespace haolipage;

CORV_TYPE(tempLvlInvest, engine::Behaviour, Field("LvlLab", &tempLvlInvest::LvlLab), Field("ExtLab", &tempLvlInvest::ExtLab),
          Field("LimitLab", &tempLvlInvest::LimitLab), Field("DesLab", &tempLvlInvest::DesLab),
          Field("MoneyLab", &tempLvlInvest::MoneyLab), Field("ExtMoneyLab", &tempLvlInvest::ExtMoneyLab),
          Field("FunBtn", &tempLvlInvest::FunBtn), Field("HaveReceive", &tempLvlInvest::HaveReceive),
          Field("FunBtnLab", &tempLvlInvest::FunBtnLab), Method("OnClickFunBtn", &tempLvlInvest::OnClickFunBtn));

void tempLvlInvest::Awake() {
    CORV_HOTFIX_HOOK(void, "__tempLvlInvest__Awake_Void__Delegate", this);
    SetLabel(FunBtnLab, HaoliText("Receive"));
    engine::Ref<tempLvlInvest> self(this);
    OnClick(FunBtn, self, [](tempLvlInvest& r) { r.OnClickFunBtn(); });
}

void tempLvlInvest::SetInfo(const T_base_level_invest& data) {
    CORV_HOTFIX_HOOK(void, "__tempLvlInvest__SetInfo_T_base_level_invest_Void__Delegate", this, &data);
    // Kept as a pointer, so the table row must outlive this item; it has to be set before
    // UpdateState, which returns early without it.
    Config = &data;
    SetLabel(MoneyLab, std::to_string(data.MULTI));
    UpdateState();
    SetLabel(LimitLab, data.LEVEL == 1 ? HaoliText("investlimit1")
                                       : common::StringFormat::Format(HaoliText("investlimit"), data.LEVEL));
    // DESC 3 reads the text investdesc3; 0 clears the label, so a refilled row keeps no old text.
    SetLabel(DesLab, data.DESC != 0 ? HaoliText("investdesc" + std::to_string(data.DESC)) : std::string());
}

void tempLvlInvest::UpdateState() {
    CORV_HOTFIX_HOOK(void, "__tempLvlInvest__UpdateState_Void__Delegate", this);
    const Pad_HaoliData* hub = Data();
    if (!Config || !hub) return;
    const int32_t* found = hub->InvestSateList.Find(Config->LEVEL);
    // A level missing from the list counts as state 0, the greyed button.
    switch (found ? *found : 0) {
        case 0:
            Show(FunBtn, true);
            ExtensionMethods::SetGray(FunBtn);
            Style(FunBtnLab, "grey");
            Show(HaveReceive, false);
            break;
        // SetDefault undoes the grey of an earlier state 0, which makes the button claimable
        // again.
        case 1:
            Show(FunBtn, true);
            ExtensionMethods::SetDefault(FunBtn);
            Style(FunBtnLab, "m7");
            Show(HaveReceive, false);
            break;
        case 2:
            Show(FunBtn, false);
            Show(HaveReceive, true);
            break;
        default: break;
    }
}

void tempLvlInvest::OnClickFunBtn() {
    CORV_HOTFIX_HOOK(void, "__tempLvlInvest__OnClickFunBtn_Void__Delegate", this);
    if (Config && !ExtensionMethods::isGray(FunBtn)) CServicesHaoli::SendLevelInvestReceive(Config->LEVEL);
    ClickSound();
}
