// The real-name form against a scripted identity and record service: the name and number
// checks, the pending answers' limit, the close after a recorded account, and the form's
// personal data kept out of the log.
#include <gtest/gtest.h>

#include <unistd.h>

#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/GameTexts.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/io/Settings.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "features/login/Pad_VerifiedPanelTool.h"
#include "uikit/UILabel.h"

namespace {

namespace fs = std::filesystem;

// Answers each GET on the next frame's check with the next scripted body (the last one again
// when the script runs out); "!" is a transport error.
class ScriptedService : public VerifiedTransport {
public:
    // isDone is true from the start, so an answer is there at the caller's first poll. A body of
    // "!" comes back as an error with empty text; other bodies carry no error, even an empty or
    // malformed one.
    struct Fetch : VerifiedFetch {
        std::string body;
        bool isDone() const override { return true; }
        std::string error() const override { return body == "!" ? "Could not connect" : ""; }
        std::string text() const override { return body == "!" ? "" : body; }
    };
    std::shared_ptr<VerifiedFetch> Get(const std::string& url) override {
        urls.push_back(url);
        auto f = std::make_shared<Fetch>();
        // Requests are sorted by path alone: a URL without /soap/index.php counts as a record
        // request, so check URLs must keep that path or they use up the wrong script.
        const bool record = url.find("/soap/index.php") == std::string::npos;
        auto& q = record ? records : checks;
        // The front is copied before the pop, and the last entry is never popped, so a one-entry
        // script answers without end. An empty script gives an empty body, not an error.
        f->body = q.size() > 1 ? q.front() : (q.empty() ? "" : q.front());
        if (q.size() > 1) q.pop_front();
        return f;
    }
    std::deque<std::string> checks, records;
    std::vector<std::string> urls;
};

// Runs the real form component on a bare object with a label for its tips. Tests drive it through
// Confirm, then read Tip, the requested URLs and whether the root object is still active.
class VerifiedPanel : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id in the name keeps test processes running side by side out of each other's
        // settings.
        dataDir_ = fs::temp_directory_path() / ("corv_verified_" + std::to_string(::getpid()));
        fs::create_directories(dataDir_);
        engine::paths::SetDataFolder(dataDir_);
        engine::Settings::Reload();
        engine::Settings::SetString(VerifiedForm::kCheckHostKey, "https://id.example");
        engine::Settings::SetString(VerifiedForm::kSiteIdKey, "site7");
        engine::Settings::SetString(VerifiedForm::kRecordUrlKey, "https://rec.example/reg?a=");
        engine::Settings::SetString("LoginName", "acc1");
        // Texts looked up by key come out as "group/key", so expected tips such as
        // "verified/cardidlimit" name the key and not its wording.
        common::GameTexts::SetLanguage(
            [](std::string_view group, std::string_view key) { return std::string(group) + "/" + std::string(key); });
        root_ = engine::GameObject::Create("ToolVerifiedPanel");
        panel = root_->AddComponent<Pad_VerifiedPanelTool>().get();
        tips_ = engine::GameObject::Create("tips");
        tips_->AddComponent<UILabel>();
        panel->tips = tips_;
        // The fixture holds the same service object, so a test can change the scripts and read the
        // URLs after the panel has it.
        panel->transport = service;
    }
    void TearDown() override {
        engine::DestroyImmediate(root_);
        engine::DestroyImmediate(tips_);
        common::GameTexts::SetLanguage(nullptr);
        engine::Settings::Reload();
        fs::remove_all(dataDir_);
    }
    std::string Tip() const { return tips_->GetComponent<UILabel>()->text(); }
    // The first check is requested inside openFcmReg itself, before a frame runs; later steps need
    // Frames.
    void Confirm(const char* name, const char* id) {
        panel->cardname = name;
        panel->cardid = id;
        panel->openFcmReg();
    }

    engine::testing::RuntimeFixture rt_;
    fs::path dataDir_;
    std::shared_ptr<ScriptedService> service = std::make_shared<ScriptedService>();
    engine::Ref<engine::GameObject> root_, tips_;
    Pad_VerifiedPanelTool* panel = nullptr;
};

constexpr const char* kId18 = "11010519491231002X";

// Names of two and six characters pass while one and seven fail; numbers of 15 and 18 characters
// pass while 16 fails.
TEST_F(VerifiedPanel, NameAndNumberLengths) {
    struct Case {
        const char* name;
        const char* id;
        const char* tip;  // "" when the check is sent
    } cases[] = {
        {"", kId18, "verified/cardnamelimit"},         {"甲", kId18, "verified/cardnamelimit"},
        {"甲乙", kId18, ""},                            {"甲乙丙丁戊己", kId18, ""},
        {"甲乙丙丁戊己庚", kId18, "verified/cardnamelimit"}, {"甲乙", "1101051949123100", "verified/cardidlimit"},
        {"甲乙", "110105194912310", ""},
    };
    // Reply 5 sets no tip and leads to no record request, so an accepted case ends with an empty
    // tip and exactly one URL.
    service->checks = {R"({"res":5})"};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.id);
        tips_->GetComponent<UILabel>()->SetText("");
        service->urls.clear();
        Confirm(c.name, c.id);
        rt_.Frames(2);
        EXPECT_EQ(Tip(), c.tip);
        EXPECT_EQ(service->urls.size(), c.tip[0] ? 0u : 1u);
    }
}

TEST_F(VerifiedPanel, TheCheckGoesToTheConfiguredHttpsServiceInItsKeyOrder) {
    service->checks = {R"({"res":5})"};
    Confirm("张三", kId18);
    ASSERT_EQ(service->urls.size(), 1u);
    // The name travels as percent-encoded UTF-8 in upper-case hex, three bytes for each of its two
    // characters.
    EXPECT_EQ(service->urls[0], "https://id.example/soap/index.php?FSD=site7&GMSFHM=11010519491231002X&XM=%E5%BC%A0%E4%B8%89");
    EXPECT_EQ(Tip(), "");  // "res" 5: silent
}

TEST_F(VerifiedPanel, WithoutAnHttpsSettingNothingIsSent) {
    engine::LogCapture log;
    // Neither an empty host nor a plain http one lets a request reach the transport; the log is
    // checked after both have run.
    for (const char* host : {"", "http://id.example"}) {
        engine::Settings::SetString(VerifiedForm::kCheckHostKey, host);
        Confirm("张三", kId18);
    }
    EXPECT_TRUE(service->urls.empty());
    EXPECT_TRUE(log.Contains("not set"));
    EXPECT_TRUE(log.Contains("refused"));
}

TEST_F(VerifiedPanel, The52ndPendingAnswerEndsTheRun) {
    // The single pending reply repeats for every check, so only the form's own limit can end the
    // run.
    service->checks = {R"({"res":0})"};
    engine::LogCapture log;
    Confirm("张三", kId18);
    EXPECT_EQ(Tip(), "正在认证");
    rt_.Frames(60 * 50 * 3);  // 180 s: room for far more than 52 checks at one per 3 s
    // At 3 s apart the 52nd check falls about 153 s in, so the remaining time also shows that no
    // 53rd follows.
    EXPECT_EQ(service->urls.size(), 52u);
    EXPECT_EQ(Tip(), "认证失败，请重试");
    EXPECT_EQ(panel->Times, 0);
    EXPECT_EQ(panel->SendTime, 0.0f);
    // The capture starts before Confirm, so lines logged for the first request are searched too.
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.message.find("张三"), std::string::npos) << line.message;
        EXPECT_EQ(line.message.find(kId18), std::string::npos) << line.message;
    }
}

TEST_F(VerifiedPanel, ConfirmedAndRecordedBeforeClosesFourSecondsOn) {
    service->checks = {R"({"res":1})"};
    service->records = {R"({"dbset":"2"})"};
    Confirm("张三", kId18);
    rt_.Frames(2);
    ASSERT_EQ(service->urls.size(), 2u);
    // The record address is the configured URL with its values appended directly, which is why the
    // setting ends in "a="; the user name is the stored LoginName.
    EXPECT_EQ(service->urls[1], "https://rec.example/reg?a=1&username=acc1&agent=ngame");
    EXPECT_EQ(Tip(), "已经认证");
    rt_.Frames(190);  // 3.8 s in all
    EXPECT_TRUE(root_->activeSelf());
    // Frames last 0.02 s: 192 so far make 3.84 s, and 15 more make 4.14 s, which puts the close on
    // either side of 4 s.
    rt_.Frames(15);
    EXPECT_FALSE(root_->activeSelf());
}

TEST_F(VerifiedPanel, RepliesOfTheRecordService) {
    // Only a newly recorded account closes the form here. An unknown dbset leaves the tip empty,
    // and a transport error or unreadable JSON gives the same tip from either service.
    struct Case {
        const char* check;
        const char* record;
        const char* tip;
        bool closes;
    } cases[] = {
        {R"({"res":1})", R"({"dbset":"0"})", "verified/servererror", false},
        {R"({"res":1})", R"({"dbset":"1"})", "认证成功", true},
        {R"({"res":1})", R"({"dbset":"7"})", "", false},
        {R"({"res":1})", "not json", "服务端异常", false},
        {R"({"res":1})", "!", "服务端异常", false},
        {"[1,", "", "服务端异常", false},
        {"!", "", "服务端异常", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.check) + " / " + c.record);
        // A closing case leaves the root inactive, so it is switched on again before the next one.
        root_->SetActive(true);
        tips_->GetComponent<UILabel>()->SetText("");
        service->checks = {c.check};
        service->records = {c.record};
        Confirm("张三", kId18);
        // 250 frames are 5 s, long enough for the delayed close to happen if it is going to.
        rt_.Frames(250);
        EXPECT_EQ(Tip(), c.tip);
        EXPECT_EQ(!root_->activeSelf(), c.closes);
        EXPECT_EQ(panel->SendTime, 0.0f);
    }
}

TEST(VerifiedFormText, UrlEncodeEscapesOnlyHighBytes) {
    // The space and "&" pass through unescaped, and the hex here is lower case, unlike in the
    // check's URL.
    EXPECT_EQ(VerifiedForm::UrlEncode("a b&张"), "a b&%e5%bc%a0");
}

}  // namespace
