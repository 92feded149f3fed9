// The rich-man panel's ranking and reward pages from the panel's template: 50 rows whatever the
// ranking's row count says, ranks without a player still showing their reward band, the own name
// by the ranking's flag and others' by theirs, medals and backgrounds, the name toggle's request
// type per tab, the own rows renamed on a hide reply, and the reward page's countdown.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <google/protobuf/message.h>

#include "../config_tables/TableFixture.h"
#include "common/GameTexts.h"
#include "common/TimerManager.h"
#include "config/LoadConfigManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/Transform.h"
#include "engine/template/Template.h"
#include "features/activity/AppRankModel.h"
#include "features/activity/BackStageAppData.h"
#include "features/activity/RichmanPages.h"
#include "features/guild/ClanData.h"
#include "features/role/RoleInfo.h"
#include "items/GuiBagItem.h"
#include "net/ClientHandler.h"
#include "net/NetworkManager.h"
#include "protocol/proto/lottery.pb.h"
#include "protocol/proto/operator_activity.pb.h"
#include "ui/PadDataManager.h"
#include "ui/utility/UIUtilityHost.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UIToggle.h"
#include "world/entity/PlayerManager.h"

namespace richmantest {

namespace M = Com::Message;
using engine::Ref;

// Runs the ranking and reward pages without their panel. SetUp clears the shared tables and
// caches, points the global hooks at this fixture, then builds the template and pulls the two
// pages out of it. Tests feed protobuf replies into BackStageAppData, call the pages' methods
// directly and read the labels, sprites and active flags that result. Requests the pages send end
// up in `sent`. The hooks and the character pointer refer to fixture members, so TearDown has to
// clear them before the fixture dies.
class RichmanPages : public ::testing::Test {
protected:
    void SetUp() override {
        LoadConfigManager::ResetTables();
        PadDataManager::DisposAll();
        // Texts come back as "group.key", so an expectation such as "RichmanTip.NoName" checks
        // which key was chosen and needs no language table.
        common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) { return std::string(g) + "." + std::string(k); });
        UIUtilityHost::GetBagItem = [](const std::vector<std::string>& f, bool s) { return ClanData::GetBagItem(f, s); };
        role.cid = 77;
        role.name = "我";
        PlayerManager::characterInfo = &role;
        // The server clock is set in milliseconds while kNow is in seconds. The cast comes before
        // the multiplication because 1767225600 * 1000 does not fit in 32 bits.
        TimerManager::Main().SetServerTime(int64_t(kNow) * 1000);
        NetSocket::ClientHandler::InitMsgIdMaps();
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = [this](const google::protobuf::Message& m) {
            // A record is the message name, a space, then the fields as text, so tests can search
            // it for "type: 4".
            sent.push_back(m.GetDescriptor()->name() + " " + m.ShortDebugString());
        };
        data = BackStageAppData::Get();
        ASSERT_NE(data, nullptr);
        const char* src = std::getenv("CORV_SOURCE_DIR");
        auto t = engine::Template::Load(std::filesystem::path(src ? src : ".") / "src/features/welfare/panels/ui/Pad_Richman.json");
        ASSERT_TRUE(t);
        whole = t->Instantiate();
        ASSERT_TRUE(whole);
        // The pages alone, without the panel around them.
        rankGo = whole->transform()->Find("Rank")->gameObject();
        // Both pages are looked up while they still hang under the root; after the re-parenting
        // below, Find on `whole` would no longer reach them.
        tipGo = whole->transform()->Find("HelpTip")->gameObject();
        rankGo->transform()->SetParent({}, false);
        tipGo->transform()->SetParent({}, false);
        rank = rankGo->GetComponent<RichmanRank>();
        tip = tipGo->GetComponent<RichmanTip>();
        ASSERT_TRUE(rank && tip);
    }
    void TearDown() override {
        // The detached pages are roots of their own, so destroying `whole` does not take them
        // along. The null check covers a SetUp that stopped at a failed assertion, since TearDown
        // still runs then.
        for (const Ref<engine::GameObject>& go : {whole, rankGo, tipGo})
            if (go) engine::DestroyImmediate(Ref<engine::Object>(go));
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = nullptr;
        UIUtilityHost::GetBagItem = nullptr;
        PlayerManager::characterInfo = nullptr;
        common::GameTexts::SetLanguage(nullptr);
        PadDataManager::DisposAll();
        LoadConfigManager::ResetTables();
    }
    // This server's ranking: ranks 1 (the own player) and 2, one reward band over ranks 1-5.
    void OwnServerRanking(int32_t isShow) {
        M::S_GET_APP_RICHEST_WORLD_INFO reply;
        reply.set_type(2);
        // This is the flag of the whole list, separate from the isshow of each row. Both rows
        // below carry 1, so the tests can tell which of the two flags a name follows.
        reply.set_isshow(isShow);
        auto* me = reply.add_richestworldrankmsgarray();
        me->set_idx(1);
        me->set_playerid(77);
        me->set_name("我");
        me->set_isshow(1);
        auto* other = reply.add_richestworldrankmsgarray();
        other->set_idx(2);
        other->set_playerid(88);
        other->set_name("他");
        other->set_isshow(1);
        auto* band = reply.add_richestworldrankawdmsgarray();
        band->set_startidx(1);
        band->set_endidx(5);
        // Two reward entries separated by a semicolon; one band serves ranks 1 to 5, including
        // those without a player row.
        band->set_reward("1,1001,2;1,1002,1");
        data->GetRichmanInfoRes(reply);
    }
    static constexpr int32_t kNow = 1767225600;
    engine::testing::RuntimeFixture rt;
    RoleInfo role;
    BackStageAppData* data = nullptr;
    Ref<engine::GameObject> whole, rankGo, tipGo;
    Ref<RichmanRank> rank;
    Ref<RichmanTip> tip;
    std::vector<std::string> sent;
};

TEST_F(RichmanPages, RowsNamesMedalsAndTheNameToggle) {
    OwnServerRanking(0);
    // The model is handed out as const; the cast lets the test set the row count directly instead
    // of going through a reply.
    auto& ranking = const_cast<AppRankModel&>(data->GetRichData());
    const struct {
        int32_t showCnt;
        // 60 is cut to the 50 rows that exist, and 0 hides them all. The 5 has to come last: the
        // checks after the loop read the rows as that final showing left them.
        size_t shown;
    } counts[] = {{60, 50}, {0, 0}, {5, 5}};
    for (const auto& c : counts) {
        ranking.ShowCnt = c.showCnt;
        rank->ShowPage(true, 0);
        // Checked on every pass, so showing the page again must reuse the 50 rows and not add
        // more.
        ASSERT_EQ(rank->_richmanTemplate.size(), 50u);
        size_t shown = 0;
        for (const auto& row : rank->_richmanTemplate) shown += row->gameObject()->activeSelf();
        EXPECT_EQ(shown, c.shown) << "ShowCnt " << c.showCnt;
    }
    const auto& rows = rank->_richmanTemplate;
    EXPECT_EQ(rows[0]->PlayerName->text(), "我") << "the own name while the ranking shows it, whatever its row says";
    // Row 2 does have the name "他", but its own isshow of 1 hides it, although the list's flag is
    // 0.
    EXPECT_EQ(rows[1]->PlayerName->text(), "RichmanTip.NoName") << "another player hiding the name";
    EXPECT_EQ(rows[2]->PlayerName->text(), "RichmanTip.NoPeople");
    // Rank 3 lies inside the reward band but has no player row, so its id is 0.
    EXPECT_EQ(rows[2]->Cid, 0);
    // Index 4 is rank 5, the last one the band 1-5 covers.
    EXPECT_TRUE(rows[4]->_items[0]->gameObject()->activeSelf()) << "a rank without a player keeps its reward band";
    EXPECT_EQ(rows[4]->_items.size(), 10u);
    const struct {
        size_t row;
        const char* medal;
        // A null medal marks a rank past the third: the icon is hidden and the rank appears as a
        // number, "4" for index 3.
        const char* bg;
    } looks[] = {{0, "1", "第一名"}, {1, "2", "第二名"}, {2, "3", "第三名"}, {3, nullptr, "常规排名"}};
    for (const auto& l : looks) {
        EXPECT_EQ(rows[l.row]->NameBg->spriteName(), l.bg);
        EXPECT_EQ(rows[l.row]->RankIcon->gameObject()->activeSelf(), l.medal != nullptr);
        if (l.medal) EXPECT_EQ(rows[l.row]->RankIcon->spriteName(), l.medal);
        else EXPECT_EQ(rows[l.row]->RankLab->text(), "4");
    }
    EXPECT_EQ(rank->MyRankLab->text(), "1");
    EXPECT_FALSE(rank->ShowNameTog->value()) << "the server's flag 0: the name is not hidden";
    // A hide reply renames only the own rows.
    rank->RefreshTog(false);
    EXPECT_EQ(rows[0]->PlayerName->text(), "RichmanTip.NoName");
    EXPECT_EQ(rows[2]->PlayerName->text(), "RichmanTip.NoPeople");
    // The toggle's click: type 4 on this server's tab, 3 on all servers'.
    for (const auto& [type, want] : {std::pair{0, "type: 4"}, {1, "type: 3"}}) {
        // The type is set directly, without showing the page again, so the click alone decides
        // what is sent.
        rank->_type = type;
        // Emptied for each type, so the size of 1 below counts this click's request alone.
        sent.clear();
        rank->ShowNameTogChange();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_NE(sent[0].find(want), std::string::npos) << sent[0];
    }
    // Unranked on the all-server list; a type of neither list shows no rows.
    rank->ShowPage(true, 1);
    // The fixture supplied a type 2 reply only, so the own player has no place in the all-server
    // list.
    EXPECT_EQ(rank->MyRankLab->text(), "RichmanTip.NoRank");
}

TEST_F(RichmanPages, CountdownShowsItsStartTwiceThenEachSecondThenTheEnd) {
    M::S_GET_APP_TIMES list;
    M::AppTimesMsg* app = list.add_apptimesarray();
    app->set_appid(2);
    app->set_start(kNow - 10);
    // The activity began 10 seconds ago and ends in 3, so the page opens with a running countdown
    // of 3 seconds.
    app->set_end(kNow + 3);
    data->SetData(&list);
    tip->ShowPage(true);
    ASSERT_TRUE(tip->showTm);
    const std::string start = tip->TimerLab->text();
    tip->TimerStep(10.f);
    EXPECT_EQ(tip->TimerLab->text(), start) << "the first step shows the start again";
    std::vector<std::string> seen;
    // After the step at 10, 10.5 is too early to count. The others lie 1.1 seconds apart, so each
    // passes a full second: 11.1 brings 2, 12.2 brings 1, and 13.3 would bring 0, where the end
    // text appears instead.
    for (float now : {10.5f, 11.1f, 12.2f, 13.3f}) {
        tip->TimerStep(now);
        seen.push_back(tip->TimerLab->text());
    }
    EXPECT_EQ(seen[0], start) << "within a second: no step";
    EXPECT_NE(seen[1], start);
    EXPECT_EQ(seen[3], "RichmanTip.ActiveEnd") << "the step that would show 0 shows the end";
    // Reaching the end also switches the countdown off.
    EXPECT_FALSE(tip->showTm);
}

}  // namespace richmantest
