/*
 * Shows one config row as a reward card and sends the exchange the row names. SetConfig keeps the
 * row, fills the reward cells and ends by calling UpdateData, which works from the kept row alone
 * and so can be called by itself to refresh the count. A click goes back to the same row, looks
 * its exchange up and either sends the request or opens the tip's origin view. Without a kept row,
 * both UpdateData and the click do nothing.
 */
#include "features/minigame/panels/template_fish_card.h"

#include <string>

#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_compose.h"
#include "config/tables/T_base_fish_activity.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/bag/BagPacks.h"
#include "features/bag/compose/ComposeData.h"
#include "features/equip/CServicesBlackSmith.h"
#include "features/guild/ClanData.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "ui/UIToolTipBase.h"
#include "ui/UIToolTipManager.h"
#include "ui/utility/TextSplit.h"
#include "uikit/EventDelegate.h"
#include "uikit/UIButton.h"
#include "uikit/UIEventListener.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

using engine::Field;
using engine::Ref;

CORV_TYPE(template_fish_card, engine::Behaviour, Field("title", &template_fish_card::title),
          Field("itemsParent", &template_fish_card::itemsParent), Field("times", &template_fish_card::times),
          Field("btn_get", &template_fish_card::btn_get), Field("btn_get_text", &template_fish_card::btn_get_text),
          Field("num_icon", &template_fish_card::num_icon));

namespace {

// The first id picks out the reward cells that get their own effect in SetConfig. The second is
// the item whose tip the number icon opens, whatever cost item the card's row names.
constexpr int32_t kExpItem = 142103, kNumIconItem = 200009;

void ShowCardWidget(const Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

// One shared click for every card's number icon: the tip of the generic item.
void ShowNumIconTip(Ref<engine::GameObject>) {
    UIToolTipManager* t = UIToolTipManager::Instance();
    BagItemPtr item = GuiBagItem::GetBagItem(kNumIconItem);
    if (t && item) t->ShowTip(item, true);
}

}  // namespace

void template_fish_card::Start() {
    CORV_HOTFIX_HOOK(void, "__template_fish_card__Start_Void__Delegate", this);
    if (btn_get_text) btn_get_text->SetText(common::GameTexts::Language("fishActivity", "compose"));
    // The handler holds a Ref and tests it at each click instead of capturing a bare this. It is
    // appended to onClick, so a second run of Start would make one click call OnClickGet twice.
    Ref<template_fish_card> self(this);
    if (btn_get)
        btn_get->onClick.push_back(EventDelegate([self] {
            if (self) self->OnClickGet();
        }));
    if (num_icon) UIEventListener::Get(num_icon->gameObject())->onClick = &ShowNumIconTip;
}

void template_fish_card::SetConfig(const T_base_fish_activity* config) {
    CORV_HOTFIX_HOOK(void, "__template_fish_card__SetConfig_T_base_fish_activity_Void__Delegate", this, config);
    _config = config;
    // The cells are gathered once, inactive ones included, and reused for each later row. While
    // itemsParent is unset the flag stays false, so the next call tries again.
    if (!collected_ && itemsParent) {
        bagItems = itemsParent->GetComponentsInChildren<GuiBagItem>(true);
        collected_ = true;
    }
    if (!config) return;
    if (title) title->SetText(common::GameTexts::Language("fishActivity", "title" + std::to_string(config->FISH_ID)));
    // Blanked first because UpdateData can return before writing a count, and the previous row's
    // count would then stay on the card.
    if (times) times->SetText("");
    // Rewards are split by ';' and each one's fields by ','. Piece k goes to cell k: with 3 pieces
    // and 5 cells, cells 3 and 4 are hidden; pieces beyond the last cell are not shown.
    const auto pieces = ui_utility::Split(config->REWARD, ';');
    for (size_t k = 0; k < bagItems.size(); ++k) {
        const Ref<GuiBagItem>& cell = bagItems[k];
        if (!cell) continue;
        BagItemPtr item;
        if (k < pieces.size()) {
            std::vector<std::string> parts;
            for (std::string_view p : ui_utility::Split(pieces[k], ',')) parts.emplace_back(p);
            item = ClanData::GetBagItem(parts, false);
        }
        // Set both ways, so a cell hidden for a short row comes back for a longer one.
        cell->gameObject()->SetActive(bool(item));
        if (!item) continue;
        cell->SetBagItemValue(item);
        // Called for ordinary items too, with empty names and 0, since a reused cell may have
        // shown the effect for an earlier row.
        cell->SetEffect(item->ItemId == kExpItem ? "02_00" : "", "", item->ItemId == kExpItem ? 12 : 0);
        cell->SetCountLabel(std::to_string(item->Num));
    }
    UpdateData();
}

void template_fish_card::UpdateData() {
    CORV_HOTFIX_HOOK(void, "__template_fish_card__UpdateData_Void__Delegate", this);
    if (!_config) return;
    // A COMPOSE_ID of 0 means the row has no exchange: button and icon are hidden and the count
    // stays blank.
    const bool exchange = _config->COMPOSE_ID != 0;
    if (btn_get) ShowCardWidget(btn_get->gameObject(), exchange);
    if (num_icon) ShowCardWidget(num_icon->gameObject(), exchange);
    if (!exchange) {
        if (times) times->SetText("");
        return;
    }
    const auto* composes = LoadConfigManager::ComposeContainer;
    const T_base_compose* row = composes ? composes->dic.Get(_config->COMPOSE_ID) : nullptr;
    if (!row) return;
    // The cost is an item id and a count: "5001,10" with 3 of item 5001 in the bag shows "3/10". A
    // part that is absent counts as 0.
    const auto cost = ui_utility::Split(row->COST_ITEM, ',');
    const int32_t item = cost.size() > 0 ? ExtensionMethods::ToInt(cost[0]) : 0;
    const int32_t need = cost.size() > 1 ? ExtensionMethods::ToInt(cost[1]) : 0;
    if (times) times->SetText(std::to_string(BagPacks::Instance().GetItemCount(item)) + "/" + std::to_string(need));
}

void template_fish_card::OnClickGet() {
    CORV_HOTFIX_HOOK(void, "__template_fish_card__OnClickGet_Void__Delegate", this);
    if (!_config) return;
    const auto* composes = LoadConfigManager::ComposeContainer;
    if (!composes) return;
    for (const T_base_compose& row : composes->list) {
        if (row.COMPOSE_ID != _config->COMPOSE_ID) continue;
        std::string why;
        ComposeData* compose = ComposeData::Instance();
        // Whether the exchange is possible is worked out afresh at the click, not taken from the
        // count label, which may be older than the bag.
        if (!compose || compose->GetCanComposeNum(row, why) < 1) {
            UIToolTipManager* t = UIToolTipManager::Instance();
            if (auto* tip = t ? dynamic_cast<UIToolTipBase*>(t->ToolTipItem.get()) : nullptr) tip->OnClickShowOrigion();
            return;
        }
        // Nothing on the card changes here; the count moves when UpdateData next runs.
        CServicesBlackSmith::SendBlacksmithCompose(row.COMPOSE_ID, 0, {}, 1, 1);
        return;
    }
}
