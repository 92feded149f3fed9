/*
 * Fills and refreshes one recipe row and reports clicks on it to the owning page. ComposePage
 * creates the rows, sets Father and calls SetInfo for each visible one; SetInfo stores the recipe
 * and drives the item, name, condition and red mark. A click, or a direct call from the page, runs
 * OnClickSelf, which hands the stored recipe back through Father->SelectItem.
 */
#include "features/bag/compose/ComposeItem.h"

#include "common/DebugTrace.h"
#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "config/LoadConfigManager.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_compose.h"
#include "config/tables/T_base_item.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/bag/compose/ComposeData.h"
#include "features/bag/compose/ComposePage.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "ui/PadHost.h"
#include "ui/UIUtility.h"
#include "uikit/EventDelegate.h"
#include "uikit/UIButton.h"
#include "uikit/UILabel.h"
#include "world/entity/PlayerManager.h"

using engine::Field;
using engine::Method;

// The strings bind fields and methods by name. "OnClickSelf" must stay the same as the name Init
// passes to EventDelegate.
CORV_TYPE(ComposeItem, engine::Behaviour, Field("Father", &ComposeItem::Father), Field("SelectPos", &ComposeItem::SelectPos),
          Field("ItemName", &ComposeItem::ItemName), Field("ConditionLab", &ComposeItem::ConditionLab),
          Field("Item", &ComposeItem::Item), Field("SelectBtn", &ComposeItem::SelectBtn), Field("Red", &ComposeItem::Red),
          Method("OnClickSelf", &ComposeItem::OnClickSelf));

namespace {

// A missing data object means no red mark.
bool CanCompose(const T_base_compose& row) {
    const ComposeData* data = ComposeData::Instance();
    return data && data->GetCanComposeNum(row) > 0;
}

}  // namespace

void ComposeItem::Init() {
    CORV_HOTFIX_HOOK(void, "__ComposeItem__Init_Void__Delegate", this);
    // Rows are reused for many recipes and SetInfo calls this each time, so the flag limits the
    // wiring to the first call.
    if (!first) return;
    first = false;
    if (SelectBtn) EventDelegate::Set(SelectBtn->onClick, EventDelegate(engine::Ref<engine::Behaviour>(this), "OnClickSelf"));
}

void ComposeItem::SetInfo(const T_base_compose* data) {
    CORV_HOTFIX_HOOK(void, "__ComposeItem__SetInfo_T_base_compose_Void__Delegate", this, data);
    Init();
    composeData = data;
    // A null recipe is stored but the visuals, ComposeId and ItemId stay as they were; a later
    // click then passes null to the page.
    if (!data) return;
    ComposeId = data->COMPOSE_ID;
    if (Red) Red->SetActive(CanCompose(*data));
    SetTargetItem(data->TARGET_ITEM);
    const RoleInfo* role = PlayerManager::characterInfo;
    // Without a role record the row shows the level it needs, even for a recipe that needs level
    // 0.
    SetConditionLab(*data, role && role->composeLevel >= data->NEED_COMPOSE_LEVEL);
}

void ComposeItem::SetTargetItem(const std::string& str) {
    CORV_HOTFIX_HOOK(void, "__ComposeItem__SetTargetItem_String_Void__Delegate", this, str);
    // Not a single entry: the row keeps its item and shows count 0.
    int32_t count = 0;
    // Entries are split by ';' and their parts by ','. "1001,5" sets ItemId 1001 and count 5,
    // while "1001,5;1002,1" has two entries and falls under the rule above.
    const std::vector<std::string> entries = config::SplitKeep(str, ';');
    if (entries.size() == 1) {
        const std::vector<std::string> parts = config::SplitKeep(entries[0], ',');
        if (parts.size() >= 2) {
            ItemId = ExtensionMethods::ToInt(parts[0]);
            count = ExtensionMethods::ToInt(parts[1]);
        }
    }
    SetItemName(ItemId);
    if (Item) Item->SetValue(ItemId, BagItemType::Generic, count, false);
}

// showCompose means the level is met: the label then tells the experience gained in green,
// otherwise the required level in red. The number is filled into the localized text.
void ComposeItem::SetConditionLab(const T_base_compose& data, bool showCompose) {
    CORV_HOTFIX_HOOK(void, "__ComposeItem__SetConditionLab_T_base_compose_Boolean_Void__Delegate", this, data, showCompose);
    if (!ConditionLab) return;
    if (showCompose)
        ConditionLab->SetText("[198F4E]" + DebugTrace::Printf(common::GameTexts::Language("PadCompose", "AddExp"),
                                                                {std::to_string(data.ADD_COMPOSE_EXP)}));
    else
        ConditionLab->SetText("[E74444]" + DebugTrace::Printf(common::GameTexts::Language("PadCompose", "NeedLevel"),
                                                                {std::to_string(data.NEED_COMPOSE_LEVEL)}));
}

void ComposeItem::SetItemName(int32_t id) {
    CORV_HOTFIX_HOOK(void, "__ComposeItem__SetItemName_Int32_Void__Delegate", this, id);
    if (!ItemName) return;
    const auto* items = LoadConfigManager::ItemContainer;
    if (items && items->IsEquip(id)) {
        std::string text = "[2E5B90]";
        const T_base_item* row = LoadConfigManager::GetItemBaseConfig(std::to_string(id));
        // Only equipment with a level of at least 1 gets the level in front of its name; a missing
        // base row just drops that part.
        if (row && row->LEVEL >= 1) text += std::to_string(row->LEVEL) + common::GameTexts::Language("common", "level");
        text += items->GetItemQualName(id);
        ItemName->SetText(std::move(text));
    } else {
        ItemName->SetText("[2E5B90]" + common::GameTexts::Language("ItemName", std::to_string(id)));
    }
}

void ComposeItem::RefreshInfo() {
    CORV_HOTFIX_HOOK(void, "__ComposeItem__RefreshInfo_Void__Delegate", this);
    // Only the red mark depends on the current bag, gold and energy here, so the name, item and
    // condition are left alone. After a level change SetInfo is needed to renew the condition.
    if (composeData && Red) Red->SetActive(CanCompose(*composeData));
}

// ComposePage::SelectDefault calls this too, so a selection made by code moves the marker and
// plays the sound like a real click.
void ComposeItem::OnClickSelf() {
    CORV_HOTFIX_HOOK(void, "__ComposeItem__OnClickSelf_Void__Delegate", this);
    if (Father) {
        if (SelectPos && Father->SelectTsm) UIUtility::SetSelectPos(SelectPos, Father->SelectTsm);
        Father->SelectItem(composeData);
    }
    if (PadHost::PlayUISound) PadHost::PlayUISound();
}

int32_t ComposeItem::GetEquipLevel(int32_t tpid) {
    CORV_HOTFIX_HOOK(int32_t, "__ComposeItem__GetEquipLevel_Int32_Int32__Delegate", this, tpid);
    return 0;
}
