// The cutscene manager's world and UI actions: setting the hung player down (grounded, turned,
// under the player manager, and the server told the grounded place), the UI's hide and restore
// in their order, and the skip panel's record point at level 10.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/CorvEventFrame/KrellBase.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "common/CorvEventFrame/UIBase.h"
#include "common/GameTexts.h"
#include "engine/Log.h"
#include "engine/media/TrackTimeline.h"
#include "engine/object/GameObject.h"
#include "engine/object/RuntimeFixture.h"
#include "hotfix/FillSlot.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "features/role/RoleInfo.h"
#include "net/NetworkManager.h"
#include "platform/PlatformSdkManager.h"
#include "protocol/proto/scene.pb.h"
#include "ui/PadConst.h"
#include "world/effects/timeline/Pad_TimeLine.h"
#include "world/effects/timeline/TimelineManager.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/AttributeInfo.h"
#include "world/entity/controller/BaseController.h"
#include "world/entity/controller/Components.h"
#include "world/player/FreeLookCam.h"
#include "world/player/PlayController.h"
#include "world/objects/NpcManager.h"
#include "world/objects/PetsManager.h"
#include "world/effects/headwords/MiniMap.h"
#include "world/objects/RemotePlayerManager.h"
#include "engine/object/Objects.h"
#include "engine/physics/BoxCollider.h"
#include "ui/GUIManager.h"
#include "ui/PadBase.h"
#include "world/effects/timeline/TaskTimeLineTrigger.h"
#include "world/entity/controller/WorldObjectTypes.h"
#include "world/player/QorxJoystick.h"
#include "world/player/QorxJoystickInput.h"
#include "engine/template/Template.h"
#include "world/effects/headwords/HeadTexInfo.h"
#include "world/effects/headwords/HeadsDisplay.h"
#include "world/entity/CacheModelInfo.h"

namespace {

using GO = engine::Ref<engine::GameObject>;

class TimelineActions : public ::testing::Test {
protected:
    TimelineActions() {
        root = engine::GameObject::Create("GameManager");
        mgr = root->AddComponent<TimelineManager>();
    }
    ~TimelineActions() override {
        WorldObjectHooks::RaycastPos = nullptr;
        NetworkManagerHandle().OnClientSendRpcData = savedSend_;
    }
    static NetSocket::ClientHandler& NetworkManagerHandle() { return NetSocket::NetworkManager::ClientHandle(); }

    // The main player of `role`, standing under the player manager's object.
    PlayController& Player() {
        managerGo = engine::GameObject::Create("PlayerManager");
        managerGo->AddComponent<PlayerManager>();
        GO body = engine::GameObject::Create("MainPlayer", managerGo->transform());
        auto pc = body->AddComponent<PlayController>();
        pc->components = std::make_unique<Components>();
        pc->components->attr = std::make_unique<AttributeInfo>(pc.get());
        pc->components->attr->characterInfo = &role;
        pc->CacheTrans = body->transform();
        return *pc;
    }
    void CaptureTransfers() {
        savedSend_ = NetworkManagerHandle().OnClientSendRpcData;
        NetworkManagerHandle().OnClientSendRpcData = [this](const google::protobuf::Message& m) {
            if (auto* t = dynamic_cast<const Com::Message::C_MAP_TRANSFER*>(&m)) transfers.push_back(*t);
        };
    }

    engine::testing::RuntimeFixture rt;
    RoleInfo role;
    GO root, managerGo;
    engine::Ref<TimelineManager> mgr;
    std::vector<Com::Message::C_MAP_TRANSFER> transfers;
    decltype(NetSocket::ClientHandler::OnClientSendRpcData) savedSend_;
};

TEST_F(TimelineActions, SettingThePlayerDownGroundsHimAndSendsTheGroundedPlace) {
    role.map_id = 3;
    PlayController& pc = Player();
    GO carrier = engine::GameObject::Create("Carrier");
    carrier->transform()->SetPosition({50, 20, 50});
    pc.transform()->SetParent(carrier->transform(), false);
    // The ground under a point lies a little aside of it, so the given point and the grounded
    // one send differently.
    WorldObjectHooks::RaycastPos = [](engine::Vector3 p) { return engine::Vector3(p.x + 1.0f, 2.0f, p.z - 2.0f); };
    CaptureTransfers();

    mgr->DeAttachMainPlayer(10.5f, 40.4f, 20.25f, -90.0f);

    EXPECT_TRUE(pc.transform()->parent() == managerGo->transform());
    const engine::Vector3 at = pc.transform()->position();
    EXPECT_FLOAT_EQ(at.x, 11.5f);
    EXPECT_FLOAT_EQ(at.y, 2.0f);
    EXPECT_FLOAT_EQ(at.z, 18.25f);
    EXPECT_NEAR(pc.transform()->localEulerAngles().y, 270.0f, 1e-3);
    ASSERT_EQ(transfers.size(), 1u);
    EXPECT_EQ(transfers[0].objid(), 3);
    EXPECT_EQ(transfers[0].type(), 8);
    EXPECT_EQ(transfers[0].transfertype(), 0);
    EXPECT_EQ(transfers[0].posx(), 287);  // 11.5 * 25 = 287.5, cut to a whole number
    EXPECT_EQ(transfers[0].posy(), 456);  // 18.25 * 25 = 456.25
}

// Records the UI messages the hide and the restore send, in order.
class UiMessages : public CorvEventFrame::KrellBase {
public:
    static constexpr uint16_t kIds[] = {39003, 39022};
    UiMessages() { CorvEventFrame::UIBase::RegistSelf(this, kIds); }
    ~UiMessages() override { CorvEventFrame::UIBase::UnRegistSelf(this, kIds); }
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override {
        if (auto* one = dynamic_cast<MsgOneParam<bool>*>(&msg)) {
            seen.push_back("main " + std::string(one->Data() ? "show" : "hide"));
            return;
        }
        using Bag = MsgFourParam<bool, bool, std::function<void()>, PadConst::OpenUiType>;
        if (auto* bag = dynamic_cast<Bag*>(&msg))
            seen.push_back("bag " + std::string(bag->Data() ? "show" : "hide") + " type " +
                           std::to_string(int(bag->DataFour())));
    }
    std::vector<std::string> seen;
};

TEST_F(TimelineActions, HidingAndRestoringTheUiMoveTheCameraAndSendInOrder) {
    // Without the camera rig nothing happens.
    {
        UiMessages ui;
        mgr->OpenOrCloseUI(false);
        EXPECT_TRUE(ui.seen.empty());
    }
    GO rigGo = engine::GameObject::Create("CameraRig");
    GO pivot = engine::GameObject::Create("Pivot", rigGo->transform());
    GO camGo = engine::GameObject::Create("MainCamera", pivot->transform());
    camGo->AddComponent<engine::Camera>();
    rigGo->AddComponent<FreeLookCam>();
    GO sweep = engine::GameObject::Create("SweepCamera");
    sweep->transform()->SetPosition({4, 5, 6});
    mgr->saodiCamera = sweep->transform();

    UiMessages ui;
    mgr->OpenOrCloseUI(false);
    // The bag is told first; the main screen panel is not up, so it is not told to hide.
    EXPECT_EQ(ui.seen, std::vector<std::string>{"bag hide type " + std::to_string(int(PadConst::OpenUiType::DoNothing))});
    EXPECT_FLOAT_EQ(camGo->transform()->position().x, 4.0f);
    EXPECT_FLOAT_EQ(camGo->transform()->position().z, 6.0f);

    ui.seen.clear();
    mgr->OpenOrCloseUI(true);
    EXPECT_EQ(ui.seen, std::vector<std::string>{"main show"});
    EXPECT_FLOAT_EQ(camGo->transform()->localPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(camGo->transform()->localPosition().z, 0.0f);
}

// The remote players (their layer in the camera here) hide with the UI and come back with it
// only once the mini map is down (closing all panels takes it down in the client).
TEST_F(TimelineActions, RemotePlayersComeBackWithTheUiOnlyWhenTheMiniMapIsDown) {
    GO rigGo = engine::GameObject::Create("CameraRig");
    GO pivot = engine::GameObject::Create("Pivot", rigGo->transform());
    auto cam = engine::GameObject::Create("MainCamera", pivot->transform())->AddComponent<engine::Camera>();
    rigGo->AddComponent<FreeLookCam>();
    RemotePlayerManager::CreateInstance();
    GO mini = engine::GameObject::Create("MiniMap");
    mini->AddComponent<MiniMap>();
    const int remoteLayer = 9;

    mgr->OpenOrCloseUI(false);
    EXPECT_FALSE(cam->SeesLayer(remoteLayer));
    mgr->OpenOrCloseUI(true);
    EXPECT_FALSE(cam->SeesLayer(remoteLayer)) << "the mini map still up";
    mini->SetActive(false);
    mgr->OpenOrCloseUI(true);
    EXPECT_TRUE(cam->SeesLayer(remoteLayer));
    RemotePlayerManager::DestroyInstance();
}

// Shielding pets hides the player's pets (the pet part's flag says "show"), unshielding shows
// them; NPCs follow their own switch; without the NPC manager nothing happens.
TEST_F(TimelineActions, ShieldingPetsHidesThePlayersPetsAndUnshieldingShowsThem) {
    PlayController& pc = Player();
    pc.components->petMgr = std::make_unique<PetsManager>(&pc);
    std::vector<bool> shown;
    WorldObjectHooks::HidePets = [&shown](BaseController&, bool show) { shown.push_back(show); };
    mgr->ShieldingNpcOrPet(true, eShieldingType::pet);
    EXPECT_TRUE(shown.empty()) << "no NPC manager";
    NpcManager::CreateInstance();
    mgr->ShieldingNpcOrPet(true, eShieldingType::pet);
    mgr->ShieldingNpcOrPet(false, eShieldingType::pet);
    mgr->ShieldingNpcOrPet(true, eShieldingType::npc);
    EXPECT_EQ(shown, (std::vector<bool>{false, true}));
    WorldObjectHooks::HidePets = nullptr;
    engine::DestroyImmediate(NpcManager::Instance()->gameObject());
}

TEST_F(TimelineActions, AfterTheComboTutorialFailedAPauseIsLoggedAndNotDone) {
    mgr->ExceptOver();
    EXPECT_TRUE(mgr->isComboExcept);
    engine::LogCapture log;
    mgr->ComboPause(2);  // no director: that error first
    EXPECT_TRUE(log.Contains("TimelineManager===>ComboPause()==> TimelineDirector is null"));
    GO d = engine::GameObject::Create("D");
    mgr->TimelineDirector = d->AddComponent<engine::TimelineDirector>();
    std::string error;
    mgr->TimelineDirector->playableAsset =
        engine::TrackTimelineAsset::FromText("t", R"({"duration": 5, "tracks": []})", error);
    mgr->TimelineDirector->manualUpdate = true;
    mgr->TimelineDirector->Play();
    log.Clear();
    mgr->ComboPause(2);
    EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Error, "TimelineManager===>ComboPause()==> 触发异常"));
    EXPECT_EQ(mgr->TimelineDirector->state(), engine::TimelinePlayState::Playing);
}

TEST_F(TimelineActions, TheFireworksSkipSendsItsRecordPointOnlyAtLevelTen) {
    // The general table holds the switch and no record address.
    common::GameTexts::SetGeneral([](std::string_view key) -> std::optional<std::string> {
        if (key == "OpenInlandPost") return "True";
        return std::nullopt;
    });
    GO sdkGo = engine::GameObject::Create("Sdk");
    sdkGo->AddComponent<PlatformSdkManager>();
    Player();
    GO panelGo = engine::GameObject::Create("Pad_TimeLine");
    auto pad = panelGo->AddComponent<Pad_TimeLine>();
    pad->ButtonPassYanhua = engine::GameObject::Create("ButtonPassYanhua", panelGo->transform());
    const struct {
        uint32_t level;
        size_t reports;
    } cases[] = {{10, 1}, {9, 0}, {11, 0}};
    for (const auto& c : cases) {
        role.level = c.level;
        panelGo->SetActive(true);
        pad->ButtonPassYanhua->SetActive(true);
        engine::LogCapture log;
        pad->PassYanhua();
        // The record point asks for its address first (none in this table): one error per report.
        EXPECT_EQ(log.Contains("general null InlandPointURL") ? 1u : 0u, c.reports) << "level " << c.level;
        EXPECT_FALSE(pad->ButtonPassYanhua->activeSelf());
        EXPECT_FALSE(panelGo->activeSelf()) << "the skip always hides the panel";
    }
    common::GameTexts::SetGeneral(nullptr);
}

}  // namespace

namespace {

// The scene trigger of a task cutscene: entering takes the joystick and the skills away and
// sets the goal on the player's side; reaching the goal loads the cutscene and gives the input
// back, also when the trigger's timeline name is no number.
class CutsceneTrigger : public TimelineActions {
protected:
    CutsceneTrigger() {
        uiRoot = engine::GameObject::Create("UI Root");
        uiRoot->AddComponent<GUIManager>();
        GO stickPanel = engine::GameObject::Create("Pad_QorxJoyStick", uiRoot->transform());
        GUIManager::Instance()->_pad_QorxJoyStick = stickPanel->AddComponent<PadBase>();
        GO stick = engine::GameObject::Create("Joystick", stickPanel->transform());
        input = stickPanel->AddComponent<QorxJoystickInput>();
        input->Joystick = stick->AddComponent<QorxJoystick>();
        input->JoyStickCollider = stick->AddComponent<engine::BoxCollider>();
        PlayController& pc = Player();
        pc.ObType = eObjectType::MajorCharacter;
        pc.transform()->SetPosition({10, 0, 0});
        body = pc.gameObject()->AddComponent<engine::BoxCollider>();
        GO model = engine::GameObject::Create("TriggerModel");
        trigger = engine::GameObject::Create("Volume", model->transform())->AddComponent<TaskTimeLineTrigger>();
    }
    ~CutsceneTrigger() override {
        if (uiRoot) engine::DestroyImmediate(uiRoot);
    }
    bool InputOn() const { return input->Joystick->enabled() && input->JoyStickCollider->enabled() && !mgr->forbidSkill; }

    GO uiRoot;
    engine::Ref<QorxJoystickInput> input;
    engine::Ref<engine::BoxCollider> body;
    engine::Ref<TaskTimeLineTrigger> trigger;
};

TEST_F(CutsceneTrigger, ReachingTheGoalLoadsTheCutsceneAndGivesTheInputBack) {
    const struct {
        const char* timelineName;
        int loaded;  // LastTimeID after the goal
    } cases[] = {{"200080", 200080}, {"20x", -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.timelineName);
        mgr->ClearDynamicTimelineAsset();
        trigger->timelineName = c.timelineName;
        trigger->bc.reset();
        PlayController::Instance()->transform()->SetPosition({10, 0, 0});
        trigger->OnTriggerEnter(*body);
        EXPECT_FALSE(InputOn());
        EXPECT_FLOAT_EQ(trigger->vec.x, 3.0f) << "career 0 stops 3.0 from the centre on the player's side";
        engine::LogCapture log;
        trigger->OnTriggerStay(*body);  // still far: walks, nothing loads
        EXPECT_EQ(mgr->LastTimeID, -1);
        EXPECT_FALSE(InputOn());
        PlayController::Instance()->transform()->SetPosition(trigger->vec);
        trigger->OnTriggerStay(*body);
        EXPECT_EQ(mgr->LastTimeID, c.loaded);
        EXPECT_FALSE(trigger->isOne);
        EXPECT_TRUE(InputOn()) << "joystick, its collider and the skills come back";
        if (c.loaded < 0) EXPECT_TRUE(log.Contains("is not a decimal id"));
    }
}

// A cutscene's head bubble hangs on the speaker's name point; a speaker whose model has no name
// point shows nothing.
TEST_F(TimelineActions, AHeadBubbleHangsOnTheSpeakersNamePoint) {
    const char* src = std::getenv("CORV_SOURCE_DIR");
    if (!src) GTEST_SKIP() << "no source folder";
    std::ifstream in(std::filesystem::path(src) / "assets/scenes/Map.json");
    std::stringstream text;
    text << in.rdbuf();
    const nlohmann::json scene = nlohmann::json::parse(text.str());
    std::shared_ptr<const engine::Template> heads;
    for (const auto& r : scene["roots"])
        if (r["name"] == "Panel_HeadsDisplay") heads = engine::Template::Parse(nlohmann::json{{"root", r}}.dump(), "heads");
    ASSERT_TRUE(heads);
    GO panel = heads->Instantiate();
    HeadsDisplay* hd = HeadsDisplay::Instance();
    ASSERT_NE(hd, nullptr);
    common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) {
        return g == "Bubble" ? "bubble " + std::string(k) : std::string();
    });
    PlayController& pc = Player();
    PlayController::SetInstance(&pc);
    mgr->TouDingQiPao("k1", eCharacterType::player);
    EXPECT_EQ(pc.mHeadSpeakIndex, -1) << "no name point, no bubble";

    GO model = engine::GameObject::Create("model", pc.transform());
    pc.cacheModelInfo = model->AddComponent<CacheModelInfo>();
    GO name = engine::GameObject::Create("name", model->transform());
    pc.cacheModelInfo->nameTrans = name->transform();
    mgr->TouDingQiPao("k1", eCharacterType::player);
    ASSERT_GE(pc.mHeadSpeakIndex, 0);
    HeadTexInfo* plate = hd->GetGeneralHeadinfo(GeneralHeadInfoGroup::generalSpeak, pc.mHeadSpeakIndex);
    ASSERT_NE(plate, nullptr);
    EXPECT_EQ(plate->mOwner, name->transform());
    common::GameTexts::SetLanguage(nullptr);
    PlayController::SetInstance(nullptr);
    engine::DestroyImmediate(panel);
}

// The sweeping scene stands at its sweeper only while the sweeper is in the world: a sweeper
// stored from an earlier scene but gone from the registry moves nothing.
TEST_F(TimelineActions, TheSweepingSceneNeedsItsSweeperInTheWorld) {
    Player();
    PlayerManager* registry = PlayerManager::Instance();
    ASSERT_NE(registry, nullptr);
    GO sweeperGo = engine::GameObject::Create("npc_100002");
    auto sweeper = sweeperGo->AddComponent<NPCController>();
    sweeper->FighterID = "100002";
    sweeperGo->transform()->SetPosition({5, 0, 7});
    mgr->npc = sweeper;
    mgr->timeLineObj = engine::GameObject::Create("Cutscene");
    GO cam = engine::GameObject::Create("SweepCam");

    mgr->Cleaning({}, {}, cam->transform());
    EXPECT_EQ(mgr->timeLineObj->transform()->position().x, 0.f) << "no sweeper in the registry";
    EXPECT_FALSE(mgr->saodiCamera);

    registry->AddRecipients("100002", sweeper.get());
    mgr->Cleaning({}, {}, cam->transform());
    EXPECT_EQ(mgr->timeLineObj->transform()->position().x, 5.f);
    EXPECT_EQ(mgr->timeLineObj->transform()->position().z, 7.f);
    EXPECT_EQ(mgr->saodiCamera, cam->transform());
    // With a whirlwind the sweeper turns to it 1.5 s later, not at once.
    GO whirlwind = engine::GameObject::Create("longjuanfeng");
    whirlwind->transform()->SetPosition({15, 0, 7});
    mgr->Cleaning({}, whirlwind->transform(), cam->transform());
    rt.Frames(70, 0.02f);  // 1.4 s
    EXPECT_NEAR(sweeperGo->transform()->forward().x, 0.f, 1e-4f) << "too early";
    rt.Frames(10, 0.02f);
    EXPECT_NEAR(sweeperGo->transform()->forward().x, 1.f, 1e-4f) << "facing the whirlwind";
    // The sweep is the manager's own routine: a script that replaces it gets the whirlwind.
    constexpr const char* kSweepSlot = "__TimelineManager__PlayDasaoweisheng_Object_IEnumerator__Delegate";
    std::vector<engine::Transform*> swept;
    ASSERT_TRUE((hotfix::FillSlot<engine::Routine(void*, engine::Ref<engine::Transform>)>(
        kSweepSlot, [&swept](void*, engine::Ref<engine::Transform> to) {
            swept.push_back(to.get());
            return engine::Routine();
        })));
    mgr->Cleaning({}, whirlwind->transform(), cam->transform());
    hotfix::ClearSlot(kSweepSlot);
    EXPECT_EQ(swept, std::vector<engine::Transform*>{whirlwind->transform().get()});
    engine::DestroyImmediate(whirlwind);
    registry->RemoveRecipients("100002");
    engine::DestroyImmediate(mgr->timeLineObj);
    engine::DestroyImmediate(cam);
    engine::DestroyImmediate(sweeperGo);
}

}  // namespace
