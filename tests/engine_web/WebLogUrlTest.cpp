// A request whose query carries personal data names its URL without the query in its own log lines.
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/web/WebRequest.h"
#include "WebTestServer.h"

namespace {

TEST(WebLogUrl, AFailedRequestLogsItsAddressWithoutTheHiddenQuery) {
    engine::LogCapture log;
    auto req = engine::WebRequest::Get("https://127.0.0.1:1/soap/index.php?XM=secretname#frag");
    req->HideQueryInLog();
    EXPECT_EQ(req->LoggedUrl(), "https://127.0.0.1:1/soap/index.php");
    req->Send();
    ASSERT_TRUE(webtest::PumpRequest(req));
    EXPECT_TRUE(log.Contains("https://127.0.0.1:1/soap/index.php"));
    EXPECT_FALSE(log.Contains("secretname"));
    EXPECT_EQ(req->error().find("secretname"), std::string::npos);
}

}  // namespace
