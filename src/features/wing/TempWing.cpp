/*
 * Shows one wing look in the list and keeps its state in step with the wing data. SetInfo binds
 * the entry to a table row and draws its name and icon; UpdateData can then be called alone
 * whenever the worn look or the wing level changes, and picks one of three fixed styles. The entry
 * keeps a pointer to the row, so the table has to outlive it.
 */
#include "features/wing/TempWing.h"

#include <string>

#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "config/tables/T_base_wing_show.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "features/wing/Pad_WingData.h"
#include "hotfix/Hook.h"
#include "ui/PadDataManager.h"
#include "ui/UIUtility.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UIToggle.h"

namespace {
engine::Ref<engine::GameObject> Below(const engine::Ref<engine::GameObject>& go, const char* name) {
    engine::Ref<engine::Transform> t = go ? go->transform()->FindDeep(name) : engine::Ref<engine::Transform>();
    return t ? t->gameObject() : engine::Ref<engine::GameObject>();
}
template <class C>
engine::Ref<C> ComponentBelow(const engine::Ref<engine::GameObject>& go, const char* name) {
    engine::Ref<engine::GameObject> child = Below(go, name);
    return child ? child->GetComponent<C>() : engine::Ref<C>();
}

// The look of one state: its text key of group "wing", the mask, the grey icon and two styles.
struct WingEntryLook {
    // A key of text group "wing"; the worn and available texts are used as they stand, the locked
    // one is a format that takes the level.
    const char* stateKey;
    // Drives both the mask and the greying of the icon, so the two can't differ.
    bool masked;
    const char* nameStyle;
    const char* stateStyle;
};
constexpr WingEntryLook kWorn{"equiping", false, "a11", "a9"};
constexpr WingEntryLook kLocked{"activelimit", true, "a3", "a24"};
constexpr WingEntryLook kAvailable{"active", false, "a11", "a16"};
}  // namespace

TempWing::TempWing(engine::Ref<engine::GameObject> entry) : Go(entry) {
    if (!entry) return;
    Tog = entry->GetComponent<UIToggle>();
    Icon = ComponentBelow<UISprite>(entry, "icon");
    Mask = Below(entry, "mask");
    Name = ComponentBelow<UILabel>(entry, "name");
    State = ComponentBelow<UILabel>(entry, "state");
}

void TempWing::SetInfo(const T_base_wing_show* data) {
    CORV_HOTFIX_HOOK(void, "__TempWing__SetInfo_T_base_wing_show_Void__Delegate", this, data);
    // Stored even when null: the entry is then unbound and UpdateData leaves its widgets alone.
    Config = data;
    if (!data) return;
    if (Name) Name->SetText(common::GameTexts::Language("WingName", std::to_string(data->ID)));
    if (Icon) Icon->SetSpriteName(data->ICON);
    UpdateData();
}

void TempWing::UpdateData() {
    CORV_HOTFIX_HOOK(void, "__TempWing__UpdateData_Void__Delegate", this);
    const auto* wing = PadDataManager::Get<Pad_WingData>("WingData");
    if (!Config || !wing) return;
    const bool worn = wing->CurWingEquip == Config->ID;
    // Being worn wins over the level, so a worn look is not shown as locked. With CONDITION 5, any
    // other look is locked at wing level 4 and available at 5.
    const bool locked = !worn && wing->CurWingLevel < Config->CONDITION;
    const WingEntryLook& look = worn ? kWorn : locked ? kLocked : kAvailable;
    std::string text = common::GameTexts::Language("wing", look.stateKey);
    if (locked) text = common::StringFormat::Format(text, Config->CONDITION);
    if (State) State->SetText(text);
    if (Mask) Mask->SetActive(look.masked);
    if (Icon) ExtensionMethods::SetGray(engine::Ref<UIWidget>(Icon), look.masked);
    if (Name) UIUtility::ChangeFontStyle(*Name, look.nameStyle);
    if (State) UIUtility::ChangeFontStyle(*State, look.stateStyle);
}
