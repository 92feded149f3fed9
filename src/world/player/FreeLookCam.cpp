/*
 * Drives a third-person camera rig whose root carries position and yaw, whose pivot carries tilt,
 * and whose camera sits back along the pivot's local Z by the camera distance. FollowTarget steps
 * a state machine with one follow state at a time, and FixedUpdate then reads zoom and turn input,
 * which passes only where the state's flags and the player's settings allow it. ChangeFollowState
 * hands each state a shared parameter object; the timed states count their time down inside that
 * object and then go back to a plain follow. Distance, tilt and yaw are also cached in
 * CurCameraDist, m_TiltAngle and m_LookAngle, which input and the blends build on, so code that
 * moves the rig for good has to keep them in step.
 */
#include "world/player/FreeLookCam.h"

#include <algorithm>

#include <cmath>
#include <cstdlib>

#include "common/FrameTimerHeap.h"
#include "config/DataBase.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_entrymapcameraparam.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/input/Input.h"
#include "engine/io/Device.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "hotfix/Hook.h"
#include "platform/SystemSettingController.h"
#include "platform/settings/Pad_SystemSetData.h"
#include "session/GameServices.h"
#include "ui/PadHost.h"
#include "uikit/UICamera.h"
#include "world/player/PlayController.h"
#include "world/player/ProtectCameraFromWallClip.h"
#include "world/player/QorxJoystick.h"
#include "world/player/QorxJoystickInput.h"
#include "world/player/WorldManager.h"

// The name strings are written apart from the members, so renaming a member does not rename the
// registered field.
CORV_TYPE(FreeLookCam, engine::PivotBasedCameraRig, engine::Field("m_TurnSpeed", &FreeLookCam::m_TurnSpeed),
          engine::Field("m_TiltMax", &FreeLookCam::m_TiltMax), engine::Field("m_TiltMin", &FreeLookCam::m_TiltMin),
          engine::Field("minOriginalDist", &FreeLookCam::minOriginalDist),
          engine::Field("maxOriginalDist", &FreeLookCam::maxOriginalDist),
          engine::Field("AutoBackView", &FreeLookCam::AutoBackView),
          engine::Field("DefaultCameraDist", &FreeLookCam::DefaultCameraDist),
          engine::Field("DefaultCameraTiltAngle", &FreeLookCam::DefaultCameraTiltAngle),
          engine::Field("aCurve", &FreeLookCam::aCurve));

namespace {

constexpr int kLayerUI = 5;
using State = common::IState<FreeLookCam, FSMCameraState>;

// Euler angles are read back as 0 to 360 while tilt limits may be negative: 350 becomes -10 and
// 180 stays 180. One full turn at most is taken off, so the input has to lie in that range.
float Signed180(float a) { return a > 180 ? a - 360 : a; }

// Gives null both when the state has no parameter and when it was handed one of another state's
// type, so callers must test the result. The pointer owns nothing; the shared parameter has to
// outlive its use.
template <class P>
P* ParamOf(const std::shared_ptr<common::IStateParam>& p) {
    return dynamic_cast<P*>(p.get());
}

// The state that gives control to the player. The timed states switch the three input flags off in
// Enter and do not switch them on again in Exit, so input comes back through this Enter.
class CamDirFollowState : public State {
public:
    bool CheckTransition() override {
        CORV_HOTFIX_HOOK(bool, "__CamDirFollowState__CheckTransition_Boolean__Delegate", this);
        return true;
    }
    void Enter() override {
        CORV_HOTFIX_HOOK(void, "__CamDirFollowState__Enter_Void__Delegate", this);
        Owner->_canZoom = Owner->_canRotate = Owner->_canRotateVerticle = true;
    }
    void Execute() override {
        CORV_HOTFIX_HOOK(void, "__CamDirFollowState__Execute_Void__Delegate", this);
        Owner->DirFollowTarget();
    }
    // Leaving the follow changes nothing.
    void Exit() override { CORV_HOTFIX_HOOK(void, "__CamDirFollowState__Exit_Void__Delegate", this); }
};

// The fashion show's follow: as the plain follow, but the player may only turn the view round.
class CamFashionShowFollowState : public State {
public:
    bool CheckTransition() override {
        CORV_HOTFIX_HOOK(bool, "__CamFashionShowFollowState__CheckTransition_Boolean__Delegate", this);
        return true;
    }
    void Enter() override {
        CORV_HOTFIX_HOOK(void, "__CamFashionShowFollowState__Enter_Void__Delegate", this);
        Owner->_canZoom = false;
        Owner->_canRotate = true;
        Owner->_canRotateVerticle = false;
    }
    void Execute() override {
        CORV_HOTFIX_HOOK(void, "__CamFashionShowFollowState__Execute_Void__Delegate", this);
        Owner->DirFollowTarget();
    }
    // Leaving the follow changes nothing.
    void Exit() override { CORV_HOTFIX_HOOK(void, "__CamFashionShowFollowState__Exit_Void__Delegate", this); }
};

// Blocks input and holds for MaxTime seconds of game time from Enter, then EndType picks what
// follows: 1 is the plain follow, 4 a smooth follow built from the two end parameters. With
// MaxTime 3 and entry at 10, the change comes on the first step later than 13. With another
// EndType, or no fitting parameter, the state stays until something else changes it.
class CamStayFollowState : public State {
public:
    bool CheckTransition() override {
        CORV_HOTFIX_HOOK(bool, "__CamStayFollowState__CheckTransition_Boolean__Delegate", this);
        return true;
    }
    void Enter() override {
        CORV_HOTFIX_HOOK(void, "__CamStayFollowState__Enter_Void__Delegate", this);
        Owner->_canZoom = Owner->_canRotate = Owner->_canRotateVerticle = false;
        startTime_ = engine::Time().time();
    }
    void Execute() override {
        CORV_HOTFIX_HOOK(void, "__CamStayFollowState__Execute_Void__Delegate", this);
        const auto* p = ParamOf<CamStayFollowParam>(baseparam);
        if (p && engine::Time().time() - startTime_ > p->MaxTime) {
            if (p->EndType == 1)
                Owner->ChangeFollowState(FSMCameraState::FSM_CAMERADIRFOLLOW, std::make_shared<CamDirFollowParam>());
            else if (p->EndType == 4)
                Owner->ChangeFollowState(FSMCameraState::FSM_CAMERASMOOTHFOLLOW,
                                         std::make_shared<CamSmoothFollowParam>(p->EndStateParam1, p->EndStateParam2));
        }
        // The change of state above does not return, so the hold is still applied in that last
        // step.
        Owner->CamStayFollowTarget();
    }
    void Exit() override { CORV_HOTFIX_HOOK(void, "__CamStayFollowState__Exit_Void__Delegate", this); }

private:
    float startTime_ = 0;
};

// Trails the target for TotalTime, easing by SmoothTime until less than that is left; from then on
// the remaining time is used, so the rig closes in and ends on the target. With TotalTime 0.5 and
// SmoothTime 0.2, the easing stays 0.2 until 0.2 seconds remain and then shrinks.
class CamSmoothFollowState : public State {
public:
    bool CheckTransition() override {
        CORV_HOTFIX_HOOK(bool, "__CamSmoothFollowState__CheckTransition_Boolean__Delegate", this);
        return true;
    }
    void Enter() override {
        CORV_HOTFIX_HOOK(void, "__CamSmoothFollowState__Enter_Void__Delegate", this);
        Owner->_canZoom = Owner->_canRotate = Owner->_canRotateVerticle = false;
        // A share of the parameter is kept, and Execute counts TotalTime down in that very object.
        // An object that has run once is therefore spent and needs new values before it is used
        // again.
        param_ = std::dynamic_pointer_cast<CamSmoothFollowParam>(baseparam);
    }
    void Execute() override {
        CORV_HOTFIX_HOOK(void, "__CamSmoothFollowState__Execute_Void__Delegate", this);
        if (!param_) return;
        std::shared_ptr<CamSmoothFollowParam> p = param_;
        // There is no return here on purpose of the last step: the time falls to zero or below,
        // and CamSmoothFollowTarget then puts the rig exactly on the target.
        if (p->TotalTime <= 0)
            Owner->ChangeFollowState(FSMCameraState::FSM_CAMERADIRFOLLOW, std::make_shared<CamDirFollowParam>());
        p->TotalTime -= Owner->StepTime();
        Owner->CamSmoothFollowTarget(Owner->StepTime(), p->SmoothTime < p->TotalTime ? p->SmoothTime : p->TotalTime);
    }
    void Exit() override { CORV_HOTFIX_HOOK(void, "__CamSmoothFollowState__Exit_Void__Delegate", this); }

private:
    std::shared_ptr<CamSmoothFollowParam> param_;
};

// Blends tilt, yaw, distance and pivot position to the parameter's targets over TotalTime, then
// goes to the fashion show's follow or the plain one. The time is counted down in the shared
// parameter, so whoever keeps the object for reuse must call SetParam before each run, as
// SmoothToDefalt does.
class CamSmChangeViewState : public State {
public:
    bool CheckTransition() override {
        CORV_HOTFIX_HOOK(bool, "__CamSmChangeViewState__CheckTransition_Boolean__Delegate", this);
        return true;
    }
    void Enter() override {
        CORV_HOTFIX_HOOK(void, "__CamSmChangeViewState__Enter_Void__Delegate", this);
        Owner->_canZoom = Owner->_canRotate = Owner->_canRotateVerticle = false;
        param_ = std::dynamic_pointer_cast<CamSmChangeViewParam>(baseparam);
    }
    void Execute() override {
        CORV_HOTFIX_HOOK(void, "__CamSmChangeViewState__Execute_Void__Delegate", this);
        if (!param_) return;
        std::shared_ptr<CamSmChangeViewParam> v = param_;
        // The position is taken straight from the target here, which is why the blend below is
        // called with isFollowTarget false.
        Owner->DirFollowTarget();
        // Once the time is up, the exact targets are set, so no rounding from the steps remains.
        // The lines after this block still run once with a time below zero, for which
        // CamSmoothRotateTo goes straight to the same targets.
        if (v->TotalTime <= 0) {
            Owner->ChangeCamPosRot(false, v->TargetDis, v->TargetXAngle, v->TargetYAngle, v->PivotLocalPos);
            if (v->isFashionShow)
                Owner->ChangeFollowState(FSMCameraState::FSM_CAMERAFASHIONSHOWFOLLOW,
                                         std::make_shared<CamFashionShowFollowParam>());
            else
                Owner->ChangeFollowState(FSMCameraState::FSM_CAMERADIRFOLLOW, std::make_shared<CamDirFollowParam>());
        }
        v->TotalTime -= Owner->StepTime();
        Owner->CamSmoothRotateTo(v->TargetXAngle, v->TargetYAngle, v->TargetDis, v->TotalTime, v->MinSpeed,
                                 v->PivotLocalPos, false);
    }
    void Exit() override {
        CORV_HOTFIX_HOOK(void, "__CamSmChangeViewState__Exit_Void__Delegate", this);
        // Catches a change that is cut short: if the distance is still more than 1 away from its
        // target, the view is set to the target values at once. Leaving at distance 8 on the way
        // to 11 does this, leaving at 10.5 does not. A finished change already has its distance
        // and passes by.
        if (param_ && std::fabs(param_->TargetDis - Owner->CurCameraDist) > 1)
            Owner->SetCameraViewParam(param_->TargetXAngle, param_->TargetYAngle, param_->TargetDis);
    }

private:
    std::shared_ptr<CamSmChangeViewParam> param_;
};

class CamNotFollowState : public State {
public:
    bool CheckTransition() override {
        CORV_HOTFIX_HOOK(bool, "__CamNotFollowState__CheckTransition_Boolean__Delegate", this);
        return true;
    }
    void Enter() override {
        CORV_HOTFIX_HOOK(void, "__CamNotFollowState__Enter_Void__Delegate", this);
        // The vertical flag needs no change, because GetViewRotate stops at CanRotate before that
        // flag is read.
        Owner->_canZoom = Owner->_canRotate = false;
    }
    void Execute() override { CORV_HOTFIX_HOOK(void, "__CamNotFollowState__Execute_Void__Delegate", this); }
    void Exit() override {
        CORV_HOTFIX_HOOK(void, "__CamNotFollowState__Exit_Void__Delegate", this);
        // The follow states place the camera by its local position alone, so a turn given to the
        // camera itself in the meantime would stay and tilt the later view.
        if (Owner->m_Cam) Owner->m_Cam->SetLocalEulerAngles({});
    }
};

// Splits a curve move in two: a routine works out the offsets once a frame, and Execute applies
// the latest ones at the state's own step. isCurMove_ links them; when it is false, because the
// curve ended or did not start, Execute goes back to the plain follow.
class CamCurFollowState : public State {
public:
    // The routine runs on a shared runner and writes to this object's fields, so it has to be
    // stopped before the object goes away.
    ~CamCurFollowState() override {
        if (moveCamera) engine::SharedRoutineRunner().StopCoroutine(moveCamera);
    }
    bool CheckTransition() override {
        CORV_HOTFIX_HOOK(bool, "__CamCurFollowState__CheckTransition_Boolean__Delegate", this);
        return true;
    }
    void Enter() override {
        CORV_HOTFIX_HOOK(void, "__CamCurFollowState__Enter_Void__Delegate", this);
        Owner->_canZoom = Owner->_canRotate = Owner->_canRotateVerticle = false;
        const auto* p = ParamOf<CamCurFollowParam>(baseparam);
        // Entering again while a curve runs would otherwise leave two routines writing the same
        // offsets.
        if (moveCamera) engine::SharedRoutineRunner().StopCoroutine(moveCamera);
        moveCamera = {};
        // On the runner that outlives scenes, as the game's other resumable routines.
        if (p && p->curveData)
            moveCamera = engine::SharedRoutineRunner().StartCoroutine(MoveCameraByCurve(*p->curveData, p->isEditor));
    }
    void Execute() override {
        CORV_HOTFIX_HOOK(void, "__CamCurFollowState__Execute_Void__Delegate", this);
        if (isCurMove_) {
            Owner->UpdateCameraDisWithOffset(disOffset_);
            Owner->UpdateTransFormPosWithOffset(xyOffset_);
            Owner->UpdatePivotHeight(heightOffset_);
        } else {
            Owner->ChangeFollowState(FSMCameraState::FSM_CAMERADIRFOLLOW, std::make_shared<CamDirFollowParam>());
        }
    }
    void Exit() override {
        CORV_HOTFIX_HOOK(void, "__CamCurFollowState__Exit_Void__Delegate", this);
        StopCameraCurMove();
    }

    // The curve's offsets, one step a frame until its time is spent; its first run is at once.
    engine::Routine MoveCameraByCurve(CameraCurve c, bool isEditor) {
        // The curve was passed by value, so the routine has its own copy and the caller's curve
        // may go away while it plays.
        const PlayController* player = PlayController::Instance();
        // Without a player there is no direction for the offsets. Leaving before isCurMove_ is set
        // means that, after an earlier Exit, Execute finds it false and returns to the plain
        // follow.
        if (!isEditor && (!player || !player->CacheTrans)) co_return;
        isCurMove_ = true;
        time_ = 0;
        for (;;) {
            // The time is tested before it advances, so the curve's end is shown for one frame
            // before the move stops. With a total of 1 and frames of 0.4, the shares are 0.4, 0.8
            // and then 1, held down from 1.2, and the next frame ends it.
            if (time_ >= c.totalTm) {
                isCurMove_ = false;
                moveCamera = {};
                co_return;
            }
            time_ += engine::Time().deltaTime();
            const float percent = std::min(c.totalTm > 0 ? time_ / c.totalTm : 1.0f, 1.0f);
            const float x = c.xAnimCurve.Evaluate(percent), y = c.yAnimCurve.Evaluate(percent);
            disOffset_ = c.zAnimCurve.Evaluate(percent);
            heightOffset_ = c.heightCurve.Evaluate(percent);
            xyOffset_ = {};
            // The x curve moves the rig along the player's forward direction and the y curve along
            // their right, both read anew each frame, so the offset turns with the player. In
            // editor mode the offset stays zero while distance and height still follow their
            // curves.
            if (!isEditor)
                if (const PlayController* pc = PlayController::Instance(); pc && pc->CacheTrans)
                    xyOffset_ = pc->CacheTrans->forward() * x + pc->CacheTrans->right() * y;
            co_await engine::NextFrame{};
        }
    }
    // The state's end: the curve stopped, its offsets back to zero and applied once (camera
    // at its distance, rig on the target, pivot where it was).
    void StopCameraCurMove() {
        CORV_HOTFIX_HOOK(void, "__CamCurFollowState__StopCameraCurMove_Void__Delegate", this);
        if (moveCamera) engine::SharedRoutineRunner().StopCoroutine(moveCamera);
        moveCamera = {};
        isCurMove_ = false;
        disOffset_ = heightOffset_ = 0;
        xyOffset_ = {};
        Owner->UpdateCameraDisWithOffset(0);
        Owner->UpdateTransFormPosWithOffset({});
        Owner->UpdatePivotHeight(0);
    }

private:
    engine::RoutineHandle moveCamera;
    bool isCurMove_ = false;
    float time_ = 0, disOffset_ = 0, heightOffset_ = 0;
    engine::Vector3 xyOffset_;
};

// Turns the view for a talk with an NPC and can turn the NPC as well. Unlike the change-view
// state, it brings the rig to the target gradually, through the blend's isFollowTarget, instead of
// placing it there each step.
class CamNpcFollowState : public State {
public:
    bool CheckTransition() override {
        CORV_HOTFIX_HOOK(bool, "__CamNpcFollowState__CheckTransition_Boolean__Delegate", this);
        return true;
    }
    void Enter() override {
        CORV_HOTFIX_HOOK(void, "__CamNpcFollowState__Enter_Void__Delegate", this);
        Owner->_canZoom = Owner->_canRotate = Owner->_canRotateVerticle = false;
        param_ = std::dynamic_pointer_cast<CamNpcFollowParam>(baseparam);
        // Identity stands for not read yet; Execute replaces it with the NPC's own rotation in the
        // first step that turns the NPC. States are reused, so without this reset the rotation of
        // an earlier NPC would be taken.
        BackNpcRot_ = engine::Quaternion::identity();
    }
    void Execute() override {
        CORV_HOTFIX_HOOK(void, "__CamNpcFollowState__Execute_Void__Delegate", this);
        if (!param_) return;
        std::shared_ptr<CamNpcFollowParam> p = param_;
        // The rest of the step still has work to do after this block: with no time left, it puts
        // the NPC back to its own rotation and sets the distance and rig position, which
        // ChangeNPCCamPosRot does not touch.
        if (p->TotalTime <= 0) {
            Owner->ChangeNPCCamPosRot(p->TargetXAngle, p->TargetYAngle, p->PivotLocalPos);
            Owner->ChangeFollowState(FSMCameraState::FSM_CAMERADIRFOLLOW, std::make_shared<CamDirFollowParam>());
        }
        p->TotalTime -= Owner->StepTime();
        if (p->npcObj && p->isRotation) {
            auto t = p->npcObj->transform();
            if (BackNpcRot_ == engine::Quaternion::identity()) BackNpcRot_ = t->rotation();
            // The NPC stands at NPCRotation until one second is left and then turns back to the
            // rotation it had. With 3 seconds left the share is 0, with 0.25 left it is 0.75, and
            // from 0 on it is 1.
            const float k = std::clamp(1 - p->TotalTime, 0.0f, 1.0f);
            t->SetRotation(engine::Quaternion::Lerp(p->NPCRotation, BackNpcRot_, k));
        }
        Owner->CamSmoothRotateTo(p->TargetXAngle, p->TargetYAngle, p->TargetDis, p->TotalTime, p->MinSpeed,
                                 p->PivotLocalPos, true);
    }
    void Exit() override {
        CORV_HOTFIX_HOOK(void, "__CamNpcFollowState__Exit_Void__Delegate", this);
        if (Owner->m_Cam) Owner->m_Cam->SetLocalEulerAngles({});
    }

private:
    std::shared_ptr<CamNpcFollowParam> param_;
    engine::Quaternion BackNpcRot_ = engine::Quaternion::identity();
};

}  // namespace

// Fills the parameter for a new run. The rotation text holds four numbers in the order of the
// Quaternion constructor, such as (0, 0.7, 0, 0.7). A null or malformed text, or another count of
// numbers, leaves NPCRotation as it was, so a reused object keeps its previous value.
void CamNpcFollowParam::SetParam(float x, float y, float dis, float totalTm, float minAngleSpeed, engine::Vector3 pivotPos,
                                 bool isRot, const std::string* NPCRotationStr, engine::Ref<engine::GameObject> npc) {
    CORV_HOTFIX_HOOK(void,
                     "__CamNpcFollowParam__SetParam_Single_Single_Single_Single_Single_Vector3_Boolean_String_"
                     "GameObject_Void__Delegate",
                     this, x, y, dis, totalTm, minAngleSpeed, pivotPos, isRot, NPCRotationStr, npc);
    TargetXAngle = x;
    TargetYAngle = y;
    TargetDis = dis;
    TotalTime = totalTm;
    MinSpeed = minAngleSpeed;
    PivotLocalPos = pivotPos;
    isRotation = isRot;
    npcObj = std::move(npc);
    if (!NPCRotationStr) return;
    std::vector<float> parts;
    std::string piece;
    bool ok = true;
    // Ends one number. Empty pieces are skipped, so the opening bracket or two commas in a row add
    // nothing to the count. Characters left over after the number mark the whole text as bad,
    // although the piece is still added.
    const auto flush = [&] {
        if (piece.empty()) return;
        char* end = nullptr;
        const float v = std::strtof(piece.c_str(), &end);
        if (!end || *end != '\0') ok = false;
        parts.push_back(v);
        piece.clear();
    };
    for (char ch : *NPCRotationStr) {
        if (ch == '(' || ch == ',' || ch == ')')
            flush();
        else if (ch != ' ')
            piece += ch;
    }
    flush();
    if (ok && parts.size() == 4) NPCRotation = engine::Quaternion(parts[0], parts[1], parts[2], parts[3]);
}

// RegularView in the settings blocks turning and zooming in every state. _canRotate is the current
// state's own wish and lasts until another Enter or a direct write changes it.
bool FreeLookCam::CanRotate() const {
    CORV_HOTFIX_HOOK(bool, "__FreeLookCam__CanRotate_Boolean__Delegate", this);
    return !Pad_SystemSetData::Instance().RegularView && _canRotate;
}
bool FreeLookCam::CanZoom() const {
    CORV_HOTFIX_HOOK(bool, "__FreeLookCam__CanZoom_Boolean__Delegate", this);
    return !Pad_SystemSetData::Instance().RegularView && _canZoom;
}
// The time step that countdowns and speeds use. Before the first step has set stepTime_, or if it
// was zero, the frame's time stands in.
float FreeLookCam::StepTime() const {
    CORV_HOTFIX_HOOK(float, "__FreeLookCam__StepTime_Single__Delegate", this);
    return stepTime_ > 0 ? stepTime_ : engine::Time().deltaTime();
}

void FreeLookCam::Awake() {
    CORV_HOTFIX_HOOK(void, "__FreeLookCam__Awake_Void__Delegate", this);
    // The map scene is loaded before the login and outlives the scene loads of the role steps.
    if (gameObject() && !gameObject()->transform()->parent()) engine::DontDestroyOnLoad(gameObject());
    s_instance = this;
    // InitialParam below reads m_Cam and m_Pivot and passes over those that are null, so it comes
    // after the base class's own Awake.
    PivotBasedCameraRig::Awake();
    InitialParam();
    InitCameraFsm();
    InitShield();
    // The wall-clip protection rides on the rig (the scene may give it its own settings).
    if (gameObject()) {
        protectWall = gameObject()->GetComponent<ProtectCameraFromWallClip>();
        if (!protectWall) protectWall = gameObject()->AddComponent<ProtectCameraFromWallClip>();
        // OpenCloseProtectFromWall may be called while there is no guard and then just stores the
        // wish, so the stored value is handed over as soon as the guard exists.
        if (protectWall) protectWall->NeedProtect = NeedProtect;
    }
}

void FreeLookCam::OnDestroy() {
    CORV_HOTFIX_HOOK(void, "__FreeLookCam__OnDestroy_Void__Delegate", this);
    // The current state is left properly before the machine goes, so a running curve stops its
    // routine on the shared runner and the last offsets are undone.
    if (mMachine) {
        if (auto cur = mMachine->GetCurState()) cur->Exit();
        mMachine.reset();
    }
    // Another rig may have registered itself by now; clearing without the test would remove that
    // one.
    if (s_instance == this) s_instance = nullptr;
}

// The states are made once and reused for as long as the machine lives, so fields left from an
// earlier run are still there on the next Enter, which has to reset them. A state that is not
// added here cannot be reached: ChangeFollowState ignores it.
void FreeLookCam::InitCameraFsm() {
    CORV_HOTFIX_HOOK(void, "__FreeLookCam__InitCameraFsm_Void__Delegate", this);
    mMachine = std::make_unique<Machine>(this);
    mMachine->AddState(FSMCameraState::FSM_CAMERACURVEFOLLOW, std::make_shared<CamCurFollowState>());
    mMachine->AddState(FSMCameraState::FSM_CAMERADIRFOLLOW, std::make_shared<CamDirFollowState>());
    mMachine->AddState(FSMCameraState::FSM_CAMERAFASHIONSHOWFOLLOW, std::make_shared<CamFashionShowFollowState>());
    mMachine->AddState(FSMCameraState::FSM_CAMERASMOOTHFOLLOW, std::make_shared<CamSmoothFollowState>());
    mMachine->AddState(FSMCameraState::FSM_CAMERASTAYFOLLOW, std::make_shared<CamStayFollowState>());
    mMachine->AddState(FSMCameraState::FSM_CAMERACHANGEVIEW, std::make_shared<CamSmChangeViewState>());
    mMachine->AddState(FSMCameraState::FSM_CAMERANOTFOLLOW, std::make_shared<CamNotFollowState>());
    mMachine->AddState(FSMCameraState::FSM_CAMERANPCFOLLOW, std::make_shared<CamNpcFollowState>());
    mMachine->SetCurrState(mMachine->GetState(FSMCameraState::FSM_CAMERADIRFOLLOW));
}

// The parameter is set before the switch because Enter reads it. The object is shared, not copied,
// so the caller sees the countdown in it. A call before the machine exists, or for a state it does
// not hold, does nothing.
void FreeLookCam::ChangeFollowState(FSMCameraState fsm, std::shared_ptr<common::IStateParam> param) {
    CORV_HOTFIX_HOOK(void, "__FreeLookCam__ChangeFollowState_FSMCameraState_IStateParam_Void__Delegate", this, fsm,
                     param);
    if (!mMachine || !mMachine->Contains(fsm)) return;
    auto next = mMachine->GetState(fsm);
    next->SetParam(std::move(param));
    mMachine->ChangeState(next);
}

// The rig's work is stepped by its follow states at the fixed step; a frame has nothing of its own.
void FreeLookCam::Update() { CORV_HOTFIX_HOOK(void, "__FreeLookCam__Update_Void__Delegate", this); }

void FreeLookCam::FixedUpdate() {
    CORV_HOTFIX_HOOK(void, "__FreeLookCam__FixedUpdate_Void__Delegate", this);
    // Set ahead of the base step so that the work done in it already counts with the fixed step.
    stepTime_ = engine::Time().fixedDeltaTime();
    AbstractTargetFollower::FixedUpdate();
    // Zoom is asked first and a turn only when there was no zoom, so one step does not do both.
    // The result stays in InOperation, where it holds off the automatic return of the view.
    InOperation = GetViewZoom();
    if (!InOperation) InOperation = GetViewRotate();
}

void FreeLookCam::FollowTarget(float deltaTime) {
    CORV_HOTFIX_HOOK(void, "__FreeLookCam__FollowTarget_Single_Void__Delegate", this, deltaTime);
    // Without a target the machine does not step, so timed views stand still and their time does
    // not run down.
    if (!m_Target || !mMachine) return;
    stepTime_ = deltaTime;
    mMachine->Step();
}

// Reads the cached distance, angles and pivot position back from the transforms. The methods that
// place the rig directly call it last, so the next input starts from the new view. The distance is
// the length of the camera's local position: (0, 0, -11) gives 11.
void FreeLookCam::InitialParam() {
    CORV_HOTFIX_HOOK(void, "__FreeLookCam__InitialParam_Void__Delegate", this);
    if (m_Cam) CurCameraDist = m_Cam->localPosition().magnitude();
    if (m_Pivot) {
        m_PivotTargetRot = m_Pivot->localRotation();
        m_PivotEulers = m_Pivot->localEulerAngles();
        m_PivoteLocalPosition = m_Pivot->localPosition();
    }
    m_TransformTargetRot = transform()->localRotation();
    m_LookAngle = transform()->localEulerAngles().y;
    // An angle read back lies between 0 and 360, so a slightly raised view can be stored as 350
    // here; HandleRotationMovement converts it before applying the limits.
    m_TiltAngle = m_PivotEulers.x;
    // The depth texture follows the settings' switch (none without settings).
    if (engine::Ref<engine::Camera> cam = camera()) {
        const SystemSettingController* settings = GameServices::settingController;
        cam->depthTextureMode =
            settings && settings->OpenMainCameraDepth() ? engine::DepthTextureDepth : engine::DepthTextureNone;
    }
}

void FreeLookCam::DirFollowTarget() {
    CORV_HOTFIX_HOOK(void, "__FreeLookCam__DirFollowTarget_Void__Delegate", this);
    if (m_Target) transform()->SetPosition(m_Target->position());
    HandleAutoBackViewMoveMent();
}

// Brings tilt, yaw and distance back to the default view behind the character while the player
// neither zooms, turns nor moves the joystick. Each step makes a small part of the way, so input
// can interrupt it at any point.
void FreeLookCam::HandleAutoBackViewMoveMent() {
    CORV_HOTFIX_HOOK(void, "__FreeLookCam__HandleAutoBackViewMoveMent_Void__Delegate", this);
    PlayController* player = PlayController::Instance();
    if (!AutoBackView || InOperation || !player || !player->CacheTrans || QorxJoystickInput::IsJoyStickMoving ||
        !isNeedCameraBackRotate || !m_Pivot)
        return;
    // While there is a vehicle with a transform, its heading is the one to stand behind; otherwise
    // it is the player's own.
    BaseController* v = player->GetVehicle();
    if (!v || !v->CacheTrans) v = player;
    const float yaw = v->CacheTrans->localEulerAngles().y;
    curBackYRotateSpeed = std::fabs(yaw - m_LookAngle) > ChangeBackSpeedValue ? BackYRotateSpeedFast : BackYRotateSpeedSlow;
    m_PivotTargetRot = engine::Quaternion::Euler(DefaultCameraTiltAngle, 0, 0);
    m_TransformTargetRot = engine::Quaternion::Euler(0, yaw, 0);
    const float dt = StepTime();
    // With a speed, an axis turns while it is further off than one step's turn and then rests, so
    // it does not jitter around the goal: at 100 degrees a second and a step of 0.02, it rests
    // within 2 degrees. A speed of zero or less means no gradual turn, and the view is set at
    // once.
    if (curBackYRotateSpeed > 0) {
        if (std::fabs(m_Pivot->localEulerAngles().x - DefaultCameraTiltAngle) > BackXRotateSpeed * dt)
            m_Pivot->SetLocalRotation(engine::Quaternion::RotateTowards(m_Pivot->localRotation(), m_PivotTargetRot,
                                                                        BackXRotateSpeed * dt));
        if (std::fabs(transform()->localEulerAngles().y - yaw) > curBackYRotateSpeed * dt)
            transform()->SetLocalRotation(engine::Quaternion::RotateTowards(transform()->localRotation(),
                                                                            m_TransformTargetRot, curBackYRotateSpeed * dt));
    } else {
        if (std::fabs(m_Pivot->localEulerAngles().x - DefaultCameraTiltAngle) > 0.1f) m_Pivot->SetLocalRotation(m_PivotTargetRot);
        if (std::fabs(transform()->localEulerAngles().y - yaw) > 0.1f) transform()->SetLocalRotation(m_TransformTargetRot);
    }
    // Each step closes a fixed share of the remaining gap, so the move slows as it nears the
    // default: with a share of 0.1, a gap of 4 becomes 3.6 and then 3.24.
    CurCameraDist = engine::Mathf::Lerp(CurCameraDist, DefaultCameraDist, AutoBackDisSpeed * dt);
    // The camera stands at the distance it returns to: the wall-clip protection places it only
    // once the rig moves, and a player standing still would see (and tap the ground through)
    // a view at a distance it no longer has.
    if (m_Cam) m_Cam->SetLocalPosition({0, 0, -CurCameraDist});
    UpdateGameViewData();
    // The player's next turn adds to these cached angles; left at their old values, the view would
    // jump back to where it was before the return.
    m_TiltAngle = m_Pivot->localEulerAngles().x;
    m_LookAngle = transform()->localEulerAngles().y;
}

void FreeLookCam::CamSmoothFollowTarget(float deltaTime, float totalTime) {
    CORV_HOTFIX_HOOK(void, "__FreeLookCam__CamSmoothFollowTarget_Single_Single_Void__Delegate", this, deltaTime,
                     totalTime);
    if (!m_Target) return;
    engine::Vector3 velocity;
    const engine::Vector3 pos = transform()->position();
    // Zero or negative time means arrive now, which the smooth follow state relies on for its last
    // step.
    if (totalTime <= 0) {
        transform()->SetPosition(m_Target->position());
        return;
    }
    transform()->SetPosition(engine::Vector3::SmoothDamp(pos, m_Target->position(), velocity, totalTime));
}

// Makes one step of a timed blend, where totalTime is the time still left. Each call moves the
// remaining gap by dt over totalTime, so calls with a shrinking time give an even movement. With
// steps of 0.1, a distance going from 10 to 4 with 0.3 left becomes 8, then 6 with 0.2 left, then
// 4 with 0.1 left. Callers therefore subtract the step from their time before each call.
void FreeLookCam::CamSmoothRotateTo(float targetXAngle, float targetyAngle, float targetDis, float totalTime,
                                    float minSpeed, engine::Vector3 targetPivotPos, bool isFollowTarget) {
    CORV_HOTFIX_HOOK(
        void, "__FreeLookCam__CamSmoothRotateTo_Single_Single_Single_Single_Single_Vector3_Boolean_Void__Delegate",
        this, targetXAngle, targetyAngle, targetDis, totalTime, minSpeed, targetPivotPos, isFollowTarget);
    if (!m_Pivot) return;
    const float dt = StepTime();
    if (std::fabs(m_Pivot->localEulerAngles().x - targetXAngle) > 0.5f) {
        m_PivotTargetRot = engine::Quaternion::Euler(targetXAngle, m_PivotEulers.y, m_PivotEulers.z);
        // A turn whose time is up (or none) arrives within this step: dividing by a time of zero
        // or less would give no speed or one that turns the camera away from its target.
        float speed = engine::Quaternion::Angle(m_PivotTargetRot, m_Pivot->localRotation()) /
                      (totalTime > 0 ? totalTime : dt);
        float tilt = m_Pivot->localEulerAngles().x;
        // Brings the angle to the signed form of the target, so that 350 is compared as -10 and
        // not taken for a view far above it.
        if (tilt > 180) tilt -= 360;
        // Raising the view (tilt above the target) follows the rig's curve.
        if (tilt - targetXAngle > 0) speed *= aCurve.Evaluate(1 - totalTime);
        m_Pivot->SetLocalRotation(engine::Quaternion::RotateTowards(m_Pivot->localRotation(), m_PivotTargetRot, speed * dt));
    } else {
        m_Pivot->SetLocalRotation(m_PivotTargetRot);
    }
    if (std::fabs(transform()->localEulerAngles().y - targetyAngle) > 0.5f) {
        m_TransformTargetRot = engine::Quaternion::Euler(0, targetyAngle, 0);
        float speed = engine::Quaternion::Angle(m_TransformTargetRot, transform()->localRotation()) /
                      (totalTime > 0 ? totalTime : dt);
        // The minimum speed holds for the yaw alone and makes small turns finish before the time
        // is up. A speed of exactly zero means the goal is reached, so it is left alone.
        if (speed > 0 && speed < minSpeed) speed = minSpeed;
        transform()->SetLocalRotation(
            engine::Quaternion::RotateTowards(transform()->localRotation(), m_TransformTargetRot, speed * dt));
    } else {
        transform()->SetLocalRotation(m_TransformTargetRot);
    }
    if (std::fabs(CurCameraDist - targetDis) > 0.1f)
        UpdateCameraDisWithValue(totalTime < dt ? targetDis : CurCameraDist + dt * (targetDis - CurCameraDist) / totalTime);
    if (totalTime > dt) {
        m_PivoteLocalPosition += (targetPivotPos - m_PivoteLocalPosition) * (dt / totalTime);
        m_Pivot->SetLocalPosition(m_PivoteLocalPosition);
    } else {
        m_Pivot->SetLocalPosition(targetPivotPos);
    }
    if (isFollowTarget && m_Target) {
        const engine::Vector3 pos = transform()->position();
        if (totalTime > dt)
            transform()->SetPosition(pos + (m_Target->position() - pos) * (dt / totalTime));
        else
            transform()->SetPosition(m_Target->position());
    }
    m_TiltAngle = m_Pivot->localEulerAngles().x;
    m_LookAngle = transform()->localEulerAngles().y;
}

// Sets a lasting distance in its three places together: the cached value, the wall-clip guard and
// the camera. If one were left out, the guard could pull the camera back to the old distance. The
// camera stands on negative Z, behind the pivot. The stored view setting is not written here.
void FreeLookCam::UpdateCameraDisWithValue(float value) {
    CORV_HOTFIX_HOOK(void, "__FreeLookCam__UpdateCameraDisWithValue_Single_Void__Delegate", this, value);
    CurCameraDist = value;
    if (protectWall) protectWall->m_CurrentDist = value;
    if (m_Cam) m_Cam->SetLocalPosition({0, 0, -value});
}

// Turns a view value from 0 to 1 into a distance from 4 to 15 and holds it within the map's
// limits. A value of 0.5 gives 9.5, or 9 where the maximum is 9.
void FreeLookCam::CameraSceneDraw(float curValue) {
    CORV_HOTFIX_HOOK(void, "__FreeLookCam__CameraSceneDraw_Single_Void__Delegate", this, curValue);
    float d = curValue * 11 + 4;
    if (d > maxOriginalDist)
        d = maxOriginalDist;
    else if (d < minOriginalDist)
        d = minOriginalDist;
    UpdateCameraDisWithValue(d);
}

// The reverse of the mapping in CameraSceneDraw: 9.5 is stored as 0.5. The result is not held to 0
// to 1, so a distance of 3 gives about -0.09, and the readers' limits take care of it.
void FreeLookCam::UpdateGameViewData() {
    CORV_HOTFIX_HOOK(void, "__FreeLookCam__UpdateGameViewData_Void__Delegate", this);
    Pad_SystemSetData::Instance().SetSystemSet("GameView", std::to_string((CurCameraDist - 4) / 11));
}

void FreeLookCam::SmoothToDefaltWithSet() {
    CORV_HOTFIX_HOOK(void, "__FreeLookCam__SmoothToDefaltWithSet_Void__Delegate", this);
    float view = 0;
    // Accepts the stored text when the whole of it is one finite number. Missing, empty or
    // malformed text leaves the view at 0, which is distance 4 before the limits are applied.
    if (const auto v = Pad_SystemSetData::Instance().GetData("GameView"); v && !v->empty()) {
        char* end = nullptr;
        const float f = std::strtof(v->c_str(), &end);
        if (end && *end == '\0' && std::isfinite(f)) view = f;
    }
    float d = view * 11 + 4;
    if (d > maxOriginalDist)
        d = maxOriginalDist;
    else if (d < minOriginalDist)
        d = minOriginalDist;
    if (m_Pivot) m_Pivot->SetLocalRotation(engine::Quaternion::Euler(DefaultCameraTiltAngle, m_PivotEulers.y, m_PivotEulers.z));
    UpdateCameraDisWithValue(d);
}

// Stores the limits and nothing more; the present distance and tilt stay as they are until a later
// zoom, turn or view change applies the new limits.
void FreeLookCam::InitCameraMaxParam(float minDic, float maxDic, float MaxTilt, float minTilt) {
    CORV_HOTFIX_HOOK(void, "__FreeLookCam__InitCameraMaxParam_Single_Single_Single_Single_Void__Delegate", this, minDic,
                     maxDic, MaxTilt, minTilt);
    minOriginalDist = minDic;
    maxOriginalDist = maxDic;
    m_TiltMax = MaxTilt;
    m_TiltMin = minTilt;
}

void FreeLookCam::InitCameraMaxParam(int mapid) {
    CORV_HOTFIX_HOOK(void, "__FreeLookCam__InitCameraMaxParam_Int32_Void__Delegate", this, mapid);
    const auto* table = LoadConfigManager::EntryMapCameraParam;
    const T_base_entrymapcameraparam* row = table ? table->dict.Get(mapid) : nullptr;
    // A map without a row keeps the limits that were set before.
    if (!row) return;
    InitCameraMaxParam(float(row->MIN_DIC), float(row->MAX_DIC), float(row->MAX_TILT), float(row->MIN_TILT));
}

// Places the whole view at once. With toDefault, the other arguments are ignored and replaced by
// the defaults. The distance is set before InitialParam, which reads it back from the camera's
// position along with the new angles.
void FreeLookCam::ChangeCamPosRot(bool toDefault, float camdis, float pivotAngle, float rotAngle, engine::Vector3 pivotPos) {
    CORV_HOTFIX_HOOK(void, "__FreeLookCam__ChangeCamPosRot_Boolean_Single_Single_Single_Vector3_Void__Delegate", this,
                     toDefault, camdis, pivotAngle, rotAngle, pivotPos);
    if (toDefault) {
        camdis = DefaultCameraDist;
        pivotAngle = DefaultCameraTiltAngle;
        pivotPos = DefaultPivotLocalPosition;
        const float yaw = m_Target ? m_Target->eulerAngles().y : 0;
        rotAngle = yaw > 0 ? -yaw : yaw;
    }
    UpdateCameraDisWithValue(camdis);
    m_PivotTargetRot = engine::Quaternion::Euler(pivotAngle, 0, 0);
    m_TransformTargetRot = engine::Quaternion::Euler(0, rotAngle, 0);
    if (m_Pivot) {
        m_Pivot->SetLocalRotation(m_PivotTargetRot);
        m_Pivot->SetLocalPosition(pivotPos);
    }
    transform()->SetLocalRotation(m_TransformTargetRot);
    InitialParam();
}

void FreeLookCam::ChangeCamYAngle(float rotAngle) {
    CORV_HOTFIX_HOOK(void, "__FreeLookCam__ChangeCamYAngle_Single_Void__Delegate", this, rotAngle);
    m_TransformTargetRot = engine::Quaternion::Euler(0, rotAngle, 0);
    transform()->SetLocalRotation(m_TransformTargetRot);
    InitialParam();
}

// Tilt x is written as the pivot's world angle, while y is the rig's local yaw. The new distance
// goes to CurCameraDist and the stored setting; the camera's own position is not touched here.
void FreeLookCam::SetCameraViewParam(float x, float y, float dist) {
    CORV_HOTFIX_HOOK(void, "__FreeLookCam__SetCameraViewParam_Single_Single_Single_Void__Delegate", this, x, y, dist);
    if (m_Pivot) {
        const engine::Vector3 e = m_Pivot->eulerAngles();
        m_Pivot->SetEulerAngles({x, e.y, e.z});
    }
    const engine::Vector3 r = transform()->localEulerAngles();
    transform()->SetLocalEulerAngles({r.x, y, r.z});
    CurCameraDist = dist;
    UpdateGameViewData();
}

// Lowers the tilt as the camera comes nearer than the default distance, in a straight line from
// the default tilt there to m_TiltMin at the minimum. With a minimum of 4, a default of 10 and
// tilts of 0 and 30, distance 7 gives 15. Further out than the default, nothing changes.
void FreeLookCam::SetCurPrivotAngle() {
    CORV_HOTFIX_HOOK(void, "__FreeLookCam__SetCurPrivotAngle_Void__Delegate", this);
    if (CurCameraDist > DefaultCameraDist) return;
    // Equal default and minimum distances leave the tilt as it is (no division by zero).
    const float span = DefaultCameraDist - minOriginalDist;
    if (span == 0) return;
    m_TiltAngle = m_TiltMin + (CurCameraDist - minOriginalDist) / span * (DefaultCameraTiltAngle - m_TiltMin);
    m_PivotTargetRot = engine::Quaternion::Euler(m_TiltAngle, m_PivotEulers.y, m_PivotEulers.z);
    if (m_Pivot) m_Pivot->SetLocalRotation(m_PivotTargetRot);
}

// Starts a timed return to the default view, facing as the player faces. The parameter object is
// made once and refilled on each call, because the previous run has used up its time.
void FreeLookCam::SmoothToDefalt(float time) {
    CORV_HOTFIX_HOOK(void, "__FreeLookCam__SmoothToDefalt_Single_Void__Delegate", this, time);
    const PlayController* p = PlayController::Instance();
    const float yaw = p && p->CacheTrans ? p->CacheTrans->localEulerAngles().y : 0;
    if (!defaltCameraView)
        defaltCameraView = std::make_shared<CamSmChangeViewParam>(DefaultCameraTiltAngle, yaw, DefaultCameraDist, time, 0,
                                                                  false, DefaultPivotLocalPosition);
    else
        defaltCameraView->SetParam(DefaultCameraTiltAngle, yaw, DefaultCameraDist, time, 0, false,
                                   DefaultPivotLocalPosition);
    ChangeFollowState(FSMCameraState::FSM_CAMERACHANGEVIEW, defaltCameraView);
}

// The view is set at once, without a blend. The follow state stays as it is, so the two flags hold
// until some state's Enter sets them again.
void FreeLookCam::SmoothTo2DMapView() {
    CORV_HOTFIX_HOOK(void, "__FreeLookCam__SmoothTo2DMapView_Void__Delegate", this);
    ChangeCamPosRot(false, 15, 27, 0, DefaultPivotLocalPosition);
    _canZoom = false;
    _canRotate = false;
}

void FreeLookCam::SetMainCameraMask(const std::vector<std::string>& layers, bool show) {
    CORV_HOTFIX_HOOK(void, "__FreeLookCam__SetMainCameraMask_String_arr__Boolean_Void__Delegate", this, layers, show);
    engine::Ref<engine::Camera> cam = camera();
    if (!cam) return;
    for (const std::string& name : layers) {
        const int layer = engine::LayerMask::NameToLayer(name);
        // An unknown layer name gives a negative number, which the unsigned remainder below would
        // turn into a real layer: -1 would switch bit 31.
        if (layer < 0) continue;
        const unsigned bit = 1u << (unsigned(layer) % 32);
        // The model-effect layer comes back only where the settings let effects show on models.
        const SystemSettingController* settings = GameServices::settingController;
        if (!show)
            cam->cullingMask = int(unsigned(cam->cullingMask) & ~bit);
        else if (layer != 16 || !settings || settings->ShowEffectOnModel())
            cam->cullingMask = int(unsigned(cam->cullingMask) | bit);
    }
}

// Changes one layer's bit and leaves the others as they are. The layer is taken modulo 32, so 33
// acts on layer 1. Unlike SetMainCameraMask, it does not ask the settings before showing layer 16.
void FreeLookCam::SetCullingMask(int layer, bool isshow) {
    CORV_HOTFIX_HOOK(void, "__FreeLookCam__SetCullingMask_Int32_Boolean_Void__Delegate", this, layer, isshow);
    engine::Ref<engine::Camera> cam = camera();
    if (!cam) return;
    const unsigned bit = 1u << (unsigned(layer) % 32);
    cam->cullingMask = int(isshow ? unsigned(cam->cullingMask) | bit : unsigned(cam->cullingMask) & ~bit);
}

void FreeLookCam::OpenOrCloseMainCam(bool isOpen) {
    CORV_HOTFIX_HOOK(void, "__FreeLookCam__OpenOrCloseMainCam_Boolean_Void__Delegate", this, isOpen);
    if (engine::Ref<engine::Camera> cam = camera()) cam->SetEnabled(isOpen);
}

// ---------------------------------------------------------------- touch and mouse

bool FreeLookCam::IsMouseOverUI(engine::Vector3 pos) {
    CORV_HOTFIX_HOOK(bool, "__FreeLookCam__IsMouseOverUI_Vector3_Boolean__Delegate", nullptr, pos);
    // The UI camera hit-tests every box collider its mask holds, world ones too: only a hit on
    // the UI layer counts as over the UI. The hit state of the UI camera is left as it was.
    const UICamera::RaycastHit hit = UICamera::lastHit;
    const engine::Ref<engine::GameObject> hovered = UICamera::hoveredObject;
    const engine::Vector2 touchPos = UICamera::lastTouchPosition;
    const engine::Vector3 worldPos = UICamera::lastWorldPosition;
    const engine::Ref<UICamera> cam = UICamera::current;
    const bool over = UICamera::Raycast(engine::Vector2(pos.x, pos.y)) && UICamera::lastHit.gameObject &&
                      UICamera::lastHit.gameObject->layer() == kLayerUI;
    UICamera::lastHit = hit;
    UICamera::hoveredObject = hovered;
    UICamera::lastTouchPosition = touchPos;
    UICamera::lastWorldPosition = worldPos;
    UICamera::current = cam;
    return over;
}

void FreeLookCam::InitShield() {
    CORV_HOTFIX_HOOK(void, "__FreeLookCam__InitShield_Void__Delegate", this);
    IsCorrectRatio(ShieldArea, ShieldRati);
}

// Turns four margins, given as shares of the screen, into a rectangle in pixels: left, bottom,
// right, top. On a screen of 1000 by 500, the margins (0.1, 0.2, 0.1, 0) give (100, 100, 900,
// 500). One share outside 0 to 1 drops all four, and the rectangle is then the whole screen. The
// screen size is that of the moment of the call.
void FreeLookCam::IsCorrectRatio(engine::Vector4& area, engine::Vector4 ratio) {
    CORV_HOTFIX_HOOK(void, "__FreeLookCam__IsCorrectRatio_Vector4_Vector4_Void__Delegate", this, area, ratio);
    if (!IsCorrectRatio(ratio.x) || !IsCorrectRatio(ratio.y) || !IsCorrectRatio(ratio.z) || !IsCorrectRatio(ratio.w))
        ratio = {};
    const float W = float(engine::Device::ScreenWidth()), H = float(engine::Device::ScreenHeight());
    area = engine::Vector4(ratio.x * W, ratio.y * H, (1 - ratio.z) * W, (1 - ratio.w) * H);
}

bool FreeLookCam::IsCorrectRatio(float value) {
    CORV_HOTFIX_HOOK(bool, "__FreeLookCam__IsCorrectRatio_Single_Boolean__Delegate", this, value);
    return value >= 0 && value <= 1;
}

// True means the point lies outside the rectangle and must not turn or zoom the view. Points on
// the edge still count as inside.
bool FreeLookCam::IsRotateShield(float posX, float posY) const {
    CORV_HOTFIX_HOOK(bool, "__FreeLookCam__IsRotateShield_Single_Single_Boolean__Delegate", this, posX, posY);
    return !(ShieldArea.x <= posX && posX <= ShieldArea.z && ShieldArea.y <= posY && posY <= ShieldArea.w);
}

// Compares the distance between two fingers before and after: 0 for a change of at most 3 pixels,
// 1 for fingers moving apart, 2 for fingers closing. From 200, a new distance of 202 gives 0, 204
// gives 1 and 195 gives 2.
int FreeLookCam::isEnlarge(engine::Vector2 oP1, engine::Vector2 oP2, engine::Vector2 nP1, engine::Vector2 nP2) {
    CORV_HOTFIX_HOOK(int, "__FreeLookCam__isEnlarge_Vector2_Vector2_Vector2_Vector2_Int32__Delegate", nullptr, oP1, oP2,
                     nP1, nP2);
    const float o = (oP1 - oP2).magnitude(), n = (nP1 - nP2).magnitude();
    if (std::fabs(n - o) <= 3) return 0;
    return n > o ? 1 : 2;
}

// A phone zooms and turns by fingers, a desktop by the mouse.
bool FreeLookCam::GetViewZoom() {
    CORV_HOTFIX_HOOK(bool, "__FreeLookCam__GetViewZoom_Boolean__Delegate", this);
    if (!CanZoom()) return false;
    return engine::Device::IsMobile() ? TouchController() : GetMouseScrolWheel();
}

bool FreeLookCam::GetViewRotate() {
    CORV_HOTFIX_HOOK(bool, "__FreeLookCam__GetViewRotate_Boolean__Delegate", this);
    // A finger dragging from combo button to combo button crosses open screen: no turn then.
    if (IsDragComboSkill && IsDragComboSkill()) return false;
    if (!CanRotate()) return false;
    return engine::Device::IsMobile() ? GetFingerRotate() : GetMouseRotate();
}

// Bit n stands for finger id n, so finger 2 alone gives 4. The mask counts only for the frame it
// was written in; the frame test makes an older one read as 0 without anyone clearing it.
uint32_t FreeLookCam::FingersTurningCamera() const {
    CORV_HOTFIX_HOOK(uint32_t, "__FreeLookCam__FingersTurningCamera_UInt32__Delegate", this);
    return turnFrame_ == engine::Time().frameCount() ? turnedFingers_ : 0;
}

namespace {
// Also the finger the joystick let go of this frame: its lift turns nothing.
bool JoystickFinger(int fingerId) {
    const QorxJoystick* j = QorxJoystick::Instance();
    return j && j->HoldsTouch(fingerId);
}
}  // namespace

// The field named distance holds the direction here: above zero moves the camera nearer, otherwise
// away. The step is cut to the room left before the limit, and the camera moves by the smoothed
// lastScaleDis, so a pinch gathers speed over several steps, unlike the mouse wheel, which moves
// by the full step.
void FreeLookCam::ApplyZoomStep(float step) {
    CORV_HOTFIX_HOOK(void, "__FreeLookCam__ApplyZoomStep_Single_Void__Delegate", this, step);
    if (distance > 0 && CurCameraDist > minOriginalDist) {
        step = std::min(step, CurCameraDist - minOriginalDist);
        tempScale = step;
        lastScaleDis = engine::Mathf::Lerp(lastScaleDis, step, scaleSpeendSlep);
        CurCameraDist -= lastScaleDis;
    } else if (distance <= 0 && CurCameraDist < maxOriginalDist) {
        step = std::min(step, maxOriginalDist - CurCameraDist);
        lastScaleDis = engine::Mathf::Lerp(lastScaleDis, step, scaleSpeendSlep);
        CurCameraDist += lastScaleDis;
    }
    ApplyCameraDist();
}

// The new distance reaches the wall-clip guard, the camera and the stored view setting.
void FreeLookCam::ApplyCameraDist() {
    CORV_HOTFIX_HOOK(void, "__FreeLookCam__ApplyCameraDist_Void__Delegate", this);
    if (protectWall) protectWall->m_CurrentDist = CurCameraDist;
    if (m_Cam) m_Cam->SetLocalPosition({0, 0, -CurCameraDist});
    UpdateGameViewData();
}

// Casts a ray from the UI camera against layers 23 and 24 alone. Without a world or its UI camera,
// no touch counts as being on such a control.
bool FreeLookCam::TouchOnWorldControl(engine::Vector2 position) {
    CORV_HOTFIX_HOOK(bool, "__FreeLookCam__TouchOnWorldControl_Vector2_Boolean__Delegate", nullptr, position);
    const WorldManager* world = WorldManager::Instance();
    if (!world || !world->UiCamera) return false;
    const int mask = (1 << 23) | (1 << 24);
    return engine::Physics::Raycast(world->UiCamera->ScreenPointToRay({position.x, position.y, 0}),
                                    engine::Mathf::Infinity, mask);
}

bool FreeLookCam::TouchController() {
    CORV_HOTFIX_HOOK(bool, "__FreeLookCam__TouchController_Boolean__Delegate", this);
    canScale = false;
    const auto& touches = engine::Input::touches();
    // While the joystick is in use, one of the touches belongs to it, so a pinch then needs a
    // third finger on the screen.
    const bool enough = touches.size() >= 3 || (touches.size() == 2 && !QorxJoystickInput::IsJoyStickMoving);
    const engine::Touch* f[2] = {nullptr, nullptr};
    int count = 0;
    if (enough)
        for (const engine::Touch& t : touches) {
            if (TouchOnWorldControl(t.position) || JoystickFinger(t.fingerId) ||
                IsRotateShield(t.position.x, t.position.y) || IsMouseOverUI({t.position.x, t.position.y, 0}))
                continue;
            // Counting goes on past the second finger so that three free fingers are refused below
            // instead of the first two being taken as a pinch.
            if (count < 2) f[count] = &t;
            ++count;
        }
    if (!enough || count != 2) {
        // The old positions are forgotten when the pinch ends; otherwise the next one would be
        // compared with where the last one stopped, and the view would jump.
        oldPosition1 = oldPosition2 = {};
        return false;
    }
    if (f[0]->phase == engine::TouchPhase::Moved || f[1]->phase == engine::TouchPhase::Moved) {
        const engine::Vector2 p1 = f[0]->position, p2 = f[1]->position;
        // A position of (0, 0) means none is known yet. The first step of a pinch therefore just
        // records the two fingers, and zooming starts with the next movement.
        const bool had = !(oldPosition1.x == 0 && oldPosition1.y == 0) && !(oldPosition2.x == 0 && oldPosition2.y == 0);
        if (had) {
            switch (isEnlarge(oldPosition1, oldPosition2, p1, p2)) {
                case 0: canScale = false; distance = -1; break;
                case 1: canScale = true; distance = 1; break;
                default: canScale = true; distance = -1; break;
            }
        }
        oldPosition1 = p1;
        oldPosition2 = p2;
    }
    if (!canScale) return false;
    ApplyZoomStep(cameraDistChangeSpeed * StepTime() * 10);
    return true;
}

bool FreeLookCam::GetMouseScrolWheel() {
    CORV_HOTFIX_HOOK(bool, "__FreeLookCam__GetMouseScrolWheel_Boolean__Delegate", this);
    canScale = false;
    const float axis = engine::Input::GetAxis("Mouse ScrollWheel");
    if (axis > 0) {
        canScale = true;
        distance = 1;
    } else if (axis < 0) {
        canScale = true;
        distance = -1;
    } else {
        return false;
    }
    // The step is cut to the room left, so the wheel lands exactly on the limit: with a minimum of
    // 4, a distance of 4.3 and a step of 0.5, the camera moves by 0.3.
    float step = cameraDistChangeSpeed * engine::Time().fixedDeltaTime();
    if (distance > 0 && CurCameraDist > minOriginalDist) {
        step = std::min(step, CurCameraDist - minOriginalDist);
        tempScale = step;
        lastScaleDis = engine::Mathf::Lerp(lastScaleDis, step, scaleSpeendSlep);
        CurCameraDist -= step;
    } else if (distance <= 0 && CurCameraDist < maxOriginalDist) {
        step = std::min(step, maxOriginalDist - CurCameraDist);
        lastScaleDis = engine::Mathf::Lerp(lastScaleDis, step, scaleSpeendSlep);
        CurCameraDist += step;
    }
    ApplyCameraDist();
    return true;
}

bool FreeLookCam::GetFingerRotate() {
    CORV_HOTFIX_HOOK(bool, "__FreeLookCam__GetFingerRotate_Boolean__Delegate", this);
    const auto& touches = engine::Input::touches();
    // A lone touch while the joystick moves is the joystick's own, so it cannot turn the view.
    if (HideTimelineRotate || touches.empty() || (touches.size() == 1 && QorxJoystickInput::IsJoyStickMoving))
        return false;
    int count = 0;
    const engine::Touch* last = nullptr;
    for (const engine::Touch& t : touches) {
        if (JoystickFinger(t.fingerId)) continue;
        if (IsMouseOverUI({t.position.x, t.position.y, 0}) || IsRotateShield(t.position.x, t.position.y)) continue;
        ++count;
        last = &t;
    }
    // Exactly one free finger turns the view. Two free ones may be a pinch, and turning by the
    // last of them would swing the camera during a zoom.
    if (count != 1) return false;
    const float dy = _canRotateVerticle ? last->deltaPosition.y : 0;
    HandleRotationMovement(last->deltaPosition.x, dy);
    // A resting finger is not recorded as turning the view. The id test also guards the shift
    // below, which is undefined for a negative count or one of 32 and more.
    if (!HideTimelineRotate && (last->deltaPosition.x != 0 || dy != 0) && last->fingerId >= 0 && last->fingerId < 32) {
        const int frame = engine::Time().frameCount();
        // Several fixed steps can fall into one frame, so the mask is cleared for a new frame
        // only, and the fingers of those steps add up.
        if (turnFrame_ != frame) {
            turnFrame_ = frame;
            turnedFingers_ = 0;
        }
        turnedFingers_ |= 1u << last->fingerId;
    }
    // True even when the finger rests: as long as it is down, InOperation holds off the automatic
    // return of the view.
    return true;
}

bool FreeLookCam::GetMouseRotate() {
    CORV_HOTFIX_HOOK(bool, "__FreeLookCam__GetMouseRotate_Boolean__Delegate", this);
    // Button 1 is the right mouse button. Holding it counts as turning even without movement,
    // which keeps the automatic return waiting.
    if (HideTimelineRotate || !engine::Input::GetMouseButton(1)) return false;
    const engine::Vector3 m = engine::Input::mousePosition();
    if (IsRotateShield(m.x, m.y) || engine::Time().timeScale() < 1e-30f || QorxJoystickInput::IsJoyStickMoving ||
        IsMouseOverUI(m))
        return false;
    HandleRotationMovement(engine::Input::GetAxis("Mouse X"), _canRotateVerticle ? engine::Input::GetAxis("Mouse Y") : 0);
    return true;
}

void FreeLookCam::HandleRotationMovement(float x, float y) {
    CORV_HOTFIX_HOOK(void, "__FreeLookCam__HandleRotationMovement_Single_Single_Void__Delegate", this, x, y);
    if (HideTimelineRotate) return;
    // The mouse axis moves in small steps: a desktop turns ten times as far per unit.
    const float speed = engine::Device::IsMobile() ? m_TurnSpeed : 10 * m_TurnSpeed;
    const float dt = engine::Time().fixedDeltaTime();
    // The turn eases towards the wanted amount: with a smoothing of 0.5 and 4 degrees wanted each
    // step, it gives 2, 3 and 3.5. The last value is kept between calls, so a new drag starts from
    // it.
    lastRotateXAngle = engine::Mathf::Lerp(lastRotateXAngle, dt * speed * x, rotateSpeendSlep);
    m_LookAngle += lastRotateXAngle;
    m_TransformTargetRot = engine::Quaternion::Euler(0, m_LookAngle, 0);
    lastRotateYAngle = engine::Mathf::Lerp(lastRotateYAngle, speed * y * dt, rotateSpeendSlep);
    // The stored tilt may be a read-back angle such as 350. With limits of -20 and 60, clamping
    // that directly would throw the view to 60; converted first, it stays at -10. The input is
    // subtracted, so a positive y lowers the tilt angle.
    m_TiltAngle = engine::Mathf::Clamp(Signed180(m_TiltAngle) - lastRotateYAngle, m_TiltMin, m_TiltMax);
    m_PivotTargetRot = engine::Quaternion::Euler(m_TiltAngle, m_PivotEulers.y, m_PivotEulers.z);
    if (m_Pivot) m_Pivot->SetLocalRotation(m_PivotTargetRot);
    transform()->SetLocalRotation(m_TransformTargetRot);
}

// ---------------------------------------------------------------- curves, front view, NPC view

void FreeLookCam::OpenCloseProtectFromWall(bool needProtect) {
    CORV_HOTFIX_HOOK(void, "__FreeLookCam__OpenCloseProtectFromWall_Boolean_Void__Delegate", this, needProtect);
    NeedProtect = needProtect;
    if (protectWall) protectWall->NeedProtect = needProtect;
}

// The offset goes on top of the lasting distance, and CurCameraDist itself does not change.
// Offsets therefore do not add up from step to step, and a call with 0 restores the plain
// distance.
void FreeLookCam::UpdateCameraDisWithOffset(float offset) {
    CORV_HOTFIX_HOOK(void, "__FreeLookCam__UpdateCameraDisWithOffset_Single_Void__Delegate", this, offset);
    if (protectWall) protectWall->m_CurrentDist = CurCameraDist + offset;
    if (m_Cam) m_Cam->SetLocalPosition({0, 0, -(CurCameraDist + offset)});
}

void FreeLookCam::UpdateTransFormPosWithOffset(engine::Vector3 offset) {
    CORV_HOTFIX_HOOK(void, "__FreeLookCam__UpdateTransFormPosWithOffset_Vector3_Void__Delegate", this, offset);
    if (m_Target) transform()->SetPosition(m_Target->position() + offset);
}

// Starts from the cached pivot position, not from where the pivot stands now, so repeated calls do
// not make it climb.
void FreeLookCam::UpdatePivotHeight(float offset) {
    CORV_HOTFIX_HOOK(void, "__FreeLookCam__UpdatePivotHeight_Single_Void__Delegate", this, offset);
    if (m_Pivot) m_Pivot->SetLocalPosition(m_PivoteLocalPosition + engine::Vector3(0, offset, 0));
}

// The value is the pivot's world tilt, read as 0 to 360, and 0 without a pivot. SetCameraViewParam
// writes the tilt in the same world form.
float FreeLookCam::GetM_PivotLoaclRotationX() const {
    CORV_HOTFIX_HOOK(float, "__FreeLookCam__GetM_PivotLoaclRotationX_Single__Delegate", this);
    return m_Pivot ? m_Pivot->eulerAngles().x : 0;
}
float FreeLookCam::GetM_CamYAngle() const {
    CORV_HOTFIX_HOOK(float, "__FreeLookCam__GetM_CamYAngle_Single__Delegate", this);
    return transform()->localEulerAngles().y;
}
engine::Vector3 FreeLookCam::GetM_PivotLocalPosition() const {
    CORV_HOTFIX_HOOK(engine::Vector3, "__FreeLookCam__GetM_PivotLocalPosition_Vector3__Delegate", this);
    return m_Pivot ? m_Pivot->localPosition() : engine::Vector3{};
}
engine::Vector3 FreeLookCam::GetM_CamPos() const {
    CORV_HOTFIX_HOOK(engine::Vector3, "__FreeLookCam__GetM_CamPos_Vector3__Delegate", this);
    return m_Cam ? m_Cam->position() : engine::Vector3{};
}
engine::Quaternion FreeLookCam::GetM_CamQuaternion() const {
    CORV_HOTFIX_HOOK(engine::Quaternion, "__FreeLookCam__GetM_CamQuaternion_Quaternion__Delegate", this);
    return m_Cam ? m_Cam->rotation() : engine::Quaternion::identity();
}

// Moves the camera one unit back when the mount is shown and one unit nearer when it is hidden,
// over half a second, keeping tilt and yaw. With a maximum of 15, a distance of 14.5 goes to 15,
// and hiding then gives 14, not 14.5. The minimum must not be above the maximum, as std::clamp
// requires.
void FreeLookCam::SmoothToMount(bool showMount) {
    CORV_HOTFIX_HOOK(void, "__FreeLookCam__SmoothToMount_Boolean_Void__Delegate", this, showMount);
    const float dist = std::clamp(CurCameraDist + (showMount ? 1.0f : -1.0f), minOriginalDist, maxOriginalDist);
    ChangeFollowState(FSMCameraState::FSM_CAMERACHANGEVIEW,
                      std::make_shared<CamSmChangeViewParam>(GetM_PivotLoaclRotationX(), GetM_CamYAngle(), dist, 0.5f, 0,
                                                             false, DefaultPivotLocalPosition));
}

void FreeLookCam::SetIsMobileMap(bool value) {
    CORV_HOTFIX_HOOK(void, "__FreeLookCam__SetIsMobileMap_Boolean_Void__Delegate", this, value);
    if (value == isMobileMap) return;
    const bool was = isMobileMap;
    isMobileMap = value;
    // Leaving this mode puts the camera back on the pivot with no turn of its own. CurCameraDist
    // keeps its value, so the next update of the distance moves the camera back out to it.
    if (was && !value && m_Cam) {
        m_Cam->SetLocalPosition(engine::Vector3::zero());
        m_Cam->SetLocalRotation(engine::Quaternion::identity());
    }
}

// Sets the angles and pivot position but neither the distance nor the cached angles. The NPC state
// calls CamSmoothRotateTo in the same step, and that takes care of both.
void FreeLookCam::ChangeNPCCamPosRot(float pivotAngle, float rotAngle, engine::Vector3 pivotPos) {
    CORV_HOTFIX_HOOK(void, "__FreeLookCam__ChangeNPCCamPosRot_Single_Single_Vector3_Void__Delegate", this, pivotAngle,
                     rotAngle, pivotPos);
    m_PivotTargetRot = engine::Quaternion::Euler(pivotAngle, 0, 0);
    m_TransformTargetRot = engine::Quaternion::Euler(0, rotAngle, 0);
    if (m_Pivot) {
        m_Pivot->SetLocalRotation(m_PivotTargetRot);
        m_Pivot->SetLocalPosition(pivotPos);
    }
    transform()->SetLocalRotation(m_TransformTargetRot);
}

void FreeLookCam::PlayCameraCurve(int cameraCurveID) {
    CORV_HOTFIX_HOOK(void, "__FreeLookCam__PlayCameraCurve_Int32_Void__Delegate", this, cameraCurveID);
    const CameraCurve* curve = GetCameraCurve ? GetCameraCurve(cameraCurveID) : nullptr;
    if (!curve) return;
    // A negative delay becomes 0, since converting a negative float to an unsigned integer is
    // undefined.
    const float delay = curve->delay > 0 ? curve->delay : 0;
    // The rig is looked up again when the timer fires, because it may have been destroyed or
    // replaced by then. The curve is captured as a bare pointer, so it has to stay alive until
    // that moment; the curve state copies it once it starts.
    Tavik::Util::FrameTimerHeap::AddTimer(static_cast<uint32_t>(delay), 0, [curve] {
        if (FreeLookCam* rig = FreeLookCam::Instance())
            rig->ChangeFollowState(FSMCameraState::FSM_CAMERACURVEFOLLOW, std::make_shared<CamCurFollowParam>(curve, false));
    });
}

// Swings the camera round to the character's front with names and bars hidden, and later back to
// the view held before. Calls are expected to alternate between show and hide, since each show
// records the present view as the one to return to.
void FreeLookCam::RotateCameraToCharacterFront(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__FreeLookCam__RotateCameraToCharacterFront_Boolean_Void__Delegate", this, isShow);
    if (isShow) {
        if (PadHost::HeadTextSetHideShow) PadHost::HeadTextSetHideShow(false);
        if (PadHost::SetHpHudRectAlpha) PadHost::SetHpHudRectAlpha(0.01f);
        if (PadHost::HeadsDisplayChangeAlpha) PadHost::HeadsDisplayChangeAlpha(0.01f);
        const PlayController* p = PlayController::Instance();
        // A result below zero is fine for a rotation: a player yaw of 90 gives -126, the same
        // heading as 234.
        const float yaw = (p && p->CacheTrans ? p->CacheTrans->localEulerAngles().y : 0) - 216;
        const engine::Vector3 pivot(-0.07f, 3.17f, -3.1f);
        if (!_defaltCameraView)
            _defaltCameraView = std::make_shared<CamSmChangeViewParam>(8, yaw, 11, 1, 0, true, pivot);
        else
            _defaltCameraView->SetParam(8, yaw, 11, 1, 0, true, pivot);
        OpenCloseProtectFromWall(false);
        ChangeFollowState(FSMCameraState::FSM_CAMERACHANGEVIEW, _defaltCameraView);
        // Entering the change-view state does not move the rig, which starts with that state's
        // next step. The tilt, yaw and distance read here are therefore still those to come back
        // to.
        const float tilt = GetM_PivotLoaclRotationX(), rigYaw = transform()->localEulerAngles().y;
        if (!_normalView)
            _normalView = std::make_shared<CamSmChangeViewParam>(tilt, rigYaw, CurCameraDist, 1, 0, false,
                                                                 DefaultPivotLocalPosition);
        else
            _normalView->SetParam(tilt, rigYaw, CurCameraDist, 1, 0, false, DefaultPivotLocalPosition);
        return;
    }
    // Without an earlier show there is no view to return to, and the names and bars were not
    // hidden here either.
    if (!_normalView) return;
    if (PadHost::HeadTextSetHideShow) PadHost::HeadTextSetHideShow(true);
    if (PadHost::SetHpHudRectAlpha) PadHost::SetHpHudRectAlpha(1);
    if (PadHost::HeadsDisplayChangeAlpha) PadHost::HeadsDisplayChangeAlpha(1);
    OpenCloseProtectFromWall(true);
    ChangeFollowState(FSMCameraState::FSM_CAMERACHANGEVIEW, _normalView);
    // The receiver gets a copy of its own. The state counts the time down in _normalView, so a
    // shared object would reach the other side partly or wholly spent.
    if (NormalViewToNpcDialog) NormalViewToNpcDialog(std::make_shared<CamSmChangeViewParam>(*_normalView));
}
