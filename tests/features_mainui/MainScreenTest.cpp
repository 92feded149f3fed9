// The main screen panel from its template: the widgets it binds, its event table, the layout
// modes, the head bars, the buff row, the entries and their red dots, the chat strip, the
// bottom tips and the collect bar.
#include <gtest/gtest.h>

#include "uikit/UIWidget.h"

#include <cmath>
#include <cstdlib>
#include <functional>
#include <filesystem>
#include <map>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "common/CorvEventFrame/KrellBase.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "common/CorvEventFrame/PostUi.h"
#include "common/CorvEventFrame/UIBase.h"
#include "common/FrameTimerHeap.h"
#include "common/SingleMsg.h"
#include "common/TimerManager.h"
#include "config/tables/T_base_general.h"
#include "config/tables/T_base_login_reward.h"
#include "config/tables/T_base_common_reward.h"
#include "config/tables/T_base_menu_authority.h"
#include "config/tables/T_base_stronger.h"
#include "config_tables/TableFixture.h"
#include "engine/Clock.h"
#include "engine/input/Input.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/io/Files.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "uikit/UIButton.h"
#include "uikit/UICamera.h"
#include "uikit/UIPanel.h"
#include "world/combat/pad/PlayerSkillUseController.h"
#include "uikit/UIProgressBar.h"
#include "uikit/UIScrollView.h"
#include "uikit/UITable.h"
#include "engine/object/TypeRegistry.h"
#include "engine/template/Template.h"
#include "config/tables/T_base_common_constant.h"
#include "config/tables/T_base_instance.h"
#include "config/tables/T_base_lucky.h"
#include "config/tables/T_base_redpacket_info.h"
#include "common/UtilityTools.h"
#include "engine/io/Settings.h"
#include "features/bag/BagPacks.h"
#include "features/boss/AuctionInfo.h"
#include "features/boss/Pad_BossData.h"
#include "features/instance/CopyMapData.h"
#include "features/lottery/Pad_LuckyBagData.h"
#include "features/lottery/PadRedPacketEvents.h"
#include "features/lottery/Pad_RedPacketData.h"
#include "features/lottery/panels/RobPacket.h"
#include "features/shop/Pad_ShoppingMallData.h"
#include "features/shop/UIToolPublicSale.h"
#include "features/stronger/Pad_StrongerData.h"
#include "protocol/proto/red_packet.pb.h"
#include "uikit/UIEventListener.h"
#include "config/tables/T_base_daily_task.h"
#include "features/task/MissionData.h"
#include "common/GameTexts.h"
#include "protocol/proto/boss_auction.pb.h"
#include "features/mainui/MobileInfo.h"
#include "features/mainui/DebuffUIEffect.h"
#include "features/login/HeadControl.h"
#include "features/mainui/Pad_MainGUI.h"
#include "platform/SystemSettingController.h"
#include "features_mainui/MainGuiTemplate.h"
#include "hotfix/FillSlot.h"
#include "ui/TipsIconType.h"
#include "features/mainui/screen/Pad_MainGUIEvents.h"
#include "features/mainui/screen/template_main_buff.h"
#include "features/role/RoleInfo.h"
#include "features/social/ChatData.h"
#include "features/social/template_mainchat.h"
#include "net/NetworkManager.h"
#include "protocol/proto/player_records.pb.h"
#include "ui/GuiModelBag.h"
#include "ui/PadDataManager.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "ui/widgets/RichText.h"
#include "uikit/UILabel.h"
#include "uikit/TweenScale.h"
#include "engine/dump/ScreenDump.h"
#include "uikit/UISlider.h"
#include "uikit/UISprite.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/BuffState.h"
#include "world/skills/NewSkillsData.h"
#include "world/player/PlayController.h"
#include "features/welfare/Pad_LoginGiftData.h"
#include "features/welfare/WelfareRole.h"
#include "protocol/proto/combat.pb.h"
#include "session/GameServices.h"
#include "session/GameSteps.h"
#include "world/combat/CombatHandlers.h"
#include "world/entity/controller/BaseController.h"
#include "world/entity/controller/BuffMgr.h"

namespace {

using mainui_events::Holder;

// Bus listener that keeps the id of each message it gets, in order of arrival, and also the value
// of those that hold a single bool. The two lists aren't parallel: a message with another holder
// grows ids but not bools, so bools[0] need not belong to ids[0]. Tests register it by address and
// unregister it with the same id array before it leaves scope.
class Recorder : public CorvEventFrame::KrellBase {
public:
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override {
        ids.push_back(msg.msgId);
        // The cast gives null for a message of another holder type, which is how a mixed stream of
        // ids can be recorded without knowing each id's payload.
        if (auto* b = dynamic_cast<MsgOneParam<bool>*>(&msg)) bools.push_back(b->Data());
    }
    std::vector<uint16_t> ids;
    std::vector<bool> bools;
};

// A main screen that records the operations the event table runs (the others run for real on
// an empty panel).
class FakeGui : public Pad_MainGUI {
public:
    // One line of text per operation, the method's name and then its arguments. std::to_string
    // prints a bool as 1 or 0, so SetTaskData(true, 5) is kept as "SetTaskData 1 5" and tests
    // compare whole strings.
    std::vector<std::string> calls;
    void ResetMainGui() override { calls.push_back("ResetMainGui"); }
    // The list may be null, so its size is read behind a check. A null list and an empty one leave
    // the same record, a trailing 0.
    void ShowMainGuiParts(bool s, const std::vector<int>* a) override {
        calls.push_back("ShowMainGuiParts " + std::to_string(s) + " " + std::to_string(a ? a->size() : 0));
    }
    void SetTaskData(bool n, uint32_t m) override {
        calls.push_back("SetTaskData " + std::to_string(n) + " " + std::to_string(m));
    }
    void SetLeftInfoActiveSelf(bool s, int t) override {
        calls.push_back("SetLeftInfoActiveSelf " + std::to_string(s) + " " + std::to_string(t));
    }
    void SetLeftAllInfo(bool s, int y) override {
        calls.push_back("SetLeftAllInfo " + std::to_string(s) + " " + std::to_string(y));
    }
    void ShowChangeMapTip(int id) override { calls.push_back("ShowChangeMapTip " + std::to_string(id)); }
    void ShowBaseInfoById(int id) override { calls.push_back("ShowBaseInfoById " + std::to_string(id)); }
    void OnClickAppExpandBtn() override { calls.push_back("Expand"); }
    void OnClickAppPackBtn() override { calls.push_back("Pack"); }
    // The predicate is tested before it is called, since calling an empty std::function throws.
    // The record therefore ends in 1 only when a predicate was handed over and returned true.
    void SetRedIcon(AppType t, const std::function<bool()>& f) override {
        calls.push_back("SetRedIcon " + std::to_string(int(t)) + " " + std::to_string(f && f()));
    }
};

}  // namespace
// Registered so that the panel's delayed steps by method name find it.
CORV_TYPE(FakeGui, Pad_MainGUI);
namespace {

// Builds a message whose concrete type is the one the event table expects for a row, so that the
// row's cast succeeds and its work runs. The caller owns the result. The values are picked to be
// recognised later in FakeGui's records, such as 7 for BoolInt and 5 for BoolUint.
std::unique_ptr<CorvEventFrame::MsgBase> HolderOf(Holder k, uint16_t id) {
    using Fn = std::function<void()>;
    // Static because the SkillSlots message holds only the map's address; a local map would be
    // gone by the time the message is processed. The same goes for the parts list below.
    static const std::map<int32_t, std::shared_ptr<skillsInfo>> slots;
    static const std::vector<int> parts{3};
    // Filled once by a lambda that runs at the first call, then reused for each Player message.
    // Its hit points are 50 of 100, so neither the value nor the maximum is zero.
    static Com::Message::BasePlayerMsg player = [] {
        Com::Message::BasePlayerMsg p;
        p.set_name("远方");
        p.set_hp(50);
        p.set_maxhp(100);
        return p;
    }();
    // There is no default case, which lets a compiler that checks enum switches warn when a holder
    // is added without a sample message here.
    switch (k) {
        case Holder::None: return std::make_unique<SingleMsg>(id);
        case Holder::Bool: return std::make_unique<MsgOneParam<bool>>(id, true);
        case Holder::Int: return std::make_unique<MsgOneParam<int32_t>>(id, 1);
        case Holder::Long: return std::make_unique<MsgOneParam<int64_t>>(id, 1);
        case Holder::Str: return std::make_unique<MsgOneParam<std::string>>(id, "1");
        // The action is an empty std::function. A row that ran it without a check would throw, so
        // this also exercises the case of a message that brings no action.
        case Holder::Action: return std::make_unique<MsgOneParam<Fn>>(id, Fn{});
        case Holder::IntList: return std::make_unique<MsgOneParam<std::vector<int32_t>>>(id, std::vector<int32_t>{0});
        case Holder::Tip: return std::make_unique<MsgOneParam<TipsIconType>>(id, TipsIconType::Mail);
        case Holder::BoolInt: return std::make_unique<MsgTwoParam<bool, int32_t>>(id, true, 7);
        case Holder::BoolStr: return std::make_unique<MsgTwoParam<bool, std::string>>(id, true, "tip");
        // The 5 is a mask of changed lists and comes back in the test as the record "SetTaskData 1
        // 5".
        case Holder::BoolUint: return std::make_unique<MsgTwoParam<bool, uint32_t>>(id, true, 5u);
        case Holder::IntInt: return std::make_unique<MsgTwoParam<int32_t, int32_t>>(id, 1, 3);
        case Holder::TipInt: return std::make_unique<MsgTwoParam<TipsIconType, int32_t>>(id, TipsIconType::Mail, 1);
        case Holder::BoolParts: return std::make_unique<MsgTwoParam<bool, const std::vector<int>*>>(id, true, &parts);
        case Holder::RedPoint:
            // The predicate returns true, so a row that hands it on to SetRedIcon is recorded with
            // a final 1.
            return std::make_unique<MsgTwoParam<AppType, std::function<bool()>>>(id, AppType::Bag, [] { return true; });
        case Holder::StrStrStr: return std::make_unique<MsgThreeParam<std::string, std::string, std::string>>(id, "a", "b", "c");
        case Holder::StrIntInt: return std::make_unique<MsgThreeParam<std::string, int32_t, int32_t>>(id, "f1", 1, 2);
        case Holder::BoolActionInt: return std::make_unique<MsgThreeParam<bool, Fn, int32_t>>(id, true, Fn{}, 1);
        case Holder::GuildTask:
            // The task message and its table row are both null, so the row's work has to get by on
            // an empty panel with no task to show. The mission, red packet, emoticon and boss rank
            // samples are null in the same way.
            return std::make_unique<MsgThreeParam<bool, const Com::Message::GuildTaskMsg*, const T_base_guild_task*>>(
                id, true, nullptr, nullptr);
        case Holder::MissionTask:
            return std::make_unique<
                MsgFourParam<bool, const PlayerTaskData*, const T_base_game_task*, const T_base_daily_task*>>(
                id, true, nullptr, nullptr, nullptr);
        case Holder::CollectBar:
            return std::make_unique<MsgFourParam<float, std::string, Fn, std::string>>(id, 1.0f, "t", Fn{}, "1");
        case Holder::ExtMission:
            return std::make_unique<MsgFourParam<std::string, std::string, std::string, int32_t>>(id, "a", "b", "c", 1);
        case Holder::Player: return std::make_unique<MsgOneParam<Com::Message::BasePlayerMsg>>(id, player);
        case Holder::RedPacket: return std::make_unique<MsgOneParam<const Com::Message::S_SEND_REDPACKET*>>(id, nullptr);
        case Holder::Emoticon: return std::make_unique<MsgOneParam<const Com::Message::S_SEND_BIAOQING*>>(id, nullptr);
        case Holder::BossRank:
            return std::make_unique<MsgOneParam<const Com::Message::S_REFRESH_BOSS_DMG_RANK*>>(id, nullptr);
        case Holder::SkillSlots: return std::make_unique<MsgOneParam<const NewSkillsData::SlotMap*>>(id, &slots);
    }
    // Reached only for a value that matches none of the cases, as each case returns.
    return nullptr;
}

// Fixture for tests on the real template. SetUp points the process-wide hooks and pointers at
// members of the fixture and TearDown puts them back, but the screen itself is made only when a
// test calls Load. That leaves a test free to store tables or tips widgets first, for screens that
// must find them when they are created.
class MainScreen : public config_tables_test::StoredTables {
protected:
    void SetUp() override {
        // GTEST_SKIP leaves SetUp at once and the test body isn't run, but googletest still calls
        // TearDown, which is why TearDown repeats this check.
        if (!std::getenv("CORV_SOURCE_DIR")) GTEST_SKIP() << "no source folder";
        StoredTables::SetUp();
        PadDataManager::DisposAll();
        // The process id in the name keeps test processes that run side by side out of each
        // other's settings. Tests of one process reuse the name one after another, as TearDown
        // deletes the folder.
        dir_ = std::filesystem::temp_directory_path() / ("features_mainui_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        // Read before the folder is switched, or TearDown would restore the temporary folder after
        // deleting it.
        savedData_ = engine::paths::DataFolder();
        engine::paths::SetDataFolder(dir_);
        engine::Settings::Reload();  // the fresh folder's store, not keys an earlier test left in memory
        role.name = "青山";
        role.level = 25;
        role.HP = 500;
        role.Max_HP = 1000;
        role.MP = 50;
        role.Max_MP = 100;
        role.max_exp_ = 100;
        // The panel reads the player through this pointer, so a test changes role directly and
        // then calls the update method. The defaults give 500 of 1000 hit points and 50 of 100
        // mana.
        PlayerManager::characterInfo = &role;
        UIToolTipManager::SetInstance(&tips);
        auto& h = NetSocket::NetworkManager::ClientHandle();
        savedSend_ = h.OnClientSendRpcData;
        // Takes the place of the sending hook and passes nothing on, so requests end in the sent
        // list. The lambda captures the fixture, so the old hook must be back before the fixture
        // is destroyed.
        h.OnClientSendRpcData = [this](const google::protobuf::Message& m) { sent.push_back(m.GetTypeName()); };
    }
    void TearDown() override {
        // Without this a skipped test would overwrite the send hook and the data folder with
        // members that SetUp never filled.
        if (!std::getenv("CORV_SOURCE_DIR")) return;
        // The screen goes first, while the role, the tips layer and the host hooks it was made
        // with are still in place. The reference is empty when a test never called Load or
        // destroyed the screen itself.
        if (go_) engine::DestroyImmediate(engine::Ref<engine::Object>(go_));
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = savedSend_;
        PlayerManager::characterInfo = nullptr;
        UIToolTipManager::SetInstance(nullptr);
        Pad_MainGUI::SetInstance(nullptr);
        PadHost::Reset();
        // The data folder is switched back before the temporary one is deleted, so the engine's
        // path never names a folder that is gone.
        engine::paths::SetDataFolder(savedData_);
        std::filesystem::remove_all(dir_);
        StoredTables::TearDown();
    }
    // The panel made from its template and shown (created, started, enabled).
    Pad_MainGUI* Load() {
        go_ = InstantiateMainGui();
        // Comes back empty when the template can't be read, parsed or instantiated. Each test
        // asserts on the null result before it touches the panel.
        if (!go_) return nullptr;
        rt.Frames(1);
        // The raw pointer is owned by the game object in go_ and is valid only until that object
        // is destroyed.
        return go_->GetComponent<Pad_MainGUI>().get();
    }
    // Stores the menu table from bare rows; the header is added here. The row "3,,c,30,0,1,,2"
    // reads as id 3, no task, icon c, show level 30, ZZ_LEVEL 0, IS_SHOW 1, no fly position,
    // IS_APPEAR 2. A row with id n governs the entry at APPIcon[n - 1], so this one is APPIcon[2].
    void Menu(const std::string& rows) {
        config_tables_test::Store<T_base_menu_authority>(
            "MenuAuthorityContainer", "MENU_AUTHORITY_ID,TASK_ID,ICON,SHOW_LEVEL,ZZ_LEVEL,IS_SHOW,FLY_POS,IS_APPEAR\n" + rows);
    }

    // Declared before the other members, so it is destroyed after them and still exists when go_
    // releases its reference.
    engine::testing::RuntimeFixture rt;
    LoadConfigManager manager_;
    RoleInfo role;
    UIToolTipManager tips;
    // Full protobuf type names in the order of sending, such as "Com.Message.C_USE_BLOOD". The
    // contents aren't kept, so tests can check which requests went out and how often, but not
    // their fields.
    std::vector<std::string> sent;
    engine::Ref<engine::GameObject> go_;
    std::filesystem::path dir_, savedData_;
    std::function<void(const google::protobuf::Message&)> savedSend_;
};

TEST_F(MainScreen, TemplateBindsTheWidgetsTheClassReads) {
    // The capture starts before Load, because unresolved references would be reported while the
    // template is being instantiated.
    engine::LogCapture log;
    Pad_MainGUI* gui = Load();
    ASSERT_NE(gui, nullptr);
    // No reference of the template is left unresolved and the panel's own steps log nothing.
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.message.find("reference"), std::string::npos) << line.message;
        EXPECT_EQ(line.message.find("main screen"), std::string::npos) << line.message;
    }
    // A fatal check, since the loop after it and the layout tests index the groups by number from
    // 0 to 10.
    ASSERT_EQ(gui->AllGUIPanel.size(), 11u);
    for (size_t i = 0; i < gui->AllGUIPanel.size(); ++i) EXPECT_TRUE(gui->AllGUIPanel[i]) << "group " << i;
    for (bool bound : {bool(gui->PlayerName), bool(gui->PlayerLvLab), bool(gui->Lable_HpShow), bool(gui->HpSlider),
                       bool(gui->MpSlider), bool(gui->XpValue), bool(gui->XpSlider), bool(gui->AngerSlider),
                       bool(gui->Sprite_Exp), bool(gui->Lable_Exp), bool(gui->Thumb), bool(gui->VipNum1),
                       bool(gui->VipNum2), bool(gui->PkIcon), bool(gui->buffShowLabel), bool(gui->buffWindow),
                       bool(gui->template_buff), bool(gui->OtherPlayerHp), bool(gui->ChangeMapObj),
                       bool(gui->ChangeMapTweena), bool(gui->MapNameLab), bool(gui->CollectObj),
                       bool(gui->CollectSlider), bool(gui->ChatTable), bool(gui->mainchatTemplate),
                       bool(gui->playerskillusec), bool(gui->MainTeamInfo), bool(gui->OperatePad),
                       bool(gui->ChangeAlphaBox), bool(gui->AppPackBtn), bool(gui->AppExpandBtn),
                       bool(gui->mapPos)})
        EXPECT_TRUE(bound);
    EXPECT_EQ(gui->FightNumSprite.size(), 8u);
    EXPECT_EQ(gui->APPIcon.size(), 58u);
    EXPECT_EQ(gui->buffs.size(), 20u) << "twenty buff cells at creation";
    // AppReds runs parallel to APPIcon, one element per entry, so the loop below can use one index
    // for both. Entries the template leaves unbound are skipped there.
    EXPECT_EQ(gui->AppReds.size(), gui->APPIcon.size());
    // Each entry's dot is its "Red" child; the zero-buy entry's countdown is not taken for it.
    for (size_t i = 0; i < gui->APPIcon.size(); ++i)
        if (gui->APPIcon[i]) {
            ASSERT_TRUE(gui->AppReds[i]) << i;
            EXPECT_EQ(gui->AppReds[i]->name(), "Red") << i;
        }
    ASSERT_TRUE(gui->ZeroBuyTime);
    EXPECT_NE(gui->ZeroBuyTime->transform()->localScale().x, 0.f) << "the countdown stays drawn";
    EXPECT_EQ(Pad_MainGUI::Instance(), gui);
    EXPECT_EQ(gui->PlayerName->text(), "青山");
    EXPECT_EQ(gui->Lable_HpShow->text(), "500/1000");
}

// The escorted cart's health shows as a bar filled by its share, as the template ships it.
TEST_F(MainScreen, TheCartHealthBarFillsByTheCartsShare) {
    Pad_MainGUI* gui = Load();
    ASSERT_NE(gui, nullptr);
    ASSERT_TRUE(gui->BiaoHpBar);
    UIWidget* fg = gui->BiaoHpBar->foregroundWidget.get();
    ASSERT_TRUE(fg) << "a bar without its foreground shows nothing";
    // 120 of 500 is 0.24, and 0.24 of the full width of 200 is 48.
    gui->UpdateBiaoCheHp(120, 500);
    EXPECT_EQ(fg->width(), 48) << "a quarter less a hundredth of 200";
    gui->UpdateBiaoCheHp(500, 500);
    EXPECT_EQ(fg->width(), 200);
}

// The head block's hit point, mana and XP bars and the collect bar draw their share on their
// foreground, as the template ships them: its width is that share of the bar's.
TEST_F(MainScreen, HeadAndCollectBarsDrawTheirShareOnTheirForeground) {
    Pad_MainGUI* gui = Load();
    ASSERT_NE(gui, nullptr);
    // The XP share is taken against this row, so 250 of 1000 gives the 0.25 expected below. It has
    // to be stored before the XP case runs.
    config_tables_test::Store<T_base_general>("generalContainer", "KEY,VALUE\nXpMaxValue,1000\n");
    // Each case carries the call that fills its bar as a lambda, run only inside the loop. The
    // bars can then be set in different ways, by role values, by an argument or by time passing,
    // and still share one set of checks.
    struct Case {
        const char* bar;
        engine::Ref<UISlider> slider;
        std::function<void()> show;
        float share;
    } cases[] = {
        {"hit points", gui->HpSlider, [&] { role.HP = 200, role.Max_HP = 500, gui->UpdateRoleValue(); }, 0.4f},
        {"mana", gui->MpSlider, [&] { role.MP = 50, role.Max_MP = 200, gui->UpdateRoleValue(); }, 0.25f},
        {"XP", gui->XpSlider, [&] { gui->UpdateXpValue(250); }, 0.25f},
        {"collect", gui->CollectSlider, [&] {
             gui->SetCollectBar(2.0f, "采集", [] {}, "1");
             // 50 frames of 0.02 s are 1 s, half of the 2 s the bar was started with.
             rt.Frames(50, 0.02f);  // half its time
         }, 0.5f},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(c.slider) << c.bar;
        UIWidget* fg = c.slider->foregroundWidget.get();
        // The slider's own widget gives the full width that the foreground's width is measured
        // against.
        engine::Ref<UIWidget> own = c.slider->gameObject()->GetComponent<UIWidget>();
        ASSERT_TRUE(fg && own) << c.bar << ": a bar without its foreground shows nothing";
        c.show();
        EXPECT_NEAR(c.slider->value(), c.share, 0.001f) << c.bar;
        // The width is compared with the slider's actual value and not with the ideal share,
        // because the collect bar's share comes from summed frame times and may be off by a
        // little. Rounding to whole pixels matches the widget's integer width.
        EXPECT_EQ(fg->width(), std::lround(float(own->width()) * c.slider->value())) << c.bar;
        EXPECT_EQ(fg->height(), own->height()) << c.bar;
        EXPECT_GT(fg->alpha(), 0.0f) << c.bar;
    }
}

TEST_F(MainScreen, DeviceStatusCornerShowsTheClockAndTheConnectionsMark) {
    // The latency source is a static hook shared by the whole process, so the old one is kept and
    // put back at the end.
    const auto savedLatency = MobileInfo::Latency;
    // A fixed 150 ms makes the connection mark predictable: the test expects the picture "wifi2"
    // for it.
    MobileInfo::Latency = [] { return 150; };
    ASSERT_NE(Load(), nullptr);
    engine::Ref<engine::Transform> corner = go_->transform()->Find("MobileInfo");
    ASSERT_TRUE(corner);
    engine::Ref<MobileInfo> info = corner->gameObject()->GetComponent<MobileInfo>();
    ASSERT_TRUE(info);
    ASSERT_TRUE(info->text && info->battertPic && info->wifi) << "its three widgets are bound";
    // 45 frames of 0.1 s are 4.5 s, enough to pass the refresh at 4 s with half a second to spare.
    rt.Frames(45, 0.1f);  // past the first refresh, 4 s after start-up
    // Only the form of two digits, a colon and two digits is checked, as the time itself depends
    // on when the test runs.
    EXPECT_TRUE(std::regex_match(info->text->text(), std::regex(R"(\d\d:\d\d)"))) << info->text->text();
    EXPECT_EQ(info->wifi->spriteName(), "wifi2");
    MobileInfo::Latency = savedLatency;
}

TEST_F(MainScreen, EveryEventIdRunsItsRowWithItsHolderOnly) {
    // Made by hand and not through Load, so go_ stays empty and the test has to destroy the object
    // itself at its end.
    engine::Ref<engine::GameObject> go = engine::GameObject::Create("FakeGui");
    FakeGui* gui = go->AddComponent<FakeGui>().get();
    engine::LogCapture log;
    // Walks a closed range of ids, including those with no row in the table. Such ids get a plain
    // SingleMsg and must leave the list of calls as long as it was.
    for (uint16_t id = 39109; id <= 39239; ++id) {
        auto row = mainui_events::Find(id);
        const size_t before = gui->calls.size();
        auto msg = HolderOf(row ? row->holder : Holder::None, id);
        gui->ProcessEvent(*msg);
        if (!row || !row->hasWork) EXPECT_EQ(gui->calls.size(), before) << id;
        // A mismatch between a row and its holder is logged with the words "main screen", so their
        // absence shows that HolderOf made the type the row wants.
        EXPECT_FALSE(log.Contains("main screen")) << id;
        // Cleared on each pass, so a line logged for one id can't be blamed on the ids after it.
        log.Clear();
    }
    // 39136 gives every list as changed; 39137 passes its mask; 39113 and 39177 take both forms.
    auto has = [&](const std::string& c) { return std::find(gui->calls.begin(), gui->calls.end(), c) != gui->calls.end(); };
    // 4095 is 0xFFF, the twelve lowest bits all set. The 5 in the next check is the mask that
    // HolderOf put into its BoolUint message.
    EXPECT_TRUE(has("SetTaskData 1 4095"));
    EXPECT_TRUE(has("SetTaskData 1 5"));
    EXPECT_TRUE(has("SetLeftInfoActiveSelf 1 7"));
    EXPECT_TRUE(has("SetLeftAllInfo 1 7"));
    gui->calls.clear();
    // The short form of both messages carries only the bool. The missing number is passed on as 0,
    // where the two-value form above gave 7.
    MsgOneParam<bool> leftInfo(39113, true), leftAll(39177, false);
    gui->ProcessEvent(leftInfo);
    gui->ProcessEvent(leftAll);
    EXPECT_EQ(gui->calls, (std::vector<std::string>{"SetLeftInfoActiveSelf 1 0", "SetLeftAllInfo 0 0"}));
    // 39194: true expands, false packs.
    gui->calls.clear();
    MsgOneParam<bool> expand(39194, true), pack(39194, false);
    gui->ProcessEvent(expand);
    gui->ProcessEvent(pack);
    EXPECT_EQ(gui->calls, (std::vector<std::string>{"Expand", "Pack"}));

    // A holder of another type runs nothing and names the id and the holder expected.
    for (uint16_t id = mainui_events::kFirst; id <= mainui_events::kLast; ++id) {
        auto row = mainui_events::Find(id);
        // Rows without work have nothing to refuse, and for rows with Holder::None the SingleMsg
        // used below is the right type, so neither can show a mismatch.
        if (!row || !row->hasWork || row->holder == Holder::None) continue;
        gui->calls.clear();
        SingleMsg wrong(id);
        gui->ProcessEvent(wrong);
        EXPECT_TRUE(gui->calls.empty()) << id;
        // Two things are looked for in the log, the id at error level and the name of the expected
        // holder, so that a wrong sender can be found from the message alone.
        EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Error, std::to_string(id))) << id;
        EXPECT_TRUE(log.Contains(mainui_events::HolderName(row->holder))) << id;
        log.Clear();
    }
    engine::DestroyImmediate(engine::Ref<engine::Object>(go));
}

TEST_F(MainScreen, GroupsSlideToTheirPlacesWithAndWithoutAList) {
    Pad_MainGUI* gui = Load();
    ASSERT_NE(gui, nullptr);
    // Listens on 39705 to see the bool sent when the layout changes: true after a full hide, false
    // after a show, nothing after a hide that keeps groups.
    Recorder guide;
    static constexpr uint16_t kSetDisable[] = {39705};
    CorvEventFrame::UIBase::RegistSelf(&guide, kSetDisable);
    auto at = [&](int g) { return gui->AllGUIPanel[g]->transform()->localPosition(); };

    // With no list the hide applies to all groups and takes effect without any frame having to
    // run, unlike a show, which slides and needs frames before its positions can be checked.
    gui->ShowMainGuiParts(false, nullptr);
    // Group 4 is left out of the check here and in the loop after the full show.
    for (int g : {0, 1, 2, 3, 5, 6, 7, 8, 9, 10}) EXPECT_EQ(at(g), Pad_MainGUI::GroupHiddenPos(g, false)) << g;
    EXPECT_FALSE(gui->appOpen);
    EXPECT_FALSE(Pad_MainGUI::MainGuiIsShow());
    EXPECT_EQ(guide.bools, std::vector<bool>{true});

    // Showing group 3 only: it slides in, the others stay out and appOpen stays false.
    const std::vector<int> only3{3};
    // The list changes its meaning with the flag. On a show it names the groups to bring in; on a
    // hide, as with keep further down, it names the groups that stay.
    gui->ShowMainGuiParts(true, &only3);
    rt.Frames(20);
    EXPECT_EQ(at(3), Pad_MainGUI::GroupShownPos(3));
    EXPECT_EQ(at(0), Pad_MainGUI::GroupHiddenPos(0, false));
    EXPECT_FALSE(gui->appOpen);
    EXPECT_EQ(guide.bools.back(), false);

    // The head model comes back 200 ms after a show.
    gui->HeadModel->gameObject()->SetActive(false);
    gui->ShowMainGuiParts(true, nullptr);
    rt.Frames(5, 0.02f);
    // The timers of this heap are advanced by an explicit tick after the frames. 5 frames of 0.02
    // s are 100 ms here, and 10 more make 300 ms, so the two ticks fall on either side of the 200
    // ms.
    Tavik::Util::FrameTimerHeap::Tick();
    EXPECT_FALSE(gui->HeadModel->gameObject()->activeSelf()) << "not before 200 ms";
    rt.Frames(10, 0.02f);
    Tavik::Util::FrameTimerHeap::Tick();
    EXPECT_TRUE(gui->HeadModel->gameObject()->activeSelf());
    for (int g : {0, 1, 2, 3, 5, 6, 8, 9, 10}) EXPECT_EQ(at(g), Pad_MainGUI::GroupShownPos(g)) << g;
    EXPECT_EQ(at(7), Pad_MainGUI::GroupHiddenPos(7, true)) << "without the all-buttons mode group 7 stays";
    EXPECT_TRUE(gui->appOpen);

    // Hiding with a kept list: the kept groups 0 and 9 stay, so no SetDisable(true) and the
    // head model stays.
    guide.bools.clear();
    const std::vector<int> keep{0, 9};
    gui->ShowMainGuiParts(false, &keep);
    EXPECT_EQ(at(0), Pad_MainGUI::GroupShownPos(0));
    // Group 1 isn't in the kept list and leaves at once, while the kept group 0 holds its shown
    // position.
    EXPECT_EQ(at(1), Pad_MainGUI::GroupHiddenPos(1, true));
    EXPECT_TRUE(guide.bools.empty());
    EXPECT_TRUE(gui->HeadModel->gameObject()->activeSelf());
    CorvEventFrame::UIBase::UnRegistSelf(&guide, kSetDisable);
}

// The portrait shows the role's own head: its class and sex's picture in the plate, over which a
// finger opens the head menu.
TEST_F(MainScreen, ThePortraitShowsTheRolesHead) {
    Pad_MainGUI* gui = Load();
    ASSERT_NE(gui, nullptr);
    // Class 2 and sex 1 end up in the picture's name as "head_2_1_c". The values are set after
    // Load, so SetCharacterInfo has to be called again to bring them to the portrait.
    role.CAREER = 2;
    role.sex = 1;
    gui->SetCharacterInfo();
    ASSERT_TRUE(gui->PlayerHead);
    ASSERT_TRUE(gui->PlayerHead->Icon) << "the portrait draws into no picture";
    EXPECT_EQ(gui->PlayerHead->Icon->spriteName(), "head_2_1_c");
    EXPECT_TRUE(gui->PlayerHead->Icon->gameObject()->activeSelf());
}

TEST_F(MainScreen, HeadBarsClampHpAndScaleXp) {
    Pad_MainGUI* gui = Load();
    ASSERT_NE(gui, nullptr);
    struct Case {
        int hp, max;
        std::string label;
        float fill;
        bool warning;
    };
    // The cases cover both ends and the edge of the warning. 1500 of 1000 is cut to the maximum
    // and -5 is raised to 0. The warning includes exactly a tenth: 100 of 1000 turns it on, 101
    // leaves it off.
    for (const Case& c : {Case{1500, 1000, "1000/1000", 1.0f, false}, Case{-5, 1000, "0/1000", 0.0f, true},
                          Case{100, 1000, "100/1000", 0.1f, true}, Case{101, 1000, "101/1000", 0.101f, false}}) {
        role.HP = c.hp;
        role.Max_HP = c.max;
        gui->UpdateRoleValue();
        EXPECT_EQ(gui->Lable_HpShow->text(), c.label);
        EXPECT_NEAR(gui->HpSlider->value(), c.fill, 1e-4);
        EXPECT_EQ(gui->lowHpWarning, c.warning) << c.hp;
        // The screen warning of the template follows the bar.
        DebuffUIEffect* warning = DebuffUIEffect::Instance();
        ASSERT_NE(warning, nullptr);
        EXPECT_EQ(warning->ActiveSelf(), c.warning) << c.hp;
    }
    // A maximum of 0: an empty bar and one logged error, no NaN.
    engine::LogCapture log;
    // Called twice with a maximum of 0 to check that the error is logged once and not at each
    // update, which would otherwise flood the log while the value stays 0.
    role.Max_HP = 0;
    gui->UpdateRoleValue();
    gui->UpdateRoleValue();
    EXPECT_EQ(gui->HpSlider->value(), 0.0f);
    EXPECT_TRUE(gui->lowHpWarning) << "hp is limited to the maximum, 0, which is at most a tenth of it";
    size_t zeroMax = 0;
    // Adds the result of each comparison as 0 or 1, which counts the matching lines.
    for (const auto& line : log.Lines()) zeroMax += line.message.find("HP maximum is 0") != std::string::npos;
    EXPECT_EQ(zeroMax, 1u);

    config_tables_test::Store<T_base_general>("generalContainer", "KEY,VALUE\nXpMaxValue,1000\n");
    // The bar and its label use different scales. The bar shows 500 / 1000 = 0.5, while the label
    // takes 500 / 1000 * 200 and reads 100%.
    gui->UpdateXpValue(500);
    EXPECT_EQ(gui->XpValue->text(), "100%") << "the label's factor is 200";
    EXPECT_NEAR(gui->XpSlider->value(), 0.5f, 1e-4);

    // A level of one digit uses the first picture only and hides the second. From 10 on the digits
    // are split, so 10 shows "1" and "0" and the second picture comes back.
    gui->SetVip(9);
    EXPECT_EQ(gui->VipNum1->spriteName(), "9");
    EXPECT_FALSE(gui->VipNum2->gameObject()->activeSelf());
    gui->SetVip(10);
    EXPECT_EQ(gui->VipNum1->spriteName(), "1");
    EXPECT_EQ(gui->VipNum2->spriteName(), "0");
    EXPECT_TRUE(gui->VipNum2->gameObject()->activeSelf());
}

TEST_F(MainScreen, ExperienceAnimatesUpAndSnapsDownEvenWithoutAMaximum) {
    Pad_MainGUI* gui = Load();
    ASSERT_NE(gui, nullptr);
    role.exp = 50;
    role.max_exp_ = 100;
    gui->UpdateExp();
    // Runs until the animation's timer id returns to 0. The limit of 200 passes of 0.01 s, 2 s in
    // all, keeps a timer that never ends from hanging the test; the check after the loop then
    // fails.
    for (int i = 0; i < 200 && gui->exptimer; ++i) {
        rt.Frames(1, 0.01f);
        Tavik::Util::FrameTimerHeap::Tick();
    }
    EXPECT_EQ(gui->exptimer, 0u);
    EXPECT_FLOAT_EQ(gui->Sprite_Exp->fillAmount(), 0.5f);
    EXPECT_EQ(gui->Lable_Exp->text(), "50%");
    EXPECT_FALSE(gui->Thumb->activeSelf());
    // A share below the one shown, 0.1 after 0.5, is how a level-up appears here. No frame runs
    // before the check, so the bar must be set within the call.
    role.exp = 10;
    gui->UpdateExp();
    EXPECT_FLOAT_EQ(gui->Sprite_Exp->fillAmount(), 0.1f) << "a level-up snaps down at once";
    // A maximum of 0 must not be divided by. The bar is expected empty and no animation timer may
    // be left running.
    role.max_exp_ = 0;
    gui->UpdateExp();
    EXPECT_EQ(gui->exptimer, 0u);
    EXPECT_FLOAT_EQ(gui->Sprite_Exp->fillAmount(), 0.0f);
}

TEST_F(MainScreen, EighteenCellsShowButTheCountHoldsEveryBuff) {
    Pad_MainGUI* gui = Load();
    ASSERT_NE(gui, nullptr);
    // A fixed server clock makes the end times independent of the machine's clock.
    TimerManager::Main().SetServerTime(1767225600000LL);
    const int64_t later = TimerManager::Main().GetServerMilliseconds() + 3600 * 1000;
    // 19 item buffs here and one skill buff below make 20, two more than the 18 cells the test
    // counts as shown.
    for (int i = 0; i < 19; ++i) {
        auto b = std::make_shared<BuffItem>();
        b->BuffId = 100 + i;
        b->EndTime = later;
        gui->BuffItemList().push_back(b);
    }
    auto s = std::make_shared<BuffSkill>();
    s->BuffId = 900;
    s->EndTime = later;
    gui->BuffSkillList().push_back(s);
    gui->UpdateBuffCount();
    int shown = 0;
    // Counting starts at cell 2, so the first two of the 20 cells are left out and at most 18 can
    // be found.
    for (size_t k = 2; k < gui->buffs.size(); ++k) shown += gui->buffs[k]->gameObject()->activeSelf();
    EXPECT_EQ(shown, 18);
    EXPECT_EQ(gui->buffShowLabel->text(), "Buffx20");
    EXPECT_TRUE(gui->CheckHasBuff());

    // Expired buffs leave their lists at once and the table one key per frame.
    gui->BuffItemList()[0]->EndTime = 1;
    gui->BuffItemList()[1]->EndTime = 1;
    gui->BuffTimeDic[100] = 1;
    gui->BuffTimeDic[101] = 1;
    gui->UpdateBuffTime();
    EXPECT_EQ(gui->BuffItemList().size(), 17u);
    // The label follows the table, not the lists. Both expired items have left the list, 19 down
    // to 17, which with the skill makes 18, but this one call drops a single key from the table,
    // 20 down to 19.
    EXPECT_EQ(gui->buffShowLabel->text(), "Buffx19");
}

TEST_F(MainScreen, EntriesFollowTheirRowsAndTheOpeningTakesTheFirstRow) {
    Pad_MainGUI* gui = Load();
    ASSERT_NE(gui, nullptr);
    // Slots 0-2: always, never, by the conditions (level 30); slot 3 opens by a negative level.
    Menu("1,,a,99,0,0,,0\n2,,b,1,0,0,,1\n3,,c,30,0,1,,2\n4,,d,-1,0,1,,2\n");
    // At level 25 the four rows give four outcomes. Row 1 shows although its level 99 isn't
    // reached, row 2 stays hidden although its level 1 is, row 3 waits for level 30, and row 4
    // counts as reached.
    role.level = 25;
    gui->CheckLevelOrMission(false);
    EXPECT_TRUE(gui->APPIcon[0]->activeSelf());
    EXPECT_FALSE(gui->APPIcon[1]->activeSelf());
    EXPECT_FALSE(gui->APPIcon[2]->activeSelf());
    EXPECT_TRUE(gui->APPIcon[3]->activeSelf()) << "a negative SHOW_LEVEL is always reached";
    role.level = 30;
    gui->CheckLevelOrMission(false);
    EXPECT_TRUE(gui->APPIcon[2]->activeSelf());

    int ran = 0;
    // Showing an entry and announcing its opening use different comparisons. An entry shows from
    // its level upwards, but the opening fires only when the role's level equals the row's, so 30
    // finds row 3 and 31 finds none.
    gui->CheckFunctionOpen([&] { ++ran; });
    EXPECT_EQ(gui->openingRow, 3) << "row 3 opens at level 30; row 4's negative level is never equal";
    EXPECT_EQ(ran, 1);
    role.level = 31;
    gui->CheckFunctionOpen([&] { ++ran; });
    EXPECT_EQ(gui->openingRow, 0);
    EXPECT_EQ(ran, 2) << "no row: the action runs at once";
}

// A row that names no slot (id 0) is refused with a logged error; the next row opens.
TEST_F(MainScreen, AnOpeningRowWithoutASlotIsSkipped) {
    Pad_MainGUI* gui = Load();
    ASSERT_NE(gui, nullptr);
    // Both rows open at level 30 and the one with id 0 comes first. Taken as a slot it would give
    // index -1, so it has to be passed over for row 3 to be chosen.
    Menu("0,,z,30,0,1,,2\n3,,c,30,0,1,,2\n");
    role.level = 30;
    engine::LogCapture log;
    int ran = 0;
    gui->CheckFunctionOpen([&] { ++ran; });
    EXPECT_EQ(gui->openingRow, 3);
    EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Error, "menu row 0 names no entry slot"));
}

TEST_F(MainScreen, FullRedRecheckIsRefusedWithinOneAndAHalfSeconds) {
    Pad_MainGUI* gui = Load();
    ASSERT_NE(gui, nullptr);
    // Clears the mark that earlier checks may have left, so that the wait is measured from the
    // call on the next line.
    gui->lastTm = 0;
    gui->CheckAllRed();
    const float first = gui->lastTm;
    // A planted entry that tells the two outcomes apart. A recheck that runs clears the table, so
    // the entry surviving means the call was refused.
    gui->_redInfos[AppType::Bag] = true;
    rt.Frames(50, 0.02f);  // 1 s
    gui->CheckAllRed();
    EXPECT_EQ(gui->lastTm, first);
    EXPECT_EQ(gui->_redInfos.size(), 1u) << "refused, not deferred";
    // 26 more frames add 0.52 s to the first second, 1.52 s in all and just past the limit of 1.5
    // s.
    rt.Frames(26, 0.02f);
    gui->CheckAllRed();
    EXPECT_GT(gui->lastTm, first);
    EXPECT_TRUE(gui->_redInfos.empty());
}

TEST_F(MainScreen, ChatStripReusesItsOldestRows) {
    Pad_MainGUI* gui = Load();
    ASSERT_NE(gui, nullptr);
    ChatData* chat = PadDataManager::Get<ChatData>("chatData");
    ASSERT_NE(chat, nullptr);
    // Seven lines for a limit of five, so m1 and m2 must drop out and m3 to m7 remain, oldest
    // first.
    for (int i = 1; i <= 7; ++i) chat->AddMainMessage(ChatMessage{0, "", "m" + std::to_string(i)});
    gui->maxChatObjCount = 5;
    gui->UpdateMainChat();
    ASSERT_EQ(gui->ChatList.size(), 5u);
    std::vector<std::string> shown;
    for (const auto& row : gui->ChatList) shown.push_back(row->content->text());
    // System lines without a sender: the icon's room, then the text.
    EXPECT_EQ(shown, (std::vector<std::string>{"[FFFFFF00]----[-]m3", "[FFFFFF00]----[-]m4", "[FFFFFF00]----[-]m5",
                                               "[FFFFFF00]----[-]m6", "[FFFFFF00]----[-]m7"}));

    // Five lines overflow the small box: a few frames on, its view shows the newest line at the
    // bottom, the oldest is clipped away and the bar stands at its end.
    auto seen = [&](const engine::Ref<UIScrollView>& view, size_t row) {
        const engine::Ref<UILabel> text = gui->ChatList[row]->content;
        return view->panel()->IsVisible(text->transform()->position());
    };
    rt.Frames(5, 0.02f);
    ASSERT_TRUE(gui->ChatScrollView && gui->ChatScrollBar && gui->ChatScrollViewBig && gui->ChatScrollBarBig);
    EXPECT_TRUE(seen(gui->ChatScrollView, 4)) << "the newest line";
    EXPECT_FALSE(seen(gui->ChatScrollView, 0)) << "the oldest line";
    EXPECT_FLOAT_EQ(gui->ChatScrollBar->value(), 1.f);
    // The big box takes the lines; they fit in it, so it starts with the oldest at its top.
    gui->OnClickChatArrow();
    gui->UpdateMainChat();
    rt.Frames(5, 0.02f);
    ASSERT_TRUE(gui->ChatBig->activeInHierarchy());
    for (size_t row = 0; row < gui->ChatList.size(); ++row) {
        EXPECT_EQ(gui->ChatList[row]->transform()->parent(), gui->ChatTableBig->transform()) << row;
        EXPECT_TRUE(seen(gui->ChatScrollViewBig, row)) << row;
    }
    EXPECT_FLOAT_EQ(gui->ChatScrollBarBig->value(), 0.f);

    // The horn banner shows for 5 s; a second horn within them restarts the 5 s.
    gui->ShowHornContent("喇叭", "head_1", "远方");
    // 200 frames of 0.02 s are 4 s. After the second horn and 4 s more, 8 s have passed since the
    // first, so a banner still up proves the restart; the 60 frames after that bring the second
    // horn to 5.2 s.
    rt.Frames(200, 0.02f);
    gui->ShowHornContent("又一条", "head_1", "远方");
    rt.Frames(200, 0.02f);
    EXPECT_TRUE(gui->HornBg->activeSelf());
    rt.Frames(60, 0.02f);
    EXPECT_FALSE(gui->HornBg->activeSelf());
    // An emoticon in a horn shows as its picture over blanks, not as its code.
    gui->ShowHornContent("好@ef001", "head_1", "远方");
    // The field is declared with a more general type, so the cast checks that the template really
    // put a label with picture support there.
    auto* rich = dynamic_cast<RichText*>(gui->HornContent.get());
    ASSERT_TRUE(rich) << "the horn's text is an emoticon label";
    EXPECT_EQ(rich->text().find("@e"), std::string::npos) << rich->text();
    ASSERT_EQ(rich->sprites().size(), 1u) << rich->text();
    // The code "@ef001" is taken apart into the marker "@e", which must vanish from the text, and
    // the picture's name "f001".
    EXPECT_EQ(rich->sprites()[0].sprite_name, "f001");
    // Every line's finger area spans its text, a reused line's too when its new text takes more
    // lines (a tap beside the area would open the last channel instead of the line's).
    chat->AddMainMessage(ChatMessage{0, "", std::string(60, 'w')});
    gui->UpdateMainChat();
    ASSERT_GT(gui->ChatList.back()->content->height(), 30) << "the long line wraps";
    for (const auto& row : gui->ChatList) {
        auto box = row->content->gameObject()->GetComponent<engine::BoxCollider>();
        ASSERT_TRUE(box);
        EXPECT_EQ(int(box->size.x), row->content->width()) << row->content->text();
        EXPECT_EQ(int(box->size.y), row->content->height()) << row->content->text();
    }
}

// The partner's skill button, as the template binds it, leaves the screen for its 20 s once
// the partner has cast.
// The box's line count from the general table: a row that cannot be read keeps five lines,
// never an empty box.
TEST_F(MainScreen, ChatStripLineCountFallsBackToFiveWhenItsRowCannotBeRead) {
    Pad_MainGUI* gui = Load();
    ASSERT_NE(gui, nullptr);
    ChatData* chat = PadDataManager::Get<ChatData>("chatData");
    ASSERT_NE(chat, nullptr);
    // Eight messages are more than the largest limit tested, so the number of rows equals the
    // limit and not the number of messages.
    for (int i = 1; i <= 8; ++i) chat->AddMainMessage(ChatMessage{0, "", "m" + std::to_string(i)});
    const struct {
        const char* rows;
        size_t lines;
    } cases[] = {
        {"KEY,VALUE\nchatbarshowcounts,3\n", 3},
        {"KEY,VALUE\nchatbarshowcounts,\n", 5},
        {"KEY,VALUE\nchatbarshowcounts,many\n", 5},
        {"KEY,VALUE\nXpMaxValue,1000\n", 5},
    };
    for (const auto& c : cases) {
        config_tables_test::Store<T_base_general>("generalContainer", c.rows);
        // The rows of the preceding case are destroyed and the list emptied, so that each case
        // builds its rows from nothing under its own limit.
        for (const auto& row : gui->ChatList)
            if (row) engine::DestroyImmediate(engine::Ref<engine::Object>(row->gameObject()));
        gui->ChatList.clear();
        // Overwritten so that a limit left from the preceding case can't pass for one that
        // InitChat has just read.
        gui->maxChatObjCount = -1;
        gui->InitChat();
        gui->UpdateMainChat();
        EXPECT_EQ(gui->ChatList.size(), c.lines) << c.rows;
        ASSERT_FALSE(gui->ChatList.empty()) << c.rows;
        EXPECT_EQ(gui->ChatList.back()->content->text(), "[FFFFFF00]----[-]m8") << c.rows;
    }
}

TEST_F(MainScreen, ThePartnerSkillButtonLeavesWhenThePartnerCasts) {
    Pad_MainGUI* gui = Load();
    ASSERT_NE(gui, nullptr);
    ASSERT_EQ(gui->PartnerSkillGo.size(), 1u);
    ASSERT_TRUE(gui->PartnerSkillGo[0]);
    // Passing true brings an object back to its place and false moves it out, as the assert on the
    // next line confirms. The button has to be on screen first, or its leaving couldn't be seen.
    UtilityTools::MoveOutOrBack(gui->PartnerSkillGo[0], true);
    ASSERT_FALSE(UtilityTools::isMoveOutOrInActive(gui->PartnerSkillGo[0]));
    gui->SetPartnerSkillCD();
    EXPECT_TRUE(UtilityTools::isMoveOutOrInActive(gui->PartnerSkillGo[0]));
    EXPECT_FLOAT_EQ(gui->_partnerSkillCD, 20.f);
}

// The anger value fills the bar beside the shape-shift button, the one the pad's tap reads.
TEST_F(MainScreen, TheAngerValueFillsTheShapeShiftButtonsBar) {
    Pad_MainGUI* gui = Load();
    ASSERT_NE(gui, nullptr);
    ASSERT_TRUE(gui->playerskillusec && gui->playerskillusec->angrySlider && gui->AngerSlider);
    // Half and full are both checked, and together they fix the scale: 2250 fills 0.5 and 4500
    // fills the whole bar.
    gui->UpdateAngerValue(2250);
    EXPECT_FLOAT_EQ(gui->playerskillusec->angrySlider->fillAmount(), 0.5f);
    gui->UpdateAngerValue(4500);
    EXPECT_FLOAT_EQ(gui->playerskillusec->angrySlider->fillAmount(), 1.f);
}

TEST_F(MainScreen, BottomTipsBelowLevelThirtyOnlyForMailGuildAndFashion) {
    Pad_MainGUI* gui = Load();
    ASSERT_NE(gui, nullptr);
    role.level = 20;
    gui->ShowBottomTip(int(TipsIconType::Mail), 2);
    // Refused at level 20. The list must hold only the mail, and the refused call isn't kept for
    // later either: the friend tip has to be asked for again at level 30.
    gui->ShowBottomTip(int(TipsIconType::Friend), 1);
    EXPECT_EQ(gui->ShownTipKinds(), std::vector<int>{int(TipsIconType::Mail)});
    role.level = 30;
    gui->ShowBottomTip(int(TipsIconType::Friend), 1);
    // The order isn't that of the calls: Friend stands before Mail, although Mail was added first.
    EXPECT_EQ(gui->ShownTipKinds(), (std::vector<int>{int(TipsIconType::Friend), int(TipsIconType::Mail)}));
    // Four more kinds make six, but only five are shown. The sixth is held back, not dropped, and
    // takes the place freed by the removal below.
    for (int k : {3, 4, 5, 6}) gui->ShowBottomTip(k, 10 + k);
    EXPECT_EQ(gui->ShownTipKinds().size(), 5u);
    gui->RemoveTipIcon(int(TipsIconType::Friend));
    EXPECT_EQ(gui->ShownTipKinds().back(), 6) << "the sixth kind comes in";
}

TEST_F(MainScreen, CollectBarRunsItsActionAfterItsScaledTime) {
    Pad_MainGUI* gui = Load();
    ASSERT_NE(gui, nullptr);
    int done = 0;
    gui->SetCollectBar(2.7f, "采集", [&] { ++done; }, "1");
    // Its action would add 100, so done staying at 0 and then 1 shows that neither this action nor
    // its shorter time replaced the running bar.
    gui->SetCollectBar(1.0f, "second", [&] { done += 100; }, "1");  // ignored while one runs
    EXPECT_TRUE(gui->CollectObj->activeSelf());
    rt.Frames(134, 0.02f);  // 2.68 s
    EXPECT_EQ(done, 0);
    // 134 frames were 2.68 s, just short of the 2.7 s; two more make 2.72 s. The action must run
    // once and not at each frame past the end.
    rt.Frames(2, 0.02f);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(gui->CollectObj->activeSelf());

    // A bar asked for with no time ends at the next frame and frees the next collect.
    gui->SetCollectBar(0, "采集", [&] { done += 10; }, "1");
    rt.Frames(2, 0.02f);
    EXPECT_EQ(done, 11);
    EXPECT_FALSE(gui->isInCollect());
    EXPECT_FALSE(gui->CollectObj->activeSelf());

    engine::Time().SetTimeScale(0);
    gui->SetCollectBar(2.7f, "采集", [&] { ++done; }, "1");
    // 500 frames would be 10 s on an unscaled clock, far more than 2.7 s, so done staying at 11
    // shows that the bar runs on scaled time.
    rt.Frames(500, 0.02f);
    EXPECT_EQ(done, 11) << "no scaled time passes";
    // The clock is shared by the whole process; left at 0 it would stop scaled timers in the tests
    // after this one.
    engine::Time().SetTimeScale(1);
}

TEST_F(MainScreen, MapBannerShowsOncePerRoleAndMap) {
    Pad_MainGUI* gui = Load();
    ASSERT_NE(gui, nullptr);
    role.cid = 12;
    gui->ShowChangeMapTip(1);
    EXPECT_TRUE(gui->ChangeMapObj->activeSelf());
    // Hidden by hand, so that the next check can only find the banner active if the second call
    // showed it again.
    gui->ChangeMapObj->SetActive(false);
    gui->ShowChangeMapTip(1);
    EXPECT_FALSE(gui->ChangeMapObj->activeSelf());
    // What has been seen is remembered per role id and map id together, so the same map counts as
    // new for role 13. The settings start empty because SetUp gives each test a fresh folder.
    role.cid = 13;
    gui->ShowChangeMapTip(1);
    EXPECT_TRUE(gui->ChangeMapObj->activeSelf()) << "another role sees it again";
}

// The map banner shows the map's name at full strength, fades it out over three seconds and is
// hidden when the fade ends.
TEST_F(MainScreen, MapBannerFadesOutAndHidesAtTheEnd) {
    Pad_MainGUI* gui = Load();
    ASSERT_NE(gui, nullptr);
    ASSERT_TRUE(gui->ChangeMapObj && gui->ChangeMapTweena);
    engine::Ref<UIWidget> banner = gui->ChangeMapObj->GetComponent<UIWidget>();
    ASSERT_TRUE(banner);
    role.cid = 21;
    gui->ShowChangeMapTip(3);
    ASSERT_TRUE(gui->ChangeMapObj->activeSelf());
    // Two frames are 0.04 s of the 3 s fade, so the strength should still be near 0.99. The 75
    // frames after it lead to 1.54 s, about half, and the last 80 to 3.14 s, past the end.
    rt.Frames(2, 0.02f);
    EXPECT_GT(banner->alpha(), 0.95f) << "the name starts fully shown";
    rt.Frames(75, 0.02f);
    EXPECT_GT(banner->alpha(), 0.3f);
    EXPECT_LT(banner->alpha(), 0.7f) << "half way through the fade";
    EXPECT_TRUE(gui->ChangeMapObj->activeSelf());
    rt.Frames(80, 0.02f);
    EXPECT_FALSE(gui->ChangeMapObj->activeSelf()) << "hidden once the fade ends";
    EXPECT_LT(banner->alpha(), 0.01f);
}

TEST_F(MainScreen, ServerBuffRemovalLowersStacksAndRecounts) {
    Pad_MainGUI* gui = Load();
    ASSERT_NE(gui, nullptr);
    // The removal handler looks up its target among the registered fighters, so the test builds a
    // registry and one fighter by hand. No world is loaded here.
    engine::Ref<engine::GameObject> registry = engine::GameObject::Create("PlayerManager");
    registry->AddComponent<PlayerManager>();
    engine::Ref<engine::GameObject> me = engine::GameObject::Create("me");
    engine::Ref<BaseController> bc = me->AddComponent<BaseController>();
    bc->FighterID = "f_me";
    bc->InitComponents();
    PlayerManager::Instance()->AddRecipients("f_me", bc.get());
    // The same id as the registered fighter, which makes that fighter the player's own and ties
    // its buffs to the ones the screen lists.
    role.fighterId = "f_me";
    TimerManager::Main().SetServerTime(1767225600000LL);
    // Adds a skill buff that ends in 60 s. The time only has to outlast the test, so that removal
    // by the server is the only reason for a buff to go.
    auto buff = [&](int id, int stacks) {
        auto b = std::make_shared<BuffSkill>();
        b->BuffId = id;
        b->Superposite = stacks;
        b->EndTime = TimerManager::Main().GetServerMilliseconds() + 60000;
        gui->BuffSkillList().push_back(b);
    };
    buff(300, 3);
    buff(1501, 1);
    gui->UpdateBuffCount();
    // One key per buff, whatever the number of stacks: the buff with three stacks counts once.
    ASSERT_EQ(gui->BuffTimeDic.size(), 2u);

    Recorder bus;
    static constexpr uint16_t kIds[] = {39171, 39212};
    CorvEventFrame::UIBase::RegistSelf(&bus, kIds);
    // A second listener on 39212 that reads the pair of values, which Recorder doesn't keep. It is
    // local, so it is unregistered at the end before it goes out of scope.
    struct Tips : CorvEventFrame::KrellBase {
        void ProcessEvent(CorvEventFrame::MsgBase& m) override {
            if (auto* t = dynamic_cast<MsgTwoParam<bool, int>*>(&m)) shown.emplace_back(t->Data(), t->DataTwo());
        }
        std::vector<std::pair<bool, int>> shown;
    } tip;
    static constexpr uint16_t kTip[] = {39212};
    CorvEventFrame::UIBase::RegistSelf(&tip, kTip);
    // Takes the path of a real server message: the protobuf is turned into bytes, the handler
    // parses them and its action is run. The byte string is a named local so that the span into it
    // stays valid while buildMessage reads.
    auto remove = [](const std::string& target, std::vector<int> ids) {
        Com::Message::S_REMOVE_BUFF m;
        m.set_targetid(target);
        for (int id : ids) m.add_buffid(id);
        NetSocket::Handler::SRemoveBuffHandler h;
        const std::string bytes = m.SerializeAsString();
        h.buildMessage(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), 3023);
        h.action();
    };
    remove("f_me", {300});
    ASSERT_EQ(gui->BuffSkillList().size(), 2u);
    // One removal takes one stack, so 3 becomes 2, and the key in the time table stays with the
    // buff.
    EXPECT_EQ(gui->BuffSkillList()[0]->Superposite, 2) << "one stack less, the buff stays";
    EXPECT_EQ(gui->BuffTimeDic.size(), 2u);
    // Its single stack is used up by one removal, so the buff leaves both the list and the time
    // table.
    remove("f_me", {1501});
    EXPECT_EQ(gui->BuffSkillList().size(), 1u);
    EXPECT_EQ(gui->BuffTimeDic.count(1501), 0u);
    EXPECT_EQ(tip.shown, (std::vector<std::pair<bool, int>>{{false, 15010}})) << "the invincibility tip goes";
    const size_t counts = std::count(bus.ids.begin(), bus.ids.end(), uint16_t(39171));
    // One count message for each of the two removals, including the first, which only lowered the
    // stacks.
    EXPECT_EQ(counts, 2u);
    remove("nobody", {300});
    // std::count returns a signed number, so the stored size is cast to avoid comparing signed
    // with unsigned.
    EXPECT_EQ(std::count(bus.ids.begin(), bus.ids.end(), uint16_t(39171)), long(counts)) << "an unknown fighter sends no count";
    CorvEventFrame::UIBase::UnRegistSelf(&bus, kIds);
    CorvEventFrame::UIBase::UnRegistSelf(&tip, kTip);
    engine::DestroyImmediate(engine::Ref<engine::Object>(me));
    engine::DestroyImmediate(engine::Ref<engine::Object>(registry));
}

TEST_F(MainScreen, ReserveHpIsNeverAskedForInThePvpBattles) {
    Pad_MainGUI* gui = Load();
    ASSERT_NE(gui, nullptr);
    engine::Ref<engine::GameObject> pgo = engine::GameObject::Create("Player");
    engine::Ref<PlayController> player = pgo->AddComponent<PlayController>();
    PlayController::SetInstance(player.get());
    player->IsInitial = true;
    // 10 of 100 is low enough for the screen to want reserve health. Only the battle type differs
    // between the cases below.
    role.HP = 10;
    role.Max_HP = 100;
    struct Case {
        int battle;
        bool asks;
    };
    for (const Case& c : {Case{16, false}, Case{21, false}, Case{22, false}, Case{23, false}, Case{0, true}, Case{5, true}}) {
        role.PlayerBattleType = c.battle;
        gui->isOver = true;
        // Reset for each case, because a request sent in one case would otherwise block the next
        // and look like a refusal.
        gui->isSendUseBlood = false;
        sent.clear();
        gui->UpDataReserveTime();
        const bool asked = std::count(sent.begin(), sent.end(), std::string("Com.Message.C_USE_BLOOD")) > 0;
        EXPECT_EQ(asked, c.asks) << "battle type " << c.battle;
    }
    // An unanswered request blocks the next one for 10 s of real time.
    role.PlayerBattleType = 0;
    gui->isSendUseBlood = false;
    sent.clear();
    gui->UpDataReserveTime();
    // No direct call follows from here on; the frames alone must bring the second request. At 5 s
    // the first still blocks, and at 11 s the 10 s are over and exactly one more has gone out.
    rt.Frames(250, 0.02f);  // 5 s
    EXPECT_EQ(std::count(sent.begin(), sent.end(), std::string("Com.Message.C_USE_BLOOD")), 1);
    rt.Frames(300, 0.02f);  // 11 s in all
    EXPECT_EQ(std::count(sent.begin(), sent.end(), std::string("Com.Message.C_USE_BLOOD")), 2);
    // Cleared before the object is destroyed, so the static pointer never refers to a player that
    // is gone.
    PlayController::SetInstance(nullptr);
    engine::DestroyImmediate(engine::Ref<engine::Object>(pgo));
}

TEST_F(MainScreen, BuffCellCountsDownInHoursMinutesAndSeconds) {
    Pad_MainGUI* gui = Load();
    ASSERT_NE(gui, nullptr);
    TimerManager::Main().SetServerTime(1767225600000LL);
    template_main_buff* cell = gui->buffs[2].get();
    cell->gameObject()->SetActive(true);
    const int64_t now = TimerManager::Main().GetServerMilliseconds();
    struct Case {
        int64_t endIn;
        std::string shows;
    };
    // The first time is 26 h, 3 min and 4 s and shows as 26:03:04, so hours run on past 24 and
    // don't turn into days. The second shows that every part is padded to two digits.
    for (const Case& c : {Case{((24 + 2) * 3600 + 3 * 60 + 4) * 1000LL, "26:03:04"}, Case{9000, "00:00:09"}}) {
        BuffSkill b;
        b.BuffId = 7;
        b.EndTime = now + c.endIn;
        cell->UpdateBuff(b);
        cell->UpdateTime();
        EXPECT_EQ(cell->leftTime->text(), c.shows);
    }
    // No end: the description and an empty time, and the cell never goes by itself.
    BuffItem item;
    item.BuffIcon = "buff_vip";
    // Zero means that the buff has no end. It must not be read as a time in the past, which would
    // hide the cell at once.
    item.EndTime = 0;
    cell->UpdateBuff(item);
    EXPECT_EQ(cell->leftTime->text(), "");
    EXPECT_EQ(cell->buffName->text(), "VIP") << "an item buff with the VIP icon is named VIP";
    rt.Frames(10);
    EXPECT_TRUE(cell->gameObject()->activeSelf());
    // A time that has run out hides the cell (the cells count down while the window shows).
    gui->OnClickBuffShowBtn();
    BuffSkill gone;
    // Half a second is left, and the 50 frames of 0.02 s run for a full second.
    gone.EndTime = now + 500;
    cell->UpdateBuff(gone);
    rt.Frames(50, 0.02f);
    EXPECT_FALSE(cell->gameObject()->activeSelf());
}

TEST_F(MainScreen, LoginGiftEntryGoesOnceEveryRewardIsClaimed) {
    Pad_MainGUI* gui = Load();
    ASSERT_NE(gui, nullptr);
    Pad_LoginGiftData* gift = PadDataManager::Get<Pad_LoginGiftData>("_logingiftData");
    ASSERT_NE(gift, nullptr);
    // One login-day gift (reward 101, day 1) for every role.
    config_tables_test::Store<T_base_common_reward>("CommonRewardContainer", "REWARD_ID,REWARD_TYPE,REQUIREMENT\n101,123,1\n");
    config_tables_test::Store<T_base_login_reward>("LoginGiftContainer", "REWARD_ID,COMMON_REWARD_ID,CAREER,SEX\n1,101,0,2\n");
    // Called after both tables are stored, as the gift list is built from their rows.
    gift->InitLoginGiftData();
    int32_t loginDay = 1;
    // The hook captures loginDay by reference, so assigning to the variable later changes what the
    // screen reads. It is cleared below, before the variable goes out of scope.
    WelfareRole::Read = [&loginDay] {
        WelfareRoleValues v;
        v.LoginDay = loginDay;
        return std::optional<WelfareRoleValues>(v);
    };
    gui->CheckLevelOrMission(false);
    EXPECT_TRUE(gui->loginIcon->gameObject()->activeSelf());
    EXPECT_TRUE(gui->loginEffect->activeSelf()) << "today's reward waits";
    // Day 0 doesn't reach the gift's requirement of 1. Only the effect goes, as nothing can be
    // claimed now; the entry itself stays until the reward is taken.
    loginDay = 0;
    gui->CheckLevelOrMission(false);
    EXPECT_FALSE(gui->loginEffect->activeSelf());
    WelfareRole::Read = nullptr;
    // 101 is the only reward in the table, so marking it as received leaves nothing to claim and
    // the entry hides.
    gift->UpdateHaveReceiveList({101}, false);
    gui->CheckLevelOrMission(false);
    EXPECT_FALSE(gui->loginIcon->gameObject()->activeSelf());
}

TEST_F(MainScreen, FreeCollectOfNoTimeSendsTheGatherAtThePress) {
    Pad_MainGUI* gui = Load();
    ASSERT_NE(gui, nullptr);
    engine::Ref<engine::GameObject> pgo = engine::GameObject::Create("Player");
    engine::Ref<PlayController> player = pgo->AddComponent<PlayController>();
    PlayController::SetInstance(player.get());
    // A collect time of 0 means that there is no bar to wait for, so the press itself has to send
    // the request and clear up.
    gui->SetFreeCollectData(0, "m_tree");
    EXPECT_TRUE(gui->FreeGo->activeSelf());
    // Emptied here so that only requests caused by the press are counted.
    sent.clear();
    gui->OnClickStartFreeCollect();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), std::string("Com.Message.C_START_GATHER_MONSTER")), 1);
    EXPECT_FALSE(gui->FreeGo->activeSelf());
    EXPECT_FALSE(player->ContainsCaiJi);
    // An emptied id and a hidden button show that the offer was used up and can't be pressed
    // twice.
    EXPECT_TRUE(gui->FreeMonster.empty());
    // Without a monster in the world the offered button goes at the next frame.
    gui->SetFreeCollectData(3, "m_gone");
    rt.Frames(1);
    EXPECT_FALSE(gui->FreeGo->activeSelf());
    PlayController::SetInstance(nullptr);
    engine::DestroyImmediate(engine::Ref<engine::Object>(pgo));
}

TEST_F(MainScreen, ChangeTipTextHidesAfterThreeHundredFortyFramesOfItsFirstShow) {
    Pad_MainGUI* gui = Load();
    ASSERT_NE(gui, nullptr);
    // Two texts for the same tip. The first starts the wait of 340 frames and the second arrives
    // after 200 of them.
    MsgTwoParam<bool, std::string> first(39213, true, "一"), second(39213, true, "二");
    gui->ProcessEvent(first);
    rt.Frames(200);
    gui->ProcessEvent(second);
    EXPECT_EQ(gui->changeTipValue->text(), "二");
    // 200 and 141 are 341 frames since the first show, but only 141 since the second. The second
    // text changes the label and doesn't restart the wait.
    rt.Frames(141);
    EXPECT_FALSE(gui->changeTips->activeSelf()) << "the first pending hide hides the second tip";
    EXPECT_FALSE(gui->changeTipShown);
}

// The step machine's map-change end, run by hand.
class MapChangeSteps : public GameSteps {
public:
    // The changes of step and the closing of panels do nothing here, so the only behaviour under
    // test is when the stored callbacks run.
    void ChangeGameStep(eGameStep, std::shared_ptr<GameStepStateParam>) override {}
    void SetMapChangeOverCallBack(MapChangeOver callback) override { waiting.push_back(std::move(callback)); }
    void CloseAllUIPanel() override {}
    void EndMapChange(int mapId) {
        std::vector<GameSteps::MapChangeOver> run;
        // The list is swapped out before the callbacks run. A callback that registers again then
        // lands in the emptied list, where it waits for the next change and can't disturb the
        // loop.
        run.swap(waiting);
        for (auto& cb : run) cb(mapId);
    }
    std::vector<GameSteps::MapChangeOver> waiting;
};

TEST_F(MainScreen, AutoGameButtonTogglesAndWaitsForTheMapChange) {
    Pad_MainGUI* gui = Load();
    ASSERT_NE(gui, nullptr);
    auto saved = WorldObjectHooks::IsChangingMap;
    bool changing = true;
    // Reads the local flag by reference, so the test ends the map change by assigning false. The
    // old hook is put back at the end, before the flag is gone.
    WorldObjectHooks::IsChangingMap = [&] { return changing; };
    MapChangeSteps steps;
    // The service points at a local object and is cleared before the test returns.
    GameServices::GameStep = &steps;
    gui->OnClickAutoBtn();
    EXPECT_FALSE(gui->isAutoFight()) << "not during the map change";
    ASSERT_EQ(steps.waiting.size(), 1u) << "the start waits for the step machine's map-change end";
    changing = false;
    // A cut scene hides the main screen while the change ends: the start still comes.
    gui->gameObject()->SetActive(false);
    rt.Frames(1);
    EXPECT_FALSE(gui->isAutoFight()) << "no frame poll starts it";
    steps.EndMapChange(7);
    EXPECT_TRUE(gui->isAutoFight()) << "started when the change is over";
    gui->gameObject()->SetActive(true);
    // The same button that started the mode stops it, and with no map change going on it acts at
    // once.
    gui->OnClickAutoBtn();
    EXPECT_FALSE(gui->isAutoFight());
    GameServices::GameStep = nullptr;
    WorldObjectHooks::IsChangingMap = saved;
}

}  // namespace

TEST_F(MainScreen, MapBannerStaysHiddenInsideTheInstancesOfTypeTwenty) {
    config_tables_test::Store<T_base_instance>("InstanceContainer", "INSTANCE_ID,TYPE\n7001,20\n7002,5\n");
    Pad_MainGUI* gui = Load();
    ASSERT_NE(gui, nullptr);
    role.cid = 21;
    CopyMapData& copy = CopyMapData::Instance();
    // 7001 is the table's row of type 20. The later switch to 7002, of type 5, shows the banner
    // for the same role and map, so the type alone makes the difference.
    copy.CurrentInstanceID = 7001;
    gui->ShowChangeMapTip(3);
    EXPECT_FALSE(gui->ChangeMapObj->activeSelf());
    // The key is a prefix followed by the role id and the map id, 21 and 3. Had the suppressed
    // banner been stored as seen, it wouldn't appear once the role is outside.
    EXPECT_FALSE(engine::Settings::HasKey("ChangeMapTip213")) << "not counted as seen";
    copy.CurrentInstanceID = 7002;
    gui->ShowChangeMapTip(3);
    EXPECT_TRUE(gui->ChangeMapObj->activeSelf());
    // The copy data is a singleton that outlives the test, so the instance id is put back to 0.
    copy.CurrentInstanceID = 0;
}

// One situation for the grab offer: the role's level, the packets already grabbed, the player's
// setting for offers, and whether the offer should appear.
struct RedPacketCase {
    uint32_t level;
    int32_t grabbed;
    bool offersOn;
    bool shown;
};

TEST_F(MainScreen, RedPacketOfferFollowsLevelSettingAndGrabsLeft) {
    // Sets the number of grabs to 3, which the cases below lean on: with 3 grabbed none is left,
    // with 2 there is one.
    config_tables_test::Store<T_base_common_constant>("CommonConstantContainer", "KEY,VALUE\n1623,3\n");
    Pad_MainGUI* gui = Load();
    ASSERT_NE(gui, nullptr);
    ASSERT_FALSE(gui->redPacketAllTips.empty());
    engine::Ref<engine::GameObject> offer = gui->redPacketAllTips[0];
    Pad_RedPacketData* data = Pad_RedPacketData::Get();
    ASSERT_NE(data, nullptr);
    Com::Message::S_SEND_REDPACKET msg;
    msg.set_packetid(4);
    msg.set_id(900);
    msg.mutable_playermsg()->set_name("送礼人");
    const RedPacketCase cases[] = {
        {15, 3, true, false}, {15, 2, true, true}, {14, 0, true, false}, {20, 0, false, false}};
    for (const RedPacketCase& c : cases) {
        // The offer is moved out before each case, so a result can't be carried over from the one
        // before.
        UtilityTools::MoveOutOrBack(offer, false);
        role.level = c.level;
        data->hongbaoNum = c.grabbed;
        data->ShowMainRedPacket = c.offersOn;
        gui->ReceiveRedPacketTips(&msg);
        EXPECT_EQ(!UtilityTools::isMoveOutOrInActive(offer), c.shown) << c.level << " " << c.grabbed << " " << c.offersOn;
    }
    // A bought privilege adds grabs.
    Pad_ShoppingMallData::Instance()->UpdatePrivilege("0,0,1");
    // 3 grabbed was refused in the first case above. With the privilege the same numbers leave a
    // grab, so the offer shows.
    role.level = 15, data->hongbaoNum = 3, data->ShowMainRedPacket = true;
    UtilityTools::MoveOutOrBack(offer, false);
    gui->ReceiveRedPacketTips(&msg);
    EXPECT_TRUE(!UtilityTools::isMoveOutOrInActive(offer));
    Pad_ShoppingMallData::Instance()->UpdatePrivilege("0,0,0");

    // Another packet kind leaves the offer; its own kind moves it out.
    gui->UpdateRedPackeShow(5);
    EXPECT_TRUE(!UtilityTools::isMoveOutOrInActive(offer));
    gui->UpdateRedPackeShow(4);
    EXPECT_FALSE(!UtilityTools::isMoveOutOrInActive(offer));
}

TEST_F(MainScreen, RedPacketTapOpensTheGrabTipAndALaterOfferReplacesTheDelay) {
    config_tables_test::Store<T_base_common_constant>("CommonConstantContainer", "KEY,VALUE\n1623,3\n");
    engine::Ref<engine::GameObject> robGo = engine::GameObject::Create("ToolRobPacket");
    engine::Ref<RobPacket> rob = robGo->AddComponent<RobPacket>();
    // Set before the screen is made. The reference is emptied at the end so that the tips layer
    // lets go of the object.
    tips.ToolRobPacket = rob;
    Pad_MainGUI* gui = Load();
    ASSERT_NE(gui, nullptr);
    engine::Ref<engine::GameObject> offer = gui->redPacketAllTips[0];
    Com::Message::S_SEND_REDPACKET first;
    first.set_packetid(4);
    first.set_id(900);
    first.mutable_playermsg()->set_name("甲");
    gui->ReceiveRedPacketTips(&first);
    ASSERT_TRUE(!UtilityTools::isMoveOutOrInActive(offer));
    // 3 s later a second packet: its own 5 s replace what was left of the first one's.
    rt.Frames(150, 0.02f);
    Tavik::Util::FrameTimerHeap::Tick();
    // Copies the first packet and changes only its id and the sender. Kind 4 stays, which is why
    // PacketID is still 4 after the tap.
    Com::Message::S_SEND_REDPACKET second = first;
    second.set_id(901);
    second.mutable_playermsg()->set_name("乙");
    gui->ReceiveRedPacketTips(&second);
    // 105 frames of 0.02 s are 2.1 s, which puts this 5.1 s after the first offer and only 2.1 s
    // after the second. The 135 frames that follow lead to 4.8 s after the second and the last 15
    // to 5.1 s.
    rt.Frames(105, 0.02f);
    Tavik::Util::FrameTimerHeap::Tick();
    EXPECT_TRUE(!UtilityTools::isMoveOutOrInActive(offer)) << "5.1 s after the first: its delay was replaced";
    rt.Frames(135, 0.02f);
    Tavik::Util::FrameTimerHeap::Tick();
    EXPECT_TRUE(!UtilityTools::isMoveOutOrInActive(offer)) << "4.8 s after the second";
    rt.Frames(15, 0.02f);
    Tavik::Util::FrameTimerHeap::Tick();
    EXPECT_FALSE(!UtilityTools::isMoveOutOrInActive(offer)) << "moved out by the second offer's timer";

    // The tap grabs the packet the offer showed last.
    gui->ReceiveRedPacketTips(&second);
    // Calls the click handler directly, without a camera or a touch. The tap must take the id of
    // the second packet, 901, and not that of the first.
    UIEventListener::Get(offer)->onClick(offer);
    EXPECT_FALSE(!UtilityTools::isMoveOutOrInActive(offer));
    EXPECT_TRUE(rob->shown);
    EXPECT_EQ(rob->Id, 901);
    EXPECT_EQ(rob->PacketID, 4);
    ASSERT_TRUE(rob->playerMsg);
    EXPECT_EQ(rob->playerMsg->name(), "乙");
    tips.ToolRobPacket = {};
}

TEST_F(MainScreen, OwnUnsentRedPacketTipFollowsTheRedPacketInfoAndItsTapOpensTheOwnPackets) {
    config_tables_test::Store<T_base_redpacket_info>(
        "RedpacketInfoContainer", "PACKET_ID,PACKET_DIVISION,PACKET_TYPE,PACKET_NAME,RECEIVE,PACKET_INFO,ROBOT\n1,1,1,a,-1,,\n");
    Pad_RedPacketData* data = Pad_RedPacketData::Get();
    ASSERT_NE(data, nullptr);
    // The data object is shared, so the list is emptied before it is built again from the single
    // row stored above.
    data->AllHongBaoList.clear();
    data->LoadRedPacketData();
    Pad_MainGUI* gui = Load();
    ASSERT_NE(gui, nullptr);
    ASSERT_EQ(gui->redPacketAllTips.size(), 2u) << "the grab offer and the own-packet tip";
    engine::Ref<engine::GameObject> own = gui->redPacketAllTips[1];
    ASSERT_TRUE(own);
    EXPECT_TRUE(UtilityTools::isMoveOutOrInActive(own)) << "parked until red-packet information arrives";

    constexpr uint16_t kCheckRedPacketTips = 39214, kShowPadRedPacket = 39021;
    // Stands in for the red packet panel on the bus. It sorts the two messages by their holder
    // type: three values ask for the panel to open and bring a follow-up action, a single bool
    // asks for the player's own page.
    struct Opens : CorvEventFrame::KrellBase {
        void ProcessEvent(CorvEventFrame::MsgBase& m) override {
            if (auto* t = dynamic_cast<MsgThreeParam<bool, bool, std::function<void()>>*>(&m))
                shown.push_back({t->Data(), t->DataTwo(), t->DataThree()});
            else if (auto* b = dynamic_cast<MsgOneParam<bool>*>(&m))
                rolePage.push_back(b->Data());
        }
        struct Show {
            bool show, back;
            std::function<void()> then;
        };
        std::vector<Show> shown;
        std::vector<bool> rolePage;
    } bus;
    static constexpr uint16_t kIds[] = {kShowPadRedPacket, uint16_t(PadRedPacketEvents::ShowRolePacketPanel)};
    CorvEventFrame::UIBase::RegistSelf(&bus, kIds);

    // Sent over the bus and not by calling the screen, so the screen's registration for this id is
    // tested as well.
    PostUi(kCheckRedPacketTips);
    EXPECT_FALSE(UtilityTools::isMoveOutOrInActive(own)) << "kind 1 is held and not sent";
    UIEventListener::Get(own)->onClick(own);
    ASSERT_EQ(bus.shown.size(), 1u);
    EXPECT_TRUE(bus.shown[0].show);
    EXPECT_FALSE(bus.shown[0].back);
    ASSERT_TRUE(bus.shown[0].then);
    // The test runs the follow-up itself, as the panel would after opening. Only then may the
    // message for the own page arrive; at the tap there is just the one request to open.
    bus.shown[0].then();
    EXPECT_EQ(bus.rolePage, std::vector<bool>{true}) << "the panel turns to the player's own packets";

    // Marks kind 1 as sent, after which nothing is left to remind the player of.
    data->SetAllHongBaoList(1);
    PostUi(kCheckRedPacketTips);
    EXPECT_TRUE(UtilityTools::isMoveOutOrInActive(own)) << "sent: parked again";
    CorvEventFrame::UIBase::UnRegistSelf(&bus, kIds);
    data->AllHongBaoList.clear();
}

// Every shortcut is a method of the screen with its own slot: the by-name call a template's button
// makes runs a fix in that slot instead of the shortcut's link, and the app icons' taps go the same way.
TEST_F(MainScreen, EachShortcutMethodRunsAFixInItsOwnSlot) {
    Pad_MainGUI* gui = Load();
    ASSERT_NE(gui, nullptr);
    // The hook is shared by the whole process and the new one captures the local list, so the old
    // hook is restored before the list goes out of scope.
    auto saved = PadHost::Linkfun;
    std::vector<std::string> links;
    PadHost::Linkfun.Set(
        [&links](const std::string& link, PadLinkHook::Action, PadConst::OpenUiType) {
            links.push_back(link);
            return true;
        },
        [&links](int row, PadLinkHook::Action, PadConst::OpenUiType) {
            links.push_back(std::to_string(row));
            return true;
        });
    // Guards the loop against passing because the table of shortcuts is empty or has shrunk.
    ASSERT_GT(Pad_MainGUI::kShortcutOps.size(), 60u);
    for (const Pad_MainGUI::ShortcutOp& op : Pad_MainGUI::kShortcutOps) {
        // Slot names join the class, the method and the signature: for a method OnClickPingBi the
        // slot is "__Pad_MainGUI__OnClickPingBi_Void__Delegate".
        const std::string slot = std::string("__Pad_MainGUI__") + op.name + "_Void__Delegate";
        SCOPED_TRACE(slot);
        std::vector<void*> callers;
        ASSERT_TRUE(hotfix::FillSlot<void(void*)>(slot, [&callers](void* self) { callers.push_back(self); }));
        links.clear();
        const bool called = gui->CallMethod(op.name);
        // Emptied before the checks and before the next round, since the function in the slot
        // refers to this round's callers list.
        hotfix::ClearSlot(slot);
        EXPECT_TRUE(called);
        // Exactly one call, with the screen itself as its argument. That is how a fix gets at the
        // panel it replaces a method of.
        EXPECT_EQ(callers, std::vector<void*>{static_cast<void*>(gui)});
        // The text after the check is evaluated only when the check fails, that is when links
        // holds something, so front() is never called on an empty list.
        EXPECT_TRUE(links.empty()) << "the replaced shortcut opens nothing: " << links.front();
    }
    // Without a fix the card shortcut opens the card panel from the head menu.
    links.clear();
    gui->OnClickCard();
    PadHost::Linkfun = saved;
    EXPECT_EQ(links, std::vector<std::string>{"openui_card"});
}

// The small function panel's block button takes a finger and runs whatever a hot-fix script
// put in its patch slot (the button has no action of its own).
TEST_F(MainScreen, TheBlockButtonOfTheSmallPanelRunsItsPatchSlot) {
    Pad_MainGUI* gui = Load();
    ASSERT_NE(gui, nullptr);
    engine::Ref<engine::Transform> button = go_->transform()->Find("Group7/AllBtn/SmallFunctionPanle/PingBiBtn");
    ASSERT_TRUE(button) << "no block button in the small function panel";
    // A tap is matched against colliders, so without one the button could be seen but not pressed.
    EXPECT_TRUE(button->gameObject()->GetComponent<engine::BoxCollider>());
    constexpr const char* kSlot = "__Pad_MainGUI__OnClickPingBi_Void__Delegate";
    std::vector<void*> callers;
    ASSERT_TRUE(hotfix::FillSlot<void(void*)>(kSlot, [&callers](void* self) { callers.push_back(self); }));
    // The button lies in the part of group 7 that belongs to the all-buttons mode, so the mode is
    // opened first and given some frames to settle before the tap.
    gui->OnShowAllBtn();
    rt.Frames(10);
    const bool tapped = UICamera::TapObject(button->gameObject());
    hotfix::ClearSlot(kSlot);
    EXPECT_TRUE(tapped);
    EXPECT_EQ(callers, std::vector<void*>{static_cast<void*>(gui)});
}

// The zero-price entry wears its offer type's picture on the icon and on every state of its
// button; a type below 1 or an ended time leaves the icon as it was.
TEST_F(MainScreen, ZeroBuyEntryWearsItsTypesPictureInEveryButtonState) {
    Pad_MainGUI* gui = Load();
    ASSERT_NE(gui, nullptr);
    ASSERT_GT(gui->APPIcon.size(), 52u);
    const engine::Ref<engine::GameObject> icon = gui->APPIcon[52];
    ASSERT_TRUE(icon);
    const engine::Ref<UIButton> button = icon->GetComponent<UIButton>();
    ASSERT_TRUE(button) << "the entry icon has no button";
    const int64_t now = TimerManager::Main().GetServerSeconds();
    struct Case {
        int64_t end;
        int type;
        const char* sprite;
    };
    // The order of the cases matters. The first sets picture 3, the next two must leave it (type
    // 0, then a time already past), and the last proves that a valid offer can still change it to
    // 2.
    for (const Case& c : {Case{now + 60, 3, "newserver_3"}, Case{now + 60, 0, "newserver_3"}, Case{-5, 2, "newserver_3"},
                          Case{now + 30, 2, "newserver_2"}}) {
        gui->SetZeroBuyEnd(c.end, c.type);
        EXPECT_EQ(icon->GetComponent<UISprite>()->spriteName(), c.sprite) << c.type;
        // The button swaps pictures by state. If only the icon were changed, the first press or
        // hover would bring the old picture back.
        EXPECT_EQ(button->normalSprite(), c.sprite) << c.type;
        EXPECT_EQ(button->pressedSprite, c.sprite) << c.type;
        EXPECT_EQ(button->hoverSprite, c.sprite) << c.type;
    }
}

TEST_F(MainScreen, LuckyBagShowsWhileItsBagRunsAndCountsDownToItsEnd) {
    Pad_MainGUI* gui = Load();
    ASSERT_NE(gui, nullptr);
    Pad_LuckyBagData* bag = Pad_LuckyBagData::Get();
    ASSERT_NE(bag, nullptr);
    // The discount of the player's tier (bag 11, any level) was drawn and runs 90 s more.
    config_tables_test::Store<T_base_lucky>("LuckyContainer", "ID,LUCKY_ID,LEVEL,DIAMOND,DISCOUNT\n1,11,-1,888,\"10;7\"\n");
    bag->CurID = 11;
    bag->CurDiscount = 7;
    const int32_t now = TimerManager::Main().GetServerSeconds();
    // The end is an absolute server time in seconds, and the screen takes it over unchanged for
    // its countdown. A second in the past is enough to hide the entry and set the stored time back
    // to 0.
    bag->CurEndTime = now + 90;
    gui->CheckLuckyBag();
    EXPECT_TRUE(gui->LuckyBag->activeSelf());
    EXPECT_EQ(gui->_luckyendtime, now + 90);
    bag->CurEndTime = now - 1;
    gui->CheckLuckyBag();
    EXPECT_FALSE(gui->LuckyBag->activeSelf());
    EXPECT_EQ(gui->_luckyendtime, 0);
}

TEST_F(MainScreen, AuctionEntryCopiesTheBatchInOrderAndTheSaleSelectsTheOpenAuction) {
    engine::Ref<engine::GameObject> saleGo = engine::GameObject::Create("ToolPublicSale");
    engine::Ref<UIToolPublicSale> sale = saleGo->AddComponent<UIToolPublicSale>();
    tips.ToolPublicSale = sale;
    Pad_MainGUI* gui = Load();
    ASSERT_NE(gui, nullptr);
    Pad_BossData& boss = Pad_BossData::Instance();
    boss.BossAuctionInfo.Clear();
    // The ids are deliberately out of numeric order, so that sorting by id would show. Auction 30
    // comes first but has state 2, while 10 and 20 have state 1.
    for (auto [id, state] : {std::pair{30, 2}, std::pair{10, 1}, std::pair{20, 1}}) {
        auto info = std::make_shared<AuctionInfo>();
        info->AuctionID = id;
        info->State = state;
        boss.BossAuctionInfo.Set(id, info);
    }
    gui->StartAuction();
    EXPECT_TRUE(!UtilityTools::isMoveOutOrInActive(gui->AuctionBtn));
    ASSERT_EQ(gui->BossAuctionInfoList.size(), 3u);
    EXPECT_EQ(gui->BossAuctionInfoList[0]->AuctionID, 30) << "in the order the batch arrived";
    EXPECT_TRUE(saleGo->activeSelf());
    ASSERT_TRUE(sale->current);
    // The first in the batch is 30, but its state is 2, so the sale goes on to 10, the first one
    // with state 1.
    EXPECT_EQ(sale->current->AuctionID, 10);

    // A reconnection: the entry closes, the known states are taken over, the entry opens again.
    Recorder screen;
    static constexpr uint16_t kAuction[] = {39182, 39183};
    CorvEventFrame::UIBase::RegistSelf(&screen, kAuction);
    // Auction 10 is known and takes over state 2, while 99 isn't among the stored ones. The two
    // recorded ids give the order, first the close message 39183 and then the open message 39182.
    boss.ApplyReconnectAuctionStates({{10, 2}, {99, 1}});
    EXPECT_EQ(screen.ids, (std::vector<uint16_t>{39183, 39182}));
    EXPECT_EQ((*boss.BossAuctionInfo.Find(10))->State, 2);
    screen.ids.clear();
    boss.ApplyReconnectAuctionStates({});
    EXPECT_EQ(screen.ids, std::vector<uint16_t>{39183}) << "no states: the entry stays closed";
    CorvEventFrame::UIBase::UnRegistSelf(&screen, kAuction);

    gui->ShutDownAuction();
    EXPECT_FALSE(!UtilityTools::isMoveOutOrInActive(gui->AuctionBtn));
    EXPECT_FALSE(saleGo->activeSelf());
    boss.BossAuctionInfo.Clear();
    tips.ToolPublicSale = {};
}

TEST_F(MainScreen, StrongerButtonFollowsItsMenuAndItsRedDot) {
    Pad_MainGUI* gui = Load();
    ASSERT_NE(gui, nullptr);
    Pad_StrongerData* stronger = Pad_StrongerData::Get();
    ASSERT_NE(stronger, nullptr);
    int refreshed = 0;
    config_tables_test::Store<T_base_stronger>("StrongerContainer", "ID,TYPE,SUBTYPE,LEVEL\n9,1,1,-1\n");
    const auto savedScorers = Pad_StrongerData::FightValueScorers;
    // Puts a scorer in place that counts its calls and returns a fixed value, so the test can tell
    // both whether the scores were recomputed and whether the result was stored.
    Pad_StrongerData::SetScorer(Pad_StrongerData::StrongerType::Mounts, [&refreshed](PadData_base&) {
        ++refreshed;
        return 4200;
    });
    engine::Settings::DeleteKey("StrongerRed");  // the guide not opened today
    engine::Ref<engine::Transform> redAt = gui->WanaBeStrong->transform()->Find("Red");
    ASSERT_TRUE(redAt);
    engine::Ref<engine::GameObject> red = redAt->gameObject();
    red->SetActive(false);
    // The guide's menu still locked: the button hides and nothing is recomputed.
    PadHost::CheckOpenCondition = [](const std::string&) { return PadHost::OpenCondition{30, 0}; };
    gui->SetStrongerShow();
    EXPECT_FALSE(gui->WanaBeStrong->activeSelf());
    EXPECT_EQ(refreshed, 0);
    PadHost::CheckOpenCondition = [](const std::string&) { return PadHost::OpenCondition{}; };
    gui->SetStrongerShow();
    EXPECT_TRUE(gui->WanaBeStrong->activeSelf());
    EXPECT_TRUE(red->activeSelf()) << "the guide's first red dot";
    EXPECT_EQ(refreshed, 1);
    // Row 9 of the table has type 1 and gets its value from the scorer set above, 4200.
    EXPECT_EQ(stronger->GetFightNum(9), 4200);
    // With this flag set the button stays and only the dot goes, so the dot is tied to the day's
    // first visit and not to the scores.
    stronger->firstStrongerRed = true;  // the guide was shown today
    gui->SetStrongerShow();
    EXPECT_FALSE(red->activeSelf()) << "no second red dot on the same day";
    PadHost::CheckOpenCondition = nullptr;
    gui->InitOtherData();
    EXPECT_GE(refreshed, 2) << "the delayed step after enabling recomputes the scores";
    // The replaced scorer refers to the local counter, so the saved scorers must be back before
    // the test ends.
    Pad_StrongerData::FightValueScorers = savedScorers;
    engine::Settings::DeleteKey("StrongerRed");
}

TEST_F(MainScreen, FirstBuffCountAsksTheBagForItsHighQualityScanOnce) {
    Pad_MainGUI* gui = Load();
    ASSERT_NE(gui, nullptr);
    // Renewed before the reference is taken, so the test works on a bag that no earlier test has
    // filled.
    BagPacks::Renew();
    BagPacks& bags = BagPacks::Instance();
    // The equipment counts as loaded while the flag for item buffers is still off. One count of
    // the buffs has to turn that flag on and leave the bag marked as checked.
    bags._haveLoadEquip = true;
    bags.HaveLoadItemBuffer(false);
    bags.BagItemPackIndexs.Set(1, BagItem::Create(BagItemType::Generic, 0));
    gui->UpdateBuffCount();
    EXPECT_TRUE(bags.HaveLoadItemBuffer());
    EXPECT_TRUE(bags.HaveChecked());
    BagPacks::Renew();
}

TEST_F(MainScreen, TreasureHuntTipShowsTheHeldHuntAndHidesWithoutOne) {
    config_tables_test::Store<T_base_daily_task>("DailyTaskContainer",
                                                 "DAILY_TASK_ID,TYPE,FUN_TYPE,TARGET_NPC_ID\n95001,15,70,3\n");
    Pad_MainGUI* gui = Load();
    ASSERT_NE(gui, nullptr);
    MissionData& missions = MissionData::Instance();
    PlayerTaskData hunt;
    hunt.TaskID = 95001;
    // The hunt is held in an optional: assigning stores a copy of the task, and reset below stands
    // for having no hunt.
    missions.mTanBaoTask = hunt;
    gui->UpdateTanBaoTip();
    EXPECT_TRUE(gui->TanBaoTip->activeSelf());
    EXPECT_EQ(gui->TanBaoTitle->text(), common::GameTexts::Language("TaskName", "95001"));
    EXPECT_NE(gui->TanBaoDes->text().find("[/url]"), std::string::npos) << "the goal is a link that runs the hunt";
    missions.mTanBaoTask.reset();
    gui->UpdateTanBaoTip();
    EXPECT_FALSE(gui->TanBaoTip->activeSelf());
}

TEST_F(MainScreen, AuctionBatchAsksAlongItsChainAndOpensTheEntryAfterTheLast) {
    Pad_MainGUI* gui = Load();
    ASSERT_NE(gui, nullptr);
    Pad_BossData& boss = Pad_BossData::Instance();
    // The index counter belongs to a shared object and keeps growing from test to test, so the
    // results are compared with its value at the start and not with 0.
    const int32_t firstIndex = boss._tempIndex;
    sent.clear();
    Com::Message::S_BOSS_AUCTIONID_LIST list;
    boss.StartAuctionBatch(list);
    EXPECT_TRUE(sent.empty()) << "an empty list asks for nothing";
    list.add_auctionid(10);
    list.add_auctionid(20);
    boss.StartAuctionBatch(list);
    // Two auctions are listed but only one request goes out. The second is sent when the answer to
    // the first arrives and names 20 as the next.
    ASSERT_EQ(sent, std::vector<std::string>{"Com.Message.C_GET_AUCTION"});
    Com::Message::S_GET_AUCTION a;
    a.set_auctionid(10);
    a.set_state(1);
    a.set_nextauctionid(20);
    boss.SetAuctionBidInfo(a);
    EXPECT_EQ(sent.size(), 2u) << "the next auction is asked for";
    EXPECT_TRUE(UtilityTools::isMoveOutOrInActive(gui->AuctionBtn)) << "not before the batch's last";
    a.set_auctionid(20);
    // A next id of 0 ends the chain. No further request follows, and the entry opens with both
    // auctions in the order they were answered.
    a.set_nextauctionid(0);
    boss.SetAuctionBidInfo(a);
    EXPECT_EQ(sent.size(), 2u);
    EXPECT_FALSE(UtilityTools::isMoveOutOrInActive(gui->AuctionBtn));
    ASSERT_EQ(gui->BossAuctionInfoList.size(), 2u);
    EXPECT_EQ(gui->BossAuctionInfoList[0]->Index, firstIndex);
    EXPECT_EQ(gui->BossAuctionInfoList[1]->Index, firstIndex + 1);
    boss.BossAuctionInfo.Clear();
}

// Q opens the dice game and O asks for the surroundings again only with the developer's keys.
TEST_F(MainScreen, TheDebugKeysQAndOActOnlyWithTheDevelopersSetting) {
    Pad_MainGUI* gui = Load();
    ASSERT_NE(gui, nullptr);
    // The input state is shared, so it is cleared before the simulated keys are installed and
    // again at the end, leaving no key pressed for other tests.
    engine::Input::Reset();
    engine::Input::Install();
    std::vector<std::string> links;
    PadHost::Linkfun = [&links](const std::string& l, PadConst::OpenUiType) { links.push_back(l); };
    for (const bool on : {false, true}) {
        SCOPED_TRACE(on);
        SystemSettingController::DebugKeys = on;
        links.clear();
        sent.clear();
        for (engine::KeyCode key : {engine::KeyCode::Q, engine::KeyCode::O}) {
            // Each key is held for one frame and released for one, so that the panel sees a
            // separate press for Q and for O.
            engine::Input::SimulateKeyDown(key);
            rt.Frames(1);
            engine::Input::SimulateKeyUp(key);
            rt.Frames(1);
        }
        EXPECT_EQ(links, on ? std::vector<std::string>{"openui_playcraps"} : std::vector<std::string>{});
        int asks = 0;
        // Adds 1 for each matching name. Other requests may go out during these frames and aren't
        // counted.
        for (const std::string& m : sent) asks += m == "Com.Message.C_REQ_AROUND_DATA";
        EXPECT_EQ(asks, on ? 1 : 0);
    }
    SystemSettingController::DebugKeys = false;
    engine::Input::Reset();
}

// Every caption the main screen writes by name from its language rows has its label in the
// template, and the left tabs shown in an instance wear theirs in the dump.
TEST_F(MainScreen, TheCaptionsTheScreenWritesByNameSitOnTheirLabels) {
    Pad_MainGUI* gui = Load();
    ASSERT_NE(gui, nullptr);
    struct Row {
        const char *label, *group, *key;
    };
    // The later loop picks rows 7, 8 and 9 by index, the three toggle captions. Inserting or
    // moving rows above them means changing those numbers too.
    static constexpr Row kRows[] = {
        {"ChatSetTitle", "chat", "ChatSetTitle"}, {"ChatSetshijie", "chat", "LeftTog2"},
        {"ChatSetjuntuan", "chat", "LeftTog3"}, {"ChatSetduiwu", "chat", "LeftTog4"},
        {"ChatSetxitong", "chat", "LeftTog5"}, {"ChatSetlaba", "chat", "LeftTog6"},
        {"ChatSetConfirm", "common", "confirm"}, {"BattleTipsToggleLab", "maingui", "score"},
        {"BossHurtRankToggleLab", "maingui", "bang"}, {"MszcTipsToggleLab", "maingui", "message"},
        {"WeiZuDuilab", "maingui", "weizudui"}, {"LeftChuangJian", "maingui", "chuangjian"},
        {"LeftChaKan", "maingui", "chakan"}, {"VoiceAnimTitle", "chat", "VoiceTitle"},
        {"VoiceAnimDes", "chat", "VoiceTips"}, {"TanbaoFunBtn", "maingui", "TanbaoFunBtn"},
        {"MarryChairBtnLab", "Marry", "StandUp"}};
    for (const Row& r : kRows) {
        engine::Ref<engine::Transform> t = gui->transform()->FindDeep(r.label);
        ASSERT_TRUE(t) << r.label;
        // The name may belong to the label itself or to a parent of it, and either may be
        // inactive, so the search takes in children and inactive objects.
        engine::Ref<UILabel> l = t->gameObject()->GetComponentInChildren<UILabel>(true);
        ASSERT_TRUE(l) << r.label;
        EXPECT_EQ(l->text(), common::GameTexts::Language(r.group, r.key)) << r.label;
    }
    for (const char* tab : {"BattleTipsToggle", "BossHurtRankToggle", "MszcTipsToggle"}) {
        engine::Ref<engine::Transform> t = gui->transform()->FindDeep(tab);
        ASSERT_TRUE(t) << tab;
        // These tabs are switched on by hand before the dump is taken, so that their captions can
        // be looked up in it.
        t->gameObject()->SetActive(true);
    }
    const std::string dump = engine::ScreenDump::Render();
    for (const Row& r : {kRows[7], kRows[8], kRows[9]}) {
        // In the dump a node's line ends with its name and a slash, and its widgets follow on the
        // next line. Including the line break keeps a longer name from matching.
        const std::string want = std::string(r.label) + "/\n";
        const size_t at = dump.find(want);
        ASSERT_NE(at, std::string::npos) << r.label << "\n" << dump;
        // The search for a line break starts at the name, so it finds the end of that line, and
        // one step further the next line begins. That line alone is searched for the caption.
        const size_t line = dump.find('\n', at) + 1;
        EXPECT_NE(dump.substr(line, dump.find('\n', line) - line)
                      .find("label \"" + common::GameTexts::Language(r.group, r.key) + "\""),
                  std::string::npos)
            << r.label << "\n" << dump;
    }
}

// The reserve-health icon pulses while the pool is at or under 3,000,000 and rests at its size
// once the pool is above it.
TEST_F(MainScreen, TheReserveIconPulsesWhileThePoolIsLow) {
    Pad_MainGUI* gui = Load();
    ASSERT_NE(gui, nullptr);
    ASSERT_TRUE(gui->HpReserveObj && gui->HpReserveTween);
    const engine::Ref<engine::Transform> icon = gui->HpReserveObj->transform();
    role.BloodPool = 1000000;
    gui->UpDataReserveHp();
    float largest = 1.0f;
    // The pulse grows and shrinks, so a single reading could fall on its rest size. The largest
    // scale over 20 frames of 0.05 s, 1 s in all, is kept instead.
    for (int i = 0; i < 20; ++i) {
        rt.Frames(1, 0.05f);
        largest = std::max(largest, icon->localScale().x);
    }
    EXPECT_GT(largest, 1.1f) << "the low pool's pulse grows the icon";
    role.BloodPool = 20000000;
    // The pool is read only when this is called. Changing role.BloodPool alone would leave the
    // pulse running.
    gui->UpDataReserveHp();
    rt.Frames(10, 0.05f);
    EXPECT_FLOAT_EQ(icon->localScale().x, 1.0f) << "a full pool rests the icon";
    EXPECT_FALSE(gui->HpReserveTween->enabled());
}

// The side widgets as the template ships them: each rides its group by an anchor on its left
// edge, a notched screen moves the left ones 100 to the right and the right ones 100 to the
// left, and they follow their anchors while the screen shows and stop once it hides. The right
// area is the skill pad: sitting on the couple's chair fades it while the stand-up button, beside
// the auto-play buttons, stays to be tapped.
TEST_F(MainScreen, ANotchedScreenMovesTheSideWidgetsInFromTheNotch) {
    // The widget is named by a pointer to member, so one table serves the fresh panel that each
    // round of the loop makes.
    struct Side {
        engine::Ref<UIWidget> Pad_MainGUI::*field;
        const char* path;
        float plainX;
        float shift;
    };
    const Side sides[] = {{&Pad_MainGUI::leftarea, "Group5/LeftAllInfon", -470, 100},
                          {&Pad_MainGUI::rightarea, "SkillArea/SkillPad", 0, -100},
                          {&Pad_MainGUI::upAppWgt, "Group3/Grids", 0, -100},
                          {&Pad_MainGUI::leftMainAppWgt, "Group0/HeadInfo", -460, 100},
                          {&Pad_MainGUI::rightMainAppWgt, "Group3/Folding", 0, -100}};
    for (bool notch : {false, true}) {
        SCOPED_TRACE(notch);
        // Set before Load, because the shift is applied while the screen is being created.
        PadHost::isAppleX = notch;
        Pad_MainGUI* gui = Load();
        ASSERT_NE(gui, nullptr);
        rt.Frames(2);
        ASSERT_EQ(gui->needUpdateAnchors.size(), std::size(sides));
        for (size_t i = 0; i < std::size(sides); ++i) {
            const Side& s = sides[i];
            SCOPED_TRACE(s.path);
            UIWidget* w = (gui->*s.field).get();
            ASSERT_NE(w, nullptr);
            EXPECT_EQ(w->gameObject().get(), gui->transform()->Find(s.path)->gameObject().get());
            EXPECT_EQ(gui->needUpdateAnchors[i].get(), w->gameObject().get());
            // The left area, for example, stands at -470 on a plain screen and at -470 + 100 =
            // -370 on a notched one.
            EXPECT_FLOAT_EQ(w->transform()->localPosition().x, s.plainX + (notch ? s.shift : 0.f));
            EXPECT_EQ(w->updateAnchors, UIRect::AnchorUpdate::OnUpdate) << "follows while the screen shows";
        }
        // Seated: the skill pad fades out, the stand-up button shows at full strength.
        ASSERT_TRUE(gui->MarryChairBtn);
        gui->ShowTouchControlAlpha(false);
        rt.Frames(1);
        EXPECT_FLOAT_EQ(gui->rightarea->finalAlpha(), 0.f);
        EXPECT_TRUE(gui->MarryChairBtn->activeInHierarchy());
        engine::Ref<UIWidget> chair = gui->MarryChairBtn->GetComponent<UIWidget>();
        ASSERT_TRUE(chair);
        EXPECT_FLOAT_EQ(chair->finalAlpha(), 1.f) << "the stand-up button lies outside the faded area";
        gui->ShowTouchControlAlpha(true);
        EXPECT_FLOAT_EQ(gui->rightarea->finalAlpha(), 1.f);
        EXPECT_FALSE(gui->MarryChairBtn->activeSelf());

        // Hiding goes in two steps. First the widgets stop following their anchors, then the
        // groups slide out. A widget that still followed would be held at the screen's edge
        // instead of leaving with its group.
        gui->OnMainGuiHideBegin();
        for (const Side& s : sides) EXPECT_EQ((gui->*s.field)->updateAnchors, UIRect::AnchorUpdate::OnStart) << s.path;
        gui->ShowMainGuiParts(false, nullptr);
        rt.Frames(2);
        // The position is local to the group, so it stays as it was although the group itself has
        // moved out.
        EXPECT_FLOAT_EQ(gui->leftarea->transform()->localPosition().x, -470 + (notch ? 100.f : 0.f))
            << "the widget rides its group out";
        // Each round makes its own screen, so the old one is destroyed here. Emptying go_ keeps
        // TearDown from destroying it a second time.
        engine::DestroyImmediate(engine::Ref<engine::Object>(go_));
        go_ = {};
        Pad_MainGUI::SetInstance(nullptr);
    }
    PadHost::isAppleX.Reset(false);
}
