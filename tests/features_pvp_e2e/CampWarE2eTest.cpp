// The built game_client against the login, world and camp war sessions: the camp war entered from
// the activity panel's row, its entry request and the guide's camp war page with the time left and
// the ranking of 8 rows; checked in the dump and against the requests the stand-in received.
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/CampWarSession.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/WorldSession.h"

namespace campwar {

constexpr int64_t kWarServerMs = 1767225600000LL;

class CampWarRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.withServerTime = true;
        peers::LoginSession::Install(game, [] { return kWarServerMs; }, role);
        peers::WorldSession::Install(game);
        war = peers::CampWarSession::Install(game, [] { return kWarServerMs; });
    }
    std::shared_ptr<peers::CampWarSession::Record> war;
};

TEST_F(CampWarRoad, TheActivityRowEntersTheWarAndTheGuideShowsItsPageAndRanking) {
    std::string out, err;
    ASSERT_EQ(RunClient("camp_war.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> dumps = e2e::Screens(out);
    ASSERT_GE(dumps.size(), 1u) << out;
    const std::string& war = dumps[0];
    // The entry request went out once, after the confirmation and the transfer bar.
    {
        std::lock_guard<std::mutex> g(this->war->lock);
        int entries = 0;
        for (const auto& r : this->war->requests) {
            if (r.id != peers::CampWarSession::kEnterWar) continue;
            ++entries;
            EXPECT_TRUE(r.payload.empty()) << "the entry request carries no field";
        }
        EXPECT_EQ(entries, 1);
    }
    // The guide's camp war page: own place and points, both camps, the time left (01:02:05 at the
    // entry, a few seconds less by the dump) and the eight ranking rows in order.
    const size_t fight = war.find("Fight/");
    ASSERT_NE(fight, std::string::npos) << war;
    const std::string page = war.substr(fight);
    for (const char* text : {"label \"4\"", "label \"320\"", "label \"1500\"", "label \"1800\"", "label \"01:0"})
        EXPECT_NE(page.find(text), std::string::npos) << text << "\n" << page;
    size_t at = 0;
    for (int i = 1; i <= peers::CampWarSession::kFirstRows; ++i) {
        const std::string row = "label \"势力" + std::to_string(i) + "\"";
        const size_t next = page.find(row, at);
        ASSERT_NE(next, std::string::npos) << row << " in order\n" << page;
        at = next;
    }
    EXPECT_EQ(err.find("[Error]"), std::string::npos) << err;
}

}  // namespace campwar
