// The new-server panel and the flash-sale panel from their packaged templates: every bound path;
// the new-server panel's toggles per page, the ranking rows' place texts, the popular page's
// seven-day rows sorted claimable first with their progress colours, the claim and its refusal
// tip, and a page without a shown toggle hiding its left toggle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "../features_lottery/LotteryFixture.h"
#include "../ui/UiTestFixture.h"
#include "common/CorvEventFrame/PostUi.h"
#include "common/DateTime.h"
#include "common/GameTexts.h"
#include "common/TimerManager.h"
#include "config/tables/T_base_common_reward.h"
#include "config/tables/T_base_general.h"
#include "config/tables/T_base_open_activity.h"
#include "engine/Log.h"
#include "config/LoadConfigManager.h"
#include "ui/tips/UIToolDialogTip.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "engine/template/Template.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "config/tables/T_base_collect_word.h"
#include "features/haoli/pages/TempChargeRank.h"
#include "features/newserver/NewServerLinks.h"
#include "features/newserver/Pad_NewServerData.h"
#include "features/newserver/panels/CollectWordActivity.h"
#include "features/newserver/panels/KingCardActivity.h"
#include "features/newserver/panels/OpenActivityPages.h"
#include "uikit/UIAtlas.h"
#include "uikit/UIScrollView.h"
#include "features/newserver/panels/Pad_FlashSale.h"
#include "protocol/proto/new_server.pb.h"
#include "protocol/proto/operator_activity.pb.h"
#include "features/activity/BackStageAppData.h"
#include "features/newserver/panels/Pad_NewServer.h"
#include "features/role/RoleInfo.h"
#include "features/welfare/panels/ChargeRankPanel.h"
#include "protocol/proto/rank.pb.h"
#include "features/shop/panels/FlashSaleItem.h"
#include "items/GuiBagItem.h"
#include "ui/GuiModelBag.h"
#include "uikit/TweenRotation.h"
#include "uikit/UIButton.h"
#include "uikit/UIEventListener.h"
#include "uikit/UISprite.h"
#include "uikit/UITexture.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIToggle.h"
#include "world/entity/PlayerManager.h"

namespace {

using config_tables_test::Store;
using engine::Ref;

// One day in milliseconds, the unit of ServerOpenTime and of the server clock set in SetUp.
constexpr int64_t kPanelDay = 86400000;

// Returns the first row of the first non-empty group in map order, or null when no group holds a
// row. The pointer owns nothing and lives only as long as the map's shared rows, so the caller
// must keep that map alive. The reload test uses it to tell old rows from new ones by address.
const Pad_NewServerData::NewServerActivity* FirstOfGroup(const Pad_NewServerData::GroupMap& map) {
    for (const auto& [type, group] : map)
        if (!group.empty()) return group.front().get();
    return nullptr;
}

// Joins two fixtures: the UI runtime comes by inheritance, while the config tables and the capture
// of sent messages come from a lottery fixture held as a member. Their SetUp and TearDown are
// therefore called by hand, in nested order.
class NewServerPanel : public uitest::UiFixture {
protected:
    // A gtest fixture is abstract until TestBody is defined, so the empty override lets it be a
    // plain member. The using lines lift the inherited members to public, which lets
    // NewServerPanel and the tests reach them.
    struct Tables : lotterytest::LotteryFixture {
        void TestBody() override {}
        using LotteryFixture::SetUp;
        using LotteryFixture::TearDown;
        using LotteryFixture::sent;
        using LotteryFixture::Frame;
    };
    // Order matters here: the tables and the clock must be in place before InitData builds the
    // activity rows, and the rows must exist before the server records are applied to them.
    void SetUp() override {
        UiFixture::SetUp();
        tables.SetUp();
        // Texts read as "group.key", so a test can see which key was used. The listed keys also
        // get a "{0}" so that their argument shows: key "rank" with "1" gives "newserver.rank 1".
        // The match on "rank" is exact, so "norank" takes no argument.
        common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) {
            std::string text = std::string(g) + "." + std::string(k);
            if (k == "rank" || k.starts_with("require") || k.starts_with("lefttime") || k == "collectword" || k == "kinggiftlock")
                text += " {0}";
            return text;
        });
        // The wall time of UTC zero is the local zone's offset. Subtracting it turns noon local
        // time into UTC milliseconds, so the calendar day does not depend on the machine's time
        // zone.
        const common::DateTime epoch = common::DateTime::LocalFromUtcMillis(0);
        const int64_t now = common::DateTime::FromCivil(2026, 1, 1, 12, 0, 0)->WallMillis() - epoch.WallMillis();
        TimerManager::Main().SetServerTime(now);
        // The server opened one day ago, so the day windows below are judged on its second day:
        // rows with SHOW_END 7 or 8 are still running, while row 41 with SHOW_END 1 is over.
        TimerManager::Main().ServerOpenTime = now - kPanelDay;
        role.level = 12;
        // The global points into this fixture, so a test changes the player by writing to role.
        // TearDown has to clear it before role is destroyed.
        PlayerManager::characterInfo = &role;
        // Reward 901 is the one the activity rows name in REWARD_INFO. Its text "1,1001,5" gives
        // item 1001 with a count of 5, which the word page test reads back from its reward cell.
        Store<T_base_common_reward>("CommonRewardContainer",
                                    "REWARD_ID,REWARD_TYPE,REQUIREMENT,REQUIREMENT_STR,REWARD\n901,0,0,0,\"1,1001,5\"\n");
        // Rankings (type 100: places 1, 2-3 and participation), seven-day targets (type 1), and an
        // adventure type whose window has ended (its page has no toggle to show).
        Store<T_base_open_activity>("OpenActivityContainer",
                                    "OPEN_ACTIVITY_ID,CATEGORY,TYPE,REWARD_ID,OPEN_DAY,OPEN_LEVEL,NAME,REQUIRE_VALUE,DAYS,"
                                    "REWARD_INFO,LIMIT_NUM,NOTICE,REQUIRE_DES,TITLE_TEX,SHOW_TYPE,FUN_VALUE,GIFT,SHOW_OPEN,"
                                    "SHOW_END\n"
                                    "11,0,100,1,1,1,r,\"1,1,30\",7,901,0,0,,,0,,0,1,8\n"
                                    "12,0,100,2,1,1,r,\"2,3,30\",7,901,0,0,,,0,,0,1,8\n"
                                    "13,0,100,3,1,1,r,\"-1,-1,10\",7,901,0,0,,,0,,0,1,8\n"
                                    "1,1,1,100,1,1,a,10,7,901,0,0,,,3,1001,901,1,7\n"
                                    "2,1,1,101,1,1,a,30,7,901,0,0,,,3,,901,1,7\n"
                                    "3,1,1,102,1,1,a,50,7,901,0,0,,,3,,901,1,7\n"
                                    "41,2,500,1,1,1,g,\"1,10\",1,901,0,0,,,4,,0,1,1\n");
        // Builds the activity groups from the tables just stored. CATEGORY picks the page: 0 is
        // the ranking page, 1 the popular page and 2 the adventure page, each grouped by TYPE.
        Pad_NewServerData::Instance().InitData();
        Com::Message::S_GET_OPEN_ACT_DATA records;
        // One record for each state: 0 is still open (5 of 10), 1 is claimable (30 of 30) and 2 is
        // already claimed (50 of 50). The sorting and claim tests rely on this spread.
        for (auto [id, state, value] : {std::array<int32_t, 3>{1, 0, 5}, {2, 1, 30}, {3, 2, 50}}) {
            auto* m = records.add_openactivitymsg();
            m->set_openactivityid(id);
            m->set_state(state);
            m->set_value(value);
        }
        // The records go in through the reply handler, the same way a server answer would, so the
        // data class merges them into the rows itself.
        Pad_NewServerData::Instance().HandleGetOpenActData(records);
        // Drops whatever setup sent, so that a test counts only the messages of the panel it
        // opens.
        tables.sent.clear();
    }
    // Undoes SetUp in reverse. The global player pointer and the open time outlive the fixture, so
    // they are reset first, and then the tables go before the UI runtime they were built on.
    void TearDown() override {
        PlayerManager::characterInfo = nullptr;
        TimerManager::Main().ServerOpenTime = 0;
        tables.TearDown();
        UiFixture::TearDown();
    }
    // Opens a panel from its packaged template and returns its component, or null after recording
    // a failure, so callers assert on the result. The name has to serve as template file name and
    // as node name under UIParent. It may be called again within a test, which shows the panel
    // anew.
    template <class T>
    T* Open(const std::string& name, const std::string& opener) {
        const char* bin = std::getenv("CORV_BINARY_DIR");
        // The ASSERT macros need a function returning void, so this one records the failure with
        // EXPECT and then returns null by hand.
        EXPECT_NE(bin, nullptr);
        if (!bin) return nullptr;
        // Overwriting allows a second Open of the same panel in one test; without it the copy
        // would throw because the file is already there.
        std::filesystem::copy_file(std::filesystem::path(bin) / "package" / "UIPrefabs" / (name + ".json"),
                                   packageDir() / "UIPrefabs" / (name + ".json"),
                                   std::filesystem::copy_options::overwrite_existing);
        // The capture starts before the opener runs, so a template that loads with an error line
        // fails the test even when the panel still appears.
        engine::LogCapture cap;
        ui->RunOpener(opener, true, false, {}, PadConst::OpenUiType::OPENTYPE_DEFAULT);
        // Gives the panel two frames to start and lay itself out before anything is read from it.
        rt.Frames(2);
        for (auto& l : cap.Lines())
            if (l.level >= engine::LogLevel::Error) ADD_FAILURE() << l.message;
        Ref<engine::Transform> node = ui->UIParent->Find(name);
        T* pad = node ? node->gameObject()->GetComponent<T>().get() : nullptr;
        EXPECT_NE(pad, nullptr);
        return pad;
    }
    // Joins the node names from below root down to the node, such as "LeftTogs/Popular/Red".
    // Root's own name is left out, and an unbound reference gives "<unset>", so a missing binding
    // shows as a plain text mismatch instead of a crash.
    template <class C>
    static std::string PathOf(const Ref<C>& c, const Ref<engine::GameObject>& root) {
        if (!c) return "<unset>";
        std::string path;
        // Walks upward and puts each name in front. The walk ends at root, or at the top of the
        // tree for a node outside it, which yields a path that matches no expected one.
        for (Ref<engine::Transform> t = c->transform(); t && t != root->transform(); t = t->parent())
            path = t->gameObject()->name() + (path.empty() ? "" : "/" + path);
        return path;
    }
    static std::string Label(const Ref<engine::GameObject>& go) {
        Ref<UILabel> l = go ? go->GetComponent<UILabel>() : Ref<UILabel>();
        return l ? l->text() : "<none>";
    }
    // Finds a child by path and passes null through, so it can be nested in Label without checks
    // between.
    static Ref<engine::GameObject> Child(const Ref<engine::GameObject>& go, const std::string& path) {
        Ref<engine::Transform> t = go ? go->transform()->Find(path) : Ref<engine::Transform>();
        return t ? t->gameObject() : Ref<engine::GameObject>();
    }

    Tables tables;
    RoleInfo role;
};

// Bindings are checked by comparing the path of each bound node with the one the template should
// give, so a reference that points at the wrong node fails as clearly as one that is unset. The
// second half then checks what the ranking page draws from the table rows.
TEST_F(NewServerPanel, TheTemplateBindsEveryPathAndTheRankingPageShowsItsPlaces) {
    Pad_NewServer* pad = Open<Pad_NewServer>("Pad_NewServer", "ShowPad_NewServer");
    ASSERT_NE(pad, nullptr);
    const Ref<engine::GameObject> root = pad->gameObject();
    // The sizes are asserted, not just expected, because the table below indexes into both lists.
    ASSERT_EQ(pad->Toggles.size(), 3u);
    ASSERT_EQ(pad->ActivityChildren.size(), 6u);
    const std::pair<std::string, std::string> bound[] = {
        {PathOf(pad->Toggles[2], root), "LeftTogs/Advanture"},
        {PathOf(pad->LeftTogRed[1], root), "LeftTogs/Popular/Red"},
        {PathOf(pad->LeftTogLabs[0], root), "LeftTogs/Rank/Label"},
        {PathOf(pad->TogGrid, root), "Pages/RankPage/TogGrid"},
        {PathOf(pad->ActivityGrid, root), "Pages/RankPage/Scroll View/ActivityGrid"},
        {PathOf(pad->TimeAnim, root), "Pages/RankPage/Hourglass"},
        {PathOf(pad->FirstModel, root), "Pages/RankPage/FirstModel"},
        {PathOf(pad->JumpBtn, root), "Pages/RankPage/JumpBtn"},
        {PathOf(pad->TipMask, root), "Pages/RankPage/TipPanel/TipMask"},
        {PathOf(pad->PopularTogGrid, root), "Pages/PopularPage/PopularTogGrid"},
        {PathOf(pad->AdvantureTogGrid, root), "Pages/AdvanturePage/AdvantureTogGrid"},
        {PathOf(pad->Title3, root), "Activitys/TitleGrid/Title3"},
        {PathOf(pad->LeftActivityTime, root), "Activitys/LeftActivityTime"},
        {PathOf(pad->ActivityChildren[0], root), "Activitys/LimitTimeActivity"},
        {PathOf(pad->ActivityChildren[1], root), "Activitys/KeepBuyActivity"},
        {PathOf(pad->ActivityChildren[2], root), "Activitys/SevenDayActivity"},
        {PathOf(pad->ActivityChildren[3], root), "Activitys/StrengthRankActivity"},
        {PathOf(pad->ActivityChildren[4], root), "Activitys/CollectWordActivity"},
        {PathOf(pad->ActivityChildren[5], root), "Activitys/KingCardActivity"},
        {PathOf(pad->tempTog, root), "Temps/tempTog"},
        {PathOf(pad->tempActivity, root), "Temps/tempActivity"},
    };
    for (const auto& [got, want] : bound) EXPECT_EQ(got, want);
    // The list holds the pages by their base type. The cast proves that the slot carries the right
    // page class, and it gives access to that page's own bindings.
    auto* seven = dynamic_cast<SevenDayActivity*>(pad->ActivityChildren[2].get());
    ASSERT_NE(seven, nullptr);
    EXPECT_EQ(PathOf(seven->Grid, root), "Activitys/SevenDayActivity/Scroll View/Grid");
    EXPECT_EQ(PathOf(seven->GiftRed, root), "Activitys/SevenDayActivity/GiftBtn/Red");
    EXPECT_EQ(PathOf(seven->TipLab, root), "Activitys/SevenDayActivity/TipPanel/TipLab");
    auto* limit = dynamic_cast<LimitTimeActivity*>(pad->ActivityChildren[0].get());
    ASSERT_NE(limit, nullptr);
    EXPECT_EQ(PathOf(limit->CostMoneyLab, root), "Activitys/LimitTimeActivity/CostMoneyLab");
    EXPECT_EQ(PathOf(limit->ModelParent, root), "Activitys/LimitTimeActivity/ModelParent");

    // One toggle per group; the adventure page, with no shown toggle, hides its left toggle.
    ASSERT_EQ(pad->TogList.size(), 3u);
    // A toggle's node is named after its activity type, here the ranking type 100.
    EXPECT_EQ(pad->TogList[0]->Go->name(), "100");
    // The toggles of each page form a group of their own, 60 for rankings, 61 for popular and 62
    // for adventure, so choosing one on a page leaves the choice on the other pages alone.
    EXPECT_EQ(pad->TogList[0]->Tog->group, 60);
    EXPECT_EQ(pad->TogList[1]->Tog->group, 61);
    EXPECT_EQ(pad->TogList[2]->Tog->group, 62);
    // Type 500 still gets a toggle object, since its row is in the data, but its window is over
    // and the object stays inactive. With nothing else on that page, the left toggle goes too.
    EXPECT_FALSE(pad->TogList[2]->Go->activeSelf());
    EXPECT_FALSE(pad->Toggles[2]->gameObject()->activeSelf());
    EXPECT_TRUE(pad->Toggles[0]->value());
    EXPECT_EQ(pad->CurType, 100);
    // The way back from a jump is the panel's own link, which the opener never refuses for a
    // ranking whose window is over.
    EXPECT_EQ(pad->GetCallBackUrl(), "openui_newserver");
    // The ranking rows: place 1 alone, places 2-3, and the participation reward.
    ASSERT_GE(pad->ActivityList.size(), 3u);
    // REQUIRE_VALUE holds the first place, the last place and the required value. "1,1,30" has
    // equal ends and reads "1", "2,3,30" reads "2-3", and "-1,-1,10" marks the participation
    // reward, which has a text of its own.
    EXPECT_EQ(pad->ActivityList[0]->Rank->text(), "newserver.rank 1");
    EXPECT_EQ(pad->ActivityList[1]->Rank->text(), "newserver.rank 2-3");
    // The key ends in the type, 100, and its argument is the third number of "2,3,30".
    EXPECT_EQ(pad->ActivityList[1]->Require->text(), "newserver.require100 30");
    EXPECT_EQ(pad->ActivityList[2]->Rank->text(), "newserver.joinreward");
    EXPECT_EQ(pad->ActivityList[0]->RankSp->spriteName(), "排名底1");
    EXPECT_EQ(pad->ActivityList[1]->RankSp->spriteName(), "排名底2");
    // Both badges are pictures of the row's atlas.
    for (size_t i = 0; i < 2; ++i) {
        const Ref<UISprite>& badge = pad->ActivityList[i]->RankSp;
        ASSERT_TRUE(badge->atlas()) << i;
        EXPECT_TRUE(badge->atlas()->GetSprite(badge->spriteName())) << badge->atlas()->name() << " lacks " << badge->spriteName();
    }
    // Opening asked for the records and the rankings.
    EXPECT_EQ(tables.sent.size(), 2u);
    // Before a ranking arrives there is no first-placed player: his name and level stay empty,
    // which the template allows.
    for (const Ref<UILabel>& first : {pad->FirstName, pad->FirstLvl}) {
        ASSERT_TRUE(first);
        EXPECT_EQ(first->text(), "") << first->gameObject()->name();
        EXPECT_EQ(first->mFill, "optional") << first->gameObject()->name();
    }
}

// A reconnection reloads the data, which replaces its rows: the panel, built before, reads the
// rows the data now holds when it shows again, and the ranking rows take them on their refresh.
TEST_F(NewServerPanel, AfterAReloadTheTogglesAndRankingRowsReadTheNewRows) {
    Pad_NewServer* pad = Open<Pad_NewServer>("Pad_NewServer", "ShowPad_NewServer");
    ASSERT_NE(pad, nullptr);
    ASSERT_EQ(pad->TogList.size(), 3u);
    Pad_NewServerData& data = Pad_NewServerData::Instance();
    // The rows of before stay alive here, so the new ones lie elsewhere.
    const Pad_NewServerData::GroupMap before[] = {data.GetActivityData(), data.GetPopularData(), data.GetAdvantureData()};
    // Hiding the panel keeps the object that was already built, so the second Open tests a reused
    // panel, not a fresh one.
    pad->ShowPad(false);
    rt.Frames(1);
    // Replaces the rows while the panel is hidden. Row pointers taken before this call belong to
    // the old data.
    data.InitData();
    pad = Open<Pad_NewServer>("Pad_NewServer", "ShowPad_NewServer");
    ASSERT_NE(pad, nullptr);
    ASSERT_EQ(pad->TogList.size(), 3u);
    // The groups are fetched after the reload, one type per page, in the same order as TogList.
    const Pad_NewServerData::Group* groups[] = {data.GetActivityData(100), data.GetPopularData(1), data.GetAdvantureData(500)};
    for (size_t i = 0; i < 3; ++i) {
        ASSERT_TRUE(groups[i] && !groups[i]->empty()) << i;
        // Guards the test itself: if a new row lay at the old address, the pointer comparison
        // below would pass even for a stale toggle.
        ASSERT_NE(groups[i]->front().get(), FirstOfGroup(before[i])) << i;
        EXPECT_EQ(pad->TogList[i]->Config.get(), groups[i]->front().get()) << "toggle " << i << " reads a replaced row";
    }
    // The toggles take the new rows when the panel shows; the ranking rows are refreshed here and
    // then compared by address, in table order.
    pad->UpdateActivityInfo(100);
    ASSERT_GE(pad->ActivityList.size(), 3u);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(pad->ActivityList[i]->Config.get(), (*groups[0])[i].get()) << i;
    EXPECT_EQ(pad->ActivityList[0]->Rank->text(), "newserver.rank 1");
}

// The player's own place on the ranking page: beside a first player its number up to the last
// shown place (20) and "norank" past it; without one any place reads as its number, and the first
// player's labels are empty.
TEST_F(NewServerPanel, AnOwnPlacePastTheShownOnesReadsNorankOnlyBesideAFirstPlayer) {
    Pad_NewServer* pad = Open<Pad_NewServer>("Pad_NewServer", "ShowPad_NewServer");
    ASSERT_NE(pad, nullptr);
    ASSERT_TRUE(pad->MyRank);
    const Pad_NewServerData::Group* rows = Pad_NewServerData::Instance().GetActivityData(pad->CurType);
    ASSERT_TRUE(rows && !rows->empty());
    // The reply must carry the type of the page on show, so it is read from the row and not
    // written out a second time.
    const int32_t type = (*rows)[0]->Config->TYPE;
    // Place 35 appears with and without a first player and reads "newserver.norank" and then "35",
    // so the number alone does not decide. Place 21 is the nearest one past the limit. Cases with
    // and without a first player are mixed, so the panel must also clear a name left from an
    // earlier case.
    const struct {
        int32_t place;
        bool first;
        const char* shown;
    } cases[] = {{12, true, "12"},  {35, true, "newserver.norank"},  {20, false, "20"},
                 {21, false, "21"}, {35, false, "35"}, {12, false, "12"}, {21, true, "newserver.norank"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.place) + (c.first ? " with a first player" : " without"));
        Com::Message::S_GET_OPEN_ACT_RANK_DATA reply;
        auto* r = reply.add_openactrankdatamsg();
        r->set_type(type);
        r->set_myrank(c.place);
        // Touching the mutable sub-message is what makes it present in the reply. Without this
        // call the reply has no first player at all, which differs from one with an empty name.
        if (c.first) r->mutable_firstmsg()->set_name("剑圣");
        Pad_NewServerData::Instance().HandleGetOpenActRankData(reply);
        // The handler stores the reply and this call redraws from it, so each case sees its own
        // reply without waiting for a frame.
        pad->UpdateRankInfo();
        EXPECT_EQ(pad->MyRank->text(), c.shown);
        if (pad->FirstName) EXPECT_EQ(pad->FirstName->text(), c.first ? "剑圣" : "");
    }
}

// The strength ranking page lays out its rows and, ten frames later, sets its list back to the start.
TEST_F(NewServerPanel, TheStrengthRankingScrollsBackTenFramesAfterItsRows) {
    Pad_NewServer* pad = Open<Pad_NewServer>("Pad_NewServer", "ShowPad_NewServer");
    ASSERT_NE(pad, nullptr);
    auto* page = dynamic_cast<StrengthRankActivity*>(pad->ActivityChildren[3].get());
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->ScrollView);
    // The panel opens on its ranking tab, where this page is hidden. Each node up to the panel is
    // switched on, because one inactive parent would be enough to keep the page inactive in the
    // hierarchy.
    for (Ref<engine::Transform> t = page->transform(); t && t != pad->transform(); t = t->parent()) t->gameObject()->SetActive(true);
    ASSERT_TRUE(page->gameObject()->activeInHierarchy());
    const Pad_NewServerData::Group* rows = Pad_NewServerData::Instance().GetActivityData(100);
    ASSERT_NE(rows, nullptr);
    ASSERT_FALSE(rows->empty());
    rt.Frames(1);
    // Notes the start position and then drags the list 120 units away. The assert on the two
    // heights makes sure there is a scroll to undo; otherwise the later checks would prove
    // nothing.
    page->ScrollView->ResetPosition();
    const engine::Vector3 start = page->ScrollView->transform()->localPosition();
    page->ScrollView->MoveRelative({0, 120, 0});
    const engine::Vector3 moved = page->ScrollView->transform()->localPosition();
    ASSERT_NE(moved.y, start.y);
    page->ShowEvent(*rows);
    // Nine frames after ShowEvent the list must still stand where it was dragged.
    rt.Frames(9);
    EXPECT_EQ(page->ScrollView->transform()->localPosition().y, moved.y) << "not before the tenth frame";
    // Two more frames make eleven, which is past the tenth, so the list has moved by now.
    rt.Frames(2);
    const float back = page->ScrollView->transform()->localPosition().y;
    EXPECT_NE(back, moved.y);
    // The start is measured again instead of reusing the first value, since laying out rows can
    // change where a list begins. If a further reset does not move the list, it was already at its
    // start.
    page->ScrollView->ResetPosition();
    EXPECT_EQ(page->ScrollView->transform()->localPosition().y, back) << "at the start of its rows";
}

// The strength ranking shows its type's gift as the seven-day page does: the item FUN_VALUE
// names, with no count; a list whose FUN_VALUE names no item hides it.
TEST_F(NewServerPanel, TheStrengthRankingShowsTheGiftItsFunValueNames) {
    Pad_NewServer* pad = Open<Pad_NewServer>("Pad_NewServer", "ShowPad_NewServer");
    ASSERT_NE(pad, nullptr);
    auto* page = dynamic_cast<StrengthRankActivity*>(pad->ActivityChildren[3].get());
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->Gift);
    for (Ref<engine::Transform> t = page->transform(); t && t != pad->transform(); t = t->parent()) t->gameObject()->SetActive(true);
    const auto& table = LoadConfigManager::OpenActivityContainer->list;
    // Builds a group of one row straight from the config table, so the page can be given a list
    // that the panel itself would not hand to it. The id has to exist in the table, because the
    // found row is read without a check.
    auto list = [&](int32_t id) {
        const auto row = std::find_if(table.begin(), table.end(), [id](const auto& r) { return r.OPEN_ACTIVITY_ID == id; });
        return Pad_NewServerData::Group{std::make_shared<Pad_NewServerData::NewServerActivity>(*row)};
    };
    const Pad_NewServerData::Group withGift = list(1), without = list(11);
    // Checks the precondition in the table text: row 1 names item 1001 and row 11 leaves FUN_VALUE
    // empty. A column shifted by mistake would show up here and not as a puzzling failure below.
    ASSERT_EQ(withGift.front()->Config->FUN_VALUE, "1001");
    ASSERT_EQ(without.front()->Config->FUN_VALUE, "");
    // Both lists go to the same page, gift first, so the second call must actively hide what the
    // first one showed.
    page->ShowEvent(withGift);
    EXPECT_TRUE(page->Gift->gameObject()->activeSelf());
    ASSERT_TRUE(page->Gift->bagItem());
    EXPECT_EQ(page->Gift->bagItem()->ItemId, 1001);
    EXPECT_EQ(page->Gift->bagItem()->posType, PositionType(18)) << "its tip shows no action buttons";
    page->ShowEvent(without);
    EXPECT_FALSE(page->Gift->gameObject()->activeSelf());
}

// Runs from the left toggle to the sent claim: choosing the popular tab picks type 1, the
// seven-day page draws its three rows from the records of SetUp, and taps on the claimed and the
// claimable row show which of them sends.
TEST_F(NewServerPanel, ThePopularSevenDayRowsSortClaimableFirstAndOnlyTheClaimableOneClaims) {
    Pad_NewServer* pad = Open<Pad_NewServer>("Pad_NewServer", "ShowPad_NewServer");
    ASSERT_NE(pad, nullptr);
    // Sets the toggle as a player's choice would, and the frame after it lets the page change and
    // the grid settle before positions are read.
    pad->Toggles[1]->Set(true, true);
    rt.Frames(1);
    EXPECT_EQ(pad->CurrentToggleIndex, 1);
    EXPECT_EQ(pad->CurPopType, 1);
    auto* seven = dynamic_cast<SevenDayActivity*>(pad->ActivityChildren[2].get());
    ASSERT_NE(seven, nullptr);
    ASSERT_TRUE(seven->gameObject()->activeSelf());
    ASSERT_EQ(seven->rewards.size(), 3u);
    // Rows keep their table index as name; the claimable one (index 1) lays out first.
    EXPECT_EQ(Label(Child(seven->rewards[0]->Go, "pro")), "[D42B09]5/10");
    // The text is the record's value over REQUIRE_VALUE. 5 of 10 is short and takes the first
    // colour; 30 of 30 is reached and takes the second.
    EXPECT_EQ(Label(Child(seven->rewards[1]->Go, "pro")), "[288D2D]30/30");
    const float y0 = seven->rewards[0]->Go->transform()->localPosition().y;
    const float y1 = seven->rewards[1]->Go->transform()->localPosition().y;
    const float y2 = seven->rewards[2]->Go->transform()->localPosition().y;
    // Local y grows upward, so the greater value is the higher row: index 1 (claimable), then 0
    // (open), then 2 (claimed).
    EXPECT_GT(y1, y0);
    EXPECT_GT(y0, y2);
    // The gift of FUN_VALUE 1001 shows with its red dot while unclaimed.
    EXPECT_TRUE(seven->Gift->gameObject()->activeSelf());
    EXPECT_TRUE(seven->GiftRed->activeSelf());

    tables.sent.clear();
    sounds = 0;
    // Calls the click handler directly, without a pointer or a ray cast. A failed assert inside
    // leaves only this lambda and not the test.
    auto tap = [](const Ref<engine::GameObject>& go) {
        ASSERT_TRUE(go);
        UIEventListener::Get(go)->onClick(go);
    };
    tap(seven->rewards[2]->Btn);  // claimed: refused with its tip
    EXPECT_TRUE(tables.sent.empty());
    tap(seven->rewards[1]->Btn);
    ASSERT_EQ(tables.sent.size(), 1u);
    // 12 bytes are the 8-byte header plus a payload of 4: type 1 and reward id 101 each take one
    // tag byte and one value byte.
    EXPECT_EQ(tables.sent[0].size(), 12u);
    // The last byte of the header, the same one the king-card test checks for its claim.
    EXPECT_EQ(tables.sent[0][7], 0x35);
    // Two taps give two sounds, so the refused tap clicks as well.
    EXPECT_EQ(sounds, 2);
}

// The limited package: too few diamonds asks to go and recharge (link 308) and sends nothing;
// enough asks with the price and buys on confirm (each dialog with its cancel button); bought, a tap only says so. The click sound
// plays in every case.
TEST_F(NewServerPanel, TheLimitedPackageAsksForDiamondsOrThePriceAndABoughtOneOnlySaysSo) {
    const char* src = std::getenv("CORV_SOURCE_DIR");
    auto tipsTemplate = engine::Template::Load(std::filesystem::path(src ? src : ".") / "src/ui/tips/ui/ToolTipsManager.json");
    ASSERT_TRUE(tipsTemplate);
    const Ref<engine::GameObject> tipsGo = tipsTemplate->Instantiate();
    tipsGo->SetName("ToolTipsManager");
    tipsGo->SetActive(true);
    const Ref<UIToolTipManager> tips = tipsGo->GetComponent<UIToolTipManager>();
    ASSERT_TRUE(tips);
    // The manager is reached through a static instance, which the buttons use for their dialogs
    // and tips, so it has to be set before the first tap.
    UIToolTipManager::SetInstance(tips.get());
    // Clears the static instance before destroying the object it points at. As a destructor it
    // also runs when an ASSERT leaves the test early, so the next test does not meet a dangling
    // manager.
    struct Unset {
        Ref<engine::GameObject> go;
        ~Unset() {
            UIToolTipManager::SetInstance(nullptr);
            if (go) engine::DestroyImmediate(engine::Ref<engine::Object>(go));
        }
    } unset{tipsGo};
    // Replaces the fixture's texts, because there "buyconfirm" has no placeholder and the price in
    // the dialog could not be seen.
    common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) {
        return std::string(g) + "." + std::string(k) + (k == "buyconfirm" ? " {0}" : "");
    });
    std::vector<int> linkIds;
    // Two hooks are set, one for links by address and one for links by id. They record into
    // separate lists, so the test can tell which way the recharge link went.
    PadHost::Linkfun.Set([this](const std::string& url, PadLinkHook::Action, PadConst::OpenUiType t) {
        links.emplace_back(url, t);
        return true;
    }, [&linkIds](int id, PadLinkHook::Action, PadConst::OpenUiType) {
        linkIds.push_back(id);
        return true;
    });
    Pad_NewServer* pad = Open<Pad_NewServer>("Pad_NewServer", "ShowPad_NewServer");
    ASSERT_NE(pad, nullptr);
    // The popular tab shows the activity area; the panel hands a package list to its page.
    pad->Toggles[1]->Set(true, true);
    rt.Frames(1);
    auto* limit = dynamic_cast<LimitTimeActivity*>(pad->ActivityChildren[0].get());
    ASSERT_NE(limit, nullptr);
    const auto& rows = LoadConfigManager::OpenActivityContainer->list;
    // A one-row group made from the table, with the price put in Value2. It appears as "x300" on
    // the page and is the amount the player's diamonds are measured against.
    auto package = [&](int32_t id) {
        const auto row = std::find_if(rows.begin(), rows.end(), [id](const auto& r) { return r.OPEN_ACTIVITY_ID == id; });
        auto a = std::make_shared<Pad_NewServerData::NewServerActivity>(*row);
        a->Value2 = 300;
        return Pad_NewServerData::Group{a};
    };
    // 299 and 300 diamonds lie on both sides of the price of 300, so having exactly the price must
    // be enough. The bought package gets 5000, which rules out a shortage as the reason for its
    // refusal.
    const struct {
        const char* what;
        int32_t id;  // state 0 for id 1, 2 (bought) for id 3
        int32_t diamonds;
        const char* dialog;  // "" for none
        const char* tip;     // "" for none
        bool sendsOnConfirm;
    } cases[] = {
        {"too few diamonds", 1, 299, "textmsg.text58", "", false},
        {"enough diamonds", 1, 300, "newserver.buyconfirm 300", "", true},
        {"bought", 3, 5000, "", "newserver.havebuy", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        limit->Show(package(c.id));
        ASSERT_TRUE(limit->gameObject()->activeInHierarchy());
        EXPECT_EQ(Label(limit->CostMoneyLab->gameObject()), "x300");
        role.yb = c.diamonds;
        // The manager is shared by the cases, so an open dialog, an old tip or an earlier message
        // would otherwise count for the next one.
        if (tips->ToolDialogTip) tips->ToolDialogTip->gameObject()->SetActive(false);
        tips->lastPopTip.clear();
        links.clear();
        linkIds.clear();
        tables.sent.clear();
        sounds = 0;
        ASSERT_TRUE(limit->Btn);
        UIEventListener::Get(limit->Btn)->onClick(limit->Btn);
        EXPECT_EQ(sounds, 1);
        EXPECT_EQ(tips->lastPopTip, c.tip);
        const bool dialog = tips->ToolDialogTip && tips->ToolDialogTip->gameObject()->activeSelf();
        // A case with a dialog text must open one and a case with "" must not. It is an assert
        // because the lines below read the dialog.
        ASSERT_EQ(dialog, *c.dialog != 0);
        EXPECT_TRUE(tables.sent.empty()) << "nothing goes out before a confirm";
        if (!dialog) continue;
        EXPECT_EQ(tips->ToolDialogTip->labTitle->text(), c.dialog);
        // Both dialogs carry a cancel button beside the confirm one.
        ASSERT_TRUE(tips->ToolDialogTip->CancelBtn && tips->ToolDialogTip->SureBtn);
        EXPECT_TRUE(tips->ToolDialogTip->CancelBtn->activeSelf());
        EXPECT_TRUE(tips->ToolDialogTip->SureBtn->activeSelf());
        // Confirms by calling the button's handler. What follows depends on which dialog was open:
        // a purchase or the recharge link.
        tips->ToolDialogTip->OnClickSure();
        if (c.sendsOnConfirm) {
            ASSERT_EQ(tables.sent.size(), 1u);
            const Com::Message::C_RECEIVE_OPEN_ACT_REWARD* buy = nullptr;
            Com::Message::C_RECEIVE_OPEN_ACT_REWARD parsed;
            // The message body starts after the 8-byte header. If it does not parse, the pointer
            // stays null and the assert below reports it before any field is read.
            if (parsed.ParseFromArray(tables.sent[0].data() + 8, int(tables.sent[0].size()) - 8)) buy = &parsed;
            ASSERT_NE(buy, nullptr);
            // Type 1 and reward id 100 are the TYPE and REWARD_ID of row 1, the package shown in
            // this case.
            EXPECT_EQ(buy->type(), 1);
            EXPECT_EQ(buy->rewardid(), 100);
            EXPECT_TRUE(linkIds.empty());
        } else {
            EXPECT_TRUE(tables.sent.empty());
            EXPECT_EQ(linkIds, std::vector<int>{308}) << "the recharge link";
        }
        // The shortage goes through the link id, so the address hook stays unused in the cases
        // that reach this line.
        EXPECT_TRUE(links.empty());
    }
}

// The rank button's reply of a recharge ranking opens the pop-up over the ranking page: the
// rows of the type's count from the reply (rank 1's amount masked for type 170), the player's
// own row; a tap on its mask hides it.
TEST_F(NewServerPanel, ARechargeRankingReplyShowsItsRowsInThePopUp) {
    InstallNewServerLinks();
    // Sets three rows for type 170. The reply below brings just two players, so the third row has
    // to be drawn as an empty place.
    Store<T_base_general>("generalContainer", "KEY,VALUE,DESC\nnewserverrank_170,3,\n");
    Pad_NewServer* pad = Open<Pad_NewServer>("Pad_NewServer", "ShowPad_NewServer");
    ASSERT_NE(pad, nullptr);
    const Ref<engine::GameObject> root = pad->gameObject();
    ASSERT_TRUE(pad->ChargePank);
    EXPECT_EQ(PathOf(pad->ChargePank, root), "ChargePank");
    // The bindings are checked while the pop-up is still hidden, which works because a path
    // depends on the parents and not on the active state.
    EXPECT_FALSE(pad->ChargePank->gameObject()->activeSelf()) << "hidden until a ranking arrives";
    EXPECT_EQ(PathOf(pad->ChargePank->Grid, root), "ChargePank/Scroll View/Grid");
    EXPECT_EQ(PathOf(pad->ChargePank->MyRank, root), "ChargePank/MyRank");
    EXPECT_EQ(PathOf(pad->ChargePank->MyRank->PlayerName, root), "ChargePank/MyRank/HaveRank/PlayerName");

    Com::Message::S_GET_RANK reply;
    reply.set_type(170);
    for (auto [rank, name, value] : {std::tuple<int, const char*, int>{1, "剑圣", 6480}, {2, "月影", 3280}}) {
        auto* r = reply.add_ranklist();
        r->mutable_basemsg()->set_rank(rank);
        r->mutable_basemsg()->set_playername(name);
        r->set_value(value);
    }
    // The player's own entry carries only an amount. The name in his row comes from role, so it is
    // set before the reply is handled.
    reply.mutable_playerrankmsg()->set_value(648);
    role.name = "新人";
    // The test hands over the reply and calls nothing on the panel, so the pop-up has to open by
    // way of the data class alone.
    Pad_NewServerData::Instance().HandleGetPayRank(reply);
    rt.Frames(1);
    ChargeRankPanel& pank = *pad->ChargePank;
    ASSERT_TRUE(pank.gameObject()->activeSelf());
    EXPECT_EQ(pank.Title->text(), "newserver.chargeranktitle_170");
    // Three rows come from the configured count and not from the two players in the reply.
    ASSERT_EQ(pank._rankList.size(), 3u);
    EXPECT_EQ(pank._rankList[0]->PlayerName->text(), "剑圣");
    EXPECT_EQ(pank._rankList[0]->ChargeValue->text(), "****") << "type 170 masks the first amount";
    // The mask covers the first place alone; the second amount stays readable in the same ranking.
    EXPECT_EQ(pank._rankList[1]->ChargeValue->text(), "3280");
    EXPECT_TRUE(pank._rankList[2]->NoRank->activeSelf()) << "place 3 is empty";
    EXPECT_EQ(pank._rankList[0]->transform()->parent(), pank.Grid->transform());
    EXPECT_EQ(pank.MyRank->PlayerName->text(), "新人");
    EXPECT_EQ(pank.MyRank->ChargeValue->text(), "648");
    // The tap goes to the mask's own listener, the way the player closes the pop-up.
    UIEventListener::Get(pank.Mask)->onClick(pank.Mask);
    EXPECT_FALSE(pank.gameObject()->activeSelf());
}

// Checks the flash-sale template's bindings by path and then the state it opens in when no app
// times have arrived: the text for an ended sale and its single good hidden.
TEST_F(NewServerPanel, TheFlashSaleTemplateBindsItsGoodsViewAndShowsTheEndedLine) {
    Pad_FlashSale* pad = Open<Pad_FlashSale>("Pad_FlashSale", "ShowPad_FlashSale");
    ASSERT_NE(pad, nullptr);
    const Ref<engine::GameObject> root = pad->gameObject();
    // The template holds one good. Further ones appear when a sale has more, as the next test
    // shows with two.
    ASSERT_EQ(pad->items.size(), 1u);
    EXPECT_EQ(PathOf(pad->items[0], root), "Grid/Item");
    EXPECT_EQ(PathOf(pad->items[0]->buyBtn, root), "Grid/Item/buyBtn");
    EXPECT_EQ(PathOf(pad->items[0]->bagItems, root), "Grid/Item/bagItem");
    EXPECT_EQ(PathOf(pad->items[0]->grid, root), "Grid/Item/grid");
    EXPECT_EQ(PathOf(pad->time, root), "time");
    EXPECT_EQ(PathOf(pad->closeBtn, root), "closeBtn");
    EXPECT_EQ(pad->tips->text(), "FlashSale.tips");
    // No flash sale runs: the ended line, and no good shown.
    EXPECT_EQ(pad->time->text(), "Festival.ActiveTimeRichmanTip.ActiveEnd");
    EXPECT_FALSE(pad->items[0]->gameObject()->activeSelf());
}

// The running flash sale first by app id (18 before 20), and each good behind its level gate:
// -1 for every level, 60 for a level-60 player and not for a level-59 one.
TEST_F(NewServerPanel, TheFlashSaleShowsTheFirstRunningAppAndGatesGoodsByLevel) {
    Pad_FlashSale* pad = Open<Pad_FlashSale>("Pad_FlashSale", "ShowPad_FlashSale");
    ASSERT_NE(pad, nullptr);
    BackStageAppData* data = BackStageAppData::Get();
    ASSERT_NE(data, nullptr);
    const int32_t now = TimerManager::Main().GetServerSeconds();
    // Sends app times in the given order, each running from ten seconds ago to ten minutes ahead
    // of the server clock, so each listed app counts as running.
    auto list = [&](std::initializer_list<int32_t> apps) {
        Com::Message::S_GET_APP_TIMES msg;
        for (int32_t app : apps) {
            Com::Message::AppTimesMsg* e = msg.add_apptimesarray();
            e->set_appid(app);
            e->set_start(now - 10);
            e->set_end(now + 600);
        }
        data->SetData(&msg);
    };
    // A good with the given level gate. The buying limit and the reward are the same for each, so
    // the level alone decides what is shown.
    auto good = [](int32_t id, int32_t maxLevel) {
        Com::Message::BuyItemMsg g;
        g.set_id(id);
        g.set_maxlevel(maxLevel);
        g.set_maxcnt(1);
        g.set_reward("1,1001,1");
        return g;
    };
    // The goods are written straight into the data by app id, since this test is about choosing
    // and gating and not about how they arrive.
    data->flashSaleInfoListByAppid[18] = {good(1, -1), good(2, 60)};
    data->flashSaleInfoListByAppid[20] = {good(3, -1)};
    // Apps 20 and 18 are sent in both orders and 18 wins each time, so arrival does not matter.
    // Level 59 hides the good gated at 60 while the one with -1 stays. The last case lists 20
    // alone, so the choice of 18 must not stick from before.
    const struct {
        std::initializer_list<int32_t> apps;
        int32_t level, app;
        std::vector<bool> shown;
    } cases[] = {{{20, 18}, 60, 18, {true, true}}, {{18, 20}, 59, 18, {true, false}}, {{20}, 1, 20, {true}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        list(c.apps);
        role.level = c.level;
        // Showing the panel again makes it choose the app and redraw its goods from the data and
        // level just set.
        pad->ShowPad(true);
        ASSERT_TRUE(pad->currAppData);
        EXPECT_EQ(pad->currAppData->appid(), c.app);
        // Compares as many goods as the case names. The panel can hold more items from an earlier
        // case: two were needed for app 18, while app 20 has one.
        std::vector<bool> shown;
        for (const auto& item : pad->items)
            if (item && (shown.size() < c.shown.size())) shown.push_back(item->gameObject()->activeSelf());
        EXPECT_EQ(shown, c.shown);
    }
}

// The word and king-card pages as the panel hosts them by SHOW_TYPE (5 and 6), from the shipped
// nodes: a row reads piece + ... = reward with its exchanges left, claimable first; the cards
// sort claimable, open, claimed, and the final gift waits for every card.
class NewServerWordPages : public NewServerPanel {
protected:
    // The base setup runs first, and then both tables are replaced. InitData has to run again,
    // because the rows it built before came from the old table.
    void SetUp() override {
        NewServerPanel::SetUp();
        // The costs are lists of type, item and count joined by semicolons. Word 4 has four
        // pieces, the third needed twice; word 5 has five pieces, one each.
        Store<T_base_collect_word>("CollectWordContainer",
                                   "ID,TYPE,NAME,COST_ITEM,REWARD,ICON\n"
                                   "4,1,a,\"1,1002,1;1,1003,1;1,1004,2;1,1005,1\",,x\n"
                                   "5,1,b,\"1,1002,1;1,1003,1;1,1004,1;1,1005,1;1,1006,1\",,y\n");
        // For the word rows REQUIRE_VALUE is the word's id and the number of exchanges: "4,3"
        // trades word 4 three times. Rows 51 to 55 are the five king cards, and the first alone
        // names an item in FUN_VALUE.
        Store<T_base_open_activity>("OpenActivityContainer",
                                    "OPEN_ACTIVITY_ID,CATEGORY,TYPE,REWARD_ID,OPEN_DAY,OPEN_LEVEL,NAME,REQUIRE_VALUE,DAYS,"
                                    "REWARD_INFO,LIMIT_NUM,NOTICE,REQUIRE_DES,TITLE_TEX,SHOW_TYPE,FUN_VALUE,GIFT,SHOW_OPEN,"
                                    "SHOW_END\n"
                                    "61,1,600,1,1,1,w,\"4,3\",7,901,0,0,,,5,,0,1,7\n"
                                    "62,1,600,2,1,1,w,\"5,2\",7,901,0,0,,,5,,0,1,7\n"
                                    "63,1,600,3,1,1,w,\"4,1\",7,901,0,0,,,5,,0,1,7\n"
                                    "51,2,550,1,1,1,k,10,7,901,0,0,,,6,1001,0,1,7\n"
                                    "52,2,550,2,1,1,k,10,7,901,0,0,,,6,,0,1,7\n"
                                    "53,2,550,3,1,1,k,10,7,901,0,0,,,6,,0,1,7\n"
                                    "54,2,550,4,1,1,k,10,7,901,0,0,,,6,,0,1,7\n"
                                    "55,2,550,5,1,1,k,10,7,901,0,0,,,6,,0,1,7\n");
        Pad_NewServerData::Instance().InitData();
        // The data object outlives a test, and the king-card test leaves this at 1, so it is set
        // back to have the gift unclaimed at the start.
        Pad_NewServerData::Instance().KingCardState = 0;
        // Row 61 is left out on purpose: with no record it must show its full three exchanges. The
        // value 0 for row 62 means none are left, which is not the same as having no record.
        Records({{62, 0, 0}, {63, 1, 1}, {51, 2, 0}, {52, 1, 0}, {53, 0, 0}, {54, 2, 0}, {55, 0, 0}});
    }
    // Delivers {id, state, value} triples through the reply handler. A test can call it again
    // midway to stand for a later answer of the server.
    static void Records(std::initializer_list<std::array<int32_t, 3>> list) {
        Com::Message::S_GET_OPEN_ACT_DATA records;
        for (auto [id, state, value] : list) {
            auto* m = records.add_openactivitymsg();
            m->set_openactivityid(id);
            m->set_state(state);
            m->set_value(value);
        }
        Pad_NewServerData::Instance().HandleGetOpenActData(records);
    }
    // Names of the active rows in the order the grid lays them out. Since a row is named after its
    // index in the list, {"2", "0", "1"} says that the third row comes first.
    static std::vector<std::string> LaidOut(const Ref<UIGrid>& grid) {
        std::vector<std::string> names;
        for (const Ref<engine::Transform>& t : grid->GetChildList())
            if (t && t->gameObject()->activeSelf()) names.push_back(t->gameObject()->name());
        return names;
    }
    // Sprite names of the active cells, in order; hidden and unbound ones are skipped.
    static std::vector<std::string> Shown(const std::vector<Ref<UISprite>>& sprites) {
        std::vector<std::string> names;
        for (const Ref<UISprite>& sp : sprites)
            if (sp && sp->gameObject()->activeSelf()) names.push_back(sp->spriteName());
        return names;
    }
};

// Follows one exchange row from its cost text to the sent claim: the cells and signs it draws for
// four or five pieces, the count of exchanges left, the order of the rows, and which taps send.
TEST_F(NewServerWordPages, AWordRowTradesItsPiecesForTheRewardWhileExchangesAreLeft) {
    Pad_NewServer* pad = Open<Pad_NewServer>("Pad_NewServer", "ShowPad_NewServer");
    ASSERT_NE(pad, nullptr);
    // Asks the panel for type 600 directly. SHOW_TYPE 5 of its rows then selects the word page.
    pad->UpdatePopularInfo(600);
    auto* page = dynamic_cast<CollectWordActivity*>(pad->ActivityChildren[4].get());
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->gameObject()->activeSelf());
    EXPECT_FALSE(pad->ActivityChildren[5]->gameObject()->activeSelf());
    ASSERT_EQ(page->rewards.size(), 3u);
    const CollectWordActivity::Reward& four = *page->rewards[0];
    // Six cells and five signs are just enough for the longest word here, five pieces and the
    // reward. A shorter word leaves the last ones hidden.
    ASSERT_EQ(four.items.size(), 6u);
    ASSERT_EQ(four.plus.size(), 5u);
    // Four pieces: three plus signs and the equals sign, the reward in the fifth cell.
    EXPECT_EQ(Shown(four.plus), (std::vector<std::string>{"加号", "加号", "加号", "等于"}));
    // The button moves with the length of the row: 305 for four pieces and 325 for five.
    EXPECT_EQ(four.Btn->transform()->localPosition().x, 305.0f);
    EXPECT_EQ(four.items[2]->CountLabel->text(), "2");
    EXPECT_EQ(four.items[0]->CountLabel->text(), "1") << "a cost count shows even when 1";
    ASSERT_TRUE(four.items[4]->gameObject()->activeSelf());
    // The fifth cell follows the four pieces and shows reward 901, item 1001 with a count of 5.
    EXPECT_EQ(four.items[4]->bagItem()->ItemId, 1001);
    EXPECT_EQ(four.items[4]->CountLabel->text(), "5");
    EXPECT_FALSE(four.items[5]->gameObject()->activeSelf());
    EXPECT_EQ(page->rewards[1]->Btn->transform()->localPosition().x, 325.0f) << "five pieces";
    // No server value: all three exchanges left; none left: red and grey; state 1 claimable.
    EXPECT_EQ(four.LeftTimes->text(), "newserver.collectword [288D2D]3");
    EXPECT_EQ(page->rewards[1]->LeftTimes->text(), "newserver.collectword [D42B09]0");
    EXPECT_TRUE(page->rewards[2]->Red->activeSelf());
    // The claimable row comes first, then the one with exchanges left, and the used-up one is
    // last.
    EXPECT_EQ(LaidOut(page->Grid), (std::vector<std::string>{"2", "0", "1"}));

    tables.sent.clear();
    UIEventListener::Get(page->rewards[1]->Btn)->onClick(page->rewards[1]->Btn);
    EXPECT_TRUE(tables.sent.empty()) << "no exchange left";
    // Row 0 has no record and so is not marked claimable, yet its tap sends a claim. On this page
    // the tap is held back by the exchanges left and not by the state.
    UIEventListener::Get(four.Btn)->onClick(four.Btn);
    Com::Message::C_RECEIVE_OPEN_ACT_REWARD claim;
    claim.set_type(600);
    claim.set_rewardid(1);
    ASSERT_EQ(tables.sent.size(), 1u);
    // Compares whole frames built by the same helper, so the header and both fields must match
    // byte for byte.
    EXPECT_EQ(tables.sent[0], Tables::Frame(claim));

    // The bag's change reaches the page through the panel.
    PostUi(PadNewServerEvents::UpdateCollectItemNum);
    // The event was only posted, so a frame is needed before the panel passes it on to the page.
    rt.Frames(1);
    // The refresh keeps the cost of the third piece at 2.
    EXPECT_EQ(four.items[2]->CountLabel->text(), "2");
}

// Runs the card page through its two stages, two of five cards claimed and then all five. The
// final gift is refused in the first, sent in the second, and held back once it counts as claimed.
TEST_F(NewServerWordPages, KingCardsSortByStateAndTheFinalGiftWaitsForEveryCard) {
    const char* src = std::getenv("CORV_SOURCE_DIR");
    auto tipsTemplate = engine::Template::Load(std::filesystem::path(src ? src : ".") / "src/ui/tips/ui/ToolTipsManager.json");
    ASSERT_TRUE(tipsTemplate);
    const Ref<engine::GameObject> tipsGo = tipsTemplate->Instantiate();
    tipsGo->SetActive(true);
    const Ref<UIToolTipManager> tips = tipsGo->GetComponent<UIToolTipManager>();
    ASSERT_TRUE(tips);
    UIToolTipManager::SetInstance(tips.get());
    // Runs on an early return too, so the static manager is cleared before its object is
    // destroyed.
    struct Unset {
        Ref<engine::GameObject> go;
        ~Unset() {
            UIToolTipManager::SetInstance(nullptr);
            if (go) engine::DestroyImmediate(engine::Ref<engine::Object>(go));
        }
    } unset{tipsGo};
    Pad_NewServer* pad = Open<Pad_NewServer>("Pad_NewServer", "ShowPad_NewServer");
    ASSERT_NE(pad, nullptr);
    // Shows type 550 directly, without the left toggle. SHOW_TYPE 6 of its rows selects the card
    // page.
    pad->UpdateAdvantureInfo(550);
    auto* page = dynamic_cast<KingCardActivity*>(pad->ActivityChildren[5].get());
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->gameObject()->activeSelf());
    ASSERT_EQ(page->rewards.size(), 5u);
    // Cards 51 and 54 have state 2, so two of five count. The claimable card 52 does not count
    // until it is claimed.
    EXPECT_EQ(page->Pro->text(), "[D42B09]2/5");
    EXPECT_EQ(page->GiftBtnLab->text(), "common.notreceive");
    EXPECT_FALSE(page->GiftRed->activeSelf());
    EXPECT_TRUE(page->ShowSkill->gameObject()->activeSelf());
    // The item shown comes from FUN_VALUE of row 51, the one card row that names one.
    EXPECT_EQ(page->ShowSkill->bagItem()->ItemId, 1001);
    // Claimable, then open, then claimed; list order within each.
    EXPECT_EQ(LaidOut(page->Grid), (std::vector<std::string>{"1", "2", "4", "0", "3"}));
    // Index 2 is card 53 with state 0: it shows its unfinished mark in place of the button, and
    // its title and picture both carry the number 3.
    const KingCardActivity::Reward& open = *page->rewards[2];
    EXPECT_TRUE(open.Weidacheng->activeSelf());
    EXPECT_FALSE(open.Btn->activeSelf());
    EXPECT_EQ(open.Des->text(), "newserver.kingawaketitle3");
    EXPECT_EQ(open.Icon->spriteName(), "kingcard3");
    EXPECT_TRUE(open.Icon->atlas() && open.Icon->atlas()->GetSprite(open.Icon->spriteName()))
        << (open.Icon->atlas() ? open.Icon->atlas()->name() : std::string("no atlas")) << " lacks " << open.Icon->spriteName();

    tables.sent.clear();
    UIEventListener::Get(page->rewards[0]->Btn)->onClick(page->rewards[0]->Btn);
    // The gift is tapped last, so the tip read below is the gift's and not one from the claimed
    // card.
    UIEventListener::Get(page->GiftBtn)->onClick(page->GiftBtn);
    EXPECT_TRUE(tables.sent.empty()) << "a claimed card and the gift before every card";
    // Five cards less the two claimed ones leave three.
    EXPECT_EQ(tips->lastPopTip, "newserver.kinggiftlock 3") << "the gift names the 3 cards it still waits for";
    UIEventListener::Get(page->rewards[1]->Btn)->onClick(page->rewards[1]->Btn);
    ASSERT_EQ(tables.sent.size(), 1u);
    EXPECT_EQ(tables.sent[0][7], 0x35) << "the card's claim";

    // A second answer marks the five cards as claimed. The page is then shown again, so that its
    // counter, button text and red dot are drawn from the new states.
    Records({{51, 2, 0}, {52, 2, 0}, {53, 2, 0}, {54, 2, 0}, {55, 2, 0}});
    pad->UpdateAdvantureInfo(550);
    EXPECT_EQ(page->Pro->text(), "[288D2D]5/5");
    EXPECT_EQ(page->GiftBtnLab->text(), "common.receive");
    EXPECT_TRUE(page->GiftRed->activeSelf());
    tables.sent.clear();
    UIEventListener::Get(page->GiftBtn)->onClick(page->GiftBtn);
    // The gift goes out as a message of its own that carries just the type, unlike a card's claim,
    // which also names a reward.
    Com::Message::C_RECEIVE_GIFT gift;
    gift.set_type(550);
    ASSERT_EQ(tables.sent.size(), 1u);
    EXPECT_EQ(tables.sent[0], Tables::Frame(gift));
    // Sets the claimed state by hand in place of a server answer. The list of sent messages is not
    // cleared, so a size still at 1 means the second tap added nothing.
    Pad_NewServerData::Instance().KingCardState = 1;
    UIEventListener::Get(page->GiftBtn)->onClick(page->GiftBtn);
    EXPECT_EQ(tables.sent.size(), 1u) << "claimed once";
}

}  // namespace
