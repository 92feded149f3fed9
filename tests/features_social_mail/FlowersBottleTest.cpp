// Flowers: the shown kinds, the gift notice's lines, tip and charm, the tip's texts, the give form's
// number buttons, the purchase dialog and the request; the drifting bottle's rewards and views.
#include <gtest/gtest.h>

#include "../ui/ShippedDialogTip.h"
#include "../ui/UiTestFixture.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <google/protobuf/message.h>

#include "../config_tables/PackagedTables.h"
#include "../config_tables/TableFixture.h"
#include "common/GameTexts.h"
#include "config/tables/T_base_common_constant.h"
#include "config/tables/T_base_give_flowers.h"
#include "config/tables/T_base_shop.h"
#include "engine/object/GameObject.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/Transform.h"
#include "engine/template/Template.h"
#include "features/activity/SmallEventHandlers.h"
#include "features/bag/BagPacks.h"
#include "features/role/RoleInfo.h"
#include "features/login/HeadControl.h"
#include "features/social/ChatData.h"
#include "features/social/FlowersData.h"
#include "features/social/MailData.h"
#include "features/social/Pad_DriftingBottleData.h"
#include "features/social/SocialData.h"
#include "features/social/SocialHandlers.h"
#include "features/social/ToolTipFlowers.h"
#include "features/social/panels/FlowersItem.h"
#include "features/social/panels/Pad_DriftingBottle.h"
#include "features/social/panels/Pad_GiveFlowers.h"
#include "features/social/panels/tempGiveFriend.h"
#include "common/CorvEventFrame/PostUi.h"
#include "hotfix/FillSlot.h"
#include "hotfix/ILHFieldDelegateName.h"
#include "items/BagItem.h"
#include "net/ClientHandler.h"
#include "net/NetworkManager.h"
#include "ui/PadDataManager.h"
#include "uikit/UICamera.h"
#include "ui/UIToolTipManager.h"
#include "ui/tips/UIToolDialogTip.h"
#include "uikit/UIButton.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "world/entity/PlayerManager.h"

namespace {

using engine::Ref;

// Resolves a path against the source tree named by CORV_SOURCE_DIR. When the variable is unset the
// path is taken from the working directory, so the tests must then be started from the source root
// or the templates are not found.
std::filesystem::path Source(const char* rel) {
    const char* src = std::getenv("CORV_SOURCE_DIR");
    return std::filesystem::path(src ? src : ".") / rel;
}

// Shared setup for the flower tests: small hand-written tables, a player with cid 9001, three
// friends, a tips manager holding one real flower tip, and a send hook that records requests as
// text instead of passing them on. Much of what it touches is global, so whatever SetUp installs
// there has to be taken back in TearDown.
class Flowers : public config_tables_test::StoredTables {
protected:
    void SetUp() override {
        StoredTables::SetUp();
        // Texts come back as "group.key", so an expected string names the text that was looked up
        // and does not depend on any translation.
        common::GameTexts::SetLanguage(
            [](std::string_view g, std::string_view k) { return std::string(g) + "." + std::string(k); });
        NetSocket::ClientHandler::InitMsgIdMaps();
        auto& h = NetSocket::NetworkManager::ClientHandle();
        // The previous hook is kept for TearDown, because the replacement captures this fixture
        // and must not be left installed after it is gone.
        savedSend_ = h.OnClientSendRpcData;
        h.OnClientSendRpcData = [this](const google::protobuf::Message& m) {
            // A recorded request is the message name, then a space and its fields in short debug
            // form. A message that serializes to nothing is recorded as the bare name, without the
            // trailing space.
            sent.push_back(m.GetDescriptor()->name() + (m.ByteSizeLong() ? " " + m.ShortDebugString() : ""));
        };
        tipsGo_ = engine::GameObject::Create("ToolTipsManager");
        tips = tipsGo_->AddComponent<UIToolTipManager>().get();
        UIToolTipManager::SetInstance(tips);
        auto t = engine::Template::Load(Source("src/ui/tips/ui/ToolTipsManager.json"));
        ASSERT_TRUE(t);
        tipsTree_ = t->Instantiate();
        Ref<engine::Transform> node = tipsTree_->transform()->Find("ToolTipFlowers");
        ASSERT_TRUE(node);
        // Only the tip: the tree's own tips manager would stand in for the test's.
        node->SetParent(Ref<engine::Transform>());
        // The component is read from the detached node, and the next checks make sure the template
        // bound its labels and buttons before a test relies on them.
        tip = node->gameObject()->GetComponent<ToolTipFlowers>();
        ASSERT_TRUE(tip);
        ASSERT_TRUE(tip->_name && tip->intimacy && tip->charm && tip->chatbtn && tip->giveBtn);
        tips->ToolTipFlowers = Ref<engine::Behaviour>(tip.get());
        // The gifts below are told apart by this cid: a target of 9001 means the player receives,
        // a giver of 9001 means the player gives. The charm of 7 is a starting value that differs
        // from every total the gifts carry.
        role.cid = 9001;
        role.name = "我";
        role.charm = 7;
        PlayerManager::characterInfo = &role;
        // Panel data left from an earlier test is dropped before the tables and friends are filled
        // in, so the data fetched afterwards belongs to this test.
        PadDataManager::DisposAll();
        // A flower row's COST_VALUE is a key into this table: 260301 points at 2601 and so has a
        // tip threshold of 9, while 260302 points at 2602 with 99. Key 1665 holds the intimacy
        // gain, 50, at which the chat line changes.
        config_tables_test::Store<T_base_common_constant>("CommonConstantContainer",
                                                         "KEY,VALUE,DESC\n1665,50,\n2601,9,\n2602,99,\n");
        // The rows are stored against their INDEX order, 260301 with 2 before 260302 with 1, so a
        // list that merely kept table order would fail. The third row has SHOW 0 and must not be
        // offered.
        config_tables_test::Store<T_base_give_flowers>(
            "GiveFlowersContainer",
            "ID,ITEM_ID,NAME,INDEX,ICON,SHOW,COST_VALUE,EFFECTS,SHOP_ID,LINK_ID\n"
            "1,260301,r,2,i1,1,2601,,26030,410\n2,260302,l,1,i2,1,2602,,26031,410\n3,260303,t,0,i3,0,2601,,0,410\n");
        // One flower is priced in plain diamonds (10) and the other in bound diamonds (20), which
        // gives the purchase text both of its cases.
        config_tables_test::Store<T_base_shop>("ShopContainer",
                                               "SHOP_ID,PAGE,BIND_DIAMOND,DIAMOND,ITEM_ID\n26030,1,0,10,260301\n"
                                               "26031,1,20,0,260302\n");
        SocialData* social = PadDataManager::Get<SocialData>("_socialData");
        ASSERT_TRUE(social);
        BuddyList* friends = social->getBuddyList(1);
        ASSERT_TRUE(friends);
        friends->clear();
        // Each of the last two friends misses one condition for receiving flowers: 2003 is online
        // but has flag -1, 2004 has flag 1 but is offline. That leaves 2002 as the one who
        // qualifies, and as the first entry he can be read with at(0).
        for (auto [id, name, online, flag] : {std::tuple{2002, "路人甲", 1, 1}, std::tuple{2003, "路人乙", 1, -1},
                                              std::tuple{2004, "路人丙", 0, 1}}) {
            auto b = std::make_shared<msg_buddy>();
            b->fcid = id;
            b->name = name;
            b->online = online;
            b->flag = flag;
            b->love = 3;
            b->carr = 2;
            b->sex = 1;
            friends->push_back(b);
        }
    }
    // Undoes SetUp. The role pointer and the tips manager refer to this fixture's own objects, so
    // the globals are cleared here while those objects still exist; the base's TearDown comes
    // last, mirroring SetUp.
    void TearDown() override {
        PadDataManager::DisposAll();
        PlayerManager::characterInfo = nullptr;
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = savedSend_;
        UIToolTipManager::SetInstance(nullptr);
        common::GameTexts::SetLanguage(nullptr);
        StoredTables::TearDown();
    }
    // Builds the server's gift notice. loveadd and charmadd are gains, while love (100) and charm
    // (60) are the new totals and stay fixed whatever the gain. Nine flowers give a charm gain of
    // 18, so adding it to the starting 7 would make 25, which a test can tell from the correct 60.
    static Com::Message::S_RELATION_LOVE Gift(int giver, int target, int item, int num, int loveAdd) {
        Com::Message::S_RELATION_LOVE m;
        m.set_playerid(giver);
        m.set_targetid(target);
        m.set_itemid(item);
        m.set_totalnum(num);
        m.set_loveadd(loveAdd);
        m.set_charmadd(2 * num);
        m.set_love(100);
        m.set_charm(60);
        return m;
    }
    // The newest system chat line, or an empty string when there is no chat data or no line yet.
    // As the language function returns keys, the result shows which text was chosen.
    std::string LastLine() {
        ChatData* chat = PadDataManager::Get<ChatData>("chatData");
        return chat && !chat->_message_Syst.empty() ? chat->_message_Syst.back()->Condition : "";
    }
    FlowersData& Data() { return *PadDataManager::Get<FlowersData>("GiveFlowersData"); }

    // Declared first, so it is destroyed last among these members, after the object references
    // further down.
    engine::testing::RuntimeFixture rt;
    RoleInfo role;
    UIToolTipManager* tips = nullptr;
    Ref<ToolTipFlowers> tip;
    // Requests in the order they were sent. Tests clear it between steps so that a comparison
    // covers one step alone.
    std::vector<std::string> sent;

private:
    std::function<void(const google::protobuf::Message&)> savedSend_;
    Ref<engine::GameObject> tipsGo_, tipsTree_;
};

// The kinds are checked in both the ordered list and the dictionary, since a hidden flower must be
// absent from each. A flower with no table row has shop id 0.
TEST_F(Flowers, OnlyShownKindsByIndexAndFriendsWhoCanReceive) {
    const auto& kinds = Data().GiveFlowersData();
    ASSERT_EQ(kinds.size(), 2u);
    EXPECT_EQ(kinds[0].ITEM_ID, 260302);  // INDEX 1 before INDEX 2
    EXPECT_EQ(kinds[1].ITEM_ID, 260301);
    EXPECT_EQ(Data().FlowersInfoDic().count(260303), 0u);
    const auto friends = Data().GetMyFlwersFriend();
    ASSERT_EQ(friends.size(), 1u);
    EXPECT_EQ(friends[0].fcid, 2002);
    EXPECT_EQ(FlowersData::GetShopID(260302), 26031);
    EXPECT_EQ(FlowersData::GetShopID(999), 0);
}

// Runs the notice through its network handler, from serialized bytes to the action, so parsing is
// covered as well as the data update. The gain of 10 lies below the 50 of key 1665, which picks
// the longer line together with a pop tip.
TEST_F(Flowers, AGiftReceivedSetsCharmTellsTheLinesAndShowsTheTipFromTheThreshold) {
    NetSocket::Handler::SGiveFlowerBackHandler h;
    const auto gift = Gift(2002, 9001, 260301, 9, 10);  // 9 roses reach the tip threshold of 2601
    // The handler is given a view of these bytes, so the string has to stay in scope until the
    // action has run.
    std::string payload = gift.SerializeAsString();
    h.buildMessage(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(payload.data()), payload.size()), 8932);
    h.action();
    EXPECT_EQ(role.charm, 60);  // the new charm, not 7 plus the gain
    EXPECT_EQ(LastLine(), "giveflowers.systemtips01");
    EXPECT_EQ(tips->lastPopTip, "giveflowers.systemtips05");
    EXPECT_EQ(PadDataManager::Get<SocialData>("_socialData")->getBuddyList(1)->at(0)->love, 100);
    ASSERT_TRUE(tip->shown);
    EXPECT_EQ(tip->PlayerID, 2002);
    ASSERT_TRUE(tip->buddy);
    EXPECT_EQ(tip->buddy->name, "路人甲");
}

// The three gifts run on the same data and nothing hides the tip between them, so each "not shown"
// also relies on the steps before it. In the second gift nine flowers do reach the threshold,
// which leaves the player being the giver as the reason for no tip.
TEST_F(Flowers, LinesByGainAndNoTipBelowTheThresholdOrForTheGiver) {
    FlowersData& d = Data();
    d.UpdateLove(Gift(2002, 9001, 260301, 8, 50));  // gain equal to "1665": the short line only
    EXPECT_EQ(LastLine(), "giveflowers.systemtips02");
    EXPECT_EQ(tips->lastPopTip, "");
    EXPECT_FALSE(tip->shown);  // 8 roses are below 9
    d.UpdateLove(Gift(9001, 2002, 260301, 9, 10));  // the player gave
    EXPECT_EQ(LastLine(), "giveflowers.systemtips03");
    EXPECT_EQ(tips->lastPopTip, "giveflowers.systemtips04");
    EXPECT_FALSE(tip->shown);
    d.UpdateLove(Gift(2002, 9001, 777, 500, 10));  // no kind row: lines, no tip
    EXPECT_EQ(LastLine(), "giveflowers.systemtips01");
    EXPECT_FALSE(tip->shown);
}

// The panel hears its messages from the first moment it is shown: one that the base's show step
// sets off (here a script's data step, posting "show layer one") reaches it.
TEST_F(Flowers, MessagesPostedWhileThePanelShowsReachIt) {
    auto t = engine::Template::Load(Source("src/features/social/ui/Pad_GiveFlowers.json"));
    ASSERT_TRUE(t);
    Ref<engine::GameObject> go = t->Instantiate();
    Ref<Pad_GiveFlowers> pad = go->GetComponent<Pad_GiveFlowers>();
    ASSERT_TRUE(pad);
    constexpr char kSlot[] = "__PadBase__InitData_Void__Delegate";
    // The slot hands its callback an untyped pointer. Converting to PadBase before dropping the
    // type makes the addresses comparable even if the base part does not start at the panel's own
    // address.
    void* const self = static_cast<PadBase*>(pad.get());
    int posted = 0;
    // The slot is found by name and not tied to one panel, so the callback ignores other
    // instances. It has to be filled before the panel is activated, because the activation is what
    // runs it.
    ASSERT_TRUE(hotfix::FillSlot<void(void*)>(kSlot, [self, &posted](void* instance) {
        if (instance != self) return;
        ++posted;
        PostUi<MsgOneParam<msg_buddy>>(PadGiveFlowers::ShowLayerOne, msg_buddy());
    }));
    // Empties the slot on leaving the test, also when an ASSERT returns early. The callback refers
    // to the local counter, and since this guard is declared after the counter it is destroyed
    // first.
    struct Clear {
        ~Clear() { hotfix::ILHFieldDelegateName::Find("__PadBase__InitData_Void__Delegate")->Clear(); }
    } clear;
    go->SetActive(true);
    // A count of one shows that the data step really ran, and ran once. Without it, a failing
    // layer check below could not be told from a message that was never posted.
    EXPECT_EQ(posted, 1);
    EXPECT_EQ(pad->currentLayer, 1);
    EXPECT_EQ(pad->flowersItem.size(), 2u);  // the cards of the shown kinds were built
    EXPECT_TRUE(pad->layerOne->activeSelf());
}

// With the package's flower table and atlases, each shown card draws its flower's picture: the
// table's icon lies in the atlas the card's icon sprite draws from.
TEST_F(Flowers, TheShippedCardsDrawTheirFlowersIcons) {
    // Puts the packaged tables in place of the small ones from SetUp, and is kept alive for as
    // long as the cards are read.
    config_tables_test::PackagedTables shipped("flowers_icons");
    const engine::AssetResolver saved = uitest::ResolveShippedAtlases();
    // Puts the earlier asset resolver back on every way out of the test, including a failed
    // ASSERT, so later tests do not resolve against the shipped atlases.
    struct Restore {
        engine::AssetResolver saved;
        ~Restore() { engine::SetAssetResolver(saved); }
    } restore{saved};
    auto t = engine::Template::Load(Source("src/features/social/ui/Pad_GiveFlowers.json"));
    ASSERT_TRUE(t);
    Ref<engine::GameObject> go = t->Instantiate();
    go->SetActive(true);
    Ref<Pad_GiveFlowers> pad = go->GetComponent<Pad_GiveFlowers>();
    ASSERT_TRUE(pad);
    pad->ShowLayerOne(msg_buddy());
    // The loop below would pass without checking anything if no card had been built.
    ASSERT_FALSE(pad->flowersItem.empty());
    for (const auto& card : pad->flowersItem) {
        ASSERT_TRUE(card && card->flowersIcon);
        EXPECT_FALSE(card->flowersIcon->spriteName().empty());
        EXPECT_TRUE(card->flowersIcon->isValid()) << card->flowersIcon->spriteName();
    }
}

// Walks one panel instance through its whole use, each step starting from what the last one left:
// cards, form without a friend, number buttons, friend picker, then the request with automatic
// purchase off and on.
TEST_F(Flowers, TheFormsNumberButtonsThePurchaseDialogAndTheRequest) {
    auto t = engine::Template::Load(Source("src/features/social/ui/Pad_GiveFlowers.json"));
    ASSERT_TRUE(t);
    Ref<engine::GameObject> go = t->Instantiate();
    go->SetActive(true);
    Ref<Pad_GiveFlowers> pad = go->GetComponent<Pad_GiveFlowers>();
    ASSERT_TRUE(pad);
    // These references come from the panel's template. A node renamed or unbound there shows up
    // here and not as a failure deep in a later step.
    EXPECT_TRUE(pad->grid && pad->flowersItemPrefab && pad->layerOne && pad->layerTwo && pad->guiBagItem &&
                pad->headControl && pad->tog && pad->selectBut && pad->selectLab && pad->friendPanel && pad->NoFirednObkj &&
                pad->NoFriend && pad->onlineFriend && pad->onlineGrid && pad->scrollView && pad->defaultIcon &&
                pad->giveFlowersButton && pad->bagNum && pad->NumInput && pad->AddBtn && pad->MinusBtn && pad->MaxBtn);
    EXPECT_TRUE(pad->flowersItemPrefab->flowersIcon && pad->flowersItemPrefab->titleLabel &&
                pad->flowersItemPrefab->numLabel && pad->flowersItemPrefab->GiveBtton && pad->flowersItemPrefab->AddBtton);
    Ref<tempGiveFriend> row = pad->onlineFriend;
    EXPECT_TRUE(row->Bg && row->HeadIcon && row->Carr && row->Name && row->Lvl && row->IconBg && row->Love);
    rt.Frames(1);

    // Layer one: two cards in INDEX order.
    pad->ShowLayerOne(msg_buddy());
    ASSERT_EQ(pad->flowersItem.size(), 2u);
    EXPECT_EQ(pad->flowersItem[0]->itemID, 260302);

    // The form without a friend: giving asks for one. The keypad waits for a tap on the number.
    pad->OpenlayerTwoPanel(260301, nullptr);
    EXPECT_TRUE(UIEventListener::Get(pad->NumInput->gameObject())->onClick);
    pad->OnClickGiveFlowers();
    EXPECT_EQ(tips->lastPopTip, "giveflowers.selectFrind");
    EXPECT_TRUE(sent.empty());

    // "minus" at 1 and "Max" with none in the bag both come back to 1; "Add" goes up.
    pad->NumInput->SetText("1");
    pad->ChangeInputNum("minus");
    EXPECT_EQ(pad->NumInput->text(), "1");
    pad->ChangeInputNum("Max");
    EXPECT_EQ(pad->NumInput->text(), "1");
    pad->ChangeInputNum("Add");
    EXPECT_EQ(pad->NumInput->text(), "2");
    // Text that is no number falls back to 1 as well, so the amount stays usable whatever was
    // typed.
    pad->NumInput->SetText("x");
    pad->OnChangeInputNum();
    EXPECT_EQ(pad->NumInput->text(), "1");

    // The picker lists the one friend online with flag 1; choosing him and giving 5 with none held.
    pad->OnClickSelectFriend();
    ASSERT_EQ(pad->_giveFriend.size(), 1u);
    EXPECT_EQ(pad->_giveFriend[0]->Name->text(), "路人甲");
    EXPECT_FALSE(pad->NoFirednObkj->activeSelf());
    // The picker's row and, once chosen, the form draw the friend's head (class 2, sex 1).
    ASSERT_TRUE(pad->_giveFriend[0]->HeadIcon->Icon) << "the row's portrait draws into no picture";
    EXPECT_EQ(pad->_giveFriend[0]->HeadIcon->Icon->spriteName(), "head_2_1_c");
    // Choosing a row does two things: it stores the friend on the form and closes the picker.
    pad->_giveFriend[0]->OnClick();
    ASSERT_TRUE(pad->seleftFriend);
    EXPECT_FALSE(pad->friendPanel->activeSelf());
    ASSERT_TRUE(pad->headControl->Icon) << "the form's portrait draws into no picture";
    EXPECT_EQ(pad->headControl->Icon->spriteName(), "head_2_1_c");
    EXPECT_TRUE(pad->headControl->Icon->gameObject()->activeSelf());
    pad->NumInput->SetText("5");
    pad->OnClickGiveFlowers();  // automatic purchase off: at once, the server answers
    // The bag is empty and automatic purchase is off, and neither "have" nor "flag" appears in the
    // text. The shop id is the one listed for 260301 in the flower table.
    EXPECT_EQ(sent, std::vector<std::string>{
                        "C_RELATION_LOVE targetID: 2002 totalNum: 5 itemID: 260301 shopID: 26030"});
    sent.clear();
    pad->AutoBuyFlowers("tog", true);
    pad->OnClickGiveFlowers();  // on: the purchase is confirmed first
    EXPECT_TRUE(sent.empty());

    // The dialog text: 3 missing at 10 diamonds; a flower sold for bound diamonds only uses givetips2.
    bool bound = true;
    // The stub text has no placeholders, so the three flowers and their price do not show; what is
    // checked is the key and the currency flag. That flag starts as true, so the false on the next
    // line proves the function wrote it.
    EXPECT_EQ(Pad_GiveFlowers::BuyTipText(260301, 3, &bound), "[407fdc]giveflowers.givetips");
    EXPECT_FALSE(bound);
    EXPECT_EQ(Pad_GiveFlowers::BuyTipText(260302, 3, &bound), "[407fdc]giveflowers.givetips2");
    EXPECT_TRUE(bound);
}

// The form's close button returns to the cards it was opened over and closes the panel when it
// was opened alone; the panel's close button hides both layers and forgets the friend.
TEST_F(Flowers, TheShippedCloseButtonsCloseTheFormAndThePanel) {
    auto t = engine::Template::Load(Source("src/features/social/ui/Pad_GiveFlowers.json"));
    ASSERT_TRUE(t);
    Ref<engine::GameObject> go = t->Instantiate();
    go->SetActive(true);
    Ref<Pad_GiveFlowers> pad = go->GetComponent<Pad_GiveFlowers>();
    ASSERT_TRUE(pad);
    rt.Frames(1);
    // Taps a button by its path under the panel. A missing button is reported with its path and
    // gives false, and the short circuit keeps the null node from being used.
    const auto tap = [&go](const char* path) {
        Ref<engine::Transform> b = go->transform()->Find(path);
        EXPECT_TRUE(b) << path;
        return b && UICamera::TapObject(b->gameObject());
    };
    msg_buddy buddy;
    buddy.fcid = 2002;
    buddy.name = "路人甲";
    // Over the cards: closing the form shows the cards again, the panel stays.
    pad->ShowLayerOne(msg_buddy());
    // The cards were shown first, and that is what makes the form's close return to them. In the
    // last part of this test the same button turns the whole panel off.
    pad->OpenlayerTwoPanel(260301, &buddy);
    ASSERT_TRUE(pad->layerTwo->activeSelf());
    EXPECT_TRUE(tap("LayerTwo/CloseBtn"));
    EXPECT_FALSE(pad->layerTwo->activeSelf());
    EXPECT_TRUE(pad->layerOne->activeSelf());
    EXPECT_TRUE(go->activeSelf());
    // The panel's own close: both layers off, no friend, the panel off.
    pad->OpenlayerTwoPanel(260301, &buddy);
    ASSERT_TRUE(pad->seleftFriend);
    EXPECT_TRUE(tap("CloseBtn"));
    EXPECT_FALSE(pad->layerOne->activeSelf());
    EXPECT_FALSE(pad->layerTwo->activeSelf());
    EXPECT_FALSE(pad->seleftFriend);
    EXPECT_FALSE(go->activeSelf());
    // Opened alone from the item tip: closing the form closes the panel.
    go->SetActive(true);
    // With the cards off and the current layer at 2, the panel stands as if it had been opened
    // straight on the form.
    pad->layerOne->SetActive(false);
    pad->currentLayer = 2;
    pad->OpenlayerTwoPanel(260301, nullptr);
    // The friend picker (empty with no friend online) has its own close.
    pad->OnClickSelectFriend();
    ASSERT_TRUE(pad->friendPanel->activeSelf());
    // The picker's close must take away the picker alone; the form under it stays and still needs
    // its own close.
    EXPECT_TRUE(tap("LayerTwo/FriendPanel/CloseBtn"));
    EXPECT_FALSE(pad->friendPanel->activeSelf());
    EXPECT_TRUE(pad->layerTwo->activeSelf());
    EXPECT_TRUE(tap("LayerTwo/CloseBtn"));
    EXPECT_FALSE(pad->layerTwo->activeSelf());
    EXPECT_FALSE(go->activeSelf());
}

// Five asked with two held: automatic purchase off sends at once with what is held; on, it first
// asks to buy the three missing at their price and sends only on confirm.
TEST_F(Flowers, MissingFlowersAreBoughtOnlyWithAutomaticPurchaseAndAfterConsent) {
    // Gives the purchase text real placeholders, so the missing count and the price become visible
    // in the dialog. Other keys keep the "group.key" form that the bag count is checked against.
    common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) {
        return k == "givetips" ? std::string("buy %s for %s") : std::string(g) + "." + std::string(k);
    });
    // The bag is global, so it is renewed before the flowers go in and again at the end of the
    // test. The item is stored under 301, the same number as its own PlayerBackpackID.
    BagPacks::Renew();
    BagItemPtr roses = BagItem::Create(BagItemType::Generic, 260301);
    roses->ItemId = 260301;
    roses->PlayerBackpackID = 301;
    roses->Num = 2;
    BagPacks::Instance().BagItemPackIndexs.Set(301, roses);

    Ref<engine::GameObject> tipsCopy;
    tips->ToolDialogTip = uitest::ShippedDialogTip(tipsCopy);
    ASSERT_TRUE(tips->ToolDialogTip);
    auto dialogShown = [&] { return tips->ToolDialogTip->gameObject()->activeSelf(); };

    auto t = engine::Template::Load(Source("src/features/social/ui/Pad_GiveFlowers.json"));
    ASSERT_TRUE(t);
    Ref<engine::GameObject> go = t->Instantiate();
    go->SetActive(true);
    Ref<Pad_GiveFlowers> pad = go->GetComponent<Pad_GiveFlowers>();
    ASSERT_TRUE(pad);
    rt.Frames(1);
    BuddyPtr friend2002 = PadDataManager::Get<SocialData>("_socialData")->getBuddyList(1)->at(0);
    pad->OpenlayerTwoPanel(260301, friend2002.get());
    EXPECT_EQ(pad->bagNum->text(), "[8b7045]giveflowers.bagNum[DA6290]2");
    // "Max" takes the number held, here 2, where the empty bag of the earlier test brought it back
    // to 1.
    pad->ChangeInputNum("Max");
    EXPECT_EQ(pad->NumInput->text(), "2");

    pad->NumInput->SetText("5");
    pad->OnClickGiveFlowers();  // off: the server judges the shortfall
    EXPECT_FALSE(dialogShown());
    EXPECT_EQ(sent, std::vector<std::string>{
                        "C_RELATION_LOVE targetID: 2002 totalNum: 5 itemID: 260301 have: 2 shopID: 26030"});
    sent.clear();

    pad->AutoBuyFlowers("tog", true);
    pad->OnClickGiveFlowers();
    EXPECT_TRUE(sent.empty());
    ASSERT_TRUE(dialogShown());
    // Five asked less two held leaves 3 to buy, and 3 at 10 diamonds each makes 30. The colour
    // codes are part of the expected text.
    EXPECT_EQ(tips->ToolDialogTip->tempUrl, "[407fdc]buy [039014] 3 [-] for [198f4e]30[-]");
    tips->ToolDialogTip->OnClickCancel();
    EXPECT_TRUE(sent.empty());
    // Asking again after a cancel must bring the dialog back: a refusal sends nothing and does not
    // count as an answer for the next try.
    pad->OnClickGiveFlowers();
    ASSERT_TRUE(dialogShown());
    tips->ToolDialogTip->OnClickSure();
    EXPECT_EQ(sent, std::vector<std::string>{
                        "C_RELATION_LOVE targetID: 2002 totalNum: 5 itemID: 260301 have: 2 flag: 1 shopID: 26030"});
    sent.clear();

    pad->NumInput->SetText("2");  // held in full: no purchase to confirm
    pad->OnClickGiveFlowers();
    // Nothing is missing, so the request leaves without a dialog. It still carries flag 1, which
    // follows the automatic purchase switch and not whether something had to be bought.
    EXPECT_EQ(sent, std::vector<std::string>{
                        "C_RELATION_LOVE targetID: 2002 totalNum: 2 itemID: 260301 have: 2 flag: 1 shopID: 26030"});
    BagPacks::Renew();
}

TEST_F(Flowers, TheTipsTextsAndItsChoices) {
    // Three gifts that differ in one party each: to the player from a friend, to someone else, and
    // to the player from a giver who is not in the friend list.
    const auto mine = Gift(2002, 9001, 260301, 9, 10), other = Gift(2002, 5555, 260301, 9, 10),
               stranger = Gift(7777, 9001, 260301, 9, 10);
    tip->Show(true, &mine);
    ASSERT_TRUE(tip->shown);
    // The number shown is the gain of this gift, 10, not the new total of 100.
    EXPECT_EQ(tip->intimacy->text(), "[2e5b90]ToolPanel.TipFlowers02[198f4e]  +10");
    tip->Show(true, &other);  // not for the player: the tip keeps its state
    EXPECT_EQ(tip->PlayerID, 2002);
    tip->Show(true, &stranger);  // a giver outside the friend list
    EXPECT_FALSE(tip->buddy);
    // Hiding needs no message; the cast gives the null pointer the message type that Show is
    // called with elsewhere.
    tip->Show(false, static_cast<const Com::Message::S_RELATION_LOVE*>(nullptr));
    EXPECT_FALSE(tip->shown);
}

// Runs without the fixture, so it clears the global panel data itself at both ends.
TEST(DriftingBottle, RewardsKeepTheFirstPairOfAnIdAndExperienceComesAsItsItem) {
    PadDataManager::DisposAll();
    auto* data = PadDataManager::Get<Pad_DriftingBottleData>("_driftingBottleData");
    ASSERT_TRUE(data);
    Com::Message::S_OPEN_FLOATER msg;
    auto add = [](auto* list, int k, int v) {
        auto* p = list->Add();
        p->set_key(k);
        p->set_value(v);
    };
    add(msg.mutable_itemlist(), 11, 2);  // A
    add(msg.mutable_itemlist(), 12, 5);  // B
    // Id 11 comes a second time with 9 and is dropped, so the pair (11, 2) stands. The experience
    // follows the plain items under item id 142103, and the lucky items come last.
    add(msg.mutable_itemlist(), 11, 9);
    msg.set_exp(300);
    add(msg.mutable_luckyitemlist(), 13, 1);  // C
    data->SynOpenFloater(msg);
    std::vector<std::pair<int, int>> got;
    for (const auto& [k, v] : data->Reward) got.emplace_back(k, v);
    EXPECT_EQ(got, (std::vector<std::pair<int, int>>{{11, 2}, {12, 5}, {142103, 300}, {13, 1}}));
    msg.set_exp(0);
    // The second reply replaces the rewards instead of adding to them: with no experience, 11, 12
    // and 13 remain and the experience item is gone.
    data->SynOpenFloater(msg);
    EXPECT_EQ(data->Reward.size(), 3u);
    EXPECT_FALSE(data->Reward.ContainsKey(142103));
    PadDataManager::DisposAll();
}

TEST(DriftingBottle, TheViewFollowsTheBottlesState) {
    engine::testing::RuntimeFixture rt;
    common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) { return std::string(g) + "." + std::string(k); });
    RoleInfo role;
    PlayerManager::characterInfo = &role;
    auto t = engine::Template::Load(Source("src/features/social/ui/Pad_DriftingBottle.json"));
    ASSERT_TRUE(t);
    Ref<engine::GameObject> go = t->Instantiate();
    go->SetActive(true);
    Ref<Pad_DriftingBottle> pad = go->GetComponent<Pad_DriftingBottle>();
    ASSERT_TRUE(pad);
    EXPECT_TRUE(pad->OpenTweenScale && pad->InputDes && pad->GetPanle && pad->OpenPanle && pad->OpenPanlePingzi &&
                pad->OpenPanlePingziMsg && pad->OverObj && pad->CloseObj && pad->GetFloaterBtn && pad->OpenFloaterBtn &&
                pad->LiuYanDes && pad->TempBagItem && pad->rewdItem);
    ASSERT_EQ(pad->textDes.size(), 4u);
    rt.Frames(1);
    pad->InitLanguage();
    // Two texts joined without a space: the label's own, then the word for today, which stands in
    // when there are no open-server days.
    EXPECT_EQ(pad->textDes[3]->text(), "driftingbottle.textdes_3social.today");  // no open-server days

    // State 2 is the finished bottle and state 0 the one still to be opened. The same panel is
    // redrawn for both, so each change must switch the other view off as well as its own on.
    role.floaterState = 2;
    pad->isShowPadOpen = true;
    pad->UpdateState();
    EXPECT_TRUE(pad->OverObj->activeSelf());
    ASSERT_TRUE(pad->OverObj->GetComponent<UILabel>());
    EXPECT_FALSE(pad->OverObj->GetComponent<UILabel>()->text().empty()) << "the finished view says the bottle is done";
    EXPECT_FALSE(pad->OpenPanle->activeSelf());
    role.floaterState = 0;
    pad->UpdateState();
    EXPECT_FALSE(pad->OverObj->activeSelf());
    EXPECT_TRUE(pad->OpenPanlePingzi->activeSelf());
    EXPECT_FALSE(pad->OpenPanlePingziMsg->activeSelf());
    role.floaterState = 1;  // unknown: the view stays
    pad->UpdateState();
    EXPECT_TRUE(pad->OpenPanlePingzi->activeSelf());
    // The role is a local of this test, so the global pointer to it is cleared before it goes out
    // of scope.
    PlayerManager::characterInfo = nullptr;
    common::GameTexts::SetLanguage(nullptr);
}

// The fetch button asks the server for today's bottle; the reply stores the bottle's count and
// state on the role and redraws the shown panel from it.
TEST(DriftingBottle, TheFetchButtonAsksForTheBottleAndTheReplyRedrawsThePanel) {
    engine::testing::RuntimeFixture rt;
    common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) { return std::string(g) + "." + std::string(k); });
    NetSocket::ClientHandler::InitMsgIdMaps();
    auto& h = NetSocket::NetworkManager::ClientHandle();
    auto saved = h.OnClientSendRpcData;
    std::vector<std::string> sent;
    h.OnClientSendRpcData = [&sent](const google::protobuf::Message& m) { sent.push_back(m.GetDescriptor()->name()); };
    RoleInfo role;
    // A starting state that neither reply uses, so the 0 read after the first reply must have been
    // written by it.
    role.floaterState = 7;
    PlayerManager::characterInfo = &role;
    auto t = engine::Template::Load(Source("src/features/social/ui/Pad_DriftingBottle.json"));
    ASSERT_TRUE(t);
    Ref<engine::GameObject> go = t->Instantiate();
    go->SetActive(true);
    Ref<Pad_DriftingBottle> pad = go->GetComponent<Pad_DriftingBottle>();
    ASSERT_TRUE(pad && pad->GetFloaterBtn);
    rt.Frames(1);
    pad->InitUiEvents();  // the panel framework binds the buttons once the panel's resources are in
    Ref<engine::GameObject> btn = pad->GetFloaterBtn->gameObject();
    ASSERT_TRUE(UIEventListener::Get(btn)->onClick);
    UIEventListener::Get(btn)->onClick(btn);
    EXPECT_EQ(sent, std::vector<std::string>{"C_GET_FLOATER"});

    // Plays the server's answer through the real handler, from serialized bytes to the action. The
    // panel is not called here, so its change of view has to come from the handler.
    auto reply = [](int num, int state) {
        Com::Message::S_GET_FLOATER m;
        m.set_num(num);
        m.set_state(state);
        const std::string payload = m.SerializeAsString();
        NetSocket::Handler::SGetFloaterHandler handler;
        handler.buildMessage(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(payload.data()), payload.size()), 3551);
        handler.action();
    };
    // With this flag off, a state of 2 brings up the bottle's message view, while the test above,
    // with the flag on, gets the finished view.
    pad->isShowPadOpen = false;
    reply(3, 0);
    EXPECT_EQ(role.floaterNum, 3);
    EXPECT_EQ(role.floaterState, 0);
    EXPECT_TRUE(pad->OpenPanlePingzi->activeSelf());
    EXPECT_FALSE(pad->OpenPanlePingziMsg->activeSelf());
    reply(2, 2);
    EXPECT_EQ(role.floaterState, 2);
    EXPECT_FALSE(pad->OpenPanlePingzi->activeSelf());
    EXPECT_TRUE(pad->OpenPanlePingziMsg->activeSelf());
    // The hook refers to the local list of sent names, so the earlier one is put back before that
    // list is destroyed.
    h.OnClientSendRpcData = saved;
    PlayerManager::characterInfo = nullptr;
    common::GameTexts::SetLanguage(nullptr);
}

}  // namespace
