#pragma once
// Opens panels that live in resource bundles: one record per panel name (lower-cased), the
// bundle manager's panel load as a routine of the loader's scene object, the panel placed
// under the UI root. The loader is a component of the scene; its records go with it. The panel is reached as a behaviour whose registered type is "PadBase" and shown
// through its "ShowPad" method, so this layer needs nothing of the UI framework's headers.
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace ILH {

class GeneralPadManager : public engine::Behaviour {
public:
    using DoneAction = std::function<void(engine::Ref<engine::Behaviour>)>;

    // The record of one panel load. The panel is held only while the load finishes: the
    // caller owns it, so the next open of the name loads it again.
    struct GeneralPadData {
        std::string padName;  // lower-cased, also the table key
        std::string path;     // the name given to the bundle manager
        engine::Ref<engine::Behaviour> padBase;
        bool downloading = false;  // the load is under way
        bool completed = false;
        DoneAction doneAction;
    };

    // One panel load of the bundle manager: polled until done, then its object taken and the
    // load given back.
    struct PanelLoad {
        std::function<bool()> isDone;
        // The loaded panel object; empty when the load failed.
        std::function<engine::Ref<engine::GameObject>()> loaded;
        std::function<void()> release;
    };
    // Starts the bundle manager's load of a panel by name (an instance, the bundle not kept
    // open); nothing when it cannot start it. Set at start-up: the bundle manager lives above
    // this layer.
    static inline std::function<std::optional<PanelLoad>(const std::string& path)> CreatePanel;

    // Panel name (lower-cased) to the record of its load.
    std::map<std::string, GeneralPadData> cachedPanel;

    // The loader of the scene: the last one created, else the first found among the scene's
    // objects; empty when the scene has none.
    static engine::Ref<GeneralPadManager> Instance();
    void Awake() override;

    // These work on the single loader; when the scene carries none, one is made on an object of
    // its own (it goes with the scene like one the scene carries).
    static void OpenPad(const std::string& padName, DoneAction doneAction, bool isShow);
    static void LoadPad(const std::string& padName, DoneAction doneAction, bool isShow);
    // Drops the record of the name (used as given) and destroys a panel it still holds; logged
    // when there is none.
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

    // The loader's records (none without a loader).
    static const std::map<std::string, GeneralPadData>& Records();
    static void Reset();

private:
    static inline engine::Ref<GeneralPadManager> instance;
};

}  // namespace ILH
