#pragma once
// Builds the visible model of one character-like object from a base model and part models,
// all model entities known by GUID: the base model, its bones and anchors, part replacement
// without gaps (the old part stays until the new one has arrived), cloth skins bound to the
// base bones by name, shaders, outlines and layers, the strengthen look, weapon effects and
// equipment particles. It never loads or caches an asset itself.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "hotfix/Hook.h"
#include "world/entity/ModelEntityManager.h"
#include "world/entity/PartBindTransform.h"

namespace engine {
class GameObject;
class Renderer;
class Shader;
class SkinnedMeshRenderer;
class MeshRenderer;
class Transform;
}  // namespace engine
struct T_base_modelshow;

// Kinds of object (bit values, except Chair).
enum class eObjectType : int32_t {
    None = 0,
    MajorCharacter = 1,
    RemoteCharacter = 2,
    Monster = 4,
    Npc = 8,
    DropItem = 16,
    BreakableObj = 32,
    ModelObj = 64,
    QorxModel = 128,
    QorxHead = 256,
    Mount = 512,
    Elf = 1024,
    Partner = 2048,
    CharBuilderModel = 4096,
    FashionShowModel = 8192,
    SceneBuff = 16384,
    Summon = 32768,
    Bed = 65536,
    Chair = 131272,
};

// What the builder asks of the world object it serves (the world-object base answers).
class ICharacterGeneOwner {
public:
    virtual ~ICharacterGeneOwner() = default;
    virtual bool UseBirthFlag() const = 0;
    virtual bool HasCoreModel() const = 0;
    virtual void ShowGlove() = 0;
    virtual void UpdateCoreModelPostion(engine::Vector3 pos) = 0;
    // The model info's anchor of that name, none without model info.
    virtual engine::Ref<engine::Transform> ModelInfoAnchor(std::string_view name) const = 0;
    virtual bool HasModelInfo() const = 0;
    // A mount: whether its master is the main player (other kinds: false).
    virtual bool IsMount() const = 0;
    virtual bool IsMountOfMainPlayer() const = 0;
    virtual eObjectType OwnerType() const = 0;
    // Strengthen look: make-up worn or looks forbidden by a plot; the chain level (0 none);
    // the skill-model flag; whether it has its buff part at all.
    virtual bool HasBuffPart() const = 0;
    virtual bool HidesStrengthenLook() const = 0;
    virtual int StrengthenChainLevel() const = 0;
    virtual bool SkillModelFlag() const = 0;
    virtual void StartShaderLoad(const std::string& shaderName, std::function<void(std::shared_ptr<engine::Shader>)> done) = 0;
};

struct ModelLookValues {
    float QorxMpdelOutLineWidth = 0;
    std::vector<int> FishRodID;
    bool ShowEffectOnModel = true;
};


class CharacterGene {
public:
    using LoadCallback = ModelData::LoadCallback;

    struct RenderInfo {
        RenderInfo(engine::Ref<engine::Renderer> r, eModelPositionType pos);
        void ResetRenderInfo();
        engine::Ref<engine::Renderer> renderer;
        eModelPositionType modelPositionType;
        std::shared_ptr<engine::Shader> shader;
    };
    struct StrongEffectParticle {
        int StrongId = 0;
        std::vector<int> AllParticle;
    };

    // Plays a skill effect on a parent (and world object); spawned GUIDs and loaded objects
    // are reported. Unset: no weapon effects and no strengthen particles.
    using SkillEffectPlayer =
        std::function<void(int skillEffectId, engine::Ref<engine::Transform> parent, ICharacterGeneOwner* owner,
                           std::function<void(int guid)> onSpawn, std::function<void(engine::Ref<engine::GameObject>)> onLoaded)>;
    static inline SkillEffectPlayer PlaySkillEffect;
    // Orders UI model particles into their panel's draw order.
    static inline std::function<void(engine::Ref<engine::GameObject>)> SetUiRenderQueue;
    // The look values of the game constants and settings (UI outline width, fishing rods,
    // effects on models), read when used: a reference to values the installer keeps, since a
    // copy on every model load would allocate.
    static inline std::function<const ModelLookValues&()> LookValues;

    explicit CharacterGene(eObjectType type, ICharacterGeneOwner* basecontroller = nullptr);
    ~CharacterGene();

    static int GetModelByJobAndSex(int job, int sex) {
        CORV_HOTFIX_HOOK(int, "__CharacterGene__GetModelByJobAndSex_Int32_Int32_Int32__Delegate", nullptr, job, sex);
        return job * 4 + sex;
    }
    // The body of that career and sex made ready ahead of its first use (see
    // ModelEntityManager::PrepareLook).
    static void PrepareBody(int job, int sex);

    int CreatePlayerByJobAndSex(int job, int sex, bool isQorx, engine::Ref<engine::Transform> Parent,
                                LoadCallback callBack);
    void CreateBaseModel(int modelid, bool isQorx, engine::Ref<engine::Transform> Parent, LoadCallback callBack);
    int CreatBed_SleepShengDian(int modelid, const std::string& bindpoint, LoadCallback callBack);
    bool isDone() const {
        CORV_HOTFIX_HOOK(bool, "__CharacterGene__isDone_Boolean__Delegate", this);
        return bool(characterRoot);
    }
    engine::Ref<engine::SkinnedMeshRenderer> baseMesh() const {
        CORV_HOTFIX_HOOK(engine::Ref<engine::SkinnedMeshRenderer>,
                         "__CharacterGene__get_baseMesh_SkinnedMeshRenderer__Delegate", this);
        return baseSkinMesh;
    }
    engine::Ref<engine::SkinnedMeshRenderer> newMesh() const {
        CORV_HOTFIX_HOOK(engine::Ref<engine::SkinnedMeshRenderer>,
                         "__CharacterGene__get_newMesh_SkinnedMeshRenderer__Delegate", this);
        return newSkinMesh;
    }
    bool NeedBindBody() const;
    void Getbones();
    engine::Ref<engine::GameObject> GetPartObject(std::string_view partName) const;
    engine::Ref<engine::GameObject> GetModelByModelPositionType(eModelPositionType posType) const;
    void UseBirthCloth();
    void ResetBaseModel(eModelPositionType position);
    void DestroyModelEntity(eModelPositionType position);
    void DestroyModelEntityInternal(int guid);
    void ClearEquips();
    void Clear();

    // Parts.
    void ChangeModelPart(int modelid, bool isQorx, LoadCallback action, bool isRecordActive);
    void ChangePartModelByBindPoint(int modelid, const std::string& bindpoint, bool isQorx, LoadCallback action);
    void DestroyCachedToRemoveEntity(const std::string& bindPoint);
    void DestroyCachedToRemoveEntity(eModelPositionType position);
    void MoveSpecialPostion(const ModelEntity& modelEntity);
    void MovePostion(int guid, engine::Vector3 postion);
    void RemoveModelPart(int modelid);
    void RemoveModelPart(const T_base_modelshow& model);
    void RemoveModel(const std::string& bindPoint);
    void RemoveMeshRender(int guid);

    // Shaders, outlines and layers.
    bool IsGameShader(int instanceID) const;
    void SetClothSkinedMeshShader(engine::SkinnedMeshRenderer* skin, bool isMajor);
    void SetClothSkinedMeshShader(engine::MeshRenderer* skin);
    void SetQorxMeshShader(engine::MeshRenderer* skin);
    void SetQorxHeadClothSkinnedMeshShader(engine::SkinnedMeshRenderer* skin);
    void SetDecorateMeshShader(engine::MeshRenderer* mesh, bool isMajor);
    void SetQorxHeadMeshRender(engine::MeshRenderer* mesh);
    void SetDecorateSkinedMeshShader(engine::SkinnedMeshRenderer* skin, bool isMajor);
    void SetQorxHeadDecorateSkinnedMeshShader(engine::SkinnedMeshRenderer* skin);
    void OnSkinChanged(bool isQorx);
    void OnToufaChanged(bool isQorx);
    void OnBaseModelSkinLoaded(bool isQorx);
    void OnPartModelChanged(engine::Ref<engine::GameObject> equipment, bool isQorx);
    void SetSkinOutLineWidth(engine::Renderer* renderer, float ratio);
    void SetSkinOutLineWidth(float ratio);
    // The UI models' outline width on one renderer; 0.8 on each of several.
    void SetSkinOutLineWidth(engine::Renderer* renderer);
    void SetSkinOutLineWidth(const std::vector<engine::Renderer*>& renderers);
    void OnChangeQorxModel(engine::Ref<engine::GameObject> model);
    void OnChangeSceneModel(engine::Ref<engine::GameObject> model);
    void ReplaceShader(const std::string& shaderName);
    void ReplaceShaderByEmpty(std::shared_ptr<engine::Shader> shader);
    // Layers of the builder's kind on go's tree; "ModelEffect" sub-trees get filterLayer.
    void SetLayers(engine::Ref<engine::GameObject> go, int filterLayer) const;
    static int LayerOf(eObjectType type);

    // Strengthen look, weapon effects and equipment particles.
    bool ShowParticle() const;
    void ControlModelFlow();
    void HideModelFlow();
    void HideStrongModeParticle();
    void ControlModelFlowHide(int guid);
    void OnLoadWeaponEffect(const ModelEntity* modelEntity, engine::Ref<engine::GameObject> obj);
    void LoadEquipParticle(const ModelEntity* modelEntity, engine::Ref<engine::GameObject> part);

    eObjectType type() const {
        CORV_HOTFIX_HOOK(eObjectType, "__CharacterGene__type_Object__Delegate", this);
        return charobtype;
    }
    engine::Ref<engine::GameObject> baseModel() const {
        CORV_HOTFIX_HOOK(engine::Ref<engine::GameObject>, "__CharacterGene__baseModel_GameObject__Delegate", this);
        return characterRoot;
    }
    // Model ids worn now (one per occupied position), in position order.
    std::vector<int> partIds() const;
    // GUID at a position (0 when empty).
    int GuidAt(eModelPositionType position) const;
    int CachedToRemoveAt(eModelPositionType position) const;

    std::unique_ptr<PartBindTransform> partBindTransform;
    engine::Ref<engine::GameObject> characterRoot;
    int baseModelId = 0;
    eObjectType charobtype;
    ICharacterGeneOwner* baseController = nullptr;
    std::vector<engine::Ref<engine::Transform>> bonetrans;
    std::vector<std::string> boneNames;
    engine::Ref<engine::SkinnedMeshRenderer> baseSkinMesh;
    engine::Ref<engine::SkinnedMeshRenderer> newSkinMesh;
    engine::Ref<engine::GameObject> baseToufa;
    engine::Ref<engine::GameObject> newToufa;
    float initOutLineWidth = 0.2f;
    std::map<int, std::vector<RenderInfo>> modelMeshDict;
    std::map<eModelPositionType, int> modelEntityDict;
    std::map<eModelPositionType, int> cachedToRemoveModelEntitys;
    std::map<int, std::vector<int>> allRelateEffect;
    std::map<int, std::vector<int>> equipParticle;
    bool isLoadingCloth = false;
    bool isLoadingHair = false;
    std::vector<eModelPositionType> reclearEquip;
    std::vector<eModelPositionType> cachedToRemoveEquip;
    StrongEffectParticle allStrongEffectPartc;

private:
    // The renderers recorded for a model entity (an empty list when new).
    std::vector<RenderInfo>& MeshRecords(int guid);
    // A destroyed model's body may go back to the model cache and be taken by another character:
    // its records (renderers, particles) are dropped with it, so that a later shader or flow
    // change of this character never reaches that body.
    void DestroyOwnedModel(int guid);
    void ForgetMeshRecords(int guid);

    void OnBaseModelLoadSuccessCallBack(bool loadsuccess, int GUID, engine::Ref<engine::GameObject> go,
                                        const std::string& bindpoint);
    void OnNormalPartModelLoadSuccess(bool loadsuccess, int GUID, engine::Ref<engine::GameObject> model,
                                      const std::string& bindPoint);
    void OnToufaModelLoadSuccess(bool loadsuccess, int GUID, engine::Ref<engine::GameObject> model,
                                 const std::string& bindPoint);
    void OnClothLoadSuccess(bool loadsuccess, int GUID, engine::Ref<engine::GameObject> model,
                            const std::string& bindPoint);
    // The follow-up after a part request: glove pairing, cloth exclusions, the related part.
    void ChangePartModelByBindPoint(const ModelData& modelData, int modelID, bool isQorx, LoadCallback action);
    void RecordRenderers(int GUID, engine::Ref<engine::GameObject> model, eModelPositionType pos, bool skinnedFirst);
    bool IsUi() const {
        CORV_HOTFIX_HOOK(bool, "__CharacterGene__IsUi_Boolean__Delegate", this);
        return charobtype == eObjectType::QorxHead || charobtype == eObjectType::QorxModel;
    }
    bool IsMajor() const {
        CORV_HOTFIX_HOOK(bool, "__CharacterGene__IsMajor_Boolean__Delegate", this);
        return charobtype == eObjectType::MajorCharacter || charobtype == eObjectType::CharBuilderModel;
    }
    // Callbacks of loads still running test this before touching the builder.
    std::shared_ptr<CharacterGene*> self_;
};
