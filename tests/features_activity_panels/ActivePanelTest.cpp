// The liveness panel opened from its packaged template on small tables (Thursday 12:00, weekday
// number 5): every path the panel, its rows, its map page and its tip read is bound; the opening
// asks for the points; activities order open, not open, done, ended, each by SORT; the points bar
// by the boxes reached; the row's weekday list, unlimited count and earned points (none for a
// REQUIREMENT below 1); the box claims and tips; the target rows' progress, claim and rewards.
#include <gtest/gtest.h>

#include <google/protobuf/message.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "../config_tables/TableFixture.h"
#include "../ui/UiTestFixture.h"
#include "common/CorvEventFrame/KrellBase.h"
#include "common/CorvEventFrame/UIBase.h"
#include "common/DateTime.h"
#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/TimerManager.h"
#include "config/LoadConfigManager.h"
#include "config/LoadConfigTables.h"
#include "config/tables/T_base_activ_reward.h"
#include "config/tables/T_base_activity_exp_reward.h"
#include "config/tables/T_base_activity_target.h"
#include "config/tables/T_base_daily_activity.h"
#include "config/tables/T_base_link.h"
#include "config/tables/T_base_npc.h"
#include "hotfix/ILHFieldDelegateName.h"
#include "hotfix/Slot.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "features/activity/Pad_ActiveData.h"
#include "features/activity/panels/ActiveCalendar.h"
#include "engine/object/Objects.h"
#include "features/activity/panels/ActiveTips.h"
#include "features/activity/panels/tempCalendarActive.h"
#include "features/activity/panels/ActiveMapPanel.h"
#include "features/activity/panels/ActivityPanelLinks.h"
#include "engine/object/Objects.h"
#include "features/activity/panels/ActiveTips.h"
#include "features/activity/panels/Pad_Active.h"
#include "features/activity/panels/activeItem.h"
#include "features/activity/panels/dailyItemNew.h"
#include "features/activity/tempActiveTip.h"
#include "engine/template/Template.h"
#include "uikit/UIButton.h"
#include "uikit/UITweener.h"
#include "uikit/UIWidget.h"
#include "features/role/RoleInfo.h"
#include "net/ClientHandler.h"
#include "net/NetworkManager.h"
#include "ui/PadDataManager.h"
#include "uikit/UILabel.h"
#include "items/GuiBagItem.h"
#include "uikit/UISprite.h"
#include "uikit/UIProgressBar.h"
#include "uikit/UITexture.h"
#include "uikit/UIToggle.h"
#include "world/entity/PlayerManager.h"

namespace {

using config_tables_test::Store;
template <class T>
using Ref = engine::Ref<T>;
using Map = Pad_ActiveData::ActiveMap;

// 2026-01-01 12:00:00 UTC, a Thursday.
constexpr int64_t kNoonMs = 1767268800000LL;

const char* kActivities =
    "ACTIVITY_ID,TYPE,PAGE,SHOW,LEVEL,LEVEL_MAX,START_HOUR,START_MIN,END_HOUR,END_MIN,DATE,OPEN_DAY,TIMES,SORT,"
    "REQUIREMENT,ACTIVITY_VALUE,TEAM,DESC,LINK,CHALANDER_SHOW,NPC_ID\n"
    // 11 ended an hour ago; 12 and 13 run (SORT 5 and 2); 14 starts at 13:00; 15 runs but is done.
    "11,1,1,1,1,80,10,0,11,0,\"1,2,3,4,5,6,7\",0,3,1,3,30,0,d11,,1\n"
    "12,1,1,1,1,80,11,30,13,0,\"1,2,3,4,5,6,7\",0,3,5,3,30,0,d12,,0\n"
    "13,1,1,1,1,80,11,0,14,0,\"1,2,3,4,5,6,7\",0,3,2,3,30,0,d13,,1\n"
    "14,1,1,1,1,80,13,0,14,0,\"1,2,3,4,5,6,7\",0,3,1,3,30,0,d14,,1\n"
    "15,1,1,1,1,80,11,0,14,0,\"1,2,3,4,5,6,7\",0,3,0,3,30,0,d15,\n"
    // 21 on Monday, Wednesday, Friday; 22 unlimited, all day, no REQUIREMENT; 23 10 points for 4.
    "21,1,2,1,1,80,10,0,11,0,\"2,4,6\",0,3,1,3,30,0,d21,\n"
    "22,1,2,1,1,80,0,0,23,59,\"1,2,3,4,5,6,7\",0,999,2,0,10,0,d22,\n"
    "23,1,2,1,1,80,11,0,14,0,\"1,2,3,4,5,6,7\",0,9,3,4,10,1,d23,\n"
    // 31 on a page of its own, all day, linked through NPC 200101.
    "31,1,9,1,1,80,0,0,23,59,\"1,2,3,4,5,6,7\",0,3,1,3,30,0,d31,12,0,200101\n";

class ActivePanel : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        LoadConfigManager::ResetTables();
        PadDataManager::DisposAll();
        rt.clock().SetTimeZoneOffsetSeconds(0);
        common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) {
            std::string text = std::string(g) + "." + std::string(k);
            if (k == "opentime" || k == "PvpMultipItemOpenTime" || k == "daybox_1" || k == "weekbox_1") text += " {0}";
            return text;
        });
        role.level = 30;
        role.OpenServiceDays = 5;
        PlayerManager::characterInfo = &role;
        TimerManager::Main().SetServerTime(kNoonMs);
        NetSocket::ClientHandler::InitMsgIdMaps();
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = [this](const google::protobuf::Message& m) {
            sent.emplace_back(m.GetDescriptor()->name() + " " + m.ShortDebugString());
        };
        Store<T_base_daily_activity>("DailyActivityContainer", kActivities);
        // Day boxes 1 to 5 at 20 ... 100, week box 6 at 300; no row for box 7.
        Store<T_base_activ_reward>("ActivityRewardContainer",
                                   "ID,ACTIVE_NUM,TYPE,REWARD\n1,20,1,\"1,1001,2\"\n2,40,1,\"1,1002,1\"\n3,60,1,\"1,1003,1\"\n"
                                   "4,80,1,\"1,1001,5\"\n5,100,1,\"1,1004,1\"\n6,300,2,\"1,1001,10\"\n");
        Store<T_base_activity_target>("activityTargetContainer",
                                      "ACTIVITY_ID,TIME_TYPE,REQUIREMENT_WEEK,REQUIRE_VALUE,REWARD_INFO,LINK,ICON,"
                                      "LEVEL_SCHADULE,MULTIPLE_EXP,ACTIVITY_SORT\n"
                                      "71,1,0,10,\"1,1001,1\",1,act_a,1,3,5\n72,1,0,3,\"1,1003,1\",1,act_b,1,0,4\n"
                                      "101,2,5,5,\"1,1002,2\",1,act_c,1,0,3\n");
        Store<T_base_activity_exp_reward>("ActivityExpRewardContainer", "LEVEL,ACTIVITY_EXP\n29,40\n30,50\n");
        Pad_ActiveData::AwardStatus = [this]() -> const Map* { return &status; };
        Data().InitData();
        ActivityPanelLinks::links().calendarRow = [this](Ref<engine::GameObject> row, const T_base_daily_activity& a,
                                                         bool today) {
            filled.push_back({row, a.ACTIVITY_ID, today});
        };
        Data().SetAwardData(&day, &week, &dayBox, &weekBox, 0, 0);
        const char* bin = std::getenv("CORV_BINARY_DIR");
        ASSERT_NE(bin, nullptr);
        std::filesystem::copy_file(std::filesystem::path(bin) / "package" / "UIPrefabs" / "Pad_Active.json",
                                   packageDir() / "UIPrefabs" / "Pad_Active.json",
                                   std::filesystem::copy_options::overwrite_existing);
        ui->RunOpener("ShowPad_Active", true, false, {}, PadConst::OpenUiType::OPENTYPE_DEFAULT);
        rt.Frames(2);
        Ref<engine::Transform> node = ui->UIParent->Find("Pad_Active");
        pad = node ? node->gameObject()->GetComponent<Pad_Active>().get() : nullptr;
        ASSERT_NE(pad, nullptr);
    }
    void TearDown() override {
        Pad_ActiveData::AwardStatus = nullptr;
        ActivityPanelLinks::links().calendarRow = nullptr;
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = nullptr;
        PlayerManager::characterInfo = nullptr;
        common::GameTexts::SetLanguage(nullptr);
        PadDataManager::DisposAll();
        LoadConfigManager::ResetTables();
        UiFixture::TearDown();
    }
    static Pad_ActiveData& Data() { return *PadDataManager::Get<Pad_ActiveData>("_activeData"); }
    static void Put(Map& m, int id, int value) {
        m[id].set_key(id);
        m[id].set_value(value);
    }
    // The bound activity rows under the list, in child order, that show.
    std::vector<int> ShownRows() const {
        std::vector<int> ids;
        engine::Transform& list = pad->ActiveList->transformRef();
        for (int i = 0; i < list.childCount(); ++i) {
            Ref<engine::Transform> c = list.GetChild(i);
            if (c->gameObject()->activeSelf()) ids.push_back(c->gameObject()->GetComponent<activeItem>()->ActiveId());
        }
        return ids;
    }
    activeItem* Row(int id) {
        engine::Transform& list = pad->ActiveList->transformRef();
        for (int i = 0; i < list.childCount(); ++i)
            if (auto r = list.GetChild(i)->gameObject()->GetComponent<activeItem>(); r->ActiveId() == id) return r.get();
        return nullptr;
    }

    RoleInfo role;
    Map day, week, dayBox, weekBox, status;
    std::vector<std::string> sent;
    struct Filled {
        Ref<engine::GameObject> row;
        int id;
        bool today;
    };
    std::vector<Filled> filled;
    Pad_Active* pad = nullptr;
};

TEST_F(ActivePanel, TheTemplateBindsEveryPathAndTheOpeningAsksForThePoints) {
    EXPECT_NE(std::find(sent.begin(), sent.end(), "C_ACTIVE_INFO "), sent.end());
    ASSERT_EQ(pad->Toggles.size(), 4u);
    for (const auto& t : pad->Toggles) {
        ASSERT_TRUE(t);
        EXPECT_EQ(t->group, Pad_Active::kToggleGroup);
        EXPECT_GE(t->gameObject()->transformRef().childCount(), 3);
    }
    EXPECT_EQ(pad->Toggles[2]->gameObject()->name(), "RiChangToggle");
    EXPECT_TRUE(pad->NormalBg && pad->DailyBg && pad->XianShiRed && pad->DailyRed && pad->DailyBoxRed &&
                pad->WeekBoxRed && pad->OpenTweenScale && pad->ZhouChangOpen && pad->DailyTopPanle &&
                pad->DailyActiveNum && pad->DailyActiveName && pad->WeekTopPanle && pad->WeekActiveNum &&
                pad->WeekActiveName && pad->CalendarBtnLab && pad->ActiveItem && pad->ActiveTargetItem &&
                pad->DailyActiveProgress && pad->WeekActiveProgress && pad->ActiveList && pad->DailyList &&
                pad->WeekList && pad->NoActiveObj && pad->ActiveBoxDes && pad->RewdItems && pad->ActiveBoxTips &&
                pad->ActiveBoxTipsBg && pad->BoxTipsTitle && pad->MapPanle && pad->ActiveCalendar);
    // Seven boxes named by their ids, each with its mark, swing, dot and label.
    ASSERT_EQ(pad->ActiveAllBoxObj.size(), 7u);
    for (size_t i = 0; i < 7; ++i) {
        ASSERT_TRUE(pad->ActiveAllBoxObj[i]);
        EXPECT_EQ(pad->ActiveAllBoxObj[i]->name(), std::to_string(i + 1));
        EXPECT_TRUE(pad->ActiveBoxGet[i] && pad->ActiveBoxTween[i] && pad->ActiveBoxRed[i] && pad->AllBoxLab[i]) << i;
    }
    EXPECT_EQ(pad->AllBoxLab[1]->text(), "40");
    EXPECT_EQ(pad->DailyActiveName->text(), "activepanel.daybox_0");
    // The role below 50: the weekly tab is covered.
    EXPECT_TRUE(pad->ZhouChangOpen->activeSelf());

    const activeItem* row = pad->ActiveItem->GetComponent<activeItem>().get();
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->Parent && row->bg && row->OverTexture && row->ActiveIcon && row->ActiveName && row->ActiveNum &&
                row->ActiveCount && row->ActiveOpenTime && row->ButtonLinkName && row->ActiveOpenTimebg &&
                row->ActiveGoToBtn && row->DoubleTimeDes && row->ButtonObj && row->ItemDesLab && row->CountDesLab &&
                row->ActiveTipsObj && row->ActiveMapObj);
    const dailyItemNew* target = pad->ActiveTargetItem->GetComponent<dailyItemNew>().get();
    ASSERT_NE(target, nullptr);
    EXPECT_TRUE(target->Icon && target->ActiveName && target->ActiveDes && target->RewardGrid && target->LinkName &&
                target->JiangLisNum && target->LingQu && target->BagItem && target->GoToButton &&
                target->GetRewardBtn && target->SucTex);
    const ActiveMapPanel* map = pad->MapPanle->GetComponent<ActiveMapPanel>().get();
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(map->TexteBg && map->TitleName && map->ActiveName && map->ActiveDes && map->ActiveMsg &&
                map->ActiveMsgData && map->ActiveTime && map->AwdGrid && map->EnterBtn && map->SingeEnterBtn &&
                map->DoubleEnterBtn && map->TempBagItem);
    ASSERT_EQ(map->LabDes.size(), 3u);
    const ActiveTips* tips = row->ActiveTipsObj->GetComponent<ActiveTips>().get();
    ASSERT_NE(tips, nullptr);
    EXPECT_TRUE(tips->ActiveBagIcon && tips->ActiveName && tips->LeftDes && tips->LeftData && tips->RewdTitle &&
                tips->RewardGrid && tips->BagItem);
}

TEST_F(ActivePanel, ActivitiesOrderOpenNotOpenDoneEndedEachBySort) {
    Put(day, 15, 3);
    pad->SetCurrnActivePageData(0);
    // Open 13 (SORT 2) before 12 (SORT 5), then not yet started 14, then done 15, then 11 that
    // ended an hour ago with 0 of 3.
    EXPECT_EQ(ShownRows(), (std::vector<int>{13, 12, 14, 15, 11}));
    ASSERT_TRUE(Row(15) && Row(13) && Row(11) && Row(14));
    EXPECT_TRUE(Row(15)->OverTexture->gameObject()->activeSelf());
    EXPECT_FALSE(Row(13)->OverTexture->gameObject()->activeSelf());
    EXPECT_EQ(Row(11)->ButtonLinkName->text(), "activeitem.OutOpenTime");
    EXPECT_EQ(Row(14)->ActiveOpenTime->text(), "activeitem.opentime 13:00");
}

TEST_F(ActivePanel, ThePointsBarCountsTheBoxesReachedAndTheBoxesShowTheirStates) {
    const struct {
        int points;
        float bar;
    } cases[] = {{0, 0.0f}, {10, 0.05f}, {40, 0.4f}, {60, 0.6f}, {100, 1.0f}};
    for (const auto& c : cases) {
        Data().SetAwardData(&day, &week, &dayBox, &weekBox, c.points, 0);
        EXPECT_FLOAT_EQ(pad->DailyActiveProgress->value(), c.bar) << c.points;
        EXPECT_EQ(pad->DailyActiveNum->text(), std::to_string(c.points));
    }
    Put(dayBox, 1, 1);
    Put(dayBox, 2, 2);
    Data().SetAwardData(&day, &week, &dayBox, &weekBox, 40, 0);
    EXPECT_TRUE(pad->ActiveBoxRed[0]->activeSelf());
    EXPECT_FALSE(pad->ActiveBoxGet[0]->activeSelf());
    EXPECT_TRUE(pad->ActiveBoxGet[1]->activeSelf());
    EXPECT_FALSE(pad->ActiveBoxRed[1]->activeSelf());
    EXPECT_TRUE(pad->DailyBoxRed->activeSelf());
}

TEST_F(ActivePanel, RowsTellTheirWeekdaysAnUnlimitedCountAndTheEarnedPoints) {
    Put(day, 23, 6);
    pad->SetCurrnActivePageData(1);
    // Thursday lists 22 and 23 only; a row bound to 21 (Monday, Wednesday, Friday) names its days.
    EXPECT_EQ(ShownRows(), (std::vector<int>{22, 23}));
    ASSERT_TRUE(Row(22) && Row(23));
    const std::string days = ExtensionMethods::ToWeekDay(1) + "、" + ExtensionMethods::ToWeekDay(3) + "、" +
                             ExtensionMethods::ToWeekDay(5);
    EXPECT_EQ(Row(22)->ActiveCount->text(), "activeitem.activedatacount");
    // All day in the tip; no REQUIREMENT earns nothing rather than dividing by it.
    EXPECT_EQ(Row(22)->_activeDataStr, "1\nactiveitem.allDayOpen\nactiveitem.teamtype_0\n0/10\nd22");
    // 10 points for 4 participations: 2 each, at most 4 of the 6 count.
    EXPECT_EQ(Row(23)->_activeDataStr, "1\nactiveitem.opentime 11:00-14:00\nactiveitem.teamtype_1\n8/10\nd23");
    EXPECT_EQ(Row(23)->ActiveCount->text(), "[198F4E]6[2E5B90]/9");
    activeItem* row = Row(22);
    row->SetInfo(LoadConfigManager::DailyActivityContainer->dict.Get(21));
    EXPECT_EQ(row->ActiveOpenTime->text(), "Pvp.PvpMultipItemOpenTime " + days);
}

// The row's corner tag as the row template ships it: a MARK of 1 or more shows the tag's text on
// the background of its kind; none hides it again.
TEST_F(ActivePanel, AMarkedRowShowsItsTagOnTheBackgroundOfItsKind) {
    pad->SetCurrnActivePageData(1);
    activeItem* row = Row(22);
    ASSERT_TRUE(row && row->ActiveIcon);
    ASSERT_TRUE(row->ActiveIcon->LableObj && row->ActiveIcon->LableName) << "the icon has its tag";
    T_base_daily_activity marked = *LoadConfigManager::DailyActivityContainer->dict.Get(22);
    const char* backs[] = {"标签底 经验", "标签底 必做", "标签底 推荐", "标签底 节日"};
    for (int mark = 1; mark <= 4; ++mark) {
        marked.MARK = mark;
        row->SetInfo(&marked);
        EXPECT_TRUE(row->ActiveIcon->LableObj->activeSelf()) << mark;
        EXPECT_EQ(row->ActiveIcon->LableName->text(), "activeitem.tag_" + std::to_string(mark));
        EXPECT_EQ(row->ActiveIcon->LableObj->GetComponent<UISprite>()->spriteName(), backs[mark - 1]);
    }
    marked.MARK = 0;
    row->SetInfo(&marked);
    EXPECT_FALSE(row->ActiveIcon->LableObj->activeSelf());
}

// A running activity with an NPC walks to the NPC through the move-to-NPC link, which offers the
// quick transfer on the way, not through the plain link.
TEST_F(ActivePanel, AnActivityWithAnNpcWalksThroughTheMoveToNpcLink) {
    struct Spy final : hotfix::TypedReplacement<void, std::string, int, std::function<void()>> {
        std::vector<std::string>* out = nullptr;
        void Invoke(void*, const std::string& url, const int& npc, const std::function<void()>& act) const override {
            out->push_back(url + " " + std::to_string(npc) + (act ? " with transfer" : ""));
        }
    };
    hotfix::Slot* slot = hotfix::ILHFieldDelegateName::Find(
        "__UrlTrigger__StartMoveToNpcLinkfun_String_Int32_Action_Void__Delegate");
    ASSERT_NE(slot, nullptr);
    std::vector<std::string> walks;
    auto* spy = new Spy;
    spy->out = &walks;
    ASSERT_TRUE(slot->Publish(spy));
    struct Unpublish {
        hotfix::Slot* slot;
        ~Unpublish() { slot->Clear(); }
    } unpublish{slot};
    Store<T_base_link>("LinkContainer", "LINL_ID,NAME,LINK\n12,go,openui_x\n");
    Store<T_base_npc>("NpcContainer", "NPC_ID,TYPE,NAME,STYLE,MAP_ID\n200101,1,npc,1,2\n");
    pad->SetCurrnActivePageData(1);
    activeItem* row = Row(22);
    ASSERT_NE(row, nullptr);
    row->SetInfo(LoadConfigManager::DailyActivityContainer->dict.Get(31));
    row->OnClickLink();
    EXPECT_EQ(walks, (std::vector<std::string>{"MoveToNpc_200101_2 200101 with transfer"}));
}

TEST_F(ActivePanel, AClaimableBoxIsClaimedByATapAndOthersShowTheirTip) {
    Put(dayBox, 1, 1);
    Put(dayBox, 2, 2);
    Data().SetAwardData(&day, &week, &dayBox, &weekBox, 40, 0);
    sent.clear();
    pad->OnClickActiveBox(pad->ActiveAllBoxObj[0]);
    EXPECT_EQ(sent, (std::vector<std::string>{"C_ACTIVE_RECEIVE boxID: 1"}));
    EXPECT_FALSE(pad->ActiveBoxTips->activeSelf());
    sent.clear();
    pad->OnClickActiveBox(pad->ActiveAllBoxObj[1]);
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(pad->ActiveBoxTips->activeSelf());
    EXPECT_EQ(pad->ActiveBoxDes->text(), "activepanel.daybox_1 40");
    pad->OnPassActiveBox(pad->ActiveAllBoxObj[1], false);
    EXPECT_FALSE(pad->ActiveBoxTips->activeSelf());
    // Box 7 has no reward row: no tip, nothing sent.
    pad->CurrentToggleIndex = 3;
    pad->OnClickActiveBox(pad->ActiveAllBoxObj[6]);
    EXPECT_FALSE(pad->ActiveBoxTips->activeSelf());
    EXPECT_TRUE(sent.empty());
}

TEST_F(ActivePanel, TargetRowsCapTheirProgressClaimAndListTheLevelsExperience) {
    Put(day, 71, 12);
    Put(status, 71, 1);
    pad->SetCurrentToggle(2);
    ASSERT_EQ(pad->CurrentToggleIndex, 2);
    ASSERT_GE(pad->DailyList->transformRef().childCount(), 2);
    // The claimable target first.
    dailyItemNew* first = pad->DailyList->transformRef().GetChild(0)->gameObject()->GetComponent<dailyItemNew>().get();
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->_baa->ACTIVITY_ID, 71);
    EXPECT_EQ(first->ActiveDes->text(), "DailyActivityTargetName.71(10/10)");
    EXPECT_FALSE(first->GoToButton->activeSelf());
    EXPECT_TRUE(first->GetRewardBtn->activeSelf());
    EXPECT_FALSE(first->SucTex->activeSelf());
    // Three times the level's 50 experience before the target's own reward.
    EXPECT_EQ(first->red, "0,2,150;1,1001,1");
    sent.clear();
    first->GetReward();
    EXPECT_EQ(sent, (std::vector<std::string>{"C_ACTIVE_REWARDBOX activeID: 71"}));
    dailyItemNew* second = pad->DailyList->transformRef().GetChild(1)->gameObject()->GetComponent<dailyItemNew>().get();
    EXPECT_EQ(second->red, "") << "no experience multiple, no reward listed";
    EXPECT_TRUE(second->GoToButton->activeSelf());
    EXPECT_FALSE(second->GetRewardBtn->activeSelf() || second->SucTex->activeSelf());

    // A complete weekly target shows its done mark without a status entry.
    role.level = 50;
    Put(week, 101, 5);
    pad->SetCurrentToggle(3);
    dailyItemNew* weekly = pad->WeekList->transformRef().GetChild(0)->gameObject()->GetComponent<dailyItemNew>().get();
    ASSERT_NE(weekly, nullptr);
    EXPECT_TRUE(weekly->SucTex->activeSelf());
    EXPECT_FALSE(weekly->GoToButton->activeSelf());
}

TEST_F(ActivePanel, TheCalendarShowsThisWeekWithTodayGreenAndTodaysRowsRunningFirst) {
    // Wednesday 2026-01-07 12:00: column 4 is today.
    TimerManager::Main().SetServerTime(kNoonMs + 6 * 86400000LL);
    pad->OpenActiveCalendar();
    rt.Frames(1);
    const ActiveCalendar* cal = pad->ActiveCalendar->GetComponent<ActiveCalendar>().get();
    ASSERT_NE(cal, nullptr);
    ASSERT_TRUE(cal->TempCalendarActive && cal->Title && cal->Mask && cal->DetailPanel && cal->Map && cal->NPC &&
                cal->NPC2 && cal->DetailMask);
    ASSERT_EQ(cal->_calendarDayList.size(), 7u);
    const char* dates[] = {"1common.Month4common.Day2", "1common.Month5common.Day2", "1common.Month6common.Day2",
                           "1common.Month7common.Day2", "1common.Month8common.Day2", "1common.Month9common.Day2",
                           "1common.Month10common.Day2"};
    for (size_t i = 0; i < 7; ++i) {
        const auto& day = cal->_calendarDayList[i];
        ASSERT_TRUE(day.Title && day.TitleDate && day.TitleWeek && day.Grid) << i;
        EXPECT_EQ(day._isToday, i == 3) << i;
        EXPECT_EQ(day.Title->spriteName(), i == 3 ? "星期标题绿" : "星期标题黄") << i;
        EXPECT_EQ(day.TitleDate->text(), dates[i]) << i;
        EXPECT_EQ(day.TitleWeek->text(), "active.week" + std::to_string(i + 1));
    }
    // Every day lists 13, 14 and 11 (12 is not on the calendar); today's run first (13), then the
    // one not started (14), then the ended one (11); other days keep the table's order.
    std::vector<int> today, sunday;
    for (const auto& f : filled) {
        if (f.today) today.push_back(f.id);
        else if (f.row->transformRef().parent()->parent()->gameObject()->name() == "1") sunday.push_back(f.id);
    }
    EXPECT_EQ(today, (std::vector<int>{13, 14, 11}));
    EXPECT_EQ(sunday, (std::vector<int>{11, 13, 14}));
    EXPECT_EQ(cal->_calendarDayList[3]._activeList.size(), 3u);
    EXPECT_TRUE(cal->_calendarDayList[3]._activeList[0]->activeSelf());
}

// A calendar row as the template ships it: its window (all day, both ends included, only today's
// row), the liveness gained in its detail text, and its tap opening the activity tip.
TEST_F(ActivePanel, CalendarRowsMarkTheirWindowAndTellTheLivenessGained) {
    pad->OpenActiveCalendar();
    rt.Frames(1);
    const ActiveCalendar* cal = pad->ActiveCalendar->GetComponent<ActiveCalendar>().get();
    ASSERT_TRUE(cal && cal->TempCalendarActive);
    Ref<engine::GameObject> go = engine::Instantiate(cal->TempCalendarActive, cal->TempCalendarActive->transformRef().parent());
    Ref<tempCalendarActive> row = go->GetComponent<tempCalendarActive>();
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->Name && row->Time && row->Bg && row->ActiveTipsObj && row->Parent);
    T_base_daily_activity a;
    a.ACTIVITY_ID = 71;
    a.START_HOUR = 20;
    a.END_HOUR = 21;
    a.ACTIVITY_VALUE = 10;
    a.REQUIREMENT = 3;
    a.LEVEL = 30;
    a.DESC = "desc";
    row->SetInfo(a, true);
    EXPECT_EQ(row->Time->text(), "20:00-21:00");
    const struct {
        bool today;
        int hour, minute;
        bool joinable;
    } clocks[] = {{true, 20, 0, true}, {true, 21, 0, true}, {true, 21, 1, false}, {true, 19, 59, false}, {false, 20, 30, false}};
    for (const auto& c : clocks) {
        row->_isToday = c.today;
        EXPECT_EQ(row->Joinable(c.hour, c.minute), c.joinable) << c.today << " " << c.hour << ":" << c.minute;
    }
    // Ten points over three completions: three a completion, at most three completions.
    const struct {
        int value, requirement, done;
        const char* line;
    } gains[] = {{10, 3, 5, "9/10"}, {20, 2, 0, "0/20"}, {10, 0, 4, "0/10"}};
    for (const auto& g : gains) {
        row->_config.ACTIVITY_VALUE = g.value;
        row->_config.REQUIREMENT = g.requirement;
        row->activeCount = g.done;
        row->UpdateState();
        EXPECT_NE(row->_activeDataStr.find("\n" + std::string(g.line) + "\n"), std::string::npos) << row->_activeDataStr;
    }
    EXPECT_EQ(row->_activeDataStr.substr(0, 15), "30\n20:00-21:00\n");
    // An all-day window reads so, in the detail text too.
    a.START_HOUR = 0;
    a.END_HOUR = 23;
    a.END_MIN = 59;
    row->SetInfo(a, false);
    EXPECT_EQ(row->Time->text(), "activeitem.allDayOpen");
    EXPECT_EQ(row->Bg->spriteName(), tempCalendarActive::kClosedBg) << "another day's row";
    EXPECT_NE(row->_activeDataStr.find("activeitem.allDayOpen"), std::string::npos);
    row->OnCLickThis();
    EXPECT_TRUE(row->ActiveTipsObj->gameObject()->activeInHierarchy()) << "the tap opens the activity tip";
    // The row's detail button opens the calendar's detail box for this row's activity.
    Ref<engine::Transform> detailBtn = go->transformRef().Find("DetailBtn");
    ASSERT_TRUE(detailBtn);
    ASSERT_TRUE(detailBtn->gameObject()->GetComponent<UIButton>());
    EXPECT_FALSE(cal->DetailPanel->activeSelf());
    cal->Map->SetText("");
    detailBtn->gameObject()->GetComponent<UIButton>()->OnClick();
    EXPECT_TRUE(cal->DetailPanel->activeSelf());
    EXPECT_EQ(cal->Map->text(), "active.map") << "the box is filled for the row";
}

// The tips layer's notice icons as they ship: each is tapped through its button, its picture
// pulses while it shows, and a hidden icon stops the pulse, keeps full alpha and shows its mark.
TEST_F(ActivePanel, NoticeIconsOfTheTipsLayerAreTappedAndPulseWhileShown) {
    const char* src = std::getenv("CORV_SOURCE_DIR");
    auto t = engine::Template::Load(std::filesystem::path(src ? src : ".") / "src/ui/tips/ui/ToolTipsManager.json");
    ASSERT_TRUE(t);
    Ref<engine::GameObject> layer = t->Instantiate();
    for (const char* name : {"Tip0", "Tip1", "Tip2", "Tip3"}) {
        Ref<engine::Transform> node = layer->transform()->Find(std::string("TipSpriteGrid/") + name);
        ASSERT_TRUE(node) << name;
        Ref<tempActiveTip> tip = node->gameObject()->GetComponent<tempActiveTip>();
        ASSERT_TRUE(tip) << name;
        ASSERT_TRUE(tip->actBtn && tip->actName && tip->actLable && tip->Tween && tip->Widget && tip->TimeGo) << name;
        tip->SetIcon("act7", "name7");
        tip->SetDes("20:00", true);
        EXPECT_EQ(tip->actName->text(), "name7") << name;
        EXPECT_EQ(tip->actLable->text(), "20:00") << name;
        int ran = 0;
        tip->setActID(999);  // no such activity: the tap runs the action set for it
        tip->SetAct([&ran] { ++ran; });
        tip->actBtn->OnClick();
        EXPECT_EQ(ran, 1) << name << ": the icon's button taps the entry";
        tip->setIsShow(true);
        tip->SetTween(true);
        EXPECT_TRUE(tip->Tween->enabled()) << name;
        EXPECT_FALSE(tip->TimeGo->activeSelf()) << name;
        tip->Widget->SetAlpha(0.5f);
        tip->setIsShow(false);
        EXPECT_FALSE(tip->Tween->enabled()) << name;
        EXPECT_FLOAT_EQ(tip->Widget->alpha(), 1.0f) << name;
        EXPECT_TRUE(tip->TimeGo->activeSelf()) << name;
        // Hidden, the entry forgets its activity: no id, no text, and a tap runs nothing.
        EXPECT_EQ(tip->actID(), 0) << name;
        EXPECT_EQ(tip->actLable->text(), "") << name;
        tip->actBtn->OnClick();
        EXPECT_EQ(ran, 1) << name << ": the hidden entry's action is gone";
    }
}

// The main screen's lower row is told to lay out again once a notice icon stands as it now is,
// so its question whether any notice shows gets the new answer.
TEST_F(ActivePanel, TheLowerRowHearsOfANoticeIconOnceItIsShownOrHidden) {
    const char* src = std::getenv("CORV_SOURCE_DIR");
    auto t = engine::Template::Load(std::filesystem::path(src ? src : ".") / "src/ui/tips/ui/ToolTipsManager.json");
    ASSERT_TRUE(t);
    Ref<engine::GameObject> layer = t->Instantiate();
    Ref<engine::Transform> node = layer->transform()->Find("TipSpriteGrid/Tip0");
    ASSERT_TRUE(node);
    Ref<tempActiveTip> tip = node->gameObject()->GetComponent<tempActiveTip>();
    ASSERT_TRUE(tip);
    struct Row : CorvEventFrame::KrellBase {
        engine::GameObject* icon = nullptr;
        std::vector<bool> seen;
        void ProcessEvent(CorvEventFrame::MsgBase&) override { seen.push_back(icon->activeSelf()); }
    } row;
    row.icon = tip->gameObject().get();
    static constexpr uint16_t kIds[] = {39224};
    CorvEventFrame::UIBase::RegistSelf(&row, kIds);
    tip->setIsShow(true);
    tip->setIsShow(false);
    CorvEventFrame::UIBase::UnRegistSelf(&row, kIds);
    EXPECT_EQ(row.seen, (std::vector<bool>{true, false}));
}

}  // namespace

// The map page's enter button as it ships: every tap hides the page first, so a page opened
// again sends again; a type without an entry only closes the page.
TEST_F(ActivePanel, EachEnterTapHidesTheMapPageAndAReopenedPageSendsAgain) {
    ActiveMapPanel* map = pad->MapPanle->GetComponent<ActiveMapPanel>().get();
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(map->EnterBtn && map->EnterBtn->GetComponent<UIButton>());
    const struct {
        int type;
        std::vector<std::string> want;
    } cases[] = {{ActiveMapPanel::QISHIGUANGCHANG, {"C_ENTER_INSTANCE InstanceID: 30101"}},
                 {ActiveMapPanel::DIXIACHENGBAO, {"C_ENTER_INSTANCE InstanceID: 30101"}},
                 {1, {}}};
    for (const auto& c : cases) {
        T_base_daily_activity row;
        row.ACTIVITY_ID = 90;
        row.TYPE = c.type;
        row.LEVEL_MAP = "1,30101";
        for (int tap = 0; tap < 2; ++tap) {
            map->ShowPad(&row, "");
            ASSERT_TRUE(map->gameObject()->activeSelf());
            sent.clear();
            map->EnterBtn->GetComponent<UIButton>()->OnClick();
            EXPECT_FALSE(map->gameObject()->activeSelf()) << c.type << " tap " << tap;
            EXPECT_EQ(sent, c.want) << c.type << " tap " << tap;
        }
    }
}
