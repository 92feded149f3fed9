// Temporary stand-ins for the item tip's frame steps, enough for the equipment sections, the
// buttons and their actions to run; the frame's own file replaces them.
#include "ui/UIToolTipBase.h"

#include "config/tables/T_base_item.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "ui/tips/UIToolTipBase_lable.h"
#include "items/BagItem.h"
#include "uikit/UIButton.h"
#include "uikit/UISprite.h"

UIToolTipBase::UIToolTipBase() = default;
UIToolTipBase::~UIToolTipBase() = default;
void UIToolTipBase::Awake() {}
void UIToolTipBase::OnEnable() {}
void UIToolTipBase::OnDisable() {}
void UIToolTipBase::Update() {}

// Closes the source page and switches off each direct child of the button list, while the list
// object itself keeps its state.
void UIToolTipBase::ResetPage() {
    if (ItemSourcePage) ItemSourcePage->SetActive(false);
    if (GoButtonList)
        for (int i = 0; i < GoButtonList->transform()->childCount(); ++i)
            GoButtonList->transform()->GetChild(i)->gameObject()->SetActive(false);
}

// ResetPage has to run before InitBtnList, because it hides the children of GoButtonList and would
// undo buttons just switched on. A null item still clears the old content and leaves the centre
// empty.
void UIToolTipBase::SetPanel(BagItemPtr item, bool ismine) {
    ResetPage();
    _currentBagItem = item;
    InitBtnList();
    if (CenterPanelScrollView) {
        // Goes from the last child to the first: DestroyImmediate removes a child at once, so a
        // forward walk would shift the rest and skip every second one.
        for (int i = CenterPanelScrollView->childCount() - 1; i >= 0; --i)
            engine::DestroyImmediate(engine::Ref<engine::Object>(CenterPanelScrollView->GetChild(i)->gameObject()));
    }
    if (item && CheckShowType(item->ItemConfig) == ShowTipsType::Equip) SetCenterPanel(item, ismine);
}

// The place decides between the full button set, the fashion set and no buttons. StoreHouse leaves
// BtnBg as it was, while the default case hides it too. SetShowOrigion and ShowOtherButton run for
// each place, after the list has its state.
void UIToolTipBase::InitBtnList() {
    switch (Place()) {
        case PositionType::Bag:
        case PositionType::Body:
        case PositionType::Rune:
        case PositionType::SuitBag:
        case PositionType::SignetBag:
        case PositionType::Consume:
        case PositionType::BloodPool:
        case PositionType::QuickToBuy:
            if (GoButtonList) GoButtonList->SetActive(true);
            SetAllButton();
            break;
        case PositionType::Fashion:
            if (GoButtonList) GoButtonList->SetActive(true);
            SetFashionBtns();
            break;
        case PositionType::StoreHouse:
            if (GoButtonList) GoButtonList->SetActive(false);
            break;
        default:
            if (GoButtonList) GoButtonList->SetActive(false);
            if (BtnBg) BtnBg->gameObject()->SetActive(false);
            break;
    }
    SetShowOrigion();
    ShowOtherButton();
}

engine::Ref<UIToolTipBase_lable> UIToolTipBase::AddRow(engine::Ref<engine::Transform> parent, const std::string& left,
                                                     const std::string& middle, const std::string& right, bool istitle) {
    // Without a template or a parent the caller gets an empty reference, so the result has to be
    // tested before use.
    if (!template_ || !parent) return {};
    auto go = engine::Instantiate(template_->gameObject(), parent);
    if (!go) return {};
    // A copy takes over the active flag of its template, so it is switched on explicitly in case
    // the template is kept hidden.
    go->SetActive(true);
    auto row = go->GetComponent<UIToolTipBase_lable>();
    if (row) row->SetData(left, middle, right, false, false, istitle);
    return row;
}
