/*
 * Shows one chair type in relation to the player's own type and stage and passes a tap on to the
 * owning page. On a refresh the page calls SetInfo, which picks the row the entry stands for and
 * keeps it in selectData. OnClickSelect hands that row to the page, so SetInfo has to run before a
 * selection and Father has to be set by then. The page also calls OnClickSelect itself to select
 * an entry.
 */
#include "features/marry/pages/MarryChair.h"

#include <string>

#include "common/ExtensionMethods.h"
#include "config/LoadConfigManager.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/marry/pages/MarryChairPage.h"
#include "features/marry/pages/MarryPageKit.h"
#include "hotfix/Hook.h"
#include "ui/UIUtility.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

using engine::Field;
CORV_TYPE(MarryChair, engine::Behaviour, Field("Father", &MarryChair::Father), Field("ChairSp", &MarryChair::ChairSp),
          Field("ChairName", &MarryChair::ChairName), Field("Grade", &MarryChair::Grade),
          Field("UnActiveObj", &MarryChair::UnActiveObj), Field("UnActivLab", &MarryChair::UnActivLab),
          Field("SelectPos", &MarryChair::SelectPos), Field("SelectBtn", &MarryChair::SelectBtn),
          Field("RedObj", &MarryChair::RedObj));

using namespace marrypage;

namespace {
const T_base_marry_chair* StageRow(const MarryChair::StageRows& stages, int32_t stage) {
    const T_base_marry_chair* const* row = stages.Find(stage);
    return row ? *row : nullptr;
}
}  // namespace

// The one-time wiring stands before the empty check, so it is done at the first call even if that
// call brings no stages. Without stages the entry keeps its former row, grade and lock.
void MarryChair::SetInfo(int32_t type, const StageRows* stages, int32_t myType, int32_t myGrade) {
    CORV_HOTFIX_HOOK(void, "__MarryChair__SetInfo_Int32_Dictionary_Int32_Int32_Void__Delegate", this, type, stages,
                     myType, myGrade);
    if (_first) {
        _first = false;
        // The selection sounds the click itself, also when the page selects the entry.
        OnTap(SelectBtn, engine::Ref<MarryChair>(this), [](MarryChair& c, auto) { c.OnClickSelect(); });
        SetLabel(UnActivLab, std::string(kFontC17) + MarryText("UnActive"));
    }
    if (!stages || stages->empty()) return;
    SetLabel(ChairName, MarryText("ChairName" + std::to_string(type)));
    if (ChairSp) ChairSp->SetSpriteName(std::to_string(type));
    bool locked = false;
    if (type < myType) {
        // The stages are keyed from 1 without gaps, so the count is also the key of the top one: a
        // passed type with 10 rows shows grade 10.
        const int32_t count = int32_t(stages->size());
        SetGrade(count);
        selectData = StageRow(*stages, count);
    } else if (type > myType) {
        // A later type stands for its stage 1 row. It is locked when that row is missing or
        // CanActivate refuses it; unlocked, it already shows grade 1.
        selectData = StageRow(*stages, 1);
        const MarryChairState s = MarryChairState::Read();
        const auto* table = LoadConfigManager::MarryChairContainer;
        const T_base_marry_chair* cur = table ? table->GetDataByType(myType, myGrade) : nullptr;
        locked = !selectData || !MarryChairPage::CanActivate(*selectData, cur, s);
        SetGrade(locked ? 0 : 1);
    } else {
        selectData = StageRow(*stages, myGrade);
        SetGrade(myGrade);
    }
    _locked = locked;
    Show(UnActiveObj, locked);
    if (ChairSp) ExtensionMethods::SetGray(engine::Ref<UIWidget>(ChairSp), locked);
}

// A value below 1 clears the label, which is how a locked entry shows no grade.
void MarryChair::SetGrade(int32_t value) {
    CORV_HOTFIX_HOOK(void, "__MarryChair__SetGrade_Int32_Void__Delegate", this, value);
    SetLabel(Grade, value < 1 ? std::string() : std::to_string(value) + Text("common", "Grade"));
}

void MarryChair::SetRed(bool on) {
    CORV_HOTFIX_HOOK(void, "__MarryChair__SetRed_Boolean_Void__Delegate", this, on);
    Show(RedObj, on);
}

void MarryChair::SetSelectedStyle(bool selected) {
    CORV_HOTFIX_HOOK(void, "__MarryChair__SetSelectedStyle_Boolean_Void__Delegate", this, selected);
    const char* style = selected ? "a9" : "a26";
    if (ChairName) UIUtility::ChangeFontStyle(*ChairName, style);
    if (Grade) UIUtility::ChangeFontStyle(*Grade, style);
}

void MarryChair::OnClickSelect() {
    CORV_HOTFIX_HOOK(void, "__MarryChair__OnClickSelect_Void__Delegate", this);
    MarryChairPage* page = Father.get();
    if (!page) {
        engine::LogError("MarryChair: an entry without its page");
        return;
    }
    if (SelectPos && page->ChairSelectObj) UIUtility::SetSelectPos(SelectPos, page->ChairSelectObj);
    // _selectChair has to be set before SetSelectCharInfo, which passes it to SetDown as the
    // selected row; the other way round the bottom area would follow the previous selection.
    page->_selectChair = selectData;
    page->SetSelectCharInfo(page->curData, selectData);
    // The selected entry stands out; the others go back to the plain entry style.
    for (const auto& entry : page->_chairs)
        if (MarryChair* e = entry.get()) e->SetSelectedStyle(e == this);
    ClickSound();
}
