// Push notices: the file's cells, the switches, the alarms at pause and their cancelling.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/io/Settings.h"
#include "engine_io/TempDir.h"
#include "engine/object/GameObject.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/sdk/JavaBridge.h"
#include "platform/PushMesManager.h"
#include "engine/web/WebRequest.h"
#include "peers/resources/ResourceServerStandIn.h"

#include <filesystem>
#include <fstream>

namespace {

// Follows the push notices from the text of their file to the alarms set and cancelled on the Java
// side. Parsing gives two lists of equal length, the notices and their conditions, and the manager
// needs both. Pausing the app schedules the alarms and resuming cancels them; the tests see either
// as calls in the JavaBridge log, which must be cleared before the step under test. A list loaded
// from the server replaces the current one if it parses.
const std::string kHeader = "id,type,week,title,content,hour,minutes,seconds\n";

TEST(PushFile, CellCounts) {
    // The header's 8 cells are part of the count, so 16 cells are the header and one full row. A
    // row that is one cell short is left out without failing the parse.
    const std::vector<std::pair<std::string, size_t>> cases = {
        {kHeader, 0},
        {kHeader + "1,2,1,a,b,20,0", 0},          // 15 cells
        {kHeader + "1,2,1,a,b,20,0,0", 1},        // 16 cells
        {kHeader + "1,2,1,a,b,20,0,0\r\n\r\n", 1},  // empty cells are dropped
        {"", 0},
    };
    for (const auto& [text, n] : cases) {
        auto p = PushMesManager::GetPlatformInfor(text);
        ASSERT_TRUE(p.has_value());
        EXPECT_EQ(p->infos.size(), n) << text;
        EXPECT_EQ(p->conditions.size(), n);
    }
    // An id that is not a number fails the whole text, unlike a short row, which just gives an
    // empty list.
    EXPECT_FALSE(PushMesManager::GetPlatformInfor(kHeader + "x,2,1,a,b,20,0,0").has_value());
}

class PushAlarms : public ::testing::Test {
protected:
    void SetUp() override {
        old_ = engine::paths::DataFolder();
        engine::paths::SetDataFolder(dir_.path());
        engine::Settings::Reload();
        mgr = engine::GameObject::Create("Push")->AddComponent<PushMesManager>().get();
        // One notice of each type: 7 is weekly on days 1, 3 and 5, 8 comes once and 9 daily.
        auto p = PushMesManager::GetPlatformInfor(kHeader + "7,3,1;3;5,w,wc,20,30,0\n8,1,0,o,oc,0,0,0\n9,2,0,d,dc,8,15,0\n");
        ASSERT_TRUE(p);
        mgr->arr_pushMesInfor = p->infos;
        mgr->pushCondition = p->conditions;
        engine::sdk::JavaBridge::Instance().ClearCalls();
    }
    // Lists the calls of one method by their first argument, the alarm id. Calls with more than
    // three arguments get the last one added, as in "70001@30", so a scheduled time can be checked
    // along with the id.
    std::vector<std::string> FirstArgs(const char* method) {
        std::vector<std::string> out;
        for (const auto& c : engine::sdk::JavaBridge::Instance().Calls())
            if (c.method == method) out.push_back(c.args.at(0) + (c.args.size() > 3 ? "@" + c.args.back() : ""));
        return out;
    }
    void TearDown() override {
        engine::paths::SetDataFolder(old_);
        engine::Settings::Reload();
    }
    TempDir dir_;
    std::filesystem::path old_;
    engine::testing::RuntimeFixture fx;
    PushMesManager* mgr = nullptr;
};

TEST_F(PushAlarms, PauseSchedulesAndResumeCancels) {
    mgr->OnApplicationPause(true);
    // A weekly notice needs an alarm for each of its days, so each gets an id made from notice and
    // day: 7 * 10000 + 1 = 70001, and so on. The last argument is the minute, 30.
    EXPECT_EQ(FirstArgs("NotificationMessageByWeek"), (std::vector<std::string>{"70001@30", "70003@30", "70005@30"}));
    EXPECT_EQ(FirstArgs("NotificationMessageByDate"), (std::vector<std::string>{"9@15"}));
    EXPECT_EQ(FirstArgs("NotificationMessageBySeconds"), (std::vector<std::string>{"8@60"}));  // once: s + 60
    mgr->OnApplicationPause(false);
    // The cancel has to build the same ids as the scheduling did, day by day for the weekly
    // notice, or those alarms would stay set.
    EXPECT_EQ(FirstArgs("StopAlarmById"), (std::vector<std::string>{"70001", "70003", "70005", "8", "9"}));
}

TEST_F(PushAlarms, ASwitchedOffNoticeIsStillCancelled) {
    // Stored before the text is parsed again, because the conditions come out of the parse. The
    // key ends with the notice's id.
    engine::Settings::SetString("pushcondition8", "false");
    auto p = PushMesManager::GetPlatformInfor(kHeader + "8,1,0,o,oc,0,0,0\n");
    mgr->arr_pushMesInfor = p->infos;
    mgr->pushCondition = p->conditions;
    mgr->OnApplicationPause(true);
    EXPECT_TRUE(FirstArgs("NotificationMessageBySeconds").empty());
    // Nothing was scheduled in this pause, but an alarm set before the switch was turned off could
    // still be waiting, so the id is cancelled all the same.
    mgr->OnApplicationPause(false);
    EXPECT_EQ(FirstArgs("StopAlarmById"), (std::vector<std::string>{"8"}));
}

TEST(PushReport, LongTextsAreCut) {
    // The input is 60 characters, 30 slashes and 30 spaces. It is cut to 50, and those left come
    // out as commas; the short text below keeps its space and slash.
    const std::string longText(30, '/');
    const std::string t = PushMesManager::ReportText("tlov", longText + std::string(30, ' '));
    EXPECT_EQ(t, "tlov_" + std::string(50, ','));
    EXPECT_EQ(PushMesManager::ReportText("tlov", "a b/c"), "tlov_a b/c");
    // With no text the underscore is left out too.
    EXPECT_EQ(PushMesManager::ReportText("tlov", ""), "tlov");
    // Characters, not bytes: 51 three-byte characters keep 50 whole ones; 50 stay as they are.
    std::string han;
    for (int i = 0; i < 51; ++i) han += "字";
    EXPECT_EQ(PushMesManager::ReportText("tlov", han), "tlov_" + han.substr(0, 150));
    EXPECT_EQ(PushMesManager::ReportText("tlov", han.substr(0, 150)), "tlov_" + han.substr(0, 150));
}

}  // namespace

// The list from the resource server: a file that does not parse keeps the previous list and
// its alarms; a good one replaces the list and cancels what the old run scheduled.
TEST_F(PushAlarms, AMalformedFileKeepsTheListAndCancelsNothing) {
    TempDir site;
    peers::ResourceServerStandIn server(site.path());
    // The links are shared by all managers, so the previous one is kept and put back at the end.
    auto savedIp = PushMesManager::links().assetIp;
    PushMesManager::links().assetIp = [&] { return server.HostPort(); };
    const auto file = site.path() / "PushMesConfig.txt";  // the root site is the server's bundle folder
    // Runs one load to its end: the request answered and the routine past it.
    auto load = [&](const std::string& text) {
        std::ofstream(file, std::ios::binary) << text;
        // The count from before the load tells this request from those of earlier loads.
        const size_t before = server.CountOf("/assetbundles_android/PushMesConfig.txt");
        engine::sdk::JavaBridge::Instance().ClearCalls();
        mgr->LoadPushContent();
        // Waits for both ends: the server may have counted the request while the client is still
        // receiving the answer. The limit of 500 rounds keeps a lost request from hanging the
        // test.
        for (int i = 0; i < 500 && (server.CountOf("/assetbundles_android/PushMesConfig.txt") == before ||
                                    engine::web::ActiveCount() > 0);
             ++i) {
            engine::web::WaitForActivity(10);
            engine::web::PollAll();
            fx.Frames(1);
        }
        // One more poll and two frames let the routine act on the answer before the caller checks
        // the list.
        engine::web::PollAll();
        fx.Frames(2);
        // A failed ASSERT leaves just this lambda, so the checks after the load would still run.
        ASSERT_GT(server.CountOf("/assetbundles_android/PushMesConfig.txt"), before);
    };
    engine::LogCapture log;
    load(kHeader + "x,2,1,a,b,20,0,0\n");
    // Without this check the unchanged list could also mean that nothing had been fetched.
    EXPECT_TRUE(log.Contains("==>e.ToString():")) << "the file was fetched and refused";
    EXPECT_EQ(mgr->arr_pushMesInfor.size(), 3u) << "the previous list stays";
    EXPECT_TRUE(FirstArgs("StopAlarmById").empty()) << "nothing cancelled for a file that did not parse";
    load(kHeader + "5,1,0,o,oc,0,0,0\n");
    ASSERT_EQ(mgr->arr_pushMesInfor.size(), 1u);
    // The cancelling goes by the ids of the new list, so 5 is stopped here and 7, 8 and 9 are not.
    EXPECT_EQ(FirstArgs("StopAlarmById"), (std::vector<std::string>{"5"}));
    PushMesManager::links().assetIp = savedIp;
}
