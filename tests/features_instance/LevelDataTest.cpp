// The level state's flag: leaving a level asks the main screen to recheck its level and mission
// entries; entering one does not.
#include <gtest/gtest.h>

#include <vector>

#include "common/CorvEventFrame/KrellBase.h"
#include "common/CorvEventFrame/MsgBase.h"
#include "common/CorvEventFrame/UIBase.h"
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

}  // namespace
