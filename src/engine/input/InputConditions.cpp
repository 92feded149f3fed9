/*
 * Holds a process-wide ordered list of named predicates, filled with the built-in ones on first
 * use, and evaluates them by name. Names stay unique because registering a known name overwrites
 * its entry, so a linear search has at most one match. A predicate answers false both for "not
 * now" and for bad arguments, and only the error text tells the two apart.
 */
#include "engine/input/InputConditions.h"

#include <algorithm>

#include "engine/dump/ScreenDump.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/scene/SceneManager.h"

namespace engine {
namespace {

struct Entry {
    std::string name;
    InputCondition fn;
};

bool OneArg(const std::vector<std::string>& args, std::string_view what, std::string* error) {
    if (args.size() == 1) return true;
    if (error) *error = std::string(what) + " takes one argument";
    return false;
}

std::vector<Entry> BuiltIns() {
    std::vector<Entry> v;
    v.push_back({"object", [](const std::vector<std::string>& a, std::string* e) {
                     // The count test runs first, so a[0] exists when it is read. A wrong count
                     // sets *error, while an absent object leaves it empty, which a waiting script
                     // takes as "not yet".
                     return OneArg(a, "object", e) && bool(FindObject(a[0]));
                 }});
    v.push_back({"gone", [](const std::vector<std::string>& a, std::string* e) {
                     return OneArg(a, "gone", e) && !FindObject(a[0]);
                 }});
    v.push_back({"scene", [](const std::vector<std::string>& a, std::string* e) {
                     return OneArg(a, "scene", e) && SceneManager::GetSceneByName(a[0]).isLoaded();
                 }});
    // Whatever any layer shows: a label's text, a panel's line, a world entry.
    v.push_back({"screen", [](const std::vector<std::string>& a, std::string* e) {
                     return OneArg(a, "screen", e) && ScreenDump::Render().find(a[0]) != std::string::npos;
                 }});
    return v;
}

std::vector<Entry>& Table() {
    static std::vector<Entry> t = BuiltIns();
    return t;
}

Entry* Find(std::string_view name) {
    for (Entry& e : Table())
        if (e.name == name) return &e;
    return nullptr;
}

}  // namespace

bool InputConditions::Register(std::string name, InputCondition condition) {
    if (name.empty() || !condition) return false;
    if (Entry* e = Find(name)) {
        // Overwriting in place keeps the condition's position in Names().
        e->fn = std::move(condition);
        return true;
    }
    Table().push_back({std::move(name), std::move(condition)});
    return true;
}

void InputConditions::Unregister(std::string_view name) {
    // Built-in names can be removed too; Reset brings them back.
    std::erase_if(Table(), [&](const Entry& e) { return e.name == name; });
}

bool InputConditions::Has(std::string_view name) { return Find(name) != nullptr; }

bool InputConditions::Evaluate(std::string_view name, const std::vector<std::string>& args, std::string* error) {
    Entry* e = Find(name);
    if (!e) {
        if (error) *error = "unknown condition '" + std::string(name) + "'";
        return false;
    }
    // Copy: a condition may register others.
    InputCondition fn = e->fn;
    // Runs the local copy, because a registration inside fn can grow the vector and leave e
    // dangling.
    return fn(args, error);
}

std::vector<std::string> InputConditions::Names() {
    std::vector<std::string> names;
    for (const Entry& e : Table()) names.push_back(e.name);
    return names;
}

void InputConditions::Reset() { Table() = BuiltIns(); }

}  // namespace engine
