#include "features/social/SocialLinks.h"

#include <string>

#include "features/guild/GuildTaskHandlers.h"
#include "features/role/RoleLinks.h"
#include "features/social/CServicesChat.h"
#include "features/social/ChatData.h"
#include "ui/PadDataManager.h"
#include "features/team/Pad_TeamData.h"
#include "features/social/SocialData.h"
#include "features/social/CServicesRelation.h"

void InstallSocialLinks() {
    RoleLinks::links().chatSendMsg = [](int32_t type, const std::string& text, bool toServer, bool isLink) {
        if (ChatData* chat = PadDataManager::Get<ChatData>("chatData")) chat->SendMsg(type, text, toServer, isLink);
    };
    auto& guild = NetSocket::Handler::GuildTasks::links();
    guild.clearClanChat = [] {
        if (ChatData* chat = PadDataManager::Get<ChatData>("chatData")) chat->_message_Clan.clear();
    };
    guild.sendChat = [](int32_t type, const std::string& text, int32_t isLink, int32_t receiver, int32_t costType,
                        int32_t chatId, int32_t cross) {
        CServicesChat::SendChat(type, text, isLink, receiver, costType, chatId, cross);
    };
    // The team reads the friend list, asks for the leader's friendship and empties its channel.
    Pad_TeamData::CheckIsFriend = [](int32_t playerId) {
        SocialData* social = PadDataManager::Get<SocialData>("_socialData");
        return social && social->CheckIsFriend(playerId);
    };
    Pad_TeamData::SendRelationAddFriend = [](const std::string& name) { CServicesRelation::SendRelationAddFriend(name); };
    Pad_TeamData::ClearTeamChat = [] {
        if (ChatData* chat = PadDataManager::Get<ChatData>("chatData")) chat->_message_Team.clear();
    };
}
