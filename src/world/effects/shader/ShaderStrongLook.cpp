// The equipment-strengthening look of a model shown in a panel (a flowing texture on its skins,
// or particle effects at its bind points), and shaders loaded by name.
#include <algorithm>
#include <cctype>

#include "common/Util.h"
#include "config/DataBase.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_strongeffect.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "hotfix/Hook.h"
#include "session/LoginSession.h"
#include "world/combat/SkillEffectManager.h"
#include "world/effects/ShaderEfectManagerN.h"
#include "world/entity/BodyBindTransform.h"
#include "world/entity/CharacterGene.h"
#include "world/entity/EffectEntity.h"
#include "world/entity/EntityAssetLoader.h"
#include "world/entity/EntityManager.h"
#include "world/entity/OtherEntityGroups.h"

namespace {
// The layer and tag of effects on models in panels.
constexpr int kUiModelLayer = 23;

// The lambda takes unsigned char because std::tolower is undefined for negative values, which
// bytes above 127 can be as plain char.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}
}  // namespace

// A strongId of -1 means no particles are shown, so a repeated call destroys nothing.
void ShaderEfectManagerN::HideStrongModeParticle(int& strongId, std::vector<int>& allParticle) {
    CORV_HOTFIX_HOOK(void, "__ShaderEfectManagerN__HideStrongModeParticle_Int32_List_Void__Delegate", nullptr, strongId,
                     allParticle);
    if (strongId != -1)
        if (EntityManager* em = EntityManager::Current())
            for (int guid : allParticle) em->DestroyEffect(guid);
    strongId = -1;
}

// The table row for the level picks the look: type 0 loads a flowing texture, type 1 spawns
// particles. strongId and allParticle belong to the caller and carry the particle state from one
// call to the next, so the same pair must be passed each time for a model.
void ShaderEfectManagerN::ChangeSkinShaderFlow(engine::GameObject* obj, bool isShow, int strongLevel, int& strongId,
                                               std::vector<int>& allParticle) {
    CORV_HOTFIX_HOOK(void,
                     "__ShaderEfectManagerN__ChangeSkinShaderFlow_GameObject_Boolean_Int32_Int32_List_Void__Delegate",
                     this, obj, isShow, strongLevel, strongId, allParticle);
    if (!obj) return;
    if (!isShow) {
        HideStrongModeParticle(strongId, allParticle);
        HideModelFlow(obj);
        return;
    }
    const T_base_strongeffectContainer* table = LoadConfigManager::StrongeffectContainer;
    const T_base_strongeffect* row = table ? table->allStrongDic.Get(strongLevel) : nullptr;
    // EFFECT_EQUAL has two uses and must be positive for both: it is the width of the flow for
    // type 0 and the id of the effect set for type 1. Type 0 also needs a texture name.
    if (!row || row->EFFECT_EQUAL <= 0 || (row->EFFECT_TYPE == 0 && row->EFFECT_COLOUR.empty())) return;
    EntityManager* em = EntityManager::Current();
    if (!em) return;
    // The texture arrives later, when the model may be gone, so the callback holds this reference
    // and checks it.
    engine::Ref<engine::GameObject> model(obj);
    if (row->EFFECT_TYPE == 0) {
        auto tex = std::make_shared<TextureData>();
        tex->TextureName = row->EFFECT_COLOUR;  // the texture loader confines the name
        const float width = float(row->EFFECT_EQUAL);
        tex->LoadAssetSuccessCallBack = [model, width](int, std::shared_ptr<engine::Texture2D> texture,
                                                       const std::string&) {
            engine::GameObject* g = model.get();
            if (!g) return;
            for (const auto& r : g->GetComponentsInChildren<engine::Renderer>(true))
                ChangeSkinShaderFlow(r.get(), width, texture);
        };
        em->SpawnTexture(tex);
        return;
    }
    if (row->EFFECT_TYPE != 1) return;
    HideModelFlow(obj);
    const DataBase* db = LoginSession::database();
    const Skill* effects = db ? db->GetPlayerSkillEff(row->EFFECT_EQUAL) : nullptr;
    if (!effects) {
        HideStrongModeParticle(strongId, allParticle);
        return;
    }
    // The same set is already shown, so it is left running instead of being destroyed and spawned
    // again.
    if (strongId == row->EFFECT_EQUAL) return;
    HideStrongModeParticle(strongId, allParticle);
    engine::Ref<BodyBindTransform> binds = obj->GetComponentInChildren<BodyBindTransform>(true);
    if (!binds || binds->infos.empty()) return;
    for (const SkillEffect& e : effects->data) {
        const std::string bind = SkillEffectManager::GetBindNameByType(e.hitPoint);
        // An entry without a particle name or bind name ends the whole list, whereas a bind point
        // this model lacks skips just that entry. If the second of three entries has no particle
        // name, the third is not spawned.
        if (e.particleName.empty() || bind.empty()) break;
        auto info = std::find_if(binds->infos.begin(), binds->infos.end(),
                                 [&](const BodyBindTransformInfo& i) { return std::string_view(i.name) == bind; });
        if (info == binds->infos.end()) continue;
        auto d = std::make_shared<EffectDate>();
        d->EffectName = Lower(e.particleName);
        d->Parent = info->bindtrans;
        d->EffectType = eParticleEffectType::Other;
        d->EffectShowPosType = eEntityModelShowType::None;
        d->IsWorld = false;
        // Clearing the local scale, offset and rotation places the effect exactly on its bind
        // point, whatever transform the loaded object came with.
        d->LoadSuccessCallBack = [](int, engine::Ref<engine::GameObject> go) {
            if (!go) return;
            engine::Transform& t = *go->transform();
            t.SetLocalScale({1, 1, 1});
            t.SetLocalPosition({});
            t.SetLocalRotation(engine::Quaternion::identity());
            go->SetActive(true);
            Util::SetObjectLayerWithTagFilter(int(eObjectType::QorxModel), go, "ModelEffect", kUiModelLayer);
        };
        const int guid = em->SpawnEffect(d);
        // The id is stored only after a spawn call. If no bind point matched, it stays -1 and the
        // next call with this level tries again.
        strongId = row->EFFECT_EQUAL;
        // HideStrongModeParticle destroys by this list, so each guid has to be in it; the search
        // keeps a repeated one from being added twice.
        if (std::find(allParticle.begin(), allParticle.end(), guid) == allParticle.end()) allParticle.push_back(guid);
    }
}

// Both parameters are taken by value because the routine goes on after its caller has returned,
// when references could dangle. The callback runs only with a usable shader; after a failed load
// there is just the warning, so callers must not wait on it to learn of failure.
engine::Routine ShaderEfectManagerN::ChangeRenderShader(std::string name,
                                                        std::function<void(std::shared_ptr<engine::Shader>)> callback) {
    // A cached shader is handed over without any wait. An empty entry counts as missing and is
    // loaded again.
    if (auto it = CacheShaders.find(name); it != CacheShaders.end() && it->second) {
        if (callback) callback(it->second);
        co_return;
    }
    // The loader confines the name to a plain bundle name; a refused one fails like a missing bundle.
    std::shared_ptr<EntityAssetLoad> load = EntityAssetLoader::Load(EntityAssetKind::Shader, name);
    co_await load;
    // A failed load and an asset of another type both give null here.
    auto shader = std::dynamic_pointer_cast<engine::Shader>(load->asset);
    if (!shader) {
        engine::LogWarning("shader " + name + ": not loaded");
        co_return;
    }
    // The cache takes its copy first, since the next line moves the pointer away.
    CacheShaders[name] = shader;
    if (callback) callback(std::move(shader));
}
