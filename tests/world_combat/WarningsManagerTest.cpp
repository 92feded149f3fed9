// The aiming shapes around the main player: scales by type, the small circle's reach from the
// big circle, turning by a true or camera-relative direction, the per-frame re-centring.
#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/Transform.h"
#include "world/combat/WarningsManager.h"
#include "world_combat/FighterFixture.h"

namespace {

void ExpectNear(engine::Vector3 a, engine::Vector3 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}

class WarningsManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        t.Add({"me", eObjectType::MajorCharacter, 1, 0, 2});
        host = engine::GameObject::Create("WarningsManager");
        w = host->AddComponent<WarningsManager>().get();
        for (auto* s : {&w->selectDaYuanLan, &w->selectJianTuoLan, &w->selectXiaoYuanLan, &w->selectJuXingLan,
                        &w->selectShanXing120Lan}) {
            *s = engine::GameObject::Create("shape");
            (*s)->SetActive(false);
        }
    }
    void TearDown() override { engine::DestroyImmediate(host); }
    combat_test::FighterTable t;
    engine::Ref<engine::GameObject> host;
    WarningsManager* w = nullptr;
    const engine::Vector3 p{1, 0, 2};
};

TEST_F(WarningsManagerTest, BigCircleThenSmallCircleAtItsReach) {
    w->ShowWarningEffect(eWarningType::MajorAreaLan, 8, 0, {0, 1});
    ExpectNear(w->selectDaYuanLan->transform()->localScale(), {8, 1, 8}, "big scale");
    ExpectNear(w->selectDaYuanLan->transform()->position(), {p.x, 0.2f, p.z}, "big at 0.2 when shown");
    w->ShowWarningEffect(eWarningType::MajorSmallCircleLan, 8, 2, {0, 0});
    ExpectNear(w->selectXiaoYuanLan->transform()->localScale(), {2, 1, 2}, "small scale");
    w->RotationWarningEffect({1, 0}, eWarningType::MajorSmallCircleLan, false);
    ExpectNear(w->selectXiaoYuanLan->transform()->position(), {p.x + 8, 0.5f, p.z}, "reach of the big circle");
    w->RotationWarningEffect({3, 4}, eWarningType::MajorSmallCircleLan, true);
    ExpectNear(w->selectXiaoYuanLan->transform()->position(), {p.x + 3, 0.5f, p.z + 4}, "a true direction");
    w->LateUpdate();
    ExpectNear(w->selectDaYuanLan->transform()->position(), {p.x, 0.5f, p.z}, "big re-centred at 0.5");
    ExpectNear(w->selectXiaoYuanLan->transform()->position(), {p.x + 3, 0.5f, p.z + 4}, "small stays");
    EXPECT_EQ(w->curBig, w->selectDaYuanLan);
    EXPECT_EQ(w->curSmall, w->selectXiaoYuanLan);
}

TEST_F(WarningsManagerTest, ArrowScaleTypeWithoutShapeAndRemoval) {
    w->ShowWarningEffect(eWarningType::MajorArrowLan, 6, 1, {0, 1});
    ExpectNear(w->selectJianTuoLan->transform()->localScale(), {1, 1, 6}, "arrow: width, 1, length");
    EXPECT_TRUE(w->selectJianTuoLan->activeSelf());
    const engine::Vector3 aim = w->RotationWarningEffect({0, 2}, eWarningType::MajorArrowLan, true);
    ExpectNear(aim, {p.x, 0.5f, p.z + 2}, "aim point");
    const engine::Vector3 none = w->RotationWarningEffect({5, 6}, eWarningType::MajorSectorSixLan, true);
    ExpectNear(none, {5, 0, 6}, "a type without shape returns its input");
    w->ShowWarningEffect(eWarningType::MajorSectorSixLan, 3, 3, {1, 0});
    EXPECT_EQ(w->curSmall, w->selectJianTuoLan) << "type 2 shows nothing";
    w->RomoveWarningEffectf();
    EXPECT_FALSE(w->selectJianTuoLan->activeSelf());
    EXPECT_FALSE(w->curSmall);
    EXPECT_FALSE(w->curBig);
}

// A new load of the map scene brings a new manager: it is the one answering, and the earlier
// kept manager goes with its shapes.
TEST(WarningsManagerReload, ALaterManagerReplacesTheEarlierOneAndItsShapes) {
    engine::testing::RuntimeFixture rt;
    engine::Ref<engine::GameObject> first = engine::GameObject::Create("WarningsManager");
    WarningsManager* earlier = first->AddComponent<WarningsManager>().get();
    engine::Ref<engine::GameObject> shape = engine::GameObject::Create("dayuan_lan");
    earlier->selectDaYuanLan = shape;
    engine::Ref<engine::GameObject> second = engine::GameObject::Create("WarningsManager");
    WarningsManager* later = second->AddComponent<WarningsManager>().get();
    EXPECT_EQ(WarningsManager::Instance(), later);
    rt.Frames(1);
    EXPECT_FALSE(first) << "the earlier manager's object is gone";
    EXPECT_FALSE(shape) << "and its shapes with it";
    ASSERT_TRUE(second);
    EXPECT_EQ(WarningsManager::Instance(), later);
    engine::DestroyImmediate(second);
    EXPECT_EQ(WarningsManager::Instance(), nullptr);
}

}  // namespace
