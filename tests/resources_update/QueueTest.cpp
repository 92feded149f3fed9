// The update's download queue against the resource-server stand-in: retries, the digest check,
// blanks in names, a write retried on the next pass, names outside the bundle folder.
#include "../resources/ResFixture.h"

#include <fstream>

#include "engine/Log.h"
#include "engine/io/Digest.h"
#include "engine/web/WebRequest.h"
#include "peers/resources/ResourceServerStandIn.h"
#include "resources/downloads/DownloadFilesManager.h"
#include "resources/downloads/GameFileVersionConfig.h"

using namespace restest;
using Q = DownloadFilesManager;

namespace {

// Each callback of the queue appends to a vector here, so a test runs passes until one of them
// fills and then checks that the others stayed empty.
class Queue : public ResFixture {
protected:
    void SetUp() override {
        ResFixture::SetUp();
        fs::create_directories(tmp / "server");
        server = std::make_unique<peers::ResourceServerStandIn>(tmp / "server");
        // The folders are given to the class and not to q, so a test that replaces q need not set
        // them again.
        Q::InitState(DataBundles().string() + "/", PackageBundles().string() + "/");
        SetUpCallbacks();
    }
    // Kept apart from SetUp because assigning a fresh queue to q drops its callbacks; whoever does
    // that calls this again.
    void SetUpCallbacks() {
        q.Event_AllComplete = [this](bool ok) { ends.push_back(ok); };
        q.CurDownLoadFailCallBack = [this](const std::string& log) { fails.push_back(log); };
        q.CurWriteFailCallBack = [this](const std::string& log) { writeFails.push_back(log); };
        q.CurDownLoadSuccessCallBack = [this](const GameFileVersionConfig& f) { stored.push_back(f.filename); };
    }
    void TearDown() override {
        server.reset();
        ResFixture::TearDown();
    }
    // Puts the bytes on the server and returns the list entry that matches them. The name starts
    // with a slash, which substr(1) removes: joined as it stands, it would be an absolute path and
    // replace the server folder.
    std::shared_ptr<GameFileVersionConfig> Serve(const std::string& name, const std::string& bytes) {
        fs::create_directories((tmp / "server" / name.substr(1)).parent_path());
        // The stream is a temporary, so the file is flushed and closed when this statement ends,
        // before a request can ask for it.
        std::ofstream(tmp / "server" / name.substr(1), std::ios::binary) << bytes;
        auto e = std::make_shared<GameFileVersionConfig>();
        e->filename = name;
        e->md5text = engine::digest::Md5Hex(std::string_view(bytes));
        e->fileSize = int(bytes.size());
        e->useLocal = 0;
        e->priority = 2;
        return e;
    }
    // Entry names bring their own leading slash, so "/ui/a.corvpak" is asked for as
    // "/assetbundles_android/ui/a.corvpak", the form that faults and request counts use.
    void Start(std::vector<std::shared_ptr<GameFileVersionConfig>> files) {
        q.StartDownload(std::move(files), "http://" + server->HostPort() + "/assetbundles_android");
        q.CanDownLoad = true;
    }
    // The condition is checked after each pass, so the test goes on right after the pass that
    // fulfilled it, with no further one in between.
    bool Run(const std::function<bool()>& done) {
        return PumpUntil([&] {
            q.Update();
            return done();
        });
    }
    // A missing file gives an empty string as well, so comparing with "" means that nothing was
    // recorded, whether or not the file exists.
    std::string Rr() const {
        std::ifstream in(DataBundles() / "rr.dat", std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    std::unique_ptr<peers::ResourceServerStandIn> server;
    Q q;
    std::vector<bool> ends;
    std::vector<std::string> fails, writeFails, stored;
};

// A file gets four requests at most. Both outcomes therefore end at a count of 4, and only the
// callbacks and the stored files tell them apart.
TEST_F(Queue, FailuresBeforeTheLastRetryStillStoreTheFileOthersStopTheBatch) {
    struct Case {
        const char* fault;  // of the first file's path
        size_t requests;
        bool stored;
    } cases[] = {
        {"500:3", 4, true},   // three failures, then the answer
        {"404:4", 4, false},  // a fourth failure gives the file up
        {"reset:3", 4, true},
    };
    int n = 0;
    for (const auto& c : cases) {
        // The server with its faults and counts lives through all cases, so each case uses names
        // of its own: /c0/, /c1/, /c2/.
        const std::string dir = "/c" + std::to_string(n++) + "/";
        // The list is compared as a whole below; lines left by an earlier case would break the
        // match.
        fs::remove(DataBundles() / "rr.dat");
        q = Q();
        SetUpCallbacks();
        ends.clear();
        fails.clear();
        stored.clear();
        auto a = Serve(dir + "a.corvpak", "AAAA");
        auto b = Serve(dir + "b.corvpak", "BB");
        std::string err;
        ASSERT_TRUE(server->faults().AddFail("/assetbundles_android" + dir + "a.corvpak=" + c.fault, err)) << err;
        Start({a, b});
        if (c.stored) {
            ASSERT_TRUE(Run([&] { return !ends.empty(); })) << c.fault;
            EXPECT_EQ(ends, std::vector<bool>{true}) << c.fault;
            EXPECT_EQ(stored, (std::vector<std::string>{dir + "a.corvpak", dir + "b.corvpak"})) << c.fault;
            EXPECT_EQ(Rr(), dir + "a.corvpak," + a->md5text + ",4,2\n" + dir + "b.corvpak," + b->md5text + ",2,2\n");
        } else {
            ASSERT_TRUE(Run([&] { return !fails.empty(); })) << c.fault;
            // One pass more after the failure: a queue that went on would ask for the second file
            // or report an end here.
            q.Update();
            EXPECT_TRUE(ends.empty()) << c.fault;
            EXPECT_EQ(q.totalDownloadFiles[0]->state, Q::DownloadState::Fail);
            EXPECT_EQ(server->CountOf("/assetbundles_android" + dir + "b.corvpak"), 0u) << "the batch went on";
            EXPECT_FALSE(fs::exists(DataBundles() / (dir.substr(1) + "a.corvpak")));
        }
        EXPECT_EQ(server->CountOf("/assetbundles_android" + dir + "a.corvpak"), c.requests) << c.fault;
    }
}

// A wrong digest uses up the same four requests as a failed answer, and the reason reaches the
// failure callback.
TEST_F(Queue, AnAnswerThatDiffersFromTheListDigestIsAFailedRequestAndNeverStored) {
    auto a = Serve("/ui/a.corvpak", "AAAA");
    server->faults().AddCorrupt("/assetbundles_android/ui/a.corvpak");
    Start({a});
    ASSERT_TRUE(Run([&] { return !fails.empty(); }));
    EXPECT_EQ(server->CountOf("/assetbundles_android/ui/a.corvpak"), 4u);
    EXPECT_NE(fails[0].find("MD5 mismatch"), std::string::npos) << fails[0];
    EXPECT_FALSE(fs::exists(DataBundles() / "ui/a.corvpak"));
    EXPECT_EQ(Rr(), "");
}

TEST_F(Queue, BlanksGoOutAsPercentTwentyAndTheLocalNameKeepsThem) {
    auto a = Serve("/ui/a b c.corvpak", "blank");
    Start({a});
    ASSERT_TRUE(Run([&] { return !ends.empty(); }));
    EXPECT_EQ(ends, std::vector<bool>{true});
    EXPECT_EQ(q.totalDownloadFiles[0]->url.find(' '), std::string::npos);
    EXPECT_NE(q.totalDownloadFiles[0]->url.find("a%20b%20c.corvpak"), std::string::npos);
    EXPECT_TRUE(fs::exists(DataBundles() / "ui/a b c.corvpak"));
}

TEST_F(Queue, AFailedWriteIsTriedAgainOnTheNextPassAndRecordedOnce) {
    auto a = Serve("/ui/a.corvpak", "AAAA");
    // A folder in the file's place: the write cannot replace it.
    fs::create_directories(DataBundles() / "ui/a.corvpak" / "x");
    Start({a});
    // Waits until a write has really failed before the folder is cleared away; otherwise the first
    // write might succeed and no second try would be tested.
    ASSERT_TRUE(Run([&] { return q.totalDownloadFiles[0]->saveFailedTime >= 1; }));
    fs::remove_all(DataBundles() / "ui/a.corvpak");
    ASSERT_TRUE(Run([&] { return !ends.empty(); }));
    EXPECT_EQ(ends, std::vector<bool>{true});
    // One request in all: the second try writes the bytes already fetched. A single failed write
    // is not reported to the write callback either.
    EXPECT_EQ(server->CountOf("/assetbundles_android/ui/a.corvpak"), 1u);
    EXPECT_EQ(Rr(), "/ui/a.corvpak," + a->md5text + ",4,2\n");
    EXPECT_TRUE(writeFails.empty());
}

// A stored file the resource list cannot take stops the batch as a failed write: it would be
// fetched again at every start.
TEST_F(Queue, AResourceListThatCannotBeAppendedStopsTheBatchAsAFailedWrite) {
    auto a = Serve("/ui/a.corvpak", "AAAA");
    fs::create_directories(DataBundles() / "rr.dat" / "x");
    Start({a, Serve("/ui/b.corvpak", "BB")});
    engine::LogCapture log;
    // Waiting for either outcome lets a batch that wrongly ends well fail at the next check
    // instead of running into the time limit.
    ASSERT_TRUE(Run([&] { return !writeFails.empty() || !ends.empty(); }));
    EXPECT_TRUE(ends.empty());
    ASSERT_EQ(writeFails.size(), 1u);
    EXPECT_NE(writeFails[0].find("rr.dat"), std::string::npos) << writeFails[0];
    EXPECT_TRUE(stored.empty()) << "nothing counts as stored";
    EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Error, "append failed"));
}

TEST_F(Queue, ANameOutsideTheBundleFolderIsNeverWritten) {
    auto a = Serve("/ui/a.corvpak", "AAAA");
    // Changed only after Serve, which would otherwise create the file outside the server's own
    // folder.
    a->filename = "/../escape.corvpak";
    Start({a});
    // Either failure callback will do; what counts is that the batch does not end well and that
    // nothing lands outside or in the list.
    ASSERT_TRUE(Run([&] { return !writeFails.empty() || !fails.empty() || !ends.empty(); }));
    EXPECT_TRUE(ends.empty());
    EXPECT_FALSE(fs::exists(tmp / "data" / "escape.corvpak"));
    EXPECT_EQ(Rr(), "");
}

// An empty batch reports through the same callback as a full one, so a caller waiting for the end
// is not left hanging; the first pass stays silent.
TEST_F(Queue, AnEmptyBatchEndsWellOnTheSecondPass) {
    Start({});
    q.Update();
    EXPECT_TRUE(ends.empty());
    q.Update();
    EXPECT_EQ(ends, std::vector<bool>{true});
}

// A fault while a finished file is handled is logged with its cause and still reaches the
// frame's caller.
TEST_F(Queue, AFaultWhileAFileIsHandledIsLoggedAndPassedOn) {
    q.CurDownLoadSuccessCallBack = [](const GameFileVersionConfig& f) { throw std::runtime_error("no room for " + f.filename); };
    Start({Serve("/ui/a.corvpak", "AAAA")});
    engine::LogCapture log;
    bool thrown = false;
    // Run is not used here because the exception has to be caught around Update itself; one with
    // another text leaves thrown false and the passes go on.
    ASSERT_TRUE(PumpUntil([&] {
        try {
            q.Update();
        } catch (const std::runtime_error& e) {
            thrown = std::string(e.what()) == "no room for /ui/a.corvpak";
        }
        return thrown;
    }, 5000));
    EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Warning, "DownloadManager-->DoDownLoadFile()==>ex:no room for /ui/a.corvpak"));
}

}  // namespace
