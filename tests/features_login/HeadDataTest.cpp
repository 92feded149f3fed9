// The back-stage addresses of the head pictures: a plain host, a port 1-65535 and a
// path-escaped name make the address; anything else makes none.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "features/login/HeadData.h"

namespace {

TEST(HeadDataUrls, OnlySoundAddressesMakeAnUrl) {
    struct Case {
        nlohmann::json entry;
        const char* url;  // "" none
    } cases[] = {
        {{{"backstageIP", "10.0.0.5"}, {"backstagePort", 8080}, {"backstageName", "game"}},
         "http://10.0.0.5:8080/game/upload/playerDownload"},
        {{{"backstageIP", "bs.example"}, {"backstagePort", "80"}, {"backstageName", "a b/../c"}},
         "http://bs.example:80/a%20b%2F..%2Fc/upload/playerDownload"},
        {{{"backstageIP", "evil.example/x?"}, {"backstagePort", 80}}, ""},
        {{{"backstageIP", "user@host"}, {"backstagePort", 80}}, ""},
        {{{"backstageIP", "host"}, {"backstagePort", 0}}, ""},
        {{{"backstageIP", "host"}, {"backstagePort", 65536}}, ""},
        {{{"backstageIP", "host"}, {"backstagePort", "80x"}}, ""},
        {{{"backstageIP", ""}, {"backstagePort", 80}}, ""},
        {nlohmann::json(), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry.dump());
        EXPECT_EQ(HeadData::BackstageUrl(c.entry, "/upload/playerDownload"), c.url);
    }
}

// Pictures fitted to a 72-pixel diameter: the shorter side becomes 72, the proportions stay.
TEST(HeadDataUrls, PicturesAreFittedToTheirShorterSide) {
    int w = 0, h = 0;
    HeadData::FitPicture(144, 96, 72, w, h);
    EXPECT_EQ(w, 108);
    EXPECT_EQ(h, 72);
    HeadData::FitPicture(50, 80, 72, w, h);
    EXPECT_EQ(w, 72);
    EXPECT_EQ(h, 115);
}

}  // namespace
