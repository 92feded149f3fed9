// The shared action states and the graphs over them: tags, the object state each sets, the
// checks, records going back to their pools, refusals, shared added tags, timers cut by every
// switch, funny idles per kind, the charge, teleport and avatar timings, the event pool.
#include <gtest/gtest.h>

#include <functional>

#include <nlohmann/json.hpp>

#include "EntityTestKit.h"
#include "common/FrameTimerHeap.h"
#include "common/TimerManager.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "world/entity/CharacterGene.h"
#include "world/entity/ModelEntityManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "world/entity/AnimatorStateHelp.h"
#include "world/entity/controller/AttributeInfo.h"
#include "world/entity/controller/BaseController.h"
#include "world/entity/controller/StateGraphInstance.h"
#include "world/entity/controller/StateParams.h"

using namespace entity_test;

namespace {

// Drives character state graphs and checks what each switch leaves behind. A test builds a
// controller with Make, asks its graph for a state with a pooled record, then reads back the
// object state, tags, timers and current state name. Most states are objects shared between
// graphs, so what is added to one for a single object can show on another. FreeRecords sums the
// free counts of the seven record pools; equal sums before and after a switch mean the record came
// back. Delayed effects are reached with Step, which moves the virtual clock and ticks the timers.
size_t FreeRecords() {
    return StateParamPool<EmptyCommonStateParams>::FreeCount() + StateParamPool<AttackStateParam>::FreeCount() +
           StateParamPool<BornStateParams>::FreeCount() + StateParamPool<DeathStateParams>::FreeCount() +
           StateParamPool<SleepStateParams>::FreeCount() + StateParamPool<UnderAttackStateParams>::FreeCount() +
           StateParamPool<SkillWarnningStateParams>::FreeCount();
}

class StateTableTest : public EntityFixture {
protected:
    // The main timer manager is reached through a static call and outlives a test, so timers left
    // over from an earlier one are dropped before any object is made.
    void SetUp() override {
        EntityFixture::SetUp();
        TimerManager::Main().ClearAll();
    }
    // The hooks are static and the tests fill them with lambdas that capture locals by reference.
    // Each has to be null again before another test enters a state that calls it, or the lambda
    // would touch variables that no longer exist. Pending timers are dropped for the same reason,
    // ahead of the base teardown.
    void TearDown() override {
        StateHooks::ShiftTo = nullptr;
        StateHooks::ShiftToFacing = nullptr;
        StateHooks::IsShifting = nullptr;
        StateHooks::MainPlayer = nullptr;
        StateHooks::PushMainPlayer = nullptr;
        WorldObjectHooks::Fighters = nullptr;
        TimerManager::Main().ClearAll();
        EntityFixture::TearDown();
    }
    // Builds a controller that can switch states at once. The kind is set before the components
    // and the graph start, because the graph depends on it: a remote character has 24 states, a
    // main player 21. T lets a test ask for a subclass such as Notified.
    template <class T = MovCharacterController>
    T* Make(eObjectType type, const char* name = "obj") {
        engine::Ref<engine::GameObject> go = engine::GameObject::Create(name);
        T* bc = go->AddComponent<T>().get();
        bc->ObType = type;
        bc->MainObject = go;
        bc->CacheTrans = go->transform();
        bc->InitComponents();
        bc->components->attr->mBaseAttrib = &attr;
        bc->IsInitial = true;
        // This helper has no animator behind it, which is enough: GoToState refuses a change only
        // when the helper itself is missing, as the tests that reset AnimState show.
        bc->AnimState = std::make_unique<AnimatorHelp::AnimatorStateHelp>();
        bc->sg->Start();
        return bc;
    }
    // Game and real time advance together on the virtual clock.
    void Step(float seconds) {
        // Rounds to whole ticks of 0.02 s: 0.06 s gives int(3.5) = 3 ticks. Without the added
        // half, a quotient just under 3 would be cut to 2 and a timer could be missed.
        const int n = int(seconds / 0.02f + 0.5f);
        for (int i = 0; i < n; ++i) {
            // The clock moves first and both timer systems are ticked after it, so a timer that
            // falls due within this tick also fires within it.
            rt.Frames(1, 0.02f);
            Tavik::Util::FrameTimerHeap::Tick();
            TimerManager::Main().update();
        }
    }
    // Takes a record from the pool for one GoToState call, which gives it back whether the change
    // is made or refused; the caller must not release it again. For avatarattack p2 is the end of
    // the attack in milliseconds.
    static AttackStateParam* Attack(int act = 7, std::vector<std::string> tags = {}, int p1 = 0, int p2 = 0) {
        return AttackStateParam::Allocate(act, std::move(tags), {}, p1, p2, false, {});
    }
    // Every controller that Make builds points to this one record, so a value changed here changes
    // for all objects of the test.
    BaseAttrInfo attr;
};

// The animator's notice, as the animator helper gives it.
class Notified : public MovCharacterController {
public:
    using BaseController::OnAnimatorOwnerState;
};

// One row of the state table. The tags are checked one by one for presence, so a state may carry
// more than its row lists.
struct StateCase {
    const char* name;
    std::vector<std::string> tags;
    ObjectState after;  // entered from idle
    // A function rather than a ready record, because a switch uses its record up and the loop
    // needs two for each row: one to warm the pool and one for the switch itself.
    std::function<CommonStatesParams*()> record;
};

TEST_F(StateTableTest, EveryStateTagsObjectStateAndRecordRelease) {
    auto empty = [] { return static_cast<CommonStatesParams*>(EmptyCommonStateParams::Allocate()); };
    auto attack = [] { return static_cast<CommonStatesParams*>(Attack()); };
    const std::vector<StateCase> cases = {
        {"born", {"born"}, ObjectState::Born, [] { return BornStateParams::Allocate(0); }},
        {"idle", {"idle"}, ObjectState::Idle, empty},
        {"funnyidle", {"funnyidle"}, ObjectState::FunnyIdle, empty},
        {"attack", {"attack"}, ObjectState::Attack, attack},
        {"noactionattack", {"idle"}, ObjectState::Idle, attack},  // straight back to idle
        {"chongzhuangattack", {"attack", "passtrough"}, ObjectState::Attack, attack},
        {"run", {"run"}, ObjectState::Run, empty},
        {"death", {"death"}, ObjectState::Death, [] { return DeathStateParams::Allocate(1, nullptr); }},
        {"relive", {"idle"}, ObjectState::Idle, empty},  // refused from idle: stays idle
        {"underattack", {"underattack"}, ObjectState::UnderAttack,
         [] { return UnderAttackStateParams::Allocate({}, eHitActionType::Local, false); }},
        {"fishing", {"forbidmode", "forbidattack"}, ObjectState::Fishing, empty},
        {"dizziness", {"forbidattack", "forbidmode", "forbidrecover"}, ObjectState::Dizziness, empty},
        {"Frozen", {"forbidattack", "forbidmode", "forbidrecover"}, ObjectState::Frozen, empty},
        {"petrifaction", {"forbidattack", "forbidmode"}, ObjectState::Petrifaction, empty},
        {"talk", {"talk"}, ObjectState::Talk, empty},
        {"paxing", {"attack", "canAttackRotate"}, ObjectState::Paxing, empty},
        {"zhuangsi", {"attack"}, ObjectState::Zhuangsi, empty},
        {"skillwarning", {"attack"}, ObjectState::SkillWarning, [] { return SkillWarnningStateParams::Allocate(3); }},
        {"invisibleattack", {"attack", "canAttackRotate", "canattackmove"}, ObjectState::Cloaking, attack},
        {"teleportattack", {"attack", "passtrough", "unbreak"}, ObjectState::Attack, attack},
        {"sleep", {"sleep"}, ObjectState::Sleep, [] { return SleepStateParams::Allocate(9); }},
        {"sit", {"sit"}, ObjectState::Sit, empty},
        {"avatarattack", {"attack"}, ObjectState::Attack, [] { return Attack(7, {}, 500, 1000); }},
        {"sleep_shengdian", {"sleep_shengdian"}, ObjectState::Sleep, [] { return SleepStateParams::Allocate(9, 0); }},
    };
    // The table above has one row for each of these 24 states, so a newly registered state needs a
    // row there as well as a new count here and in the other tests that expect 24.
    ASSERT_EQ(CommonStates::All().size(), 24u);
    BaseController* bc = Make(eObjectType::RemoteCharacter);
    EXPECT_EQ(bc->sg->sg->states.size(), 24u);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(CommonStates::Get(c.name)) << c.name;
        // An object flagged dead refuses idle, so the flag is cleared before each row goes back to
        // its common starting point.
        bc->IsDead = false;
        bc->ObState = ObjectState::Idle;
        ASSERT_TRUE(bc->sg->GoToState("idle", EmptyCommonStateParams::Allocate()));
        c.record()->Release();  // the pool's first growth is not a loss
        const size_t before = FreeRecords();
        // The result is not checked because the relive row is refused from idle. What counts for
        // every row, refused or not, is the record's return, the object state and the tags.
        bc->sg->GoToState(c.name, c.record());
        EXPECT_EQ(FreeRecords(), before);  // taken and given back in the one switch
        EXPECT_EQ(bc->ObState, c.after);
        for (const auto& t : c.tags) EXPECT_TRUE(bc->sg->ContainsTag(t)) << t;
    }
}

TEST_F(StateTableTest, ChecksAndRefusalsKeepEverythingAndGiveTheRecordBack) {
    BaseController* main = Make(eObjectType::MajorCharacter, "main");
    BaseController* mon = Make(eObjectType::Monster, "mon");
    // The full 24 less three, as many as the names the main player turns down in the loop below.
    EXPECT_EQ(main->sg->sg->states.size(), 21u);
    EmptyCommonStateParams::Allocate()->Release();  // the pool's first growth is not a loss
    // The monster takes all three with an empty record, although the state table enters the first
    // with an attack record and the second with a skill-warning one. These states must therefore
    // cope with a record of another type.
    for (const char* n : {"chongzhuangattack", "skillwarning", "talk"}) {
        const size_t before = FreeRecords();
        EXPECT_FALSE(main->sg->GoToState(n, EmptyCommonStateParams::Allocate())) << n;
        EXPECT_EQ(FreeRecords(), before);
        EXPECT_TRUE(mon->sg->GoToState(n, EmptyCommonStateParams::Allocate())) << n;
    }
    // Relive only from death, ending in idle.
    ASSERT_TRUE(mon->sg->GoToState("idle", EmptyCommonStateParams::Allocate()));
    EXPECT_FALSE(mon->sg->GoToState("relive", EmptyCommonStateParams::Allocate()));
    // The flag and the current state are separate conditions. While IsDead is set, idle and relive
    // are refused but death can be entered, even twice. Clearing the flag changes no state by
    // itself; relive is then accepted from death and passes straight on to idle.
    mon->IsDead = true;
    EXPECT_FALSE(mon->sg->GoToState("idle", EmptyCommonStateParams::Allocate()));
    EXPECT_TRUE(mon->sg->GoToState("death", DeathStateParams::Allocate(1, nullptr)));
    EXPECT_TRUE(mon->sg->GoToState("death", DeathStateParams::Allocate(2, nullptr)));  // again
    EXPECT_FALSE(mon->sg->GoToState("relive", EmptyCommonStateParams::Allocate()));   // still flagged
    mon->IsDead = false;
    EXPECT_TRUE(mon->sg->GoToState("relive", EmptyCommonStateParams::Allocate()));
    EXPECT_EQ(mon->sg->CurrentStateName(), "idle");
    EXPECT_EQ(mon->ObState, ObjectState::Idle);
    // Run: refused for the main player while attacking, a monster runs from any state.
    ASSERT_TRUE(main->sg->GoToState("attack", Attack()));
    EXPECT_FALSE(main->sg->GoToState("run", EmptyCommonStateParams::Allocate()));
    EXPECT_EQ(main->sg->CurrentStateName(), "attack");
    ASSERT_TRUE(mon->sg->GoToState("attack", Attack()));
    EXPECT_TRUE(mon->sg->GoToState("run", EmptyCommonStateParams::Allocate()));
    // Funny idle refused mounted, made up or outside idle.
    ASSERT_TRUE(mon->sg->GoToState("idle", EmptyCommonStateParams::Allocate()));
    // Each obstacle is set alone and put back before the next, with the monster still in idle, so
    // a refusal can only come from that obstacle. The last request, with none left, succeeds.
    mon->MountState = eMountState::Mount;
    EXPECT_FALSE(mon->sg->GoToState("funnyidle", EmptyCommonStateParams::Allocate()));
    mon->MountState = eMountState::NoMount;
    mon->BodyShape = eBodyShape::MakeUp;
    EXPECT_FALSE(mon->sg->GoToState("funnyidle", EmptyCommonStateParams::Allocate()));
    mon->BodyShape = eBodyShape::Normal;
    EXPECT_TRUE(mon->sg->GoToState("funnyidle", EmptyCommonStateParams::Allocate()));
    // Noaction attack stays put in a skill warning, else goes back to run or idle.
    ASSERT_TRUE(mon->sg->GoToState("skillwarning", SkillWarnningStateParams::Allocate(1)));
    EXPECT_TRUE(mon->sg->GoToState("noactionattack", Attack()));
    // The state name and the object state differ here: noactionattack is current while ObState
    // still says SkillWarning. Code that looks for the warning has to ask ObState, not the name.
    EXPECT_EQ(mon->sg->CurrentStateName(), "noactionattack");
    EXPECT_EQ(mon->ObState, ObjectState::SkillWarning);
    ASSERT_TRUE(mon->sg->GoToState("run", EmptyCommonStateParams::Allocate()));
    EXPECT_TRUE(mon->sg->GoToState("noactionattack", Attack()));
    EXPECT_EQ(mon->sg->CurrentStateName(), "run");
    // No animator helper, unknown name, removed object.
    EXPECT_FALSE(mon->sg->GoToState("nosuch", EmptyCommonStateParams::Allocate()));
    // With the helper gone even idle, normally open to a living monster, is refused. The refusal
    // must still give the record back and leave "run" current.
    mon->AnimState.reset();
    const size_t before = FreeRecords();
    EXPECT_FALSE(mon->sg->GoToState("idle", EmptyCommonStateParams::Allocate()));
    EXPECT_EQ(FreeRecords(), before);
    EXPECT_EQ(mon->sg->CurrentStateName(), "run");
}

// Both states forbid attacks and are left by an ordinary request for idle, which also resets the
// object state. Only Frozen carries "forbidrecover", so the expected value is worked out from the
// name.
TEST_F(StateTableTest, PetrifactionAndFrozenExits) {
    BaseController* mon = Make(eObjectType::Monster);
    for (const char* n : {"petrifaction", "Frozen"}) {
        ASSERT_TRUE(mon->sg->GoToState(n, EmptyCommonStateParams::Allocate()));
        EXPECT_TRUE(mon->sg->ContainsTag("forbidattack"));
        EXPECT_EQ(mon->sg->ContainsTag("forbidrecover"), std::string(n) == "Frozen");
        ASSERT_TRUE(mon->sg->GoToState("idle", EmptyCommonStateParams::Allocate()));
        EXPECT_EQ(mon->ObState, ObjectState::Idle);
    }
}

TEST_F(StateTableTest, FunnyIdleDelaysPerKind) {
    struct Case {
        eObjectType type;
        int lo, hi;  // whole seconds, hi excluded; lo 0: never
    };
    for (const Case c : {Case{eObjectType::Npc, 10, 20}, Case{eObjectType::Partner, 7, 10},
                         Case{eObjectType::MajorCharacter, 20, 40}, Case{eObjectType::RemoteCharacter, 0, 0},
                         Case{eObjectType::Monster, 0, 0}}) {  // monsters: their controller decides
        BaseController* bc = Make(c.type);
        ASSERT_TRUE(bc->sg->GoToState("idle", EmptyCommonStateParams::Allocate()));
        int waited = 0;
        // The limit of 45 s lies beyond the longest delay, 39 s for the main player, so a kind
        // that is still idle after it has no funny idle of its own coming.
        while (bc->ObState == ObjectState::Idle && waited < 45) {
            Step(1.0f);
            ++waited;
        }
        SCOPED_TRACE(int(c.type));
        if (c.lo == 0) {
            EXPECT_EQ(bc->ObState, ObjectState::Idle);
            continue;
        }
        EXPECT_EQ(bc->ObState, ObjectState::FunnyIdle);
        EXPECT_GE(waited, c.lo);
        // The upper bound is allowed although the delay itself stays below it: a delay of 19 s
        // that fires one tick late is only noticed in the 20th step.
        EXPECT_LE(waited, c.hi);
        // The animator's return to idle arms the next one.
        bc->sg->AutoGogoState("idle");
        // Slot 0 holds the id of the pending idle timer, and 0 means that none is armed.
        EXPECT_NE(bc->sg->sg->eventframtimers[0], 0u);
    }
}

// A monster at the origin charges along +z past three players. The two remote ones stand level at
// z 0.5 and differ only in their distance from the line, 1 and 3 units, which decides whether the
// charge knocks them up. The main player, further ahead, is pushed through its own hook instead
// and keeps its object state.
TEST_F(StateTableTest, ChargeStartsAt870AndPushesOrKnocksUp) {
    BaseController* mon = Make(eObjectType::Monster, "mon");
    BaseController* main = Make(eObjectType::MajorCharacter, "main");
    BaseController* near = Make(eObjectType::RemoteCharacter, "near");
    BaseController* side = Make(eObjectType::RemoteCharacter, "side");
    mon->SetPosition({0, 0, 0});  // forward is +z
    main->SetPosition({1, 0, 3});
    near->SetPosition({1, 0, 0.5f});
    side->SetPosition({3, 0, 0.5f});
    for (BaseController* b : {main, near, side}) ASSERT_TRUE(b->sg->GoToState("idle", EmptyCommonStateParams::Allocate()));
    // A negative time stands for "no shift asked for yet". A real charge gives a positive one, so
    // the checks for a value below 0 tell whether the start has happened.
    float shiftTime = -1;
    engine::Vector3 shiftTo;
    bool shifting = false;
    // Stands in for the movement: nothing moves, the target and the time are only noted.
    // IsShifting answers true once a shift without smoothing has been asked for, so the charge
    // counts as under way in the update below.
    StateHooks::ShiftToFacing = [&](BaseController&, engine::Vector3 to, float t, bool smooth) {
        shiftTo = to;
        shiftTime = t;
        shifting = !smooth;
    };
    StateHooks::IsShifting = [&](BaseController&) { return shifting; };
    StateHooks::MainPlayer = [&] { return main; };
    int pushes = 0;
    StateHooks::PushMainPlayer = [&](engine::Vector3, float speed) {
        EXPECT_EQ(speed, 20);
        ++pushes;
    };
    WorldObjectHooks::Fighters = [&] { return std::vector<BaseController*>{mon, main, near, side}; };
    auto* p = AttackStateParam::Allocate(7, {}, {0, 32}, 0, 0, false, {});
    ASSERT_TRUE(mon->sg->GoToState("chongzhuangattack", p));
    // 42 ticks end at 0.84 s, short of the 870 ms start. The three ticks that follow end at 0.90
    // s, and the first of them past the mark, at 0.88 s, starts the shift.
    Step(0.84f);
    EXPECT_LT(shiftTime, 0);
    Step(0.06f);
    EXPECT_FLOAT_EQ(shiftTime, 2.0f);  // 32 units at 0.0625 s each
    EXPECT_FLOAT_EQ(shiftTo.z, 32);
    mon->sg->Update();
    EXPECT_EQ(pushes, 1);
    EXPECT_EQ(near->ObState, ObjectState::Idle);        // inside the narrow rectangle
    EXPECT_EQ(side->ObState, ObjectState::UnderAttack);  // only in the wide one
    EXPECT_EQ(main->ObState, ObjectState::Idle);
    // A switch before 870 ms cancels the start.
    shiftTime = -1;
    ASSERT_TRUE(mon->sg->GoToState("chongzhuangattack", AttackStateParam::Allocate(7, {}, {0, 32}, 0, 0, false, {})));
    ASSERT_TRUE(mon->sg->GoToState("idle", EmptyCommonStateParams::Allocate()));
    // A full second goes well past 870 ms, so a start timer that had outlived the switch to idle
    // would have replaced the -1.
    Step(1.0f);
    EXPECT_LT(shiftTime, 0);
}

TEST_F(StateTableTest, TeleportAndAvatarTimersAndSharedTags) {
    BaseController* a = Make(eObjectType::RemoteCharacter, "a");
    BaseController* b = Make(eObjectType::RemoteCharacter, "b");
    BaseController* c = Make(eObjectType::RemoteCharacter, "c");
    ASSERT_TRUE(c->sg->GoToState("idle", EmptyCommonStateParams::Allocate()));
    ASSERT_TRUE(a->sg->GoToState("teleportattack", Attack(7, {"canattackmove"})));
    // b enters after a and brings no tags of its own, yet a's added tag survives: entering the
    // shared state does not clear it, only leaving does.
    ASSERT_TRUE(b->sg->GoToState("teleportattack", Attack()));
    // The state is one for all: a tag added for one object shows for every object in it, and
    // the records too, until any of them leaves the state.
    EXPECT_TRUE(a->sg->ContainsTag("canattackmove"));
    EXPECT_TRUE(b->sg->ContainsTag("canattackmove"));
    EXPECT_FALSE(c->sg->ContainsTag("canattackmove")) << "an object in another state";
    b->sg->AddTempRecord("m1");
    EXPECT_TRUE(a->sg->ContainsRecord("m1"));
    ASSERT_TRUE(b->sg->GoToState("idle", EmptyCommonStateParams::Allocate()));
    EXPECT_FALSE(a->sg->ContainsTag("canattackmove")) << "b's leaving cleared a's added tag";
    EXPECT_FALSE(a->sg->ContainsRecord("m1"));
    EXPECT_TRUE(a->sg->ContainsTag("attack")) << "the fixed tags stay";
    // Timers belong to each object's graph and not to the shared state, so b's leaving cleared the
    // added tag but did not cut a's timer.
    EXPECT_NE(a->sg->sg->eventframtimers[0], 0u);
    // Avatar: the end at IntParam2 removes "unbreak" and goes back to idle.
    ASSERT_TRUE(a->sg->GoToState("avatarattack", Attack(7, {"unbreak"}, 300, 1000)));
    EXPECT_TRUE(a->sg->ContainsTag("unbreak"));
    // Two timers are armed, for a record that gives 300 and 1000 ms. After 0.9 s the state is
    // still current; 1.1 s is past the end. The record itself went back to its pool during the
    // switch, so nothing that runs later may read it.
    EXPECT_NE(a->sg->sg->eventframtimers[0], 0u);
    EXPECT_NE(a->sg->sg->eventframtimers[1], 0u);
    Step(0.9f);
    EXPECT_EQ(a->sg->CurrentStateName(), "avatarattack");
    Step(0.2f);
    EXPECT_EQ(a->sg->CurrentStateName(), "idle");
    EXPECT_FALSE(a->sg->ContainsTag("unbreak"));
    EXPECT_EQ(a->sg->sg->eventframtimers[1], 0u);
}

TEST_F(StateTableTest, MainPlayersOwnAttackAndStop) {
    BaseController* main = Make(eObjectType::MajorCharacter, "main");
    BaseController* other = Make(eObjectType::MajorCharacter, "other");
    // Each main player's graph has an attack state object of its own, so tags added to one
    // player's attack cannot show on another's, as they do with the shared states. Idle is still
    // the common object.
    EXPECT_NE(main->sg->sg->states["attack"], other->sg->sg->states["attack"]);
    EXPECT_NE(main->sg->sg->states["attack"], CommonStates::Get("attack"));
    EXPECT_EQ(main->sg->sg->states["idle"], CommonStates::Get("idle"));
    ASSERT_TRUE(main->sg->GoToState("attack", Attack(7, {"canattackmove"})));
    EXPECT_TRUE(main->sg->ContainsTag("canattackmove"));
    // Entering attack again from attack also clears the tags added the first time; otherwise a
    // skill that allows moving would pass "canattackmove" on to the next one.
    ASSERT_TRUE(main->sg->GoToState("attack", Attack()));
    EXPECT_FALSE(main->sg->ContainsTag("canattackmove"));
    // The automatic change runs no exit: the object state stays Attack until idle's enter.
    main->sg->AutoGogoState("nosuch");
    EXPECT_EQ(main->sg->CurrentStateName(), "attack");
    int stops = 0;
    main->sg->OnStop = [&] { ++stops; };
    // Keeps hold of the graph so that its table can still be read after Stop, which empties it.
    // The common table must keep its 24 states, since other graphs use the same objects.
    auto graph = main->sg->sg;
    main->sg->Stop();
    EXPECT_EQ(stops, 1);
    EXPECT_TRUE(graph->states.empty());
    EXPECT_EQ(main->sg->inst, nullptr);
    EXPECT_EQ(CommonStates::All().size(), 24u);
    EXPECT_FALSE(main->sg->GoToState("idle", EmptyCommonStateParams::Allocate()));
}

TEST_F(StateTableTest, ReenteringRestartsTimersAndAStateAskedWithoutAnimatorComesBack) {
    BaseController* npc = Make(eObjectType::Npc, "npc");
    ASSERT_TRUE(npc->sg->GoToState("idle", EmptyCommonStateParams::Allocate()));
    const uint32_t first = npc->sg->sg->eventframtimers[0];
    ASSERT_NE(first, 0u);
    ASSERT_TRUE(npc->sg->GoToState("idle", EmptyCommonStateParams::Allocate()));
    EXPECT_NE(npc->sg->sg->eventframtimers[0], 0u);
    // A different id shows that the old timer was replaced and not merely kept, so the wait for
    // the funny idle starts afresh with each entry into idle.
    EXPECT_NE(npc->sg->sg->eventframtimers[0], first);
    // A remote player whose helper has no animator enters "sit" and remembers it; the animator's
    // idle brings it back instead of an automatic idle.
    auto* rp = Make<Notified>(eObjectType::RemoteCharacter, "rp");
    EXPECT_TRUE(rp->sg->GoToState("sit", EmptyCommonStateParams::Allocate()));
    EXPECT_EQ(rp->sg->preEnterStateName, "sit");
    // Idle accepts a born record as well as an empty one, and the record's type decides whether
    // the name is remembered. With an empty record "idle" would take the place of "sit" and there
    // would be nothing to come back to.
    ASSERT_TRUE(rp->sg->GoToState("idle", BornStateParams::Allocate(0)));  // not an empty record: not remembered
    EXPECT_EQ(rp->sg->preEnterStateName, "sit");
    rp->OnAnimatorOwnerState("idle");
    EXPECT_EQ(rp->sg->CurrentStateName(), "sit");
    EXPECT_EQ(rp->ObState, ObjectState::Sit);
    EXPECT_EQ(rp->sg->preEnterStateName, "sit");  // the stand-in helper still has no animator: kept
    // Without any animator helper the change is refused and nothing is remembered.
    auto* bare = Make<Notified>(eObjectType::RemoteCharacter, "bare");
    bare->AnimState.reset();
    EXPECT_FALSE(bare->sg->GoToState("sit", EmptyCommonStateParams::Allocate()));
    EXPECT_EQ(bare->sg->preEnterStateName, "");
    EXPECT_EQ(bare->sg->CurrentStateName(), "");
}

// A gown with its own animator follows the sit: its integer "Action" plays the chair sit 501
// while the body sits (with the wearer's idle type) and goes back to 88 when the body stands.
TEST_F(StateTableTest, AGownWithItsOwnAnimatorSitsAndStandsWithTheBody) {
    Rows("40,gown01,,addon_qunzi,,0\n");
    EntityAssetLoader::AddTemplate("character", "gown01", Simple("gown01"));
    auto* rp = Make<Notified>(eObjectType::RemoteCharacter, "rp");
    ASSERT_TRUE(rp->characterGene);
    engine::Ref<engine::GameObject> holder = engine::GameObject::Create("holder");
    auto data = std::make_shared<ModelData>();
    data->ModelID = 40;
    data->EntityShowType = eEntityModelShowType::UseParent;
    data->Parent = holder->transform();
    // The model is put straight into the gown slot, without going through the equipment look. The
    // frames after it let the spawn finish, since the lookup below needs the loaded object.
    rp->characterGene->modelEntityDict[eModelPositionType::Gown] = manager->SpawnModel(data);
    Frames(3);
    engine::Ref<engine::GameObject> gown =
        rp->characterGene->GetModelByModelPositionType(eModelPositionType::Gown);
    ASSERT_TRUE(gown);
    std::string error;
    // "Action" starts at -1, which is neither 501 nor 88, so both values read later must have been
    // written by the state switches.
    auto controller = engine::RuntimeAnimatorController::FromJson("Gown", nlohmann::json::parse(R"({
      "parameters": [{"name": "Action", "type": "int", "default": -1}, {"name": "IdleType", "type": "float"}],
      "layers": [{"name": "Base Layer", "defaultState": "ready",
        "states": [{"name": "ready", "tag": "ready", "length": 1, "loop": true}]}]})"),
                                                                   error);
    ASSERT_TRUE(controller) << error;
    // The animator is placed on a child of the gown, so the state change has to find it below the
    // gown's root object.
    engine::Ref<engine::GameObject> skirt = engine::GameObject::Create("skirt", gown->transform());
    engine::Ref<engine::Animator> anim = skirt->AddComponent<engine::Animator>();
    anim->SetRuntimeAnimatorController(controller);
    Frames(1);
    // The capture begins only after the set-up, so the warning count at the end covers just the
    // two switches. A write to a parameter the controller lacks would show up there.
    engine::LogCapture log;
    ASSERT_TRUE(rp->sg->GoToState("sit", EmptyCommonStateParams::Allocate()));
    EXPECT_EQ(anim->GetInteger("Action"), 501) << "the skirt sits with the body";
    EXPECT_FLOAT_EQ(anim->GetFloat("IdleType"), rp->Sex() != 0 ? 2.0f : 0.0f);
    ASSERT_TRUE(rp->sg->GoToState("idle", EmptyCommonStateParams::Allocate()));
    EXPECT_EQ(anim->GetInteger("Action"), 88) << "and stands with it";
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u) << "no parameter refused";
}

TEST_F(StateTableTest, AReleasedAttackRecordKeepsItsMoveTargetUntilTheNextAllocate) {
    AttackStateParam* p = AttackStateParam::Allocate(9, {"x"}, {1, 2}, 3, 4, true, {5, 6});
    // Release clears the action id, the tags, the target position and both integers, but leaves
    // IsMoveSkill and TargetMovePos. The pointer can still be read because the pool keeps the
    // record, though the next Allocate may hand it out with new values, as it does below.
    p->Release();
    EXPECT_EQ(p->ActionId, 0);
    EXPECT_TRUE(p->AddTags.empty());
    EXPECT_EQ(p->TargetPos.x, 0);
    EXPECT_EQ(p->IntParam1 + p->IntParam2, 0);
    EXPECT_TRUE(p->IsMoveSkill);
    EXPECT_EQ(p->TargetMovePos.x, 5);
    AttackStateParam* q = AttackStateParam::Allocate(1, {}, {}, 0, 0, false, {});
    EXPECT_EQ(q, p) << "the pool hands the released record out again";
    EXPECT_FALSE(q->IsMoveSkill);
    EXPECT_EQ(q->TargetMovePos.x, 0);
    q->Release();
}

TEST_F(StateTableTest, RegistrarReplacesAndEventPoolReuses) {
    CommonStates::Dict d;
    CommonStates::AddIdle(d);
    CommonStates::AddIdle(d);
    // Registering a name twice leaves one entry, so repeated registration does not make the table
    // grow.
    EXPECT_EQ(d.size(), 1u);
    // Three records are taken at once and only the middle one is given back, so the next Allocate
    // must return exactly r2 and cannot be mistaken for one still in use.
    EventInnerDataStruct* r1 = EventInnerDataStruct::Allocate();
    EventInnerDataStruct* r2 = EventInnerDataStruct::Allocate();
    EventInnerDataStruct* r3 = EventInnerDataStruct::Allocate();
    r2->reason = "x";
    EventInnerDataStruct::Release(r2);
    EXPECT_TRUE(r2->reason.empty());
    EXPECT_EQ(EventInnerDataStruct::Allocate(), r2);
    // r2 was handed out a second time above, so this releases that second use and every record
    // goes back once for each time it was taken.
    for (auto* r : {r1, r2, r3}) EventInnerDataStruct::Release(r);
}

}  // namespace
