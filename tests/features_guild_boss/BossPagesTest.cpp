// The guild temple and fund boss pages from the panel's template: every bound part, the floor
// ladder with its stamps, locks, selection and spring, the buff numbers, the fund boss counters,
// button and opening time, the drop log, and the shared boss model preview.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "BossFixture.h"
#include "common/ExtensionMethods.h"
#include "common/RewardCell.h"
#include "config/tables/T_base_item.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/object/Transform.h"
#include "features/guild/panels/ClanBossModel.h"
#include "features/guild/panels/TempDropPlayerItem.h"
#include "features/guild/panels/clan_activity_boss.h"
#include "features/login/HeadControl.h"
#include "items/GuiBagItem.h"
#include "protocol/proto/guild_battle.pb.h"
#include "protocol/proto/guild_task.pb.h"
#include "ui/GuiModelBag.h"
#include "ui/UIDragRotation.h"
#include "uikit/SpringPanel.h"
#include "uikit/UIButton.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIScrollView.h"
#include "uikit/UISprite.h"
#include "uikit/UITexture.h"

namespace {

using bosstest::BossFixture;
using engine::Ref;

// A missing part counts as not shown. activeSelf looks at the object's own flag only, so a part
// under a hidden parent can still count as shown.
bool Shown(const Ref<engine::GameObject>& g) { return g && g->activeSelf(); }
template <class W>
bool Shown(const Ref<W>& w) {
    return w && w->gameObject()->activeSelf();
}
template <class W>
std::string TextOf(const Ref<W>& l) {
    return l ? l->text() : "<none>";
}

constexpr int kSingBossLink = 0, kBoss1Link = 1;

class TemplePage : public BossFixture {
protected:
    void SetUp() override {
        BossFixture::SetUp();
        page = OpenEntry<Clan_SingBoss>(kSingBossLink);
        // OpenEntry returns an empty reference when the panel failed to open; the assertion then
        // keeps the test body from running with an empty page.
        ASSERT_TRUE(page);
    }
    // The server's floor answer: the current floor and records "floor,passes,playerId".
    void Floors(int curFloor, std::vector<std::array<int, 3>> records = {}) {
        // Each record gets the same player name whatever its id is, so a test can send a name
        // together with player id 0. Without records the answer carries no passes and no first
        // killer.
        Com::Message::S_GET_SHENDIAN_FLOOR_INFO msg;
        msg.set_curfloor(curFloor);
        for (const auto& r : records) {
            auto* f = msg.add_floorinfo();
            f->set_floor(r[0]);
            f->set_pastcount(r[1]);
            f->set_playerid(r[2]);
            f->set_playername("首杀者");
        }
        clan->getClanBossInfo(msg);
    }
    // Looks the row up by the floor in its data, so tests don't depend on the order of bosslist.
    // An unknown floor gives an empty reference.
    Ref<clan_activity_boss> Row(int floor) {
        for (const auto& r : page->bosslist)
            if (r && r->_data && r->_data->FLOOR == floor) return r;
        return {};
    }
    Ref<Clan_SingBoss> page;
};

TEST_F(TemplePage, TheTemplateBindsEveryPartOfBothPagesAndTheirRows) {
    const Clan_SingBoss& s = *page;
    EXPECT_TRUE(s.textureBg && s.textureTitle && s.DragBg && s.TogActive && s.firsthead && s.bossListParent);
    EXPECT_TRUE(s.boss_template && s.boss_info && s.boss_title && s.btn_enter_text && s.firstNull && s.BuffGetDes);
    EXPECT_TRUE(s.OpenPlayerLab && s.buff_name && s.buff_desc && s.firstawardtitle && s.normalawardtitle && s.tipstext);
    EXPECT_TRUE(s.btn_enter && s.BuffIcon && s.buff_Icon && s.modelParent && s.buff && s.award && s.tips && s.BagItem);
    EXPECT_TRUE(s.firstawardParent && s.normalawardParent && s.bossListParent->GetComponentInParent<UIScrollView>());
    ASSERT_EQ(s.titelDes.size(), 3u);
    for (const auto& l : s.titelDes) EXPECT_TRUE(l);
    EXPECT_EQ(s.TogActive.get(), panel->TogActive.get());
    const clan_activity_boss& row = *s.boss_template;
    EXPECT_TRUE(row.floor && row.bg && row.floorbg && row._lock && row.status && row.clan_activity);
    EXPECT_TRUE(s.BagItem->LableObj && s.BagItem->LableName);
    // Fixed texts of the page's start.
    EXPECT_EQ(TextOf(s.titelDes[2]), "guildActivity.singlebosstitle2");
    EXPECT_EQ(TextOf(s.tipstext), "guildActivity.tipstext");

    // The fixture opened only the temple entry; the fund page is taken straight from the panel
    // list, so its parts must be bound without the test opening it.
    auto boss1 = panel->TogActive->Panels[kBoss1Link]->GetComponent<Clan_Boss1>();
    ASSERT_TRUE(boss1);
    const Clan_Boss1& b = *boss1;
    EXPECT_TRUE(b.textureBg && b.textureTitle && b.mainClan && b.TogActive && b.ModeBag && b.DragBg && b.BossName);
    EXPECT_TRUE(b.ActiveTime && b.JiJinNum && b.WeekNum && b.RewdDes && b.BtnDes1 && b.TipsTitle && b.IconLab);
    EXPECT_TRUE(b.Icon1Lab && b.EnterButton && b.FundAddTip && b.RewardGrid && b.BagItem && b.DropLogPanel);
    EXPECT_TRUE(b.NoLogPanl && b.LogParent && b.TempDropLog && b.LogParent->gameObject()->GetComponent<UIGrid>());
    EXPECT_EQ(b.mainClan.get(), panel.get());
    ASSERT_EQ(b.LabDes.size(), 3u);
    for (const auto& l : b.LabDes) EXPECT_TRUE(l);
    const TempDropPlayerItem& log = *b.TempDropLog;
    EXPECT_TRUE(log.ItemBg && log.TempBagItem && log.ItemName && log.PlayerName);
}

TEST_F(TemplePage, FloorsBelowThePassedOneAreStampedAboveLockedAndItIsSelectedThenScrolledTo) {
    const std::vector<std::string> asked = TakeSent();
    ASSERT_FALSE(asked.empty());
    // Opening the panel may send requests of its own, so only the last one is checked: the page
    // asks for the floors when it is shown.
    EXPECT_EQ(asked.back(), "C_GET_SHENDIAN_FLOOR_INFO");
    Floors(2);  // the member may challenge floor 3
    ASSERT_EQ(page->bosslist.size(), 5u);
    struct Case {
        int floor;
        bool stamp, lock;
    };
    // With current floor 2, floors 1 and 2 carry the stamp, floor 3 has neither mark because it is
    // next, and 4 and 5 are locked.
    for (Case c : {Case{1, true, false}, {2, true, false}, {3, false, false}, {4, false, true}, {5, false, true}}) {
        SCOPED_TRACE(c.floor);
        auto row = Row(c.floor);
        ASSERT_TRUE(row);
        EXPECT_TRUE(Shown(row));
        EXPECT_EQ(Shown(row->status), c.stamp);
        EXPECT_EQ(Shown(row->_lock), c.lock);
        EXPECT_EQ(TextOf(row->floor), "floor(" + std::to_string(c.floor) + ")");
        EXPECT_EQ(row->bg->spriteName(), "BOSS_h" + std::to_string(c.floor));
    }
    // The selection and the spring wait 300 ms.
    EXPECT_EQ(page->currentBoss, nullptr);
    // Seven frames of 50 ms pass the 300 ms wait with one frame to spare.
    Run(350);
    ASSERT_TRUE(page->currentBoss);
    EXPECT_EQ(page->currentBoss->FLOOR, 3);
    EXPECT_TRUE(Shown(page->btn_enter));
    EXPECT_EQ(page->_addTimerId, 0u);
    auto view = page->bossListParent->GetComponentInParent<UIScrollView>();
    // The spring sits on the scroll view's own object; when nothing is scrolled to, the component
    // is absent, as the test with all floors passed expects.
    auto spring = view->gameObject()->GetComponent<SpringPanel>();
    ASSERT_TRUE(spring);
    EXPECT_FLOAT_EQ(spring->target.x, -243);
    EXPECT_FLOAT_EQ(spring->target.y, 420);
    EXPECT_FLOAT_EQ(spring->strength, 6);
    // Floor 4 cannot be entered; its first killer is unknown.
    page->SetCurrentBossData(Row(4)->_data);
    EXPECT_FALSE(Shown(page->btn_enter));
    TakeTip();
    page->OnClickHead();
    EXPECT_EQ(TakeTip(), "guildActivity.NoHeadTip");
    // The list was emptied before the floor answer, so neither the answer, the selection nor the
    // refused head click may have sent a request.
    EXPECT_TRUE(TakeSent().empty());
}

TEST_F(TemplePage, PassesRaiseTheBuffByTheEffectRatesAndTheEnterAndHeadButtonsSend) {
    Floors(2, {{3, 4, 88}});
    Run(350);
    ASSERT_TRUE(page->currentBoss);
    // The buff row's rates are 5 and 10; 4 passes make 20 and 40, shown as the fractions 0.2 and
    // 0.4.
    EXPECT_EQ(TextOf(page->BuffGetDes), "buff(0.2|0.4)");
    EXPECT_EQ(TextOf(page->OpenPlayerLab), "passed(4)");
    EXPECT_EQ(TextOf(page->firstNull), "首杀者");
    EXPECT_EQ(TextOf(page->buff_name), "skillbuffname.700");
    EXPECT_TRUE(Shown(page->firsthead));
    // A VIP 15 player is told of the extra effect.
    role.viplvl = 15;
    page->UpdateBossData();
    EXPECT_EQ(TextOf(page->BuffGetDes), "buff(0.2|0.4)guildActivity.vipBuffEffect");
    TakeSent();
    page->OnClickHead();
    page->OnClickEnter();
    // The head click asks for the record's player 88, the enter click for floor 3's COPY_ID 61003.
    EXPECT_EQ(TakeSent(), (std::vector<std::string>{"C_SELECT_BASE_PLAYER PlayerID: 88 From: 103",
                                                    "C_ENTER_INSTANCE InstanceID: 61003"}));
    // Without passes the buff is not in effect; broken effect texts read as 0.
    role.viplvl = 0;
    Floors(2, {{3, 0, 0}});
    Run(350);
    EXPECT_EQ(TextOf(page->BuffGetDes), "guildActivity.nobuffeffect");
    // The record still carries a name; the head is hidden because the player id is 0.
    EXPECT_FALSE(Shown(page->firsthead));
    float x = 1, y = 1;
    // No record, a record without a second number, a single record and an empty second record:
    // each leaves the second rate at 0.
    for (const char* bad : {"", "5", "1,5", "1,5;"}) {
        Clan_SingBoss::BuffRates(bad, x, y);
        EXPECT_EQ(y, 0) << bad;
    }
    Clan_SingBoss::BuffRates("1,5", x, y);
    EXPECT_EQ(x, 5);
}

TEST_F(TemplePage, WithEveryFloorPassedNothingIsSelectedNorScrolled) {
    Floors(5);
    // Waits out the 300 ms delay, so a late selection would show up here.
    Run(350);
    EXPECT_EQ(page->currentBoss, nullptr);
    EXPECT_FALSE(Shown(page->btn_enter));
    auto view = page->bossListParent->GetComponentInParent<UIScrollView>();
    EXPECT_FALSE(view->gameObject()->GetComponent<SpringPanel>());
    for (int f = 1; f <= 5; ++f) EXPECT_TRUE(Shown(Row(f)->status)) << f;
}

// The reward grid: the first-kill records, marked, then the clearance records behind them. A
// floor without first-kill records brings no records (an empty text leaves the grid as it was),
// also when it has clearance records, and marks nothing. The marks are set while the reward
// pop-up is closed and are there when it opens.
TEST_F(TemplePage, RewardsShowClearanceRecordsOnlyBehindFirstKillOnes) {
    config_tables_test::Store<T_base_item>("ItemContainer", "ITEM_ID,LEVEL,TYPE,ICON,QUALITY,BACK_LOCATION\n"
                                                            "1001,1,1000,i1,1,1\n1002,1,1000,i2,1,1\n"
                                                            "1003,1,1000,i3,1,1\n1004,1,1000,i4,1,1\n");
    // The services are shared by the reward cells, so the old set is kept and put back at the end.
    // Only makeItem is replaced in the copy.
    const RewardCell::Services saved = RewardCell::services();
    RewardCell::Services cells = saved;
    cells.makeItem = [](const std::vector<std::string>& fields, bool needsex) -> std::optional<RewardItem> {
        BagItemPtr item = ClanData::GetBagItem(fields, needsex);
        if (!item) return std::nullopt;
        return RewardItem{item->ItemId, item->Num};
    };
    RewardCell::SetServices(cells);
    Floors(2);
    Run(350);
    struct Case {
        int floor;
        std::vector<int> items;  // the shown cells' items, in order
        size_t marked;           // the first cells with the first-kill corner label
    };
    // The order of the cases matters, as an empty text leaves the previous cells. Floor 3 fills
    // 1001 and 1002 as first-kill cells and 1001 behind them; floor 4 has no first-kill text and
    // still shows these three, unmarked. Floor 5 replaces them by 1004, and floor 1 shows that
    // 1004 again without its mark.
    for (const Case& c : {Case{3, {1001, 1002, 1001}, 2}, Case{4, {1001, 1002, 1001}, 0}, Case{5, {1004}, 1},
                          Case{1, {1004}, 0}}) {
        SCOPED_TRACE(c.floor);
        page->SetCurrentBossData(Row(c.floor)->_data);
        // The loop has no closing call, so from the second case on the pop-up must already be
        // closed again after a floor was chosen.
        ASSERT_FALSE(Shown(page->award));
        page->OnClickOpenAward();
        std::vector<int> items;
        std::vector<bool> marks;
        // With false, inactive cells are left out, so spare cells from a longer list don't count.
        for (const auto& cell : page->firstawardParent->gameObject()->GetComponentsInChildren<GuiBagItem>(false)) {
            items.push_back(cell->bagItem() ? cell->bagItem()->ItemId : -1);
            marks.push_back(Shown(cell->LableObj));
        }
        EXPECT_EQ(items, c.items);
        std::vector<bool> wanted(c.items.size(), false);
        for (size_t i = 0; i < c.marked; ++i) wanted[i] = true;
        EXPECT_EQ(marks, wanted);
    }
    RewardCell::SetServices(saved);
}

// The page isn't opened in SetUp: a test first sets role, guild data or activity row and then
// calls Show, so the page starts with these values.
class FundBossPage : public BossFixture {
protected:
    Ref<Clan_Boss1> Show() {
        page = OpenEntry<Clan_Boss1>(kBoss1Link);
        return page;
    }
    Ref<Clan_Boss1> page;
};

TEST_F(FundBossPage, CountersTurnRedAtTheirLimitsAndTheButtonFollowsRoleAndState) {
    // World level 60 lies between the monster rows for 50 and 80, and the name below must come
    // from the 50 row, monster 9102.
    role.worldlvl = 60;
    clan->myGuild.position = ClanData::MEMBER;
    Guild(800, 2, 0);
    ASSERT_TRUE(Show());
    // Red means too little fund here, 800 of 1000, but a used-up count for the week, 2 of 2.
    EXPECT_EQ(TextOf(page->JiJinNum), "[2E5B90]guildboss.battleneedcount[-][E74444]800/1000");
    EXPECT_EQ(TextOf(page->WeekNum), "[2E5B90]guildboss.battlenum[-][E74444]2/2");
    EXPECT_EQ(TextOf(page->BossName), "Lv.50 MonsterName.9102");
    EXPECT_EQ(TextOf(page->BtnDes1), "guildboss.buttonname");
    EXPECT_EQ(page->BtnDes1->effectStyle(), UILabel::Effect::None);
    TakeSent();
    TakeTip();
    page->OnClickEnter();
    EXPECT_EQ(TakeTip(), "clanfundboss.entertips");
    EXPECT_TRUE(TakeSent().empty());

    clan->myGuild.position = ClanData::LEADER;
    Guild(1200, 1, 0);
    page->SetButtonName();
    page->SetCount();
    EXPECT_EQ(TextOf(page->BtnDes1), "guildboss.leaderbuttonname");
    EXPECT_EQ(TextOf(page->JiJinNum), "[2E5B90]guildboss.battleneedcount[-][198F4E]1200/1000");
    EXPECT_EQ(TextOf(page->WeekNum), "[2E5B90]guildboss.battlenum[-][198F4E]1/2");
    page->OnClickEnter();
    // Funds and counts are the server's to check: an open boss is entered by anyone.
    Guild(0, 2, 1);
    page->SetButtonName();
    EXPECT_EQ(page->BtnDes1->effectStyle(), UILabel::Effect::Shadow);
    page->OnClickEnter();
    // State 0 with a leader opens the challenge; state 1 enters the fight, although the fund is 0
    // and the week's count is 2 of 2.
    EXPECT_EQ(TakeSent(), (std::vector<std::string>{"C_OPEN_CHALLENGE", "C_ENTER_GUILD_BOSS_ONE"}));
}

TEST_F(FundBossPage, TheOpeningTextTellsTheDaysTheServerDayOrTheWindow) {
    struct Case {
        std::string date;
        int openDay;
        int64_t offsetMs;
        std::string want;
    };
    // DATE counts Sunday as 1 and ToWeekDay takes one less: "2,4" gives ToWeekDay(1) and
    // ToWeekDay(3).
    const std::string days = ExtensionMethods::ToWeekDay(1) + "、" + ExtensionMethods::ToWeekDay(3);
    role.OpenServiceDays = 3;
    // 12:00 UTC and 12:00 in UTC+8 differ; the window is read from the server's own clock.
    const common::DateTime now = TimerManager::Main().GetServerTime();
    // Moves the start time to 12:00 on the server's clock. At UTC+8 it reads 20:00, so the shift
    // is minus 8 hours.
    const int64_t toNoon = (12 - now.Hour()) * 3600000LL - now.Minute() * 60000LL;
    // The server day is a Sunday, so "2,4" misses it and the days are listed. OPEN_DAY 5 against
    // OpenServiceDays 3 leaves 2 days. The window 12:00 to 13:00 includes its last moment,
    // 13:00:00, and is closed one second later.
    const Case cases[] = {
        {"2,4", 0, toNoon, "[E74444]days(" + days + ")"},
        {"1", 5, toNoon, "[E74444]day([E74444]2[-])[-]"},
        {"1", 0, toNoon, "[198F4E]activeitem.opendoor[-]"},
        {"1", 0, toNoon + 3600000, "[198F4E]activeitem.opendoor[-]"},
        {"1", 0, toNoon + 3601000, "[E74444]time([E74444]12:00-13:00[-])[-]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date + "@" + std::to_string(c.offsetMs));
        Activity(c.date, c.openDay);
        TimerManager::Main().SetServerTime(kServerMs + c.offsetMs);
        // The page is opened once, with the first case's row and time in place; InitInfo then
        // reads each case anew.
        if (!page) ASSERT_TRUE(Show());
        page->InitInfo();
        EXPECT_EQ(TextOf(page->ActiveTime), c.want);
    }
}

TEST_F(FundBossPage, TheDropLogGrowsItsRowsAndHidesThoseAShorterLogLeaves) {
    ASSERT_TRUE(Show());
    TakeSent();
    page->OnClickOpenDropLog();
    EXPECT_EQ(TakeSent(), std::vector<std::string>{"C_GET_GUILD_DROP_LOG"});
    EXPECT_TRUE(Shown(page->DropLogPanel));
    EXPECT_FALSE(Shown(page->ModeBag));
    // Entry 1 belongs to p1 and has 2 pieces, which the row checks below rely on.
    auto answer = [&](int n) {
        Com::Message::S_GET_GUILD_DROP_LOG msg;
        for (int i = 0; i < n; ++i) {
            auto* e = msg.add_droplogmsg();
            e->set_name("p" + std::to_string(i));
            e->set_itemid(1001);
            e->set_num(i + 1);
        }
        clan->UpdateGuildDropItemLog(msg);
    };
    auto shownRows = [&] {
        int n = 0;
        for (const auto& r : page->drop_logs) n += Shown(r) ? 1 : 0;
        return n;
    };
    answer(5);
    EXPECT_EQ(page->drop_logs.size(), 5u);
    EXPECT_EQ(shownRows(), 5);
    EXPECT_FALSE(Shown(page->NoLogPanl));
    EXPECT_EQ(TextOf(page->drop_logs[1]->ItemName), "ItemName.1001*2");
    EXPECT_EQ(TextOf(page->drop_logs[1]->PlayerName), "p1");
    // Neighbouring rows use different backgrounds: row 1 one sprite, row 2 the other.
    EXPECT_EQ(page->drop_logs[1]->ItemBg->spriteName(), "设置空图");
    EXPECT_EQ(page->drop_logs[2]->ItemBg->spriteName(), "内容浅色底");
    answer(3);
    EXPECT_EQ(page->drop_logs.size(), 5u);
    EXPECT_EQ(shownRows(), 3);
    answer(0);
    EXPECT_EQ(shownRows(), 0);
    EXPECT_TRUE(Shown(page->NoLogPanl));
    page->OnClickCloseDropLog();
    EXPECT_FALSE(Shown(page->DropLogPanel));
    EXPECT_TRUE(Shown(page->ModeBag));
}

TEST_F(FundBossPage, TheFundTipJumpsToTheDonationAndTaskEntries) {
    ASSERT_TRUE(Show());
    page->OnOpenFundAddTips();
    EXPECT_TRUE(Shown(page->FundAddTip));
    page->OnClickAiXin();
    EXPECT_FALSE(Shown(page->FundAddTip));
    // The donation entry belongs to the welfare tab, the task entry to the activities tab, so the
    // two jumps are looked up in different tabs.
    EXPECT_TRUE(Shown(panel->TogWelfare->Panels[Clan_Boss1::kDonationEntry]));
    page->OnClickTask();
    EXPECT_TRUE(Shown(panel->TogActive->Panels[Clan_Boss1::kTaskEntry]));
}

class BossModel : public BossFixture {};

TEST_F(BossModel, TheEntranceActionReturnsToIdleAfterAHundredMsAndTheSameBossIsNotRespawned) {
    std::string error;
    auto controller = engine::RuntimeAnimatorController::FromJson(
        "Boss", nlohmann::json::parse(R"({"parameters": [{"name": "Action", "type": "int", "default": -1}],
            "layers": [{"name": "Base Layer", "defaultState": "idle", "states": [{"name": "idle", "length": 1}]}]})"),
        error);
    ASSERT_TRUE(controller) << error;
    auto model = engine::GameObject::Create("Boss");
    auto anim = model->AddComponent<engine::Animator>();
    anim->SetRuntimeAnimatorController(controller);
    Tavik::Util::TimerHeap::Tick();  // starts the heap's stopwatch
    ClanBossModel::OnModelLoaded(1, model, "");
    EXPECT_EQ(anim->GetInteger("Action"), ClanBossModel::kEntranceAction);
    Run(50);
    EXPECT_EQ(anim->GetInteger("Action"), ClanBossModel::kEntranceAction);
    // 150 ms have passed after this, beyond the 100 ms of the entrance action; at 50 ms the value
    // still had to be unchanged.
    Run(100);
    EXPECT_EQ(anim->GetInteger("Action"), ClanBossModel::kIdleAction);

    // A boss without a model row is remembered; the turning component is forgotten.
    auto holderGo = engine::GameObject::Create("Holder");
    auto holder = holderGo->AddComponent<GuiModelBag>();
    auto child = engine::GameObject::Create("Model");
    child->transform()->SetParent(holderGo->transform(), false);
    Ref<UIDragRotation> rotate;
    // The child has no UIDragRotation yet, so TakeOrAdd adds one to the child, not the holder, and
    // hands it out through rotate.
    ClanBossModel::Turn(holder, rotate, {30, 0}, ClanBossModel::RotationFind::TakeOrAdd);
    ASSERT_TRUE(rotate);
    EXPECT_EQ(rotate->gameObject().get(), child.get());
    T_base_scene_monster mon;
    mon.SCENE_MONSTER_ID = 9001;
    // A STYLE without a model row, so Spawn returns false but still records the monster id.
    mon.STYLE = 123456;
    int last = 0;
    EXPECT_FALSE(ClanBossModel::Spawn(holder, &mon, last, rotate, ClanBossModel::kPageScale, {}));
    EXPECT_EQ(last, 9001);
    EXPECT_FALSE(rotate);
    // Filled again so that a second Spawn would be caught if it cleared the reference.
    rotate = child->GetComponent<UIDragRotation>();
    EXPECT_FALSE(ClanBossModel::Spawn(holder, &mon, last, rotate, ClanBossModel::kPageScale, {}));
    EXPECT_TRUE(rotate);  // the same boss: nothing happens
    // Without a monster the remembered id stays as it was.
    EXPECT_FALSE(ClanBossModel::Spawn(holder, nullptr, last, rotate, ClanBossModel::kPageScale, {}));
    EXPECT_EQ(last, 9001);
}

}  // namespace
