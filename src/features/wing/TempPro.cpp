/*
 * Binds one attribute row to its widgets once, on construction, and then lets SetInfo fill it any
 * number of times, so rows can be reused for other attributes. Widgets that weren't found stay
 * empty and are skipped.
 */
#include "features/wing/TempPro.h"

#include <string>

#include "common/GameTexts.h"
#include "config/LoadConfigManager.h"
#include "config/TableReader.h"
#include "config/tables/T_base_fighter_property.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "hotfix/Hook.h"
#include "ui/UIUtility.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

namespace {
// A missing row or a missing descendant both end in an empty Ref, which SetInfo tests for.
engine::Ref<UILabel> LabelBelow(const engine::Ref<engine::GameObject>& row, const char* name) {
    engine::Ref<engine::Transform> t = row ? row->transform()->FindDeep(name) : engine::Ref<engine::Transform>();
    return t ? t->gameObject()->GetComponent<UILabel>() : engine::Ref<UILabel>();
}
}  // namespace

TempPro::TempPro(engine::Ref<engine::GameObject> row) : Go(row) {
    if (!row) return;
    Icon = row->GetComponent<UISprite>();
    Name = LabelBelow(row, "name");
    Value = LabelBelow(row, "value");
}

void TempPro::SetInfo(int32_t key, int32_t value) {
    CORV_HOTFIX_HOOK(void, "__TempPro__SetInfo_Int32_Int32_Void__Delegate", this, key, value);
    if (Icon) Icon->SetSpriteName("pro_" + std::to_string(key) + "_l");
    if (Name) Name->SetText(common::GameTexts::Language("AttName", std::to_string(key)));
    const auto* table = LoadConfigManager::FighterPropertyContainer;
    const T_base_fighter_property* row = table ? table->dict.Get(config::DecKey(key)) : nullptr;
    // An attribute without a fighter-property row shows no value text and sorts by its plain value.
    if (Value) Value->SetText(UIUtility::GetAttStrByData(row, float(value), false));
    const int32_t rate = row ? row->IS_RATE : 0;
    // Brings rates and plain values to the size shown, so sorting agrees with the text: a raw 250
    // becomes 25 with IS_RATE 1, 2.5 with IS_RATE 2, and stays 250 otherwise.
    ComValue = rate == 1 ? float(value) / 10.0f : rate == 2 ? float(value) / 100.0f : float(value);
}
