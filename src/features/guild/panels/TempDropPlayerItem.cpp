/*
 * Fills one drop log row from a message: the background by the parity of the row index, the
 * localized item name joined with its count, and the player's name. Nothing of the message is
 * kept, so a row changes only through another SetData.
 */
#include "features/guild/panels/TempDropPlayerItem.h"

#include <string>

#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "engine/object/TypeRegistry.h"
#include "features/guild/panels/ClanPageKit.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "protocol/proto/guild_battle.pb.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

using engine::Field;

CORV_TYPE(TempDropPlayerItem, engine::Behaviour, Field("ItemBg", &TempDropPlayerItem::ItemBg),
          Field("TempBagItem", &TempDropPlayerItem::TempBagItem), Field("ItemName", &TempDropPlayerItem::ItemName),
          Field("PlayerName", &TempDropPlayerItem::PlayerName));

void TempDropPlayerItem::SetData(const Com::Message::DropLogMsg& data, int index) {
    CORV_HOTFIX_HOOK(void, "__TempDropPlayerItem__SetData_DropLogMsg_Int32_Void__Delegate", this, &data, index);
    // Rows alternate their background.
    if (ItemBg) ItemBg->SetSpriteName(index % 2 == 1 ? "设置空图" : "内容浅色底");
    const std::string name = common::GameTexts::Language("ItemName", std::to_string(data.itemid()));
    clanpage::Text(ItemName, common::StringFormat::Format("{0}*{1}", name, data.num()));
    clanpage::Text(PlayerName, data.name());
    if (TempBagItem) {
        // The name label already carries the count, so the icon's own count label is blanked,
        // after SetIntValue so that this call has the last word.
        TempBagItem->SetIntValue(data.itemid());
        TempBagItem->SetCountLabel("");
    }
}
