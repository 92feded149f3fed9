// The section update reaches the resource panel, which may still be loading.
#include "resources/panel/ResPanelLinks.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "resources/ResourceHooks.h"
#include "resources/panel/Pad_LoadResPanel.h"

void InstallResPanelLinks() {
    // The panel may still be loading when the section update calls: the call waits for its start.
    resources::links().resourcePanelOpenIcon = [] { Pad_LoadResPanel::WithPanel([](Pad_LoadResPanel& p) { p.OpenIcon(); }); };
    resources::links().resourcePanelShowMapName = [](const std::string& prompt, int mapId) {
        Pad_LoadResPanel::WithPanel([prompt, mapId](Pad_LoadResPanel& p) { p.ShowMapName_DownLoad(prompt, mapId); });
    };
    resources::links().resourcePanelAddDependences = [](const std::vector<std::string>& list) {
        Pad_LoadResPanel::WithPanel([list](Pad_LoadResPanel& p) { p.addResDependences(list); });
    };
    // Only a panel that is there is closed: a queued close would hide it again when it next opens.
    resources::links().resourcePanelClose = [] {
        if (Pad_LoadResPanel* p = Pad_LoadResPanel::Instance()) {
            p->ClosePanel();
            p->closeThisPanel();
        }
    };
}
