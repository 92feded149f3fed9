#include "resources/downloads/LoadResPanelState.h"

#include "resources/ResourceHooks.h"

void LoadResPanelState::ShowPad(bool show) {
    if (auto& f = resources::links().showResourcePanel) f(show);
}

void LoadResPanelState::ShowMapName(const std::string& prompt, int mapID) {
    if (auto& f = resources::links().resourcePanelShowMapName) f(prompt, mapID);
}

void LoadResPanelState::AddDependences(const std::vector<std::string>& list) {
    if (auto& f = resources::links().resourcePanelAddDependences) f(list);
}

void LoadResPanelState::ShowIcon() {
    if (auto& f = resources::links().resourcePanelOpenIcon) f();
}

void LoadResPanelState::ClosePad() {
    if (auto& f = resources::links().resourcePanelClose) f();
}
