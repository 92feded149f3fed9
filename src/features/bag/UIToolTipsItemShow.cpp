/*
 * Shows a list of items as pooled cells, each with an owned count, above a button that runs an
 * action supplied by the caller. Show does both opening and hiding: opening refills the cells and
 * stores the action in _act. OnClickAct uses that action up and then hides the tip, while
 * OnClickClose hides it without running anything.
 */
#include "features/bag/UIToolTipsItemShow.h"

#include <utility>

#include "common/ExtensionMethods.h"
#include "common/StringFormat.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/bag/BagPacks.h"
#include "features/bag/BagTipSteps.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "items/GuiBagItemTools.h"
#include "ui/UIUtility.h"
#include "uikit/UIGrid.h"

CORV_TYPE(UIToolTipsItemShow, engine::Behaviour, engine::Field("_title", &UIToolTipsItemShow::_title),
          engine::Field("_desc", &UIToolTipsItemShow::_desc),
          engine::Field("btn_act_text", &UIToolTipsItemShow::btn_act_text),
          engine::Field("btn_act", &UIToolTipsItemShow::btn_act),
          engine::Field("itemParent", &UIToolTipsItemShow::itemParent),
          engine::Method("OnClickAct", &UIToolTipsItemShow::OnClickAct),
          engine::Method("OnClickClose", &UIToolTipsItemShow::OnClickClose));

using namespace bagtips;

void UIToolTipsItemShow::Show(bool show, const std::vector<BagItemPtr>* items, std::function<void()> act,
                              const std::string& title, const std::string& desc, const std::string& button, bool gray) {
    CORV_HOTFIX_HOOK(void, "__UIToolTipsItemShow__Show_Boolean_List_Action_String_String_String_Boolean_Void__Delegate",
                     this, show, items, act, title, desc, button, gray);
    if (show) {
        // Title and description are blanked first so that empty arguments do not leave the
        // previous tip's text. The button caption is not blanked, so an empty one keeps what it
        // had.
        SetText(_title, "");
        SetText(_desc, "");
        gameObject()->SetActive(true);
        if (!title.empty()) SetText(_title, title);
        if (!desc.empty()) SetText(_desc, desc);
        if (!button.empty()) SetText(btn_act_text, button);
        // A null list counts as zero items, which hides every pooled cell below.
        const size_t wanted = items ? items->size() : 0;
        GuiBagItemTools* factory = GuiBagItemTools::instance();
        while (_bagitems.size() < wanted && factory && itemParent) {
            engine::Ref<GuiBagItem> cell = factory->CreateGuiBagItem(itemParent->transform());
            // The pool did not grow, so carrying on would loop forever.
            if (!cell) break;
            _bagitems.push_back(cell);
        }
        for (size_t i = 0; i < _bagitems.size(); ++i) {
            GuiBagItem* cell = _bagitems[i].get();
            if (!cell) continue;
            // Cells beyond the list are kept for later but hidden: with 5 pooled and 3 wanted,
            // indexes 3 and 4 go inactive. Passing this check also means items is not null.
            if (i >= wanted) {
                cell->gameObject()->SetActive(false);
                continue;
            }
            cell->gameObject()->SetActive(true);
            cell->SetValue((*items)[i], false);
            // Reads the item back from the cell, so it has to come after SetValue.
            const int32_t owned = BagPacks::Instance().GetItemCount(cell->bagItem()->ItemId);
            // The needed amount is fixed at 1: owning 3 gives the colour prefix followed by "3/1".
            cell->SetSpecialNum(common::StringFormat::Format("{0}{1}/{2}", UIUtility::GetColor(owned, 1), owned, 1), false,
                                true, false);
        }
        _act = std::move(act);
    } else {
        gameObject()->SetActive(false);
    }
    // This also runs when hiding, where both click handlers pass false for gray.
    if (btn_act) ExtensionMethods::SetGray(btn_act, gray);
    if (itemParent) itemParent->Reposition();
}

void UIToolTipsItemShow::OnClickAct() {
    CORV_HOTFIX_HOOK(void, "__UIToolTipsItemShow__OnClickAct_Void__Delegate", this);
    // With no action stored, a press does nothing and the tip stays open.
    if (!_act) return;
    // Moved out and cleared before the call, so a press arriving while the action runs cannot
    // start it twice, and replacing _act meanwhile does not destroy the running function.
    std::function<void()> act = std::move(_act);
    _act = nullptr;
    act();
    Show(false, nullptr, nullptr, "", "", "", false);
}

void UIToolTipsItemShow::OnClickClose() {
    CORV_HOTFIX_HOOK(void, "__UIToolTipsItemShow__OnClickClose_Void__Delegate", this);
    Show(false, nullptr, nullptr, "", "", "", false);
}
