/*
 * Fills one summary line from _data: description, progress starting at zero, and rewards.
 * AfterStatus then blanks the progress for rows whose SHOW is 0, so it has to run after num is
 * written, or the text would reappear.
 */
#include "features/achievement/panel/template_summary_line.h"

#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/UtilityTools.h"
#include "config/tables/T_base_achievement.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"

CORV_TYPE(template_summary_line, AchievementLine);

void template_summary_line::ShowRow(const std::string& target) {
    CORV_HOTFIX_HOOK(void, "__template_summary_line__ShowRow_String_Void__Delegate", this, target);
    if (desc) desc->SetText(common::GameTexts::Language("achievement", "desc" + std::to_string(_data->AIM_ID)));
    // A target shortened to "500" shows as "(0/500)".
    if (num) num->SetText("(0/" + ExtensionMethods::ToShortInt(target, true) + ")");
    UtilityTools::AddRewardToGrid(TempBagItem, _data->REWARD_INFO, bagitems, true, false, "", false);
}

void template_summary_line::AfterStatus() {
    CORV_HOTFIX_HOOK(void, "__template_summary_line__AfterStatus_Void__Delegate", this);
    if (_data && _data->SHOW == 0 && num) num->SetText("");
}
