#pragma once
// Loads one asset of an entity group on the next frames. While the game's bundle manager runs,
// every load is that manager's request for the asset's kind, so a bundle not yet on the device
// is fetched by the second download first and the manager counts the bundle's users; without
// it (tools, tests of a group alone) the bundle file of the same path is opened directly (data
// folder, else the package), a template parsed once per bundle. An animator controller a
// template names ({"asset": "controller", "path": name}) comes from the controller bundle of
// that name, loaded once and shared. Names from tables are confined: an unsafe name fails like
// a missing bundle.
#include <memory>
#include <string>

#include "engine/Recycled.h"
#include "engine/asset/Asset.h"
#include "engine/object/Ref.h"
#include "engine/object/Routine.h"
#include "hotfix/Hook.h"

namespace engine {
class GameObject;
class Template;
}
namespace AssetBundles {
class LoadedAssetOjbect;
}

// What an entity load asks for; each kind is one of the bundle manager's requests (and the
// bundle path that request names).
enum class EntityAssetKind {
    Model,               // a model template, instantiated (character/<name>.prefab)
    ModelParticle,       // a model that is an effect, instantiated (particle/<name>.prefab)
    Particle,            // an effect template, instantiated (particle/<name>.prefab)
    Texture,             // a UI texture, held (texture/<name>)
    AnimatorController,  // a model's animator controller, held (character/<name>.controller)
    SceneModel,          // a scene model template, instantiated here (scenemodel/<name>.prefab)
    Cutscene,            // a timeline asset, held (character/<name>.playable)
    Shader,              // a shader, held (shader/<name>.shader)
};

struct EntityAssetLoad {
    bool done = false;
    engine::Ref<engine::GameObject> instance;  // templates
    engine::AssetPtr asset;                    // other assets
    engine::recycled::Room room;               // the room building the instance took
    // The bundle manager's record of a held asset it keeps the bundle open for (textures,
    // controllers): the owner lets it go (its Release) when done, which gives the bundle back.
    AssetBundles::LoadedAssetOjbect* record = nullptr;
    bool isDone() const {
        CORV_HOTFIX_HOOK(bool, "__EntityAssetLoad__isDone_Boolean__Delegate", this);
        return done;
    }
};

class EntityAssetLoader {
public:
    // Starts the load on the shared runner; the result is filled when done turns true.
    static std::shared_ptr<EntityAssetLoad> Load(EntityAssetKind kind, const std::string& name);
    // Loads started and not ended yet.
    static int LoadsInFlight();
    // The bundle path a load of that kind names.
    static std::string BundlePath(EntityAssetKind kind, const std::string& name);
    // A template known ahead of its bundle (preloaded content, tests): loads of that name use it.
    static void AddTemplate(const std::string& folder, const std::string& name, std::shared_ptr<const engine::Template> t);
    // Forgets the parsed templates (tests, a resource update).
    static void ClearTemplates();
    // Every template (scenes and effects too) takes the controllers and materials it names from
    // the same shared assets as the models, ahead of the resolver installed before.
    static void InstallSharedAssets();
};
