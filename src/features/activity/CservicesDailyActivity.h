/*
 * Groups the outgoing requests of the daily activities behind a class that declares only static
 * functions and no data, so callers need no object. Each sender returns void: a caller learns
 * nothing about the outcome from the call and must not read its return as success. What varies
 * from call to call enters through the parameters.
 */
#pragma once
// Requests of the daily activities: timed instances, small events, corps battle and war bands.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

class CservicesDailyActivity {
public:
    static void SendAutoAgreeJoinWar();
    static void SendClearApplylist();
    static void SendCorpsBattleInfo();
    static void SendDeleteWarBand();
    static void SendEnterCorpsBattle();
    static void SendEnterHldz();
    static void SendEnterNextHldz(int type_);
    static void SendEnterQzbg();
    static void SendEnterSzhj();
    static void SendEnterWlxz();
    static void SendEnterXlzd();
    static void SendGetFloater();
    static void SendGetWarBand();
    static void SendGetWater();
    static void SendJiaoHua();
    static void SendOpenFloater();
    static void SendReqJiaoFeiData();
    static void SendReqWlxzData();
    static void SendShangHua();
    // Fighter ids are text in the box requests, while the player ids further down are int, so an
    // int variable passed here does not compile.
    static void SendStopOpenQzbgBox(const std::string& fighterID_);
    static void SendTransferCorpsBattle(int roomID, int pos);
    static void SendWarBandQuit();
    static void SendOpenQzbgBox(const std::string& fighterID_);
    static void SendStartOpenQzbgBox(const std::string& fighterID_);
    static void SendCreateWarBand(const std::string& name, const std::string& icon);
    static void SendChangeWarBand(const std::string& name, const std::string& icon);
    static void SendJoinWarBand(int bandId);
    static void SendDeleteWarBandPlayer(int playerId);
    static void SendInviteJoinWar(int playerId);
    static void SendAgreeInviteWar(int inviterId);
    static void SendRefuseInviteWar(int inviterId);
    // Both parameters are int, so swapped arguments still compile; flag comes first.
    static void SendWarBandDealApp(int flag, int playerId);
    static void SendGetAllWarBandList();
    static void SendGetWarBandAppList();
    static void SendHunDunMate();
    static void SendHzjjMate();
    static void SendRyjjMate();
    static void SendHunDunClearMate();
    static void SendHzjjClearMate();
    static void SendRyjjClearMate();
    static void SendEnterHunDun(int32_t opt, int32_t room);
    static void SendEnterHzjj(int32_t opt, int32_t roomid);
    static void SendEnterRyjj(int32_t opt, int32_t roomid);
    static void SendReceivePvpReward(int32_t id, int32_t type);
    // The type comes first here but last in the two reward requests nearby. All are int32_t, so
    // the compiler does not catch a mix-up.
    static void SendBuyPvpNum(int32_t type, int32_t num);
    static void SendReceiveGongxunNum();
    static void SendReceiveGongxunReward(int32_t rwdid, int32_t type);
    static void SendRyjjBianShen(int32_t Id);
    static void SendSaveRyjjBianShenOrder(const std::vector<int32_t>& idList);
    static void SendReqRyjjBuff();
};
