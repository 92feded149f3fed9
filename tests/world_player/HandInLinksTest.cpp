// What a task hand-in reports and opens beyond the task lists: the story milestones of the main
// and branch lines, the feature link of the handed-in task, the main screen's app-tip check,
// and how far a new main task moves the role's menu authority.
#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "config/Fixture.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_general.h"
#include "config/tables/T_base_link.h"
#include "config/tables/T_base_menu_authority.h"
#include "config/tables/T_base_open_panel.h"
#include "features/role/RoleInfo.h"
#include "features/task/MissionData.h"
#include "features/task/TaskHandlers.h"
#include "protocol/proto/task.pb.h"

namespace {

using config_test::Fill;

// Feeds hand-in messages through the real handler and compares what reaches four replaced
// MissionLinks hooks, which append to vectors or bump a counter instead of opening or reporting
// anything. Each test builds the config tables it needs in the fixture and publishes them through
// the LoadConfigManager pointers before acting. The menu authority test goes past the handler and
// calls RoleInfo directly. Hooks and table pointers are global, so they are set and cleared around
// each test.
class HandInLinks : public ::testing::Test {
protected:
    void SetUp() override {
        MissionLinks::StoryMilestone = [this](int32_t level, const std::string& key, const std::string& step) {
            milestones.push_back(std::to_string(level) + " " + key + " " + step);
        };
        MissionLinks::EventPoint = [this](const std::string& name, const std::string& key, const std::string& value) {
            events.push_back(name + " " + key + " " + value);
        };
        MissionLinks::RunLink = [this](const std::string& link) { links.push_back(link); };
        MissionLinks::CheckAppTip = [this] { ++appTips; };
    }
    // The hooks capture this fixture and the config pointers refer to tables it owns, so both are
    // cleared before the fixture is destroyed. The MissionData singleton outlives the test too,
    // and its tasks and current task id are reset so that they don't leak into the next one.
    void TearDown() override {
        MissionLinks::StoryMilestone = nullptr;
        MissionLinks::EventPoint = nullptr;
        MissionLinks::RunLink = nullptr;
        MissionLinks::CheckAppTip = nullptr;
        LoadConfigManager::generalContainer = nullptr;
        LoadConfigManager::openPanelContainer = nullptr;
        LoadConfigManager::LinkContainer = nullptr;
        LoadConfigManager::MenuAuthorityContainer = nullptr;
        MissionData::Instance().mPlayerTask.clear();
        MissionData::Instance().GameTaskID = 0;
    }
    // Publishes a general table with a single row. The pointer is taken after Fill, so it refers
    // to the table just filled.
    void Switch(const char* value) {
        T_base_general row;
        row.KEY = "OpenInlandPost", row.VALUE = value;
        Fill(general_, std::vector<std::pair<std::string, T_base_general>>{{row.KEY, row}});
        LoadConfigManager::generalContainer = general_.get();
    }
    // Sends the hand-in through serialized bytes, so the handler's parsing is exercised as well as
    // its action. buildMessage has to come before action, which works on the message it parsed.
    static void Submit(int32_t task, int32_t type) {
        Com::Message::S_SUBMIT_TASK msg;
        msg.set_submittaskid(task);
        msg.set_submittasktype(type);
        const std::string bytes = msg.SerializeAsString();
        NetSocket::Handler::SSubmitTaskHandler h;
        // The span only views the string's bytes, so the string must stay alive during this call.
        h.buildMessage(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), 5011);
        h.action();
    }

    std::vector<std::string> milestones, events, links;
    int appTips = 0;
    // These own the tables; LoadConfigManager gets only raw pointers to them.
    std::unique_ptr<T_base_generalContainer> general_;
    std::unique_ptr<T_base_open_panelContainer> panels_;
    std::unique_ptr<T_base_linkContainer> links_;
    std::unique_ptr<T_base_menu_authorityContainer> menus_;
};

TEST_F(HandInLinks, MainAndBranchTasksReportTheirMilestonesOnlyWithTheSwitchOn) {
    struct Case {
        const char* name;
        const char* switchValue;  // nullptr: no such row
        int32_t task, type;
        std::vector<std::string> milestones, events;
    };
    // A milestone is written as level, key and step, so "10 Level10 2" is level 10, key Level10,
    // step 2.
    const Case cases[] = {
        {"main task of the table", "True", 230, 1, {"10 Level10 2"}, {"custom_active finish_mainmission 1"}},
        {"main task not in the table", "True", 231, 1, {}, {"custom_active finish_mainmission 1"}},
        {"branch task, fourth of the six", "True", 300203, 2, {"28 Level28 7"}, {"custom_active finish_sidemission 1"}},
        {"branch task past the six", "True", 300206, 2, {}, {"custom_active finish_sidemission 1"}},
        {"switch off: the event point only", "False", 230, 1, {}, {"custom_active finish_mainmission 1"}},
        {"no switch row", nullptr, 10, 1, {}, {"custom_active finish_mainmission 1"}},
        {"a transfer task reports nothing", "True", 230, 6, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        milestones.clear(), events.clear();
        // Without a value the whole table is unpublished, even though general_ still holds the row
        // of an earlier case.
        if (c.switchValue)
            Switch(c.switchValue);
        else
            LoadConfigManager::generalContainer = nullptr;
        Submit(c.task, c.type);
        EXPECT_EQ(milestones, c.milestones);
        EXPECT_EQ(events, c.events);
    }
    // Unlike the two vectors, the counter is not reset between cases, so the transfer task counts
    // here too.
    EXPECT_EQ(appTips, int(std::size(cases))) << "every hand-in lets the main screen check its app tips";
}

TEST_F(HandInLinks, TheHandedInTaskOpensTheFeatureOfItsLink) {
    T_base_open_panel p1, p2, p3;
    p1.TASKID = 102, p1.LINK_ID = 5;
    p2.TASKID = 103, p2.LINK_ID = 6;
    p3.TASKID = 104, p3.LINK_ID = 0;
    Fill(panels_, std::vector<std::pair<int32_t, T_base_open_panel>>{{102, p1}, {103, p2}, {104, p3}});
    LoadConfigManager::openPanelContainer = panels_.get();
    config_test::Bytes empty = config_test::Table(1, 0);
    ByteArray a(empty.b);
    links_ = std::make_unique<T_base_linkContainer>(a);
    T_base_link l5, l6;
    l5.LINL_ID = 5, l5.LINK = "[URL=openui_bag_2]the bag[/url]";
    l6.LINL_ID = 6, l6.LINK = "[url=chapterEffect]a new chapter[/url]";
    // Dic stores pointers into list, so the list is filled first and must not be resized
    // afterwards.
    links_->list = {l5, l6};
    links_->Dic.Set(5, &links_->list[0]);
    links_->Dic.Set(6, &links_->list[1]);
    LoadConfigManager::LinkContainer = links_.get();

    // Task 102 leads to link 5 and runs the text between "=" and "]"; 103 leads to link 6, whose
    // chapterEffect gets the task id appended. Task 104 has link 0 and 105 has no row, so neither
    // runs one.
    for (int32_t task : {102, 103, 104, 105}) Submit(task, 2);
    EXPECT_EQ(links, (std::vector<std::string>{"openui_bag_2", "chapterEffect_103"}));
}

TEST_F(HandInLinks, ANewMainTaskMovesTheMenuAuthorityAsFarAsItsRowsAllow) {
    const auto row = [](int32_t id, int32_t value, int32_t next, const char* task, int32_t level, int32_t day) {
        T_base_menu_authority r;
        r.MENU_AUTHORITY_ID = id, r.AUTHORITY_VALUE = value, r.NEXT_AUTHORITY = next, r.TASK_ID = task;
        r.SHOW_LEVEL = level, r.OPEN_DAY = day;
        return std::pair<std::string, T_base_menu_authority>{std::to_string(id), r};
    };
    // 1 -> 2 needs task 201, 2 -> 3 level above 10, 3 -> 4 three open days.
    Fill(menus_, std::vector<std::pair<std::string, T_base_menu_authority>>{
                     row(1, 1, 2, "201", 0, 0), row(2, 2, 3, "", 10, 0), row(3, 3, 4, "", 0, 3), row(4, 4, 0, "", 0, 0)});
    LoadConfigManager::MenuAuthorityContainer = menus_.get();
    RoleInfo role;
    role.MenuAuthorityValue = 1;
    role.level = 12;
    role.OpenServiceDays = 1;
    // Level 12 already satisfies the second step, but steps are taken in order, so the unmet task
    // of the first holds the value at 1.
    role.cur_mission_id = 200;
    role.SetMenuAuthority();
    EXPECT_EQ(role.MenuAuthorityValue, 1) << "not the task of the first step";
    role.cur_mission_id = 201;
    role.SetMenuAuthority();
    EXPECT_EQ(role.MenuAuthorityValue, 3) << "two steps in one walk, the days hold the third";
    // Three days meet a requirement of three exactly, so that bound is inclusive. Row 4 has no
    // next authority, and the walk ends there.
    role.OpenServiceDays = 3;
    role.SetMenuAuthority();
    EXPECT_EQ(role.MenuAuthorityValue, 4);
}

}  // namespace
