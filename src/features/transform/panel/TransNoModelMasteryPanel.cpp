/*
 * Opens and closes the popup that describes a transformation's proficiency, filling its texts from
 * the configuration row of the current star. Opening binds the buttons once, shows the popup and
 * its owner's second layer, then writes the title, help line and description labels. Closing
 * reverses both switches and has the owner refresh its red dot and property slider.
 */
#include "features/transform/panel/TransNoModelMasteryPanel.h"

#include <algorithm>
#include <string>

#include "config/tables/T_base_transform.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/transform/Pad_TransformData.h"
#include "features/transform/panel/Pad_Transform.h"
#include "features/transform/panel/TransPanelTools.h"
#include "features/transform/panel/TransfromModelUI.h"
#include "hotfix/Hook.h"
#include "uikit/UITools.h"
#include "uikit/UIButton.h"
#include "uikit/UILabel.h"
#include "uikit/UIScrollView.h"
#include "uikit/UITable.h"

using engine::Field;
using engine::Method;
using namespace transpanel;

CORV_TYPE(TransNoModelMasteryPanel, engine::Behaviour, Field("Father", &TransNoModelMasteryPanel::Father),
          Field("Title", &TransNoModelMasteryPanel::Title), Field("Close", &TransNoModelMasteryPanel::Close),
          Field("MaskBtn", &TransNoModelMasteryPanel::MaskBtn), Field("Table", &TransNoModelMasteryPanel::Table),
          Field("Desc", &TransNoModelMasteryPanel::Desc), Field("HelpTip", &TransNoModelMasteryPanel::HelpTip),
          Field("ScrollView", &TransNoModelMasteryPanel::ScrollView),
          Method("OnClickClose", &TransNoModelMasteryPanel::OnClickClose));

// Runs at the start of every opening, but _firstSet lets the bindings happen only once. Close and
// the mask share one handler, so a tap on either closes the popup.
void TransNoModelMasteryPanel::Init() {
    CORV_HOTFIX_HOOK(void, "__TransNoModelMasteryPanel__Init_Void__Delegate", this);
    if (!_firstSet) return;
    engine::Ref<TransNoModelMasteryPanel> self(this);
    Bind(Close, self, &TransNoModelMasteryPanel::OnClickClose);
    Bind(MaskBtn, self, &TransNoModelMasteryPanel::OnClickClose);
    _firstSet = false;
}

void TransNoModelMasteryPanel::UpdateSkillDetail(int32_t id) {
    CORV_HOTFIX_HOOK(void, "__TransNoModelMasteryPanel__UpdateSkillDetail_Int32_Void__Delegate", this, id);
    Init();
    gameObject()->SetActive(true);
    if (Father) Father->ShowSecond(true);
    Pad_TransformData* data = Data();
    Pad_TransformData::TransData* trans = data ? data->GetTransData(id) : nullptr;
    // A negative star is read as star 0, so a transformation without a star yet still takes its
    // texts from the star 0 row.
    const T_base_transform* row = trans ? trans->GetStarData(std::max(trans->GetCurStar(), 0)) : nullptr;
    if (row) {
        SetText(Title, Lang("TransName", row->SPECIAL_NAME));
        SetText(HelpTip, std::string(kShort) + Trans("HelpTip_" + std::to_string(id)));
        // Each piece between bars is a language key for the label at the same index. With three
        // labels, "a|b" fills the first two and hides the third; pieces beyond the last label are
        // dropped.
        const std::vector<std::string> parts = Split(row->TRANSFORM_DESC, '|');
        for (size_t i = 0; i < Desc.size(); ++i) {
            if (!Desc[i]) continue;
            const bool shown = i < parts.size();
            Desc[i]->gameObject()->SetActive(shown);
            if (!shown) continue;
            Desc[i]->SetText(Trans(parts[i]));
            UITools::AddWidgetCollider(Desc[i]->gameObject());
        }
        // Laid out only after the loop, when each label has its final text and visibility.
        if (Table) Table->Reposition();
    }
    if (ScrollView) ScrollView->ResetPosition();
}

void TransNoModelMasteryPanel::OnClickClose() {
    CORV_HOTFIX_HOOK(void, "__TransNoModelMasteryPanel__OnClickClose_Void__Delegate", this);
    if (Father) Father->ShowSecond(false);
    gameObject()->SetActive(false);
    // The refreshes below go through Father, while hiding the popup above works without it.
    if (!Father) return;
    Father->CheckThisRedPoint();
    if (Father->ModelUiControl) Father->ModelUiControl->SetPropertySlider();
}
