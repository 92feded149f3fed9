#pragma once
// What every end page of the end panel shows a finger, checked in a run's log and a dump taken
// with --screen-geometry: the page's backdrop keeps every finger off the main screen behind it
// (the reach check's count, the portrait's aim meeting the backdrop), and the page shows its own
// title at the top of the screen: the panel lays no title of its own over its pages.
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
    const std::string under = "under the modal mask UI Root/pad_CopyEnd/";
    ASSERT_EQ(aims[0].rfind(under, 0), 0u) << aims[0];
    ASSERT_EQ(aims[0].substr(aims[0].size() - 5), "/Mask") << aims[0];
    const std::string page = aims[0].substr(under.size(), aims[0].size() - 5 - under.size());
    const std::vector<CaptionSpot> spots = CaptionSpots(dump, "pad_CopyEnd", true);
    const CaptionSpot* title = nullptr;
    for (const CaptionSpot& c : spots) {
        if (c.path == "pad_CopyEnd") continue;
        EXPECT_EQ((c.path + "/").rfind("pad_CopyEnd/" + page + "/", 0), 0u) << c.path << " \"" << c.text << "\" lies over the page " << page;
        if (c.path.ends_with("/WinTitle")) title = &c;
    }
    ASSERT_TRUE(title) << "the page " << page << " shows no title of its own\n" << dump;
    EXPECT_NE(Node(Node(dump, page), "WinTitle").find("- texture \"copyend_"), std::string::npos) << Node(dump, page);
    // At the top of the screen (720 high), not at its middle where the pages lay their rewards.
    EXPECT_GT(title->y, 100) << dump;
}

}  // namespace e2e
