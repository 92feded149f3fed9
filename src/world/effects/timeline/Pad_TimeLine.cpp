/*
 * Wires the panel's skip buttons to handlers that each do the work of their own scene and then
 * share one way back to normal play. InitUiEvents binds a button to a handler, the handler does
 * its part, and Recover restores the UI, fog, joystick, camera, npcs and pets through the running
 * timeline instance before ending it. Three handlers hide their button and finish with Recover;
 * PassButtonFunc calls it first and then moves the tutorial on. A missing manager, button or npc
 * skips its own step and leaves the rest to run.
 */
#include "world/effects/timeline/Pad_TimeLine.h"

#include <optional>
#include <string>

#include "common/GameTexts.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/role/RoleInfo.h"
#include "features/tutorial/Pad_Tutorial.h"
#include "hotfix/Hook.h"
#include "platform/PlatformSdkManager.h"
#include "uikit/UIEventListener.h"
#include "uikit/UISprite.h"
#include "world/effects/headwords/HeadsDisplay.h"
#include "world/effects/timeline/TimelineManager.h"
#include "world/objects/NpcManager.h"
#include "world/player/PlayController.h"

// npc is left out of the registered fields: PassCleaning fills it at run time.
CORV_TYPE(Pad_TimeLine, PadBase, engine::Field("Uispriteui", &Pad_TimeLine::Uispriteui),
          engine::Field("ButtonPassFly", &Pad_TimeLine::ButtonPassFly),
          engine::Field("ButtonPassYanhua", &Pad_TimeLine::ButtonPassYanhua),
          engine::Field("ButtonPassCleaning", &Pad_TimeLine::ButtonPassCleaning),
          engine::Field("PassButton", &Pad_TimeLine::PassButton),
          engine::Field("timeLineObj", &Pad_TimeLine::timeLineObj));
CORV_TYPE(CutSceneManager, engine::Behaviour);

Pad_TimeLine* Pad_TimeLine::Of(const engine::Ref<engine::GameObject>& go) {
    CORV_HOTFIX_HOOK(Pad_TimeLine*, "__Pad_TimeLine__Of_GameObject_Object__Delegate", nullptr, go);
    return go ? go->GetComponent<Pad_TimeLine>().get() : nullptr;
}

// The cast gives null both for an empty reference and for a panel of another class, so callers
// need just one test.
Pad_TimeLine* Pad_TimeLine::Of(const engine::Ref<PadBase>& pad) {
    CORV_HOTFIX_HOOK(Pad_TimeLine*, "__Pad_TimeLine__Of_Object_Object__Delegate", nullptr, pad);
    return dynamic_cast<Pad_TimeLine*>(pad.get());
}

void Pad_TimeLine::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__Pad_TimeLine__InitUiEvents_Void__Delegate", this);
    PadBase::InitUiEvents();
    engine::Ref<Pad_TimeLine> self(this);
    // The handler outlives this call, so self is tested again at each click. onClick is assigned,
    // not added to, so a second InitUiEvents does not stack handlers.
    auto bind = [&](const engine::Ref<engine::GameObject>& button, void (Pad_TimeLine::*fn)()) {
        if (!button) return;
        UIEventListener::Get(button)->onClick = [self, fn](engine::Ref<engine::GameObject>) {
            if (self) (self.get()->*fn)();
        };
    };
    bind(ButtonPassFly, &Pad_TimeLine::PassFly);
    bind(ButtonPassYanhua, &Pad_TimeLine::PassYanhua);
    bind(ButtonPassCleaning, &Pad_TimeLine::PassCleaning);
    bind(PassButton, &Pad_TimeLine::PassButtonFunc);
}

void Pad_TimeLine::Recover() {
    CORV_HOTFIX_HOOK(void, "__Pad_TimeLine__Recover_Void__Delegate", this);
    TimelineManager* mgr = TimelineManager::Instance();
    if (engine::Ref<TimelineInstance> inst = mgr ? mgr->TimelineInst() : engine::Ref<TimelineInstance>()) {
        inst->OpenOrCloseUI(true);
        inst->ChangeFogState(true);
        inst->ShowJoyStick(true);
        inst->CloseOrOpenMainCamera(true);
        inst->ShieldingNpcOrPet(false, eShieldingType::npc);
        inst->ShieldingNpcOrPet(false, eShieldingType::pet);
        // The end comes last because the restoring calls need the instance, and inst is tested
        // again in case one of them took it away.
        if (inst) inst->OnTimelineEnd();
    }
    if (HeadsDisplay* heads = HeadsDisplay::Instance()) heads->SetHideShow(true);
    // Outside the branch above, so the panel closes even when no timeline is running.
    if (auto go = gameObject()) go->SetActive(false);
}

void Pad_TimeLine::PassFly() {
    CORV_HOTFIX_HOOK(void, "__Pad_TimeLine__PassFly_Void__Delegate", this);
    // The player is put down before Recover, which ends the timeline.
    if (TimelineManager* mgr = TimelineManager::Instance()) mgr->DeAttachMainPlayer(311.9f, 40.4f, 172.2f, -180.0f);
    if (ButtonPassFly) ButtonPassFly->SetActive(false);
    Recover();
}

void Pad_TimeLine::PassYanhua() {
    CORV_HOTFIX_HOOK(void, "__Pad_TimeLine__PassYanhua_Void__Delegate", this);
    const std::optional<std::string> post = common::GameTexts::General("OpenInlandPost");
    PlayController* pc = PlayController::Instance();
    RoleInfo* role = pc ? pc->info() : nullptr;
    // The text must be exactly "True" and the level exactly 10: "true", or level 9 or 11, sends no
    // record. The skip itself goes on either way.
    if (post && *post == "True" && PlatformSdkManager::Instance() && role && role->level == 10)
        PlatformSdkManager::Instance()->InlandGameRecordPoint(std::to_string(role->playerid), "Level10", "8");
    if (ButtonPassYanhua) ButtonPassYanhua->SetActive(false);
    Recover();
}

void Pad_TimeLine::PassCleaning() {
    CORV_HOTFIX_HOOK(void, "__Pad_TimeLine__PassCleaning_Void__Delegate", this);
    if (ButtonPassCleaning) ButtonPassCleaning->SetActive(false);
    NpcManager* npcs = NpcManager::Instance();
    NPCController* found = npcs ? npcs->GetNpcByFighterID("100002") : nullptr;
    // Stored even when the lookup fails, so npc never keeps the result of an earlier skip.
    npc = engine::Ref<NPCController>(found);
    if (found) {
        if (HeadsDisplay* heads = HeadsDisplay::Instance()) heads->ShowSpeak_general(found, false, "", 3);
        if (found->AnimState) found->AnimState->PlayActionById(88);
    }
    Recover();
}

void Pad_TimeLine::PassButtonFunc() {
    CORV_HOTFIX_HOOK(void, "__Pad_TimeLine__PassButtonFunc_Void__Delegate", this);
    // Recover runs first so that ending the cutscene cannot disturb what SkillTutorial starts.
    Recover();
    if (Pad_Tutorial::Current) Pad_Tutorial::Current->SkillTutorial();
}
