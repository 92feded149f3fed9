#pragma once
// A 3D model inside a panel: a player character from job, sex and equipment styles, or any
// model of the model-show table. Keeps the model drawn just above its panel's widgets by
// rewriting its renderers' render queues and sorting orders against the panel's last draw
// call, clips it to a panel, greys it, and adds a shadow and a UI effect under it. Loads are
// asynchronous: styles asked for while the body loads are attached when it arrives.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "hotfix/Hook.h"
#include "world/entity/ModelEquipInfo.h"

class BodyBindTransform;
class CharacterGene;
class UIDrawCall;
class UIPanel;
struct T_base_modelshow;
namespace engine {
class Animator;
class GameObject;
class Material;
class Transform;
}  // namespace engine

enum class eUIModelType : int32_t { Normal = 0, PanelClip = 1 };
enum class eUIModelRenderType : int32_t { RenderQueueHigh = 0, RenderQueueNormal = 1 };

class GuiModelBag : public engine::Behaviour {
public:
    using Action = std::function<void()>;
    using ModelLoaded = std::function<void(int guid, engine::Ref<engine::GameObject> go, const std::string& bindPoint)>;

    GuiModelBag();
    ~GuiModelBag() override;

    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;
    void OnDestroy() override;

    void InitGuiModelBag();
    void SpawnGuiCharModel(const ModelEquipInfo& equipinfo, float scale, Action doneAction, float modelPosx,
                           float modelPosy);
    void SpawnNuiModel(engine::Ref<engine::Transform> parent, int style_, float scale, float rotate,
                       Action doneaction, float modelPosx, float modelPosy, ModelLoaded callBack);
    void SpawnNuiModel(const T_base_modelshow& data, int scale, Action action);
    void SpawnNuiModel(const T_base_modelshow& data, bool autoUsePos, ModelLoaded action);
    void SpawnNuiModel(engine::Ref<engine::Transform> parent, const T_base_modelshow& data);

    void ChangeCloth(int style_);
    void ChangeWeapon(int style_);
    void ChangeWing(int style_);
    void ChangeShield(int style_);
    void ChangeToufa(int style_);
    void ChangeTail(int style_);
    void ChangeGlove(int style_);
    void ChangeWarSoul(int style_);
    void UpdateGlove();

    void SetWeaponIdleType();
    void SetWeaponIdleType(bool isHasWeapon);
    void CreateShadow(float radius, int rot, int posy, int anglexy, int anglez);
    void RemoveShadow();

    void ProcessUIModelShow();
    void SetUpRenderQueue(bool update);
    // True (nothing to do) when there is no enclosing panel.
    bool GetCacheParentPanel();
    // The last active draw call of the enclosing panel, handed out; true when it has none.
    bool GetLastDrawCall(std::shared_ptr<UIDrawCall>& drawCall) const;
    bool IsGameShader(int instanceID) const;
    void UpdateShaderClip();
    void SetModeGray(bool isGray);
    void SaveColor();
    void ShowBaseModel(bool isShow);
    void ShowUIAction(int ActionID);
    // Shows or hides the node of one bind point of a model (an effect hung there).
    void SetShowParticle(engine::Ref<BodyBindTransform> bind, const std::string& binds, bool isShow);
    engine::Ref<engine::Animator> SetModelParent(engine::Ref<engine::Transform> par);
    engine::Ref<engine::Transform> GetModelParent() const {
        CORV_HOTFIX_HOOK(engine::Ref<engine::Transform>, "__GuiModelBag__GetModelParent_Object__Delegate", this);
        return modelParent;
    }
    void LoadRoleEffectNoBc(int style);
    void DestroyOld();
    void DestoryAll();
    // No behaviour of its own (scripts may give it one).
    void ShowLoadEquipParticle(bool isShow);

    // --- template-set ---
    eUIModelType UIModelType = eUIModelType::Normal;
    engine::Ref<UIPanel> ModelClipPanel;
    bool UpdateRenderQueue = false;
    int UpdateRenderQueueGap = 3;
    bool AutoUsePos = true;
    std::shared_ptr<CharacterGene> characterGene;
    eUIModelRenderType UIModelRenderType = eUIModelRenderType::RenderQueueNormal;

    engine::Ref<engine::GameObject> BaseModel;
    engine::Ref<engine::Transform> modelParent;
    std::map<int, engine::Color> OldSmrColor;
    std::map<int, engine::Color> OldMrColor;
    engine::Color GrayColor{0.2f, 0.2f, 0.2f, 1.0f};
    int _showbaseModelID = 0;
    int _showClothStyle = 0;
    int _showWeaponStyle = 0;
    int _showWingsStyle = 0;
    int _showDunStyle = 0;
    int _showToufaStyle = 0;
    int _showTailStyle = 0;
    int _showGloveStyle = 0;
    int _showWarSoule = 0;
    float _showShadowStyle = 0;
    int _showShadowGuid = 0;
    float _showScale = 150;
    float _showRotate = 0;
    float _showLocalPosX = 0;
    float _showLocalPosY = 0;
    int modelGuid = 0;
    std::string modelBindPoint;
    int renderQueueValue = 1;
    std::vector<engine::Ref<engine::Animator>> anim;
    engine::Ref<UIPanel> cacheParentPanel;
    int curUpdateRenderQueueTimer = 0;
    int lastSetRenderQueue = 0;
    std::vector<std::pair<std::shared_ptr<engine::Material>, int>> ResetSortList;
    float particleScale = 1;
    float particleRotate = 0;
    float particlePosX = 0;
    float particlePosY = 0;
    int guiParticleGuid = 0;

private:
    bool CheckNeedRespawnModel(int job, int sex);
    void ModelInitialed();
    void LoadCharBaseModelSuccess(int guid, engine::Ref<engine::GameObject> go, const std::string& bindpoint);
    // The base model modelId of the current spawn cannot load: the bag is empty again.
    void OnBaseModelFailed(int modelId);
    void ChangeEquip(int current, int newstyle, bool isqorx);
    void StandardShadow();
    void DestroyUIEffect();
    void RemoveParts(bool clearStyles);
};
