// The main player's own rules on the virtual clock against the game-server stand-in: the battle
// state and its reports, the death's revival offers, the around-data re-request, the position
// reports of a running player; and the pieces beside it: the joystick's dead zone, the drop
// layouts, the auto-run delays and the camera's view setting.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <cmath>
#include <thread>
#include <string>
#include <vector>

#include "../protocol_msgs/LoopbackFixture.h"
#include "common/GameEvents.h"
#include "features/role/RoleInfo.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/BaseController.h"
#include "world/entity/controller/Components.h"
#include "engine/Clock.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "platform/settings/Pad_SystemSetData.h"
#include "protocol/proto/combat.pb.h"
#include "world/combat/MakeUpMgr.h"
#include "world/combat/SkillBtnContainer.h"
#include "world/entity/AnimatorStateHelp.h"
#include "world/entity/controller/StateGraphInstance.h"
#include "world/entity/controller/StateParams.h"
#include "world/player/AutoGameManager.h"
#include "hotfix/FillSlot.h"
#include "hotfix/ILHFieldDelegateName.h"
#include "hotfix/Slot.h"
#include "world/player/DropItemManager.h"
#include "world/player/FreeLookCam.h"
#include "world/player/PlayController.h"
#include "world/player/QorxJoystick.h"
#include "world/player/SkillUIButton.h"
#include "uikit/UICamera.h"
#include "../world_scene/TableRows.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_general.h"
#include "core/data/GameConst.h"
#include "session/GameServices.h"
#include "session/LoginSession.h"
#include "world/scene/Astar.h"
#include "world/scene/MapManager.h"
#include "world/combat/CombatServices.h"
#include "world/combat/SkillMgr.h"
#include "world/combat/WorldServices.h"

namespace {

// Runs a live PlayController and the pieces around it on a clock the tests step by hand, and
// judges them by the messages a loopback server received, by calls into replaced hooks, or by
// public fields. PlayerWire has the server and a wired player, PlayerParts has just the engine
// runtime, and ComboResults has a player with a combo system but no server. Hooks, the role record
// pointer, game constants and config tables are process-wide and often point at a test's locals,
// so they are put back before those locals go. Game time moves with the frames asked for, while
// network delivery needs real waiting.
constexpr int32_t kSynPos = 2004, kReqAround = 2013, kBattleState = 3060, kReleaseSkill = 3002;

class PlayerWire : public Loopback {
protected:
    // The loopback base comes up first, since the player is created in its runtime. The controller
    // is then wired by hand in place of a scene load: object and transform go in before
    // InitComponents, and the state graph is started last, when the components and the animation
    // state it may need are in place.
    void SetUp() override {
        Loopback::SetUp();
        body = engine::GameObject::Create("Player");
        pc = body->AddComponent<PlayController>().get();
        pc->MainObject = body;
        pc->CacheTrans = body->transform();
        pc->InitComponents();
        pc->IsInitial = true;
        pc->AnimState = std::make_unique<AnimatorHelp::AnimatorStateHelp>();
        pc->sg->Start();
    }
    // MonsterCount is cleared here because the test that sets it captures a local by reference and
    // does not clear it itself. The player is destroyed while the loopback still stands, and the
    // check on body covers a test that has already destroyed it.
    void TearDown() override {
        PlayerHooks::MonsterCount = nullptr;
        if (body) engine::DestroyImmediate(body);
        Loopback::TearDown();
    }
    // Totals are cumulative over the whole test because nothing empties the received list in
    // between. That is why the expected numbers below climb, such as 1, 2, 3 and 4 in the
    // battle-state test, instead of starting again after each step.
    int Count(int32_t id) {
        int n = 0;
        for (const auto& f : server.Received()) n += f.id == id;
        return n;
    }
    // Frames of 0.05 s, then a short real-time wait (no game time) for the stand-in to read
    // what was sent.
    void Run(float seconds) {
        // Adding 0.5 rounds to the nearest frame count. A float quotient such as 2.9 / 0.05 can
        // come out just under 58, and plain truncation would then lose a whole frame and shift the
        // time limits that the tests probe closely.
        for (int i = 0; i < int(seconds / 0.05f + 0.5f); ++i) rt.Frames(1, 0.05f);
        Settle();
    }
    // Until the stand-in has received nothing new for 40 ms (at most 2 s of real time).
    void Settle() {
        size_t last = server.ReceivedCount();
        int quiet = 0;
        // The loop needs eight quiet rounds of 5 ms in a row, which makes the 40 ms, and 400
        // rounds cap it at 2 s. Reaching the cap raises no failure here; the caller's count check
        // then works with whatever has arrived.
        for (int i = 0; i < 400 && quiet < 8; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            // A frame of zero length lets per-frame work go on while the virtual clock stands
            // still, so waiting here cannot expire a battle state or bring a timer due.
            rt.Frames(1, 0.0f);
            const size_t now = server.ReceivedCount();
            // One new message sets the count back to zero, so a slow trickle keeps the wait going
            // instead of being cut off between two messages.
            quiet = now == last ? quiet + 1 : 0;
            last = now;
        }
    }
    engine::Ref<engine::GameObject> body;
    PlayController* pc = nullptr;
};

// Reports are counted at each turn: 1 for the first entry, 2 for the re-entry, 3 when the state
// lapses, 4 for a leave the server has not heard of. ServerBattle stays off until the test sets
// it, so the re-entry still differs from the server's view and goes out again.
TEST_F(PlayerWire, BattleStateLastsSixSecondsAndIsReportedWhenLocalOrServerDiffer) {
    pc->EnterBattleState();
    Run(5.5f);
    EXPECT_TRUE(pc->IsInBattleState());
    EXPECT_EQ(Count(kBattleState), 1);
    pc->EnterBattleState();  // a new entry restarts the 6 s: still on 5.5 s later
    Run(5.5f);
    EXPECT_TRUE(pc->IsInBattleState());
    EXPECT_EQ(Count(kBattleState), 2) << "on again while the server never said on";
    // This brings the time since the second entry to 5.5 + 1.0 = 6.5 s, past the six seconds, so
    // the state ends by itself and that end is the third report.
    Run(1.0f);
    EXPECT_FALSE(pc->IsInBattleState());
    EXPECT_EQ(Count(kBattleState), 3);
    pc->ServerBattle = true;  // the server thinks it is on: leaving again is reported
    pc->LeaveBattleState();
    Run(0.1f);
    EXPECT_EQ(Count(kBattleState), 4);
}

// MajorDead reads the battle type and the cross-boss flag from the shared role record, so each
// case only rewrites that record and dies again. The chat line is owed in all six cases. The tip
// depends on both fields: type 1 shows it, but the same type inside a cross-boss copy does not.
TEST_F(PlayerWire, DeathOffersRevivalByTheRolesCopyAndBattleType) {
    RoleInfo role;
    PlayerManager::characterInfo = &role;
    std::vector<std::string> tips, lines;
    int transformDeaths = 0;
    PlayerHooks::ShowDeathTip = [&](const std::string& killer) { tips.push_back(killer); };
    PlayerHooks::SystemChatLine = [&](const std::string& text) { lines.push_back(text); };
    PlayerHooks::NoteTransformDeath = [&] { ++transformDeaths; };
    struct Case {
        int battle;
        bool crossBoss;
        bool tip;        // the death tip (revival here or at the birth point)
        int transform;  // noted transformation deaths
    } cases[] = {{1, false, true, 0}, {7, false, true, 0}, {21, false, false, 0}, {22, false, false, 0},
                 {23, false, false, 1}, {1, true, false, 0}};
    // The hooks append to the same locals throughout, so the lists and the counter are emptied
    // before each death. Without that the second case would already see two chat lines.
    for (const Case& c : cases) {
        tips.clear();
        lines.clear();
        transformDeaths = 0;
        role.PlayerBattleType = c.battle;
        role.IsInCrossBossCopy = c.crossBoss;  // a count-down offers the revival there
        pc->MajorDead(1, 0, 0, "Wolf", "m_1");
        EXPECT_EQ(tips.size(), c.tip ? 1u : 0u) << c.battle << " " << c.crossBoss;
        if (c.tip) EXPECT_EQ(tips[0], "Wolf");
        EXPECT_EQ(lines.size(), 1u) << "the death's chat line";
        EXPECT_EQ(transformDeaths, c.transform) << c.battle;
        EXPECT_FALSE(pc->IsInBattleState());
    }
    // These hooks hold references to this test's locals and characterInfo points at a role on its
    // stack. Left in place, they would dangle for whichever test runs next.
    PlayerHooks::ShowDeathTip = nullptr;
    PlayerHooks::SystemChatLine = nullptr;
    PlayerHooks::NoteTransformDeath = nullptr;
    PlayerManager::characterInfo = nullptr;
}

// Three effects of Relive are told apart by varying two inputs. Hit points are refilled in each
// case, make-up buffs are removed when the body shape is MakeUp, and the shown players are
// recounted when the controller is initialised. The last case, MakeUp but not initialised, still
// drops the make-up and refills to 120 yet recounts nothing.
TEST_F(PlayerWire, RevivalRefillsHitPointsDropsTheMakeUpAndRecountsTheShownPlayersOnlyOnceInitialised) {
    RoleInfo role;
    role.HP = 0;
    role.Max_HP = 120;
    PlayerManager::characterInfo = &role;
    int makeUps = 0, recounts = 0;
    PlotHooks::RemoveAllMakeUpBuff = [&](PlayController&) { ++makeUps; };
    WorldObjectHooks::RefreshShownPlayers = [&] { ++recounts; };
    MakeUpMgr::Of(pc);  // made by the first transformation
    struct Case {
        eBodyShape shape;
        bool initial;
        int makeUps, recounts;
    } cases[] = {{eBodyShape::MakeUp, true, 1, 1}, {eBodyShape::Normal, true, 0, 1}, {eBodyShape::MakeUp, false, 1, 0}};
    for (const Case& c : cases) {
        makeUps = recounts = 0;
        // Hit points go back to zero each round, since the previous revival left them at 120 and
        // the check would otherwise pass without a refill.
        role.HP = 0;
        pc->BodyShape = c.shape;
        pc->IsInitial = c.initial;
        pc->Relive(0, 0);
        EXPECT_EQ(role.HP, 120);
        EXPECT_EQ(makeUps, c.makeUps) << int(c.shape) << " " << c.initial;
        EXPECT_EQ(recounts, c.recounts) << int(c.shape) << " " << c.initial;
    }
    // The last case leaves the controller uninitialised; the flag is restored so that teardown
    // meets it in the state SetUp gave it.
    pc->IsInitial = true;
    PlotHooks::RemoveAllMakeUpBuff = nullptr;
    WorldObjectHooks::RefreshShownPlayers = nullptr;
    PlayerManager::characterInfo = nullptr;
}

// DragPos compares the map it is given with MapManager's current one. Equal ids only place the
// player, with x and z divided by Astar::Scale, while a different id goes through the map change,
// which shows as a new MapID in PlayerMapInfo.
TEST_F(PlayerWire, AServerPullMovesOnTheSameMapAndChangesMapOtherwiseTellingTheMinimapEachTime) {
    MapManager& maps = MapManager::CreateInstance();
    // Setting the current id by hand is what makes the first pull, to map 7, count as one on the
    // same map; no map is loaded here.
    maps.currentId = 7;
    std::vector<int32_t> told;
    MapManager::MiniMapChangeMap = [&](int32_t id) { told.push_back(id); };
    pc->DragPos(7, 250, 500, false);
    EXPECT_NEAR(pc->Position().x, 250 / Astar::Scale, 1e-4);
    EXPECT_NEAR(pc->Position().z, 500 / Astar::Scale, 1e-4);
    EXPECT_EQ(told, std::vector<int32_t>{7});
    EXPECT_NE(maps.PlayerMapInfo().MapID, 7) << "the same map is not a map change";

    LoginSession::IsChangingMap = true;  // during a change only the server's own check pulls
    // Both values of the last argument are tried with the changing flag up. The checks after them
    // hold for the pair together: the minimap has still been told of 7 alone and the map id has
    // not become 9.
    pc->DragPos(9, 0, 0, false);
    pc->DragPos(9, 0, 0, true);
    EXPECT_EQ(told, std::vector<int32_t>{7});
    EXPECT_NE(maps.PlayerMapInfo().MapID, 9);
    LoginSession::IsChangingMap = false;

    // The same call that did nothing a moment ago now changes the map, which shows that the
    // changing flag alone held it back.
    pc->DragPos(9, 0, 0, false);
    EXPECT_EQ(maps.PlayerMapInfo().MapID, 9);
    EXPECT_EQ(told, (std::vector<int32_t>{7, 9}));
    MapManager::MiniMapChangeMap = nullptr;
    MapManager::DestroyInstance();
}

// The learning levels come from a config row, "10,20", and a level-up is compared with the listed
// values themselves, not with a range. Levels 9, 11 and 19 lie beside or between them and send
// nothing; 20 is listed and sends one request of each kind.
TEST_F(PlayerWire, ALevelThatTeachesSkillsAsksForTheSkillDataAndItsPlacesAgain) {
    constexpr int32_t kGetSkillData = 6301, kGetSkillPosData = 6325;
    LoadConfigManager::ResetTables();
    // The row has to be stored before InitialGeneralGameConst runs, as the constants are read from
    // the table there, and the player finds them through GameServices::GameConst.
    scene_test::Store("generalContainer", T_base_general::Desc(), {{{"KEY", "skilllearnlevel"}, {"VALUE", "10,20"}}});
    GameConst consts;
    consts.InitialGeneralGameConst();
    GameServices::GameConst = &consts;
    // The event's type argument is spelled out because the payload type belongs to the event's
    // signature; the later call passes 20u for the same reason.
    for (uint32_t level : {9u, 11u, 19u}) GameEvents::TriggerCheckEvent<uint32_t>(eGameEventTypes::MainPlayerLevelUp, level);
    Settle();
    EXPECT_EQ(Count(kGetSkillData), 0);
    EXPECT_EQ(Count(kGetSkillPosData), 0);
    GameEvents::TriggerCheckEvent<uint32_t>(eGameEventTypes::MainPlayerLevelUp, 20u);
    Settle();
    EXPECT_EQ(Count(kGetSkillData), 1);
    EXPECT_EQ(Count(kGetSkillPosData), 1);
    // The constants live on this test's stack, so the shared pointer is dropped before they go,
    // and the stored row is removed so that later tests do not inherit these levels.
    GameServices::GameConst = nullptr;
    LoadConfigManager::ResetTables();
}

// lastCheckMonsterTime has three meanings: 0 is untouched, -1 is cancelled because monsters were
// present, and another value is a pending check. A call without monsters arms the check from -1
// but leaves the initial 0 alone, so the test has to pass through a moment with one monster before
// it can see a request.
TEST_F(PlayerWire, SkillReleasesWithoutMonstersAskForTheSurroundingsThreeSecondsLater) {
    int monsters = 0;
    PlayerHooks::MonsterCount = [&] { return monsters; };
    pc->ResetCheckMonster();
    EXPECT_EQ(pc->lastCheckMonsterTime, 0) << "the initial value is neither pending nor cancelled";
    monsters = 1;
    pc->ResetCheckMonster();
    EXPECT_EQ(pc->lastCheckMonsterTime, -1);
    monsters = 0;
    pc->ResetCheckMonster();
    // The wait is split around the three-second limit: after 2.9 s nothing has gone out, and after
    // 3.1 s there is one request. Four more seconds then show that the check does not arm itself
    // again.
    Run(2.9f);
    EXPECT_EQ(Count(kReqAround), 0);
    Run(0.2f);
    EXPECT_EQ(Count(kReqAround), 1);
    Run(4);
    EXPECT_EQ(Count(kReqAround), 1) << "once";
}

// The player turns on the spot, so the changing yaw alone has to cause the reports. Twenty frames
// of 3 degrees make 60 degrees in one second.
TEST_F(PlayerWire, StandingSendsNoPositionAndTurningWhileRunningSendsOnePerTick) {
    Run(1);
    EXPECT_EQ(Count(kSynPos), 0) << "idle";
    ASSERT_TRUE(pc->sg->GoToState("run", EmptyCommonStateParams::Allocate()));
    float yaw = 0;
    for (int i = 0; i < 20; ++i) {  // 1 s of 0.05 s frames, the yaw changing each frame
        yaw += 3;
        body->transform()->SetLocalEulerAngles({0, yaw, 0});
        rt.Frames(1, 0.05f);
    }
    Settle();
    const int sent = Count(kSynPos);
    // The count is held to a band because a tick can only fall on a frame. A tick on every second
    // frame would give 10 reports in the 20 frames, and a slip of one or two either way must not
    // fail the test.
    EXPECT_GE(sent, 7) << "about one per 0.1 s tick";
    EXPECT_LE(sent, 11) << "not one per frame (20)";
}

// While the loading screen loads no position goes out, and nothing is remembered of it: the
// same position is reported once loading is over.
TEST_F(PlayerWire, NoPositionGoesOutWhileTheLoadingScreenLoads) {
    bool busy = true;
    // The hook reads the local through a reference, so setting busy to false later changes its
    // answer without installing it again.
    PlayerHooks::LoadingScreenBusy = [&busy] { return busy; };
    body->transform()->SetPosition({2, 0, 3});
    EXPECT_FALSE(pc->SendSynPos(true, 0));
    Settle();
    EXPECT_EQ(Count(kSynPos), 0);
    busy = false;
    EXPECT_TRUE(pc->SendSynPos(true, 0));
    Settle();
    EXPECT_EQ(Count(kSynPos), 1);
    PlayerHooks::LoadingScreenBusy = nullptr;
}

// Taking the joystick ends the automatic use of treasure maps, in either play mode.
TEST_F(PlayerWire, AJoystickPressEndsTheAutomaticTreasureMaps) {
    RoleInfo role;
    PlayerManager::characterInfo = &role;
    for (const bool autoMode : {false, true}) {
        pc->ChangeGameAiMode(autoMode);
        // The setting is switched on again for each mode, because the press of the first round has
        // already switched it off and the second would otherwise prove nothing.
        role.AutoUseTreasureMap(true);
        pc->On_JoystickMoveStart();
        EXPECT_FALSE(role.AutoUseTreasureMap()) << (autoMode ? "auto" : "hand");
    }
    PlayerManager::characterInfo = nullptr;
}

// The joystick axis turns with the camera's yaw (up walks away from the camera); a follower's
// first push only stops following (one C_TEAM_FOLLOW 0, the axis dropped); a stunned player's
// release reports no end of move and keeps its state.
TEST_F(PlayerWire, TheJoystickTurnsWithTheCameraAFollowersFirstPushStopsFollowingAndAStunHoldsTheRelease) {
    // The rotation takes (x, y) to (x cos yaw + y sin yaw, y cos yaw - x sin yaw). At 90 degrees a
    // push up, (0, 1), becomes (1, 0), and a push right, (1, 0), becomes (0, -1). The comparison
    // allows 1e-5 because the sine and cosine of these angles are not exact in floats; the release
    // must give exactly zero.
    float yaw = 0;
    PlayerHooks::CameraYaw = [&yaw] { return yaw; };
    struct Case {
        float yaw;
        engine::Vector2 axis, dir;
    };
    const Case cases[] = {{0, {0, 1}, {0, 1}}, {90, {0, 1}, {1, 0}}, {90, {1, 0}, {0, -1}}, {180, {0, 1}, {0, -1}},
                          {-90, {0, 1}, {-1, 0}}};
    for (const Case& c : cases) {
        yaw = c.yaw;
        pc->On_JoystickMove(c.axis);
        EXPECT_NEAR(pc->_joyStickDir.x, c.dir.x, 1e-5f) << c.yaw;
        EXPECT_NEAR(pc->_joyStickDir.y, c.dir.y, 1e-5f) << c.yaw;
        pc->On_JoystickMoveEnd();
        EXPECT_EQ(pc->_joyStickDir, engine::Vector2(0, 0));
    }
    // With the yaw back at zero the axis passes through unturned, so the follower checks below can
    // compare it exactly.
    yaw = 0;
    Settle();

    const int32_t follow = NetSocket::ClientHandler::GetMsgId("C_TEAM_FOLLOW");
    // The id is looked up by message name. Stopping here when the lookup gives no positive id
    // keeps a missing name from turning into a puzzling count further down.
    ASSERT_GT(follow, 0);
    pc->IsFollower = true;
    pc->On_JoystickMove({0, 1});
    EXPECT_FALSE(pc->IsFollower);
    EXPECT_EQ(pc->_joyStickDir, engine::Vector2(0, 0)) << "this push is not walked";
    pc->On_JoystickMove({0, 1});
    EXPECT_EQ(pc->_joyStickDir, engine::Vector2(0, 1)) << "the next one is";
    pc->On_JoystickMoveEnd();
    Settle();
    std::vector<std::vector<uint8_t>> follows;
    for (const auto& f : server.Received())
        if (f.id == follow) follows.push_back(f.payload);
    ASSERT_EQ(follows.size(), 1u);
    // Protobuf leaves a scalar of value zero out of the encoding, so a follow state of 0 reaches
    // the server as a message with no payload bytes.
    EXPECT_TRUE(follows[0].empty()) << "state 0";

    // The move reports as the map's home sends them.
    std::vector<engine::Vector3> reports;
    // The hook may already be filled at this point, so its value is kept and put back at the end
    // rather than cleared.
    const auto savedSynPath = WorldObjectHooks::SendSynPath;
    WorldObjectHooks::SendSynPath = [&reports](engine::Vector3 p, int) { reports.push_back(p); };
    body->transform()->SetPosition({4, 0, 6});
    pc->On_JoystickMoveEnd();
    EXPECT_EQ(reports, std::vector<engine::Vector3>{engine::Vector3(4, 0, 6)}) << "a standing player's release reports the end of the move";
    reports.clear();
    pc->ObState = ObjectState::Dizziness;
    // The player is moved before the stunned release, so a missing report cannot be explained by
    // the position being the same as the one just reported.
    body->transform()->SetPosition({5, 0, 6});
    pc->On_JoystickMoveEnd();
    EXPECT_TRUE(reports.empty()) << "no end-of-move report while stunned";
    EXPECT_EQ(pc->ObState, ObjectState::Dizziness);
    WorldObjectHooks::SendSynPath = savedSynPath;
    PlayerHooks::CameraYaw = nullptr;
}

// One-point paths are recognised by move type 0; other types that reach the hook are not counted.
// The same second of running is measured three times: before the combat mark, under it, and after
// it has lapsed.
TEST_F(PlayerWire, CombatFlagAddsAOnePointPathPerTickOfARunUntilItLapses) {
    int paths = 0;
    WorldObjectHooks::SendSynPath = [&](engine::Vector3, int movetype) { paths += movetype == 0; };
    ASSERT_TRUE(pc->sg->GoToState("run", EmptyCommonStateParams::Allocate()));
    // One second of running, 0.3 units a frame of 0.05 s.
    auto runOneSecond = [&] {
        // Position is set directly on the transform, 20 frames of 0.3 units for 6 units in all, so
        // the distance covered does not depend on the movement code or on map data.
        for (int i = 0; i < 20; ++i) {
            body->transform()->SetPosition(body->transform()->position() + engine::Vector3(0.3f, 0, 0));
            rt.Frames(1, 0.05f);
        }
    };
    runOneSecond();
    EXPECT_EQ(paths, 0) << "out of combat a run reports no path of its own";
    pc->MarkInCombat(10);
    EXPECT_TRUE(pc->IsCombatStats());
    runOneSecond();
    // The movement tick waits for more than 0.1 s of real time: with 0.05 s frames it comes
    // every third frame, about six times a second.
    EXPECT_GE(paths, 4) << "one per movement tick";
    EXPECT_LE(paths, 10) << "not one per frame (20)";
    // One of the ten marked seconds went by in the run above, so 9.1 more makes 10.1 s and puts
    // the mark just past its end.
    Run(9.1f);
    EXPECT_FALSE(pc->IsCombatStats()) << "ten seconds after the mark";
    // The player is still in the run state while that time passes and may have added paths before
    // the mark lapsed, so counting starts afresh here.
    paths = 0;
    runOneSecond();
    EXPECT_EQ(paths, 0);
    WorldObjectHooks::SendSynPath = nullptr;
}

// Both events are raised globally, with no reference to the player, so they reach it only through
// listeners the controller registered. The list event carries a pointer to the pad's list, and an
// empty list must replace the previous one rather than be ignored.
TEST_F(PlayerWire, SkillPadEventsReachTheSkillPartAndTheAutoFightButtonsUntilTheControllerGoes) {
    SkillBtnContainer a, b;
    a.skillId = 1001;
    b.skillId = 1002;
    SkillBtnList buttons{&a, &b}, none;
    // A transformation skill goes out as the player's release on itself.
    GameEvents::TriggerCheckEvent<int>(eGameEventTypes::MainPlayerUseMakeupSkill, 3001);
    GameEvents::TriggerCheckEvent<SkillBtnList*>(eGameEventTypes::MainPlayerUpdateAutoFightSkillList, &buttons);
    Settle();
    EXPECT_EQ(Count(kReleaseSkill), 1);
    EXPECT_EQ(pc->AutoFightList, buttons);
    GameEvents::TriggerCheckEvent<SkillBtnList*>(eGameEventTypes::MainPlayerUpdateAutoFightSkillList, &none);
    EXPECT_TRUE(pc->AutoFightList.empty()) << "the pad's empty list";

    // Destroying the player in mid-test must take its listeners along. One that stayed behind
    // would run on a destroyed controller when the same two events are raised again, and the
    // release total would rise to 2.
    engine::DestroyImmediate(body);
    GameEvents::TriggerCheckEvent<int>(eGameEventTypes::MainPlayerUseMakeupSkill, 3001);
    GameEvents::TriggerCheckEvent<SkillBtnList*>(eGameEventTypes::MainPlayerUpdateAutoFightSkillList, &buttons);
    Settle();
    EXPECT_EQ(Count(kReleaseSkill), 1) << "no listener outlives the controller";
}

// ---------------------------------------------------------------- beside the player

class PlayerParts : public ::testing::Test {
protected:
    // These tests get the engine runtime and its clock but no server and no player, so each one
    // creates the objects it needs and destroys them itself.
    engine::testing::RuntimeFixture rt;
};

// The dead zone is probed at its edge: offsets of 8 and 9 raise no move and 10 does. Offset, axis
// and the moving flag are written directly and Update is called by hand, so no touch input takes
// part.
TEST_F(PlayerParts, JoystickRaisesMovesOnlyOutsideItsDeadZone) {
    auto go = engine::GameObject::Create("Joystick");
    QorxJoystick* j = go->AddComponent<QorxJoystick>().get();
    std::vector<engine::Vector2> moves;
    j->onMove.Add(common::Delegate<engine::Vector2>([&](engine::Vector2 a) { moves.push_back(a); }));
    j->isJoystickMoving = true;
    struct Case {
        float offset;
        bool moves;
    } cases[] = {{8, false}, {9, false}, {10, true}};
    for (const Case& c : cases) {
        moves.clear();
        j->curOffset = {c.offset, 0, 0};
        j->joystickAxis = {c.offset / float(j->Radius), 0};
        j->Update();
        EXPECT_EQ(!moves.empty(), c.moves) << c.offset;
        if (c.moves) EXPECT_FLOAT_EQ(moves[0].x, 0.1f);
    }
    engine::DestroyImmediate(go);
}

// Picks alternate between two clusters centred at x = -2 and x = 2. The left one starts on its
// centre and then takes points one unit away; the right one starts with corners half a unit off on
// both axes, such as (1.5, 0.5). The eighteenth pick has an odd index, so it belongs to the right
// cluster, and it lands on that centre, (2, 0).
TEST_F(PlayerParts, FourPointLayoutAlternatesClustersWithWidthOneSpacingTwo) {
    DropItemManager::DropFourPointPosContainer layout(1, 2);
    const engine::Vector3 expected[] = {{-2, 0, 0}, {1.5f, 0, 0.5f}, {-3, 0, 0}, {2.5f, 0, 0.5f},
                                        {-2, 0, 1}, {2.5f, 0, -0.5f}, {-1, 0, 0}, {1.5f, 0, -0.5f}};
    std::vector<engine::Vector3> got;
    for (int i = 0; i < 18; ++i) got.push_back(layout.GetDropPos("d" + std::to_string(i)));
    for (size_t i = 0; i < 8; ++i) {
        EXPECT_FLOAT_EQ(got[i].x, expected[i].x) << i;
        EXPECT_FLOAT_EQ(got[i].z, expected[i].z) << i;
    }
    EXPECT_FLOAT_EQ(got[17].x, 2);
    EXPECT_FLOAT_EQ(got[17].z, 0);
}

// With width 2 the half width h is 1, and ring one is the four corners at plus or minus h,
// beginning at (1, 1). A place is held under the drop's name, which is why each call uses a new
// name and why removal is by name.
TEST_F(PlayerParts, PointLayoutFillsRingOneThenRingTwoAndReusesFreedPlaces) {
    DropItemManager::DropPiontPosContainer layout(2);  // h = 1
    const engine::Vector3 ring1[] = {{1, 0, 1}, {-1, 0, 1}, {-1, 0, -1}, {1, 0, -1}};
    for (int i = 0; i < 4; ++i) {
        const engine::Vector3 p = layout.GetDropPos("d" + std::to_string(i));
        EXPECT_FLOAT_EQ(p.x, ring1[i].x) << i;
        EXPECT_FLOAT_EQ(p.z, ring1[i].z) << i;
    }
    // Ring one is full when d1 gives up the second corner, (-1, 1). The next drop must take that
    // gap, and only the one after it may open ring two.
    layout.RemoveDropPos("d1");
    const engine::Vector3 reused = layout.GetDropPos("d4");
    EXPECT_FLOAT_EQ(reused.x, -1);
    EXPECT_FLOAT_EQ(reused.z, 1);
    const engine::Vector3 fifth = layout.GetDropPos("d5");
    EXPECT_FLOAT_EQ(fifth.x, 2) << "ring 2 starts at (2h, 0)";
    EXPECT_FLOAT_EQ(fifth.z, 0);
}

// A layout given back (its monster's drops gone) is cleared and is the next one handed out;
// one the pool never made is only cleared.
TEST_F(PlayerParts, LayoutsComeFromTheirPoolClearedAndGoBackOnDispose) {
    DropItemManager::DropPiontPosContainer* point = DropItemManager::DropPiontPosContainer::Allocate();
    ASSERT_NE(point, nullptr);
    // This Allocate takes no width, so the field is set by hand before places are asked for. Two
    // drops then make the container visibly used, which gives Dispose something to clear.
    point->width = 1;
    point->GetDropPos("a");
    point->GetDropPos("b");
    ASSERT_FALSE(point->allPos.empty());
    // The number lent out is read just before Dispose and compared afterwards, so the check holds
    // whatever other layouts the pool has out at the time.
    const int out = DropItemManager::DropPiontPosContainer::sPool.CountOut();
    point->Dispose();
    EXPECT_EQ(DropItemManager::DropPiontPosContainer::sPool.CountOut(), out - 1);
    DropItemManager::DropPiontPosContainer* again = DropItemManager::DropPiontPosContainer::Allocate();
    EXPECT_EQ(again, point) << "the container given back is handed out next";
    EXPECT_TRUE(again->allPos.empty());
    EXPECT_EQ(again->posIndex, 0);
    EXPECT_EQ(again->widthCount, 0);
    again->Dispose();

    // The four-point pool takes the spacing as an argument. The second Allocate passes 3 instead
    // of 2, so a recycled container that kept its old spacing would be noticed.
    DropItemManager::DropFourPointPosContainer* four = DropItemManager::DropFourPointPosContainer::Allocate(2);
    EXPECT_EQ(four->spaceDic, 2);
    four->dropWidth_ = 1;
    four->GetDropPos("a");
    EXPECT_EQ(four->allIndex, 1);
    four->Dispose();
    DropItemManager::DropFourPointPosContainer* next = DropItemManager::DropFourPointPosContainer::Allocate(3);
    EXPECT_EQ(next, four);
    EXPECT_EQ(next->allIndex, 0);
    EXPECT_TRUE(next->allPos.empty());
    EXPECT_EQ(next->spaceDic, 3);
    next->Dispose();

    DropItemManager::DropPiontPosContainer own(2);
    own.GetDropPos("a");
    const int before = DropItemManager::DropPiontPosContainer::sPool.CountOut();
    // This container lives on the stack. If Dispose put it into the pool, a later Allocate would
    // hand out an address that is gone after this test, so the lent-out count must not move.
    own.Dispose();
    EXPECT_TRUE(own.allPos.empty());
    EXPECT_EQ(DropItemManager::DropPiontPosContainer::sPool.CountOut(), before) << "not the pool's";
}

// Commands run strictly in queue order. At 1.5 s UseItem has passed its own one-second delay but
// stands behind CloseAllPanel, due at 2 s, so nothing runs. At 2.1 s both are due, and two updates
// bring the total to 2.
TEST_F(PlayerParts, AutoRunCommandsWaitTheirDelayAndTheQueueHoldsBehindItsHead) {
    AutoGameManager driver;
    GameEvents::TriggerCheckEvent(eGameEventTypes::StartAutoGame);
    ASSERT_TRUE(driver.IsAutoRunGame);
    // Switching on queues work of its own, so the queue is emptied to leave the two commands below
    // as the only ones whose delays are measured.
    driver.commands.clear();
    driver.PushAutoRunGameCommand(eAutoGameCommandType::CloseAllPanel);  // 2 s
    driver.PushAutoRunGameCommand(eAutoGameCommandType::UseItem);        // 1 s, behind it
    rt.Frames(1, 1.5f);
    driver.Update();
    EXPECT_EQ(driver.executed, 0) << "the head is not due, the one behind waits";
    rt.Frames(1, 0.6f);
    driver.Update();
    driver.Update();
    EXPECT_EQ(driver.executed, 2);
    driver.PushAutoRunGameCommand(eAutoGameCommandType::None);
    EXPECT_TRUE(driver.commands.empty()) << "no command for None";
    GameEvents::TriggerCheckEvent(eGameEventTypes::StopAutoGame);
    driver.PushAutoRunGameCommand(eAutoGameCommandType::MainTask);
    EXPECT_TRUE(driver.commands.empty()) << "discarded while off";
}

// The idle check of the auto-run driver, with its three steps answering as a test says: it comes
// more than 8 s of game time after the last check or the last frame with a queued command; it
// asks the instance step first, the main quest only when that says no, the line quest only when
// both say no; nothing is asked while a command waits.
TEST_F(PlayerParts, AutoRunIdleCheckEveryEightSecondsAsksInstanceThenMainThenLine) {
    struct Log {
        std::vector<std::pair<std::string, float>> asked;
        bool inInstance = false, mainTask = false, lineTask = true;
    } log;
    // Each step stands in for one method through its hotfix slot, noting its name and the game
    // time. The answer is read through a pointer to a member at the moment of the call, so
    // changing a flag in log later changes what an already published step says.
    struct Step final : hotfix::TypedReplacement<bool> {
        Step(Log* l, const char* n, bool Log::*a) : log(l), name(n), answer(a) {}
        bool Invoke(void*) const override {
            log->asked.emplace_back(name, engine::Time().time());
            return log->*answer;
        }
        Log* log;
        const char* name;
        bool Log::*answer;
    };
    const struct {
        const char* slot;
        const char* name;
        bool Log::*answer;
    } steps[] = {{"__AutoGameManager__HandleInCopyMapCondition_Boolean__Delegate", "instance", &Log::inInstance},
                 {"__AutoGameManager__HandleMainTask_Boolean__Delegate", "main", &Log::mainTask},
                 {"__AutoGameManager__HandleLineTask_Boolean__Delegate", "line", &Log::lineTask}};
    std::vector<hotfix::Slot*> slots;
    for (const auto& st : steps) {
        hotfix::Slot* slot = hotfix::ILHFieldDelegateName::Find(st.slot);
        ASSERT_NE(slot, nullptr) << st.slot;
        ASSERT_TRUE(slot->Publish(new Step(&log, st.name, st.answer)));
        slots.push_back(slot);
    }
    AutoGameManager driver;
    const auto names = [&log] {
        std::vector<std::string> out;
        for (const auto& [n, t] : log.asked) out.push_back(n);
        return out;
    };
    // Frames of a quarter second until the driver asks something, at most `seconds` long.
    const auto untilAsked = [&](float seconds) {
        // The loop ends as soon as something has been asked, and that includes entries left from
        // before. The caller has to empty log.asked first, or no frame runs at all. A quarter
        // second is exact in binary, so the times add up without drift.
        for (float t = 0; t < seconds && log.asked.empty(); t += 0.25f) {
            rt.Frames(1, 0.25f);
            driver.Update();
        }
    };
    rt.Frames(1, 0.25f);
    driver.StartAutoRunGame();
    EXPECT_EQ(names(), std::vector<std::string>{"main"}) << "switching on schedules the main quest at once";
    log.asked.clear();
    // With the starting answers, no to the instance and no to the main quest, this first idle
    // check goes through all three steps. Its time becomes the base from which the next interval
    // is measured.
    untilAsked(20);
    ASSERT_FALSE(log.asked.empty());
    float last = log.asked[0].second;
    EXPECT_EQ(names(), (std::vector<std::string>{"instance", "main", "line"}));

    struct Case {
        bool inInstance, mainTask;
        std::vector<std::string> asked;
    };
    const Case cases[] = {{true, true, {"instance"}}, {false, true, {"instance", "main"}}, {false, false, {"instance", "main", "line"}}};
    for (const Case& c : cases) {
        log.asked.clear();
        log.inInstance = c.inInstance;
        log.mainTask = c.mainTask;
        untilAsked(20);
        ASSERT_FALSE(log.asked.empty());
        EXPECT_EQ(names(), c.asked);
        // Time moves in quarter seconds and the interval must be exceeded, so the first possible
        // check comes 8.25 s after the last one. The upper bound of 8.3 admits that frame but not
        // the following one at 8.5.
        EXPECT_GT(log.asked[0].second - last, 8.0f);
        EXPECT_LE(log.asked[0].second - last, 8.3f);
        last = log.asked[0].second;
    }

    // A command queued 7 s after a check holds the next check back until 8 s after it has run.
    log.asked.clear();
    // Twenty-eight quarter-second frames are 7 s, one second short of the next check. The command
    // queued then has a delay of 2 s, so it is still waiting when the eight seconds run out.
    for (int i = 0; i < 28; ++i) {
        rt.Frames(1, 0.25f);
        driver.Update();
    }
    ASSERT_TRUE(log.asked.empty());
    driver.PushAutoRunGameCommand(eAutoGameCommandType::CloseAllPanel);
    const int before = driver.executed;
    float ran = 0;
    // At most 16 frames, or 4 s, are allowed for a delay of 2 s. The time is overwritten after
    // each update, so when the loop stops it holds the moment the command ran, from which the next
    // eight seconds count.
    for (int i = 0; i < 16 && driver.executed == before; ++i) {
        rt.Frames(1, 0.25f);
        driver.Update();
        ran = engine::Time().time();
    }
    EXPECT_EQ(driver.executed, before + 1);
    EXPECT_TRUE(log.asked.empty()) << "no check while the command waited, though 8 s had passed";
    untilAsked(20);
    ASSERT_FALSE(log.asked.empty());
    EXPECT_GT(log.asked[0].second - ran, 8.0f);
    EXPECT_LE(log.asked[0].second - ran, 8.3f);

    driver.StopAutoRunGame();
    log.asked.clear();
    // Twenty seconds is more than two full intervals, so a driver that still checked while
    // switched off would have been caught.
    untilAsked(20);
    EXPECT_TRUE(log.asked.empty()) << "switched off, it asks nothing";
    // The published steps point at this test's local log, so the slots are emptied before it goes
    // out of scope.
    for (hotfix::Slot* slot : slots) slot->Clear();
}

// Each command presses the screen of its own type and no other (the screens' homes set them).
TEST_F(PlayerParts, AutoRunCommandsPressTheirOwnScreens) {
    std::vector<std::string> pressed;
    AutoGameCommand::NpcTalk = [&pressed] { pressed.push_back("npc ok"); };
    AutoGameCommand::PlotTalk = [&pressed] { pressed.push_back("npc background"); };
    AutoGameCommand::CopyMapTalk = [&pressed] { pressed.push_back("enter map"); };
    AutoGameCommand::LineTalkReward = [&pressed] { pressed.push_back("green go buttons"); };
    // A null screen marks a command that must exist and run yet press nothing, since the upgrade
    // and pet commands have no panel or tip to act on here.
    const struct {
        eAutoGameCommandType type;
        const char* screen;
    } cases[] = {{eAutoGameCommandType::NpcTalk, "npc ok"},
                 {eAutoGameCommandType::PlotTalk, "npc background"},
                 {eAutoGameCommandType::CopyMapTalk, "enter map"},
                 {eAutoGameCommandType::LineTalkReward, "green go buttons"},
                 {eAutoGameCommandType::SkillUpgrade, nullptr},
                 {eAutoGameCommandType::CopyMapUsePet, nullptr}};
    for (const auto& c : cases) {
        pressed.clear();
        std::unique_ptr<AutoGameCommand> command = CommandFactory::CreateCommand(c.type);
        ASSERT_TRUE(command) << int(c.type);
        command->Excute();
        if (c.screen) {
            ASSERT_EQ(pressed.size(), 1u) << int(c.type);
            EXPECT_EQ(pressed[0], c.screen);
        } else {
            EXPECT_TRUE(pressed.empty()) << int(c.type) << ": no skill panel or dialog tip shows";
        }
    }
    // The four hooks are static members that write into the local list, so they are cleared
    // together before it is destroyed.
    AutoGameCommand::NpcTalk = AutoGameCommand::PlotTalk = AutoGameCommand::CopyMapTalk =
        AutoGameCommand::LineTalkReward = nullptr;
}

// Each command type is its own class with its own slots: a fix of one type's Excute or CheckTime
// replaces that type's alone.
TEST_F(PlayerParts, EachAutoRunCommandTypeTakesAFixOfItsOwn) {
    const struct {
        eAutoGameCommandType type;
        const char* cls;
        bool quick;  // due a second before its time, by a CheckTime of its own
    } cases[] = {
        {eAutoGameCommandType::MainTask, "AutoGame_ClickMainTask", false},
        {eAutoGameCommandType::ClickTutorial, "AutoGame_ClickTutorial", true},
        {eAutoGameCommandType::UseItem, "AutoGame_UseItem", true},
        {eAutoGameCommandType::NpcTalk, "AutoGame_ClikcNpc", false},
        {eAutoGameCommandType::PlotTalk, "AutoGame_PlotTalk", false},
        {eAutoGameCommandType::CopyMap, "AutoGame_CopyMap", false},
        {eAutoGameCommandType::SkillUpgrade, "AutoGame_SkillUpgrade", false},
        {eAutoGameCommandType::CopyMapTalk, "AutoGame_CopyMapTalk", false},
        {eAutoGameCommandType::CopyMapUsePet, "AutoGame_CopyMapUsePet", true},
        {eAutoGameCommandType::LineTalk, "AutoGame_LineTalk", false},
        {eAutoGameCommandType::LineTalkReward, "AutoGame_LineTalkReward", false},
        {eAutoGameCommandType::CloseAllPanel, "AutoGame_ClosePanel", false},
    };
    std::vector<std::string> ran;
    // All twelve Excute slots are filled before any command runs. A type that shared another's
    // slot would therefore log the wrong class name, not merely fail to log. The class names, odd
    // spellings included, are part of the slot names and have to match exactly.
    for (const auto& c : cases) {
        const std::string name = std::string("__") + c.cls + "__Excute_Void__Delegate";
        // The class name is captured by value because the replacement stays in its slot after this
        // loop step, while the reference to ran is good until the slots are cleared at the end.
        ASSERT_TRUE(hotfix::FillSlot<void(void*)>(name, [&ran, cls = std::string(c.cls)](void*) { ran.push_back(cls); }))
            << name;
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cls);
        ran.clear();
        std::unique_ptr<AutoGameCommand> command = CommandFactory::CreateCommand(c.type);
        ASSERT_TRUE(command);
        command->Excute();
        EXPECT_EQ(ran, std::vector<std::string>{c.cls});
        // Half a second before its time: only a quick one is due.
        command->ExcuteTime = engine::Time().realtimeSinceStartup() + 0.5;
        EXPECT_EQ(command->CheckTime(), c.quick);
        if (!c.quick) continue;
        const std::string check = std::string("__") + c.cls + "__CheckTime_Boolean__Delegate";
        ASSERT_TRUE(hotfix::FillSlot<bool(void*)>(check, [](void*) { return false; })) << check;
        // A time of zero is long past, so the built-in check would say the command is due. The
        // answer false can then come only from the replacement.
        command->ExcuteTime = 0;
        EXPECT_FALSE(command->CheckTime()) << "its own CheckTime took the fix";
        hotfix::ClearSlot(check);
    }
    for (const auto& c : cases) hotfix::ClearSlot(std::string("__") + c.cls + "__Excute_Void__Delegate");
}

// The setting runs along the fixed range from 4 to 15, and the map's limits are applied
// afterwards: value 1 gives 15 but is held to 12 where the map allows no more, and value 0 gives 4
// but is raised to 6 where the map's minimum is 6.
TEST_F(PlayerParts, CameraViewSettingMapsZeroAndOneToFourAndFifteenWithinTheMapLimits) {
    auto go = engine::GameObject::Create("Rig");
    FreeLookCam* rig = go->AddComponent<FreeLookCam>().get();
    struct Case {
        float value, minDist, maxDist, distance;
    } cases[] = {{0, 4, 15, 4}, {1, 4, 15, 15}, {1, 4, 12, 12}, {0, 6, 15, 6}};
    for (const Case& c : cases) {
        rig->InitCameraMaxParam(c.minDist, c.maxDist, 60, 15);
        rig->CameraSceneDraw(c.value);
        EXPECT_FLOAT_EQ(rig->CurCameraDist, c.distance) << c.value;
    }
    // Saving reverses the mapping over the same fixed range: (9.5 - 4) / (15 - 4) = 0.5. The
    // limits of the last case, 6 to 15, are still set, and measuring against them would give about
    // 0.39 instead. The value is stored as text in the six-decimal form of std::to_string.
    rig->CurCameraDist = 9.5f;
    rig->UpdateGameViewData();
    EXPECT_EQ(Pad_SystemSetData::Instance().GetData("GameView").value_or(""), std::to_string(0.5f));
    // Equal default and minimum distances leave the tilt as it is.
    rig->InitCameraMaxParam(12, 15, 60, 15);
    rig->m_TiltAngle = 33;
    rig->CurCameraDist = 12;
    rig->SetCurPrivotAngle();
    EXPECT_FLOAT_EQ(rig->m_TiltAngle, 33);
    engine::DestroyImmediate(go);
}

}  // namespace

namespace {

// Both delegates write into one list, so the order of swipe and release is checked along with
// their content. A swipe is held back until the finger lifts, then delivered before the release so
// that a target change can take effect ahead of it.
TEST_F(PlayerParts, SkillButtonDeliversAPendingSwipeBeforeItsReleaseAndReleasesOnDisable) {
    auto go = engine::GameObject::Create("Skill1");
    go->SetLayer(5);
    SkillUIButton* b = go->AddComponent<SkillUIButton>().get();
    b->SkillButtonID = 3;
    b->UseSwipeChangeTarget = true;
    std::vector<std::string> seen;
    b->OnSwipeOut.Add(common::Delegate<int>([&](int t) { seen.push_back("swipe " + std::to_string(t)); }));
    b->OnBtnUp.Add(common::Delegate<int, bool>(
        [&](int id, bool dis) { seen.push_back("up " + std::to_string(id) + (dis ? " disabled" : "")); }));
    struct Case {
        engine::Vector2 move;
        std::vector<std::string> events;
    } cases[] = {
        {{-30, -30}, {"swipe 1", "up 3"}},  // down and to the left
        {{30, 30}, {"swipe 2", "up 3"}},
        {{30, 0}, {"up 3"}},  // a horizontal swipe sets no target swipe
    };
    for (const Case& c : cases) {
        seen.clear();
        UICamera::TouchDownOn(go, 0);
        UICamera::TouchMove(0, UICamera::ScreenPointOf(go) + c.move);
        // The drag-out is called directly after the move, as the touches are simulated and this is
        // the step at which the button looks at how far the finger has gone.
        b->OnDragOut({});
        UICamera::TouchUpOn(go, 0);
        EXPECT_EQ(seen, c.events) << c.move.x << "," << c.move.y;
        // Touch 0 is used again in the next case, so its state is reset to keep one gesture from
        // running into another.
        UICamera::ResetInputState();
    }
    seen.clear();
    UICamera::TouchDownOn(go, 0);
    // The touch is still down here. Disabling must give the release with the disabled flag set,
    // because the later finger-up cannot be relied on to reach a disabled button.
    b->SetEnabled(false);
    EXPECT_EQ(seen, (std::vector<std::string>{"up 3 disabled"}));
    UICamera::ResetInputState();
    // A button disabled while nobody holds it reports the release as well.
    b->SetEnabled(true);
    seen.clear();
    b->SetEnabled(false);
    EXPECT_EQ(seen, (std::vector<std::string>{"up 3 disabled"}));
    engine::DestroyImmediate(go);
}

}  // namespace

// ---------------------------------------------------------------- combo results

// The skill manager stands in through the skill-use hook: it compares the command like the
// real one and answers the result of the case. A combo that ended (finished or failed) must
// leave the comparer and the skill part's combo window clear, so that the next first command
// matches again; a running combo keeps both.
class ComboResults : public ::testing::Test {
protected:
    // The player's GUID must be set before UpdateComboSetCompare, as comparers are kept by GUID
    // and ResetComparer and CompareComboCmd look them up by the same number. One combo set is
    // registered, opening with "a" and followed by "b". The current skill hook is saved so that
    // teardown can restore it.
    void SetUp() override {
        body = engine::GameObject::Create("Player");
        pc = body->AddComponent<PlayController>().get();
        pc->MainObject = body;
        pc->CacheTrans = body->transform();
        pc->InitComponents();
        pc->IsInitial = true;
        pc->GUID = 77;
        WorldServices::ComboSystem = std::make_unique<ComboSkillSystem>();
        WorldServices::ComboSystem->allComboSkillSetDict.Set(1, ComboSkillCMDSet(1, -1, 0, "a,1.0,1001;b,1.2,1002"));
        WorldServices::ComboSystem->UpdateComboSetCompare(pc->GUID, {1});
        savedUse_ = PlayerHooks::UseSkill;
    }
    // The hook goes back first because the test's replacement refers to locals that are already
    // gone and to the combo system that is released next. The player is destroyed last.
    void TearDown() override {
        PlayerHooks::UseSkill = savedUse_;
        WorldServices::ComboSystem.reset();
        if (body) engine::DestroyImmediate(body);
    }
    engine::testing::RuntimeFixture rt;
    engine::Ref<engine::GameObject> body;
    PlayController* pc = nullptr;
    std::function<ePlayerUseSkillResult(PlayController&, int, bool, const std::string&, engine::Vector2)> savedUse_;
};

TEST_F(ComboResults, AnEndedComboStartsAgainFromItsFirstCommandARunningOneGoesOn) {
    using R = ePlayerUseSkillResult;
    // The six results that end a combo must clear it, and the other three must not. InComboCD and
    // InCD look alike but fall on different sides: the combo's own cooldown ends it, while a
    // single skill's cooldown leaves the running combo untouched.
    const struct {
        R result;
        bool reset;
    } cases[] = {{R::ComboFinishMatch, true}, {R::ComboXpNotEnough, true}, {R::InComboCD, true},
                 {R::ComboTimeOut, true},     {R::ComboNoMatch, true},     {R::ComboUnknown, true},
                 {R::ComboMatch, false},      {R::Success, false},         {R::InCD, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.result));
        // A case that keeps its combo leaves the comparer stuck after "x", so each round starts
        // from a reset one; otherwise its outcome would depend on the case before it.
        WorldServices::ComboSystem->ResetComparer(pc->GUID);
        std::vector<std::string> asked;
        // The replacement moves the comparer on as a real use would and then returns the case's
        // result regardless of the match. What UseSkill does afterwards therefore depends on that
        // result alone.
        PlayerHooks::UseSkill = [&](PlayController& who, int, bool, const std::string& cmd, engine::Vector2) {
            asked.push_back(cmd);
            WorldServices::ComboSystem->CompareComboCmd(who.GUID, cmd);
            return c.result;
        };
        SkillMgr* skills = SkillMgr::Of(pc);
        ASSERT_NE(skills, nullptr);
        // The combo window gets values that differ from the cleared ones, true and 50, so that
        // both clearing and keeping are visible after the call.
        skills->preSkillTemplate.ISASDSKILL = true;
        skills->preSkillTemplate.LoseComboTime = 50;
        // "x" matches no set: after it the comparer answers nothing until it is reset.
        pc->UseSkill(0, false, "x", {0, 0});
        ASSERT_EQ(asked, std::vector<std::string>{"x"});
        EXPECT_EQ(skills->preSkillTemplate.ISASDSKILL, !c.reset);
        EXPECT_FLOAT_EQ(float(skills->preSkillTemplate.LoseComboTime), c.reset ? 0.f : 50.f);
        // Sending "a" shows the comparer's state from outside: it answers a first match if the
        // comparer was reset, and no match if "x" is still on record.
        EXPECT_EQ(WorldServices::ComboSystem->CompareComboCmd(pc->GUID, "a"),
                  c.reset ? eComboSkillCompareResult::FirstMacth : eComboSkillCompareResult::NoMatch);
    }
}

// XP and anger are the role record's: the login value opens the first combo, and the server's
// updates land on the record that the auto-transformation reads.
TEST_F(ComboResults, XpAndAngerFollowTheRoleRecord) {
    LoadConfigManager::ResetTables();
    // The stored row puts the price of a combo at 30 XP, so the login value of 40 is enough, 10 is
    // not, and 30 is exactly enough.
    scene_test::Store("generalContainer", T_base_general::Desc(), {{{"KEY", "ComboConsumeXpValue"}, {"VALUE", "30"}}});
    GameConst consts;
    consts.InitialGeneralGameConst();
    GameServices::GameConst = &consts;
    RoleInfo role;
    role.XpValue = 40;  // as the login data gave it
    ASSERT_TRUE(pc->components && pc->components->attr);
    pc->components->attr->characterInfo = &role;
    std::vector<std::string> seen;
    // The callbacks are kept as named objects because the same ones must be handed to
    // RemoveGameEvent later; left registered, they would write into a list that no longer exists.
    const GameCallBack<bool> shield([&](bool on) { seen.push_back(on ? "shield" : "open"); });
    const GameCallBack<bool> shape([&](bool on) { seen.push_back(on ? "full" : "empty"); });
    GameEvents::AddGameEvent(eGameEventTypes::ShieldComboSkillButton, shield);
    GameEvents::AddGameEvent(eGameEventTypes::ChangeShapeShiftBtnState, shape);
    EXPECT_TRUE(pc->CheckXpValueEnough()) << "the login value counts before any XP sync";

    // The fall from 40 to 10 changes the record and the answer but raises no event, which is why
    // the expected list begins with "open", raised on reaching 30. Anger then gives "full" at 4500
    // and "empty" one point lower.
    pc->UpdateXpValue(10);
    EXPECT_EQ(role.XpValue, 10);
    EXPECT_FALSE(pc->CheckXpValueEnough());
    pc->UpdateXpValue(30);
    EXPECT_EQ(role.XpValue, 30);
    pc->UpdateAngerValue(4500);
    EXPECT_EQ(role.Anger, 4500);
    pc->UpdateAngerValue(4499);
    EXPECT_EQ(role.Anger, 4499);
    EXPECT_EQ(seen, (std::vector<std::string>{"open", "full", "empty"}));

    GameEvents::RemoveGameEvent(eGameEventTypes::ShieldComboSkillButton, shield);
    GameEvents::RemoveGameEvent(eGameEventTypes::ChangeShapeShiftBtnState, shape);
    pc->components->attr->characterInfo = nullptr;
    GameServices::GameConst = nullptr;
    LoadConfigManager::ResetTables();
}

namespace {

// The main player's own summons and scene-buff objects, found by id in the fighter registry.
TEST_F(PlayerParts, OwnSummonsAndSceneBuffsAreThoseTheMainPlayerMasters) {
    // The registry object has to exist before the first make call, since each controller is
    // entered through PlayerManager::Instance().
    auto registry = engine::GameObject::Create("PlayerManager");
    registry->AddComponent<PlayerManager>();
    std::vector<engine::Ref<engine::GameObject>> objects;
    // Builds one registered fighter under its id. The components are created by hand because the
    // master is stored there, and a null master leaves that field as it was made. The reference
    // kept in objects allows the cleanup at the end.
    auto make = [&](const std::string& id, eObjectType kind, BaseController* master) {
        auto go = engine::GameObject::Create(id);
        objects.push_back(go);
        BaseController* bc = go->AddComponent<BaseController>().get();
        bc->ObType = kind;
        bc->FighterID = id;
        bc->components = std::make_unique<Components>();
        if (master) bc->components->master = master;
        PlayerManager::Instance()->AddRecipients(id, bc);
        return bc;
    };
    BaseController* me = make("me", eObjectType::MajorCharacter, nullptr);
    BaseController* other = make("other", eObjectType::RemoteCharacter, nullptr);
    make("s1", eObjectType::Summon, me);
    make("s2", eObjectType::Summon, other);
    make("b1", eObjectType::SceneBuff, me);
    make("b2", eObjectType::SceneBuff, other);
    make("p1", eObjectType::Partner, me);
    // An id counts only if both kind and master fit: s2 and b2 have another master, p1 has the
    // right master but is a partner, and me is the player itself. The id "none" was not registered
    // and must give a plain false.
    const struct {
        const char* id;
        bool summon, sceneBuff;
    } cases[] = {{"s1", true, false},  {"s2", false, false}, {"b1", false, true}, {"b2", false, false},
                 {"p1", false, false}, {"me", false, false}, {"none", false, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(PlayController::IsPlayerSummon(c.id), c.summon) << c.id;
        EXPECT_EQ(PlayController::IsPlayerSceneBuff(c.id), c.sceneBuff) << c.id;
    }
    // The fighters go before the registry, so PlayerManager is still there while its entries are
    // being destroyed.
    for (auto& go : objects) engine::DestroyImmediate(go);
    engine::DestroyImmediate(registry);
}

}  // namespace
