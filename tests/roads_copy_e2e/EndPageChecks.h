#pragma once
// What every end page of the end panel shows a finger, checked in a run's log and a dump taken
// with --screen-geometry: the page's backdrop keeps every finger off the main screen behind it
// (the reach check's count, the portrait's aim meeting the backdrop), and the panel's title
// stands at the top of the screen, on no caption of the page.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "features_boss_e2e/CaptionSpots.h"

namespace e2e {

inline void ExpectEndPageKeepsTheFinger(const std::string& dump, const std::string& err) {
    EXPECT_NE(err.find("letthrough: UI Root/pad_CopyEnd: 0 controls behind it take a finger"), std::string::npos)
        << err;
    const std::vector<std::string> aims = Aims(err, "UI Root/Pad_MainGUI/Group0/HeadInfo/PlayerHead");
    ASSERT_EQ(aims.size(), 1u) << err;
    // The backdrop under the page shown.
    EXPECT_EQ(aims[0].rfind("under the modal mask UI Root/pad_CopyEnd/", 0), 0u) << aims[0];
    EXPECT_EQ(aims[0].substr(aims[0].size() - 5), "/Mask") << aims[0];
    const std::vector<CaptionSpot> spots = CaptionSpots(dump, "pad_CopyEnd");
    const CaptionSpot* title = nullptr;
    for (const CaptionSpot& c : spots)
        if (c.path == "pad_CopyEnd/Title") title = &c;
    ASSERT_TRUE(title) << dump;
    EXPECT_EQ(title->text, "副本结算");
    // At the top of the screen (720 high), not at its middle where the pages lay their rewards.
    EXPECT_GT(title->y, 250) << dump;
    for (const CaptionSpot& c : spots) {
        if (&c == title) continue;
        EXPECT_FALSE(std::fabs(title->x - c.x) * 2 <= c.w && std::fabs(title->y - c.y) * 2 <= c.h)
            << c.path << " \"" << c.text << "\" lies under the title";
    }
}

}  // namespace e2e
