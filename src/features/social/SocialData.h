#pragma once
// The relations data object (friends, blacklist, contacts). Partial: the social feature
// completes it; so far only the friend lists that the system prompts update.
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "ui/PadData_base.h"

namespace Com::Message {
class BasePlayerMsg;
}

// One entry of a relation list (also the record the operate panel acts on).
struct msg_buddy {
    std::string name;
    int flag = 0;  // 1: the friendship is mutual
    int64_t fcid = 0;
    int lvl = 0, carr = 0, sex = 0, camp = 0, online = 0;
    std::string GuildName;
    int type = 0;
    int64_t timeStamp = 0;
    int TeamNum = 0, Power = 0;
    int havecustomhead = 0, headicon = 0, headframe = 0;
    int onlineTime = 0, clanPosition = 0;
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
    // The operate panel's actions for a player (the social feature fills the lists).
    std::vector<int> GetOperateData(const msg_buddy& buddy, bool isFriend);
    std::vector<int> GetOperateData3(const msg_buddy& buddy, const Com::Message::BasePlayerMsg& info, bool isFriend);
    std::vector<int> GetOperateData4(const msg_buddy& buddy, bool isFriend);

    std::map<int, std::vector<msg_buddy>> buddyLists;
};
