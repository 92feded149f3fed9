/*
 * Fills the ranking pop-up from a server reply. Show switches the panel on, sets the title for the
 * reply's rank type, grows a reusable pool of rows to the configured count and hides the surplus,
 * so one panel serves rank types of different lengths. Awake must have bound the mask's click,
 * which closes the panel again by deactivating it; rows stay in _rankList for the next Show.
 */
#include "features/welfare/panels/ChargeRankPanel.h"

#include <string>

#include "config/GeneralValues.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/haoli/pages/TempChargeRank.h"
#include "features/welfare/panels/WelfarePageKit.h"
#include "hotfix/Hook.h"
#include "protocol/proto/rank.pb.h"
#include "ui/UIUtility.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIScrollView.h"

CORV_TYPE(ChargeRankPanel, engine::Behaviour, Field("Title", &ChargeRankPanel::Title), Field("Mask", &ChargeRankPanel::Mask),
          Field("tempItem", &ChargeRankPanel::tempItem), Field("Grid", &ChargeRankPanel::Grid),
          Field("MyRank", &ChargeRankPanel::MyRank), Field("ScrollView", &ChargeRankPanel::ScrollView));

void ChargeRankPanel::Awake() {
    CORV_HOTFIX_HOOK(void, "__ChargeRankPanel__Awake_Void__Delegate", this);
    _rankList.reserve(50);
    if (!Mask) return;
    const engine::Ref<ChargeRankPanel> self(this);
    // The handler holds a Ref and tests it on each click, so a click that comes after the panel is
    // gone does nothing.
    UIEventListener::Get(Mask)->onClick = [self](engine::Ref<engine::GameObject>) {
        if (ChargeRankPanel* p = self.get()) p->gameObject()->SetActive(false);
    };
}

int32_t ChargeRankPanel::RowCount(int32_t type) {
    CORV_HOTFIX_HOOK(int32_t, "__ChargeRankPanel__RowCount_Int32_Int32__Delegate", nullptr, type);
    return config::GeneralValues::TryGetInt("newserverrank_" + std::to_string(type)).value_or(0);
}

void ChargeRankPanel::Show(const Com::Message::S_GET_RANK& data) {
    CORV_HOTFIX_HOOK(void, "__ChargeRankPanel__Show_S_GET_RANK_Void__Delegate", this, data);
    gameObject()->SetActive(true);
    if (Title) Title->SetText(welfarepage::Text("newserver", "chargeranktitle_" + std::to_string(data.type())));
    const int32_t n = RowCount(data.type());
    // Only the shortfall is created: with 10 rows in the pool and a count of 20, ten are added;
    // with a count of 5, none. A failed copy ends the loop, which would otherwise never reach n.
    while (int32_t(_rankList.size()) < n && tempItem && Grid) {
        engine::Ref<TempChargeRank> row =
            UIUtility::GenerateOneActivePrefab<TempChargeRank>(tempItem->gameObject(), Grid->transform());
        if (!row) break;
        _rankList.push_back(row);
    }
    for (size_t i = 0; i < _rankList.size(); ++i) {
        const bool used = int32_t(i) < n;
        _rankList[i]->gameObject()->SetActive(used);
        if (used) _rankList[i]->SetInfo(int32_t(i) + 1, data.type() != TempChargeRank::kHiddenFirstRankType);
    }
    if (Grid) Grid->Reposition();
    if (MyRank) MyRank->SetInfo(data.has_playerrankmsg() ? &data.playerrankmsg() : nullptr, true);
}
