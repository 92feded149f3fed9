/*
 * Shows how far the couple has come towards one title. SetInfo reads the title's conditions from
 * the requirement table, turns each into coloured text and a needed value, and passes those values
 * to Progress for the bar and its percentage. The couple's stage and closeness come in from the
 * caller, so the row holds no marriage data itself.
 */
#include "features/marry/pages/MarryTitle.h"

#include <algorithm>

#include "common/DebugTrace.h"
#include "common/NumberFormat.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_title.h"
#include "config/tables/T_base_title_requirement.h"
#include "engine/object/TypeRegistry.h"
#include "features/marry/pages/MarryPageKit.h"
#include "hotfix/Hook.h"
#include "ui/PadBase.h"
#include "uikit/UILabel.h"
#include "uikit/UIProgressBar.h"
#include "uikit/UISprite.h"

using engine::Field;
CORV_TYPE(MarryTitle, engine::Behaviour, Field("Father", &MarryTitle::Father), Field("TitleBg", &MarryTitle::TitleBg),
          Field("Desc", &MarryTitle::Desc), Field("Slider", &MarryTitle::Slider),
          Field("SliderLab", &MarryTitle::SliderLab));

using namespace marrypage;

namespace {
// Equality counts as met: 3 of 5 gives "3/5" in kFontC17, while 5 of 5 gives "5/5" in kFontC7. The
// trailing "[-]" ends the colour so that it doesn't run into the text that follows.
std::string Colored(int32_t have, int32_t need, const std::string& unit) {
    return std::string(have < need ? kFontC17 : kFontC7) + std::to_string(have) + "/" + std::to_string(need) + unit + "[-]";
}
}  // namespace

void MarryTitle::Init(const T_base_title& title) {
    CORV_HOTFIX_HOOK(void, "__MarryTitle__Init_Object_Void__Delegate", this, &title);
    if (TitleBg) TitleBg->SetSpriteName(title.ICON);
}

float MarryTitle::Progress(int32_t upstage, int32_t lockNeed, int32_t loveValue, int32_t loveNeed) {
    CORV_HOTFIX_HOOK(float, "__MarryTitle__Progress_Int32_Int32_Int32_Int32_Single__Delegate", nullptr, upstage,
                     lockNeed, loveValue, loveNeed);
    // A title is expected to carry both requirements; a missing one adds nothing.
    const float lock = lockNeed > 0 ? float(std::min(upstage, lockNeed)) / float(lockNeed) : 0.0f;
    // Stage 3 of 5 gives 0.6, and closeness 200 of 100 is capped to 1, so the result is (0.6 + 1)
    // / 2 = 0.8. With one requirement missing, the result can't pass 0.5. The test for a need
    // above 0 also prevents a division by zero.
    const float love = loveNeed > 0 ? float(std::min(loveValue, loveNeed)) / float(loveNeed) : 0.0f;
    return (lock + love) * 0.5f;
}

void MarryTitle::SetInfo(const T_base_title& title, int32_t upstage, int32_t loveValue) {
    CORV_HOTFIX_HOOK(void, "__MarryTitle__SetInfo_T_base_title_Int32_Int32_Void__Delegate", this, &title, upstage,
                     loveValue);
    // The icon is set on the first call only, so a row is expected to stay with the same title
    // from then on.
    if (_first) {
        _first = false;
        Init(title);
    }
    std::string lockText, loveText;
    int32_t lockNeed = 0, loveNeed = 0;
    const auto* reqs = LoadConfigManager::MarryRequirementContainer;
    if (const auto* conds = reqs ? reqs->GetAcitveConditio(title.TITLE_ID) : nullptr) {
        for (const ConfigStringDataBase& c : *conds) {
            // A condition is a pair of kind and needed value; an entry of another length is
            // skipped, as is a kind other than "1" (stage) or "3" (closeness). Text that isn't a
            // number becomes 0 through atoi, which Progress treats as a missing requirement. If a
            // kind appears twice, the later entry wins.
            if (c.dataStr.size() != 2) continue;
            const int32_t value = std::atoi(c.dataStr[1].c_str());
            if (c.dataStr[0] == "1") {
                lockNeed = value;
                lockText = Colored(upstage, value, Text("common", "Grade"));
            } else if (c.dataStr[0] == "3") {
                loveNeed = value;
                loveText = Colored(loveValue, value, "");
            }
        }
    }
    // The stage text goes in first and the closeness text second, so the language text must take
    // them in that order. A requirement not found goes in as an empty string.
    SetLabel(Desc, std::string(kFontC6) + DebugTrace::Printf(MarryText("AchiveAchive"), lockText, loveText));
    const float progress = Progress(upstage, lockNeed, loveValue, loveNeed);
    if (Slider) Slider->SetValue(progress);
    SetLabel(SliderLab, common::NumberFormat::Format(double(progress), "0%"));
}
