/*
 * Fills and toggles a box with a title and a text. Two Show overloads are registered for scripts
 * under the same name: the two-string one writes the labels and then turns the object on, and the
 * bool one just changes whether it is visible. The member-pointer aliases pick the right overload
 * for each registration.
 */
#include "ui/UIToolInfoTip.h"

#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "hotfix/ScriptDoor.h"
#include "uikit/UILabel.h"

namespace {
using ShowText = void (UIToolInfoTip::*)(const std::string&, const std::string&);
using ShowFlag = void (UIToolInfoTip::*)(bool);
}  // namespace

// The scripts show and hide the box: they name it by its object.
CORV_TYPE(UIToolInfoTip, engine::Behaviour, engine::Field("labTitle", &UIToolInfoTip::labTitle),
          engine::Field("labExplane", &UIToolInfoTip::labExplane),
          engine::StaticMethod("Show", &ILH::OnObject<UIToolInfoTip, ShowText(&UIToolInfoTip::Show), std::string, std::string>),
          engine::StaticMethod("Show", &ILH::OnObject<UIToolInfoTip, ShowFlag(&UIToolInfoTip::Show), bool>));

void UIToolInfoTip::Show(const std::string& title, const std::string& info) {
    CORV_HOTFIX_HOOK(void, "__UIToolInfoTip__Show_String_String_Void__Delegate", this, title, info);
    if (UILabel* l = labTitle.get()) l->SetText(title);
    if (UILabel* l = labExplane.get()) l->SetText(info);
    gameObject()->SetActive(true);
}

// Leaves the labels alone, so Show(true) brings back the last text.
void UIToolInfoTip::Show(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__UIToolInfoTip__Show_Boolean_Void__Delegate", this, isShow);
    gameObject()->SetActive(isShow);
}
