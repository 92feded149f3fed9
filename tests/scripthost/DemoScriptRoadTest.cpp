// End to end: the real game_client loads the package's signed demo script on its way to the
// login step; with another trusted key the same file is refused and the road is the same.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

struct RunResult {
    int code = -1;
    std::string dump;
    std::string log;
};

RunResult RunClient(const std::string& extra) {
    char tmpl[] = "/tmp/corv_hfroad_XXXXXX";
    if (!mkdtemp(tmpl)) return {};
    fs::path tmp = tmpl;
    std::ofstream(tmp / "road.txt") << "wait until scene LoginStep timeout 60\nwait frames 2\ndump\nquit\n";
    const std::string cmd = std::string(CORV_GAME_CLIENT) + " --data " + (tmp / "data").string() + " --package " +
                            CORV_PACKAGE_DIR + " --scene UpdateStep --virtual-time --input " + (tmp / "road.txt").string() +
                            " --screen " + (tmp / "dump.txt").string() + " " + extra + " 2> " + (tmp / "log.txt").string();
    RunResult r;
    r.code = std::system(cmd.c_str());
    auto slurp = [](const fs::path& p) {
        std::ifstream in(p);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    r.dump = slurp(tmp / "dump.txt");
    r.log = slurp(tmp / "log.txt");
    std::error_code ec;
    fs::remove_all(tmp, ec);
    return r;
}

TEST(DemoScriptRoad, TheSignedDemoScriptShowsItsVersionAndLabel) {
    RunResult r = RunClient("");
    ASSERT_EQ(r.code, 0) << r.log;
    EXPECT_NE(r.dump.find("scene LoginStep/"), std::string::npos);
    EXPECT_NE(r.dump.find("label \"Spt v0.9.1-demo hot-fix demo script loaded (script behaviour running)\""), std::string::npos) << r.dump;
    EXPECT_NE(r.log.find("ver 0.9.1-demo"), std::string::npos);
    EXPECT_NE(r.log.find("ILH in force"), std::string::npos);
    EXPECT_EQ(r.log.find("No ILH"), std::string::npos);
}

TEST(DemoScriptRoad, AnotherTrustedKeyRefusesTheFileAndStillReachesLogin) {
    RunResult r = RunClient(std::string("--hotfix-public-key ") + CORV_HF_OTHER_PUBLIC_KEY);
    ASSERT_EQ(r.code, 0) << r.log;
    EXPECT_NE(r.dump.find("scene LoginStep/"), std::string::npos);
    EXPECT_EQ(r.dump.find("Spt v0.9.1-demo"), std::string::npos);
    EXPECT_NE(r.log.find("ilh file error"), std::string::npos);
    EXPECT_NE(r.log.find("No ILH"), std::string::npos);
}

TEST(DemoScriptRoad, AnUnreadableKeyFileIsABadCommandLine) {
    RunResult r = RunClient("--hotfix-public-key /nonexistent/key.pem");
    EXPECT_NE(r.code, 0);
    EXPECT_NE(r.log.find("--hotfix-public-key"), std::string::npos);
}

}  // namespace
