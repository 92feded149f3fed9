/*
 * Fills the fishing activity panel's cards with the table rows that fit the player's level, and
 * answers its buttons. The cards are collected once the objects are set up; each enabling then
 * deals rows onto them before refreshing their data, since the refresh skips a card without a row.
 * A handleUpdateData message repeats only the refresh, so a change of level shows in the choice of
 * rows at the next enabling. The go button draws a link from the general config and follows it,
 * while the rank button passes a callback that selects the fishing rank.
 */
#include "features/minigame/panels/Pad_FishActivity.h"

#include <functional>

#include "common/CorvEventFrame/MsgBase.h"
#include "common/CorvEventFrame/PostUi.h"
#include "common/GameTexts.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_fish_activity.h"
#include "config/tables/T_base_general.h"
#include "engine/Random.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/minigame/panels/template_fish_card.h"
#include "features/rank/PadRankEvents.h"
#include "features/rank/RankType.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "ui/utility/TextSplit.h"
#include "uikit/UILabel.h"
#include "world/entity/PlayerManager.h"

using engine::Field;
using engine::Method;

// The cards and the link are not registered here, because InitGameObject and InitPos fill them in
// code.
CORV_TYPE(Pad_FishActivity, PadBase, Field("tips", &Pad_FishActivity::tips),
          Field("btn_go_text", &Pad_FishActivity::btn_go_text), Field("btn_rank_text", &Pad_FishActivity::btn_rank_text),
          Field("getTips", &Pad_FishActivity::getTips), Field("cardsParent", &Pad_FishActivity::cardsParent),
          Method("OnClickHelp", &Pad_FishActivity::OnClickHelp), Method("OnClickRank", &Pad_FishActivity::OnClickRank),
          Method("OnClickGoFish", &Pad_FishActivity::OnClickGoFish), Method("OnClickClose", &Pad_FishActivity::OnClickClose));

namespace {

constexpr uint16_t kShowPadRank = 39019;
std::string ActivityText(std::string_view key) { return common::GameTexts::Language("fishActivity", key); }
void ShowFishingRank() { PostUi<int32_t, RankType>(PadRankEvents::ShowRankType, 0, RankType::DIAOYU); }

}  // namespace

// Both ends are inclusive: with a range of 30 to 39, level 39 fits and level 40 does not. A
// negative levelMax fits no level at all; its separate test matters only when the level is
// negative too.
bool Pad_FishActivity::Fits(int64_t level, int32_t levelMin, int32_t levelMax) {
    CORV_HOTFIX_HOOK(bool, "__Pad_FishActivity__Fits_Int64_Int32_Int32_Boolean__Delegate", nullptr, level, levelMin,
                     levelMax);
    return level >= int64_t(levelMin) && levelMax >= 0 && int64_t(levelMax) >= level;
}

// With one entry or none the result is 0 without a draw, so the caller must hold at least one
// entry before using it as an index.
int Pad_FishActivity::PickLink(int n) {
    CORV_HOTFIX_HOOK(int, "__Pad_FishActivity__PickLink_Int32_Int32__Delegate", nullptr, n);
    return n <= 1 ? 0 : engine::Random::Range(0, n - 1);
}

void Pad_FishActivity::Awake() {
    CORV_HOTFIX_HOOK(void, "__Pad_FishActivity__Awake_Void__Delegate", this);
    PadBase::Awake();
    needCallBackUrl = "openui_FishActivity";
}

void Pad_FishActivity::InitGameObject() {
    CORV_HOTFIX_HOOK(void, "__Pad_FishActivity__InitGameObject_Void__Delegate", this);
    PadBase::InitGameObject();
    // The order found here decides which card receives which fitting row in InitCardConfig.
    if (cardsParent) cards = cardsParent->GetComponentsInChildren<template_fish_card>(true);
}

void Pad_FishActivity::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__Pad_FishActivity__InitLanguage_Void__Delegate", this);
    PadBase::InitLanguage();
    if (tips) tips->SetText(ActivityText("tips"));
    if (btn_go_text) btn_go_text->SetText(ActivityText("start"));
    if (getTips) getTips->SetText(ActivityText("special"));
    if (btn_rank_text) btn_rank_text->SetText(ActivityText("rank"));
}

void Pad_FishActivity::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Pad_FishActivity__OnEnable_Void__Delegate", this);
    PadBase::OnEnable();
    RegistMsgId<PadFishActivityEvents>();
    InitCardConfig();
    UpdateData();
}

void Pad_FishActivity::ProcessEvent(CorvEventFrame::MsgBase& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_FishActivity__ProcessEvent_MsgBase_Void__Delegate", this, &msg);
    PadBase::ProcessEvent(msg);
    if (msg.msgId == uint16_t(PadFishActivityEvents::handleUpdateData)) UpdateData();
}

void Pad_FishActivity::InitCardConfig() {
    CORV_HOTFIX_HOOK(void, "__Pad_FishActivity__InitCardConfig_Void__Delegate", this);
    const auto* table = LoadConfigManager::FishActivityContainer;
    const RoleInfo* role = PlayerManager::characterInfo;
    // Without the table or the role the cards stay as they are, neither filled nor hidden.
    if (!table || !role) return;
    size_t i = 0;
    // The row is taken by reference because its address goes to SetConfig; a copy would be gone
    // after its pass through the loop.
    for (const T_base_fish_activity& row : table->list) {
        if (!Fits(int64_t(role->level_()), row.LEVEL_MIN, row.LEVEL_MAX)) continue;
        if (i < cards.size() && cards[i]) {
            // A card hidden at a lower level comes back once a row fits it.
            cards[i]->gameObject()->SetActive(true);
            cards[i]->SetConfig(&row);
        }
        // Counts fitting rows, not table positions: if only the second and fourth rows fit, they
        // go to cards 0 and 1. A null card still uses up its row, and fitting rows beyond the last
        // card are dropped.
        ++i;
    }
    // A card that never had a fitting row has nothing to show.
    for (const auto& card : cards)
        if (card && !card->HasConfig()) card->gameObject()->SetActive(false);
}

void Pad_FishActivity::UpdateData() {
    CORV_HOTFIX_HOOK(void, "__Pad_FishActivity__UpdateData_Void__Delegate", this);
    for (const auto& card : cards)
        if (card && card->HasConfig()) card->UpdateData();
}

// Draws afresh on every call from the entries separated by semicolons. When the config is missing
// or empty, link keeps its earlier value.
void Pad_FishActivity::InitPos() {
    CORV_HOTFIX_HOOK(void, "__Pad_FishActivity__InitPos_Void__Delegate", this);
    const T_base_general* general = LoadConfigManager::GetGeneralConfig("MoveToPosRand");
    if (!general || general->VALUE.empty()) return;
    const auto entries = ui_utility::Split(general->VALUE, ';');
    link = std::string(entries[size_t(PickLink(int(entries.size())))]);
}

void Pad_FishActivity::OnClickGoFish() {
    CORV_HOTFIX_HOOK(void, "__Pad_FishActivity__OnClickGoFish_Void__Delegate", this);
    InitPos();
    if (!link.empty() && PadHost::Linkfun) PadHost::Linkfun(link, PadConst::OpenUiType::OPENTYPE_DEFAULT);
    // The panel closes even when there was no link to follow.
    ShowPad(false);
}

void Pad_FishActivity::OnClickRank() {
    CORV_HOTFIX_HOOK(void, "__Pad_FishActivity__OnClickRank_Void__Delegate", this);
    // The types are spelled out so that the plain function travels as a std::function; deduced, it
    // would be a function pointer.
    PostUi<bool, bool, std::function<void()>, PadConst::OpenUiType>(kShowPadRank, true, true, &ShowFishingRank,
                                                                     PadConst::OpenUiType::OPENTYPE_DEFAULT);
}

void Pad_FishActivity::OnClickHelp() {
    CORV_HOTFIX_HOOK(void, "__Pad_FishActivity__OnClickHelp_Void__Delegate", this);
    if (UIToolTipManager* t = UIToolTipManager::Instance()) t->ShowHelpTip(ActivityText("help"), true, {});
}

void Pad_FishActivity::OnClickClose() {
    CORV_HOTFIX_HOOK(void, "__Pad_FishActivity__OnClickClose_Void__Delegate", this);
    ShowPad(false);
}
