/*
 * Fills a title's tip window in one call and then keeps its remaining time running. SetData writes
 * the labels and sets countTime; Update counts it down and rewrites title_time while it is above
 * zero. countTime thus decides who controls title_time: at zero or below, the text already there
 * stays. OnEnable ties the mask to OnClickMask, which deactivates the window's object.
 */
#include "features/role/BagTitle_Tips.h"

#include <string>

#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/NumberFormat.h"
#include "common/TimerManager.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_fighter_property.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_title.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/role/BagTitle.h"
#include "features/role/Pad_RoleInfoData.h"
#include "hotfix/Hook.h"
#include "ui/UIUtility.h"
#include "uikit/UIEventListener.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

using engine::Field;

CORV_TYPE(BagTitle_Tips, engine::Behaviour, Field("title_lab", &BagTitle_Tips::title_lab),
          Field("title_sprite", &BagTitle_Tips::title_sprite), Field("title_time", &BagTitle_Tips::title_time),
          Field("title_attr_name", &BagTitle_Tips::title_attr_name),
          Field("title_attr_value", &BagTitle_Tips::title_attr_value),
          Field("title_desc", &BagTitle_Tips::title_desc), Field("mask", &BagTitle_Tips::mask));

namespace {

std::string Text(std::string_view group, std::string_view key) { return common::GameTexts::Language(group, key); }

// Skips a label that is not set, so a layout may leave out some of the text fields.
void SetText(const engine::Ref<UILabel>& l, const std::string& t) {
    if (l) l->SetText(t);
}

}  // namespace

void BagTitle_Tips::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__BagTitle_Tips__OnEnable_Void__Delegate", this);
    // Closing deactivates the object, so OnEnable can run again for the same window; bound_ keeps
    // the handler from being attached twice. With no mask the flag stays false, and a later enable
    // tries again.
    if (bound_ || !mask) return;
    bound_ = true;
    engine::Ref<BagTitle_Tips> self(this);
    UIEventListener::Get(mask)->onClick = [self](engine::Ref<engine::GameObject> go) {
        if (self) self->OnClickMask(go);
    };
}

void BagTitle_Tips::SetData(const T_base_title* data) {
    CORV_HOTFIX_HOOK(void, "__BagTitle_Tips__SetData_T_base_title_Void__Delegate", this, data);
    SetText(title_time, "");
    if (!data) return;
    BagTitle::DrawTitle(*data, title_lab.get(), title_sprite.get());
    SetText(title_desc, Text("bagtitle", "tiaojian_" + std::to_string(data->TITLE_ID)));
    arrname.clear();
    arrnum.clear();
    if (data->PRO.empty()) {
        arrname = Text("bagtitle", "noproperty");
    } else {
        const auto* props = LoadConfigManager::FighterPropertyContainer;
        bool first = true;
        // PRO holds pairs split by ";", each a key and a number split by ",": "3,100;5,20" gives
        // two rows, key 3 with 100 and key 5 with 20.
        for (const std::string& pair : ExtensionMethods::StringSplit(data->PRO, ";")) {
            tempPro = ExtensionMethods::StringSplit(pair, ",");
            const T_base_fighter_property* row =
                tempPro.size() >= 2 && props ? props->dict.Get(tempPro[0]) : nullptr;
            const std::optional<float> value =
                tempPro.size() >= 2 ? common::NumberFormat::ParseFloat(tempPro[1]) : std::nullopt;
            if (!row || !value) {
                engine::LogErrorF("title {}: attribute \"{}\" has no fighter property or no number; skipped",
                                  data->TITLE_ID, pair);
                continue;
            }
            if (!first) {
                arrname += "\n";
                arrnum += "\n";
            }
            // Cleared after the checks, so a skipped pair adds no blank line and both columns keep
            // the same number of line breaks.
            first = false;
            arrnum += "+" + UIUtility::GetAttStrByData(row, *value, false);
            arrname += row->NAME;
        }
    }
    SetText(title_attr_name, arrname);
    SetText(title_attr_value, arrnum);
    // Drops the countdown of the title shown before; otherwise, after the early return below,
    // Update would go on writing its time here.
    countTime = 0;
    const T_base_item* item = LoadConfigManager::GetItemBaseConfig(std::to_string(data->SHOW_ITEM));
    if (!item) return;
    if (item->USE_TIME != 0) {
        // An owned title gets its seconds left here and its text from the next Update; one not
        // owned shows its whole USE_TIME as a fixed text.
        if (const RoleTitleData* owned = Pad_RoleInfoData::Instance().TitleOwnedList().Find(data->TITLE_ID))
            countTime = float(owned->endTime - TimerManager::Main().GetServerSeconds());
        else
            SetText(title_time, Text("bagtitle", "limitTime") + UIUtility::FormatTotalDay(item->USE_TIME));
    } else {
        SetText(title_time, Text("bagtitle", "notime"));
        countTime = 0;
    }
}

void BagTitle_Tips::Update() {
    CORV_HOTFIX_HOOK(void, "__BagTitle_Tips__Update_Void__Delegate", this);
    if (countTime <= 0) return;
    countTime -= engine::Time().deltaTime();
    SetText(title_time, Text("bagtitle", "time") + UIUtility::FormatTotalDay(int32_t(countTime)));
}

void BagTitle_Tips::OnClickMask(engine::Ref<engine::GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__BagTitle_Tips__OnClickMask_GameObject_Void__Delegate", this, go);
    gameObject()->SetActive(false);
}
