#pragma once
// The aiming shapes on the ground while a skill button is held: a big circle for the casting
// distance and a shape for the skill's area (arrow, 120-degree sector, small circle, rectangle)
// that follows the aiming direction, kept centred on the main player every frame and tinted
// blue or red by the cancel state. One scene behaviour; the shapes load once and are reused.
#include <functional>
#include <memory>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "hotfix/Hook.h"

namespace AssetBundles {
class ABLoadInfo;
}
namespace engine {
class GameObject;
class Material;
struct Color;
}

enum class eWarningType : int32_t {
    MajorAreaLan = 0, MajorArrowLan = 1, MajorSectorSixLan = 2, MajorSectorTwelveLan = 3, MajorSmallCircleLan = 4,
    MajorRectangleLan = 5,
};

class WarningsManager : public engine::Behaviour {
public:
    WarningsManager();
    ~WarningsManager() override;
    // The map scene's manager; none outside a map.
    static WarningsManager* Instance() {
        CORV_HOTFIX_HOOK(WarningsManager*, "__WarningsManager__get_Instance_WarningsManager__Delegate", nullptr);
        return _instance;
    }

    static inline float smallCircleOffset = 0;
    // The follow camera's yaw in degrees (0 without a camera; the main player sets it at start-up).
    static inline std::function<float()> CameraYaw;
    static constexpr float bigCircleOffsetY = 0.2f;
    static constexpr float smallCircleOffsetY = 0.5f;

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

    void ShowWarningEffect(eWarningType warningType, float bigScale, float smallScale, engine::Vector2 initDir);
    engine::Vector3 RotationWarningEffect(engine::Vector2 vec2, eWarningType warningType, bool isTrueDir);
    void RomoveWarningEffectf();
    void ChangeColor(int colortype);

    void SetWarningTransform(engine::Ref<engine::GameObject> trans, float length, float width);
    void SetWarningTransformPos(engine::Ref<engine::GameObject> trans);
    engine::Vector3 RotationPos(engine::Vector2 vec2, bool isTrueDir);
    static engine::Vector2 GetTrueDir(engine::Vector2 vec2, bool isTrueDir);
    // The shape object of a type (none for types without one).
    engine::Ref<engine::GameObject>* Shape(eWarningType type);

    engine::Ref<engine::GameObject> selectDaYuanLan, selectJianTuoLan, selectShanXing120Lan, selectXiaoYuanLan,
        selectJuXingLan;
    eWarningType warningType = eWarningType::MajorAreaLan;
    engine::Ref<engine::GameObject> curBig, curSmall;
    std::vector<std::shared_ptr<engine::Material>> cachedBigMaterial, cacheSmallMaterial;

private:
    void DownLoadWarningEffect(eWarningType type);
    void ChangeMatColor(float r, float g, float b, float a);
    static engine::Vector3 PlayerPos();
    struct Loading {
        eWarningType type;
        AssetBundles::ABLoadInfo* load;
    };
    std::vector<Loading> loading_;
    // Loads of a destroyed manager still running: their handles are written until done, so they
    // go back to the pool only then (polled by the live manager).
    static inline std::vector<AssetBundles::ABLoadInfo*> orphans_;
    static void ReleaseDoneOrphans();
    static inline WarningsManager* _instance = nullptr;
    // The kept manager of the last map-scene load.
    static inline WarningsManager* previous_ = nullptr;
};
