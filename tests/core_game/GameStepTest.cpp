// The game-step machine driven by the real start scene on the virtual clock: the transition
// table, the step states' scene loads, the map-to-map change, pause and resume with the
// "ApplicationQuit" deadline, and the load-error watchdog.
#include <gtest/gtest.h>

#include "world/objects/NpcManager.h"

#include "engine/io/Device.h"
#include "engine/sdk/JavaBridge.h"
#include "platform/PlatformSdkManager.h"

#include <algorithm>

#include <cstdlib>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <google/protobuf/message.h>

#include "common/TimerManager.h"
#include "common/DebugTrace.h"
#include "core/game/GameErrorCheck.h"
#include "core/system/APP.h"
#include "core/game/GameErrorDialog.h"
#include "core/game/GameManager.h"
#include "core/data/GameData.h"
#include "common/GameTexts.h"
#include "uikit/UILabel.h"
#include "uikit/UISlider.h"
#include "core/game/GameMapToMapState.h"
#include "core/game/GameStepBase.h"
#include "core/game/GameStepManager.h"
#include "core/game/LoadExamples.h"
#include "common/CorvEventFrame/KrellBase.h"
#include "common/CorvEventFrame/UIBase.h"
#include "ui/MainGuiEvents.h"
#include "config/LoadConfigManager.h"
#include "resources/DynamicUIManager.h"
#include "resources/PreloadObjectManager.h"
#include "resources/ResourceHooks.h"
#include "hotfix/FillSlot.h"
#include "hotfix/HFManager.h"
#include "features/mainui/Pad_MainGUI.h"
#include "world/player/FreeLookCam.h"
#include "core/game/Loading.h"
#include "core/game/LoadingPad.h"
#include "resources/downloads/SectionUpdateManager.h"
#include "core/system/SystemManager.h"
#include "session/CharInfo.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/io/Settings.h"
#include "engine/asset/Resources.h"
#include "platform/SystemSettingController.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/web/WebRequest.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Runtime.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/TypeRegistry.h"
#include "engine/scene/SceneManager.h"
#include "features/role/RoleInfo.h"
#include "net/NetworkManager.h"
#include "world/entity/PlayerManager.h"
#include "world/player/WorldManager.h"
#include "world/effects/headwords/MiniMap.h"
#include "ui/UIToolTipManager.h"
#include "../ui_tips/TipsLayerDouble.h"
#include "../world_entity/EntityTestKit.h"
#include "config/tables/T_base_general.h"
#include "world/scene/MapManager.h"
#include "world/scene/PlayerMapInfo.h"
#include "world/player/DropItemManager.h"

namespace {

using S = eGameStepState;
using Step = eGameStep;

std::filesystem::path ScenesDir() {
    const char* src = std::getenv("CORV_SOURCE_DIR");
    return std::filesystem::path(src ? src : ".") / "assets" / "scenes";
}

class GameSteps : public ::testing::Test {
protected:
    void SetUp() override {
        // The update step preloads the language database and the config tables from the
        // package the build makes; the data folder is a fresh one per test.
        if (const char* bin = std::getenv("CORV_BINARY_DIR")) engine::paths::SetPackageFolder(std::filesystem::path(bin) / "package");
        dataDir_ = std::filesystem::temp_directory_path() / ("corv_gamesteps_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dataDir_);
        engine::paths::SetDataFolder(dataDir_);
        engine::Settings::Reload();  // the fresh folder's store, not one a previous test left in memory
        engine::Runtime::AddFrameHook(engine::FramePhase::PreUpdate, [] {
            engine::bundle::PollAll();
            engine::web::PollAll();
        });
        SystemManager::IsChangingMap = false;
        GameManager::IsExchangeGoods = false;
        GameManager::_pauseTime = 0;
        GameManager::isApplicationPause = false;
        engine::SceneManager::AddSceneSource([](std::string_view name) -> std::optional<engine::SceneText> {
            std::ifstream in(ScenesDir() / (std::string(name) + ".json"));
            if (!in) return std::nullopt;
            std::stringstream ss;
            ss << in.rdbuf();
            return engine::SceneText{ss.str(), std::string(name)};
        });
        engine::SceneManager::AddSceneLoadedListener(
            [this](engine::Scene s, engine::LoadSceneMode) { loaded_.push_back(s.name()); });
        auto& h = NetSocket::NetworkManager::ClientHandle();
        savedSend_ = h.OnClientSendRpcData;
        MapManager::CreateInstance();
    }

    void TearDown() override {
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = savedSend_;
        if (GameManager* gm = GameManager::Instance()) engine::DestroyImmediate(gm->gameObject());
        // What the steps made (the NPC manager, the main screen's controllers, ...) goes with its
        // OnDestroy: the runtime's reset drops objects without it, leaving their instances to the
        // next test.
        for (const engine::Ref<engine::GameObject>& root : engine::AllRootObjects())
            if (root) engine::DestroyImmediate(root);
        // The loaded UI copies name entities of the entity manager that went with them.
        DynamicUIManager::Reset();
        MapManager::DestroyInstance();
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }

    // The start scene with its game manager; after the first frames the game is in the login
    // step (the update step's end asks for it).
    void StartGame() {
        ASSERT_TRUE(engine::SceneManager::LoadScene("UpdateStep"));
        ASSERT_NE(GameManager::Instance(), nullptr);
        CaptureSends();
        // The update step's preload takes a frame per bundle and table step; bounded.
        // The database is fetched as a file:/// web request; a frame with a request under way
        // first waits up to 20 ms of real time for its activity.
        for (int i = 0; i < 400 && Steps().CurGameStepState != S::Login; ++i) {
            fx_.Frames(1, 0.05f);
            if (engine::web::ActiveCount() > 0) engine::web::WaitForActivity(20);
        }
        fx_.Frames(2, 0.05f);
    }

    void CaptureSends() {
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = [this](const google::protobuf::Message& m) {
            sent_.push_back(m.GetDescriptor()->name());
        };
    }

    GameStepManager& Steps() { return *GameStepManager::Current(); }
    S State() { return Steps().CurGameStepState; }

    // Login -> role step -> map step, through the first map change to map 1001.
    void EnterFirstMap() {
        Steps().ChangeGameStep(Step::CharBuilder);
        fx_.Frames(5, 0.05f);
        ASSERT_EQ(State(), S::Charbuilder);
        Steps().ChangeGameStep(Step::Map);
        fx_.Frames(3, 0.05f);
        ASSERT_EQ(State(), S::Map);
        Steps().ChangeGameStep(Step::Map, ChangeMapStateParam::Allocate(1001));
        fx_.Frames(12, 0.05f);
        ASSERT_EQ(State(), S::Map);
        ASSERT_EQ(MapManager::Instance()->currentId, 1001);
    }

    size_t Count(const std::string& name) const { return size_t(std::count(sent_.begin(), sent_.end(), name)); }

    engine::testing::RuntimeFixture fx_;
    std::filesystem::path dataDir_;
    std::vector<std::string> loaded_;
    std::vector<std::string> sent_;
    std::function<void(const google::protobuf::Message&)> savedSend_;
};

TEST(GameStepTable, EveryRowAndColumnAndValuesOutside) {
    struct Case {
        Step from, to;
        S want;
    };
    const Case cases[] = {
        {Step::UpdateStep, Step::UpdateStep, S::None},           {Step::UpdateStep, Step::LoginStep, S::UpdateToLogin},
        {Step::UpdateStep, Step::CharBuilder, S::UpdateToCharBuilder}, {Step::UpdateStep, Step::Map, S::None},
        {Step::LoginStep, Step::UpdateStep, S::LoginToUpdate},   {Step::LoginStep, Step::LoginStep, S::LoginToLogin},
        {Step::LoginStep, Step::CharBuilder, S::LoginToCharBuilder}, {Step::LoginStep, Step::Map, S::None},
        {Step::CharBuilder, Step::UpdateStep, S::CharbuilderToUpdate}, {Step::CharBuilder, Step::LoginStep, S::CharbuilderToLogin},
        {Step::CharBuilder, Step::CharBuilder, S::None},         {Step::CharBuilder, Step::Map, S::CharbuilderToMap},
        {Step::Map, Step::UpdateStep, S::MapToUpdate},           {Step::Map, Step::LoginStep, S::MapToLogin},
        {Step::Map, Step::CharBuilder, S::MapToCharBuilder},     {Step::Map, Step::Map, S::MapToMap},
        {Step::Map, static_cast<Step>(4), S::None},              {Step::LoginStep, static_cast<Step>(-1), S::None},
    };
    for (const Case& c : cases) {
        GameStepBase* row = GameStepFactory::GetGameStep(c.from);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->GetGameTransitionState(c.to), c.want) << int(c.from) << " -> " << int(c.to);
    }
    engine::LogCapture log;
    EXPECT_EQ(GameStepFactory::GetGameStep(static_cast<Step>(7)), nullptr);
    EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Error, "GetGameStep Error7"));
}

TEST_F(GameSteps, StartSceneReachesLoginAndRefusedChangesKeepTheirParameter) {
    engine::Device::SetScreenSleepTimeout(engine::SleepTimeout::SystemSetting);
    StartGame();
    EXPECT_EQ(engine::Device::ScreenSleepTimeout(), engine::SleepTimeout::NeverSleep)
        << "the game manager keeps the screen on, hot update or not";
    EXPECT_EQ(State(), S::Login);
    EXPECT_EQ(Steps().CurGameStep, Step::LoginStep);
    ASSERT_FALSE(loaded_.empty());
    EXPECT_EQ(loaded_.back(), "LoginStep");
    ASSERT_NE(LoadingPad::loading(), nullptr) << "the loading panel is copied from the scene's template";
    ASSERT_NE(APP::DebugTrace(), nullptr) << "the application object holds the start scene's debug trace";
    EXPECT_EQ(APP::DebugTrace()->gameObject()->name(), "GameManager");

    // Login cannot go straight to the map; the refused parameter is not given back.
    const int out = EmptyGameStepStatParams::PoolCountOut();
    auto refused = EmptyGameStepStatParams::Allocate();
    Steps().ChangeGameStep(Step::Map, refused);
    EXPECT_EQ(State(), S::Login);
    EXPECT_EQ(EmptyGameStepStatParams::PoolCountOut(), out + 1);

    // Login to login goes through its transition and loads the login scene again; the
    // state that receives the empty parameter gives it back.
    Steps().ChangeGameStep(Step::LoginStep, EmptyGameStepStatParams::Allocate());
    EXPECT_EQ(State(), S::LoginToLogin);
    EXPECT_EQ(EmptyGameStepStatParams::PoolCountOut(), out + 1);
    fx_.Frames(5, 0.05f);
    EXPECT_EQ(State(), S::Login);

    // During a transition the step is still the one being left: from LoginToCharBuilder a
    // request for the role step is answered from the login row (the same transition again).
    Steps().ChangeGameStep(Step::CharBuilder);
    EXPECT_EQ(State(), S::LoginToCharBuilder);
    EXPECT_EQ(Steps().CurGameStep, Step::LoginStep);
    Steps().ChangeGameStep(Step::Map);
    EXPECT_EQ(State(), S::LoginToCharBuilder) << "the login row refuses the map";
    fx_.Frames(5, 0.05f);
    EXPECT_EQ(State(), S::Charbuilder);
    // The role screen loads its role scene beside its own.
    EXPECT_EQ(*std::find_if(loaded_.rbegin(), loaded_.rend(), [](const std::string& n) { return n != "land_cj"; }),
              "CharBuilder");
    Steps().ChangeGameStep(Step::CharBuilder);
    EXPECT_EQ(State(), S::Charbuilder) << "the role step cannot change to itself";
}

// What follows the preload is a step a script can patch: filled, it runs in place of the
// announcement fetch and the login step; emptied again, the same done action leads to login.
TEST_F(GameSteps, AScriptCanTakeOverWhatFollowsThePreload) {
    constexpr const char* kSlot = "__ILH_HFManager___OnHFLoaded_m__0_Void__Delegate";
    int replaced = 0;
    ASSERT_TRUE(hotfix::FillSlot<void(void*)>(kSlot, [&](void* instance) {
        EXPECT_EQ(instance, nullptr);
        ++replaced;
    }));
    ASSERT_TRUE(engine::SceneManager::LoadScene("UpdateStep"));
    for (int i = 0; i < 400 && replaced == 0; ++i) {
        fx_.Frames(1, 0.05f);
        if (engine::web::ActiveCount() > 0) engine::web::WaitForActivity(20);
    }
    fx_.Frames(3, 0.05f);
    hotfix::FillSlot(kSlot, std::function<void(void*)>{});
    EXPECT_EQ(replaced, 1);
    EXPECT_NE(State(), S::Login);
    ILH::HFManager::OnPreloadDone();
    fx_.Frames(5, 0.05f);
    EXPECT_EQ(State(), S::Login);
    EXPECT_EQ(replaced, 1);
}

// The loading screen over a map entry reads as one tip line: both tip labels get the same tip,
// and only the one at the screen's foot shows.
TEST_F(GameSteps, TheLoadingScreenShowsOneTipLine) {
    StartGame();
    Steps().ChangeGameStep(Step::CharBuilder);
    fx_.Frames(5, 0.05f);
    Steps().ChangeGameStep(Step::Map);
    Loading* loading = LoadingPad::loading();
    ASSERT_NE(loading, nullptr);
    ASSERT_TRUE(loading->IsLoading());
    loading->SetloadingUpTipsFinishing();
    ASSERT_TRUE(loading->loadingTips && loading->loadingUpTips);
    EXPECT_EQ(loading->loadingTips->text(), loading->loadingUpTips->text());
    EXPECT_TRUE(loading->loadingTips->isVisible());
    EXPECT_FALSE(loading->loadingUpTips->isVisible()) << "the same tip shows twice";
}

TEST_F(GameSteps, RoleToMapThenMapChangesCountToFourteenAndAskForTheSurroundings) {
    StartGame();
    Steps().ChangeGameStep(Step::CharBuilder);
    fx_.Frames(5, 0.05f);
    ASSERT_EQ(State(), S::Charbuilder);

    Steps().ChangeGameStep(Step::Map);
    EXPECT_EQ(State(), S::CharbuilderToMap);
    ASSERT_NE(LoadingPad::loading(), nullptr);
    EXPECT_EQ(LoadingPad::loading()->_step, 63);
    EXPECT_TRUE(SystemManager::instance == nullptr || SystemManager::instance->IsFirstEnterMapScene);
    fx_.Frames(1, 0.05f);  // first Execute
    EXPECT_EQ(State(), S::CharbuilderToMap);
    fx_.Frames(1, 0.05f);  // second Execute: the map state with map 0
    EXPECT_EQ(State(), S::Map);
    EXPECT_EQ(LoadingPad::loading()->_step, 84);
    EXPECT_TRUE(Steps().IsFirstTimeInMap());
    EXPECT_EQ(Steps().MapChangeOverCallBackCount(), 1);

    // The server's enter-map message: another map.
    Steps().ChangeGameStep(Step::Map, ChangeMapStateParam::Allocate(1001));
    ASSERT_EQ(State(), S::MapToMap);
    EXPECT_TRUE(SystemManager::IsChangingMap);
    auto* change = dynamic_cast<GameMapToMapState*>(Steps().GetState(S::MapToMap));
    ASSERT_NE(change, nullptr);
    EXPECT_EQ(change->changeMapStep, 2) << "parts 1 and 2 run inside the entry";
    int frames = 0;
    while (State() == S::MapToMap && frames < 30) {
        EXPECT_LT(change->changeMapStep, 15);
        EXPECT_EQ(Count("C_REQ_AROUND_DATA"), change->changeMapStep == 14 ? 1u : 0u);
        fx_.Frames(1, 0.05f);
        ++frames;
    }
    EXPECT_EQ(State(), S::Map);
    EXPECT_EQ(MapManager::Instance()->currentId, 1001);
    EXPECT_FALSE(SystemManager::IsChangingMap);
    EXPECT_EQ(Count("C_REQ_AROUND_DATA"), 1u);
    // The first entry's requests, in order, before the surroundings.
    const std::vector<std::string> first = {"C_GET_SKILL_DATA", "C_GET_SKILL_POS_DATA", "C_GET_PLAYER_TASK_LIST",
                                            "C_REQ_AROUND_DATA"};
    auto at = sent_.begin();
    for (const std::string& name : first) {
        at = std::find(at, sent_.end(), name);
        EXPECT_NE(at, sent_.end()) << name << " missing or out of order";
    }
    EXPECT_EQ(Steps().MapChangeOverCallBackCount(), 0);
    EXPECT_FALSE(Steps().IsFirstTimeInMap()) << "the map step entered again from the map";
    ASSERT_NE(GameErrorCheck::instance(), nullptr);
    EXPECT_FALSE(GameErrorCheck::instance()->IsRegistered(GameEoorrEnum::SceneLoad));

    // Re-entry of the same map: the short road, still 14, one more surroundings request.
    Steps().ChangeGameStep(Step::Map, ChangeMapStateParam::Allocate(1001));
    ASSERT_EQ(State(), S::MapToMap);
    EXPECT_TRUE(change->hideLoading);
    fx_.Frames(6, 0.05f);
    EXPECT_EQ(State(), S::Map);
    EXPECT_EQ(Count("C_REQ_AROUND_DATA"), 2u);
    EXPECT_EQ(Count("C_GET_PLAYER_TASK_LIST"), 1u) << "the first-entry callback ran once";

    // An enter-map message for another map that arrives during a change is taken up when the
    // change ends: the next change starts at once and ends in the new map.
    Steps().ChangeGameStep(Step::Map, ChangeMapStateParam::Allocate(1002));
    ASSERT_EQ(State(), S::MapToMap);
    MapManager::Instance()->PlayerMapInfo().MapID = 1003;
    for (int i = 0; i < 30 && MapManager::Instance()->currentId != 1003; ++i) fx_.Frames(1, 0.05f);
    EXPECT_EQ(MapManager::Instance()->currentId, 1003);
    fx_.Frames(10, 0.05f);
    EXPECT_EQ(State(), S::Map);
    EXPECT_EQ(Count("C_REQ_AROUND_DATA"), 4u);
}

// An enter-map message taken up at the end of a change that only asks to re-enter an unfinished
// instance leaves the player in this map: its drops stay on the ground.
TEST_F(GameSteps, AnUnfinishedInstanceTakenUpAfterAChangeKeepsTheDrops) {
    StartGame();
    EnterFirstMap();
    engine::Ref<engine::GameObject> host;
    DropItemManager* drops = DropItemManager::Instance();
    if (!drops) {
        host = engine::GameObject::Create("DropItemManager");
        drops = host->AddComponent<DropItemManager>().get();
    }
    auto savedPlace = DropItemManager::MonsterPlace;
    DropItemManager::MonsterPlace = [](const std::string&) -> std::optional<DropItemManager::MonsterWhere> {
        return DropItemManager::MonsterWhere{{10, 0, 10}, true, {10, 0, 10}};
    };
    auto d = std::make_shared<dropItem>();
    d->DropID = "d_1";
    d->FighterID = "m_1";
    d->IsMine = 1;
    d->Type = 1;
    drops->AddDropItem(d);
    ASSERT_EQ(drops->DropItems.Count(), 1u);

    PlayerMapInfo& info = MapManager::Instance()->PlayerMapInfo();
    info.MapID = 1002;
    info.UnfinishedIns = 1;
    auto* change = dynamic_cast<GameMapToMapState*>(Steps().GetState(S::MapToMap));
    ASSERT_NE(change, nullptr);
    change->CheckEntryOtherMap();
    EXPECT_EQ(Count("C_ENTER_UNFINISHED_INSTANCE"), 1u);
    EXPECT_EQ(drops->DropItems.Count(), 1u) << "the player stays in map 1001 with its drops";
    EXPECT_EQ(MapManager::Instance()->currentId, 1001);

    DropItemManager::MonsterPlace = savedPlace;
    info.UnfinishedIns = 0;
    info.MapID = 1001;
    if (host) engine::DestroyImmediate(host);
}

TEST_F(GameSteps, PauseInTheMapStepWithResumeBeforeAndAfterTheDeadline) {
    StartGame();
    EnterFirstMap();
    engine::LogCapture log;

    // Pause and resume 1199 s later ("ApplicationQuit" missing: 1200 s): reconnection.
    engine::Runtime::Pause(true);
    EXPECT_EQ(GameManager::_pauseTime, TimerManager::getTime() / 1000 + 1200);
    EXPECT_TRUE(log.Contains("ClientDisconnect"));
    fx_.clock().AdvanceReal(1199.0);
    engine::Runtime::Pause(false);
    EXPECT_TRUE(GameManager::isApplicationPause);
    fx_.Frames(20, 0.05f);
    EXPECT_TRUE(log.Contains("Start Reconnection"));
    EXPECT_EQ(Steps().CurGameStep, Step::Map);

    // Pause again and resume after the deadline: 3 s later the role step.
    engine::Runtime::Pause(true);
    fx_.clock().AdvanceReal(1201.0);
    engine::Runtime::Pause(false);
    fx_.Frames(30, 0.05f);  // 1.5 s: the late back step has not fired yet
    EXPECT_EQ(State(), S::Map);
    fx_.Frames(40, 0.05f);
    EXPECT_EQ(State(), S::MapToCharBuilder);
    fx_.Frames(60, 0.05f);  // the map teardown waits 1 s, then the role scene loads
    EXPECT_EQ(State(), S::Charbuilder);
    // The role screen loads its role scene beside its own.
    EXPECT_EQ(*std::find_if(loaded_.rbegin(), loaded_.rend(), [](const std::string& n) { return n != "land_cj"; }),
              "CharBuilder");
}

TEST_F(GameSteps, PauseOutsideTheMapOrDuringAPurchaseLeavesTheGameAlone) {
    StartGame();
    engine::LogCapture log;
    engine::Runtime::Pause(true);  // login step: no deadline, nothing disconnected
    EXPECT_EQ(GameManager::_pauseTime, 0);
    EXPECT_FALSE(log.Contains("ClientDisconnect"));
    engine::Runtime::Pause(false);  // past the deadline 0: the late back step finds no map
    fx_.Frames(80, 0.05f);
    EXPECT_EQ(State(), S::Login);

    EnterFirstMap();
    GameManager::IsExchangeGoods = true;
    engine::Runtime::Pause(true);
    EXPECT_EQ(GameManager::_pauseTime, 0);
    fx_.clock().AdvanceReal(5000.0);
    engine::Runtime::Pause(false);
    fx_.Frames(100, 0.05f);
    EXPECT_EQ(State(), S::Map);
    // The payment's answer ends the purchase: the next pause disconnects again.
    ASSERT_NE(PlatformSdkManager::Instance(), nullptr);
    engine::sdk::JavaBridge::Instance().SendMessage("PlatformSdkManager", "OnPayFail", "");
    engine::sdk::JavaBridge::Instance().Pump();
    EXPECT_FALSE(GameManager::IsExchangeGoods);
    engine::Runtime::Pause(true);
    EXPECT_NE(GameManager::_pauseTime, 0);
    EXPECT_TRUE(log.Contains("ClientDisconnect"));
    engine::Runtime::Pause(false);
    GameManager::IsExchangeGoods = false;
}

// "ApplicationQuit" is in milliseconds and counts in whole seconds; a value that is no number
// gives no time at all, so the next resume is past the deadline and goes back to the role step.
TEST_F(GameSteps, TheQuitDeadlineCountsTheConfigValueInWholeSeconds) {
    StartGame();
    EnterFirstMap();
    const struct {
        const char* value;
        int64_t seconds;
    } cases[] = {{"1500", 1}, {"2999", 2}, {"600000", 600}, {"soon", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        entity_test::Store<T_base_general>("generalContainer", std::string("KEY,VALUE\nApplicationQuit,") + c.value + "\n");
        engine::Runtime::Pause(true);
        EXPECT_EQ(GameManager::_pauseTime, TimerManager::getTime() / 1000 + c.seconds);
        if (c.seconds == 0) fx_.clock().AdvanceReal(1.0);
        engine::Runtime::Pause(false);
        fx_.Frames(20, 0.05f);
        EXPECT_EQ(State(), S::Map);
    }
    // Past the deadline: the tip's 3 s, then the road back to the role step.
    fx_.Frames(60, 0.05f);
    EXPECT_EQ(State(), S::MapToCharBuilder);
}

TEST_F(GameSteps, PauseInTheMapHidesTheToolTipsAndShowsTheReconnectTipAndMapMemoryIsCollected) {
    StartGame();
    EnterFirstMap();
    tipstest::TipsLayerDouble layer;
    layer.Make();
    layer.systemTip->Show("提示", [] {}, nullptr);
    ASSERT_TRUE(layer.systemTip->IsShown());
    engine::Runtime::Pause(true);
    EXPECT_FALSE(layer.systemTip->IsShown()) << "a pause hides every tool tip";
    EXPECT_TRUE(layer.reconnectTip->ShowFlag);
    engine::Runtime::Pause(false);
    layer.Remove();

    engine::LogCapture log;
    const int unloads = engine::Resources::unloadCount(), collections = engine::GC::collectCount();
    GameManager::Instance()->ReleaseMapCacheMemory();
    EXPECT_TRUE(log.Contains("ReleaseMapCacheMemory"));
    EXPECT_EQ(engine::Resources::unloadCount(), unloads + 1) << "the engine's unused assets go";
    EXPECT_EQ(engine::GC::collectCount(), collections + 1) << "the release ends in a full collection";
}

TEST_F(GameSteps, OnlyALowMemoryDeviceCollectsBetweenMaps) {
    StartGame();
    ASSERT_NE(GameManager::settingController, nullptr);
    const bool saved = GameManager::settingController->IsLowMemorySize;
    for (bool low : {false, true}) {
        GameManager::settingController->IsLowMemorySize = low;
        const int unloads = engine::Resources::unloadCount(), collections = engine::GC::collectCount();
        Steps().ClearMemory_LowSystemMemorySize();
        EXPECT_EQ(engine::Resources::unloadCount(), unloads + (low ? 1 : 0)) << low;
        EXPECT_EQ(engine::GC::collectCount(), collections + (low ? 1 : 0)) << low;
    }
    GameManager::settingController->IsLowMemorySize = saved;
}

TEST(GameManagerFields, TheSceneCanChooseTheGameMode) {
    const engine::TypeInfo* type = engine::TypeRegistry::Find("GameManager");
    ASSERT_NE(type, nullptr);
    EXPECT_NE(type->FindField("GameMode"), nullptr) << "standalone or online is set in the scene";
}

TEST_F(GameSteps, BackToTheUpdateStepRestartsWithAFreshGameManager) {
    StartGame();
    engine::Ref<GameManager> first(GameManager::Instance());
    engine::Ref<LoadingPad> firstPad(LoadingPad::Instance());
    Steps().ChangeGameStep(Step::UpdateStep);
    EXPECT_EQ(State(), S::LoginToUpdate);
    fx_.Frames(1, 0.05f);
    ASSERT_NE(GameManager::Instance(), nullptr);
    EXPECT_FALSE(first) << "the update scene brings a new game manager";
    EXPECT_FALSE(firstPad);
    EXPECT_NE(LoadingPad::Instance(), nullptr);
    EXPECT_EQ(State(), S::Update);
    // The update step's end runs again: its preload, then the login step (bounded as in StartGame).
    for (int i = 0; i < 400 && State() != S::Login; ++i) {
        fx_.Frames(1, 0.05f);
        if (engine::web::ActiveCount() > 0) engine::web::WaitForActivity(20);
    }
    EXPECT_EQ(State(), S::Login) << "the update step's end runs again";
    EXPECT_EQ(engine::FindObjectsOfType<GameManager>().size(), 1u);
}

// After a server-side asset update the loading panel's dialog asks for a reload, although
// that dialog has never been shown in this run.
TEST_F(GameSteps, ANewerServerAssetVersionShowsTheReloadDialog) {
    StartGame();
    GameErrorDialog* dlg = LoadingPad::Instance()->mGameErrorDialog.get();
    ASSERT_NE(dlg, nullptr);
    ASSERT_NE(SystemManager::instance, nullptr);
    const std::filesystem::path config = dataDir_ / "gameconfig.json";
    const bool savedEnable = GameData::Enable_UpdateResources;
    const int32_t savedVersion = GameData::AssetVersion;
    const std::string savedUrl = GameData::ServerGameConfigUrl;
    GameData::Enable_UpdateResources = true;
    GameData::ServerGameConfigUrl = "file://" + config.string();
    GameData::AssetVersion = 7;
    // The panel's own dialog is all the check needs: a panel whose loading screen is gone still
    // offers the reload.
    struct Case {
        const char* server;
        bool withScreen;
        bool shows;
    };
    engine::Ref<Loading> screen = LoadingPad::Instance()->_loading;
    for (const Case& c : {Case{"7", true, false}, Case{"9", false, true}, Case{"8", true, true}}) {
        dlg->Show(false);
        LoadingPad::Instance()->_loading = c.withScreen ? screen : engine::Ref<Loading>{};
        std::ofstream(config) << "{\"assetVersion\":\"" << c.server << "\"}";
        SystemManager::instance->CompareServerAssetVersion();
        for (int i = 0; i < 40 && !dlg->IsShowing(); ++i) {
            fx_.Frames(1, 0.05f);
            if (engine::web::ActiveCount() > 0) engine::web::WaitForActivity(20);
        }
        LoadingPad::Instance()->_loading = screen;
        ASSERT_EQ(dlg->IsShowing(), c.shows) << c.server;
    }
    EXPECT_EQ(dlg->titleLab->text(), common::GameTexts::Language("updateasset", "needReloadTitle"));
    EXPECT_EQ(dlg->labTitle->text().rfind(common::GameTexts::Language("updateasset", "needReloadDesc"), 0), 0u)
        << dlg->labTitle->text();
    EXPECT_FALSE(dlg->CancelBtn->activeSelf()) << "one button";
    dlg->OnClickSure();
    EXPECT_EQ(State(), S::LoginToUpdate) << "confirming restarts through the update step";
    GameData::Enable_UpdateResources = savedEnable;
    GameData::AssetVersion = savedVersion;
    GameData::ServerGameConfigUrl = savedUrl;
}

// On a fresh install the role step stores the device's own quality level: nothing before it
// (the preload's map scene included) may store one.
TEST_F(GameSteps, AFreshInstallStartsAtTheDevicesQualityLevel) {
    StartGame();
    ASSERT_EQ(State(), S::Login);
    EXPECT_FALSE(engine::Settings::HasKey("ShowLevel")) << engine::Settings::GetString("ShowLevel");
    Steps().ChangeGameStep(Step::CharBuilder);
    fx_.Frames(5, 0.05f);
    ASSERT_EQ(State(), S::Charbuilder);
    ASSERT_NE(GameManager::settingController, nullptr);
    EXPECT_EQ(engine::Settings::GetString("ShowLevel"), std::to_string(GameManager::settingController->PhoneLevel()));
}

// Without the loading panel's dialog a timed-out kind is logged once and blocks nothing: the
// loading screen keeps going and later kinds are still checked.
TEST(GameErrorWatchdog, WithoutADialogATimeOutIsLoggedOnceAndBlocksNothing) {
    engine::testing::RuntimeFixture fx;
    ASSERT_EQ(LoadingPad::Instance(), nullptr);
    auto go = engine::GameObject::Create("Watchdog");
    GameErrorCheck* check = go->AddComponent<GameErrorCheck>().get();
    engine::LogCapture log;
    check->RegisterGameErrorEvent(GameEoorrEnum::EntryMap, "SceneLoadTitle", "SceneLoadDesc", 1, true);
    fx.Frames(200, 0.05f);
    EXPECT_FALSE(check->isShowGameError);
    EXPECT_FALSE(Loading::IsGameError);
    size_t lines = 0;
    for (const auto& l : log.Lines()) lines += l.message.find("no loading dialog") != std::string::npos;
    EXPECT_EQ(lines, 1u);
    check->RegisterGameErrorEvent(GameEoorrEnum::SceneLoad, "SceneLoadTitle", "SceneLoadDesc", 1, false);
    fx.Frames(60, 0.05f);
    lines = 0;
    for (const auto& l : log.Lines()) lines += l.message.find("no loading dialog") != std::string::npos;
    EXPECT_EQ(lines, 2u) << "the next kind is still checked";
    engine::DestroyImmediate(go);
}

TEST_F(GameSteps, WatchdogOffersContinueTwiceThenOnlyBack) {
    StartGame();
    GameErrorCheck* check = GameErrorCheck::Instance();
    ASSERT_NE(check, nullptr);
    GameErrorDialog* dlg = LoadingPad::Instance()->mGameErrorDialog.get();
    ASSERT_NE(dlg, nullptr);

    check->RegisterGameErrorEvent(GameEoorrEnum::EntryMap, "SceneLoadTitle", "SceneLoadDesc", 10, true);
    fx_.Frames(195, 0.05f);  // 9.75 s
    EXPECT_FALSE(check->isShowGameError);
    fx_.Frames(10, 0.05f);
    ASSERT_TRUE(check->isShowGameError);
    EXPECT_TRUE(Loading::IsGameError);
    EXPECT_TRUE(dlg->IsShowing());
    EXPECT_TRUE(dlg->CancelBtn->activeSelf()) << "back and continue";

    for (int round = 0; round < 2; ++round) {
        dlg->OnClickCancel();  // continue
        EXPECT_FALSE(check->isShowGameError);
        fx_.Frames(210, 0.05f);
        ASSERT_TRUE(check->isShowGameError) << "round " << round;
    }
    EXPECT_FALSE(dlg->CancelBtn->activeSelf()) << "after two continues only the back button";

    // The awaited reply arrives while the dialog shows: it closes and the kind is gone.
    check->UnregisterGameErrorEvent(GameEoorrEnum::EntryMap);
    EXPECT_FALSE(check->isShowGameError);
    EXPECT_FALSE(Loading::IsGameError);
    EXPECT_FALSE(dlg->IsShowing());
    EXPECT_FALSE(check->IsRegistered(GameEoorrEnum::EntryMap));

    // A scene-load error offers one centred back button; back from the login step leads to
    // the role step.
    check->RegisterGameErrorEvent(GameEoorrEnum::SceneLoad, "SceneLoadTitle", "SceneLoadDesc", 15, false);
    fx_.Frames(305, 0.05f);
    ASSERT_TRUE(check->isShowGameError);
    EXPECT_FALSE(dlg->CancelBtn->activeSelf());
    EXPECT_EQ(dlg->SureBtn->transform()->localPosition().x, 0.0f);
    dlg->OnClickSure();
    EXPECT_FALSE(check->IsRegistered(GameEoorrEnum::SceneLoad));
    EXPECT_EQ(State(), S::LoginToCharBuilder);
}

}  // namespace

namespace {

class LoadingScreen : public GameSteps {
protected:
    Loading& L() { return *LoadingPad::loading(); }
    // One fixed step per frame.
    void Steps(int n) { fx_.Frames(n, 0.02f); }
};

TEST_F(LoadingScreen, BarMovesBySpeedCompletesHidesAndRunsItsActionsOnce) {
    StartGame();
    ASSERT_NE(LoadingPad::loading(), nullptr);
    Loading& l = L();
    ASSERT_FALSE(l.IsLoading());

    l.UpadteStep(40, 100, true);  // hideshow: nothing at all
    EXPECT_FALSE(l.IsLoading());
    EXPECT_EQ(l._step, 0);

    int loadActions = 0, stepActions = 0, lateStepActions = 0;
    l.AddLoadAction([&] { ++loadActions; });  // registered while hidden: waits for completion
    l.UpadteStep(63, 100);
    l.SetDeltaStep(3.0f);
    l.AddLoadStepAction([&] { ++stepActions; }, 60);
    EXPECT_TRUE(l.IsLoading());
    // A failed second download may offer its dialog while the screen is up.
    EXPECT_TRUE(SectionUpdateManager::EnableDownloadInProgressBar);
    Steps(10);
    EXPECT_FLOAT_EQ(l.nowStep, 30);
    EXPECT_EQ(stepActions, 0);
    Steps(15);
    EXPECT_FLOAT_EQ(l.nowStep, 63) << "never past the reported step";
    EXPECT_EQ(stepActions, 1);
    // The screen's bar follows the percentage.
    ASSERT_TRUE(l._Slider) << "the loading screen's template carries its bar";
    EXPECT_NEAR(l._Slider->value(), 0.63f, 1e-4f);
    ASSERT_TRUE(l.ProcessText);
    EXPECT_EQ(l.ProcessText->text(), "63%");
    l.UpadteStep(50, 100);  // lower than the bar: it stays
    Steps(3);
    EXPECT_FLOAT_EQ(l.nowStep, 63);

    l.AddLoadStepAction([&] { ++lateStepActions; }, 101);  // above completion: dropped
    l.UpadteStep(100, 100);
    Steps(40);
    EXPECT_FALSE(l.IsLoading()) << "hidden once the bar is full";
    EXPECT_EQ(l._Slider->value(), 0.0f) << "back to empty for the next load";
    EXPECT_FALSE(SectionUpdateManager::EnableDownloadInProgressBar);
    EXPECT_EQ(loadActions, 1);
    EXPECT_EQ(lateStepActions, 0);
    EXPECT_FALSE(l.HasLoadStepAction());
    EXPECT_FLOAT_EQ(l._deltaStep, 0.1f);
    EXPECT_EQ(l._step, 0);
    EXPECT_EQ(l.nowStep, 0);
    Steps(40);
    EXPECT_EQ(loadActions, 1) << "load actions run once";
}

}  // namespace

namespace {

TEST_F(GameSteps, WarningDialogAtMostOncePerMinuteAndUpdateSceneLoadsDropTheirDoneAction) {
    StartGame();
    tipstest::TipsLayerDouble layer;
    layer.Make();
    engine::Ref<UIToolSystemTip> systemTip = layer.systemTip;
    GameManager::lastWarningTime = -999.0f;

    int warned = 0, cleared = 0;
    GameManager::ExceptionsWarning("红点异常！", [&] { ++warned; }, [&] { ++cleared; });
    EXPECT_TRUE(systemTip->IsShown());
    EXPECT_EQ(systemTip->title, "红点异常！");
    EXPECT_EQ(warned, 0) << "the dialog's confirm runs it";
    EXPECT_EQ(cleared, 1);
    systemTip->Show(false);
    fx_.Frames(30, 1.0f);  // within 60 s: no dialog, the action at once
    GameManager::ExceptionsWarning("again", [&] { ++warned; }, nullptr);
    EXPECT_FALSE(systemTip->IsShown());
    EXPECT_EQ(warned, 1);
    GameManager::ExceptionsWarning("no action", nullptr, nullptr);
    EXPECT_FALSE(systemTip->IsShown());
    layer.Remove();

    // The update scene's load never runs its done action (its loader outlives the manager).
    bool ran = false;
    auto h = GameManager::LoadSceneAsync("UpdateStep", false, [&] { ran = true; });
    EXPECT_TRUE(bool(h));
    fx_.Frames(5, 0.05f);
    EXPECT_FALSE(ran);
}

}  // namespace

namespace {

TEST_F(GameSteps, BackFromTheMapToLoginThenFromTheMapToUpdate) {
    StartGame();
    EnterFirstMap();
    ASSERT_NE(SystemManager::instance, nullptr);
    SystemManager::instance->IsLogined = true;

    Steps().ChangeGameLoginStep();
    EXPECT_EQ(State(), S::MapToLogin);
    EXPECT_EQ(LoadingPad::loading()->_step, 1);
    fx_.Frames(10, 0.05f);
    EXPECT_EQ(Steps().CurGameStep, Step::Map) << "the step stays until the login state, at least 1 s on";
    fx_.Frames(40, 0.05f);
    EXPECT_EQ(State(), S::Login);
    EXPECT_FALSE(SystemManager::instance->IsLogined);
    EXPECT_EQ(loaded_.back(), "LoginStep");

    EnterFirstMap();
    engine::Ref<GameManager> first(GameManager::Instance());
    Steps().ChangeGameStep(Step::UpdateStep);
    EXPECT_EQ(State(), S::MapToUpdate);
    fx_.Frames(60, 0.05f);
    EXPECT_FALSE(first);
    ASSERT_NE(GameManager::Instance(), nullptr);
    EXPECT_EQ(State(), S::Login) << "restarted through the update step";
}

// Back from the role step to login: the login and the role list are forgotten at once, the
// loading screen stands at 4 of 5 while the login scene loads, and that scene brings the login state.
TEST_F(GameSteps, BackFromTheRoleStepToLoginForgetsTheLoginAndTheRoles) {
    StartGame();
    ASSERT_EQ(State(), S::Login);
    Steps().ChangeGameStep(Step::CharBuilder);
    fx_.Frames(5, 0.05f);
    ASSERT_EQ(State(), S::Charbuilder);
    ASSERT_NE(SystemManager::instance, nullptr);
    SystemManager::instance->IsLogined = true;
    SystemManager::instance->isLoginSDK = true;
    SystemManager::instance->mCharList.push_back(CharInfo{});

    Steps().ChangeGameStep(Step::LoginStep);
    EXPECT_EQ(State(), S::CharbuilderToLogin);
    EXPECT_FALSE(SystemManager::instance->IsLogined);
    EXPECT_FALSE(SystemManager::instance->isLoginSDK);
    EXPECT_TRUE(SystemManager::instance->mCharList.empty());
    ASSERT_NE(LoadingPad::loading(), nullptr);
    EXPECT_EQ(LoadingPad::loading()->_step, 4);
    for (int i = 0; i < 100 && State() != S::Login; ++i) fx_.Frames(1, 0.05f);
    EXPECT_EQ(State(), S::Login);
    EXPECT_EQ(Steps().CurGameStep, Step::LoginStep);
    EXPECT_EQ(loaded_.back(), "LoginStep");
}

// Leaving the map, the cutscene assets go after the teardown has begun (the map's block
// configuration already forgotten) on the way to the login step, and before it on the way to the
// update step.
TEST_F(GameSteps, TheCutsceneAssetsGoAfterTheTeardownStartsExceptOnTheWayToTheUpdateStep) {
    StartGame();
    EnterFirstMap();
    ASSERT_NE(SystemManager::instance, nullptr);
    auto& release = NetSocket::NetworkManager::links().releaseBlockConfigID;
    const auto saved = release;
    int released = 0;
    release = [&released, saved] {
        ++released;
        if (saved) saved();
    };
    // Per clearing: the block releases and the loading step seen by then.
    std::vector<std::pair<int, int>> cleared;
    constexpr const char* kClear = "__TimelineManager__ClearDynamicTimelineAsset_Void__Delegate";
    ASSERT_TRUE(hotfix::FillSlot<void(void*)>(kClear, [&](void*) {
        cleared.emplace_back(released, LoadingPad::loading() ? LoadingPad::loading()->_step : -1);
    }));
    SystemManager::instance->IsLogined = true;
    Steps().ChangeGameLoginStep();
    const auto toLogin = cleared;
    fx_.Frames(50, 0.05f);
    EnterFirstMap();
    cleared.clear();
    released = 0;
    Steps().ChangeGameStep(Step::UpdateStep);
    const auto toUpdate = cleared;
    hotfix::ClearSlot(kClear);
    release = saved;
    ASSERT_EQ(toLogin.size(), 1u);
    EXPECT_GE(toLogin[0].first, 1) << "the blocks were released first";
    EXPECT_EQ(toLogin[0].second, 1) << "the teardown had started";
    ASSERT_EQ(toUpdate.size(), 1u);
    EXPECT_EQ(toUpdate[0].first, 0) << "cleared before the blocks are released";
    EXPECT_NE(toUpdate[0].second, 1) << "cleared before the teardown's first loading step";
    fx_.Frames(60, 0.05f);
    EXPECT_EQ(State(), S::Login);
}

// The map scene brings the NPC manager: what the server says of NPCs before the first map's NPC
// step is kept by the manager the map load then fills.
TEST_F(GameSteps, TheMapSceneBringsTheNpcManagerBeforeTheFirstMapsNpcs) {
    StartGame();
    Steps().ChangeGameStep(Step::CharBuilder);
    fx_.Frames(5, 0.05f);
    Steps().ChangeGameStep(Step::Map);
    fx_.Frames(3, 0.05f);
    ASSERT_EQ(State(), S::Map);
    NpcManager* early = NpcManager::Instance();
    ASSERT_NE(early, nullptr) << "made with the map scene";
    early->NpcControllersState[501] = 1;
    Steps().ChangeGameStep(Step::Map, ChangeMapStateParam::Allocate(1001));
    fx_.Frames(12, 0.05f);
    ASSERT_EQ(MapManager::Instance()->currentId, 1001);
    EXPECT_EQ(NpcManager::Instance(), early);
    EXPECT_EQ(NpcManager::Instance()->NpcControllersState.count(501), 1u);
}

TEST_F(GameSteps, BackFromTheMapToTheRoleStepLeavesNoMapRoleOrWorldBehind) {
    StartGame();
    EnterFirstMap();
    RoleInfo role;
    role.gold = 5;
    RoleInfo* const held = PlayerManager::characterInfo;
    PlayerManager::characterInfo = &role;
    engine::Ref<WorldManager> world(WorldManager::Instance());
    ASSERT_TRUE(world) << "the map scene's world manager";
    // The role's NPC states: a bandit count and an instance NPC's state.
    NpcManager& npcs = NpcManager::CreateInstance();
    npcs.NpcControllersState[501] = 1;
    npcs.JiaoFeiNpcDeadNum[7][1] = 3;

    Steps().ChangeGameStep(Step::CharBuilder);
    EXPECT_EQ(State(), S::MapToCharBuilder);
    fx_.Frames(10, 0.05f);
    EXPECT_EQ(role.gold, 5) << "the role record stays through the first second";
    fx_.Frames(40, 0.05f);
    EXPECT_EQ(State(), S::Charbuilder);
    EXPECT_EQ(role.gold, 0) << "an empty role record";
    EXPECT_FALSE(world) << "the world manager's object is gone";
    ASSERT_NE(MapManager::Instance(), nullptr);
    EXPECT_EQ(MapManager::Instance()->currentId, 0) << "the next entry starts from no map, as the first does";
    // The map scene loaded again for the next entry brings a new manager, without the states.
    EXPECT_TRUE(NpcManager::CreateInstance().NpcControllersState.empty()) << "the NPC states went with the role";
    EXPECT_TRUE(NpcManager::Instance()->JiaoFeiNpcDeadNum.empty());
    PlayerManager::characterInfo = held;
}

// Leaving a map closes every panel and takes the corner map down with them; the next map
// brings it back. Closing the panels on its own leaves it down.
TEST_F(GameSteps, ClosingAllPanelsHidesTheMiniMapAndTheNextMapShowsItAgain) {
    StartGame();
    EnterFirstMap();
    engine::Ref<engine::GameObject> corner = engine::GameObject::Create("MiniMap");
    corner->AddComponent<MiniMap>();
    ASSERT_EQ(MiniMap::instance(), corner->GetComponent<MiniMap>().get());

    Steps().CloseAllUIPanel();
    EXPECT_FALSE(corner->activeSelf());
    fx_.Frames(3, 0.05f);
    EXPECT_FALSE(corner->activeSelf()) << "nothing but a map entry shows it again";

    corner->SetActive(true);
    Steps().ChangeGameStep(Step::Map, ChangeMapStateParam::Allocate(1002));
    ASSERT_EQ(State(), S::MapToMap);
    bool seenDown = false;
    for (int i = 0; i < 30 && State() == S::MapToMap; ++i) {
        fx_.Frames(1, 0.05f);
        seenDown = seenDown || !corner->activeSelf();
    }
    EXPECT_EQ(State(), S::Map);
    EXPECT_TRUE(seenDown) << "the old map's panels closed with the corner map";
    EXPECT_TRUE(corner->activeSelf());
    engine::DestroyImmediate(corner);
}

// The corner map follows the change in the step that brings the new map's NPCs; a re-entry of
// the map shown leaves it alone (whoever asked for the change tells it themselves).
TEST_F(GameSteps, TheCornerMapChangesOncePerNewMapAndNotOnAReEntry) {
    StartGame();
    EnterFirstMap();
    engine::Ref<engine::GameObject> corner = engine::GameObject::Create("MiniMap");
    corner->AddComponent<MiniMap>();
    fx_.Frames(1, 0.05f);  // its own start shows the current map
    constexpr const char* kSlot = "__MiniMap__OnChangeMap_Int32_Void__Delegate";
    std::vector<int> told;
    ASSERT_TRUE(hotfix::FillSlot<void(void*, int)>(kSlot, [&](void*, int mapId) { told.push_back(mapId); }));

    Steps().ChangeGameStep(Step::Map, ChangeMapStateParam::Allocate(1001));
    for (int i = 0; i < 30 && State() == S::MapToMap; ++i) fx_.Frames(1, 0.05f);
    EXPECT_EQ(State(), S::Map);
    EXPECT_TRUE(told.empty()) << "a re-entry of the map shown changes no corner map";

    Steps().ChangeGameStep(Step::Map, ChangeMapStateParam::Allocate(1002));
    for (int i = 0; i < 30 && State() == S::MapToMap; ++i) fx_.Frames(1, 0.05f);
    EXPECT_EQ(State(), S::Map);
    EXPECT_EQ(told, std::vector<int>{1002});
    hotfix::FillSlot(kSlot, std::function<void(void*, int)>{});
    engine::DestroyImmediate(corner);
}

}  // namespace

namespace {

// The look-at maps take the main screen's special camera and forbid mounts; the next ordinary
// map gives mounts back and turns the camera to the map's own direction again.
TEST_F(GameSteps, LookAtMapsTakeTheSpecialCameraAndForbidMounts) {
    StartGame();
    EnterFirstMap();
    FreeLookCam* rig = FreeLookCam::Instance();
    ASSERT_NE(rig, nullptr) << "the map scene's camera rig";
    ASSERT_NE(Pad_MainGUI::Instance(), nullptr) << "the map step's main screen";
    auto enter = [this](int mapId) {
        Steps().ChangeGameStep(Step::Map, ChangeMapStateParam::Allocate(mapId));
        for (int i = 0; i < 30 && !(State() == S::Map && MapManager::Instance()->currentId == mapId); ++i)
            fx_.Frames(1, 0.05f);
        ASSERT_EQ(State(), S::Map);
        ASSERT_EQ(MapManager::Instance()->currentId, mapId);
    };
    EXPECT_FALSE(SystemManager::IsNoMountMap);
    rig->OpenCloseProtectFromWall(true);
    enter(53001);
    EXPECT_TRUE(SystemManager::IsNoMountMap);
    // The map's own camera keeps the wall protection and eases back to its default.
    EXPECT_FALSE(rig->NeedProtect) << "the special camera drops the wall protection";
    enter(1002);
    EXPECT_FALSE(SystemManager::IsNoMountMap);
}

// A test control loads the scene it names at once; a name without a scene is an error.
TEST_F(GameSteps, TheExampleLoaderLoadsTheNamedSceneAtOnce) {
    const engine::TypeInfo* type = engine::TypeRegistry::Find("LoadExamples");
    ASSERT_NE(type, nullptr) << "scenes can carry the component";
    engine::Ref<engine::GameObject> go = engine::GameObject::Create("examples");
    auto loader = go->AddComponent<LoadExamples>();
    EXPECT_TRUE(loader->LoadExample("LoginStep"));
    ASSERT_FALSE(loaded_.empty());
    EXPECT_EQ(loaded_.back(), "LoginStep") << "loaded within the call";
    engine::LogCapture log;
    engine::Ref<engine::GameObject> other = engine::GameObject::Create("examples2");
    EXPECT_FALSE(other->AddComponent<LoadExamples>()->LoadExample("NoSuchScene"));
    EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Error, "NoSuchScene"));
}

}  // namespace

namespace {

// Back to the update step from the map: the UI resources are let go while the preload
// manager still stands (it goes right after them).
TEST_F(GameSteps, BackToTheUpdateStepLetsTheUiResourcesGoBeforeThePreloadManager) {
    StartGame();
    EnterFirstMap();
    auto& destroy = resources::links().destroyDynamicUI;
    const auto saved = destroy;
    // Per release during the restart (the version information already forgotten): whether the
    // preload manager was still there.
    std::vector<bool> preloadAlive;
    destroy = [&preloadAlive, saved](int guid) {
        if (!LoadConfigManager::resInfo) preloadAlive.push_back(PreloadObjectManager::Instance() != nullptr);
        if (saved) saved(guid);
    };
    Steps().ChangeGameStep(Step::UpdateStep);
    ASSERT_EQ(State(), S::MapToUpdate);
    // Loaded once the teardown is under way, so only the restart's own release lets it go.
    for (int i = 0; i < 40 && Steps().CurGameStep == Step::Map && LoadConfigManager::resInfo; ++i) {
        if (i == 5) DynamicUIManager::LoadTexture("belle1", {}, nullptr, false, nullptr);
        fx_.Frames(1, 0.05f);
    }
    fx_.Frames(60, 0.05f);
    destroy = saved;
    ASSERT_FALSE(preloadAlive.empty()) << "the restart released the loaded texture";
    for (bool alive : preloadAlive) EXPECT_TRUE(alive);
    EXPECT_EQ(DynamicUIManager::LoadedAsset("belle1"), nullptr);
    EXPECT_EQ(State(), S::Login) << "restarted through the update step";
}

}  // namespace

namespace {

// Keeps, for every first-visit banner post, how many surroundings and PK-mode requests had
// gone out by then.
class BannerPosts : public CorvEventFrame::KrellBase {
public:
    static constexpr uint16_t kIds[] = {uint16_t(MainGuiEvents::ShowChangeMapTip)};
    explicit BannerPosts(std::function<std::pair<size_t, size_t>()> counts) : counts_(std::move(counts)) {
        CorvEventFrame::UIBase::RegistSelf(this, kIds);
    }
    ~BannerPosts() override { CorvEventFrame::UIBase::UnRegistSelf(this, kIds); }
    void ProcessEvent(CorvEventFrame::MsgBase&) override { seen.push_back(counts_()); }
    std::vector<std::pair<size_t, size_t>> seen;

private:
    std::function<std::pair<size_t, size_t>()> counts_;
};

// The end of a change, in its order: the surroundings request, then the main screen's banner,
// then the PK-mode request of a map without PK.
TEST_F(GameSteps, TheMapBannerComesBetweenTheSurroundingsAndThePkModeRequests) {
    StartGame();
    EnterFirstMap();
    RoleInfo role;
    role.pk_state = 1;
    RoleInfo* const held = PlayerManager::characterInfo;
    PlayerManager::characterInfo = &role;
    const size_t around = Count("C_REQ_AROUND_DATA"), pk = Count("C_CHANGE_PK_MODE");
    BannerPosts banner([this] { return std::make_pair(Count("C_REQ_AROUND_DATA"), Count("C_CHANGE_PK_MODE")); });
    Steps().ChangeGameStep(Step::Map, ChangeMapStateParam::Allocate(1));  // map 1: PK_TYPE 0
    for (int i = 0; i < 30 && State() != S::Map; ++i) fx_.Frames(1, 0.05f);
    ASSERT_EQ(State(), S::Map);
    ASSERT_EQ(banner.seen.size(), 1u);
    EXPECT_EQ(banner.seen[0].first, around + 1) << "the surroundings were asked for first";
    EXPECT_EQ(banner.seen[0].second, pk) << "the PK mode is asked for after the banner";
    EXPECT_EQ(Count("C_CHANGE_PK_MODE"), pk + 1);
    PlayerManager::characterInfo = held;
}

}  // namespace

namespace {

// The login background comes from this device's texture folder: a device on low textures looks
// in the low-texture folder, which the package does not carry, and takes the failure path once.
// The load runs on the shared runner, so the game manager's own routines stopping leaves it be.
TEST_F(GameSteps, TheLoginBackgroundLoadsFromTheDevicesTextureFolderOnTheSharedRunner) {
    StartGame();
    ASSERT_EQ(State(), S::Login);
    EXPECT_TRUE(Steps().DyLoginFirstFram) << "the package's texture folder carries the background";

    struct Case {
        bool low;
        bool wantPicture;
    };
    auto saved = resources::links().useLowTextures;
    for (const Case c : {Case{true, false}, Case{false, true}}) {
        resources::links().useLowTextures = [low = c.low] { return low; };
        Steps().UnloadLoginBgSprites();
        ASSERT_FALSE(Steps().DyLoginFirstFram);
        engine::LogCapture log;
        int done = 0;
        Steps().CheckDownloadLoginBgSprites([&] { ++done; });
        GameManager::Instance()->StopAllCoroutines();
        for (int i = 0; i < 50 && done == 0; ++i) fx_.Frames(1, 0.05f);
        EXPECT_EQ(done, 1) << "low textures " << c.low;
        EXPECT_TRUE(Steps().DyLoginBgLoadOver);
        EXPECT_EQ(bool(Steps().DyLoginFirstFram), c.wantPicture) << "low textures " << c.low;
        size_t missing = 0;
        for (const auto& line : log.Lines())
            if (line.level == engine::LogLevel::Error && line.message == "dyloginbgframe.corvpak asset is not exist")
                ++missing;
        EXPECT_EQ(missing, c.wantPicture ? 0u : 1u) << "low textures " << c.low;
    }
    resources::links().useLowTextures = saved;
}

}  // namespace
