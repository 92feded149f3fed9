#pragma once
// The rig of the main world camera: it follows the main player (the rig on the target, the
// pivot above it carrying the tilt, the camera on the pivot's backward axis at the chosen
// distance), returns the view behind the player by itself, moves smoothly to requested views,
// and turns and zooms by finger or mouse. Its follow states run on a state machine.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/IStateMachine.h"
#include "engine/camera/PivotBasedCameraRig.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "hotfix/Hook.h"

struct CameraCurve;
class ProtectCameraFromWallClip;
namespace engine {
class GameObject;
}

enum class FSMCameraState : int32_t {
    FSM_EMPTY = 0,
    FSM_CAMERADIRFOLLOW = 1,
    FSM_CAMERAFASHIONSHOWFOLLOW = 2,
    FSM_CAMERASTAYFOLLOW = 3,
    FSM_CAMERASMOOTHFOLLOW = 4,
    FSM_CAMERACURVEFOLLOW = 5,
    FSM_CAMERACHANGEVIEW = 6,
    FSM_CAMERANOTFOLLOW = 7,
    FSM_CAMERANPCFOLLOW = 8,
};

class CamDirFollowParam : public common::IStateParam {};
class CamFashionShowFollowParam : public common::IStateParam {};
class CamNotFollowStateParam : public common::IStateParam {};
class CamStayFollowParam : public common::IStateParam {
public:
    CamStayFollowParam(float max, int endtype, float endparam, float endparam2)
        : MaxTime(max), EndType(endtype), EndStateParam1(endparam), EndStateParam2(endparam2) {}
    float MaxTime;
    int EndType;
    float EndStateParam1, EndStateParam2;
};
class CamSmoothFollowParam : public common::IStateParam {
public:
    CamSmoothFollowParam(float tm, float sm) : TotalTime(tm), SmoothTime(sm) {}
    float TotalTime, SmoothTime;
};
class CamSmChangeViewParam : public common::IStateParam {
public:
    CamSmChangeViewParam(float x, float y, float dis, float totalTm, float minAngleSpeed, bool fashionshow,
                         engine::Vector3 pivotPos) {
        SetParam(x, y, dis, totalTm, minAngleSpeed, fashionshow, pivotPos);
    }
    void SetParam(float x, float y, float dis, float totalTm, float minAngleSpeed, bool fashionshow,
                  engine::Vector3 pivotPos) {
        CORV_HOTFIX_HOOK(
            void, "__CamSmChangeViewParam__SetParam_Single_Single_Single_Single_Single_Boolean_Vector3_Void__Delegate",
            this, x, y, dis, totalTm, minAngleSpeed, fashionshow, pivotPos);
        TargetXAngle = x;
        TargetYAngle = y;
        TargetDis = dis;
        TotalTime = totalTm;
        MinSpeed = minAngleSpeed;
        isFashionShow = fashionshow;
        PivotLocalPos = pivotPos;
    }
    float TargetXAngle = 0, TargetYAngle = 0, TargetDis = 0, TotalTime = 0, MinSpeed = 0;
    bool isFashionShow = false;
    engine::Vector3 PivotLocalPos;
};

class CamCurFollowParam : public common::IStateParam {
public:
    CamCurFollowParam(const CameraCurve* curve, bool editor) : curveData(curve), isEditor(editor) {}
    const CameraCurve* curveData;
    bool isEditor;
};
class CamNpcFollowParam : public common::IStateParam {
public:
    CamNpcFollowParam(float x, float y, float dis, float totalTm, float minAngleSpeed, engine::Vector3 pivotPos, bool isRot,
                      const std::string* NPCRotationStr, engine::Ref<engine::GameObject> npc) {
        SetParam(x, y, dis, totalTm, minAngleSpeed, pivotPos, isRot, NPCRotationStr, std::move(npc));
    }
    // A rotation text "(x, y, z, w)"; anything but four numbers keeps NPCRotation.
    void SetParam(float x, float y, float dis, float totalTm, float minAngleSpeed, engine::Vector3 pivotPos, bool isRot,
                  const std::string* NPCRotationStr, engine::Ref<engine::GameObject> npc);
    float TargetXAngle = 0, TargetYAngle = 0, TargetDis = 0, TotalTime = 0, MinSpeed = 0;
    engine::Vector3 PivotLocalPos;
    engine::Ref<engine::GameObject> npcObj;
    bool isRotation = false;
    engine::Quaternion NPCRotation = engine::Quaternion::identity();
};

class FreeLookCam : public engine::PivotBasedCameraRig {
public:
    using Machine = common::IStateMachine<FreeLookCam, FSMCameraState>;

    static FreeLookCam* Instance() {
        CORV_HOTFIX_HOOK(FreeLookCam*, "__FreeLookCam__get_Instance_FreeLookCam__Delegate", nullptr);
        return s_instance;
    }
    // A cutscene plays: the player's rotation input leaves the camera alone.
    static inline bool HideTimelineRotate = false;

    float m_TurnSpeed = 1.5f;
    float m_TiltMax = 90, m_TiltMin = 15;
    float m_LookAngle = 0, m_TiltAngle = 0;
    engine::Vector3 m_PivotEulers, m_PivoteLocalPosition;
    engine::Quaternion m_PivotTargetRot, m_TransformTargetRot;
    float minOriginalDist = 4, maxOriginalDist = 15;
    float CurCameraDist = 0;
    float cameraDistChangeSpeed = 3;
    bool _canRotate = true, _canRotateVerticle = true, _canZoom = true;
    bool AutoBackView = true;
    float DefaultCameraDist = 12;
    engine::Vector3 DefaultPivotLocalPosition{0, 1.5f, 0};
    float DefaultCameraTiltAngle = 35;
    float BackYRotateSpeedFast = 10, BackYRotateSpeedSlow = 5, ChangeBackSpeedValue = 45, curBackYRotateSpeed = 0;
    float BackXRotateSpeed = 5, AutoBackDisSpeed = 3;
    bool isNeedCameraBackRotate = true;
    // The tilt part of a smooth turn that raises the view is slowed by this factor of the
    // time already spent (1 - remaining time); the scene shapes it, neutral by default.
    engine::AnimationCurve aCurve = engine::AnimationCurve::Constant(0, 1, 1);
    bool InOperation = false;
    // The wall-clip protection's switch (the protection itself keeps the camera out of walls).
    bool NeedProtect = true;
    // Touch input.
    engine::Vector4 ShieldRati{0.2f, 0.2f, 0.2f, 0.2f};
    engine::Vector4 ShieldArea;
    float rotateSpeendSlep = 0.2f, lastRotateXAngle = 0, lastRotateYAngle = 0;
    float scaleSpeendSlep = 0.5f, lastScaleDis = 0, tempScale = 0;
    engine::Vector2 oldPosition1, oldPosition2;
    float distance = 10;
    bool canScale = false;

    bool CanRotate() const;
    bool CanZoom() const;

    void Awake() override;
    void FixedUpdate() override;
    void Update() override;
    void OnDestroy() override;

    // --- states
    void ChangeFollowState(FSMCameraState fsm, std::shared_ptr<common::IStateParam> param);
    FSMCameraState CurrentState() const {
        CORV_HOTFIX_HOOK(FSMCameraState, "__FreeLookCam__CurrentState_FSMCameraState__Delegate", this);
        return mMachine ? mMachine->GetCurrStateID() : FSMCameraState::FSM_EMPTY;
    }
    void DirFollowTarget();
    void CamSmoothFollowTarget(float deltaTime, float totalTime);
    void CamStayFollowTarget() { CORV_HOTFIX_HOOK(void, "__FreeLookCam__CamStayFollowTarget_Void__Delegate", this); }
    void CamSmoothRotateTo(float targetXAngle, float targetyAngle, float targetDis, float totalTime, float minSpeed,
                           engine::Vector3 targetPivotPos, bool isFollowTarget);
    void HandleAutoBackViewMoveMent();

    // --- distance and view setting
    void UpdateCameraDisWithValue(float value);
    // The player's view setting (0..1) as the distance 4..15, clamped to the map's limits.
    void CameraSceneDraw(float curValue);
    // Stores the distance as the view setting "GameView".
    void UpdateGameViewData();
    void SmoothToDefaltWithSet();
    void InitCameraMaxParam(float minDic, float maxDic, float MaxTilt, float minTilt);
    void InitCameraMaxParam(int mapid);

    // --- poses and views
    void InitialParam();
    void ChangeCamPosRot(bool toDefault, float camdis, float pivotAngle, float rotAngle, engine::Vector3 pivotPos);
    void ChangeCamYAngle(float rotAngle);
    void SetCameraViewParam(float x, float y, float dist);
    void SetCurPrivotAngle();
    void SmoothToDefalt(float time);
    void SmoothTo2DMapView();

    // --- camera switches
    void SetMainCameraMask(const std::vector<std::string>& layers, bool show);
    void SetCullingMask(int layer, bool isshow);
    void OpenOrCloseMainCam(bool isOpen);
    void OpenCloseProtectFromWall(bool needProtect);
    // Plays a camera curve (by id) after its delay, as the curve follow state.
    void PlayCameraCurve(int cameraCurveID);
    // The view of the character from the front (true), and back to the view before (false).
    void RotateCameraToCharacterFront(bool isShow);
    void ChangeNPCCamPosRot(float pivotAngle, float rotAngle, engine::Vector3 pivotPos);
    // The curve state's offsets: camera distance, rig position from the target, pivot height.
    void UpdateCameraDisWithOffset(float offset);
    void UpdateTransFormPosWithOffset(engine::Vector3 offset);
    void UpdatePivotHeight(float offset);
    float GetM_PivotLoaclRotationX() const;
    float GetM_CamYAngle() const;
    engine::Vector3 GetM_PivotLocalPosition() const;
    engine::Vector3 GetM_CamPos() const;
    engine::Quaternion GetM_CamQuaternion() const;
    // A ride up or down: one unit farther or nearer within the map's distances, in half a second.
    void SmoothToMount(bool showMount);
    void ChangeAutoBackViewState(bool autoback) {
        CORV_HOTFIX_HOOK(void, "__FreeLookCam__ChangeAutoBackViewState_Boolean_Void__Delegate", this, autoback);
        AutoBackView = autoback;
    }
    // Maps where the camera moves on its own; leaving such a map puts it back on the pivot.
    bool IsMobileMap() const {
        CORV_HOTFIX_HOOK(bool, "__FreeLookCam__IsMobileMap_Boolean__Delegate", this);
        return isMobileMap;
    }
    void SetIsMobileMap(bool value);
    bool isMobileMap = false;
    engine::Ref<ProtectCameraFromWallClip> protectWall;
    // The client data's camera curve by id (none when it has none).
    static inline std::function<const CameraCurve*(int)> GetCameraCurve;
    // The NPC dialog panel takes the view to return to (its panel parameter).
    static inline std::function<void(std::shared_ptr<CamSmChangeViewParam>)> NormalViewToNpcDialog;

    // --- touch and mouse
    // A combo drag over the skill pad is under way (the pad's flag; its home sets this).
    static inline std::function<bool()> IsDragComboSkill;
    // A finger on a world control (physics layers 23 and 24) is no pinch finger.
    static bool TouchOnWorldControl(engine::Vector2 position);
    bool GetViewZoom();
    bool GetViewRotate();
    bool TouchController();
    bool GetFingerRotate();
    bool GetMouseRotate();
    bool GetMouseScrolWheel();
    void HandleRotationMovement(float x, float y);
    static int isEnlarge(engine::Vector2 oP1, engine::Vector2 oP2, engine::Vector2 nP1, engine::Vector2 nP2);
    void InitShield();
    // The input area from the margins (all four 0 when one lies outside 0..1).
    void IsCorrectRatio(engine::Vector4& area, engine::Vector4 ratio);
    // Whether a margin lies in 0..1, both ends included.
    bool IsCorrectRatio(float value);
    bool IsRotateShield(float posX, float posY) const;
    static bool IsMouseOverUI(engine::Vector3 pos);
    // A bit for each finger id that turned the camera in this frame's fixed steps (the world's
    // taps leave such a drag out).
    uint32_t FingersTurningCamera() const;

    float StepTime() const;

protected:
    void FollowTarget(float deltaTime) override;

private:
    void InitCameraFsm();
    void ApplyZoomStep(float step);
    void ApplyCameraDist();

    inline static FreeLookCam* s_instance = nullptr;
    std::unique_ptr<Machine> mMachine;
    std::shared_ptr<CamSmChangeViewParam> defaltCameraView;
    std::shared_ptr<CamSmChangeViewParam> _normalView;
    // The view in front of the character: its own record, so that a default view asked for
    // meanwhile does not rewrite the one the camera is moving to.
    std::shared_ptr<CamSmChangeViewParam> _defaltCameraView;
    float stepTime_ = 0;
    uint32_t turnedFingers_ = 0;
    int turnFrame_ = -1;
};
