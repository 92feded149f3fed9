// The hooks the system settings provide to the connection: automatic selling and the settings
// applied on entry; and the developer-key switch to the config-difference tool.
#include "platform/settings/SettingsLinks.h"

#include "config/ConfigDiff.h"
#include "net/NetworkManager.h"
#include "net/UpkeepHandlers.h"
#include "platform/SystemSettingController.h"
#include "platform/settings/Pad_SystemSetData.h"

void InstallSettingsLinks() {
    NetSocket::Handler::Upkeep::links().autoSellOn = [] { return Pad_SystemSetData::Instance().AutoSell; };
    NetSocket::Handler::Upkeep::links().checkSell = [] { Pad_SystemSetData::Instance().CheckSell(); };
    NetSocket::NetworkManager::links().initSystemSet = [](bool force) {
        Pad_SystemSetData::Instance().InitSystemSet(force, true);
    };
    CheckDiffRes::keysEnabled = [] { return SystemSettingController::DebugKeys; };
}
