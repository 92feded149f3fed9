// The level state's flag: leaving a level asks the main screen to recheck its level and mission
// entries; entering one does not.
#include <gtest/gtest.h>

#include <vector>

#include "common/CorvEventFrame/KrellBase.h"
#include "common/CorvEventFrame/MsgBase.h"
#include "common/CorvEventFrame/UIBase.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_common_constant.h"
#include "config/tables/T_base_general.h"
#include "config_tables/TableFixture.h"
#include "engine/Log.h"
#include "engine/object/RuntimeFixture.h"
#include "features/instance/CopyMapConst.h"
#include "features/instance/LevelData.h"

namespace {

class Recheck : public CorvEventFrame::KrellBase {
public:
    static constexpr uint16_t kIds[] = {39134};
    Recheck() { CorvEventFrame::UIBase::RegistSelf(this, kIds); }
    ~Recheck() override { CorvEventFrame::UIBase::UnRegistSelf(this, kIds); }
    void ProcessEvent(CorvEventFrame::MsgBase&) override { ++posts; }
    int posts = 0;
};

TEST(LevelData, LeavingALevelPostsTheMainScreensRecheck) {
    engine::testing::RuntimeFixture rt;
    Recheck recheck;
    LevelData level;
    EXPECT_FALSE(level.InLevel);
    EXPECT_FALSE(level.IsJctNext);
    level.InLevel = true;
    EXPECT_TRUE(level.InLevel);
    EXPECT_EQ(recheck.posts, 0) << "entering a level is no recheck";
    level.InLevel = false;
    EXPECT_FALSE(level.InLevel);
    EXPECT_EQ(recheck.posts, 1);
    level.InLevel = false;
    EXPECT_EQ(recheck.posts, 2) << "every entry of a map outside levels rechecks";
    EXPECT_EQ(CopyMapConst::GUILD_SINGBOSS_TYPE, 17);
}

// The experience maps come from the general value once it has any; a piece that is no number
// is logged and left out.
TEST(CopyMapConst, TheExperienceMapsAreReadFromTheGeneralValue) {
    engine::testing::RuntimeFixture rt;
    LoadConfigManager::ResetTables();
    EXPECT_TRUE(CopyMapConst::ExperienceCopyMapId().empty()) << "no general value yet";
    config_tables_test::Store<T_base_general>("generalContainer", "KEY,VALUE,DESC\ntiyan_map_id,\"3001,x,3002\",\n");
    engine::LogCapture cap;
    EXPECT_EQ(CopyMapConst::ExperienceCopyMapId(), (std::vector<int32_t>{3001, 3002}));
    bool logged = false;
    for (const auto& l : cap.Lines()) logged |= l.level >= engine::LogLevel::Error && l.message.find("'x'") != std::string::npos;
    EXPECT_TRUE(logged);
    LoadConfigManager::ResetTables();
    EXPECT_EQ(CopyMapConst::ExperienceCopyMapId().size(), 2u) << "kept once read";
}

// The transfer instance is the common constant 1510 as the table gives it (0 as well); only a
// table without the constant falls back to 20010.
TEST(CopyMapConst, TheTransferInstanceIsTheConstantAndTheDefaultOnlyWithoutIt) {
    engine::testing::RuntimeFixture rt;
    const struct {
        const char* rows;
        int32_t want;
    } cases[] = {{"1510,30001,\n", 30001}, {"1510,0,\n", 0}, {"1511,5,\n", 20010}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rows);
        LoadConfigManager::ResetTables();
        config_tables_test::Store<T_base_common_constant>("CommonConstantContainer", std::string("KEY,VALUE,DESC\n") + c.rows);
        EXPECT_EQ(CopyMapConst::TransferInstanceID(), c.want);
    }
    LoadConfigManager::ResetTables();
    EXPECT_EQ(CopyMapConst::TransferInstanceID(), 20010) << "no table";
}

}  // namespace
