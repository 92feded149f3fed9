/*
 * Looks up the skin of a scene in two steps, first the festival by name, then the scene inside it.
 * Both searches are linear and exact, and the first match wins. The registrations below tie the
 * nested records to their field names so that the authored table can fill them.
 */
#include "world/scene/FestivaAlllData.h"

#include "engine/object/FieldCodec.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"

// The festival table is authored in the preloaded scene-model object, so every level is a field.
CORV_STRUCT(FestivalSceneSkinNameData, engine::Member("SceneName", &FestivalSceneSkinNameData::SceneName),
            engine::Member("SkinName", &FestivalSceneSkinNameData::SkinName));
// The count member is not registered: it is not authored data but is refreshed by the lookup.
CORV_STRUCT(FestivalData, engine::Member("FestivalName", &FestivalData::FestivalName),
            engine::Member("CurrentFestivalData", &FestivalData::CurrentFestivalData));
CORV_TYPE(FestivaAlllData, engine::Behaviour, engine::Field("AllDatas", &FestivaAlllData::AllDatas));

std::string FestivalData::GetSceneSkinName(const std::string& sceneName) {
    CORV_HOTFIX_HOOK(std::string, "__FestivalData__GetSceneSkinName_String_String__Delegate", this, sceneName);
    // This write is why the lookup isn't const and why the outer loop takes its entries by
    // non-const reference.
    count = static_cast<int32_t>(CurrentFestivalData.size());
    for (const FestivalSceneSkinNameData& d : CurrentFestivalData)
        if (d.SceneName == sceneName) return d.SkinName;
    return "";
}

std::string FestivaAlllData::GetSceneSkinName(const std::string& festivalName, const std::string& sceneName) {
    CORV_HOTFIX_HOOK(std::string, "__FestivaAlllData__GetSceneSkinName_String_String_String__Delegate", this,
                     festivalName, sceneName);
    // The search ends at the first festival of that name, even if it lacks the scene; a later
    // duplicate isn't tried.
    for (FestivalData& f : AllDatas)
        if (f.FestivalName == festivalName) return f.GetSceneSkinName(sceneName);
    return "";
}
