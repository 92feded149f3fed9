#pragma once
// The relations data object (friends, blacklist, contacts). Partial: the social feature
// completes it; so far only the friend lists that the system prompts update.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ui/PadData_base.h"

namespace Com::Message {
class BasePlayerMsg;
}
namespace engine {
class GameObject;
}

// One entry of a relation list (also the record the operate panel acts on).
struct msg_buddy {
    std::string name;
    int flag = -1;  // 1: flowers may be given; -1 until the server says
    int64_t fcid = 0;
    int lvl = 0, carr = 0, sex = 0, camp = 0, online = -1;
    std::string GuildName;
    int type = 0;
    int64_t timeStamp = 0;
    int TeamNum = 0, Power = 0;
    int havecustomhead = 0, headicon = 0, headframe = 0;
    int64_t onlineTime = 0;  // milliseconds
    int clanPosition = 0;
    bool red = false;  // the recent contact has unread lines
};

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

    // The list of a relation type (1: friends), or null when that list does not exist.
    std::vector<msg_buddy>* getBuddyList(int type);

    // Whether the player is on the friend list (type 1); the buddy record of a player on any
    // list, or null.
    bool CheckIsFriend(int64_t id);
    const msg_buddy* GetBuddyBy(int64_t id);
    // Puts a player at the head of the recent contacts (list 8), from the relation lists or the
    // given stranger, or refreshes his entry's time and unread mark and keeps the list in time order.
    void UpdateCurrentList(uint32_t playerid, bool isOther, const msg_buddy* stranger);
    static constexpr int kRecentList = 8;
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

    // Relation requests: a friend request (type 1) waits out the add-friend lock.
    void add_buddy(int64_t fcid, int type);
    void rmv_buddy(int64_t fcid, int type);
    // Marks the friend requests of playerid (-1: none) with isRed; true while any request waits.
    bool CheckApplyList(int64_t playerid, bool isRed);
    bool _addFriendLock = false;
    // Friend requests waiting for an answer (type 3 in the server's lists).
    struct ApplyEntry {
        int64_t fcid = 0;
        bool red = false;
    };
    std::vector<ApplyEntry> applyList;
    // The tapped player of the last guild member menu.
    std::shared_ptr<Com::Message::BasePlayerMsg> _playerinfo;

    std::map<int, std::vector<msg_buddy>> buddyLists;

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
