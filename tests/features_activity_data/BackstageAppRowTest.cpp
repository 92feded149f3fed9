// The main screen's row of operator activity icons, made from the row node of the main screen's
// template: the paths it binds, the icons a first list builds and fills, the festival and
// flash-sale slots a later list gives out again, the countdown, the timing pass with its
// renewed requests, and the red dots of shown icons only.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/GameEvents.h"
#include "common/GameTexts.h"
#include "common/TimerManager.h"
#include "engine/io/Files.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/template/Template.h"
#include "features/activity/BackStageAppData.h"
#include "features/activity/BackstageAppManager.h"
#include "features/activity/TimeAppIcon.h"
#include "net/ClientHandler.h"
#include "net/NetworkManager.h"
#include "ui/PadDataManager.h"
#include "uikit/UIButton.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

namespace backstage_row_test {
namespace {

namespace M = Com::Message;
// Server time is set in milliseconds, while list entries carry their start and end as int32
// seconds. Dividing gives 1767614400, which still fits an int32, and the tests write every start
// and end as kNow plus or minus seconds.
constexpr int64_t kNowMs = 1767614400000LL;
constexpr int32_t kNow = int32_t(kNowMs / 1000);

// The main screen's template cut down to the row's node, which keeps its paths.
engine::Ref<engine::GameObject> InstantiateRow() {
    // Each early return hands back an empty Ref, which SetUp turns into a failed assertion, so a
    // missing template or row node ends the test before its body runs.
    const char* source = std::getenv("CORV_SOURCE_DIR");
    if (!source) return {};
    auto text = engine::files::ReadAllText(std::filesystem::path(source) / "src/features/mainui/ui/Pad_MainGUI.json");
    if (!text) return {};
    nlohmann::json doc = nlohmann::json::parse(*text);
    // The node tree is either under "root" or is the document itself. The reference matters: the
    // cuts below must change doc, because doc is what gets dumped and parsed.
    nlohmann::json& root = doc.contains("root") ? doc["root"] : doc;
    nlohmann::json group;
    for (const auto& c : root["children"])
        if (c["name"] == "Group3") group = c;
    nlohmann::json row;
    for (const auto& c : group["children"])
        if (c["name"] == "BackstageApps") row = c;
    if (row.is_null()) return {};
    // group and row are copies, so the trimmed row goes into group first and group then replaces
    // the root's children. Without writing them back, the dump would still hold the full screen.
    group["children"] = nlohmann::json::array({row});
    root["components"] = nlohmann::json::array();
    root["children"] = nlohmann::json::array({group});
    auto t = engine::Template::Parse(doc.dump(), "Pad_MainGUI.json");
    if (!t) return {};
    engine::Ref<engine::GameObject> go = t->Instantiate();
    if (go) go->SetActive(true);
    return go;
}

// The icon number repeats the app id, so the sprite text expected for app 1 ends in 1. A value of
// 1 shows no countdown; tests that read one pass 2.
M::AppTimesMsg App(int32_t app, int32_t start, int32_t end, int32_t value = 1) {
    M::AppTimesMsg e;
    e.set_appid(app);
    e.set_icon(app);
    e.set_start(start);
    e.set_end(end);
    e.set_value(value);
    return e;
}

class BackstageRow : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("CORV_SOURCE_DIR")) GTEST_SKIP() << "no source folder";
        PadDataManager::DisposAll();
        TimerManager::Main().SetServerTime(kNowMs);
        // Texts resolve to "group.key", so the tests compare keys such as BackStageApp.IconName5
        // and need no language table.
        common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) { return std::string(g) + "." + std::string(k); });
        NetSocket::ClientHandler::InitMsgIdMaps();
        // The callback captures the fixture, so TearDown has to clear it before the fixture goes
        // away. It records the type names of requests in the order they are sent.
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = [this](const google::protobuf::Message& m) {
            sent.push_back(m.GetTypeName());
        };
        go = InstantiateRow();
        ASSERT_TRUE(go);
        rt.Frames(1);
        rowObj = go->transform()->Find("Group3/BackstageApps");
        ASSERT_TRUE(rowObj);
        row = rowObj->gameObject()->GetComponent<BackstageAppManager>();
        ASSERT_TRUE(row);
        data = BackStageAppData::Get();
        ASSERT_NE(data, nullptr);
    }
    // GoogleTest also runs this after a skip or a failed assertion in SetUp, when go may still be
    // empty.
    void TearDown() override {
        if (go) engine::DestroyImmediate(engine::Ref<engine::Object>(go));
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = nullptr;
        common::GameTexts::SetLanguage(nullptr);
        PadDataManager::DisposAll();
    }
    // Hands the list straight to the data object without going through the network. The message
    // lives only for the duration of this call.
    void List(std::initializer_list<M::AppTimesMsg> entries) {
        M::S_GET_APP_TIMES msg;
        for (const M::AppTimesMsg& e : entries) *msg.add_apptimesarray() = e;
        data->SetData(&msg);
    }
    TimeAppIcon& Icon(size_t i) { return *row->_appIcons.at(i); }

    // Declared first so that it is destroyed last, after the references to engine objects below
    // it.
    engine::testing::RuntimeFixture rt;
    engine::Ref<engine::GameObject> go;
    engine::Ref<engine::Transform> rowObj;
    engine::Ref<BackstageAppManager> row;
    BackStageAppData* data = nullptr;
    std::vector<std::string> sent;
};

TEST_F(BackstageRow, TheNodeBindsWhatTheRowAndItsIconsRead) {
    ASSERT_TRUE(row->TimeAppPrefab);
    ASSERT_TRUE(row->Grid);
    EXPECT_EQ(row->Grid->gameObject()->name(), "Grid");
    auto icon = row->TimeAppPrefab->GetComponent<TimeAppIcon>();
    ASSERT_TRUE(icon);
    EXPECT_TRUE(icon->Icon && icon->IconTxt && icon->TimeTxt && icon->Btn && icon->Red && icon->Father);
    EXPECT_EQ(BackstageAppManager::Instance(), row.get());
}

TEST_F(BackstageRow, AFirstListBuildsAndFillsTheIconsAndALaterListFreesTheSlots) {
    // Apps 8 and 18 come after 7 and 17 and get no entry: their icons are built but stay empty,
    // which the 0s in the expected list stand for.
    List({App(1, kNow - 1, kNow + 90000, 2), App(7, kNow - 1, kNow + 60), App(17, kNow - 1, kNow + 3725, 2),
          App(8, kNow - 1, kNow + 60), App(18, kNow - 1, kNow + 60)});
    ASSERT_EQ(row->_appIcons.size(), 5u);
    std::vector<int32_t> shown;
    for (auto& icon : row->_appIcons) shown.push_back(icon->Data ? icon->Data->appid() : 0);
    EXPECT_EQ(shown, (std::vector<int32_t>{1, 7, 17, 0, 0}));
    // App 7 shows the name text numbered 5, not its own number, whereas app 17 keeps 17.
    EXPECT_EQ(Icon(1).IconTxt->text(), "BackStageApp.IconName5");
    EXPECT_EQ(Icon(2).IconTxt->text(), "BackStageApp.IconName17");
    EXPECT_EQ(Icon(0).Icon->spriteName(), "BackStageApp.IconSpName1");
    EXPECT_FALSE(Icon(1).TimeTxt->gameObject()->activeSelf());  // Value 1: no countdown

    rt.Frames(60);  // a pass: shown icons count down, icons without an entry hide
    // 90000 seconds are one day and one hour, so the text has the day sign. 3725 seconds are 1 h 2
    // min 5 s; only "01:02" is compared, so up to five seconds may pass during the frames.
    EXPECT_NE(Icon(0).TimeTxt->text().find("天"), std::string::npos) << Icon(0).TimeTxt->text();
    EXPECT_EQ(Icon(2).TimeTxt->text().substr(0, 5), "01:02") << Icon(2).TimeTxt->text();
    EXPECT_FALSE(Icon(3).gameObject()->activeSelf());
    EXPECT_TRUE(Icon(3).needReReqMsg);

    // A later list gives the festival and flash-sale icons out again; icon 2 loses its old entry.
    List({App(5, kNow - 1, kNow + 60), App(19, kNow - 1, kNow + 60)});
    // Existing icons are filled again: 5 lands in icon 0, which held 1, and 19 in icon 1, which
    // held 7.
    EXPECT_EQ(Icon(0).Data->appid(), 5);
    EXPECT_EQ(Icon(1).Data->appid(), 19);
    EXPECT_FALSE(Icon(2).Data);
}

TEST_F(BackstageRow, AComingEntryShowsAtItsStartAndAsksForItsDataAgain) {
    List({App(3, kNow + 30, kNow + 600)});
    // The data request goes out as soon as the list arrives, although the entry starts only 30
    // seconds later.
    EXPECT_EQ(sent, std::vector<std::string>{"Com.Message.C_GET_APP_GOLDEN_EGGS_INFO"});
    rt.Frames(60);
    EXPECT_FALSE(Icon(0).gameObject()->activeSelf());
    // 31 seconds on, the start at 30 has passed and the end at 600 has not. The next pass shows
    // the icon, sends the second request and clears needReReqMsg, so the request is not repeated
    // on every pass.
    TimerManager::Main().SetServerTime(kNowMs + 31000);
    rt.Frames(120);
    EXPECT_TRUE(Icon(0).gameObject()->activeSelf());
    EXPECT_EQ(sent.size(), 2u);
    EXPECT_FALSE(Icon(0).needReReqMsg);
}

TEST_F(BackstageRow, RedDotsFollowTheAppsRuleOnShownIconsOnly) {
    List({App(1, kNow - 1, kNow + 600), App(2, kNow - 1, kNow + 600), App(4, kNow + 30, kNow + 600)});
    rt.Frames(60);
    data->FirstLoginLotteryRed = true;
    // The dot is switched off by hand so that a check which wrongly reached the hidden icon would
    // visibly turn it on again.
    Icon(2).Red->SetActive(false);
    row->CheckAllSingleRed();
    EXPECT_TRUE(Icon(0).Red->activeSelf());
    EXPECT_FALSE(Icon(1).Red->activeSelf());  // the rich-man app has no red dot
    EXPECT_FALSE(Icon(2).Red->activeSelf());  // hidden: its firework dot (on) is not applied
    data->FirstLoginLotteryRed = false;
    row->CheckAllSingleRed();
    EXPECT_FALSE(Icon(0).Red->activeSelf());  // no wheel yet
}

}  // namespace
}  // namespace backstage_row_test
