/*
 * Declares static senders that need no object and hold no state; each call produces one outgoing
 * request. They return void, so rows and page counts reach the client separately, through the
 * result methods of RankData.
 */
#pragma once
// Requests of the ranking lists: one page of one list, some filtered by career or gender.

class CServicesRank {
public:
    static void SendGetBattleValueRank(int career_, int page_);
    static void SendGetPlayerLevelRank(int career_, int page_);
    static void SendGetJctRank(int career_, int page_);
    static void SendGetRealmRank(int career_, int page_);
    static void SendGetFashionRank(int career_, int page_);
    static void SendGetMarryRank(int career_, int page_);
    // Here, and in the BianShen and Mount senders, type takes the place of career and is sent in
    // the message's career field.
    static void SendGetEquipRank(int type, int page);
    static void SendGetHuoBanRank(int page);
    static void SendGetUpgradeRank(int page);
    static void SendGetGuildCombatRank(int page);
    static void SendGetGuildLevelRank(int page);
    static void SendHpRank(int career, int page);
    static void SendAttackRank(int career, int page);
    static void SendDefRank(int career, int page);
    static void SendRedPacketRank(int page);
    static void SendStoneLevelRank(int career, int page);
    static void SendPointRank(int page);
    static void SendBianShenRank(int type, int page);
    static void SendMountRank(int type, int page);
    static void SendGetPlayerCharm(int career_, int gender, int page_);
    static void SendGetFishingRank(int page);
    // Takes no page, unlike the other senders, so a caller cannot step through this list with it.
    static void SendGetPayRank(int type);
    static void SendGetPetRank(int career, int page);
    static void SendGetChengjiuRank(int page);
    static void SendGetBattleSpeedRank(int career, int page);
    static void SendGetTailRank(int career, int page);
    static void SendGetShengZhuangRank(int page);
};
