/*
 * Runs WebRequest against a loopback HTTPS server whose self-signed certificate is made once for
 * the suite. Each test starts its own server and sets the CA file before it sends. One test
 * expects the body to arrive, the other a network error with no bytes. The web settings are
 * process-wide, so they are saved before each test and restored after it.
 */
#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/web/WebRequest.h"
#include "engine/web/WebSettings.h"
#include "WebTestServer.h"

namespace {

namespace fs = std::filesystem;
using engine::WebRequest;

// A throw-away certificate for 127.0.0.1, made with the openssl command.
class WebHttpsTest : public ::testing::Test {
protected:
    // Runs once for the suite, since making a certificate starts an external process; the result
    // is kept in ok_ for SetUp to check.
    static void SetUpTestSuite() {
        dir_ = fs::temp_directory_path() / ("corv_https_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        std::string cmd = "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2"
                          " -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1,DNS:localhost"
                          " -keyout '" + (dir_ / "key.pem").string() + "' -out '" + (dir_ / "cert.pem").string() +
                          "' >/dev/null 2>&1";
        ok_ = std::system(cmd.c_str()) == 0;
    }
    static void TearDownTestSuite() { fs::remove_all(dir_); }

    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so a missing openssl shows as
        // this message.
        ASSERT_TRUE(ok_) << "openssl could not make a test certificate";
        saved_ = engine::web::GetSettings();
        server_ = std::make_unique<webtest::TestServer>((dir_ / "cert.pem").string(), (dir_ / "key.pem").string());
        server_->server().Get("/secure", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("secure hello", "text/plain");
        });
        server_->Start();
    }
    void TearDown() override {
        // Destroying the server stops it and joins its thread.
        server_.reset();
        engine::web::SetSettings(saved_);
    }

    static inline fs::path dir_;
    static inline bool ok_ = false;
    std::unique_ptr<webtest::TestServer> server_;
    engine::web::Settings saved_;
};

TEST_F(WebHttpsTest, TrustedThroughTheCaFileSetting) {
    // A self-signed certificate is its own issuer, so the server's certificate file can serve as
    // the CA file.
    engine::web::SetCaFile((dir_ / "cert.pem").string());
    auto req = WebRequest::Get(server_->Url("/secure", "https"))->Send();
    ASSERT_TRUE(webtest::PumpRequest(req));
    EXPECT_EQ(req->error(), "");
    EXPECT_EQ(req->text(), "secure hello");
}

TEST_F(WebHttpsTest, UntrustedPeerIsRefused) {
    engine::web::SetCaFile("");
    engine::LogCapture log;
    auto req = WebRequest::Get(server_->Url("/secure", "https"))->Send();
    ASSERT_TRUE(webtest::PumpRequest(req));
    EXPECT_FALSE(req->error().empty());
    // A rejected handshake counts as a network error, because no HTTP status was ever received.
    EXPECT_TRUE(req->isNetworkError());
    EXPECT_TRUE(req->bytes().empty());
}

}  // namespace
