/*
 * Runs the built game client as a child process and checks its exit code, standard output and log
 * against golden files and expected fragments. The fixture gives a test a fresh temporary folder,
 * and Start turns an argument string into a shell command, waits for the client to end and hands
 * back what it printed. Most checks use a virtual clock, so frame numbers and times in the screens
 * can be compared as exact text; the last test measures real time instead.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

fs::path SourceDir() { return CORV_E2E_DIR; }
fs::path Client() { return CORV_GAME_CLIENT; }

// Single quotes keep spaces and shell characters in the path literal; the path itself must not
// hold a single quote.
std::string Quoted(const fs::path& p) { return "'" + p.string() + "'"; }

// A file that cannot be opened reads as an empty string, so a missing golden file shows up as a
// text mismatch.
std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

struct RunResult {
    // Stays -1 when the pipe could not be opened, so a run that never started cannot pass for exit
    // code 0.
    int code = -1;
    std::string out, err;
};

class ClientRun : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fs::exists(Client())) << Client();
        // mkdtemp overwrites the X's in place, so the template has to be a writable array.
        char tmpl[] = "/tmp/corv_e2e_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        tmp = tmpl;
    }
    void TearDown() override { fs::remove_all(tmp); }

    // Runs the client with args (shell words) and optional standard input text.
    RunResult Start(const std::string& args, const std::string& stdinText = "") {
        // Runs within one test reuse these names and overwrite them, while the data folder carries
        // over from run to run.
        fs::path errFile = tmp / "stderr.txt", inFile = tmp / "stdin.txt";
        // The temporary stream is flushed and closed at the end of this statement, before the
        // client starts. With no text the file is empty, so the client meets end of input at once
        // instead of waiting on a terminal.
        std::ofstream(inFile, std::ios::binary) << stdinText;
        // args goes in unquoted so that the shell splits it into words; callers quote any path in
        // it themselves.
        std::string cmd = Quoted(Client()) + " --data " + Quoted(tmp / "data") + " --package " +
                          Quoted(SourceDir() / "package") + " " + args + " <" + Quoted(inFile) + " 2>" +
                          Quoted(errFile);
        RunResult r;
        // The pipe carries standard output alone. The log goes to a file, so a long log cannot
        // fill a second pipe and stall the client while this loop reads.
        FILE* p = popen(cmd.c_str(), "r");
        if (!p) return r;
        std::array<char, 4096> buf;
        size_t n;
        while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) r.out.append(buf.data(), n);
        // Waits for the command to end, so the error file is complete when it is read below.
        int status = pclose(p);
        r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        r.err = ReadFile(errFile);
        return r;
    }
    // Already quoted, ready to be pasted into the args of Start.
    std::string Script(const std::string& name) { return Quoted(SourceDir() / "scripts" / name); }

    fs::path tmp;
};

TEST_F(ClientRun, SessionPrintsTheGoldenScreens) {
    RunResult r = Start("--input " + Script("session.txt") + " --screen - --screen-all --virtual-time --frames 1000");
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, ReadFile(SourceDir() / "golden/session.txt")) << r.err;
    EXPECT_EQ(r.err.find("[Error]"), std::string::npos) << r.err;

    // The same screens into a file, and the same again on a second run.
    RunResult f = Start("--input " + Script("session.txt") + " --screen " + Quoted(tmp / "screen.txt") +
                  " --screen-all --virtual-time");
    EXPECT_EQ(f.code, 0) << f.err;
    EXPECT_EQ(f.out, "");
    // The second run starts with the data folder the first one used, so anything stored there must
    // not change the screens.
    EXPECT_EQ(ReadFile(tmp / "screen.txt"), r.out);
}

TEST_F(ClientRun, TypingIntoAWidgetByPathShowsInTheScreen) {
    RunResult r = Start("--scene Login --input " + Script("login.txt") + " --screen - --virtual-time");
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, ReadFile(SourceDir() / "golden/login.txt")) << r.err;
}

TEST_F(ClientRun, ScreenGeometryAddsTheValuesThatDifferAndLeavesTheRest) {
    RunResult r = Start("--scene Login --input " + Script("login.txt") + " --screen - --screen-geometry --virtual-time");
    EXPECT_EQ(r.code, 0) << r.err;
    // The indentation is part of the match: the geometry line has to sit under Title, right after
    // its label.
    EXPECT_NE(r.out.find("      Title/\n        - label \"[ffcc00]登录[-]\"\n        - geometry size=200x30\n"),
              std::string::npos)
        << r.out;
    // Without its geometry lines the text is the plain run's.
    std::string rest;
    for (size_t at = 0, end; at < r.out.size(); at = end + 1) {
        end = r.out.find('\n', at);
        // A last line without a newline ends at the end of the text; at then moves past the size
        // and the loop stops.
        if (end == std::string::npos) end = r.out.size();
        const std::string line = r.out.substr(at, end - at);
        if (line.find("- geometry ") == std::string::npos) rest += line + "\n";
    }
    EXPECT_EQ(rest, ReadFile(SourceDir() / "golden/login.txt"));
}

TEST_F(ClientRun, StandardInputScriptAndLimits) {
    // The script's dump and the closing screen both show frame 3, hence the same block twice. At
    // 30 frames per second, 3 / 30 gives time=0.10.
    RunResult r = Start("--input - --screen - --virtual-time --scene Other", "wait frames 2\ndump\n");
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out,
              "=== screen frame=3 time=0.10 ===\nscene Other/\n=== end ===\n"
              "=== screen frame=3 time=0.10 ===\nscene Other/\n=== end ===\n");

    // With a limit the run goes on after the script ends.
    RunResult limited = Start("--input - --screen - --virtual-time --seconds 1", "wait frames 1\n");
    EXPECT_EQ(limited.code, 0) << limited.err;
    EXPECT_EQ(limited.out, "=== screen frame=30 time=1.00 ===\nscene E2E/\n=== end ===\n");

    // A bad line of standard input is skipped, and the exit code says so.
    RunResult bad = Start("--input - --virtual-time", "bogus\nwait frames 1\n");
    EXPECT_EQ(bad.code, 1);
    EXPECT_NE(bad.err.find("standard input line 1: unknown command 'bogus'"), std::string::npos) << bad.err;
}

TEST_F(ClientRun, FailuresExitNonZeroWithAClearMessage) {
    struct Case {
        std::string args;
        int code;
        std::string message;
    };
    // Code 2 covers rejected options, scripts, scenes and files; code 1 covers a script step that
    // fails while running. bad_line.txt has two rows because one run must report both of its bad
    // lines. The start time 17987616OO ends in two letters O, not zeros.
    const Case cases[] = {
        {"--frames", 2, "--frames needs a value"},
        {"--frames 0", 2, "--frames needs a whole number above 0"},
        {"--seconds nan", 2, "--seconds needs a number above 0"},
        {"--log-level loud", 2, "--log-level is one of"},
        {"--seed -1", 2, "--seed needs a whole number from 0 to 18446744073709551615"},
        {"--seed 12x", 2, "--seed needs a whole number"},
        {"--fast", 2, "unknown option '--fast'"},
        {"--start-time 1798761600 --frames 1", 2, "--start-time needs --virtual-time"},
        {"--virtual-time --start-time -1", 2, "--start-time needs seconds since 1970-01-01 UTC, from 0 to"},
        {"--virtual-time --start-time 17987616OO", 2, "--start-time needs seconds since 1970-01-01 UTC"},
        {"--virtual-time --start-time 253402300800", 2, "not '253402300800'"},
        {"--time-zone 8", 2, "--time-zone needs UTC or an offset from -12:00 to +14:00"},
        {"--time-zone +15", 2, "--time-zone needs UTC or an offset"},
        {"--time-zone +05:60", 2, "not '+05:60'"},
        {"--time-zone GMT+1", 2, "not 'GMT+1'"},
        {"--virtual-time --input " + Script("bad_line.txt"), 2, "bad_line.txt line 2: unknown command 'tapp'"},
        {"--virtual-time --input " + Script("bad_line.txt"), 2, "bad_line.txt line 3: unknown key 'Nokey'"},
        {"--virtual-time --input " + Script("timeout.txt"), 1,
         "timeout.txt line 2: timed out after 0.50 s waiting until object UI Root/Nowhere timeout 0.5"},
        {"--virtual-time --input " + Script("sdk.txt"), 1,
         "sdk.txt line 4: sdk pay: outcome is succeed, fail, cancel or silent; not 'sometimes'"},
        {"--virtual-time --input /nonexistent/script.txt", 2, "cannot open"},
        {"--virtual-time --scene Missing --frames 1", 2, "first scene \"Missing\" could not be loaded"},
        {"--virtual-time --ca-file /nonexistent/ca.pem --frames 1", 2, "--ca-file /nonexistent/ca.pem"},
        {"--virtual-time --screen /nonexistent/dir/screen.txt --frames 1", 2, "cannot write the file"},
    };
    for (const Case& c : cases) {
        RunResult r = Start(c.args);
        EXPECT_EQ(r.code, c.code) << c.args << "\n" << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.args << "\n" << r.err;
    }
    // Help is a success: its text is expected on standard output, unlike the messages above.
    RunResult help = Start("--help");
    EXPECT_EQ(help.code, 0);
    EXPECT_NE(help.out.find("--input FILE|-"), std::string::npos);
}

TEST_F(ClientRun, TheVirtualClockStartsAtTheGivenMomentInTheGivenZone) {
    struct Case {
        std::string args;
        std::string clock;  // the client's own account of its installed clock
    };
    // Offsets count seconds east of UTC: +05:30 is 5 * 3600 + 30 * 60 = 19800, and -05:00 is
    // -18000. The start time 2147601600 is above 2147483647, so it would not survive in a signed
    // 32-bit integer.
    const Case cases[] = {
        {"", "virtual clock: wall clock 1767225600 s UTC, time zone 0 s east of UTC"},
        {"--start-time 1798761600", "virtual clock: wall clock 1798761600 s UTC, time zone 0 s east of UTC"},
        {"--start-time 2147601600 --time-zone -05:00", "wall clock 2147601600 s UTC, time zone -18000 s east"},
        {"--start-time 1835438400 --time-zone +8", "wall clock 1835438400 s UTC, time zone 28800 s east"},
        {"--time-zone UTC+8", "time zone 28800 s east"},
        {"--time-zone +05:30", "time zone 19800 s east"},
        {"--time-zone UTC", "time zone 0 s east"},
        {"--time-zone -12", "time zone -43200 s east"},
        {"--time-zone +14:00", "time zone 50400 s east"},
    };
    for (const Case& c : cases) {
        RunResult r = Start("--virtual-time --frames 1 --log-level debug " + c.args);
        EXPECT_EQ(r.code, 0) << c.args << "\n" << r.err;
        EXPECT_NE(r.err.find(c.clock), std::string::npos) << c.args << "\n" << r.err;
    }
}

TEST_F(ClientRun, RealClockRunsAtTheTargetFrameRate) {
    // 15 frames at 30 per second take about half a second of wall time.
    auto start = std::chrono::steady_clock::now();
    // No --virtual-time here, so the frames are paced by the real clock.
    RunResult r = Start("--frames 15 --screen -");
    double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(r.code, 0) << r.err;
    // The space after 15 keeps a longer number such as 150 from matching.
    EXPECT_NE(r.out.find("=== screen frame=15 "), std::string::npos) << r.out;
    // Only a lower bound, with slack below the nominal 15 / 30 = 0.5 s; process start-up counts in
    // the measured time, and a slow machine cannot fail the check.
    EXPECT_GT(took, 0.3);
}

}  // namespace
