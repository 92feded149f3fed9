// A script panel opened from its bundle by name: the panel host makes the script behaviour,
// both show forms reach it, named messages reach its handler.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/CorvEventFrame/MsgBase.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "common/CorvEventFrame/UIBase.h"
#include "common/TimerHeap.h"
#include "engine/Log.h"
#include "engine/object/Objects.h"
#include "engine/Paths.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/bundle/AssetBundleManifest.h"
#include "engine/bundle/BundleWriter.h"
#include "engine/io/Settings.h"
#include "engine/object/GameObject.h"
#include "engine/object/Runtime.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/Transform.h"
#include "engine/web/WebRequest.h"
#include "hotfix/GeneralPadManager.h"
#include "hotfix/HFManager.h"
#include "hotfix/manager/GeneralPadBase.h"
#include "resources/AssetBundleManager.h"
#include "uikit/UIToggle.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

class PadTest : public ::testing::Test {
protected:
    // The order matters: folders and bundles must be in place before the managers are made, and
    // the frame hook and AfterScripts before the pump that waits on them. A failed ASSERT here
    // leaves SetUp early; gtest then skips the test body but still runs TearDown.
    void SetUp() override {
        // mkdtemp writes the chosen name over the X's, so this has to be a writable array and not
        // a pointer to a literal.
        char tmpl[] = "/tmp/corv_hfpad_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        tmp = tmpl;
        fs::path bundles = tmp / "package" / "assetbundles_android";
        fs::create_directories(bundles / "texture");
        fs::create_directories(bundles / "panel");
        fs::create_directories(tmp / "data");
        engine::paths::SetDataFolder(tmp / "data");
        engine::paths::SetPackageFolder(tmp / "package");
        engine::Settings::DeleteAll();
        fs::copy_file(CORV_HF_TEST_FILE, bundles / "texture" / "hf.corvpak");
        std::string error;
        engine::BundleWriter w("panel/pad_probe.prefab.corvpak");
        // One inactive object whose GeneralPadBase names the script class "PadProbe". Because it
        // starts inactive, the activeSelf check in the first test proves that showing the panel
        // switched it on.
        const std::string t =
            R"({"root":{"name":"Pad_Probe","active":false,"components":[{"type":"ILH.GeneralPadBase","fields":{"scriptName":"PadProbe"}}]}})";
        // The bundle, file and asset names are lower case because OpenPad("Pad_Probe") asks for
        // "pad_probe"; the object in the template keeps its mixed-case name.
        ASSERT_TRUE(w.Add("pad_probe.prefab.json", engine::AssetKind::Template, Bytes(t.begin(), t.end()), "pad_probe", error))
            << error;
        ASSERT_TRUE(w.WriteTo(bundles / "panel" / "pad_probe.prefab.corvpak", error)) << error;
        // The wait for the script file below and the panel loads in the tests both rely on these
        // polls, which run once in each pumped frame.
        engine::Runtime::AddFrameHook(engine::FramePhase::PreUpdate, [] {
            engine::bundle::PollAll();
            engine::web::PollAll();
        });
        ILH::GeneralPadManager::Reset();
        // Panels come through the bundle manager, as in the game.
        AssetBundles::AssetBundleManager::ResetForTests();
        engine::GameObject::Create("GameManager")->AddComponent<AssetBundles::AssetBundleManager>();
        // The manifest has no entries: the panel bundle written above is still found by its path.
        AssetBundles::AssetBundleManager::SetManifest(
            std::make_shared<engine::AssetBundleManifest>("assetbundles_androidui",
                                                          std::vector<engine::AssetBundleManifest::Entry>{}),
            AssetBundles::eAssetbundleType::UI);
        AssetBundles::AssetBundleManager::SetSourceAssetBundleDirectory();
        // Joins the panel loader to the bundle manager. Each call is noted in requested, even one
        // that gets no handle, so the tests can count how many loads were really asked for.
        ILH::GeneralPadManager::CreatePanel = [this](const std::string& path) -> std::optional<ILH::GeneralPadManager::PanelLoad> {
            requested.push_back(path);
            AssetBundles::AssetBundleManager* m = AssetBundles::AssetBundleManager::Instance();
            AssetBundles::ABLoadInfo* h = m ? m->CreatePanel(path, "", false, false) : nullptr;
            if (!h) return std::nullopt;
            // The three functions share one handle h: is the load done, what object did it give,
            // let it go. The last one releases h, so the first two must not be called after it. A
            // load that ended without an asset gives an empty reference, which the failed-load
            // test depends on.
            return ILH::GeneralPadManager::PanelLoad{
                [h] { return h->IsDone(); },
                [h] { return h->AssetOjbect ? h->AssetOjbect->instance : engine::Ref<engine::GameObject>(); },
                [h] {
                    // The asset is released first because it is reached through h, which the next
                    // line gives back.
                    if (h->AssetOjbect) AssetBundles::LoadedAssetOjbect::Release(h->AssetOjbect);
                    AssetBundles::ABLoadInfo::Release(h);
                }};
        };
        ILH::HFManager::ResetForTests();
        // Set before the manager exists, so that the end of the script load cannot be missed.
        ILH::HFManager::AfterScripts = [this] { loaded = true; };
        manager = engine::GameObject::Create("HFManager")->AddComponent<ILH::HFManager>().get();
        // The script file comes through a web request: waited for by the wall clock (seconds).
        ASSERT_TRUE(engine::Runtime::PumpUntil([&] { return loaded; }, 30));
        // Panels opened outside the role step are placed under "UI Root/Camera"; FindUIRoot is
        // expected to return this camera object.
        auto root = engine::GameObject::Create("UI Root");
        engine::GameObject::Create("Camera", root->transform());
    }
    // AfterScripts and CreatePanel are static and capture this fixture, so they are cleared before
    // it goes; otherwise a later test could call into a dead object. The runtime member is still
    // alive here, since members are destroyed after TearDown.
    void TearDown() override {
        ILH::HFManager::AfterScripts = nullptr;
        ILH::GeneralPadManager::Reset();
        ILH::GeneralPadManager::CreatePanel = nullptr;
        AssetBundles::AssetBundleManager::ResetForTests();
        // With an error code, remove_all reports a failed clean-up through ec instead of throwing
        // out of TearDown.
        std::error_code ec;
        fs::remove_all(tmp, ec);
    }

    // The script panel "Pad_Probe", opened and loaded; null when it does not come.
    ILH::GeneralPadBase* OpenProbe() {
        engine::Ref<engine::Behaviour> opened;
        ILH::GeneralPadManager::OpenPad("Pad_Probe", [&](engine::Ref<engine::Behaviour> pad) { opened = pad; }, true);
        // The load needs frames to finish. Twenty steps of 0.02 s give it up to 0.4 s of game
        // time, and the loop stops at the first frame that delivers the panel.
        for (int i = 0; i < 20 && !opened; ++i) rt.Frames(1, 0.02f);
        return opened ? dynamic_cast<ILH::GeneralPadBase*>(opened.get()) : nullptr;
    }

    // Declared first and so destroyed last, after the other members.
    engine::testing::RuntimeFixture rt;
    fs::path tmp;
    bool loaded = false;
    // Borrowed: the component belongs to the "HFManager" object in the scene.
    ILH::HFManager* manager = nullptr;
    // Paths passed to CreatePanel, in order and with repeats.
    std::vector<std::string> requested;
};

TEST_F(PadTest, OpenPadMakesTheScriptPanelAndBothShowFormsReachIt) {
    ILH::GeneralPadBase* pad = OpenProbe();
    ASSERT_NE(pad, nullptr);
    EXPECT_EQ(pad->gameObject()->name(), "Pad_Probe");
    // From ShowPad to the reading of the calls no frame passes, so Start must have run by the end
    // of this one to be found in the list.
    rt.Frames(1, 0.02f);
    pad->ShowPad(true, 3);
    pad->OnReceiveMessage("ping");
    pad->OnReceiveMessage("unknown");
    CorvEventFrame::MsgBase uiMsg(40132);
    pad->ProcessEvent(uiMsg);
    std::string calls = std::any_cast<std::string>(manager->Invoke("PadProbe", "Calls", {}));
    // rfind with position 0 matches at the very start, so OnInit has to be the first call and not
    // just one of them.
    EXPECT_EQ(calls.rfind("OnInit,", 0), 0u) << calls;
    EXPECT_NE(calls.find("Awake,"), std::string::npos) << calls;
    EXPECT_NE(calls.find("OnShowPad(True),"), std::string::npos) << calls;
    EXPECT_NE(calls.find("Start,"), std::string::npos) << calls;
    // One unbroken piece of the list: "unknown" was sent between ping and the event, so this also
    // proves that it left no entry.
    EXPECT_NE(calls.find("OnShowPad(True,3),ping,ProcessEvent(40132),"), std::string::npos) << calls;
    EXPECT_TRUE(pad->gameObject()->activeSelf());

    // The record is kept, completed and without the panel: the caller owns it. DestroyPad
    // drops the record only; an unknown name is logged.
    ASSERT_EQ(ILH::GeneralPadManager::Records().count("pad_probe"), 1u);
    EXPECT_TRUE(ILH::GeneralPadManager::Records().at("pad_probe").completed);
    EXPECT_FALSE(ILH::GeneralPadManager::Records().at("pad_probe").padBase);
    EXPECT_EQ(requested, std::vector<std::string>{"pad_probe"});
    engine::LogCapture log;
    // A reference held across the frame below, so that a destruction put off to the frame's end
    // would show as an empty reference.
    engine::Ref<engine::GameObject> go = pad->gameObject();
    ILH::GeneralPadManager::DestroyPad("pad_probe");
    rt.Frames(1, 0.02f);
    EXPECT_EQ(ILH::GeneralPadManager::Records().count("pad_probe"), 0u);
    EXPECT_TRUE(go);
    ILH::GeneralPadManager::DestroyPad("pad_probe");
    EXPECT_TRUE(log.Contains("DestroyPad pad_probe error -- not exist"));
}

// A receiver of the UI message bus keeping the values of what reaches it.
class ValuesRecorder : public CorvEventFrame::UIBase {
public:
    // Registered for 40134 alone, the id of the panel's answer; the messages the tests hand to the
    // panel have other ids and do not show up in got.
    ValuesRecorder() { RegistMsgId(std::vector<uint16_t>{40134}); }
    ~ValuesRecorder() override { HandleDisable(); }
    // Stores the id and the values, not the message, whose lifetime belongs to its sender.
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override { got.push_back({msg.msgId, msg.Values()}); }
    std::vector<std::pair<uint16_t, std::vector<std::any>>> got;
};

// A UI message crosses to a script panel with its values and back: the panel reads the count and
// the text the message carries, and answers with a message of its own values, which a compiled
// receiver reads as the message's values.
TEST_F(PadTest, AScriptPanelReadsAUiMessagesValuesAndSendsOneWithValues) {
    ILH::GeneralPadBase* pad = OpenProbe();
    ASSERT_NE(pad, nullptr);
    // Made before the event is processed: no frame is pumped before got is checked, so the answer
    // has to arrive inside ProcessEvent.
    ValuesRecorder recorder;
    MsgThreeParam<int32_t, std::string, bool>* msg = MsgThreeParam<int32_t, std::string, bool>::Allocate(40133, 21, "二十一", true);
    pad->ProcessEvent(*msg);
    // The panel has already read the values by now, so the sender can give the message back.
    MsgThreeParam<int32_t, std::string, bool>::Release(msg);
    const std::string calls = std::any_cast<std::string>(manager->Invoke("PadProbe", "Calls", {}));
    EXPECT_NE(calls.find("ProcessEvent(40133:21|二十一|True),"), std::string::npos) << calls;
    ASSERT_EQ(recorder.got.size(), 1u);
    EXPECT_EQ(recorder.got[0].first, 40134);
    ASSERT_EQ(recorder.got[0].second.size(), 2u);
    // any_cast throws on a different type, so this checks that the script's number crosses as an
    // int32_t as well as its value.
    EXPECT_EQ(std::any_cast<int32_t>(recorder.got[0].second[0]), 42);
    EXPECT_EQ(std::any_cast<std::string>(recorder.got[0].second[1]), "回复");
    // A bare id still reaches the panel as one, without values.
    CorvEventFrame::MsgBase bare(40132);
    pad->ProcessEvent(bare);
    EXPECT_NE(std::any_cast<std::string>(manager->Invoke("PadProbe", "Calls", {})).find("ProcessEvent(40132),"),
              std::string::npos);
    // Still the one answer from before: the bare message brought no second one.
    EXPECT_EQ(recorder.got.size(), 1u);
}

TEST_F(PadTest, AScriptPanelsWaitRunsItsActionEachFrameThenItsEndActionOnce) {
    engine::Ref<engine::Behaviour> opened;
    ILH::GeneralPadManager::OpenPad("Pad_Probe", [&](engine::Ref<engine::Behaviour> pad) { opened = pad; }, true);
    for (int i = 0; i < 20 && !opened; ++i) rt.Frames(1, 0.02f);
    ASSERT_TRUE(opened);
    // Reads "runs of the in-time action/end action has run".
    auto wait = [&] { return std::any_cast<std::string>(manager->Invoke("PadProbe", "Wait", {})); };
    manager->Invoke("PadProbe", "StartWait", {0.1f});
    // The first run of the in-time action is at once, before any frame.
    EXPECT_EQ(wait(), "1/False");
    rt.Frames(2, 0.02f);
    EXPECT_EQ(wait(), "3/False");
    // Twelve frames of 0.02 s make 0.24 s, well past the wait of 0.1 s. The run count is left
    // open, as the limit falls right at the fifth step, where float rounding decides; what matters
    // is that it ended.
    rt.Frames(10, 0.02f);
    const std::string ended = wait();
    EXPECT_NE(ended.find("/True"), std::string::npos) << ended;
    rt.Frames(5, 0.02f);
    // Five more frames change neither part, so both actions have stopped.
    EXPECT_EQ(wait(), ended);
}

TEST_F(PadTest, AScriptPanelReachesItsObjectStartsRoutinesAndTimers) {
    engine::Ref<engine::Behaviour> opened;
    ILH::GeneralPadManager::OpenPad("Pad_Probe", [&](engine::Ref<engine::Behaviour> pad) { opened = pad; }, true);
    for (int i = 0; i < 20 && !opened; ++i) rt.Frames(1, 0.02f);
    ASSERT_TRUE(opened);
    rt.Frames(1, 0.02f);
    auto* pad = dynamic_cast<ILH::GeneralPadBase*>(opened.get());
    ASSERT_NE(pad, nullptr);
    EXPECT_EQ(std::any_cast<std::string>(manager->Invoke("PadProbe", "StartServices", {})), "True,True,True");
    auto tab = engine::GameObject::Create("Tab", pad->transform());
    pad->Toggles.push_back(tab->AddComponent<UIToggle>());
    pad->ChildPanel.push_back(engine::GameObject::Create("Sub", pad->transform()));
    // The script reads the lists the test has just filled on the compiled panel: the panel's name,
    // then count, type and name of the toggle, then count and name of the child.
    EXPECT_EQ(std::any_cast<std::string>(manager->Invoke("PadProbe", "Parts", {})), "Pad_Probe/1:UIToggle:Tab/1:Sub/True");
    auto services = [&] { return std::any_cast<std::string>(manager->Invoke("PadProbe", "Services", {})); };
    // The routine takes its first step when started, before a frame passes; ten frames later it
    // stands at 1 + 10 = 11.
    EXPECT_EQ(services(), "1/False");
    for (int i = 0; i < 10; ++i) {
        rt.Frames(1, 0.02f);
        // The timers have a tick of their own, called here by hand next to each frame.
        Tavik::Util::TimerHeap::Tick();
    }
    EXPECT_EQ(services(), "11/True");
    ASSERT_NE(pad->Beh()->invokeTimerIdList, nullptr);
    EXPECT_EQ(pad->Beh()->invokeTimerIdList->size(), 1u);
    // The routine runs on the panel: it ends with the panel's object.
    engine::Destroy(pad->gameObject());
    rt.Frames(1, 0.02f);
    // Sampled after the frame in which the object goes, since the routine may still step during
    // it. Three more frames must then leave the text as it was.
    const std::string gone = services();
    rt.Frames(3, 0.02f);
    EXPECT_EQ(services(), gone);
}

TEST_F(PadTest, TheLoaderIsTheScenesLastOneAndItsRecordsGoWithIt) {
    // None in the scene: the first open makes one on an object of its own.
    EXPECT_FALSE(ILH::GeneralPadManager::Instance());
    // A null callback is accepted, and both the loader and its record exist as soon as the call
    // returns.
    ILH::GeneralPadManager::OpenPad("Pad_Probe", nullptr, false);
    engine::Ref<ILH::GeneralPadManager> made = ILH::GeneralPadManager::Instance();
    ASSERT_TRUE(made);
    EXPECT_EQ(made->gameObject()->name(), "GeneralPadManager");
    EXPECT_EQ(made->cachedPanel.count("pad_probe"), 1u);

    // A loader the scene brings takes over, with records of its own.
    auto sceneLoader = engine::GameObject::Create("UI Loader")->AddComponent<ILH::GeneralPadManager>();
    EXPECT_EQ(ILH::GeneralPadManager::Instance().get(), sceneLoader.get());
    EXPECT_TRUE(ILH::GeneralPadManager::Records().empty());
    int done = 0;
    ILH::GeneralPadManager::OpenPad("Pad_Probe", [&](engine::Ref<engine::Behaviour>) { ++done; }, false);
    EXPECT_EQ(sceneLoader->cachedPanel.count("pad_probe"), 1u);
    // The load runs on the loader's object: gone with it, its record and its callback too.
    engine::DestroyImmediate(sceneLoader->gameObject());
    for (int i = 0; i < 10; ++i) rt.Frames(1, 0.02f);
    EXPECT_EQ(done, 0);
    // Then the scene's first loader found is the one.
    EXPECT_EQ(ILH::GeneralPadManager::Instance().get(), made.get());
}

TEST_F(PadTest, EachOpenAfterACompletedLoadLoadsAgainAndAnOpenWhileLoadingIsDropped) {
    std::vector<engine::Ref<engine::Behaviour>> opened;
    auto keep = [&](engine::Ref<engine::Behaviour> pad) { opened.push_back(pad); };
    engine::LogCapture log;
    ILH::GeneralPadManager::OpenPad("Pad_Probe", keep, false);
    ILH::GeneralPadManager::OpenPad("PAD_Probe", keep, false);  // the same record, still loading: named lower-cased
    EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Warning, "OpenPad pad_probe, padBase is loading"));
    for (int i = 0; i < 20 && opened.empty(); ++i) rt.Frames(1, 0.02f);
    ASSERT_EQ(opened.size(), 1u);
    ILH::GeneralPadManager::OpenPad("PAD_PROBE", keep, false);
    for (int i = 0; i < 20 && opened.size() < 2; ++i) rt.Frames(1, 0.02f);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_NE(opened[0].get(), opened[1].get());
    // Two loads for three opens: the one dropped while loading did not reach CreatePanel.
    EXPECT_EQ(requested, (std::vector<std::string>{"pad_probe", "pad_probe"}));
    // Both copies keep the template's name without "(Clone)" under the UI root.
    for (const auto& p : opened) {
        ASSERT_TRUE(p);
        EXPECT_EQ(p->gameObject()->name(), "Pad_Probe");
        EXPECT_EQ(p->transform()->parent()->gameObject()->name(), "Camera");
    }
}

TEST_F(PadTest, AFailedLoadDropsItsRecordSoALaterOpenTriesAgain) {
    engine::LogCapture log;
    int done = 0;
    ILH::GeneralPadManager::OpenPad("Pad_Missing", [&](engine::Ref<engine::Behaviour>) { ++done; }, true);
    for (int i = 0; i < 10; ++i) rt.Frames(1, 0.02f);
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Error, "abinfo.objInst is null  assetBundle path is pad_missing"));
    // A record left behind would make the next open count as still loading and be dropped.
    EXPECT_EQ(ILH::GeneralPadManager::Records().count("pad_missing"), 0u);
    ILH::GeneralPadManager::OpenPad("Pad_Missing", nullptr, false);
    EXPECT_FALSE(log.Contains("OpenPad Pad_Missing, padBase is loading"));
    // The second open asked for the bundle again, without a frame in between.
    EXPECT_EQ(requested.size(), 2u);
}

TEST_F(PadTest, InTheRoleStepPanelsGoUnderItsUIManagersPanelParent) {
    auto roleRoot = engine::GameObject::Create("RolePanels");
    ILH::GeneralPadManager::RoleStepUIRoot = [&] { return roleRoot->transform(); };
    engine::Ref<engine::Behaviour> opened;
    ILH::GeneralPadManager::OpenPad("Pad_Probe", [&](engine::Ref<engine::Behaviour> pad) { opened = pad; }, false);
    for (int i = 0; i < 20 && !opened; ++i) rt.Frames(1, 0.02f);
    // Cleared before the ASSERT below, because the function captures the local roleRoot by
    // reference and an early return would leave it in the static.
    ILH::GeneralPadManager::RoleStepUIRoot = nullptr;
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->transform()->parent().get(), roleRoot->transform().get());
    // Outside the role step the usual root: "UI Root/Camera".
    ASSERT_TRUE(ILH::GeneralPadManager::FindUIRoot());
    EXPECT_EQ(ILH::GeneralPadManager::FindUIRoot()->gameObject()->name(), "Camera");
}

}  // namespace
