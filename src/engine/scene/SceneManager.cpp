/*
 * Finds a scene's text, parses it into a template and instantiates that as a new entry in the list
 * of loaded scenes. Immediate and asynchronous loads share ReadScene and Activate; the
 * asynchronous one spreads the steps over frames in a coroutine. A scene is known by its integer
 * handle, which ties the record here to the root objects carrying the same scene id. The active
 * scene is kept in ObjectLifecycle rather than in State, so resetting has to cover both.
 */
#include "engine/scene/SceneManager.h"

#include <fstream>
#include <iterator>

#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/object/Behaviour.h"
#include "engine/object/ObjectLifecycle.h"
#include "engine/object/Objects.h"
#include "engine/object/Runtime.h"
#include "engine/object/Transform.h"
#include "engine/template/Template.h"

namespace engine {

namespace {

struct SceneRecord {
    int handle;
    std::string name;
};

struct State {
    // Loaded scenes in load order. Handle 0 is the scene objects live in before any load.
    std::vector<SceneRecord> scenes{{0, ""}};
    int nextHandle = 1;
    std::vector<std::pair<int, SceneSource>> sources;
    std::vector<std::pair<int, std::function<void(Scene, LoadSceneMode)>>> listeners;
    // Sources and listeners draw from this one counter, so no id is given out to both.
    int nextId = 1;
    LoadingPriority priority = LoadingPriority::BelowNormal;
};

State& S() {
    static State s;
    return s;
}

// The pointer leads into the scenes vector and holds only until that list next changes.
const SceneRecord* FindRecord(int handle) {
    for (auto& r : S().scenes)
        if (r.handle == handle) return &r;
    return nullptr;
}

// The last resort after all sources: "town" is read from scenes/town.json in the package folder. A
// refused name, a missing file and one that won't open all give nullopt, so callers see a single
// "not found".
std::optional<SceneText> PackageSource(std::string_view name) {
    std::string file = std::string(name) + ".json";
    if (!paths::IsSafeRelativeName(file)) return std::nullopt;
    std::filesystem::path p = paths::PackageFolder() / "scenes" / file;
    std::error_code ec;
    // The error_code overload reports a failing lookup as false instead of throwing.
    if (!std::filesystem::is_regular_file(p, ec)) return std::nullopt;
    std::ifstream in(p, std::ios::binary);
    if (!in) return std::nullopt;
    SceneText t;
    t.json.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    t.source = p.string();
    return t;
}

std::optional<SceneText> FindText(std::string_view name) {
    auto& src = S().sources;
    // Newest first, so a source added later overrides earlier ones for the same name. A source
    // that returns nullopt passes the question on to the next.
    for (auto it = src.rbegin(); it != src.rend(); ++it)
        if (it->second)
            if (auto t = it->second(name)) return t;
    return PackageSource(name);
}

// Removes the scene's roots: at once outside a frame, at the end of the frame inside one
// (the code that asked for the load may belong to the scene going away).
void DestroyRootsOf(int handle) {
    for (auto& root : AllRootObjects()) {
        if (!root || root->sceneId() != handle || root->isDestroyPending()) continue;
        if (Runtime::inFrame()) {
            Destroy(root);
            // Out of every scene from now on, so finds and root lists skip it.
            root->SetSceneIdForRoot(kUnloadedScene);
        } else {
            DestroyImmediate(root);
        }
    }
}

void Notify(Scene s, LoadSceneMode mode) {
    // Works on a copy, so a listener may add or remove listeners while the round runs. One removed
    // during the round is still called this time, and one added waits for the next load.
    auto listeners = S().listeners;
    for (auto& [id, fn] : listeners) {
        try {
            fn(s, mode);
        } catch (const std::exception& e) {
            LogErrorF("scene-loaded listener threw: {}", e.what());
        }
    }
}

// Builds a parsed scene as a new loaded scene.
Scene Activate(const std::string& name, const Template& t, LoadSceneMode mode) {
    State& s = S();
    if (mode == LoadSceneMode::Single) {
        // Single mode clears out every loaded scene, including the starting scene with handle 0,
        // before the new one gets its record.
        for (auto& r : s.scenes) DestroyRootsOf(r.handle);
        s.scenes.clear();
    }
    // Handles only go up until Reset, so a Scene kept from an unloaded scene doesn't come to mean
    // a newer one.
    int handle = s.nextHandle++;
    s.scenes.push_back({handle, name});
    int previousActive = ObjectLifecycle::activeScene;
    // The new scene is active while its roots are instantiated, even for an additive load. With
    // scene 1 active, adding scene 2 makes 2 active during InstantiateRoots and 1 again
    // afterwards. If the earlier active scene is no longer loaded, the new one stays active.
    ObjectLifecycle::activeScene = handle;
    t.InstantiateRoots();
    if (mode == LoadSceneMode::Additive && FindRecord(previousActive)) ObjectLifecycle::activeScene = previousActive;
    Scene scene(handle);
    // Comes last, so listeners find the roots in place and the active scene settled.
    Notify(scene, mode);
    return scene;
}

std::shared_ptr<const Template> ReadScene(std::string_view name, std::string& error) {
    auto text = FindText(name);
    if (!text) {
        error = "scene \"" + std::string(name) + "\" not found";
        LogErrorF("LoadScene: {}", error);
        return nullptr;
    }
    auto t = Template::ParseScene(text->json, text->source);
    if (!t) error = "scene \"" + std::string(name) + "\" is malformed (" + text->source + ")";
    return t;
}

// The parameters are taken by value because the coroutine outlives the call that starts it. Its
// share of op also keeps the operation alive if the caller drops theirs.
Routine LoadLater(std::shared_ptr<SceneLoadOperation> op, std::string name, LoadSceneMode mode) {
    co_await NextFrame{};
    std::string error;
    auto t = ReadScene(name, error);
    if (!t) {
        op->Fail(error);
        co_return;
    }
    // Reading and parsing are done at this point, but the old scenes stay untouched until
    // Activate, so a failed load changes nothing.
    op->SetProgress(0.5f);
    co_await NextFrame{};
    // Progress rests at 0.9 while allowSceneActivation is off. The flag is looked at once a frame,
    // and the parsed template is held meanwhile.
    op->SetProgress(0.9f);
    while (!op->allowSceneActivation) co_await NextFrame{};
    Activate(name, *t, mode);
    op->Complete();
}

}  // namespace

// A positive handle counts as valid even after its scene is unloaded; isLoaded tells the two
// apart. Handle 0 is valid only while its record exists, and -2, returned by failed lookups, never
// is.
bool Scene::IsValid() const { return FindRecord(handle_) != nullptr || handle_ > 0; }

bool Scene::isLoaded() const { return FindRecord(handle_) != nullptr; }

std::string Scene::name() const {
    const SceneRecord* r = FindRecord(handle_);
    return r ? r->name : std::string();
}

int Scene::rootCount() const { return int(GetRootGameObjects().size()); }

std::vector<Ref<GameObject>> Scene::GetRootGameObjects() const {
    std::vector<Ref<GameObject>> out;
    for (auto& r : AllRootObjects())
        if (r->sceneId() == handle_) out.push_back(r);
    return out;
}

bool SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    std::string error;
    auto t = ReadScene(name, error);
    // Returning before Activate leaves the loaded scenes and the active scene as they were.
    if (!t) return false;
    Activate(std::string(name), *t, mode);
    return true;
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    auto op = std::make_shared<SceneLoadOperation>();
    // Name and mode are filled in before the routine starts, so they are set whenever it runs.
    op->name_ = std::string(name);
    op->mode_ = mode;
    SharedRoutineRunner().StartCoroutine(LoadLater(op, std::string(name), mode));
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
    auto op = std::make_shared<AsyncOperation>();
    State& s = S();
    for (size_t i = 0; i < s.scenes.size(); ++i) {
        // Names may repeat; the first match in load order is unloaded and the others stay.
        if (s.scenes[i].name != name) continue;
        int handle = s.scenes[i].handle;
        DestroyRootsOf(handle);
        s.scenes.erase(s.scenes.begin() + std::ptrdiff_t(i));
        // The longest-loaded scene left takes over: unloading active scene 2 from [1, 2, 3] makes
        // 1 active. With none left it falls back to 0.
        if (ObjectLifecycle::activeScene == handle)
            ObjectLifecycle::activeScene = s.scenes.empty() ? 0 : s.scenes.front().handle;
        // The operation is already finished when the caller gets it, though inside a frame the
        // objects themselves go at the frame's end.
        op->Complete();
        return op;
    }
    LogErrorF("UnloadScene: scene \"{}\" is not loaded", name);
    op->Fail("scene \"" + std::string(name) + "\" is not loaded");
    return op;
}

// The empty scene counts as loaded at once, but it doesn't become active and listeners aren't
// told.
Scene SceneManager::CreateScene(std::string name) {
    State& s = S();
    int handle = s.nextHandle++;
    s.scenes.push_back({handle, std::move(name)});
    return Scene(handle);
}

Scene SceneManager::GetActiveScene() { return Scene(ObjectLifecycle::activeScene); }

bool SceneManager::SetActiveScene(Scene scene) {
    // Only a scene with a record can become active; otherwise the current one stays.
    if (!FindRecord(scene.handle())) return false;
    ObjectLifecycle::activeScene = scene.handle();
    return true;
}

Scene SceneManager::GetSceneByName(std::string_view name) {
    for (auto& r : S().scenes)
        if (r.name == name) return Scene(r.handle);
    return Scene(-2);
}

int SceneManager::sceneCount() { return int(S().scenes.size()); }

Scene SceneManager::GetSceneAt(int index) {
    auto& v = S().scenes;
    // Positions follow load order, so unloading a scene moves the later ones down by one.
    if (index < 0 || size_t(index) >= v.size()) return Scene(-2);
    return Scene(v[size_t(index)].handle);
}

int SceneManager::AddSceneSource(SceneSource source) {
    int id = S().nextId++;
    S().sources.emplace_back(id, std::move(source));
    return id;
}

void SceneManager::RemoveSceneSource(int id) {
    std::erase_if(S().sources, [id](const auto& p) { return p.first == id; });
}

int SceneManager::AddSceneLoadedListener(std::function<void(Scene, LoadSceneMode)> fn) {
    int id = S().nextId++;
    S().listeners.emplace_back(id, std::move(fn));
    return id;
}

void SceneManager::RemoveSceneLoadedListener(int id) {
    std::erase_if(S().listeners, [id](const auto& p) { return p.first == id; });
}

LoadingPriority SceneManager::backgroundLoadingPriority() { return S().priority; }

void SceneManager::SetBackgroundLoadingPriority(LoadingPriority p) { S().priority = p; }

void SceneManager::Reset() {
    // Drops sources and listeners along with the scene list and restarts handles at 1, so Scene
    // values and ids from before must not be used afterwards. Objects aren't destroyed here.
    S() = State{};
    ObjectLifecycle::activeScene = 0;
}

}  // namespace engine
