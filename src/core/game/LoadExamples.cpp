#include "core/game/LoadExamples.h"

#include "engine/Log.h"
#include "engine/object/TypeRegistry.h"
#include "engine/scene/SceneManager.h"

CORV_TYPE(LoadExamples, engine::Behaviour, engine::Method("LoadExample", &LoadExamples::LoadExample));

bool LoadExamples::LoadExample(const std::string& level) {
    if (engine::SceneManager::LoadScene(level)) return true;
    engine::LogError("LoadExample: no scene named \"" + level + "\"");
    return false;
}
