// The announcements panel in the built game_client: the update step learns the list's address
// from the channel's announcement file on the resource-server stand-in, the opened panel's
// ShowNotice event fetches the list and the dump shows the announcements tab's entries and
// the first entry's text.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "ClientRunFixture.h"
#include "peers/resources/ResourceServerStandIn.h"

namespace {

namespace fs = std::filesystem;

void Write(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

class NoticePanel : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        site = tmp / "site";
        Write(site / "Channels/normal/Anouncement.txt",
              R"({"AnouncementUrl":"http://@SELF@/assetbundles_android/notice.txt"})");
        Write(site / "notice.txt",
              R"([{"type":0,"style":1,"name":"维护公告","content":"今晚维护"},)"
              R"({"type":1,"style":2,"name":"活动","content":"双倍经验"},)"
              R"({"type":0,"style":2,"name":"更新说明","content":"新版本"}])");
        server = std::make_unique<peers::ResourceServerStandIn>(site);
        ASSERT_GT(server->port(), 0);
    }
    fs::path site;
    std::unique_ptr<peers::ResourceServerStandIn> server;
};

TEST_F(NoticePanel, TheOpenedPanelShowsTheFetchedAnnouncements) {
    std::string out, err;
    ASSERT_EQ(RunClient("notice_panel.txt", &out, &err, " --setting AssetIp=" + server->HostPort()), 0)
        << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_FALSE(screens.empty()) << out;
    const std::string& shown = screens[0];
    const size_t panel = shown.find("Pad_Notice/");
    ASSERT_NE(panel, std::string::npos) << shown;
    const size_t first = shown.find("label \"维护公告\"", panel), second = shown.find("label \"更新说明\"", panel);
    ASSERT_NE(first, std::string::npos) << shown;
    ASSERT_NE(second, std::string::npos) << shown;
    EXPECT_LT(first, second) << shown;
    EXPECT_NE(shown.find("label \"今晚维护\"", panel), std::string::npos) << shown;
    EXPECT_EQ(err.find("announcement list"), std::string::npos) << err;
}

// The login road with a served list: the announcements stand where the wait panel was, showing
// the first entry; their close button gives the wait panel back.
TEST_F(NoticePanel, TheLoginShowsTheServedAnnouncementsInPlaceOfTheWaitPanel) {
    std::string out, err;
    ASSERT_EQ(RunClient("notice_login.txt", &out, &err, " --setting AssetIp=" + server->HostPort()), 0)
        << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 2u) << out;
    // The dump nests the nodes: the login panel's own children stand six blanks in.
    const std::string& shown = screens[0];
    const size_t area = shown.find("\n      notice/\n");
    ASSERT_NE(area, std::string::npos) << shown;
    EXPECT_NE(shown.find("label \"维护公告\"", area), std::string::npos) << shown;
    EXPECT_NE(shown.find("label \"今晚维护\"", area), std::string::npos) << shown;
    EXPECT_EQ(shown.find("\n      waitPanel/\n"), std::string::npos) << shown;
    const std::string& closed = screens[1];
    EXPECT_EQ(closed.find("\n      notice/\n"), std::string::npos) << closed;
    const size_t wait = closed.find("\n      waitPanel/\n");
    ASSERT_NE(wait, std::string::npos) << closed;
    EXPECT_NE(closed.find("BtnEnter/", wait), std::string::npos) << closed;
    EXPECT_EQ(err.find("OnDynamicUILoadFail"), std::string::npos) << err;
}

// A long announcement outgrows its view: a finger on its text drags it, at the login and in the
// game's own panel alike.
TEST_F(NoticePanel, ALongAnnouncementDragsUnderAFinger) {
    std::string text;
    for (int line = 1; line <= 40; ++line)
        text += (line > 1 ? "\\n" : "") + std::string("第") + std::to_string(line) + "行";
    Write(site / "notice.txt", R"([{"type":0,"style":1,"name":"长公告","content":")" + text + R"("}])");
    const struct {
        const char* script;
        const char* view;
    } kRoads[] = {{"notice_drag_login.txt", "UI Root/LoginPanel/notice"},
                  {"notice_drag_panel.txt", "UI Root/Pad_Notice"}};
    for (const auto& road : kRoads) {
        std::string out, err;
        ASSERT_EQ(RunClient(road.script, &out, &err, " --setting AssetIp=" + server->HostPort()), 0)
            << err << "\n" << out;
        const std::vector<std::string> screens = e2e::Screens(out);
        ASSERT_FALSE(screens.empty()) << out;
        EXPECT_NE(screens[0].find("第40行"), std::string::npos) << screens[0];
        const std::string dragged =
            std::string("scroll: ") + road.view + ": 1 lists dragged, 0 do not move under a finger";
        EXPECT_NE(err.find(dragged), std::string::npos) << road.script << "\n" << err;
    }
}

}  // namespace
