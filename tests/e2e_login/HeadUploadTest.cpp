// The head picture road in the built game_client: a VIP role in the first map opens the settings
// panel's head page, the album button opens the picker, the scripted pick of a gallery picture is
// prepared with its preview, the upload press posts it (role id, game site, the circle-cut PNG and
// its length) to the back-stage stand-in, whose stored picture comes back into the preview and is
// put on through C_USE_HEADSHOW.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <httplib.h>

#include "ClientRunFixture.h"
#include "engine/asset/Texture2D.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/services/ServicesStandIn.h"
#include "protocol/proto/player.pb.h"

namespace {

namespace fs = std::filesystem;

constexpr int32_t kUseHeadShow = 13000;

// A picture with a pattern that no encoder squeezes into a few bytes.
std::string PatternPng(const std::string& name, uint32_t w, uint32_t h, uint32_t seed) {
    engine::Texture2D pic(name, w, h);
    uint32_t s = seed;
    for (uint32_t y = 0; y < h; ++y)
        for (uint32_t x = 0; x < w; ++x) {
            s = s * 1103515245u + 12345u;
            pic.SetPixel(x, y, {uint8_t(x * 2 + (s >> 24) % 16), uint8_t(y * 3), uint8_t(s >> 16), 255});
        }
    const auto png = pic.EncodeToPNG();
    return std::string(png.begin(), png.end());
}

class HeadUpload : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginRoleExtras vip;
        vip.vipLevel = 3;
        peers::LoginSession::Install(game, [] { return int64_t(1767225600000LL); }, vip);
        auto entry = peers::LoginServiceStandIn::ServerEntry(1, 1, "一区", "测试服", 1767225600, 1, "127.0.0.1", game.port());
        entry["backstageIP"] = "127.0.0.1";
        entry["backstagePort"] = services.port();
        entry["backstageName"] = "backstage";
        login->SetServers(nlohmann::json::array({entry}));
        stored = PatternPng("stored", 72, 72, 7);
        services.SetUploadReply(stored);
        fs::create_directories(tmp / "data" / "gallery");
        std::ofstream(tmp / "data" / "gallery" / "portrait.png", std::ios::binary) << PatternPng("portrait", 96, 80, 3);
    }
    // The edge lengths of the prepared picture, "" when there is none.
    std::string PreparedSize() const {
        std::ifstream in(tmp / "data" / "Image" / "Temp.png", std::ios::binary);
        const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        engine::Texture2D prepared("prepared");
        if (bytes.empty() || !prepared.LoadImage(bytes)) return "";
        return std::to_string(prepared.width()) + "x" + std::to_string(prepared.height());
    }
    peers::ServicesStandIn services;
    std::string stored;
};

TEST_F(HeadUpload, PickedPictureReachesTheBackStageAndTheStoredOneIsShown) {
    ASSERT_GT(stored.size(), 1024u) << "the stored picture must count as a successful upload";
    std::string out, err;
    ASSERT_EQ(RunClient("head_upload.txt", &out, &err, "--log-level debug"), 0)
        << err.substr(err.size() > 6000 ? err.size() - 6000 : 0) << "\n" << out.substr(0, 3000);
    const auto screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 3u) << out.substr(0, 3000);

    // The first press shows the notice; its confirmation had no prepared picture to send.
    EXPECT_NE(screens[0].find("UseTipPanel"), std::string::npos) << screens[0];
    // The pick was prepared in the data folder and shown in the preview.
    EXPECT_TRUE(fs::is_regular_file(tmp / "data" / "Image" / "Temp.png"));
    // The picker answered the media provider's document; its image row led to the gallery picture.
    EXPECT_NE(err.find("picked content://com.android.providers.media.documents/document/image%3A1 at SDK level 29"),
              std::string::npos);
    EXPECT_EQ(PreparedSize(), "96x80");
    EXPECT_EQ(err.find("has no file path"), std::string::npos);
    EXPECT_NE(screens[1].find("texture \"headselect\""), std::string::npos) << screens[1];

    // Exactly one upload, its form in order: the role's id, the game site, the PNG and its length.
    std::vector<peers::ServicesStandIn::Request> uploads;
    std::string paths;
    for (const auto& r : services.Requests()) {
        paths += r.method + " " + r.path + "\n";
        if (r.path == "/backstage/upload/playerUpload") uploads.push_back(r);
    }
    ASSERT_EQ(uploads.size(), 1u) << paths;
    const auto& up = uploads[0];
    EXPECT_EQ(up.method, "POST");
    std::vector<std::string> names;
    for (const auto& p : up.parts) names.push_back(p.name);
    EXPECT_EQ(names, (std::vector<std::string>{"uid", "gameSite", "image", "length"}));
    EXPECT_EQ(up.Form("uid"), std::to_string(peers::LoginSession::kPlayerId));
    EXPECT_EQ(up.Form("gameSite"), "site1");
    const std::string image = up.Form("image");
    EXPECT_EQ(up.Form("length"), std::to_string(image.size()));
    // The controller's edge-sized, circle-cut picture: transparent corners, the middle kept.
    engine::Texture2D sent("sent");
    ASSERT_TRUE(sent.LoadImage(std::vector<uint8_t>(image.begin(), image.end())));
    EXPECT_EQ(sent.width(), 64u);
    EXPECT_EQ(sent.height(), 64u);
    EXPECT_EQ(sent.GetPixel(0, 0).a, 0);
    EXPECT_EQ(sent.GetPixel(63, 63).a, 0);
    EXPECT_EQ(sent.GetPixel(32, 32).a, 255);

    // The stored picture replaced the preview and the custom head was put on.
    EXPECT_NE(screens[2].find("texture \"customhead\""), std::string::npos) << screens[2];
    int worn = 0;
    for (const auto& f : game.Received())
        if (f.id == kUseHeadShow) {
            Com::Message::C_USE_HEADSHOW m;
            ASSERT_TRUE(m.ParseFromArray(f.payload.data(), int(f.payload.size())));
            EXPECT_EQ(m.headshowid(), 0);
            EXPECT_EQ(m.type(), 0);
            EXPECT_EQ(m.playercustomheadshow(), 1);
            ++worn;
        }
    EXPECT_EQ(worn, 1);
    // The album press before the notice asked nothing of the phone; the one after it opened the picker once.
    size_t album = 0, listeners = 0;
    for (size_t at = err.find("SelectPic start"); at != std::string::npos; at = err.find("SelectPic start", at + 1)) ++album;
    for (size_t at = err.find("java: call setListener"); at != std::string::npos;
         at = err.find("java: call setListener", at + 1))
        ++listeners;
    EXPECT_EQ(album, 2u);
    EXPECT_EQ(listeners, 1u);
    EXPECT_EQ(err.find("Upload Error"), std::string::npos) << err.substr(err.size() > 4000 ? err.size() - 4000 : 0);
}

// An Android 4.3 phone (level 18): the picker answers the image table's row itself, which is
// looked up directly; the picture is prepared, shown and sent the same way.
TEST_F(HeadUpload, AnOlderPhonesPickIsLookedUpInItsOwnAddress) {
    setenv("CORV_DEVICE", "os=Android OS 4.3 / API-18", 1);
    std::string out, err;
    const int rc = RunClient("head_upload.txt", &out, &err, "--log-level debug");
    unsetenv("CORV_DEVICE");
    ASSERT_EQ(rc, 0) << err.substr(err.size() > 6000 ? err.size() - 6000 : 0);
    const auto screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 3u) << out.substr(0, 3000);
    EXPECT_NE(err.find("picked content://media/external/images/media/1 at SDK level 18"), std::string::npos);
    EXPECT_EQ(PreparedSize(), "96x80");
    EXPECT_NE(screens[1].find("texture \"headselect\""), std::string::npos) << screens[1];
    EXPECT_NE(screens[2].find("texture \"customhead\""), std::string::npos) << screens[2];
    EXPECT_EQ(err.find("has no file path"), std::string::npos);
}

// The server entry as the login stand-in lists it, with its own back-stage address: the head
// page takes it, and the upload reaches that back stage, which stores the picture and answers it.
class HeadUploadListedBackstage : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginRoleExtras vip;
        vip.vipLevel = 3;
        peers::LoginSession::Install(game, [] { return int64_t(1767225600000LL); }, vip);
        fs::create_directories(tmp / "data" / "gallery");
        std::ofstream(tmp / "data" / "gallery" / "portrait.png", std::ios::binary) << PatternPng("portrait", 96, 80, 3);
    }
};

TEST_F(HeadUploadListedBackstage, TheListedBackStageTakesTheUploadAndAnswersThePicture) {
    std::string out, err;
    ASSERT_EQ(RunClient("head_upload.txt", &out, &err, "--log-level debug"), 0)
        << err.substr(err.size() > 6000 ? err.size() - 6000 : 0) << "\n" << out.substr(0, 3000);
    const auto screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 3u) << out.substr(0, 3000);
    EXPECT_EQ(err.find("back-stage address is refused"), std::string::npos) << err.substr(0, 4000);
    std::vector<peers::LoginServiceStandIn::Request> uploads;
    for (const auto& r : login->Requests())
        if (r.path == "/backstage/upload/playerUpload") uploads.push_back(r);
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(uploads[0].Field("uid"), std::to_string(peers::LoginSession::kPlayerId));
    EXPECT_EQ(uploads[0].Field("gameSite"), "site1");
    EXPECT_NE(uploads[0].Field("length"), "");
    // The picture it stored came back into the preview.
    EXPECT_NE(screens[2].find("texture \"customhead\""), std::string::npos) << screens[2];
    EXPECT_EQ(err.find("Upload Error"), std::string::npos) << err.substr(err.size() > 4000 ? err.size() - 4000 : 0);
}

// The login stand-in's back stage by itself: an entry without a back stage of its own is listed
// with this one's, an entry with one keeps it; a picture uploaded for a role is what a download
// for that role answers, and a role without one gets 404.
TEST(LoginBackstage, AnUploadedPictureIsWhatTheDownloadAnswers) {
    peers::LoginServiceStandIn service(CORV_LOGIN_CERT_FILE, CORV_LOGIN_KEY_FILE);
    service.AddAccount({"player01", "pw-123456", 1, 0, {1}});
    auto own = peers::LoginServiceStandIn::ServerEntry(2, 1, "一区", "二服", 1767225600, 1, "127.0.0.1", 7000);
    own["backstageIP"] = "10.0.0.5";
    service.SetServers(nlohmann::json::array(
        {peers::LoginServiceStandIn::ServerEntry(1, 1, "一区", "测试服", 1767225600, 1, "127.0.0.1", 7000), own}));
    const nlohmann::json list = service.Reply("/login", {{"username", "player01"}, {"password", "pw-123456"}})["gameConfigList"];
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].value("backstageIP", ""), "127.0.0.1");
    EXPECT_EQ(list[0].value("backstagePort", 0), service.backstagePort());
    EXPECT_EQ(list[0].value("backstageName", ""), "backstage");
    EXPECT_EQ(list[1].value("backstageIP", ""), "10.0.0.5");

    httplib::Client back("127.0.0.1", service.backstagePort());
    const auto download = [&](const char* uid) {
        return back.Post("/backstage/upload/playerDownload", httplib::Params{{"uid", uid}, {"gameSite", "site1"}});
    };
    auto none = download("5");
    ASSERT_TRUE(none);
    EXPECT_EQ(none->status, 404);
    httplib::MultipartFormDataItems form = {{"uid", "5", "", ""}, {"gameSite", "site1", "", ""},
                                            {"image", "PICTURE-BYTES", "head.png", "image/png"}, {"length", "13", "", ""}};
    auto stored = back.Post("/backstage/upload/playerUpload", form);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->status, 200);
    EXPECT_EQ(stored->body, "PICTURE-BYTES");
    auto again = download("5");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->status, 200);
    EXPECT_EQ(again->body, "PICTURE-BYTES");
    auto other = download("6");
    ASSERT_TRUE(other);
    EXPECT_EQ(other->status, 404);
}

}  // namespace
