/*
 * Holds a scene's render and object settings and applies them on request: culling distances to a
 * camera, a quality level to the water and particle objects. InitSceneEffect fills the three
 * particle lists by walking the objects under SceneParticle, and ControlSceneParticleEffect later
 * switches those lists by level. CopySceneConfig works the other way and reads the current render
 * settings into the fields. The fishing target lookup is separate and picks the nearest entry of
 * AllFishTager.
 */
#include "world/scene/TerrainWorldConfig.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "hotfix/Hook.h"
#include "world/scene/MapWorldLinks.h"

CORV_TYPE(TerrainWorldConfig, engine::Behaviour, engine::Field("_AmbientColor", &TerrainWorldConfig::_AmbientColor),
          engine::Field("_Fog", &TerrainWorldConfig::_Fog), engine::Field("_FogColor", &TerrainWorldConfig::_FogColor),
          engine::Field("_FogMode", &TerrainWorldConfig::_FogMode),
          engine::Field("_FogStartDistance", &TerrainWorldConfig::_FogStartDistance),
          engine::Field("_FogEndDistance", &TerrainWorldConfig::_FogEndDistance),
          engine::Field("_FogDensity", &TerrainWorldConfig::_FogDensity),
          engine::Field("_TerrainBig", &TerrainWorldConfig::_TerrainBig),
          engine::Field("_TerrainMidBig", &TerrainWorldConfig::_TerrainMidBig),
          engine::Field("_TerrainMidSmall", &TerrainWorldConfig::_TerrainMidSmall),
          engine::Field("_TerrainSmall", &TerrainWorldConfig::_TerrainSmall),
          engine::Field("_Terrain", &TerrainWorldConfig::_Terrain),
          engine::Field("_TerrainParticle", &TerrainWorldConfig::_TerrainParticle),
          engine::Field("waterlow", &TerrainWorldConfig::waterlow),
          engine::Field("waterhigh", &TerrainWorldConfig::waterhigh),
          engine::Field("SceneParticle", &TerrainWorldConfig::SceneParticle),
          engine::Field("sceneeffectlevel1", &TerrainWorldConfig::sceneeffectlevel1),
          engine::Field("sceneeffectlevel2", &TerrainWorldConfig::sceneeffectlevel2),
          engine::Field("sceneeffectlevel3", &TerrainWorldConfig::sceneeffectlevel3),
          engine::Field("AllFishTager", &TerrainWorldConfig::AllFishTager));

// The index is the layer number, and the layers do not follow the order of size: 18 is the mid-big
// distance and 21 the mid-small one. With the default values layer 17 gets 110, layer 19 gets 140
// and layer 0 stays at 0.
std::vector<float> TerrainWorldConfig::CullDistances() const {
    CORV_HOTFIX_HOOK(std::vector<float>, "__TerrainWorldConfig__CullDistances_List__Delegate", this);
    std::vector<float> d(32, 0.0f);
    d[17] = _TerrainSmall;
    d[18] = _TerrainMidBig;
    d[19] = _TerrainBig;
    d[20] = _Terrain;
    d[21] = _TerrainMidSmall;
    d[26] = _TerrainParticle;
    return d;
}

void TerrainWorldConfig::SetCullDistance(engine::Camera* camera) const {
    CORV_HOTFIX_HOOK(void, "__TerrainWorldConfig__SetCullDistance_Camera_Void__Delegate", this, camera);
    if (!camera) return;
    const std::vector<float> d = CullDistances();
    // Copies all 32 values without a bounds check, so layerCullDistances must have room for at
    // least that many.
    std::copy(d.begin(), d.end(), camera->layerCullDistances.begin());
}

// Does not bring back what the camera had before SetCullDistance: the layers that were 0 also end
// up at 1000. It needs no scene values, so it can be called without a config object.
void TerrainWorldConfig::RemoveCullDistance(engine::Camera* camera) {
    CORV_HOTFIX_HOOK(void, "__TerrainWorldConfig__RemoveCullDistance_Camera_Void__Delegate", nullptr, camera);
    if (!camera) return;
    camera->layerCullDistances.fill(1000.0f);
}

// Level 2 shows the high water and any other level the low one, so exactly one of the two is
// active. A scene that lacks either object is left untouched, since hiding the only water would
// leave none.
void TerrainWorldConfig::ShowWater(int level) {
    CORV_HOTFIX_HOOK(void, "__TerrainWorldConfig__ShowWater_Int32_Void__Delegate", this, level);
    if (!waterlow || !waterhigh) return;
    waterhigh->SetActive(level == 2);
    waterlow->SetActive(level != 2);
}

void TerrainWorldConfig::ActiveObjects(const std::vector<engine::Ref<engine::GameObject>>& objs, bool flag) {
    CORV_HOTFIX_HOOK(void, "__TerrainWorldConfig__ActiveObjects_List_Boolean_Void__Delegate", nullptr, objs, flag);
    // Empty references are skipped, and SetActive is called only where the state really changes.
    for (const auto& o : objs)
        if (o && o->activeSelf() != flag) o->SetActive(flag);
}

// The lists are numbered one above the level: level 1 activates sceneeffectlevel2 and deactivates
// the other two. Level 0 also switches off the SceneParticle root. A level outside 0 to 2 changes
// nothing, so the last valid setting stays.
void TerrainWorldConfig::ControlSceneParticleEffect(int level) {
    CORV_HOTFIX_HOOK(void, "__TerrainWorldConfig__ControlSceneParticleEffect_Int32_Void__Delegate", this, level);
    if (level < 0 || level > 2) return;
    if (SceneParticle) SceneParticle->SetActive(level != 0);
    ActiveObjects(sceneeffectlevel1, level == 0);
    ActiveObjects(sceneeffectlevel2, level == 1);
    ActiveObjects(sceneeffectlevel3, level == 2);
}

void TerrainWorldConfig::InitSceneEffect() {
    CORV_HOTFIX_HOOK(void, "__TerrainWorldConfig__InitSceneEffect_Void__Delegate", this);
    // AddToList only appends, so without clearing, a second run would list each object twice.
    // Without SceneParticle the lists stay empty.
    sceneeffectlevel1.clear();
    sceneeffectlevel2.clear();
    sceneeffectlevel3.clear();
    if (SceneParticle) AddToLevelList(SceneParticle->transform().get());
}

void TerrainWorldConfig::AddToLevelList(engine::Transform* parent) {
    CORV_HOTFIX_HOOK(void, "__TerrainWorldConfig__AddToLevelList_Transform_Void__Delegate", this, parent);
    if (!parent) return;
    for (int i = 0; i < parent->childCount(); ++i) {
        engine::Ref<engine::Transform> child = parent->GetChild(i);
        // A child that was put in a list is not searched further, so its whole subtree follows
        // that one object. An object named "level_2" below one named "level_1" therefore lands in
        // no list.
        if (!child || AddToList(child.get())) continue;
        AddToLevelList(child.get());
    }
}

// The name only has to contain the text: "fx_level_1_smoke" goes to the first list, and so does
// "level_12", because it contains "level_1".
bool TerrainWorldConfig::AddToList(engine::Transform* tf) {
    CORV_HOTFIX_HOOK(bool, "__TerrainWorldConfig__AddToList_Transform_Boolean__Delegate", this, tf);
    if (!tf) return false;
    engine::Ref<engine::GameObject> go = tf->gameObject();
    const std::string& name = go->name();
    if (name.find("level_1") != std::string::npos) sceneeffectlevel1.push_back(go);
    else if (name.find("level_2") != std::string::npos) sceneeffectlevel2.push_back(go);
    else if (name.find("level_3") != std::string::npos) sceneeffectlevel3.push_back(go);
    else return false;
    return true;
}

// Overwrites the fog and ambient fields with whatever is in force now; culling distances, water
// and particle references keep their values.
void TerrainWorldConfig::CopySceneConfig() {
    CORV_HOTFIX_HOOK(void, "__TerrainWorldConfig__CopySceneConfig_Void__Delegate", this);
    _Fog = engine::RenderSettings::fog;
    _FogMode = engine::RenderSettings::fogMode;
    _FogColor = engine::RenderSettings::fogColor;
    _FogDensity = engine::RenderSettings::fogDensity;
    _FogStartDistance = engine::RenderSettings::fogStartDistance;
    _FogEndDistance = engine::RenderSettings::fogEndDistance;
    _AmbientColor = engine::RenderSettings::ambientLight;
}

engine::Ref<engine::Transform> TerrainWorldConfig::GetFishTager() const {
    CORV_HOTFIX_HOOK(engine::Ref<engine::Transform>, "__TerrainWorldConfig__GetFishTager_Object__Delegate", this);
    const std::optional<engine::Vector3> pos = MapWorldLinks::PlayerPosition();
    return pos ? GetFishTager(*pos) : engine::Ref<engine::Transform>();
}

// Compares squared distances, which order the same way as real ones and need no root. Height
// counts too: a target 3 away on the ground and 4 higher scores 25 and loses to one 4 away on the
// level, which scores 16.
engine::Ref<engine::Transform> TerrainWorldConfig::GetFishTager(engine::Vector3 pos) const {
    CORV_HOTFIX_HOOK(engine::Ref<engine::Transform>, "__TerrainWorldConfig__GetFishTager_Object_Object__Delegate", this,
                     pos);
    engine::Ref<engine::Transform> best;
    float bestD = 0;
    for (const auto& t : AllFishTager) {
        if (!t) continue;
        const engine::Vector3 p = t->position();
        const float dx = p.x - pos.x, dy = p.y - pos.y, dz = p.z - pos.z;
        const float d = dx * dx + dy * dy + dz * dz;
        // bestD means nothing until a first target is taken, and no squared distance is below its
        // initial 0, so the test for an empty best has to let that first one in.
        if (!best || d < bestD) {
            best = t;
            bestD = d;
        }
    }
    return best;
}
