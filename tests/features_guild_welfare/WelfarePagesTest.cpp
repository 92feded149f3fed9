// The guild welfare and donation pages from the panel's template: their parts, the boxes from the
// reward table, the take and claim requests, the donation buttons and their daily limits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <google/protobuf/message.h>

#include "../features_guild_panel/ClanPanelFixture.h"
#include "config/tables/T_base_common_reward.h"
#include "config/tables/T_base_guild_donate.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_vip_privilege.h"
#include "engine/object/Transform.h"
#include "features/guild/panels/Clan_Contribution.h"
#include "features/guild/panels/Clan_Donation.h"
#include "features/guild/panels/Clan_Welfare.h"
#include "features/guild/panels/ItemTipPanel.h"
#include "features/guild/panels/clan_donation_line.h"
#include "features/guild/panels/template_donation_btn.h"
#include "net/ClientHandler.h"
#include "net/NetworkManager.h"
#include "protocol/proto/guild.pb.h"
#include "protocol/proto/guild_welfare.pb.h"
#include "ui/tips/FeatureTipCalls.h"
#include "uikit/UIButton.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIProgressBar.h"
#include "uikit/UITexture.h"
#include "uikit/UIWidget.h"

namespace {

using engine::Ref;

// Takes the place of the items tip that a box click opens. It draws nothing and keeps the
// arguments of each Show, so a test can read what was asked for and run the tip's action itself.
class FakeItemsTip : public engine::Behaviour, public ItemsShowTipCalls {
public:
    struct Call {
        bool show;
        size_t items;
        std::string title, button;
        bool gray;
        std::function<void()> act;
    };
    // A null list counts as 0 items. The list is reduced to its size because the pointer belongs
    // to the caller, while the action is moved into the record so that it can still be run after
    // Show has returned.
    void Show(bool show, const std::vector<BagItemPtr>* items, std::function<void()> act, const std::string& title,
              const std::string&, const std::string& button, bool gray) override {
        calls.push_back({show, items ? items->size() : 0, title, button, gray, std::move(act)});
    }
    std::vector<Call> calls;
};

// Reads the object's own flag, so a part under a hidden parent still counts as shown. A null
// reference counts as not shown, so a false result does not prove that the part is bound.
bool Shown(const Ref<engine::GameObject>& g) { return g && g->activeSelf(); }
template <class W>
bool Shown(const Ref<W>& w) {
    return w && w->gameObject()->activeSelf();
}
// The marker keeps an unbound label apart from a bound one whose text is empty.
std::string Text(const Ref<UILabel>& l) { return l ? l->text() : "<none>"; }

class WelfarePages : public clanpaneltest::ClanPanelFixture {
protected:
    void SetUp() override {
        ClanPanelFixture::SetUp();
        NetSocket::ClientHandler::InitMsgIdMaps();
        auto& h = NetSocket::NetworkManager::ClientHandle();
        savedSend_ = h.OnClientSendRpcData;
        // Outgoing requests end here as text: the message name, then its fields if it serializes
        // to at least one byte. A claim reads "C_GET_GUILD_FULI_BOX boxId: 4002", a request
        // without set fields is its name alone.
        h.OnClientSendRpcData = [this](const google::protobuf::Message& m) {
            sent.push_back(m.GetDescriptor()->name() + (m.ByteSizeLong() ? " " + m.ShortDebugString() : ""));
        };
        config_tables_test::Store<T_base_item>("ItemContainer", "ITEM_ID,NAME,TYPE,ICON\n1001,a,1000,i1\n1002,b,1000,i2\n");
        // Row 101 has type 1 and stands between the type-40 rows, so taking rows by position
        // instead of by type would give box 2 the wrong id. Box 1 alone has two items, which the
        // tip tests count.
        Rewards({"4001,40,5,\"1,1001,5;1,1002,1\"", "101,1,1,\"1,1001,5\"", "4002,40,10,\"1,1002,2\"",
                 "4003,40,20,\"1,1001,1\""});
        Donations({"1,1,10000,5,10,", "2,2,200000,3,20,", "3,3,300,2,30,", "4,100,0,0,0,"});
        // The last column holds "kind,extra" pieces split by semicolons, quoted because of their
        // commas. VIP 1 names kind 1 twice and VIP 2 has two malformed pieces, for the limit test.
        config_tables_test::Store<T_base_vip_privilege>("VipPrivilegeContainer",
                                                        "VIP_LEVEL,ARENA_NUM,GUILD_DONATE_NUM\n"
                                                        "1,0,\"1,2;2,1;1,4\"\n2,0,\"7;x,3;3,1\"\n");
        itemsTip = engine::GameObject::Create("ItemsShow")->AddComponent<FakeItemsTip>();
        tips->itemShow = itemsTip;
    }
    void TearDown() override {
        // The hook captures this fixture, so the saved one goes back before the fixture is gone; a
        // later send would otherwise write into a dead list.
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = savedSend_;
        ClanPanelFixture::TearDown();
    }
    // Common-reward rows "REWARD_ID,REWARD_TYPE,REQUIREMENT,REWARD".
    static void Rewards(const std::vector<std::string>& rows) {
        std::string csv = "REWARD_ID,REWARD_TYPE,REQUIREMENT,REWARD\n";
        for (const auto& r : rows) csv += r + "\n";
        // A test that stores new rows while the page is open calls UpdateRewardData afterwards, so
        // that the page reads them.
        config_tables_test::Store<T_base_common_reward>("CommonRewardContainer", csv);
    }
    // Donation rows "DONATE_ID,TYPE,NUM,MAX_NUM,CONTRIBUTION,REWARD_SHOW".
    static void Donations(const std::vector<std::string>& rows) {
        std::string csv = "DONATE_ID,TYPE,NUM,MAX_NUM,CONTRIBUTION,REWARD_SHOW\n";
        for (const auto& r : rows) csv += r + "\n";
        config_tables_test::Store<T_base_guild_donate>("GuildDonateContainer", csv);
    }
    // The panel on its welfare tab with entry page index shown, after the page's first start.
    template <class Page>
    Ref<Page> OpenPage(int index) {
        Open();
        // A failed ASSERT inside Open leaves Open alone, not its caller. The empty reference
        // returned here lets the test stop at its own ASSERT_TRUE.
        if (HasFatalFailure()) return {};
        panel->SetCurrentToggle(1);
        rt.Frames(1);
        panel->TogWelfare->AdjustShow(index, 0);
        Ref<Page> page = panel->TogWelfare->Panels[index]->GetComponent<Page>();
        // EXPECT and not ASSERT, because a fatal assertion needs a function that returns void.
        EXPECT_TRUE(page && page->gameObject()->activeInHierarchy());
        rt.Frames(1);
        return page;
    }
    // Hands a welfare reply straight to the guild data, without bytes or a socket. Status 1 means
    // today's welfare is taken. Each box is a pair of reward id and state: 0 not reached, 1
    // claimable, 2 claimed; a box left out behaves as not reached.
    void Welfare(int status, int players, std::vector<std::pair<int, int>> boxes) {
        Com::Message::S_SHOW_GUILD_FULI msg;
        msg.set_state(status);
        msg.set_playernum(players);
        for (auto [k, v] : boxes) {
            auto* b = msg.add_boxstate();
            b->set_key(k);
            b->set_value(v);
        }
        clan->OnGetShowClanWelfare(msg);
    }
    // Empties the list as it returns it, so the next check sees just what was sent in between.
    std::vector<std::string> TakeSent() { return std::exchange(sent, {}); }
    // Whether exactly one request of the list taken was this one.
    bool SentOne(const std::string& req) {
        // Other requests in the list do not fail the check, but they are dropped with it, so a
        // test can ask about one request per batch.
        const auto all = TakeSent();
        return std::count(all.begin(), all.end(), req) == 1;
    }
    // Clicks the button on go as the input layer does (UIButton::current set).
    static void Click(const Ref<engine::GameObject>& go, const std::function<void()>& handler) {
        // The click handlers take no argument and learn which button was hit from
        // UIButton::current. The old value is put back so that the click leaves no trace for later
        // code.
        UIButton* before = UIButton::current;
        UIButton::current = go->GetComponent<UIButton>().get();
        handler();
        UIButton::current = before;
    }

    std::vector<std::string> sent;
    Ref<FakeItemsTip> itemsTip;

private:
    std::function<void(const google::protobuf::Message&)> savedSend_;
};

TEST_F(WelfarePages, TheTemplateBindsBothPagesTheirButtonsAndContributionPanels) {
    auto w = OpenPage<Clan_Welfare>(0);
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->TogWelfare && w->contributionPanel && w->textureTitle && w->FunBtnLab && w->welfareInfo);
    EXPECT_TRUE(w->welfareDesc && w->people_title && w->btn_getGift && w->WelfareRed && w->status);
    EXPECT_TRUE(w->people_value && w->people && w->num_1 && w->num_2 && w->num_3);
    ASSERT_EQ(w->Boxes.size(), 3u);
    ASSERT_EQ(w->Gou.size(), 3u);
    ASSERT_EQ(w->BoxRed.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(w->Boxes[i]->name(), "box" + std::to_string(i + 1));
        EXPECT_TRUE(w->Gou[i] && w->BoxRed[i] && w->Boxes[i]->GetComponent<UIButton>()) << i;
    }
    EXPECT_TRUE(Shown(w->contributionPanel));
    const Clan_Contribution& c = *w->contributionPanel;
    EXPECT_TRUE(c.currentContributionText && c.totalContributionText && c.donation_line && c.donationParent);

    panel->TogWelfare->AdjustShow(1, 0);
    rt.Frames(1);
    auto d = panel->TogWelfare->Panels[1]->GetComponent<Clan_Donation>();
    ASSERT_TRUE(d);
    // Since Shown reads the object's own flag, this asks that the welfare page's contribution
    // panel itself is switched off; a hidden page above it would not be enough.
    EXPECT_FALSE(Shown(w->contributionPanel));
    EXPECT_TRUE(d->TogWelfare && d->donation && d->textureTitle && d->donationbg && d->contributionPanel);
    EXPECT_TRUE(Shown(d->contributionPanel));
    ASSERT_EQ(d->donations.size(), 3u);
    for (const auto& b : d->donations) {
        ASSERT_TRUE(b);
        EXPECT_TRUE(b->donation_num && b->DonationTitle && b->times_title && b->times_value && b->RedPoint &&
                    b->BagItem && b->RewardGrid);
    }
    auto line = d->contributionPanel->donation_line->GetComponent<clan_donation_line>();
    ASSERT_TRUE(line);
    EXPECT_TRUE(line->rank && line->memberName && line->value && line->bg1 && line->bg2);
}

TEST_F(WelfarePages, BoxesComeFromTheFirstThreeType40RowsAndTheBarMeasuresAgainstBox3) {
    auto w = OpenPage<Clan_Welfare>(0);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->gift1_id, 4001);
    EXPECT_EQ(w->gift2_id, 4002);
    EXPECT_EQ(w->gift3_id, 4003);
    EXPECT_EQ(Text(w->num_1), "5");
    EXPECT_EQ(Text(w->num_3), "20");
    EXPECT_EQ(w->reward1.size(), 2u);
    EXPECT_EQ(w->GetBoxNum(0), 1);
    // Numbers outside 1 to 3 fall back to 1, on both sides of the range. The same fallback serves
    // a box without a row, which keeps the bar's divisor from being 0 in that case.
    EXPECT_EQ(w->GetBoxNum(4), 1);
    EXPECT_TRUE(SentOne("C_SHOW_GUILD_FULI"));

    Welfare(0, 5, {{4001, 1}, {4002, 0}});
    EXPECT_TRUE(Shown(w->btn_getGift) && Shown(w->WelfareRed));
    EXPECT_FALSE(Shown(w->status));
    EXPECT_EQ(Text(w->people_value), "5");
    // 5 members against box 3's 20 give 0.25; the nearer thresholds 5 and 10 play no part in the
    // bar.
    EXPECT_FLOAT_EQ(w->people->value(), 0.25f);
    EXPECT_TRUE(Shown(w->BoxRed[0]));
    EXPECT_FALSE(Shown(w->Gou[0]) || Shown(w->BoxRed[1]) || Shown(w->Gou[1]));

    // Box 1 moves from claimable to claimed, so its red point gives way to the tick, and box 2
    // becomes claimable.
    Welfare(1, 12, {{4001, 2}, {4002, 1}});
    EXPECT_FALSE(Shown(w->btn_getGift) || Shown(w->WelfareRed));
    EXPECT_TRUE(Shown(w->status) && Shown(w->Gou[0]) && Shown(w->BoxRed[1]));

    // Two type-40 rows only: box 3 keeps id 0, its threshold reads 1, and the bar divides by 1.
    Rewards({"4001,40,5,\"1,1001,5\"", "4002,40,10,\"1,1002,2\""});
    // Put back to 0, as on a page that never had a third row, so the check after the update shows
    // that two rows leave box 3 alone.
    w->gift3_id = 0;
    w->UpdateRewardData();
    EXPECT_EQ(w->gift3_id, 0);
    EXPECT_EQ(w->GetBoxNum(3), 1);
    Welfare(0, 3, {});
    // 3 members over the fallback threshold 1 would be 3; the bar stops at full.
    EXPECT_FLOAT_EQ(w->people->value(), 1.f);

    // A box 3 asking for 0 members leaves the bar empty rather than undefined.
    Rewards({"4001,40,5,", "4002,40,10,", "4003,40,0,"});
    w->UpdateRewardData();
    Welfare(0, 3, {});
    EXPECT_FALSE(std::isnan(w->people->value()));
    // 3 over 0 is infinity in floating point, which a plain clamp would turn into a full bar, so
    // the value is checked as well as NaN.
    EXPECT_EQ(w->people->value(), 0.f);
}

TEST_F(WelfarePages, PressingAReachedBoxClaimsItAndClickingAnyBoxOpensItsTip) {
    auto w = OpenPage<Clan_Welfare>(0);
    ASSERT_TRUE(w);
    Welfare(0, 12, {{4001, 2}, {4002, 1}});
    // Opening the page has already sent requests and may have used the tip; both records are
    // cleared so that the checks below see the presses alone.
    TakeSent();
    itemsTip->calls.clear();

    w->OnPressBox(w->Boxes[1], true);
    EXPECT_EQ(TakeSent(), std::vector<std::string>{"C_GET_GUILD_FULI_BOX boxId: 4002"});
    w->OnPressBox(w->Boxes[1], false);
    w->OnPressBox(w->Boxes[0], true);  // claimed: nothing sent
    EXPECT_TRUE(TakeSent().empty());
    EXPECT_TRUE(itemsTip->calls.empty());

    // State 2, 1, 0: the button text and the grey flag; every button still sends the claim.
    const struct {
        int box;
        const char* button;
        bool gray;
    } cases[] = {{0, "guildReward.confirm", false}, {1, "guildReward.get", false}, {2, "guildReward.get", true}};
    // Box 3 is missing from the reply and so stands for state 0. Grey is just a flag handed to the
    // tip: the action is still there and sends the claim, leaving the decision to the server. The
    // expected id is 4001 plus the index because the three rows are numbered in sequence.
    for (const auto& k : cases) {
        itemsTip->calls.clear();
        Click(w->Boxes[k.box], [&] { w->OnClickGetBox(); });
        ASSERT_EQ(itemsTip->calls.size(), 1u) << k.box;
        const auto& call = itemsTip->calls[0];
        EXPECT_TRUE(call.show);
        EXPECT_EQ(call.title, "guildReward.getReward");
        EXPECT_EQ(call.button, k.button) << k.box;
        EXPECT_EQ(call.gray, k.gray) << k.box;
        // Calling an empty std::function throws, so the test stops here first.
        ASSERT_TRUE(call.act);
        call.act();
        EXPECT_EQ(TakeSent(), std::vector<std::string>{"C_GET_GUILD_FULI_BOX boxId: " + std::to_string(4001 + k.box)});
    }
    w->OnClickWelfare();
    EXPECT_EQ(TakeSent(), std::vector<std::string>{"C_GET_GUILD_FULI"});
}

// Holding a box that cannot be claimed now (not reached, or claimed) shows the page's own tip
// above it with the box's rewards and threshold and no button; letting go hides it. A reached
// box claims at once and shows no tip.
TEST_F(WelfarePages, HoldingABoxNotClaimableShowsItsRewardsAboveItUntilReleased) {
    auto w = OpenPage<Clan_Welfare>(0);
    ASSERT_TRUE(w);
    ASSERT_TRUE(w->TipPanel);
    const ItemTipPanel& tip = *w->TipPanel;
    EXPECT_TRUE(tip.Des && tip.RewardTitle && tip.FunBtnLab && tip.Grid && tip.tempBagItem);
    EXPECT_FALSE(tip.gameObject()->activeSelf());
    // There are 3 members, yet box 2, which asks for 10, is given state 1. The page follows the
    // state in the reply and does not compare the numbers itself, as the claim of box 2 further
    // down shows.
    Welfare(0, 3, {{4001, 2}, {4002, 1}});
    TakeSent();

    // Counts active children, since a grid can also hold hidden cells that the player does not
    // see.
    const auto shownCells = [&] {
        int n = 0;
        auto grid = tip.Grid->transform();
        for (int i = 0; i < grid->childCount(); ++i) n += grid->GetChild(i)->gameObject()->activeSelf();
        return n;
    };
    for (int box : {0, 2}) {  // claimed, not reached
        w->OnPressBox(w->Boxes[box], true);
        EXPECT_TRUE(tip.gameObject()->activeInHierarchy()) << box;
        // One tip serves all the boxes and is moved under the one being held, so the offset
        // checked next is measured from that box.
        EXPECT_EQ(tip.transform()->parent(), w->Boxes[box]->transform()) << box;
        EXPECT_FLOAT_EQ(tip.transform()->localPosition().y, float(Clan_Welfare::kTipOffset));
        EXPECT_EQ(Text(tip.Des), "guildWelfare.TipDes") << box;
        // The label sits inside the button, so it is the label's parent that has to be hidden.
        EXPECT_FALSE(tip.FunBtnLab->transform()->parent()->gameObject()->activeSelf()) << box;
        EXPECT_FALSE(tip.action);
        w->OnPressBox(w->Boxes[box], false);
        EXPECT_FALSE(tip.gameObject()->activeSelf()) << box;
    }
    // Box 1's row gives two items.
    w->OnPressBox(w->Boxes[0], true);
    EXPECT_EQ(shownCells(), 2);
    w->OnPressBox(w->Boxes[0], false);
    EXPECT_TRUE(TakeSent().empty());

    w->OnPressBox(w->Boxes[1], true);
    EXPECT_EQ(TakeSent(), std::vector<std::string>{"C_GET_GUILD_FULI_BOX boxId: 4002"});
    EXPECT_FALSE(tip.gameObject()->activeSelf());

    // The press tip shows the box's own list, as its click tip does: an equipment reward (kind 10)
    // stays in it whatever the player's career, where the reward text's grid would drop it.
    Rewards({"4001,40,5,\"1,1001,5;10,1,1,1,1,0\"", "4002,40,10,\"1,1002,2\"", "4003,40,20,\"1,1001,1\""});
    w->UpdateRewardData();
    ASSERT_EQ(w->reward1.size(), 2u);
    // The new rows do not touch the states of the last reply: box 1 is still claimed, so holding
    // it opens the tip instead of sending a claim.
    w->OnPressBox(w->Boxes[0], true);
    EXPECT_EQ(shownCells(), 2);
    w->OnPressBox(w->Boxes[0], false);
}

TEST_F(WelfarePages, DonationButtonsTakeTheFirstRowsAndShowCountsAgainstTheVipLimit) {
    role.viplvl = 1;
    auto d = OpenPage<Clan_Donation>(1);
    ASSERT_TRUE(d);
    EXPECT_TRUE(SentOne("C_ASK_GUILD_DONATE_INFO"));
    // Four rows, three buttons: the fourth row has none.
    ASSERT_EQ(d->donations.size(), 3u);
    EXPECT_EQ(d->donations[0]->_data->TYPE, 1);
    EXPECT_EQ(d->donations[2]->_data->TYPE, 3);
    EXPECT_EQ(Text(d->donations[0]->donation_num), "guildDonateNumType.1");
    EXPECT_EQ(Text(d->donations[0]->times_title), "guild.dailyDonateTimes");

    // Today's counts are written straight into the guild data, and UpdateDonation redraws the
    // buttons from them, with no reply needed.
    clan->myGuild.donation_type_1_times = 2;
    clan->myGuild.donation_type_2_times = 1;
    clan->myGuild.donation_type_3_times = 0;
    d->UpdateDonation();
    // VIP 1 "1,2;2,1;1,4": the later piece of kind 1 wins; kind 3 has none.
    EXPECT_EQ(Text(d->donations[0]->times_value), "2/9");
    // A limit is the row's MAX_NUM plus the VIP extra: 5 + 4 = 9 for kind 1 above, 3 + 1 = 4 here,
    // 2 + 0 = 2 below. Adding up both pieces of kind 1 would have given 11.
    EXPECT_EQ(Text(d->donations[1]->times_value), "1/4");
    EXPECT_EQ(Text(d->donations[2]->times_value), "0/2");
    // Seven donations of kind 1 are still open, and the red point stays off all the same.
    EXPECT_FALSE(Shown(d->donations[0]->RedPoint));

    // VIP 2's unreadable pieces are skipped; a level without a row keeps the table's limit.
    role.viplvl = 2;
    d->UpdateDonation();
    // Of "7;x,3;3,1" just the last piece can be read, so kind 1 falls back to 5 and kind 3 gets 2
    // + 1 = 3.
    EXPECT_EQ(Text(d->donations[0]->times_value), "2/5");
    EXPECT_EQ(Text(d->donations[2]->times_value), "0/3");
    role.viplvl = 9;
    d->UpdateDonation();
    EXPECT_EQ(Text(d->donations[2]->times_value), "0/2");

    // The button does not judge the limit: the server does.
    clan->myGuild.donation_type_1_times = 5;
    // VIP 9 adds nothing, so 5 of 5 is used up when the button is clicked.
    d->UpdateDonation();
    TakeSent();
    d->donations[0]->OnClickHouse();
    EXPECT_EQ(TakeSent(), std::vector<std::string>{"C_GUILD_DONATE type: 1 num: 1"});
}

TEST_F(WelfarePages, VipExtraReadsOnlyWholePiecesOfItsKind) {
    const struct {
        const char* text;
        int type, extra;
    } cases[] = {{"", 1, 0}, {"1,3", 1, 3}, {"1,3", 2, 0}, {"1,3;1,5", 1, 5}, {"1", 1, 0}, {"1,;2,2", 2, 2},
                 {"a,1;1,b", 1, 0}, {"1,3,9", 1, 3}};
    // A repeated kind takes the later number, 5 and not 8 for "1,3;1,5". A piece with a missing or
    // non-numeric part adds nothing and does not stop the ones after it, and a third number, as in
    // "1,3,9", is ignored.
    for (const auto& k : cases) EXPECT_EQ(template_donation_btn::VipExtra(k.text, k.type), k.extra) << k.text;
}

TEST_F(WelfarePages, RankingRowsAlternateBackgroundsAndCountFromOne) {
    auto d = OpenPage<Clan_Donation>(1);
    ASSERT_TRUE(d);
    // The row model itself is filled here, so the test needs no ranking reply.
    auto line = d->contributionPanel->donation_line->GetComponent<clan_donation_line>();
    ASSERT_TRUE(line);
    auto m = std::make_shared<Com::Message::GuildPlayerMsg>();
    m->set_playername("云中鹤");
    m->set_totalcontribution(320);
    // The index counts from 0 and the rank shown is one more; an even index shows bg1, an odd one
    // bg2.
    line->SetData(m, 0);
    EXPECT_TRUE(Shown(line->bg1));
    EXPECT_FALSE(Shown(line->bg2));
    EXPECT_EQ(Text(line->rank), "1");
    EXPECT_EQ(Text(line->memberName), "云中鹤");
    EXPECT_EQ(Text(line->value), "320");
    line->SetData(m, 1);
    EXPECT_FALSE(Shown(line->bg1));
    EXPECT_TRUE(Shown(line->bg2));
    EXPECT_EQ(Text(line->rank), "2");
    // Without a member the row is left as it was: rank 2 stays, where index 4 would have shown 5.
    line->SetData(nullptr, 4);
    EXPECT_EQ(Text(line->rank), "2");
}

}  // namespace
