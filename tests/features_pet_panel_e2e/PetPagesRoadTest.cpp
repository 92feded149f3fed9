// The built game_client on map 1 against the login, skill and pet sessions: the pet panel's
// skill, home and wash buttons open those pages over the panel one at a time; the skill page
// lists the pet skills (the learned one with its level and kind), the wash page selects the
// first pet that can be washed and its wash button asks the server for a wash, whose pending
// result it shows; the second panel's close button takes the pages away.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "features_boss_e2e/CaptionSpots.h"
#include "features_pet_e2e/PetClientRun.h"
#include "peers/gameserver/PetSessionSkill.h"
#include "peers/gameserver/SkillSession.h"
#include "protocol/proto/pet.pb.h"

namespace {

using e2e::Node;
using peers::PetSessionSkill;

// The skill data answer carries the learned pet skill 900101.
class PetPagesRoad : public e2e::PetClientRun {
protected:
    void SetUp() override {
        PetClientRun::SetUp();
        peers::SkillSession::Install(game, peers::SkillSession::Options{true});
    }
};

bool Has(const std::string& s, const std::string& text) { return s.find(text) != std::string::npos; }

TEST_F(PetPagesRoad, TheSecondPanelsPagesOpenFromTheirButtons) {
    std::string out, err;
    ASSERT_EQ(RunClient("pet_pages.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 6u) << err << "\n" << out;

    // The skill button: the skill page alone, the learned skill with its level and kind, the
    // one not learned yet after it.
    const std::string skills = Node(screens[0], "PetSkill");
    ASSERT_FALSE(skills.empty()) << screens[0];
    for (const char* text : {"\"灵犀\"", "\"1级\"", "\"天赋技能\"", "\"升级\"", "\"天狐之怒\""})
        EXPECT_TRUE(Has(skills, text)) << text << "\n" << skills;
    EXPECT_TRUE(Node(screens[0], "PetLoft").empty()) << screens[0];
    EXPECT_TRUE(Node(screens[0], "PetWash").empty()) << screens[0];
    // The skill slots are circle boxes: each frame is drawn from the common atlas their template gives.
    const std::string slots = Node(skills, "Left");
    for (const char* slot : {"0", "1"})
        EXPECT_TRUE(e2e::DrawsFrom(Node(Node(slots, slot), "Bg"), "技能框（未开启）", "Common_Atlas")) << Node(slots, slot);
    // Its button on the learned skill: the upgrade is not possible here, so the page says so.
    EXPECT_TRUE(Has(Node(screens[1], "ToolPopTip"), "技能已达最高等级")) << screens[1];

    // The home button swaps the skill page for the home page.
    EXPECT_FALSE(Node(screens[2], "PetLoft").empty()) << screens[2];
    EXPECT_TRUE(Node(screens[2], "PetSkill").empty()) << screens[2];

    // The wash button: the first pet that can be washed is selected.
    const std::string wash = Node(screens[3], "PetWash");
    ASSERT_FALSE(wash.empty()) << screens[3];
    EXPECT_TRUE(Has(Node(wash, "PetName"), "\"天狐\"")) << wash;
    EXPECT_TRUE(Node(screens[3], "PetLoft").empty()) << screens[3];
    // Its wash button asks for a wash of that pet; the pending result shows.
    const std::vector<Com::Message::C_PET_RECOMBINE> asks = Parsed<Com::Message::C_PET_RECOMBINE>(PetSessionSkill::kRecombine);
    ASSERT_EQ(asks.size(), 1u);
    EXPECT_EQ(asks[0].type(), 1);
    EXPECT_GT(asks[0].id(), 0);
    EXPECT_TRUE(Has(Node(Node(screens[4], "PetWash"), "WashAtts"), "[0087FA]")) << screens[4];

    // The close button takes the second panel away and leaves the pet panel open.
    EXPECT_TRUE(Node(screens[5], "SecondPanel").empty()) << screens[5];
    EXPECT_FALSE(Node(screens[5], "Pad_Pet").empty()) << screens[5];
}

// The second pages as they ship: the skill page's entries stand one under another, each name on
// the screen and no two captions on one point; on the home page, with a home pet chosen, the
// bottom text ends before the take-out button begins.
TEST_F(PetPagesRoad, SkillNamesStayOnTheScreenAndTheHomeTextClearsTheTakeOutButton) {
    std::string out, err;
    ASSERT_EQ(RunClient("pet_layout.txt", &out, &err, "--screen-geometry"), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 2u) << err << "\n" << out;
    const std::string skills = Node(screens[0], "PetSkill");
    ASSERT_FALSE(skills.empty()) << screens[0];
    const std::vector<e2e::CaptionSpot> spots = e2e::CaptionSpots(screens[0], "PetSkill");
    int names = 0;
    for (const e2e::CaptionSpot& s : spots) {
        EXPECT_LT(std::abs(s.x), 640.0f) << s.path << " \"" << s.text << "\" at x " << s.x;
        EXPECT_LT(std::abs(s.y), 360.0f) << s.path << " \"" << s.text << "\" at y " << s.y;
        names += s.path.find("/Right/") != std::string::npos && s.path.ends_with("/Name");
    }
    EXPECT_GE(names, 2) << skills;
    EXPECT_EQ(e2e::PiledCaptions(screens[0], "Pad_Pet"), "") << skills;
    EXPECT_NE(err.find("letthrough: UI Root/Pad_Pet: 0 controls behind it take a finger"), std::string::npos) << err;

    const std::string home = Node(screens[1], "PetLoft");
    ASSERT_FALSE(Node(home, "PutOffBtn").empty()) << "a home pet chosen shows the take-out button\n" << home;
    float tipRight = 0, buttonLeft = 0;
    bool tip = false, button = false;
    for (const e2e::CaptionSpot& s : e2e::CaptionSpots(screens[1], "PetLoft")) {
        if (s.path.ends_with("/BottomTip")) tip = true, tipRight = s.x + s.w / 2;
        if (s.path.ends_with("/PutOffBtn/Label")) button = true, buttonLeft = s.x - 80;  // the button is 160 wide
    }
    ASSERT_TRUE(tip && button) << home;
    EXPECT_LT(tipRight, buttonLeft) << home;
}

}  // namespace

namespace pet_family_tabs {

using e2e::Node;

// The pet panel as a finger meets it: on the feed tab the tab row shows one face per tab (the
// feed tab's selected face, every other tab's normal one), so no caption lies on its twin; the
// family button, which leads nowhere yet, says so in a floating message.
TEST_F(PetPagesRoad, EachTabShowsOneFaceAndTheFamilyButtonSaysItIsNotOpen) {
    std::string out, err;
    ASSERT_EQ(RunClient("pet_family_tabs.txt", &out, &err, "--screen-geometry"), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 2u) << err << "\n" << out;
    const std::string tabs = Node(Node(screens[0], "Pad_Pet"), "Tabs");
    ASSERT_FALSE(tabs.empty()) << screens[0];
    const std::string feed = Node(tabs, "Feed");
    EXPECT_FALSE(Node(feed, "Select").empty()) << feed;
    EXPECT_TRUE(Node(feed, "Normal").empty()) << feed;
    for (const char* tab : {"UpLevel", "UpStar", "Loft"}) {
        const std::string t = Node(tabs, tab);
        EXPECT_FALSE(Node(t, "Normal").empty()) << tab << "\n" << t;
        EXPECT_TRUE(Node(t, "Select").empty()) << tab << "\n" << t;
    }
    // One caption per tab: twin faces would lay both captions on one point.
    int captions = 0;
    for (const e2e::CaptionSpot& s : e2e::CaptionSpots(tabs, "Tabs"))
        captions += s.path.starts_with("Tabs/Feed/") && s.path.ends_with("/Label");
    EXPECT_EQ(captions, 1) << tabs;

    EXPECT_NE(Node(screens[1], "ToolPopTip").find("暂未开放"), std::string::npos) << screens[1];
}

}  // namespace pet_family_tabs
