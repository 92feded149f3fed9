/*
 * Shows one reward entry as an item with count and name. SetValue splits the text, passes id and
 * count to bagitem and looks the name up in the item table; SetCount changes the count alone.
 */
#include "features/instance/guide/GS_CopyEnd_Gift.h"

#include "common/ExtensionMethods.h"
#include "config/LoadConfigManager.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_item.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "uikit/UILabel.h"

using engine::Field;

CORV_TYPE(GS_CopyEnd_Gift, engine::Behaviour, Field("nameLab", &GS_CopyEnd_Gift::nameLab),
          Field("num", &GS_CopyEnd_Gift::num), Field("bagitem", &GS_CopyEnd_Gift::bagitem));

void GS_CopyEnd_Gift::SetValue(const std::string& entry) {
    CORV_HOTFIX_HOOK(void, "__GS_CopyEnd_Gift__SetValue_String_Void__Delegate", this, entry);
    const std::vector<std::string> f = config::SplitKeep(entry, ',');
    // The separate num label is switched off, as the count is shown through bagitem.
    if (num) num->gameObject()->SetActive(false);
    // In "0,1201,3" the second field is the item key and the third the count; an entry with fewer
    // fields changes neither item nor name.
    if (f.size() < 3) return;
    const int32_t id = ExtensionMethods::GetSpecialId(f[1]);
    if (bagitem) {
        bagitem->SetIntValue(id);
        bagitem->SetCountLabel(f[2]);
    }
    const auto* items = LoadConfigManager::ItemContainer;
    const T_base_item* item = items ? items->dict.Get(std::to_string(id)) : nullptr;
    // An unknown item clears the name, so a reused cell does not keep the previous one.
    if (nameLab) nameLab->SetText(item ? item->NAME : std::string());
}

void GS_CopyEnd_Gift::SetCount(const std::string& text) {
    CORV_HOTFIX_HOOK(void, "__GS_CopyEnd_Gift__SetCount_String_Void__Delegate", this, text);
    if (bagitem) bagitem->SetCountLabel(text);
}
