/*
 * Connects the role, guild, team and chat layers to the social feature by filling function hooks
 * which those layers call. Each hook that needs the chat or social data looks it up when it is
 * called and not when it is installed, so installing does not depend on those objects being there.
 * While the object is missing, a hook does nothing or returns a neutral answer.
 */
#include "features/social/SocialLinks.h"

#include <string>

#include "common/CorvEventFrame/PostUi.h"
#include "features/guild/GuildTaskHandlers.h"
#include "features/role/RoleHandlers.h"
#include "features/role/Pad_LookInfo.h"
#include "features/role/RoleLinks.h"
#include "features/social/CServicesChat.h"
#include "features/social/CardMail.h"
#include "features/social/ChatData.h"
#include "ui/MainGuiEvents.h"
#include "ui/PadDataManager.h"
#include "features/team/Pad_TeamData.h"
#include "features/social/SocialData.h"
#include "features/social/CServicesRelation.h"
#include "features/social/ToolKingdomHorn.h"
#include "ui/UIToolTipManager.h"

namespace {
// Another player's base record, asked for by a From code, opens the main screen's view of it.
template <class Event>
void PostPlayer(Event event, const Com::Message::BasePlayerMsg& player) {
    PostUi(event, player);
}
constexpr auto kShowOperatePanel = MainGuiEvents::ShowOperatePanel;
constexpr auto kUpdateOtherPlayerHp = MainGuiEvents::UpdateOtherPlayerHp;
// These two wrappers fix the event, which leaves a function of the player record alone, the shape
// SetReceiver takes below.
void ShowOtherPlayerBox(const Com::Message::BasePlayerMsg& p) { PostPlayer(kUpdateOtherPlayerHp, p); }
void ShowOperatePanel(const Com::Message::BasePlayerMsg& p) { PostPlayer(kShowOperatePanel, p); }
}  // namespace

// Has to run before the other layers use their hooks; an assignment here replaces whatever the
// hook held before.
void InstallSocialLinks() {
    CardMail::InstallCardMailLinks();
    // Hands out the address of the flag itself, so the caller can both read and change it. The
    // result is null without social data, and it is good only as long as that object lives.
    Pad_LookInfo::ReturnToFriendPanel = []() -> bool* {
        SocialData* social = PadDataManager::Get<SocialData>("_socialData");
        return social ? &social->NeedReturnToFriendPanel : nullptr;
    };
    using NetSocket::Handler::SSelectBasePlayerInfoHandler;
    // The code given with a request picks what happens to the reply: 100 updates the other
    // player's box, 101 opens a stranger chat straight on the social data, 102 and 104 both open
    // the operate panel.
    SSelectBasePlayerInfoHandler::SetReceiver(100, &ShowOtherPlayerBox);
    SSelectBasePlayerInfoHandler::SetReceiver(101, [](const Com::Message::BasePlayerMsg& p) {
        if (SocialData* social = PadDataManager::Get<SocialData>("_socialData")) social->OpenStrangerChatByID(p);
    });
    SSelectBasePlayerInfoHandler::SetReceiver(102, &ShowOperatePanel);
    SSelectBasePlayerInfoHandler::SetReceiver(104, &ShowOperatePanel);
    RoleLinks::links().chatSendMsg = [](int32_t type, const std::string& text, bool toServer, bool isLink) {
        if (ChatData* chat = PadDataManager::Get<ChatData>("chatData")) chat->SendMsg(type, text, toServer, isLink);
    };
    auto& guild = NetSocket::Handler::GuildTasks::links();
    // A reference to the shared link table: the assignments below must land in it, not in a copy.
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
        // Missing social data counts as "not a friend"; the test on the left also keeps the call
        // off a null pointer.
        return social && social->CheckIsFriend(playerId);
    };
    Pad_TeamData::SendRelationAddFriend = [](const std::string& name) { CServicesRelation::SendRelationAddFriend(name); };
    Pad_TeamData::ClearTeamChat = [] {
        if (ChatData* chat = PadDataManager::Get<ChatData>("chatData")) chat->_message_Team.clear();
    };
    // Horn lines go to the tip manager's banner.
    ChatData::ShowHorn = [](int chatid, const std::string& name, const std::string& content) {
        UIToolTipManager* tips = UIToolTipManager::Instance();
        if (!tips || !tips->ToolKingdomHorn) return;
        // The slot holds a more general type, so the cast checks it. An object of another type
        // gives null and the line is dropped.
        if (auto* horn = dynamic_cast<ToolKingdomHorn*>(tips->ToolKingdomHorn.get())) horn->Show(chatid, name, content);
    };
}
