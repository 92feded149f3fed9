/*
 * Describes the festival skin's data to the engine's type registry, so that values set in the
 * model's authoring reach the C++ members, and builds the path names of scene nodes. The two plain
 * structures are described first, and the skin component's own fields are made of them.
 */
#include "world/scene/SceneSkinData.h"

#include "engine/object/FieldCodec.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"

// A skin is authored in its model: the material overrides and the weather are fields like the rest.
CORV_STRUCT(SceneSkinData::MaterialData, engine::Member("GameobjectName", &SceneSkinData::MaterialData::GameobjectName),
            engine::Member("Material", &SceneSkinData::MaterialData::material));
// Each entry pairs a text key with a member pointer. The key is separate from the C++ name, so
// renaming a member leaves the key alone, while changing the key breaks the match with data
// authored under it.
CORV_STRUCT(WeatherData, engine::Member("IsUseWeather", &WeatherData::IsUseWeather),
            engine::Member("IsUseAmbientColor", &WeatherData::IsUseAmbientColor),
            engine::Member("AmbientWhiteColor", &WeatherData::AmbientWhiteColor),
            engine::Member("AmbientNightColor", &WeatherData::AmbientNightColor),
            engine::Member("IsFog", &WeatherData::IsFog), engine::Member("FogWhiteColor", &WeatherData::FogWhiteColor),
            engine::Member("FogNightColor", &WeatherData::FogNightColor),
            engine::Member("FogStartDicWhite", &WeatherData::FogStartDicWhite),
            engine::Member("FogStartDicNight", &WeatherData::FogStartDicNight),
            engine::Member("FogEndDicWhite", &WeatherData::FogEndDicWhite),
            engine::Member("FogEndDicNight", &WeatherData::FogEndDicNight),
            engine::Member("IsUseDarkNess", &WeatherData::IsUseDarkNess),
            engine::Member("WhiteShaderParam", &WeatherData::WhiteShaderParam),
            engine::Member("NightShaderParam", &WeatherData::NightShaderParam),
            engine::Member("IsUseWeatherEffect", &WeatherData::IsUseWeatherEffect),
            engine::Member("WhiteWeatherEffect", &WeatherData::WhiteWeatherEffect),
            engine::Member("NightWeatherEffect", &WeatherData::NightWeatherEffect));
CORV_TYPE(SceneSkinData, engine::Behaviour, engine::Field("SceneName", &SceneSkinData::SceneName),
          engine::Field("AllAddGameobjects", &SceneSkinData::AllAddGameobjects),
          engine::Field("AllMaterialDatas", &SceneSkinData::AllMaterialDatas),
          engine::Field("WeatherDatas", &SceneSkinData::WeatherDatas));
// Registered with its base alone, as it has no fields to describe.
CORV_TYPE(SceneViewController, engine::Behaviour);

// A null node gives an empty path. Siblings with equal names give equal paths, so a path need not
// identify one node.
std::string SceneSkinData::GetParName(const engine::Transform* node) {
    CORV_HOTFIX_HOOK(std::string, "__SceneSkinData__GetParName_Transform_String__Delegate", nullptr, node);
    if (!node) return {};
    std::string path = node->gameObject()->name();
    // Walks upwards and puts each parent in front: Door under House under Map grows from "Door" to
    // "House/Door" to "Map/House/Door".
    for (auto p = node->parent(); p; p = p->parent()) path = p->gameObject()->name() + "/" + path;
    return path;
}
