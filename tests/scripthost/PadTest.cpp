// A script panel opened from its bundle by name: the panel host makes the script behaviour,
// both show forms reach it, named messages reach its handler.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/CorvEventFrame/MsgBase.h"
#include "engine/Log.h"
#include "engine/object/Objects.h"
#include "engine/Paths.h"
#include "engine/bundle/AssetBundle.h"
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

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

class PadTest : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/corv_hfpad_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        tmp = tmpl;
        fs::path bundles = tmp / "package" / "assetbundles_android";
        fs::create_directories(bundles / "texture");
        fs::create_directories(bundles / "ui");
        fs::create_directories(tmp / "data");
        engine::paths::SetDataFolder(tmp / "data");
        engine::paths::SetPackageFolder(tmp / "package");
        engine::Settings::DeleteAll();
        fs::copy_file(CORV_HF_TEST_FILE, bundles / "texture" / "hf.corvpak");
        std::string error;
        engine::BundleWriter w("ui/pad_probe.corvpak");
        const std::string t =
            R"({"root":{"name":"Pad_Probe","components":[{"type":"ILH.GeneralPadBase","fields":{"scriptName":"PadProbe"}}]}})";
        ASSERT_TRUE(w.Add("pad_probe.prefab.json", engine::AssetKind::Template, Bytes(t.begin(), t.end()), "pad_probe", error))
            << error;
        ASSERT_TRUE(w.WriteTo(bundles / "ui" / "pad_probe.corvpak", error)) << error;
        engine::Runtime::AddFrameHook(engine::FramePhase::PreUpdate, [] {
            engine::bundle::PollAll();
            engine::web::PollAll();
        });
        ILH::GeneralPadManager::Reset();
        ILH::HFManager::ResetForTests();
        ILH::HFManager::AfterScripts = [this] { loaded = true; };
        manager = engine::GameObject::Create("HFManager")->AddComponent<ILH::HFManager>().get();
        for (int i = 0; i < 400 && !loaded; ++i) rt.Frames(1, 0.02f);
        ASSERT_TRUE(loaded);
        auto root = engine::GameObject::Create("UI Root");
        engine::GameObject::Create("Camera", root->transform());
    }
    void TearDown() override {
        ILH::HFManager::AfterScripts = nullptr;
        ILH::GeneralPadManager::Reset();
        std::error_code ec;
        fs::remove_all(tmp, ec);
    }

    engine::testing::RuntimeFixture rt;
    fs::path tmp;
    bool loaded = false;
    ILH::HFManager* manager = nullptr;
};

TEST_F(PadTest, OpenPadMakesTheScriptPanelAndBothShowFormsReachIt) {
    engine::Ref<engine::Behaviour> opened;
    ILH::GeneralPadManager::OpenPad("Pad_Probe", [&](engine::Ref<engine::Behaviour> pad) { opened = pad; }, true);
    for (int i = 0; i < 20 && !opened; ++i) rt.Frames(1, 0.02f);
    ASSERT_TRUE(opened);
    auto* pad = dynamic_cast<ILH::GeneralPadBase*>(opened.get());
    ASSERT_NE(pad, nullptr);
    EXPECT_EQ(pad->gameObject()->name(), "Pad_Probe");
    rt.Frames(1, 0.02f);
    pad->ShowPad(true, 3);
    pad->OnReceiveMessage("ping");
    pad->OnReceiveMessage("unknown");
    CorvEventFrame::MsgBase uiMsg(40132);
    pad->ProcessEvent(uiMsg);
    std::string calls = std::any_cast<std::string>(manager->Invoke("PadProbe", "Calls", {}));
    EXPECT_EQ(calls.rfind("OnInit,", 0), 0u) << calls;
    EXPECT_NE(calls.find("Awake,"), std::string::npos) << calls;
    EXPECT_NE(calls.find("OnShowPad(True),"), std::string::npos) << calls;
    EXPECT_NE(calls.find("Start,"), std::string::npos) << calls;
    EXPECT_NE(calls.find("OnShowPad(True,3),ping,ProcessEvent(40132),"), std::string::npos) << calls;
    EXPECT_TRUE(pad->gameObject()->activeSelf());

    // DestroyPad drops the record and the panel; an unknown name is logged.
    engine::LogCapture log;
    engine::Ref<engine::GameObject> go = pad->gameObject();
    ILH::GeneralPadManager::DestroyPad("pad_probe");
    rt.Frames(1, 0.02f);
    EXPECT_EQ(ILH::GeneralPadManager::Records().count("pad_probe"), 0u);
    EXPECT_FALSE(go);
    ILH::GeneralPadManager::DestroyPad("pad_probe");
    EXPECT_TRUE(log.Contains("DestroyPad pad_probe error -- not exist"));
}

TEST_F(PadTest, InTheRoleStepPanelsGoUnderItsUIManagersPanelParent) {
    auto roleRoot = engine::GameObject::Create("RolePanels");
    ILH::GeneralPadManager::RoleStepUIRoot = [&] { return roleRoot->transform(); };
    engine::Ref<engine::Behaviour> opened;
    ILH::GeneralPadManager::OpenPad("Pad_Probe", [&](engine::Ref<engine::Behaviour> pad) { opened = pad; }, false);
    for (int i = 0; i < 20 && !opened; ++i) rt.Frames(1, 0.02f);
    ILH::GeneralPadManager::RoleStepUIRoot = nullptr;
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->transform()->parent().get(), roleRoot->transform().get());
    // Outside the role step the usual root: "UI Root/Camera".
    ASSERT_TRUE(ILH::GeneralPadManager::FindUIRoot());
    EXPECT_EQ(ILH::GeneralPadManager::FindUIRoot()->gameObject()->name(), "Camera");
}

}  // namespace
