#pragma once
// The scene effects of the current map: placed on the ground when loaded, portal kinds
// labelled, every loaded effect shown only while the main player is within 20 world units.
#include <memory>
#include <string>
#include <vector>

#include "world/scene/SceneEffect.h"

class TerrainEffectManager {
public:
    std::vector<std::shared_ptr<SceneEffect>> SceneEffectList;
    float dispearSqrDis = 400.0f;
    float checkdeleverytimer = 0.0f;

    void AddSceneEffect(const std::string& paticleName, engine::Vector2 poss, engine::Vector3 angle,
                        const std::string& name_, eSceneEffectType SceneEffectType, engine::Vector3 scale);
    void OnAssetLoadOver(int guid, engine::Ref<engine::GameObject> go, const std::shared_ptr<SceneEffect>& effectinfo);
    void RemoveSceneEffectByType(eSceneEffectType SceneEffectType);
    void RemoveAllSceneEffect();
    void RemoveAllSceneEffectExcepHomeEntry();
    void Update();
    void CheckPlayerDis();
    void ReSetHomeEntryHeight();
};
