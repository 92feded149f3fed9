// The hooks the login and role screens provide: their tips, the wait and enter buttons, the
// role step's panel parent, and the head pictures.
#include "features/login/LoginLinks.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/GameTexts.h"
#include "core/data/GameDataManager.h"
#include "session/LoginSession.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "features/login/CharacterBuilder.h"
#include "features/login/CharbuilderManager.h"
#include "features/login/HeadControl.h"
#include "features/login/HeadData.h"
#include "features/login/LoginPanel.h"
#include "features/role/RoleInfo.h"
#include "hotfix/GeneralPadManager.h"
#include "net/NetworkManager.h"
#include "net/UpkeepHandlers.h"
#include "platform/settings/Pad_SystemSetData.h"
#include "resources/ResourceHooks.h"
#include "ui/GUIManager.h"
#include "world/entity/PlayerManager.h"

void InstallLoginLinks() {
    NetSocket::NetworkManager::links().showLoginFailTip = [] {
        const std::string text = common::GameTexts::Language("logintips", "loginfail");
        if (LoginPanel* panel = LoginPanel::Instance()) {
            panel->ShowTips(text);
            return true;
        }
        // The role screen connects afresh when its link is gone (enter, create, delete); a
        // refused connect there is told in its tip, as a server error falls back to it.
        if (CharacterBuilder* builder = CharacterBuilder::instance()) {
            builder->SetTips(text);
            return true;
        }
        return false;
    };
    NetSocket::Handler::Upkeep::links().showLoginTip = [](const std::string& text) {
        LoginPanel* panel = LoginPanel::Instance();
        if (!panel) return false;
        panel->ShowTips(text);
        return true;
    };
    NetSocket::Handler::Upkeep::links().showRoleBuilderTip = [](const std::string& text) {
        CharacterBuilder* builder = CharacterBuilder::instance();
        if (!builder) return false;
        builder->SetTips(text);
        return true;
    };
    resources::links().showLoginWait = [] {
        if (LoginPanel* p = LoginPanel::Instance()) p->ShowWait();
    };
    resources::links().roleEnterButton = [](bool ready) {
        CharacterBuilder* cb = CharacterBuilder::instance();
        if (!cb) return;
        if (cb->enterBtn) cb->enterBtn->SetActive(ready);
        if (cb->loadCharLable) cb->loadCharLable->SetActive(!ready);
    };
    // Panels loaded from bundles in the role step go under the panel parent of its UI manager:
    // the map's UI root the role scene hands over, else the one found by name.
    ILH::GeneralPadManager::RoleStepUIRoot = []() -> engine::Ref<engine::Transform> {
        CharbuilderManager* manager = CharbuilderManager::Instance();
        if (!manager) return {};
        engine::Ref<engine::GameObject> root = manager->GetMapObj("UI Root");
        if (!root || !root->GetComponent<GUIManager>()) root = engine::FindObject("UI Root");
        engine::Ref<GUIManager> ui = root ? root->GetComponent<GUIManager>() : engine::Ref<GUIManager>();
        return ui ? ui->UIParent : engine::Ref<engine::Transform>();
    };
    // Head controls draw uploaded pictures from the game data's head store.
    HeadControl::HeadPicture = [](int64_t playerid) -> const std::vector<uint8_t>* {
        return GameDataManager::headData ? GameDataManager::headData->GetHeadData(playerid) : nullptr;
    };
    // Head pictures are kept by global player id: local ids take the entered server's number.
    HeadData::CurrentServer = [] { return int32_t(LoginSession::sid); };
    Pad_SystemSetData::links().removeCustomHeadPicture = [] {
        if (PlayerManager::characterInfo && GameDataManager::headData)
            GameDataManager::headData->RemoveHeadData(PlayerManager::characterInfo->playerid);
    };
}
