#pragma once
// The relations data object: friends, blacklist, enemies, friend requests, recommendations,
// search results and recent contacts as the server reports them, the private chats and their
// record files, and the relation requests.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ui/PadData_base.h"

#include "features/social/ChatDataSaver.h"
#include "features/social/TalkData.h"
#include "hotfix/Hook.h"

namespace Com::Message {
class BasePlayerMsg;
class PlayerRelationMsg;
class S_RELATION_GET_LIST;
class S_RELATION_SYN_ADD;
class S_RELATION_DELETE;
class S_RELATION_RECOMMEND_FRIEND;
class S_RELATION_NOTICE_ADD;
class S_RELATION_FRIEND_SEARCH;
class S_RELATION_CHAT;
class S_DELETE_CONTACT;
}
namespace engine {
class GameObject;
}

// One other player as the relation lists see him. The lists share these records: a recent
// contact and the same player's friend entry are one object, so an unread mark set through one
// list shows in the other.
struct msg_buddy {
    uint32_t fcid = 0;  // role id: the key of every list, chat record and request
    bool havecustomhead = false;
    int32_t headicon = 0;
    int32_t headframe = 0;
    uint32_t lvl = 0;
    uint32_t flvl = 0;
    uint32_t fexp = 0;
    uint32_t carr = 0;
    uint32_t carrlvl = 0;
    std::string name;
    uint32_t sex = 0;
    uint32_t camp = 0;
    uint32_t kcnt = 0;
    uint32_t combpt = 0;
    int32_t love = 0;
    int32_t flag = -1;  // the server's relation flag (1: flowers may be given); -1 until it says
    int32_t hatred = 0;
    int32_t warId = 0;
    uint32_t type = 0;    // SocialData::BuddyType
    int32_t online = -1;  // 1 online, 0 offline, -1 not reported
    int32_t timeStamp = 0;  // last contact, server seconds
    bool red = false;       // unread private lines, or a new friend request
    engine::GameObject* thisTrs = nullptr;  // never set; kept for scripts
    int32_t TeamNum = 0;
    int32_t Power = 0;
    int32_t AddTime = 0;  // when the relation was made, server seconds
    std::string GuildName;
    int64_t onlineTime = 0;  // a guild member's last online time, milliseconds
    int32_t clanPosition = 0;
    std::string UserName;  // account name, sent along with a friend chat

    // Whole days since the relation was made.
    int32_t GetMakeFriendTime() const;
    // Builders: from a relation entry (its relation fields; the last contact is the caller's),
    // from a bare player record.
    static std::shared_ptr<msg_buddy> FromRelation(const Com::Message::PlayerRelationMsg& r);
    static std::shared_ptr<msg_buddy> FromPlayer(const Com::Message::BasePlayerMsg& p);
};
using BuddyPtr = std::shared_ptr<msg_buddy>;
using BuddyList = std::vector<BuddyPtr>;

// One button of the operate panel: its label, what it does (the panel hides itself first),
// the player it is about, 1 for the highlighted style, and an optional hook that enables or
// greys the made button.
struct OperateData {
    std::string BtnLab;
    std::function<void()> DoAction;
    msg_buddy Buddy;
    uint32_t typeIndex = 0;
    std::function<void(engine::GameObject&, const msg_buddy&)> showAction;
};

class SocialData : public PadData_base {
public:
    SocialData(std::string padName, std::string padMemu) : PadData_base(std::move(padName), std::move(padMemu)) {}

    // Server relation types (msg_buddy::type, the Type of relation requests and deletes).
    enum BuddyType : uint32_t { BecomeFriend = 0, Friend = 1, BadFriend = 2, Enemy = 4, Apply = 5 };
    // Local list selectors (they differ from the server types for blacklist and enemies).
    static constexpr int kFriendList = 1, kEnemyList = 2, kBlackList = 3, kRecommendList = 4, kApplyList = 5,
                         kRecentList = 8;

    // ---- queries
    // The list of a selector (1 friends, 2 enemies, 3 blacklist, 5 requests, 8 recent contacts),
    // sorted in place first, itself; null for any other selector.
    BuddyList* getBuddyList(int type);
    BuddyList GetOnlineFriends() const;
    BuddyList& getBecomeBuddyList() {
        CORV_HOTFIX_HOOK(BuddyList&, "__SocialData__getBecomeBuddyList_List__Delegate", this);
        return becomeBuddy_list;
    }
    int getBuddyCnt(uint32_t type) const;
    int getOLBuddyCnt(uint32_t type) const;
    bool isBuddyInList(uint32_t type, uint32_t fcid) const;
    BuddyList removeDuplicateFriend(const BuddyList& arr) const;
    bool CheckIsFriend(uint32_t id) const;
    bool IsBadFriend(uint32_t id) const;
    int32_t CheckFriendFlag(uint32_t id) const;
    // The first record of the id among friends, enemies, requests and blacklist, or null.
    BuddyPtr GetBuddyBy(uint32_t id) const;
    static bool changeOnlineToBool(int online) {
        CORV_HOTFIX_HOOK(bool, "__SocialData__changeOnlineToBool_Int32_Boolean__Delegate", nullptr, online);
        return online > 0;
    }
    static int changeOnlineToInt(bool online) {
        CORV_HOTFIX_HOOK(int, "__SocialData__changeOnlineToInt_Boolean_Int32__Delegate", nullptr, online);
        return online ? 1 : 0;
    }
    // Marks the requests of playerid (-1: none) with isRed; true while any request waits.
    bool CheckApplyList(int playerid, bool isRed);
    // The main screen's social red dot: an unread contact, a waiting request or mail to read.
    bool CheckFriendRed();

    // ---- requests (the lists change only when the server answers)
    // A friend request (type 1) waits out the add-friend lock.
    void add_buddy(uint32_t fcid, uint32_t type);
    void rmv_buddy(uint32_t fcid, uint32_t type);
    void AgreeAllAsk();
    void AddFriendFromRecommend(int id);
    void GetRecommedBuddy();
    void AddOtherToFriend();

    // ---- local changes
    void rmvBuddy(uint32_t fcid, uint32_t type);
    void RefuseAllAsk();
    void RemoveApplyList(uint32_t fcid);
    void ClearReqList();
    void UpdateFriendLove(int love, int fcid);

    // ---- server updates (each posts what the panels redraw from: 39311 UpdateFriendPanel (int 1),
    // 39303 UpdateAddFriendPanel (BuddyList, bool search, bool recommend), 39307 UpdateTalk
    // (int other id, TalkData), 39190 the main screen's social notice (int 1))
    void OnGetAllFriends(const Com::Message::S_RELATION_GET_LIST& msg);
    void OnAddFriends(const Com::Message::S_RELATION_SYN_ADD& msg);
    void OnRelationDelete(const Com::Message::S_RELATION_DELETE& msg);
    void OnGetRecommendFriend(const Com::Message::S_RELATION_RECOMMEND_FRIEND& msg);
    void OnOtherAddMe(const Com::Message::S_RELATION_NOTICE_ADD& msg);
    void SearchFriendsList(const Com::Message::S_RELATION_FRIEND_SEARCH& msg);
    void DeleteContact(const Com::Message::S_DELETE_CONTACT& msg);

    // ---- friend notices
    void OnOtherAddMeShow();
    void CloseSystemTip();

    // ---- private chats
    // Records one private line (the server's 8713, or a local echo) and announces it.
    void SaveChatData(const Com::Message::S_RELATION_CHAT& chat);
    // A friend chat sent as it is / through the content check (refused for a blacklisted player).
    void SendTalkMsg(const std::string& content, int playerid);
    void SendTalkMsg2(const std::string& content, int playerid, const std::string& username,
                      const std::string& playername);
    // Records a line locally without sending it: from the buddy, or the player's own without one.
    void SendMsg(const std::string& content, int receiveid, const msg_buddy* buddy);
    std::optional<::SaveChatData> GetChatData(const std::string& key);
    void DeleteChatData(const std::string& key);
    int GetSaveChatTime(int id) const;
    // Puts a player at the head of the recent contacts (from the relation lists, else the given
    // stranger), or refreshes his entry's time and unread mark and keeps the list oldest first.
    void UpdateCurrentList(uint32_t playerid, bool isOther, BuddyPtr stranger);
    void RemoveCurrentList(uint32_t playerid);
    // Marks the contacts of playerid (-1: none) with isRed; true while any contact is unread.
    bool CheckCurrentList(int playerid, bool isRed);
    // The conversation key of the running role with another player: "<own cid>_<other>".
    static std::string ChatKey(int64_t other);

    // Set by the layers above: the team's invitation panel rebuilds its friend tab when it is
    // showing; the main screen brings its private-chat notice into view.
    static inline std::function<void()> RefreshInviteFriends;
    static inline std::function<void(bool)> ShowOtherChat;

    // ---- state
    BuddyList buddy_friend_list;
    BuddyList buddy_badFriend_list;
    BuddyList buddy_enemy_list;
    BuddyList becomeBuddy_list;
    BuddyList buddy_askfriend_list;  // newest first
    BuddyList buddy_currentfriend_list;
    ChatDataSaver m_ChatDataServer;
    bool NeedReturnToFriendPanel = false;
    std::map<int, int> _saveChatTime;
    bool _addFriendLock = false;
    std::deque<std::shared_ptr<Com::Message::BasePlayerMsg>> OtherMsgs;
    std::shared_ptr<Com::Message::BasePlayerMsg> currentOtherMsg;
    BuddyList SearchMsg;

    // The operate panel's menus: another player tapped in the world (chat, look, invite,
    // apply, friend, blacklist, flowers), and a guild member (the same but the guild's own
    // buttons, which the guild data completes); the guild position menu.
    std::vector<OperateData> GetOperateData(const msg_buddy& buddy, bool isFriend);
    std::vector<OperateData> GetOperateData3(const msg_buddy& buddy, const Com::Message::BasePlayerMsg& info,
                                             bool isFriend);
    std::vector<OperateData> GetOperateData4(const msg_buddy& buddy, bool isFriend);

    // The buttons (each about the given player).
    OperateData GetOperateData1(const msg_buddy& buddy);
    OperateData GetOperateData2(const msg_buddy& buddy);
    OperateData GetOperateData3(const msg_buddy& buddy);
    OperateData GetOperateData4(const msg_buddy& buddy);
    OperateData GetOperateData5(bool isFriend, const msg_buddy& buddy);
    OperateData GetOperateData6(const msg_buddy& buddy);
    OperateData GetOperateData18(const msg_buddy& buddy, bool isFriend);
    // The guild buttons: change position (10, an officer's only), expel (11), the new
    // positions 1, 2, 4 and 5 (12-15), back to the member menu (16), impeach the chief (17).
    OperateData GetOperateData10(const msg_buddy& buddy);
    OperateData GetOperateData11(const msg_buddy& buddy);
    OperateData GetOperateData12(const msg_buddy& buddy);
    OperateData GetOperateData13(const msg_buddy& buddy);
    OperateData GetOperateData14(const msg_buddy& buddy);
    OperateData GetOperateData15(const msg_buddy& buddy);
    OperateData GetOperateData16(const msg_buddy& buddy);
    OperateData GetOperateData17(const msg_buddy& buddy);
    // The impeachment button's look: grey and off while the chief was offline two days or
    // less; on for a deputy chief after that, for any officer after five days.
    static void CheckButton(engine::GameObject& go, const msg_buddy& buddy);
    // The player's own guild position (0 without the guild's information).
    static int32_t SelfGuildPosition();

    // The tapped player of the last guild member menu.
    std::shared_ptr<Com::Message::BasePlayerMsg> _playerinfo;

    // operation menus
    // The relation menu (chat, look, invite, apply, friend, blacklist, enemy or contact); no
    // screen shows it, isFriend is unused.
    std::vector<OperateData> GetOperateData2(const msg_buddy& BUDDY, bool isFriend);
    // Remove an enemy (type 4, after a confirm) or a contact (7), trade (8), flowers (9, does
    // nothing).
    OperateData GetOperateData7(const msg_buddy& buddy);
    OperateData GetOperateData8(const msg_buddy& buddy);
    OperateData GetOperateData9(const msg_buddy& buddy);
    // A stranger's information arrived for a private chat: his record is made and, as yet, used
    // for nothing else.
    void OpenStrangerChatByID(const Com::Message::BasePlayerMsg& playerInfo);
    // Opens the social panel on the conversation with the player, who becomes a recent contact.
    static void OpenPrivateChat(const msg_buddy& buddy, bool needBack);
};
