/*
 * Shows and hides a task tip; both of its buttons end in Close, which also restores the joystick
 * and plays the button sound.
 */
#include "features/task/screens/UIToolmissonTip.h"

#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/task/screens/TaskScreenShared.h"
#include "hotfix/Hook.h"
#include "ui/PadBase.h"
#include "world/player/WorldManager.h"

CORV_TYPE(UIToolmissonTip, engine::Behaviour, engine::Field("Desc", &UIToolmissonTip::Desc),
          engine::Method("OnCklickSure", &UIToolmissonTip::OnCklickSure), engine::Method("Close", &UIToolmissonTip::Close));

// The id has no effect on what is shown. Passing false only hides the object, without the joystick
// check and sound of Close.
void UIToolmissonTip::Show(int id, bool isshow) {
    CORV_HOTFIX_HOOK(void, "__UIToolmissonTip__Show_Int32_Boolean_Void__Delegate", this, id, isshow);
    (void)id;
    gameObject()->SetActive(isshow);
}

void UIToolmissonTip::OnCklickSure() {
    CORV_HOTFIX_HOOK(void, "__UIToolmissonTip__OnCklickSure_Void__Delegate", this);
    Close();
}

void UIToolmissonTip::Close() {
    CORV_HOTFIX_HOOK(void, "__UIToolmissonTip__Close_Void__Delegate", this);
    gameObject()->SetActive(false);
    // The joystick comes back once no panel is open.
    bool anyPanel = false;
    // Empty references in the list do not count as open panels, so a leftover one cannot keep the
    // joystick hidden.
    for (const engine::Ref<PadBase>& p : PadBase::ActivePads()) anyPanel = anyPanel || bool(p);
    if (!anyPanel) WorldManager::ShowJoyStick(true);
    taskscreens::ButtonSound();
}
