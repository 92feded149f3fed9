#include "engine/input/KeyCode.h"

#include <array>

namespace engine {
namespace {

constexpr std::array<std::string_view, size_t(KeyCode::Count)> kNames = {
    "None",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4", "Alpha5", "Alpha6", "Alpha7", "Alpha8", "Alpha9",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    "Escape", "Return", "Space", "Tab", "Backspace", "Delete",
    "UpArrow", "DownArrow", "LeftArrow", "RightArrow",
    "LeftShift", "RightShift", "LeftControl", "RightControl", "LeftAlt", "RightAlt",
    "Mouse0", "Mouse1", "Mouse2",
};
static_assert(kNames.back() == "Mouse2", "key name table out of step with KeyCode");

}  // namespace

std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
    for (size_t i = 1; i < kNames.size(); ++i)
        if (kNames[i] == name) return KeyCode(i);
    return std::nullopt;
}

std::string_view KeyCodeName(KeyCode key) {
    size_t i = size_t(key);
    return i < kNames.size() ? kNames[i] : std::string_view("None");
}

}  // namespace engine
