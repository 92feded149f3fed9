#include "session/GameStepInfo.h"

#include <array>

namespace {

constexpr std::array<std::string_view, 4> kStepNames = {"UpdateStep", "LoginStep", "CharBuilder", "Map"};
constexpr std::array<std::string_view, 18> kStateNames = {
    "None",         "Pause",          "Update",           "UpdateToLogin",       "UpdateToCharBuilder",
    "Login",        "LoginToLogin",   "LoginToUpdate",    "LoginToCharBuilder",  "Charbuilder",
    "CharbuilderToLogin", "CharbuilderToMap", "CharbuilderToUpdate", "Map",      "MapToMap",
    "MapToCharBuilder",   "MapToLogin",       "MapToUpdate"};

}  // namespace

std::string_view ToString(eGameStep step) {
    auto i = static_cast<size_t>(step);
    return i < kStepNames.size() ? kStepNames[i] : std::string_view{};
}

std::string_view ToString(eGameStepState state) {
    auto i = static_cast<size_t>(state);
    return i < kStateNames.size() ? kStateNames[i] : std::string_view{};
}
