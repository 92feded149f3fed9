// The real client from the update scene with the hot update on: a first install fetches the
// configuration, the version and the server list from the resource-server stand-in, asks for
// the download size, stores the files and the lists, and goes on to the login step; a second
// run fetches no file; a file that never matches its digest ends in the failure dialog.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "../e2e_login/ClientRunFixture.h"
#include "../package_atlases_check/ShippedAtlas.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/bundle/BundleWriter.h"
#include "engine/io/Digest.h"
#include "peers/gameserver/GameServerStandIn.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/resources/ResourceServerStandIn.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/role_records.pb.h"

namespace {

using e2e::Quoted;
using e2e::ReadFile;

namespace fs = std::filesystem;

void Write(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

std::vector<std::string> Screens(const std::string& out) {
    std::vector<std::string> screens;
    for (size_t at = out.find("=== screen"); at != std::string::npos;) {
        const size_t next = out.find("=== screen", at + 1);
        screens.push_back(out.substr(at, next == std::string::npos ? std::string::npos : next - at));
        at = next;
    }
    return screens;
}

class UpdateRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::Install(game, [] { return int64_t(1767225600000LL); });
        site = tmp / "site";
        // The package's copy names no address: the build's address setting is the server.
        Write(site / "Channels/normal/GameConfig.txt",
              R"({"assetIp":"@SELF@","assetVersion":"3","CheckName":"a,b","CheckServerIp":"127.0.0.1",)"
              R"("CheckServerPort":"1","CheckType":"1","CheckIp":"127.0.0.1"})");
        Write(site / "Channels/normal/Anouncement.txt", R"({"AnouncementUrl":"http://127.0.0.1/notice"})");
        Write(site / "version.txt", "3");
        files = {{"/update/a.corvpak", "first file bytes"}, {"/update/b b.corvpak", "second file, with a blank"}};
        WriteList({});
        server = std::make_unique<peers::ResourceServerStandIn>(site);
        ASSERT_GT(server->port(), 0);
    }

    // The server's list: the files above at priority 0, then the later sections' files.
    void WriteList(const std::vector<std::pair<std::string, std::string>>& sectionFiles) {
        std::string list = "filename,md5text,fileSize,priority\r\n";
        for (const auto& [name, bytes] : files) {
            Write(site / name.substr(1), bytes);
            list += name + "," + engine::digest::Md5Hex(std::string_view(bytes)) + "," +
                    std::to_string(bytes.size()) + ",0\n";
        }
        expectedList = list;
        for (const auto& [name, bytes] : sectionFiles) {
            Write(site / name.substr(1), bytes);
            list += name + "," + engine::digest::Md5Hex(std::string_view(bytes)) + "," +
                    std::to_string(bytes.size()) + ",1\n";
        }
        engine::BundleWriter w("rrall.corvpak");
        std::string error;
        ASSERT_TRUE(w.Add("rr.txt", engine::AssetKind::Text, engine::BundleWriter::Bytes(list.begin(), list.end()),
                          "rr", error))
            << error;
        w.SetMainAsset("rr");
        ASSERT_TRUE(w.WriteTo(site / "rrall.corvpak", error)) << error;
    }

    int Run(const std::string& script, std::string& out, std::string& err, const std::string& extra = {}) {
        const std::string settings = " --setting UpdateManager.EnableUpdateResource=True --setting AssetIp=" +
                                     server->HostPort() + " --screen " + Quoted(tmp / "out.txt") + extra;
        const std::string cmd = ClientCommand(script, settings) + " 2> " + Quoted(tmp / "err.txt") + " </dev/null";
        const int rc = std::system(cmd.c_str());
        out = ReadFile(tmp / "out.txt");
        err = ReadFile(tmp / "err.txt");
        return WEXITSTATUS(rc);
    }

    size_t FileRequests() const {
        size_t n = 0;
        for (const auto& p : server->Requests())
            if (p.find("/update/") != std::string::npos) ++n;
        return n;
    }

    fs::path Local() const { return tmp / "data" / "assetbundles_android"; }

    fs::path site;
    std::vector<std::pair<std::string, std::string>> files;
    std::string expectedList;
    std::unique_ptr<peers::ResourceServerStandIn> server;
};

TEST_F(UpdateRoad, FirstInstallDownloadsAndASecondRunFetchesNothing) {
    std::string out, err;
    ASSERT_EQ(Run("first_install.txt", out, err), 0) << err << "\n" << out;
    EXPECT_EQ(e2e::ReachFaults(err, "UpdateRoot"), "") << "the update dialog: controls a finger cannot use";
    EXPECT_NE(out.find("有资源需要更新，大小：0.00MB[-]"), std::string::npos) << out;
    EXPECT_EQ(server->CountOf("/assetbundles_android/Channels/normal/GameConfig.txt") >= 1, true);
    EXPECT_GE(server->CountOf("/assetbundles_android/version.txt"), 1u);
    EXPECT_GE(server->CountOf("/assetbundles_android/rrall.corvpak"), 1u);
    EXPECT_EQ(server->CountOf("/assetbundles_android/update/b%20b.corvpak") +
                  server->CountOf("/assetbundles_android/update/b b.corvpak"),
              1u);
    for (const auto& [name, bytes] : files) EXPECT_EQ(ReadFile(Local() / name.substr(1)), bytes) << name;
    EXPECT_EQ(ReadFile(Local() / "rr.dat"), expectedList);
    EXPECT_EQ(ReadFile(Local() / "version.txt"), "3");
    // After the preload the announcement address is fetched, then the login step follows.
    EXPECT_NE(err.find("AnouncementUrl===>>http://127.0.0.1/notice"), std::string::npos) << err;
    EXPECT_NE(out.find("LoginStep"), std::string::npos);

    const size_t before = FileRequests();
    ASSERT_EQ(before, files.size());
    ASSERT_EQ(Run("up_to_date.txt", out, err), 0) << err << "\n" << out;
    EXPECT_EQ(FileRequests(), before) << "the second run fetched a file";
    EXPECT_EQ(out.find("有资源需要更新"), std::string::npos);
    EXPECT_EQ(ReadFile(Local() / "rr.dat"), expectedList);
}

TEST_F(UpdateRoad, AFileThatNeverMatchesItsDigestIsNotStoredAndTheButtonRunsTheUpdateAgain) {
    server->faults().AddCorrupt("/assetbundles_android/update/a.corvpak");
    std::string out, err;
    ASSERT_EQ(Run("corrupt_file.txt", out, err), 0) << err << "\n" << out;
    EXPECT_NE(out.find("更新失败，请稍后重试"), std::string::npos) << out;
    // Four requests (three retries), none stored, no list line for it.
    EXPECT_EQ(server->CountOf("/assetbundles_android/update/a.corvpak"), 4u);
    EXPECT_FALSE(fs::exists(Local() / "update/a.corvpak"));
    EXPECT_EQ(ReadFile(Local() / "rr.dat").find("/update/a.corvpak"), std::string::npos);
    EXPECT_NE(err.find("MD5 mismatch"), std::string::npos) << err;
    // The button ran the update again: the configuration was asked for once more.
    EXPECT_GE(server->CountOf("/assetbundles_android/Channels/normal/GameConfig.txt"), 2u);
}

TEST_F(UpdateRoad, TheFailureButtonMovesToTheNextAddressOfThePackageConfiguration) {
    // A package whose configuration names three addresses: the root site (its first file
    // damaged) and two further sites with sound copies that name no address of their own.
    const fs::path pkg = tmp / "package";
    fs::copy(CORV_PACKAGE_DIR, pkg, fs::copy_options::recursive);
    fs::remove_all(pkg / "assetbundles_android" / "Channels");
    const std::string host = server->HostPort();
    Write(pkg / "assetbundles_android/Channels/normal/GameConfig.txt",
          R"({"assetIp":")" + host + R"(","assetIp2":")" + host + R"(/tlov_two","assetIp3":")" + host + R"(/tlov_three"})");
    for (const char* name : {"tlov_two", "tlov_three"}) {
        const fs::path other = tmp / name;
        fs::create_directories(other);
        fs::copy(site, other, fs::copy_options::recursive);
        Write(other / "Channels/normal/GameConfig.txt", R"({"assetVersion":"3"})");
        server->AddSite(name, other);
    }
    // Resources already at the server's version: no package seeding, so every run reads the
    // package's configuration again and follows the address index.
    Write(Local() / "version.txt", "3");
    server->faults().AddCorrupt("/assetbundles_android/update/a.corvpak");
    std::string out, err;
    ASSERT_EQ(Run("next_address.txt", out, err, " --package " + Quoted(pkg)), 0) << err << "\n" << out;
    EXPECT_NE(out.find("更新失败，请稍后重试"), std::string::npos) << out;
    EXPECT_EQ(server->CountOf("/assetbundles_android/update/a.corvpak"), 4u);
    EXPECT_EQ(server->CountOf("/tlov_two/assetbundles_android/update/a.corvpak"), 1u);
    EXPECT_GE(server->CountOf("/tlov_two/assetbundles_android/Channels/normal/GameConfig.txt"), 1u);
    EXPECT_EQ(server->CountOf("/tlov_three/assetbundles_android/Channels/normal/GameConfig.txt"), 0u);
    EXPECT_EQ(ReadFile(Local() / "update/a.corvpak"), files[0].second);
    EXPECT_EQ(ReadFile(Local() / "rr.dat"), expectedList);
}

TEST_F(UpdateRoad, WithDownloadsBySectionTheMapShowsTheResourcePanelOverTheBackgroundDownload) {
    // Two files of the next section: the first arrives, the second is never found, so the run
    // stops there and the panel stays on one of two.
    WriteList({{"/section/c.corvpak", "third file"}, {"/section/d.corvpak", "fourth file"}});
    std::string error;
    ASSERT_TRUE(server->faults().AddFail("/assetbundles_android/section/d.corvpak=404", error)) << error;
    std::string out, err;
    ASSERT_EQ(Run("resource_panel.txt", out, err, " --setting UpdateManager.EnableDynamicDownloadResFile=True"), 0)
        << err << "\n" << out;
    // The first install fetched only the files of priority 0.
    EXPECT_EQ(ReadFile(Local() / "update/a.corvpak"), files[0].second);
    EXPECT_EQ(server->CountOf("/assetbundles_android/section/c.corvpak"), 1u);
    EXPECT_EQ(ReadFile(Local() / "section/c.corvpak"), "third file");
    const auto dumps = Screens(out);
    ASSERT_GE(dumps.size(), 3u) << out;
    // The icon in the map, then the window with its captions, the file count of the run (the
    // missing file counts as tried) and the percentage; the pause button pauses.
    EXPECT_NE(dumps[0].find("BTLoad"), std::string::npos) << dumps[0];
    EXPECT_EQ(dumps[0].find("资源下载"), std::string::npos) << "the window opens from the icon";
    EXPECT_NE(dumps[1].find("资源下载"), std::string::npos) << dumps[1];
    EXPECT_NE(dumps[1].find("WiFi网络"), std::string::npos) << dumps[1];
    EXPECT_NE(dumps[1].find("2/2"), std::string::npos) << dumps[1];
    EXPECT_NE(dumps[1].find("100.0%"), std::string::npos) << dumps[1];
    EXPECT_NE(dumps[1].find("暂停下载"), std::string::npos) << dumps[1];
    EXPECT_EQ(dumps[1].find("下载已暂停"), std::string::npos) << dumps[1];
    EXPECT_NE(dumps[2].find("下载已暂停"), std::string::npos) << dumps[2];
    EXPECT_NE(dumps[2].find("开始下载"), std::string::npos) << dumps[2];
}

// Downloads by section with the role's model in a later section: the package lacks the model's
// bundle, the role step asks the bundle manager for it, the second download fetches it once
// and the preview shows the model.
TEST_F(UpdateRoad, ARoleModelOfALaterSectionIsFetchedForTheRoleStep) {
    constexpr int32_t kUserLogin = 1031, kUserLoginReply = 1032;
    game.OnFrame(kUserLogin, [](peers::GameServerStandIn& s, const peers::GameServerStandIn::Frame&) {
        Com::Message::S_USER_LOGIN_NEW reply;
        reply.set_userid(peers::LoginSession::kUserId);
        reply.set_connectionflag(3);
        auto* r = reply.add_rolelist();
        r->set_playerid(int32_t(peers::LoginSession::kPlayerId));
        r->set_name("无相");
        r->set_level(12);
        r->set_career(1);
        r->set_gender(0);
        s.SendMessage(kUserLoginReply, reply);
    });
    const fs::path package = tmp / "package";
    fs::copy(CORV_PACKAGE_DIR, package, fs::copy_options::recursive);
    const std::string model = "character/role_1_0.prefab.corvpak";  // model 4: career 1, sex 0
    const std::string bytes = ReadFile(package / "assetbundles_android" / model);
    ASSERT_FALSE(bytes.empty());
    ASSERT_TRUE(fs::remove(package / "assetbundles_android" / model));
    // The package's own list names it no more: the first install does not take it as on the device.
    const fs::path listFile = package / "assetbundles_android" / "rrlocal.corvpak";
    std::string list;
    {
        auto bundle = engine::AssetBundle::LoadFromFile(listFile.string());
        ASSERT_TRUE(bundle);
        engine::AssetPtr text = bundle->LoadAsset("rr", engine::AssetKind::Text);
        ASSERT_TRUE(text);
        list.assign(text->bytes().begin(), text->bytes().end());
        bundle->Unload(true);
    }
    const size_t at = list.find("/" + model + ",");
    ASSERT_NE(at, std::string::npos) << list;
    list.erase(at, list.find('\n', at) + 1 - at);
    engine::BundleWriter w("rrlocal.corvpak");
    std::string error;
    ASSERT_TRUE(w.Add("rr.txt", engine::AssetKind::Text, engine::BundleWriter::Bytes(list.begin(), list.end()), "rr",
                      error))
        << error;
    w.SetMainAsset("rr");
    ASSERT_TRUE(w.WriteTo(listFile, error)) << error;
    WriteList({{"/" + model, bytes}});
    std::string out, err;
    ASSERT_EQ(Run("role_model_section.txt", out, err,
                  " --setting UpdateManager.EnableDynamicDownloadResFile=True --package " + Quoted(package)),
              0)
        << err << "\n" << out;
    const auto dumps = Screens(out);
    ASSERT_GE(dumps.size(), 1u) << out;
    EXPECT_NE(dumps.back().find("preview model 4 \""), std::string::npos) << dumps.back();
    EXPECT_EQ(dumps.back().find("preview model 4 missing"), std::string::npos) << dumps.back();
    EXPECT_EQ(server->CountOf("/assetbundles_android/" + model), 1u);
    EXPECT_EQ(ReadFile(Local() / model), bytes) << "the fetched bundle is kept";
}

// The download-size question as a player meets it: the dialog's background, its backdrop and its
// button each show a picture their atlas holds, and the backdrop keeps a finger off the screen
// behind.
TEST_F(UpdateRoad, TheUpdateDialogIsDrawnFromTheScenesAtlasOverItsBackdrop) {
    std::string out, err;
    ASSERT_EQ(Run("dialog_drawn.txt", out, err), 0) << err << "\n" << out;
    const std::vector<std::string> dumps = Screens(out);
    ASSERT_GE(dumps.size(), 1u) << out;
    const std::string dialog = e2e::Node(dumps[0], "Dialog");
    ASSERT_FALSE(dialog.empty()) << dumps[0];
    shipped_atlas::Atlases atlases(fs::path(CORV_PACKAGE_DIR) / "assetbundles_android");
    for (const char* part : {"Mask", "Confirm"}) {
        const std::string node = e2e::Node(dialog, part);
        ASSERT_FALSE(node.empty()) << part << "\n" << dialog;
        EXPECT_NE(node.find("- sprite \""), std::string::npos) << part << "\n" << node;
    }
    EXPECT_NE(dialog.find("- sprite \"bg\" atlas=UpdateStep_Atlas"), std::string::npos) << dialog;
    EXPECT_NE(dialog.find("- sprite \"btn\" atlas=UpdateStep_Atlas"), std::string::npos) << dialog;
    EXPECT_NE(dialog.find("- sprite \"mask\" atlas=UpdateStep_Atlas"), std::string::npos) << dialog;
    const std::vector<std::string> undrawn = shipped_atlas::Undrawn(dialog, atlases);
    EXPECT_TRUE(undrawn.empty()) << testing::PrintToString(undrawn) << "\n" << dialog;
    EXPECT_EQ(err.find("reaches it through UpdateRoot/Dialog"), std::string::npos) << err;
    EXPECT_NE(out.find("LoginStep"), std::string::npos) << "the button still answers";
}

}  // namespace
