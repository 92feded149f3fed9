/*
 * Renders the active object tree and the registered sections as text and passes that text to a
 * configurable sink. Render sorts the root objects into groups by scene, DumpObject walks each
 * root depth first while component hooks write into one shared DumpWriter, and the sections' hooks
 * follow. A hook that fails with a std::exception loses its own lines but does not stop the dump.
 * Emit takes its options and sink from a static State; Render takes its options from the caller.
 */
#include "engine/dump/ScreenDump.h"

#include <algorithm>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/dump/DumpHooks.h"
#include "engine/dump/DumpWriter.h"
#include "engine/object/GameObject.h"
#include "engine/object/HideFlags.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/scene/SceneManager.h"

namespace engine {
namespace {

struct State {
    std::function<void(std::string_view)> sink;
    ScreenDump::Options options;
    int count = 0;
};

State& S() {
    static State s;
    return s;
}

// The object's own place for the geometry line: local position and rotation (Euler degrees)
// where they differ from a new object's at two decimals.
std::string PlaceFields(const GameObject& go) {
    // Comparing the formatted text, not the floats, makes the default test agree with what would
    // be printed: a position of (0.004, 0, 0) prints as zeros and writes nothing.
    constexpr std::string_view kZero = "(0.00, 0.00, 0.00)";
    const Transform& t = go.transformRef();
    std::string out;
    if (std::string pos = DumpWriter::Vec(t.localPosition()); pos != kZero) out += "pos=" + pos;
    // The angles are adjusted in this copy: 359.998 would print as 360.00, so it becomes 0, and
    // with the other two at zero no rot is written.
    Vector3 euler = t.localEulerAngles();
    // A turn a hair below 360 degrees is none.
    for (float* a : {&euler.x, &euler.y, &euler.z})
        if (DumpWriter::Num(*a) == "360.00") *a = 0;
    if (std::string rot = DumpWriter::Vec(euler); rot != kZero) out += (out.empty() ? "rot=" : " rot=") + rot;
    return out;
}

void DumpObject(const GameObject& go, DumpWriter& w, const ScreenDump::Options& options) {
    w.Open(go.name());
    if (options.allObjects) w.KeepGroup();
    bool skipChildren = false;
    for (const Component* c : go.components()) {
        const ComponentDumpHook* found = DumpHooks::HookFor(*c);
        if (!found) continue;
        ComponentDumpHook hook = *found;  // a hook may register others
        // Both are taken before the hook runs: the mark to undo its lines if it throws, the depth
        // to close the groups it opened.
        int depth = w.depth();
        DumpWriter::Mark mark = w.GetMark();
        try {
            hook(*c, w);
        } catch (const std::exception& e) {
            // Half of a component's lines would mislead: drop them.
            w.Rollback(mark);
            LogErrorF("screen dump: hook of {} on \"{}\" failed: {}", c->GetTypeName(), go.name(), e.what());
        }
        // A hook that left groups open is closed here so the tree stays well formed.
        while (w.depth() > depth) w.Close();
        // Asked after each hook, so one component's request is enough to leave out the children;
        // the remaining hooks still run and the geometry line is still written.
        if (w.TakeSkipChildren()) skipChildren = true;
    }
    if (options.geometry) w.WriteGeometry(PlaceFields(go));
    if (!skipChildren)
        for (const Transform* child : go.transformRef().children()) {
            // An inactive child ends the walk here, so active objects below it are left out as
            // well.
            const GameObject* cg = child->owner();
            if (cg && cg->activeSelf()) DumpObject(*cg, w, options);
        }
    w.Close();
}

void DumpRoots(const std::vector<Ref<GameObject>>& roots, DumpWriter& w, const ScreenDump::Options& options) {
    for (const Ref<GameObject>& r : roots)
        if (const GameObject* g = r.get(); g && g->activeSelf()) DumpObject(*g, w, options);
}

}  // namespace

std::string ScreenDump::Render(const Options& options) {
    DumpWriter w;
    w.SetGeometry(options.geometry);
    std::vector<Ref<GameObject>> roots = AllRootObjects();
    std::vector<int> handles;
    for (int i = 0, n = SceneManager::sceneCount(); i < n; ++i) handles.push_back(SceneManager::GetSceneAt(i).handle());

    auto rootsOf = [&](auto pred) {
        std::vector<Ref<GameObject>> out;
        for (const Ref<GameObject>& r : roots)
            if (r && !IsHideAndDontSave(*r) && pred(r->sceneId())) out.push_back(r);
        return out;
    };
    for (int h : handles) {
        std::string name = Scene(h).name();
        // The unnamed scene objects live in before any load shows only when it has content.
        w.Open("scene " + (name.empty() ? std::string("(untitled)") : name));
        if (!name.empty()) w.KeepGroup();
        DumpRoots(rootsOf([h](int id) { return id == h; }), w, options);
        w.Close();
    }
    w.Open("scene (none)");
    // Needs the complete handle list: with handles 3 and 4, a root of scene 7 lands here unless 7
    // is one of the two special ids.
    DumpRoots(rootsOf([&](int id) {
                  return id != kDontDestroyOnLoadScene && id != kUnloadedScene &&
                         std::find(handles.begin(), handles.end(), id) == handles.end();
              }),
              w, options);
    w.Close();
    w.Open("scene DontDestroyOnLoad");
    DumpRoots(rootsOf([](int id) { return id == kDontDestroyOnLoadScene; }), w, options);
    w.Close();

    for (const DumpHooks::Section& section : DumpHooks::Sections()) {
        w.Open(section.name);
        for (const SectionDumpHook& hook : section.hooks) {
            int depth = w.depth();
            // Each hook has its own mark, so a failing one removes its own lines and leaves those
            // of earlier hooks in the same section.
            DumpWriter::Mark mark = w.GetMark();
            try {
                hook(w);
            } catch (const std::exception& e) {
                w.Rollback(mark);
                LogErrorF("screen dump: section {} failed: {}", section.name, e.what());
            }
            while (w.depth() > depth) w.Close();
        }
        w.Close();
    }

    std::string out = "=== screen frame=" + std::to_string(Time().frameCount()) + " time=" + DumpWriter::Num(Time().time()) +
                      " ===\n";
    out += w.Text();
    out += "=== end ===\n";
    return out;
}

void ScreenDump::SetSink(std::function<void(std::string_view)> sink) { S().sink = std::move(sink); }
void ScreenDump::SetOptions(const Options& options) { S().options = options; }

void ScreenDump::Emit() {
    State& s = S();
    // Counted before rendering, so a hook that reads emitCount during the dump sees this one
    // included.
    ++s.count;
    if (!s.sink) return;
    std::string text = Render(s.options);
    // The call goes through a copy because the sink may call SetSink or Reset, which would
    // otherwise destroy the function while it runs.
    auto sink = s.sink;
    sink(text);
}

int ScreenDump::emitCount() { return S().count; }

void ScreenDump::Reset() { S() = State{}; }

}  // namespace engine
