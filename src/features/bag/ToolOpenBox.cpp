/*
 * Sells extra bag or warehouse cells through a small dialog: Show stores the offer, the buttons
 * and the keypad adjust the count, and OnClickBuy compares the cost with what the role owns before
 * asking for confirmation. The count label is the source of the count: after a change
 * OnInputValueChange reads it back into _num and redraws the price. Show with isShow true has to
 * come first, because it sets the unit price, the limit, the currency and which store grows.
 */
#include "features/bag/ToolOpenBox.h"

#include <string>

#include "common/DebugTrace.h"
#include "common/Extensions.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/bag/BagTipSteps.h"
#include "features/bag/CServicesBackPack.h"
#include "hotfix/Hook.h"
#include "uikit/UISprite.h"

CORV_TYPE(ToolOpenBox, engine::Behaviour, engine::Field("Title", &ToolOpenBox::Title),
          engine::Field("CloseBtn", &ToolOpenBox::CloseBtn), engine::Field("SureBtn", &ToolOpenBox::SureBtn),
          engine::Field("SureLab", &ToolOpenBox::SureLab), engine::Field("AddBtn", &ToolOpenBox::AddBtn),
          engine::Field("AddToMaxBtn", &ToolOpenBox::AddToMaxBtn),
          engine::Field("OpenNumLab", &ToolOpenBox::OpenNumLab), engine::Field("InputNum", &ToolOpenBox::InputNum),
          engine::Field("PriceLab", &ToolOpenBox::PriceLab), engine::Field("Price", &ToolOpenBox::Price),
          engine::Field("PiiceType", &ToolOpenBox::PiiceType),
          engine::Method("OnInputValueChange", &ToolOpenBox::OnInputValueChange),
          engine::Method("OnClickAdd", &ToolOpenBox::OnClickAdd),
          engine::Method("OnClickAddToMax", &ToolOpenBox::OnClickAddToMax),
          engine::Method("OnClickBuy", &ToolOpenBox::OnClickBuy),
          engine::Method("OnClickClose", &ToolOpenBox::OnClickClose));

using namespace bagtips;

// Runs from the first Show; clearing _firstSet at the end keeps later shows from binding the
// buttons again.
void ToolOpenBox::FirstSet() {
    CORV_HOTFIX_HOOK(void, "__ToolOpenBox__FirstSet_Void__Delegate", this);
    SetText(Title, Text("ToolPanel", "OpenBox"));
    SetText(OpenNumLab, Text("ToolPanel", "OpenNum"));
    SetText(PriceLab, Text("ToolPanel", "OpenPrice"));
    SetText(SureLab, Text("common", "confirm"));
    Bind(CloseBtn, this, &ToolOpenBox::OnClickClose);
    Bind(AddBtn, this, &ToolOpenBox::OnClickAdd);
    Bind(AddToMaxBtn, this, &ToolOpenBox::OnClickAddToMax);
    Bind(SureBtn, this, &ToolOpenBox::OnClickBuy);
    _firstSet = false;
}

void ToolOpenBox::Show(bool isShow, int num, int leftMax, int eachPrice, bool bag, bool useyb) {
    CORV_HOTFIX_HOOK(void, "__ToolOpenBox__Show_Boolean_Int32_Int32_Int32_Boolean_Boolean_Void__Delegate", this, isShow, num,
                     leftMax, eachPrice, bag, useyb);
    if (_firstSet) FirstSet();
    gameObject()->SetActive(isShow);
    // Leaving before the assignments keeps the zeros of a hide call out of the stored offer, which
    // a waiting confirmation still reads.
    if (!isShow) return;
    useYb = useyb;
    _eachPrice = eachPrice;
    _maxNum = leftMax;
    _bag = bag;
    // The label is filled before OnInputValueChange, which parses it: 3 cells at 10 each give _num
    // 3 and a price of 30.
    SetText(InputNum, std::to_string(num));
    OnInputValueChange();
    if (PiiceType) PiiceType->SetSpriteName(useyb ? "新钻石（小）" : "新绑钻（小）");
    engine::Ref<ToolOpenBox> self(this);
    Extensions::AddKeyBoard(InputNum, 1, _maxNum, [self] {
        if (self) self->OnInputValueChange();
    }, 0, -110);
}

void ToolOpenBox::OnInputValueChange() {
    CORV_HOTFIX_HOOK(void, "__ToolOpenBox__OnInputValueChange_Void__Delegate", this);
    _num = ShownCount(InputNum);
    // Widened before multiplying, since 50000 cells at 50000 would already pass the 32-bit range.
    SetText(Price, std::to_string(int64_t(_num) * _eachPrice));
}

void ToolOpenBox::OnClickAdd() {
    CORV_HOTFIX_HOOK(void, "__ToolOpenBox__OnClickAdd_Void__Delegate", this);
    const int32_t shown = ShownCount(InputNum);
    // With a limit of 5, a shown 4 becomes 5 and a shown 5 stays.
    if (shown >= _maxNum) return;
    SetText(InputNum, std::to_string(shown + 1));
    OnInputValueChange();
}

void ToolOpenBox::OnClickAddToMax() {
    CORV_HOTFIX_HOOK(void, "__ToolOpenBox__OnClickAddToMax_Void__Delegate", this);
    if (ShownCount(InputNum) >= _maxNum) return;
    SetText(InputNum, std::to_string(_maxNum));
    OnInputValueChange();
}

void ToolOpenBox::OnClickBuy() {
    CORV_HOTFIX_HOOK(void, "__ToolOpenBox__OnClickBuy_Void__Delegate", this);
    const std::string currency = useYb ? Text("common", "yb") : Text("common", "bndyb");
    if (_num <= _maxNum) {
        const int64_t cost = int64_t(_num) * _eachPrice;
        const RoleInfo* role = Role();
        // Both currencies count together, whichever the price is shown in.
        const int64_t owned = role ? role->yb + role->bndyb : 0;
        // Without role data the owned sum is 0, so a positive cost is refused here.
        if (cost > owned) {
            Pop(Text("require", "diamond"));
        } else if (UIToolTipManager* tips = UIToolTipManager::Instance()) {
            const std::string title = DebugTrace::Printf(Text("bagpage", _bag ? "CostToOpen" : "CostToOpen2"),
                                                         std::to_string(cost), currency);
            engine::Ref<ToolOpenBox> self(this);
            // _bag and _num are read when the player confirms, by which time the dialog has
            // already hidden itself below.
            tips->ShowDialogTip(title, [self] {
                if (!self) return;
                if (self->_bag)
                    CServicesBackPack::SendOpenBackPack(self->_num);
                else
                    CServicesBackPack::SendStorageBuy(self->_num);
            }, nullptr, false, false);
        }
    }
    Show(false, 0, 0, 0, false, false);
}

void ToolOpenBox::OnClickClose() {
    CORV_HOTFIX_HOOK(void, "__ToolOpenBox__OnClickClose_Void__Delegate", this);
    CloseAllTips();
}
