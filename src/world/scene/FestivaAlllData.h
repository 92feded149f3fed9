#pragma once
// Which festival skin dresses which map scene; filled in the assets.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"

struct FestivalSceneSkinNameData {
    std::string SceneName;
    std::string SkinName;
};

struct FestivalData {
    std::string FestivalName;
    std::vector<FestivalSceneSkinNameData> CurrentFestivalData;
    int32_t count = 0;
    std::string GetSceneSkinName(const std::string& sceneName);
};

class FestivaAlllData : public engine::Behaviour {
public:
    std::vector<FestivalData> AllDatas;
    // "" when the festival or the scene has no skin.
    std::string GetSceneSkinName(const std::string& festivalName, const std::string& sceneName);
};
