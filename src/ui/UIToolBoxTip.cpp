/*
 * Asks a two-button question and runs the callback that belongs to the button pressed. Show fills
 * the labels and replaces both action lists; each click handler hides the box and then works
 * through a copy of its own list. A click leaves the lists as they are; Show clears them.
 */
#include "ui/UIToolBoxTip.h"

#include <utility>

#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "uikit/UILabel.h"

CORV_TYPE(UIToolBoxTip, engine::Behaviour, engine::Field("titleName", &UIToolBoxTip::titleName),
          engine::Field("labTitle", &UIToolBoxTip::labTitle), engine::Method("OnClickSure", &UIToolBoxTip::OnClickSure),
          engine::Method("OnClickCancel", &UIToolBoxTip::OnClickCancel));

void UIToolBoxTip::Show(const std::string& name, const std::string& title, std::function<void()> sure,
                        std::function<void()> cancel) {
    CORV_HOTFIX_HOOK(void, "__UIToolBoxTip__Show_String_String_Action_Action_Void__Delegate", this, name, title, sure,
                     cancel);
    gameObject()->SetActive(true);
    if (titleName) titleName->SetText(name);
    if (labTitle) labTitle->SetText(title);
    ActionOnSure.clear();
    ActionOnCancel.clear();
    if (sure) ActionOnSure.push_back(std::move(sure));
    if (cancel) ActionOnCancel.push_back(std::move(cancel));
}

void UIToolBoxTip::OnClickSure() {
    CORV_HOTFIX_HOOK(void, "__UIToolBoxTip__OnClickSure_Void__Delegate", this);
    // Hidden before the actions run: an action that calls Show again would otherwise have its new
    // box closed.
    gameObject()->SetActive(false);
    // A copy: the action may show the box again with new actions.
    std::vector<std::function<void()>> run = ActionOnSure;
    for (auto& f : run)
        if (f) f();
}

void UIToolBoxTip::OnClickCancel() {
    CORV_HOTFIX_HOOK(void, "__UIToolBoxTip__OnClickCancel_Void__Delegate", this);
    gameObject()->SetActive(false);
    // A Show called from an action clears ActionOnCancel, which would break the loop if it walked
    // that list directly.
    std::vector<std::function<void()>> run = ActionOnCancel;
    for (auto& f : run)
        if (f) f();
}
