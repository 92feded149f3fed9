#pragma once
// Named conditions the scripted input waits for ("wait until panel LoginPanel"). Layers add
// their own predicates (the UI toolkit: panel open, label text; the world: map loaded).
// Built in: "object PATH" (an active object at PATH), "gone PATH" (none), "scene NAME"
// (a loaded scene of that name), "screen TEXT" (the screen dump contains TEXT, e.g.
// wait until screen "label \"登录\"").
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// args are the words after the condition name. Returns whether it holds; on bad arguments
// sets *error (the script then fails with it) and returns false.
using InputCondition = std::function<bool(const std::vector<std::string>& args, std::string* error)>;

class InputConditions {
public:
    // Replaces an earlier condition of the same name. Returns false for an empty name.
    static bool Register(std::string name, InputCondition condition);
    static void Unregister(std::string_view name);
    static bool Has(std::string_view name);
    // False with *error "unknown condition ..." when none is registered under name.
    static bool Evaluate(std::string_view name, const std::vector<std::string>& args, std::string* error);
    // Registered names in order, for messages.
    static std::vector<std::string> Names();
    // Back to the built-in conditions only.
    static void Reset();
};

}  // namespace engine
