// The auto-play on the virtual clock: the act stack and the composite rule, the joystick pause,
// the move windows around jumps, target choice around a point, the point offsets and the
// kill counts of the kill loop. The world above the auto-play is a small fake.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/GameEvents.h"
#include "config/tables/T_base_jump_point.h"
#include "engine/Clock.h"
#include "engine/Random.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "hotfix/FillSlot.h"
#include "common/TimerManager.h"
#include "world/ai/AImgr.h"
#include "world/combat/CombatWorldLinks.h"
#include "world_ai/FakeAIWorld.h"
#include "world/ai/follower/FollowerAI.h"
#include "world/ai/monster/StandaloneMonsterAI.h"
#include "features/role/RoleInfo.h"
#include "world/entity/CharacterGene.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/ElfController.h"
#include "world/entity/controller/AttributeInfo.h"
#include "world/entity/controller/BaseController.h"
#include "world/entity/controller/Health.h"
#include "world/entity/controller/WorldObjectTypes.h"
#include "world/scene/Astar.h"
#include "world/scene/MapFileFormat.h"
#include "world/scene/MapManager.h"
#include "config/tables/T_base_map.h"
#include "config/tables/T_base_scene_monster.h"
#include "config/Fixture.h"
#include "config/LoadConfigManager.h"
#include "config_tables/TableFixture.h"

namespace {

// An act that records what happens to it and finishes after `steps` steps (never at 0).
class LogAct : public BaseAI {
public:
    LogAct(std::string name, std::vector<std::string>* log, int steps) : name_(std::move(name)), log_(log), steps_(steps) {}
    void active() override { log_->push_back(name_ + ".active"); }
    bool process() override {
        log_->push_back(name_ + ".step");
        return steps_ > 0 && --steps_ == 0;
    }
    void onKillMon(int32_t n) override { log_->push_back(name_ + ".kill" + std::to_string(n)); }

private:
    std::string name_;
    std::vector<std::string>* log_;
    int steps_;
};

class LogMulti : public BaseMultiActAI {
public:
    explicit LogMulti(std::vector<std::string>* log) : log_(log) {}
    bool _onProcess() override {
        log_->push_back("own");
        return ownDone;
    }
    void _onSubActFinish(BaseAI* last) override { log_->push_back(last ? "finished" : "finished none"); }
    bool ownDone = true;

private:
    std::vector<std::string>* log_;
};


class AutoPlay : public ::testing::Test {
protected:
    void SetUp() override {
        clock_ = std::make_shared<engine::VirtualClock>();
        prev_ = engine::SetClock(clock_);
        clock_->BeginFrame();
        OpenGround(64);
        major = Spawn("Major", eObjectType::MajorCharacter, 10, 10);
        world.major = major;
        AImgr::World = &world;
        // The manager the acts find through the main player is this one.
        major->components->aiMgr = std::make_unique<AImgr>(major);
        ai = dynamic_cast<AImgr*>(major->components->aiMgr.get());
    }
    void TearDown() override {
        for (auto& go : bodies) engine::DestroyImmediate(go);
        AImgr::World = nullptr;
        Astar::Clear();
        engine::SetClock(prev_);
    }
    BaseController* Spawn(const std::string& name, eObjectType type, float x, float z) {
        engine::Ref<engine::GameObject> go = engine::GameObject::Create(name);
        BaseController* bc = go->AddComponent<BaseController>().get();
        bc->ObType = type;
        bc->MainObject = go;
        bc->CacheTrans = go->transform();
        bc->InitComponents();
        bc->IsInitial = true;
        bc->ObState = ObjectState::Idle;
        bc->FighterID = name;
        bc->SetPosition(engine::Vector3(x, 0, z));
        bodies.push_back(go);
        return bc;
    }
    BaseController* Monster(const std::string& id, int sceneId, float x, float z, int hp = 100) {
        BaseController* bc = Spawn(id, eObjectType::Monster, x, z);
        bc->SetAllianceType(::AllianceType::EnemyMonster);
        bc->components->health->maxHp = 100;
        bc->components->health->currenthp = hp;
        world.monsters.push_back(AIMonsterView{bc, sceneId, 0, "", true});
        return bc;
    }
    // Game time passes in frames of 0.05 s (one frame's length is capped).
    void Pass(double seconds) {
        for (; seconds > 1e-9; seconds -= 0.05) {
            clock_->AdvanceReal(0.05);
            clock_->BeginFrame();
        }
    }
    void Frames(double seconds) {
        for (; seconds > 1e-9; seconds -= 0.05) {
            clock_->AdvanceReal(0.05);
            clock_->BeginFrame();
            ai->Update(1);
        }
    }

    std::shared_ptr<engine::VirtualClock> clock_;
    std::shared_ptr<engine::Clock> prev_;
    std::vector<engine::Ref<engine::GameObject>> bodies;
    FakeWorld world;
    BaseController* major = nullptr;
    AImgr* ai = nullptr;
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

TEST_F(AutoPlay, ActsRunOneAtATimeMostRecentFirstAndAnEmptyStackStops) {
    ai->doAct(std::make_unique<LogAct>("A", &log, 1));
    ai->doAct(std::make_unique<LogAct>("B", &log, 2));
    EXPECT_TRUE(ai->running());
    for (int i = 0; i < 3; ++i) ai->process();
    // B takes two steps; A is taken only in the step after B finished; the stack then runs dry.
    EXPECT_EQ(log, (Log{"B.active", "B.step", "B.step", "A.active", "A.step"}));
    EXPECT_TRUE(ai->running());
    ai->process();
    EXPECT_TRUE(ai->IsStop());

    // With the AI switched off a pushed act does not start the manager.
    log.clear();
    ai->SetAIRun(false);
    ai->doAct(std::make_unique<LogAct>("C", &log, 1));
    EXPECT_TRUE(ai->IsStop());
    ai->process();
    EXPECT_TRUE(log.empty());
    ai->SetAIRun(true);
    ai->process();
    EXPECT_EQ(log, (Log{"C.active", "C.step"}));
}

TEST_F(AutoPlay, StopSetsTheActAsideAndRunResumesItWithoutActivatingIt) {
    ai->doAct(std::make_unique<LogAct>("A", &log, 0));
    ai->process();
    const int stopsBefore = world.stops;
    ai->stop();
    EXPECT_TRUE(ai->IsStop());
    EXPECT_EQ(ai->CurrentAct(), nullptr);
    EXPECT_EQ(world.stops, stopsBefore + 1);
    // A second stop still stops the movement part; nothing is in hand.
    ai->stop();
    EXPECT_EQ(world.stops, stopsBefore + 2);
    ai->SetAIRun(true);
    ai->process();
    EXPECT_EQ(log, (Log{"A.active", "A.step", "A.step"}));
    // Kill reports reach the act in hand whatever the state.
    ai->Pause();
    ai->OnKillMon(3);
    EXPECT_EQ(log.back(), "A.kill3");
}

TEST_F(AutoPlay, ChangeActKeepsTheFirstActionPerMapAndStopForgetsThem) {
    int ran = 0;
    ai->AddChangeAct(7, [&] { ran = 1; });
    ai->AddChangeAct(7, [&] { ran = 2; });
    ASSERT_EQ(ai->ChangeAct.size(), 1u);
    ai->doAct(std::make_unique<LogAct>("A", &log, 0));
    ai->stop();
    EXPECT_TRUE(ai->ChangeAct.empty());
    EXPECT_EQ(ran, 0);
}

TEST_F(AutoPlay, DuringAMapChangeNoNewActStartsButTheActInHandSteps) {
    ai->doAct(std::make_unique<LogAct>("A", &log, 0));
    ai->reqChangeMap();
    ai->process();
    EXPECT_TRUE(log.empty());

    // A composite act with a sub-act in hand keeps stepping it; an empty one waits.
    auto multi = std::make_unique<LogMulti>(&log);
    multi->pushSubAct(std::make_unique<LogAct>("S", &log, 0));
    LogMulti* m = multi.get();
    ai->set_curAct(std::move(multi));
    ai->process();
    EXPECT_TRUE(log.empty()) << "a map change holds back the first sub-act";
    ai->onMapChangeFin();
    ai->process();
    ai->reqChangeMap();
    ai->process();
    EXPECT_EQ(log, (Log{"S.active", "S.step", "S.step"}));
    EXPECT_NE(m->curSubAct(), nullptr);
}

TEST_F(AutoPlay, CompositeStepRules) {
    // No sub-acts: the own step decides at once.
    LogMulti empty(&log);
    EXPECT_TRUE(empty.process());
    EXPECT_EQ(log, (Log{"own"}));

    // Pushed A then B: B first, finished in its first step (no own step in that step), A in the next.
    log.clear();
    LogMulti two(&log);
    two.pushSubAct(std::make_unique<LogAct>("A", &log, 1));
    two.pushSubAct(std::make_unique<LogAct>("B", &log, 1));
    EXPECT_FALSE(two.process());
    EXPECT_FALSE(two.process());
    EXPECT_TRUE(two.process());
    EXPECT_EQ(log, (Log{"B.active", "B.step", "finished", "A.active", "A.step", "finished", "own"}));

    // Stopping with nothing in hand still reports, with none; events skip waiting sub-acts.
    log.clear();
    LogMulti idle(&log);
    idle.pushSubAct(std::make_unique<LogAct>("W", &log, 0));
    idle.onKillMon(1);
    idle._stopCurAct();
    EXPECT_EQ(log, (Log{"finished none"}));
}

// A mission line without its script step never ends; each finished sub-act sets the next
// mission 1000 ms after the finish, and refreshes the line only within a minute of the last.
TEST_F(AutoPlay, MissionLineNeverEndsAndSpacesItsMissionsBySecond) {
    AIActDoMisLine line;
    line.active();
    const int32_t start = line._updateLineTm;
    EXPECT_FALSE(line.process()) << "no sub-act, no script step";
    line.pushSubAct(std::make_unique<LogAct>("M", &log, 1));
    clock_->AdvanceReal(2.0);
    EXPECT_FALSE(line.process());
    EXPECT_EQ(log, (Log{"M.active", "M.step"}));
    EXPECT_EQ(line._updateLineTm, start + 2000);
    EXPECT_EQ(line._nextMisTm, start + 3000);
    // A minute and more later the line keeps its old refresh time.
    clock_->AdvanceReal(61.0);
    line.pushSubAct(std::make_unique<LogAct>("N", &log, 1));
    EXPECT_FALSE(line.process());
    EXPECT_EQ(line._updateLineTm, start + 2000);
    EXPECT_EQ(line._nextMisTm, start + 64000);
    EXPECT_FALSE(line.process());
}

TEST_F(AutoPlay, JoystickPauseFiresOnceEachWayAndReleaseRestartsAfterHalfASecond) {
    std::vector<bool> fired;
    bool alive = true;
    GameEvents::AddGameEvent(eGameEventTypes::PauseAutoGame,
                             GameCallBack<bool>(this, &alive, [&](bool v) { fired.push_back(v); }));
    ai->doAct(std::make_unique<LogAct>("A", &log, 0));
    Frames(0.1);
    world.joystick = true;
    Frames(0.3);
    EXPECT_EQ(fired, (std::vector<bool>{true}));
    EXPECT_TRUE(ai->IsPausing());
    world.joystick = false;
    Frames(0.4);
    EXPECT_EQ(fired, (std::vector<bool>{true})) << "the pause holds for 0.5 s after the release";
    Frames(0.2);
    EXPECT_EQ(fired, (std::vector<bool>{true, false}));
    // Resumed with a plain act in hand: auto-fight starts afresh.
    EXPECT_TRUE(ai->running());
    EXPECT_NE(dynamic_cast<const AIActAutoGame*>(ai->CurrentAct()), nullptr);
    GameEvents::RemoveGameEvent(eGameEventTypes::PauseAutoGame, GameCallBack<bool>(this, &alive, nullptr));
}

TEST_F(AutoPlay, MoveWindowsAroundCrossingsAndJumps) {
    // Within 650 ms of a crossing error a move reports arrival without searching.
    ai->CrossCollisionError();
    EXPECT_TRUE(ai->MoveToPt(20, 20));
    EXPECT_EQ(world.reached, 1);
    clock_->AdvanceReal(0.7);
    // Standing on the point: arrival too.
    EXPECT_TRUE(ai->MoveToPt(10, 10));
    EXPECT_EQ(world.reached, 2);
    // Within CROSS_TIME + 500 ms of a jump every move is refused.
    T_base_jump_point jump;
    jump.CROSS_TIME = 1000;
    ai->SetJumpData(jump);
    clock_->AdvanceReal(1.4);
    EXPECT_FALSE(ai->MoveToPt(10, 10));
    clock_->AdvanceReal(0.2);
    EXPECT_TRUE(ai->MoveToPt(10, 10));
}

TEST_F(AutoPlay, TargetChoiceAroundAPoint) {
    const PointZ centre(10, 10);
    struct Case {
        const char* name;
        std::vector<std::tuple<std::string, float, float, int>> monsters;  // id, x, z, hp
        SelectTargetType type;
        const char* want;
    };
    const std::vector<Case> cases = {
        // Same distance: the first in table order stays (a later one must be strictly nearer).
        {"tie", {{"m1", 13, 10, 100}, {"m2", 7, 10, 100}}, SelectTargetType::Distance, "m1"},
        {"nearer", {{"m1", 14, 10, 100}, {"m2", 12, 10, 100}}, SelectTargetType::Distance, "m2"},
        // Squared 150 from the point is near, 151 is not: the near one wins even with more hit points.
        {"near150", {{"far", 10, 22.3f, 10}, {"near", 10 + 12.247449f, 10, 90}}, SelectTargetType::HP_Distance, "near"},
        {"far151", {{"a", 10 + 12.288206f, 10, 90}, {"b", 10, 23, 10}}, SelectTargetType::HP_Distance, "b"},
        // Out of range (500) is never chosen.
        {"range", {{"out", 10, 600, 1}}, SelectTargetType::HP_Distance, ""},
    };
    for (const Case& c : cases) {
        world.monsters.clear();
        for (const auto& [id, x, z, hp] : c.monsters) Monster(id, 0, x, z, hp);
        BaseController* got = ai->getTargetMonster(0, &centre, 500, false, c.type, false, false, "");
        EXPECT_EQ(got ? got->FighterID : std::string(), c.want) << c.name;
    }
}

// In PK mode without a monster, the first hostile player whose info has arrived is the target; a
// nearer one the client knows nothing of yet is passed over.
TEST_F(AutoPlay, APkTargetIsAHostilePlayerWhoseInfoHasArrived) {
    RoleInfo role;
    role.pk_state = 1;
    PlayerManager::characterInfo = &role;
    const PointZ centre(10, 10);
    BaseController* unknown = Spawn("unknown", eObjectType::RemoteCharacter, 11, 10);
    BaseController* known = Spawn("known", eObjectType::RemoteCharacter, 14, 10);
    for (BaseController* bc : {unknown, known}) bc->SetAllianceType(::AllianceType::EnemyCharacter);
    world.remotes = {unknown, known};
    world.remoteInfo = {known};
    BaseController* got = ai->getTargetMonster(0, &centre, 500, false, SelectTargetType::Distance, false, false, "");
    EXPECT_EQ(got ? got->FighterID : std::string(), "known");
    world.remoteInfo = {};
    got = ai->getTargetMonster(0, &centre, 500, false, SelectTargetType::Distance, false, false, "");
    EXPECT_EQ(got, nullptr) << "no player with info: no target";
    PlayerManager::characterInfo = nullptr;
}

TEST_F(AutoPlay, PointOffsetsStayWithinHalfTheRange) {
    engine::Random::InitState(7);
    bool sawUp = false, sawDown = false;
    for (int i = 0; i < 2000; ++i) {
        const engine::Vector2 p = AIActAutoGame::GetNewOffsetPos({50, 50}, 3);
        ASSERT_LE(std::fabs(p.x - 50), 1.5f + 1e-5f);
        const float dy = p.y - 50;
        ASSERT_NEAR(std::fabs(dy), 1.5f, 1e-5f) << "dy is always plus or minus half the range";
        (dy > 0 ? sawUp : sawDown) = true;
    }
    EXPECT_TRUE(sawUp && sawDown);
}

TEST_F(AutoPlay, AutoFightStartsAtTheNearestPointByManhattanDistance) {
    // Points at Manhattan distances 10, 4 and 4 from the player (10, 10): the later tie wins.
    AIActAutoGame act(1, 1, {{20, 10}, {12, 12}, {8, 8}}, 500, false);
    act.active();
    EXPECT_EQ(act._curPosIdx, 2);
    // A start point of (0, 0) ignores the list.
    AIActAutoGame none(0, 0, {{20, 10}}, 500, false);
    EXPECT_TRUE(none._v2Pos.empty());
}

// The drop the joystick walk picks up: only where drops fly to the player, with drops on the
// ground and room in the bag; the search goes out with the asked distance.
TEST_F(AutoPlay, NearestDropOnlyOnFlyDropMapsWithDropsAndRoomInTheBag) {
    LoadConfigManager::ResetTables();
    config_tables_test::Store<T_base_map>("MapContainer", "MAP_ID,TYPE\n7,2\n8,1\n");
    engine::Ref<engine::GameObject> host = engine::GameObject::Create("Map");
    MapManager* maps = host->AddComponent<MapManager>().get();
    ASSERT_EQ(MapManager::Instance(), maps);
    world.nearDrop = AIDropView{"d_1", 3, 4};
    struct Case {
        const char* name;
        int32_t map;
        size_t drops;
        int32_t grids;
        bool found;
    } cases[] = {
        {"fly-drop map", 7, 1, 1, true},
        {"plain map", 8, 1, 1, false},
        {"no drops", 7, 0, 1, false},
        {"full bag", 7, 1, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        maps->currentId = c.map;
        world.dropCount = c.drops;
        world.bagEmptyGrids = c.grids;
        world.searches.clear();
        const std::optional<AIDropView> d = ai->GetNearestItemDrop(2);
        EXPECT_EQ(d.has_value(), c.found);
        if (c.found) {
            EXPECT_EQ(d->DropID, "d_1");
            ASSERT_EQ(world.searches.size(), 1u);
            EXPECT_EQ(world.searches[0], std::make_pair(2, 0));
        } else {
            EXPECT_TRUE(world.searches.empty());
        }
    }
    engine::DestroyImmediate(host);
    LoadConfigManager::ResetTables();
}

TEST_F(AutoPlay, KillLoopCountsItsKills) {
    AIActKillMon three(0, 3, 0, 0, false, false, false, 0, SelectTargetType::HP_Distance, 0, nullptr, false);
    three.onKillMon(2);
    EXPECT_EQ(three._curCnt, 2);
    auto finishesWithin = [&](AIActKillMon& act, double seconds) {
        for (; seconds > 0; seconds -= 0.05) {
            if (act._onProcess()) return true;
            clock_->AdvanceReal(0.05);
        }
        return false;
    };
    EXPECT_FALSE(finishesWithin(three, 1.0));
    three.onKillMon(3);
    // The pick scheduled by the stop comes due 100 ms later; the step after it ends the act.
    EXPECT_TRUE(finishesWithin(three, 0.3)) << "the third kill closes the goal";

    int ended = 0;
    AIActKillMon forever(0, -1, 0, 0, false, false, false, 0, SelectTargetType::HP_Distance, 0, [&] { ++ended; }, false);
    forever.onKillMon(99);
    EXPECT_EQ(forever._curCnt, 0) << "kill reports change nothing";
    EXPECT_FALSE(finishesWithin(forever, 1.0));
    EXPECT_EQ(ended, 0);
}

// The next pick is due 100 ms after a finished sub-act to the millisecond, however long the
// client has been running (past 2^24 ms a float timer would drop the odd millisecond).
TEST_F(AutoPlay, TheNextPickIsDueAHundredMillisecondsLaterAfterHoursOfPlay) {
    AIActKillMon act(0, 3, 0, 0, false, false, false, 0, SelectTargetType::HP_Distance, 2.5f, nullptr, false);
    for (double at : {1.0, 16777.217, 36000.001}) {
        clock_->AdvanceReal(at - (TimerManager::Main().getTimer() / 1000.0));
        clock_->BeginFrame();
        const int32_t now = TimerManager::Main().getTimer();
        act._onSubActFinish(nullptr);
        EXPECT_EQ(act._updateSubActTm, now + 100) << now;
    }
}

TEST_F(AutoPlay, CrossMapMoveToANearPointArrivesInItsFirstStep) {
    int reached = 0;
    // One unit away on the current map: arrival at once, the instance asked for once.
    AIActCrossMapMove act(0, 0, 11 * 25, 10 * 25, 0, 77, "", [&] { ++reached; });
    major->SetPosition(engine::Vector3(10.5f, 0, 10));
    EXPECT_TRUE(act.process());
    EXPECT_EQ(reached, 1);
    EXPECT_EQ(world.entered, (std::vector<int32_t>{77}));
    act.onReachPos();
    EXPECT_EQ(world.entered.size(), 1u) << "the instance request goes once";

    // A non-numeric monster id is no monster.
    AIActCrossMapMove spot(0, 0, 0, 0, 0, 0, "12x", nullptr);
    EXPECT_EQ(spot.killMonsterID, 0);
}

TEST_F(AutoPlay, EscortFollowKeepsOneCrossMapMoveWaitingAndStopsWhenLeftBehind) {
    world.cart = Spawn("cart", eObjectType::Monster, 10.9f, 10);  // 0.81 squared from the player
    ai->doAct(std::make_unique<AIActFollow>(major, 3, engine::Vector3(500, 0, 500), 0.1f, 1.0f));
    for (int i = 0; i < 10; ++i) {
        clock_->AdvanceReal(0.15);
        clock_->BeginFrame();
        ai->process();
    }
    EXPECT_EQ(ai->StackSize(), 1u) << "beside the cart one cross-map move waits, not one per check";
    EXPECT_TRUE(ai->running());

    // The cart 1.1 ahead after following: auto-play stops and a move to the cart is pushed.
    world.cart->SetPosition(engine::Vector3(11.1f, 0, 10));
    auto* follow = dynamic_cast<AIActFollow*>(ai->curAct());
    ASSERT_NE(follow, nullptr);
    clock_->AdvanceReal(0.15);
    clock_->BeginFrame();
    ai->process();
    EXPECT_TRUE(ai->IsStop());
    EXPECT_FALSE(follow->canFollow);
    EXPECT_EQ(follow->waitingSubActs(), 1u);
}

// ---------------------------------------------------------------- followers

TEST_F(AutoPlay, MagicWeaponCirclesItsMasterAndFollowsWhenItRuns) {
    // Follow moves keep half a second from the last one, which was at time 0.
    Pass(1);
    engine::Ref<engine::GameObject> go = engine::GameObject::Create("weapon");
    bodies.push_back(go);
    ElfController* elf = go->AddComponent<ElfController>().get();
    elf->ObType = eObjectType::Elf;
    elf->ElfType = eElfType::Magic;
    elf->MainObject = go;
    elf->CacheTrans = go->transform();
    elf->InitComponents();
    elf->IsInitial = true;
    elf->components->master = major;
    // The states find their follower AI in the follower's followAI slot.
    elf->components->followAI = std::make_unique<ElfFollowerAI>(elf);
    auto& ai = static_cast<ElfFollowerAI&>(*elf->components->followAI);
    ai.InitAI();
    EXPECT_EQ(ai.curState, eFollowState::SURROUND);
    ai.ChangeState(eFollowState::IDLE);
    EXPECT_EQ(ai.curState, eFollowState::SURROUND) << "a magic weapon has no idle state";
    // Entering took one 5-degree step; each frame another, at radius 1 around the master (10, 10).
    for (int i = 0; i < 17; ++i) ai.Update();
    const engine::Vector3 p = elf->Position();
    EXPECT_NEAR(std::hypot(p.x - 10, p.z - 10), 1.0f, 1e-4f);
    EXPECT_NEAR(std::atan2(p.z - 10, p.x - 10) * 180 / M_PI, 90.0, 1e-3);
    major->ObState = ObjectState::Run;
    ai.Update();
    EXPECT_EQ(ai.curState, eFollowState::FOLLOW);
}

TEST_F(AutoPlay, PartnerFarFromItsMasterIsPlacedOnItAndIdlesUntilItsTimeIsUp) {
    Pass(1);
    BaseController* partner = Spawn("partner", eObjectType::Partner, 40, 40);  // squared 1800 from the master
    partner->components->master = major;
    partner->components->followAI = std::make_unique<PartnerFollowerAI>(partner);
    auto& ai = static_cast<PartnerFollowerAI&>(*partner->components->followAI);
    ai.InitAI();
    EXPECT_EQ(ai.curState, eFollowState::IDLE);
    // Far: follow at once; beyond the shift distance it is placed on the master.
    ai.Update();
    EXPECT_EQ(ai.curState, eFollowState::FOLLOW);
    EXPECT_EQ(partner->Position().x, major->Position().x);
    EXPECT_EQ(partner->Position().z, major->Position().z);
    // Next to the master it idles; the idle time (15 to 20 s) then sends it to follow again.
    ai.Update();
    EXPECT_EQ(ai.curState, eFollowState::IDLE);
    Pass(14.9);
    ai.Update();
    EXPECT_EQ(ai.curState, eFollowState::IDLE);
    Pass(5.2);
    ai.Update();
    EXPECT_EQ(ai.curState, eFollowState::FOLLOW);
}

// The skill pickers get what identifies the follower: the partner its id, the summon its first
// configured skill (a patched picker may use them; the compiled one reads the records itself).
TEST_F(AutoPlay, FollowerSkillPickersAreHandedThePartnerIdAndTheSummonsFirstSkill) {
    BaseController* partner = Spawn("partner", eObjectType::Partner, 11, 10);
    BaseController* summon = Spawn("summon", eObjectType::Summon, 12, 10);
    auto savedId = CombatWorldLinks::PartnerID;
    auto savedSkills = CombatWorldLinks::SummonSkillIds;
    CombatWorldLinks::PartnerID = [&](const BaseController& bc) { return &bc == partner ? 3021 : 0; };
    CombatWorldLinks::SummonSkillIds = [&](const BaseController& bc) {
        return &bc == summon ? std::vector<int32_t>{710, 711} : std::vector<int32_t>{};
    };
    constexpr const char* kPartnerSlot = "__SkillMgr__GetPartnerNextSKillId_Int32_Int32__Delegate";
    constexpr const char* kSummonSlot = "__SkillMgr__GetSummonNextSkillId_Int32_Int32__Delegate";
    std::vector<int32_t> partnerArgs, summonArgs;
    ASSERT_TRUE(hotfix::FillSlot<int32_t(void*, int32_t)>(kPartnerSlot, [&](void*, int32_t id) {
        partnerArgs.push_back(id);
        return 41;
    }));
    ASSERT_TRUE(hotfix::FillSlot<int32_t(void*, int32_t)>(kSummonSlot, [&](void*, int32_t id) {
        summonArgs.push_back(id);
        return 42;
    }));
    PartnerFollowerAI partnerAI(partner);
    SummonAI summonAI(summon);
    const int32_t partnerSkill = partnerAI.GetNextSkillId();
    const int32_t summonSkill = summonAI.GetNextSkillId();
    hotfix::ClearSlot(kPartnerSlot);
    hotfix::ClearSlot(kSummonSlot);
    CombatWorldLinks::PartnerID = savedId;
    CombatWorldLinks::SummonSkillIds = savedSkills;
    EXPECT_EQ(partnerSkill, 41);
    EXPECT_EQ(summonSkill, 42);
    EXPECT_EQ(partnerArgs, std::vector<int32_t>{3021});
    EXPECT_EQ(summonArgs, std::vector<int32_t>{710});
}

// A kill step offered no skill at all (no normal attack on the pad, every slot locked) gives up
// after ten seconds of game time and stops the auto-play, instead of standing by its target for ever.
TEST_F(AutoPlay, AKillStepWithNothingToCastStopsTheAutoPlayAfterTenSeconds) {
    engine::Ref<engine::GameObject> reg = engine::GameObject::Create("registry");
    bodies.push_back(reg);
    PlayerManager* registry = reg->AddComponent<PlayerManager>().get();
    BaseController* wolf = Monster("wolf", 1102, 10.5f, 10);
    registry->AddRecipients(wolf->FighterID, wolf);
    ai->doAct(std::make_unique<AIActKillTarget>("wolf", false, false, true));
    Frames(9.5);
    EXPECT_TRUE(ai->running()) << "a skill may still come off its cooldown";
    Frames(1.0);
    EXPECT_FALSE(ai->running());
}

// ---------------------------------------------------------------- a monster run by the client

TEST_F(AutoPlay, StandaloneMonsterSeesOnlyTheMainPlayerWithinItsViewAndAStillMonsterOnlyIdles) {
    engine::Ref<engine::GameObject> reg = engine::GameObject::Create("registry");
    bodies.push_back(reg);
    PlayerManager* registry = reg->AddComponent<PlayerManager>().get();
    BaseController* mon = Spawn("wolf", eObjectType::Monster, 16, 10);  // 6 units from the player
    BaseController* other = Spawn("other", eObjectType::RemoteCharacter, 15, 10);
    registry->AddRecipients(major->FighterID, major);
    registry->AddRecipients(other->FighterID, other);

    StandaloneMonsterAI ai(mon);
    const std::vector<int32_t> skills{7};
    ai.InitAIParams({16, 10}, 10, 1, 6, 0, 0, 1, &skills);
    EXPECT_EQ(ai.SearchNearTarget(1), major) << "exactly at the view distance is seen; other players never";
    ai.ViewDistance = 5.99f;
    EXPECT_EQ(ai.SearchNearTarget(1), nullptr);

    // A chase stops the skill's range short of the target, on the line toward the monster.
    ai.SelfTarget = major;
    ai.ChaseRaius = 100 * 0.1f * 0.8f;
    major->SetPosition(engine::Vector3(40, 0, 10));
    const engine::Vector2 chase = ai.GetChaseTargetPosition();
    EXPECT_NEAR(chase.x, 32, 1e-4);
    EXPECT_NEAR(chase.y, 10, 1e-4);

    // Without move speed (this bare monster records none) it has nothing but idling.
    ai.InitAI();
    Pass(1);
    ai.Update();
    ai.ChangeState(eMonsterAIState::FIGHT);
    EXPECT_EQ(ai.curState, eMonsterAIState::IDLE);
    EXPECT_FALSE(ai.CheckCanTransition(eMonsterAIState::PATROL));
    ai.Clear();
}

// A tap on a gather point asks the player's own range check (from its mount when riding) for a
// range of 1 around the point in grid units; out of it the player walks there first.
TEST_F(AutoPlay, ATappedGatherPointAsksThePlayersRangeOfOne) {
    std::unique_ptr<T_base_scene_monsterContainer> rows;
    T_base_scene_monster mon;
    mon.SCENE_MONSTER_ID = 2001, mon.MONSTER_TYPE = 11, mon.SCENE_TYPE = 0;
    config_test::Fill(rows, std::vector<std::pair<std::string, T_base_scene_monster>>{{"2001", mon}});
    LoadConfigManager::SceneMonsterContainer = rows.get();
    BaseController* point = Monster("g_1", 2001, 10.5f, 10);
    std::vector<std::pair<engine::Vector3, int>> asked;
    world.inRange = [&](engine::Vector3 p, int r) {
        asked.push_back({p, r});
        return false;
    };
    ai->ClickMonster(point);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].second, 1);
    EXPECT_FLOAT_EQ(asked[0].first.x, 10.5f * Astar::Scale);
    EXPECT_FLOAT_EQ(asked[0].first.z, 10.0f * Astar::Scale);
    EXPECT_TRUE(point->DieAction) << "out of range the player walks to the point, its gather move watching it";
    world.inRange = nullptr;
    LoadConfigManager::SceneMonsterContainer = nullptr;
}

}  // namespace

// The switch button takes a player only where the skill process's alliance rule calls it an enemy,
// so a patched rule reaches the button as it reaches the followers.
TEST_F(AutoPlay, TheSwitchButtonAsksTheSkillProcessWhoIsAnEnemy) {
    RoleInfo role;
    role.pk_state = 1;
    PlayerManager::characterInfo = &role;
    BaseController* foe = Spawn("foe", eObjectType::RemoteCharacter, 11, 10);
    foe->SetAllianceType(::AllianceType::EnemyCharacter);
    BaseAttrInfo foeAttr;
    foeAttr.level = 30;
    if (!foe->components->attr) foe->components->attr = std::make_unique<AttributeInfo>(foe);
    foe->components->attr->mBaseAttrib = &foeAttr;
    world.remotes = {foe};
    BaseController* got = ai->SwitchPlayer();
    EXPECT_EQ(got ? got->FighterID : std::string(), "foe");

    constexpr const char* kSlot =
        "__SkillProcess__CheckTargetAllianceMatch_BaseController_BaseController_Int32_Boolean__Delegate";
    std::vector<int> kinds;
    ASSERT_TRUE((hotfix::FillSlot<bool(void*, const BaseController*, const BaseController*, int)>(
        kSlot, [&kinds](void*, const BaseController*, const BaseController*, int kind) {
            kinds.push_back(kind);
            return false;
        })));
    ai->SwichRecord.clear();
    got = ai->SwitchPlayer();
    hotfix::ClearSlot(kSlot);
    EXPECT_EQ(got, nullptr) << "the patched rule calls nobody an enemy";
    EXPECT_FALSE(kinds.empty());
    for (int k : kinds) EXPECT_EQ(k, 1) << "asked for enemies";
    foe->components->attr->mBaseAttrib = nullptr;
    PlayerManager::characterInfo = nullptr;
}
