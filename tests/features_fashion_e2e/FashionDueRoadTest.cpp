// The built game_client on map 1 on its virtual clock against the login, world and growth
// sessions: the fashion list pushed after the map entry holds one fashion that ran out long
// ago; the client reports it with C_FASHION_DUE once a second; the growth session answers the
// third report, and the answer takes the fashion off the client's lists, so no report follows.
// A run that quits before the answer shows the pace: one report a second.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/GrowthSession.h"
#include "peers/gameserver/GrowthSessionWear.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/WorldSession.h"
#include "protocol/proto/fashion.pb.h"

namespace {

using peers::GrowthWear;

constexpr int64_t kServerMs = 1767225600000LL;

class FashionDueRoad : public e2e::ClientRunFixture<> {
protected:
    // The server's answer to the expiry report: at this arrival, 0 for never.
    virtual int DueAnsweredAt() const { return GrowthWear::kDueAnsweredAt; }
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.withServerTime = true;
        peers::LoginSession::Install(game, [] { return kServerMs; }, role);
        peers::WorldSession::Install(game);
        record = std::make_shared<peers::GrowthSession::Record>();
        GrowthWear::Install(game, record, /*withExpired=*/true, DueAnsweredAt());
    }
    std::shared_ptr<peers::GrowthSession::Record> record;
};

// The expired fashions the client reported, one entry per fashion per report.
std::vector<int32_t> Reported(const peers::GameServerStandIn& game) {
    std::vector<int32_t> reported;
    for (const auto& f : game.Received()) {
        if (f.id != GrowthWear::kFashionDue) continue;
        Com::Message::C_FASHION_DUE due;
        EXPECT_TRUE(due.ParseFromArray(f.payload.data(), int(f.payload.size())));
        for (int32_t id : due.playerfashionid()) reported.push_back(id);
    }
    return reported;
}

class FashionDuePace : public FashionDueRoad {
protected:
    int DueAnsweredAt() const override { return 0; }
};

TEST_F(FashionDuePace, UnansweredExpiryIsReportedOnceASecond) {
    std::string out, err;
    ASSERT_EQ(RunClient("fashion_due_pace.txt", &out, &err), 0) << err << "\n" << out;
    ASSERT_GE(e2e::Screens(out).size(), 2u) << err << "\n" << out;
    // Four seconds after the entry (the list comes with the entry, a little before the map
    // shows): the checks of four or five seconds, each naming the expired fashion alone.
    const std::vector<int32_t> reported = Reported(game);
    EXPECT_GE(reported.size(), 4u) << err;
    EXPECT_LE(reported.size(), 5u) << err;
    EXPECT_EQ(reported, std::vector<int32_t>(reported.size(), GrowthWear::kExpired.playerFashionId));
}

TEST_F(FashionDueRoad, ExpiredFashionIsReportedEachSecondUntilTheAnswerRemovesIt) {
    std::string out, err;
    ASSERT_EQ(RunClient("fashion_due.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 7u) << err << "\n" << out;

    // Three reports of the expired fashion alone, the third answered; in the three seconds after
    // the answer none follows.
    EXPECT_EQ(Reported(game), std::vector<int32_t>(GrowthWear::kDueAnsweredAt, GrowthWear::kExpired.playerFashionId))
        << err;
    // The dump's lines under the bottom tip row (deeper than the row's own line).
    auto tipRow = [](const std::string& screen) {
        const size_t at = screen.find("BottomTipList/");
        if (at == std::string::npos) return std::string("no tip row");
        const size_t lineStart = screen.rfind('\n', at) + 1;
        const size_t depth = at - lineStart;
        std::string row;
        for (size_t pos = screen.find('\n', at); pos != std::string::npos && pos + 1 < screen.size();) {
            const size_t next = screen.find('\n', pos + 1);
            const std::string line = screen.substr(pos + 1, next == std::string::npos ? std::string::npos : next - pos - 1);
            if (line.find_first_not_of(' ') <= depth) break;
            row += line + "\n";
            pos = next;
        }
        return row;
    };
    // The answer puts the fashion's notice among the main screen's bottom tips; before it there
    // is none.
    EXPECT_EQ(tipRow(screens.front()).find("label \"时装\""), std::string::npos) << tipRow(screens.front());
    EXPECT_NE(tipRow(screens.back()).find("label \"时装\""), std::string::npos) << tipRow(screens.back());
}

}  // namespace
