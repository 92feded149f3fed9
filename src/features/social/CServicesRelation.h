#pragma once
// Requests of CServicesRelation: each fills its message from the arguments, in field order, and sends it.
// Fields the caller leaves at their defaults stay off the wire.
#include <cstdint>
#include <string>
#include <vector>

class CServicesRelation {
public:
    static void SendRelationDeleteContact(int32_t playerID);
    static void SendRelationRefuseBatch();
    static void SendRelationAdd(int32_t type, int32_t playerID);
    static void SendRelationAddBatch(const std::vector<int32_t>& idList);
    static void SendRelationAddFriend(const std::string& name);
    static void SendFriendChat(const std::string& content, int32_t receivePlayerID, int32_t isLink);
    static void SendRelationDelete(int32_t type, int32_t playerID);
    static void SendRelationSearchFriend(const std::string& playerName);
    static void SendRelationGetList();
    static void SendRelationRecommendFriend();
};
