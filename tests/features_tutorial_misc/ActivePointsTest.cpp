// The activity points: the whole state replaced (a reply with a repeated key is dropped whole: the
// state the calendar shares stays as it was and the calendar does not hear of it), one target's reward state, one box's state, and the
// thresholds of the common reward table.
#include <functional>

#include <gtest/gtest.h>

#include "TutorialMiscFixture.h"
#include "config/tables/T_base_common_reward.h"
#include "features/activity/Pad_ActiveData.h"
#include "features/tutorial/DMissionData.h"
#include "config/tables/T_base_item.h"
#include "items/BagItem.h"
#include "ui/utility/UIUtilityHost.h"

namespace {

using Com::Message::IntIntMapMsg;

void Add(google::protobuf::RepeatedPtrField<IntIntMapMsg>* list, int32_t key, int32_t value) {
    IntIntMapMsg* r = list->Add();
    r->set_key(key);
    r->set_value(value);
}

class ActivePoints : public tutmisc::Fixture {
protected:
    DMissionData data;
    Pad_ActiveData* calendar() { return PadDataManager::Get<Pad_ActiveData>("_activeData"); }
};

TEST_F(ActivePoints, WholeStateReplacesAndARepeatedKeyDropsTheReply) {
    Com::Message::S_ACTIVE_INFO first;
    Add(first.mutable_processlist(), 71, 1);
    Add(first.mutable_processlist(), 72, 2);
    Add(first.mutable_daynumlist(), 1, 1);
    Add(first.mutable_rewardstate(), 71, 1);
    first.set_active(40);
    first.set_weekactive(120);
    data.ActiveInfoResult(first);
    ASSERT_NE(calendar(), nullptr);
    EXPECT_EQ(calendar()->processDaily, &data.processData);  // shared, not copied
    EXPECT_EQ(calendar()->ActiveValue, 40);
    EXPECT_EQ(calendar()->WeekActiveValue, 120);

    // A repeat in the first list, in a middle one and in the last: the reply is dropped whole each time,
    // the maps the calendar reads keep the first state, the totals stay and the calendar is not told.
    struct Case {
        const char* what;
        std::function<void(Com::Message::S_ACTIVE_INFO&)> fill;
        const char* logged;
    };
    const Case cases[] = {
        {"processList",
         [](Com::Message::S_ACTIVE_INFO& m) {
             Add(m.mutable_processlist(), 73, 5);
             Add(m.mutable_processlist(), 73, 9);
             Add(m.mutable_numlist(), 2, 0);
         },
         "repeats key 73 in processList"},
        {"dayNumList",
         [](Com::Message::S_ACTIVE_INFO& m) {
             Add(m.mutable_processlist(), 75, 1);
             Add(m.mutable_daynumlist(), 3, 0);
             Add(m.mutable_daynumlist(), 3, 1);
         },
         "repeats key 3 in dayNumList"},
        {"rewardState",
         [](Com::Message::S_ACTIVE_INFO& m) {
             Add(m.mutable_processlist(), 75, 1);
             Add(m.mutable_rewardstate(), 72, 1);
             Add(m.mutable_rewardstate(), 72, 2);
         },
         "repeats key 72 in rewardState"},
    };
    for (const Case& c : cases) {
        Com::Message::S_ACTIVE_INFO bad;
        c.fill(bad);
        bad.set_active(7);
        ui.ids.clear();
        data.ActiveInfoResult(bad);
        ASSERT_EQ(data.processData.size(), 2u) << c.what;
        EXPECT_EQ(data.processData.at(71).value(), 1) << c.what;
        EXPECT_EQ(data.processData.at(72).value(), 2) << c.what;
        EXPECT_EQ(data.dayBoxState.size(), 1u) << c.what;
        EXPECT_TRUE(data.weekBoxState.empty()) << c.what;
        ASSERT_EQ(data.awardStatus.size(), 1u) << c.what;
        EXPECT_EQ(data.awardStatus.at(71).value(), 1) << c.what;
        EXPECT_EQ(data.CurrentActive, 40) << c.what;
        EXPECT_EQ(calendar()->processDaily, &data.processData) << c.what;
        EXPECT_TRUE(Logged(c.logged)) << c.what;
        EXPECT_EQ(ui.Count(39823), 0) << c.what;
    }

    // A sound reply after them replaces the whole state: records absent from it are gone.
    Com::Message::S_ACTIVE_INFO next;
    Add(next.mutable_processlist(), 76, 4);
    next.set_active(9);
    ui.ids.clear();
    data.ActiveInfoResult(next);
    ASSERT_EQ(data.processData.size(), 1u);
    EXPECT_EQ(data.processData.at(76).value(), 4);
    EXPECT_TRUE(data.dayBoxState.empty());
    EXPECT_TRUE(data.awardStatus.empty());
    EXPECT_EQ(calendar()->ActiveValue, 9);
    EXPECT_EQ(calendar()->processDaily, &data.processData);
    EXPECT_EQ(ui.Count(39823), 1);
}

TEST_F(ActivePoints, BoxAndTargetStates) {
    Com::Message::S_ACTIVE_INFO info;
    Add(info.mutable_daynumlist(), 1, 0);
    Add(info.mutable_numlist(), 1, 0);  // the same id in both maps
    Add(info.mutable_numlist(), 2, 0);
    data.ActiveInfoResult(info);

    const struct {
        int32_t box, state, day1, week1, week2;
    } cases[] = {{1, 1, 1, 0, 0}, {2, 2, 1, 0, 2}, {9, 3, 1, 0, 2}};
    for (const auto& c : cases) {
        ui.ids.clear();
        Com::Message::S_ACTIVE_RECEIVE msg;
        msg.set_boxid(c.box);
        msg.set_state(c.state);
        data.ActiveAwardResult(msg);
        EXPECT_EQ(data.dayBoxState.at(1).value(), c.day1) << c.box;
        EXPECT_EQ(data.weekBoxState.at(1).value(), c.week1) << c.box;
        EXPECT_EQ(data.weekBoxState.at(2).value(), c.week2) << c.box;
        EXPECT_EQ(ui.Count(39823), 1) << c.box;  // a box in neither map still refreshes
    }

    ui.ids.clear();
    Com::Message::S_ACTIVE_REWARDBOX none;
    data.ActiveBoxResult(none);
    EXPECT_TRUE(data.awardStatus.empty());
    EXPECT_EQ(ui.Count(39823), 0);
    EXPECT_TRUE(Logged("without its rewardState"));
    Com::Message::S_ACTIVE_REWARDBOX one;
    one.mutable_rewardstate()->set_key(71);
    one.mutable_rewardstate()->set_value(2);
    data.ActiveBoxResult(one);
    EXPECT_EQ(data.awardStatus.at(71).value(), 2);
    EXPECT_EQ(ui.Count(39823), 1);
    EXPECT_FALSE(data.isAllComplete());
}

TEST_F(ActivePoints, ThresholdsFromTheCommonRewards) {
    // Records take their id only from an item row.
    config_tables_test::Store<T_base_item>("ItemContainer", "ITEM_ID,NAME\n7,a\n8,b\n9,c\n");
    int built = 0;
    UIUtilityHost::GetBagItem = [&built](const std::vector<std::string>& f, bool) -> BagItemPtr {
        ++built;
        return f.size() < 3 ? nullptr : BagItem::Create(1, std::stoi(f[1]));
    };
    config_tables_test::Store<T_base_common_reward>("CommonRewardContainer",
                                                    "REWARD_ID,REWARD_TYPE,REQUIREMENT,REWARD\n"
                                                    "1,10,30,\"1,7,1\"\n2,3,10,\"1,8,1\"\n3,10,60,\"1,9,2\"\n");
    const std::vector<ActiveAward>& awards = data.ActiveRewardConfig();
    ASSERT_EQ(awards.size(), 2u);
    EXPECT_EQ(awards[0].requireMent, 30);
    EXPECT_EQ(awards[0].item->ItemId, 7);
    EXPECT_EQ(awards[1].requireMent, 60);
    data.ActiveRewardConfig();
    EXPECT_EQ(built, 2);  // built once

    config_tables_test::Store<T_base_common_reward>("CommonRewardContainer", "REWARD_ID,REWARD_TYPE,REQUIREMENT,REWARD\n2,3,10,x\n");
    data.SetActiveConfig();
    EXPECT_TRUE(data.ActiveRewardConfig().empty());
    UIUtilityHost::GetBagItem = nullptr;
}

}  // namespace
