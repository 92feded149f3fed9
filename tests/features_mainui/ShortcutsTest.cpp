// The main screen's shortcut table (reached the way template clicks reach it: by method name on
// the panel's type), the record-point switch, and the auto-play and mode buttons.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <string>
#include <utility>
#include <vector>

#include "common/CorvEventFrame/KrellBase.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "common/CorvEventFrame/UIBase.h"
#include "config/tables/T_base_common_constant_ext.h"
#include "config/tables/T_base_general.h"
#include "config/tables/T_base_link.h"
#include "config_tables/TableFixture.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/TypeInfo.h"
#include "engine/object/TypeRegistry.h"
#include "features/mainui/Pad_MainGUI.h"
#include "features/mainui/TitleShow.h"
#include "hotfix/FillSlot.h"
#include "features/role/RoleInfo.h"
#include "platform/SystemSettingController.h"
#include "platform/settings/Pad_SystemSetData.h"
#include "session/GameServices.h"
#include "ui/AppType.h"
#include "uikit/UIEventListener.h"
#include "uikit/UISprite.h"
#include "world/entity/PlayerManager.h"
#include "world/scene/MapManager.h"
#include "world/effects/audio/AudioLinks.h"
#include "world/effects/audio/AudioManager.h"

namespace {

using OT = PadConst::OpenUiType;

class Shortcuts : public config_tables_test::StoredTables {
protected:
    void SetUp() override {
        StoredTables::SetUp();
        role.level = 19;
        role.ZzLevel = 2;
        PlayerManager::characterInfo = &role;
        // The row form is kept as "#" and the row id: the dispatcher reads the row itself.
        PadHost::Linkfun.Set(
            [this](const std::string& l, std::function<void()>, OT t) {
                links.emplace_back(l, t);
                return true;
            },
            [this](int id, std::function<void()>, OT t) {
                links.emplace_back("#" + std::to_string(id), t);
                return true;
            });
        go_ = engine::GameObject::Create("Pad_MainGUI");
        gui = go_->AddComponent<Pad_MainGUI>().get();
    }
    void TearDown() override {
        if (go_) engine::DestroyImmediate(engine::Ref<engine::Object>(go_));
        PlayerManager::characterInfo = nullptr;
        Pad_MainGUI::SetInstance(nullptr);
        PadHost::Reset();
        StoredTables::TearDown();
    }
    // Clicks the method as a template binding does.
    void Click(const std::string& method) {
        const engine::TypeInfo* info = engine::TypeRegistry::OfObject(*gui);
        ASSERT_NE(info, nullptr);
        const engine::MethodInfo* m = info->FindMethod(method);
        ASSERT_NE(m, nullptr) << method;
        m->call(*gui, {});
    }
    void General(const std::string& rows) {
        config_tables_test::Store<T_base_general>("generalContainer", "KEY,VALUE\n" + rows);
    }

    engine::testing::RuntimeFixture rt;
    RoleInfo role;
    Pad_MainGUI* gui = nullptr;
    engine::Ref<engine::GameObject> go_;
    std::vector<std::pair<std::string, OT>> links;
};

TEST_F(Shortcuts, EachButtonMethodOpensItsLinkWithItsOpenType) {
    // A row's text is label markup, as the shipped rows hold it.
    config_tables_test::Store<T_base_link>("LinkContainer",
                                           "LINL_ID,NAME,LINK,TYPE,DES\n315,vip,[url=openui_vip_1][/url],1,\n");
    gui->firstChargeOpen = true;
    const struct {
        const char* method;
        const char* link;
        OT type;
    } cases[] = {
        {"OnClickNotice", "openui_notice_1", OT::OPENTYPE_DEFAULT},
        {"ShowPad_Question", "openui_question", OT::OPENTYPE_DEFAULT},
        {"OnClickAppClan", "openui_clan", OT::OPENTYPE_HEADMENU},
        {"ShowPad_Mount", "openui_mount", OT::OPENTYPE_HEADMENU},
        {"OnClickMarry", "openui_marry_0", OT::OPENTYPE_HEADMENU},
        {"OnClickBeStronger", "openui_padstronger", OT::OPENTYPE_DEFAULT},
        {"ShowPad_Haoli", "openui_haoli_13", OT::OPENTYPE_DEFAULT},
        {"ShowPad_Transfer", "openui_transfer_2", OT::OPENTYPE_DEFAULT},
        {"OnClickVip", "#315", OT::OPENTYPE_DEFAULT},
        {"OnClickOtherChat", "openui_social_1_0", OT::OPENTYPE_HEADMENU},
    };
    for (const auto& c : cases) {
        links.clear();
        Click(c.method);
        ASSERT_EQ(links.size(), 1u) << c.method;
        EXPECT_EQ(links[0].first, c.link) << c.method;
        EXPECT_EQ(links[0].second, c.type) << c.method;
    }
    // The first-charge reward received (bit 4 of the extended flag): the card tab.
    role.ExtFlag = 16;
    links.clear();
    Click("ShowPad_Haoli");
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links[0].first, "openui_haoli_0");
    // A link row goes to the dispatcher's row form (which reports a row the table lacks), never
    // as its markup to the text form.
    links.clear();
    Click("OnClickClanLinkBtn");
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links[0].first, "#399");
}

// The VIP, guild-link and marriage entries open their panels without the click sound the plain
// shortcuts play first.
TEST_F(Shortcuts, TheSilentEntriesPlayNoClickSound) {
    InstallAudioLinks();
    auto audioGo = engine::GameObject::Create("GameManager");
    engine::Ref<Audio::AudioManager> audio = audioGo->AddComponent<Audio::AudioManager>();
    ASSERT_EQ(Audio::AudioManager::Instance(), audio.get());
    const struct {
        const char* method;
        const char* sound;
    } cases[] = {
        {"OnClickNotice", "onbuttonclick"},
        {"OnClickMarry", ""},
        {"OnClickVip", ""},
        {"OnClickClanLinkBtn", ""},
    };
    for (const auto& c : cases) {
        audio->aManager_Sound->_lastPlaySoundName.clear();
        links.clear();
        Click(c.method);
        EXPECT_EQ(audio->aManager_Sound->_lastPlaySoundName, c.sound) << c.method;
        EXPECT_EQ(links.size(), 1u) << c.method;
    }
    engine::DestroyImmediate(engine::Ref<engine::Object>(audioGo));
}

TEST_F(Shortcuts, TheInlandPostSwitchGatesPrestigeLoginGiftAndPvp) {
    const struct {
        const char* general;
        bool opens;
    } cases[] = {{"", true}, {"OpenInlandPost,True\n", true}, {"OpenInlandPost,False\n", false},
                 {"OpenInlandPost,\n", false}, {"OpenInlandPost,true\n", false}};
    for (const auto& c : cases) {
        General(c.general);
        for (const char* m : {"ShowPad_Prestige", "ShowPad_LoginGift", "ShowPad_Pvp"}) {
            links.clear();
            Click(m);
            EXPECT_EQ(links.size(), c.opens ? 1u : 0u) << m << " with '" << c.general << "'";
        }
    }
    General("OpenInlandPost,True\n");
    EXPECT_TRUE(Pad_MainGUI::PassInlandPostRule({{19, "Level19", "4"}}));  // no platform manager: no report
}

TEST_F(Shortcuts, EveryRowIsReachableByItsMethodName) {
    for (const std::string& m : Pad_MainGUI::ShortcutMethods()) {
        EXPECT_NE(Pad_MainGUI::FindShortcut(m), nullptr) << m;
        EXPECT_NE(engine::TypeRegistry::OfObject(*gui)->FindMethod(m), nullptr) << m;
    }
    EXPECT_FALSE(gui->RunShortcut("NoSuchButton"));
}

// The red packet entry asks for the panel on the UI message bus (shown, not back, nothing after)
// rather than opening it itself.
TEST_F(Shortcuts, TheRedPacketEntryPostsTheUiManagersEvent) {
    struct Bus : CorvEventFrame::KrellBase {
        void ProcessEvent(CorvEventFrame::MsgBase& m) override {
            auto* t = dynamic_cast<MsgThreeParam<bool, bool, std::function<void()>>*>(&m);
            ASSERT_NE(t, nullptr) << "the event carries show, back and the follow-up";
            posts.push_back({t->Data(), t->DataTwo(), bool(t->DataThree())});
        }
        struct Post {
            bool show, back, then;
        };
        std::vector<Post> posts;
    } bus;
    static constexpr uint16_t kIds[] = {39021};
    CorvEventFrame::UIBase::RegistSelf(&bus, kIds);
    Click("ShowPad_RedPacket");
    CorvEventFrame::UIBase::UnRegistSelf(&bus, kIds);
    ASSERT_EQ(bus.posts.size(), 1u);
    EXPECT_TRUE(bus.posts[0].show);
    EXPECT_FALSE(bus.posts[0].back);
    EXPECT_FALSE(bus.posts[0].then);
    EXPECT_TRUE(links.empty());
}

// The photo button and the market notice ask the UI manager on the bus for their panels: the
// screen capture shown (with the guide's page stepping aside), and the market shown, not back,
// from the default opening, whose follow-up picks the sell tab and takes the notice away.
TEST_F(Shortcuts, PhotoAndMarketNoticePostTheUiManagersEvents) {
    struct Bus : CorvEventFrame::KrellBase {
        void ProcessEvent(CorvEventFrame::MsgBase& m) override {
            ids.push_back(m.msgId);
            if (auto* one = dynamic_cast<MsgOneParam<bool>*>(&m)) flags.push_back(one->Data());
            if (auto* b = dynamic_cast<MsgOneParam<int>*>(&m)) tabs.push_back(b->Data());
            if (auto* f = dynamic_cast<MsgFourParam<bool, bool, std::function<void()>, OT>*>(&m)) {
                market.push_back({f->Data(), f->DataTwo(), f->DataFour()});
                then = f->DataThree();
            }
        }
        struct Market {
            bool show, back;
            OT type;
        };
        std::vector<uint16_t> ids;
        std::vector<bool> flags;
        std::vector<int> tabs;
        std::vector<Market> market;
        std::function<void()> then;
    } bus;
    static constexpr uint16_t kIds[] = {39046, 39705, 39029, 39454};
    CorvEventFrame::UIBase::RegistSelf(&bus, kIds);
    Click("OnClickPhoto");
    EXPECT_EQ(bus.ids, (std::vector<uint16_t>{39046, 39705}));
    EXPECT_EQ(bus.flags, (std::vector<bool>{true, true}));
    bus.ids.clear();
    gui->MarketNotice = engine::GameObject::Create("MarketNotice", go_->transform());
    Click("OnClickMarketNotice");
    ASSERT_EQ(bus.market.size(), 1u);
    EXPECT_TRUE(bus.market[0].show);
    EXPECT_FALSE(bus.market[0].back);
    EXPECT_EQ(bus.market[0].type, OT::OPENTYPE_DEFAULT);
    ASSERT_TRUE(bus.then);
    EXPECT_TRUE(bus.tabs.empty()) << "the tab waits for the market to open";
    bus.then();
    CorvEventFrame::UIBase::UnRegistSelf(&bus, kIds);
    EXPECT_EQ(bus.tabs, std::vector<int>{1});
    EXPECT_FALSE(gui->MarketNotice->activeSelf());
    EXPECT_TRUE(links.empty());
}

TEST_F(Shortcuts, AppIconTapsRunTheirShortcut) {
    gui->APPIcon.assign(58, {});
    for (AppType a : {AppType::Bag, AppType::Skill, AppType::Pvp}) {
        gui->APPIcon[size_t(a)] = engine::GameObject::Create("App");
        gui->APPIcon[size_t(a)]->transform()->SetParent(go_->transform());
    }
    gui->BindShortcutIcons();
    const std::pair<AppType, const char*> taps[] = {
        {AppType::Bag, "openui_bag_0"}, {AppType::Skill, "openui_skill"}, {AppType::Pvp, "openui_pvp"}};
    for (auto [a, link] : taps) {
        links.clear();
        engine::Ref<engine::GameObject> icon = gui->APPIcon[size_t(a)];
        UIEventListener::Get(icon)->onClick(icon);
        ASSERT_EQ(links.size(), 1u) << link;
        EXPECT_EQ(links[0].first, link);
    }
    EXPECT_EQ(Pad_MainGUI::IconShortcut(int(AppType::Extra)), nullptr);
}

TEST_F(Shortcuts, TouchControlAlphaSwapsTheMountAndTheChairButtons) {
    gui->HorseBtn = engine::GameObject::Create("HorseBtn");
    gui->MarryChairBtn = engine::GameObject::Create("MarryChairBtn");
    for (auto& b : {gui->HorseBtn, gui->MarryChairBtn}) b->transform()->SetParent(go_->transform());
    for (bool show : {false, true}) {
        gui->ShowTouchControlAlpha(show);
        EXPECT_EQ(gui->HorseBtn->activeSelf(), show);
        EXPECT_EQ(gui->MarryChairBtn->activeSelf(), !show);
    }
    gui->RemoveDoMarry();  // no seated player: nothing to send, no crash
}

TEST_F(Shortcuts, SmallFunctionPanelTogglesTheJoystick) {
    std::vector<bool> joystick;
    PadHost::ShowJoyStick = [&](bool s) { joystick.push_back(s); };
    gui->OnShowAllBtn();
    gui->OnShowAllBtn();
    EXPECT_EQ(joystick, (std::vector<bool>{false, true}));
    EXPECT_FALSE(gui->isShowAllBtn);
}

TEST_F(Shortcuts, CameraModeButtonShowsTheViewItSwitchedTo) {
    engine::Ref<engine::GameObject> b = engine::GameObject::Create("ModeBtn");
    b->transform()->SetParent(go_->transform());
    gui->ModeBtn = b->AddComponent<UISprite>();
    // The regular view locks the camera through the settings controller, the free view does not.
    struct Camera : SystemSettingController::Targets {
        int locks = 0;
        void LockCamera() override { ++locks; }
    };
    auto camera = std::make_shared<Camera>();
    SystemSettingController settings(false);
    settings.SetTargets(camera);
    SystemSettingController* const saved = GameServices::settingController;
    GameServices::settingController = &settings;
    Pad_SystemSetData::Instance().RegularView = false;
    gui->OnClickMode();
    EXPECT_TRUE(Pad_SystemSetData::Instance().RegularView);
    EXPECT_EQ(gui->ModeBtn->spriteName(), "模式02");
    EXPECT_EQ(camera->locks, 1);
    gui->OnClickMode();
    EXPECT_EQ(gui->ModeBtn->spriteName(), "模式01");
    EXPECT_EQ(camera->locks, 1);
    GameServices::settingController = saved;
    Pad_SystemSetData::Instance().RegularView = false;
}

TEST_F(Shortcuts, OnlineExpMapsAreAPlainTextSearch) {
    EXPECT_FALSE(gui->CheckShowOnlineExpMap());  // no row 118
    config_tables_test::Store<T_base_common_constant_ext>("CommonConstantExtContainer",
                                                          "KEY,VALUE,DESC\n118,\"105,2001\",\n");
    const std::pair<int, bool> cases[] = {{105, true}, {5, true}, {2001, true}, {300, false}};
    for (auto [map, shows] : cases) {
        MapManager::ServerCurrentMapID = map;
        EXPECT_EQ(gui->CheckShowOnlineExpMap(), shows) << map;
    }
    MapManager::ServerCurrentMapID = 0;
}

}  // namespace

// The currency bar's recharge buttons hand their link ids to the dispatcher's row form (the
// rows hold label markup, which the text form would take for a keyword).
TEST_F(Shortcuts, CurrencyBarButtonsRunTheirLinkRows) {
    engine::Ref<engine::GameObject> bar = engine::GameObject::Create("TitleShow");
    engine::Ref<TitleShow> title = bar->AddComponent<TitleShow>();
    title->OnClockAddYb();
    title->OnCLickAddBz();
    ASSERT_EQ(links.size(), 2u);
    EXPECT_EQ(links[0], std::make_pair(std::string("#314"), OT::OPENTYPE_DEFAULT));
    EXPECT_EQ(links[1], std::make_pair(std::string("#800"), OT::NODE));
    engine::DestroyImmediate(engine::Ref<engine::Object>(bar));
}

// The block button has no action of its own: a template binds it by name and a hot-fix script
// gives it one through its patch slot.
TEST_F(Shortcuts, TheBlockButtonIsBoundByNameAndRunsItsPatchSlot) {
    const engine::MethodInfo* m = engine::TypeRegistry::OfObject(*gui)->FindMethod("OnClickPingBi");
    ASSERT_NE(m, nullptr);
    constexpr const char* kSlot = "__Pad_MainGUI__OnClickPingBi_Void__Delegate";
    std::vector<void*> callers;
    ASSERT_TRUE(hotfix::FillSlot<void(void*)>(kSlot, [&callers](void* self) { callers.push_back(self); }));
    m->call(*gui, {});
    hotfix::ClearSlot(kSlot);
    EXPECT_EQ(callers, std::vector<void*>{static_cast<void*>(gui)});
}
