/*
 * Lists the charge event's reward tiers with the amount charged so far and the event's remaining
 * time. Loading asks the server for the tier states; UpdateCharge then picks the tiers of one
 * type, puts received ones behind the rest and passes them to the base class, which makes, fills
 * and sorts the rows. The remaining time lives in the hub's data and not in the page, and Update
 * counts it down there.
 */
#include "features/haoli/pages/Haoli_chongzhi.h"

#include <algorithm>

#include "common/TimeData.h"
#include "config/tables/T_base_pay_reward.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/haoli/CServicesHaoli.h"
#include "features/haoli/Pad_HaoliData.h"
#include "features/haoli/pages/HaoliPageKit.h"
#include "features/haoli/pages/tempChargeItem.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "ui/UIUtility.h"
#include "uikit/UIButton.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"

using engine::Field;
using engine::Method;
using namespace haolipage;

// The grid and the row template are not listed because HaoliTierPage, named here as the base,
// registers them.
CORV_TYPE(Haoli_chongzhi, HaoliTierPage, Field("ChargeTitle", &Haoli_chongzhi::ChargeTitle),
          Field("ChargeDes", &Haoli_chongzhi::ChargeDes), Field("ChargeBtnLab", &Haoli_chongzhi::ChargeBtnLab),
          Field("CurChargeValue", &Haoli_chongzhi::CurChargeValue),
          Field("ChargeLeftTime", &Haoli_chongzhi::ChargeLeftTime), Field("ChargeBtn", &Haoli_chongzhi::ChargeBtn),
          Method("OnClickChargeBtn", &Haoli_chongzhi::OnClickChargeBtn));

namespace {

// The TYPE value a reward row must have to appear on this page.
constexpr int kChargeType = 3;

}  // namespace

void Haoli_chongzhi::LoadResource(std::function<void()> act) {
    CORV_HOTFIX_HOOK(void, "__Haoli_chongzhi__LoadResource_Action_Void__Delegate", this, act);
    // The callback touches no member, so it holds no reference to the page; one that did would
    // need a checked reference as on the other pages.
    PageBase::LoadResource([act] {
        if (act) act();
        CServicesHaoli::SendGetLeiChongInfo(1);
    });
}

void Haoli_chongzhi::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__Haoli_chongzhi__InitLanguage_Void__Delegate", this);
    SetLabel(ChargeTitle, HaoliText("ChargeTitle"));
    SetLabel(ChargeDes, HaoliText("ChargeDes"));
    SetLabel(ChargeBtnLab, HaoliText("Charge"));
}

void Haoli_chongzhi::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__Haoli_chongzhi__InitUiEvents_Void__Delegate", this);
    PageBase::InitUiEvents();
    engine::Ref<Haoli_chongzhi> self(this);
    OnClick(ChargeBtn, self, [](Haoli_chongzhi& p) { p.OnClickChargeBtn(); });
}

void Haoli_chongzhi::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Haoli_chongzhi__OnEnable_Void__Delegate", this);
    UpdateCharge();
}

std::vector<const T_base_pay_reward*> Haoli_chongzhi::SortChargeList(int type) {
    // The method is static, so the hook is given a null object.
    CORV_HOTFIX_HOOK(std::vector<const T_base_pay_reward*>, "__Haoli_chongzhi__SortChargeList_Int32_List__Delegate",
                     nullptr, type);
    std::vector<const T_base_pay_reward*> rows;
    const Pad_HaoliData* data = Data();
    if (!data) return rows;
    for (const T_base_pay_reward* row : data->ChargeData)
        if (row->TYPE == type) rows.push_back(row);
    // State 2 means received. A tier with no state entry counts as not received and stays in
    // front.
    auto received = [data](const T_base_pay_reward* r) {
        const int32_t* state = data->ChargeStateData.Find(r->ID);
        return state && *state == 2;
    };
    // With A and C received, the order A, B, C, D becomes B, D, C, A: the open tiers keep their
    // order, the received ones do not. This sets which entry fills which row; the grid's own sort
    // in FillRows then places the rows.
    SwapTakenBehind(rows, received);
    return rows;
}

void Haoli_chongzhi::UpdateCharge() {
    CORV_HOTFIX_HOOK(void, "__Haoli_chongzhi__UpdateCharge_Void__Delegate", this);
    Pad_HaoliData* data = Data();
    if (!data) return;
    // Called before the painting, on the same data object whose _chargeLeftTime the countdown in
    // Update uses.
    data->SetChargeTime();
    const RoleInfo* role = Role();
    SetLabel(CurChargeValue, UIUtility::FormatNum(role ? role->ActivityPayDiamond : 0, 2));
    const std::vector<const T_base_pay_reward*> rows = SortChargeList(kChargeType);
    // Capturing rows by reference works because FillRows calls the function only before it
    // returns. Row i always receives entry i, so the reused rows are repainted in full order.
    FillRows(rows.size(), [&rows](tempChargeItem& row, size_t i) { row.SetInfo(*rows[i], 1); });
}

void Haoli_chongzhi::OnClickChargeBtn() {
    CORV_HOTFIX_HOOK(void, "__Haoli_chongzhi__OnClickChargeBtn_Void__Delegate", this);
    Link(kRechargeLink);
    ClickSound();
}

void Haoli_chongzhi::Update() {
    CORV_HOTFIX_HOOK(void, "__Haoli_chongzhi__Update_Void__Delegate", this);
    // CountDown lowers the value inside the hub's data itself, so other readers of _chargeLeftTime
    // see it shrink as well.
    if (Pad_HaoliData* data = Data()) CountDown(data->_chargeLeftTime, ChargeLeftTime);
}
