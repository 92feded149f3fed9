/*
 * Fills one achievement line from the config row in _data. ShowRow writes the description at zero
 * progress and builds the reward icons, while ShowProgress rewrites only the description with real
 * numbers. The icons live in _itemList and are reused when the line shows another row. Both
 * methods dereference _data unchecked, so it must be set first.
 */
#include "features/achievement/panel/template_achievement_line.h"

#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_achievement.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/guild/ClanData.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "ui/PadHost.h"
#include "ui/UIUtility.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"

CORV_TYPE(template_achievement_line, AchievementLine,
          engine::Method("OnClickGet", &template_achievement_line::OnClickGet));

namespace {

// The text key is "desc" plus the row's AIM_ID, so AIM_ID 12 looks up "desc12"; current and target
// fill its placeholders in that order.
std::string Desc(const T_base_achievement& row, const std::string& current, const std::string& target) {
    return common::StringFormat::Format(common::GameTexts::Language("achievement", "desc" + std::to_string(row.AIM_ID)),
                                        current, target);
}

}  // namespace

void template_achievement_line::ShowRow(const std::string& target) {
    CORV_HOTFIX_HOOK(void, "__template_achievement_line__ShowRow_String_Void__Delegate", this, target);
    if (num) num->SetText("");
    // atoll yields 0 for text that doesn't start with a number.
    if (desc) desc->SetText(Desc(*_data, "0", UIUtility::GetSuitBagItemNum(std::atoll(target.c_str()))));
    const auto* table = LoadConfigManager::AchievementContainer;
    const std::vector<std::vector<int32_t>>* rewards = table ? table->GetReward(_data->AIM_ID) : nullptr;
    // Without a table or rewards for this AIM_ID the count is 0, so the loop below hides every
    // icon.
    const size_t count = rewards ? rewards->size() : 0;
    if (!bagitems || !TempBagItem) return;
    // The pool grows but never shrinks: after a row with three rewards, a row with one creates
    // nothing and hides icons 1 and 2.
    while (_itemList.size() < count) {
        engine::Ref<engine::GameObject> icon = engine::Instantiate(TempBagItem, bagitems->transform());
        icon->transform()->SetLocalPosition(engine::Vector3::zero());
        icon->transform()->SetLocalScale(engine::Vector3::one());
        _itemList.push_back(icon);
    }
    for (size_t i = 0; i < _itemList.size(); ++i) {
        if (!_itemList[i]) continue;
        _itemList[i]->SetActive(i < count);
        if (i >= count) continue;
        engine::Ref<GuiBagItem> cell = _itemList[i]->GetComponent<GuiBagItem>();
        if (!cell) continue;
        const std::vector<int32_t>& entry = (*rewards)[i];
        cell->SetBagItemValue(ClanData::GetBagItem(entry));
        // The third number of an entry is the displayed count; shorter entries leave the label as
        // SetBagItemValue left it.
        if (entry.size() > 2) cell->SetCountLabel(std::to_string(entry[2]));
    }
    bagitems->Reposition();
}

void template_achievement_line::ShowProgress(int32_t current, int32_t target) {
    CORV_HOTFIX_HOOK(void, "__template_achievement_line__ShowProgress_Int32_Int32_Void__Delegate", this, current,
                     target);
    if (desc)
        desc->SetText(Desc(*_data, UIUtility::GetSuitBagItemNum(current), UIUtility::GetSuitBagItemNum(target)));
}

void template_achievement_line::OnClickGet() {
    CORV_HOTFIX_HOOK(void, "__template_achievement_line__OnClickGet_Void__Delegate", this);
    // The base class does the claim; the sound follows whatever its result.
    AchievementLine::OnClickGet();
    if (PadHost::PlayUISound) PadHost::PlayUISound();
}
