/*
 * Forwards static panel calls to callables held in resources::links(), so the download code can
 * drive the view without including it. Each call passes its arguments on unchanged and keeps no
 * state here.
 */
#include "resources/downloads/LoadResPanelState.h"

#include "hotfix/Hook.h"
#include "resources/ResourceHooks.h"

void LoadResPanelState::ShowPad(bool show) {
    CORV_HOTFIX_HOOK(void, "__LoadResPanelState__ShowPad_Boolean_Void__Delegate", nullptr, show);
    // The link is looked up on every call, so a callable set or cleared later takes effect at the
    // next one. The test matters because calling an empty std::function throws.
    if (auto& f = resources::links().showResourcePanel) f(show);
}

void LoadResPanelState::ShowMapName(const std::string& prompt, int mapID) {
    CORV_HOTFIX_HOOK(void, "__LoadResPanelState__ShowMapName_String_Int32_Void__Delegate", nullptr, prompt, mapID);
    if (auto& f = resources::links().resourcePanelShowMapName) f(prompt, mapID);
}

void LoadResPanelState::AddDependences(const std::vector<std::string>& list) {
    CORV_HOTFIX_HOOK(void, "__LoadResPanelState__AddDependences_List_Void__Delegate", nullptr, list);
    if (auto& f = resources::links().resourcePanelAddDependences) f(list);
}

void LoadResPanelState::ShowIcon() {
    CORV_HOTFIX_HOOK(void, "__LoadResPanelState__ShowIcon_Void__Delegate", nullptr);
    if (auto& f = resources::links().resourcePanelOpenIcon) f();
}

void LoadResPanelState::ClosePad() {
    CORV_HOTFIX_HOOK(void, "__LoadResPanelState__ClosePad_Void__Delegate", nullptr);
    if (auto& f = resources::links().resourcePanelClose) f();
}
