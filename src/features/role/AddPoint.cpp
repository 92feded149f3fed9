/*
 * Shows one attribute row and turns its plus and minus taps into one-point requests to the owning
 * page. SetAtt writes the base value and starts a new count; a tap changes _addCount and calls the
 * page's AddSelectPoint, which comes back through SetAdd to redraw the pending amount. Without an
 * Owner the taps do nothing.
 */
#include "features/role/AddPoint.h"

#include "common/NumberFormat.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/role/BagAddPointPage.h"
#include "hotfix/Hook.h"
#include "ui/UIUtility.h"
#include "uikit/EventDelegate.h"
#include "uikit/UIButton.h"
#include "uikit/UILabel.h"
#include "uikit/UISlider.h"

using engine::Field;
using engine::Method;

// The two method names are looked up as text by the button delegates in SetAtt, so rename them in
// both places.
CORV_TYPE(AddPoint, engine::Behaviour, Field("AttName", &AddPoint::AttName), Field("AddValueLabel", &AddPoint::AddValueLabel),
          Field("Slider", &AddPoint::Slider), Field("AddButton", &AddPoint::AddButton),
          Field("MinusButton", &AddPoint::MinusButton), Field("Id", &AddPoint::Id),
          Method("AddPiont", &AddPoint::AddPiont), Method("MinusPoint", &AddPoint::MinusPoint));

namespace {
void ShowButton(const engine::Ref<UIButton>& b, bool on) {
    if (b) b->gameObject()->SetActive(on);
}
}  // namespace

void AddPoint::SetAtt(int32_t id, float value) {
    CORV_HOTFIX_HOOK(void, "__AddPoint__SetAtt_Int32_Single_Void__Delegate", this, id, value);
    // The buttons are bound on the first SetAtt call, and _first keeps later calls from binding
    // them again.
    if (_first) {
        engine::Ref<engine::Behaviour> self(this);
        if (AddButton) EventDelegate::Set(AddButton->onClick, EventDelegate(self, "AddPiont"));
        if (MinusButton) EventDelegate::Set(MinusButton->onClick, EventDelegate(self, "MinusPoint"));
        _first = false;
    }
    Id = id;
    if (AttName) AttName->SetText(UIUtility::GetAttName(id));
    if (AddValueLabel) AddValueLabel->SetText(common::NumberFormat::ToString(value));
    _addCount = 0;
    _curAddPoint = value;
    ShowButton(MinusButton, false);
    // SetAdd does not touch the plus button, so AddPiont checks LeftPoint again on each tap.
    ShowButton(AddButton, Owner && Owner->LeftPoint > 0);
}

void AddPoint::SetAdd(int32_t id, float value) {
    CORV_HOTFIX_HOOK(void, "__AddPoint__SetAdd_Int32_Single_Void__Delegate", this, id, value);
    ShowButton(MinusButton, _addCount > 0);
    if (!AddValueLabel) return;
    const std::string cur = common::NumberFormat::ToString(_curAddPoint);
    // A base of 12 with 3 pending reads "12+3"; with nothing pending it reads "12".
    AddValueLabel->SetText(value <= 0 ? cur : cur + "+" + common::NumberFormat::ToString(value));
}

void AddPoint::AddPiont() {
    CORV_HOTFIX_HOOK(void, "__AddPoint__AddPiont_Void__Delegate", this);
    if (!Owner || Owner->LeftPoint <= 0) return;
    // Count before calling the page: the call runs SetAdd, which reads _addCount to decide whether
    // the minus button shows.
    ++_addCount;
    Owner->AddSelectPoint(Id, 1);
}

void AddPoint::MinusPoint() {
    CORV_HOTFIX_HOOK(void, "__AddPoint__MinusPoint_Void__Delegate", this);
    // A row gives back only points it added itself since the last SetAtt.
    if (!Owner || _addCount <= 0) return;
    --_addCount;
    Owner->AddSelectPoint(Id, -1);
}

void AddPoint::Show(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__AddPoint__Show_Boolean_Void__Delegate", this, isShow);
    gameObject()->SetActive(isShow);
}

void AddPoint::SetPointValue(int32_t cur, int32_t max) {
    CORV_HOTFIX_HOOK(void, "__AddPoint__SetPointValue_Int32_Int32_Void__Delegate", this, cur, max);
}

int32_t AddPoint::GetCurAttPoint() {
    CORV_HOTFIX_HOOK(int32_t, "__AddPoint__GetCurAttPoint_Int32__Delegate", this);
    return 0;
}
