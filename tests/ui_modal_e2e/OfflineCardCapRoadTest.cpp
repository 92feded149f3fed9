// The real game_client on the map with an offline auto-play card in the bag and the role's
// offline time near its cap: the "+" of the settings' auto-play page refuses the card with the
// middle tip, and no use of it reaches the server.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/BagSession.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/WorldSession.h"

namespace {

namespace fs = std::filesystem;
using peers::BagSession;

constexpr int64_t kServerMs = 1767225600000LL;
// The card (common constant 2024) adds 3600 s, the cap (2200) is 72000 s: 2000 s of room.
constexpr int32_t kCardBag = 305, kCard = 5010, kOfflineHeld = 70000;

class OfflineCardCap : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.withServerTime = true;
        role.offlineTime = kOfflineHeld;
        peers::LoginSession::Install(game, [] { return kServerMs; }, role);
        peers::WorldSession::Install(game);
        BagSession::Layout bag;
        bag.stacks.push_back({kCardBag, kCard, 2});
        BagSession::Install(game, [] { return kServerMs; }, bag, {});
    }
    fs::path Script() const {
        std::string text = e2e::ReadFile(fs::path(CORV_E2E_LOGIN_DIR) / "scripts" / "map_entry.txt");
        text +=
            "ui open ShowPad_SystemSet\nwait frames 10\ntap \"UI Root/Pad_SystemSet/SettingPanel/Guaji\"\n"
            "wait frames 5\ntap \"UI Root/Pad_SystemSet/SettingPanel/Page1/AddOfflineTimeBtn\"\nwait frames 5\n"
            "dump\nwait frames 30\nquit\n";
        const fs::path file = tmp / "offline_card_cap.txt";
        std::ofstream(file) << text;
        return file;
    }
};

TEST_F(OfflineCardCap, ThePlusAtTheCapSaysSoAndUsesNoCard) {
    std::string out, err;
    ASSERT_EQ(RunClient(Script().string(), &out, &err), 0) << err.substr(err.size() > 8000 ? err.size() - 8000 : 0);
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 1u) << err;
    EXPECT_NE(screens.back().find("离线挂机时间将超出上限，无法使用"), std::string::npos) << screens.back();
    for (const auto& f : game.Received()) EXPECT_NE(f.id, BagSession::kUseBackPackItem) << "the card was used past the cap";
}

}  // namespace
