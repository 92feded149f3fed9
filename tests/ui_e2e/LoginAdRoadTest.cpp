// The real client's server entry after the login carries the advert: its "new" mark shows for two
// seconds when the entry shows, its button opens the advert, the advert's close closes it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ClientRunFixture.h"
#include "peers/gameserver/LoginSession.h"

namespace {

constexpr const char* kAdvert = "新服开启，登录即送好礼";

bool Has(const std::string& screen, const std::string& text) { return screen.find(text) != std::string::npos; }

class LoginAdRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::Install(game, [] { return int64_t(1767225600000LL); });
    }
};

TEST_F(LoginAdRoad, TheServerEntrysAdvertFlashesOpensAndCloses) {
    std::string out, err;
    ASSERT_EQ(RunClient(std::string(CORV_UI_E2E_DIR) + "/scripts/login_ad.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 4u) << out;
    EXPECT_TRUE(Has(screens[0], "label \"精彩活动\"")) << screens[0];
    EXPECT_TRUE(Has(screens[0], "label \"新\"")) << "the new mark while the entry is fresh\n" << screens[0];
    EXPECT_FALSE(Has(screens[0], kAdvert)) << screens[0];
    EXPECT_TRUE(Has(screens[1], kAdvert)) << "the button opens the advert\n" << screens[1];
    EXPECT_FALSE(Has(screens[2], "label \"新\"")) << "the mark goes after two seconds\n" << screens[2];
    EXPECT_TRUE(Has(screens[2], kAdvert)) << screens[2];
    EXPECT_FALSE(Has(screens[3], kAdvert)) << "closed\n" << screens[3];
}

}  // namespace
