#pragma once
// The red-packet data (the registry's "_redPacketData"): the packet kinds of the table by
// division, which kinds the player has sent, today's grabs, the player's own packets (kinds whose
// condition holds now), and the display records the red-packet panel and the grab tip draw from
// the server's lists and grab results.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/tables/T_base_redpacket_info.h"
#include "protocol/proto/player_records.pb.h"
#include "ui/MainGuiEvents.h"
#include "ui/PadData_base.h"

namespace Com::Message {
class IntIntMapMsg;
class S_SHOW_REDPACKET_INFO;
class S_GET_REDPACKET;
class S_SHOW_SIGN_PACKET_INFO;
}  // namespace Com::Message

// What the packet conditions read of the layers above (the role, the day's activity, the guild)
// and the list request; set by the lottery panels' installer.
struct RedPacketLinks {
    std::function<uint32_t()> roleLevel;
    std::function<int64_t()> combpt;
    std::function<int64_t()> todayPayDiamond;
    std::function<int64_t()> costDiamond;
    // Pad_ActiveData.ActiveValue: today's activity points.
    std::function<int64_t()> activeValue;
    // ClanData.selfIsClanLeader and the chairman of the player's guild ("" without a guild).
    std::function<bool()> selfIsClanLeader;
    std::function<std::string()> chairmanName;
    // CServicesRedPacket.SendRedPacketInfo(type).
    std::function<void(int)> sendRedPacketInfo;
    static RedPacketLinks& links();
};

// Condition kinds of the packet table (PACKET_TYPE 1-5).
enum class RedPacketType : int32_t { Levl = 1, Combpt = 2, TodayPayDiamond = 3, CostDiamond = 4, EverydayActive = 5 };

// One packet slot of the red-packet panel.
struct PanelPacketInfo {
    std::string packetPlayerName, conditionName, conditionTip;
    int32_t PacketID = 0;
    // The sent packet's instance id; 0 for a table row.
    int32_t Id = 0;
    bool isShowCheckBtn = false, isShowRobBtn = false, isShowCondition = false;
};

// The grab tip's header.
struct RobRedPacketInfo {
    Com::Message::BasePlayerMsg basePlayerMsg;
    int32_t PacketNum = 0, GetMoney = 0, PacketAllNum = 0;
    std::string packetName;
    // The panel's tab the result arrived under (0 without the panel).
    int32_t packetType = 0;
    int32_t sumMoney = 0;
};

class Pad_RedPacketData : public PadData_base {
public:
    static constexpr int32_t kMaxPacketSlots = 60;
    // Guild packets met at an exact answer rank.
    static constexpr int32_t kClanAnswerRank = 7;
    static constexpr uint16_t kShowRedpacketInfo = 39376, kUpdateMyRedPacket = 39378;
    static constexpr auto kCheckRedPacketTips = MainGuiEvents::CheckRedPacketTips;

    Pad_RedPacketData(std::string padName, std::string padMemu);
    // The registry's object; null only before the registry is up.
    static Pad_RedPacketData* Get();

    // Guild progress by packet kind.
    std::map<int32_t, int32_t> clanRedPacketData;
    std::optional<std::vector<T_base_redpacket_info>> _allPacket;
    // Grabbed today and the money they gave (the daily data).
    int32_t hongbaoNum = 0, HongbaoBYB = 0;
    // Kinds already sent, per source; AllHongBaoList also holds what was sent this session.
    std::vector<int32_t> dailyHongbaoList, achieveHongbaoList, clanHongbaoList, AllHongBaoList;
    std::vector<T_base_redpacket_info> _dailyPacket, _achievementPacket, _clanRedPacket, _myHavePacket;
    std::vector<PanelPacketInfo> PacketInfoList, ClanPacketInfoList;
    // New packets are announced on the main screen; in memory only.
    bool ShowMainRedPacket = true;

    // The table by division, then the grab list is asked for (also without a table).
    void LoadRedPacketData();
    const std::vector<T_base_redpacket_info>& AllPacket();
    void LoadMyRedPacketData();
    const std::vector<T_base_redpacket_info>& MyHavePacket();
    void SetClanRedPacketData(const std::vector<std::shared_ptr<Com::Message::IntIntMapMsg>>& msg);
    void SetClanRedPacketData(int32_t answerRank);
    void SetClanHongBaoList(const std::vector<int32_t>& listId);
    void SetAchieveHongbaoList(int32_t id);
    void SetAdilyHongBaoList(int32_t id);
    void SetAllHongBaoList(int32_t id);
    void UpdateMyRedPacket();
    bool IsHaveNoSendRedPacket();
    void InitRedPacket(const Com::Message::S_SHOW_REDPACKET_INFO& msg);
    // The main screen checks its red packet tips.
    void ShowRedPacketInfoHandle();
    // The rows of a tab's division (1 achievement, 2 daily, 3 guild) sorted, as slot records.
    std::vector<PanelPacketInfo> UpdateSetPacketNum(int32_t tab);
    RobRedPacketInfo SetGetRedPacketInfo(const Com::Message::S_GET_REDPACKET& msg, int32_t tab) const;
    RobRedPacketInfo SetShowSignPacketInfo(const Com::Message::S_SHOW_SIGN_PACKET_INFO& msg, int32_t tab) const;

    // The guild's progress meets a guild row.
    bool ChackClanRedPacket(const T_base_redpacket_info& row) const;
    // Ascending: unmet packets before met ones.
    int64_t GetSortIndex(const T_base_redpacket_info& row) const;
    int64_t GetClanSortIndex(const T_base_redpacket_info& row) const;
    // The kind's name ("RedPacket"/"name_<kind>").
    static std::string PacketName(int32_t packetId);

private:
    // The player's value for a condition kind 1-5; none for other kinds.
    std::optional<int64_t> ConditionValue(int32_t type) const;
    bool ConditionMet(const T_base_redpacket_info& row) const;
    static void AddMissing(std::vector<int32_t>& list, int32_t id);
};
