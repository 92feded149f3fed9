// The festival panel from its packaged template over a stand-in of the activity data object that
// offers the festival state: bound paths, the tabs of the running apps and the page each opens,
// the red dots, the reward rows' texts, buttons and claims, and the double-drop rows' links.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "LotteryPanelFixture.h"
#include "common/CorvEventFrame/PostUi.h"
#include "common/ExtensionMethods.h"
#include "common/TimerManager.h"
#include "features/activity/BackStageAppData.h"
#include "features/lottery/OperatorAppCalls.h"
#include "features/lottery/PadFestivalEvents.h"
#include "features/lottery/panels/FestivalPages.h"
#include "features/lottery/panels/Pad_Festival.h"
#include "protocol/proto/festival.pb.h"
#include "ui/GuiModelBag.h"
#include "ui/PadDataManager.h"
#include "ui/PadHost.h"
#include "engine/io/Device.h"
#include "uikit/UICamera.h"
#include "uikit/UIRoot.h"

namespace {

using engine::Ref;
namespace M = Com::Message;

// Answers the festival queries from plain members that a test fills. The tier lists, counts and
// claim states are not overridden: tests write those into the members inherited from
// BackStageAppData.
class FakeFestival : public BackStageAppData {
public:
    using BackStageAppData::BackStageAppData;
    // The pointer leads into the map. Adding other apps leaves it valid, but clearing acts does
    // not, so a panel should be closed before the map is cleared.
    const M::AppTimesMsg* GetFestivalAct(int32_t appId) const override {
        auto it = acts.find(appId);
        return it == acts.end() ? nullptr : &it->second;
    }
    // Both ends are included and the lowest running id wins: asked for 29 to 31 with 29 and 31
    // running, it returns 29.
    const M::AppTimesMsg* GetFestivalActBySameId(int32_t first, int32_t last) const override {
        for (int32_t id = first; id <= last; ++id)
            if (const M::AppTimesMsg* act = GetFestivalAct(id)) return act;
        return nullptr;
    }
    // This check takes no app id, so 5 in the set stands for it, just as 6 does for the continuous
    // recharge below.
    bool CheckLoginAwdRed() const override { return reds.count(5) > 0; }
    bool CheckTotalRechargeRed(int32_t appId) const override { return reds.count(appId) > 0; }
    bool CheckTotalConsumeRed(int32_t appId) const override { return reds.count(appId) > 0; }
    bool CheckContinuousRechargeRed() const override { return reds.count(6) > 0; }
    int32_t ContinuousCurrDay() const override { return currDay; }
    // Only records the call, so a test can see which ids were reported and in what order.
    void DailyFirstOpen(int32_t param) override { dailyOpens.push_back(param); }

    // Makes an app run now, with a window from an hour ago to an hour ahead on the server's clock.
    // Running the same app again overwrites its window and parameters.
    void Run(int32_t appId, const std::string& params = "") {
        M::AppTimesMsg& act = acts[appId];
        act.set_appid(appId);
        act.set_start(TimerManager::Main().GetServerSeconds() - 3600);
        act.set_end(TimerManager::Main().GetServerSeconds() + 3600);
        act.set_params(params);
    }
    std::map<int32_t, M::AppTimesMsg> acts;
    std::set<int32_t> reds;
    // Stays at -1, which matches no day, until a test picks the running one.
    int32_t currDay = -1;
    std::vector<int32_t> dailyOpens;
};

class FestivalPanel : public lotterypanel::PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        // The order matters: the fake takes over the name first, existing data objects are then
        // disposed of, and the Get after that hands out a FakeFestival.
        PadDataManager::Registration<FakeFestival> fake("BackStageAppData");
        PadDataManager::DisposAll();
        data = PadDataManager::Get<FakeFestival>("BackStageAppData");
        ASSERT_NE(data, nullptr);
        for (const char* t : {"doubledrop", "festivalbg07", "festivalbg08", "festivalbg08down", "festivalbg08desc"})
            WriteTexture(t);
        // Link requests are collected instead of opened. The hook is static and holds this
        // fixture, so TearDown clears it.
        PadHost::Linkfun = [this](const std::string& url, PadConst::OpenUiType) { links.push_back(url); };
    }
    void TearDown() override {
        PadHost::Linkfun = nullptr;
        // Puts the real type back under the name, or later tests would be given the fake.
        PadDataManager::Registration<BackStageAppData> real("BackStageAppData");
        PanelFixture::TearDown();
    }
    Pad_Festival* Open() { return OpenPanel<Pad_Festival>("Pad_Festival", "ShowPad_Festival"); }
    // A recharge or consumption tier with a two-part reward, the parts split by ';'.
    static M::TotalRechargeMsg Tier(int32_t id, int32_t need) {
        M::TotalRechargeMsg t;
        t.set_id(id);
        t.set_needcnt(need);
        t.set_reward("1,1004,2;1,1005,1");
        return t;
    }
    // Lists the tabs that are visible, not the one that is chosen: it looks at whether the
    // toggle's object is active, not at its value.
    std::vector<int> OnTabs(Pad_Festival& pad) const {
        std::vector<int> on;
        for (int i = 0; i < Pad_Festival::kTabCount; ++i)
            if (Active(pad.Toggles[i])) on.push_back(i);
        return on;
    }
    // A greyed button shows its label's grey copy in place of the label.
    static bool Greyed(const Ref<UILabel>& lab) { return lab && !lab->gameObject()->activeSelf(); }
    // Not owned here: the pointer comes from PadDataManager, which hands the same object to the
    // panel.
    FakeFestival* data = nullptr;
    std::vector<std::string> links;
};

TEST_F(FestivalPanel, TheRunningAppsChooseTheTabsAndTheFirstOpensItsPage) {
    struct Case {
        std::vector<int32_t> apps;
        std::vector<int> visible;
        int selected;  // -1: none
    };
    // App 5 brings tab 0, app 11 tab 6 and app 29 tab 13. The lowest visible tab is the one
    // chosen, so {11, 29} opens tab 6 and leaves the double drops closed.
    const Case cases[] = {
        {{5, 11}, {0, 6}, 0},
        {{11, 29}, {6, 13}, 6},
        {{}, {}, -1},
    };
    data->totalRechargeListByAppid[11] = {Tier(1, 100)};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selected);
        // The previous case's panel is already closed, so its activities can go.
        data->acts.clear();
        for (int32_t app : c.apps) data->Run(app);
        Pad_Festival* pad = Open();
        ASSERT_NE(pad, nullptr);
        ASSERT_EQ(pad->Toggles.size(), size_t(Pad_Festival::kTabCount));
        EXPECT_EQ(OnTabs(*pad), c.visible);
        // Opening the panel uses up the first red dot. The flag is raised again at the end of each
        // round so that the next opening has something to clear.
        EXPECT_FALSE(data->firstFestivalRed);
        if (c.selected >= 0) EXPECT_TRUE(pad->Toggles[c.selected]->value());
        // No running activity opens no page.
        EXPECT_EQ(pad->loginAwdPage->IsShow(), c.selected == 0);
        EXPECT_EQ(pad->totalRechargePage->IsShow(), c.selected == 6);
        EXPECT_FALSE(pad->DoubleDrop->IsShow());
        // The page is told which app it shows, since more than one app can share a page.
        if (c.selected == 6) EXPECT_EQ(pad->totalRechargePage->appid, 11);
        // Closed, the panel goes; the next opening makes it anew.
        pad->ShowPad(false);
        rt.Frames(2);
        data->firstFestivalRed = true;
    }
}

// The tab column as a finger meets it: hidden tabs leave no gap, so the double drops' tab comes
// second with one other activity running; with every activity running the column scrolls under
// a finger's drag and its last tab comes into reach.
TEST_F(FestivalPanel, TheTabColumnKeepsNoGapsAndScrollsUnderAFinger) {
    // Device and touch state are shared between tests; leftovers could shift the aim points or
    // count as a finger already down.
    engine::Device::Reset();
    UICamera::ResetInputState();
    if (!uiRoot->GetComponent<UIRoot>()) uiRoot->AddComponent<UIRoot>();
    ui->UIParent->gameObject()->AddComponent<UICamera>();
    data->totalRechargeListByAppid[11] = {Tier(1, 100)};
    // Asks what a finger at the tab's aim point would really hit. A hit on something inside the
    // tab counts, a hit on whatever covers it does not.
    auto reached = [](const Ref<engine::GameObject>& go) {
        const Ref<engine::GameObject> hit = UICamera::ObjectAt(UICamera::AimPointOf(go));
        return hit && hit->transform()->IsChildOf(*go->transform());
    };
    data->Run(11);
    data->Run(29);
    Pad_Festival* pad = Open();
    ASSERT_NE(pad, nullptr);
    rt.Frames(2);
    const Ref<engine::GameObject> drop = pad->Toggles[13]->gameObject();
    EXPECT_TRUE(reached(drop)) << "the double drops' tab lies out of a finger's reach";
    // This tap goes through the UI camera at a screen position, so it fails when the tab is off
    // the screen or covered.
    ASSERT_TRUE(UICamera::Tap(UICamera::AimPointOf(drop)));
    rt.Frames(2);
    EXPECT_TRUE(pad->Toggles[13]->value());
    EXPECT_TRUE(pad->DoubleDrop->IsShow());
    pad->ShowPad(false);
    rt.Frames(2);

    // Each entry names the first app of its tab, so running them all makes every tab visible.
    for (const Pad_Festival::Tab& tab : Pad_Festival::kTabs) data->Run(tab.firstApp);
    pad = Open();
    ASSERT_NE(pad, nullptr);
    rt.Frames(2);
    ASSERT_EQ(OnTabs(*pad).size(), size_t(Pad_Festival::kTabCount));
    const Ref<engine::GameObject> last = pad->Toggles[13]->gameObject();
    // This is the ground for the rest of the test: if the last tab were in reach from the start,
    // the drag would prove nothing.
    EXPECT_FALSE(reached(last)) << "fourteen tabs fit the screen";
    // A finger on the column's lower part drags it up, as far as it goes.
    const float x = UICamera::AimPointOf(last).x;
    // At most three drags, each 300 units upwards in six steps, and none once the tab is in reach.
    // The 30 frames let the column come to rest before it is probed again.
    for (int i = 0; i < 3 && !reached(last); ++i) {
        UICamera::Drag({x, 150}, {x, 450}, 6);
        rt.Frames(30);
    }
    EXPECT_TRUE(reached(last)) << "the drag brought the last tab no nearer";
    UICamera::ResetInputState();
}

// Each tab shows its caption once: the on caption while it is chosen, the off caption otherwise.
TEST_F(FestivalPanel, EveryTabSwapsItsCaptionsWhenChosen) {
    data->totalRechargeListByAppid[11] = {Tier(1, 100)};
    for (const Pad_Festival::Tab& tab : Pad_Festival::kTabs) data->Run(tab.firstApp);
    Pad_Festival* pad = Open();
    ASSERT_NE(pad, nullptr);
    rt.Frames(2);
    ASSERT_EQ(pad->Toggles.size(), size_t(Pad_Festival::kTabCount));
    for (int chosen = 0; chosen < Pad_Festival::kTabCount; ++chosen) {
        // Choosing a tab must also release the one before, so after each choice all tabs are
        // checked and not just the new one.
        pad->Toggles[chosen]->SetValue(true);
        rt.Frames(1);
        for (int i = 0; i < Pad_Festival::kTabCount; ++i) {
            const Ref<engine::Transform> tab = pad->Toggles[i]->transform();
            // The two captions are looked up by name, so the check does not depend on the order of
            // a tab's children.
            const Ref<engine::Transform> on = tab->Find("Checked");
            const Ref<engine::Transform> off = tab->Find("Label");
            ASSERT_TRUE(on && off) << tab->gameObject()->name();
            EXPECT_EQ(on->gameObject()->activeSelf(), i == chosen) << tab->gameObject()->name() << " with tab " << chosen;
            EXPECT_EQ(off->gameObject()->activeSelf(), i != chosen) << tab->gameObject()->name() << " with tab " << chosen;
        }
    }
}

TEST_F(FestivalPanel, TheTemplateBindsAndRedDotsFollowTheirChecks) {
    // These apps bring tabs 0, 1 and 5; of them 5 and 7 report a red dot at first and 10 does not.
    data->Run(5);
    data->Run(7);
    data->Run(10);
    data->reds = {5, 7};
    Pad_Festival* pad = Open();
    ASSERT_NE(pad, nullptr);
    const Ref<engine::GameObject> root = pad->gameObject();
    // Index 0 of each row list is the template's own row, hence paths ending in "Item" without a
    // number. The last entry expects an empty path, which means the panel's root itself.
    const std::pair<std::string, std::string> bound[] = {
        {PathOf(pad->closeBtn, root), "closeBtn"},
        {PathOf(pad->toggleGrid, root), "Tabs"},
        {PathOf(pad->Toggles[13], root), "Tabs/DoubleDrop"},
        {PathOf(pad->loginAwdPage->items[0], root), "Pages/loginAwdPage/Grid/Item"},
        {PathOf(pad->loginAwdPage->items[0]->receivedTex, root), "Pages/loginAwdPage/Grid/Item/receivedTex"},
        {PathOf(pad->totalRechargePage->ModelBag, root), "Pages/totalRechargePage/ModelBag"},
        {PathOf(pad->totalRechargePage->items[0]->gotTex, root), "Pages/totalRechargePage/Grid/Item/gotTex"},
        {PathOf(pad->totalConsumePage->items[0]->bagItems[0], root), "Pages/totalConsumePage/Grid/Item/Grid/Slot"},
        {PathOf(pad->continuousRechargePage->items[0]->needNum, root), "Pages/continuousRechargePage/Grid/Item/needNum"},
        {PathOf(pad->exchangePage->items[0]->needItem, root), "Pages/exchangePage/Grid/Item/needItem"},
        {PathOf(pad->activePointPage->awdItems[0]->NotReach, root), "Pages/activePointPage/rightGrid/Awd/NotReach"},
        {PathOf(pad->DoubleExp->Desc, root), "Pages/DoubleExp/Desc"},
        {PathOf(pad->DoubleDrop->item->GoBtn, root), "Pages/DoubleDrop/Grid/Item/GoBtn"},
        {PathOf(pad->DoubleDrop->item->GrandFather, root), ""},
    };
    for (const auto& [got, want] : bound) EXPECT_EQ(got, want);
    // Both captions of a tab: off, and shown while on.
    EXPECT_EQ(pad->Toggles[6]->transform()->GetChild(0)->gameObject()->GetComponent<UILabel>()->text(),
              "Festival.TotalRecharge");
    // The second caption sits one level deeper, under the tab's third child.
    EXPECT_EQ(pad->Toggles[6]->transform()->GetChild(2)->GetChild(0)->gameObject()->GetComponent<UILabel>()->text(),
              "Festival.TotalRecharge");
    // Opening reports only the app of the first visible tab, although three are running.
    EXPECT_EQ(data->dailyOpens, std::vector<int32_t>{5});
    EXPECT_TRUE(Active(pad->LeftReds[0]));
    EXPECT_TRUE(Active(pad->LeftReds[1]));
    EXPECT_FALSE(Active(pad->LeftReds[4]));
    // A granted claim recomputes only its app's dot; apps 9 and 10 drive none.
    data->reds = {8, 9, 10};
    // The three events are posted together and looked at after one frame. 8 comes last, so 9 and
    // 10 are handled with their own dots already set in the data.
    for (int32_t app : {9, 10, 8})
        PostUi<MsgOneParam<int32_t>>(PadFestivalEvents::CheckRed, app);
    rt.Frames(1);
    // App 5 is no longer in the set, yet its dot stays on: the event for 8 left the other dots as
    // they were.
    EXPECT_TRUE(Active(pad->LeftReds[0]));
    EXPECT_TRUE(Active(pad->LeftReds[4]));
    // 9 and 10 were in the set and had their events, and still neither of these dots came on.
    EXPECT_FALSE(Active(pad->LeftReds[2]));
    EXPECT_FALSE(Active(pad->LeftReds[5]));

    // The tab switch hides every page and shows the one tapped.
    pad->Toggles[5]->Set(true, true);
    EXPECT_FALSE(pad->loginAwdPage->IsShow());
    EXPECT_TRUE(pad->exchangePage->IsShow());
    // The sixth tab belongs to app 10, and switching to it by hand reports that app as well.
    EXPECT_EQ(data->dailyOpens.back(), 10);
}

TEST_F(FestivalPanel, RewardRowsShowProgressAndSendTheirClaims) {
    LoadTips();
    // Read once, so that the login windows below are all laid out around the same second.
    const int32_t now = TimerManager::Main().GetServerSeconds();
    data->Run(6);
    data->Run(8);
    data->Run(14);
    data->Run(5);
    // Continuous recharge: day 2 runs (today's pay counts in the text); day 3 has no state.
    for (int32_t id : {1, 2, 3}) {
        M::ContinuousRechargeMsg& d = data->continuousRechargeList.emplace_back();
        d.set_id(id);
        d.set_day(id);
        d.set_needcnt(100);
        d.set_reward("1,1004,1");
    }
    // Day 1 has more paid than needed and is already claimed: its text shows 100 of 100, not 150.
    data->continuousRechargeState[1].set_rechargecnt(150);
    data->continuousRechargeState[1].set_awardstate(1);
    data->continuousRechargeState[2].set_rechargecnt(40);
    // Day 2 is the running day. Its text takes the role's own 120 of today, while the button goes
    // by the 40 that the server has recorded.
    data->currDay = 2;
    role.TodayPayDiamond = 120;
    // Consumption: app 8 has five tiers, app 14 three; 300 spent under 8, the tier of 300 claimable.
    for (int32_t i = 1; i <= 5; ++i) data->totalConsumeListByAppid[8].push_back(Tier(i, i * 100));
    // The ids 11 to 13 and needs of 50, 100 and 150 keep these tiers apart from those of app 8.
    for (int32_t i = 1; i <= 3; ++i) data->totalConsumeListByAppid[14].push_back(Tier(10 + i, i * 50));
    // 300 reaches the third tier exactly, so this covers the edge where spending equals the need.
    data->totalConsumeCntByAppid[8] = 300;
    data->totalConsumeStateByAppid[8][1] = 1;
    // Login days: claimed, open, not yet, missed.
    const std::pair<int32_t, int32_t> windows[] = {{now - 7200, now - 3600}, {now - 10, now + 10}, {now + 60, now + 120},
                                                   {now - 100, now}};
    // The first window is long over but gets claimed below, the second spans now, the third is
    // still to come, and the last ends at this very second and counts as missed.
    for (int32_t i = 0; i < 4; ++i) {
        M::LoginAwdMsg& d = data->loginAwdList.emplace_back();
        d.set_id(i + 1);
        d.set_start(windows[i].first);
        d.set_end(windows[i].second);
        d.set_reward("1,1006,1");
    }
    // The claim outranks the window: without it the first row would show as missed, as the fourth
    // does.
    data->loginAwdState[1] = 1;

    Pad_Festival* pad = Open();
    ASSERT_NE(pad, nullptr);
    FestivalLoginAwdPage& login = *pad->loginAwdPage;
    ASSERT_TRUE(login.IsShow());
    ASSERT_EQ(login.items.size(), 4u);
    EXPECT_FALSE(Active(login.items[0]->getBtn));
    EXPECT_TRUE(Active(login.items[0]->receivedTex));
    // The first entry is never read, because the claimed row shows its stamp in place of a button.
    const char* loginCaptions[] = {nullptr, "taskpanel.getreward", "taskpanel.getreward", "Festival.Miss"};
    // The third row has the same caption as the second and differs only in being greyed: its day
    // has not begun.
    const bool loginGrey[] = {false, false, true, true};
    for (int i = 1; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(Active(login.items[i]->getBtn));
        EXPECT_EQ(login.items[i]->getBtnLab->text(), loginCaptions[i]);
        EXPECT_EQ(Greyed(login.items[i]->getBtnLab), loginGrey[i]);
    }
    EXPECT_EQ(login.items[1]->items[0]->bagItem()->ItemId, 1006);
    Tap(login.items[1]->getBtn);
    M::C_GET_LOGIN_AWD claimLogin;
    // Rows count from 0 and ids from 1, so the second row claims id 2.
    claimLogin.set_id(2);
    // Nothing was cleared before this, so opening the panel sent no request either.
    ASSERT_EQ(tables.sent.size(), 1u);
    EXPECT_EQ(tables.sent[0], Tables::Frame(claimLogin));

    pad->Toggles[3]->Set(true, true);
    FestivalContinuousRechargePage& cont = *pad->continuousRechargePage;
    ASSERT_TRUE(cont.IsShow());
    ASSERT_EQ(cont.items.size(), 3u);
    EXPECT_EQ(cont.items[0]->desc->text(), "Festival.ContinuousRechargeDay 1");
    // The paid amount is capped at the need: 150 is shown as 100.
    EXPECT_EQ(cont.items[0]->needNum->text(), "Festival.CntEnoughBlue 100 100");
    EXPECT_EQ(cont.items[0]->getBtnLab->text(), "common.havereceive");
    // The running day: today's 120 in the text, the server's 40 on the button.
    EXPECT_EQ(cont.items[1]->needNum->text(), "Festival.CntEnoughBlue 100 100");
    // The recorded 40 is below 100, so the button stays grey even though the text already reads as
    // reached.
    EXPECT_TRUE(Greyed(cont.items[1]->getBtnLab));
    EXPECT_EQ(cont.items[2]->needNum->text(), "Festival.CntNotEnoughBlue 0 100");
    EXPECT_FALSE(Greyed(cont.items[2]->getBtnLab));
    // Now the server's figure reaches the need. The page picks it up through the posted event,
    // which needs a frame to be handled.
    data->continuousRechargeState[2].set_rechargecnt(100);
    PostUi(PadFestivalEvents::UpdateContinuousRechargeState);
    rt.Frames(1);
    EXPECT_FALSE(Greyed(cont.items[1]->getBtnLab));
    tables.sent.clear();
    Tap(cont.items[1]->getBtn);
    M::C_GET_CONTINUOUS_RECHARGE_AWD claimDay;
    claimDay.set_id(2);
    ASSERT_EQ(tables.sent.size(), 1u);
    EXPECT_EQ(tables.sent[0], Tables::Frame(claimDay));

    // Consumption: five rows for 8, three for 14, five again for 8.
    const auto activeRows = [](const FestivalTotalConsumePage& p) {
        size_t n = 0;
        // Adds 1 for each row that exists and is active. Rows left over from a longer list stay in
        // items but are hidden, so the size of the list would not do.
        for (const auto& r : p.items) n += r && r->gameObject()->activeSelf();
        return n;
    };
    pad->Toggles[4]->Set(true, true);
    FestivalTotalConsumePage& cons = *pad->totalConsumePage;
    EXPECT_EQ(activeRows(cons), 5u);
    EXPECT_EQ(cons.items[2]->needNum->text(), "Festival.CntEnoughGreen 300 300");
    // Below the need the real amount is shown, 300 of 400; the cap plays no part here.
    EXPECT_EQ(cons.items[3]->needNum->text(), "Festival.CntNotEnoughGreen 300 400");
    EXPECT_EQ(cons.items[0]->getBtnLab->text(), "common.havereceive");
    EXPECT_FALSE(Greyed(cons.items[2]->getBtnLab));
    EXPECT_TRUE(Greyed(cons.items[3]->getBtnLab));
    tables.sent.clear();
    Tap(cons.items[2]->getBtn);
    M::C_GET_COMMON_COST_AWD claimCost;
    // The claim names the app as well as the tier, because apps 8 and 14 share this page.
    claimCost.set_appid(8);
    claimCost.set_id(3);
    ASSERT_EQ(tables.sent.size(), 1u);
    EXPECT_EQ(tables.sent[0], Tables::Frame(claimCost));
    // Tab 9 shows the same page object with another app, which is why the reference taken above
    // can still be used. Two of the five rows have to disappear.
    pad->Toggles[9]->Set(true, true);
    EXPECT_EQ(activeRows(cons), 3u);
    EXPECT_EQ(cons.appid, 14);
    pad->Toggles[4]->Set(true, true);
    // Going back to the longer list must bring the hidden rows out again.
    EXPECT_EQ(activeRows(cons), 5u);
    // The page was opened three times, twice for 8 and once for 14, and all three openings were
    // reported under 8.
    EXPECT_EQ(std::count(data->dailyOpens.begin(), data->dailyOpens.end(), 8), 3);
}

TEST_F(FestivalPanel, ExchangeRowsCountTheirLimitAndTheCostOwned) {
    data->Run(10);
    // One exchange offer: how often it may be made, how often it has been, and the cost text as
    // the server would send it.
    struct Recipe {
        int32_t id, limit, used;
        const char* cost;
    };
    // What is left is limit minus used, but not below 0: 3 - 3 gives 0, 5 - 9 gives 0 instead of
    // -4, and 2 - 0 gives 2. The last cost cannot be read as an item and a count.
    const Recipe recipes[] = {{1, 3, 3, "2001,4"}, {2, 5, 9, "2001,0"}, {3, 2, 0, "bad"}};
    for (const Recipe& r : recipes) {
        M::CommonComposeMsg& m = data->commonComposeList.emplace_back();
        m.set_id(r.id);
        m.set_limitcnt(r.limit);
        m.set_costitem(r.cost);
        m.set_reward("1,1007,1");
        // The used count is kept apart from the offer, under the offer's id.
        data->composeState[r.id] = r.used;
    }
    Pad_Festival* pad = Open();
    ASSERT_NE(pad, nullptr);
    FestivalExchangePage& page = *pad->exchangePage;
    ASSERT_TRUE(page.IsShow());
    ASSERT_EQ(page.items.size(), 3u);
    // Used up, and used beyond the limit: 0 left, greyed, nothing sent.
    for (int i : {0, 1}) {
        EXPECT_EQ(page.items[i]->LeftCnt, 0);
        EXPECT_EQ(page.items[i]->canExchangeCnt->text(), "Festival.CanExchange 0");
        EXPECT_TRUE(Greyed(page.items[i]->exchangeBtnLab));
    }
    // The cost text is just item and count, "2001,4", without the leading number that the reward
    // texts carry.
    EXPECT_EQ(page.items[0]->needItem->bagItem()->ItemId, 2001);
    EXPECT_EQ(page.items[0]->needItemCnt->text(), "Festival.CntNotEnoughBlue 0 4");
    // A cost of nothing counts as covered, 0 of 0, so this row is greyed by its limit alone.
    EXPECT_EQ(page.items[1]->needItemCnt->text(), "Festival.CntEnoughBlue 0 0");
    EXPECT_EQ(page.items[0]->bagItem->bagItem()->ItemId, 1007);
    Tap(page.items[0]->exchangeBtn);
    // The tap on a used-up offer must be stopped in the panel and never reach the server.
    EXPECT_TRUE(tables.sent.empty());
    // A malformed cost leaves the cost slot alone; the exchange is still offered.
    EXPECT_EQ(page.items[2]->LeftCnt, 2);
    Tap(page.items[2]->exchangeBtn);
    M::C_DO_COMMON_COMPOSE compose;
    compose.set_id(3);
    // A tap exchanges one at a time.
    compose.set_cnt(1);
    // The earlier tap sent nothing, so the single message here belongs to the third offer.
    ASSERT_EQ(tables.sent.size(), 1u);
    EXPECT_EQ(tables.sent[0], Tables::Frame(compose));
}

TEST_F(FestivalPanel, CumulativeRechargeTiersAndTheTimeLeft) {
    data->Run(11);
    // The end is moved to one second ahead: the activity still runs when the panel opens and is
    // over a little later.
    data->acts[11].set_end(TimerManager::Main().GetServerSeconds() + 1);
    data->totalRechargeListByAppid[11] = {Tier(1, 100), Tier(2, 200), Tier(3, 500)};
    // 200 covers the needs of 100 and 200 but not the 500 of the third tier.
    data->rechargeCntByAppid[11] = 200;
    // Tier 3 is marked claimed although its need is not met, to show that the need is looked at
    // first.
    data->totalRechargeStateByAppid[11] = {{1, 1}, {3, 1}};
    Pad_Festival* pad = Open();
    ASSERT_NE(pad, nullptr);
    FestivalTotalRechargePage& page = *pad->totalRechargePage;
    ASSERT_TRUE(page.IsShow());
    ASSERT_EQ(page.items.size(), 3u);
    // Claimed: the stamp; reached: the live button; claimed below the need: the greyed button.
    EXPECT_FALSE(Active(page.items[0]->getBtn));
    EXPECT_TRUE(Active(page.items[0]->gotTex));
    EXPECT_TRUE(Active(page.items[1]->getBtn));
    EXPECT_FALSE(Greyed(page.items[1]->getBtnLab));
    EXPECT_TRUE(Active(page.items[2]->getBtn));
    EXPECT_FALSE(Active(page.items[2]->gotTex));
    EXPECT_TRUE(Greyed(page.items[2]->getBtnLab));
    // The greyed row shows the real total against its need.
    EXPECT_EQ(page.items[2]->TotalRechargeCnt->text(), "Festival.CntNotEnoughGreen 200 500");
    Tap(page.items[1]->getBtn);
    M::C_GET_TOTAL_RECHARGE_AWD claim;
    claim.set_appid(11);
    // The second row is tier 2, the one that is both reached and unclaimed.
    claim.set_id(2);
    ASSERT_EQ(tables.sent.size(), 1u);
    EXPECT_EQ(tables.sent[0], Tables::Frame(claim));
    // The page reports its opening under 7, although the running app is 11.
    EXPECT_EQ(data->dailyOpens, std::vector<int32_t>{7});
    EXPECT_NE(page.time->text(), "RichmanTip.ActiveEnd");
    // Three seconds on, the countdown has ticked past the end.
    rt.Frames(150, 0.02f);
    // 150 frames of 0.02 s make 3 seconds, past the end that lay one second ahead, so the label
    // has switched by itself with the page left open.
    EXPECT_EQ(page.time->text(), "RichmanTip.ActiveEnd");
}

TEST_F(FestivalPanel, DoubleDropShowsTheFirstRunningEventAndItsLinks) {
    // 31 is started first and has parameters of its own, so the expected 29 shows that the choice
    // goes by id and not by the order of starting.
    data->Run(31, "5");
    data->Run(29, "1;200;307;305");
    Pad_Festival* pad = Open();
    ASSERT_NE(pad, nullptr);
    FestivalDoubleDrop& page = *pad->DoubleDrop;
    ASSERT_TRUE(page.IsShow());
    EXPECT_EQ(page.lastId, 29);
    // The parameters of 29 are split at ';' into four values, one row for each; the single "5" of
    // 31 would have given one row.
    ASSERT_EQ(page.items.size(), 4u);
    EXPECT_EQ(page.items[1]->CopyLevelName->text(), "copymap.type_200");
    // No entries recorded: 0 left, in red.
    EXPECT_EQ(page.items[0]->LeftCnt->text(), "[198F4E]common.leftcnt :[E74444]0");
    // Having no entries left does not change the button: it still offers to go.
    EXPECT_EQ(page.items[0]->GoBtnLab->text(), "common.gonow");
    for (const auto& row : page.items) Tap(row->GoBtn);
    // Four rows are tapped and three links arrive, in row order, so one row's button leads
    // nowhere.
    EXPECT_EQ(links, (std::vector<std::string>{"openui_copymap_0_0", "openui_boss_0_0", "openui_copymap_2_5"}));
}

}  // namespace
