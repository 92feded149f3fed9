/*
 * Runs a small sequence on the trigger's enter and stay notices. Enter finds the main character,
 * works out the stopping point in vec and switches input, skills and auto fight off. Each later
 * Stay sends the character toward vec until he is there; the first one to find him there loads the
 * timeline, gives input back through DestroyEvent and removes the model. isOne is the latch
 * between them, set by Enter and cleared on arrival. Fill has to supply the guid and timeline name
 * before the player walks in, unless the template carries them.
 */
#include "world/effects/timeline/TaskTimeLineTrigger.h"

#include <charconv>

#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "features/mainui/Pad_MainGUI.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "ui/GUIManager.h"
#include "world/ai/AImgr.h"
#include "world/effects/timeline/TimelineManager.h"
#include "world/entity/EntityManager.h"
#include "world/entity/controller/BaseController.h"
#include "world/entity/controller/WorldObjectTypes.h"
#include "world/player/PlayController.h"
#include "world/player/QorxJoystick.h"
#include "world/player/QorxJoystickInput.h"
#include "world/scene/TaskTrigger.h"
#include "world/scene/TerrainWorldManager.h"

// Only the content values are registered; bc, mbc, vec and isOne are state of the running
// sequence.
CORV_TYPE(TaskTimeLineTrigger, engine::Behaviour, engine::Field("guid", &TaskTimeLineTrigger::guid),
          engine::Field("timelineName", &TaskTimeLineTrigger::timelineName));

namespace {
// The auto-fight toggle's parent collider and the on-screen joystick (its component and its
// collider) switch with the input.
void InputColliders(bool enabled) {
    if (Pad_MainGUI* gui = Pad_MainGUI::Instance())
        if (gui->AutoTog && gui->AutoTog->transform())
            if (auto parent = gui->AutoTog->transform()->parent())
                if (auto box = parent->gameObject()->GetComponent<engine::Collider>()) box->SetEnabled(enabled);
    GUIManager* g = GUIManager::Instance();
    PadBase* pad = g ? g->_pad_QorxJoyStick.get() : nullptr;
    auto go = pad ? pad->gameObject() : engine::Ref<engine::GameObject>();
    auto input = go ? go->GetComponentInChildren<QorxJoystickInput>(true) : engine::Ref<QorxJoystickInput>();
    // Without a joystick the call ends here, with the toggle's collider already switched.
    if (!input) return;
    if (input->Joystick) input->Joystick->SetEnabled(enabled);
    if (input->JoyStickCollider) input->JoyStickCollider->SetEnabled(enabled);
}
}  // namespace

// Scales the offset from first to second to the length dis. With first (0, 0), second (3, 4) and
// dis 3 the length is 5, which gives (1.8, 2.4). A second point nearer than dis gives a goal
// beyond it: (0.6, 0.8) also leads to (1.8, 2.4), so the player is walked outward.
engine::Vector2 TaskTimeLineTrigger::GoalPoint(engine::Vector2 first, engine::Vector2 second, float dis) {
    CORV_HOTFIX_HOOK(engine::Vector2, "__TaskTimeLineTrigger__GoalPoint_Object_Object_Single_Object__Delegate", nullptr,
                     first, second, dis);
    engine::Vector2 d(second.x - first.x, second.y - first.y);
    float len = d.magnitude();
    if (len <= 0) return first;  // the player on the centre: no side to stop on
    return engine::Vector2(first.x + dis * d.x / len, first.y + dis * d.y / len);
}

// Empty for everything but the main character, so npcs and other objects crossing the volume start
// nothing.
engine::Ref<BaseController> TaskTimeLineTrigger::MainCharacterIn(engine::Collider& other) const {
    CORV_HOTFIX_HOOK(engine::Ref<BaseController>,
                     "__TaskTimeLineTrigger__MainCharacterIn_Collider_BaseController__Delegate", this, &other);
    auto go = other.gameObject();
    if (!go) return {};
    auto c = go->GetComponentInChildren<BaseController>();
    if (!c || c->ObType != eObjectType::MajorCharacter) return {};
    return c;
}

// The parent's position counts when there is one, since the trigger may sit off-centre under its
// model. Both the stopping point and the final facing use it.
engine::Vector3 TaskTimeLineTrigger::Centre() const {
    CORV_HOTFIX_HOOK(engine::Vector3, "__TaskTimeLineTrigger__Centre_Object__Delegate", this);
    auto t = transform();
    auto p = t ? t->parent() : engine::Ref<engine::Transform>();
    return p ? p->position() : (t ? t->position() : engine::Vector3());
}

void TaskTimeLineTrigger::OnTriggerEnter(engine::Collider& other) {
    CORV_HOTFIX_HOOK(void, "__TaskTimeLineTrigger__OnTriggerEnter_Collider_Void__Delegate", this, &other);
    isOne = true;
    bc = MainCharacterIn(other);
    if (!bc) return;
    PlayController* pc = PlayController::Instance();
    // Without player info the career is 0, which GoalDistance answers with 3.0; career 3 gets 2.4.
    const int career = pc && pc->info() ? pc->info()->CAREER : 0;
    engine::Vector3 centre = Centre();
    engine::Vector3 at = bc->transform()->position();
    // The distance is measured on the ground: the y of each Vector2 carries the world z, and
    // goal.y goes back into z below.
    engine::Vector2 goal = GoalPoint({centre.x, centre.z}, {at.x, at.z}, GoalDistance(career));
    vec = engine::Vector3(goal.x, at.y, goal.y);
    Pad_MainGUI* gui = Pad_MainGUI::Instance();
    if (gui) gui->ResetRightSkillPanel();
    // This and forbidSkill stay in force until DestroyEvent undoes them, so every way to the end
    // of the sequence has to pass through it.
    InputColliders(false);
    if (TimelineManager* mgr = TimelineManager::Instance()) mgr->forbidSkill = true;
    // Auto fight would steer the character as well and compete with the walk to vec.
    if (gui && gui->isAutoFight()) gui->SetAutoGame(false);
}

void TaskTimeLineTrigger::OnTriggerStay(engine::Collider& other) {
    CORV_HOTFIX_HOOK(void, "__TaskTimeLineTrigger__OnTriggerStay_Collider_Void__Delegate", this, &other);
    // An Enter by some other object leaves bc empty, so the character is looked up again; vec
    // still holds the goal from his own Enter.
    if (!bc) bc = MainCharacterIn(other);
    if (!bc) return;
    engine::Vector3 at = bc->transform()->position();
    // The goal takes the character's current height, so only x and z count. On a slope the height
    // kept from Enter could hold the distance above the limit for good.
    vec.y = at.y;
    PlayController* pc = PlayController::Instance();
    // A goal at x 3 with the character at 3.02 is 0.02 away and the move order is given again; at
    // 3.005 he has arrived.
    if ((at - vec).magnitude() > 0.01f) {
        if (pc && pc->aiMgr()) pc->aiMgr()->MoveToPt(vec.x, vec.z);
        return;
    }
    // Stay notices can go on after arrival, and the latch keeps the timeline from loading twice.
    if (!isOne) return;
    isOne = false;
    TimelineManager* mgr = TimelineManager::Instance();
    if (mgr) mgr->isShowMainMisArrow = false;
    if (pc && pc->aiMgr()) pc->aiMgr()->stop();
    int id = 0;
    const char* b = timelineName.data();
    // The whole name must be one number: "12" gives 12, while "12a" stops at the letter and is
    // refused, as are an empty name, a leading space and a value too large for int.
    auto [end, ec] = std::from_chars(b, b + timelineName.size(), id);
    if (ec != std::errc() || end != b + timelineName.size()) {
        // Bad content: logged, and the input still comes back below.
        engine::LogError("TaskTimeLineTrigger: timeline name \"" + timelineName + "\" is not a decimal id");
    } else if (mgr) {
        mgr->LoadTimeline(id, nullptr);
    }
    bc->LookAtTargePos(Centre());
    // Cleared first, so mbc holds a monster only if the manager has one now.
    mbc.reset();
    if (mgr)
        if (BaseController* monster = mgr->SkillTutorialMC()) {
            mbc = engine::Ref<BaseController>(monster);
            if (auto go = monster->gameObject()) go->SetLayerRecursively(0);
        }
    if (TerrainWorldManager* world = TerrainWorldManager::Instance())
        if (world->SceneTriggers) world->SceneTriggers->RemoveAllSceneTrigger();
    // Input returns before the model goes, because DestroyModel may take this component with it;
    // nothing here uses a member after that call. A guid of 0 means no model was assigned.
    DestroyEvent();
    if (guid != 0)
        if (EntityManager* em = EntityManager::Current()) em->DestroyModel(guid);
}

// The counterpart of OnTriggerEnter for the colliders and the skill lock. Auto fight, if Enter
// turned it off, stays off.
void TaskTimeLineTrigger::DestroyEvent() {
    CORV_HOTFIX_HOOK(void, "__TaskTimeLineTrigger__DestroyEvent_Void__Delegate", this);
    InputColliders(true);
    if (TimelineManager* mgr = TimelineManager::Instance()) mgr->forbidSkill = false;
}

// A trigger already in the model is reused and its values overwritten, so filling the same model
// twice does not add a second one.
void TaskTimeLineTrigger::Fill(engine::Ref<engine::GameObject> model, int modelGuid, const std::string& timeline) {
    CORV_HOTFIX_HOOK(void, "__TaskTimeLineTrigger__Fill_GameObject_Int32_String_Void__Delegate", nullptr, model,
                     modelGuid, timeline);
    if (!model) return;
    auto trigger = model->GetComponentInChildren<TaskTimeLineTrigger>(true);
    if (!trigger) {
        // The marker's template carries none: it goes beside the trigger volume, which delivers
        // the enter and stay notices to its own object.
        engine::Ref<engine::GameObject> holder = model;
        if (auto c = model->GetComponentInChildren<engine::Collider>(true)) holder = c->gameObject();
        trigger = holder->AddComponent<TaskTimeLineTrigger>();
    }
    if (!trigger) return;
    trigger->guid = modelGuid;
    trigger->timelineName = timeline;
    trigger->pox_x = 265.21f;
    trigger->pox_z = 252.845f;
}
