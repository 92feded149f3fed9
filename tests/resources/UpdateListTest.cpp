// The update's resource-list reader, the list comparison and the size texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "resources/downloads/DownloadFilesManager.h"
#include "resources/update/UpdateStep_CompareAndLoadFiles.h"

namespace {

using Step = UpdateStep_CompareAndLoadFiles;
// The reader uses up the first four pieces as the header whatever they say, which is why the case
// without a header loses its first entry. This line ends in CRLF while most rows below end in a
// bare LF, so both line ends get read.
const std::string kHead = "filename,md5text,fileSize,priority\r\n";

struct Row {
    std::string name, md5;
    int size, priority;
};

// A slot can stay empty, so slots and rows.size() may differ: names a, b, a give 3 slots but 2
// rows, because the third entry overwrites the first slot and leaves its own null.
struct ListCase {
    const char* what;
    std::string text;
    size_t slots;
    std::vector<Row> rows;  // non-empty slots in order
};

class ListReader : public ::testing::TestWithParam<ListCase> {};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name instead
// of a dump of its bytes.
void PrintTo(const ListCase& c, std::ostream* os) { *os << c.what; }

TEST_P(ListReader, Reads) {
    const ListCase& c = GetParam();
    GameFileList list = Step::GetGameFileVersionConfig(c.text, 0);
    ASSERT_EQ(list.size(), c.slots) << c.what;
    std::vector<Row> got;
    for (const auto& e : list) {
        if (!e) continue;
        EXPECT_EQ(e->useLocal, 0);
        got.push_back({e->filename, e->md5text, e->fileSize, e->priority});
    }
    // This has to be an ASSERT: the loop below indexes c.rows by got's length and would run past
    // the end if the counts differed.
    ASSERT_EQ(got.size(), c.rows.size()) << c.what;
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].name, c.rows[i].name) << c.what << " row " << i;
        EXPECT_EQ(got[i].md5, c.rows[i].md5) << c.what << " row " << i;
        EXPECT_EQ(got[i].size, c.rows[i].size) << c.what << " row " << i;
        EXPECT_EQ(got[i].priority, c.rows[i].priority) << c.what << " row " << i;
    }
}

// Text is read as a flat run of pieces taken four at a time, not line by line. In the empty-field
// case the pieces after the header are /a.corvpak, 10, 0, /b.corvpak, bb, 20, 1. The first four
// make one entry with md5 "10", size 0 and a priority of 0, since "/b.corvpak" is no number; the
// last three are too few for another entry.
INSTANTIATE_TEST_SUITE_P(
    Cases, ListReader,
    ::testing::Values(
        ListCase{"header only", kHead, 0, {}},
        ListCase{"empty text", "", 0, {}},
        ListCase{"seven tokens", kHead + "/a.corvpak,m,1\n", 0, {}},
        ListCase{"two entries", kHead + "/a.corvpak,aa,10,0\n/ui/b.corvpak,bb,20,3\n", 2,
                 {{"/a.corvpak", "aa", 10, 0}, {"/ui/b.corvpak", "bb", 20, 3}}},
        ListCase{"no header loses the first entry", "/a.corvpak,aa,10,0\n/b.corvpak,bb,20,1\n", 1,
                 {{"/b.corvpak", "bb", 20, 1}}},
        ListCase{"duplicate: later values at the earlier slot",
                 kHead + "/a.corvpak,aa,10,0\n/b.corvpak,bb,20,1\n/a.corvpak,a2,11,4\n", 3,
                 {{"/a.corvpak", "a2", 11, 4}, {"/b.corvpak", "bb", 20, 1}}},
        // The empty field vanishes, so the pieces after it run on by one.
        ListCase{"empty field shifts the rest", kHead + "/a.corvpak,,10,0\n/b.corvpak,bb,20,1\n", 1,
                 {{"/a.corvpak", "10", 0, 0}}},
        ListCase{"trailing pieces ignored", kHead + "/a.corvpak,aa,10,0\n/b.corvpak,bb\n", 1,
                 {{"/a.corvpak", "aa", 10, 0}}},
        ListCase{"unparsable numbers read 0", kHead + "/a.corvpak,aa,ten,x1\n", 1, {{"/a.corvpak", "aa", 0, 0}}},
        ListCase{"blank lines and CRLF", kHead + "\r\n/a.corvpak,aa,10,2\r\n\r\n", 1, {{"/a.corvpak", "aa", 10, 2}}}));

// Names that would leave the bundle folder keep their slot empty; the rest of the list reads on.
TEST(ListReaderSafety, NamesOutsideTheBundleFolderAreSkipped) {
    const std::vector<std::string> bad = {"/../up.corvpak", "/ui/../../x", "//etc/passwd", "/C:/x",
                                          "/ui\\x.corvpak", std::string("/a\x01.corvpak"), "/a\x7f", "noslash",
                                          "/..", "/"};
    int errors = 0;
    int sink = engine::AddLogSink([&](engine::LogLevel l, std::string_view, std::string_view) {
        if (l == engine::LogLevel::Error) ++errors;
    });
    for (const auto& name : bad) {
        // Reset for each name, so the check for exactly one error covers this name's read alone.
        errors = 0;
        // The good row after the bad one shows that the reader still takes four pieces for a
        // refused name and stays aligned. The 1 passed here comes back as useLocal.
        GameFileList list = Step::GetGameFileVersionConfig(kHead + name + ",m,1,0\n/ok.corvpak,m,2,0\n", 1);
        ASSERT_EQ(list.size(), 2u) << name;
        EXPECT_FALSE(list[0]) << name;
        ASSERT_TRUE(list[1]) << name;
        EXPECT_EQ(list[1]->filename, "/ok.corvpak");
        EXPECT_EQ(list[1]->useLocal, 1);
        EXPECT_EQ(errors, 1) << name;
    }
    engine::RemoveLogSink(sink);
    // The counterpart to the refusals: a name inside a subfolder is accepted.
    EXPECT_TRUE(Step::IsListNameSafe("/scene/1001.corvpak"));
}

GameFileList List(std::initializer_list<Row> rows, int local) {
    GameFileList out;
    for (const Row& r : rows) {
        // In the config, local comes before priority, unlike in Row. Both are ints, so swapping
        // them would still compile.
        auto e = std::make_shared<GameFileVersionConfig>();
        *e = GameFileVersionConfig{r.name, r.md5, r.size, local, r.priority};
        out.push_back(e);
    }
    return out;
}

// Entries are dereferenced unchecked, so pass only lists without empty slots, such as the results
// of Compare below.
std::vector<std::string> Names(const GameFileList& l) {
    std::vector<std::string> n;
    for (const auto& e : l) n.push_back(e->filename);
    return n;
}

using V = std::vector<std::string>;

// The loaded priority is 1. /newhigh (9) is absent locally and above 1, so it goes to toSection
// and stays out of writeLocal; /newlow (1) is not above it and loads now. /localhigh also has 9
// but exists locally, so its change loads now. "ABC" against "abc" counts as a change, and /gone,
// known only locally, appears in no result.
TEST(ListCompare, ByPriorityWithSectionHandOver) {
    GameFileList server = List({{"/same", "m1", 1, 0},
                                {"/changed", "m2", 5, 0},
                                {"/md5case", "ABC", 5, 0},
                                {"/localhigh", "new", 5, 9},
                                {"/newlow", "n", 1, 1},
                                {"/newhigh", "n", 1, 9}},
                               0);
    // Inserted at index 2, so server[0] is still /same for the pointer check at the end.
    server.insert(server.begin() + 2, nullptr);  // an empty slot is passed over
    GameFileList local = List({{"/same", "m1", 1, 0},
                               {"/changed", "old", 5, 0},
                               {"/md5case", "abc", 5, 0},
                               {"/localhigh", "old", 5, 9},
                               {"/gone", "x", 1, 0}},
                              1);
    auto r = Step::Compare(server, local, 1);
    EXPECT_EQ(Names(r.changed), (V{"/changed", "/md5case", "/localhigh", "/newlow", "/newhigh"}));
    EXPECT_EQ(Names(r.nowList), (V{"/changed", "/md5case", "/localhigh", "/newlow"}));
    EXPECT_EQ(Names(r.toSection), (V{"/newhigh"}));
    EXPECT_EQ(Names(r.writeLocal), (V{"/same", "/changed", "/md5case", "/localhigh", "/newlow"}));
    EXPECT_EQ(r.writeLocal[0].get(), server[0].get());  // the server's own entries travel on
}

// The events are static and their handlers capture this, so the destructor must clear them before
// the object goes away.
struct StepRun {
    int complete = 0;
    bool completeArg = false;
    int loading = 0;
    GameFileList write, now;
    StepRun() {
        UpdateStep_Base::ClearEvents();
        UpdateStep_Base::Event_AllComplete = [this](bool ok) { ++complete, completeArg = ok; };
        Step::Event_LoadingFiles = [this](const GameFileList& w, const GameFileList& n) {
            ++loading, write = w, now = n;
        };
    }
    ~StepRun() {
        UpdateStep_Base::ClearEvents();
        Step::Event_LoadingFiles = nullptr;
    }
};

TEST(ListCompare, StepReportsLoadingOrComplete) {
    struct Case {
        const char* what;
        std::string server, local;
        int loading, complete;
        size_t now;
    };
    // Each case ends in exactly one of the two events. In the third, /b has priority 99, above the
    // loaded one, so nothing is left to load now and the step completes.
    const Case cases[] = {
        {"identical", kHead + "/a,m,1,0\n", kHead + "/a,m,1,0\n", 0, 1, 0},
        {"md5 changed, size same", kHead + "/a,m2,1,0\n", kHead + "/a,m,1,0\n", 1, 0, 1},
        {"only new files above the loaded priority", kHead + "/a,m,1,0\n/b,m,1,99\n", kHead + "/a,m,1,0\n", 0, 1, 0},
        {"server header only", kHead, kHead + "/a,m,1,0\n", 0, 1, 0},
        {"first install", kHead + "/a,m,1,0\n/b,m,1,0\n", kHead, 1, 0, 2},
    };
    for (const Case& c : cases) {
        // Declared before the step, so it is destroyed after it, and each case starts with zero
        // counters.
        StepRun run;
        Step step;
        step.serverFilesInfor = Step::GetGameFileVersionConfig(c.server, 0);
        step.localFilesInfor = Step::GetGameFileVersionConfig(c.local, 1);
        // The handlers have run by the time this returns; the checks follow without pumping
        // frames.
        step.GetRemoteDownloadFiles();
        EXPECT_EQ(run.loading, c.loading) << c.what;
        EXPECT_EQ(run.complete, c.complete) << c.what;
        if (c.complete) {
            EXPECT_TRUE(run.completeArg) << c.what;
        }
        EXPECT_EQ(run.now.size(), c.now) << c.what;
        if (c.loading) {
            EXPECT_EQ(run.write.size(), step.writeLocalFileInfo.size()) << c.what;
        }
    }
}

// Units are multiples of 1024. The file text switches from KB to M by 1024 * 1024 bytes and drops
// trailing zeros, while the total is in M without a unit, with two decimals: 12 * 1024 / 1048576 =
// 0.0117 gives "0.01", and 500 * 1024 gives 0.488, rounded to "0.49".
TEST(SizeTexts, FileAndBatchSizes) {
    struct Case {
        int64_t bytes;
        const char* file;
        const char* total;
    } const cases[] = {
        {0, "0KB", "0.00"},
        {1536, "1.5KB", "0.00"},
        {12 * 1024, "12KB", "0.01"},
        {500 * 1024, "500KB", "0.49"},
        {1024 * 1024, "1M", "1.00"},
        {1310720, "1.25M", "1.25"},
        {100 * 1024 * 1024 + 512 * 1024, "100.5M", "100.50"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DownloadFilesManager::disposeFileSizeShow(c.bytes), c.file) << c.bytes;
        EXPECT_EQ(DownloadFilesManager::TotalSizeText(c.bytes), c.total) << c.bytes;
    }
}

}  // namespace

// The low bundle needs both flags; either one alone gives the plain name.
TEST(ListNames, ServerListBundleByDevice) {
    EXPECT_EQ(UpdateStep_Base::ServerRRAssetbundleName(true, true), "rrall_low.corvpak");
    EXPECT_EQ(UpdateStep_Base::ServerRRAssetbundleName(true, false), "rrall.corvpak");
    EXPECT_EQ(UpdateStep_Base::ServerRRAssetbundleName(false, true), "rrall.corvpak");
}
