#pragma once
// Loads one asset of an entity group from its bundle file ("<folder>/<name>.corvpak" in the
// data folder, else the package) on the next frames: a template is parsed once per bundle and
// instantiated for each load, any other asset is handed over as it is. An animator controller
// a template names ({"asset": "controller", "path": name}) comes from "controller/<name>.corvpak",
// loaded once and shared. Names from tables are confined: an unsafe name fails like a missing bundle.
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

struct EntityAssetLoad {
    bool done = false;
    engine::Ref<engine::GameObject> instance;  // templates
    engine::AssetPtr asset;                    // other assets
    engine::recycled::Room room;               // the room building the instance took
    bool isDone() const {
        CORV_HOTFIX_HOOK(bool, "__EntityAssetLoad__isDone_Boolean__Delegate", this);
        return done;
    }
};

class EntityAssetLoader {
public:
    // Starts the load on the shared runner; the result is filled when done turns true.
    static std::shared_ptr<EntityAssetLoad> Load(const std::string& folder, const std::string& name);
    // A template known ahead of its bundle (preloaded content, tests): loads of that name use it.
    static void AddTemplate(const std::string& folder, const std::string& name, std::shared_ptr<const engine::Template> t);
    // Forgets the parsed templates (tests, a resource update).
    static void ClearTemplates();
    // Every template (scenes and effects too) takes the controllers and materials it names from
    // the same shared assets as the models, ahead of the resolver installed before.
    static void InstallSharedAssets();
};
