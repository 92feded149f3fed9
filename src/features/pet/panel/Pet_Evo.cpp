/*
 * Provides the evolution page that has a single preview. Most overrides pass straight to
 * Pet_EvoBase; what this class adds is its one widget, through Widgets, and the way that widget is
 * filled, in ShowPaths.
 */
#include "features/pet/panel/Pet_Evo.h"

#include "engine/Log.h"
#include "engine/object/TypeRegistry.h"
#include "features/pet/FeedOrEvoPetInfo.h"
#include "features/pet/panel/EvoSimple.h"
#include "hotfix/Hook.h"

CORV_TYPE(Pet_Evo, Pet_EvoBase, engine::Field("EvoOne", &Pet_Evo::EvoOne));

void Pet_Evo::InitGameObject() {
    CORV_HOTFIX_HOOK(void, "__Pet_Evo__InitGameObject_Void__Delegate", this);
    Pet_EvoBase::InitGameObject();
}

void Pet_Evo::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__Pet_Evo__InitLanguage_Void__Delegate", this);
    Pet_EvoBase::InitLanguage();
}

void Pet_Evo::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__Pet_Evo__InitUiEvents_Void__Delegate", this);
    Pet_EvoBase::InitUiEvents();
}

void Pet_Evo::OpenEvoInfo(const FeedOrEvoPetInfo* info) {
    CORV_HOTFIX_HOOK(void, "__Pet_Evo__OpenEvoInfo_FeedOrEvoPetInfo_Void__Delegate", this, info);
    Pet_EvoBase::OpenEvoInfo(info);
}

void Pet_Evo::RefreshGoldAndItem() {
    CORV_HOTFIX_HOOK(void, "__Pet_Evo__RefreshGoldAndItem_Void__Delegate", this);
    Pet_EvoBase::RefreshGoldAndItem();
}

void Pet_Evo::OnClickClose() {
    CORV_HOTFIX_HOOK(void, "__Pet_Evo__OnClickClose_Void__Delegate", this);
    Pet_EvoBase::OnClickClose();
}

std::vector<engine::Ref<EvoSimple>> Pet_Evo::Widgets() const {
    CORV_HOTFIX_HOOK(std::vector<engine::Ref<EvoSimple>>, "__Pet_Evo__Widgets_List__Delegate", this);
    // The list has one entry even when EvoOne is unset, so its size does not prove that the widget
    // exists.
    return {EvoOne};
}

void Pet_Evo::ShowPaths(const FeedOrEvoPetInfo* info) {
    CORV_HOTFIX_HOOK(void, "__Pet_Evo__ShowPaths_FeedOrEvoPetInfo_Void__Delegate", this, info);
    // The record is dereferenced below, so null ends here and the preview keeps what it showed.
    if (!info) return;
    if (!EvoOne) {
        engine::LogError("Pet_Evo: no preview widget");
        return;
    }
    // With a single preview, the index passed is always 0.
    EvoOne->SetEvoInfo(*info, 0);
}
