// The system-settings panel from its template: what the class reads of it, the quality and
// on/off switches, the offline-sell request, the VIP limit of automatic transformation, and
// the texts the pages compute.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_fighter_property.h"
#include "config_tables/TableFixture.h"
#include "config/tables/T_base_item.h"
#include "core/game/GameManager.h"
#include "engine/Paths.h"
#include "engine/io/Files.h"
#include "engine/io/Settings.h"
#include "engine/object/GameObject.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/template/Template.h"
#include "engine_io/TempDir.h"
#include "features/role/RoleInfo.h"
#include "net/NetworkManager.h"
#include "platform/SystemSettingController.h"
#include "platform/panel/Pad_SystemSet.h"
#include "platform/settings/Pad_SystemSetData.h"
#include "protocol/proto/player.pb.h"
#include "protocol/proto/welfare_hall.pb.h"
#include "config/tables/T_base_common_constant.h"
#include "protocol/proto/bag.pb.h"
#include "config/tables/T_base_headshow.h"
#include "features/bag/BagPacks.h"
#include "features/guild/ClanData.h"
#include "core/data/GameDataManager.h"
#include "engine/asset/Texture2D.h"
#include "features/login/HeadData.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "../ui/UiTestFixture.h"
#include "features/login/HeadControl.h"
#include "features/login/HeadSelectPicture.h"
#include "features/login/Notice.h"
#include "items/GuiBagItem.h"
#include "ui/AutoEffectCtr.h"
#include "world/player/PlayController.h"
#include "features/login/portrait/UploadHeadControl.h"
#include "engine/Log.h"
#include "hotfix/FillSlot.h"
#include "engine/object/Objects.h"
#include "world/player/WorldManager.h"
#include "uikit/UIPanel.h"
#include "uikit/UISprite.h"
#include "uikit/UITexture.h"
#include "uikit/UILabel.h"
#include "uikit/UISlider.h"
#include "uikit/UIToggle.h"
#include "world/entity/PlayerManager.h"

namespace {

using engine::Settings;

// Builds the real panel from its JSON template for each test, over an empty settings store in a
// temporary folder, with its own controller and role. Requests are recorded rather than sent, so a
// test taps a control and then looks at the settings, the shared panel data and the recorded
// messages.
class SystemSetPanel : public ::testing::Test {
protected:
    void SetUp() override {
        const char* src = std::getenv("CORV_SOURCE_DIR");
        // The skip comes before any shared state is touched. TearDown still runs after a skip, so
        // it repeats this check and leaves everything alone too.
        if (!src) GTEST_SKIP() << "no source folder";
        old_ = engine::paths::DataFolder();
        // The order matters: the folder is switched first, Reload makes the store follow it, and
        // only then is everything deleted. Deleting earlier would empty the settings of the folder
        // that was in use before.
        engine::paths::SetDataFolder(dir_.path());
        Settings::Reload();
        Settings::DeleteAll();
        // Texts read as "group/key", so an expectation can tell where a text came from. The VIP
        // limit is the exception, because it needs a {0} for the level to go into.
        common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) {
            if (g == "setting" && k == "viplimit") return std::string("VIP{0}");
            return std::string(g) + "/" + std::string(k);
        });
        ctl_ = std::make_unique<SystemSettingController>(false);
        // The controller is reachable through this static and through the link below, yet the
        // fixture owns it. Both are cleared in TearDown, before the object goes.
        GameManager::settingController = ctl_.get();
        Pad_SystemSetData::links().controller = [this] { return ctl_.get(); };
        role.name = "甲";
        // One level below what automatic transformation asks for, so that the refusal can be seen
        // first and one more level lifts it.
        role.viplvl = 4;
        PlayerManager::characterInfo = &role;
        auto& h = NetSocket::NetworkManager::ClientHandle();
        // Kept so that TearDown can put it back; the replacement captures this and must not
        // outlive the fixture.
        saved_ = h.OnClientSendRpcData;
        h.OnClientSendRpcData = [this](const google::protobuf::Message& m) {
            // Messages are told apart by their dynamic type and copied, since the reference is
            // only good during the call. Other message types are dropped without a trace.
            if (auto* o = dynamic_cast<const Com::Message::C_OFFLINE_INFO*>(&m)) offline.push_back(*o);
            if (auto* u = dynamic_cast<const Com::Message::C_USE_HEADSHOW*>(&m)) wears.push_back(*u);
        };
        auto text = engine::files::ReadAllText(std::filesystem::path(src) / "src/platform/panel/ui/Pad_SystemSet.json");
        ASSERT_TRUE(text);
        auto t = engine::Template::Parse(*text, "Pad_SystemSet");
        ASSERT_TRUE(t);
        // Role, controller, language and settings are all in place by now, because the panel reads
        // them as it comes up: the name label already shows the role's name in the first test.
        go = t->Instantiate();
        ASSERT_TRUE(go);
        go->SetActive(true);
        // The panel gets two frames to start up before a test looks at it.
        rt.Frames(2);
        pad = go->GetComponent<Pad_SystemSet>();
        ASSERT_TRUE(pad);
    }
    void TearDown() override {
        if (!std::getenv("CORV_SOURCE_DIR")) return;
        // Drops the recorder, which points into this fixture, before the lists it fills are
        // destroyed.
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = saved_;
        PlayerManager::characterInfo = nullptr;
        GameManager::settingController = nullptr;
        Pad_SystemSetData::links().controller = nullptr;
        common::GameTexts::SetLanguage(nullptr);
        // The same pair as in SetUp: the folder first, then Reload, so that the store leaves the
        // temporary folder before that is removed.
        engine::paths::SetDataFolder(old_);
        Settings::Reload();
    }
    // A tap on a toggle: it flips and tells its handlers.
    static void Tap(const engine::Ref<UIToggle>& t) { t->Set(!t->value(), true); }

    // Declared first and so destroyed last: members go in reverse order, which means the
    // references to the panel and its object are released while the runtime still exists.
    engine::testing::RuntimeFixture rt;
    TempDir dir_;
    std::filesystem::path old_;
    std::unique_ptr<SystemSettingController> ctl_;
    RoleInfo role;
    std::function<void(const google::protobuf::Message&)> saved_;
    // What the panel asked of the server, in the order it was sent. Tests rely on that order when
    // they index these lists.
    std::vector<Com::Message::C_OFFLINE_INFO> offline;
    std::vector<Com::Message::C_USE_HEADSHOW> wears;
    engine::Ref<engine::GameObject> go;
    engine::Ref<Pad_SystemSet> pad;
};

// Ties the JSON template to the class. Checking names as well as presence catches a field bound to
// the wrong control, which would pass as merely non-null.
TEST_F(SystemSetPanel, TemplateGivesEveryControlTheClassReads) {
    ASSERT_EQ(pad->ShowLevel.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(pad->ShowLevel[i]);
        EXPECT_EQ(pad->ShowLevel[i]->gameObject()->name(), "ShowLevel" + std::to_string(i));
        // Sharing one toggle group makes the three levels a single choice.
        EXPECT_EQ(pad->ShowLevel[i]->group, 3);
    }
    EXPECT_EQ(pad->SettingChildPanel.size(), 3u);
    // The strings follow the template's spelling, not the members': HideTitleTog sits on
    // "hideTitle". For some switches the same string is also the settings key, as later tests show
    // for "hideTitle", "offlineAutoSell" and "AutoTransform", so renaming an object is not a
    // matter of looks.
    const std::pair<engine::Ref<UIToggle>, const char*> switches[] = {
        {pad->AutoTeamAsk, "AutoTeamAsk"}, {pad->AutoTransform, "AutoTransform"}, {pad->AutoGuaji, "AutoGuaji"},
        {pad->AutoSell, "AutoSell"},       {pad->HideTitleTog, "hideTitle"},      {pad->HideFlowerTog, "hideFlower"},
        {pad->OfflineAutoSell, "offlineAutoSell"}, {pad->autoHp, "autoHp"},      {pad->autoRespawn, "autoRespawn"}};
    for (const auto& [t, key] : switches) {
        ASSERT_TRUE(t) << key;
        EXPECT_EQ(t->gameObject()->name(), key);
    }
    const std::pair<engine::Ref<UISlider>, const char*> sliders[] = {
        {pad->GameEffect, "GameEffect"}, {pad->GameView, "GameView"},     {pad->autoHpValue, "autoHpValue"},
        {pad->musicValue, "musicValue"}, {pad->soundValue, "soundValue"}, {pad->showPlayerNum, "ShowPlayerNum"}};
    for (const auto& [s, key] : sliders) {
        ASSERT_TRUE(s) << key;
        EXPECT_EQ(s->gameObject()->name(), key);
    }
    // The list holds addresses, so the references are looked at in place. Such a list needs
    // members of one type, hence one loop for these and another for the objects below.
    for (auto* w : {&pad->characterName, &pad->ItemText, &pad->OfflineTime, &pad->OfflineSellEqp, &pad->HeadName})
        EXPECT_TRUE(*w);
    for (auto* g : {&pad->SettingPanel, &pad->HeadShowPanel, &pad->ChangeNamePanel, &pad->NoticePanel, &pad->HeadGrid,
                    &pad->UploadPanel, &pad->NoticeGrid})
        EXPECT_TRUE(*g);
    EXPECT_TRUE(pad->TempNotice && pad->TempNotice->check && pad->TempNotice->name);
    EXPECT_TRUE(pad->TempHead && pad->NewName && pad->SystemHead);
    // An exact count: adding or removing a caption in the template means changing this number as
    // well.
    EXPECT_EQ(pad->Captions.size(), 67u);
    EXPECT_TRUE(pad->HeadUploadTitle);
    EXPECT_EQ(pad->characterName->text(), "甲");
    EXPECT_TRUE(pad->ShowLevel[2]->value()) << "no stored level shows the high quality";
}

TEST_F(SystemSetPanel, QualityToggleStoresAndAppliesOnlyANewLevel) {
    // Written straight to the store, so the tap on level 0 is a real change from 2 and has to be
    // saved.
    Settings::SetString("ShowLevel", "2");
    Tap(pad->ShowLevel[0]);
    EXPECT_EQ(Settings::GetString("ShowLevel"), "0");
    // Back to the stored level's own toggle: nothing new to store.
    Settings::SetString("ShowLevel", "1");
    // Set rather than Tap, since the aim is to turn this toggle on whatever it shows. The store
    // already says 1, so the handler finds the level it would write.
    pad->ShowLevel[1]->Set(true, true);
    EXPECT_EQ(Settings::GetString("ShowLevel"), "1");
}

TEST_F(SystemSetPanel, SwitchesStoreTheirKeysAndOfflineSellGoesToTheServer) {
    // The switch is on the auto-play tab.
    auto tab = go->transform()->Find("SettingPanel/Guaji")->gameObject()->GetComponent<UIToggle>();
    // Opening the tab switches the second child page on; the switch tapped below lives on that
    // page.
    Tap(tab);
    EXPECT_TRUE(pad->SettingChildPanel[1]->activeSelf());
    // This frame puts the page's own report, still false, ahead of the player's. The tap then adds
    // the true one, which makes two requests in that order.
    rt.Frames(1);
    Tap(pad->OfflineAutoSell);
    EXPECT_TRUE(pad->OfflineAutoSell->value());
    EXPECT_EQ(Settings::GetString("offlineAutoSell"), "True");
    // The tab's first frame reports each switch's filled value, as a player's change would.
    ASSERT_EQ(offline.size(), 2u);
    EXPECT_FALSE(offline[0].selleqp());
    EXPECT_EQ(offline[1].type(), 2);
    EXPECT_TRUE(offline[1].selleqp());
    EXPECT_EQ(Settings::GetString("offlineAutoSell"), "True");
    Tap(pad->HideTitleTog);
    // A switch works in two places: the word "True" goes to the settings for the next start, and
    // the shared panel data changes at once for whoever reads it now.
    EXPECT_EQ(Settings::GetString("hideTitle"), "True");
    EXPECT_TRUE(Pad_SystemSetData::Instance().HideTitle);
}

// The rename reply closes the rename page through the panel's child-page switch (a script that
// takes the switch over gets the page), and says the new name.
TEST_F(SystemSetPanel, TheRenameReplyClosesItsPageThroughTheChildPageSwitch) {
    ASSERT_TRUE(pad->ChangeNamePanel);
    pad->ChangeNamePanel->SetActive(true);
    // Called directly in place of a server reply. With no script in the slot, the panel's own
    // switch closes the page.
    pad->ChangeCharacterNameRes();
    EXPECT_FALSE(pad->ChangeNamePanel->activeSelf());
    std::vector<engine::GameObject*> switched;
    // The slot's function type has to match what its name spells out: a GameObject argument and no
    // result, with the panel itself passed in front as a bare pointer. The lambda only notes the
    // page and closes nothing, so a page still open afterwards proves that the built-in switch was
    // bypassed.
    ASSERT_TRUE(hotfix::FillSlot<void(void*, engine::Ref<engine::GameObject>)>(
        "__PadBase__CloseChildPanel_GameObject_Void__Delegate",
        [&switched](void*, engine::Ref<engine::GameObject> g) { switched.push_back(g.get()); }));
    pad->ChangeNamePanel->SetActive(true);
    pad->ChangeCharacterNameRes();
    // Emptied as soon as the call is made, because the lambda refers to a local of this test and
    // the slot would outlast it.
    ASSERT_TRUE(hotfix::ClearSlot("__PadBase__CloseChildPanel_GameObject_Void__Delegate"));
    EXPECT_EQ(switched, (std::vector<engine::GameObject*>{pad->ChangeNamePanel.get()}));
    EXPECT_TRUE(pad->ChangeNamePanel->activeSelf()) << "the script's switch acts instead";
}

TEST_F(SystemSetPanel, AutomaticTransformationNeedsVipFive) {
    // The tap turns the toggle on, but at level 4 the panel turns it back off and stores "False",
    // so the control and the stored value agree after a refusal.
    Tap(pad->AutoTransform);
    EXPECT_FALSE(pad->AutoTransform->value());
    EXPECT_EQ(Settings::GetString("AutoTransform"), "False");
    // Level 5 itself is enough. The role changes while the panel is open, so the limit has to be
    // checked at the tap and not remembered from when the panel came up.
    role.viplvl = 5;
    Tap(pad->AutoTransform);
    EXPECT_TRUE(pad->AutoTransform->value());
    EXPECT_EQ(Settings::GetString("AutoTransform"), "True");
}

// The two points checked fit 5 + value * 20: the middle gives 5 + 10 = 15 and the left end gives
// 5, so the slider never asks for zero players there.
TEST_F(SystemSetPanel, ShownPlayersSlider) {
    auto& d = Pad_SystemSetData::Instance();
    // Fixes the base of the calculation before the slider moves; the data object is a shared
    // instance and may hold another number.
    d.DefaultShowPlayerNum = 20;
    // One move has to reach three places: the shared data, the settings and the label beside the
    // slider.
    pad->showPlayerNum->SetValue(0.5f);
    EXPECT_EQ(d.ShowPlayerNum, 15);
    EXPECT_EQ(Settings::GetString("ShowPlayerNum"), "15");
    EXPECT_EQ(pad->showPlayerLabel->text(), "15");
    pad->showPlayerNum->SetValue(0.0f);
    EXPECT_EQ(d.ShowPlayerNum, 5);
}

TEST_F(SystemSetPanel, HeadShowPageMarksActivatableFramesAndActivatesBeforeWearing) {
    LoadConfigManager::ResetTables();
    // TYPE 0 rows are frames and TYPE 1 rows are icons. Frame 11 is free with a three-part POS;
    // frame 12 costs three of item 5001 and has a two-part POS. Fields that hold commas are
    // quoted, or they would split into further columns.
    config_tables_test::Store<T_base_headshow>("HeadShowContainer",
                                               "headshow_ID,TYPE,ICON,COST_ITEM,CAREER,SEX,POS,PRO\n"
                                               "11,0,frame_free,,0,2,\"1,2,3\",\n"
                                               "12,0,frame_cost,\"5001,3\",0,2,\"1,2\",\n"
                                               "13,1,icon_free,,0,2,,\n"
                                               "14,1,icon_other,,3,2,,\n");
    role.CAREER = 1;
    config_tables_test::Store<T_base_item>("ItemContainer", "ITEM_ID,ICON\n5001,icon_5001\n");
    google::protobuf::RepeatedPtrField<Com::Message::PlayerBackpackMsg> stacks;
    // The stack holds exactly the three that frame 12 costs, so having just enough must already
    // count as activatable.
    Com::Message::PlayerBackpackMsg& stack = *stacks.Add();
    stack.set_playerbackpackid(1);
    stack.set_itemid(5001);
    stack.set_num(3);
    stack.set_location(1);
    BagPacks::Instance().GetBagData(stacks, false);
    // A copy of all the links, put back at the end. Restoring the whole set drops the bag lookup
    // and keeps the controller link made in SetUp.
    auto saved = Pad_SystemSetData::links();
    Pad_SystemSetData::links().itemCount = [](int32_t id) { return BagPacks::Instance().GetItemCount(id); };
    // Nothing is owned and the lists are built from the new rows, so the red point below can only
    // come from a frame the bag can pay for.
    Pad_SystemSetData::Instance().UpdateOwnHeads({});
    Pad_SystemSetData::Instance().InitHead();
    EXPECT_TRUE(Pad_SystemSetData::Instance().CheckHeadRedPoint());
    pad->OpenHeadShow();
    ASSERT_EQ(pad->HeadList.size(), 2u) << "the two frames";
    EXPECT_FALSE(pad->SettingPanel->activeSelf());
    // Cells follow the order of the rows, so index 0 is frame 11 and index 1 is frame 12. The free
    // frame isn't grey although the owned list is empty: costing nothing is enough.
    EXPECT_EQ(pad->HeadList[1]->gameObject()->name(), "12");
    EXPECT_TRUE(pad->HeadList[1]->mGray) << "not owned";
    EXPECT_FALSE(pad->HeadList[0]->mGray);
    EXPECT_TRUE(pad->HaveRedMask(pad->HeadList[1]->transform())) << "activatable with the bag's three";
    EXPECT_EQ(pad->_curShowHeadFrame, "11") << "the first frame is selected at once";
    EXPECT_EQ(pad->ShowHeadFrame->transform()->localPosition().x, 1.0f) << "a three-part POS moves the frame";
    // The unowned frame opens the activation page instead of a wear request.
    pad->OnClickHeadFrame(pad->HeadList[1]->gameObject());
    EXPECT_EQ(pad->ShowHeadFrame->transform()->localPosition().x, 1.0f) << "a two-part POS leaves it";
    // The sub-page sits over the preview panel (its depth moved off the template's own).
    pad->ShowHeadPanel->GetComponent<UIPanel>()->SetDepth(50);
    pad->OnClickSubmit();
    EXPECT_TRUE(wears.empty());
    EXPECT_TRUE(pad->UploadPanel->activeSelf());
    // The preview was moved to depth 50, so the activation page lands five above it at 55. The
    // upload use of the same page further down lands one below, at 49. Both are reckoned from the
    // preview's present depth, not from the template's.
    EXPECT_EQ(pad->UploadPanel->GetComponent<UIPanel>()->depth(), 55) << "activation: over the preview";
    // The activation page's cell shows the asked item by its own icon, with the count asked.
    ASSERT_TRUE(pad->UploadItem);
    ASSERT_TRUE(pad->UploadItem->IconSprite);
    EXPECT_EQ(pad->UploadItem->IconSprite->spriteName(), "icon_5001");
    EXPECT_EQ(pad->UploadItemNum->text(), "3");
    // The page's cancel is a grey button.
    engine::Ref<engine::Transform> cancel = pad->UploadPanel->transform()->Find("UploadCancel");
    ASSERT_TRUE(cancel);
    EXPECT_TRUE(ExtensionMethods::IsGray(engine::Ref<UIWidget>(cancel->gameObject()->GetComponent<UISprite>())));
    // The page's confirm button. Activation goes out as the same message that wears a frame,
    // carrying id 12 and the frame type 0, and this is the first request of the test: opening the
    // page sent none.
    pad->OnClickUploadFun();
    ASSERT_EQ(wears.size(), 1u);
    EXPECT_EQ(wears[0].headshowid(), 12);
    EXPECT_EQ(wears[0].type(), 0);
    // The same page serves the upload of a picture. The last argument chooses that use, and the
    // depth shows which one was taken.
    pad->OpenUploadPanel(ClanData::GetBagItem({"1", "5001", "1"}, false), false);
    EXPECT_EQ(pad->UploadPanel->GetComponent<UIPanel>()->depth(), 49) << "upload: under the preview";
    pad->UploadPanel->SetActive(false);
    // An owned one is worn at once.
    pad->OnClickHeadFrame(pad->HeadList[0]->gameObject());
    // Frame 11 needs no activation, so one submit sends its request without a page in between. It
    // is the second message in the list.
    pad->OnClickSubmit();
    ASSERT_EQ(wears.size(), 2u);
    EXPECT_EQ(wears[1].headshowid(), 11);
    // Puts back the links, the bag and the tables, all of which are shared beyond this test.
    Pad_SystemSetData::links() = saved;
    BagPacks::Renew();
    LoadConfigManager::ResetTables();
    // The lists point into the table just dropped.
    Pad_SystemSetData::Instance().InitHead();
}

// A cost that names its item but no count builds no activation page: the confirm says so in the
// log, sends nothing and leaves the page as it was; the free frame beside it is still worn.
TEST_F(SystemSetPanel, ConfirmingAHeadShowWhoseCostHasNoCountIsALoggedError) {
    LoadConfigManager::ResetTables();
    // Frame 15 names item 5001 and stops there, where a full cost reads like "5001,3". Frame 11 is
    // free and serves as the healthy neighbour.
    config_tables_test::Store<T_base_headshow>("HeadShowContainer",
                                               "headshow_ID,TYPE,ICON,COST_ITEM,CAREER,SEX,POS,PRO\n"
                                               "11,0,frame_free,,0,2,,\n"
                                               "15,0,frame_bad,5001,0,2,,\n");
    Pad_SystemSetData::Instance().UpdateOwnHeads({});
    Pad_SystemSetData::Instance().InitHead();
    pad->OpenHeadShow();
    ASSERT_EQ(pad->HeadList.size(), 2u);
    ASSERT_EQ(pad->HeadList[1]->gameObject()->name(), "15");
    pad->OnClickHeadFrame(pad->HeadList[1]->gameObject());
    ASSERT_EQ(pad->_curShowHeadFrame, "15");
    {
        // The inner block limits the capture to this one confirm, so a message logged earlier or
        // later can't satisfy the check.
        engine::LogCapture log;
        pad->OnClickSubmit();
        EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Error, "head show 15 has the cost \"5001\"")) << "a silent confirm";
    }
    EXPECT_TRUE(wears.empty());
    EXPECT_FALSE(pad->UploadPanel->activeSelf());
    // The failed confirm must not block the panel: selecting the other frame and submitting works
    // as usual, and its request is the only one sent.
    pad->OnClickHeadFrame(pad->HeadList[0]->gameObject());
    pad->OnClickSubmit();
    ASSERT_EQ(wears.size(), 1u);
    EXPECT_EQ(wears[0].headshowid(), 11);
    LoadConfigManager::ResetTables();
    Pad_SystemSetData::Instance().InitHead();
}

// The add-offline-time button uses the card through the bag's own use: at the cap (less room
// left than one card adds) no use goes out; with room, one card is used.
TEST_F(SystemSetPanel, AddingOfflineTimeAtTheCapUsesNoCard) {
    LoadConfigManager::ResetTables();
    // As this test uses them, constant 2024 holds the id of the offline-time card, 5010, and 2200
    // holds the cap in seconds: 72000, which is 20 hours.
    config_tables_test::Store<T_base_common_constant>("CommonConstantContainer",
                                                      "KEY,VALUE\n2024,5010\n2200,72000\n");
    // EFFECT_VALUE is the time one card adds, 36000 seconds or 10 hours, so two cards fill an
    // empty account exactly.
    config_tables_test::Store<T_base_item>("ItemContainer", "ITEM_ID,TYPE,EFFECT_VALUE\n5010,9000,36000\n");
    google::protobuf::RepeatedPtrField<Com::Message::PlayerBackpackMsg> stacks;
    Com::Message::PlayerBackpackMsg& stack = *stacks.Add();
    // The stack's own id, 7, is kept apart from the item id 5010 so that the request below shows
    // which of the two it carries.
    stack.set_playerbackpackid(7);
    stack.set_itemid(5010);
    stack.set_num(2);
    stack.set_location(1);
    BagPacks::Instance().GetBagData(stacks, false);
    std::vector<Com::Message::C_USE_BACKPACK_ITEM> uses;
    // Takes the place of the fixture's recorder, so offline and wears no longer fill in this test.
    // TearDown puts the handler from before the fixture back.
    NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = [&uses](const google::protobuf::Message& m) {
        if (auto* u = dynamic_cast<const Com::Message::C_USE_BACKPACK_ITEM*>(&m)) uses.push_back(*u);
    };
    role.OfflineTime = 50000;  // 22000 s of room, a card adds 36000
    pad->OnClickAddOfflineTime();
    EXPECT_TRUE(uses.empty()) << "a card used past the cap";
    // With nothing stored, 0 + 36000 stays under 72000 and the card may be used. One of the two
    // goes, addressed by its stack id.
    role.OfflineTime = 0;
    pad->OnClickAddOfflineTime();
    ASSERT_EQ(uses.size(), 1u);
    EXPECT_EQ(uses[0].playerbackpackid(), 7);
    EXPECT_EQ(uses[0].num(), 1);
    BagPacks::Renew();
    LoadConfigManager::ResetTables();
}

TEST_F(SystemSetPanel, TheAnnouncementButtonShowsTheBoardWithTheGamesList) {
    // The board asks the web service for the list: none is configured here, so it only shows.
    ASSERT_TRUE(pad->NoticePanel);
    // The argument includes inactive objects in the search, so the board is found even while its
    // page is closed.
    engine::Ref<Notice> board = pad->NoticePanel->GetComponentInChildren<Notice>(true);
    ASSERT_TRUE(board) << "the announcement page is an announcement board";
    EXPECT_TRUE(board->Grid && board->Content && board->TempNoticeTog && board->NoticeUpTog1 && board->NoticeUpTog2);
    // A value the button doesn't set, so the 0 checked below must have been written by the click
    // and can't be a leftover default.
    board->_showtype = 7;
    pad->OnClickGameNotice();
    EXPECT_TRUE(pad->NoticePanel->activeSelf());
    EXPECT_FALSE(pad->SettingPanel->activeSelf());
    EXPECT_EQ(board->_showtype, 0) << "the game's announcements";
    // Closing is the mirror of opening: the notice page goes and the settings page returns, so one
    // of the two is showing.
    pad->CloseNoticePanel();
    EXPECT_FALSE(pad->NoticePanel->activeSelf());
    EXPECT_TRUE(pad->SettingPanel->activeSelf());
}

TEST_F(SystemSetPanel, TheAutoPlayPageSaysWhenTheMainPlayerAutoPlays) {
    ASSERT_TRUE(pad->AutoState);
    ASSERT_TRUE(pad->AutoState->GetComponent<AutoEffectCtr>());
    engine::Ref<engine::GameObject> player = engine::GameObject::Create("Player");
    PlayController* pc = player->AddComponent<PlayController>().get();
    // The panel finds the main player through this static. Nothing here hands it the object.
    PlayController::SetInstance(pc);
    for (bool autoPlay : {true, false}) {
        pc->GameAiMode = autoPlay ? eGameAIMode::Auto : eGameAIMode::Hand;
        // Switching the panel off and on makes it look at the player's mode again; the mode is
        // changed while the panel is already up. The second round checks that the sign also goes
        // away.
        go->SetActive(false);
        go->SetActive(true);
        EXPECT_EQ(pad->AutoState->activeSelf(), autoPlay);
    }
    // Cleared before the player is destroyed, or the static would point at a dead component.
    PlayController::SetInstance(nullptr);
    engine::DestroyImmediate(player);
}

TEST_F(SystemSetPanel, UploadedHeadPictureIsShownFittedToTheHeadDiameter) {
    role.playerid = 9001;
    engine::Texture2D pic("up", 200, 100);
    // Uploaded pictures are stored as PNG bytes under the player id as text, hence "9001" for the
    // role's 9001.
    GameDataManager::headData->HeadBytes.Set("9001", pic.EncodeToPNG());
    pad->SetHeadShow("0", 1);
    ASSERT_TRUE(pad->ShowHeadTex->gameObject()->activeSelf());
    EXPECT_FALSE(pad->ShowHeadIcon->gameObject()->activeSelf());
    // The shorter side is brought to the head's diameter of 72 and the other keeps the proportion:
    // 200 x 100 becomes 144 x 72.
    EXPECT_EQ(pad->ShowHeadTex->width(), 144);
    EXPECT_EQ(pad->ShowHeadTex->height(), 72);
    // The head-show reply without the uploaded picture drops it from the store.
    Pad_SystemSetData::links().removeCustomHeadPicture = [] {
        GameDataManager::headData->HeadBytes.Remove(std::to_string(PlayerManager::characterInfo->playerid));
    };
    // The last 0 says that no uploaded picture is worn. That makes the data object call the
    // removal link, after which the same SetHeadShow falls back to the icon.
    Pad_SystemSetData::Instance().HandleUseHeadShow({0, 0, {}, 0});
    // TearDown resets only the controller link, so this one is undone here.
    Pad_SystemSetData::links().removeCustomHeadPicture = nullptr;
    pad->SetHeadShow("0", 1);
    EXPECT_FALSE(pad->ShowHeadTex->gameObject()->activeSelf());
    EXPECT_TRUE(pad->ShowHeadIcon->gameObject()->activeSelf());
}

TEST_F(SystemSetPanel, TheSettingsHeadShowsTheWornFrameAndIconOrTheUploadedPicture) {
    LoadConfigManager::ResetTables();
    config_tables_test::Store<T_base_headshow>("HeadShowContainer",
                                               "headshow_ID,TYPE,ICON,COST_ITEM,CAREER,SEX,POS,PRO\n"
                                               "11,0,frame_gold,,0,2,,\n"
                                               "13,1,icon_cat,,0,2,,\n");
    role.CAREER = 2;
    role.sex = 1;
    // Differs from the player id used for uploads elsewhere, so a lookup by the wrong field would
    // find no picture.
    role.cid = 9002;  // the own head's picture is looked up by the role's cid
    engine::Texture2D pic("up", 100, 200);
    std::vector<uint8_t> png = pic.EncodeToPNG();
    // Answers for 9002 alone and gives a pointer into this test's own bytes. It has to be unset
    // before the test ends and the bytes go.
    HeadControl::HeadPicture = [&](int64_t id) { return id == 9002 ? &png : nullptr; };
    HeadControl& head = *pad->SystemHead;
    struct Case {
        bool custom;
        int32_t frame, icon;
        const char* frameSprite;
        const char* iconSprite;  // null: the uploaded picture shows
    };
    // Without any rows worn, the frame has no sprite and the portrait is put together from the
    // role: career 2 and sex 1 give "head_2_1_c". In the last case icon 13 is named as well, but
    // the uploaded picture is shown instead while the frame stays.
    for (const Case& c : {Case{false, 11, 13, "frame_gold", "icon_cat"}, Case{false, 0, 0, "", "head_2_1_c"},
                          // Rows are read by key alone: a portrait row as frame and a frame row as portrait.
                          Case{false, 13, 11, "icon_cat", "frame_gold"}, Case{true, 11, 13, "frame_gold", nullptr}}) {
        role.HaveCustomHead = c.custom;
        // The reply lists the icon before the frame, the reverse of the Case fields. The uploaded
        // picture is marked both here and on the role, and both are set before SetSystemHead
        // draws.
        Pad_SystemSetData::Instance().HandleUseHeadShow({c.icon, c.frame, {}, c.custom ? 1 : 0});
        pad->SetSystemHead();
        EXPECT_EQ(head.Frame->spriteName(), c.frameSprite) << c.frame;
        EXPECT_EQ(head.CustomHead->gameObject()->activeSelf(), c.iconSprite == nullptr);
        EXPECT_EQ(head.Icon->gameObject()->activeSelf(), c.iconSprite != nullptr);
        if (c.iconSprite) EXPECT_EQ(head.Icon->spriteName(), c.iconSprite) << c.icon;
    }
    // Left from the last case, the uploaded one: 100 x 200 with its shorter side at 72 gives 72 x
    // 144.
    EXPECT_EQ(head.CustomHead->width(), 72);
    EXPECT_EQ(head.CustomHead->height(), 144);
    HeadControl::HeadPicture = nullptr;
    LoadConfigManager::ResetTables();
    Pad_SystemSetData::Instance().InitHead();
}

TEST_F(SystemSetPanel, UploadTapsReachThePickersUploadOnlyForVipRolesAfterTheTip) {
    ASSERT_TRUE(pad->headSelect) << "the template's picker";
    ASSERT_TRUE(pad->headSelect->Post) << "the template's upload controller";
    pad->OpenHeadShow();
    struct Case {
        int vip;
        bool tipShown;  // the first tap after opening shows the usage tip
        int uploads;    // taps that reach the picker's upload
    };
    // At VIP 4 the first tap only shows the tip and the second uploads. At VIP 0 neither tap does
    // anything: no tip appears and the controller's address stays as it was.
    for (const Case& c : {Case{4, true, 1}, Case{0, false, 0}}) {
        role.viplvl = c.vip;
        pad->OpenHeadShow();
        // The prepared picture of this case: the upload hands it to the controller.
        pad->headSelect->filePath = "prepared" + std::to_string(c.vip) + ".png";
        // Each case has a file name of its own, so the address handed over for VIP 4 can't pass
        // for an upload at VIP 0.
        const std::string handed = "file://" + pad->headSelect->filePath;
        pad->OnClickUpload();
        EXPECT_EQ(pad->UseTipPanel->activeSelf(), c.tipShown) << c.vip;
        EXPECT_NE(pad->headSelect->Post->url(), handed);
        pad->OnClickUpload();
        EXPECT_EQ(pad->headSelect->Post->url() == handed ? 1 : 0, c.uploads) << c.vip;
        // Hidden by hand, so that the next case sees only a tip of its own making.
        pad->UseTipPanel->SetActive(false);
    }
}

TEST_F(SystemSetPanel, TheWorldsWindowSwitchHoldsFrameTaps) {
    LoadConfigManager::ResetTables();
    config_tables_test::Store<T_base_headshow>("HeadShowContainer",
                                               "headshow_ID,TYPE,ICON,COST_ITEM,CAREER,SEX,POS,PRO\n"
                                               "11,0,frame_a,,0,2,,\n"
                                               "12,0,frame_b,,0,2,,\n");
    Pad_SystemSetData::Instance().InitHead();
    pad->OpenHeadShow();
    ASSERT_EQ(pad->HeadList.size(), 2u);
    // The panel isn't given this object; it finds the world by itself once the component exists.
    auto world = engine::GameObject::Create("World")->AddComponent<WorldManager>();
    world->isShowWindows = true;
    // While the switch is on, the tap is ignored and the selection stays at 11, the frame chosen
    // on opening. The same tap goes through once the switch is off.
    pad->OnClickHeadFrame(pad->HeadList[1]->gameObject());
    EXPECT_EQ(pad->_curShowHeadFrame, "11");
    world->isShowWindows = false;
    pad->OnClickHeadFrame(pad->HeadList[1]->gameObject());
    EXPECT_EQ(pad->_curShowHeadFrame, "12");
    // Destroyed at once, so that no later test has its frame taps held by this world.
    engine::DestroyImmediate(engine::Ref<engine::Object>(world->gameObject()));
    LoadConfigManager::ResetTables();
    Pad_SystemSetData::Instance().InitHead();
}

// Needs neither the panel nor the source folder, so it runs where the fixture's tests are skipped.
TEST(SystemSetTexts, OfflineHours) {
    struct Case {
        int64_t seconds, max;
        int32_t hours;
    };
    // Hours are rounded to the nearest: 5399 s is just under one and a half and gives 1, 5400 s is
    // exactly that and gives 2. A negative time counts as 0, and 900000 s, which is 250 hours, is
    // held to the cap of 72000 / 3600 = 20.
    for (const Case& c : {Case{5399, 72000, 1}, Case{5400, 72000, 2}, Case{-5, 72000, 0}, Case{900000, 72000, 20}})
        EXPECT_EQ(Pad_SystemSet::OfflineHours(c.seconds, c.max), c.hours) << c.seconds;
}

// The day names come from the language table: Sunday is "common"/"Day2", the others
// "common"/"Number<d>".
TEST(SystemSetTexts, NoticeDays) {
    // The brackets mark what came from the language table and from which group. Characters outside
    // them are added by the code itself.
    common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) { return "<" + std::string(g) + "." + std::string(k) + ">"; });
    // The week prefix appears once in front, and the days are joined by commas.
    EXPECT_EQ(template_notice_line::DayText({"1", "3"}), "周<common.Number1>,<common.Number3>");
    // The word "everyday" replaces the whole list, prefix included, and never reaches the language
    // table.
    EXPECT_EQ(template_notice_line::DayText({"everyday"}), "每日");
    EXPECT_EQ(template_notice_line::DayText({"0", "6"}), "周<common.Day2>,<common.Number6>");
    common::GameTexts::SetLanguage(nullptr);
}

TEST(SystemSetTexts, HeadPictureFitsTheDiameter) {
    struct Case {
        int w, h, d, ow, oh;
    };
    // The shorter side takes the diameter, so the picture covers the circle and sticks out on the
    // longer side: 200 x 100 at 80 becomes 160 x 80, not 80 x 40. A square picture of the right
    // size is unchanged.
    for (const Case& c : {Case{200, 100, 80, 160, 80}, Case{100, 200, 80, 80, 160}, Case{80, 80, 80, 80, 80}}) {
        // Fresh for each case, so a size left over from the last one can't match by chance.
        int w = 0, h = 0;
        Pad_SystemSet::FitHeadPicture(c.w, c.h, c.d, w, h);
        EXPECT_EQ(w, c.ow);
        EXPECT_EQ(h, c.oh);
    }
}

TEST(SystemSetTexts, AttributeLinesOfKnownPropertiesOnly) {
    engine::testing::RuntimeFixture rt;
    LoadConfigManager::ResetTables();
    config_tables_test::Store<T_base_fighter_property>("FighterPropertyContainer", "TYPE,NAME\n1,生命\n");
    common::GameTexts::SetLanguage([](std::string_view, std::string_view k) { return "P" + std::string(k); });
    // Entries are parted by semicolons and each holds a type and a value. Type 1 has a row and
    // becomes a line; type 999 has none and is left out without an empty line. The name shown is
    // the language text for key "1", not the table's NAME column. The bracketed codes are colour
    // tags of the label.
    EXPECT_EQ(Pad_SystemSet::ProText("1,100;999,5"), "[2E5B90]P1[-][198F4E] +100\n");
    common::GameTexts::SetLanguage(nullptr);
    LoadConfigManager::ResetTables();
}

}  // namespace

namespace {

// A head frame sits at its row's offset when the row gives three numbers, keeps its place
// otherwise, and hides without a frame row; the empty slot shows only the plus sign.
TEST_F(SystemSetPanel, HeadFrameOffsetsAndTheEmptySlot) {
    LoadConfigManager::ResetTables();
    config_tables_test::Store<T_base_headshow>("HeadShowContainer",
                                               "headshow_ID,TYPE,ICON,COST_ITEM,CAREER,SEX,POS,PRO\n"
                                               "21,0,frame_a,,0,2,\"0,-3.5,0\",\n"
                                               "22,0,frame_b,,0,2,\"4,5\",\n");
    // Works on the head control alone. SetFrame looks its row up by id, so the panel's head lists
    // need no rebuilding.
    HeadControl& head = *pad->SystemHead;
    auto frame = head.Frame->gameObject();
    head.SetFrame(21);
    EXPECT_TRUE(frame->activeSelf());
    EXPECT_EQ(head.Frame->spriteName(), "frame_a");
    // The second number of "0,-3.5,0" is the height, read with sign and fraction.
    EXPECT_FLOAT_EQ(frame->transform()->localPosition().y, -3.5f);
    head.SetFrame(22);
    EXPECT_EQ(head.Frame->spriteName(), "frame_b");
    EXPECT_FLOAT_EQ(frame->transform()->localPosition().y, -3.5f) << "two numbers keep the place";
    // No row has this id, so the frame is hidden; a stale sprite from 22 must not stay visible.
    head.SetFrame(99);
    EXPECT_FALSE(frame->activeSelf());
    // Brings the frame back first, so that its absence after SetNullIcon is that call's own doing
    // and not left from id 99.
    head.SetFrame(21);
    head.SetNullIcon();
    EXPECT_FALSE(frame->activeSelf());
    EXPECT_FALSE(head.CustomHead->gameObject()->activeSelf());
    EXPECT_TRUE(head.Icon->gameObject()->activeSelf());
    EXPECT_EQ(head.Icon->spriteName(), "加号按钮");
    LoadConfigManager::ResetTables();
}

// The grid cells as the template ships them: drawn from an atlas that holds the table's sprites,
// sized once per rebuild however often the frames tab is rebuilt, colliders following.
TEST_F(SystemSetPanel, HeadShowCellsDrawFromTheirAtlasAndKeepTheirSizeAcrossRebuilds) {
    LoadConfigManager::ResetTables();
    config_tables_test::Store<T_base_headshow>("HeadShowContainer",
                                               "headshow_ID,TYPE,ICON,COST_ITEM,CAREER,SEX,POS,PRO\n"
                                               "31,0,headframe_1,\"5001,3\",0,2,,\n"
                                               "32,0,headframe_2,,0,2,,\n"
                                               "33,1,head_1_0,,0,2,,\n");
    // Frame 31 costs something and isn't owned, so it must start grey; it becomes owned near the
    // end.
    Pad_SystemSetData::Instance().UpdateOwnHeads({});
    Pad_SystemSetData::Instance().InitHead();
    // The fixture's panel was built before this resolver was in place, so a second panel is made
    // from the same template. The resolver is swapped only around that build.
    const engine::AssetResolver saved = uitest::ResolveShippedAtlases();
    // The variable is known to be set: SetUp skips the test without it.
    auto text = engine::files::ReadAllText(std::filesystem::path(std::getenv("CORV_SOURCE_DIR")) /
                                           "src/platform/panel/ui/Pad_SystemSet.json");
    ASSERT_TRUE(text);
    auto t = engine::Template::Parse(*text, "Pad_SystemSet");
    ASSERT_TRUE(t);
    auto shipped = t->Instantiate();
    engine::SetAssetResolver(saved);
    ASSERT_TRUE(shipped);
    shipped->SetActive(true);
    rt.Frames(2);
    auto p = shipped->GetComponent<Pad_SystemSet>();
    ASSERT_TRUE(p);
    // Works out the expected size from the atlas sprite itself, cutting off fractions: a width of
    // 101 at 0.8 is 80.8 and gives 80. A name missing from the atlas gives 0 x 0.
    auto fitted = [](const engine::Ref<UISprite>& s, float scale) {
        const UISpriteData* sp = s->GetAtlasSprite();
        return sp ? std::pair<int, int>(int(sp->width * scale), int(sp->height * scale)) : std::pair<int, int>(0, 0);
    };
    p->OpenHeadShow();
    ASSERT_EQ(p->HeadList.size(), 2u);
    for (int round = 0; round < 3; ++round) {
        // Round 0 looks at the cells as OpenHeadShow made them, the next two after a rebuild. If a
        // rebuild scaled the present size again, a cell would shrink to 0.64 and then 0.512 of its
        // sprite, so each one has to start from the sprite's size.
        if (round) p->UpdateHeadData(0);
        for (const auto& cell : p->HeadList) {
            SCOPED_TRACE(cell->spriteName() + " round " + std::to_string(round));
            ASSERT_TRUE(cell->GetAtlasSprite()) << cell->DumpDetails();
            EXPECT_TRUE(cell->mainTexture());
            const auto want = fitted(cell, 0.8f);
            EXPECT_EQ(cell->width(), want.first);
            EXPECT_EQ(cell->height(), want.second);
            auto box = cell->gameObject()->GetComponent<engine::BoxCollider>();
            ASSERT_TRUE(box);
            // Taps are caught by the collider, so one left at another size would make the cell
            // answer beside its picture.
            EXPECT_FLOAT_EQ(box->size.x, float(want.first)) << "the collider follows the cell";
        }
    }
    EXPECT_TRUE(p->HeadList[0]->isGray()) << "a costed frame not owned";
    EXPECT_FALSE(p->HeadList[1]->isGray());
    // The icons tab has a single row but takes over the cells of the frames tab. The first is
    // redrawn without the 0.8, and the second stays in the list, only hidden.
    p->UpdateHeadData(1);
    const auto& icon = p->HeadList[0];
    EXPECT_EQ(icon->spriteName(), "head_1_0");
    ASSERT_TRUE(icon->GetAtlasSprite());
    EXPECT_EQ(icon->width(), fitted(icon, 1.0f).first) << "the icons tab shows the sprite's own size";
    EXPECT_FALSE(p->HeadList[1]->gameObject()->activeSelf());
    // Ownership alone doesn't redraw anything here; the rebuild that follows clears the grey.
    Pad_SystemSetData::Instance().UpdateOwnHeads({31});
    p->UpdateHeadData(0);
    EXPECT_FALSE(p->HeadList[0]->isGray()) << "owned now";
    // This second panel doesn't belong to the fixture, so it is destroyed by hand, before the rows
    // its cells were built from are dropped.
    engine::DestroyImmediate(engine::Ref<engine::Object>(shipped));
    LoadConfigManager::ResetTables();
}

}  // namespace
