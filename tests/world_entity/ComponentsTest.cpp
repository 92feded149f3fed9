// The parts container's tear-down order and its links.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "world/entity/controller/Components.h"

namespace {

// Shared by all Recorders and filled in call order. It outlives a test, so the test empties it
// before it starts.
std::vector<std::string> cleared;

class Recorder : public ComponentBase {
public:
    explicit Recorder(std::string n) : name(std::move(n)) {}
    // Stores a copy of the name, so the order can still be read after the container has destroyed
    // its parts.
    void Clear() override { cleared.push_back(name); }
    std::string name;
};

TEST(ComponentsTest, ClearRunsInTheGamesOrderAndDropsLinks) {
    cleared.clear();
    Components c;
    // The parts are set in another order than the expected one (locomotor first, while aiMgr is
    // cleared first), so a match cannot come from the order of assignment.
    c.locomotor = std::make_unique<Recorder>("locomotor");
    c.alliance = std::make_unique<Recorder>("alliance");
    c.mount = std::make_unique<Recorder>("mount");
    c.skillmgr = std::make_unique<Recorder>("skillmgr");
    c.aiMgr = std::make_unique<Recorder>("aiMgr");
    c.petMgr = std::make_unique<Recorder>("petMgr");
    c.makeupmgr = std::make_unique<Recorder>("makeupmgr");
    c.followAI = std::make_unique<Recorder>("followAI");
    c.finishManger = std::make_unique<Recorder>("finishManger");
    c.MonsterAI = std::make_unique<Recorder>("MonsterAI");
    c.bedMgr = std::make_unique<Recorder>("bedMgr");
    c.summon = reinterpret_cast<BaseController*>(&c);  // a link only: never touched
    c.Clear();
    const std::vector<std::string> want = {"aiMgr",     "followAI", "locomotor", "alliance",     "skillmgr", "makeupmgr",
                                           "mount",     "petMgr",   "finishManger", "MonsterAI", "bedMgr"};
    EXPECT_EQ(cleared, want);
    // Clear may only null this link: it points at the container itself, so a call through it as a
    // BaseController would be undefined.
    EXPECT_EQ(c.summon, nullptr);
    EXPECT_EQ(c.mount, nullptr);
    EXPECT_EQ(c.bedMgr, nullptr);
}

}  // namespace
