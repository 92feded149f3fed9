/*
 * Declares the activity requests as static functions, so callers need no object and no protobuf
 * headers. Each call sends one message and returns nothing; the answer comes back as a separate
 * server message.
 */
#pragma once
// Requests of the operator activities: activity list, lottery, eggs, fireworks, festival rewards, flash sales.
#include <cstdint>
#include <span>
#include <string>

class CServicesBackStageApp {
public:
    static void SendBuyItemAwd(int id, int appid, int cnt);
    static void SendDoCommonCompose(int id);
    static void SendGetAppFireworksInfo();
    static void SendGetAppGoldenEggsInfo();
    static void SendGetAppMsg(int type, int appId);
    static void SendGetBuyItemInfo(int appid);
    static void SendGetCommonComposeInfo();
    static void SendGetCommonCostInfo(int appid);
    static void SendGetContinuousRechargeAwd(int id);
    static void SendGetContinuousRechargeInfo();
    static void SendGetLoginAwd(int id);
    static void SendGetLoginAwdInfo();
    static void SendGetLuckDrawInfoMsg(int type, int page);
    static void SendGetTotalConsumeAwd(int id, int appid);
    // The activity comes first here, while SendGetTotalConsumeAwd takes it second. Both are ints,
    // so a swapped call still compiles.
    static void SendGetTotalRechargeAwd(int appid, int id);
    static void SendGetTotalRechargeInfo(int appid);
    static void SendDoFireworks(int type, int cnt, int id);
    static void SendGetSubAppMsg(int type, int appId);
    // showName is given in the positive sense; the wire flag is its inverse and is set for type 5
    // only.
    static void SendDoLuckDraw(int type, int cnt, int exchangeId, bool showName);
    static void SendCountPanelInfo(int type, int param, int cnt, const std::string& _params);
    static void SendDoGoldenEggs(int type, std::span<const int32_t> indexs, int cnt);
    static void GetRichManInfo(int32_t type, bool showName);
};
