/*
 * Hands the requested name straight to the scene manager and turns a refused load into a logged
 * error and a false result, so the button's caller needs no check beforehand.
 */
#include "core/game/LoadExamples.h"

#include "engine/Log.h"
#include "engine/object/TypeRegistry.h"
#include "engine/scene/SceneManager.h"
#include "hotfix/Hook.h"

CORV_TYPE(LoadExamples, engine::Behaviour, engine::Method("LoadExample", &LoadExamples::LoadExample));

bool LoadExamples::LoadExample(const std::string& level) {
    CORV_HOTFIX_HOOK(bool, "__LoadExamples__LoadExample_String_Boolean__Delegate", this, level);
    if (engine::SceneManager::LoadScene(level)) return true;
    engine::LogError("LoadExample: no scene named \"" + level + "\"");
    return false;
}
