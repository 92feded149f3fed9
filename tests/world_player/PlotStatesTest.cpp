// The main player's story states on the virtual clock: carried weight and embrace through the
// task events, the kept plot buffs, the scripted fishing scene's timed steps, the pet's speech
// choice; and the camera's wall-clip probe and front view.
#include <gtest/gtest.h>

#include <tuple>

#include <string>
#include <vector>

#include "../protocol_msgs/LoopbackFixture.h"
#include "protocol/proto/combat.pb.h"
#include "hotfix/FillSlot.h"
#include "../world_scene/TableRows.h"
#include "common/GameEvents.h"
#include "common/TimerManager.h"
#include "config/tables/T_base_general.h"
#include "config/tables/T_base_petspeak.h"
#include "core/data/GameConst.h"
#include "core/game/GameManager.h"
#include "core/game/GameStepManager.h"
#include "world/entity/controller/FighterRegistryHooks.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "features/mainui/Pad_MainGUI.h"
#include "features/role/RoleInfo.h"
#include "features/task/MissionData.h"
#include "features/task/TaskHandlers.h"
#include "protocol/proto/item_records.pb.h"
#include "protocol/proto/task.pb.h"
#include "world/ai/AIActs.h"
#include "world/ai/AImgr.h"
#include "world/entity/AnimatorStateHelp.h"
#include "world/entity/CacheModelInfo.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/StateGraphInstance.h"
#include "engine/input/Input.h"
#include "world/player/FreeLookCam.h"
#include "world/player/KeyBordInput.h"
#include "world/combat/SkillMgr.h"
#include "world/player/PlayController.h"
#include "world/player/ProtectCameraFromWallClip.h"
#include "world/scene/MapManager.h"

namespace {

using scene_test::Store;

// Gives each test a complete main player whose buff calls end in a list instead of in the game.
// The constants, main screen and role are fixture members that the globals point to, so a test can
// change them directly and the player's code sees the change.
class PlotStates : public Loopback {
protected:
    void SetUp() override {
        Loopback::SetUp();
        // Read by position. "101,9001,2" means task 101 grants buff 9001 with ParamType 2. In
        // "201,9101,9102" the task is followed by two buffs, the first for sex 0 and the second
        // for sex 1. The remove rows name the task whose submission takes the same buffs off. They
        // are stored before the constants are initialised from them below.
        Store("generalContainer", T_base_general::Desc(),
              {{{"KEY", "taskaddcarryweght"}, {"VALUE", "101,9001,2"}},
               {{"KEY", "taskremovecarryweght"}, {"VALUE", "102,9001,2"}},
               {{"KEY", "taskaddembracebuff"}, {"VALUE", "201,9101,9102"}},
               {{"KEY", "taskeremovembracebuff"}, {"VALUE", "202,9101,9102"}}});
        GameManager::GameConst = &consts;
        consts.InitialGeneralGameConst();
        Pad_MainGUI::SetInstance(&gui);
        role.sex = 0;
        role.level = 10;
        PlayerManager::characterInfo = &role;
        // Grants and removals share one list, so their relative order can be checked; two lists
        // would lose it.
        WorldObjectHooks::AddSkillBuff = [this](BaseController&, int id) { buffs.push_back(id); };
        WorldObjectHooks::RemoveSkillBuff = [this](BaseController&, int id) { buffs.push_back(-id); };
        PlotHooks::RemoveAllMakeUpBuff = [this](PlayController&) { ++makeUpRemoved; };
        body = engine::GameObject::Create("Player");
        pc = body->AddComponent<PlayController>().get();
        pc->MainObject = body;
        pc->CacheTrans = body->transform();
        pc->InitComponents();
        pc->IsInitial = true;
        pc->AnimState = std::make_unique<AnimatorHelp::AnimatorStateHelp>();
    }
    // The body goes first, while the hooks and globals its controller may use are still in place.
    // The hooks are then emptied because they capture this fixture, or locals of the pet test, and
    // would otherwise dangle. The globals are cleared for the same reason, as they point at
    // fixture members.
    void TearDown() override {
        engine::DestroyImmediate(body);
        WorldObjectHooks::AddSkillBuff = nullptr;
        WorldObjectHooks::RemoveSkillBuff = nullptr;
        PlotHooks::RemoveAllMakeUpBuff = nullptr;
        PlotHooks::DefaultPet = nullptr;
        PlotHooks::PetHeadSpeak = nullptr;
        Pad_MainGUI::SetInstance(nullptr);
        PlayerManager::characterInfo = nullptr;
        GameManager::GameConst = nullptr;
        Loopback::TearDown();
    }
    GameConst consts;
    Pad_MainGUI gui;
    RoleInfo role;
    std::vector<int> buffs;  // added ids, removed ids negative
    int makeUpRemoved = 0;
    engine::Ref<engine::GameObject> body;
    PlayController* pc = nullptr;
};

TEST_F(PlotStates, CarryTaskPutsAwayTheShapeHidesControlsAndKeepsTheBuffUntilTheRemoveTask) {
    // Wearing the make-up shape is what gives the carry task something to put away; makeUpRemoved
    // counts that call.
    pc->BodyShape = eBodyShape::MakeUp;
    GameEvents::TriggerCheckEvent<int>(eGameEventTypes::CheckAcceptTaskEvent, 101);
    EXPECT_EQ(makeUpRemoved, 1);
    EXPECT_TRUE(gui.rightControlHidden);
    EXPECT_EQ(buffs, std::vector<int>{9001});
    // An assertion that ends the test, because at() on the next line throws when the id is
    // missing.
    ASSERT_EQ(pc->plotBuffList.count(9001), 1u);
    EXPECT_EQ(pc->plotBuffList.at(9001).ParamType, 2);
    GameEvents::TriggerCheckEvent<int>(eGameEventTypes::CheckAcceptTaskEvent, 101);
    EXPECT_EQ(pc->plotBuffList.size(), 1u) << "a second grant of the same id is saved once";
    GameEvents::TriggerCheckEvent<int>(eGameEventTypes::CheckSubmitTaskEvent, 102);
    EXPECT_FALSE(gui.rightControlHidden);
    EXPECT_EQ(buffs.back(), -9001);
    EXPECT_TRUE(pc->plotBuffList.empty());
    GameEvents::TriggerCheckEvent<int>(eGameEventTypes::CheckSubmitTaskEvent, 777);  // unknown: ignored
    // The three entries are 9001, 9001 and -9001. The repeated accept reaches the buff hook again
    // although the saved list keeps one entry, and task 777 adds nothing.
    EXPECT_EQ(buffs.size(), 3u);
}

TEST_F(PlotStates, TaskMessagesOfTheServerReachTheStoryStates) {
    int64_t exp = 0;
    // Captures a local by reference, so the hook is emptied again before the test ends.
    MissionLinks::ApplyReward = [&](const Com::Message::RewardMsg& r) { exp += r.exp(); };
    MissionData& missions = MissionData::Instance();
    // MissionData is a shared instance, so tasks held from another test are dropped before this
    // one counts on the list.
    missions.mPlayerTask.clear();
    // Takes the path of a received message: serialise, let the handler parse the bytes, then act.
    // The handler is passed by value, so each run has its own, and the byte buffer lives until
    // action has returned.
    const auto run = [](auto handler, const google::protobuf::Message& msg, int32_t id) {
        const std::string bytes = msg.SerializeAsString();
        handler.buildMessage(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), id);
        handler.action();
    };
    // 5005: the carry task joins the held tasks; acceptance itself raises no story state.
    Com::Message::S_ACCEPT_TASK accept;
    auto* t = accept.add_playertask();
    t->set_taskid(102);
    t->set_type(2);
    t->set_playertaskid(7);
    run(NetSocket::Handler::SAcceptTaskHandler(), accept, 5005);
    ASSERT_NE(missions.GetMisMsgByID(102, false), nullptr);
    EXPECT_EQ(missions.GetMisMsgByID(102, false)->PlayerTaskID, 7);
    EXPECT_TRUE(buffs.empty());

    // Raised by hand so that there is a weight to take off when 102 is handed in; it accounts for
    // the first 9001 in the expected list.
    GameEvents::TriggerCheckEvent<int>(eGameEventTypes::CheckAcceptTaskEvent, 101);  // carrying since
    // 5011: handing in 102 takes the weight off; its follow-up main task 201 starts the embrace.
    Com::Message::S_SUBMIT_TASK submit;
    submit.set_submittaskid(102);
    submit.set_submittasktype(2);
    submit.set_unacceptabletask(300);
    // The follow-up task travels in the same message as the submission. The expected order 9001,
    // -9001, 9101 shows the old task's state ending before the new one's begins; 9101 is the buff
    // for sex 0, set in SetUp.
    submit.mutable_playertask()->set_taskid(201);
    submit.mutable_playertask()->set_type(1);
    submit.mutable_reward()->set_exp(50);
    run(NetSocket::Handler::SSubmitTaskHandler(), submit, 5011);
    EXPECT_EQ(buffs, (std::vector<int>{9001, -9001, 9101}));
    EXPECT_EQ(missions.GetMisMsgByID(102, false), nullptr);
    EXPECT_NE(missions.GetMisMsgByID(201, false), nullptr);
    // The message's unacceptabletask value ends up here.
    EXPECT_EQ(missions.GameTaskID, 300);
    EXPECT_EQ(exp, 50);

    // A collection task only leaves its own list: no story reaction.
    missions.mTujianTask.Set(401, PlayerTaskData());
    Com::Message::S_SUBMIT_TASK collected;
    collected.set_submittaskid(401);
    // Type 8 removes the task from mTujianTask, where type 2 above removed it from the player's
    // tasks. The buff count stays at three.
    collected.set_submittasktype(8);
    run(NetSocket::Handler::SSubmitTaskHandler(), collected, 5011);
    EXPECT_TRUE(missions.mTujianTask.empty());
    EXPECT_EQ(buffs.size(), 3u);
    MissionLinks::ApplyReward = nullptr;
    // The shared instance is left empty for whichever test runs next.
    missions.mPlayerTask.clear();
    missions.GameTaskID = 0;
}

TEST_F(PlotStates, EscortStartsTheFollowActAndItsEndStopsOnlyThatAct) {
    pc->components->aiMgr = std::make_unique<AImgr>(pc);
    AImgr* ai = pc->aiMgr();
    pc->StartDartcar(5, {10, 0, 10});
    EXPECT_TRUE(pc->IsAutoDatcar);
    // The act is examined after one tick of the manager, which the test has to drive itself.
    ai->Update(0);
    EXPECT_TRUE(ai->running());
    // The cast looks at the run-time type, so an act of another kind would give null here.
    EXPECT_NE(dynamic_cast<AIActFollow*>(ai->curAct()), nullptr);
    pc->EndDartcar();
    EXPECT_FALSE(pc->IsAutoDatcar);
    EXPECT_FALSE(ai->running());
    EXPECT_EQ(ai->curAct(), nullptr);

    // An escort's end while the auto-play does something else leaves that running.
    pc->IsAutoDatcar = true;
    // An act that is still running after a tick, because its process returns false. It stands for
    // any auto-play that is not the escort's.
    struct Hold : BaseAI {
        bool process() override { return false; }
    };
    ai->doAct(std::make_unique<Hold>());
    ai->Update(0);
    ASSERT_TRUE(ai->running());
    ASSERT_NE(ai->curAct(), nullptr);
    pc->EndDartcar();
    EXPECT_FALSE(pc->IsAutoDatcar);
    EXPECT_TRUE(ai->running());
}

TEST_F(PlotStates, ComboResultsReachTheHeadWordsAndOtherSkillResultsDoNot) {
    ePlayerUseSkillResult answer = ePlayerUseSkillResult::Success;
    std::vector<ePlayerUseSkillResult> shown;
    // The lambda reads answer by reference, so the loop below chooses the result of each UseSkill
    // call by assigning to it.
    PlayerHooks::UseSkill = [&](PlayController&, int, bool, const std::string&, engine::Vector2) { return answer; };
    PlayerHooks::ComboHeadWords = [&](PlayController&, ePlayerUseSkillResult r) { shown.push_back(r); };
    using R = ePlayerUseSkillResult;
    // Seven results go in and four come out. Success, InCD and NoEnoughDistance are filtered, and
    // the combo results keep their order.
    for (R r : {R::Success, R::ComboMatch, R::InCD, R::ComboFinishMatch, R::ComboTimeOut, R::NoEnoughDistance,
                R::ComboUnknown}) {
        answer = r;
        pc->UseSkill(1001, false, "AD", {});
    }
    EXPECT_EQ(shown, (std::vector<R>{R::ComboMatch, R::ComboFinishMatch, R::ComboTimeOut, R::ComboUnknown}));
    PlayerHooks::UseSkill = nullptr;
    PlayerHooks::ComboHeadWords = nullptr;
}

TEST_F(PlotStates, TheEndOfTheMapChangeShowsTheSpawnedPlayerOnTheMinimap) {
    GameStepManager steps(nullptr);
    GameManager::GameStep = &steps;
    std::vector<BaseController*> shown;
    FighterRegistryHooks::MiniMapUpdatePos = [&](BaseController& bc) { shown.push_back(&bc); };
    // Spawning only arranges the minimap call; it is made when the map change ends.
    pc->WhenSpawned();
    EXPECT_TRUE(shown.empty()) << "not before the change is over";
    steps.TriggerMapChangeOverCallBack(1);
    EXPECT_EQ(shown, std::vector<BaseController*>{pc});
    // A second end of a map change must find nothing left to call, otherwise the player would be
    // shown again on each later change.
    steps.TriggerMapChangeOverCallBack(1);
    EXPECT_EQ(shown.size(), 1u) << "once";
    // The hook captures locals and GameStep points to a local, so both are cleared before those go
    // out of scope.
    FighterRegistryHooks::MiniMapUpdatePos = nullptr;
    GameManager::GameStep = nullptr;
}

TEST_F(PlotStates, EmbraceBuffFollowsTheRolesSex) {
    struct Case {
        uint32_t sex;
        int buff;
    };
    for (const Case c : {Case{0, 9101}, Case{1, 9102}}) {
        // Each pass starts from an empty log, so the comparison after the accept holds exactly one
        // buff.
        buffs.clear();
        // The global role pointer refers to this object, so the new sex applies to the next task
        // event without rebuilding the player.
        role.sex = c.sex;
        GameEvents::TriggerCheckEvent<int>(eGameEventTypes::CheckAcceptTaskEvent, 201);
        EXPECT_EQ(buffs, std::vector<int>{c.buff}) << "sex " << c.sex;
        GameEvents::TriggerCheckEvent<int>(eGameEventTypes::CheckSubmitTaskEvent, 202);
        // The removal has to pick the same id as the grant: sex 1 gives 9102 and then -9102.
        EXPECT_EQ(buffs.back(), -c.buff);
        EXPECT_TRUE(pc->plotBuffList.empty());
    }
}

TEST_F(PlotStates, HiddenPlotBuffsComeBackAndRemovalOnAnEmptyListTouchesNothing) {
    // Saving only records the buff. No grant is logged, which is why the list checked below begins
    // with -5.
    pc->AddSavePlotBuff(5, 3);
    pc->AddSavePlotBuff(6, -1);
    // An id that was not saved is ignored: nothing is logged and both saved entries stay.
    pc->RemoveSavePlotBuff(99);
    pc->ShowPlotBuff(false);
    EXPECT_EQ(buffs, (std::vector<int>{-5, -6}));
    EXPECT_EQ(pc->plotBuffList.size(), 2u) << "hidden, still kept";
    pc->ShowPlotBuff(true);
    EXPECT_EQ(buffs, (std::vector<int>{-5, -6, 5, 6}));
    gui.rightControlHidden = true;
    gui.changeTipShown = true;
    // With buffs still saved, the call empties the list and also resets both main screen flags set
    // above.
    pc->RemovePlotBuff();
    EXPECT_TRUE(pc->plotBuffList.empty());
    EXPECT_FALSE(gui.rightControlHidden);
    EXPECT_FALSE(gui.changeTipShown);
    gui.rightControlHidden = true;
    pc->RemovePlotBuff();
    EXPECT_TRUE(gui.rightControlHidden) << "an empty list leaves the main screen alone";
}

TEST_F(PlotStates, ScriptedFishingStepsAtTheirTimes) {
    pc->FishWhole();
    ASSERT_EQ(pc->fishTimers.size(), 4u);
    // The four steps run on the application timer: 1.17, 3.42, 5.67 and 8.94 s.
    const auto pending = [&] {
        // Counts the handles the timer manager still knows; each one adds 0 or 1. A step that has
        // run drops out of the count.
        int n = 0;
        for (const auto& h : pc->fishTimers) n += TimerManager::Main().hasTimer(h);
        return n;
    };
    struct Step {
        float at;
        int left;
    };
    float now = 0;
    // Each step is checked shortly before or after its time. At 1.1 all four wait; 1.25 is past
    // 1.17, 3.5 past 3.42 and 5.7 past 5.67. 8.9 is still before 8.94, so one is left until 9.0.
    for (const Step s : {Step{1.1f, 4}, Step{1.25f, 3}, Step{3.5f, 2}, Step{5.7f, 1}, Step{8.9f, 1}, Step{9.0f, 0}}) {
        // The small margin allows for rounding in the repeated additions of 0.01, which could
        // otherwise cost one extra frame.
        while (now < s.at - 1e-4f) {
            rt.Frames(1, 0.01f);
            // The timers are advanced by this call after the virtual clock has moved on one frame.
            TimerManager::Main().update();
            now += 0.01f;
        }
        EXPECT_EQ(pending(), s.left) << "at " << s.at;
    }
}

TEST_F(PlotStates, TestKeyZPlaysTheFishingSceneWithItsRodBuff) {
    engine::Input::Install();
    body->AddComponent<KeyBordInput>();
    // A frame without any key shows that adding the component does not start the scene by itself.
    rt.Frames(1, 0.02f);
    EXPECT_TRUE(pc->fishTimers.empty());
    engine::Input::SimulateKeyDown(engine::KeyCode::Z);
    // The key is held down over a whole frame, so the input component gets an update in which it
    // can see it.
    rt.Frames(1, 0.02f);
    engine::Input::SimulateKeyUp(engine::KeyCode::Z);
    EXPECT_EQ(pc->fishTimers.size(), 4u);
    EXPECT_EQ(buffs.size(), 1u) << "the rod buff";
}

TEST_F(PlotStates, PetSpeechPicksTheMapsRowCountsItAndStopsAtItsLimit) {
    // Row 1 fits any map with the lowest rank, 1. Row 2 belongs to map 7 with rank 5, a limit of 2
    // and 4 seconds. Row 3 has the highest rank, 9, but asks for main task 55, so it must be
    // passed over despite its rank.
    Store("PetspeakContainer", T_base_petspeak::Desc(),
          {{{"SPEAK_ID", 1}, {"CURRENTID", 0}, {"SPEAKTIME", 3}, {"SPEAKRATE", 10}, {"SPEAKNUM", 0},
            {"SPEAKCONTENT", "any"}, {"TYPENUM", 1}},
           {{"SPEAK_ID", 2}, {"CURRENTID", 7}, {"SPEAKTIME", 4}, {"SPEAKRATE", 10}, {"SPEAKNUM", 2},
            {"SPEAKCONTENT", "here"}, {"TYPENUM", 5}},
           {{"SPEAK_ID", 3}, {"CURRENTID", 7}, {"MAINTASKID", 55}, {"SPEAKRATE", 10}, {"TYPENUM", 9},
            {"SPEAKCONTENT", "task"}}});
    MapManager& maps = MapManager::CreateInstance();
    (void)maps;
    MapManager::ServerCurrentMapID = 7;
    auto petObj = engine::GameObject::Create("pet");
    BaseController* pet = petObj->AddComponent<MovCharacterController>().get();
    pet->cacheModelInfo = petObj->AddComponent<CacheModelInfo>();
    PlotHooks::DefaultPet = [pet](PlayController&) { return pet; };
    std::vector<int> said;  // the bubbles' seconds
    PlotHooks::PetHeadSpeak = [&](BaseController&, const std::string&, int seconds) {
        said.push_back(seconds);
        return -1;  // no bubble slot kept: every due speech may show
    };
    // Without a name anchor the speech is counted but nothing is said.
    pc->LastPetSpeakTime = 0;
    pc->CheckPetSpeak();
    EXPECT_TRUE(said.empty());
    EXPECT_EQ(pc->allPetSpeakRecord[2], 1);
    // The silent attempt above was counted as one of row 2's two speeches. The record is cleared
    // so that the loop starts with the full limit.
    pc->allPetSpeakRecord.clear();
    pc->LastPetSpeakTime = 0;
    // The anchor is a child of the pet, so destroying the pet at the end takes it along.
    auto anchor = engine::GameObject::Create("NamePos", petObj->transform());
    pet->cacheModelInfo->nameTrans = anchor->transform();
    // Four due attempts against a limit of two: the first two speak for 4 seconds each, the last
    // two stay silent.
    for (int i = 0; i < 4; ++i) {
        pc->LastPetSpeakTime = 0;  // due
        pc->CheckPetSpeak();
    }
    // The map's row of the highest rank wins over the any-map row, at most twice; an
    // exhausted current row is not replaced by a lower-ranked one, so the pet falls silent.
    EXPECT_EQ(said, (std::vector<int>{4, 4}));
    EXPECT_EQ(pc->allPetSpeakRecord[2], 2);
    EXPECT_EQ(pc->allPetSpeakRecord.count(3), 0u) << "its main task is not current";
    EXPECT_EQ(pc->LastPetSpeakTime, 0) << "no row: no further ticks";
    engine::DestroyImmediate(petObj);
    MapManager::DestroyInstance();
    // The map id is static and not part of the instance just destroyed, so it is reset separately.
    MapManager::ServerCurrentMapID = 0;
}

// Builds rig, pivot and camera as parent, child and grandchild at the origin, so the camera's
// world z is simply minus its distance from the pivot.
class WallClip : public Loopback {
protected:
    void SetUp() override {
        Loopback::SetUp();
        rig = engine::GameObject::Create("rig");
        pivot = engine::GameObject::Create("Pivot", rig->transform());
        cam = engine::GameObject::Create("Camera", pivot->transform());
        cam->AddComponent<engine::Camera>();
        // Ten units behind the pivot is the distance the camera must have when nothing is in the
        // way. It is placed before Start runs.
        cam->transform()->SetLocalPosition({0, 0, -10});
        clip = rig->AddComponent<ProtectCameraFromWallClip>().get();
        clip->Start();
    }
    // Destroying the rig takes pivot and camera with it. A wall is left here only if a test ended
    // before removing its own.
    void TearDown() override {
        engine::DestroyImmediate(rig);
        if (wall) engine::DestroyImmediate(wall);
        Loopback::TearDown();
    }
    // The box is 0.2 thick and centred on z, so the face towards the pivot lies at z + 0.1. A wall
    // at -4 therefore stops the probe at 3.9. It is wide enough in x and y to cover the line to
    // the camera.
    void Wall(float z) {
        wall = engine::GameObject::Create("wall");
        wall->SetLayer(22);
        wall->transform()->SetPosition({0, 0, z});
        auto box = wall->AddComponent<engine::BoxCollider>();
        box->size = {10, 10, 0.2f};
    }
    engine::Ref<engine::GameObject> rig, pivot, cam, wall;
    ProtectCameraFromWallClip* clip = nullptr;
};

TEST_F(WallClip, CameraStaysInFrontOfAWallAndNeverNearerThanTheClosestDistance) {
    struct Case {
        float wallZ;
        float dist;
        bool protecting;
    };
    // A wallZ of 0 means no wall. The wall at -0.3 has its face only 0.2 from the pivot, so the
    // closest distance of 0.5 wins over the measured one.
    for (const Case c : {Case{0, 10, false}, Case{-4, 3.9f, true}, Case{-0.3f, 0.5f, true}}) {
        if (c.wallZ != 0) Wall(c.wallZ);
        clip->CheckObstacle();
        EXPECT_NEAR(clip->m_CurrentDist, c.dist, 0.05f) << "wall at " << c.wallZ;
        EXPECT_EQ(ProtectCameraFromWallClip::protecting, c.protecting);
        EXPECT_NEAR(cam->transform()->position().z, -c.dist, 0.05f);
        if (wall) engine::DestroyImmediate(wall);
        // The reference is emptied after the destroy, so the next pass and TearDown do not take
        // the old wall for a live one.
        wall = {};
    }
}

}  // namespace

namespace {

// Spawning only asks whether the player stands in water: on dry land no swim buff is taken and
// the main screen keeps its controls.
TEST_F(PlotStates, SpawningOnDryLandDoesNotSwim) {
    bool swimming = false;
    // Starts false and only this hook changes it, so a true value afterwards would mean the main
    // screen was told to swim.
    WorldObjectHooks::MainScreenSwim = [&](bool on) { swimming = on; };
    // Answers the water question with no, which makes this the dry land case without needing a
    // map.
    WorldObjectHooks::CheckSwimmingArea = [](BaseController& b) { b.SetIsInSwimmingArea(false); };
    pc->WhenSpawned();
    WorldObjectHooks::MainScreenSwim = nullptr;
    WorldObjectHooks::CheckSwimmingArea = nullptr;
    EXPECT_FALSE(swimming);
    EXPECT_TRUE(buffs.empty());
}

// The crawl and play-dead buffs are taken off through ManualRemoveBuff: a fix of it receives the
// player's id and the buff, and without one the request goes to the server.
TEST_F(PlotStates, TheCrawlAndPlayDeadBuffsGoThroughManualRemoveBuff) {
    // Gives each buff type its own id, 49 to 4901 and 50 to 5001, so the log shows which type was
    // asked for. Other types give 0.
    PlayerHooks::SkillBuffId = [](PlayController&, int type) { return type == 49 ? 4901 : type == 50 ? 5001 : 0; };
    pc->FighterID = "me";
    constexpr const char* kSlot = "__PlayController__ManualRemoveBuff_String_Int32_Void__Delegate";
    std::vector<std::tuple<void*, std::string, int32_t>> seen;
    // The slot is found by its name, and the function type must match the call: the object, the
    // target id, the buff. The assertion stops the test if the slot was not filled.
    ASSERT_TRUE(hotfix::FillSlot<void(void*, const std::string&, int32_t)>(
        kSlot, [&](void* self, const std::string& id, int32_t buff) { seen.emplace_back(self, id, buff); }));
    // Paxing must ask for 4901 and Zhuangsi for 5001. Idle is the control case and adds no entry,
    // so two calls are expected from three states.
    for (ObjectState st : {ObjectState::Paxing, ObjectState::Zhuangsi, ObjectState::Idle}) {
        pc->ObState = st;
        pc->CheckCurBuffState();
    }
    // With the slot empty again, the same call in the second half takes the normal way to the
    // server.
    hotfix::ClearSlot(kSlot);
    // The first element compares the object pointer, so the slot must have been given this very
    // player.
    const std::vector<std::tuple<void*, std::string, int32_t>> want{{pc, "me", 4901}, {pc, "me", 5001}};
    EXPECT_EQ(seen, want);
    // Earlier frames are dropped, so the first request read below belongs to this removal.
    server.ClearReceived();
    pc->ObState = ObjectState::Paxing;
    pc->CheckCurBuffState();
    Com::Message::C_REMOVE_BUFF sent = ParseFrame<Com::Message::C_REMOVE_BUFF>(Requests(1)[0]);
    EXPECT_EQ(sent.targetid(), "me");
    EXPECT_EQ(sent.buffid(), 4901);
    PlayerHooks::SkillBuffId = nullptr;
}

}  // namespace
