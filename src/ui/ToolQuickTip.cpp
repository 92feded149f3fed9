/*
 * Shows a one-line message that rises in ever smaller steps until its time is spent. Show sets the
 * text, puts the label back at its start and loads statetime; the driver then calls UpdateState,
 * which turns the object on, moves the label and hides the object at the end. statetime serves
 * both as the time left and as the speed.
 */
#include "ui/ToolQuickTip.h"

#include "engine/Clock.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "hotfix/ScriptDoor.h"
#include "uikit/UILabel.h"

// The scripts show the message and drive its rise, one step a frame: they name the tip by its object.
CORV_TYPE(ToolQuickTip, engine::Behaviour, engine::Field("lab", &ToolQuickTip::lab),
          engine::StaticMethod("Show", &ILH::OnObject<ToolQuickTip, &ToolQuickTip::Show, std::string, float>),
          engine::StaticMethod("UpdateState", &ILH::OnObject<ToolQuickTip, &ToolQuickTip::UpdateState>));

void ToolQuickTip::Show(const std::string& msg, float time) {
    CORV_HOTFIX_HOOK(void, "__ToolQuickTip__Show_String_Single_Void__Delegate", this, msg, time);
    if (UILabel* l = lab.get()) {
        l->SetText(msg);
        l->transform()->SetLocalPosition({0, 0, 0});
    }
    // The object is not switched on here; the next UpdateState does that, or hides it when time is
    // zero or less.
    statetime = time;
}

void ToolQuickTip::Hide() {
    CORV_HOTFIX_HOOK(void, "__ToolQuickTip__Hide_Void__Delegate", this);
    gameObject()->SetActive(false);
}

void ToolQuickTip::UpdateState() {
    CORV_HOTFIX_HOOK(void, "__ToolQuickTip__UpdateState_Void__Delegate", this);
    if (statetime <= 0) {
        Hide();
        return;
    }
    UILabel* l = lab.get();
    if (!l) return;
    engine::Transform& t = l->gameObject()->transformRef();
    if (!gameObject()->activeSelf() && t.localPosition().y < 400) gameObject()->SetActive(true);
    engine::Vector3 p = t.localPosition();
    // With 2 left the label rises 0.8 in this call, with 1 left 0.4.
    p.y += statetime * 0.4f;
    t.SetLocalPosition(p);
    statetime -= engine::Time().deltaTime();
}
