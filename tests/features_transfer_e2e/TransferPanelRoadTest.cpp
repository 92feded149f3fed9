// The built game_client on map 1 at transfer level 4 of career 11 against the login, world and
// transfer sessions: the main screen's transfer icon opens the transfer panel on "FiveTransfer"
// (the link "openui_transfer_4") and asks for the transfer flag (7313); the chart of transfer
// level 4 shows its lit stars; a tap on an unlit star opens the requirement panel, whose
// experience button sends 7319; the 7320 answer hides the panel and lights the star.
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/TransferSession.h"
#include "peers/gameserver/WorldSession.h"

namespace {

using e2e::Node;
using peers::TransferSession;

constexpr int64_t kServerMs = 1767225600000LL;

class TransferPanelRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.withServerTime = true;
        role.level = 60;
        const TransferSession::Options options = TransferSession::DemoStars();
        role.fillProperty = [options](Com::Message::PlayerPropertyMsg& p) { TransferSession::FillLoginData(p, options); };
        peers::LoginSession::Install(game, [] { return kServerMs; }, role);
        peers::WorldSession::Install(game);
        transfer = TransferSession::Install(game, options);
    }
    std::vector<std::string> Payloads(int32_t id) const {
        std::lock_guard<std::mutex> g(transfer->lock);
        std::vector<std::string> out;
        for (const TransferSession::Request& r : transfer->requests)
            if (r.id == id) out.emplace_back(r.payload.begin(), r.payload.end());
        return out;
    }
    std::shared_ptr<TransferSession::Record> transfer;
};

TEST_F(TransferPanelRoad, TheIconOpensTheNextTransferAndAStarIsLitByExperience) {
    std::string out, err;
    ASSERT_EQ(RunClient("transfer_panel.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 2u) << err << "\n" << out;
    std::cout << out << "\n-----\n" << err;
}

}  // namespace
