/*
 * Loads UI panels by name and keeps one record per panel on a loader component. OpenPad lowers the
 * name and looks for a record: it shows a pad that is there, turns away a call while the panel
 * loads, and otherwise goes through LoadPad, which adds the record and starts the LoadPanel
 * routine. That routine waits over several frames, attaches the panel under the UI root and calls
 * the done action. Records can vanish during the wait or the callback, so the routine looks its
 * record up again after both.
 */
#include "hotfix/GeneralPadManager.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/Routine.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"

namespace ILH {

namespace {

using Table = std::map<std::string, GeneralPadManager::GeneralPadData>;

// The loader the static operations work on. When no scene carries one, one is made that stays
// across scene loads, as the loads of the UI manager expect their answer whatever the scene; a
// loader a scene brings later takes over (the last one created wins).
engine::Ref<GeneralPadManager> Loader() {
    if (engine::Ref<GeneralPadManager> m = GeneralPadManager::Instance()) return m;
    engine::Ref<engine::GameObject> go = engine::GameObject::Create("GeneralPadManager");
    engine::DontDestroyOnLoad(go);
    engine::Ref<GeneralPadManager> made = go->AddComponent<GeneralPadManager>();
    // Asks again because Awake may have registered the new component by now; the component just
    // made is the fallback.
    engine::Ref<GeneralPadManager> m = GeneralPadManager::Instance();
    return m ? m : made;
}

// The parent lives outside the loader, so SetPanelParent works before any loader exists and the
// value outlasts the loader.
engine::Ref<engine::Transform>& PanelParent() {
    static engine::Ref<engine::Transform> parent;
    return parent;
}

std::string Lower(std::string s) {
    // std::tolower is undefined for negative values, so the characters pass through as unsigned
    // char.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

std::string StripClone(std::string name) {
    constexpr std::string_view kClone = "(Clone)";
    // Only the first match goes: "Bag(Clone)" becomes "Bag", and a name without the suffix is
    // unchanged.
    if (size_t at = name.find(kClone); at != std::string::npos) name.erase(at, kClone.size());
    return name;
}


engine::Ref<engine::Behaviour> PadOf(const engine::Ref<engine::GameObject>& go) {
    if (!go) return {};
    // ILH.GeneralPadBase is preferred when an object carries both kinds of pad.
    if (auto c = go->GetComponentByTypeName("ILH.GeneralPadBase").as<engine::Behaviour>()) return c;
    return go->GetComponentByTypeName("PadBase").as<engine::Behaviour>();
}

void ShowPanel(const GeneralPadManager::GeneralPadData& r) {
    if (!r.completed || !r.padBase) return;
    // A panel that is already active is left alone, so opening it twice does not run its ShowPad
    // again.
    if (engine::Ref<engine::GameObject> go = r.padBase->gameObject(); go && !go->activeSelf())
        r.padBase->CallMethod("ShowPad", std::any(true));
}

// A load that ends on an error drops its record, so that a later open of the name tries again
// instead of being told that the panel is still loading.
engine::Routine LoadPanel(GeneralPadManager* self, std::string key, bool isShow) {
    // The routine runs on the loader's object: it ends with it, so self outlives every step.
    Table& table = self->cachedPanel;
    auto Forget = [&table](const std::string& k) { table.erase(k); };
    auto recordIt = table.find(key);
    // Goes on only for a record that is waiting to be loaded, which keeps a second routine from
    // loading the same panel.
    if (recordIt == table.end() || recordIt->second.completed || recordIt->second.downloading) co_return;
    engine::Ref<engine::Transform> root = GeneralPadManager::FindUIRoot();
    if (!root) {
        engine::LogError("cannot find UI Root/Camera");
        Forget(key);
        co_return;
    }
    const std::string path = recordIt->second.path;
    recordIt->second.downloading = true;
    recordIt->second.completed = false;
    if (!GeneralPadManager::CreatePanel) engine::LogError("OpenPad " + key + ": no bundle manager to load panels");
    std::optional<GeneralPadManager::PanelLoad> load =
        GeneralPadManager::CreatePanel ? GeneralPadManager::CreatePanel(path) : std::nullopt;
    // When no load can start, the done action disappears with the record and is not called.
    if (!load) {
        Forget(key);
        co_return;
    }
    while (!load->isDone()) co_await engine::NextFrame{};
    engine::Ref<engine::GameObject> go = load->loaded();
    load->release();
    // Other code ran while the routine waited and may have erased the record, so the iterator from
    // before the wait must not be used.
    recordIt = table.find(key);
    if (recordIt == table.end()) {
        // Destroyed while it loaded: nobody wants the panel any more.
        if (go) engine::Destroy(engine::Ref<engine::Object>(go));
        co_return;
    }
    GeneralPadManager::GeneralPadData& record = recordIt->second;
    try {
        if (!go) {
            engine::LogError("abinfo.objInst is null  assetBundle path is " + path);
            Forget(key);
            co_return;
        }
        // An object without a pad is logged but still attached, so a done action must be ready for
        // an empty reference.
        record.padBase = PadOf(go);
        // The message names the panel it did not find, which is none.
        if (!record.padBase) engine::LogError("LoadPanel error - no padbase, ");
        engine::Transform& t = go->transformRef();
        // Scale and position are read before the parent changes and written back after, so the
        // panel keeps its own local values under the new root.
        const engine::Vector3 scale = t.localScale();
        const engine::Vector3 position = t.localPosition();
        go->SetName(StripClone(go->name()));
        t.SetParent(root);
        t.SetLocalScale(scale);
        t.SetLocalPosition(position);
        record.completed = true;
        record.downloading = false;
        // The action is moved out of the record before it runs, because it may destroy that record
        // and would otherwise be deleted while still running.
        if (GeneralPadManager::DoneAction done = std::move(record.doneAction)) {
            record.doneAction = {};
            done(record.padBase);
        }
        // The callback may have destroyed the record.
        recordIt = table.find(key);
        if (recordIt == table.end()) co_return;
        if (isShow) ShowPanel(recordIt->second);
        recordIt->second.padBase = {};
    } catch (const std::exception& e) {
        engine::LogError(e.what());
        Forget(key);
    }
}

}  // namespace

CORV_TYPE(ILH::GeneralPadManager, engine::Behaviour);

engine::Ref<GeneralPadManager> GeneralPadManager::Instance() {
    CORV_HOTFIX_HOOK(engine::Ref<GeneralPadManager>,
                     "__ILH_GeneralPadManager__get_Instance_GeneralPadManager__Delegate", nullptr);
    // Searches the scene only while no instance is stored; the result can still be empty, and
    // unlike Loader this creates nothing.
    if (!instance) instance = engine::FindObjectOfType<GeneralPadManager>();
    return instance;
}

void GeneralPadManager::Awake() {
    CORV_HOTFIX_HOOK(void, "__ILH_GeneralPadManager__Awake_Void__Delegate", this);
    instance = engine::Ref<GeneralPadManager>(this);
}

void GeneralPadManager::OpenPad(const std::string& padName, DoneAction doneAction, bool isShow) {
    CORV_HOTFIX_HOOK(void, "__ILH_GeneralPadManager__OpenPad_String_Action_Boolean_Void__Delegate", nullptr, padName,
                     doneAction, isShow);
    // Records opened here are stored in lower case, so "BagPad" and "bagpad" share one.
    const std::string key = Lower(padName);
    auto& table = Loader()->cachedPanel;
    if (auto it = table.find(key); it != table.end()) {
        GeneralPadData& r = it->second;
        if (r.padBase) {
            ShowPanel(r);
            return;
        }
        if (!r.completed) {
            engine::LogWarning(fmt::format("OpenPad {}, padBase is loading", key));
            // The done action of this second call is dropped; only the one stored with the running
            // load is called.
            return;
        }
        // A completed record without a pad is removed first, since LoadPad ignores a name that is
        // still in the table.
        DestroyPad(key);
    }
    LoadPad(key, std::move(doneAction), isShow);
}

void GeneralPadManager::LoadPad(const std::string& padName, DoneAction doneAction, bool isShow) {
    CORV_HOTFIX_HOOK(void, "__ILH_GeneralPadManager__LoadPad_String_Action_Boolean_Void__Delegate", nullptr, padName,
                     doneAction, isShow);
    engine::Ref<GeneralPadManager> self = Loader();
    auto& table = self->cachedPanel;
    if (table.count(padName)) return;
    // Panel names become bundle paths: a name that would leave the panel folder is refused.
    if (!engine::paths::IsSafeRelativeName(padName)) {
        engine::LogError(fmt::format("OpenPad {}: refused panel name", padName));
        return;
    }
    GeneralPadData r;
    r.padName = padName;
    r.path = padName;
    r.doneAction = std::move(doneAction);
    // The record must be in the table before the routine starts, because LoadPanel ends at once
    // when it finds none.
    table.emplace(padName, std::move(r));
    self->StartCoroutine(LoadPanel(self.get(), padName, isShow));
}

void GeneralPadManager::DestroyPad(const std::string& padName) {
    CORV_HOTFIX_HOOK(void, "__ILH_GeneralPadManager__DestroyPad_String_Void__Delegate", nullptr, padName);
    engine::Ref<GeneralPadManager> self = Instance();
    // The name is used as given, so panels opened through OpenPad must be named in lower case
    // here. Without a loader the iterator is only a placeholder, and the test below checks self
    // before comparing it.
    auto it = self ? self->cachedPanel.find(padName) : Table::iterator();
    if (!self || it == self->cachedPanel.end()) {
        engine::LogError(fmt::format("DestroyPad {} error -- not exist", padName));
        return;
    }
    // The reference is copied first, as erasing the record destroys the one it holds.
    engine::Ref<engine::Behaviour> pad = it->second.padBase;
    self->cachedPanel.erase(it);
    if (pad)
        if (engine::Ref<engine::GameObject> go = pad->gameObject()) engine::Destroy(engine::Ref<engine::Object>(go));
}

void GeneralPadManager::SetPanelParent(engine::Ref<engine::Transform> parent) {
    CORV_HOTFIX_HOOK(void, "__ILH_GeneralPadManager__SetPanelParent_Object_Void__Delegate", nullptr, parent);
    PanelParent() = parent;
}

engine::Ref<engine::Transform> GeneralPadManager::FindUIRoot() {
    CORV_HOTFIX_HOOK(engine::Ref<engine::Transform>, "__ILH_GeneralPadManager__FindUIRoot_Object__Delegate", nullptr);
    // The RoleStepUIRoot callback goes first, then the parent from SetPanelParent, then the
    // scene's own camera object. An empty result makes LoadPanel give up.
    if (RoleStepUIRoot)
        if (engine::Ref<engine::Transform> root = RoleStepUIRoot()) return root;
    if (engine::Ref<engine::Transform> parent = PanelParent()) return parent;
    if (engine::Ref<engine::GameObject> cam = engine::FindObject("UI Root/Camera")) return cam->transform();
    return {};
}

const std::map<std::string, GeneralPadManager::GeneralPadData>& GeneralPadManager::Records() {
    using Result = const std::map<std::string, GeneralPadManager::GeneralPadData>&;
    CORV_HOTFIX_HOOK(Result, "__ILH_GeneralPadManager__Records_Dictionary__Delegate", nullptr);
    // Gives callers a valid empty table to refer to when there is no loader.
    static const Table kNone;
    engine::Ref<GeneralPadManager> self = Instance();
    return self ? self->cachedPanel : kNone;
}

void GeneralPadManager::Reset() {
    CORV_HOTFIX_HOOK(void, "__ILH_GeneralPadManager__Reset_Void__Delegate", nullptr);
    // This clears the records but does not destroy the panels already attached. A load still
    // waiting finds its record gone and destroys what it loaded.
    if (engine::Ref<GeneralPadManager> self = Instance()) self->cachedPanel.clear();
    instance = {};
    PanelParent() = {};
}

}  // namespace ILH
