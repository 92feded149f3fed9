#include "app/LoginInputVerbs.h"

#include <charconv>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/game/GameStepManager.h"
#include "core/system/SystemManager.h"
#include "engine/input/InputCommands.h"
#include "engine/input/InputConditions.h"
#include "features/login/CharacterBuilder.h"
#include "features/login/LoginPanel.h"
#include "net/NetworkManager.h"
#include "net/NetworkState.h"

namespace app {
namespace {

bool ParseInt(const std::string& text, int& out) {
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && p == text.data() + text.size();
}

bool Server(const std::vector<std::string>& args, std::string* error) {
    nlohmann::json entry;
    if (args.size() == 2) {
        int no = 0;
        if (!ParseInt(args[1], no)) {
            *error = "login server: '" + args[1] + "' is not a server number";
            return false;
        }
        entry = SystemManager::GetServerData(no);
        if (entry.is_null()) {
            *error = "login server: no server " + args[1] + " in the last login reply";
            return false;
        }
    } else {
        entry = SystemManager::GetServerByType(LoginPanel::LastLoginKey());
        if (entry.is_null()) {
            *error = "login server: the last login reply lists no server";
            return false;
        }
    }
    SystemManager::EnterServer(entry);
    return true;
}

bool Role(const std::vector<std::string>& args, std::string* error) {
    int index = -1;
    SystemManager* sm = SystemManager::instance;
    if (args.size() != 2 || !ParseInt(args[1], index) || index < 0) {
        *error = "use: login role INDEX";
        return false;
    }
    if (!sm || size_t(index) >= sm->mCharList.size()) {
        *error = "login role: no role at index " + args[1];
        return false;
    }
    if (CharacterBuilder* cb = CharacterBuilder::instance()) {
        if (!cb->SelectSlot(uint32_t(index))) {
            *error = "login role: the role screen has no slot " + args[1];
            return false;
        }
    } else {
        sm->selectIndex = uint32_t(index);
        sm->cid = sm->mCharList[size_t(index)].cid;
        sm->selChaCamp = sm->mCharList[size_t(index)].camp;
    }
    return true;
}

bool Enter(const std::vector<std::string>& args, std::string* error) {
    (void)args;
    if (CharacterBuilder* cb = CharacterBuilder::instance()) {
        cb->OnClickEnter(true);
        return true;
    }
    SystemManager* sm = SystemManager::instance;
    GameStepManager* steps = GameStepManager::Current();
    if (!sm || !steps || !sm->IsLogined) {
        *error = "login enter: the game server has not accepted the login";
        return false;
    }
    steps->ChangeGameStep(eGameStep::Map);
    return true;
}

bool Join(std::string* error) {
    SystemManager* sm = SystemManager::instance;
    if (!sm || sm->cid == 0) {
        *error = "login join: no role chosen";
        return false;
    }
    sm->DoJoinGame();
    return true;
}

bool Login(const std::vector<std::string>& args, std::string* error) {
    if (!args.empty() && args[0] == "server" && args.size() <= 2) return Server(args, error);
    if (!args.empty() && args[0] == "role") return Role(args, error);
    if (args.size() == 1 && args[0] == "enter") return Enter(args, error);
    if (args.size() == 1 && args[0] == "join") return Join(error);
    *error = "use: login server [SERVERNO], login role INDEX, login enter or login join";
    return false;
}

const bool kRegistered = (LoginInputVerbs::Register(), true);

}  // namespace

void LoginInputVerbs::Register() {
    engine::InputCommands::Register("login", Login);
    engine::InputConditions::Register("state", [](const std::vector<std::string>& args, std::string* error) {
        if (args.size() != 1) {
            *error = "use: state NAME";
            return false;
        }
        const GameStepManager* steps = GameStepManager::Current();
        return steps && ToString(steps->CurGameStepState) == args[0];
    });
    // The game link's state by its name (Connectted, Reconnecting, ...).
    engine::InputConditions::Register("link", [](const std::vector<std::string>& args, std::string* error) {
        if (args.size() != 1) {
            *error = "use: link STATE";
            return false;
        }
        const NetSocket::NetworkManager* nm = NetSocket::NetworkManager::Instance();
        return nm && NetSocket::NetworkStateName(nm->CurNetworkState) == args[0];
    });
}

}  // namespace app
