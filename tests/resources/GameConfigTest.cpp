// The update configuration's keys and what the first update step decides from them.
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "resources/update/UpdateStep_GetIp.h"

using Kind = ServerConfigDecision::Kind;

namespace {

// Broken input gives an object whose ok() is false, so a case can pass in whatever literal it
// likes.
GameConfigText C(const std::string& json) { return GameConfigText::Parse(json); }

}  // namespace

// A key counts only when its value is a JSON string, and integers are then read out of that
// string. The quotes decide, not the digits: "12" in quotes is 12, a bare 12 is as good as absent,
// and so is null.
TEST(GameConfig, OnlyTextValuesAndDecimalIntegersCount) {
    engine::LogCapture quiet;
    // Empty text, an array at the top level and an object cut off in the middle are all refused.
    EXPECT_FALSE(C("").ok());
    EXPECT_FALSE(C("[1,2]").ok());
    EXPECT_FALSE(C("{\"assetIp\":").ok());
    auto c = C(R"({"a":"12","b":12,"c":"x1","d":" 7 ","e":"a,,b","f":null})");
    ASSERT_TRUE(c.ok());
    EXPECT_EQ(c.Integer("a"), 12);
    EXPECT_FALSE(c.Has("b"));  // a JSON number is no text
    // The key is there but "x1" is no integer, so the answer is empty rather than 0.
    EXPECT_EQ(c.Integer("c"), std::nullopt);
    // Blanks around the digits are dropped first: " 7 " reads as 7.
    EXPECT_EQ(c.Integer("d"), 7);
    // Two commas in a row keep an empty entry between them, so later entries hold their position.
    EXPECT_EQ(c.List("e"), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_FALSE(c.Has("f"));
}

TEST(GameConfig, PackageAndLocalAddresses) {
    engine::LogCapture quiet;
    auto three = C(R"({"assetIp":"a","assetIp2":"b","assetIp3":"c"})");
    EXPECT_EQ(UpdateStep_GetIp::PackageAssetIp(three, 0), "a");
    EXPECT_EQ(UpdateStep_GetIp::PackageAssetIp(three, 2), "c");
    // Without assetIp2, index 2 gives assetIp, although assetIp3 holds "c".
    auto one = C(R"({"assetIp":"solo","assetIp3":"c"})");
    EXPECT_EQ(UpdateStep_GetIp::PackageAssetIp(one, 2), "solo");
    EXPECT_EQ(UpdateStep_GetIp::PackageAssetIp(C("{}"), 0), std::nullopt);
    EXPECT_EQ(UpdateStep_GetIp::LocalAssetIp(C(R"({"assetIp":"w"})")), "w");
    EXPECT_EQ(UpdateStep_GetIp::LocalAssetIp(C(R"({"assetIp":5})")), std::nullopt);
}

// The closed check comes before the forced update, and it stops a client only up to the release
// version. A missing release reads as 0, so client 3 passes a closed server while client 0 is
// held. A redirect needs a skipVersion above the client's: 4 against client 3 redirects, 3 does
// not.
TEST(GameConfig, ServerCopyDecisions) {
    engine::LogCapture quiet;
    struct Case {
        const char* what;
        std::string json;
        int client;
        bool followed;
        Kind kind;
        std::string detail;  // live address, message or message key
    } const cases[] = {
        {"plain", R"({"assetIp":"x"})", 3, false, Kind::Proceed, ""},
        {"skip equal: no redirect", R"({"liveAssetIp":"live","skipVersion":"3"})", 3, false, Kind::Proceed, ""},
        {"skip above: redirect", R"({"liveAssetIp":"live","skipVersion":"4"})", 3, false, Kind::FollowLive, "live"},
        {"redirect once per run", R"({"liveAssetIp":"live","skipVersion":"4"})", 3, true, Kind::Proceed, ""},
        {"skip as a JSON number", R"({"liveAssetIp":"live","skipVersion":4})", 3, false, Kind::Proceed, ""},
        {"closed, release missing, client positive", R"({"svrClosed":"1"})", 3, false, Kind::Proceed, ""},
        {"closed, release missing, client 0", R"({"svrClosed":"1"})", 0, false, Kind::ServerClosed, "YXZZJXZDGX"},
        {"closed wins over forced update", R"({"svrClosed":"1","releaseVersion":"9","svrClosedTips":"维护"})", 3,
         false, Kind::ServerClosed, "维护"},
        {"closed 0: forced update", R"({"svrClosed":"0","releaseVersion":"9"})", 3, false, Kind::ForcedUpdate,
         "请重新下载最新的客户端！"},
        {"forced update with hint", R"({"releaseVersion":"4","hintContent":"new"})", 3, false, Kind::ForcedUpdate,
         "new"},
        {"release not an integer reads 0", R"({"releaseVersion":"v4"})", 3, false, Kind::Proceed, ""},
    };
    for (const auto& c : cases) {
        auto d = UpdateStep_GetIp::DecideServerConfig(C(c.json), c.client, c.followed);
        EXPECT_EQ(d.kind, c.kind) << c.what;
        // The kind decides where the detail stands: the live address for a redirect, otherwise the
        // message key ahead of the plain message. For Proceed both of those have to be empty to
        // match the table.
        const std::string detail = d.kind == Kind::FollowLive ? d.liveAddress
                                   : !d.messageKey.empty()    ? d.messageKey
                                                              : d.message;
        EXPECT_EQ(detail, c.detail) << c.what;
    }
}

TEST(GameConfig, ProceedCarriesTheStoredValuesAndLogsMissingCheckKeys) {
    std::vector<std::string> warnings;
    int sink = engine::AddLogSink([&](engine::LogLevel l, std::string_view m, std::string_view) {
        if (l == engine::LogLevel::Warning) warnings.emplace_back(m);
    });
    // No svrClosed, skipVersion or releaseVersion is given, so client 1 proceeds and the stored
    // values can be checked on the decision.
    auto d = UpdateStep_GetIp::DecideServerConfig(
        C(R"({"assetIp":"a","assetVersion":"17","CheckName":"u1,u2","CheckServerIp":"10.0.0.1","CheckServerPort":"7000",
              "CheckType":"2","snAddress":"sn","sdkPayBackUrl":"pb","ClientLoadedResourcePriority":"3",
              "PackageResouceConfig":"1,10;2,20"})"),
        1, false);
    // The sink writes into the local vector by reference, so it has to be gone before the test
    // ends; a later warning would otherwise reach a dead vector.
    engine::RemoveLogSink(sink);
    EXPECT_EQ(d.kind, Kind::Proceed);
    EXPECT_EQ(d.assetIp, "a");
    EXPECT_EQ(d.assetVersion, 17);
    EXPECT_EQ(d.checkUserName, (std::vector<std::string>{"u1", "u2"}));
    EXPECT_EQ(d.checkServerIp, "10.0.0.1");
    EXPECT_EQ(d.checkServerPort, "7000");
    EXPECT_EQ(d.checkType, 2);
    EXPECT_FALSE(d.checkUserIp);
    EXPECT_EQ(d.snAddress, "sn");
    EXPECT_EQ(d.sdkPayBackUrl, "pb");
    EXPECT_EQ(d.loadedPriority, 3);
    EXPECT_EQ(d.packageResourceConfig, "1,10;2,20");
    // The text has CheckName but no CheckIp, so the warning has to name the one and not the other.
    EXPECT_NE(std::find(warnings.begin(), warnings.end(), "GameConfig: \"CheckIp\" missing"), warnings.end());
    EXPECT_EQ(std::find(warnings.begin(), warnings.end(), "GameConfig: \"CheckName\" missing"), warnings.end());
}

// A missing upGameType counts as "1" and opens the page, but one that is there and unreadable,
// such as "two", is Unknown. The address comes from skipUrl and stays empty without it.
TEST(GameConfig, ForcedUpdateChoice) {
    engine::LogCapture quiet;
    using F = ForcedUpdateChoice::Kind;
    struct Case {
        std::string json;
        F kind;
        std::string url;
    } const cases[] = {
        {R"({})", F::OpenPageAndQuit, ""},
        {R"({"skipUrl":"http://x/p","upGameType":"1"})", F::OpenPageAndQuit, "http://x/p"},
        {R"({"upGameType":"2"})", F::DownloadPackage, ""},
        {R"({"upGameType":"3"})", F::Unknown, ""},
        {R"({"upGameType":"two"})", F::Unknown, ""},
    };
    for (const auto& c : cases) {
        auto f = UpdateStep_GetIp::ChooseForcedUpdate(C(c.json));
        EXPECT_EQ(f.kind, c.kind) << c.json;
        EXPECT_EQ(f.url, c.url) << c.json;
    }
}
