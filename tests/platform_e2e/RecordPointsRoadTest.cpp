// The login road of the real client with record points and the device post switched on by
// settings: the points go to the services stand-in in order, from the start to the first map entry.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/services/ServicesStandIn.h"

namespace {

class RecordPointsRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::Install(game, [] { return int64_t(1767225600000LL); });
    }
    peers::ServicesStandIn services;
};

TEST_F(RecordPointsRoad, PointsFromStartAppToMapEnterReachTheServices) {
    const std::string settings = " --setting postGameRecordPoint=True --setting postGameRecordPoint_url=" +
                                 services.Url("/record?g=1") + " --setting postDeviceInfo=True" +
                                 " --setting postDeviceInformation_url=" + services.Url("/device?g=1");
    const std::string cmd = ClientCommand("login_road.txt", settings + " >/dev/null 2>" + e2e::Quoted(tmp / "err.txt") + " </dev/null");
    ASSERT_EQ(std::system(cmd.c_str()), 0) << e2e::ReadFile(tmp / "err.txt").substr(0, 4000);
    std::vector<std::string> points;
    bool device = false;
    for (const auto& r : services.Requests()) {
        if (r.path == "/record") points.push_back(r.Query("d1") + "/" + r.Query("d2") + "/" + r.Query("d4"));
        if (r.path == "/device") device = !r.Query("d1").empty() && !r.Query("key").empty();
    }
    EXPECT_TRUE(device);
    ASSERT_FALSE(points.empty());
    std::string all;
    for (const auto& p : points) all += p + "\n";
    SCOPED_TRACE(all);
    // The road reaches the map; reporting ends with its entry (the later pauses send nothing).
    EXPECT_EQ(points, (std::vector<std::string>{"StartApp//0", "Login/Enter/60", "Login/LinkServers/80",
                                                "Charbuilder/Loading/90", "Charbuilder/Enter/100",
                                                "Charbuilder/CharbuildClickEnter/110", "Map/Loading/120",
                                                "Map/LoadMapConfig/130", "Map/Complete84/140", "Map/Enter/170"}));
    for (const auto& r : services.Requests())
        if (r.path == "/record") EXPECT_EQ(r.Query("d3").empty(), r.Query("d1") == "StartApp" || r.Query("d2") == "Enter" && r.Query("d1") == "Login") << r.Query("d1");
}

}  // namespace
