/*
 * Fills one preview widget for each evolution path and passes opening, set-up, refresh and closing
 * on to the base page, each behind a hook of this class. The base calls back into ShowPaths as the
 * last step of OpenEvoInfo.
 */
#include "features/pet/panel/Pet_EvoTwo.h"

#include "engine/Log.h"
#include "engine/object/TypeRegistry.h"
#include "features/pet/FeedOrEvoPetInfo.h"
#include "features/pet/panel/EvoSimple.h"
#include "hotfix/Hook.h"

CORV_TYPE(Pet_EvoTwo, Pet_EvoBase, engine::Field("Evos", &Pet_EvoTwo::Evos));

void Pet_EvoTwo::InitGameObject() {
    CORV_HOTFIX_HOOK(void, "__Pet_EvoTwo__InitGameObject_Void__Delegate", this);
    Pet_EvoBase::InitGameObject();
}

void Pet_EvoTwo::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__Pet_EvoTwo__InitLanguage_Void__Delegate", this);
    Pet_EvoBase::InitLanguage();
}

void Pet_EvoTwo::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__Pet_EvoTwo__InitUiEvents_Void__Delegate", this);
    Pet_EvoBase::InitUiEvents();
}

void Pet_EvoTwo::OpenEvoInfo(const FeedOrEvoPetInfo* info) {
    CORV_HOTFIX_HOOK(void, "__Pet_EvoTwo__OpenEvoInfo_FeedOrEvoPetInfo_Void__Delegate", this, info);
    Pet_EvoBase::OpenEvoInfo(info);
}

void Pet_EvoTwo::RefreshGoldAndItem() {
    CORV_HOTFIX_HOOK(void, "__Pet_EvoTwo__RefreshGoldAndItem_Void__Delegate", this);
    Pet_EvoBase::RefreshGoldAndItem();
}

void Pet_EvoTwo::OnClickClose() {
    CORV_HOTFIX_HOOK(void, "__Pet_EvoTwo__OnClickClose_Void__Delegate", this);
    Pet_EvoBase::OnClickClose();
}

void Pet_EvoTwo::ShowPaths(const FeedOrEvoPetInfo* info) {
    CORV_HOTFIX_HOOK(void, "__Pet_EvoTwo__ShowPaths_FeedOrEvoPetInfo_Void__Delegate", this, info);
    // Null info, or a pet without IsTwoEvoBg, leaves the widgets as they are.
    if (!info || !info->IsTwoEvoBg) return;
    for (size_t i = 0; i < info->EvoDetials.size(); ++i) {
        // With three paths and two widgets, index 2 is logged and skipped; an empty entry at index
        // 0 is skipped as well, and index 1 is still filled.
        if (i >= Evos.size() || !Evos[i]) {
            engine::LogErrorF("Pet_EvoTwo: no preview widget for path {} of pet {}", i, info->Id);
            continue;
        }
        Evos[i]->SetEvoInfo(*info, int32_t(i));
    }
}
