/*
 * Fills and opens the popup that lists attributes in two pairs of name and value columns.
 * UpdateSingleProperty is the way in: it runs Init for the fixed captions, Open for visibility and
 * buttons, then writes both tables. Opening and closing also switch the dark layer through Father,
 * so the two calls have to stay paired.
 */
#include "features/transform/panel/TransAttPanel.h"

#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/transform/Pad_TransformData.h"
#include "features/transform/panel/Pad_Transform.h"
#include "features/transform/panel/TransformPageTools.h"
#include "hotfix/Hook.h"
#include "ui/UIUtility.h"
#include "ui/utility/UIConst.h"
#include "uikit/UIButton.h"
#include "uikit/UILabel.h"

using engine::Field;
using engine::Method;
using P = TransAttPanel;
CORV_TYPE(TransAttPanel, engine::Behaviour, Field("Father", &P::Father), Field("BgObj", &P::BgObj),
          Field("Ttitle", &P::Ttitle), Field("Close", &P::Close), Field("MaskBtn", &P::MaskBtn),
          Field("CurAttTitle", &P::CurAttTitle), Field("AllAttTitle", &P::AllAttTitle),
          Field("CurAttName", &P::CurAttName), Field("CurAttValue", &P::CurAttValue),
          Field("AllAttName", &P::AllAttName), Field("AllAttValue", &P::AllAttValue), Field("HelpTip", &P::HelpTip),
          Method("OnClickClose", &P::OnClickClose));

using namespace transformpages;

namespace {
// Names and values of an attribute table, one line each, in the table's order.
template <class Map>
void WriteAtts(const Map& atts, const engine::Ref<UILabel>& names, const engine::Ref<UILabel>& values) {
    std::string n, v;
    const std::string c2(UIConst::Font_C2);
    // Each pass adds exactly one line to both strings, which keeps row n of the names level with
    // row n of the values.
    for (const auto& [id, value] : atts) {
        n += c2 + UIUtility::GetAttName(id) + "\n";
        v += c2 + std::to_string(int64_t(value)) + "\n";
    }
    SetText(names, n);
    SetText(values, v);
}
}  // namespace

void TransAttPanel::Init() {
    CORV_HOTFIX_HOOK(void, "__TransAttPanel__Init_Void__Delegate", this);
    // The fixed captions are written on the first call and skipped afterwards.
    if (!_fristSet) return;
    SetText(CurAttTitle, Trans("CutAtt"));
    SetText(AllAttTitle, Trans("AllAtt"));
    SetText(HelpTip, std::string(UIConst::Font_C17) + Trans("AttHelpTip"));
    _fristSet = false;
}

void TransAttPanel::Open() {
    CORV_HOTFIX_HOOK(void, "__TransAttPanel__Open_Void__Delegate", this);
    Show(BgObj, true);
    gameObject()->SetActive(true);
    if (Father) Father->ShowSecond(true);
    engine::Ref<engine::Behaviour> self(this);
    // Open runs on each update, so the old callbacks are cleared before binding; one click then
    // closes the popup once, however often it was opened.
    for (const engine::Ref<UIButton>* b : {&Close, &MaskBtn})
        if (*b) {
            (*b)->onClick.clear();
            Bind(*b, self, "OnClickClose");
        }
    SetText(Ttitle, Trans("DetailAtt"));
}

void TransAttPanel::UpdateSingleProperty(int32_t id, const AttSum& allAtt) {
    CORV_HOTFIX_HOOK(void, "__TransAttPanel__UpdateSingleProperty_Int32_Dictionary_Void__Delegate", this, id, allAtt);
    Init();
    Open();
    Pad_TransformData* data = Data();
    // If the data or the id is missing, the first pair of columns keeps its earlier text, while
    // the sum below is still written.
    if (Pad_TransformData::TransData* trans = data ? data->GetTransData(id) : nullptr)
        WriteAtts(trans->CalculateProperty(), CurAttName, CurAttValue);
    WriteAtts(allAtt, AllAttName, AllAttValue);
}

void TransAttPanel::OnClickClose() {
    CORV_HOTFIX_HOOK(void, "__TransAttPanel__OnClickClose_Void__Delegate", this);
    Show(BgObj, false);
    gameObject()->SetActive(false);
    if (Father) Father->ShowSecond(false);
    Click();
}
