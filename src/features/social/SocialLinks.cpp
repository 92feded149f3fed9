#include "features/social/SocialLinks.h"

#include <string>

#include "features/role/RoleLinks.h"
#include "features/social/ChatData.h"
#include "ui/PadDataManager.h"

void InstallSocialLinks() {
    RoleLinks::links().chatSendMsg = [](int32_t type, const std::string& text, bool toServer, bool isLink) {
        if (ChatData* chat = PadDataManager::Get<ChatData>("chatData")) chat->SendMsg(type, text, toServer, isLink);
    };
}
