// The real client from the update scene: the preload's steps in order, the language database
// and the config tables in use, the map scene before the login step; a preload that cannot
// finish shows the load-error dialog instead of waiting.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <cstdio>
#include <string>
#include <vector>

#include "../e2e_login/ClientRunFixture.h"
#include "peers/gameserver/LoginSession.h"

namespace {

using e2e::Quoted;
using e2e::ReadFile;

namespace fs = std::filesystem;

// The demo's loading tips (t_base_loading_tips).
constexpr const char* kLoadingTips[] = {"组队挑战副本", "每日任务每天凌晨刷新", "背包满了就无法拾取"};

class PreloadRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::Install(game, [] { return int64_t(1767225600000LL); });
    }
    int Run(const std::string& script, std::string& out, std::string& err) {
        const std::string cmd = ClientCommand(script, "--screen " + Quoted(tmp / "out.txt")) + " 2> " + Quoted(tmp / "err.txt") + " </dev/null";
        const int rc = std::system(cmd.c_str());
        out = ReadFile(tmp / "out.txt");
        err = ReadFile(tmp / "err.txt");
        return WEXITSTATUS(rc);
    }
};

TEST_F(PreloadRoad, StepsInOrderLanguageAndConfigInUseMapBeforeLogin) {
    std::string out, err;
    ASSERT_EQ(Run("preload_login.txt", out, err), 0) << err << "\n" << out;
    const std::vector<std::string> order = {
        "StartPreloadObject Start Time = ",
        "-----------> DownLoadDatabase :",
        "shader variants \"commonvariants\" warmed up",
        " shader warm end ",
        "PreLoad Shader End ",
        "-----------> PreloadUIPrefabWhenEnableMutiLanguage  Done!",
        "----------->Start PreloadDynamicUI",
        "-----------> LoadMapScene Done",
        "PreloadObjects end Time = ",
    };
    size_t at = 0;
    for (const auto& line : order) {
        const size_t found = err.find(line, at);
        ASSERT_NE(found, std::string::npos) << "missing or out of order: " << line << "\n" << err;
        at = found;
    }
    EXPECT_EQ(err.find("data base is load failed"), std::string::npos) << err;
    EXPECT_EQ(err.find("no fetcher"), std::string::npos) << err;
    EXPECT_EQ(err.find("preload cannot finish"), std::string::npos) << err;
    // The server's state text comes from the database bundle's language table.
    EXPECT_NE(out.find("流畅"), std::string::npos) << out;
    // A loading tip of the config tables while the role step loads.
    const bool tip = std::any_of(std::begin(kLoadingTips), std::end(kLoadingTips),
                                 [&](const char* t) { return out.find(t) != std::string::npos; });
    EXPECT_TRUE(tip) << out;
    // The loading screen's picture is a dynamic UI copy: one entity, its bundle held by the
    // bundle manager while the screen shows it.
    const size_t shown = out.find("texture \"loading0\"");
    ASSERT_NE(shown, std::string::npos) << out;
    const size_t end = out.find("=== end ===", shown);
    const std::string screen = out.substr(shown, end - shown);
    EXPECT_NE(screen.find("bundle texture/loading0.corvpak refs 1"), std::string::npos) << screen;
    EXPECT_NE(screen.find("copy loading0 users "), std::string::npos) << screen;
    EXPECT_EQ(out.find(" no entity"), std::string::npos) << out;
}

TEST_F(PreloadRoad, ADatabaseThatDoesNotOpenShowsTheLoadErrorDialog) {
    fs::create_directories(tmp / "data" / "assetbundles_android" / "texture");
    std::FILE* f = std::fopen((tmp / "data" / "assetbundles_android" / "texture" / "database.corvpak").c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs("not a bundle", f);
    std::fclose(f);
    std::string out, err;
    ASSERT_EQ(Run("preload_fails.txt", out, err), 0) << err << "\n" << out;
    EXPECT_NE(err.find("preload cannot finish: the language database did not load"), std::string::npos) << err;
    EXPECT_EQ(err.find("PreloadObjects end Time"), std::string::npos);
}

}  // namespace

namespace {

TEST_F(PreloadRoad, RepairAsksTwiceAndKeepsTheListWithTheUpdateSwitchesOff) {
    fs::create_directories(tmp / "data" / "assetbundles_android");
    {
        std::FILE* f = std::fopen((tmp / "data" / "assetbundles_android" / "rr.dat").c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fputs("filename,md5text,fileSize\n", f);
        std::fclose(f);
    }
    std::string out, err;
    ASSERT_EQ(Run("repair.txt", out, err), 0) << err << "\n" << out;
    EXPECT_NE(out.find("修复资源"), std::string::npos) << out;
    // The dialog's own controls take a finger; the form beside it lies under its backdrop.
    EXPECT_EQ(e2e::ReachFaults(err, "UI Root/LoginPanel/Repair"), "") << "the repair dialog: controls a finger cannot use";
    for (const char* covered : {"login/BtnLogin", "login/Account", "tabs/tog_reg"})
        EXPECT_NE(err.find(std::string("aim: UI Root/LoginPanel/") + covered +
                           ": under the modal mask UI Root/LoginPanel/Repair/Mask"),
                  std::string::npos)
            << covered << "\n" << err;
    // A finger on the register tab's spot left the login form and the dialog as they were.
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 1u) << out;
    EXPECT_FALSE(e2e::Node(screens[0], "Repair").empty()) << screens[0];
    EXPECT_TRUE(e2e::Node(screens[0], "reg").empty()) << screens[0];
    EXPECT_NE(out.find("将删除本地资源列表并重新检查，确定修复吗？"), std::string::npos) << out;
    EXPECT_NE(err.find("Repair-->OnClickConfirm() 分包状态有误===>EnableUpdateResource:False"), std::string::npos) << err;
    EXPECT_TRUE(fs::exists(tmp / "data" / "assetbundles_android" / "rr.dat"));
}

}  // namespace

namespace {

TEST_F(PreloadRoad, GoingBackFromTheLoadErrorRunsTheUpdateSceneAndThePreloadAgain) {
    fs::create_directories(tmp / "data" / "assetbundles_android" / "texture");
    std::FILE* f = std::fopen((tmp / "data" / "assetbundles_android" / "texture" / "database.corvpak").c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs("not a bundle", f);
    std::fclose(f);
    std::string out, err;
    ASSERT_EQ(Run("preload_retry.txt", out, err), 0) << err << "\n" << out;
    EXPECT_EQ(e2e::ReachFaults(err, "LoadingPad(Clone)"), "") << "the load-error dialog: controls a finger cannot use";
    size_t starts = 0;
    for (size_t at = err.find("StartPreloadObject Start Time"); at != std::string::npos;
         at = err.find("StartPreloadObject Start Time", at + 1))
        ++starts;
    EXPECT_EQ(starts, 2u) << err;
}

}  // namespace

namespace {

// The "bundle ..." lines of each screen dump in the output, in order.
std::vector<std::vector<std::string>> BundleLinesPerDump(const std::string& out) {
    std::vector<std::vector<std::string>> dumps;
    size_t at = 0;
    while (true) {
        const size_t start = out.find("=== screen frame=", at);
        if (start == std::string::npos) break;
        const size_t end = out.find("=== end ===", start);
        const std::string dump = out.substr(start, end == std::string::npos ? std::string::npos : end - start);
        std::vector<std::string> lines;
        size_t line = 0;
        while (line < dump.size()) {
            size_t eol = dump.find('\n', line);
            if (eol == std::string::npos) eol = dump.size();
            std::string text = dump.substr(line, eol - line);
            const size_t first = text.find_first_not_of(" -");
            if (first != std::string::npos && text.compare(first, 7, "bundle ") == 0) lines.push_back(text.substr(first));
            line = eol + 1;
        }
        dumps.push_back(std::move(lines));
        if (end == std::string::npos) break;
        at = end;
    }
    return dumps;
}

TEST_F(PreloadRoad, AfterGoingBackOnlyPersistentBundlesStayOpen) {
    // A config table that does not read: the preload reports it and goes on to its end.
    const fs::path res = tmp / "data" / "assetbundles_android" / "svrconfig" / "res";
    fs::create_directories(res);
    std::FILE* f = std::fopen((res / "t_base_headshow.res").c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs("not a table", f);
    std::fclose(f);
    std::string out, err;
    ASSERT_EQ(Run("preload_back.txt", out, err), 0) << err << "\n" << out;
    const auto dumps = BundleLinesPerDump(out);
    ASSERT_GE(dumps.size(), 2u) << out;
    auto held = [](const std::vector<std::string>& lines) {
        return std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return !l.ends_with(" persistent"); });
    };
    // The first run holds a bundle of its own (the warmed-up shader variants) ...
    EXPECT_GT(held(dumps[0]), 0) << out;
    // ... which the way back closes: the second run finds only what stays for good.
    EXPECT_EQ(held(dumps[1]), 0) << out;
    EXPECT_NE(err.find("preload cannot finish: config tables failed to load"), std::string::npos) << err;
}

}  // namespace
