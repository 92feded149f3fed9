#pragma once
// Server-message handlers of relations, chat and mail: each parses its message on the receive thread; the
// feature data object applies it on the main thread.
#include <span>
#include <string>
#include <string_view>
#include <functional>
#include <vector>

#include "net/MessageHandler.h"
#include "protocol/proto/social.pb.h"

struct T_base_message;

namespace NetSocket::Handler {

class SBiaoqingHandler : public MessageHandlerOf<Com::Message::S_SEND_BIAOQING> {
public:
    void action() override;
};

class SGetPhotoInfoHandler : public MessageHandlerOf<Com::Message::S_ASK_PHOTO_INFO> {
public:
    void action() override;
};

class SGetPhotoIdHandler : public MessageHandlerOf<Com::Message::S_CHOOSE_PHOTO> {
public:
    void action() override;
};

class SSendChatHandler : public MessageHandlerOf<Com::Message::S_SEND_CHAT> {
public:
    void action() override;
};

class SSendBubbleWearHandler : public MessageHandlerOf<Com::Message::S_BUBBLE_WEAR> {
public:
    void action() override;
};

class SSynBubbleWearHandler : public MessageHandlerOf<Com::Message::S_SYN_BUBBLE_USE> {
public:
    void action() override;
};

class SActiveMemesHandler : public MessageHandlerOf<Com::Message::S_ACTIVE_MEMES> {
public:
    void action() override;
};

class SGetInboxPageHandler : public MessageHandlerOf<Com::Message::S_GET_INBOX_PAGE_LIST> {
public:
    void action() override;
};

class SDelMailByIdHandler : public MessageHandlerOf<Com::Message::S_DELETE_MAIL_BY_IDS> {
public:
    void action() override;
};

class SNoticeHaveNewMailHandler : public MessageHandlerOf<Com::Message::S_NOTICE_HAVE_NEW_MAIL> {
public:
    void action() override;
};

class SSynInboxUpdateHandler : public MessageHandlerOf<Com::Message::S_SYN_INBOX_UPDATE> {
public:
    void action() override;
};

class SWorldNoticeInfoHandler : public MessageHandlerOf<Com::Message::S_WORLD_NOTICE_INFO> {
public:
    void action() override;
    // A notice made on this client (the timed local notices) instead of a parsed one.
    void SetMessage(const Com::Message::S_WORLD_NOTICE_INFO& msg);
    // One parameter piece (its comma fields in values); false drops the notice.
    bool ProcessMessageInfoOneParam(const std::string& par, const std::vector<std::string>& values,
                                    const std::string& messsage);
    void ProcessMessageInfoStrMsg(const T_base_message& messageInfo, const std::string& strMsg);
    std::string GetContext(const T_base_message& messageInfo, const std::string& strMsg);

    bool flag[5] = {false, false, false, false, false};
    std::string strMsg;
    std::vector<std::string> strsplite;
    int bossMapId = 0, bossPosx = 0, bossPosy = 0;

    // The pet's help attribute text of notice 114 (the pet layer sits above this one).
    static inline std::function<std::string(int baseId, int zzLevel)> GetHelpPetAtt;

    // A kill report's monster AI action for the scripts: actionID is the action's number, killInfo
    // starts with the monster's fighter id (up to its first ","). A number that does not parse is
    // logged and does nothing.
    void PrecessMonsterKillData(const std::string& actionID, const std::string& killInfo);
    // The monster manager's AI action (the world layer sits above this one).
    static inline std::function<void(int32_t actionId, const std::string& fighterId)> HandleMonsterAIAction;

private:
    const std::string& Data(int index) const;
};

class SSystemPromptInfoHandler : public MessageHandlerOf<Com::Message::S_SYSTEM_PROMPT_INFO> {
public:
    void action() override;
    // Prompt 7 names a friend whose friendship is now mutual.
    void BeFriendRes();
    // The prompt text with each comma-separated value in place of the next "%s".
    static std::string FillPrompt(std::string_view text, std::string_view values);
};

class SRelationGetListHandler : public MessageHandlerOf<Com::Message::S_RELATION_GET_LIST> {
public:
    void action() override;
};

class SRelationDeleteHandler : public MessageHandlerOf<Com::Message::S_RELATION_DELETE> {
public:
    void action() override;
};

class SRelationSynAddHandler : public MessageHandlerOf<Com::Message::S_RELATION_SYN_ADD> {
public:
    void action() override;
};

class SRelationRecommendFriendHandler : public MessageHandlerOf<Com::Message::S_RELATION_RECOMMEND_FRIEND> {
public:
    void action() override;
};

class SRelationNoticeAddHandler : public MessageHandlerOf<Com::Message::S_RELATION_NOTICE_ADD> {
public:
    void action() override;
};

class SRelationChatHandler : public MessageHandlerOf<Com::Message::S_RELATION_CHAT> {
public:
    void action() override;
};

class SRelationSearchHandler : public MessageHandlerOf<Com::Message::S_RELATION_FRIEND_SEARCH> {
public:
    void action() override;
};

class SRelationDeleteContactHandler : public MessageHandlerOf<Com::Message::S_DELETE_CONTACT> {
public:
    void action() override;
};

class SGiveFlowerBackHandler : public MessageHandlerOf<Com::Message::S_RELATION_LOVE> {
public:
    void action() override;
};

// The registry entries of this family (id, handler class, factory).
std::span<const HandlerEntry> SocialHandlerEntries();

}  // namespace NetSocket::Handler
