// The main screen's boss bar, skill area, chat box, escort box, treasure-hunt text and the
// nodes they find in the panel's template.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "common/TimerManager.h"
#include "common/UtilityTools.h"
#include "config/tables/T_base_daily_task.h"
#include "config/tables/T_base_map.h"
#include "config/tables/T_base_biaoqing.h"
#include "config/tables/T_base_common_constant_ext.h"
#include "config/tables/T_base_general.h"
#include "config/tables/T_base_npc.h"
#include "config/tables/T_base_transform.h"
#include "config_tables/TableFixture.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/io/Device.h"
#include "engine/io/Files.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/Transform.h"
#include "engine/template/Template.h"
#include "features/mainui/Pad_MainGUI.h"
#include "hotfix/FillSlot.h"
#include "features_mainui/MainGuiTemplate.h"
#include "features/task/screens/missionTemplate.h"
#include "ui/TipsIconType.h"
#include "features/mainui/tempTipIcon.h"
#include "features/bag/BagPacks.h"
#include "features/holyequip/Pad_HolyEquipData.h"
#include "features/instance/CopyMapData.h"
#include "features/shop/ShopHandlers.h"
#include "features/shop/UIToolPublicSale.h"
#include "features/artifact/Pad_ShenQiData.h"
#include "features/lottery/Pad_TreasureData.h"
#include "features/role/RoleInfo.h"
#include "features/social/ChatData.h"
#include "features/social/Pad_Emoticon.h"
#include "features/social/template_mainchat.h"
#include "features/task/PlayerTaskData.h"
#include "features/transform/Pad_TransformData.h"
#include "features/tutorial/missionChapter.h"
#include <google/protobuf/message.h>

#include "net/NetworkManager.h"
#include "resources/downloads/LoadResPanelState.h"
#include "ui/PadDataManager.h"
#include "ui/UIToolTipManager.h"
#include "ui/tips/FeatureTipCalls.h"
#include "uikit/TweenPosition.h"
#include "uikit/UIButton.h"
#include "uikit/UICamera.h"
#include "uikit/UIEventListener.h"
#include "uikit/UILabel.h"
#include "uikit/UIRoot.h"
#include "uikit/UISlider.h"
#include "uikit/UISprite.h"
#include "uikit/UIWidget.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/Health.h"
#include "world/player/PlayController.h"
#include "world/scene/MapManager.h"
#include "world/scene/ui/Pad_WorldMap.h"
#include "world/scene/TerrainWorldConfig.h"
#include "world/scene/TerrainWorldManager.h"

namespace {

// The quick-buy tip as the tips layer drives it: it keeps the action run on a purchase.
class FakeAttrBuyTip : public engine::Behaviour, public AttriBuyTipCalls {
public:
    // Nothing is bought here. The item id and the purchase action are kept, so a test can see that
    // the offer was made and decide itself when the purchase runs. An item of 0 means that no
    // offer came.
    void Show(bool, int itemID, bool, std::function<void()> shopBuyCall) override {
        item = itemID;
        buy = std::move(shopBuyCall);
    }
    int item = 0;
    std::function<void()> buy;
};

// The screen's code reaches the role, the tips layer and the network through globals. SetUp points
// them at members of this fixture, and TearDown takes them away again before those members are
// destroyed. Tests call Load for the panel and Player when the code under test needs a main
// player.
class Bars : public config_tables_test::StoredTables {
protected:
    void SetUp() override {
        // Skipping returns before the base class and the globals are set up. TearDown runs even
        // after a skip, so it repeats this condition and leaves early as well.
        if (!std::getenv("CORV_SOURCE_DIR")) GTEST_SKIP() << "no source folder";
        StoredTables::SetUp();
        // Pad data lives in a global manager. Disposing it gives every test fresh chat, transform
        // and treasure data.
        PadDataManager::DisposAll();
        role.name = "青山";
        role.level = 30;
        role.HP = role.Max_HP = 1000;
        PlayerManager::characterInfo = &role;
        UIToolTipManager::SetInstance(&tips);
        auto& h = NetSocket::NetworkManager::ClientHandle();
        // The send hook belongs to the global client handler and is kept so TearDown can put it
        // back. The replacement captures this fixture and must not outlive it.
        savedSend_ = h.OnClientSendRpcData;
        // Just the type name of a message is recorded. That is enough for Sent to count requests,
        // but their contents cannot be checked through it.
        h.OnClientSendRpcData = [this](const google::protobuf::Message& m) { sent.push_back(m.GetTypeName()); };
        // Without a current boss the boss bar hides itself on the next frame; one of the tests
        // below relies on this.
        Health::CurrentBoss = nullptr;
    }
    void TearDown() override {
        if (!std::getenv("CORV_SOURCE_DIR")) return;
        // The global instance is cleared before the object goes, so no code run by the destruction
        // can reach a dying player through it.
        if (player_) {
            PlayController::SetInstance(nullptr);
            engine::DestroyImmediate(engine::Ref<engine::Object>(player_));
        }
        if (go_) engine::DestroyImmediate(engine::Ref<engine::Object>(go_));
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = savedSend_;
        PlayerManager::characterInfo = nullptr;
        UIToolTipManager::SetInstance(nullptr);
        Pad_MainGUI::SetInstance(nullptr);
        // Both flags are static and would carry an unfinished aim into the next test.
        Pad_MainGUI::CancelSkill = Pad_MainGUI::IsShowCancelSkill = false;
        // The Linkfun hooks set by the tests capture local vectors by reference, so a hook must
        // not stay in place once its test has ended.
        PadHost::Reset();
        StoredTables::TearDown();
    }
    // Instantiates the panel from its template and runs one frame before handing it out. Returns
    // null when the template gives no object, so callers assert on the result first. The object is
    // held in go_, which TearDown destroys; a second call in one test would replace that reference
    // and leave the first panel behind.
    Pad_MainGUI* Load() {
        go_ = InstantiateMainGui();
        if (!go_) return nullptr;
        rt.Frames(1);
        return go_->GetComponent<Pad_MainGUI>().get();
    }
    // Makes the main player and registers it as the global instance. It is initial and idle, so a
    // test starts from a player who can cast. Like Load it is meant for one call a test, because
    // TearDown destroys just the object in player_.
    PlayController* Player() {
        player_ = engine::GameObject::Create("Player");
        PlayController* pc = player_->AddComponent<PlayController>().get();
        pc->IsInitial = true;
        pc->ObState = ObjectState::Idle;
        PlayController::SetInstance(pc);
        return pc;
    }
    // Counts from the start of the test, as sent is not cleared between steps. A test that repeats
    // a step compares with the count taken before it.
    int Sent(const std::string& type) const { return int(std::count(sent.begin(), sent.end(), type)); }

    // Members are destroyed in reverse order, so the runtime, declared first, outlives the object
    // references and the tips manager below it.
    engine::testing::RuntimeFixture rt;
    LoadConfigManager manager_;
    RoleInfo role;
    UIToolTipManager tips;
    std::vector<std::string> sent;
    engine::Ref<engine::GameObject> go_, player_;
    std::function<void(const google::protobuf::Message&)> savedSend_;
};

// Each bound member is turned into a bool, so an empty reference shows up as a failure. The list
// sizes matter too: other tests index HideSKillEffects without checking its length.
TEST_F(Bars, TemplateHoldsTheNodesOfTheBarsAndButtons) {
    Pad_MainGUI* gui = Load();
    ASSERT_NE(gui, nullptr);
    int n = 0;
    for (bool bound :
         {bool(gui->BossHpContent), bool(gui->BossName), bool(gui->BossLvl), bool(gui->BossIcon),
          bool(gui->BossBloodNum), bool(gui->hpNum), bool(gui->hpNumTween), bool(gui->BossHpSpite),
          bool(gui->BossHpSpiteNext), bool(gui->BossHpShadow), bool(gui->BossHpShadow2), bool(gui->BossBelong),
          bool(gui->BossAnger), bool(gui->BossAngerLabel), bool(gui->BossArmarGo), bool(gui->BossArmarSlider),
          bool(gui->CancelArea), bool(gui->CancelTips), bool(gui->CancelLab), bool(gui->ChatBig),
          bool(gui->ChatScrollViewBig), bool(gui->ChatTableBig), bool(gui->ChatApp), bool(gui->ChatSettingPanel),
          bool(gui->VoiceChose1), bool(gui->VoiceChose2), bool(gui->VoiceAnim), bool(gui->RecruitBtn),
          bool(gui->RecruitBtnLab), bool(gui->TanBaoTitle), bool(gui->TanBaoDes), bool(gui->TanBaoBg),
          bool(gui->TransformFamiliar), bool(gui->FamiliarPro), bool(gui->FamiliarProLab), bool(gui->FamiliarDes),
          bool(gui->ModeBtn), bool(gui->Online_ExpObj), bool(gui->MarryChairBtn), bool(gui->SmallFunctionPanle)})
        EXPECT_TRUE(bound) << "node " << n++;
    // These lists are filled from the template as well; a node that is absent would make a list
    // shorter or leave a gap in it.
    EXPECT_EQ(gui->HideSKillEffects.size(), 5u);
    EXPECT_EQ(gui->MakeSkillEffects.size(), 3u);
    EXPECT_EQ(gui->ChannelSettingTogs.size(), 10u);
    // The boss bar and the familiarity bar start hidden. The later tests count on this when they
    // check that something made them appear.
    EXPECT_FALSE(gui->BossHpContent->activeSelf());
    EXPECT_FALSE(gui->TransformFamiliar->activeSelf());
}

TEST_F(Bars, BossHpIsDrawnAsStackedBars) {
    Pad_MainGUI* gui = Load();
    ASSERT_NE(gui, nullptr);
    // The last three numbers are the maximum HP 1000, the level 10 and the 3 bars. Level and name
    // are joined into one label, and the icon name gets the prefix "BOSS_".
    gui->SetBossHpData("b1", "狼王", "langwang", 0, 1000, 10, 3);
    EXPECT_EQ(gui->BossName->text(), "狼王.Lv10");
    EXPECT_EQ(gui->BossIcon->spriteName(), "BOSS_langwang");
    struct Case {
        // With bars of 333, HP 700 is two whole bars and 34 more, and 367 is one whole bar and the
        // same 34. The colour follows the bars left beneath: green over three, cyan over two,
        // purple over one, red as the last.
        int hp;
        const char *counter, *bar, *beneath;
        float fill;
        bool shadowsMove;
    } cases[] = {
        // Full HP: 3 bars of 333 with one more above (1000 = 3 * 333 + 1).
        {1000, "X4", "BOSS绿色血条", "BOSS青色血条", 1.0f, false},
        {700, "X3", "BOSS青色血条", "BOSS紫色血条", 34.0f / 333, true},
        // A change by a whole bar keeps the rest: colours and fill change, counter and shadows do not.
        {367, "X3", "BOSS紫色血条", "BOSS红色血条", 34.0f / 333, false},
        // Negative HP counts as none: the last bar takes the colour beneath it.
        {-5, "X1", "BOSS红色血条", "", 0.0f, true},
    };
    // The order of the cases matters, since hpLogic compares with the HP drawn before. 367 keeps
    // the counter at X3 because it comes right after 700.
    for (const Case& c : cases) {
        const float shadow2 = gui->BossHpShadow2->fillAmount();
        // Cleared before the call, so that afterwards the flag tells whether this very change set
        // the shadows moving. The second shadow's fill is read beforehand for the same reason.
        gui->_isNextHp = false;
        gui->hpLogic(1000, c.hp);
        SCOPED_TRACE(c.hp);
        // The label prints the reported number as it came, so the last case reads "-5/1000"
        // although its bar is drawn as empty.
        EXPECT_EQ(gui->BossBloodNum->text(), std::to_string(c.hp) + "/1000");
        EXPECT_EQ(gui->hpNum->text(), c.counter);
        EXPECT_EQ(gui->BossHpSpite->spriteName(), c.bar);
        EXPECT_EQ(gui->BossHpSpiteNext->spriteName(), c.beneath);
        EXPECT_FLOAT_EQ(gui->BossHpSpite->fillAmount(), c.fill);
        if (!c.shadowsMove) EXPECT_FLOAT_EQ(gui->BossHpShadow2->fillAmount(), shadow2);
        EXPECT_EQ(gui->_isNextHp, c.shadowsMove);
    }
    // The emptied bar drains its old colour within half a second, the shadow within about one more.
    EXPECT_EQ(gui->BossHpShadow2->spriteName(), "BOSS紫色血条");
    // 30 frames of 0.02 s are 0.6 s, a little over the half second the second shadow needs to
    // drain.
    rt.Frames(30, 0.02f);
    EXPECT_FLOAT_EQ(gui->BossHpShadow2->fillAmount(), 0.0f);
    EXPECT_FALSE(gui->_isNextHp);
    // Another 1.2 s. By then the first shadow has caught up with the bar itself, and both have the
    // same fill.
    rt.Frames(60, 0.02f);
    EXPECT_FALSE(gui->_isShowShadow);
    EXPECT_FLOAT_EQ(gui->BossHpShadow->fillAmount(), gui->BossHpSpite->fillAmount());
}

TEST_F(Bars, BossBarWithoutBarsCountsAsOneBarAndLogsOnce) {
    Pad_MainGUI* gui = Load();
    ASSERT_NE(gui, nullptr);
    // Captured before the boss data is set, so a warning from either SetBossHpData or hpLogic is
    // counted.
    engine::LogCapture log;
    gui->SetBossHpData("b1", "狼王", "", 0, 1000, 10, 0);
    gui->hpLogic(1000, 500);
    gui->hpLogic(1000, 400);
    // With a bar count of 0 the whole maximum is a single bar: 400 of 1000 fills 0.4 of it. Two HP
    // changes were drawn by then, yet the warning must appear a single time.
    EXPECT_FLOAT_EQ(gui->BossHpSpite->fillAmount(), 0.4f);
    int warnings = 0;
    for (const auto& l : log.Lines()) warnings += l.message.find("shown as one bar") != std::string::npos;
    EXPECT_EQ(warnings, 1);
}

TEST_F(Bars, BossBarShowsOnlyWhileTheBossIsClose) {
    Pad_MainGUI* gui = Load();
    ASSERT_NE(gui, nullptr);
    gui->SetBossHpData("b1", "狼王", "", 0, 1000, 10, 3);
    // No close boss: an HP report shows nothing.
    gui->ShowBossHp("b1", true, 700, 1000);
    EXPECT_FALSE(gui->BossHpContent->activeSelf());
    // Made visible by hand, so that its disappearance below is the work of ShowBossHp.
    gui->OtherPlayerHp->SetActive(true);
    // This flag stands for the boss being close. With it off, the same report above changed
    // nothing on screen.
    gui->isShowBossHp = true;
    gui->ShowBossHp("b1", true, 700, 1000);
    EXPECT_TRUE(gui->BossHpContent->activeSelf());
    EXPECT_FALSE(gui->OtherPlayerHp->activeSelf()) << "the other player's box shares the place";
    // 700 of 1000 on three bars gives X3, which shows that the report also went through the
    // stacked-bar drawing and did not merely show the box.
    EXPECT_EQ(gui->hpNum->text(), "X3");
    // The first frame without a current boss hides it.
    rt.Frames(1);
    EXPECT_FALSE(gui->isShowBossHp);
    EXPECT_FALSE(gui->BossHpContent->activeSelf());
}

TEST_F(Bars, SkillAreaTucksAfterTenIdleSecondsAndComesBackOnARelease) {
    Pad_MainGUI* gui = Load();
    ASSERT_NE(gui, nullptr);
    Player();
    // Where the template puts the first button.
    const engine::Vector3 home = gui->HideSKillEffects[0]->transform()->localPosition();
    // Starts the idle period that the steps below measure: 5 s is too short to tuck the area, 11 s
    // is past the ten-second limit.
    gui->SetSkillReleaseTime();
    rt.Frames(50, 0.1f);  // 5 s
    engine::Ref<UIWidget> area = gui->CanHideSkills;
    ASSERT_TRUE(area);
    EXPECT_FALSE(area->IsMoveOut);
    rt.Frames(60, 0.1f);  // 11 s
    EXPECT_TRUE(area->IsMoveOut) << engine::Time().time() << " " << gui->_lastSkillReleaseTime << " "
                                 << Pad_MainGUI::IsShowCancelSkill << " " << bool(PlayController::Instance());
    // Tucking moves the buttons themselves as well as the area, so the first button's local
    // position is compared with the tucked point.
    const engine::Vector3 tucked = gui->HideSKillEffects[0]->transform()->localPosition();
    EXPECT_FLOAT_EQ(tucked.x, 75);
    EXPECT_FLOAT_EQ(tucked.y, -55);
    // A release brings the area back and the buttons to their places.
    gui->SetSkillReleaseTime();
    // One second is enough for the area to return. The position must match the one read from the
    // template at the start, not just differ from the tucked one.
    rt.Frames(10, 0.1f);
    EXPECT_FALSE(area->IsMoveOut);
    const engine::Vector3 back = gui->HideSKillEffects[0]->transform()->localPosition();
    EXPECT_FLOAT_EQ(back.x, home.x);
    EXPECT_FLOAT_EQ(back.y, home.y);
    // If the template placed the button at the tucked point, the position checks above would prove
    // nothing.
    EXPECT_FALSE(home.x == 75 && home.y == -55) << "the tucked point is not the button's own place";
}

// The group that parks while idle, as the template ships it, under a finger: where the pad
// switch and the hideable skill buttons stand, a finger reaches none of them after ten idle
// seconds or while the player cannot cast for a reason other than being hit; the normal attack
// takes it throughout, and a release brings the others back.
TEST_F(Bars, TheParkedSkillGroupTakesNoFingerWhileTheAttackButtonStillDoes) {
    // Touches and presses live in global state; whatever an earlier test left would change which
    // control a finger reaches.
    engine::Device::Reset();
    UICamera::ResetInputState();
    engine::Ref<engine::GameObject> root = engine::GameObject::Create("UI Root");
    // A hit test needs a UI root and a camera, so the panel is hung beneath a root made here. The
    // other tests call handlers directly and do without.
    root->AddComponent<UIRoot>();
    engine::GameObject::Create("Camera", root->transform())->AddComponent<UICamera>();
    Pad_MainGUI* gui = Load();
    ASSERT_NE(gui, nullptr);
    go_->transform()->SetParent(root->transform(), false);
    PlayController* player = Player();
    const std::string area = "SkillArea/SkillPad/", group = area + "CanHideSkills/";
    const std::vector<std::string> parked = {group + "ChanagerSkill/btn_switchPad", group + "skill1/btn_skill",
                                             group + "skill2/btn_skill", group + "skill4/btn_skill"};
    const std::string attack = area + "skill0/btn_skill";
    // Screen points are recorded once, while the buttons are shown. Later checks put the finger at
    // those same points, where a player would expect the buttons, even when the group has moved
    // away.
    std::map<std::string, engine::Vector2> home;
    const auto node = [&](const std::string& path) {
        engine::Ref<engine::Transform> t = go_->transform()->Find(path);
        return t ? engine::Ref<engine::GameObject>(t->gameObject()) : engine::Ref<engine::GameObject>();
    };
    // Whether a finger at the control's place on the screen reaches the control.
    const auto reached = [&](const std::string& path) {
        // The hit object may be a child of the control, so the walk goes up through its parents
        // until the control or the top is found. No hit gives a null start and the answer false.
        // home.at throws for a path whose point was not recorded yet.
        engine::Ref<engine::GameObject> hit = UICamera::ObjectAt(home.at(path));
        for (engine::Transform* t = hit ? &hit->transformRef() : nullptr; t; t = t->parentPtr())
            if (t == &node(path)->transformRef()) return true;
        return false;
    };
    // The attack button is expected to be reachable in both situations. This also shows that a
    // miss on the others comes from the parking and not from a hit test that finds nothing at all.
    const auto expectShown = [&](bool shown, const std::string& when) {
        for (const std::string& path : parked) EXPECT_EQ(reached(path), shown) << path << " " << when;
        EXPECT_TRUE(reached(attack)) << when;
    };

    gui->SetSkillReleaseTime();
    // Two seconds for the group to come to rest, well inside the idle limit, before its points are
    // measured.
    rt.Frames(20, 0.1f);
    for (const std::string& path : parked) ASSERT_TRUE(node(path)) << path;
    for (const std::string& path : parked) {
        home[path] = UICamera::AimPointOf(node(path));
        ASSERT_TRUE(home[path].x > 0 && home[path].y > 0) << path << " is not on the screen after a release";
    }
    home[attack] = UICamera::AimPointOf(node(attack));
    expectShown(true, "right after a release");

    // With the 2 s above this makes 12 s since the release, past the ten-second limit.
    rt.Frames(100, 0.1f);
    expectShown(false, "after ten idle seconds");
    gui->SetSkillReleaseTime();
    rt.Frames(20, 0.1f);
    expectShown(true, "after a release that follows the idle time");

    struct Case {
        ObjectState state;
        bool shown;
    };
    // Dizziness, Frozen and Petrifaction keep the player from casting and park the group.
    // UnderAttack is the exception and leaves it in place.
    const Case cases[] = {{ObjectState::Dizziness, false}, {ObjectState::Frozen, false},
                          {ObjectState::Petrifaction, false}, {ObjectState::UnderAttack, true}};
    for (const Case& c : cases) {
        const std::string name = "in state " + std::to_string(int(c.state));
        // The idle period is restarted before each state is set, so a parked group can be put down
        // to the state and not to the time.
        gui->SetSkillReleaseTime();
        player->ObState = c.state;
        rt.Frames(2, 0.1f);
        expectShown(c.shown, name + " right after a release");
        player->ObState = ObjectState::Idle;
        rt.Frames(20, 0.1f);
        expectShown(true, name + ", once the player can cast again");
    }
    // The panel is taken off the root first: destroying the root would take its children with it,
    // and go_ is left for TearDown to destroy.
    go_->transform()->SetParent(engine::Ref<engine::Transform>(), false);
    engine::DestroyImmediate(engine::Ref<engine::Object>(root));
    UICamera::ResetInputState();
}

TEST_F(Bars, CancelAreaShowsWhileAimingAndParksAfterTheFingerIsGone) {
    Pad_MainGUI* gui = Load();
    ASSERT_NE(gui, nullptr);
    Player();
    // The press alone raises the aim flag. Cancelling stays off until the finger is dragged onto
    // the cancel area.
    gui->PressSkillDown(UICamera::currentTouch);
    EXPECT_TRUE(Pad_MainGUI::IsShowCancelSkill);
    EXPECT_FALSE(Pad_MainGUI::CancelSkill);
    // No finger and no mouse button in a frame: the aim ends; the frame after parks the area
    // and restarts the idle period.
    rt.Frames(1, 0.1f);
    EXPECT_FALSE(Pad_MainGUI::IsShowCancelSkill);
    // Set to 0 so that the restart of the idle period is visible: the next frame has to write the
    // current time here.
    gui->_lastSkillReleaseTime = 0;
    rt.Frames(1, 0.1f);
    EXPECT_TRUE(UtilityTools::isMoveOutOrInActive(gui->CancelArea));
    EXPECT_FLOAT_EQ(gui->_lastSkillReleaseTime, engine::Time().time());
}

TEST_F(Bars, ChatBoxCountsOnlyTheMessagesAfterTheNewestShown) {
    Pad_MainGUI* gui = Load();
    ASSERT_NE(gui, nullptr);
    ChatData* chat = PadDataManager::Get<ChatData>("chatData");
    ASSERT_NE(chat, nullptr);
    // Starts the history empty, so that the counts below come from the lines added in this test.
    chat->_message_Main.clear();
    EXPECT_EQ(gui->GetLackCount(chat->_message_Main), 0);
    for (const char* text : {"一", "二"}) chat->AddMainMessage({1, "甲", text, 0});
    // As long as no line is shown, every message counts as new. After UpdateMainChat the newest
    // one is the mark, and the count starts from it: first 0, then 3 for the three lines added
    // later.
    EXPECT_EQ(gui->GetLackCount(chat->_message_Main), 2) << "no line yet";
    gui->UpdateMainChat();
    EXPECT_EQ(gui->GetLackCount(chat->_message_Main), 0) << "the newest is shown";
    for (const char* text : {"三", "四", "五"}) chat->AddMainMessage({1, "甲", text, 0});
    EXPECT_EQ(gui->GetLackCount(chat->_message_Main), 3);
    // The line opens the chat panel on the page of the newest line's channel (World: page 1).
    std::vector<std::string> links;
    PadHost::Linkfun = [&links](const std::string& l, PadConst::OpenUiType) { links.push_back(l); };
    // Shows the last added line, whose channel 1 decides the page in the link: openui_chat_1.
    gui->UpdateMainChat();
    gui->RunShortcut("ShowPad_Chat");
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links[0], "openui_chat_1");
}

// The chat box background, the voice channel label and the transfer icon hand the tapped
// object to their handlers, whose slots take it (a fix sees which object was tapped).
TEST_F(Bars, TappedObjectsReachTheirHandlersSlots) {
    Pad_MainGUI* gui = Load();
    ASSERT_NE(gui, nullptr);
    ASSERT_TRUE(gui->ChatBg && gui->CurVoiceChose);
    using Go = engine::Ref<engine::GameObject>;
    std::vector<std::pair<std::string, Go>> seen;
    // A slot's name is this prefix, the method's name and its signature. A misspelt name would
    // match no slot, hence the assertion on every FillSlot.
    const std::string prefix = "__Pad_MainGUI__";
    for (const char* slot : {"ShowPad_Chat_GameObject_Void__Delegate", "ChangeVoiceChose_GameObject_Void__Delegate",
                             "OnClickTransfer_GameObject_Void__Delegate"}) {
        const std::string name = slot;
        // The name is captured by value because the loop's string ends with each round. The list
        // is captured by reference, so the slot must be cleared before this test returns.
        ASSERT_TRUE((hotfix::FillSlot<void(void*, Go)>(prefix + name, [&seen, name](void*, Go go) {
            seen.emplace_back(name, go);
        }))) << name;
    }
    std::vector<std::pair<Go, bool>> presses;
    // The press handler also gets whether the finger is down, so its slot has a signature of its
    // own and its calls go into a separate list.
    ASSERT_TRUE((hotfix::FillSlot<void(void*, Go, bool)>(prefix + "PressVoiceChose_GameObject_Boolean_Void__Delegate",
                                                          [&presses](void*, Go go, bool down) {
                                                              presses.emplace_back(go, down);
                                                          })));
    const Go voice = gui->CurVoiceChose->gameObject();
    // The listeners are called directly with the object they sit on. This checks the way from
    // listener to handler and needs no camera or finger.
    UIEventListener::Get(gui->ChatBg)->onClick(gui->ChatBg);
    UIEventListener::Get(voice)->onClick(voice);
    UIEventListener::Get(voice)->onPress(voice, true);
    if (gui->TransferIcon) UIEventListener::Get(gui->TransferIcon)->onClick(gui->TransferIcon);
    // Cleared before the assertions that follow. A failing ASSERT returns at once and would leave
    // slots that refer to this test's ended lists.
    for (const char* slot : {"ShowPad_Chat_GameObject_Void__Delegate", "ChangeVoiceChose_GameObject_Void__Delegate",
                             "OnClickTransfer_GameObject_Void__Delegate",
                             "PressVoiceChose_GameObject_Boolean_Void__Delegate"})
        hotfix::ClearSlot(prefix + slot);
    // The transfer icon is optional here: without it two taps are recorded, with it three, in the
    // order in which they were made.
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(seen[0].first, "ShowPad_Chat_GameObject_Void__Delegate");
    EXPECT_EQ(seen[0].second, gui->ChatBg);
    EXPECT_EQ(seen[1].first, "ChangeVoiceChose_GameObject_Void__Delegate");
    EXPECT_EQ(seen[1].second, voice);
    if (gui->TransferIcon) {
        ASSERT_EQ(seen.size(), 3u);
        EXPECT_EQ(seen[2].second, gui->TransferIcon);
    }
    ASSERT_EQ(presses.size(), 1u);
    EXPECT_EQ(presses[0].first, voice);
    EXPECT_TRUE(presses[0].second);
}

TEST_F(Bars, ChatBoxGrowsAndVoiceStaysCommonWithoutTeamOrGuild) {
    Pad_MainGUI* gui = Load();
    ASSERT_NE(gui, nullptr);
    ASSERT_TRUE(gui->ChatSmall->activeSelf());
    // The arrow toggles between the two sizes. Opening doubles the background from 100 to 200 and
    // puts the horn line at height 215; the second tap brings the 100 back.
    gui->OnClickChatArrow();
    EXPECT_TRUE(gui->ChatBig->activeSelf());
    EXPECT_FALSE(gui->ChatSmall->activeSelf());
    EXPECT_EQ(gui->ChatBg->GetComponent<UISprite>()->height(), 200);
    EXPECT_FLOAT_EQ(gui->HornBg->transform()->localPosition().y, 215);
    gui->OnClickChatArrow();
    EXPECT_EQ(gui->ChatBg->GetComponent<UISprite>()->height(), 100);
    // The label at the start is the common channel. The role has neither team nor guild, so there
    // is nothing to switch to, and a tap must leave this text unchanged.
    const std::string common = gui->CurVoiceChose->text();
    gui->UpdateVoiceChose();
    EXPECT_FALSE(gui->VoiceChose1->gameObject()->activeSelf());
    gui->ChangeVoiceChose(gui->CurVoiceChose->gameObject());
    EXPECT_EQ(gui->CurVoiceChose->text(), common);
    // A press shorter than half a second never shows the hold-to-talk mark.
    gui->PressVoiceChose(gui->CurVoiceChose->gameObject(), true);
    // 0.4 s, just under the half second that a hold needs.
    rt.Frames(4, 0.1f);
    EXPECT_FALSE(gui->VoiceAnim->activeSelf());
    gui->PressVoiceChose(gui->CurVoiceChose->gameObject(), false);
    // One more second after the release: a hold timer still running from the press would show the
    // mark in this time.
    rt.Frames(10, 0.1f);
    EXPECT_FALSE(gui->VoiceAnim->activeSelf());
}

TEST_F(Bars, EscortHelpLocksItsButtonForFifteenSeconds) {
    Pad_MainGUI* gui = Load();
    ASSERT_NE(gui, nullptr);
    Player();
    // The lock is measured by the server clock, so the clock is given a known time before the
    // first tap.
    TimerManager::Main().SetServerTime(int64_t(1767225600) * 1000);
    gui->OnClickYaBiaoHelp();
    gui->OnClickYaBiaoHelp();
    EXPECT_EQ(Sent("Com.Message.C_SEND_CHAT"), 1) << "the second tap falls on a locked button";
    EXPECT_FALSE(gui->RecruitBtn->isEnabled());
    // The server clock runs on with the frames.
    rt.Frames(140, 0.1f);
    // 14 s after the tap, still inside the fifteen. The 22 frames that follow bring it to 16.2 s,
    // which leaves room for the clock's steps of a whole second.
    EXPECT_FALSE(gui->RecruitBtn->isEnabled());
    rt.Frames(22, 0.1f);
    EXPECT_TRUE(gui->RecruitBtn->isEnabled()) << "open again within a second after the lock";
}

TEST_F(Bars, TreasureShortcutOpensFromLevelTwentyFourWhileItsActivityRuns) {
    Pad_MainGUI* gui = Load();
    ASSERT_NE(gui, nullptr);
    std::vector<std::string> links;
    PadHost::Linkfun = [&links](const std::string& l, PadConst::OpenUiType) { links.push_back(l); };
    // The clock stands 600 s after the start of the first two windows and 400 s before the start
    // of the last one. Level 23 fails by its level, the window of zeros by its time.
    TimerManager::Main().SetServerTime(int64_t(1767225600) * 1000);
    Pad_TreasureData& treasure = *Pad_TreasureData::Get();
    struct Case {
        uint32_t level;
        int32_t start, end;
        bool opens;
    } cases[] = {
        {23, 1767225000, 1767229000, false}, {24, 1767225000, 1767229000, true}, {24, 0, 0, false},
        {30, 1767226000, 1767229000, false},  // not started yet
    };
    for (const Case& c : cases) {
        links.clear();
        role.level = c.level;
        TrasureAct act;
        act.Type = 1, act.StarTm = c.start, act.EndTm = c.end;
        // emplace replaces the whole map of acts, so a case never sees the act of the one before
        // it.
        treasure.TrasureActs.emplace().Set(1, act);
        gui->RunShortcut("ShowPad_Treasure");
        EXPECT_EQ(links.size(), c.opens ? 1u : 0u) << c.level << " " << c.start;
    }
    // The treasure data is shared and would otherwise keep the last case's act.
    treasure.TrasureActs.reset();
}

TEST_F(Bars, MovingCancelsTheTeleportBarAndDropsItsAction) {
    Pad_MainGUI* gui = Load();
    ASSERT_NE(gui, nullptr);
    int ran = 0;
    gui->StopLoadObj();  // no bar: nothing
    gui->InitLoadObj([&ran] { ++ran; });
    // One second into a bar of three. The bar is stopped while it is visibly running.
    rt.Frames(10, 0.1f);
    EXPECT_TRUE(gui->LoadObj->activeSelf());
    gui->StopLoadObj();
    EXPECT_FALSE(gui->LoadObj->activeSelf());
    // Four seconds, longer than the whole bar, so an action that survived the stop would have run
    // by now.
    rt.Frames(40, 0.1f);
    EXPECT_EQ(ran, 0) << "a cancelled teleport never runs";
    // A bar left alone fills with game time and runs its action once after 3 s; a second start
    // while it runs only replaces the action.
    gui->InitLoadObj([&ran] { ++ran; });
    rt.Frames(15, 0.1f);
    ASSERT_TRUE(gui->LoadSprite);
    // 1.5 s of 3 s is half the bar. The tolerance covers the summed frame times.
    EXPECT_NEAR(gui->LoadSprite->fillAmount(), 0.5f, 0.05f);
    // Adds 10 instead of 1 so that the result tells the actions apart: 10 means the later one ran
    // alone, 1 the earlier one, 11 both.
    gui->InitLoadObj([&ran] { ran += 10; });
    rt.Frames(14, 0.1f);
    // 2.9 s after the first start. The second start did not reset the bar, for it completes at 3
    // s, within the next three frames.
    EXPECT_EQ(ran, 0);
    rt.Frames(3, 0.1f);
    EXPECT_EQ(ran, 10) << "the later action, once";
    rt.Frames(40, 0.1f);
    EXPECT_EQ(ran, 10);
}

// A map opened on the world map whose scene is not downloaded: the bar runs, then the teleport waits
// for the resource panel instead of going.
TEST_F(Bars, TeleportToAMapViewedOnTheWorldMapWithoutItsScenePointsToTheDownload) {
    config_tables_test::Store<T_base_map>("MapContainer", "MAP_ID,TYPE,NAME,MININAME\n5,1,m5,mini5\n");
    Pad_MainGUI* gui = Load();
    ASSERT_NE(gui, nullptr);
    engine::Ref<engine::GameObject> worldGo = engine::GameObject::Create("Pad_WorldMap");
    engine::Ref<Pad_WorldMap> world = worldGo->AddComponent<Pad_WorldMap>();
    // Showing a map here also writes its id into the main screen. The teleport later asks for the
    // resources of that map, so this has to happen before the bar is started.
    world->ShowMiniMap(5);
    EXPECT_EQ(gui->mapId, 5) << "the world map tells the main screen which map it shows";
    LoadResPanelState::isGoWorldMap = false;
    // The map's resources are missing (as the sectioned download would answer).
    constexpr const char* kResSlot = "__SectionUpdateManager__isContainsMapRes_Int32_Boolean__Delegate";
    std::vector<int> asked;
    // Answers that the map's resources are absent and notes which map was asked about. The list
    // must end with a single 5: one question, for the viewed map.
    ASSERT_TRUE(hotfix::FillSlot<bool(void*, int)>(kResSlot, [&asked](void*, int id) {
        asked.push_back(id);
        return false;
    }));
    int ran = 0;
    gui->InitLoadObj([&ran] { ++ran; });
    // 3.2 s, so the bar of three seconds has completed and the resource check has been made.
    rt.Frames(32, 0.1f);
    // Cleared before the checks and before the second run, which must not get this answer again.
    hotfix::ClearSlot(kResSlot);
    EXPECT_EQ(asked, std::vector<int>{5});
    EXPECT_FALSE(gui->LoadObj->activeSelf());
    EXPECT_FALSE(gui->isShowingTransfer);
    EXPECT_EQ(ran, 0) << "the teleport waits for the download";
    EXPECT_TRUE(LoadResPanelState::isGoWorldMap);
    // The flag is static, so it is put back for the second run and for later tests.
    LoadResPanelState::isGoWorldMap = false;
    // With the resources present the same map goes.
    gui->InitLoadObj([&ran] { ++ran; });
    rt.Frames(32, 0.1f);
    EXPECT_EQ(ran, 1);
    gui->mapId = 0;
    engine::DestroyImmediate(engine::Ref<engine::Object>(worldGo));
}

TEST_F(Bars, FamiliarityBarShowsBelowTheStarsMaximumOutsideTheShieldedMaps) {
    Pad_MainGUI* gui = Load();
    ASSERT_NE(gui, nullptr);
    config_tables_test::Store<T_base_transform>(
        "TransformContainer", "TRANSFORM_ID,STAR_LEVEL,MODEL_SHOW,MAX_EXP,SHOW_Familiar\n7,0,3001,50,1\n7,1,3001,100,1\n");
    Pad_TransformData* data = Pad_TransformData::Get();
    ASSERT_NE(data, nullptr);
    // Builds the entries from the stored rows, so the table has to be stored first.
    // GetTransData(7) is null if that did not work.
    data->InitData();
    ASSERT_NE(data->GetTransData(7), nullptr);
    Pad_TransformData::TransData& entry = *data->GetTransData(7);
    // Star 1 selects the second row, with a maximum of 100. A proficiency of 99 is still below it,
    // while the star 0 row's maximum of 50 would already be passed.
    entry.Star = 1;
    data->CurEquipTransformID = 7;
    Player()->BodyShape = eBodyShape::MakeUp;
    struct Case {
        // The first case shows the bar. Each other one changes a single thing: proficiency at the
        // maximum, map 201, map 53002, or a model that is not the transform's 3001.
        int proficiency, map, model;
        bool shows;
    } cases[] = {{99, 1, 3001, true}, {100, 1, 3001, false}, {99, 201, 3001, false}, {99, 53002, 3001, false},
                 {99, 1, 3002, false}};
    for (const Case& c : cases) {
        entry.Proficiency = c.proficiency;
        MapManager::ServerCurrentMapID = c.map;
        gui->ShowTransformFamiliar(true, c.model);
        EXPECT_EQ(gui->TransformFamiliar->activeSelf(), c.shows) << c.proficiency << " map " << c.map;
    }
    // The numbers follow only while the bar applies.
    entry.Proficiency = 99;
    MapManager::ServerCurrentMapID = 1;
    gui->ShowTransformFamiliar(true, 3001);
    EXPECT_EQ(gui->FamiliarProLab->text(), "99/100");
    // 99 of 100 fills the bar to 0.99, the same two numbers as in the label.
    EXPECT_FLOAT_EQ(gui->FamiliarPro->fillAmount(), 0.99f);
    gui->ShowTransformFamiliar(false, 0);
    EXPECT_FALSE(gui->TransformFamiliar->activeSelf());
    // The current map id is static and is set back to 0 for the tests that follow.
    MapManager::ServerCurrentMapID = 0;
}

TEST_F(Bars, BottomTipCellsShowTheFirstFiveNoticesInArrivalOrder) {
    Pad_MainGUI* gui = Load();
    ASSERT_NE(gui, nullptr);
    ASSERT_EQ(gui->TipsAllIcon.size(), 5u);
    using T = TipsIconType;
    // Six kinds for five cells. All six stay pending, and the sixth, Friend, waits without a cell.
    for (T k : {T::Mail, T::Team, T::Yi, T::Shi, T::Bang, T::Friend}) gui->AddTipIcon(0, int(k));
    gui->AddTipIcon(0, int(T::Mail));  // already pending: no change of place
    const T firstFive[] = {T::Mail, T::Team, T::Yi, T::Shi, T::Bang};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_TRUE(gui->TipsAllIcon[i]->gameObject()->activeSelf()) << i;
        EXPECT_EQ(gui->TipsAllIcon[i]->_iconType, firstFive[i]) << i;
    }
    // The sixth shows once an earlier one goes.
    gui->RemoveTipIcon(int(T::Team));
    // With Team gone the later ones move up: Mail, Yi, Shi, Bang, Friend. The last cell now holds
    // the one that was waiting.
    EXPECT_EQ(gui->TipsAllIcon[4]->_iconType, T::Friend);
    // A tap on a cell runs its kind.
    std::vector<std::string> links;
    PadHost::Linkfun = [&links](const std::string& l, PadConst::OpenUiType) { links.push_back(l); };
    // Cell 0 still holds Mail, and its listener is called directly. The check asks for some link,
    // not for a particular one.
    UIEventListener::Get(gui->TipsAllIcon[0]->gameObject())->onClick(gui->TipsAllIcon[0]->gameObject());
    EXPECT_FALSE(links.empty());
}

TEST_F(Bars, ArtifactShortcutOpensOnlyWithAnArtifact) {
    Pad_MainGUI* gui = Load();
    ASSERT_NE(gui, nullptr);
    std::vector<std::pair<std::string, PadConst::OpenUiType>> links;
    PadHost::Linkfun = [&links](const std::string& l, PadConst::OpenUiType t) { links.emplace_back(l, t); };
    // An id of 0 means no artifact. The data is shared, so the test sets it first and puts it back
    // to 0 at the end.
    Pad_ShenQiData::Current()->GetShenQiData().shenQiID = 0;
    gui->RunShortcut("OnClickShenQi");
    EXPECT_TRUE(links.empty()) << "no artifact: a message instead";
    Pad_ShenQiData::Current()->GetShenQiData().shenQiID = 3;
    gui->RunShortcut("OnClickShenQi");
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links[0].first, "openui_shenqi_0");
    EXPECT_EQ(links[0].second, PadConst::OpenUiType::OPENTYPE_HEADMENU);
    Pad_ShenQiData::Current()->GetShenQiData().shenQiID = 0;
}

TEST_F(Bars, BossShieldAndCrossServerOwnerLine) {
    Pad_MainGUI* gui = Load();
    ASSERT_NE(gui, nullptr);
    gui->SetBossHpData("b1", "狼王", "", 0, 1000, 10, 3);
    // 50 of 200 gives the slider value 0.25, but the shield follows the same flag as the boss bar
    // and stays hidden until that is set.
    gui->ShowBossFhValue(true, 50, 200);
    EXPECT_FALSE(gui->BossArmarGo->activeSelf()) << "no shield while the boss is not close";
    gui->isShowBossHp = true;
    gui->ShowBossFhValue(true, 50, 200);
    EXPECT_TRUE(gui->BossArmarGo->activeSelf());
    EXPECT_FLOAT_EQ(gui->BossArmarSlider->value(), 0.25f);
    // The shield bar draws it on its foreground: a quarter of the bar's width.
    UIWidget* shield = gui->BossArmarSlider->foregroundWidget.get();
    engine::Ref<UIWidget> shieldBar = gui->BossArmarSlider->gameObject()->GetComponent<UIWidget>();
    ASSERT_TRUE(shield && shieldBar) << "a bar without its foreground shows nothing";
    // The value alone does not prove that anything is drawn. The foreground's width is rounded to
    // whole units, so the expected quarter is rounded the same way.
    EXPECT_EQ(shield->width(), std::lround(shieldBar->width() * 0.25f));
    gui->ShowBossFhValue(false, 0, 200);
    EXPECT_FALSE(gui->BossArmarGo->activeSelf());
    // In a cross-server boss instance without a recorded owner, and outside, the line is empty.
    role.IsInCrossBossCopy = true;
    // A marker text. An empty label at the end then shows that the update cleared the line and did
    // not just leave an empty one alone.
    gui->BossBelong->SetText("old");
    gui->UpdateBossHp("b1", 700, 1000);
    EXPECT_EQ(gui->BossBelong->text(), "");
    role.IsInCrossBossCopy = false;
    gui->BossBelong->SetText("old");
    gui->UpdateBossHp("b1", 500, 1000);
    EXPECT_EQ(gui->BossBelong->text(), "");
}

// GetTanBaoDes is static and works from the table row and the task alone, so no panel, player or
// fixture is needed.
TEST(TanBaoDes, GoalTextsOfTheTreasureHuntTask) {
    T_base_daily_task row;
    row.DAILY_TASK_ID = 7;
    row.FUN_TYPE = 60;
    PlayerTaskData task;
    task.TaskID = 7;
    struct Case {
        // A track holds goals split by ";" and fields split by ",". For type 60 the second field
        // is the need and the fourth the progress, so "1001,10,0,4" gives 4/10. In "1001,10,,4"
        // the empty field drops out, no fourth is left, and the progress is 0. Type 71 takes the
        // need from the third field. With submit 1 the text follows FINISH_NPC_ID.
        int funType, submit;
        std::string track, finishNpc, expect;
    } cases[] = {
        {60, 0, "1001,10", "", "[url=AutoMis_7_1](0/10)[/url]"},
        {60, 0, "1001,10,0,4", "", "[url=AutoMis_7_1](4/10)[/url]"},
        {60, 0, "1001,10,,4", "", "[url=AutoMis_7_1](0/10)[/url]"},  // empty fields are skipped
        {60, 0, "1001,10;1002,5,0,2", "", "[url=AutoMis_7_1](0/10)\n[/url][url=AutoMis_7_1](2/5)[/url]"},
        {71, 0, "0,5001,3,1", "", "[url=AutoMis_7_1](1/3)[/url]"},
        {60, 1, "", "0,3", "[url=AutoMis_7_1][/url]"},
        {60, 1, "", "3", "[url=AutoMis_7_1][/url][-]"},
        {99, 0, "1001,10", "", ""},
    };
    for (const Case& c : cases) {
        row.FUN_TYPE = c.funType;
        row.FINISH_NPC_ID = c.finishNpc;
        task.SubmitState = c.submit;
        task.CurrentTrack = c.track;
        EXPECT_EQ(Pad_MainGUI::GetTanBaoDes(row, task), c.expect) << c.track << " " << c.finishNpc;
    }
}

TEST_F(Bars, DraggingOntoTheCancelAreaCancelsTheSkillUntilTheFingerLeavesIt) {
    Pad_MainGUI* gui = Load();
    ASSERT_NE(gui, nullptr);
    Player();
    const engine::Vector2 aim{900, 200}, cancel{1100, 500};
    // The touch goes down before the skill press, because PressSkillDown is handed the current
    // touch and the following frames track that finger.
    UICamera::TouchDown(0, aim);
    gui->PressSkillDown(UICamera::currentTouch);
    rt.Frames(1, 0.1f);
    ASSERT_TRUE(gui->CancelArea);
    EXPECT_FALSE(UtilityTools::isMoveOutOrInActive(gui->CancelArea));
    // The area's collider stands where the finger's ray meets the UI (in front of its start).
    engine::Ref<UICamera> cam = UICamera::mainCamera();
    // Without a camera the screen point itself is used. With one, the area is moved to the world
    // point beneath the finger, so that the drag to "cancel" lands on its collider.
    engine::Vector3 at{cancel.x, cancel.y, 0};
    if (cam) at = cam->ScreenToWorldPoint(at);
    gui->CancelArea->transform()->SetPosition({at.x, at.y, at.z + 8});
    const auto sprite = [&] { return gui->CancelArea->GetComponent<UISprite>()->spriteName(); };

    UICamera::TouchMove(0, cancel);
    // A frame has to pass after each move, since the frame step is what tests whether the finger
    // is over the area and sets the flag and the sprite.
    rt.Frames(1, 0.1f);
    EXPECT_TRUE(Pad_MainGUI::CancelSkill);
    EXPECT_EQ(sprite(), "redangrybg1");
    UICamera::TouchMove(0, aim);
    rt.Frames(1, 0.1f);
    EXPECT_FALSE(Pad_MainGUI::CancelSkill);
    EXPECT_EQ(sprite(), "技能底");
    // Released over the area: the skill button's release sees the cancel; the frames after
    // end the aim and park the area.
    UICamera::TouchMove(0, cancel);
    rt.Frames(1, 0.1f);
    UICamera::TouchUp(0, cancel);
    // Read before the next frame on purpose. The flag has to survive the touch-up, because the
    // skill button's release handler decides by it; clearing it earlier would cast a cancelled
    // skill.
    EXPECT_TRUE(Pad_MainGUI::CancelSkill);
    rt.Frames(2, 0.1f);
    EXPECT_FALSE(Pad_MainGUI::IsShowCancelSkill);
    EXPECT_FALSE(Pad_MainGUI::CancelSkill);
    EXPECT_TRUE(UtilityTools::isMoveOutOrInActive(gui->CancelArea));
}

TEST_F(Bars, AuctionBidWindowCountsDownThenTheSettlingTextCyclesItsDots) {
    Pad_MainGUI* gui = Load();
    ASSERT_NE(gui, nullptr);
    // The sale tip is built by hand with just the two labels this test reads, the remaining time
    // and the settling text, and is then handed to the tips manager.
    engine::Ref<engine::GameObject> tip = engine::GameObject::Create("ToolPublicSale");
    engine::Ref<UIToolPublicSale> sale = tip->AddComponent<UIToolPublicSale>();
    engine::Ref<engine::GameObject> left = engine::GameObject::Create("SaleLeftTime"),
                                     settling = engine::GameObject::Create("SaleCalDes");
    sale->SaleLeftTime = left->AddComponent<UILabel>();
    sale->SaleCalDes = settling->AddComponent<UILabel>();
    settling->SetActive(false);
    tips.ToolPublicSale = sale;
    // The frame step runs the count-down even while the sale panel is hidden.
    tip->SetActive(false);
    sale->StartCountDown(1);
    rt.Frames(5, 0.1f);
    EXPECT_TRUE(sale->CanBid);
    EXPECT_TRUE(left->activeSelf());
    EXPECT_NEAR(sale->curtime, 0.5f, 1e-4);
    // 1.1 s in total, past the one second, so bidding closes and the two labels change places.
    rt.Frames(6, 0.1f);
    EXPECT_FALSE(sale->CanBid);
    EXPECT_FALSE(left->activeSelf());
    ASSERT_TRUE(settling->activeSelf());
    // Every half second one more " ." up to three, then the bare text again.
    const auto dots = [&] {
        const std::string& t = sale->SaleCalDes->text();
        int n = 0;
        // The search goes on two characters after each find, the length of " .", so every dot is
        // counted once.
        for (size_t at = t.find(" ."); at != std::string::npos; at = t.find(" .", at + 2)) ++n;
        return n;
    };
    int changes = 0, framesSince = 0;
    // 40 frames are 4 s. At no more than 6 frames a change this gives at least the six changes
    // asked for at the end, enough to pass from three dots back to none.
    for (int f = 0; f < 40; ++f) {
        const int before = dots();
        rt.Frames(1, 0.1f);
        ++framesSince;
        if (dots() == before) continue;
        // The cycle is 0, 1, 2, 3 and back to 0, which the remainder by 4 expresses.
        EXPECT_EQ(dots(), (before + 1) % 4) << f << " \"" << sale->SaleCalDes->text() << "\"";
        // Half a second of game time between changes (summed tenths: 5 or 6 frames).
        if (changes > 0) EXPECT_GE(framesSince, 5) << f;
        framesSince = 0;
        ++changes;
    }
    EXPECT_GE(changes, 6);
    // The manager lets go of the tip before its object is destroyed, so that no frame step works
    // on a dead one.
    tips.ToolPublicSale = {};
    engine::DestroyImmediate(engine::Ref<engine::Object>(tip));
    engine::DestroyImmediate(engine::Ref<engine::Object>(left));
    engine::DestroyImmediate(engine::Ref<engine::Object>(settling));
}

TEST_F(Bars, FishIconTurnsThePlayerToTheNearestFishingPointAndOpensFishing) {
    Pad_MainGUI* gui = Load();
    ASSERT_NE(gui, nullptr);
    PlayController* pc = Player();
    pc->CacheTrans = player_->transform();
    engine::Ref<engine::GameObject> world = engine::GameObject::Create("Terrain");
    engine::Ref<TerrainWorldManager> terrain = world->AddComponent<TerrainWorldManager>();
    engine::Ref<engine::GameObject> scene = engine::GameObject::Create("land");
    engine::Ref<engine::GameObject> near = engine::GameObject::Create("near"), far = engine::GameObject::Create("far");
    near->transform()->SetPosition({10, 0, 0});
    far->transform()->SetPosition({0, 0, -50});
    engine::Ref<TerrainWorldConfig> config = scene->AddComponent<TerrainWorldConfig>();
    // The far point comes first, so taking the first entry would fail. From the player at the
    // origin the near one is 10 away and the far one 50.
    config->AllFishTager = {far->transform(), near->transform()};
    terrain->terrainConfig = config;
    std::vector<std::pair<std::string, PadConst::OpenUiType>> links;
    PadHost::Linkfun = [&links](const std::string& l, PadConst::OpenUiType t) { links.emplace_back(l, t); };
    ASSERT_TRUE(gui->RunShortcut("OnClickFishIcon"));
    const engine::Vector3 facing = player_->transform()->forward();
    // Facing along +x means the near point at (10, 0, 0) was chosen. The far one would have turned
    // the player to -z.
    EXPECT_NEAR(facing.x, 1, 1e-4);
    EXPECT_NEAR(facing.z, 0, 1e-4);
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links[0].first, "openui_fish");
    // The terrain drops its configuration before both objects are destroyed in the loop.
    terrain->terrainConfig = {};
    for (auto go : {world, scene, near, far}) engine::DestroyImmediate(engine::Ref<engine::Object>(go));
}

TEST_F(Bars, BuyingTheTransferItemTransfersOnceThePurchaseReturns) {
    Pad_MainGUI* gui = Load();
    ASSERT_NE(gui, nullptr);
    // Below VIP level 3 the transfer costs an item. The role holds none, so the tap has to offer
    // the purchase.
    role.viplvl = 2;
    engine::Ref<engine::GameObject> tipGo = engine::GameObject::Create("AttrTip");
    engine::Ref<FakeAttrBuyTip> tip = tipGo->AddComponent<FakeAttrBuyTip>();
    tips.toolAttrTip = tip;
    config_tables_test::Store<T_base_npc>("NpcContainer", "NPC_ID,MAP_ID,POS_X,POS_Y\n5001,1,10,10\n");
    // The icon needs a target before it can be tapped: NPC 5001, whose map and position come from
    // the row stored above.
    gui->SetMoveToNpcTransferIconState(true, [] {}, 5001);
    gui->OnClickTransfer(gui->TransferIcon);
    ASSERT_EQ(tip->item, 533306);
    ASSERT_TRUE(tip->buy);
    const auto transfers = [this] { return Sent("Com.Message.C_MAP_TRANSFER"); };
    EXPECT_EQ(transfers(), 0);
    // Runs the purchase action that the tip was given. It starts the purchase and leaves the
    // transfer waiting for the shop's reply.
    tip->buy();
    EXPECT_EQ(transfers(), 0) << "nothing before the purchase returns";
    // The shop's reply reaches the bag, which asks for the purchase log and transfers once.
    NetSocket::Handler::ShopLinks::ShopBought = [](int32_t id, int32_t n) { BagPacks::Instance().OnShopBuyBackCall(id, n); };
    Com::Message::S_SHOP_BUY reply;
    reply.set_itemid(533306);
    const std::string bytes = reply.SerializeAsString();
    // The same reply comes twice. Both ask for the purchase log, but the waiting transfer is used
    // up by the first, so the second must not send another.
    for (int i = 0; i < 2; ++i) {
        NetSocket::Handler::SShopBuyHandler handler;
        handler.buildMessage({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}, 7554);
        handler.action();
    }
    EXPECT_EQ(Sent("Com.Message.C_SHOP_BUY_LOG"), 2);
    EXPECT_FALSE(BagPacks::Instance()._buy_callback);
    // The link is a global hook. It is removed before the last check, so later tests do not
    // inherit it.
    NetSocket::Handler::ShopLinks::ShopBought = nullptr;
    tips.toolAttrTip = {};
    engine::DestroyImmediate(engine::Ref<engine::Object>(tipGo));
    EXPECT_EQ(transfers(), 1);
}

// The transfer item counts in the bag, the suit bag and the holy-equipment bag, not in the signet
// bag: held only there, a tap below VIP level 3 offers the purchase instead of transferring.
TEST_F(Bars, TransferItemCountsInTheHolyEquipmentBagButNotInTheSignetBag) {
    Pad_MainGUI* gui = Load();
    ASSERT_NE(gui, nullptr);
    role.viplvl = 2;
    engine::Ref<engine::GameObject> tipGo = engine::GameObject::Create("AttrTip");
    engine::Ref<FakeAttrBuyTip> tip = tipGo->AddComponent<FakeAttrBuyTip>();
    tips.toolAttrTip = tip;
    config_tables_test::Store<T_base_npc>("NpcContainer", "NPC_ID,MAP_ID,POS_X,POS_Y\n5001,1,10,10\n");
    config_tables_test::Store<T_base_general>("generalContainer", "KEY,VALUE\nTransferItemId,533306\n");
    auto* holy = PadDataManager::Get<Pad_HolyEquipData>("HolyEquipData");
    ASSERT_NE(holy, nullptr);
    BagPacks& bag = BagPacks::Instance();
    // Makes one transfer item with the given bag id. The same id, 901, is used as the key in the
    // pack.
    const auto item = [](int32_t bagId) {
        BagItemPtr it = BagItem::Create(BagItemType::Generic, 533306);
        it->ItemConfig = LoadConfigManager::GetItemBaseConfig("533306");
        it->ItemId = 533306;
        it->PlayerBackpackID = bagId;
        it->Num = 1;
        return it;
    };
    const auto transfers = [this] { return Sent("Com.Message.C_MAP_TRANSFER"); };
    struct Case {
        const char* what;
        common::OrderedMap<int32_t, BagItemPtr>* pack;
        int transfers;
        bool tip;
    };
    const Case cases[] = {{"holy-equipment bag", &holy->HolyEquipBagItems, 1, false},
                          {"signet bag", &bag.SignetBagItemPackIndexs, 0, true}};
    for (const Case& c : cases) {
        // Both packs are emptied first, so that the item lies in a single one and the result can
        // be put down to that bag.
        holy->HolyEquipBagItems.Clear();
        bag.SignetBagItemPackIndexs.Clear();
        c.pack->Set(901, item(901));
        tip->item = 0;
        // Requests add up over the cases, so each case looks at the difference from here.
        const int before = transfers();
        gui->SetMoveToNpcTransferIconState(true, [] {}, 5001);
        gui->OnClickTransfer(gui->TransferIcon);
        EXPECT_EQ(transfers() - before, c.transfers) << c.what;
        EXPECT_EQ(tip->item == 533306, c.tip) << c.what;
        // The bar's own check before a transfer counts the same bags.
        gui->SetMoveToNpcTransferIconState(true, [] {}, 5001);
        gui->SendBuyTransfer(true);
        // The count covers the tap and this direct call together: 2 for the holy-equipment bag,
        // still 0 for the signet bag.
        EXPECT_EQ(transfers() - before, 2 * c.transfers) << c.what;
    }
    // The packs belong to shared data and are left empty for the tests that follow.
    holy->HolyEquipBagItems.Clear();
    bag.SignetBagItemPackIndexs.Clear();
    tips.toolAttrTip = {};
    engine::DestroyImmediate(engine::Ref<engine::Object>(tipGo));
}

TEST_F(Bars, EmoticonShortcutShowsThePanelWithTheCommonEmoticons) {
    config_tables_test::Store<T_base_biaoqing>("BiaoqingContainer", "ID,SOURCE,TIAO_JIAN\n1,0,0\n2,1,0\n3,0,0\n");
    Pad_MainGUI* gui = Load();
    ASSERT_NE(gui, nullptr);
    ASSERT_TRUE(gui->emoticon) << "the template carries the emoticon panel";
    Pad_Emoticon* pad = gui->emoticon.get();
    EXPECT_FALSE(pad->gameObject()->activeSelf());
    ASSERT_TRUE(gui->RunShortcut("ShowPad_Emoticon"));
    EXPECT_TRUE(pad->gameObject()->activeSelf());
    // Rows 1 and 3 have SOURCE 0 and are the common ones; row 2 has SOURCE 1 and is left out.
    EXPECT_EQ(pad->commonBiaoqing, (std::vector<int32_t>{1, 3}));
}

}  // namespace

TEST_F(Bars, OnlineExperienceNoticeShowsFromTenThousandOnlyWhileAutoPlaysAndTheWaterBarFetchesOnce) {
    Pad_MainGUI* gui = Load();
    ASSERT_NE(gui, nullptr);
    ASSERT_TRUE(gui->Online_ExpObj && gui->OnlineExpInfo && gui->OnlineExpVipInfo && gui->OnlineExpGrid);
    // Switched on by hand, so that the check after the call shows the notice being hidden at 9999,
    // one below the limit.
    gui->Online_ExpObj->SetActive(true);
    gui->RefreshOnlineExpInfo(9999);
    EXPECT_FALSE(gui->Online_ExpObj->activeSelf());
    EXPECT_FALSE(gui->OnlineExpVipInfo->gameObject()->activeSelf()) << "below 10000 the lines stay as they were";
    // Auto-play off: the lines are filled (the VIP line for VIP 4 or lower) but the notice stays hidden.
    gui->RefreshOnlineExpInfo(10000);
    EXPECT_FALSE(gui->Online_ExpObj->activeSelf());
    EXPECT_TRUE(gui->OnlineExpVipInfo->gameObject()->activeSelf());
    // VIP 5 is the first level without the VIP line. The call above, at a lower level, had shown
    // it, so this one has to take it away.
    role.viplvl = 5;
    gui->RefreshOnlineExpInfo(12000);
    EXPECT_FALSE(gui->OnlineExpVipInfo->gameObject()->activeSelf());
    // Auto-play on, outside an instance, on a map the table lists: the notice shows; an instance hides it.
    config_tables_test::Store<T_base_common_constant_ext>("CommonConstantExtContainer", "KEY,VALUE\n118,\"3001,3002\"\n");
    // One of the two maps in the stored list. From here on all conditions hold, and the steps
    // below break them one at a time: first an instance, then map 4001, which is not listed.
    MapManager::ServerCurrentMapID = 3002;
    gui->isAuto = true;
    gui->RefreshOnlineExpInfo(12000);
    EXPECT_TRUE(gui->Online_ExpObj->activeSelf());
    Com::Message::S_ENTER_INSTANCE entered;
    CopyMapData::Instance().SetInstance(entered);
    gui->RefreshOnlineExpInfo(12000);
    EXPECT_FALSE(gui->Online_ExpObj->activeSelf()) << "not inside an instance";
    // Leaves the instance again, so that the next refresh can fail because of the map alone.
    CopyMapData::Instance().ClearInstanceData();
    MapManager::ServerCurrentMapID = 4001;
    gui->RefreshOnlineExpInfo(12000);
    EXPECT_FALSE(gui->Online_ExpObj->activeSelf()) << "only on the listed maps";
    gui->isAuto = false;
    MapManager::ServerCurrentMapID = 0;

    Player();
    gui->OnClickGetWater();
    // 2.6 s, just short of the bar's 2.7 s. The three frames after the check pass it, and a
    // further 3 s show that the request is not repeated.
    rt.Frames(26, 0.1f);
    EXPECT_EQ(Sent("Com.Message.C_QUSHUI"), 0);
    rt.Frames(3, 0.1f);
    EXPECT_EQ(Sent("Com.Message.C_QUSHUI"), 1) << "the fetch is asked when the 2.7 s bar completes";
    rt.Frames(30, 0.1f);
    EXPECT_EQ(Sent("Com.Message.C_QUSHUI"), 1);
}

TEST_F(Bars, TaskArrowNodsBesideTheTrackAndTheSelectedEntryIsOutlinedGreen) {
    Pad_MainGUI* gui = Load();
    ASSERT_NE(gui, nullptr);
    ASSERT_TRUE(gui->misArrow && gui->BranchStoryList);
    ASSERT_TRUE(gui->missionChapter);
    gui->ShowMainMisArrow(true);
    engine::Ref<TweenPosition> tween = gui->misArrow->GetComponent<TweenPosition>();
    ASSERT_TRUE(tween);
    // The chapter widget is still active as the template ships it, so the arrow takes the place at
    // -38. Hiding the widget moves it up to 17.
    EXPECT_EQ(tween->to.y, -38) << "the chapter widget above the track: the lower place";
    gui->missionChapter->gameObject()->SetActive(false);
    gui->ShowMainMisArrow(true);
    EXPECT_TRUE(gui->misArrow->activeSelf());
    EXPECT_EQ(tween->from.x, 290);
    // The arrow nods between x 290 and 297, seven units to the side, while its height depends on
    // the chapter widget.
    EXPECT_EQ(tween->to.x, 297);
    EXPECT_EQ(tween->to.y, 17) << "no chapter widget: the upper place";
    // Marker values that the arrow's own code would not choose. If hiding wrote to the tween, they
    // would be gone.
    tween->from = tween->to = engine::Vector3(1, 2, 3);
    gui->ShowMainMisArrow(false);
    EXPECT_FALSE(gui->misArrow->activeSelf());
    EXPECT_EQ(tween->to.x, 1) << "hiding leaves the tween untouched";

    // Two entries under the track: the one of the given index is outlined in green.
    std::vector<engine::Ref<missionTemplate>> entries;
    for (int i = 0; i < 2; ++i) {
        engine::Ref<engine::GameObject> row = engine::GameObject::Create("row" + std::to_string(i));
        // Entries are looked for under this node, so the rows have to hang there. Their
        // missionIndex, not their order, decides which one is selected.
        row->transform()->SetParent(gui->BranchStoryList, false);
        engine::Ref<missionTemplate> e = row->AddComponent<missionTemplate>();
        e->desc = row->AddComponent<UILabel>();
        e->missionIndex = i;
        entries.push_back(e);
    }
    gui->RefrashSelectMissionColor(1);
    EXPECT_EQ(entries[0]->desc->effectStyle(), UILabel::Effect::None);
    EXPECT_EQ(entries[1]->desc->effectStyle(), UILabel::Effect::Outline8);
    EXPECT_EQ(entries[1]->desc->effectColor(), engine::Color::green());
    // Selecting another entry must also undo the earlier one: its outline goes and its effect
    // colour returns to white, so there is a single marked entry at a time.
    gui->RefrashSelectMissionColor(0);
    EXPECT_EQ(entries[0]->desc->effectStyle(), UILabel::Effect::Outline8);
    EXPECT_EQ(entries[1]->desc->effectStyle(), UILabel::Effect::None);
    EXPECT_EQ(entries[1]->desc->effectColor(), engine::Color::white());
}
