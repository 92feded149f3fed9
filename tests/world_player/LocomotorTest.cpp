// The movement part of the main player against the game-server stand-in: a path found on the
// walk grid goes out in pieces of 50 points as the walk reaches them, and the walk arrives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../protocol_msgs/LoopbackFixture.h"
#include "common/TimerManager.h"
#include "engine/Clock.h"
#include "engine/math/Quaternion.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider.h"
#include <cmath>
#include "world/entity/BaseAttrInfo.h"
#include "world/entity/AnimatorStateHelp.h"
#include "world/entity/CharacterGene.h"
#include "world/entity/controller/AttributeInfo.h"
#include "world/entity/controller/BaseController.h"
#include "world/entity/controller/StateGraphInstance.h"
#include "world/player/Locomotor.h"
#include "world/scene/Astar.h"
#include "world/scene/MapFileFormat.h"
#include "world/scene/MapManager.h"
#include "protocol/proto/scene.pb.h"

namespace {

class LocomotorWire : public Loopback {
protected:
    void SetUp() override {
        Loopback::SetUp();
        // One open row 130 cells long.
        mapfile::Grid g;
        g.cols = 130;
        g.rows = 3;
        g.width = g.cols * 25;
        g.height = g.rows * 25;
        g.cells.assign(size_t(g.cols) * 3, 7);
        Astar::Init(g);
        MapManager& maps = MapManager::CreateInstance();
        maps.currentId = 1001;
        maps.MapWidth = g.width;
        maps.MapHeight = g.height;
        auto body = engine::GameObject::Create("player");
        bc = body->AddComponent<MovCharacterController>().get();
        bc->ObType = eObjectType::MajorCharacter;
        bc->MainObject = body;
        bc->CacheTrans = body->transform();
        bc->InitComponents();
        bc->IsInitial = true;
        bc->AnimState = std::make_unique<AnimatorHelp::AnimatorStateHelp>();
        bc->sg->Start();
        bc->SetPosition({0.5f, 0, 1.5f});
        walker = std::make_unique<Locomotor>(bc);
    }
    void TearDown() override {
        walker.reset();
        MapManager::DestroyInstance();
        Astar::Clear();
        Loopback::TearDown();
    }
    // Sizes of the C_SYN_PATH pieces received so far, in points.
    std::vector<int> Pieces() {
        std::vector<int> out;
        for (const auto& f : server.Received()) {
            if (f.id != 2002) continue;
            Com::Message::C_SYN_PATH m;
            if (!m.ParseFromArray(f.payload.data(), int(f.payload.size()))) continue;
            out.push_back(m.path_size() / 2);
        }
        return out;
    }
    void Frames(int n) { rt.Frames(n, 0.02f); }
    // Walks the path node by node as the per-frame step would on reaching each one.
    void WalkToTheEnd() {
        for (int guard = 0; walker->IsAutoMove() && guard < 400; ++guard) {
            const engine::Vector2 to = walker->CurMoveToPosition();
            bc->SetPosition({to.x, 0, to.y});
            walker->Update();
            if (!walker->IsAutoMove()) break;
            if (bc->sg->CurrentStateName() != "run") bc->sg->GoToState("run", nullptr);
        }
    }
    BaseController* bc = nullptr;
    std::unique_ptr<Locomotor> walker;
};

TEST_F(LocomotorWire, PathPiecesGoOutAsTheWalkReachesThem) {
    struct Case {
        int points;  // the target cell's corner comes twice: one more than the cells walked
        std::vector<int> pieces;
    };
    const Case cases[] = {{50, {50}}, {51, {50, 1}}, {120, {50, 50, 20}}};
    for (const auto& c : cases) {
        server.ClearReceived();
        bc->SetPosition({0.5f, 0, 1.5f});
        bool arrived = false;
        walker->MoveTo({float(c.points - 1) + 0.5f, 1.5f}, [&] { arrived = true; });
        ASSERT_TRUE(walker->Path()) << c.points;
        ASSERT_EQ(walker->Path()->size(), size_t(c.points));
        EXPECT_EQ(walker->Path()->back().X, (c.points - 1) * 25 + 12) << "the exact target";
        WalkToTheEnd();
        EXPECT_TRUE(Pump([&] { return int(Pieces().size()) >= int(c.pieces.size()); })) << c.points;
        EXPECT_EQ(Pieces(), c.pieces) << c.points;
        EXPECT_TRUE(arrived) << c.points;
        EXPECT_FALSE(walker->Path());
    }
}

TEST_F(LocomotorWire, AMoveToTheSpotEndsTheWalkUnderWay) {
    int first = 0, second = 0;
    walker->MoveTo({10.5f, 1.5f}, [&] { ++first; });
    ASSERT_TRUE(walker->IsAutoMove());
    // To the very point the player stands on: nothing to walk, this action is dropped, and the
    // move under way ends as arrived.
    walker->MoveTo({0.5f, 1.5f}, [&] { ++second; });
    EXPECT_FALSE(walker->IsAutoMove());
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    // No way there: the walk goes on untouched.
    walker->MoveTo({20.5f, 1.5f}, nullptr);
    Astar::Clear();
    walker->MoveTo({5.5f, 1.5f}, [&] { ++second; });
    EXPECT_TRUE(walker->IsAutoMove());
    EXPECT_EQ(walker->Path()->back().X, 512);
    EXPECT_EQ(second, 0);
}

// A new target without a reach action keeps the one stored before: it runs once, on arriving
// at the new target. A target far outside the map drops the path.
TEST_F(LocomotorWire, ARedirectWithoutAnActionKeepsTheStoredOneAndAFarTargetDropsThePath) {
    int reached = 0;
    walker->MoveTo({10.5f, 1.5f}, [&] { ++reached; });
    walker->MoveTo({20.5f, 1.5f}, nullptr);
    ASSERT_TRUE(walker->Path());
    EXPECT_EQ(walker->Path()->back().X, 512) << "the new target";
    WalkToTheEnd();
    EXPECT_EQ(reached, 1) << "the stored action runs on arriving at the new target";
    EXPECT_FALSE(walker->IsAutoMove());

    for (const engine::Vector2 far : {engine::Vector2{-0.5f, 1.5f}, engine::Vector2{4000.f, 1.5f}, engine::Vector2{5.5f, -1.f},
                                      engine::Vector2{5.5f, 100.f}}) {
        walker->MoveTo({10.5f, 1.5f}, nullptr);
        ASSERT_TRUE(walker->Path());
        walker->MoveTo(far, nullptr);
        EXPECT_FALSE(walker->Path()) << far.x << "," << far.y;
    }
}

TEST_F(LocomotorWire, ServerMovesWalkStraightNearbyAndSearchFarAway) {
    const auto Point = [](int32_t x, int32_t y) {
        MapGrid p;
        p.X = x;
        p.Y = y;
        return p;
    };
    // Within 3 world units: straight to the point.
    walker->SyncServerMove({Point(62, 37)}, 0);
    ASSERT_TRUE(walker->Path());
    EXPECT_EQ(walker->Path()->size(), 1u);
    EXPECT_EQ(walker->PathType(), eAutoMovePathType::Path);
    EXPECT_FLOAT_EQ(walker->CurMoveToPosition().x, 62 / 25.0f);
    // Farther: along the grid, the last point the server's own.
    walker->SyncServerMove({Point(512, 37)}, 0);
    ASSERT_TRUE(walker->Path());
    EXPECT_EQ(walker->Path()->size(), 21u);
    EXPECT_EQ(walker->Path()->back().X, 512);
    EXPECT_EQ(walker->Path()->back().Y, 37);
    EXPECT_FLOAT_EQ(walker->ServerMoveEndPos().x, 512 / 25.0f);
    // Several points are walked as given; nothing goes to the server.
    walker->SyncServerMove({Point(50, 37), Point(75, 37), Point(100, 37)}, 0);
    EXPECT_EQ(walker->Path()->size(), 3u);
    // No way to a far point: ignored, but the searched list adopted before is emptied.
    walker->SyncServerMove({Point(512, 37)}, 0);
    walker->MoveTo({30.5f, 1.5f}, nullptr);
    ASSERT_TRUE(walker->Path());
    const std::vector<MapGrid>* searched = walker->Path();
    Astar::Clear();
    walker->SyncServerMove({Point(2000, 37)}, 0);
    EXPECT_TRUE(searched->empty());
    EXPECT_TRUE(Pump([&] { return Pieces().size() >= 1; }));
    EXPECT_EQ(Pieces(), (std::vector<int>{31})) << "only the MoveTo reported its path";
}

TEST_F(LocomotorWire, ForcedStepsSlideAlongWallsAndStopInCorners) {
    mapfile::Grid g{250, 75, 10, 3, std::vector<uint8_t>(30, 7)};
    for (int r = 0; r < 3; ++r) g.cells[size_t(r) * 10 + 6] = 6;  // a wall along column 6
    Astar::Init(g);
    Frames(1);
    const float dt = engine::Time().deltaTime();
    ASSERT_GT(dt, 0.0f);
    const float speed = 0.5f / dt;  // half a world unit this frame
    struct Case {
        engine::Vector3 from, dir, to;
    };
    const Case cases[] = {
        {{2.2f, 0, 0.5f}, {1, 0, 1}, {2.7f, 0, 1.0f}},  // open ground: the whole step
        {{5.8f, 0, 0.5f}, {1, 0, 1}, {5.8f, 0, 1.0f}},  // wall ahead on x: slides along z
        {{5.8f, 0, 2.8f}, {1, 0, 1}, {5.8f, 0, 2.8f}},  // wall on x, map edge on z: stays
    };
    for (const auto& c : cases) {
        bc->SetPosition(c.from);
        walker->ForceMoveTo(c.dir, speed);
        const engine::Vector3 at = bc->Position();
        EXPECT_NEAR(at.x, c.to.x, 1e-4f) << c.from.x << "," << c.from.z;
        EXPECT_NEAR(at.z, c.to.z, 1e-4f) << c.from.x << "," << c.from.z;
    }
}

// A wall the walk grid does not know stands across the path: the player runs up to it and,
// held there, gives the path up and stands instead of running in place; the server hears where
// it stopped.
// On open ground the same walk arrives.
TEST_F(LocomotorWire, AWalkTheSceneHoldsBackEndsStanding) {
    BaseAttrInfo attr;
    attr.MOVE_SPEED = 150;  // 6 world units a second
    bc->components->attr->mBaseAttrib = &attr;
    std::vector<std::pair<engine::Vector3, int>> stops;
    WorldObjectHooks::SendSynPath = [&](engine::Vector3 p, int movetype) { stops.emplace_back(p, movetype); };
    for (const bool wall : {false, true}) {
        SCOPED_TRACE(wall ? "wall" : "open ground");
        engine::Ref<engine::GameObject> block;
        if (wall) {
            block = engine::GameObject::Create("wall");
            block->transformRef().SetPosition({6, 0, 1.5f});
            block->AddComponent<engine::BoxCollider>()->size = engine::Vector3(1, 4, 10);
        }
        stops.clear();
        bc->SetPosition({0.5f, 0, 1.5f});
        walker->MoveTo({10.5f, 1.5f}, nullptr);
        ASSERT_TRUE(walker->IsAutoMove());
        // Three seconds of frames: the walk takes under two.
        for (int i = 0; i < 150 && walker->IsAutoMove(); ++i) {
            Frames(1);
            walker->Update();
        }
        EXPECT_FALSE(walker->IsAutoMove());
        EXPECT_EQ(bc->sg->CurrentStateName(), "idle");
        const engine::Vector3 at = bc->Position();
        if (!wall) {
            EXPECT_NEAR(at.x, 10.5f, 0.1f);
            continue;
        }
        // Stopped against the wall's near face (x 5.5) less the body's radius.
        EXPECT_NEAR(at.x, 5.0f, 0.15f);
        // The stop went out once, at the spot it stands on.
        ASSERT_EQ(stops.size(), 1u);
        EXPECT_NEAR(stops[0].first.x, at.x, 1e-4f);
        EXPECT_NEAR(stops[0].first.z, at.z, 1e-4f);
        EXPECT_EQ(stops[0].second, 0);
        engine::DestroyImmediate(block);
    }
    WorldObjectHooks::SendSynPath = nullptr;
    bc->components->attr->mBaseAttrib = nullptr;
}

TEST_F(LocomotorWire, SmallTurnsSnapAndLargeOnesBlendOverFrames) {
    Frames(1);
    bc->SetPosition({5, 0, 5});
    bc->CacheTrans->SetRotation(engine::Quaternion::identity());  // facing +z
    const auto Yaw = [&] { return bc->CacheTrans->eulerAngles().y; };
    // 4 degrees off: faces the point at once.
    walker->SmoothLookAtPosition({5 + std::tan(4 * 0.0174533f) * 10, 0, 15});
    EXPECT_NEAR(Yaw(), 4.0f, 0.05f);
    // 90 degrees off: part of the way each frame, never past the point.
    bc->CacheTrans->SetRotation(engine::Quaternion::identity());
    float last = 0;
    for (int i = 0; i < 3; ++i) {
        walker->SmoothLookAtPosition({15, 0, 5});
        EXPECT_GT(Yaw(), last + 1.0f) << i;
        EXPECT_LT(Yaw(), 90.0f) << i;
        last = Yaw();
    }
}

TEST_F(LocomotorWire, StepsIntoWaterSetTheSwimmingFlag) {
    mapfile::Grid g{250, 75, 10, 3, std::vector<uint8_t>(30, 7)};
    for (int r = 0; r < 3; ++r) g.cells[size_t(r) * 10 + 3] = 3;  // walkable water along column 3
    Astar::Init(g);
    walker->MoveTo({4.5f, 1.5f}, nullptr);
    ASSERT_TRUE(walker->Path());
    std::vector<bool> swimming;
    for (int guard = 0; walker->IsAutoMove() && guard < 20; ++guard) {
        const engine::Vector2 to = walker->CurMoveToPosition();
        bc->SetPosition({to.x, 0, to.y});
        walker->Update();
        swimming.push_back(bc->IsInSwimmingArea());
        if (walker->IsAutoMove() && bc->sg->CurrentStateName() != "run") bc->sg->GoToState("run", nullptr);
    }
    // Cells 1, 2, 3 (water), then 4 twice (the exact target).
    EXPECT_EQ(swimming, (std::vector<bool>{false, false, true, false, false}));
}

}  // namespace

namespace {

// A shift runs on its own routine: one step a frame (the owner's update takes none), and on to
// its target with nothing else driving it, as a dead owner's knock-back does.
TEST_F(LocomotorWire, AShiftTakesOneStepAFrameOnItsOwnToItsTarget) {
    Frames(1);
    walker->ShiftToTargetPosition({10.5f, 0, 1.5f}, 0.2f, nullptr, {}, eShiftSpeedType::Uniform);
    ASSERT_TRUE(walker->IsShifting());
    const float x0 = bc->Position().x;
    EXPECT_GT(x0, 0.5f) << "the first step runs at once";
    Frames(1);
    walker->Update();
    EXPECT_NEAR(bc->Position().x - x0, 50.0f * 0.02f, 1e-3f) << "10 units in 0.2 s: one step of 0.02 s";
    Frames(12);
    EXPECT_FALSE(walker->IsShifting());
    EXPECT_NEAR(bc->Position().x, 10.5f, 1e-3f);
    // A stopped shift stays where it was stopped.
    walker->ShiftToTargetPosition({0.5f, 0, 1.5f}, 0.2f, nullptr, {}, eShiftSpeedType::Uniform);
    walker->StopShifting();
    const float stopped = bc->Position().x;
    Frames(12);
    EXPECT_FLOAT_EQ(bc->Position().x, stopped);
}

}  // namespace
