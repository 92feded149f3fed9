/*
 * Passes panel requests to the linked view, adding small decisions of its own: map names are
 * filtered by the awaited key, and the icon depends on the background download.
 */
#include "resources/downloads/Pad_LoadResPanel.h"

#include "resources/ResourceHooks.h"
#include "resources/downloads/BackGroundDownLoad.h"

void Pad_LoadResPanel::ShowPad(bool show) {
    if (auto& f = resources::links().showResourcePanel) f(show);
}

void Pad_LoadResPanel::ShowMapName_DownLoad(const std::string& prompt, int mapID) {
    if (currentDownLoadKey.find("land") == std::string::npos) return;
    if (auto& f = resources::links().resourcePanelShowMapName) f(prompt, mapID);
}

void Pad_LoadResPanel::addResDependences(const std::vector<std::string>& list) {
    // Stored before the link is tested, so the list is kept even when no view is linked.
    lastDependences = list;
    if (auto& f = resources::links().resourcePanelAddDependences) f(list);
}

void Pad_LoadResPanel::OpenIcon() {
    BackGroundDownLoad* bg = BackGroundDownLoad::Instance();
    // With no background download, or a completed one, the panel is hidden instead of showing its
    // icon.
    if (!bg || bg->UpdateCompleted()) {
        ShowPad(false);
        return;
    }
    if (auto& f = resources::links().resourcePanelOpenIcon) f();
}
