/*
 * Keeps one process-wide map from verb to callable, in which registering a verb again replaces its
 * callable and an empty verb or empty function is refused.
 */
#include "engine/input/InputCommands.h"

#include <map>

namespace engine {
namespace {
// The transparent comparator lets lookups take a string_view without building a string.
std::map<std::string, InputCommand, std::less<>>& Table() {
    static std::map<std::string, InputCommand, std::less<>> t;
    return t;
}
}  // namespace

bool InputCommands::Register(std::string verb, InputCommand command) {
    if (verb.empty() || !command) return false;
    Table()[std::move(verb)] = std::move(command);
    return true;
}

void InputCommands::Unregister(std::string_view verb) {
    auto& t = Table();
    if (auto it = t.find(verb); it != t.end()) t.erase(it);
}

const InputCommand* InputCommands::Find(std::string_view verb) {
    auto& t = Table();
    auto it = t.find(verb);
    return it == t.end() ? nullptr : &it->second;
}

void InputCommands::Reset() { Table().clear(); }

}  // namespace engine
