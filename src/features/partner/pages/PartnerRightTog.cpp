/*
 * Runs one collapsible tab: it builds the partner entries, opens and closes their panel, and keeps
 * the header in step. The entry panel's alpha, not a stored flag, decides whether the tab is open.
 * A header click goes to CloseOtherTween, which opens this tab and closes its siblings; the paths
 * that change the panel end in OnClickTweenTog, which redraws the header and asks the page to lay
 * out the column a frame later. SetChild must run first, as it hooks up the callbacks and fills
 * the list that SetChildRed uses.
 */
#include "features/partner/pages/PartnerRightTog.h"

#include <string>

#include "common/GameTexts.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/partner/PartnerDataExtend.h"
#include "features/partner/pages/MarryPartnerPage.h"
#include "features/partner/pages/PartnerChair.h"
#include "hotfix/Hook.h"
#include "ui/PadBase.h"
#include "ui/UIUtility.h"
#include "uikit/TweenAlpha.h"
#include "uikit/UIButton.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIPanel.h"
#include "uikit/UIPlayTween.h"
#include "uikit/UIScrollView.h"
#include "uikit/UISprite.h"
#include "uikit/UITable.h"

using engine::Field;
CORV_TYPE(PartnerRightTog, engine::Behaviour, Field("marrPartnerPage", &PartnerRightTog::marrPartnerPage),
          Field("TwenButton", &PartnerRightTog::TwenButton), Field("uiPlayTween", &PartnerRightTog::uiPlayTween),
          Field("OpenArrow", &PartnerRightTog::OpenArrow), Field("CloseArrow", &PartnerRightTog::CloseArrow),
          Field("TtileSprite", &PartnerRightTog::TtileSprite), Field("TitleName", &PartnerRightTog::TitleName),
          Field("ChildObj", &PartnerRightTog::ChildObj), Field("ChildList", &PartnerRightTog::ChildList),
          Field("ScrollView", &PartnerRightTog::ScrollView), Field("ChildAlpa", &PartnerRightTog::ChildAlpa),
          Field("RedObj", &PartnerRightTog::RedObj), Field("ChilePanel", &PartnerRightTog::ChilePanel),
          Field("Grid", &PartnerRightTog::Grid));

namespace {
// Sprite names handed to SetSpriteName, not display text: they must match the atlas and must not
// be translated.
constexpr const char* kTabOn = "标签按钮-选中";
constexpr const char* kTabOff = "标签按钮-未选中";
}  // namespace

float PartnerRightTog::PanelAlpha() const {
    CORV_HOTFIX_HOOK(float, "__PartnerRightTog__PanelAlpha_Single__Delegate", this);
    // An inactive panel counts as alpha 0, whatever alpha it still holds, so deactivating it is
    // enough to make the tab closed.
    if (!ChilePanel || !ChilePanel->gameObject()->activeSelf()) return 0.0f;
    return ChilePanel->alpha();
}

void PartnerRightTog::SetChild(const RecordList& records) {
    CORV_HOTFIX_HOOK(void, "__PartnerRightTog__SetChild_List_Void__Delegate", this, &records);
    // The callbacks are hooked up once only. SetChild runs again on each refill, and Add would
    // otherwise append another handler every time.
    if (_firstSet) {
        _firstSet = false;
        engine::Ref<PartnerRightTog> self(this);
        if (uiPlayTween)
            EventDelegate::Add(uiPlayTween->onFinished, EventDelegate([self] {
                                   if (self) self->OnClickTweenTog();
                               }));
        // The fade of the entry list ends with the header redrawn as open.
        if (ChildAlpa)
            ChildAlpa->AddOnFinished(EventDelegate([self] {
                if (self) self->OnClickTweenTog();
            }));
        if (TwenButton)
            EventDelegate::Set(TwenButton->onClick, EventDelegate([self] {
                                   if (!self) return;
                                   self->CloseOtherTween();
                                   MarryPartnerPage::ClickSound();
                               }));
    }
    // Rebuilt on each fill, so it lists just the entries that show the current records.
    ChairList.clear();
    if (!ChildList) return;
    for (size_t i = 0; i < records.size(); ++i) {
        engine::Ref<engine::GameObject> entry;
        // Existing children are reused by position before new ones are made. With 3 children and 5
        // records, records 0 to 2 reuse children and records 3 and 4 get new copies.
        if (i < size_t(ChildList->childCount())) {
            entry = ChildList->GetChild(int(i))->gameObject();
            if (!entry->activeSelf()) entry->SetActive(true);
        } else if (ChildObj) {
            entry = UIUtility::InstantiateShown(ChildObj, ChildList);
            if (entry) entry->SetName(std::to_string(_nameIndex++));
        }
        engine::Ref<PartnerChair> chair = entry ? entry->GetComponent<PartnerChair>() : engine::Ref<PartnerChair>();
        // An entry without the component is skipped, so positions in ChairList need not match
        // those in records.
        if (!chair) continue;
        // Must come before InitData, which reads the page's flag to decide on the automatic
        // selection.
        chair->partnerPage = marrPartnerPage;
        chair->InitData(records[i], false);
        chair->SetInfo();
        ChairList.push_back(chair);
    }
}

void PartnerRightTog::SetChilScale(bool open) {
    CORV_HOTFIX_HOOK(void, "__PartnerRightTog__SetChilScale_Boolean_Void__Delegate", this, open);
    // Closing is immediate: the panel is switched off and the fade is rewound, ready for the next
    // opening.
    if (!open) {
        if (ChilePanel) ChilePanel->gameObject()->SetActive(false);
        if (ChildAlpa) ChildAlpa->ResetToBeginning();
    } else if (PanelAlpha() <= 0.1f) {
        if (ChilePanel) {
            // Activated before the fade starts, since PanelAlpha reports 0 for an inactive panel.
            ChilePanel->gameObject()->SetActive(true);
            // The alpha tween fades the list in; without one the panel shows at once.
            if (!ChildAlpa) ChilePanel->SetAlpha(1.0f);
        }
        if (ChildAlpa) {
            ChildAlpa->ResetToBeginning();
            ChildAlpa->PlayForward();
        }
    }
    // At the start of a fade the alpha may still be too low to count as open; the fade's finish
    // callback then redraws the header.
    OnClickTweenTog();
    if (ScrollView) ScrollView->SetDragAmount(0, 0, false);
}

void PartnerRightTog::OnClickTweenTog() {
    CORV_HOTFIX_HOOK(void, "__PartnerRightTog__OnClickTweenTog_Void__Delegate", this);
    // Read from the panel at this moment, so callers must change the panel before calling. Alpha
    // 0.05 draws the tab closed, 0.5 draws it open.
    const bool open = PanelAlpha() > 0.1f;
    if (OpenArrow) OpenArrow->SetActive(open);
    if (CloseArrow) CloseArrow->SetActive(!open);
    if (TtileSprite) TtileSprite->SetSpriteName(open ? kTabOn : kTabOff);
    // The entries are placed before the column is laid out, because the column depends on the size
    // of this tab.
    if (Grid) Grid->Reposition();
    ResetTable(1);
}

void PartnerRightTog::ResetTable(int32_t delay) {
    CORV_HOTFIX_HOOK(void, "__PartnerRightTog__ResetTable_Int32_Void__Delegate", this, delay);
    MarryPartnerPage* page = marrPartnerPage.get();
    if (!page) return;
    // The layout may run frames later, so it holds a Ref and tests both page and table again at
    // that time.
    engine::Ref<MarryPartnerPage> pageRef = marrPartnerPage;
    auto lay = [pageRef] {
        if (pageRef && pageRef->Table) pageRef->Table->Reposition();
    };
    // Without an owning panel there is nothing to delay with, so the layout runs at once.
    if (delay < 1 || !page->Father) lay();
    else page->Father->DelayAction(delay, lay);
}

void PartnerRightTog::CloseOtherTween() {
    CORV_HOTFIX_HOOK(void, "__PartnerRightTog__CloseOtherTween_Void__Delegate", this);
    MarryPartnerPage* page = marrPartnerPage.get();
    // With no column to walk, the siblings stay as they are and only this tab opens.
    if (!page || !page->TweenTransfrom) {
        OpenSelfTween();
        return;
    }
    const engine::Ref<engine::Transform> tabs = page->TweenTransfrom;
    for (int i = 0; i < tabs->childCount(); ++i) {
        engine::Ref<engine::GameObject> child = tabs->GetChild(i)->gameObject();
        if (!child->activeSelf()) continue;
        engine::Ref<PartnerRightTog> tog = child->GetComponent<PartnerRightTog>();
        if (!tog) continue;
        // This tab is opened only when the walk meets it, so it must be an active direct child of
        // the column.
        if (tog.get() == this) tog->OpenSelfTween();
        else tog->CloseSelfTween();
    }
}

void PartnerRightTog::OpenSelfTween() {
    CORV_HOTFIX_HOOK(void, "__PartnerRightTog__OpenSelfTween_Void__Delegate", this);
    // A tab that is already open stays open, so clicking its own header does not collapse it. At
    // alpha 0.15 the header already draws as open, yet this still starts the opening.
    if (PanelAlpha() >= 0.2f) return;
    // With a play tween, the header is redrawn by the finish callback added in SetChild; without
    // one, SetChilScale does the whole opening.
    if (uiPlayTween) uiPlayTween->Play(true);
    else SetChilScale(true);
}

void PartnerRightTog::CloseSelfTween() {
    CORV_HOTFIX_HOOK(void, "__PartnerRightTog__CloseSelfTween_Void__Delegate", this);
    if (PanelAlpha() <= 0.2f) return;
    // Switched off before OnClickTweenTog, which then reads alpha 0 and draws the header closed.
    if (ChilePanel) ChilePanel->gameObject()->SetActive(false);
    if (ChildAlpa) ChildAlpa->ResetToBeginning();
    OnClickTweenTog();
}

void PartnerRightTog::SetTitle(int32_t subType) {
    CORV_HOTFIX_HOOK(void, "__PartnerRightTog__SetTitle_Int32_Void__Delegate", this, subType);
    // The sub type is part of the text key: 2 looks up "Tog_2".
    if (TitleName) TitleName->SetText(common::GameTexts::Language("Partner", "Tog_" + std::to_string(subType)));
    SetSelfGrey(subType);
}

void PartnerRightTog::SetSelfGrey(int32_t subType) {
    CORV_HOTFIX_HOOK(void, "__PartnerRightTog__SetSelfGrey_Int32_Void__Delegate", this, subType);
    (void)subType;
}

void PartnerRightTog::SetRed(bool show) {
    CORV_HOTFIX_HOOK(void, "__PartnerRightTog__SetRed_Boolean_Void__Delegate", this, show);
    if (RedObj) RedObj->SetActive(show);
}

void PartnerRightTog::SetChildRed(const common::OrderedMap<int32_t, bool>* reds) {
    CORV_HOTFIX_HOOK(void, "__PartnerRightTog__SetChildRed_Dictionary_Void__Delegate", this, reds);
    for (const engine::Ref<PartnerChair>& chair : ChairList) {
        if (!chair) continue;
        // Off by default, so a partner missing from the map loses a dot it showed before.
        bool on = false;
        if (reds && chair->PartnerData())
            if (const bool* v = reds->Find(chair->PartnerData()->PartnerID)) on = *v;
        chair->SetRed(on);
    }
}

void PartnerRightTog::UpdatePartnerChair(const PartnerDataExtend& record) {
    CORV_HOTFIX_HOOK(void, "__PartnerRightTog__UpdatePartnerChair_PartnerDataExtend_Void__Delegate", this, &record);
    (void)record;
}
