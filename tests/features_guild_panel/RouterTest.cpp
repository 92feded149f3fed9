// The guild panel's event router: every id of its block reaches the pages its table names, with
// the payload of its holder; ids without an action and wrong holders change nothing.
#include <gtest/gtest.h>

#include <map>

#include "ClanPanelFixture.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "common/SingleMsg.h"
#include "engine/Log.h"
#include "features/guild/PadClanEvents.h"
#include "hotfix/FillSlot.h"
#include "protocol/proto/guild_task.pb.h"
#include "protocol/proto/social_records.pb.h"

namespace {

using clanpaneltest::ClanPanelFixture;
using Log = std::vector<std::string>;

// A page that writes "Name.Operation" for every routed call.
class FakePage : public ClanPageBase {
public:
    // The log is only pointed to, so it must outlive the page's last call.
    void Set(std::string n, Log* l) {
        name = std::move(n);
        log = l;
    }
    // Returns null for a sub-page that was not registered, which is how a test imitates a missing
    // page.
    ClanPageBase* ChildPage(ClanChildPage c) override {
        auto it = children.find(c);
        return it == children.end() ? nullptr : it->second;
    }
    void HandleMsgClanList() override { Put("HandleMsgClanList"); }
    void HandleClanInfo() override { Put("HandleClanInfo"); }
    void HandleClanNotice() override { Put("HandleClanNotice"); }
    void HandleClanMemberlist() override { Put("HandleClanMemberlist"); }
    void HandleClanLogList() override { Put("HandleClanLogList"); }
    void HandleClanApplyList() override { Put("HandleClanApplyList"); }
    void HandleClanAutoAgree() override { Put("HandleClanAutoAgree"); }
    void HandleClanSkill() override { Put("HandleClanSkill"); }
    void HandleClanTaskList() override { Put("HandleClanTaskList"); }
    void UpdateOtherShareTask() override { Put("UpdateOtherShareTask"); }
    // The text written here is what the table row for 39498 compares with, letter for letter, so
    // the two must change together.
    void UpateSendTaskOverMsg() override { Put("UpateSendTaskOverMsg"); }
    // A null task is written as -1, which tells it apart from a task whose id was handed on.
    void UpdataShareState(TaskPtr t) override { Put("UpdataShareState(" + std::to_string(t ? t->playertaskid() : -1) + ")"); }
    void SetTogIndex(int i) override { Put("SetTogIndex(" + std::to_string(i) + ")"); }
    void HandleWelfareInfo() override { Put("HandleWelfareInfo"); }
    void UpdateBoxState() override { Put("UpdateBoxState"); }
    void HandleDonationInfo() override { Put("HandleDonationInfo"); }
    void HandleUpgradeClan() override { Put("HandleUpgradeClan"); }
    void HandleHelpList() override { Put("HandleHelpList"); }
    void HandleHelpMember() override { Put("HandleHelpMember"); }
    void HandleAskList() override { Put("HandleAskList"); }
    // Only the number of entries is recorded, so three empty entries are enough to prove that the
    // payload arrived.
    void HandleLogList(const HelpLog& l) override { Put("HandleLogList(" + std::to_string(l.size()) + ")"); }
    void HandleClanShopLog(bool reset) override { Put(std::string("HandleClanShopLog(") + (reset ? "true" : "false") + ")"); }
    void HandleClanBossList() override { Put("HandleClanBossList"); }
    void SetButtonName() override { Put("SetButtonName"); }
    void SetCount() override { Put("SetCount"); }
    void ShowDropLogItem() override { Put("ShowDropLogItem"); }
    void UpDateBossCardData() override { Put("UpDateBossCardData"); }
    void UpdateBossShopCount() override { Put("UpdateBossShopCount"); }
    void SetLogData() override { Put("SetLogData"); }
    void UpdataJieBiaoState() override { Put("UpdataJieBiaoState"); }
    void UpdataYaBiaoData() override { Put("UpdataYaBiaoData"); }
    void UpdateZhuFuData() override { Put("UpdateZhuFuData"); }
    void UpdateBenisonRankData() override { Put("UpdateBenisonRankData"); }
    void UpdateOwnBiaoCheData() override { Put("UpdateOwnBiaoCheData"); }
    void UpDateGoddessState() override { Put("UpDateGoddessState"); }

    // Plain pointers that own nothing; the pages belong to objects placed under the router
    // fixture's holder.
    std::map<ClanChildPage, ClanPageBase*> children;

private:
    void Put(const std::string& op) {
        // A page without a log stays silent, so it can take calls before Set.
        if (log) log->push_back(name + "." + op);
    }
    std::string name;
    Log* log = nullptr;
};

// Puts recording pages in place of the real ones, so a test can compare the exact list of calls
// that an event causes.
class ClanRouter : public ClanPanelFixture {
protected:
    void SetUp() override {
        ClanPanelFixture::SetUp();
        // The panel is opened with its real pages first and the fakes are swapped in afterwards,
        // so start-up leaves nothing in the log.
        Open();
        holder_ = engine::GameObject::Create("fakes");
        panel->TogHome = Fake("Home");
        panel->TogSkill = Fake("Skill");
        panel->clan_create = Fake("Create");
        // Log and ApplyList are not fields of the panel; the router gets them by asking the home
        // page for its child page.
        home()->children[ClanChildPage::Log] = Fake("Log").get();
        home()->children[ClanChildPage::ApplyList] = Fake("ApplyList").get();
        Tog_Welfare& w = *panel->TogWelfare;
        w.clan_welfare = Fake("Welfare");
        w.clan_donation = Fake("Donation");
        w.clan_aid = Fake("Aid");
        w.clan_shop = Fake("Shop");
        Tog_Active& a = *panel->TogActive;
        a.clan_singBoss = Fake("SingBoss");
        a.clan_boss1 = Fake("Boss1");
        a.clan_boss2 = Fake("Boss2");
        a.clan_bossShop = Fake("BossShop");
        // Kept in a variable of the fake's type because children is a member of FakePage and not
        // of the page type the tab's field has.
        auto escort = Fake("Transport");
        escort->children[ClanChildPage::JieBiaoShop] = Fake("JieBiaoShop").get();
        a.clan_transport = escort;
        a.clan_activity = Fake("Activity");
        a.clan_goddess = Fake("Goddess");
        // A leader with applications waiting: a red-dot recomputation lights the apply-list dot.
        clan->myGuild.position = ClanData::LEADER;
        clan->hasApplyList = true;
    }
    // Every fake gets an object of its own under holder_ and writes into the one shared log, so
    // the order of calls across different pages is kept.
    engine::Ref<FakePage> Fake(const std::string& name) {
        auto page = engine::GameObject::Create(name, holder_->transform())->AddComponent<FakePage>();
        page->Set(name, &log);
        return page;
    }
    // Works only after SetUp has replaced the home page; with the real one the cast gives null.
    FakePage* home() { return dynamic_cast<FakePage*>(panel->TogHome.get()); }

    // Calls the panel directly and bypasses the message dispatch, so it does not depend on the
    // panel being registered or shown. The message is released once the call returns, so nothing
    // may hold on to it.
    void Send(uint16_t id) {
        SingleMsg* m = SingleMsg::Allocate(id);
        panel->ProcessEvent(*m);
        SingleMsg::Release(m);
    }
    // H decides the concrete holder class, which is what the router checks before it reads a
    // payload. A bool for 39510 therefore has to travel in MsgOneParam<bool>.
    template <class H, class... V>
    void SendWith(uint16_t id, V... v) {
        auto* m = H::Allocate(id, v...);
        panel->ProcessEvent(*m);
        H::Release(m);
    }
    // The apply-list dot stands for the whole recomputation: SetUp makes its condition true, so
    // after HideRed it can only be lit again if the event recomputed the dots.
    bool RedShown() { return Active(panel->ApplyListRed); }
    void HideRed() { panel->ApplyListRed->SetActive(false); }

    Log log;
    engine::Ref<engine::GameObject> holder_;
};

// One row of the expected routing: the event id, whether it recomputes the red dots, and the calls
// in the order they must be made.
struct RouteCase {
    uint16_t id;
    bool red;
    Log calls;
};

// The plain events (no payload) and what each reaches, in order.
const std::vector<RouteCase> kPlainRoutes = {
    {39490, true, {"Create.HandleMsgClanList"}},
    {39492, true, {"Home.HandleClanInfo", "Donation.HandleUpgradeClan"}},
    {39493, false, {"Home.HandleClanNotice"}},
    {39494, false, {"Home.HandleClanMemberlist"}},
    {39495, false, {"Skill.HandleClanSkill"}},
    {39497, true, {"Activity.HandleClanTaskList", "Activity.UpdateOtherShareTask"}},
    {39498, false, {"Activity.UpateSendTaskOverMsg"}},
    {39499, false, {"Transport.UpdataJieBiaoState"}},
    {39500, false, {"Log.HandleClanLogList"}},
    {39504, true, {"ApplyList.HandleClanApplyList"}},
    {39505, false, {"SingBoss.HandleClanBossList"}},
    {39506, true, {"Aid.HandleHelpList"}},
    {39507, true, {"Aid.HandleHelpMember"}},
    {39508, false, {"ApplyList.HandleClanAutoAgree"}},
    {39513, true, {"Welfare.HandleWelfareInfo", "Welfare.UpdateBoxState"}},
    {39515, true, {"Aid.HandleAskList"}},
    {39519, false, {"Boss1.SetButtonName", "Boss1.SetCount"}},
    {39520, false, {"Boss1.ShowDropLogItem"}},
    {39521, false, {"Boss2.UpDateBossCardData"}},
    {39522, false, {"BossShop.UpdateBossShopCount"}},
    {39523, false, {"BossShop.SetLogData"}},
    {39524, false, {"Transport.UpdataYaBiaoData"}},
    {39525, false, {"Transport.UpdateZhuFuData"}},
    {39526, false, {"Transport.UpdateBenisonRankData"}},
    {39527, false, {"Transport.UpdateOwnBiaoCheData"}},
    {39528, false, {"Goddess.UpDateGoddessState"}},
    {39530, true, {"Donation.HandleDonationInfo"}},
};

// The vectors are compared whole, so an extra call, a missing call or a changed order all fail.
// For 39492 the home page must hear of the guild information before the donation page does, and
// the dots must be lit. Log and dot are reset for each row so that one case cannot hide the result
// of another.
TEST_F(ClanRouter, EveryPlainEventReachesItsPagesAfterTheRedDotsWhenItsRowSaysSo) {
    for (const RouteCase& c : kPlainRoutes) {
        SCOPED_TRACE(c.id);
        log.clear();
        HideRed();
        Send(c.id);
        EXPECT_EQ(log, c.calls);
        EXPECT_EQ(RedShown(), c.red);
    }
}

TEST_F(ClanRouter, IdsWithoutActionChangeNothing) {
    // The "show" ids, the registration ends, and ids beyond the block.
    for (uint16_t id : {39489, 39496, 39501, 39502, 39503, 39509, 39512, 39514, 39518, 39531, 39535, 39540, 39488, 39541}) {
        SCOPED_TRACE(id);
        log.clear();
        HideRed();
        // Both halves of the panel are hidden first; an event that re-decides between guild and
        // creation page would switch one of them on and be noticed.
        panel->ClanObj->SetActive(false);
        panel->CreateClanObj->SetActive(false);
        Send(id);
        EXPECT_TRUE(log.empty());
        EXPECT_FALSE(RedShown());
        EXPECT_FALSE(Active(panel->ClanObj) || Active(panel->CreateClanObj));
    }
}

// Each of these ids expects its own holder type. The first four sends write into the same log
// without clearing it, so a single comparison covers the target page, the value and the order.
TEST_F(ClanRouter, TheFivePayloadEventsHandTheirValueOn) {
    SendWith<MsgOneParam<bool>>(39510, true);
    SendWith<MsgOneParam<bool>>(39511, false);
    auto task = std::make_shared<Com::Message::GuildTaskMsg>();
    task->set_playertaskid(77);
    SendWith<MsgOneParam<ClanPageBase::TaskPtr>>(39517, task);
    SendWith<MsgOneParam<ClanPageBase::HelpLog>>(39529, ClanPageBase::HelpLog(3));
    EXPECT_EQ(log, (Log{"Shop.HandleClanShopLog(true)", "JieBiaoShop.HandleClanShopLog(false)",
                        "Activity.UpdataShareState(77)", "Aid.HandleLogList(3)"}));
    // None of the four sends above recomputes the dots, although the condition for the apply-list
    // dot is true.
    EXPECT_FALSE(RedShown());
    // The tab link: red dots first, then the tab now and the entry later.
    HideRed();
    log.clear();
    // The values are tab, entry and sub-tab: tab 2 is the activities tab and is shown at once,
    // entry 5 is its task page, and 1 is passed to SetTogIndex when the delay has run out.
    SendWith<MsgThreeParam<int32_t, int32_t, int32_t>>(39516, 2, 5, 1);
    EXPECT_TRUE(RedShown());
    EXPECT_TRUE(Active(panel->TogActive->gameObject()));
    // 550 ms makes 11 frames, enough to pass the half second the entry waits for.
    Wait(550);
    EXPECT_EQ(log, Log{"Activity.SetTogIndex(1)"});
}

// Each id is sent twice, first without a payload and then with an int32_t holder, which is the
// wrong type for all five. Each send must log one error and reach no page, so a mismatched message
// ends as a log entry and not as a bad read.
TEST_F(ClanRouter, AWrongHolderIsLoggedAndIgnored) {
    for (uint16_t id : {39510, 39511, 39516, 39517, 39529}) {
        SCOPED_TRACE(id);
        // A new capture for each id, so the count of two belongs to this id alone.
        engine::LogCapture cap;
        log.clear();
        Send(id);
        SendWith<MsgOneParam<int32_t>>(id, 1);
        EXPECT_TRUE(log.empty());
        EXPECT_EQ(cap.Count(engine::LogLevel::Error), 2u);
        EXPECT_TRUE(cap.Contains("wrong parameter holder"));
    }
}

// The slot is asked before routing, and false stops the event. Here 39493 is refused while 39494
// passes; once the slot is empty 39493 gets through too, which is why the member list comes before
// the notice in the log.
TEST_F(ClanRouter, TheScriptLayersVetoDropsTheEvent) {
    // Slots are found by this text, so it has to match the name the panel's code looks up exactly.
    constexpr const char* kVeto = "__Pad_Clan__OnBeforeProcessEvent_MsgBase_Boolean__Delegate";
    ASSERT_TRUE((hotfix::FillSlot<bool(void*, CorvEventFrame::MsgBase*)>(
        kVeto, [](void*, CorvEventFrame::MsgBase* m) { return m->msgId != 39493; })));
    Send(39493);
    Send(39494);
    hotfix::ClearSlot(kVeto);
    Send(39493);
    EXPECT_EQ(log, (Log{"Home.HandleClanMemberlist", "Home.HandleClanNotice"}));
}

// Six digits give the six dots in the order listed below. "101000" for CheckUpgrade means that the
// upgrade dot and the home tab's dot are lit, because a tab's dot joins the conditions of what
// lies under it. Donation, welfare and shop all light the fourth dot. CheckQiuZhu and CheckBangZhu
// light none of the six.
TEST_F(ClanRouter, TheTabDotsJoinTheGuildsConditions) {
    // Undoes the condition set in SetUp; otherwise the apply-list and home dots would be lit in
    // every case.
    clan->hasApplyList = false;
    // Today's donation and shop pages seen.
    clan->firstDonationRed(false);
    clan->firstShopRed(false);
    // Each condition alone, forced through its script slot: the dots upgrade, apply list,
    // home, welfare, activities, skills.
    const std::pair<const char*, const char*> cases[] = {
        {"CheckUpgrade", "101000"},  {"CheckApplyList", "011000"}, {"CheckDonate", "000100"},
        {"CheckWellfare", "000100"}, {"CheckShop", "000100"},      {"CheckTask", "000010"},
        {"CheckYuanGuBoss", "000010"}, {"CheckSkill", "000001"},   {"CheckQiuZhu", "000000"},
        {"CheckBangZhu", "000000"},
    };
    for (auto [check, dots] : cases) {
        SCOPED_TRACE(check);
        // For "CheckSkill" this gives "__ClanData__CheckSkill_Boolean__Delegate".
        const std::string slot = std::string("__ClanData__") + check + "_Boolean__Delegate";
        ASSERT_TRUE((hotfix::FillSlot<bool(void*)>(slot, [](void*) { return true; })));
        panel->CheckThisRed();
        // Emptied before the next round, or two conditions would be true at once and the digits
        // would add up.
        hotfix::ClearSlot(slot);
        std::string shown;
        for (const auto& d : {panel->UpgradeRed, panel->ApplyListRed, panel->HomeRed, panel->WelfareRed,
                              panel->ActiveRed, panel->SkillRed})
            shown += Active(d) ? '1' : '0';
        EXPECT_EQ(shown, dots);
    }
}

TEST_F(ClanRouter, AMissingPageIsSkipped) {
    // Without the escort's shop page the other shop still hears its log.
    dynamic_cast<FakePage*>(panel->TogActive->clan_transport.get())->children.clear();
    // 39511 finds no child page and is dropped; 39510 goes to the welfare tab's own shop page, so
    // exactly one call is logged.
    SendWith<MsgOneParam<bool>>(39511, true);
    SendWith<MsgOneParam<bool>>(39510, true);
    EXPECT_EQ(log, Log{"Shop.HandleClanShopLog(true)"});
}

// 39491 is judged by which half of the panel is shown: a role with a guild id sees ClanObj, and
// one with id 0 sees CreateClanObj.
TEST_F(ClanRouter, LeavingTheGuildShowsTheCreationPage) {
    Send(39491);
    EXPECT_TRUE(Active(panel->ClanObj));
    EXPECT_FALSE(Active(panel->CreateClanObj));
    role.clanid = 0;
    Send(39491);
    EXPECT_FALSE(Active(panel->ClanObj));
    EXPECT_TRUE(Active(panel->CreateClanObj));
    // The guild information also re-decides the page.
    role.clanid = 7;
    Send(39492);
    EXPECT_TRUE(Active(panel->ClanObj));
}

// Here the message takes the general dispatch instead of a direct ProcessEvent call, so the
// panel's registration is tested as well. After the object is deactivated the same id adds
// nothing, and the log stays at one entry.
TEST_F(ClanRouter, EventsReachThePanelOnlyWhileItIsShown) {
    auto post = [](uint16_t id) {
        SingleMsg* m = SingleMsg::Allocate(id);
        CorvEventFrame::UIBase::SendMsg(*m);
        SingleMsg::Release(m);
    };
    post(39493);
    EXPECT_EQ(log, Log{"Home.HandleClanNotice"});
    go->SetActive(false);
    post(39493);
    EXPECT_EQ(log.size(), 1u);
}

}  // namespace
