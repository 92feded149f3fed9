#include "world/scene/FestivaAlllData.h"

#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"

CORV_TYPE(FestivaAlllData, engine::Behaviour);

std::string FestivalData::GetSceneSkinName(const std::string& sceneName) {
    CORV_HOTFIX_HOOK(std::string, "__FestivalData__GetSceneSkinName_String_String__Delegate", this, sceneName);
    count = static_cast<int32_t>(CurrentFestivalData.size());
    for (const FestivalSceneSkinNameData& d : CurrentFestivalData)
        if (d.SceneName == sceneName) return d.SkinName;
    return "";
}

std::string FestivaAlllData::GetSceneSkinName(const std::string& festivalName, const std::string& sceneName) {
    CORV_HOTFIX_HOOK(std::string, "__FestivaAlllData__GetSceneSkinName_String_String_String__Delegate", this,
                     festivalName, sceneName);
    for (FestivalData& f : AllDatas)
        if (f.FestivalName == festivalName) return f.GetSceneSkinName(sceneName);
    return "";
}
