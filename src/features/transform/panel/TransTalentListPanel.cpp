/*
 * Lists a transformation's talents with its unspent points and leads to the popups for raising,
 * buying and resetting them. UpdateTalent is the entry: it prepares the panel once, shows it,
 * remembers the id in _transfromId and fills the cells. UpdateSkill then refreshes a single
 * talent, and the buy and reset buttons pass the remembered id on, so all of them depend on
 * UpdateTalent having run. Items holds the fixed pool of cells that each refresh reuses.
 */
#include "features/transform/panel/TransTalentListPanel.h"

#include <string>

#include "config/tables/T_base_transform_skill.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/transform/Pad_TransformData.h"
#include "features/transform/panel/Pad_Transform.h"
#include "features/transform/panel/TransPanelTools.h"
#include "features/transform/panel/TransResetTalentPanel.h"
#include "features/transform/panel/TransTalentBuyPanel.h"
#include "features/transform/panel/TransTaneltSkillUpPanel.h"
#include "features/transform/panel/tempTalentSkill.h"
#include "hotfix/Hook.h"
#include "uikit/UIButton.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIScrollView.h"

using engine::Field;
using engine::Method;
using namespace transpanel;

CORV_TYPE(TransTalentListPanel, engine::Behaviour, Field("Father", &TransTalentListPanel::Father),
          Field("BgObj", &TransTalentListPanel::BgObj), Field("Ttitle", &TransTalentListPanel::Ttitle),
          Field("Close", &TransTalentListPanel::Close), Field("MaskBtn", &TransTalentListPanel::MaskBtn),
          Field("Grid", &TransTalentListPanel::Grid), Field("Scrollveiw", &TransTalentListPanel::Scrollveiw),
          Field("LeftPointLab", &TransTalentListPanel::LeftPointLab),
          Field("LeftPoinValue", &TransTalentListPanel::LeftPoinValue),
          Field("AddButton", &TransTalentListPanel::AddButton), Field("HelpTip", &TransTalentListPanel::HelpTip),
          Field("ResetBtn", &TransTalentListPanel::ResetBtn), Field("ResetLab", &TransTalentListPanel::ResetLab),
          Field("TaneltSkillPanel", &TransTalentListPanel::TaneltSkillPanel),
          Field("TaneltResetPanel", &TransTalentListPanel::TaneltResetPanel),
          Field("BuyTalentPointPanel", &TransTalentListPanel::BuyTalentPointPanel),
          Method("OnClickBuyPoint", &TransTalentListPanel::OnClickBuyPoint),
          Method("OnClickRestPoint", &TransTalentListPanel::OnClickRestPoint),
          Method("OnClickClose", &TransTalentListPanel::OnClickClose));

// Must run only once. It collects just the cells that are switched on, and RefrshTalent later
// switches off those it does not need, so collecting again would lose them from Items for good.
void TransTalentListPanel::Init() {
    CORV_HOTFIX_HOOK(void, "__TransTalentListPanel__Init_Void__Delegate", this);
    if (!_fristSet) return;
    SetText(LeftPointLab, std::string(kCaption) + Trans("TalentLeftPoint"));
    SetText(HelpTip, std::string(kShort) + Trans("TalentHelpTip"));
    SetText(ResetLab, Trans("ResetTalent"));
    // The cells switched on in the template, even while the popup itself is still hidden.
    Items.clear();
    if (Grid)
        for (const engine::Ref<tempTalentSkill>& cell : Grid->gameObject()->GetComponentsInChildren<tempTalentSkill>(true))
            if (cell && cell->gameObject()->activeSelf()) Items.push_back(cell);
    // Only the add and reset buttons are bound here; Open binds the close button and the mask.
    engine::Ref<TransTalentListPanel> self(this);
    Bind(AddButton, self, &TransTalentListPanel::OnClickBuyPoint);
    Bind(ResetBtn, self, &TransTalentListPanel::OnClickRestPoint);
    _fristSet = false;
}

void TransTalentListPanel::Open() {
    CORV_HOTFIX_HOOK(void, "__TransTalentListPanel__Open_Void__Delegate", this);
    gameObject()->SetActive(true);
    // Closing hides the backdrop too, so every opening brings it back.
    Show(BgObj, true);
    // Binding again on every opening does not stack handlers, since a new binding replaces the one
    // before.
    engine::Ref<TransTalentListPanel> self(this);
    Bind(Close, self, &TransTalentListPanel::OnClickClose);
    Bind(MaskBtn, self, &TransTalentListPanel::OnClickClose);
    SetText(Ttitle, Trans("Talent"));
}

// Init comes first because RefrshTalent can only fill cells that Init has collected. The id is
// stored before the refresh so that later taps and UpdateSkill refer to the transformation on
// show.
void TransTalentListPanel::UpdateTalent(int32_t id) {
    CORV_HOTFIX_HOOK(void, "__TransTalentListPanel__UpdateTalent_Int32_Void__Delegate", this, id);
    Init();
    Open();
    _transfromId = id;
    RefrshTalent(id);
}

// Keeps the number in Left along with the text, so the two change together. No points gives a red
// "0", and 3 points gives a green "3".
void TransTalentListPanel::ShowPoints(int32_t points) {
    CORV_HOTFIX_HOOK(void, "__TransTalentListPanel__ShowPoints_Int32_Void__Delegate", this, points);
    SetText(LeftPoinValue, std::string(points < 1 ? kShort : kEnough) + std::to_string(points));
    Left = points;
}

void TransTalentListPanel::RefreshEffects() {
    CORV_HOTFIX_HOOK(void, "__TransTalentListPanel__RefreshEffects_Void__Delegate", this);
    // Cells that are switched off are skipped; they may still carry a talent shown earlier.
    // Callers run this last, after the cells and points have been updated.
    for (const engine::Ref<tempTalentSkill>& cell : Items)
        if (cell && cell->gameObject()->activeSelf()) cell->RefreshEffect();
}

// Fills the list from the start for the given id, while UpdateSkill touches one talent and leaves
// the scroll position alone.
void TransTalentListPanel::RefrshTalent(int32_t id) {
    CORV_HOTFIX_HOOK(void, "__TransTalentListPanel__RefrshTalent_Int32_Void__Delegate", this, id);
    Pad_TransformData* data = Data();
    Pad_TransformData::TransData* trans = data ? data->GetTransData(id) : nullptr;
    if (trans && trans->IsActive()) {
        const std::vector<const T_base_transform_skill*> rows = trans->GetTalentSkillData();
        for (size_t i = 0; i < Items.size(); ++i) {
            if (!Items[i]) continue;
            // Cell i shows row i. With 6 cells and 4 rows, the last two cells are switched off; a
            // null row hides its own cell without moving later rows up, and rows beyond the last
            // cell are not shown.
            const bool shown = i < rows.size() && rows[i];
            Items[i]->gameObject()->SetActive(shown);
            if (shown) Items[i]->SetInfo(rows[i]);
        }
        // Laid out after the loop, once it is settled which cells are visible, and only then is
        // the scroll view put back to its start.
        if (Grid) Grid->Reposition();
        if (Scrollveiw) Scrollveiw->ResetPosition();
        ShowPoints(trans->GetTalentNum());
    } else {
        // A transformation not owned has no talents to raise: its list shows no cell (none left
        // blank from the template, none of the transformation shown before) and no points.
        for (const engine::Ref<tempTalentSkill>& cell : Items)
            if (cell) cell->gameObject()->SetActive(false);
        ShowPoints(0);
    }
    RefreshEffects();
}

// Brings the points and one talent up to date, for the transformation last given to UpdateTalent.
// A null row still refreshes the points and effects but changes no cell.
void TransTalentListPanel::UpdateSkill(const T_base_transform_skill* row) {
    CORV_HOTFIX_HOOK(void, "__TransTalentListPanel__UpdateSkill_T_base_transform_skill_Void__Delegate", this, row);
    Pad_TransformData* data = Data();
    Pad_TransformData::TransData* trans = data ? data->GetTransData(_transfromId) : nullptr;
    ShowPoints(trans ? trans->GetTalentNum() : 0);
    if (row)
        for (const engine::Ref<tempTalentSkill>& cell : Items)
            if (cell && cell->gameObject()->activeSelf() && cell->Config && cell->Config->BASE_SKILL == row->BASE_SKILL) {
                // The cell takes the new row before the skill popup opens on it, because the popup
                // is handed the cell and not the row.
                cell->SetInfo(row);
                OpenTalentSkillPanel(cell);
            }
    RefreshEffects();
}

// Also reached from UpdateSkill, so the click sound plays after a refreshed talent as well as
// after a tap.
void TransTalentListPanel::OpenTalentSkillPanel(engine::Ref<tempTalentSkill> cell) {
    CORV_HOTFIX_HOOK(void, "__TransTalentListPanel__OpenTalentSkillPanel_tempTalentSkill_Void__Delegate", this, cell);
    if (TaneltSkillPanel) TaneltSkillPanel->UpdateTalentSkillPanel(cell);
    Click();
}

void TransTalentListPanel::OnClickBuyPoint() {
    CORV_HOTFIX_HOOK(void, "__TransTalentListPanel__OnClickBuyPoint_Void__Delegate", this);
    // _transfromId is 0 until UpdateTalent has stored an id, so nothing opens before then, though
    // the click sound still plays.
    if (_transfromId > 0 && BuyTalentPointPanel) BuyTalentPointPanel->UpdateTalentBuyPanel(_transfromId);
    Click();
}

void TransTalentListPanel::OnClickRestPoint() {
    CORV_HOTFIX_HOOK(void, "__TransTalentListPanel__OnClickRestPoint_Void__Delegate", this);
    if (_transfromId > 0 && TaneltResetPanel) TaneltResetPanel->Open(_transfromId);
    Click();
}

void TransTalentListPanel::OnClickClose() {
    CORV_HOTFIX_HOOK(void, "__TransTalentListPanel__OnClickClose_Void__Delegate", this);
    // The backdrop is a separate reference and is hidden on its own here; Open shows it again.
    Show(BgObj, false);
    gameObject()->SetActive(false);
    Click();
}

// Only hides the reset popup; the cells and points stay as they are until UpdateTalent or
// RefrshTalent runs.
void TransTalentListPanel::ReSet() {
    CORV_HOTFIX_HOOK(void, "__TransTalentListPanel__ReSet_Void__Delegate", this);
    if (TaneltResetPanel) TaneltResetPanel->gameObject()->SetActive(false);
}
