// The announcements view on its panel template: the list fetched from a file address, its tabs,
// entries and tags, the 50 ms switch-on of a tab's first entry, and lists that hide the view.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "common/CorvEventFrame/MsgParams.h"
#include "common/GameTexts.h"
#include "common/TimerManager.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Runtime.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/Transform.h"
#include "engine/template/Template.h"
#include "engine/web/WebRequest.h"
#include "features/login/Notice.h"
#include "features/login/Pad_Notice.h"
#include "resources/update/UpdateManager.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UIToggle.h"

namespace {

namespace fs = std::filesystem;

// The fixture builds the panel from its JSON template and feeds the view through a file address,
// so the tests drive the fetch, the parsing and the layout without a server. A test calls Serve to
// set the next list, asks for it through the panel or the view, and runs frames before it looks at
// the result.
class NoticeView : public ::testing::Test {
protected:
    void SetUp() override {
        dataDir_ = fs::temp_directory_path() / ("corv_notice_" + std::to_string(::getpid()));
        fs::create_directories(dataDir_);
        engine::paths::SetDataFolder(dataDir_);
        // The hook polls web requests and timers at the start of a frame, so the tests have to run
        // frames before a list or the delayed switch-on shows up.
        engine::Runtime::AddFrameHook(engine::FramePhase::PreUpdate, [] {
            engine::web::PollAll();
            TimerManager::Main().update();
        });
        // Texts come back as "group/key", so the expected tag "notice/tag1" names the key that was
        // looked up.
        common::GameTexts::SetLanguage(
            [](std::string_view group, std::string_view key) { return std::string(group) + "/" + std::string(key); });
        const char* src = std::getenv("CORV_SOURCE_DIR");
        auto t = engine::Template::Load(fs::path(src ? src : ".") / "src/features/login/ui/Pad_Notice.json");
        ASSERT_TRUE(t);
        root_ = engine::Instantiate(*t);
        root_->SetActive(true);
        pad = root_->GetComponent<Pad_Notice>().get();
        ASSERT_NE(pad, nullptr);
        // Both raw pointers are borrowed from root_'s tree and end with it in TearDown.
        view = pad->Notice.get();
        ASSERT_NE(view, nullptr);
    }
    void TearDown() override {
        engine::DestroyImmediate(root_);
        common::GameTexts::SetLanguage(nullptr);
        // The address is static: left set, it would reach the next test, and the test without an
        // address needs it empty.
        UpdateManager::anounceMentPath.clear();
        fs::remove_all(dataDir_);
    }
    // A second call replaces the first list. The temporary stream closes at the end of its
    // statement, so the file is complete before the address points to it.
    void Serve(const std::string& body) {
        std::ofstream(dataDir_ / "notice.json", std::ios::binary) << body;
        UpdateManager::anounceMentPath = "file://" + (dataDir_ / "notice.json").string();
    }
    // One frame is 20 ms: two frames (40 ms) stay under the 50 ms delay, three (60 ms) pass it.
    void Frames(int n) { rt_.Frames(n, 0.02f); }
    // Counts the entries whose own object is on; a null entry adds nothing.
    size_t ShownEntries() const {
        size_t n = 0;
        for (auto& e : view->TogList) n += e && e->gameObject()->activeSelf();
        return n;
    }
    bool ViewShown() const { return view->gameObject()->activeSelf(); }

    engine::testing::RuntimeFixture rt_;
    fs::path dataDir_;
    engine::Ref<engine::GameObject> root_;
    Pad_Notice* pad = nullptr;
    Notice* view = nullptr;
};

// Two entries of type 0 and one of type 1, so the first tab shows two and the second one. Style 1
// shows a tag, while the style 2 entry on the first tab has its tag hidden.
constexpr const char* kList = R"([
 {"type":0,"style":1,"name":"维护公告","content":"今晚维护"},
 {"type":1,"style":2,"name":"活动","content":"双倍经验"},
 {"type":0,"style":2,"name":"更新","content":"新版本"}])";

TEST_F(NoticeView, TabsEntriesTagsAndTheFirstEntrySwitchedOnAfter50ms) {
    Serve(kList);
    // This request goes through the panel's event handling; the other tests call the view
    // directly.
    MsgOneParam<int> show(uint16_t(PadNoticeEvents::ShowNotice), 0);
    pad->ProcessEvent(show);
    Frames(2);
    ASSERT_TRUE(ViewShown());
    ASSERT_EQ(ShownEntries(), 2u);
    tempNoticeTog& first = *view->TogList[0];
    EXPECT_EQ(first.Name->text(), "维护公告");
    EXPECT_TRUE(first.TagBg->gameObject()->activeSelf());
    EXPECT_EQ(first.TagBg->spriteName(), "tag1");
    EXPECT_EQ(first.TagLab->text(), "notice/tag1");
    EXPECT_FALSE(view->TogList[1]->TagBg->gameObject()->activeSelf());
    Frames(4);  // 80 ms
    EXPECT_TRUE(first.Tog->value());
    EXPECT_EQ(view->Content->text(), "今晚维护");

    // The tab change refills the same entries at once, with no frame in between: TogList[0] now
    // holds the type 1 announcement.
    view->NoticeUpTog2->Set(true, true);  // the activities tab
    EXPECT_EQ(view->CurUpTogIndex, 1);
    EXPECT_EQ(ShownEntries(), 1u);
    EXPECT_EQ(view->TogList[0]->Name->text(), "活动");
}

TEST_F(NoticeView, AShorterListHidesTheSurplusEntries) {
    Serve(kList);
    view->ShowNotice(0);
    Frames(3);
    ASSERT_EQ(ShownEntries(), 2u);
    Serve(R"([{"type":0,"style":2,"name":"一","content":"x"}])");
    view->ShowNotice(0);
    Frames(3);
    EXPECT_EQ(ShownEntries(), 1u);
    // The surplus entry is switched off but stays in TogList, so the list's size is not the number
    // of announcements shown.
    EXPECT_EQ(view->TogList.size(), 2u);
}

TEST_F(NoticeView, BadListsHideTheViewAndAreLogged) {
    // In order: a missing field, a number sent as text, an object in place of the array, cut-off
    // JSON and a null element.
    const char* bad[] = {
        R"([{"type":0,"style":1,"name":"a"}])",  // no "content"
        R"([{"type":"0","style":1,"name":"a","content":"b"}])",
        R"({"type":0})",
        "[1,2",
        "[null]",
    };
    for (const char* body : bad) {
        SCOPED_TRACE(body);
        // A new capture for each body, so a line logged for an earlier one cannot satisfy this
        // check.
        engine::LogCapture log;
        Serve(body);
        view->ShowNotice(0);
        Frames(3);
        EXPECT_FALSE(ViewShown());
        EXPECT_TRUE(log.Contains("announcement list"));
    }
}

TEST_F(NoticeView, NoAddressLeavesTheViewAndAMissingFileHidesIt) {
    engine::LogCapture log;
    view->ShowNotice(0);
    Frames(2);
    EXPECT_TRUE(ViewShown());
    EXPECT_TRUE(log.Contains("AnounceMentPath is Null !!"));
    // Nothing writes none.json, so this download fails, unlike the empty address above, which
    // leaves the view as it was.
    UpdateManager::anounceMentPath = "file://" + (dataDir_ / "none.json").string();
    view->ShowNotice(0);
    Frames(3);
    EXPECT_FALSE(ViewShown());
    EXPECT_TRUE(log.Contains("download announcement + "));
}

TEST_F(NoticeView, HidingThePanelHidesTheView) {
    Serve(kList);
    view->ShowNotice(0);
    Frames(2);
    ASSERT_TRUE(ViewShown());
    // ViewShown reads the view's own switch, so hiding the panel has to turn off the view's object
    // itself.
    pad->ShowPad(false);
    EXPECT_FALSE(ViewShown());
}

}  // namespace
