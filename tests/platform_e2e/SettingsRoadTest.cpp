// The real client in its first map: the settings panel opens from its opener and shows in the
// dump; the low-quality toggle stores "ShowLevel"; the offline-sell switch reaches the game
// server as C_OFFLINE_INFO; the welfare hall's feedback form goes to the services stand-in as
// a multipart form with its fields in order, its picture from the gallery; the list of earlier
// questions comes back from it; the push notices of the resource server are scheduled on the
// Java side at the pause and cancelled at the resume.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/wait.h>

#include "e2e_login/ClientRunFixture.h"
#include "engine/asset/Texture2D.h"
#include "engine/bundle/BundleWriter.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/resources/ResourceServerStandIn.h"
#include "peers/services/ServicesStandIn.h"
#include "protocol/proto/welfare_hall.pb.h"

namespace {

namespace fs = std::filesystem;
using e2e::Quoted;

constexpr int32_t kOfflineInfo = 3566;

class SettingsRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::Install(game, [] { return int64_t(1767225600000LL); });
        auto entry = peers::LoginServiceStandIn::ServerEntry(1, 1, "一区", "测试服", 1767225600, 1, "127.0.0.1", game.port());
        entry["backstageIP"] = "127.0.0.1";
        entry["backstagePort"] = services.port();
        entry["backstageName"] = "backstage";
        login->SetServers(nlohmann::json::array({entry}));
        services.SetFeedbackList("英雄", R"([{"time":"2026-12-01","title":"无法组队","state":"2","context":"已修复"}])");
        // The resource server with the push notices: a daily one at 20:00 and one on Mondays and Wednesdays.
        const fs::path site = tmp / "site";
        fs::create_directories(site / "Channels/normal");
        std::ofstream(site / "Channels/normal/GameConfig.txt")
            << R"({"assetIp":"@SELF@","assetVersion":"1","CheckName":"a,b","CheckServerIp":"127.0.0.1",)"
            << R"("CheckServerPort":"1","CheckType":"1","CheckIp":"127.0.0.1"})";
        std::ofstream(site / "PushMesConfig.txt") << "id,type,week,title,content,hour,minutes,seconds\r\n"
                                                     "70001,1,everyday,每日活动,活动开始了,20,0,0\r\n"
                                                     "70003,1,1;3,世界首领,首领出现,12,30,0\r\n";
        // Nothing to update: the version and an empty resource list.
        std::ofstream(site / "version.txt") << "1";
        const std::string list = "filename,md5text,fileSize,priority\r\n";
        engine::BundleWriter w("rrall.corvpak");
        std::string error;
        ASSERT_TRUE(w.Add("rr.txt", engine::AssetKind::Text, engine::BundleWriter::Bytes(list.begin(), list.end()), "rr",
                          error))
            << error;
        w.SetMainAsset("rr");
        ASSERT_TRUE(w.WriteTo(site / "rrall.corvpak", error)) << error;
        resources = std::make_unique<peers::ResourceServerStandIn>(site);
        // A picture in the phone's gallery.
        fs::create_directories(tmp / "data" / "gallery");
        engine::Texture2D pic("shot", 4, 2);
        const auto png = pic.EncodeToPNG();
        std::ofstream(tmp / "data" / "gallery" / "shot.png", std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    }
    int Run(std::string* out, std::string* err, const char* name = "settings_road.txt") {
        const std::string script = (fs::path(CORV_PLATFORM_E2E_DIR) / "scripts" / name).string();
        return RunClient(script, out, err,
                         "--log-level debug --setting UpdateManager.EnableUpdateResource=True --setting AssetIp=" +
                             resources->HostPort());
    }
    peers::ServicesStandIn services;
    std::unique_ptr<peers::ResourceServerStandIn> resources;
};

std::vector<std::string> Screens(const std::string& out) {
    std::vector<std::string> screens;
    for (size_t at = out.find("=== screen"); at != std::string::npos;) {
        const size_t next = out.find("=== screen", at + 1);
        screens.push_back(out.substr(at, next == std::string::npos ? std::string::npos : next - at));
        at = next;
    }
    return screens;
}

TEST_F(SettingsRoad, PanelSwitchesAndFeedbackReachTheirPeers) {
    std::string out, err;
    ASSERT_EQ(Run(&out, &err), 0) << err.substr(err.size() > 6000 ? err.size() - 6000 : 0) << "\n" << out.substr(0, 3000);
    const auto screens = Screens(out);
    ASSERT_GE(screens.size(), 5u) << out.substr(0, 3000);
    // The panel is on the screen with its switches.
    EXPECT_NE(screens[0].find("Pad_SystemSet"), std::string::npos) << screens[0];
    EXPECT_NE(screens[0].find("toggle"), std::string::npos) << screens[0];

    // The quality toggle stored the low level.
    const auto settings = nlohmann::json::parse(e2e::ReadFile(tmp / "data" / "settings.json"), nullptr, false);
    ASSERT_TRUE(settings.is_object());
    const auto& entries = settings["entries"];
    ASSERT_TRUE(entries.contains("ShowLevel")) << settings.dump();
    std::string level;
    for (const auto& [type, value] : entries["ShowLevel"].items())
        if (value.is_string()) level = value.get<std::string>();
    EXPECT_EQ(level, "0") << entries["ShowLevel"].dump();

    // The offline-sell switch: the last offline-information request asks for selling.
    bool sell = false;
    int offline = 0;
    for (const auto& f : game.Received())
        if (f.id == kOfflineInfo) {
            Com::Message::C_OFFLINE_INFO m;
            ASSERT_TRUE(m.ParseFromArray(f.payload.data(), int(f.payload.size())));
            if (m.type() == 3) continue;  // the login data's own request at entry
            EXPECT_EQ(m.type(), 2);
            sell = m.selleqp();
            ++offline;
        }
    EXPECT_GE(offline, 1);
    EXPECT_TRUE(sell);

    // The feedback form as the service's multipart form, fields in order.
    const peers::ServicesStandIn::Request* upload = nullptr;
    const peers::ServicesStandIn::Request* list = nullptr;
    std::string paths;
    const auto requests = services.Requests();
    for (const auto& r : requests) {
        paths += r.method + " " + r.path + "\n";
        if (r.path == "/backstage/gameFeedback/insert") upload = &r;
        if (r.path == "/backstage/gameFeedback/getFeedbackUserList") list = &r;
    }
    ASSERT_NE(upload, nullptr) << paths;
    std::vector<std::string> names;
    for (const auto& p : upload->parts) names.push_back(p.name);
    EXPECT_EQ(names, (std::vector<std::string>{"playerid", "uid", "uname", "gameSite", "phoneNum", "qqNum",
                                               "questionType", "title", "context", "image"}));
    EXPECT_EQ(upload->Form("questionType"), "3");
    EXPECT_EQ(upload->Form("uname"), "英雄");
    EXPECT_NE(upload->Form("phoneNum").find("13800000000"), std::string::npos);
    EXPECT_NE(upload->Form("title").find("无法组队"), std::string::npos);
    EXPECT_GT(upload->Form("image").size(), 2u) << "the gallery picture, as JPEG";
    ASSERT_NE(list, nullptr) << paths;
    EXPECT_EQ(list->Form("uname"), "英雄");
    // The phone number reaches no log.
    EXPECT_EQ(err.find("13800000000"), std::string::npos);
    // The pause scheduled the notices on the Java side, the resume cancelled them.
    EXPECT_GE(resources->CountOf("/assetbundles_android/PushMesConfig.txt"), 1u);
    const size_t pause = err.find("==>PushMesManager==>arr_pushMesInfor.Length:2");
    ASSERT_NE(pause, std::string::npos) << err.substr(err.size() > 4000 ? err.size() - 4000 : 0);
    // Both notices, each the seconds until its next time; then the resume stops both alarms.
    const size_t first = err.find("==>MyProject==>int_id:70001", pause);
    const size_t second = err.find("==>MyProject==>int_id:70003", first);
    ASSERT_NE(second, std::string::npos) << err.substr(pause, 3000);
    const size_t scheduled = err.find("java: call NotificationMessageBySeconds", second);
    ASSERT_NE(scheduled, std::string::npos);
    const size_t stop = err.find("java: call StopAlarmById", scheduled);
    ASSERT_NE(stop, std::string::npos);
    EXPECT_NE(err.find("java: call StopAlarmById", stop + 1), std::string::npos);
    // The earlier question is shown in the list.
    EXPECT_NE(screens[4].find("2026-12-01"), std::string::npos) << screens[4];
    EXPECT_NE(screens[3].find("texture \"feedback\""), std::string::npos) << "the picked picture is shown: " << screens[3];
    // The picker answered the media provider's document; its row on the image table led to the file.
    const size_t media = err.find("HandleImageOnKikKat2");
    ASSERT_NE(media, std::string::npos);
    EXPECT_NE(err.find("GetImagePath4", media), std::string::npos);
    EXPECT_NE(err.find("OnActivityResult6", media), std::string::npos);
    // A finger on a tab lights its chosen look and puts out the one before; a ticked switch shows
    // its tick (the panel opens on the basic tab; then auto-play with offline selling ticked; then
    // the notice-push tab).
    auto lit = [](const std::string& screen, const std::string& toggle, const std::string& look,
                  const std::string& picture) {
        const std::string panel = e2e::Node(screen, "SettingPanel");
        return e2e::DrawsFrom(e2e::Node(e2e::Node(panel, toggle), look), picture, "Pad_SystemSet_Atlas");
    };
    EXPECT_TRUE(lit(screens[0], "Base", "Select", "select")) << screens[0];
    EXPECT_FALSE(lit(screens[0], "Guaji", "Select", "select")) << screens[0];
    EXPECT_TRUE(lit(screens[1], "Guaji", "Select", "select")) << screens[1];
    EXPECT_FALSE(lit(screens[1], "Base", "Select", "select")) << screens[1];
    EXPECT_TRUE(lit(screens[1], "offlineAutoSell", "Checkmark", "勾选")) << screens[1];
    // Every switch of the page shows its tick exactly while it is on.
    for (const char* name : {"AutoGuaji", "AutoSell", "autoHp", "autoRespawn", "offlineAutoSell"}) {
        const std::string own = e2e::Node(e2e::Node(screens[1], "SettingPanel"), name);
        ASSERT_FALSE(own.empty()) << name << "\n" << screens[1];
        EXPECT_EQ(lit(screens[1], name, "Checkmark", "勾选"), own.find("- toggle on") != std::string::npos)
            << name << "\n" << own;
    }
    EXPECT_TRUE(lit(screens[2], "NoticePush", "Select", "select")) << screens[2];
    EXPECT_FALSE(lit(screens[2], "Guaji", "Select", "select")) << screens[2];
    // The notice-push tab lists the resource server's notices, each switched on while untouched.
    for (const char* text : {"每日活动", "\"每日\"", "\"20:0:0\"", "世界首领", "\"周一,三\"", "\"12:30:0\""})
        EXPECT_NE(screens[2].find(text), std::string::npos) << text << "\n" << screens[2];
}

// The feedback form sent as it opened (its inputs still showing their prompts): the form says
// what it lacks in the middle of the screen, and nothing goes to the service.
TEST_F(SettingsRoad, AnUntouchedFeedbackFormSaysWhatItLacks) {
    std::string out, err;
    ASSERT_EQ(Run(&out, &err, "feedback_empty.txt"), 0) << err.substr(err.size() > 6000 ? err.size() - 6000 : 0);
    const auto screens = Screens(out);
    ASSERT_GE(screens.size(), 2u) << out.substr(0, 3000);
    EXPECT_NE(screens[0].find("label \"请输入标题\""), std::string::npos) << "the title input's prompt";
    EXPECT_NE(screens[1].find("请修改联系方式并填写标题和内容后再提交"), std::string::npos) << screens[1];
    for (const auto& r : services.Requests()) EXPECT_NE(r.path, "/backstage/gameFeedback/insert");
}

// The form with its phone and QQ inputs emptied and no picture: neither number goes as a field,
// the picture part still goes, empty, and the question type is the first one the form starts with.
TEST_F(SettingsRoad, AFeedbackWithoutNumbersOrPictureLeavesOutTheNumbersAndSendsAnEmptyPicture) {
    std::string out, err;
    ASSERT_EQ(Run(&out, &err, "feedback_bare.txt"), 0) << err.substr(err.size() > 6000 ? err.size() - 6000 : 0);
    const peers::ServicesStandIn::Request* upload = nullptr;
    const auto requests = services.Requests();
    for (const auto& r : requests)
        if (r.path == "/backstage/gameFeedback/insert") upload = &r;
    ASSERT_NE(upload, nullptr) << requests.size() << " requests";
    EXPECT_EQ(upload->method, "POST");
    std::vector<std::string> names;
    for (const auto& p : upload->parts) names.push_back(p.name);
    EXPECT_EQ(names, (std::vector<std::string>{"playerid", "uid", "uname", "gameSite", "questionType", "title", "context",
                                               "image"}));
    ASSERT_FALSE(upload->parts.empty());
    const peers::ServicesStandIn::Part& image = upload->parts.back();
    EXPECT_EQ(image.name, "image");
    EXPECT_TRUE(image.content.empty()) << image.content.size() << " bytes";
    EXPECT_FALSE(image.filename.empty()) << "a binary part, not a text field";
    EXPECT_EQ(upload->Form("questionType"), "1");
    EXPECT_EQ(upload->Form("title"), "掉线");
    EXPECT_EQ(upload->Form("context"), "进图后掉线");
    EXPECT_EQ(upload->Form("uname"), "英雄");
    EXPECT_EQ(err.find("data.Tex != null"), std::string::npos) << "no picture was encoded";
}

}  // namespace
