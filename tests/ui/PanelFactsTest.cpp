// What panels read of the settings controller and the system manager, as the UI layer's
// installer wires it: the graphic level decides when a way back reopens its panel, effects on
// models the scene's camera mask, the screen notch the side widgets, and the scene's switch
// whether panels come from the package or from bundles.
#include <gtest/gtest.h>

#include <memory>

#include "config/DataBase.h"
#include "engine/object/Objects.h"
#include "config/DataBaseRecords.h"
#include "platform/SystemSettingController.h"
#include "session/GameServices.h"
#include "session/LoginSession.h"
#include "ui/CallBackType.h"
#include "ui/UiLinks.h"
#include "uikit/UIWidget.h"
#include "UiTestFixture.h"

namespace {

using OpenUiType = PadConst::OpenUiType;

// The settings controller over a database of two presets: 0 without effects on models, 1 with.
class Presets : public SystemSettingController::Targets {
public:
    Presets() {
        SystemSettingConfig low;
        low.GraphicLevel = 0;
        low.ShowEffectOnModel = 0;
        SystemSettingConfig mid;
        mid.GraphicLevel = 1;
        mid.ShowEffectOnModel = 1;
        db.SystemSettingConfigs = {low, mid};
    }
    const DataBase* Database() override { return &db; }
    DataBase db;
};

// A system manager as far as the panels read it.
class SceneSession : public LoginSession {
public:
    engine::Routine _DoLogin() override { co_return; }
    engine::Routine _SDKDoLogin(std::string) override { co_return; }
    void SDKDoLogin() override {}
    void DoJoinGameEx() override {}
    void DoJoinGame() override {}
    void SendPlayerInfoPoint(int32_t, uint32_t, int32_t, const std::string&, const std::string&) override {}
    void RefreshDailyData(const Com::Message::PlayerDailyDataMsg&, bool) override {}
};

class PanelFacts : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        settings = std::make_unique<SystemSettingController>(false);
        settings->SetTargets(std::make_shared<Presets>());
        GameServices::settingController = settings.get();
        savedNotch_ = LoginSession::HasNotchInPhone;
        InstallPanelFacts();
        PadHost::SetMainCameraCullingMask = [this](int mask) { masks.push_back(mask); };
    }
    void TearDown() override {
        GameServices::settingController = nullptr;
        LoginSession::HasNotchInPhone = savedNotch_;
        UiFixture::TearDown();
    }
    // A panel of the way back: A open, B opened from a link that asks for it, B closed.
    void CloseWithWayBack(const std::string& tag) {
        engine::Ref<PadBase> a = MakePanel("Pad_A" + tag);
        engine::Ref<PadBase> b = MakePanel("Pad_B" + tag);
        a->needCallBackUrl = "openui_a";
        a->OpenType = OpenUiType::OPENTYPE_DEFAULT;
        a->ShowPad(true);
        PadBase::HasCallBack = true;
        b->OpenType = OpenUiType::OPENTYPE_DEFAULT;
        b->ShowPad(true);
        b->ShowPad(false);
    }
    std::unique_ptr<SystemSettingController> settings;
    std::vector<int> masks;
    bool savedNotch_ = false;
};

TEST_F(PanelFacts, TheWayBackWaitsThreeFramesAboveTheLowestGraphicLevel) {
    settings->UpdateSettingInfo(1);
    EXPECT_EQ(int(PadHost::GraphicLevel), 1);
    CloseWithWayBack("1");
    EXPECT_TRUE(links.empty());
    rt.Frames(3);
    ASSERT_EQ(links.size(), 1u);

    // The player lowers the level: the next way back reopens at once.
    links.clear();
    PadBase::ResetStatics();
    settings->UpdateSettingInfo(0);
    EXPECT_EQ(int(PadHost::GraphicLevel), 0);
    CloseWithWayBack("0");
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links[0].first, "openui_a");
}

TEST_F(PanelFacts, TheSceneMaskFollowsTheEffectsOnModelsSetting) {
    const auto has16 = [](int mask) { return (uint32_t(mask) >> 16) & 1u; };
    engine::Ref<PadBase> a = MakePanel("Pad_A");
    settings->UpdateSettingInfo(0);
    a->ShowPad(true);
    a->ShowPad(false);
    ASSERT_FALSE(masks.empty());
    EXPECT_FALSE(has16(masks.back()));
    settings->UpdateSettingInfo(1);
    a->ShowPad(true);
    a->ShowPad(false);
    EXPECT_TRUE(has16(masks.back()));
}

TEST_F(PanelFacts, ANotchedScreenMovesTheSideWidgetsOnTheFirstFrame) {
    for (bool notch : {false, true}) {
        SCOPED_TRACE(notch);
        LoginSession::HasNotchInPhone = notch;
        const std::string name = notch ? "Pad_Notch" : "Pad_Plain";
        WritePanel(name,
                   R"({"LeftTogWgt": {"ref": "Left", "component": "UIWidget"},
                       "RightPanleWgt": {"ref": "Right", "component": "UIWidget"}})",
                   R"([{"name": "Left", "components": [{"type": "UIWidget"}]},
                       {"name": "Right", "components": [{"type": "UIWidget"}]}])");
        engine::Ref<PadBase> p = ui->LoadPrefeb<PadBase>(name);
        ASSERT_TRUE(p);
        p->ShowPad(true);
        rt.Frames(1);
        EXPECT_EQ(p->LeftTogWgt->leftAnchor.absolute, notch ? 100 : 0);
        EXPECT_EQ(p->RightPanleWgt->leftAnchor.absolute, notch ? -100 : 0);
    }
}

TEST_F(PanelFacts, PanelsComeFromBundlesWhenTheSceneSaysSo) {
    EXPECT_TRUE(PadHost::disableDynamicLoadAtlas) << "no system manager: the package";
    engine::Ref<engine::GameObject> go = engine::GameObject::Create("GameManager");
    go->SetActive(false);
    engine::Ref<SceneSession> session = go->AddComponent<SceneSession>();
    LoginSession::instance = session.get();
    session->disableDynamicLoadAtlas = false;
    EXPECT_FALSE(PadHost::disableDynamicLoadAtlas);
    // A panel the UI manager does not hold is asked of the bundles, not of the package.
    WritePanel("Pad_Pet");
    ui->ShowPad_Pet(true);
    EXPECT_FALSE(ui->_pad_Pet) << "no bundle yet: nothing made from the package";
    LoginSession::instance = nullptr;
    engine::DestroyImmediate(go);
    EXPECT_TRUE(PadHost::disableDynamicLoadAtlas);
}

}  // namespace
