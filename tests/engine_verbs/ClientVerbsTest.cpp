/*
 * Starts the game client as a child process with a script file and judges it from outside, by exit
 * code, standard output and standard error. Each test gets its own temporary directory for the
 * client's data and the error file, removed afterwards.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string Quoted(const fs::path& p) { return "'" + p.string() + "'"; }

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The real game_client on the small end-to-end package, driven by a script of this folder.
class ClientVerbs : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fs::exists(CORV_GAME_CLIENT));
        // mkdtemp writes the final name over the X's, so this must be a writable array.
        char tmpl[] = "/tmp/corv_verbs_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        tmp = tmpl;
    }
    void TearDown() override { fs::remove_all(tmp); }

    int Run(const std::string& script, std::string& out, std::string& err) {
        fs::path errFile = tmp / "stderr.txt";
        // popen reads one stream, so standard error goes to a file.
        std::string cmd = Quoted(CORV_GAME_CLIENT) + " --data " + Quoted(tmp / "data") + " --package " +
                          Quoted(CORV_E2E_PACKAGE) + " --input " + Quoted(fs::path(CORV_VERBS_DIR) / "scripts" / script) +
                          " --screen - --virtual-time --frames 600 </dev/null 2>" + Quoted(errFile);
        FILE* p = popen(cmd.c_str(), "r");
        if (!p) return -1;
        std::array<char, 4096> buf;
        size_t n;
        while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) out.append(buf.data(), n);
        // Waits for the client to exit, so the error file is complete when it is read.
        int status = pclose(p);
        err = ReadFile(errFile);
        // A client ended by a signal gives -1, which no exit code can equal.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    fs::path tmp;
};

TEST_F(ClientVerbs, EveryNewVerbRunsInTheClient) {
    std::string out, err;
    EXPECT_EQ(Run("verbs.txt", out, err), 0) << err;
    EXPECT_EQ(err.find("[Error]"), std::string::npos) << err;
    EXPECT_NE(out.find("=== screen"), std::string::npos) << out;
}

TEST_F(ClientVerbs, UiOpenWithoutTheUiManagerFailsClearly) {
    std::string out, err;
    EXPECT_NE(Run("ui_open_early.txt", out, err), 0);
    // A crash would also give a nonzero result; the message proves the intended failure.
    EXPECT_NE(err.find("ui open: the UI manager is not up yet"), std::string::npos) << err;
}

}  // namespace
