// The mission act: where a task stands at activation, the hand-in, and the doing step's work
// by function type, on small task, monster, NPC and instance tables. Requests are caught at
// the client's send hook, links at the text-link dispatcher.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/CorvEventFrame/MsgParams.h"
#include "common/CorvEventFrame/UIBase.h"
#include "common/TimerManager.h"
#include "config/Fixture.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_daily_task.h"
#include "config/tables/T_base_game_task.h"
#include "config/tables/T_base_general.h"
#include "config/tables/T_base_instance.h"
#include "config/tables/T_base_map.h"
#include "config/tables/T_base_npc.h"
#include "config/tables/T_base_scene_monster.h"
#include "engine/Clock.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "features/role/RoleInfo.h"
#include "features/task/MissionData.h"
#include "net/ClientHandler.h"
#include "net/NetworkManager.h"
#include "protocol/proto/combat_records.pb.h"
#include "ui/PadHost.h"
#include "world/ai/AIActDoMission.h"
#include "world/ai/AIActs.h"
#include "world/ai/AImgr.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/BaseController.h"
#include "world/entity/controller/WorldObjectTypes.h"
#include "world/scene/Astar.h"
#include "world/scene/MapFileFormat.h"
#include "world/scene/MapManager.h"
#include "common/CorvEventFrame/KrellBase.h"
#include "hotfix/ILHFieldDelegateName.h"
#include "hotfix/Slot.h"
#include "world_ai/FakeAIWorld.h"

namespace {

using M = AIActDoMission;

// A config table filled once per test (rows first, then the lookup, so no row moves).
using config_test::Fill;

// Sets the columns these tests vary and leaves the rest at the row type's defaults. The act is
// built from a pointer to the row, so a caller keeps the result in a variable or case table that
// outlives the act.
T_base_game_task Game(int id, int fun, std::string target, int autoFlag = 0, int finishNpc = 0) {
    T_base_game_task g;
    g.GAME_TASK_ID = id, g.FUN_TYPE = fun, g.TARGET_INFO = std::move(target), g.AUTO_FLAG = autoFlag;
    g.FINISH_NPC_ID = finishNpc;
    return g;
}

// Unlike the game row's integer, the finish NPC here is a string: "0" in the hand-in tests, "2002"
// for a task with a finish NPC. `type` fills the row's TYPE column, which is separate from the
// type carried by an accept message or by the player's own entry.
T_base_daily_task Daily(int id, int fun, std::string target, std::string finish = "", int type = 0) {
    T_base_daily_task d;
    d.DAILY_TASK_ID = id, d.FUN_TYPE = fun, d.TARGET_INFO = std::move(target), d.FINISH_NPC_ID = std::move(finish);
    d.TYPE = type;
    return d;
}

// The act works through process-wide state: the clock, the path grid, the AI world, the config
// containers, the mission lists and the send and link hooks. SetUp points these at objects the
// fixture owns and TearDown detaches them, so a test that installs a further global has to undo
// that itself or add it to TearDown.
class MissionAct : public ::testing::Test {
protected:
    void SetUp() override {
        // The virtual clock goes in before any object is made, so time moves only when a test
        // advances it. The previous clock is kept and put back as the last step of TearDown.
        clock_ = std::make_shared<engine::VirtualClock>();
        prev_ = engine::SetClock(clock_);
        clock_->BeginFrame();
        OpenGround(64);
        // The controller is a component of this object, so `major` is a plain pointer that is
        // valid until go_ is destroyed. Its type, main object and cached transform are set by hand
        // before InitComponents, and IsInitial is raised by hand afterwards.
        go_ = engine::GameObject::Create("Major");
        major = go_->AddComponent<BaseController>().get();
        major->ObType = eObjectType::MajorCharacter;
        major->MainObject = go_;
        major->CacheTrans = go_->transform();
        major->InitComponents();
        major->IsInitial = true;
        world.major = major;
        AImgr::World = &world;
        role_ = std::make_unique<RoleInfo>();
        PlayerManager::characterInfo = role_.get();

        // The one monster in the table stands on scene 7 with two spawn points, written as "x,y"
        // pairs split by ';'. An id such as 4040 is therefore a missing monster in the cases
        // below.
        T_base_scene_monster mon;
        mon.SCENE_MONSTER_ID = 1001, mon.SCENE_ID = 7, mon.SCENE_TYPE = 1, mon.POS = "250,300;500,600";
        Fill(monsters_, std::vector<std::pair<std::string, T_base_scene_monster>>{{"1001", mon}});
        LoadConfigManager::SceneMonsterContainer = monsters_.get();
        // Instance 3001 lies on map 9. The finish-NPC cases name it as their target, and the
        // one-dragon step reads its two monster points.
        T_base_instance ins;
        ins.INSTANCE_ID = 3001, ins.MAP_ID = 9, ins.MONS_POS = "125,250;375,500";
        Fill(instances_, std::vector<std::pair<std::string, T_base_instance>>{{"3001", ins}});
        LoadConfigManager::InstanceContainer = instances_.get();

        NetSocket::ClientHandler::InitMsgIdMaps();
        auto& h = NetSocket::NetworkManager::ClientHandle();
        // The old hook is saved because the client handle is shared by the whole process. The
        // replacement captures this fixture, so it must be taken out again before the fixture is
        // gone.
        savedSend_ = h.OnClientSendRpcData;
        // Just the message's type name is logged, so the tests prove which request went out and in
        // what order, not what its fields held.
        h.OnClientSendRpcData = [this](const google::protobuf::Message& m) { sent.push_back(m.GetDescriptor()->name()); };
        PadHost::Linkfun = [this](const std::string& link, PadConst::OpenUiType) { links.push_back(link); };
    }
    // Runs while the fixture's members are still alive: the shared pointers are cleared first, and
    // the tables, role and world they pointed at are destroyed afterwards with the fixture.
    void TearDown() override {
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = savedSend_;
        PadHost::Linkfun = nullptr;
        // The mission lists live in a singleton, so an entry left here would be found by the next
        // test's act as a task the player holds or was offered.
        MissionData& md = MissionData::Instance();
        md.mPlayerTask.clear(), md.mDailyTask.clear(), md.mAcceptTask.clear();
        LoadConfigManager::SceneMonsterContainer = nullptr;
        LoadConfigManager::InstanceContainer = nullptr;
        LoadConfigManager::generalContainer = nullptr;
        LoadConfigManager::DailyTaskContainer = nullptr;
        PlayerManager::characterInfo = nullptr;
        AImgr::World = nullptr;
        engine::DestroyImmediate(go_);
        Astar::Clear();
        engine::SetClock(prev_);
    }
    // Puts an entry in the player's game or daily list; a submit state of 0 stands for a goal
    // still open and 1 for a goal reached. The result refers to the entry inside the list, so a
    // test can go on changing what the act reads, but it must not be used once that list has been
    // cleared.
    PlayerTaskData& Hold(int id, int submit, bool daily = false, int type = 0) {
        PlayerTaskData p(type, 0, 0, id, submit);
        auto& list = daily ? MissionData::Instance().mDailyTask : MissionData::Instance().mPlayerTask;
        list.push_back(p);
        return list.back();
    }
    // The act's sub-acts from the top (the one that runs first).
    static std::vector<std::unique_ptr<BaseAI>> Drain(M& act) {
        // Taking sub-acts until none is returned empties the act and moves their ownership to the
        // result. Index 0 is the one that would run first, so the order of the result is part of
        // what the tests check.
        std::vector<std::unique_ptr<BaseAI>> out;
        while (auto a = act._pickNextSubAct()) out.push_back(std::move(a));
        return out;
    }

    std::shared_ptr<engine::VirtualClock> clock_;
    std::shared_ptr<engine::Clock> prev_;
    engine::Ref<engine::GameObject> go_;
    BaseController* major = nullptr;
    // The world outlives a test body's locals, so a callback stored in it that captures such
    // locals by reference has to be reset before the body returns.
    FakeWorld world;
    std::unique_ptr<RoleInfo> role_;
    std::function<void(const google::protobuf::Message&)> savedSend_;
    std::vector<std::string> sent, links;
    // The config manager holds raw pointers to these containers; ownership stays here.
    std::unique_ptr<T_base_scene_monsterContainer> monsters_;
    std::unique_ptr<T_base_instanceContainer> instances_;
    std::unique_ptr<T_base_generalContainer> general_;
};

// Game tasks: where activation leaves the act and what its first step sends.
TEST_F(MissionAct, GameTaskActivationAndHandIn) {
    struct Case {
        const char* name;
        T_base_game_task task;
        int submit;  // -1: the player does not hold the task
        int entryType;
        // Chooses whether the general table is installed at all. Without it the container pointer
        // is null, and the act has to treat the task as an ordinary one.
        bool transformationListed;
        int state;
        std::vector<std::string> sent, links;
    } cases[] = {
        {"goal reached on a type outside the work list completes", Game(1, 13, ""), 1, 0, false, M::DOMISSION_STATE_COMPLETE, {}, {}},
        {"not held completes", Game(1, 11, "1001,5"), -1, 0, false, M::DOMISSION_STATE_COMPLETE, {}, {}},
        {"kill task reached, auto hand-in", Game(1, 11, "1001,5", 1), 1, 0, false, M::DOMISSION_STATE_COMMITING, {"C_SUBMIT_TASK"}, {}},
        {"transformation task opens its page", Game(1, 11, "1001,5", 1), 1, 0, true, M::DOMISSION_STATE_COMMITING, {}, {"openui_task_4"}},
        {"an entry of type 8 is never submitted", Game(1, 11, "1001,5", 1), 1, 8, false, M::DOMISSION_STATE_COMMITING, {}, {}},
    };
    // The cases share one fixture, so the logs and the player's list are emptied at the start of
    // each round. For a submit of -1 nothing is added, and the act finds no entry for the task.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sent.clear(), links.clear();
        MissionData::Instance().mPlayerTask.clear();
        if (c.submit >= 0) Hold(1, c.submit, false, c.entryType);
        T_base_general row;
        // The value lists tasks 5 and 1, and the task under test has id 1. With the table
        // installed, the same reached auto hand-in task therefore opens a page where it would
        // otherwise send C_SUBMIT_TASK.
        row.KEY = "Transformation_task", row.VALUE = "5,1";
        Fill(general_, std::vector<std::pair<std::string, T_base_general>>{{row.KEY, row}});
        LoadConfigManager::generalContainer = c.transformationListed ? general_.get() : nullptr;
        M act(&c.task);
        act.active();
        EXPECT_EQ(act.state(), c.state);
        // The logs are compared after this step, so they cover activation and first step together.
        // The step ends the act in the committing state as well as in the complete one.
        EXPECT_TRUE(act.process()) << "the first step ends the act";
        EXPECT_EQ(sent, c.sent);
        EXPECT_EQ(links, c.links);
    }
}

TEST_F(MissionAct, DailyTaskActivation) {
    // Reached with the finish list "0": handed in at activation, the act ends in its first step.
    T_base_daily_task reached = Daily(50, 60, "1001,5", "0");
    // Submit state 1 makes the goal reached. The request is checked before process() is called,
    // which pins the hand-in to activation.
    Hold(50, 1, true);
    M a(&reached);
    a.active();
    EXPECT_EQ(a.state(), M::DOMISSION_STATE_COMPLETE);
    EXPECT_EQ(sent, std::vector<std::string>{"C_SUBMIT_DAILY_TASK"});
    EXPECT_TRUE(a.process());

    // Not taken, offered with type 3 and not a stand-in type: the daily page opens.
    sent.clear();
    // The row's TYPE is 4 while the accept message below carries type 3; the two are independent.
    // No entry is held for task 51, so the act knows it just from the accept list.
    T_base_daily_task offered = Daily(51, 60, "1001,5", "", 4);
    auto patm = std::make_shared<Com::Message::PlayerAcceptTaskMsg>();
    patm->set_taskid(51), patm->set_type(3);
    MissionData::Instance().mAcceptTask.push_back(patm);
    M b(&offered);
    b.active();
    EXPECT_EQ(b.state(), M::DOMISSION_STATE_DOACCEPT);
    // The links were not cleared after the first half, so this exact match also shows that the
    // immediate hand-in opened no page.
    EXPECT_EQ(links, std::vector<std::string>{"openui_task_3"});
    EXPECT_TRUE(b.process());
    EXPECT_TRUE(sent.empty());
}

// A daily task of a stand-in type is run as its stand-in; activated again once the server gave the
// player the stand-in, the act reads the player's own entry for it and its finish list.
TEST_F(MissionAct, AReplacedDailyTaskReadsThePlayersEntryForItsStandInWhenActivatedAgain) {
    std::unique_ptr<T_base_daily_taskContainer> table;
    T_base_daily_task standIn = Daily(0, 60, "1001,5", "0");
    Fill(table, std::vector<std::pair<int32_t, T_base_daily_task>>{{0, standIn}});
    LoadConfigManager::DailyTaskContainer = table.get();
    T_base_daily_task escort = Daily(70, 60, "1001,5", "2002", 9);
    auto patm = std::make_shared<Com::Message::PlayerAcceptTaskMsg>();
    patm->set_taskid(70), patm->set_type(3);
    MissionData::Instance().mAcceptTask.push_back(patm);
    M act(&escort);
    // The player holds neither task yet, so the first activation has no reached goal to hand in
    // and goes to the doing state without a request.
    act.active();
    EXPECT_EQ(act.state(), M::DOMISSION_STATE_DOING) << "run as its stand-in";
    EXPECT_TRUE(sent.empty());
    // The server gives the player the stand-in, reached: the next activation hands it in.
    Hold(0, 1, true);
    act.active();
    EXPECT_EQ(act.state(), M::DOMISSION_STATE_COMPLETE);
    EXPECT_EQ(sent, std::vector<std::string>{"C_SUBMIT_DAILY_TASK"});
    // The table is a local of this test and is destroyed before TearDown runs, so the shared
    // pointer is dropped here.
    LoadConfigManager::DailyTaskContainer = nullptr;
}

TEST_F(MissionAct, KillTaskPushesTheKillWithTheMoveToTheNearestSpawnOnTop) {
    // The target reads as monster id and count: "1001,5" becomes a kill of five of monster 1001.
    // The monster's row then supplies scene 7 and the spawn point for the move.
    T_base_game_task task = Game(1, 11, "1001,5");
    Hold(1, 0);
    M act(&task);
    act.active();
    ASSERT_EQ(act.state(), M::DOMISSION_STATE_DOING);
    // False means the act goes on; the step has queued its work as sub-acts and leaves the state
    // at doing.
    EXPECT_FALSE(act._doMission());
    EXPECT_EQ(act.state(), M::DOMISSION_STATE_DOING);
    auto subs = Drain(act);
    ASSERT_EQ(subs.size(), 2u);
    auto* move = dynamic_cast<AIActCrossMapMove*>(subs[0].get());
    auto* kill = dynamic_cast<AIActKillMon*>(subs[1].get());
    ASSERT_TRUE(move && kill);
    EXPECT_EQ(move->_mapID, 7);
    // Config positions are divided by Astar::Scale to get path coordinates. The expected point is
    // the first pair, 250,300, not 500,600.
    EXPECT_FLOAT_EQ(move->v2.x, 250.f / Astar::Scale);
    EXPECT_FLOAT_EQ(move->v2.y, 300.f / Astar::Scale);
    EXPECT_EQ(move->killMonsterID, 1001);
    EXPECT_EQ(kill->sceneMonID, 1001);
    EXPECT_EQ(kill->_killCnt, 5);
}

// A task whose finish NPC comes first (type 10): near the NPC on its map the dialog opens and the
// act waits; otherwise the NPC's map type decides: a field map (1) walks there, an instance map
// (2) walks there when the player is on it and else asks for the instance, a map of type 3 asks
// for it only from elsewhere and ends the step either way.
TEST_F(MissionAct, AFinishNpcFirstTaskOpensTheNearNpcOrGoesByItsMapsType) {
    // NPCs 801, 802 and 803 stand on maps 7, 8 and 9, whose types are 1, 2 and 3, so choosing an
    // NPC in a case also chooses the map type.
    T_base_npc n1, n2, n3;
    n1.NPC_ID = 801, n1.MAP_ID = 7, n1.POS_X = 20, n1.POS_Y = 30;
    n2.NPC_ID = 802, n2.MAP_ID = 8, n2.POS_X = 21, n2.POS_Y = 31;
    n3.NPC_ID = 803, n3.MAP_ID = 9, n3.POS_X = 22, n3.POS_Y = 32;
    std::unique_ptr<T_base_npcContainer> npcs;
    Fill(npcs, std::vector<std::pair<int32_t, T_base_npc>>{{801, n1}, {802, n2}, {803, n3}});
    T_base_map m1, m2, m3;
    m1.MAP_ID = 7, m1.TYPE = 1;
    m2.MAP_ID = 8, m2.TYPE = 2;
    m3.MAP_ID = 9, m3.TYPE = 3;
    std::unique_ptr<T_base_mapContainer> maps;
    Fill(maps, std::vector<std::pair<int32_t, T_base_map>>{{7, m1}, {8, m2}, {9, m3}});
    LoadConfigManager::NpcContainer = npcs.get();
    LoadConfigManager::MapContainer = maps.get();
    // The act compares the NPC's map with the current one, so a map manager has to exist; its
    // current id is written directly for each case instead of loading a map.
    engine::Ref<engine::GameObject> host = engine::GameObject::Create("Map");
    MapManager* mapManager = host->AddComponent<MapManager>().get();

    // The instance requests, as the instance home would take them.
    struct Transfer final : hotfix::TypedReplacement<void, int32_t, int32_t, std::function<void()>, bool> {
        explicit Transfer(std::vector<std::string>* l) : log(l) {}
        // Writes the call as text, for example "transfer 3001 npc 0", with " forced" added when
        // the flag is set. The expected texts lack that suffix, so they also pin the flag to
        // false.
        void Invoke(void*, const int32_t& id, const int32_t& npc, const std::function<void()>&, const bool& force) const override {
            log->push_back("transfer " + std::to_string(id) + " npc " + std::to_string(npc) + (force ? " forced" : ""));
        }
        std::vector<std::string>* log;
    };
    // Both the transfer replacement and the UI listener write to this one log, so a case sees
    // their calls in the order they happened.
    std::vector<std::string> did;
    hotfix::Slot* slot =
        hotfix::ILHFieldDelegateName::Find("__CServicesInstance__InstanceTransfer_Int32_Int32_Action_Boolean_Void__Delegate");
    ASSERT_NE(slot, nullptr);
    ASSERT_TRUE(slot->Publish(new Transfer(&did)));
    struct Npcs : CorvEventFrame::KrellBase {
        std::vector<std::string>* log = nullptr;
        void ProcessEvent(CorvEventFrame::MsgBase& msg) override {
            std::string line = "ui " + std::to_string(msg.msgId);
            // The payload type decides the suffix: a bool message gives "ui 39008 true" and an
            // integer one "ui 39286 801". A message with another payload is logged by its id
            // alone.
            if (auto* b = dynamic_cast<MsgParams<bool>*>(&msg)) line += b->Data() ? " true" : " false";
            if (auto* i = dynamic_cast<MsgParams<int32_t>*>(&msg)) line += " " + std::to_string(i->Data());
            log->push_back(line);
        }
    } ui;
    ui.log = &did;
    static constexpr uint16_t kNpcIds[] = {39008, 39286};
    CorvEventFrame::UIBase::RegistSelf(&ui, kNpcIds);
    // Minus one marks that no range question was asked, which keeps a skipped check apart from a
    // check that was answered with false.
    int askedRange = -1;
    bool near = false;
    world.inRange = [&](engine::Vector3, int r) {
        askedRange = r;
        return near;
    };

    struct Case {
        const char* name;
        int npc, onMap;
        // `near` is the world's answer to the range question, and `ends` is what the doing step
        // returns: true when the act is finished, false when it waits or has a move to run.
        bool near, ends;
        int state;
        std::vector<std::string> did;
        int moveToNpc;  // the NPC of the one move pushed, 0 for none
    } cases[] = {
        {"near the NPC on its map", 801, 7, true, false, M::DOMISSION_STATE_WAITFIN, {"ui 39008 true", "ui 39286 801"}, 0},
        {"near, but on another map", 801, 4, true, false, M::DOMISSION_STATE_DOING, {}, 801},
        {"a field map walks there", 801, 7, false, false, M::DOMISSION_STATE_DOING, {}, 801},
        {"on the instance map walks there", 802, 8, false, false, M::DOMISSION_STATE_DOING, {}, 802},
        {"elsewhere asks for the instance", 802, 4, false, true, M::DOMISSION_STATE_DOING, {"transfer 3001 npc 0"}, 0},
        {"a type-3 map from elsewhere asks for it", 803, 4, false, true, M::DOMISSION_STATE_DOING, {"transfer 3001 npc 0"}, 0},
        {"a type-3 map on it asks nothing", 803, 9, false, true, M::DOMISSION_STATE_DOING, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        did.clear();
        askedRange = -1;
        near = c.near;
        // The current map is set before the act is activated and stepped, since being near counts
        // only on the NPC's own map: in the second case the range answer is true, yet on map 4 the
        // act still walks.
        mapManager->currentId = c.onMap;
        MissionData::Instance().mPlayerTask.clear();
        Hold(1, 0);
        // The target "3001" is the instance to ask for, and it comes back as the id in the
        // "transfer 3001 npc 0" lines.
        T_base_game_task task = Game(1, 10, "3001", 0, c.npc);
        M act(&task);
        act.active();
        // The entry has submit state 0, so activation leads to the doing state whatever the NPC or
        // map; the differences between the cases arise in the step below.
        ASSERT_EQ(act.state(), M::DOMISSION_STATE_DOING);
        EXPECT_EQ(act._doMission(), c.ends);
        EXPECT_EQ(act.state(), c.state);
        EXPECT_EQ(did, c.did);
        // Checked where the player is on NPC 801's map, since there the act has to ask about the
        // distance.
        if (c.onMap == 7 && c.npc == 801) EXPECT_EQ(askedRange, 3) << "the dialog distance";
        auto subs = Drain(act);
        if (c.moveToNpc) {
            ASSERT_EQ(subs.size(), 1u);
            auto* move = dynamic_cast<AIActCrossMapMove*>(subs[0].get());
            ASSERT_TRUE(move);
            EXPECT_EQ(move->_npcID, c.moveToNpc);
        } else {
            // When the dialog opens, an instance is asked for or the step simply ends, a queued
            // move would send the player walking as well.
            EXPECT_TRUE(subs.empty());
        }
    }
    // The listener, the log and the range callback's captures are locals of this test, so the
    // registration, the slot and the callback are released before they go out of scope. With the
    // callback empty, the fake world answers every range question with false.
    CorvEventFrame::UIBase::UnRegistSelf(&ui, kNpcIds);
    slot->Clear();
    world.inRange = nullptr;
    engine::DestroyImmediate(host);
    LoadConfigManager::NpcContainer = nullptr;
    LoadConfigManager::MapContainer = nullptr;
}

TEST_F(MissionAct, DoingStepByFunctionType) {
    struct Case {
        const char* name;
        T_base_game_task task;
        int skexp, zz;
        bool ends;
        // Ending and state are separate results: the cases with bad data or no threshold passed
        // return true and still leave the state at doing.
        int state;
        std::vector<std::string> links;
        const char* track = "";  // the server's track of the held task
    } cases[] = {
        {"experience over the first threshold hands in", Game(1, 130, "a,100;b,200"), 150, 0, false, M::DOMISSION_STATE_COMMITING, {}},
        {"no threshold passed ends the act", Game(1, 130, "a,100;b,200"), 100, 0, true, M::DOMISSION_STATE_DOING, {}},
        {"job transfer at transfer level 2", Game(1, 90, "", 0, 777), 0, 2, false, M::DOMISSION_STATE_WAITFIN, {"openui_transfer_2"}},
        {"job transfer before any transfer", Game(1, 90, "", 0, 777), 0, 0, false, M::DOMISSION_STATE_WAITFIN, {"openui_changejob_2"}},
        {"a kill target of the wrong shape ends the act", Game(1, 11, "1001,5,9"), 0, 0, true, M::DOMISSION_STATE_DOING, {}},
        {"a missing monster waits", Game(1, 11, "4040,5"), 0, 0, false, M::DOMISSION_STATE_DOING, {}},
        // The track splits keeping empty pieces: a track not yet sent or ending in ";" is bad data.
        {"a transfer kill task without its track ends the act", Game(1, 120, ""), 0, 0, true, M::DOMISSION_STATE_DOING, {}, ""},
        {"a transfer kill track ending in ';' ends the act", Game(1, 120, ""), 0, 0, true, M::DOMISSION_STATE_DOING, {},
         "a,4040,5,2,8,0;"},
        {"a transfer collect task without its track ends the act", Game(1, 121, ""), 0, 0, true, M::DOMISSION_STATE_DOING, {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        links.clear();
        MissionData::Instance().mPlayerTask.clear();
        // The track is written into the stored entry before the act is made, so activation already
        // sees it. An empty string is the track of a task for which nothing has arrived.
        Hold(1, 0).CurrentTrack = c.track;
        // The experience thresholds compare strictly: with "a,100;b,200", 150 is over the first
        // one and hands in, while exactly 100 passes none. For the job transfer task, level 2
        // opens the transfer page and level 0 the job change page.
        role_->skexp = c.skexp, role_->ZzLevel = c.zz;
        M act(&c.task);
        act.active();
        EXPECT_EQ(act._doMission(), c.ends);
        EXPECT_EQ(act.state(), c.state);
        EXPECT_EQ(links, c.links);
        // None of these cases may queue work, not even the missing monster, where the act stays in
        // the doing state and can try again on a later step.
        EXPECT_TRUE(Drain(act).empty());
    }
}

TEST_F(MissionAct, DailyDoingSteps) {
    // Secret-realm kills away from its map open the realm's entry and end.
    T_base_daily_task realm = Daily(60, 60, "1001,5", "", 16);
    Hold(60, 0, true);
    M a(&realm);
    a.active();
    EXPECT_TRUE(a._doMission());
    EXPECT_EQ(links, std::vector<std::string>{"EnterMiJing"});

    // Score task: one move per track segment to the task's target point.
    std::unique_ptr<T_base_daily_taskContainer> table;
    T_base_daily_task score = Daily(62, 62, "");
    // The score task takes its destination from the row's own map and point, not from the target
    // text, which is empty here.
    score.TARGET_POS = "100,200", score.MAP_ID = 5;
    Fill(table, std::vector<std::pair<int32_t, T_base_daily_task>>{{62, score}});
    LoadConfigManager::DailyTaskContainer = table.get();
    // Two segments give two moves. Both are expected at the row's target point, so the text of a
    // segment does not affect the destination.
    Hold(62, 0, true).CurrentTrack = "x;y";
    M b(LoadConfigManager::DailyTaskContainer->dict.Get(62));
    b.active();
    EXPECT_FALSE(b._doMission());
    EXPECT_EQ(b.state(), M::DOMISSION_STATE_WAITFIN);
    auto moves = Drain(b);
    ASSERT_EQ(moves.size(), 2u);
    for (auto& m : moves) {
        auto* mv = dynamic_cast<AIActCrossMapMove*>(m.get());
        ASSERT_TRUE(mv);
        EXPECT_EQ(mv->_mapID, 5);
        EXPECT_FLOAT_EQ(mv->v2.x, 100.f / Astar::Scale);
    }
    LoadConfigManager::DailyTaskContainer = nullptr;

    // Inside a known instance the one-dragon task fights over its monster points.
    world.instanceId = 3001;
    // The target does not name instance 3001. The points come from the instance the world reports
    // as current, looked up in the fixture's table.
    T_base_daily_task dragon = Daily(61, 61, "4,1");
    Hold(61, 0, true);
    M c(&dragon);
    c.active();
    EXPECT_FALSE(c._doMission());
    auto subs = Drain(c);
    ASSERT_EQ(subs.size(), 1u);
    auto* game = dynamic_cast<AIActAutoGame*>(subs[0].get());
    ASSERT_TRUE(game);
    EXPECT_EQ(game->_range, 15);
    // "125,250;375,500" yields two points, scaled like the spawn points of the kill task.
    ASSERT_EQ(game->_v2Pos.size(), 2u);
    EXPECT_FLOAT_EQ(game->_v2Pos[0].x, 125.f / Astar::Scale);
}

// The transfer icon: a target in reach hides it at once; a far one shows it a second later
// while auto-play runs.
class IconScreen : public CorvEventFrame::KrellBase {
public:
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override {
        using Msg = MsgFourParam<bool, const PlayerTaskData*, const T_base_game_task*, const T_base_daily_task*>;
        // The cast is to a reference, so a message with a different payload throws instead of
        // being skipped. The logged value is the first parameter: true shows the icon, false hides
        // it.
        shown.push_back(dynamic_cast<Msg&>(msg).Data());
    }
    std::vector<bool> shown;
};

TEST_F(MissionAct, TransferIconNearAndFar) {
    IconScreen screen;
    static constexpr uint16_t kIds[] = {39116};
    CorvEventFrame::UIBase::RegistSelf(&screen, kIds);
    // The controller's components own the manager; `ai` is a borrowed pointer, needed because Run
    // is called on the concrete type.
    major->components->aiMgr = std::make_unique<AImgr>(major);
    auto* ai = dynamic_cast<AImgr*>(major->components->aiMgr.get());
    T_base_game_task task = Game(1, 11, "1001,5");
    task.FLYING_SHOES = 1;
    Hold(1, 0);
    for (bool near : {true, false}) {
        SCOPED_TRACE(near ? "near" : "far");
        screen.shown.clear();
        // Says yes to a range of 90 and nothing else, so the near round fails if the act asks with
        // another distance. `near` is captured by value because the callback stays in the world
        // after the loop variable is gone.
        world.inRange = [near](engine::Vector3, int range) { return near && range == 90; };
        M act(&task);
        act.active();
        ai->Run();
        act.SendMapVipTransfer(act.ptd(), &task, nullptr);
        // Near, the hide message has already arrived; far, nothing may be sent yet, because
        // showing is delayed.
        EXPECT_EQ(screen.shown, near ? std::vector<bool>{false} : std::vector<bool>{});
        // Twenty-five steps of 0.05 seconds make 1.25 seconds, enough to pass the one-second
        // delay. The clock has to advance and begin a frame before the timers are updated, or they
        // would not see the new time.
        for (int i = 0; i < 25; ++i) {
            clock_->AdvanceReal(0.05);
            clock_->BeginFrame();
            TimerManager::Main().update();
        }
        // In the near round the log still holds its single false, so no delayed show follows the
        // hide.
        EXPECT_EQ(screen.shown, near ? std::vector<bool>{false} : std::vector<bool>{true});
    }
    CorvEventFrame::UIBase::UnRegistSelf(&screen, kIds);
}

}  // namespace

// The task lists let the player's entry go on a hand-in, a deletion or a refresh while the act
// still runs (the finish-NPC dialog hands the task in under a waiting act). The act then goes on
// with the state it last saw, never with the freed entry, and follows the entry while it is held.
TEST_F(MissionAct, AnEntryTheListsLetGoIsReadAsLastSeen) {
    const T_base_game_task game = Game(1, 90, "", 0, 777);
    const T_base_daily_task daily = Daily(7, 70, "");
    for (const bool isDaily : {false, true}) {
        SCOPED_TRACE(isDaily ? "daily task" : "game task");
        MissionData& md = MissionData::Instance();
        md.mPlayerTask.clear(), md.mDailyTask.clear();
        PlayerTaskData& held = Hold(isDaily ? 7 : 1, 0, isDaily);
        // Kept for comparing addresses. Once the list is cleared it must not be dereferenced.
        const PlayerTaskData* const heldAt = &held;
        std::unique_ptr<M> act = isDaily ? std::make_unique<M>(&daily) : std::make_unique<M>(&game);
        act->active();
        ASSERT_EQ(act->ptd(), heldAt);
        // Changes the entry in place without telling the act. The step after it gives the act a
        // look at state 1 while the entry is still held, and the last check relies on that.
        held.SubmitState = 1;  // the server's goal-reached sync
        act->process();
        EXPECT_EQ(act->ptd(), heldAt) << "a held entry is read where it lives";
        (isDaily ? md.mDailyTask : md.mPlayerTask).clear();  // handed in
        // An entry with another id goes into the emptied list, where it may take the freed place.
        // A stale pointer could then read task 99 instead of 1 or 7, which the id check would
        // catch.
        Hold(99, 0, isDaily);
        act->process();
        ASSERT_NE(act->ptd(), nullptr);
        EXPECT_NE(act->ptd(), heldAt) << "the freed entry is still read";
        EXPECT_EQ(act->ptd()->TaskID, isDaily ? 7 : 1);
        // The value is 1, not the 0 the entry had at activation, so the remembered state is the
        // one from the last step before the entry went away.
        EXPECT_EQ(act->ptd()->SubmitState, 1);
    }
}
