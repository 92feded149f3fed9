/*
 * Shows the old and new best arena ranks, the difference between them and the gold and other
 * reward received. ShowPage(true) leads to SetData, which runs the one-time setup through Init and
 * then copies the figures from the shared PvpData into the labels. PvpData must therefore be
 * filled before the page is shown.
 */
#include "features/pvp/panel/PvpHistroyPage.h"

#include <cstdlib>
#include <string>

#include "engine/object/TypeRegistry.h"
#include "features/pvp/PvpData.h"
#include "features/pvp/panel/Pad_Pvp.h"
#include "features/pvp/panel/PvpPanelTools.h"
#include "hotfix/Hook.h"
#include "uikit/EventDelegate.h"
#include "uikit/UIButton.h"
#include "uikit/UILabel.h"
#include "uikit/UITexture.h"

using engine::Field;
using engine::Ref;
using namespace pvppanel;

CORV_TYPE(PvpHistroyPage, PageBase, Field("Father", &PvpHistroyPage::Father),
          Field("TtileTexture", &PvpHistroyPage::TtileTexture), Field("CloseBtn", &PvpHistroyPage::CloseBtn),
          Field("HistroyRank", &PvpHistroyPage::HistroyRank),
          Field("HistroyRankValue", &PvpHistroyPage::HistroyRankValue), Field("CurRank", &PvpHistroyPage::CurRank),
          Field("CurRankValue", &PvpHistroyPage::CurRankValue), Field("LerpLab", &PvpHistroyPage::LerpLab),
          Field("GetAwdLab", &PvpHistroyPage::GetAwdLab), Field("GoldValue", &PvpHistroyPage::GoldValue),
          Field("BndYbValue", &PvpHistroyPage::BndYbValue), Field("GeryBtn", &PvpHistroyPage::GeryBtn),
          Field("SureBtn", &PvpHistroyPage::SureBtn), Field("SureBtnLab", &PvpHistroyPage::SureBtnLab));

// Sets the fixed captions only; the bracketed prefixes are label colour codes. The figures come
// from SetData.
void PvpHistroyPage::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__PvpHistroyPage__InitLanguage_Void__Delegate", this);
    SetLabel(HistroyRank, "[407FDC]" + Text("Pvp", "HistoryMaxRank"));
    SetLabel(CurRank, "[407FDC]" + Text("Pvp", "CurPvpRank"));
    SetLabel(GetAwdLab, "[6A4824]" + Text("Pvp", "GetAwdTip"));
    SetLabel(SureBtnLab, Text("common", "confirm"));
}

void PvpHistroyPage::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__PvpHistroyPage__InitUiEvents_Void__Delegate", this);
    Ref<PvpHistroyPage> self(this);
    // Three buttons share one action. Handlers are appended, not replaced, so running this twice
    // would make one click close the page twice.
    for (const Ref<UIButton>& btn : {CloseBtn, GeryBtn, SureBtn})
        if (btn)
            btn->onClick.push_back(EventDelegate(
                [self] {
                    if (self) self->OnClickClose();
                },
                this));
}

void PvpHistroyPage::ShowPage(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__PvpHistroyPage__ShowPage_Boolean_Void__Delegate", this, isShow);
    PageBase::ShowPage(isShow);
    if (isShow) SetData();
}

void PvpHistroyPage::Init() {
    CORV_HOTFIX_HOOK(void, "__PvpHistroyPage__Init_Void__Delegate", this);
    if (!_first) return;
    // Cleared before InitPage, so a call back into Init during the setup returns at once.
    _first = false;
    InitPage();
}

void PvpHistroyPage::SetData() {
    CORV_HOTFIX_HOOK(void, "__PvpHistroyPage__SetData_Void__Delegate", this);
    // Runs before the data check, so the page is set up even when there is no arena data yet.
    Init();
    const PvpData& pvp = PvpData::Instance();
    // Without arena data the figures keep their former text.
    if (!pvp.PlayerAllPvpData || !pvp.PlayerAllPvpData->PlayerArenaInfo) return;
    const int best = pvp.PlayerAllPvpData->PlayerArenaInfo->ArenaMaxIdx;
    SetLabel(HistroyRankValue, std::to_string(pvp.LastSelfIndex));
    SetLabel(CurRankValue, std::to_string(best));
    // The absolute value makes the order of the two ranks irrelevant: an old 120 and a new 95 show
    // 25.
    SetLabel(LerpLab, "[198F4E]" + std::to_string(std::abs(pvp.LastSelfIndex - best)));
    SetLabel(GoldValue, "[6A4824]" + std::to_string(pvp.LastGetGold));
    SetLabel(BndYbValue, "[6A4824]" + std::to_string(pvp.LastGetBndYb));
}

void PvpHistroyPage::OnClickClose() {
    CORV_HOTFIX_HOOK(void, "__PvpHistroyPage__OnClickClose_Void__Delegate", this);
    // Hiding goes through ShowPage too, which skips SetData in that case.
    ShowPage(false);
}
