/*
 * Exercises WebRequest over plain HTTP against a loopback server whose routes each provoke one
 * behaviour: delay, error status, redirect, large body, header echo or form echo. A test builds a
 * request, sends it and pumps PollAll until it is done, then reads the result. Most outcomes need
 * such a poll; an unsupported scheme, Abort and Dispose finish a request without one. The last
 * test measures the polls themselves while fifty requests wait on the server.
 */
#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/asset/ImageCodec.h"
#include "engine/asset/Texture2D.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/bundle/BundleWriter.h"
#include "engine/web/WebRequest.h"
#include "engine/web/WebSettings.h"
#include "WebTestServer.h"

namespace {

using engine::WebForm;
using engine::WebRequest;
using webtest::PumpRequest;
using webtest::PumpUntil;

// Two pixels in RGBA order, opaque red and then blue with alpha 128, so a decoder that swaps
// channels, reverses the row or drops alpha is caught by the pixel at (1, 0).
std::vector<uint8_t> SmallPng() {
    engine::image::Image img{2, 1, {255, 0, 0, 255, 0, 0, 255, 128}};
    std::string error;
    return engine::image::EncodePng(img, error);
}

// Starts a fresh server for each test and restores the global web settings after it. Routes and
// bundle bytes are set up before Start, because the handlers run on server threads.
class WebRequestTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& s = server_.server();
        s.Get("/hello", [](const httplib::Request&, httplib::Response& res) { res.set_content("hello", "text/plain"); });
        s.Get("/slow", [](const httplib::Request& req, httplib::Response& res) {
            int ms = req.has_param("ms") ? std::stoi(req.get_param_value("ms")) : 300;
            // Sleeps on a server worker thread. The server's pool has 64 threads, so the fifty
            // parallel requests of the last test can all sleep at once.
            std::this_thread::sleep_for(std::chrono::milliseconds(ms));
            res.set_content("slow", "text/plain");
        });
        s.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("nothing here", "text/plain");
        });
        s.Get("/redirect", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/hello"); });
        s.Get("/loop", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/loop"); });
        // Sends the client from HTTP to a local file, which the redirect test expects to fail.
        s.Get("/tofile", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("file:///etc/hostname");
        });
        s.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(64 * 1024, 'x'), "application/octet-stream");
        });
        // Shows both directions: the request's X-Test comes back as the body, and X-Answer goes
        // out as a response header.
        s.Get("/header", [](const httplib::Request& req, httplib::Response& res) {
            res.set_header("X-Answer", "42");
            res.set_content(req.get_header_value("X-Test"), "text/plain");
        });
        s.Get("/png", [](const httplib::Request&, httplib::Response& res) {
            auto png = SmallPng();
            res.set_content(std::string(png.begin(), png.end()), "image/png");
        });
        // Captures the fixture and reads bundleBytes_ when a request arrives, so the bytes must be
        // in place before Start and stay unchanged while the server runs.
        s.Get("/bundle", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(bundleBytes_.begin(), bundleBytes_.end()), "application/octet-stream");
        });
        s.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            // 33 characters hold exactly "application/x-www-form-urlencoded", or
            // "multipart/form-data; boundary=---" for a multipart form, which cuts off the rest of
            // the boundary.
            std::string out = req.get_header_value("Content-Type").substr(0, 33) + "\n";
            if (req.is_multipart_form_data()) {
                // Parts are looked up by name in this fixed order, so the reply does not depend on
                // their order in the request body.
                for (const char* name : {"uid", "image"}) {
                    if (!req.has_file(name)) continue;
                    auto f = req.get_file_value(name);
                    // One line per part: name, file name, type, size, content. A file part leaves
                    // its content out, so binary bytes stay out of the text reply and only the
                    // size is compared.
                    out += f.name + "|" + f.filename + "|" + f.content_type + "|" + std::to_string(f.content.size()) +
                           "|" + (f.filename.empty() ? f.content : std::string()) + "\n";
                }
            } else {
                out += req.body;
            }
            res.set_content(out, "text/plain");
        });
        engine::BundleWriter w("net/test.corvpak");
        std::string error;
        w.Add("greeting.txt", engine::AssetKind::Text, {'h', 'i'}, {}, error);
        w.SetMainAsset("greeting");
        bundleBytes_ = *w.Finish(error);
        server_.Start();
        saved_ = engine::web::GetSettings();
    }
    void TearDown() override {
        // Restores the settings first, then stops the server, which joins its listening thread.
        engine::web::SetSettings(saved_);
        server_.Stop();
    }

    webtest::TestServer server_;
    std::vector<uint8_t> bundleBytes_;
    engine::web::Settings saved_;
};

TEST_F(WebRequestTest, GetReturnsBodyStatusAndHeaders) {
    auto req = WebRequest::Get(server_.Url("/header"));
    req->SetRequestHeader("X-Test", "ping");
    req->Send();
    // Send returns before the answer is in; completion is seen through polling.
    EXPECT_FALSE(req->isDone());
    ASSERT_TRUE(PumpRequest(req));
    EXPECT_EQ(req->error(), "");
    EXPECT_EQ(req->responseCode(), 200);
    EXPECT_EQ(req->text(), "ping");
    // Header names are matched without regard to case: the server sent "X-Answer".
    EXPECT_EQ(req->GetResponseHeader("x-answer"), "42");
    EXPECT_FLOAT_EQ(req->downloadProgress(), 1.0f);
}

TEST_F(WebRequestTest, HeaderWithLineBreakIsRefused) {
    engine::LogCapture log;
    auto req = WebRequest::Get(server_.Url("/header"));
    // A line break inside the value would start a second header on the wire. The route echoes
    // X-Test, so an empty body shows that no part of the value came back, and the log must name
    // the refused header.
    req->SetRequestHeader("X-Test", "a\r\nX-Injected: 1");
    req->Send();
    ASSERT_TRUE(PumpRequest(req));
    EXPECT_EQ(req->text(), "");
    EXPECT_TRUE(log.Contains("header 'X-Test' refused"));
}

// A 404 is an HTTP error and not a network error: the server did answer, so its body stays
// readable beside the error text.
TEST_F(WebRequestTest, HttpErrorStatusFailsButKeepsBody) {
    auto req = WebRequest::Get(server_.Url("/missing"))->Send();
    ASSERT_TRUE(PumpRequest(req));
    EXPECT_EQ(req->responseCode(), 404);
    EXPECT_EQ(req->error(), "HTTP/1.1 404 Not Found");
    EXPECT_TRUE(req->isHttpError());
    EXPECT_FALSE(req->isNetworkError());
    EXPECT_EQ(req->text(), "nothing here");
}

TEST_F(WebRequestTest, RedirectsAreFollowedBoundedAndStayOnHttp) {
    struct Case {
        const char* path;
        bool ok;
    };
    // /redirect ends at /hello. /loop points at itself, so it ends only because the client limits
    // the number of hops. /tofile leaves HTTP, which must fail as well.
    for (Case c : {Case{"/redirect", true}, Case{"/loop", false}, Case{"/tofile", false}}) {
        SCOPED_TRACE(c.path);
        auto req = WebRequest::Get(server_.Url(c.path))->Send();
        ASSERT_TRUE(PumpRequest(req));
        EXPECT_EQ(req->error().empty(), c.ok) << req->error();
        if (c.ok) {
            EXPECT_EQ(req->text(), "hello");
        }
    }
}

// Both requests share one pump: 65536 bytes against a cap of 1000, and a reply after 800 ms
// against a timeout of 0.2 s.
TEST_F(WebRequestTest, ResponseSizeCapAndTimeout) {
    auto big = WebRequest::Get(server_.Url("/big"));
    big->SetMaxResponseBytes(1000);
    big->Send();
    auto slow = WebRequest::Get(server_.Url("/slow?ms=800"));
    slow->SetTimeout(0.2);
    slow->Send();
    ASSERT_TRUE(PumpUntil([&] { return big->isDone() && slow->isDone(); }));
    EXPECT_EQ(big->error(), "Response exceeds the size limit");
    // Bytes received before the cap was hit may remain, but never more than the cap.
    EXPECT_LE(big->bytes().size(), 1000u);
    EXPECT_FALSE(slow->error().empty());
    EXPECT_TRUE(slow->isNetworkError());
}

// "zeta" is added before "alpha" and must stay first, so the form may not sort its fields. In the
// values a space becomes '+', '&' and '=' become %26 and %3D, and non-ASCII text is escaped byte
// by byte from its UTF-8 form.
TEST_F(WebRequestTest, UrlEncodedPostKeepsFieldOrder) {
    WebForm form;
    form.AddField("zeta", "1");
    form.AddField("alpha", "a b&c=d");
    form.AddField("名", "值");
    auto req = WebRequest::Post(server_.Url("/echo"), form)->Send();
    ASSERT_TRUE(PumpRequest(req));
    EXPECT_EQ(req->text(),
              "application/x-www-form-urlencoded\nzeta=1&alpha=a+b%26c%3Dd&%E5%90%8D=%E5%80%BC");
}

TEST_F(WebRequestTest, MultipartPostCarriesTextAndBinaryParts) {
    WebForm form;
    form.AddField("uid", "1001");
    std::vector<uint8_t> image = SmallPng();
    // Adding binary data turns the form into multipart, with the text field sent as a part of its
    // own. That part has no file name or type, hence "uid|||4|1001", where 4 is the length of
    // "1001".
    form.AddBinaryData("image", image, "photo.png", "image/png");
    auto req = WebRequest::Post(server_.Url("/echo"), form)->Send();
    ASSERT_TRUE(PumpRequest(req));
    EXPECT_EQ(req->text(), "multipart/form-data; boundary=---\nuid|||4|1001\nimage|photo.png|image/png|" +
                               std::to_string(image.size()) + "|\n");
}

TEST_F(WebRequestTest, ResponseAsTextureAndAsBundle) {
    auto png = WebRequest::Get(server_.Url("/png"))->Send();
    auto notImage = WebRequest::Get(server_.Url("/hello"))->Send();
    auto bundle = WebRequest::Get(server_.Url("/bundle"))->Send();
    ASSERT_TRUE(PumpUntil([&] { return png->isDone() && notImage->isDone() && bundle->isDone(); }));
    auto tex = png->texture();
    ASSERT_TRUE(tex);
    EXPECT_EQ(tex->width(), 2u);
    EXPECT_EQ(tex->height(), 1u);
    EXPECT_EQ(tex->GetPixel(1, 0), (engine::Color32{0, 0, 255, 128}));
    {
        // The capture starts after the request is done, so the message it finds must come from the
        // texture() call, not from the download.
        engine::LogCapture log;
        EXPECT_FALSE(notImage->texture());
        EXPECT_TRUE(log.Contains("not an image"));
    }
    auto b = bundle->assetBundle();
    ASSERT_TRUE(b);
    EXPECT_EQ(b->name(), "net/test.corvpak");
    // A second call must return the same bundle object instead of loading the bytes again.
    EXPECT_EQ(b, bundle->assetBundle());
    b->Unload(true);
}

TEST_F(WebRequestTest, AbortAndDisposeEndTheRequest) {
    auto req = WebRequest::Get(server_.Url("/slow?ms=500"))->Send();
    // This poll lets the request get under way, so Abort meets one that the poller already holds.
    // The second request is disposed without any poll in between.
    engine::web::PollAll();
    req->Abort();
    EXPECT_TRUE(req->isDone());
    EXPECT_EQ(req->error(), "Request aborted");
    auto other = WebRequest::Get(server_.Url("/hello"))->Send();
    other->Dispose();
    EXPECT_TRUE(other->isDone());
    EXPECT_TRUE(other->bytes().empty());
    engine::web::PollAll();
    EXPECT_EQ(engine::web::ActiveCount(), 0u);
}

// The shared_ptr in the inner block is the test's only reference. When it goes, the count must
// fall to 0 without a poll, which shows that the poller does not keep the request alive. The
// closing poll would meet any stale entry.
TEST_F(WebRequestTest, DroppedRequestLeavesThePoller) {
    {
        auto req = WebRequest::Get(server_.Url("/slow?ms=200"))->Send();
        engine::web::PollAll();
        EXPECT_EQ(engine::web::ActiveCount(), 1u);
    }
    EXPECT_EQ(engine::web::ActiveCount(), 0u);
    engine::web::PollAll();
}

TEST_F(WebRequestTest, UnsupportedSchemeFailsAtOnce) {
    engine::LogCapture log;
    // The scheme is rejected inside Send, so the request is done without a poll.
    auto req = WebRequest::Get("ftp://127.0.0.1/x")->Send();
    EXPECT_TRUE(req->isDone());
    EXPECT_EQ(req->error(), "Unsupported URL");
}

// Many slow requests at once: every poll returns promptly while the server sits on them.
TEST_F(WebRequestTest, FiftySlowRequestsNeverBlockAFrame) {
    std::vector<std::shared_ptr<WebRequest>> reqs;
    for (int i = 0; i < 50; ++i) reqs.push_back(WebRequest::Get(server_.Url("/slow?ms=600"))->Send());
    double worst = 0;
    int polls = 0;
    auto allDone = [&] { return std::all_of(reqs.begin(), reqs.end(), [](auto& r) { return r->isDone(); }); };
    auto start = std::chrono::steady_clock::now();
    // The deadline turns a hang into a failed assertion instead of an endless loop.
    auto until = start + std::chrono::seconds(60);
    while (!allDone() && std::chrono::steady_clock::now() < until) {
        auto t0 = std::chrono::steady_clock::now();
        engine::web::PollAll();
        // Times PollAll alone; the 2 ms sleep below stays outside the measurement.
        worst = std::max(worst, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        ++polls;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));  // the rest of a frame
    }
    ASSERT_TRUE(allDone());
    // One after another they would take 30 s; a sanitizer build on a busy machine still stays well below.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(25)) << "requests ran one by one";
    for (auto& r : reqs) EXPECT_EQ(r->text(), "slow") << r->error();
    // Guards the timing check: a loop that ran just a few times would say little about the longest
    // poll.
    EXPECT_GT(polls, 20);
    // A poll that waited on the server would take the full 600 ms; the margin absorbs a loaded machine.
    EXPECT_LT(worst, 0.45) << "a poll blocked the frame";
}

}  // namespace
