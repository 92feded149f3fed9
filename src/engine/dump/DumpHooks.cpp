/*
 * Keeps the registry behind the screen dump: hooks per component kind and hooks per named section,
 * in one static State. Both sorts of id come from the same counter, so Remove can take either.
 * HookFor answers from a cache of indices into the kind list, which is why whatever changes that
 * list must clear the cache too.
 */
#include "engine/dump/DumpHooks.h"

#include <algorithm>
#include <map>

#include "engine/object/Component.h"

namespace engine {
namespace {

struct KindHook {
    int id;
    std::type_index kind;
    std::function<bool(const Component&)> matches;
    ComponentDumpHook hook;
};
struct SectionHook {
    int id;
    std::string name;
    int order;
    SectionDumpHook hook;
};

struct State {
    std::vector<KindHook> kinds;
    std::vector<SectionHook> sections;
    // Hook index per concrete type, -1 for none; cleared on every change.
    std::map<std::type_index, int> cache;
    int nextId = 1;
};

State& S() {
    static State s;
    return s;
}

}  // namespace

int DumpHooks::RegisterKind(std::type_index kind, std::function<bool(const Component&)> matches,
                            ComponentDumpHook hook) {
    State& s = S();
    s.cache.clear();
    // Replacing in place keeps the id and the position in the list, and so the precedence among
    // base kinds.
    for (KindHook& k : s.kinds)
        if (k.kind == kind) {
            k.hook = std::move(hook);
            k.matches = std::move(matches);
            return k.id;
        }
    int id = s.nextId++;
    s.kinds.push_back(KindHook{id, kind, std::move(matches), std::move(hook)});
    return id;
}

int DumpHooks::AddSection(std::string name, int order, SectionDumpHook hook) {
    State& s = S();
    int id = s.nextId++;
    s.sections.push_back(SectionHook{id, std::move(name), order, std::move(hook)});
    return id;
}

void DumpHooks::Remove(int id) {
    State& s = S();
    s.cache.clear();
    std::erase_if(s.kinds, [id](const KindHook& k) { return k.id == id; });
    std::erase_if(s.sections, [id](const SectionHook& h) { return h.id == id; });
}

void DumpHooks::Reset() { S() = State{}; }

// The pointer leads into the kind list, so it must not be kept past a change of the registrations.
const ComponentDumpHook* DumpHooks::HookFor(const Component& c) {
    State& s = S();
    std::type_index type(typeid(c));
    auto it = s.cache.find(type);
    if (it == s.cache.end()) {
        int found = -1;
        // Exact types are tried over the whole list first: even with a base kind's hook registered
        // earlier, a derived component gets its own.
        for (size_t i = 0; i < s.kinds.size() && found < 0; ++i)
            if (s.kinds[i].kind == type) found = int(i);
        for (size_t i = 0; i < s.kinds.size() && found < 0; ++i)
            if (s.kinds[i].matches(c)) found = int(i);
        it = s.cache.emplace(type, found).first;
    }
    return it->second < 0 ? nullptr : &s.kinds[size_t(it->second)].hook;
}

std::vector<DumpHooks::Section> DumpHooks::Sections() {
    std::vector<Section> out;
    for (const SectionHook& h : S().sections) {
        auto it = std::find_if(out.begin(), out.end(), [&](const Section& x) { return x.name == h.name; });
        if (it == out.end()) {
            // The first hook of a name sets the section's order: adding "gui" with 100 and later
            // with 5 leaves it at 100.
            out.push_back(Section{h.name, h.order, {}});
            it = out.end() - 1;
        }
        it->hooks.push_back(h.hook);
    }
    std::stable_sort(out.begin(), out.end(), [](const Section& a, const Section& b) { return a.order < b.order; });
    return out;
}

}  // namespace engine
