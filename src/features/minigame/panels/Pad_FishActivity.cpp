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

bool Pad_FishActivity::Fits(int64_t level, int32_t levelMin, int32_t levelMax) {
    return level >= int64_t(levelMin) && levelMax >= 0 && int64_t(levelMax) >= level;
}

int Pad_FishActivity::PickLink(int n) { return n <= 1 ? 0 : engine::Random::Range(0, n - 1); }

void Pad_FishActivity::Awake() {
    PadBase::Awake();
    needCallBackUrl = "openui_FishActivity";
}

void Pad_FishActivity::InitGameObject() {
    PadBase::InitGameObject();
    if (cardsParent) cards = cardsParent->GetComponentsInChildren<template_fish_card>(true);
}

void Pad_FishActivity::InitLanguage() {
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
    PadBase::ProcessEvent(msg);
    if (msg.msgId == uint16_t(PadFishActivityEvents::handleUpdateData)) UpdateData();
}

void Pad_FishActivity::InitCardConfig() {
    CORV_HOTFIX_HOOK(void, "__Pad_FishActivity__InitCardConfig_Void__Delegate", this);
    const auto* table = LoadConfigManager::FishActivityContainer;
    const RoleInfo* role = PlayerManager::characterInfo;
    if (!table || !role) return;
    size_t i = 0;
    for (const T_base_fish_activity& row : table->list) {
        if (!Fits(int64_t(role->level_()), row.LEVEL_MIN, row.LEVEL_MAX)) continue;
        if (i < cards.size() && cards[i]) {
            // A card hidden at a lower level comes back once a row fits it.
            cards[i]->gameObject()->SetActive(true);
            cards[i]->SetConfig(&row);
        }
        ++i;
    }
    // A card that never had a fitting row has nothing to show.
    for (const auto& card : cards)
        if (card && !card->HasConfig()) card->gameObject()->SetActive(false);
}

void Pad_FishActivity::UpdateData() {
    for (const auto& card : cards)
        if (card && card->HasConfig()) card->UpdateData();
}

void Pad_FishActivity::InitPos() {
    const T_base_general* general = LoadConfigManager::GetGeneralConfig("MoveToPosRand");
    if (!general || general->VALUE.empty()) return;
    const auto entries = ui_utility::Split(general->VALUE, ';');
    link = std::string(entries[size_t(PickLink(int(entries.size())))]);
}

void Pad_FishActivity::OnClickGoFish() {
    InitPos();
    if (!link.empty() && PadHost::Linkfun) PadHost::Linkfun(link, PadConst::OpenUiType::OPENTYPE_DEFAULT);
    ShowPad(false);
}

void Pad_FishActivity::OnClickRank() {
    PostUi<bool, bool, std::function<void()>, PadConst::OpenUiType>(kShowPadRank, true, true, &ShowFishingRank,
                                                                     PadConst::OpenUiType::OPENTYPE_DEFAULT);
}

void Pad_FishActivity::OnClickHelp() {
    if (UIToolTipManager* t = UIToolTipManager::Instance()) t->ShowHelpTip(ActivityText("help"), true, {});
}

void Pad_FishActivity::OnClickClose() { ShowPad(false); }
