#pragma once
// Opens panels that live in resource bundles: one record per panel name (lower-cased), a
// load on the shared routine runner, the panel placed under the UI root's panel parent.
// The panel is reached as a behaviour whose registered type is "PadBase" and shown through
// its "ShowPad" method, so this layer needs nothing of the UI framework's headers.
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "engine/object/Ref.h"

namespace engine {
class Behaviour;
class GameObject;
class Transform;
}  // namespace engine

namespace ILH {

class GeneralPadManager {
public:
    using DoneAction = std::function<void(engine::Ref<engine::Behaviour>)>;

    struct PadRecord {
        std::string name;
        std::string path;
        DoneAction doneAction;
        bool downloading = false;  // the load is under way
        bool isCompleted = false;
        engine::Ref<engine::GameObject> pad;
    };

    static void OpenPad(const std::string& padName, DoneAction doneAction, bool isShow);
    // Drops the record of the name (used as given) and destroys its panel; logged when none.
    static void DestroyPad(const std::string& padName);

    // Where loaded panels go (the UI manager sets its panel parent); "UI Root/Camera" otherwise.
    static void SetPanelParent(engine::Ref<engine::Transform> parent);
    // The UI root of the role step, when it is up: the panel parent of the UI manager on its
    // "UI Root" object (set at start-up; the role step lives above this layer). Empty result:
    // the usual root.
    static inline std::function<engine::Ref<engine::Transform>()> RoleStepUIRoot;
    // Where the next panel goes: the role step's UI root, the panel parent, else the object at
    // "UI Root/Camera"; empty when there is none.
    static engine::Ref<engine::Transform> FindUIRoot();
    // The bundle file of a panel: "assetbundles_android/ui/<name>.corvpak" in the data folder
    // (downloaded) or else in the package.
    static std::filesystem::path BundleFile(const std::string& lowerName);

    static const std::map<std::string, PadRecord>& Records();
    static void Reset();
};

}  // namespace ILH
