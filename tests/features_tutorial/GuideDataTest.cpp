// The guide rows and records: the opening task by camp, the settings keys of the progress
// records, the step method's argument, a combo step's delays by career, the closing step count.
#include <filesystem>
#include <fstream>
#include <set>
#include <variant>

#include <nlohmann/json.hpp>

#include "config/CsvImporter.h"
#include "engine/io/Files.h"
#include "features_tutorial/GuideFixture.h"

namespace {

using tutorialtest::GuideFixture;

class GuideData : public GuideFixture {};

TEST_F(GuideData, OpeningTaskFollowsTheCamp) {
    GuildData row;
    row.OpenTaskID1 = 5;
    row.OpenTaskID2 = 7;
    const std::pair<uint32_t, int32_t> cases[] = {{2, 7}, {1, 5}, {0, 5}, {3, 5}};
    for (auto [camp, task] : cases) EXPECT_EQ(row.OpenTaskID(camp), task) << "camp " << camp;
}

TEST_F(GuideData, ProgressRecordsLiveUnderTheServerAndRole) {
    EXPECT_EQ(Pad_Tutorial::DoneKey(12), "3_100_12");
    Pad_Tutorial::SetDone(12, true);
    EXPECT_EQ(engine::Settings::GetString("3_100_12"), "done");
    EXPECT_TRUE(Pad_Tutorial::IsDone(12));
    EXPECT_EQ(Pad_Tutorial::GetGuildID(), 0);  // absent: 0
    engine::Settings::SetInt("3_100_guildid", 4);
    EXPECT_EQ(Pad_Tutorial::GetGuildID(), 4);
}

TEST_F(GuideData, MethodArgumentIsBoolNumberOrText) {
    using P = Pad_Tutorial::Param;
    const std::pair<const char*, P> cases[] = {
        {"-1000", P(true)}, {"-2000", P(false)}, {"15", P(int32_t(15))}, {"Bag_1", P(std::string("Bag_1"))}};
    for (const auto& [text, want] : cases) EXPECT_EQ(Pad_Tutorial::GetParamByString(text), want) << text;
}

TEST_F(GuideData, ComboDelaysByCareer) {
    Pad_Tutorial* pad = Panel();
    ASSERT_NE(pad, nullptr);
    GuildData step;
    step.ItemId = "1.5;0.5-2;3";
    struct Case {
        int career, action, delay;
    };
    for (Case c : {Case{1, 0, 1500}, Case{2, 500, 2000}, Case{3, 0, 3000}, Case{4, 0, 0}}) {
        role.CAREER = c.career;
        pad->DelayPlay(step);
        EXPECT_EQ(pad->actionDelayTime, c.action) << "career " << c.career;
        EXPECT_EQ(pad->delayTime, c.delay) << "career " << c.career;
    }
    step.ItemId = "2.5";  // no ";": no delays
    pad->DelayPlay(step);
    EXPECT_EQ(pad->delayTime, 0);
}

// Decimal seconds become whole milliseconds from their digits: values whose binary product with
// 1000 falls just below the whole number keep it, and digits past the millisecond are cut off.
TEST_F(GuideData, ComboDelaysKeepTheirDecimalMilliseconds) {
    Pad_Tutorial* pad = Panel();
    ASSERT_NE(pad, nullptr);
    role.CAREER = 1;
    struct Case {
        const char* entry;
        int action, delay;
    };
    const Case cases[] = {
        {"2.01;", 0, 2010},        {"4.02-1.005;", 4020, 1005}, {"2.0005;", 0, 2000}, {"0.0019;", 0, 1},
        {" 1.5 -.57;", 1500, 570}, {"3.;", 0, 3000},            {"abc;", 0, 0},       {"1.2.3;", 0, 0},
    };
    for (const Case& c : cases) {
        GuildData step;
        step.ItemId = c.entry;
        pad->DelayPlay(step);
        EXPECT_EQ(pad->actionDelayTime, c.action) << c.entry;
        EXPECT_EQ(pad->delayTime, c.delay) << c.entry;
    }
}

TEST_F(GuideData, ClosingStepIndex) {
    Guides("5,1,12,0,0,0\n5,2,12,0,0,0\n5,3,12,0,0,1\n6,1,12,0,0,0\n6,2,12,0,0,0\n");
    EXPECT_EQ(Pad_Tutorial::GetMaxGuildIndex(5), 3);
    EXPECT_EQ(Pad_Tutorial::GetMaxGuildIndex(6), 3);
}

// A new-function notice draws its icon from the guide panel's own atlas: every icon the shipped
// guide table names must be there, or the notice shows an empty frame.
TEST_F(GuideData, EveryShippedNewFunctionIconIsInTheGuideAtlas) {
    const std::filesystem::path src = std::getenv("CORV_SOURCE_DIR");
    std::ifstream in(src / "assets/bundles_ui/texture/pad_tutorial_atlas.prefab.corvpak/pad_tutorial_atlas.atlas.json");
    const nlohmann::json atlas = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(atlas.is_object());
    std::set<std::string> held;
    for (const auto& sprite : atlas["sprites"]) held.insert(sprite.value("name", ""));
    const auto table = engine::files::ReadAllText(src / "assets/bundles/texture/database.corvpak/guide.csv");
    ASSERT_TRUE(table);
    int notices = 0;
    for (const GuildData& row : CsvImporter::Parser<GuildData>(*table)) {
        if (row.IsNewIcon != 1) continue;
        ++notices;
        EXPECT_TRUE(held.count(row.NewIconName)) << "guide " << row.GuildID << " step " << row.GuildIndex << " names '"
                                                 << row.NewIconName << "', which Pad_Tutorial_Atlas lacks";
    }
    EXPECT_GT(notices, 0) << "the shipped guide table has no new-function notice";
}

}  // namespace
