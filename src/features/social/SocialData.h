#pragma once
// The relations data object (friends, blacklist, contacts). Partial: the social feature
// completes it; so far only the friend lists that the system prompts update.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "ui/PadData_base.h"

// One entry of a relation list.
struct msg_buddy {
    std::string name;
    int flag = 0;  // 1: the friendship is mutual
};

class SocialData : public PadData_base {
public:
    SocialData(std::string padName, std::string padMemu) : PadData_base(std::move(padName), std::move(padMemu)) {}

    // The list of a relation type (1: friends), or null when that list does not exist.
    std::vector<msg_buddy>* getBuddyList(int type);

    std::map<int, std::vector<msg_buddy>> buddyLists;
};
