// The built game_client on map 1 against the login and world sessions: a finger on the village
// head opens his talk; the dialog's backdrop spans the band at the screen's foot under the whole
// talk text, and the dialog's title stands in that band, not over the world in the screen's middle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "features_boss_e2e/CaptionSpots.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/WorldSession.h"

namespace {

constexpr int64_t kServerMs = 1767225600000LL;

class NpcDialogRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.withServerTime = true;
        peers::LoginSession::Install(game, [] { return kServerMs; }, role);
        peers::WorldSession::Install(game);
    }
};

const e2e::CaptionSpot* Find(const std::vector<e2e::CaptionSpot>& spots, const std::string& path) {
    for (const e2e::CaptionSpot& s : spots)
        if (s.path == path) return &s;
    return nullptr;
}

TEST_F(NpcDialogRoad, TheTalkLiesOnItsBackdropInTheBandAtTheScreensFoot) {
    std::string out, err;
    ASSERT_EQ(RunClient("npc_layout.txt", &out, &err, "--screen-geometry"), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 1u) << err << "\n" << out;
    const std::vector<e2e::CaptionSpot> spots = e2e::CaptionSpots(screens[0], "Pad_Npc", true);
    const e2e::CaptionSpot* backdrop = Find(spots, "Pad_Npc/Type1/mainBg");
    const e2e::CaptionSpot* talk = Find(spots, "Pad_Npc/Type1/_desc");
    const e2e::CaptionSpot* title = Find(spots, "Pad_Npc/Title");
    ASSERT_TRUE(backdrop && talk && title) << screens[0];
    EXPECT_NE(talk->text.find("年轻人"), std::string::npos) << talk->text;
    // The whole talk text lies on the backdrop.
    EXPECT_LE(backdrop->x - backdrop->w / 2, talk->x - talk->w / 2) << backdrop->w << "x" << backdrop->h;
    EXPECT_GE(backdrop->x + backdrop->w / 2, talk->x + talk->w / 2) << backdrop->w << "x" << backdrop->h;
    EXPECT_LE(backdrop->y - backdrop->h / 2, talk->y - talk->h / 2) << backdrop->w << "x" << backdrop->h;
    EXPECT_GE(backdrop->y + backdrop->h / 2, talk->y + talk->h / 2) << backdrop->w << "x" << backdrop->h;
    // The title within the band, not over the world above it.
    EXPECT_LE(title->y + title->h / 2, backdrop->y + backdrop->h / 2)
        << "\"" << title->text << "\" at y " << title->y << " above the band's top " << backdrop->y + backdrop->h / 2;
}

}  // namespace
