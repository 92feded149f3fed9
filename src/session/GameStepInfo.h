#pragma once
// The game steps, the step-machine state ids and the scene of each step.
#include <cstdint>
#include <string_view>

enum class eGameStep : int32_t { UpdateStep = 0, LoginStep = 1, CharBuilder = 2, Map = 3 };

// Values are fixed: progress reports and scripts read them as numbers.
enum class eGameStepState : int32_t {
    None = 0,
    Pause = 1,
    Update = 2,
    UpdateToLogin = 3,
    UpdateToCharBuilder = 4,
    Login = 5,
    LoginToLogin = 6,
    LoginToUpdate = 7,
    LoginToCharBuilder = 8,
    Charbuilder = 9,
    CharbuilderToLogin = 10,
    CharbuilderToMap = 11,
    CharbuilderToUpdate = 12,
    Map = 13,
    MapToMap = 14,
    MapToCharBuilder = 15,
    MapToLogin = 16,
    MapToUpdate = 17,
};

std::string_view ToString(eGameStep step);
std::string_view ToString(eGameStepState state);

class GameStepInfo {
public:
    static constexpr std::string_view UpdateStepName = "UpdateStep";
    static constexpr std::string_view LoginStepName = "LoginStep";
    static constexpr std::string_view CharbuilderStepName = "CharBuilder";
    static constexpr std::string_view MapStepName = "Map";
    // The terrain scene of the role step.
    static constexpr std::string_view LandChuangJue = "land_cj";
};
