// The main screen's fixed camera view on the shipped screen: showing it records the view the
// player had and turns the rig to the fixed one (or, in the look-at maps, to the map's own);
// hiding it turns the rig back to the recorded view over a second; without a rig, or hiding
// before any showing, nothing happens.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "MainGuiScreenFixture.h"
#include "common/IStateMachine.h"
#include "hotfix/FillSlot.h"
#include "world/player/FreeLookCam.h"
#include "world/scene/MapManager.h"

namespace {

constexpr const char* kChangeFollowState = "__FreeLookCam__ChangeFollowState_FSMCameraState_IStateParam_Void__Delegate";

struct ViewChange {
    FSMCameraState state;
    CamSmChangeViewParam view;
    bool wallProtection;  // the rig's switch when the change came
};

class FixedView : public mainguitest::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        if (IsSkipped()) return;
        MapManager::CreateInstance().currentId = 1001;
        ASSERT_TRUE((hotfix::FillSlot<void(void*, FSMCameraState, std::shared_ptr<common::IStateParam>)>(
            kChangeFollowState, [this](void* rig, FSMCameraState s, std::shared_ptr<common::IStateParam> p) {
                // Only the view changes count; the rig's own follow states are not this screen's.
                if (auto* view = dynamic_cast<CamSmChangeViewParam*>(p.get()))
                    changes.push_back({s, *view, static_cast<FreeLookCam*>(rig)->NeedProtect});
            })));
    }
    void TearDown() override {
        if (!IsSkipped()) {
            hotfix::ClearSlot(kChangeFollowState);
            MapManager::DestroyInstance();
            if (rigGo) engine::DestroyImmediate(rigGo);
        }
        ScreenFixture::TearDown();
    }
    FreeLookCam& Rig() {
        rigGo = engine::GameObject::Create("FreeLookCameraRig");
        FreeLookCam* rig = rigGo->AddComponent<FreeLookCam>().get();
        rig->m_TiltAngle = 30;
        rig->CurCameraDist = 12;
        rig->DefaultPivotLocalPosition = {0, 2, 0};
        rigGo->transform()->SetLocalEulerAngles({0, 50, 0});
        return *rig;
    }
    static void ExpectView(const CamSmChangeViewParam& v, float tilt, float yaw, float dist, float seconds) {
        EXPECT_FLOAT_EQ(v.TargetXAngle, tilt);
        EXPECT_NEAR(v.TargetYAngle, yaw, 1e-3);
        EXPECT_FLOAT_EQ(v.TargetDis, dist);
        EXPECT_FLOAT_EQ(v.TotalTime, seconds);
        EXPECT_FLOAT_EQ(v.MinSpeed, 0);
        EXPECT_FALSE(v.isFashionShow);
        EXPECT_FLOAT_EQ(v.PivotLocalPos.y, 2);
    }

    engine::Ref<engine::GameObject> rigGo;
    std::vector<ViewChange> changes;
};

TEST_F(FixedView, WithoutARigOrBeforeAnyShowingNothingHappens) {
    gui->SetCamera(true);
    gui->SetCamera(false);
    EXPECT_TRUE(changes.empty()) << "no rig";
    FreeLookCam& rig = Rig();
    gui->SetCamera(false);
    EXPECT_TRUE(changes.empty()) << "hiding before any showing";
    EXPECT_TRUE(rig.NeedProtect);
}

TEST_F(FixedView, ShowingTurnsToTheFixedViewAndHidingBackToTheOneRecordedAtTheShow) {
    FreeLookCam& rig = Rig();
    gui->SetCamera(true);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].state, FSMCameraState::FSM_CAMERACHANGEVIEW);
    ExpectView(changes[0].view, 16, 36, 12, 0);
    EXPECT_FALSE(changes[0].wallProtection) << "off before the turn";
    EXPECT_FALSE(rig.NeedProtect);

    // The player turns the camera while the view is fixed; hiding goes back to the view at the show.
    rig.m_TiltAngle = 5;
    rig.CurCameraDist = 20;
    rigGo->transform()->SetLocalEulerAngles({0, 120, 0});
    gui->SetCamera(false);
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[1].state, FSMCameraState::FSM_CAMERACHANGEVIEW);
    ExpectView(changes[1].view, 30, 50, 12, 1);
    EXPECT_TRUE(changes[1].wallProtection) << "on before the turn back";

    // A second showing records the view anew.
    gui->SetCamera(true);
    gui->SetCamera(false);
    ASSERT_EQ(changes.size(), 4u);
    ExpectView(changes[2].view, 16, 36, 20, 0);
    ExpectView(changes[3].view, 5, 120, 20, 1);
}

TEST_F(FixedView, ALookAtMapTurnsToItsOwnViewByWhereThePlayerStands) {
    Rig();
    const struct {
        engine::Vector3 at;
        float yaw;
    } cases[] = {{{72, 8, 139}, 180}, {{72, 8, 179}, 180}, {{72, 8, 180}, 0}, {{0, 0, 0}, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.at.z);
        MapManager::Instance()->currentId = 53001;
        role.pos = c.at;
        changes.clear();
        gui->SetCamera(true);
        ASSERT_EQ(changes.size(), 1u);
        EXPECT_EQ(changes[0].state, FSMCameraState::FSM_CAMERACHANGEVIEW);
        EXPECT_FLOAT_EQ(changes[0].view.TargetXAngle, 16);
        EXPECT_NEAR(changes[0].view.TargetYAngle, c.yaw, 1e-3);
        EXPECT_FLOAT_EQ(changes[0].view.TotalTime, 0);
        EXPECT_FALSE(changes[0].wallProtection);
        // Hiding still goes back to the recorded view.
        gui->SetCamera(false);
        ASSERT_EQ(changes.size(), 2u);
        ExpectView(changes[1].view, 30, 50, 12, 1);
    }
}

}  // namespace
