// The narration panel as its template ships it, on the virtual clock: lines typed a step at a
// time without ever showing half a tag, a pause after each line, the fade and one finished
// report; shown whole without typing; an empty set hides at once; hiding stops it for good.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/template/Template.h"
#include "uikit/UILabel.h"
#include "world/effects/timeline/Pad_BlackTalk.h"

namespace {

class NarrationPanel : public ::testing::Test {
protected:
    void SetUp() override {
        const char* src = std::getenv("CORV_SOURCE_DIR");
        ASSERT_TRUE(src);
        std::ifstream in(std::filesystem::path(src) / "src/world/effects/timeline/ui/Pad_BlackTalk.json");
        std::stringstream text;
        text << in.rdbuf();
        auto t = engine::Template::Parse(text.str(), "Pad_BlackTalk.json");
        ASSERT_TRUE(t);
        go = t->Instantiate();
        ASSERT_TRUE(go);
        pad = go->GetComponent<Pad_BlackTalk>();
        ASSERT_TRUE(pad && pad->WordLabel) << "the template binds the label the lines are typed into";
        EXPECT_FALSE(go->activeSelf()) << "shipped hidden";
    }
    // Runs frames of 0.02 s, noting each new text of the label, until `seconds` have passed.
    void Watch(float seconds) {
        for (int i = 0; i < int(seconds / 0.02f + 0.5f); ++i) {
            rt.Frames(1, 0.02f);
            const std::string t = pad->WordLabel ? pad->WordLabel->text() : std::string();
            if (!t.empty() && (seen.empty() || seen.back() != t)) seen.push_back(t);
        }
    }

    engine::testing::RuntimeFixture rt;
    engine::Ref<engine::GameObject> go;
    engine::Ref<Pad_BlackTalk> pad;
    std::vector<std::string> seen;
    int finished = 0;
};

TEST_F(NarrationPanel, LinesAreTypedWithoutBrokenTagsThenItFadesAndReportsOnce) {
    pad->Show({"[ffd700]夜[-]深", "a\\nb", "江湖"}, 10, 1, [this] { ++finished; }, true);
    EXPECT_TRUE(go->activeSelf());
    Watch(2.0f);
    // The colour tag comes with its letter; the escape with the letter after it.
    const std::vector<std::string> first = {"[ffd700]夜", "[ffd700]夜[-]深", "a", "a\\nb"};
    ASSERT_GE(seen.size(), first.size());
    EXPECT_EQ(std::vector<std::string>(seen.begin(), seen.begin() + 4), first);
    EXPECT_EQ(finished, 0);
    Watch(2.0f);
    EXPECT_EQ(seen.back(), "江湖");
    EXPECT_EQ(seen[seen.size() - 2], "江");
    Watch(1.5f);  // the pause after the last line, then the half-second fade
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(go->activeSelf());
    Watch(2.0f);
    EXPECT_EQ(finished, 1) << "reported once";
}

TEST_F(NarrationPanel, WithoutTypingEachLineIsShownWholeAfterThePause) {
    pad->Show({"第一行", "第二行"}, 10, 1, [this] { ++finished; }, false);
    Watch(0.1f);
    EXPECT_EQ(seen, std::vector<std::string>{"第一行"});
    Watch(0.8f);
    EXPECT_EQ(seen.size(), 1u) << "still in the pause";
    Watch(0.4f);
    EXPECT_EQ(seen, (std::vector<std::string>{"第一行", "第二行"}));
}

TEST_F(NarrationPanel, NoLinesHidesAtOnceAndHidingInThePauseStopsForGood) {
    pad->Show({}, 10, 1, [this] { ++finished; }, true);
    EXPECT_FALSE(go->activeSelf());
    Watch(1.0f);
    EXPECT_EQ(finished, 0);

    pad->Show({"ab", "cd"}, 10, 1, [this] { ++finished; }, true);
    Watch(0.5f);  // the first line typed, its pause begun
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), "ab");
    pad->ShowPad(false);
    Watch(3.0f);
    EXPECT_EQ(seen.back(), "ab") << "the next line is never typed";
    EXPECT_EQ(finished, 0);
    EXPECT_FALSE(go->activeSelf());
}

}  // namespace
