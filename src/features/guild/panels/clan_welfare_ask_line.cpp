/*
 * Shows one item of the guild help table and sends the player's ask for it. Awake runs Init, which
 * sets the first button text and attaches the tap; SetData then keeps the table row and runs
 * UpdateData, which fills the item slot and ends in CheckAsk. CheckAsk reads only the kept row and
 * the guild's ask list, so it can be run alone to refresh the button once that list has changed.
 */
#include "features/guild/panels/clan_welfare_ask_line.h"

#include <string>

#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "config/tables/T_base_guild_help.h"
#include "core/data/GameDataManager.h"
#include "engine/math/Color.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/guild/CServicesGuild.h"
#include "features/guild/ClanData.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "items/GuiBagItem.h"
#include "uikit/EventDelegate.h"
#include "uikit/UIButton.h"
#include "uikit/UILabel.h"

using engine::Field;

CORV_TYPE(clan_welfare_ask_line, engine::Behaviour, Field("bagitem", &clan_welfare_ask_line::bagitem),
          Field("sign_value", &clan_welfare_ask_line::sign_value), Field("btn_ask", &clan_welfare_ask_line::btn_ask),
          Field("btn_ask_text", &clan_welfare_ask_line::btn_ask_text),
          engine::Method("OnClickAsk", &clan_welfare_ask_line::OnClickAsk));

void clan_welfare_ask_line::Awake() {
    CORV_HOTFIX_HOOK(void, "__clan_welfare_ask_line__Awake_Void__Delegate", this);
    Init();
}

void clan_welfare_ask_line::Init() {
    CORV_HOTFIX_HOOK(void, "__clan_welfare_ask_line__Init_Void__Delegate", this);
    // Made before its first filling, so that the filling's button state is the one shown.
    if (btn_ask_text) btn_ask_text->SetText(common::GameTexts::Language("guild", "askHelp"));
    if (!btn_ask) return;
    engine::Ref<clan_welfare_ask_line> self(this);
    // The handler is appended, not replaced: running Init twice would send two asks for each tap.
    btn_ask->onClick.push_back(EventDelegate(
        [self] {
            if (self) self->OnClickAsk();
        },
        this));
}

void clan_welfare_ask_line::SetData(const T_base_guild_help* row) {
    CORV_HOTFIX_HOOK(void, "__clan_welfare_ask_line__SetData_T_base_guild_help_Void__Delegate", this, row);
    _data = row;
    UpdateData();
}

void clan_welfare_ask_line::UpdateData() {
    CORV_HOTFIX_HOOK(void, "__clan_welfare_ask_line__UpdateData_Void__Delegate", this);
    // With a null row the earlier texts stay, and OnClickAsk sends nothing.
    if (!_data) return;
    if (bagitem) {
        // The slot must be filled first, because the item tested below is read back from it. The
        // slot's own count is blanked since the label beside it carries the number: a MAX_NUM of 5
        // reads as the item's name followed by "*5".
        bagitem->SetValue(GuiBagItem::Value(_data->ITEM_ID), false);
        bagitem->SetCountLabel("");
        const BagItemPtr& item = bagitem->bagItem();
        if (item && item->ItemConfig && sign_value)
            sign_value->SetText(common::StringFormat::Format(
                "{0}*{1}", common::GameTexts::Language("ItemName", std::to_string(_data->ITEM_ID)), _data->MAX_NUM));
    }
    CheckAsk();
}

void clan_welfare_ask_line::CheckAsk() {
    CORV_HOTFIX_HOOK(void, "__clan_welfare_ask_line__CheckAsk_Void__Delegate", this);
    if (!_data) return;
    const ClanData* clan = GameDataManager::clanData.get();
    // Missing guild data counts as not asked, which leaves the button enabled.
    const bool asked = clan && clan->asklist.ContainsKey(_data->ITEM_ID);
    if (btn_ask) {
        // The grey look and the input state are set separately, and both are written for either
        // outcome, so a row reused for another item does not keep the earlier state.
        ExtensionMethods::SetGray(btn_ask, asked);
        btn_ask->SetIsEnabled(!asked);
    }
    if (!btn_ask_text) return;
    btn_ask_text->SetText(common::GameTexts::Language("guild", asked ? "afterAskHelp" : "askHelp"));
    btn_ask_text->SetEffectStyle(asked ? UILabel::Effect::None : UILabel::Effect::Outline8);
    btn_ask_text->SetColor(asked ? engine::Color::grey() : engine::Color::white());
}

void clan_welfare_ask_line::OnClickAsk() {
    CORV_HOTFIX_HOOK(void, "__clan_welfare_ask_line__OnClickAsk_Void__Delegate", this);
    // The asks left are the server's to check.
    if (_data) CServicesGuild::SendAskGuildHelp(_data->ITEM_ID, _data->MAX_NUM);
}
