/*
 * Lists the rove shop's goods in rows cloned from a template and counts down the shop's remaining
 * time. Loading sends a request for the shop's information, and enabling the page fills the rows
 * from the goods held in Pad_HaoliData. The countdown also lives there, not in the page: Update
 * shows it and lowers it in place, at most once a second.
 */
#include "features/haoli/pages/Haoli_liulang.h"

#include "common/TimeData.h"
#include "config/tables/T_base_pay_shop.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/haoli/CServicesHaoli.h"
#include "features/haoli/Pad_HaoliData.h"
#include "features/haoli/pages/HaoliPageKit.h"
#include "features/haoli/pages/tempRoveItem.h"
#include "hotfix/Hook.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"

using engine::Field;
using namespace haolipage;

CORV_TYPE(Haoli_liulang, PageBase, Field("RoveLeftTime", &Haoli_liulang::RoveLeftTime),
          Field("RoveGrid", &Haoli_liulang::RoveGrid), Field("temproveItem", &Haoli_liulang::temproveItem),
          Field("RoveContent", &Haoli_liulang::RoveContent));

void Haoli_liulang::LoadResource(std::function<void()> act) {
    CORV_HOTFIX_HOOK(void, "__Haoli_liulang__LoadResource_Action_Void__Delegate", this, act);
    PageBase::LoadResource([act] {
        if (act) act();
        CServicesHaoli::SendPayShopInfo();
    });
}

void Haoli_liulang::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__Haoli_liulang__InitLanguage_Void__Delegate", this);
    SetLabel(RoveContent, HaoliText("RoveContent"));
}

void Haoli_liulang::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Haoli_liulang__OnEnable_Void__Delegate", this);
    UpdateRove();
}

void Haoli_liulang::UpdateRove() {
    CORV_HOTFIX_HOOK(void, "__Haoli_liulang__UpdateRove_Void__Delegate", this);
    Pad_HaoliData* data = Data();
    if (!data) return;
    data->SetRoveTime();
    const std::vector<const T_base_pay_shop*>& goods = data->RoveData;
    // Rows are kept and reused, so only the shortfall is cloned: with 3 rows and 5 goods, two are
    // added. The list never shrinks, and the loop below hides the surplus.
    while (RoveItemList.size() < goods.size() && temproveItem && RoveGrid) {
        engine::Ref<engine::GameObject> copy = engine::Instantiate(temproveItem->gameObject(), RoveGrid->transform());
        engine::Ref<tempRoveItem> row = copy ? copy->GetComponent<tempRoveItem>() : engine::Ref<tempRoveItem>{};
        if (!row) {
            engine::LogError("Haoli_liulang: the row template holds no rove row");
            // Leaving the loop is needed here: the list did not grow, so another pass would fail
            // in the same way without end.
            break;
        }
        copy->SetName(std::to_string(RoveItemList.size()));
        RoveItemList.push_back(row);
    }
    for (size_t i = 0; i < RoveItemList.size(); ++i) {
        if (!RoveItemList[i]) continue;
        Show(RoveItemList[i], i < goods.size());
        if (i < goods.size()) RoveItemList[i]->SetInfo(*goods[i]);
    }
    // Laid out last, once it is settled which rows are shown.
    if (RoveGrid) RoveGrid->Reposition();
}

void Haoli_liulang::Update() {
    CORV_HOTFIX_HOOK(void, "__Haoli_liulang__Update_Void__Delegate", this);
    // Unscaled time keeps the countdown running when the game's time scale is changed or set to
    // zero.
    const float now = engine::Time().unscaledTime();
    if (now - _time < 1.0f) return;
    _time = now;
    Pad_HaoliData* data = Data();
    if (!data) return;
    TimeData& left = data->_roveLeftTime;
    if (left.ToSeconds() > 0) {
        // The text is written before the second is taken off, so a value of 1 is still shown on
        // the tick that brings it to 0.
        SetLabel(RoveLeftTime, left.ToFormatString(4, true, true));
        left.MinusSec();
        // The shop's window is recomputed as soon as its countdown runs out.
        if (left.ToSeconds() == 0) data->SetRoveTime();
    } else {
        SetLabel(RoveLeftTime, "");
    }
}
