/*
 * Shows the tiers a role reaches by spending diamonds during an event. Enabling the page draws it
 * from Pad_HaoliData and RoleInfo as they stand, while LoadResource asks the server for news,
 * after which the hub calls UpdateCost again. UpdateCost fills the amount and the rows; between
 * those calls Update only keeps the remaining time running.
 */
#include "features/haoli/pages/Haoli_xiaohao.h"

#include <vector>

#include "config/tables/T_base_pay_reward.h"
#include "engine/object/TypeRegistry.h"
#include "features/haoli/CServicesHaoli.h"
#include "features/haoli/Pad_HaoliData.h"
#include "features/haoli/pages/HaoliPageKit.h"
#include "features/haoli/pages/Haoli_chongzhi.h"
#include "features/haoli/pages/tempChargeItem.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "ui/UIUtility.h"
#include "uikit/UIButton.h"
#include "uikit/UILabel.h"

using engine::Field;
using engine::Method;
using namespace haolipage;

CORV_TYPE(Haoli_xiaohao, HaoliTierPage, Field("ChargeTitle", &Haoli_xiaohao::ChargeTitle),
          Field("ChargeDes", &Haoli_xiaohao::ChargeDes), Field("ChargeDes2", &Haoli_xiaohao::ChargeDes2),
          Field("ChargeBtnLab", &Haoli_xiaohao::ChargeBtnLab), Field("CurChargeValue", &Haoli_xiaohao::CurChargeValue),
          Field("ChargeLeftTime", &Haoli_xiaohao::ChargeLeftTime), Field("ChargeBtn", &Haoli_xiaohao::ChargeBtn),
          Method("OnClickChargeBtn", &Haoli_xiaohao::OnClickChargeBtn));

void Haoli_xiaohao::LoadResource(std::function<void()> act) {
    CORV_HOTFIX_HOOK(void, "__Haoli_xiaohao__LoadResource_Action_Void__Delegate", this, act);
    PageBase::LoadResource([act] {
        // The caller's act comes first, so showing the page does not wait for the request's
        // answer.
        if (act) act();
        CServicesHaoli::SendGetLeiChongInfo(2);
    });
}

void Haoli_xiaohao::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__Haoli_xiaohao__InitLanguage_Void__Delegate", this);
    SetLabel(ChargeTitle, HaoliText("CostTitle"));
    SetLabel(ChargeDes, HaoliText("CostDes"));
    SetLabel(ChargeDes2, HaoliText("CostDes2"));
    SetLabel(ChargeBtnLab, HaoliText("Cost"));
}

void Haoli_xiaohao::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__Haoli_xiaohao__InitUiEvents_Void__Delegate", this);
    PageBase::InitUiEvents();
    engine::Ref<Haoli_xiaohao> self(this);
    OnClick(ChargeBtn, self, [](Haoli_xiaohao& p) { p.OnClickChargeBtn(); });
}

void Haoli_xiaohao::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Haoli_xiaohao__OnEnable_Void__Delegate", this);
    UpdateCost();
}

// Without hub data the page is left as it was; without a role the amount reads as zero but the
// tiers are still filled.
void Haoli_xiaohao::UpdateCost() {
    CORV_HOTFIX_HOOK(void, "__Haoli_xiaohao__UpdateCost_Void__Delegate", this);
    Pad_HaoliData* data = Data();
    if (!data) return;
    data->SetCostTime();
    const RoleInfo* role = Role();
    SetLabel(CurChargeValue, UIUtility::FormatNum(role ? role->totalCostDiamond : 0, 2));
    // The same 4 goes to SortChargeList and to each row's SetInfo, and the two must agree, or rows
    // picked as one kind would be drawn as another. The filling lambda holds rows by reference, so
    // it may be used only until this method returns.
    const std::vector<const T_base_pay_reward*> rows = Haoli_chongzhi::SortChargeList(4);
    FillRows(rows.size(), [&rows](tempChargeItem& row, size_t i) { row.SetInfo(*rows[i], 4); });
}

void Haoli_xiaohao::OnClickChargeBtn() {
    CORV_HOTFIX_HOOK(void, "__Haoli_xiaohao__OnClickChargeBtn_Void__Delegate", this);
    Link(kCostLink);
    ClickSound();
}

void Haoli_xiaohao::Update() {
    CORV_HOTFIX_HOOK(void, "__Haoli_xiaohao__Update_Void__Delegate", this);
    if (Pad_HaoliData* data = Data()) CountDown(data->_costLeftTime, ChargeLeftTime);
}
