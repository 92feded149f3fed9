#pragma once
// Requests of CServicesRelation: each fills its message from the arguments, in field order, and sends it.
// Fields the caller leaves at their defaults stay off the wire.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/object/Routine.h"

class CServicesRelation {
public:
    static void SendRelationDeleteContact(int32_t playerID);
    static void SendRelationRefuseBatch();
    static void SendRelationAdd(int32_t type, int32_t playerID);
    static void SendRelationAddBatch(const std::vector<int32_t>& idList);
    static void SendRelationAddFriend(const std::string& name);
    // The text goes out as given, IsLink 0.
    static void SendFriendChat(const std::string& content, int32_t playerId_);
    // Filters the line and starts the private CheckChat on the main screen panel; checkchat is not read.
    static void SendFriendChat2(const std::string& content, int32_t playerId_, const std::string& username,
                                const std::string& playername, bool checkchat);
    // The check of one private line to a friend (account user name and role name given for the form).
    static engine::Routine CheckChat(std::string content, int32_t playerId_, std::string username, std::string playername);
    static void SendRelationDelete(int32_t type, int32_t playerID);
    static void SendRelationSearchFriend(const std::string& playerName);
    static void SendRelationGetList();
    static void SendRelationRecommendFriend();
};
