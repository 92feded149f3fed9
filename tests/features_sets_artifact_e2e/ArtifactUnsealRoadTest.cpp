// The built game_client on map 1 without the artifact: the artifact panel opened by its opener
// goes straight to the unseal page; two taps on the start button send one unseal request
// (C_DO_ARTIFACT Type 1 with a zone's value) and the answer's gained points show for three
// seconds.
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/BagSession.h"
#include "peers/gameserver/GameServerStandIn.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/SetsSession.h"
#include "peers/gameserver/WorldSession.h"

namespace {

using e2e::Node;

constexpr int32_t kDoArtifact = peers::SetsSession::kDoArtifact;

class ArtifactUnsealRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::Install(game, [] { return int64_t(1767225600000LL); });
        peers::WorldSession::Install(game);
        peers::BagSession::Install(game, [] { return int64_t(1767225600000LL); }, peers::SetsSession::BagLayout(), {});
        sets = peers::SetsSession::Install(game);
    }
    std::vector<std::vector<uint8_t>> Payloads(int32_t id) const {
        std::vector<std::vector<uint8_t>> out;
        std::lock_guard<std::mutex> g(sets->lock);
        for (const auto& r : sets->requests)
            if (r.id == id) out.push_back(r.payload);
        return out;
    }
    std::shared_ptr<peers::SetsSession::Record> sets;
};

std::string PanelPart(const std::string& screen) {
    const size_t at = screen.find("Pad_ShenQi/");
    return at == std::string::npos ? std::string() : screen.substr(at);
}

TEST_F(ArtifactUnsealRoad, TheUnsealPageRollsAndShowsTheGainedPointsForThreeSeconds) {
    std::string out, err;
    ASSERT_EQ(RunClient("artifact_unseal.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 3u) << err << "\n" << out;
    // Without the artifact: the unseal page at once, its five attempts, the main view put away.
    const std::string page = PanelPart(screens[0]);
    ASSERT_FALSE(page.empty()) << screens[0];
    EXPECT_NE(Node(page, "JFPanel").find("\"[68FF54]5/5\""), std::string::npos) << page;
    EXPECT_NE(Node(page, "titleName").find("\"属性\""), std::string::npos) << page;
    EXPECT_EQ(page.find("SQMainPanel/"), std::string::npos) << page;
    EXPECT_EQ(page.find("IntensifyPanel/"), std::string::npos) << page;
    EXPECT_EQ(page.find("PerfectNum/"), std::string::npos) << page;

    // Two taps: one unseal request, Type 1 with one of the zone values (10, 6, 3).
    const auto sent = Payloads(kDoArtifact);
    ASSERT_EQ(sent.size(), 1u) << err;
    ASSERT_EQ(sent[0].size(), 4u);
    EXPECT_EQ(sent[0][0], 0x08);
    EXPECT_EQ(sent[0][1], 0x01);
    EXPECT_EQ(sent[0][2], 0x10);
    const int gained = sent[0][3];
    EXPECT_TRUE(gained == 10 || gained == 6 || gained == 3) << gained;

    // The answer: the new perfection and attempts, and the gained points in the pop-up.
    const std::string after = PanelPart(screens[1]);
    EXPECT_NE(Node(after, "perfectNum").find("\"" + std::to_string(gained) + "\""), std::string::npos) << after;
    const std::string pop = Node(after, "PerfectNum");
    EXPECT_NE(pop.find("sprite \"" + std::to_string(gained) + "\""), std::string::npos) << after;

    // Three seconds later the pop-up is gone; the page stays.
    const std::string later = PanelPart(screens[2]);
    EXPECT_EQ(later.find("PerfectNum/"), std::string::npos) << later;
    EXPECT_NE(Node(later, "JFPanel").find("\"[68FF54]4/5\""), std::string::npos) << later;
}

}  // namespace
