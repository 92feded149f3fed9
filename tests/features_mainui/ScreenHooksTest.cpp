// The main screen as its template ships: what showing and hiding the groups does to the tip
// panel and the anchored widgets, the arrival tip closed by a tap on its entry, the buttons a
// player taps (stronger, reserve HP, preview, pet feed, fashion offer), the auto-play caption's
// style, the chat notices' dots, the daily tasks' order and the hand weapons around gathering.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/GameTexts.h"
#include "config/tables/T_base_login_reward.h"
#include "config/tables/T_base_menu_advance.h"
#include "config_tables/TableFixture.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "features/mainui/Pad_MainGUI.h"
#include "features/role/RoleInfo.h"
#include "features/task/MissionData.h"
#include "hotfix/FillSlot.h"
#include "MainGuiScreenFixture.h"
#include "net/NetworkManager.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "uikit/UIButton.h"
#include "uikit/UICamera.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UIWidget.h"
#include "world/entity/CacheModelInfo.h"
#include "world/entity/PartBindTransform.h"
#include "world/entity/PlayerManager.h"
#include "world/player/PlayController.h"

namespace mainscreen_hooks_test {

using OT = PadConst::OpenUiType;

class MainScreenHooks : public mainguitest::ScreenFixture {
protected:
    void BeforeTheScreen() override {
        tipPanel = engine::GameObject::Create("TipPanel");
        tips.TipPanel = tipPanel;
    }
    void AfterTheScreen() override {
        if (tipPanel) engine::DestroyImmediate(engine::Ref<engine::Object>(tipPanel));
        tips.TipPanel = {};
    }
    static void Tap(const engine::Ref<engine::GameObject>& go) { UICamera::Notify(go, UICamera::Event::Click); }

    engine::Ref<engine::GameObject> tipPanel;
};

// Showing the groups shows the tip panel and lets the anchored widgets follow every frame; a
// hide first settles them (anchors once), and hiding all of them also hides the tip panel; a
// partial hide leaves the kept groups' widgets following.
TEST_F(MainScreenHooks, ShowingAndHidingTheGroupsDrivesTheTipPanelAndTheAnchors) {
    engine::Ref<engine::GameObject> wgo = engine::GameObject::Create("Anchored");
    engine::Ref<UIWidget> w = wgo->AddComponent<UIWidget>();
    w->updateAnchors = UIRect::AnchorUpdate::OnEnable;
    gui->needUpdateAnchors = {wgo};
    gui->ShowMainGuiParts(false, nullptr);
    EXPECT_FALSE(tipPanel->activeSelf());
    EXPECT_EQ(w->updateAnchors, UIRect::AnchorUpdate::OnStart);
    gui->ShowMainGuiParts(true, nullptr);
    EXPECT_TRUE(tipPanel->activeSelf());
    EXPECT_EQ(w->updateAnchors, UIRect::AnchorUpdate::OnUpdate);
    const std::vector<int> kept{4};
    gui->ShowMainGuiParts(false, &kept);
    EXPECT_FALSE(tipPanel->activeSelf());
    EXPECT_EQ(w->updateAnchors, UIRect::AnchorUpdate::OnUpdate);
    gui->needUpdateAnchors.clear();
    engine::DestroyImmediate(engine::Ref<engine::Object>(wgo));
}

// A tap on an entry closes the arrival tip when it sits on that entry: on an entry the panel
// binds to its shortcut, on one whose template button has its own click (when the template has
// one), and on a bare one; a shortcut entry still runs its shortcut.
TEST_F(MainScreenHooks, AnEntryTapClosesTheArrivalTipSittingOnIt) {
    ASSERT_TRUE(gui->AppTip);
    int shortcut = -1, ownClick = -1, bare = -1;
    for (size_t i = 0; i < gui->APPIcon.size(); ++i) {
        const engine::Ref<engine::GameObject>& icon = gui->APPIcon[i];
        // Only an entry on a shown bar can be tapped.
        if (!icon || !icon->transform()->parent() || !icon->transform()->parent()->gameObject()->activeInHierarchy())
            continue;
        engine::Ref<UIButton> b = icon->GetComponent<UIButton>();
        const bool clicks = b && !b->onClick.empty();
        if (clicks && ownClick < 0) ownClick = int(i);
        else if (!clicks && Pad_MainGUI::IconShortcut(int(i)) && shortcut < 0) shortcut = int(i);
        else if (!clicks && !Pad_MainGUI::IconShortcut(int(i)) && bare < 0) bare = int(i);
    }
    ASSERT_GE(shortcut, 0);
    ASSERT_GE(bare, 0);
    constexpr const char* kClose = "__Pad_MainGUI__CloseAppTip_Void__Delegate";
    int closed = 0;
    ASSERT_TRUE((hotfix::FillSlot<void(void*)>(kClose, [&](void* self) {
        EXPECT_EQ(self, gui);
        ++closed;
    })));
    engine::Ref<engine::Transform> home = gui->AppTip->transform()->parent();
    for (int i : {shortcut, ownClick, bare}) {
        if (i < 0) continue;
        const engine::Ref<engine::GameObject>& icon = gui->APPIcon[size_t(i)];
        icon->SetActive(true);
        gui->AppTip->transform()->SetParent(icon->transform());
        closed = 0;
        links.clear();
        Tap(icon);
        EXPECT_EQ(closed, 1) << "entry " << i;
        if (i == shortcut) EXPECT_FALSE(links.empty()) << "the shortcut still runs: " << Pad_MainGUI::IconShortcut(i);
        gui->AppTip->transform()->SetParent(home);
        closed = 0;
        Tap(icon);
        EXPECT_EQ(closed, 0) << "entry " << i << " without the tip";
    }
    hotfix::ClearSlot(kClose);
}

// The buttons of the template a player taps: each has a collider and runs its handler.
TEST_F(MainScreenHooks, TheFeatureButtonsCanBeTapped) {
    const struct {
        const char* name;
        const char* method;
        const char* link;  // null: the handler opens no link
    } cases[] = {
        {"WanaBeStrong", "OnClickBeStronger", "openui_padstronger"},
        {"HpReserve", "OnClickHpReserve", nullptr},
        {"previewIcon", "ShowPreviewTips", nullptr},
        {"PetFeed", "ShowPad_PetFeed", "openui_petfeed_0"},
        {"loginIcon", "ShowPad_LoginGift", "openui_logingift"},
    };
    for (const auto& c : cases) {
        engine::Ref<engine::GameObject> node = Named(c.name);
        ASSERT_TRUE(node) << c.name;
        EXPECT_TRUE(node->GetComponent<engine::BoxCollider>()) << c.name;
        engine::Ref<UIButton> b = node->GetComponent<UIButton>();
        ASSERT_TRUE(b) << c.name;
        ASSERT_EQ(b->onClick.size(), 1u) << c.name;
        EXPECT_EQ(b->onClick[0].methodName, c.method);
        EXPECT_EQ(b->onClick[0].target.get(), gui) << c.name;
        if (!c.link) continue;
        // Shown, as a player meets it (the login-gift icon waits for the gift's data).
        for (engine::Ref<engine::Transform> t = node->transform(); t; t = t->parent()) t->gameObject()->SetActive(true);
        links.clear();
        Tap(node);
        ASSERT_EQ(links.size(), 1u) << c.name;
        EXPECT_EQ(links[0].first, c.link);
    }
    // The stronger button's tap takes its red dot away.
    engine::Ref<engine::Transform> red = gui->WanaBeStrong->transform()->Find("Red");
    ASSERT_TRUE(red);
    red->gameObject()->SetActive(true);
    Tap(gui->WanaBeStrong);
    EXPECT_FALSE(red->gameObject()->activeSelf());
}

// The next feature's preview shows its row's icon on the template's sprite, and the login-gift
// icon is a button whose picture follows the gift it announces.
TEST_F(MainScreenHooks, ThePreviewAndTheLoginGiftShowTheirRowsIcons) {
    // Shown from level 1, open at 50: a level 40 player sees the preview.
    config_tables_test::Store<T_base_menu_advance>(
        "MenuAdvanceContainer",
        "MENU_ADVANCE_ID,NAME,TASK_ID,ICON,GUIDE_ID,OPEN_DAY,SHOW_LEVEL,ADVANCE_LEVEL\n7,坐骑,,icon_mount,,0,50,1\n");
    ASSERT_TRUE(gui->previewIcon);
    gui->CheckPreview();
    engine::Ref<UISprite> icon = gui->previewIcon->GetComponentInChildren<UISprite>(true);
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->spriteName(), "icon_mount");

    // The fixed caption and the next feature's name are two labels in two places: writing one
    // leaves the other.
    common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) { return std::string(g) + "." + std::string(k); });
    gui->InitLanguage();
    gui->CheckPreview();
    common::GameTexts::SetLanguage(nullptr);
    engine::Ref<engine::Transform> caption = gui->previewIcon->transform()->Find("previewTitle");
    ASSERT_TRUE(caption);
    ASSERT_TRUE(gui->previewTitle);
    ASSERT_NE(caption->gameObject(), gui->previewTitle->gameObject());
    engine::Ref<UILabel> captionLabel = caption->gameObject()->GetComponent<UILabel>();
    ASSERT_TRUE(captionLabel);
    EXPECT_EQ(captionLabel->text(), "maingui.previewTitle");
    EXPECT_EQ(gui->previewTitle->text(), "menu_advance.name_7");
    ASSERT_TRUE(gui->previewDes);
    EXPECT_EQ(gui->previewDes->text(), "menu_advance.des_7");
    std::vector<float> ys;
    for (int i = 0; i < gui->previewIcon->transform()->childCount(); ++i) {
        engine::Ref<engine::Transform> child = gui->previewIcon->transform()->GetChild(i);
        if (child->gameObject()->GetComponent<UILabel>()) ys.push_back(child->localPosition().y);
    }
    ASSERT_EQ(ys.size(), 3u);
    EXPECT_TRUE(ys[0] != ys[1] && ys[1] != ys[2] && ys[0] != ys[2]) << "each label has its own place";

    ASSERT_TRUE(gui->loginIcon);
    T_base_login_reward row;
    row.ICON = "login_day2";
    gui->ShowAdvanceTips(0, &row);
    EXPECT_EQ(gui->loginIcon->spriteName(), "login_day2");
    engine::Ref<UIButton> button = gui->loginIcon->GetComponent<UIButton>();
    ASSERT_TRUE(button);
    EXPECT_EQ(button->normalSprite(), "login_day2");
}

// An offered fashion can be bought by a tap: the offer adds the buy action once, however often
// it comes, and the tap opens the shop and hides the offer.
TEST_F(MainScreenHooks, TheFashionOfferIsAButtonThatOpensTheShopOnce) {
    ASSERT_TRUE(gui->FashionBtn);
    EXPECT_TRUE(gui->FashionBtn->GetComponent<engine::BoxCollider>());
    gui->SetFashionAvoidTip(0);
    EXPECT_FALSE(gui->FashionBtn->activeSelf()) << "no fashion, no offer";
    gui->SetFashionAvoidTip(12);
    gui->SetFashionAvoidTip(12);
    EXPECT_TRUE(gui->FashionBtn->activeSelf());
    engine::Ref<UIButton> b = gui->FashionBtn->GetComponent<UIButton>();
    ASSERT_TRUE(b);
    ASSERT_EQ(b->onClick.size(), 1u);
    EXPECT_EQ(b->onClick[0].methodName, "OnClickBuyFahison");
    Tap(gui->FashionBtn);
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links[0].first, "openui_newserver_1_390");
    EXPECT_FALSE(gui->FashionBtn->activeSelf());
}

// The auto-play caption takes style a4 while auto-play runs and a5 otherwise; ending auto-play
// starts its experience again from 0.
TEST_F(MainScreenHooks, TheAutoCaptionStyleFollowsAutoPlayAndItsEndClearsTheExperience) {
    ASSERT_TRUE(gui->AutoTogLab);
    constexpr const char* kStyle = "__UIUtility__ChangeFontStyle_UILabel_String_Void__Delegate";
    std::vector<std::string> styles;
    ASSERT_TRUE((hotfix::FillSlot<void(void*, UILabel*, std::string)>(kStyle, [&](void*, UILabel* lab, std::string s) {
        if (lab == gui->AutoTogLab.get()) styles.push_back(s);
    })));
    for (bool on : {true, false}) {
        gui->isAuto = on;
        gui->SetAutoStateUI();
    }
    hotfix::ClearSlot(kStyle);
    EXPECT_EQ(styles, (std::vector<std::string>{"a4", "a5"}));
    role.Online_Exp = 900;
    gui->OnAutoGameChange(true);
    EXPECT_EQ(role.Online_Exp, 900);
    gui->OnAutoGameChange(false);
    EXPECT_EQ(role.Online_Exp, 0);
}

// A notice shown again starts its dots from the first.
TEST_F(MainScreenHooks, AChatNoticeShownAgainStartsItsDotsAgain) {
    ASSERT_TRUE(gui->OtherChat && gui->OtherChatLab);
    gui->ShowOtherChat(true);
    gui->OtherChatLab->SetText("");
    gui->ShowOtherChatEffect();
    gui->ShowOtherChatEffect();
    ASSERT_EQ(gui->OtherChatLab->text(), "..");
    gui->ShowOtherChat(true);
    gui->OtherChatLab->SetText("");
    for (int i = 0; i < 3; ++i) gui->ShowOtherChatEffect();
    EXPECT_EQ(gui->OtherChatLab->text(), "...") << "counted from 0 again, not cleared after one more dot";
}

// The daily tasks are kept in the mission data by task id; each record stays the same record.
TEST_F(MainScreenHooks, TheDailyTasksAreOrderedByTaskId) {
    MissionData& data = MissionData::Instance();
    data.mDailyTask.clear();
    for (int id : {30020, -5, 30001, 30010}) {
        PlayerTaskData& t = data.mDailyTask.emplace_back();
        t.TaskID = id;
        t.Type = 3;
    }
    const PlayerTaskData* first = &data.mDailyTask.front();
    gui->ProcessDailyTask(true);
    std::vector<int> ids;
    for (const auto& t : data.mDailyTask) ids.push_back(t.TaskID);
    EXPECT_EQ(ids, (std::vector<int>{-5, 30001, 30010, 30020}));
    bool kept = false;
    for (const auto& t : data.mDailyTask) kept = kept || &t == first;
    EXPECT_TRUE(kept);
    data.mDailyTask.clear();
}

// The hand weapons go while the player gathers and come back when the bar or the free collect
// ends.
TEST_F(MainScreenHooks, TheHandWeaponsComeBackAfterGathering) {
    engine::Ref<engine::GameObject> pgo = engine::GameObject::Create("Player");
    engine::Ref<PlayController> player = pgo->AddComponent<PlayController>();
    PlayController::SetInstance(player.get());
    engine::Ref<CacheModelInfo> model = pgo->AddComponent<CacheModelInfo>();
    model->bodyBindTransform = std::make_shared<PartBindTransform>();
    engine::Ref<engine::GameObject> left = engine::GameObject::Create("addon_lefthand"),
                                    right = engine::GameObject::Create("addon_righthand");
    left->transform()->SetParent(pgo->transform());
    right->transform()->SetParent(pgo->transform());
    model->bodyBindTransform->partTransfroms.emplace(PartBindTransform::Name("addon_lefthand"),
                                                     PartSubInfo{left->transform(), false});
    model->bodyBindTransform->partTransfroms.emplace(PartBindTransform::Name("addon_righthand"),
                                                     PartSubInfo{right->transform(), false});
    player->cacheModelInfo = model;
    auto& h = NetSocket::NetworkManager::ClientHandle();
    auto saved = h.OnClientSendRpcData;
    h.OnClientSendRpcData = [](const google::protobuf::Message&) {};

    int done = 0;
    gui->SetCollectBar(1.0f, "采集", [&] { ++done; }, "7");
    EXPECT_FALSE(left->activeSelf());
    EXPECT_FALSE(right->activeSelf());
    rt.Frames(60, 0.02f);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(left->activeSelf()) << "the bar's end brings the hands back";
    EXPECT_TRUE(right->activeSelf());

    ASSERT_TRUE(gui->FreeGo);
    gui->FreeGo->SetActive(true);
    gui->freeTime = 5;
    gui->OnClickStartFreeCollect();
    EXPECT_FALSE(left->activeSelf()) << "the free collect's press hides the hands";
    EXPECT_FALSE(right->activeSelf());
    gui->StopFreeCollect();
    EXPECT_TRUE(left->activeSelf());
    EXPECT_TRUE(right->activeSelf());

    gui->StopAllCoroutines();
    player->ContainsCaiJi = false;
    h.OnClientSendRpcData = saved;
    PlayController::SetInstance(nullptr);
    engine::DestroyImmediate(engine::Ref<engine::Object>(pgo));
}

}  // namespace mainscreen_hooks_test
