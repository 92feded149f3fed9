/*
 * Shows the circus shop's goods as rows in a grid and counts the shop's remaining time down. Once
 * the page's resources are loaded it requests the shop info, while enabling the page calls
 * UpdateCircus, which fills the rows from what the shared Pad_HaoliData already holds. Update then
 * prints _circusLeftTime and takes a second off it, so the countdown lives in that shared data and
 * not in the page.
 */
#include "features/haoli/pages/Haoli_maxituan.h"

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
#include "features/haoli/pages/tempCircusItem.h"
#include "hotfix/Hook.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"

using engine::Field;
using namespace haolipage;

CORV_TYPE(Haoli_maxituan, PageBase, Field("CircusGrid", &Haoli_maxituan::CircusGrid),
          Field("tempcircusItem", &Haoli_maxituan::tempcircusItem), Field("CircusLeftTime", &Haoli_maxituan::CircusLeftTime));

void Haoli_maxituan::LoadResource(std::function<void()> act) {
    CORV_HOTFIX_HOOK(void, "__Haoli_maxituan__LoadResource_Action_Void__Delegate", this, act);
    PageBase::LoadResource([act] {
        if (act) act();
        CServicesHaoli::SendGetLoginShopInfo();
    });
}

void Haoli_maxituan::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Haoli_maxituan__OnEnable_Void__Delegate", this);
    UpdateCircus();
}

void Haoli_maxituan::UpdateCircus() {
    CORV_HOTFIX_HOOK(void, "__Haoli_maxituan__UpdateCircus_Void__Delegate", this);
    Pad_HaoliData* data = Data();
    if (!data) return;
    data->SetCircusTime();
    const std::vector<const T_base_pay_shop*>& goods = data->CircusData;
    // Rows are reused: this loop adds the missing ones and none are removed. With 3 rows and 5
    // goods it makes two copies; if 3 goods come later, rows 3 and 4 stay in the list and are
    // hidden below.
    while (CircusItemList.size() < goods.size() && tempcircusItem && CircusGrid) {
        engine::Ref<engine::GameObject> copy = engine::Instantiate(tempcircusItem->gameObject(), CircusGrid->transform());
        engine::Ref<tempCircusItem> row = copy ? copy->GetComponent<tempCircusItem>() : engine::Ref<tempCircusItem>{};
        // Without a pushed row the list's size would stand still and the loop would clone the
        // template forever, hence the break.
        if (!row) {
            engine::LogError("Haoli_maxituan: the row template holds no circus row");
            break;
        }
        copy->SetName(std::to_string(CircusItemList.size()));
        CircusItemList.push_back(row);
    }
    for (size_t i = 0; i < CircusItemList.size(); ++i) {
        if (!CircusItemList[i]) continue;
        Show(CircusItemList[i], i < goods.size());
        if (i < goods.size()) CircusItemList[i]->SetInfo(*goods[i]);
    }
    if (CircusGrid) CircusGrid->Reposition();
}

void Haoli_maxituan::Update() {
    CORV_HOTFIX_HOOK(void, "__Haoli_maxituan__Update_Void__Delegate", this);
    const float now = engine::Time().unscaledTime();
    // Unscaled time keeps the one-second step independent of the game's time scale.
    if (now - _time < 1.0f) return;
    _time = now;
    Pad_HaoliData* data = Data();
    if (!data) return;
    TimeData& left = data->_circusLeftTime;
    if (left.ToSeconds() > 0) {
        SetLabel(CircusLeftTime, left.ToFormatString(4, true, true));
        left.MinusSec();
    } else {
        SetLabel(CircusLeftTime, "");
    }
}
