/*
 * Builds a character's visible model from a base body and parts such as cloth, hair, gloves and
 * weapons, and sets their shaders, outlines, layers and effects. modelEntityDict maps a position
 * to the GUID shown there, cachedToRemoveModelEntitys holds the one being replaced, and
 * modelMeshDict and equipParticle hang renderers and particles on a model's GUID. Loads end in
 * callbacks, sometimes inside the spawn call itself; those that touch the character reach it
 * through a weak pointer to self_. The base model has to come first, since it supplies the anchors
 * and bones that parts are attached to. Emptied containers go to pools shared by all characters.
 */
#include "world/entity/CharacterGene.h"

#include <algorithm>
#include <charconv>

#include "config/DataBase.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_modelshow.h"
#include "config/tables/T_base_strongeffect.h"
#include "engine/Log.h"
#include "engine/asset/Texture2D.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "hotfix/Hook.h"
#include "world/effects/ParticleReShowActive.h"
#include "world/effects/ShaderEfectManagerN.h"
#include "world/entity/BodyBindTransform.h"
#include "world/entity/EntityManager.h"
#include "world/entity/OtherEntityGroups.h"

namespace {

constexpr int kModelEffectLayer = 16;
constexpr int kUiLayer = 23;
const char* const kModelEffectTag = "ModelEffect";
// While a right glove is worn, the right weapon sits at this local position instead of its
// anchor's origin. MoveSpecialPostion applies it whichever of the two arrives first.
const engine::Vector3 kGloveWeaponOffset{0.005f, -0.053f, -0.067f};

// Null covers both a table that is not loaded and an id without a row, so callers need one check
// for the two cases.
const T_base_modelshow* Row(int id) {
    const T_base_modelshowContainer* table = LoadConfigManager::ModelShowContainer;
    return table ? table->dic.Get(id) : nullptr;
}

EntityManager* Entities() { return EntityManager::Current(); }

// LookValues is a source of settings that is plugged in from outside. Until one is set, the
// default-constructed values stand in, so callers need no test of their own.
const ModelLookValues& Look() {
    static const ModelLookValues none;
    return CharacterGene::LookValues ? CharacterGene::LookValues() : none;
}

// A model may be gone by the time a callback asks for it, so callers test the result. It is also
// null when there is no entity manager or no model group.
std::shared_ptr<ModelEntity> ModelOf(int guid) {
    EntityManager* em = Entities();
    ModelEntityManager* g = em ? em->GetModelEntityManager() : nullptr;
    return g ? g->GetModelEntity(guid) : nullptr;
}

// Without an entity manager this and DestroyEffect do nothing, so a character can still be cleared
// after the manager has gone.
void DestroyModel(int guid) {
    if (EntityManager* em = Entities()) em->DestroyModel(guid);
}

void DestroyEffect(int guid) {
    if (EntityManager* em = Entities()) em->DestroyEffect(guid);
}

// Emptied state of models shown before, shared by every character (main thread only): a
// model shown again, of this character or of another, reuses its room instead of allocating.
struct ModelStatePool {
    static constexpr size_t kMost = 64;  // of each kind
    std::vector<std::unique_ptr<PartBindTransform>> parts;
    // Whole map nodes are kept, not just their values: a node put back into a map brings its tree
    // node and the room of the vector inside it, so neither is allocated again.
    std::vector<std::map<int, std::vector<CharacterGene::RenderInfo>>::node_type> meshRecords;
    std::vector<std::vector<engine::Ref<engine::Transform>>> bones;
    std::vector<std::vector<std::string>> boneNames;
    std::vector<std::map<eModelPositionType, int>::node_type> positions;

    // A full pool takes nothing, and item is then not moved from but stays with the caller. That
    // is why Clear() still resets its members after giving them away.
    template <class T>
    static void Give(std::vector<T>& pool, T&& item) {
        if (pool.size() < kMost) pool.push_back(std::move(item));
    }
    // The item given last comes out first. On false the caller's object is untouched and the
    // caller has to make a new one.
    template <class T>
    static bool Take(std::vector<T>& pool, T& into) {
        if (pool.empty()) return false;
        into = std::move(pool.back());
        pool.pop_back();
        return true;
    }
};
ModelStatePool& StatePool() {
    // Room for every kind at once, so that filling the pool never grows it.
    static ModelStatePool pool = [] {
        ModelStatePool p;
        p.parts.reserve(ModelStatePool::kMost);
        p.meshRecords.reserve(ModelStatePool::kMost);
        p.bones.reserve(ModelStatePool::kMost);
        p.boneNames.reserve(ModelStatePool::kMost);
        p.positions.reserve(ModelStatePool::kMost);
        return p;
    }();
    return pool;
}

// The record of a character's base model: it carries the owner's callback and the way back to
// the character, so that the callback stored in it is one pointer (kept inside the function
// object, no closure on the heap). The record outlives its call: the model group holds it
// while it calls back.
struct BaseModelRecord final : ModelData {
    // Points at self_, the shared cell holding the character's address. When lock() fails the
    // character is gone, and the callback skips its part of the work.
    std::weak_ptr<CharacterGene*> gene;
    LoadCallback ownerCallBack;
    void Dispose() override {
        CORV_HOTFIX_HOOK(void, "__BaseModelRecord__Dispose_Void__Delegate", this);
        // Still holding its callback: nobody was called back, the owner's part goes now. One
        // taken out for its call clears it itself (the entity may be disposed before that call).
        if (LoadAssetSuccessCallBack) {
            gene.reset();
            ownerCallBack = nullptr;
        }
        ModelData::Dispose();
    }
};

// Base-model records for reuse: one is free again once its pool is all that holds it (its
// model entity destroyed, its spawn over).
struct BaseModelRecords {
    // Enough for a cross-server camp war, where a thousand players may hold a body each.
    static constexpr size_t kMost = 1536;
    std::vector<std::shared_ptr<BaseModelRecord>> all;
    size_t next = 0;  // where the search for a free one starts

    // Looks for a record that only the pool holds. The search goes on from the slot after the last
    // one handed out, which is the one most likely to be free, and goes round the whole pool once
    // at most.
    std::shared_ptr<BaseModelRecord> Take() {
        CORV_HOTFIX_HOOK(std::shared_ptr<BaseModelRecord>, "__BaseModelRecords__Take_BaseModelRecord__Delegate", this);
        for (size_t n = 0; n < all.size(); ++n) {
            // next can be one past the end after the last slot was handed out, and the remainder
            // wraps it: with 1536 records and next at 1536 the search starts at slot 0.
            const size_t i = (next + n) % all.size();
            if (all[i].use_count() != 1) continue;
            next = i + 1;
            BaseModelRecord& r = *all[i];
            // Assigning through the base type resets the ModelData part alone, in the record
            // already allocated. The two members that BaseModelRecord adds are therefore cleared
            // by hand below.
            static_cast<ModelData&>(r) = ModelData();
            r.gene.reset();
            r.ownerCallBack = nullptr;
            return all[i];
        }
        if (all.empty()) {
            // Made all at once when the first model is built: a crowd coming into view later
            // then finds its records ready.
            all.reserve(kMost);
            while (all.size() < kMost) all.push_back(std::make_shared<BaseModelRecord>());
            // Slot 0 is handed out right here, so the next search begins at slot 1.
            next = 1;
            return all.front();
        }
        // Reached when every pooled record is in use. A record made beyond the 1536 of the pool is
        // not kept in it and is freed with its last holder.
        auto r = std::make_shared<BaseModelRecord>();
        if (all.size() < kMost) all.push_back(r);
        return r;
    }
};
BaseModelRecords& BaseRecords() {
    static BaseModelRecords records;
    return records;
}

using PositionDict = std::map<eModelPositionType, int>;

// The GUID slot of a position, added when missing (with a node a forgotten position left).
int& PositionSlot(PositionDict& dict, eModelPositionType pos) {
    // The reference stays good while other positions come and go, because map nodes do not move;
    // it ends when this position itself is dropped.
    if (auto it = dict.find(pos); it != dict.end()) return it->second;
    PositionDict::node_type node;
    if (!ModelStatePool::Take(StatePool().positions, node)) return dict[pos];
    // A node outside a map has a writable key. The GUID left in it is zeroed, since an old value
    // would make the new position look as if it already held a model.
    node.key() = pos;
    node.mapped() = 0;
    return dict.insert(std::move(node)).position->second;
}

// Drops a position; its node waits for the next one added.
void ForgetPosition(PositionDict& dict, PositionDict::iterator it) {
    ModelStatePool::Give(StatePool().positions, dict.extract(it));
}
// A position that is not in the map is left alone, so callers may drop one without looking first.
void ForgetPosition(PositionDict& dict, eModelPositionType pos) {
    if (auto it = dict.find(pos); it != dict.end()) ForgetPosition(dict, it);
}

// Every component of a type under go into out (cleared first, its room kept).
template <class R>
void ComponentsUnder(const engine::GameObject& go, bool includeInactive, std::vector<engine::Ref<R>>& out) {
    out.clear();
    go.VisitTree(includeInactive, [&out](engine::Component& c) {
        // The cast also accepts types derived from R, so a search for a base type finds its
        // subclasses.
        if (R* t = dynamic_cast<R*>(&c)) out.push_back(engine::Ref<R>(t));
        return true;
    });
}

// The active components of a type under a model, as a list to walk: the lists are kept per
// nesting level (a walk may start another), so that showing a model again allocates nothing.
// Main thread only.
template <class R>
class Under {
public:
    // A null model gives an empty list, so callers can walk the result without testing the model
    // first.
    explicit Under(const engine::Ref<engine::GameObject>& go) : list_(Take()) {
        if (go) ComponentsUnder(*go, false, list_);
    }
    // Levels are handed out like a stack, so lists must end in the reverse order of their start.
    // The temporary in a range-for does this by itself: it lives until its loop is over.
    ~Under() {
        list_.clear();
        --Depth();
    }
    // A copy would lower the depth a second time when it ends, and a list still being walked would
    // be handed out again.
    Under(const Under&) = delete;
    Under& operator=(const Under&) = delete;
    auto begin() const { return list_.cbegin(); }
    auto end() const { return list_.cend(); }

private:
    // The lists sit behind pointers because a running walk keeps a reference to its own. Adding a
    // level may move the pointers in the outer vector, but not the lists they point to.
    static std::vector<std::unique_ptr<std::vector<engine::Ref<R>>>>& Levels() {
        static std::vector<std::unique_ptr<std::vector<engine::Ref<R>>>> levels;
        return levels;
    }
    static size_t& Depth() {
        static size_t depth = 0;
        return depth;
    }
    // With one walk running the depth is 1, so a walk started inside it gets levels[1], made on
    // first need, and leaves levels[0] undisturbed. R is part of the class, so each component type
    // has levels of its own.
    static std::vector<engine::Ref<R>>& Take() {
        auto& levels = Levels();
        size_t& depth = Depth();
        if (depth == levels.size()) levels.push_back(std::make_unique<std::vector<engine::Ref<R>>>());
        std::vector<engine::Ref<R>>& list = *levels[depth++];
        list.clear();
        return list;
    }
    std::vector<engine::Ref<R>>& list_;
};

}  // namespace

// ---------------------------------------------------------------- records

CharacterGene::RenderInfo::RenderInfo(engine::Ref<engine::Renderer> r, eModelPositionType pos)
    : renderer(r), modelPositionType(pos) {
    // Remembers the shader the renderer has at this moment. Records must therefore be made before
    // the look is changed, because ResetRenderInfo and ReplaceShaderByEmpty go back to this
    // shader.
    if (engine::Renderer* rr = r.get())
        if (auto m = rr->sharedMaterial()) shader = m->shader();
}

// Puts the remembered shader back, and only when the material's shader is missing or has another
// instance id. A renderer that is gone, or one that had no shader when recorded, is left alone.
void CharacterGene::RenderInfo::ResetRenderInfo() {
    engine::Renderer* r = renderer.get();
    if (!r || !shader) return;
    auto m = r->material();
    if (m && (!m->shader() || m->shader()->GetInstanceID() != shader->GetInstanceID())) m->SetShader(shader);
}

// ---------------------------------------------------------------- construction and base model

CharacterGene::CharacterGene(eObjectType type, ICharacterGeneOwner* basecontroller)
    : charobtype(type), baseController(basecontroller), self_(std::make_shared<CharacterGene*>(this)) {}

// Frees the members only; spawned models and effects are given back by Clear(), which is not
// called from here. With self_ released, a load that ends later can no longer lock its way to the
// character.
CharacterGene::~CharacterGene() = default;

// Returns the model id chosen for the job and sex, not the GUID of a spawned model, and returns it
// even when nothing could be loaded. The GUID reaches the owner through callBack.
int CharacterGene::CreatePlayerByJobAndSex(int job, int sex, bool isQorx, engine::Ref<engine::Transform> Parent,
                                           LoadCallback callBack) {
    CORV_HOTFIX_HOOK(int, "__CharacterGene__CreatePlayerByJobAndSex_Int32_Int32_Boolean_Transform_Action_Int32__Delegate",
                     this, job, sex, isQorx, Parent, callBack);
    baseModelId = GetModelByJobAndSex(job, sex);
    CreateBaseModel(baseModelId, isQorx, Parent, std::move(callBack));
    return baseModelId;
}

// Needs no character: it asks the model group to prepare the body for a job and sex ahead of time,
// and does nothing while there is no entity manager or model group.
void CharacterGene::PrepareBody(int job, int sex) {
    CORV_HOTFIX_HOOK(void, "__CharacterGene__PrepareBody_Int32_Int32_Void__Delegate", nullptr, job, sex);
    if (EntityManager* em = Entities())
        if (ModelEntityManager* models = em->GetModelEntityManager()) models->PrepareLook(GetModelByJobAndSex(job, sex));
}

// Requests the body and leaves the setting up to OnBaseModelLoadSuccessCallBack. The callback can
// run before this returns, either because the request is refused at once or because a cached
// instance arrives inside the spawn, so callers must be ready for it before they call.
void CharacterGene::CreateBaseModel(int modelid, bool isQorx, engine::Ref<engine::Transform> Parent,
                                    LoadCallback callBack) {
    CORV_HOTFIX_HOOK(void, "__CharacterGene__CreateBaseModel_Int32_Boolean_Transform_Action_Void__Delegate", this,
                     modelid, isQorx, Parent, callBack);
    if (!Row(modelid) || !Entities()) {
        // Nothing can be loaded: the owner hears of it at once instead of waiting for a model.
        engine::LogErrorF("model {}: {}", modelid, Entities() ? "no model-show row" : "no entity manager to load it");
        if (callBack) callBack(false, 0, {}, "baseModel");
        return;
    }
    std::shared_ptr<BaseModelRecord> data = BaseRecords().Take();
    data->ModelID = modelid;
    data->IsQorxModel = isQorx;
    data->BindPoint = "baseModel";
    data->EntityShowType = eEntityModelShowType::UseParent;
    data->Parent = Parent;
    data->ModelType = eModelType::Char;
    data->ModelPositionType = eModelPositionType::BaseModel;
    data->gene = self_;
    // The owner's callback moves in: it is not used here again, and a copy would allocate.
    data->ownerCallBack = std::move(callBack);
    data->LoadAssetSuccessCallBack = [record = data.get()](bool ok, int guid, engine::Ref<engine::GameObject> go,
                                                           const std::string& bp) {
        // Taken out first: the calls below may destroy the entity and so dispose the record.
        const std::weak_ptr<CharacterGene*> self = record->gene;
        const LoadCallback callBack = std::move(record->ownerCallBack);
        record->ownerCallBack = nullptr;
        // The character sets up its layers, shaders and anchors first, so the owner's callback
        // meets a finished model. The owner is called on a failed load too, with ok false.
        if (auto s = self.lock()) (*s)->OnBaseModelLoadSuccessCallBack(ok, guid, go, bp);
        if (callBack) callBack(ok, guid, go, bp);
    };
    // 0 means no model yet, which is how GuidAt reports a position still loading. The slot is
    // looked up again after the spawn instead of being held across it, because callbacks run
    // inside the spawn may drop the position.
    PositionSlot(modelEntityDict, eModelPositionType::BaseModel) = 0;
    const int guid = Entities()->SpawnModel(data);
    // A cached instance arrives inside the spawn: its GUID is already recorded then.
    PositionSlot(modelEntityDict, eModelPositionType::BaseModel) = guid;
}

// Turns the loaded body into the character's root. The order matters: renderers are recorded while
// they still have the shaders they came with, the part table is filled before the base skin and
// hair are read from it, and bones are collected before any cloth can ask for them. Shaders,
// outlines and effects come last, once all those references are set.
void CharacterGene::OnBaseModelLoadSuccessCallBack(bool loadsuccess, int GUID, engine::Ref<engine::GameObject> go,
                                                   const std::string& arg3 /*bindpoint*/) {
    CORV_HOTFIX_HOOK(void,
                     "__CharacterGene__OnBaseModelLoadSuccessCallBack_Boolean_Int32_GameObject_String_Void__Delegate",
                     this, loadsuccess, GUID, go, arg3);
    if (!loadsuccess) return;
    std::shared_ptr<ModelEntity> entity = ModelOf(GUID);
    if (!entity || !go) return;
    PositionSlot(modelEntityDict, eModelPositionType::BaseModel) = GUID;
    // The request's flag picks the layer filter in the calls below, while IsUi() picks shaders and
    // outlines. The two are separate inputs and both are needed.
    const bool qorx = entity->modelData && entity->modelData->IsQorxModel;
    auto& records = MeshRecords(GUID);
    for (const auto& r : Under<engine::SkinnedMeshRenderer>(go)) records.emplace_back(r, eModelPositionType::BaseModel);
    for (const auto& r : Under<engine::MeshRenderer>(go)) records.emplace_back(r, eModelPositionType::BaseModel);
    characterRoot = go;
    SetLayers(go, kModelEffectLayer);
    // A part table some Clear() emptied serves (with its room) as a new one would.
    if (!ModelStatePool::Take(StatePool().parts, partBindTransform)) partBindTransform = std::make_unique<PartBindTransform>();
    partBindTransform->StartBindTransform(go->transform());
    if (partBindTransform->BaseSkinObj) {
        baseSkinMesh = partBindTransform->BaseSkinObj->GetComponent<engine::SkinnedMeshRenderer>();
        // The width found on the body's own material becomes the reference that
        // SetSkinOutLineWidth later divides by its ratio. A material without the property leaves
        // initOutLineWidth unchanged.
        if (engine::SkinnedMeshRenderer* skin = baseSkinMesh.get())
            if (auto m = skin->sharedMaterial(); m && m->HasProperty("_Outline")) initOutLineWidth = m->GetFloat("_Outline");
    } else if (engine::Ref<engine::MeshRenderer> mesh = go->GetComponent<engine::MeshRenderer>()) {
        // A model with no skin in its part table may be a plain mesh on the root object.
        // baseSkinMesh is then not set here, and OnClothLoadSuccess refuses cloth for a character
        // without one.
        if (IsUi())
            SetQorxMeshShader(mesh.get());
        else
            SetClothSkinedMeshShader(mesh.get());
    }
    if (partBindTransform->BaseToufaObj) baseToufa = partBindTransform->BaseToufaObj;
    if (NeedBindBody()) Getbones();
    OnSkinChanged(qorx);
    OnToufaChanged(qorx);
    OnBaseModelSkinLoaded(qorx);
    // Worn cloth or hair may already be known when a body arrives, so the choice between birth
    // look and worn look is made again here.
    UseBirthCloth();
    if (baseController && baseController->HasCoreModel()) ControlModelFlow();
    if (IsUi())
        OnChangeQorxModel(go);
    else
        OnChangeSceneModel(go);
    OnLoadWeaponEffect(entity.get(), go);
    if (baseController) baseController->ShowGlove();
    LoadEquipParticle(entity.get(), go);
}

// Spawns a model at one of the character's anchors and returns its GUID, or 0 without an entity
// manager. Before the base model has come there is no part table, and the request then carries an
// empty parent.
int CharacterGene::CreatBed_SleepShengDian(int modelid, const std::string& bindpoint, LoadCallback callBack) {
    CORV_HOTFIX_HOOK(int, "__CharacterGene__CreatBed_SleepShengDian_Int32_String_Action_Int32__Delegate", this, modelid,
                     bindpoint, callBack);
    if (!Entities()) return 0;
    auto data = std::make_shared<ModelData>();
    data->ModelID = modelid;
    data->BindPoint = bindpoint;
    data->EntityShowType = eEntityModelShowType::UseParent;
    data->Parent = partBindTransform ? partBindTransform->GetBindParent(bindpoint) : engine::Ref<engine::Transform>();
    data->ModelType = eModelType::Char;
    data->ModelPositionType = ModelEntityManager::GetModePositionTypeByBindPoint(bindpoint);
    std::weak_ptr<CharacterGene*> self = self_;
    data->LoadAssetSuccessCallBack = [self, callBack, modelid](bool ok, int guid, engine::Ref<engine::GameObject> go,
                                                               const std::string& bp) {
        if (callBack) callBack(ok, guid, go, bp);
        // Locked only after the owner's callback, since that callback may itself destroy the
        // character.
        auto s = self.lock();
        if (!s || !ok) return;
        CharacterGene& gene = **s;
        if (ModelOf(guid) && go) gene.SetLayers(go, gene.IsUi() ? 0 : kModelEffectLayer);
        if (gene.baseController)
            if (const T_base_modelshow* row = Row(modelid))
                gene.baseController->UpdateCoreModelPostion({0, float(row->MountOffUp) / 10.0f, 0});
    };
    const int guid = Entities()->SpawnModel(data);
    // Unlike the base model, this one is entered only after the spawn. Its callback works from the
    // GUID it is given and does not read the slot.
    PositionSlot(modelEntityDict, data->ModelPositionType) = guid;
    return guid;
}

// Kinds listed here get their bone list from Getbones when the body loads. For any other kind the
// list stays empty and OnClothLoadSuccess would bind a worn skin to no bones, so a new kind that
// wears cloth has to be added.
bool CharacterGene::NeedBindBody() const {
    CORV_HOTFIX_HOOK(bool, "__CharacterGene__NeedBindBody_Boolean__Delegate", this);
    switch (charobtype) {
        case eObjectType::MajorCharacter:
        case eObjectType::RemoteCharacter:
        case eObjectType::QorxModel:
        case eObjectType::QorxHead:
        case eObjectType::CharBuilderModel:
        case eObjectType::FashionShowModel:
        case eObjectType::Summon: return true;
        default: return false;
    }
}

// Fills two lists that run in step: boneNames[i] is the name of bonetrans[i], and cloth is bound
// by looking up the one and taking the other. They are collected once per body; a filled list is
// kept until Clear() empties it.
void CharacterGene::Getbones() {
    CORV_HOTFIX_HOOK(void, "__CharacterGene__Getbones_Void__Delegate", this);
    if (!characterRoot || !bonetrans.empty()) return;
    ModelStatePool& pool = StatePool();
    // Pooled room is taken only when the member has none of its own, as otherwise the room it
    // already holds would be thrown away.
    if (bonetrans.capacity() == 0) ModelStatePool::Take(pool.bones, bonetrans);
    if (boneNames.capacity() == 0) ModelStatePool::Take(pool.boneNames, boneNames);
    // Bones are the active ones: an inactive branch and all below it are no skin's bones.
    ComponentsUnder(*characterRoot, false, bonetrans);
    boneNames.clear();
    for (const auto& t : bonetrans) boneNames.push_back(t->gameObject()->name());
}

engine::Ref<engine::GameObject> CharacterGene::GetPartObject(std::string_view partName) const {
    CORV_HOTFIX_HOOK(engine::Ref<engine::GameObject>, "__CharacterGene__GetPartObject_String_GameObject__Delegate",
                     this, partName);
    // Before the base model arrives this is empty for every name, "body" included.
    // ChangePartModelByBindPoint relies on that to turn down parts that have nothing to hang on.
    if (!partBindTransform) return {};
    if (partName == "body") return characterRoot;
    return partBindTransform->GetPartObject(partName);
}

// Gives nothing both for an empty position and for one still loading, since GuidAt returns 0 in
// either case.
engine::Ref<engine::GameObject> CharacterGene::GetModelByModelPositionType(eModelPositionType posType) const {
    CORV_HOTFIX_HOOK(engine::Ref<engine::GameObject>,
                     "__CharacterGene__GetModelByModelPositionType_eModelPositionType_GameObject__Delegate", this,
                     posType);
    const int guid = GuidAt(posType);
    if (guid == 0) return {};
    std::shared_ptr<ModelEntity> e = ModelOf(guid);
    return e ? e->GetCacheModel() : engine::Ref<engine::GameObject>();
}

// Picks between the birth look and the worn cloth and hair by the owner's flag. A piece is hidden
// only when its counterpart exists and has been shown, so a character without worn cloth keeps its
// base skin whatever the flag says. Skin and hair are decided apart from each other. It must run
// again after a load changes either side.
void CharacterGene::UseBirthCloth() {
    CORV_HOTFIX_HOOK(void, "__CharacterGene__UseBirthCloth_Void__Delegate", this);
    if (!baseController) return;
    auto show = [](const engine::Ref<engine::GameObject>& go, bool on) {
        if (go) go->SetActive(on);
    };
    auto skinObj = [](const engine::Ref<engine::SkinnedMeshRenderer>& s) {
        return s ? s->gameObject() : engine::Ref<engine::GameObject>();
    };
    // The "addon_qunzi" anchor follows the worn cloth: it is shown with it and hidden with it.
    // Where there is no worn cloth its state is not touched.
    auto gown = [this](bool on) {
        if (!baseController->HasModelInfo()) return;
        if (engine::Ref<engine::Transform> t = baseController->ModelInfoAnchor("addon_qunzi")) t->gameObject()->SetActive(on);
    };
    if (baseController->UseBirthFlag()) {
        if (baseSkinMesh) {
            show(skinObj(baseSkinMesh), true);
            if (newSkinMesh) {
                show(skinObj(newSkinMesh), false);
                gown(false);
            }
        }
        if (baseToufa) {
            show(baseToufa, true);
            if (newToufa) show(newToufa, false);
        }
    } else {
        if (newSkinMesh) {
            show(skinObj(newSkinMesh), true);
            gown(true);
            if (baseSkinMesh) show(skinObj(baseSkinMesh), false);
        }
        if (newToufa) {
            show(newToufa, true);
            if (baseToufa) show(baseToufa, false);
        }
    }
}

// Brings the base piece back before the part over it is destroyed. For hair and cloth the
// reference to the worn piece is dropped as well, so that later checks such as clothShown and
// hairShown do not count a model about to go. Other positions cover nothing and need no step.
void CharacterGene::ResetBaseModel(eModelPositionType position) {
    CORV_HOTFIX_HOOK(void, "__CharacterGene__ResetBaseModel_eModelPositionType_Void__Delegate", this, position);
    switch (position) {
        case eModelPositionType::BaseModel:
            if (baseSkinMesh) baseSkinMesh->gameObject()->SetActive(true);
            if (baseToufa) baseToufa->SetActive(true);
            if (IsUi()) SetSkinOutLineWidth(1);
            break;
        case eModelPositionType::Hair:
            if (baseToufa) baseToufa->SetActive(true);
            if (newToufa) newToufa->SetActive(false);
            newToufa.reset();
            break;
        case eModelPositionType::Cloth:
            if (baseSkinMesh) baseSkinMesh->gameObject()->SetActive(true);
            if (newSkinMesh) newSkinMesh->gameObject()->SetActive(false);
            newSkinMesh.reset();
            break;
        default: break;
    }
}

// Empties a position for good. The base piece is restored while the part's references still hold,
// the model and its particles go next, and the flow look is worked out again for what is left.
// With no model there, or one whose GUID is not known yet, the position is still dropped.
void CharacterGene::DestroyModelEntity(eModelPositionType position) {
    CORV_HOTFIX_HOOK(void, "__CharacterGene__DestroyModelEntity_eModelPositionType_Void__Delegate", this, position);
    ResetBaseModel(position);
    const int guid = GuidAt(position);
    // The part's particles go first and their entry is erased, so DestroyOwnedModel finds no list
    // for this GUID and does not destroy them a second time.
    if (auto it = equipParticle.find(guid); it != equipParticle.end()) {
        for (int g : it->second) DestroyModel(g);
        equipParticle.erase(it);
    }
    DestroyModelEntityInternal(guid);
    ForgetPosition(modelEntityDict, position);
    ControlModelFlow();
}

void CharacterGene::DestroyModelEntityInternal(int guid) {
    CORV_HOTFIX_HOOK(void, "__CharacterGene__DestroyModelEntityInternal_Int32_Void__Delegate", this, guid);
    if (guid == 0) return;
    // In the UI the outlines go back to the reference width before the model is given up. This has
    // to come first, because DestroyOwnedModel forgets the renderers it walks.
    if (IsUi())
        if (auto it = modelMeshDict.find(guid); it != modelMeshDict.end())
            for (auto& r : it->second) SetSkinOutLineWidth(r.renderer.get(), 1);
    DestroyOwnedModel(guid);
}

// Destroys a model together with what is listed under its GUID: the renderer records and the
// particles. The two position maps are not touched, which lets a load callback remove a replaced
// part whose position already belongs to its successor.
void CharacterGene::DestroyOwnedModel(int guid) {
    CORV_HOTFIX_HOOK(void, "__CharacterGene__DestroyOwnedModel_Int32_Void__Delegate", this, guid);
    DestroyModel(guid);
    ForgetMeshRecords(guid);
    if (auto p = equipParticle.find(guid); p != equipParticle.end()) {
        for (int g : p->second) DestroyModel(g);
        equipParticle.erase(p);
    }
}

// Removes each part but spares the base body, both the models shown and those waiting to be
// replaced. Positions are copied to a list first because DestroyModelEntity erases from the map,
// which would break a walk over it.
void CharacterGene::ClearEquips() {
    CORV_HOTFIX_HOOK(void, "__CharacterGene__ClearEquips_Void__Delegate", this);
    reclearEquip.clear();
    for (const auto& [pos, guid] : modelEntityDict)
        if (pos != eModelPositionType::BaseModel) reclearEquip.push_back(pos);
    for (eModelPositionType pos : reclearEquip) DestroyModelEntity(pos);
    cachedToRemoveEquip.clear();
    for (const auto& [pos, guid] : cachedToRemoveModelEntitys)
        if (pos != eModelPositionType::BaseModel) cachedToRemoveEquip.push_back(pos);
    for (eModelPositionType pos : cachedToRemoveEquip) DestroyCachedToRemoveEntity(pos);
}

// Takes the character down to nothing so that it can be built anew. Parts go before the base body
// because they hang under its anchors and bones. What is left of the containers goes to the shared
// pool, emptied but with its room, where the next body of this or another character picks it up.
void CharacterGene::Clear() {
    CORV_HOTFIX_HOOK(void, "__CharacterGene__Clear_Void__Delegate", this);
    ClearEquips();
    for (const auto& [id, guids] : allRelateEffect)
        for (int g : guids) DestroyEffect(g);
    DestroyModelEntity(eModelPositionType::BaseModel);
    baseToufa.reset();
    baseSkinMesh.reset();
    characterRoot.reset();
    ModelStatePool& pool = StatePool();
    bonetrans.clear();
    // A vector without room would only fill a place in the pool that a useful one could have.
    if (bonetrans.capacity() > 0) ModelStatePool::Give(pool.bones, std::move(bonetrans));
    bonetrans = {};
    if (partBindTransform) {
        // Emptied before it is given away, so that the next character to take the table does not
        // start with this one's anchors.
        partBindTransform->Reset();
        ModelStatePool::Give(pool.parts, std::move(partBindTransform));
        partBindTransform.reset();
    }
    boneNames.clear();
    if (boneNames.capacity() > 0) ModelStatePool::Give(pool.boneNames, std::move(boneNames));
    boneNames = {};
}

// 0 stands for a position that is not in the map as well as for one whose model is still loading.
// Code that must tell the two apart asks the map itself, as MoveSpecialPostion does for the glove.
int CharacterGene::GuidAt(eModelPositionType position) const {
    CORV_HOTFIX_HOOK(int, "__CharacterGene__GuidAt_Object_Int32__Delegate", this, position);
    auto it = modelEntityDict.find(position);
    return it == modelEntityDict.end() ? 0 : it->second;
}

int CharacterGene::CachedToRemoveAt(eModelPositionType position) const {
    CORV_HOTFIX_HOOK(int, "__CharacterGene__CachedToRemoveAt_Object_Int32__Delegate", this, position);
    auto it = cachedToRemoveModelEntitys.find(position);
    return it == cachedToRemoveModelEntitys.end() ? 0 : it->second;
}

// Lists model ids, not GUIDs, of the parts that have an entity. A model worn at two bind points
// has two entities but one id, so positions holding ids 7, 7 and 9 give {7, 9}.
std::vector<int> CharacterGene::partIds() const {
    CORV_HOTFIX_HOOK(std::vector<int>, "__CharacterGene__partIds_List__Delegate", this);
    std::vector<int> ids;
    for (const auto& [pos, guid] : modelEntityDict) {
        if (pos == eModelPositionType::BaseModel) continue;
        if (std::shared_ptr<ModelEntity> e = ModelOf(guid))
            if (std::find(ids.begin(), ids.end(), e->ModelID) == ids.end()) ids.push_back(e->ModelID);
    }
    return ids;
}

// ---------------------------------------------------------------- parts

void CharacterGene::ChangeModelPart(int modelid, bool isQorx, LoadCallback action, bool isRecordActive) {
    CORV_HOTFIX_HOOK(void, "__CharacterGene__ChangeModelPart_Int32_Boolean_Action_Boolean_Void__Delegate", this, modelid,
                     isQorx, action, isRecordActive);
    // An unknown id ends the call here without action being called.
    const T_base_modelshow* row = Row(modelid);
    if (!row) return;
    const std::string bp1 = row->BINDPOINT1, bp2 = row->BINDPOINT2;
    // A row with two bind points becomes two models of the same id, each with a load of its own,
    // so action can be called twice for one change.
    if (!bp1.empty()) ChangePartModelByBindPoint(modelid, bp1, isQorx, action);
    if (!bp2.empty()) ChangePartModelByBindPoint(modelid, bp2, isQorx, action);
}

void CharacterGene::ChangePartModelByBindPoint(int modelid, const std::string& bindpoint, bool isQorx,
                                               LoadCallback action) {
    CORV_HOTFIX_HOOK(void,
                     "__CharacterGene__ChangePartModelByBindPoint_Int32_String_Boolean_LoadCallback_Void__Delegate",
                     this, modelid, bindpoint, isQorx, action);
    // Without a base model, or without this anchor on it, the part is dropped: nothing is kept for
    // later and action is not called. Parts therefore have to be asked for after the body has
    // loaded.
    engine::Ref<engine::GameObject> anchor = GetPartObject(bindpoint);
    if (!anchor || !Entities()) return;
    const eModelPositionType pos = ModelEntityManager::GetModePositionTypeByBindPoint(bindpoint);
    // War souls are shown as an effect would be: when ShowParticle() says no, the model is not
    // even requested.
    if (pos == eModelPositionType::WarSoul && !ShowParticle()) return;
    auto data = std::make_shared<ModelData>();
    data->ModelID = modelid;
    data->IsQorxModel = isQorx;
    data->BindPoint = bindpoint;
    data->EntityShowType = eEntityModelShowType::UseParent;
    data->Parent = anchor->transform();
    data->ModelType = eModelType::Char;
    data->ModelPositionType = pos;
    // Read before the slot is reset below, since the callback needs the GUID of the part being
    // replaced. 0 means the position was free.
    const int old = GuidAt(pos);
    // Both base pieces are hidden as soon as either cloth or hair starts to load. The two flags
    // tell each load's callback whether the other is still under way, so that a base piece is not
    // brought back just before its replacement appears.
    if (pos == eModelPositionType::Cloth || pos == eModelPositionType::Hair) {
        (pos == eModelPositionType::Cloth ? isLoadingCloth : isLoadingHair) = true;
        if (baseSkinMesh && baseSkinMesh->gameObject()->activeSelf()) baseSkinMesh->gameObject()->SetActive(false);
        if (baseToufa && baseToufa->activeSelf()) baseToufa->SetActive(false);
    }
    std::weak_ptr<CharacterGene*> self = self_;
    data->LoadAssetSuccessCallBack = [self, old, pos, action, anchor](bool ok, int guid,
                                                                      engine::Ref<engine::GameObject> model,
                                                                      const std::string& bp) {
        auto s = self.lock();
        if (s) {
            CharacterGene& gene = **s;
            // The old part stays up until the new one has arrived, so the character is not bare
            // while it loads. After a failed load it is still listed in
            // cachedToRemoveModelEntitys, where RemoveModel finds it.
            if (ok && old != 0) gene.DestroyOwnedModel(old);
            if (pos == eModelPositionType::Cloth)
                gene.OnClothLoadSuccess(ok, guid, model, bp);
            else if (pos == eModelPositionType::Hair)
                gene.OnToufaModelLoadSuccess(ok, guid, model, bp);
            else
                gene.OnNormalPartModelLoadSuccess(ok, guid, model, bp);
        }
        // The caller hears of a failed load too, and only after the character has fitted the part,
        // so on success it sees the finished result.
        if (action) action(ok, guid, model, bp);
        s = self.lock();
        if (!s || !ok) return;
        if (std::shared_ptr<ModelEntity> e = ModelOf(guid)) {
            (*s)->OnLoadWeaponEffect(e.get(), anchor);
            (*s)->MoveSpecialPostion(*e);
            (*s)->LoadEquipParticle(e.get(), model);
        }
    };
    // Entered before the spawn, because a cached part arrives inside it and its callback already
    // looks here for the model it replaces.
    if (old != 0) PositionSlot(cachedToRemoveModelEntitys, pos) = old;
    PositionSlot(modelEntityDict, pos) = 0;
    const int guid = Entities()->SpawnModel(data);
    // A part that arrived inside the spawn has already taken its position.
    PositionSlot(modelEntityDict, pos) = guid;
    // Goes on to the parts that come or go with this one. The new part may still be loading at
    // this point, so nothing in there may count on its model.
    ChangePartModelByBindPoint(*data, modelid, isQorx, action);
}

// Keeps parts that belong together in step after one of them was changed. Only a right glove and
// cloth have such companions; other positions pass through without a change.
void CharacterGene::ChangePartModelByBindPoint(const ModelData& modelData, int modelID, bool isQorx,
                                               LoadCallback action) {
    CORV_HOTFIX_HOOK(void,
                     "__CharacterGene__ChangePartModelByBindPoint_ModelData_Int32_Boolean_LoadCallback_Void__Delegate",
                     this, &modelData, modelID, isQorx, action);
    const T_base_modelshow* row = Row(modelID);
    if (!row) return;
    const int relate = row->RELATEID;
    // The caller is told about the related part's load only for requests made with isQorx; for
    // others the part is loaded silently.
    LoadCallback passOn = isQorx ? action : LoadCallback();
    switch (modelData.ModelPositionType) {
        case eModelPositionType::RightGlove:
            // RELATEID names the model that comes with this glove. A glove without one takes away
            // the left glove worn so far, which belonged to the earlier pair.
            if (relate != 0) {
                ChangeModelPart(relate, false, passOn, false);
            } else if (int left = GuidAt(eModelPositionType::LeftGlove); modelEntityDict.count(eModelPositionType::LeftGlove)) {
                DestroyOwnedModel(left);
            }
            break;
        case eModelPositionType::Cloth:
            // Gown and cloak go with the old outfit. They are removed before the related model is
            // requested, because that model may take one of the same two positions and would
            // otherwise be destroyed as soon as it was there.
            for (eModelPositionType p : {eModelPositionType::Gown, eModelPositionType::Cloak}) {
                if (auto it = modelEntityDict.find(p); it != modelEntityDict.end()) {
                    DestroyOwnedModel(it->second);
                    ForgetPosition(modelEntityDict, it);
                }
            }
            if (relate != 0) ChangeModelPart(relate, false, passOn, false);
            break;
        default: break;
    }
}

// Notes a part's renderers under its GUID for the flow, outline and shader changes that come
// later. Plain mesh renderers count only when the part has no skinned ones, unlike the base body,
// where both kinds are recorded. Only what is active under the model at this moment is seen.
void CharacterGene::RecordRenderers(int GUID, engine::Ref<engine::GameObject> model, eModelPositionType pos,
                                    bool arg3 /*skinnedFirst*/) {
    CORV_HOTFIX_HOOK(void, "__CharacterGene__RecordRenderers_Int32_GameObject_Object_Boolean_Void__Delegate", this,
                     GUID, model, pos, arg3);
    std::vector<engine::Ref<engine::Renderer>> rs;
    for (const auto& r : Under<engine::SkinnedMeshRenderer>(model)) rs.emplace_back(r);
    if (rs.empty())
        for (const auto& r : Under<engine::MeshRenderer>(model)) rs.emplace_back(r);
    auto& records = MeshRecords(GUID);
    for (const auto& r : rs) records.emplace_back(r, pos);
}

void CharacterGene::OnNormalPartModelLoadSuccess(bool loadsuccess, int GUID, engine::Ref<engine::GameObject> model,
                                                 const std::string& bindPoint) {
    CORV_HOTFIX_HOOK(void,
                     "__CharacterGene__OnNormalPartModelLoadSuccess_Boolean_Int32_GameObject_String_Void__Delegate",
                     this, loadsuccess, GUID, model, bindPoint);
    if (!loadsuccess) return;
    // The part replaced goes before the new one is recorded and dressed, so the flow look worked
    // out on its removal does not include its renderers.
    DestroyCachedToRemoveEntity(bindPoint);
    std::shared_ptr<ModelEntity> entity = ModelOf(GUID);
    const bool qorx = entity && entity->modelData && entity->modelData->IsQorxModel;
    // Recorded before OnPartModelChanged swaps shaders, so that each record keeps the shader the
    // part arrived with and can return to it.
    if (entity) RecordRenderers(GUID, model, ModelEntityManager::GetModePositionTypeByBindPoint(bindPoint), false);
    OnPartModelChanged(model, qorx);
    if (model) model->SetActive(true);
    // A part that is itself tagged as an effect gets no outline in the UI; OnPartModelChanged
    // leaves its shaders alone for the same tag.
    if (IsUi() && model && !model->CompareTag(kModelEffectTag)) OnChangeQorxModel(model);
}

void CharacterGene::OnToufaModelLoadSuccess(bool loadsuccess, int GUID, engine::Ref<engine::GameObject> model,
                                            const std::string& bindPoint) {
    CORV_HOTFIX_HOOK(void, "__CharacterGene__OnToufaModelLoadSuccess_Boolean_Int32_GameObject_String_Void__Delegate",
                     this, loadsuccess, GUID, model, bindPoint);
    // The base skin was hidden when the hair began to load. It comes back now unless cloth is
    // loading or already shown, in which case the cloth covers that place.
    const bool clothShown = newSkinMesh && newSkinMesh->gameObject()->activeSelf();
    if (!isLoadingCloth && !clothShown && baseSkinMesh && !baseSkinMesh->gameObject()->activeSelf())
        baseSkinMesh->gameObject()->SetActive(true);
    if (!loadsuccess) {
        // On a failed load the base hair returns only if no earlier worn hair is there to be seen.
        if (!newToufa && baseToufa && !baseToufa->activeSelf()) baseToufa->SetActive(true);
        return;
    }
    isLoadingHair = false;
    DestroyCachedToRemoveEntity(bindPoint);
    std::shared_ptr<ModelEntity> entity = ModelOf(GUID);
    if (!entity) return;
    const bool qorx = entity->modelData && entity->modelData->IsQorxModel;
    RecordRenderers(GUID, model, eModelPositionType::Hair, false);
    newToufa = model;
    OnToufaChanged(qorx);
    // Shows the worn hair as the normal case. UseBirthCloth follows and can turn the two round
    // again when the owner wants the birth look.
    if (baseToufa) baseToufa->SetActive(false);
    if (newToufa) newToufa->SetActive(true);
    UseBirthCloth();
    if (IsUi())
        OnChangeQorxModel(model);
    else
        OnChangeSceneModel(model);
}

void CharacterGene::OnClothLoadSuccess(bool loadsuccess, int GUID, engine::Ref<engine::GameObject> model,
                                       const std::string& bindPoint) {
    CORV_HOTFIX_HOOK(void, "__CharacterGene__OnClothLoadSuccess_Boolean_Int32_GameObject_String_Void__Delegate", this,
                     loadsuccess, GUID, model, bindPoint);
    // The mirror of the check made for hair: the base hair, hidden when the cloth began to load,
    // comes back unless worn hair is loading or already shown.
    const bool hairShown = newToufa && newToufa->activeSelf();
    if (!isLoadingHair && !hairShown && baseToufa && !baseToufa->activeSelf()) baseToufa->SetActive(true);
    if (!loadsuccess) {
        if (!newSkinMesh && baseSkinMesh && !baseSkinMesh->gameObject()->activeSelf())
            baseSkinMesh->gameObject()->SetActive(true);
        return;
    }
    if (!model) return;
    // Worn cloth replaces the base skin, so a character without one cannot take it. The model just
    // loaded is destroyed again, as it would otherwise stay without a place.
    if (!baseSkinMesh) {
        DestroyModel(GUID);
        return;
    }
    isLoadingCloth = false;
    DestroyCachedToRemoveEntity(bindPoint);
    std::shared_ptr<ModelEntity> entity = ModelOf(GUID);
    if (!entity) return;
    const bool qorx = entity->modelData && entity->modelData->IsQorxModel;
    engine::Ref<SkinBonesRecord> bones = model->GetComponentInChildren<SkinBonesRecord>(true);
    engine::Ref<engine::SkinnedMeshRenderer> skin = model->GetComponent<engine::SkinnedMeshRenderer>();
    if (!skin) return;
    RecordRenderers(GUID, model, eModelPositionType::Cloth, false);
    if (!bones) return;
    if (!characterRoot) return;
    std::vector<engine::Ref<engine::Transform>> bound;
    bound.reserve(40);
    // A skin refers to its bones by index, so the list must follow the order of BoneNames, not
    // that of the body. If the cloth names "b", "a" and the body has "a", "b", the result is
    // bonetrans[1], bonetrans[0]. When two bones share a name, the first one found is taken.
    if (!bonetrans.empty()) {
        for (const std::string& name : bones->BoneNames) {
            for (size_t i = 0; i < boneNames.size() && i < bonetrans.size(); ++i)
                if (boneNames[i] == name) {
                    bound.push_back(bonetrans[i]);
                    break;
                }
        }
    }
    skin->bones = std::move(bound);
    // Set before OnSkinChanged and UseBirthCloth, which both read newSkinMesh to find the cloth
    // they are to dress and show.
    newSkinMesh = skin;
    if (partBindTransform) partBindTransform->StartBindBone(newSkinMesh);
    engine::Transform& t = *model->transform();
    // The cloth leaves its anchor and goes directly under the root whose bones now move it. The
    // local values are set after the parent because they are relative to it.
    t.SetParent(characterRoot->transform(), false);
    t.SetLocalPosition({0, 0, 0});
    t.SetLocalEulerAngles({-90, 0, 0});
    t.SetLocalScale({1, 1, 1});
    // The worn skin is shown by default; UseBirthCloth below may still reverse this for an owner
    // set to the birth look.
    baseSkinMesh->gameObject()->SetActive(false);
    model->SetActive(true);
    OnSkinChanged(qorx);
    UseBirthCloth();
    if (IsUi())
        OnChangeQorxModel(model);
    else
        OnChangeSceneModel(model);
}

// Called once a replacement has loaded, to remove the part it replaces. Without a waiting part it
// does nothing, so callers need not know whether the position was free before.
void CharacterGene::DestroyCachedToRemoveEntity(const std::string& bindPoint) {
    CORV_HOTFIX_HOOK(void, "__CharacterGene__DestroyCachedToRemoveEntity_String_Void__Delegate", this, bindPoint);
    const eModelPositionType pos = ModelEntityManager::GetModePositionTypeByBindPoint(bindPoint);
    auto it = cachedToRemoveModelEntitys.find(pos);
    if (it == cachedToRemoveModelEntitys.end()) return;
    DestroyModelEntityInternal(it->second);
    ForgetPosition(cachedToRemoveModelEntitys, pos);
    ControlModelFlow();
}

// Unlike the overload by bind point it keeps the entry and sets it to 0. CachedToRemoveAt reports
// that just like a missing entry, and DestroyModelEntityInternal ignores a GUID of 0, so a second
// call destroys nothing more.
void CharacterGene::DestroyCachedToRemoveEntity(eModelPositionType position) {
    CORV_HOTFIX_HOOK(void, "__CharacterGene__DestroyCachedToRemoveEntity_Object_Void__Delegate", this, position);
    auto it = cachedToRemoveModelEntitys.find(position);
    if (it == cachedToRemoveModelEntitys.end()) return;
    DestroyModelEntityInternal(it->second);
    it->second = 0;
    ControlModelFlow();
}

// Shifts the right weapon when a right glove is worn. Glove and weapon load on their own and
// either may come last: a glove moves the weapon already there, and a weapon moves itself when a
// glove has its position.
void CharacterGene::MoveSpecialPostion(const ModelEntity& modelEntity) {
    CORV_HOTFIX_HOOK(void, "__CharacterGene__MoveSpecialPostion_ModelEntity_Void__Delegate", this, &modelEntity);
    if (!modelEntity.modelData) return;
    switch (modelEntity.modelData->ModelPositionType) {
        case eModelPositionType::RightGlove:
            if (int w = GuidAt(eModelPositionType::RightWeapon)) MovePostion(w, kGloveWeaponOffset);
            break;
        case eModelPositionType::RightWeapon:
            // A glove still loading counts as well, because its slot exists from the moment it is
            // requested. GuidAt would give 0 for it and the weapon would stay at the origin.
            if (modelEntityDict.count(eModelPositionType::RightGlove)) MovePostion(modelEntity.GUID(), kGloveWeaponOffset);
            break;
        default: break;
    }
}

// Sets the position relative to the anchor and does not add to it, so repeated calls do not push
// the model further. A model that has not loaded yet is passed over.
void CharacterGene::MovePostion(int guid, engine::Vector3 postion) {
    CORV_HOTFIX_HOOK(void, "__CharacterGene__MovePostion_Int32_Object_Void__Delegate", this, guid, postion);
    std::shared_ptr<ModelEntity> e = ModelOf(guid);
    if (!e || !e->GetCacheModel()) return;
    e->GetCacheModel()->transform()->SetLocalPosition(postion);
}

// Takes off a part by model id, along with the effects listed under that id and the part named by
// its RELATEID. Only one step of RELATEID is followed here.
void CharacterGene::RemoveModelPart(int modelid) {
    CORV_HOTFIX_HOOK(void, "__CharacterGene__RemoveModelPart_Int32_Void__Delegate", this, modelid);
    UseBirthCloth();
    const T_base_modelshow* row = Row(modelid);
    if (!row) return;
    if (auto it = allRelateEffect.find(modelid); it != allRelateEffect.end())
        for (int g : it->second) DestroyEffect(g);
    // Fishing rods held in the right hand need an extra step: the first child of the owner's hand
    // anchor is destroyed at once, unless one of the children is named "Rope_End". The check looks
    // at every child, not just the first.
    const std::vector<int>& rods = Look().FishRodID;
    if (row->BINDPOINT1 == "addon_righthand" && std::find(rods.begin(), rods.end(), modelid) != rods.end() &&
        baseController && baseController->HasModelInfo()) {
        if (engine::Ref<engine::Transform> hand = baseController->ModelInfoAnchor("addon_righthand")) {
            bool rope = false;
            for (int i = 0; i < hand->childCount(); ++i)
                if (hand->GetChild(i)->gameObject()->name() == "Rope_End") rope = true;
            if (hand->childCount() > 0 && !rope)
                engine::DestroyImmediate(engine::Ref<engine::Object>(hand->GetChild(0)->gameObject()));
        }
    }
    const int relate = row->RELATEID;
    RemoveModelPart(*row);
    if (relate != 0)
        if (const T_base_modelshow* r = Row(relate)) RemoveModelPart(*r);
}

// Undoes both bind points of a row, matching the two models that ChangeModelPart makes for it.
void CharacterGene::RemoveModelPart(const T_base_modelshow& model) {
    CORV_HOTFIX_HOOK(void, "__CharacterGene__RemoveModelPart_Object_Void__Delegate", this, &model);
    const std::string bp1 = model.BINDPOINT1, bp2 = model.BINDPOINT2;
    if (!bp1.empty()) RemoveModel(bp1);
    if (!bp2.empty()) RemoveModel(bp2);
}

void CharacterGene::RemoveModel(const std::string& bindPoint) {
    CORV_HOTFIX_HOOK(void, "__CharacterGene__RemoveModel_String_Void__Delegate", this, bindPoint);
    const eModelPositionType pos = ModelEntityManager::GetModePositionTypeByBindPoint(bindPoint);
    if (pos == eModelPositionType::RightGlove)
        if (int w = CachedToRemoveAt(eModelPositionType::RightWeapon)) MovePostion(w, {0, 0, 0});
    // During a change a position can hold two models, the new one and the one it replaces. Both
    // have to go, or the replaced one would stay on the character.
    DestroyModelEntity(pos);
    DestroyCachedToRemoveEntity(pos);
}

void CharacterGene::RemoveMeshRender(int guid) {
    CORV_HOTFIX_HOOK(void, "__CharacterGene__RemoveMeshRender_Int32_Void__Delegate", this, guid);
    ControlModelFlowHide(guid);
}

// ---------------------------------------------------------------- shaders, outlines, layers

int CharacterGene::LayerOf(eObjectType type) {
    CORV_HOTFIX_HOOK(int, "__CharacterGene__LayerOf_Object_Int32__Delegate", nullptr, type);
    // A kind that is not named here falls to layer 11, so a new kind needs its own case only if it
    // has to be told apart from those.
    switch (type) {
        case eObjectType::MajorCharacter:
        case eObjectType::CharBuilderModel: return 8;
        case eObjectType::RemoteCharacter: return 9;
        case eObjectType::Monster:
        case eObjectType::Summon: return 10;
        case eObjectType::DropItem: return 12;
        case eObjectType::QorxModel:
        case eObjectType::QorxHead: return kUiLayer;
        case eObjectType::FashionShowModel: return 27;
        default: return 11;
    }
}

void CharacterGene::SetLayers(engine::Ref<engine::GameObject> go, int filterLayer) const {
    CORV_HOTFIX_HOOK(void, "__CharacterGene__SetLayers_GameObject_Int32_Void__Delegate", this, go, filterLayer);
    if (!go) return;
    // The builder's own kind decides; only the controller's SetLayer lifts the main player's
    // mount to the player's layer.
    go->SetLayerRecursively(LayerOf(charobtype), kModelEffectTag, filterLayer);
}

// Also false while there is no shader manager. Callers then leave the material as it is, which
// keeps shaders the manager does not know from being replaced.
bool CharacterGene::IsGameShader(int instanceID) const {
    CORV_HOTFIX_HOOK(bool, "__CharacterGene__IsGameShader_Int32_Boolean__Delegate", this, instanceID);
    ShaderEfectManagerN* m = ShaderEfectManagerN::Instance();
    return m && m->IsGameShader(instanceID);
}

void CharacterGene::SetClothSkinedMeshShader(engine::SkinnedMeshRenderer* skin, bool isMajor) {
    CORV_HOTFIX_HOOK(void, "__CharacterGene__SetClothSkinedMeshShader_Object_Boolean_Void__Delegate", this, skin,
                     isMajor);
    ShaderEfectManagerN* m = ShaderEfectManagerN::Instance();
    if (!skin || !m) return;
    for (const auto& mat : skin->materials()) {
        if (!mat) continue;
        // A shield material ends the walk instead of just being skipped: with the materials body,
        // shield, trim, only body is changed, and trim keeps its shader and queue.
        if (m->IsShieldMaterial(mat.get())) break;
        if (!mat->shader() || !IsGameShader(mat->shader()->GetInstanceID())) continue;
        // Of the mounts only the main player's gets another shader; the rest keep theirs. The
        // isMajor flag plays no part for a mount.
        if (baseController && baseController->IsMount()) {
            if (baseController->IsMountOfMainPlayer()) mat->SetShader(m->MainRoleOtherShader);
        } else {
            const auto& want = isMajor ? m->MainRole : m->OtherRole;
            if (mat->shader() != want) mat->SetShader(want);
        }
        // Set for each game-shader material reached, also when its shader was already the wanted
        // one or belongs to a mount that keeps its own.
        mat->SetRenderQueue(2000);
    }
}

// Meant for a body that is a plain mesh on its root. It has no isMajor choice and no shield test:
// every game-shader material gets the shader of other roles.
void CharacterGene::SetClothSkinedMeshShader(engine::MeshRenderer* skin) {
    CORV_HOTFIX_HOOK(void, "__CharacterGene__SetClothSkinedMeshShader_MeshRenderer_Void__Delegate", this, skin);
    ShaderEfectManagerN* m = ShaderEfectManagerN::Instance();
    if (!skin || !m) return;
    for (const auto& mat : skin->materials())
        if (mat && mat->shader() && IsGameShader(mat->shader()->GetInstanceID())) {
            mat->SetShader(m->OtherRole);
            mat->SetRenderQueue(2000);
        }
}

namespace {
// Gives the UI shader to the game-shader materials of a renderer; others are left alone. shared
// chooses between the renderer's shared materials and its own. A material keeps its shader when
// keepName occurs anywhere in its name, so text added before or after that name does not matter.
template <class R>
void ToQorx(R* r, bool shared, const char* keepName = nullptr) {
    ShaderEfectManagerN* m = ShaderEfectManagerN::Instance();
    if (!r || !m) return;
    const auto& mats = shared ? r->sharedMaterials() : r->materials();
    for (const auto& mat : mats) {
        if (!mat || !mat->shader() || !m->IsGameShader(mat->shader()->GetInstanceID())) continue;
        if (mat->shader() == m->QorxRoleShader) continue;
        if (keepName && mat->name().find(keepName) != std::string::npos) continue;
        mat->SetShader(m->QorxRoleShader);
    }
}
}  // namespace

void CharacterGene::SetQorxMeshShader(engine::MeshRenderer* skin) {
    CORV_HOTFIX_HOOK(void, "__CharacterGene__SetQorxMeshShader_MeshRenderer_Void__Delegate", this, skin);
    ToQorx(skin, false);
}
void CharacterGene::SetQorxHeadClothSkinnedMeshShader(engine::SkinnedMeshRenderer* skin) {
    CORV_HOTFIX_HOOK(void, "__CharacterGene__SetQorxHeadClothSkinnedMeshShader_Object_Void__Delegate", this, skin);
    ToQorx(skin, false);
}
// Changes the shared materials, where the other wrappers around ToQorx work on materials().
void CharacterGene::SetQorxHeadMeshRender(engine::MeshRenderer* mesh) {
    CORV_HOTFIX_HOOK(void, "__CharacterGene__SetQorxHeadMeshRender_MeshRenderer_Void__Delegate", this, mesh);
    ToQorx(mesh, true);
}
void CharacterGene::SetQorxHeadDecorateSkinnedMeshShader(engine::SkinnedMeshRenderer* skin) {
    CORV_HOTFIX_HOOK(void, "__CharacterGene__SetQorxHeadDecorateSkinnedMeshShader_Object_Void__Delegate", this, skin);
    ToQorx(skin, false, "02_cs_whj_glow7");
}

// Used for plain meshes on parts. It works on the shared materials and, like the cloth version,
// stops at the first shield material; mounts are not treated apart.
void CharacterGene::SetDecorateMeshShader(engine::MeshRenderer* mesh, bool isMajor) {
    CORV_HOTFIX_HOOK(void, "__CharacterGene__SetDecorateMeshShader_MeshRenderer_Boolean_Void__Delegate", this, mesh,
                     isMajor);
    ShaderEfectManagerN* m = ShaderEfectManagerN::Instance();
    if (!mesh || !m) return;
    for (const auto& mat : mesh->sharedMaterials()) {
        if (!mat) continue;
        if (m->IsShieldMaterial(mat.get())) break;
        if (!mat->shader() || !IsGameShader(mat->shader()->GetInstanceID())) continue;
        const auto& want = isMajor ? m->MainRole : m->OtherRole;
        if (mat->shader() != want) mat->SetShader(want);
        mat->SetRenderQueue(2000);
    }
}

// Makes the same choice for skinned parts, but on materials() and without the shield test, so here
// the walk goes on to the last material.
void CharacterGene::SetDecorateSkinedMeshShader(engine::SkinnedMeshRenderer* skin, bool isMajor) {
    CORV_HOTFIX_HOOK(void, "__CharacterGene__SetDecorateSkinedMeshShader_Object_Boolean_Void__Delegate", this, skin,
                     isMajor);
    ShaderEfectManagerN* m = ShaderEfectManagerN::Instance();
    if (!skin || !m) return;
    for (const auto& mat : skin->materials()) {
        if (!mat || !mat->shader() || !IsGameShader(mat->shader()->GetInstanceID())) continue;
        const auto& want = isMajor ? m->MainRole : m->OtherRole;
        if (mat->shader() != want) mat->SetShader(want);
        mat->SetRenderQueue(2000);
    }
}

// Dresses both the base skin and the worn one each time, because UseBirthCloth may switch from one
// to the other later without setting shaders. IsMajor() is asked first and so wins over IsUi().
void CharacterGene::OnSkinChanged(bool isQorx) {
    CORV_HOTFIX_HOOK(void, "__CharacterGene__OnSkinChanged_Boolean_Void__Delegate", this, isQorx);
    const int filter = isQorx ? 0 : kModelEffectLayer;
    for (const auto& s : {baseSkinMesh, newSkinMesh}) {
        if (!s) continue;
        SetLayers(s->gameObject(), filter);
        if (IsMajor())
            SetClothSkinedMeshShader(s.get(), true);
        else if (IsUi())
            SetQorxHeadClothSkinnedMeshShader(s.get());
        else
            SetClothSkinedMeshShader(s.get(), false);
    }
}

// Hair is handled as a part, not as skin, so it goes through the decoration shaders. Base and worn
// hair are both done because either may be shown later.
void CharacterGene::OnToufaChanged(bool isQorx) {
    CORV_HOTFIX_HOOK(void, "__CharacterGene__OnToufaChanged_Boolean_Void__Delegate", this, isQorx);
    if (baseToufa) OnPartModelChanged(baseToufa, isQorx);
    if (newToufa) OnPartModelChanged(newToufa, isQorx);
}

// A body can bring more skins than the one in baseSkinMesh; those listed in the part table get the
// same shaders and layer. An entry without a skinned mesh on the object itself is skipped, layer
// included.
void CharacterGene::OnBaseModelSkinLoaded(bool isQorx) {
    CORV_HOTFIX_HOOK(void, "__CharacterGene__OnBaseModelSkinLoaded_Boolean_Void__Delegate", this, isQorx);
    if (!partBindTransform) return;
    const int filter = isQorx ? 0 : kModelEffectLayer;
    for (const auto& go : partBindTransform->BaseSkins) {
        if (!go) continue;
        engine::Ref<engine::SkinnedMeshRenderer> s = go->GetComponent<engine::SkinnedMeshRenderer>();
        if (!s) continue;
        SetLayers(go, filter);
        if (IsMajor())
            SetClothSkinedMeshShader(s.get(), true);
        else if (IsUi())
            SetQorxHeadClothSkinnedMeshShader(s.get());
        else
            SetClothSkinedMeshShader(s.get(), false);
    }
}

// Sets the layer on the whole part, then shaders by renderer type. A part tagged as an effect
// stops after the layer and keeps its own shaders. Only renderers active at the time are changed.
void CharacterGene::OnPartModelChanged(engine::Ref<engine::GameObject> equipment, bool isQorx) {
    CORV_HOTFIX_HOOK(void, "__CharacterGene__OnPartModelChanged_GameObject_Boolean_Void__Delegate", this, equipment,
                     isQorx);
    if (!equipment) return;
    SetLayers(equipment, isQorx ? 0 : kModelEffectLayer);
    if (equipment->CompareTag(kModelEffectTag)) return;
    for (const auto& mesh : Under<engine::MeshRenderer>(equipment)) {
        if (IsMajor())
            SetDecorateMeshShader(mesh.get(), true);
        else if (IsUi())
            SetQorxHeadMeshRender(mesh.get());
        else
            SetDecorateMeshShader(mesh.get(), false);
    }
    for (const auto& skin : Under<engine::SkinnedMeshRenderer>(equipment)) {
        if (IsMajor())
            SetDecorateSkinedMeshShader(skin.get(), true);
        else if (IsUi())
            SetQorxHeadDecorateSkinnedMeshShader(skin.get());
        else
            SetDecorateSkinedMeshShader(skin.get(), false);
    }
}

// The ratio divides: with a reference width of 0.6, a ratio of 2 gives 0.3 and a ratio of 1 gives
// the reference back. A ratio of 0 is ignored, as it would divide by zero.
void CharacterGene::SetSkinOutLineWidth(engine::Renderer* renderer, float ratio) {
    CORV_HOTFIX_HOOK(void, "__CharacterGene__SetSkinOutLineWidth_Renderer_Single_Void__Delegate", this, renderer,
                     ratio);
    if (renderer && ratio != 0) ShaderEfectManagerN::ChangeSkinShaderOutLineWidth(renderer, initOutLineWidth / ratio);
}

// Changes the base skin only; worn cloth and parts keep their width. Without a base skin or a
// shader manager nothing happens.
void CharacterGene::SetSkinOutLineWidth(float ratio) {
    CORV_HOTFIX_HOOK(void, "__CharacterGene__SetSkinOutLineWidth_Single_Void__Delegate", this, ratio);
    if (baseSkinMesh && ShaderEfectManagerN::Instance()) SetSkinOutLineWidth(baseSkinMesh.get(), ratio);
}

// Takes the width straight from the look settings, so neither initOutLineWidth nor a ratio has a
// say.
void CharacterGene::SetSkinOutLineWidth(engine::Renderer* renderer) {
    CORV_HOTFIX_HOOK(void, "__CharacterGene__SetSkinOutLineWidth_Renderer_Void__Delegate", this, renderer);
    if (renderer) ShaderEfectManagerN::ChangeSkinShaderOutLineWidth(renderer, Look().QorxMpdelOutLineWidth);
}

// Uses one fixed width for the whole list, whatever the settings or the body's own material say.
// Null entries are allowed and skipped.
void CharacterGene::SetSkinOutLineWidth(const std::vector<engine::Renderer*>& renderers) {
    CORV_HOTFIX_HOOK(void, "__CharacterGene__SetSkinOutLineWidth_List_Void__Delegate", this, renderers);
    constexpr float kWidth = 0.8f;
    for (engine::Renderer* r : renderers)
        if (r) ShaderEfectManagerN::ChangeSkinShaderOutLineWidth(r, kWidth);
}

// Gives both kinds of renderer under a model the UI outline width from the settings. The settings
// are read on each call, so a changed width applies to the next model handled, not to those
// already shown.
void CharacterGene::OnChangeQorxModel(engine::Ref<engine::GameObject> model) {
    CORV_HOTFIX_HOOK(void, "__CharacterGene__OnChangeQorxModel_GameObject_Void__Delegate", this, model);
    for (const auto& r : Under<engine::SkinnedMeshRenderer>(model))
        ShaderEfectManagerN::ChangeSkinShaderOutLineWidth(r.get(), Look().QorxMpdelOutLineWidth);
    for (const auto& r : Under<engine::MeshRenderer>(model))
        ShaderEfectManagerN::ChangeSkinShaderOutLineWidth(r.get(), Look().QorxMpdelOutLineWidth);
}

// The scene counterpart uses a fixed width of 0.2 and a shader function of its own, so the UI
// setting has no effect on models in the world.
void CharacterGene::OnChangeSceneModel(engine::Ref<engine::GameObject> model) {
    CORV_HOTFIX_HOOK(void, "__CharacterGene__OnChangeSceneModel_GameObject_Void__Delegate", this, model);
    for (const auto& r : Under<engine::SkinnedMeshRenderer>(model))
        ShaderEfectManagerN::ChangeSceneModelSkinShaderOutLineWidth(r.get(), 0.2f);
    for (const auto& r : Under<engine::MeshRenderer>(model))
        ShaderEfectManagerN::ChangeSceneModelSkinShaderOutLineWidth(r.get(), 0.2f);
}

void CharacterGene::ReplaceShader(const std::string& shaderName) {
    CORV_HOTFIX_HOOK(void, "__CharacterGene__ReplaceShader_String_Void__Delegate", this, shaderName);
    if (!baseController) return;
    // An empty name means back to the recorded shaders and needs no load. A load that delivers no
    // shader ends the same way, because null is passed on to ReplaceShaderByEmpty.
    if (shaderName.empty()) {
        ReplaceShaderByEmpty(nullptr);
        return;
    }
    std::weak_ptr<CharacterGene*> self = self_;
    baseController->StartShaderLoad(shaderName, [self](std::shared_ptr<engine::Shader> shader) {
        if (auto s = self.lock()) (*s)->ReplaceShaderByEmpty(std::move(shader));
    });
}

// Puts one shader on all recorded renderers, or with null gives each the shader noted in its own
// record. Renderers not in modelMeshDict, such as those of particles, are not reached.
void CharacterGene::ReplaceShaderByEmpty(std::shared_ptr<engine::Shader> shader) {
    CORV_HOTFIX_HOOK(void, "__CharacterGene__ReplaceShaderByEmpty_Object_Void__Delegate", this, shader);
    for (auto& [guid, records] : modelMeshDict)
        for (auto& r : records) {
            engine::Renderer* renderer = r.renderer.get();
            if (!renderer) continue;  // its entity is gone
            ShaderEfectManagerN::ChangeRenderShader(renderer, shader ? shader : r.shader);
        }
}

// ---------------------------------------------------------------- strengthen look and effects

bool CharacterGene::ShowParticle() const {
    CORV_HOTFIX_HOOK(bool, "__CharacterGene__ShowParticle_Boolean__Delegate", this);
    // With an owner, only remote characters follow the ShowEffectOnModel setting and all other
    // owners show effects. Without an owner, the builder and UI model kinds follow the setting,
    // and the remaining kinds show effects.
    if (baseController) return baseController->OwnerType() != eObjectType::RemoteCharacter || Look().ShowEffectOnModel;
    if (charobtype == eObjectType::CharBuilderModel || charobtype == eObjectType::QorxModel)
        return Look().ShowEffectOnModel;
    return true;
}

// Turns the flow off but keeps the renderer records, so ControlModelFlow can turn it on again
// later. ControlModelFlowHide drops the records of its model too.
void CharacterGene::HideModelFlow() {
    CORV_HOTFIX_HOOK(void, "__CharacterGene__HideModelFlow_Void__Delegate", this);
    if (!ShaderEfectManagerN::Instance()) return;
    for (auto& [guid, records] : modelMeshDict)
        for (auto& r : records) ShaderEfectManagerN::HideSkinShaderFlow(r.renderer.get());
}

// A StrongId of -1 means no strengthen effect is shown. Setting it back is what lets
// ControlModelFlow play the same effect again, because it stops early when the id it wants is
// already there.
void CharacterGene::HideStrongModeParticle() {
    CORV_HOTFIX_HOOK(void, "__CharacterGene__HideStrongModeParticle_Void__Delegate", this);
    if (allStrongEffectPartc.StrongId != -1)
        for (int g : allStrongEffectPartc.AllParticle) DestroyEffect(g);
    allStrongEffectPartc.StrongId = -1;
}

// Takes one model out of the flow look for good: its shaders go back, the flow is turned off and
// its records are dropped. The model itself stays, but later flow and shader changes no longer
// reach it.
void CharacterGene::ControlModelFlowHide(int guid) {
    CORV_HOTFIX_HOOK(void, "__CharacterGene__ControlModelFlowHide_Int32_Void__Delegate", this, guid);
    if (guid == -1) return;
    auto it = modelMeshDict.find(guid);
    if (it == modelMeshDict.end()) return;
    for (auto& r : it->second) {
        r.ResetRenderInfo();
        ShaderEfectManagerN::HideSkinShaderFlow(r.renderer.get());
    }
    ForgetMeshRecords(guid);
}

void CharacterGene::ForgetMeshRecords(int guid) {
    CORV_HOTFIX_HOOK(void, "__CharacterGene__ForgetMeshRecords_Int32_Void__Delegate", this, guid);
    auto it = modelMeshDict.find(guid);
    if (it == modelMeshDict.end()) return;
    // Its entry is kept (emptied) for a later model's renderers.
    auto node = modelMeshDict.extract(it);
    // Clearing keeps the vector's room. It also means that MeshRecords can hand out a pooled node
    // without emptying it; the old GUID stays as its key until then.
    node.mapped().clear();
    ModelStatePool::Give(StatePool().meshRecords, std::move(node));
}

// Finds or adds the records of a model, so merely asking creates an entry. The reference holds
// until ForgetMeshRecords drops that GUID; records of other models may come and go.
std::vector<CharacterGene::RenderInfo>& CharacterGene::MeshRecords(int guid) {
    CORV_HOTFIX_HOOK(std::vector<CharacterGene::RenderInfo>&, "__CharacterGene__MeshRecords_Int32_List__Delegate", this,
                     guid);
    if (auto it = modelMeshDict.find(guid); it != modelMeshDict.end()) return it->second;
    decltype(modelMeshDict)::node_type node;
    if (!ModelStatePool::Take(StatePool().meshRecords, node)) return modelMeshDict[guid];
    node.key() = guid;
    return modelMeshDict.insert(std::move(node)).position->second;
}

// Works out the look that goes with the strengthen level and applies it: a flowing texture on the
// renderers or a particle effect. It is called whenever the body or a part changes and starts from
// the owner's present state each time. Owners without a buff part, or of other kinds than main and
// remote characters, are left alone.
void CharacterGene::ControlModelFlow() {
    CORV_HOTFIX_HOOK(void, "__CharacterGene__ControlModelFlow_Void__Delegate", this);
    if (!baseController) return;
    const eObjectType owner = baseController->OwnerType();
    if (owner != eObjectType::MajorCharacter && owner != eObjectType::RemoteCharacter) return;
    if (!baseController->HasBuffPart()) return;
    if (baseController->HidesStrengthenLook()) {
        HideModelFlow();
        HideStrongModeParticle();
        return;
    }
    int level = 0;
    // The first test looked at the owner's kind, this one at the kind this character was built as.
    // An object of another kind stops here even when its owner passed.
    if (charobtype == eObjectType::RemoteCharacter) {
        // Leaves the present look as it stands, unlike the cases above and below, which turn it
        // off.
        if (baseController->SkillModelFlag()) return;
        level = baseController->StrengthenChainLevel();
    } else if (charobtype == eObjectType::MajorCharacter) {
        level = baseController->StrengthenChainLevel();
    } else {
        return;
    }
    // No level means no look, so flow and particles shown for an earlier level have to be taken
    // away.
    if (level <= 0) {
        HideModelFlow();
        HideStrongModeParticle();
        return;
    }
    const T_base_strongeffectContainer* table = LoadConfigManager::StrongeffectContainer;
    const T_base_strongeffect* row = table ? table->allStrongDic.Get(level) : nullptr;
    if (!row) return;
    // EFFECT_EQUAL has two meanings. For type 0 it is the speed of the flow and a negative one is
    // refused; for type 1 it is the id of a skill effect. Type 0 also needs at least one recorded
    // model to put the texture on.
    if (row->EFFECT_TYPE == 0 && !modelMeshDict.empty()) {
        if (!ShowParticle()) return;
        if (row->EFFECT_COLOUR.empty() || row->EFFECT_EQUAL < 0 || !Entities()) return;
        const float speed = float(row->EFFECT_EQUAL);
        for (auto& [guid, records] : modelMeshDict)
            for (auto& r : records) {
                // Each renderer gets a request of its own. Its callback holds that renderer and
                // the speed but not the character, and checks the renderer again because the part
                // may be gone when the texture arrives.
                auto tex = std::make_shared<TextureData>();
                tex->TextureName = row->EFFECT_COLOUR;
                engine::Ref<engine::Renderer> renderer = r.renderer;
                tex->LoadAssetSuccessCallBack = [renderer, speed](int, std::shared_ptr<engine::Texture2D> texture,
                                                                  const std::string&) {
                    if (engine::Renderer* rr = renderer.get())
                        ShaderEfectManagerN::ChangeSkinShaderFlow(rr, speed, std::move(texture));
                };
                Entities()->SpawnTexture(tex);
            }
        return;
    }
    if (row->EFFECT_TYPE == 1) {
        HideModelFlow();
        const int effect = row->EFFECT_EQUAL;
        // A look whose skill effect is unknown leaves the particles already shown.
        const DataBase* db = LoadConfigManager::languageDatabase;
        if (!db || !db->GetPlayerSkillEff(effect)) return;
        // This effect is already shown. Since the method runs after every part change, going on
        // would restart the particles each time.
        if (allStrongEffectPartc.StrongId == effect) return;
        // The old particles go before ShowParticle() is asked, so they also disappear when effects
        // are switched off and nothing new is played.
        HideStrongModeParticle();
        if (!ShowParticle() || !PlaySkillEffect) return;
        std::weak_ptr<CharacterGene*> self = self_;
        PlaySkillEffect(
            effect, {}, baseController,
            [self, effect](int guid) {
                auto s = self.lock();
                if (!s) return;
                auto& p = (*s)->allStrongEffectPartc;
                // Noted when the effect reports its GUID, not when it is asked for, so StrongId
                // names an effect that was really made. A GUID reported twice is kept once, as
                // HideStrongModeParticle destroys each entry.
                p.StrongId = effect;
                if (std::find(p.AllParticle.begin(), p.AllParticle.end(), guid) == p.AllParticle.end())
                    p.AllParticle.push_back(guid);
            },
            [](engine::Ref<engine::GameObject> go) {
                if (!go) return;
                // Clears whatever scale, offset and turn the object had, so that it sits exactly
                // on the place it is attached to.
                go->transform()->SetLocalScale({1, 1, 1});
                go->transform()->SetLocalPosition({0, 0, 0});
                go->transform()->SetLocalEulerAngles({0, 0, 0});
                go->SetActive(true);
                go->SetLayerRecursively(kModelEffectLayer, kModelEffectTag, kModelEffectLayer);
            });
    }
}

// Plays the effect that a model's row names, attached to obj. For the base body that is the model
// itself, for a part it is the anchor it hangs on. Rows without an effect id, and characters that
// show no particles, are passed over.
void CharacterGene::OnLoadWeaponEffect(const ModelEntity* modelEntity, engine::Ref<engine::GameObject> obj) {
    CORV_HOTFIX_HOOK(void, "__CharacterGene__OnLoadWeaponEffect_ModelEntity_GameObject_Void__Delegate", this,
                     modelEntity, obj);
    if (!modelEntity || !ShowParticle()) return;
    const T_base_modelshow* row = Row(modelEntity->ModelID);
    if (!row || row->WEAPONEFFECTID == 0 || !PlaySkillEffect || !obj) return;
    const int modelId = modelEntity->ModelID;
    const bool qorx = modelEntity->modelData && modelEntity->modelData->IsQorxModel;
    std::weak_ptr<CharacterGene*> self = self_;
    PlaySkillEffect(
        row->WEAPONEFFECTID, obj->transform(), nullptr,
        [self, modelId](int guid) {
            auto s = self.lock();
            if (!s) return;
            // Filed under the model id and not the GUID, because RemoveModelPart is given an id
            // and looks the effects up by it.
            auto& list = (*s)->allRelateEffect[modelId];
            if (std::find(list.begin(), list.end(), guid) == list.end()) list.push_back(guid);
        },
        [qorx](engine::Ref<engine::GameObject> go) {
            if (!go) return;
            go->transform()->SetLocalScale({1, 1, 1});
            go->transform()->SetLocalPosition({0, 0, 0});
            go->transform()->SetLocalEulerAngles({0, 0, 0});
            go->SetActive(true);
            // In the UI the tag handed on depends on the effect: one tagged "EquipEffect" is
            // matched by that tag, any other by the usual effect tag.
            if (qorx)
                go->SetLayerRecursively(kUiLayer, go->CompareTag("EquipEffect") ? "EquipEffect" : kModelEffectTag, kUiLayer);
            else
                go->SetLayerRecursively(kModelEffectLayer, kModelEffectTag, kModelEffectLayer);
        });
}

// Spawns the particles that a part's row lists as ids separated by commas. Each id is a model-show
// row itself, whose first bind point says where it goes. Entries that give no usable row or anchor
// are skipped, and the rest are still loaded.
void CharacterGene::LoadEquipParticle(const ModelEntity* modelEntity, engine::Ref<engine::GameObject> part) {
    CORV_HOTFIX_HOOK(void, "__CharacterGene__LoadEquipParticle_ModelEntity_GameObject_Void__Delegate", this,
                     modelEntity, part);
    if (!modelEntity || !ShowParticle() || !Entities()) return;
    const T_base_modelshow* row = Row(modelEntity->ModelID);
    if (!row || row->RelaEquipParticleID.empty()) return;
    const bool qorx = modelEntity->modelData && modelEntity->modelData->IsQorxModel;
    const int partGuid = modelEntity->GUID();
    std::string_view text = row->RelaEquipParticleID;
    while (true) {
        const size_t comma = text.find(',');
        std::string_view piece = text.substr(0, comma);
        int id = 0;
        // A piece counts only if all of it is a number other than 0. In "101,,7x, 205,300" the
        // empty piece fails, "7x" stops before its end and the leading space of " 205" is not
        // accepted, so 101 and 300 are left.
        auto [p, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), id);
        const T_base_modelshow* prow = (ec == std::errc() && p == piece.data() + piece.size() && id != 0) ? Row(id) : nullptr;
        if (prow && !prow->BINDPOINT1.empty()) {
            engine::Ref<engine::Transform> anchor;
            // FUNNYIDLE chooses whose anchors are searched: 1 takes the character's own part
            // table, 2 the anchors authored inside the part. With any other value no anchor is
            // found and the particle is not spawned.
            if (prow->FUNNYIDLE == 1) {
                if (engine::Ref<engine::GameObject> a = GetPartObject(prow->BINDPOINT1)) anchor = a->transform();
            } else if (prow->FUNNYIDLE == 2 && part) {
                if (engine::Ref<BodyBindTransform> b = part->GetComponentInChildren<BodyBindTransform>(true))
                    anchor = b->GetBindTransformByName(prow->BINDPOINT1);
            }
            if (anchor) {
                auto data = std::make_shared<ModelData>();
                data->ModelID = id;
                data->BindPoint = prow->BINDPOINT1;
                data->EntityShowType = eEntityModelShowType::UseParent;
                data->Parent = anchor;
                data->IsQorxModel = qorx;
                data->ModelType = eModelType::Char;
                data->ModelPositionType = ModelEntityManager::GetModePositionTypeByBindPoint(prow->BINDPOINT1);
                const bool ui = IsUi();
                data->LoadAssetSuccessCallBack = [qorx, id, ui](bool ok, int guid, engine::Ref<engine::GameObject> go,
                                                                const std::string&) {
                    // The particle or its entity may be gone by the time the load ends. The
                    // callback carries plain values only, so it does not need the character to be
                    // alive.
                    if (!ok || !go || !ModelOf(guid)) return;
                    const int layer = qorx ? kUiLayer : kModelEffectLayer;
                    go->SetLayerRecursively(layer, kModelEffectTag, layer);
                    if (const T_base_modelshow* r = Row(id)) {
                        engine::Ref<ParticleReShowActive> blink = go->GetComponentInChildren<ParticleReShowActive>(true);
                        // For a particle row MountOffUp is a hide time in tenths, so 25 gives 2.5.
                        // With 0 the component that hides and shows the particle again is removed,
                        // and the particle stays as it is.
                        if (r->MountOffUp != 0) {
                            if (blink) blink->HideTime = float(r->MountOffUp) / 10.0f;
                        } else if (blink) {
                            engine::Destroy(engine::Ref<engine::Object>(blink));
                        }
                    }
                    if (ui && SetUiRenderQueue) SetUiRenderQueue(go);
                };
                const int guid = Entities()->SpawnModelPaticle(data);
                // Listed under the GUID of the part, so that destroying the part takes its
                // particles along.
                equipParticle[partGuid].push_back(guid);
            }
        }
        // The last piece has no comma after it and has been handled above, so the loop ends here;
        // otherwise the text moves on past the comma.
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
}
