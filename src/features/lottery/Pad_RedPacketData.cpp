/*
 * Keeps the red-packet definitions, the player's progress towards them and the packet lists the
 * panels show. The table is split by division into achievement, daily and clan rows; conditions
 * are read live through the RedPacketLinks callbacks, while clan progress comes from stored server
 * values. Server replies fill the id and packet lists and then post UI events. The definitions
 * have to be loaded before owned packets can be worked out. A small script door at the end exposes
 * two of the calls.
 */
#include "features/lottery/Pad_RedPacketData.h"

#include <algorithm>
#include <any>
#include <utility>
#include <vector>

#include "common/CorvEventFrame/PostUi.h"
#include "common/GameTexts.h"
#include "config/LoadConfigManager.h"
#include "engine/Log.h"
#include "engine/object/Object.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "hotfix/PlainRecord.h"
#include "protocol/proto/red_packet.pb.h"
#include "ui/PadDataManager.h"

namespace {
const PadDataManager::Registration<Pad_RedPacketData> kRegistration("_redPacketData");

// Added to the sort key of a met packet so that it lands behind the unmet ones. This separates the
// two groups only while the plain keys stay below it.
constexpr int64_t kMetOffset = 1000000;

// A link may be unset; the caller's fallback then stands in for the value.
template <class T>
T Read(const std::function<T()>& hook, T none) {
    return hook ? hook() : none;
}

// The two buttons exclude each other: a grabbed packet can be checked, any other can be robbed.
PanelPacketInfo FromServer(const Com::Message::hongbaoInfoMsg& entry, bool got) {
    PanelPacketInfo info;
    info.PacketID = entry.packetid();
    info.Id = entry.id();
    info.conditionName = Pad_RedPacketData::PacketName(entry.packetid());
    info.packetPlayerName = entry.boss();
    info.isShowCheckBtn = got;
    info.isShowRobBtn = !got;
    return info;
}

std::string Progress(int64_t value, int32_t receive) {
    return "(" + std::to_string(value) + "/" + std::to_string(receive) + ")";
}
}  // namespace

// The single shared set of callbacks, built on first use. Each reader here copes with a callback
// that is not set.
RedPacketLinks& RedPacketLinks::links() {
    CORV_HOTFIX_HOOK(RedPacketLinks&, "__RedPacketLinks__links_Object__Delegate", nullptr);
    static RedPacketLinks l;
    return l;
}

Pad_RedPacketData::Pad_RedPacketData(std::string padName, std::string padMemu)
    : PadData_base(std::move(padName), std::move(padMemu)) {}

Pad_RedPacketData* Pad_RedPacketData::Get() {
    CORV_HOTFIX_HOOK(Pad_RedPacketData*, "__Pad_RedPacketData__Get_Object__Delegate", nullptr);
    return PadDataManager::Get<Pad_RedPacketData>("_redPacketData");
}

std::string Pad_RedPacketData::PacketName(int32_t packetId) {
    CORV_HOTFIX_HOOK(std::string, "__Pad_RedPacketData__PacketName_Int32_String__Delegate", nullptr, packetId);
    return common::GameTexts::Language("RedPacket", "name_" + std::to_string(packetId));
}

// Appends only an unknown id, so repeated server messages leave no duplicates and the order of
// arrival is kept.
void Pad_RedPacketData::AddMissing(std::vector<int32_t>& list, int32_t id) {
    CORV_HOTFIX_HOOK(void, "__Pad_RedPacketData__AddMissing_List_Int32_Void__Delegate", nullptr, list, id);
    if (std::find(list.begin(), list.end(), id) == list.end()) list.push_back(id);
}

void Pad_RedPacketData::LoadRedPacketData() {
    CORV_HOTFIX_HOOK(void, "__Pad_RedPacketData__LoadRedPacketData_Void__Delegate", this);
    // Set even when the table turns out to be missing, so AllPacket then returns an empty list
    // instead of loading again on each call.
    if (!_allPacket) _allPacket.emplace();
    _allPacket->clear();
    _achievementPacket.clear();
    _dailyPacket.clear();
    _clanRedPacket.clear();
    if (const auto* table = LoadConfigManager::RedpacketInfoContainer) {
        for (const T_base_redpacket_info& row : table->list) {
            _allPacket->push_back(row);
            switch (row.PACKET_DIVISION) {
                case 1: _achievementPacket.push_back(row); break;
                case 2: _dailyPacket.push_back(row); break;
                case 3: _clanRedPacket.push_back(row); break;
                // Rows of another division stay in the full list but appear under no tab.
                default: break;
            }
        }
    } else {
        engine::LogWarning("RedPacketData: no red-packet table, no packet kinds");
    }
    // Sent whether or not the table was found. InitRedPacket files a message of the same type, 4,
    // into PacketInfoList.
    if (const auto& send = RedPacketLinks::links().sendRedPacketInfo) send(4);
}

// The first call may load the table and so also send the request. The returned list is refilled by
// a later LoadRedPacketData, so references to its rows do not outlast that.
const std::vector<T_base_redpacket_info>& Pad_RedPacketData::AllPacket() {
    CORV_HOTFIX_HOOK(const std::vector<T_base_redpacket_info>&, "__Pad_RedPacketData__AllPacket_List__Delegate", this);
    if (!_allPacket) LoadRedPacketData();
    return *_allPacket;
}

// An empty result means that the type has no live value here, which differs from a value of 0: an
// unset link also reads as 0. ConditionMet relies on this to refuse unknown types whatever their
// threshold.
std::optional<int64_t> Pad_RedPacketData::ConditionValue(int32_t type) const {
    CORV_HOTFIX_HOOK(std::optional<int64_t>, "__Pad_RedPacketData__ConditionValue_Int32_Int64__Delegate", this, type);
    const RedPacketLinks& l = RedPacketLinks::links();
    switch (RedPacketType(type)) {
        case RedPacketType::Levl: return int64_t(Read<uint32_t>(l.roleLevel, 0));
        case RedPacketType::Combpt: return Read<int64_t>(l.combpt, 0);
        case RedPacketType::TodayPayDiamond: return Read<int64_t>(l.todayPayDiamond, 0);
        case RedPacketType::CostDiamond: return Read<int64_t>(l.costDiamond, 0);
        case RedPacketType::EverydayActive: return Read<int64_t>(l.activeValue, 0);
    }
    return std::nullopt;
}

bool Pad_RedPacketData::ConditionMet(const T_base_redpacket_info& row) const {
    CORV_HOTFIX_HOOK(bool, "__Pad_RedPacketData__ConditionMet_Object_Boolean__Delegate", this, &row);
    const std::optional<int64_t> value = ConditionValue(row.PACKET_TYPE);
    if (!value) return false;
    // A negative level threshold is met at any level.
    if (row.PACKET_TYPE == int32_t(RedPacketType::Levl) && row.RECEIVE < 0) return true;
    // The threshold itself counts as met: with RECEIVE 50, a value of 50 passes and 49 does not.
    return *value >= row.RECEIVE;
}

bool Pad_RedPacketData::ChackClanRedPacket(const T_base_redpacket_info& row) const {
    CORV_HOTFIX_HOOK(bool, "__Pad_RedPacketData__ChackClanRedPacket_Object_Boolean__Delegate", this, &row);
    const auto it = clanRedPacketData.find(row.PACKET_ID);
    if (it == clanRedPacketData.end()) return false;
    // An answer rank must match exactly, as rank 2 earns the packet for rank 2 and not those for 1
    // or 3. Other clan types are thresholds, so a value of 7 meets a RECEIVE of 5.
    return row.PACKET_TYPE == kClanAnswerRank ? it->second == row.RECEIVE : it->second >= row.RECEIVE;
}

// Rebuilds the owned packets from nothing. Divisions below 3 depend on the player's own values;
// division 3 needs both the clan leader's role and enough clan progress. Before the definitions
// are loaded the list is left empty, and no load is started from here.
void Pad_RedPacketData::LoadMyRedPacketData() {
    CORV_HOTFIX_HOOK(void, "__Pad_RedPacketData__LoadMyRedPacketData_Void__Delegate", this);
    _myHavePacket.clear();
    if (!_allPacket) return;
    const bool leader = Read<bool>(RedPacketLinks::links().selfIsClanLeader, false);
    for (const T_base_redpacket_info& row : *_allPacket) {
        if (row.PACKET_DIVISION < 3) {
            if (ConditionMet(row)) _myHavePacket.push_back(row);
        } else if (row.PACKET_DIVISION == 3 && leader && ChackClanRedPacket(row)) {
            _myHavePacket.push_back(row);
        }
    }
}

const std::vector<T_base_redpacket_info>& Pad_RedPacketData::MyHavePacket() {
    CORV_HOTFIX_HOOK(const std::vector<T_base_redpacket_info>&, "__Pad_RedPacketData__MyHavePacket_List__Delegate",
                     this);
    // Only an empty list is worked out here. A filled one is returned as it is, so values that
    // changed since then show up after the next LoadMyRedPacketData.
    if (_myHavePacket.empty()) LoadMyRedPacketData();
    return _myHavePacket;
}

// Replaces the clan progress as a whole: a packet absent from the message loses its value. Null
// entries are skipped, and of two entries with the same key the later one wins. The owned packets
// depend on these values and are rebuilt last.
void Pad_RedPacketData::SetClanRedPacketData(const std::vector<std::shared_ptr<Com::Message::IntIntMapMsg>>& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_RedPacketData__SetClanRedPacketData_RepeatedField_Void__Delegate", this, &msg);
    clanRedPacketData.clear();
    for (const auto& p : msg)
        if (p) clanRedPacketData[p->key()] = p->value();
    LoadMyRedPacketData();
}

void Pad_RedPacketData::SetClanRedPacketData(int32_t answerRank) {
    CORV_HOTFIX_HOOK(void, "__Pad_RedPacketData__SetClanRedPacketData_Int32_Void__Delegate", this, answerRank);
    if (answerRank > 3) return;
    // Merges into the stored progress instead of replacing it. Rank 2 stores the value 2 for the
    // answer-rank rows whose RECEIVE is 2, which is the equality ChackClanRedPacket tests. The
    // clan rows must be loaded by then, or nothing is stored.
    for (const T_base_redpacket_info& row : _clanRedPacket)
        if (row.PACKET_TYPE == kClanAnswerRank && row.RECEIVE == answerRank) clanRedPacketData[row.PACKET_ID] = answerRank;
    LoadMyRedPacketData();
}

// Each id goes into the clan list and into the combined list that IsHaveNoSendRedPacket searches.
// The UI event is posted once, after the whole batch.
void Pad_RedPacketData::SetClanHongBaoList(const std::vector<int32_t>& listId) {
    CORV_HOTFIX_HOOK(void, "__Pad_RedPacketData__SetClanHongBaoList_RepeatedField_Void__Delegate", this, &listId);
    for (int32_t id : listId) {
        AddMissing(clanHongbaoList, id);
        AddMissing(AllHongBaoList, id);
    }
    UpdateMyRedPacket();
}

void Pad_RedPacketData::SetAchieveHongbaoList(int32_t id) {
    CORV_HOTFIX_HOOK(void, "__Pad_RedPacketData__SetAchieveHongbaoList_Int32_Void__Delegate", this, id);
    AddMissing(achieveHongbaoList, id);
    AddMissing(AllHongBaoList, id);
    UpdateMyRedPacket();
}

void Pad_RedPacketData::SetAdilyHongBaoList(int32_t id) {
    CORV_HOTFIX_HOOK(void, "__Pad_RedPacketData__SetAdilyHongBaoList_Int32_Void__Delegate", this, id);
    AddMissing(dailyHongbaoList, id);
    AddMissing(AllHongBaoList, id);
    UpdateMyRedPacket();
}

// Unlike the setters of the single lists, this one posts no update, so a caller that needs the
// panel refreshed has to call UpdateMyRedPacket.
void Pad_RedPacketData::SetAllHongBaoList(int32_t id) {
    CORV_HOTFIX_HOOK(void, "__Pad_RedPacketData__SetAllHongBaoList_Int32_Void__Delegate", this, id);
    AddMissing(AllHongBaoList, id);
}

void Pad_RedPacketData::UpdateMyRedPacket() {
    CORV_HOTFIX_HOOK(void, "__Pad_RedPacketData__UpdateMyRedPacket_Void__Delegate", this);
    PostUi(kUpdateMyRedPacket);
}

bool Pad_RedPacketData::IsHaveNoSendRedPacket() {
    CORV_HOTFIX_HOOK(bool, "__Pad_RedPacketData__IsHaveNoSendRedPacket_Boolean__Delegate", this);
    // Rebuilt on every call, because the cached list may predate a change in level, payments or
    // clan role.
    LoadMyRedPacketData();
    for (const T_base_redpacket_info& row : _myHavePacket)
        if (std::find(AllHongBaoList.begin(), AllHongBaoList.end(), row.PACKET_ID) == AllHongBaoList.end()) return true;
    return false;
}

// Type 4 replaces the grab list and type 3 the clan list. Any other type leaves both alone, yet
// the two UI events are still posted.
void Pad_RedPacketData::InitRedPacket(const Com::Message::S_SHOW_REDPACKET_INFO& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_RedPacketData__InitRedPacket_S_SHOW_REDPACKET_INFO_Void__Delegate", this, &msg);
    if (msg.type() == 4) {
        PacketInfoList.clear();
        // Grabbed packets first; the panel has 60 slots.
        for (const auto* entries : {&msg.hongbaogot(), &msg.hongbaonotgot()})
            for (const Com::Message::hongbaoInfoMsg& e : *entries) {
                // The break leaves only the inner loop, but the second list then stops at its
                // first entry too. With 50 grabbed and 20 open packets, all 50 and the first 10
                // open ones are kept, and the warning reports 70.
                if (PacketInfoList.size() >= size_t(kMaxPacketSlots)) break;
                // Comparing the list's address tells which of the two is being read, and so which
                // button the entry gets.
                PacketInfoList.push_back(FromServer(e, entries == &msg.hongbaogot()));
            }
        const int listed = msg.hongbaogot_size() + msg.hongbaonotgot_size();
        if (listed > kMaxPacketSlots)
            engine::LogWarningF("RedPacketData: the grab list holds {} packets, the first {} are kept", listed,
                                kMaxPacketSlots);
    } else if (msg.type() == 3) {
        ClanPacketInfoList.clear();
        // The clan list runs the other way round, with open packets first, and has no limit on its
        // length.
        for (const Com::Message::hongbaoInfoMsg& e : msg.hongbaonotgot()) ClanPacketInfoList.push_back(FromServer(e, false));
        const std::string chairman = Read<std::string>(RedPacketLinks::links().chairmanName, "");
        for (const Com::Message::hongbaoInfoMsg& e : msg.hongbaogot()) {
            ClanPacketInfoList.push_back(FromServer(e, true));
            // Replaces the sender's name that FromServer took from the message; it is empty when
            // the chairman link is not set.
            ClanPacketInfoList.back().packetPlayerName = chairman;
        }
    }
    PostUi(kShowRedpacketInfo);
    ShowRedPacketInfoHandle();
}

void Pad_RedPacketData::ShowRedPacketInfoHandle() {
    CORV_HOTFIX_HOOK(void, "__Pad_RedPacketData__ShowRedPacketInfoHandle_Void__Delegate", this);
    PostUi(kCheckRedPacketTips);
}

// Clan packets sort by id, with reached ones moved behind the rest: id 301 gives 301 while
// unreached and 1000301 once its value is at least RECEIVE.
int64_t Pad_RedPacketData::GetClanSortIndex(const T_base_redpacket_info& row) const {
    CORV_HOTFIX_HOOK(int64_t, "__Pad_RedPacketData__GetClanSortIndex_Object_Int64__Delegate", this, &row);
    const auto it = clanRedPacketData.find(row.PACKET_ID);
    if (it == clanRedPacketData.end() || it->second < row.RECEIVE) return row.PACKET_ID;
    return int64_t(row.PACKET_ID) + kMetOffset;
}

// Gives the ascending key for UpdateSetPacketNum: unmet packets by threshold, then met ones by
// threshold. The dereferences need a value, which ConditionValue returns for each type that
// reaches them here.
int64_t Pad_RedPacketData::GetSortIndex(const T_base_redpacket_info& row) const {
    CORV_HOTFIX_HOOK(int64_t, "__Pad_RedPacketData__GetSortIndex_Object_Int64__Delegate", this, &row);
    if (row.PACKET_DIVISION == 3) return GetClanSortIndex(row);
    if (row.PACKET_DIVISION > 3) return 0;
    const int64_t receive = row.RECEIVE;
    switch (RedPacketType(row.PACKET_TYPE)) {
        case RedPacketType::Levl:
            // At level 30 a RECEIVE of 50 gives 50, and one of 20 gives 1000020. A negative
            // threshold always counts as met, so it takes the offset as well.
            return receive >= 0 && int64_t(*ConditionValue(row.PACKET_TYPE)) < receive ? receive : receive + kMetOffset;
        // This type is ordered by threshold alone; reaching it does not move the packet back.
        case RedPacketType::Combpt: return receive;
        case RedPacketType::TodayPayDiamond:
        case RedPacketType::CostDiamond:
            return *ConditionValue(row.PACKET_TYPE) >= receive ? receive + kMetOffset : receive;
        // The remaining types share the key 0, so the stable sort leaves them in the order they
        // had, ahead of packets with a positive key.
        default: return 0;
    }
}

// Builds the entries of one tab: 1 for achievement, 2 for daily, 3 for clan. Any other tab gives
// an empty list.
std::vector<PanelPacketInfo> Pad_RedPacketData::UpdateSetPacketNum(int32_t tab) {
    CORV_HOTFIX_HOOK(std::vector<PanelPacketInfo>, "__Pad_RedPacketData__UpdateSetPacketNum_Int32_List__Delegate", this,
                     tab);
    std::vector<T_base_redpacket_info>* rows = tab == 1   ? &_achievementPacket
                                               : tab == 2 ? &_dailyPacket
                                               : tab == 3 ? &_clanRedPacket
                                                          : nullptr;
    std::vector<PanelPacketInfo> out;
    if (!rows) return out;
    // Sorts the member list itself, so the order carries over to the next call until the table is
    // loaded again. The full list holds its own copies of the rows and keeps the table order.
    std::stable_sort(rows->begin(), rows->end(), [this](const T_base_redpacket_info& a, const T_base_redpacket_info& b) {
        return GetSortIndex(a) < GetSortIndex(b);
    });
    const std::string chairman = tab == 3 ? Read<std::string>(RedPacketLinks::links().chairmanName, "") : "";
    for (const T_base_redpacket_info& row : *rows) {
        PanelPacketInfo info;
        info.PacketID = row.PACKET_ID;
        info.conditionName = PacketName(row.PACKET_ID);
        // A type without a live value keeps the default condition fields, unless the clan step
        // below sets them.
        if (const std::optional<int64_t> value = ConditionValue(row.PACKET_TYPE)) {
            info.isShowCondition = ConditionMet(row);
            info.conditionTip = Progress(*value, row.RECEIVE);
        }
        if (tab == 3) {
            const auto it = clanRedPacketData.find(row.PACKET_ID);
            // Clan progress overrides whatever was set above, and a packet the server sent no
            // value for counts as 0, so a RECEIVE of 5 reads "(0/5)".
            info.conditionTip = Progress(it == clanRedPacketData.end() ? 0 : it->second, row.RECEIVE);
            info.isShowCondition = ChackClanRedPacket(row);
            info.packetPlayerName = chairman;
        }
        out.push_back(std::move(info));
    }
    return out;
}

// Only converts the reply for the pop-up and stores nothing in this object; tab is passed through
// as the packet type.
RobRedPacketInfo Pad_RedPacketData::SetGetRedPacketInfo(const Com::Message::S_GET_REDPACKET& msg, int32_t tab) const {
    CORV_HOTFIX_HOOK(RobRedPacketInfo, "__Pad_RedPacketData__SetGetRedPacketInfo_Object_Int32_Object__Delegate", this,
                     &msg, tab);
    RobRedPacketInfo info;
    info.basePlayerMsg = msg.playermsg();
    info.PacketNum = msg.redpacketinfo().packetnum();
    info.GetMoney = msg.getmoney();
    info.PacketAllNum = msg.packetallnum();
    info.packetName = PacketName(msg.redpacketinfo().packetid());
    info.packetType = tab;
    return info;
}

RobRedPacketInfo Pad_RedPacketData::SetShowSignPacketInfo(const Com::Message::S_SHOW_SIGN_PACKET_INFO& msg,
                                                          int32_t tab) const {
    CORV_HOTFIX_HOOK(RobRedPacketInfo, "__Pad_RedPacketData__SetShowSignPacketInfo_Object_Int32_Object__Delegate", this,
                     &msg, tab);
    RobRedPacketInfo info;
    // Adds up the shares of everyone in the packet's list, whereas GetMoney below comes from the
    // message's own field.
    for (const Com::Message::getPacketMsg& g : msg.redpacketinfo().getpacketlist()) info.sumMoney += g.getmoney();
    info.basePlayerMsg = msg.playermsg();
    info.PacketNum = msg.redpacketinfo().packetnum();
    info.GetMoney = msg.getmoney();
    info.PacketAllNum = msg.allnum();
    info.packetName = PacketName(msg.redpacketinfo().packetid());
    info.packetType = tab;
    return info;
}

namespace {
// Nothing in the client hands the guild-answer rank's packets over: the hot-fix layer may, through
// the static-call door of the data's name.
class Pad_RedPacketDataDoor : public engine::Object {};
// Get can return null before the registry is up, so a script that calls too early gets a log entry
// and its rank is dropped.
void ScriptSetClanRedPacketData(int32_t answerRank) {
    if (Pad_RedPacketData* data = Pad_RedPacketData::Get())
        data->SetClanRedPacketData(answerRank);
    else
        engine::LogError("Pad_RedPacketData door: no red packet data for SetClanRedPacketData");
}
// Every red packet row, copied for the script (an empty list without the data).
std::any ScriptAllPacket() {
    Pad_RedPacketData* data = Pad_RedPacketData::Get();
    if (!data) {
        engine::LogError("Pad_RedPacketData door: no red packet data for AllPacket");
        // Holds the same vector type as the normal result, so the receiver can unpack both alike.
        return std::vector<T_base_redpacket_info>();
    }
    // The first use may load the table and send the request, just as a call from C++ would.
    return data->AllPacket();
}
}  // namespace

// The door is registered under the data class's name while being a separate, empty type. Both
// methods are static and look the data up on each call, so a script needs no instance.
CORV_TYPE_NAMED(Pad_RedPacketDataDoor, engine::Object, "Pad_RedPacketData",
                engine::StaticMethod("SetClanRedPacketData", &ScriptSetClanRedPacketData),
                engine::StaticMethod("AllPacket", &ScriptAllPacket));

// A red packet row as a script reads it.
CORV_PLAIN_RECORD(T_base_redpacket_info, hotfix::RecordField("PACKET_ID", &T_base_redpacket_info::PACKET_ID),
                  hotfix::RecordField("PACKET_DIVISION", &T_base_redpacket_info::PACKET_DIVISION),
                  hotfix::RecordField("PACKET_TYPE", &T_base_redpacket_info::PACKET_TYPE),
                  hotfix::RecordField("PACKET_NAME", &T_base_redpacket_info::PACKET_NAME),
                  hotfix::RecordField("RECEIVE", &T_base_redpacket_info::RECEIVE),
                  hotfix::RecordField("PACKET_INFO", &T_base_redpacket_info::PACKET_INFO),
                  hotfix::RecordField("ROBOT", &T_base_redpacket_info::ROBOT));
