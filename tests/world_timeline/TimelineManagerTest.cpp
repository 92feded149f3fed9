// The cutscene manager on the virtual clock: one load per id while it is tracked, bindings by
// stream name (first of a name wins, inactive children bind), the clip flow of a playing
// cutscene (a pause clip pausing once across a resume, the end clip cleaning up), the skip
// button a tip clip picks by its exact name, the fireworks clip's weather clock at the graph's
// start and stop, and the end cleanup when a load brings no timeline instance.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/CorvEventFrame/KrellBase.h"
#include "common/CorvEventFrame/UIBase.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_general.h"
#include "config_tables/TableFixture.h"
#include "core/data/GameConst.h"
#include "engine/render/Camera.h"
#include "common/GameEvents.h"
#include "common/eCheckTimelineConditionsTyps.h"
#include "common/TimerManager.h"
#include "core/game/GameManager.h"
#include "engine/media/TrackTimeline.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/Transform.h"
#include "hotfix/FillSlot.h"
#include "ui/GUIManager.h"
#include "world/effects/timeline/Pad_BlackTalk.h"
#include "world/effects/timeline/Pad_TimeLine.h"
#include "world/effects/timeline/TaskTimeLineTrigger.h"
#include "world/effects/timeline/TimelineClips.h"

#include <nlohmann/json.hpp>
#include "world/effects/timeline/TimelineManager.h"
#include "world/entity/EntityManager.h"
#include "world/player/AutoGameManager.h"
#include "world/player/FreeLookCam.h"
#include "world/scene/WeatherManger.h"
#include "features/npc/pad_npc.h"
#include "uikit/UIEventListener.h"
#include "world/objects/MonsterController.h"
#include "world/objects/MonsterManager.h"
#include "world/scene/SceneHandlers.h"
#include "world/scene/WeatherTime.h"

namespace {

using GO = engine::Ref<engine::GameObject>;

const char* kCutscene = R"({"duration": 3, "tracks": [
  {"name": "Flow", "kind": "script", "clips": [
    {"start": 0.5, "duration": 0.5, "displayName": "Wait", "type": "Pause", "fields": {"count": 2, "isPlay": true}},
    {"start": 1.5, "duration": 0.1, "displayName": "End", "type": "TimelineEnd"},
    {"start": 2.0, "duration": 0.5, "displayName": "Late", "type": "Pause", "fields": {"count": 2, "isPlay": true}}]},
  {"name": "Flow", "kind": "script", "clips": [
    {"start": 0.2, "duration": 0.5, "displayName": "Wait", "type": "Pause", "fields": {"count": 2, "isPlay": true}}]},
  {"name": "ActorAnimation", "kind": "animation", "clips": [{"start": 0, "duration": 3, "displayName": "walk"}]},
  {"name": "xMainPlayerGameObjetx", "kind": "animation"}]})";

class TimelineManagerFixture : public ::testing::Test {
protected:
    TimelineManagerFixture() {
        entities = std::make_unique<EntityManager>();
        root = engine::GameObject::Create("GameManager");
        mgr = root->AddComponent<TimelineManager>();
        GameEvents::AddGameEvent(eGameEventTypes::PushAutoGameCommand, listener);
    }
    ~TimelineManagerFixture() override {
        GameEvents::RemoveGameEvent(eGameEventTypes::PushAutoGameCommand, listener);
        FreeLookCam::HideTimelineRotate = false;
    }

    std::shared_ptr<engine::TrackTimelineAsset> Asset() {
        std::string error;
        auto a = engine::TrackTimelineAsset::FromText("cutscene", kCutscene, error);
        EXPECT_TRUE(a) << error;
        return a;
    }
    // A cutscene object: the player goes on its first child; "Hidden" is an inactive actor.
    GO CutsceneObject(bool withInstance = true) {
        GO obj = engine::GameObject::Create("Cutscene");
        engine::GameObject::Create("Director", obj->transform());
        hidden = engine::GameObject::Create("Hidden", obj->transform());
        hidden->SetActive(false);
        if (withInstance) {
            auto inst = obj->AddComponent<TimelineInstance>();
            inst->ReferTimelineInstClips = {{"Flow", "Wait"}, {"Flow", "End"}, {"Flow", "Late"}, {"Nope", "End"}};
            inst->BindsInfos = {{"Actor", "Hidden"}};
        }
        return obj;
    }

    engine::testing::RuntimeFixture rt;
    std::unique_ptr<EntityManager> entities;
    GO root, hidden;
    engine::Ref<TimelineManager> mgr;
    std::vector<eAutoGameCommandType> pushed;
    GameCallBack<eAutoGameCommandType> listener{[this](eAutoGameCommandType t) { pushed.push_back(t); }};
};

TEST_F(TimelineManagerFixture, AnIdIsLoadedOnceWhileTrackedAndAgainAfterTheCleanup) {
    EXPECT_EQ(GameManager::Cutscenemgr(), mgr.get());
    mgr->LoadTimeline(200073);
    const int first = mgr->timelineGuid;
    EXPECT_NE(first, 0);
    EXPECT_EQ(mgr->LastTimeID, 200073);
    mgr->LoadTimeline(200073);
    EXPECT_EQ(mgr->timelineGuid, first);
    mgr->ClearDynamicTimelineAsset();
    EXPECT_EQ(mgr->LastTimeID, -1);
    EXPECT_EQ(mgr->timelineGuid, 0);
    mgr->LoadTimeline(200073);
    EXPECT_GT(mgr->timelineGuid, first);
}

TEST_F(TimelineManagerFixture, PlaysBindsPausesOnceAndTheEndClipCleansUp) {
    mgr->LastTimeID = 7;
    auto asset = Asset();
    GO obj = CutsceneObject();
    mgr->OnLoadSuccessed(obj, asset);
    EXPECT_TRUE(mgr->IsTimeLineTask);
    EXPECT_TRUE(FreeLookCam::HideTimelineRotate);
    engine::Ref<engine::TimelineDirector> director = mgr->TimelineDirector;
    ASSERT_TRUE(director);
    EXPECT_EQ(director->gameObject()->name(), "Director");

    // The first "Flow" holds the bindings; the inactive child binds to the track its key names.
    auto inst = obj->GetComponent<TimelineInstance>();
    EXPECT_EQ(inst->bindDict.at("Flow").sourceObject, asset->tracks[0]);
    EXPECT_TRUE(director->GetGenericBinding(asset->tracks[2].get()) == hidden);

    rt.Frames(30);  // 0.6 s: the first Flow's pause clip paused; the second Flow's clip has no instance
    EXPECT_EQ(director->state(), engine::TimelinePlayState::Paused);
    mgr->Resume();  // playback resumes inside the clip: it does not pause again
    EXPECT_EQ(director->state(), engine::TimelinePlayState::Playing);
    rt.Frames(30);
    EXPECT_EQ(director->state(), engine::TimelinePlayState::Playing);

    rt.Frames(50);  // past 1.5 s: the end clip; the later pause clip never plays
    EXPECT_FALSE(director->graphValid());
    EXPECT_FALSE(mgr->IsTimeLineTask);
    EXPECT_FALSE(FreeLookCam::HideTimelineRotate);
    EXPECT_EQ(mgr->LastTimeID, -1);
    EXPECT_FALSE(mgr->timeLineObj);
    EXPECT_EQ(pushed, std::vector<eAutoGameCommandType>{eAutoGameCommandType::MainTask});
    // The templates keep their authored flag: the next playing pauses again.
    auto* wait = dynamic_cast<Pause*>(asset->tracks[0]->clips[0].asset.get());
    ASSERT_NE(wait, nullptr);
    EXPECT_TRUE(wait->behavior.isPlay);
}

TEST_F(TimelineManagerFixture, AfterTheComboTutorialFailsAPauseClipDoesNotPause) {
    mgr->LastTimeID = 7;
    mgr->OnLoadSuccessed(CutsceneObject(), Asset());
    auto director = mgr->TimelineDirector;
    ASSERT_TRUE(director);
    mgr->isComboExcept = true;
    rt.Frames(30);
    EXPECT_EQ(director->state(), engine::TimelinePlayState::Playing);
}

TEST_F(TimelineManagerFixture, ComboPauseCountsAndResume) {
    mgr->LastTimeID = 7;
    mgr->OnLoadSuccessed(CutsceneObject(), Asset());
    auto director = mgr->TimelineDirector;
    ASSERT_TRUE(director);
    mgr->ComboPause(3);  // the UI steps only
    EXPECT_EQ(director->state(), engine::TimelinePlayState::Playing);
    mgr->ComboPause(2);
    EXPECT_EQ(director->state(), engine::TimelinePlayState::Paused);
    mgr->ComboResume();
    EXPECT_EQ(director->state(), engine::TimelinePlayState::Playing);
    mgr->forbidSkill = true;
    mgr->ComboPause(1);  // skills come back after the delay in frames
    EXPECT_EQ(director->state(), engine::TimelinePlayState::Paused);
    EXPECT_TRUE(mgr->forbidSkill);
    for (int i = 0; i < mgr->comboTutorialDelay + 2; ++i) {
        rt.Frames(1);
        TimerManager::Main().update();  // the application object's per-frame call
    }
    EXPECT_FALSE(mgr->forbidSkill);
}

TEST_F(TimelineManagerFixture, AnObjectWithoutATimelineInstanceGivesTheWorldBack) {
    mgr->LastTimeID = 9;
    mgr->OnLoadSuccessed(CutsceneObject(false), Asset());
    EXPECT_FALSE(mgr->IsTimeLineTask);
    EXPECT_FALSE(FreeLookCam::HideTimelineRotate);
    EXPECT_EQ(mgr->LastTimeID, -1);
    mgr->OnLoadSuccessed(GO(), nullptr);
    EXPECT_FALSE(mgr->IsTimeLineTask);
}

TEST_F(TimelineManagerFixture, AClipWithoutItsInstanceDoesNothingAndBadClipFieldsAreRefused) {
    auto asset = Asset();
    auto director = engine::GameObject::Create("D")->AddComponent<engine::TimelineDirector>();
    director->playableAsset = asset;
    director->manualUpdate = true;
    director->Play();
    director->Advance(0.6);  // nothing bound: no pause
    EXPECT_EQ(director->state(), engine::TimelinePlayState::Playing);
    std::string error;
    EXPECT_FALSE(engine::TrackTimelineAsset::FromText(
        "bad", R"({"duration": 1, "tracks": [{"name": "F", "clips": [{"start": 0, "duration": 1, "type": "Dialogue",
                   "fields": {"eCharacter": 9}}]}]})", error));
    EXPECT_NE(error.find("eCharacter"), std::string::npos);
}

}  // namespace

namespace {

// Typing positions over markup: never half a tag.
TEST(BlackTalkTyping, StepsOverTagsAndEscapesWhole) {
    struct Case {
        std::string line;
        std::vector<int> shown;  // the prefixes the typing shows before the whole line
    };
    const Case cases[] = {
        {"[ff0000]ab[-]", {9, 10}},
        {"a\\nb", {1}},
        {"ab", {1}},
        {"x[", {1}},
        {"\\", {}},
        {"[ff0000]你好[-]", {9, 10}},  // positions count characters, not bytes
        {"你好吗", {1, 2}},
    };
    for (const auto& c : cases) {
        std::vector<int> shown;
        int index = 0;
        for (int guard = 0; guard < 100; ++guard) {
            int next = index;
            bool more = Pad_BlackTalk::CheckBBCode(c.line, next, index);
            index = next;
            if (!more) break;
            shown.push_back(index);
        }
        EXPECT_EQ(shown, c.shown) << c.line;
    }
    int out = 7;
    EXPECT_FALSE(Pad_BlackTalk::CheckBBCode("ab", out, 5));
    EXPECT_EQ(out, 5);
}

}  // namespace

namespace {

TEST(TaskTimeLineTriggerGoal, StopsOnThePlayersSideAtTheCareersDistance) {
    EXPECT_FLOAT_EQ(TaskTimeLineTrigger::GoalDistance(3), 2.4f);
    EXPECT_FLOAT_EQ(TaskTimeLineTrigger::GoalDistance(1), 3.0f);
    struct Case {
        engine::Vector2 player;
        float dis;
        engine::Vector2 goal;
    };
    const Case cases[] = {{{10, 0}, 3.0f, {3, 0}}, {{0, -8}, 2.4f, {0, -2.4f}}, {{3, 4}, 3.0f, {1.8f, 2.4f}}};
    for (const auto& c : cases) {
        engine::Vector2 g = TaskTimeLineTrigger::GoalPoint({0, 0}, c.player, c.dis);
        EXPECT_NEAR(g.x, c.goal.x, 1e-5);
        EXPECT_NEAR(g.y, c.goal.y, 1e-5);
    }
}

}  // namespace

namespace {

// Hides nothing but says when the bag was told to close for a cutscene (the UI's hide).
class BagClosings : public CorvEventFrame::KrellBase {
public:
    static constexpr uint16_t kIds[] = {39022};
    BagClosings() { CorvEventFrame::UIBase::RegistSelf(this, kIds); }
    ~BagClosings() override { CorvEventFrame::UIBase::UnRegistSelf(this, kIds); }
    void ProcessEvent(CorvEventFrame::MsgBase&) override { ++count; }
    int count = 0;
};

// A handed-in task of the general table's "timeline_task" loads its cutscene once however often
// it is reported; cutscene 200071 hides the UI before its load; another task loads nothing.
TEST_F(TimelineManagerFixture, AHandedInTaskLoadsItsCutsceneOnceAndTheFirstHidesTheUiFirst) {
    LoadConfigManager::ResetTables();
    config_tables_test::Store<T_base_general>("generalContainer", "KEY,VALUE\ntimeline_task,\"90001,200071,90002,200080\"\n");
    GameConst consts;
    consts.InitialGeneralGameConst();
    GameManager::GameConst = &consts;
    GO rigGo = engine::GameObject::Create("CameraRig");
    engine::GameObject::Create("MainCamera", engine::GameObject::Create("Pivot", rigGo->transform())->transform())
        ->AddComponent<engine::Camera>();
    rigGo->AddComponent<FreeLookCam>();
    BagClosings ui;
    auto report = [](int task) {
        GameEvents::TriggerCheckEvent<eCheckTimelineConditionsTyps, int, std::string>(
            eGameEventTypes::CheckTimeLineCondition, eCheckTimelineConditionsTyps::SubmitTask, task, std::string());
    };
    report(90003);
    EXPECT_EQ(mgr->LastTimeID, -1);
    EXPECT_EQ(ui.count, 0);
    report(90001);
    EXPECT_EQ(mgr->LastTimeID, 200071);
    EXPECT_EQ(ui.count, 1) << "the UI was hidden";
    const int guid = mgr->timelineGuid;
    EXPECT_NE(guid, 0);
    report(90001);
    EXPECT_EQ(mgr->timelineGuid, guid) << "one load";
    mgr->ClearDynamicTimelineAsset();
    report(90002);
    EXPECT_EQ(mgr->LastTimeID, 200080);
    EXPECT_EQ(ui.count, 1) << "only 200071 hides the UI before loading";
    GameManager::GameConst = nullptr;
    LoadConfigManager::ResetTables();
}

// A cutscene of one flow clip of `type` with `fields` at 0-0.2 s and its end at 0.5 s, played
// from a fresh object whose instance serves both clips.
std::shared_ptr<engine::TrackTimelineAsset> OneClip(const std::string& type, const std::string& fields) {
    const std::string text = R"({"duration": 1, "tracks": [{"name": "Flow", "kind": "script", "clips": [
      {"start": 0, "duration": 0.2, "displayName": "Clip", "type": ")" + type + R"(", "fields": )" + fields + R"(},
      {"start": 0.5, "duration": 0.1, "displayName": "End", "type": "TimelineEnd"}]}]})";
    std::string error;
    auto a = engine::TrackTimelineAsset::FromText("one", text, error);
    EXPECT_TRUE(a) << error;
    return a;
}

// A fix replaces any clip's action by its slot: the filled slot runs, with the playing copy of
// the behaviour, when the clip starts, and the graph notifications of the weather clips too.
TEST_F(TimelineManagerFixture, AFixReplacesEachClipsActionsByTheirSlots) {
    struct Case {
        const char* type;
        const char* slot;
        bool graph;  // a graph notification (director only) rather than the clip's start
    } cases[] = {
        {"AttachPlayer", "__AttachPlayerBehavior__OnBehaviourPlay_Object_Object_Void__Delegate", false},
        {"DeAttachPlayer", "__DeAttachPlayerBehavior__OnBehaviourPlay_Object_Object_Void__Delegate", false},
        {"ChangeFogState", "__ChangeFogStateBehavior__OnBehaviourPlay_Object_Object_Void__Delegate", false},
        {"ChangeLayer", "__ChangeLayerBehaviour__OnBehaviourPlay_Object_Object_Void__Delegate", false},
        {"Jingtouqiehuan", "__JingtouqiehuanBehaviour__OnBehaviourPlay_Object_Object_Void__Delegate", false},
        {"CloseOrOpenMainCamera", "__CloseOrOpenMainCameraBehaviour__OnBehaviourPlay_Object_Object_Void__Delegate",
         false},
        {"YanhuaShow", "__YanhuaShowBehaviour__OnBehaviourPlay_Object_Object_Void__Delegate", false},
        {"Reqiqiu", "__ReqiqiuBehaviour__OnBehaviourPlay_Object_Object_Void__Delegate", false},
        {"Dasaoweisheng", "__DasaoweishengBehaviour__OnBehaviourPlay_Object_Object_Void__Delegate", false},
        {"NormalAttack", "__NormalAttackBehavior__OnBehaviourPlay_Object_Object_Void__Delegate", false},
        {"ShieldingNpcOrPet", "__ShieldingNpcOrPetBehaviour__OnBehaviourPlay_Object_Object_Void__Delegate", false},
        {"ShowTips", "__ShowTipsBehaviour__OnBehaviourPlay_Object_Object_Void__Delegate", false},
        {"Dialogue", "__DialogueBehaviour__OnBehaviourPlay_Object_Object_Void__Delegate", false},
        {"Pause", "__PauseBehaviour__OnBehaviourPlay_Object_Object_Void__Delegate", false},
        {"YanhuaShow", "__YanhuaShowBehaviour__OnGraphStart_Object_Void__Delegate", true},
        {"YanhuaShow", "__YanhuaShowBehaviour__OnGraphStop_Object_Void__Delegate", true},
        {"Reqiqiu", "__ReqiqiuBehaviour__OnGraphStop_Object_Void__Delegate", true},
    };
    for (const Case& c : cases) {
        std::vector<void*> calls;
        engine::TimelineDirector* seenDirector = nullptr;
        auto director = engine::GameObject::Create("D")->AddComponent<engine::TimelineDirector>();
        if (c.graph) {
            ASSERT_TRUE((hotfix::FillSlot<void(void*, engine::TimelineDirector*)>(
                c.slot, [&](void* self, engine::TimelineDirector* d) {
                    calls.push_back(self);
                    seenDirector = d;
                })))
                << c.slot;
        } else {
            ASSERT_TRUE((hotfix::FillSlot<void(void*, engine::TimelineDirector*, const engine::TimelineFrameData*)>(
                c.slot, [&](void* self, engine::TimelineDirector* d, const engine::TimelineFrameData*) {
                    calls.push_back(self);
                    seenDirector = d;
                })))
                << c.slot;
        }
        director->playableAsset = OneClip(c.type, "{}");
        director->manualUpdate = true;
        director->Play();
        director->Advance(0.1);
        director->Stop();
        hotfix::ClearSlot(c.slot);
        ASSERT_EQ(calls.size(), 1u) << c.slot;
        EXPECT_NE(calls[0], nullptr) << c.slot;
        EXPECT_EQ(seenDirector, director.get()) << c.slot;
        engine::DestroyImmediate(director->gameObject());
    }
}

TEST_F(TimelineManagerFixture, ShowTipsChoosesItsSkipButtonByItsExactName) {
    GO uiRoot = engine::GameObject::Create("UI Root");
    uiRoot->AddComponent<GUIManager>();
    GO panelGo = engine::GameObject::Create("Pad_TimeLine", uiRoot->transform());
    auto pad = panelGo->AddComponent<Pad_TimeLine>();
    GUIManager::Instance()->_TimeLinePanel = pad;
    pad->ButtonPassFly = engine::GameObject::Create("ButtonPassFly", panelGo->transform());
    pad->ButtonPassYanhua = engine::GameObject::Create("ButtonPassYanhua", panelGo->transform());
    pad->ButtonPassCleaning = engine::GameObject::Create("ButtonPassCleaning", panelGo->transform());
    pad->PassButton = engine::GameObject::Create("PassButton", panelGo->transform());
    const GO buttons[] = {pad->ButtonPassFly, pad->ButtonPassYanhua, pad->ButtonPassCleaning, pad->PassButton};
    const struct {
        const char* id;
        int shown;  // index into buttons, -1 for none
    } cases[] = {{"PassFly", 0}, {"PassYanhua", 1}, {"PassCleaning", 2}, {"PassButton", 3},
                 {"passfly", -1}, {"PassFly ", -1}, {"", -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        for (const GO& b : buttons) b->SetActive(false);
        GO obj = CutsceneObject();
        obj->GetComponent<TimelineInstance>()->ReferTimelineInstClips = {{"Flow", "Clip"}, {"Flow", "End"}};
        mgr->LastTimeID = 7;
        mgr->OnLoadSuccessed(obj, OneClip("ShowTips", std::string(R"({"ButtonID": ")") + c.id +
                                                           R"(", "isShowButton": true})"));
        rt.Frames(3);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(buttons[i]->activeSelf(), i == c.shown) << buttons[i]->name();
        rt.Frames(30);
        EXPECT_EQ(mgr->LastTimeID, -1) << "the end clip ended it";
    }
    engine::DestroyImmediate(uiRoot);
}

TEST_F(TimelineManagerFixture, TheFireworksClipRunsTheWeatherClockToNightAndItsEndRestartsIt) {
    GO weatherGo = engine::GameObject::Create("Weather");
    auto weather = weatherGo->AddComponent<WeatherManger>();
    weather->weatherType = WeatherType::Weather;
    rt.Frames(1);
    ASSERT_NE(weather->weatherTime, nullptr);
    weather->weatherTime->nowTime = 300;
    GO obj = CutsceneObject();
    obj->GetComponent<TimelineInstance>()->ReferTimelineInstClips = {{"Flow", "Clip"}, {"Flow", "End"}};
    mgr->LastTimeID = 7;
    mgr->OnLoadSuccessed(obj, OneClip("YanhuaShow", "{}"));
    // At graph start: the day of 1200 s runs in 1920 s of the clock, from the middle of the night.
    EXPECT_FLOAT_EQ(weather->weatherTime->speend, 1200.0f / 1920.0f);
    EXPECT_NEAR(weather->weatherTime->nowTime, weather->weatherTime->nightTime * 0.5f, 1.0f);
    EXPECT_LT(weather->weatherTime->nowTime, 0.0f) << "the night half of the clock";
    rt.Frames(30);
    ASSERT_EQ(mgr->LastTimeID, -1) << "the end clip stopped the graph";
    EXPECT_FLOAT_EQ(weather->weatherTime->speend, 1.0f) << "the stop restarts the clock at its own pace";
}

// The combo tutorial adds its tap beside the talk panel's own on the background (the panel's tap
// still turns its lines) and takes only its own away when it ends.
TEST_F(TimelineManagerFixture, TheComboTutorialsBackgroundTapGoesBesideTheTalkPanelsOwn) {
    GO uiRoot = engine::GameObject::Create("UI Root");
    uiRoot->AddComponent<GUIManager>();
    GO panel = engine::GameObject::Create("pad_npc", uiRoot->transform());
    auto talk = panel->AddComponent<pad_npc>();
    talk->bg = engine::GameObject::Create("bg", panel->transform());
    GUIManager::Instance()->_npcPanel = talk;
    int own = 0;
    UIEventListener::Get(talk->bg)->onClick = [&own](GO) { ++own; };
    auto tap = [&] { UIEventListener::Get(talk->bg)->onClick(talk->bg); };

    mgr->LastTimeID = 7;
    mgr->OnLoadSuccessed(CutsceneObject(), Asset());
    auto director = mgr->TimelineDirector;
    ASSERT_TRUE(director);
    mgr->ComboStart();
    mgr->ComboStart();  // a second start adds nothing more
    EXPECT_TRUE(talk->isTimelineTalking);
    mgr->ComboPause(2);
    ASSERT_EQ(director->state(), engine::TimelinePlayState::Paused);
    tap();
    EXPECT_EQ(own, 1);
    EXPECT_EQ(director->state(), engine::TimelinePlayState::Playing) << "the tap resumed the cutscene";

    mgr->ComboEnd();
    EXPECT_FALSE(talk->isTimelineTalking);
    mgr->ComboPause(2);
    ASSERT_TRUE(UIEventListener::Get(talk->bg)->onClick) << "the panel's own tap is kept";
    tap();
    EXPECT_EQ(own, 2);
    EXPECT_EQ(director->state(), engine::TimelinePlayState::Paused) << "the tutorial's tap is gone";
    engine::DestroyImmediate(uiRoot);
}

// Without a talk panel the tutorial still turns to its monster and, at its end, reports it dead
// and leaves the map-quit step.
TEST_F(TimelineManagerFixture, TheComboTutorialsMonsterStepsRunWithoutATalkPanel) {
    GO monsters = engine::GameObject::Create("MonsterManager");
    monsters->AddComponent<MonsterManager>();
    ASSERT_NE(MonsterManager::Instance(), nullptr);
    GO monsterGo = engine::GameObject::Create("m_9978");
    auto mc = monsterGo->AddComponent<MonsterController>();
    mc->MonsterID = 9978;
    mc->FighterID = "m_9978";
    mc->CacheTrans = monsterGo->transform();
    monsterGo->SetLayerRecursively(5);
    auto info = std::make_shared<MonsterInfo>();
    info->controller = mc;
    MonsterManager::Instance()->MonsterInfos.Set("m_9978", info);
    NetSocket::Handler::SQuitMapHandler::QuitMapAc = nullptr;

    mgr->ComboStart();
    EXPECT_TRUE(mgr->forbidSkill);
    EXPECT_EQ(monsterGo->layer(), 0) << "the monster is put on the world's layer";
    mgr->ComboEnd();
    EXPECT_TRUE(NetSocket::Handler::SQuitMapHandler::QuitMapAc) << "the map-quit step is left";
    NetSocket::Handler::SQuitMapHandler::QuitMapAc = nullptr;
    MonsterManager::Instance()->MonsterInfos.Clear();
    engine::DestroyImmediate(monsterGo);
    engine::DestroyImmediate(monsters);
}

}  // namespace

namespace {

// The manager's own teardown ends like any cut-scene: auto-play goes back to the main task.
TEST_F(TimelineManagerFixture, TheManagersTeardownWhileIdleStillHandsAutoPlayBack) {
    ASSERT_EQ(mgr->LastTimeID, -1);
    ASSERT_TRUE(pushed.empty());
    engine::DestroyImmediate(root);
    EXPECT_EQ(pushed, std::vector<eAutoGameCommandType>{eAutoGameCommandType::MainTask});
}

// The tip clip keeps its picture's exposed reference by name beside its behaviour's fields; a
// reference that is not a name is refused.
TEST(TimelineClipFields, ShowTipsKeepsItsPictureReference) {
    ShowTips clip;
    std::string error;
    ASSERT_TRUE(clip.ReadFields(nlohmann::json::parse(R"({"showText": "TipPicture", "ButtonID": "PassFly"})"), error))
        << error;
    EXPECT_EQ(clip.showText, "TipPicture");
    EXPECT_EQ(clip.behavior.ButtonID, "PassFly");
    ShowTips bad;
    EXPECT_FALSE(bad.ReadFields(nlohmann::json::parse(R"({"showText": 3})"), error));
    EXPECT_NE(error.find("showText"), std::string::npos) << error;
}

}  // namespace
