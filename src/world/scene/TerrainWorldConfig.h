#pragma once
// What a map scene's authors set for it: fog and ambient values, per-layer culling distances,
// low and high water, scene particles by quality level, fishing targets.
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/render/RenderSettings.h"

namespace engine {
class Camera;
class GameObject;
class Transform;
}

class TerrainWorldConfig : public engine::Behaviour {
public:
    engine::Color _AmbientColor{82 / 255.0f, 89 / 255.0f, 105 / 255.0f, 1.0f};
    bool _Fog = true;
    engine::Color _FogColor{176 / 255.0f, 216 / 255.0f, 240 / 255.0f, 1.0f};
    engine::FogMode _FogMode = engine::FogMode::Linear;
    float _FogStartDistance = 46.9f;
    float _FogEndDistance = 200.0f;
    float _FogDensity = 0.01f;
    float _TerrainBig = 140.0f;
    float _TerrainMidBig = 120.0f;
    float _TerrainMidSmall = 110.0f;
    float _TerrainSmall = 110.0f;
    float _Terrain = 150.0f;
    float _TerrainParticle = 100.0f;
    engine::Ref<engine::GameObject> waterlow;
    engine::Ref<engine::GameObject> waterhigh;
    engine::Ref<engine::GameObject> SceneParticle;
    std::vector<engine::Ref<engine::GameObject>> sceneeffectlevel1, sceneeffectlevel2, sceneeffectlevel3;
    std::vector<engine::Ref<engine::Transform>> AllFishTager;

    // 32 per-layer distances: the six terrain layers, 0 (the far plane) elsewhere.
    std::vector<float> CullDistances() const;
    // The scene's per-layer culling distances on a camera (0 elsewhere: the far clip plane);
    // RemoveCullDistance gives every layer 1000.
    void SetCullDistance(engine::Camera* camera) const;
    static void RemoveCullDistance(engine::Camera* camera);
    void ShowWater(int level);
    void ControlSceneParticleEffect(int level);
    static void ActiveObjects(const std::vector<engine::Ref<engine::GameObject>>& objs, bool flag);
    // Sorts the scene particles under SceneParticle into the three level lists afresh (scene
    // preparation; the running game keeps the lists the scene came with).
    void InitSceneEffect();
    // Each child of parent is sorted by its name, or else searched in the same way.
    void AddToLevelList(engine::Transform* parent);
    // "level_1", "level_2" or "level_3" in the name (tested in that order) puts the object in
    // that list; false for any other name.
    bool AddToList(engine::Transform* tf);
    // The current render settings' fog and ambient sky colour into the fields.
    void CopySceneConfig();
    // The fishing target nearest to pos (ties keep the earlier one); none without targets.
    engine::Ref<engine::Transform> GetFishTager(engine::Vector3 pos) const;
    // The same from the main player's position; none without a placed main player.
    engine::Ref<engine::Transform> GetFishTager() const;
};
