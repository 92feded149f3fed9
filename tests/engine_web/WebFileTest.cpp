/*
 * Checks how WebRequest answers file: URLs. The fixture points the engine's data and package
 * folders into a temp tree and adds a file outside both, plus a symlink that leads to it. One test
 * walks a table of URLs and compares status, body, error and log; the other puts a size cap on a
 * local file. Requests are sent first and then pumped, because the outcome arrives with a later
 * poll.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/web/WebRequest.h"
#include "WebTestServer.h"

namespace {

namespace fs = std::filesystem;
using engine::WebRequest;

void Write(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

// file:// URLs are served only from the data and package folders.
class WebFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run side by side out of each other's tree.
        root_ = fs::temp_directory_path() / ("corv_webfile_" + std::to_string(::getpid()));
        // A tree left by an earlier run with the same id would make the symlink creation below
        // throw.
        fs::remove_all(root_);
        // Both folders are process-wide settings, so they are saved before being replaced and put
        // back in TearDown.
        savedData_ = engine::paths::DataFolder();
        savedPackage_ = engine::paths::PackageFolder();
        engine::paths::SetDataFolder(root_ / "data");
        engine::paths::SetPackageFolder(root_ / "package");
        Write(root_ / "data/assetbundles_android/a.txt", "from data");
        Write(root_ / "package/assetbundles_android/b.txt", "from package");
        Write(root_ / "outside/secret.txt", "secret");
        // The link's own path lies under data, so comparing path text alone would accept it; the
        // target shows the escape.
        fs::create_directory_symlink(root_ / "outside", root_ / "data/link");
    }
    void TearDown() override {
        engine::paths::SetDataFolder(savedData_);
        engine::paths::SetPackageFolder(savedPackage_);
        // remove_all deletes the symlink itself and does not follow it.
        fs::remove_all(root_);
    }
    std::string Url(const std::string& slashes, const fs::path& rel) const {
        return "file:" + slashes + (root_ / rel).string().substr(1);
    }

    fs::path root_, savedData_, savedPackage_;
};

TEST_F(WebFileTest, ServesConfinedFilesAndRefusesTheRest) {
    struct Case {
        const char* name;
        std::string url;
        long status;
        const char* body;
    };
    const Case cases[] = {
        {"data, three slashes", Url("///", "data/assetbundles_android/a.txt"), 200, "from data"},
        {"data, four slashes", Url("////", "data/assetbundles_android/a.txt"), 200, "from data"},
        {"package, one slash", Url("/", "package/assetbundles_android/b.txt"), 200, "from package"},
        {"missing", Url("///", "data/assetbundles_android/none.txt"), 404, ""},
        {"dot-dot escape", Url("///", "data/../outside/secret.txt"), 403, ""},
        {"symlink escape", Url("///", "data/link/secret.txt"), 403, ""},
        {"other folder", Url("///", "outside/secret.txt"), 403, ""},
        {"system file", "file:///etc/passwd", 403, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LogCapture log;
        auto req = WebRequest::Get(c.url)->Send();
        EXPECT_FALSE(req->isDone()) << "served a frame later";
        ASSERT_TRUE(webtest::PumpRequest(req, 2));
        EXPECT_EQ(req->responseCode(), c.status);
        EXPECT_EQ(req->text(), c.body);
        EXPECT_EQ(req->error().empty(), c.status == 200) << req->error();
        if (c.status == 404) {
            EXPECT_EQ(req->error(), "404 Not Found");
        }
        // A refusal must also leave an error-level log line, while a missing file is told apart by
        // its 404.
        if (c.status == 403) {
            EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Error, "refused"));
        }
    }
}

TEST_F(WebFileTest, FileLargerThanTheCapIsRefused) {
    Write(root_ / "data/big.bin", std::string(5000, 'z'));
    auto req = WebRequest::Get(Url("///", "data/big.bin"));
    // 5000 bytes against a cap of 4096; the refusal must leave no partial body.
    req->SetMaxResponseBytes(4096);
    req->Send();
    ASSERT_TRUE(webtest::PumpRequest(req, 2));
    EXPECT_FALSE(req->error().empty());
    EXPECT_TRUE(req->bytes().empty());
}

}  // namespace
