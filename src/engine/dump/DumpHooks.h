#pragma once
// What the screen dump writes for each kind of component, and the dump's extra sections
// ("world", "gui", ...). The UI toolkit and later subsystems register theirs at start-up.
#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

class Component;
class DumpWriter;

using ComponentDumpHook = std::function<void(const Component&, DumpWriter&)>;
using SectionDumpHook = std::function<void(DumpWriter&)>;

class DumpHooks {
public:
    // The hook of component kind T. A component uses the hook of its exact type, else the
    // first registered hook whose kind it derives from; one hook per component. Registering
    // T again replaces its hook. Returns an id for Remove.
    template <class T>
    static int Register(std::function<void(const T&, DumpWriter&)> hook) {
        return RegisterKind(
            typeid(T), [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; },
            [hook = std::move(hook)](const Component& c, DumpWriter& w) { hook(static_cast<const T&>(c), w); });
    }

    // Lines of a section after the scene trees: sections in ascending order, hooks of one
    // section (same name) in registration order. Built-in orders: "world" 0, "gui" 100.
    static int AddSection(std::string name, int order, SectionDumpHook hook);

    static void Remove(int id);
    // Forgets every hook and section (tests).
    static void Reset();

    // For ScreenDump: the hook for c, nullptr when none.
    static const ComponentDumpHook* HookFor(const Component& c);
    struct Section {
        std::string name;
        int order;
        std::vector<SectionDumpHook> hooks;
    };
    static std::vector<Section> Sections();

private:
    static int RegisterKind(std::type_index kind, std::function<bool(const Component&)> matches,
                            ComponentDumpHook hook);
};

}  // namespace engine
