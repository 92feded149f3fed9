// The ladder arena's replies, awards, logs and the PvP notice lines.
#include <algorithm>
#include <functional>

#include <fmt/format.h>

#include "common/CorvEventFrame/PostUi.h"
#include "common/ExtensionMethods.h"
#include "config/GeneralValues.h"
#include "config/LoadConfigManager.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_arena_pt.h"
#include "engine/Log.h"
#include "features/pvp/PvpData.h"
#include "hotfix/Hook.h"
#include "ui/GUIManager.h"

namespace {

constexpr int32_t kFreeEntries = 56;  // constant ext: free matched-mode entries per mode

// Order A: the largest index (the lowest-placed opponent) first.
void SortOpponents(std::vector<PlayerArena>& list) {
    // The comparison has to stay strict, since std::sort requires that equal elements compare
    // false both ways; using >= would break that for two opponents with the same index. Indexes 3,
    // 8 and 5 come out as 8, 5, 3.
    std::sort(list.begin(), list.end(),
              [](const PlayerArena& a, const PlayerArena& b) { return a.ArenaRankIdx > b.ArenaRankIdx; });
}

// Builds a complete new list, so assigning the result replaces the old opponents instead of adding
// to them. An empty reply gives an empty list.
std::vector<PlayerArena> Opponents(const google::protobuf::RepeatedPtrField<Com::Message::PlayerArenaMessage>& list) {
    std::vector<PlayerArena> out;
    out.reserve(size_t(list.size()));
    for (const auto& m : list) out.emplace_back(m);
    SortOpponents(out);
    return out;
}

// Takes single values instead of a message because the defence arrives in two message types, the
// arena info and the pet reply, which share no type here.
DefensePetData DefenceOf(int32_t hide, int32_t power,
                         const google::protobuf::RepeatedPtrField<Com::Message::IntIntMapMsg>& pets) {
    DefensePetData d;
    d.ArenaPetHide = hide;
    d.PetCombatPower = power;
    d.ArenaPetList.assign(pets.begin(), pets.end());
    return d;
}

}  // namespace

// The reply's type decides how much is taken over. Types 1 and 4 replace the whole arena state and
// reload both award lists, type 2 replaces the opponents and the own record, and type 3 changes
// only the bought count. Other types change nothing. Types 1 and 4 post no event from here.
void PvpData::InitPvpRes(const Com::Message::S_PLAYER_ARENA_INFO& msg) {
    CORV_HOTFIX_HOOK(void, "__PvpData__InitPvpRes_S_PLAYER_ARENA_INFO_Void__Delegate", this, &msg);
    const int32_t type = msg.type();
    if (type == 1 || type == 4) {
        if (!PlayerAllPvpData) PlayerAllPvpData.emplace();
        PlayerAllPvpData->SelfIdx = msg.selfidx();
        PlayerAllPvpData->ArenaList = Opponents(msg.arenalist());
        PlayerAllPvpData->PlayerArenaInfo.emplace(msg.playerarenainfo());
        const auto& info = msg.playerarenainfo();
        DefensePet = DefenceOf(info.arenapethide(), info.petcombatpowerdef(), info.arenapetdefmap());
        // Has to come after PlayerArenaInfo is set, because it ends in CheckPvpScoreData, which
        // reads the points and claimed ids from that record. Run earlier, it would judge the
        // awards by the previous points, or by 0 on the first reply.
        GetPvpScoreData();
        GetPvpRankData();
    }
    // SelfIdx, DefensePet and the award states stay as they were; only the opponents and the own
    // record are replaced.
    if (type == 2) {
        if (!PlayerAllPvpData) {
            engine::LogWarning("arena: new opponents before the first full info; not kept");
        } else {
            PlayerAllPvpData->ArenaList = Opponents(msg.arenalist());
            PlayerAllPvpData->PlayerArenaInfo.emplace(msg.playerarenainfo());
        }
        // Posted whether or not the reply was kept, so a receiver has to cope with
        // PlayerAllPvpData still being empty.
        PostUi(PadPvpEvents::RefreshChallengeCnt);
    }
    if (type == 3) {
        // The outer optional is tested before the inner one, which lives inside it. The count in
        // the reply is a total: 3 after an earlier 2 gives 3, not 5.
        if (PlayerAllPvpData && PlayerAllPvpData->PlayerArenaInfo)
            PlayerAllPvpData->PlayerArenaInfo->BuyArenaCnt = msg.cnt();
        else
            engine::LogWarning("arena: bought challenges before the first full info; not kept");
        PostUi(PadPvpEvents::RefreshBuyCnt);
    }
}

void PvpData::PvpSetPetRes(const Com::Message::S_PLAYER_ARENA_PET& msg) {
    CORV_HOTFIX_HOOK(void, "__PvpData__PvpSetPetRes_S_PLAYER_ARENA_PET_Void__Delegate", this, &msg);
    // Type 1 sets the defence even if none was known, and returns before the event, so it posts no
    // RefreshRed.
    if (msg.type() == 1) {
        DefensePet = DefenceOf(msg.arenapethide(), msg.petcombatpowerdef(), msg.arenapetdefmap());
        return;
    }
    if (msg.type() != 2) return;
    // A pet answer updates a known defence; only the full arena info or a type-1 answer makes one.
    if (DefensePet) *DefensePet = DefenceOf(msg.arenapethide(), msg.petcombatpowerdef(), msg.arenapetdefmap());
    // These values come from the message's plain pet fields, while the defence above uses the ones
    // with def in their names. The rest of the record, such as points and claimed ids, is kept.
    if (PlayerAllPvpData && PlayerAllPvpData->PlayerArenaInfo) {
        PlayerAllPvpData->PlayerArenaInfo->ArenaPetList.assign(msg.arenapetmap().begin(), msg.arenapetmap().end());
        PlayerAllPvpData->PlayerArenaInfo->PetCombatPower = msg.petcombatpower();
    }
    PostUi(PadPvpEvents::RefreshRed);
}

void PvpData::AddToLogs(const google::protobuf::RepeatedPtrField<Com::Message::PlayerArenaLogMessage>& oldLogs,
                        std::vector<PlayerArenaLog>& newLogs) {
    // The method is static, so there is no object to hand to the hook and nullptr takes its place.
    CORV_HOTFIX_HOOK(void, "__PvpData__AddToLogs_List_List_Void__Delegate", nullptr, oldLogs, newLogs);
    for (const auto& m : oldLogs) newLogs.emplace_back(m);
}

void PvpData::GetPvpLog(const Com::Message::S_PLAYER_ARENA_LOG& msg) {
    CORV_HOTFIX_HOOK(void, "__PvpData__GetPvpLog_S_PLAYER_ARENA_LOG_Void__Delegate", this, &msg);
    // Also discards an earlier log, so a second reply replaces the entries instead of doubling
    // them.
    PvpLogs.emplace();
    AddToLogs(msg.winarenalog(), *PvpLogs);
    AddToLogs(msg.losearenalog(), *PvpLogs);
    // The list is two runs, wins and then losses, so it needs one sort over the whole to mix them
    // by time. Entries with the same UpdateTime may come out in either order, because std::sort is
    // not stable.
    std::sort(PvpLogs->begin(), PvpLogs->end(),
              [](const PlayerArenaLog& a, const PlayerArenaLog& b) { return a.UpdateTime > b.UpdateTime; });
    PostUi(PadPvpEvents::RefreshLog);
}

void PvpData::GetPvpDoneRes(const Com::Message::S_PLAYER_ARENA_WIN_OR_LOSE& msg) {
    CORV_HOTFIX_HOOK(void, "__PvpData__GetPvpDoneRes_S_PLAYER_ARENA_WIN_OR_LOSE_Void__Delegate", this, &msg);
    // The result page event waits for the end panel: on its first use the panel loads a frame
    // later, and an event posted before would find no receiver.
    if (GUIManager* ui = GUIManager::Instance()) {
        // The callback holds its own copy of the message, because it may run after this method has
        // returned, when a reference to msg could be dangling.
        ui->ShowPad_EndCopy(true, false, [result = msg] {
            PostUi<Com::Message::S_PLAYER_ARENA_WIN_OR_LOSE>(PvpOtherUi::ShowPvpResult, result);
        });
    } else {
        // Without a GUI manager there is no callback to wait for, so both events go out back to
        // back, the panel's first.
        PostUi<bool>(PvpOtherUi::ShowPadEndCopy, true);
        PostUi<Com::Message::S_PLAYER_ARENA_WIN_OR_LOSE>(PvpOtherUi::ShowPvpResult, msg);
    }
    ShowHistory = false;
    const bool win = msg.type() == 1;
    if (!PlayerAllPvpData) engine::LogWarning("arena: a fight result before the first full info; not kept");
    // Only a win brings in a new opponent list. After any other result the current opponents stay
    // and the list in the reply is ignored.
    if (win && PlayerAllPvpData) PlayerAllPvpData->ArenaList = Opponents(msg.arenalist());
    if (PlayerAllPvpData && PlayerAllPvpData->PlayerArenaInfo) {
        if (win) {
            // Reads the old best index, so it must run before the record is replaced below. With a
            // best of 120, a win that ends at 95 sets ShowHistory and stores 120 in LastSelfIndex,
            // while ending at 120 again is no improvement.
            if (msg.selfidx() < PlayerAllPvpData->PlayerArenaInfo->ArenaMaxIdx) {
                ShowHistory = true;
                LastSelfIndex = PlayerAllPvpData->PlayerArenaInfo->ArenaMaxIdx;
                SetHistoryItem(msg);
            }
            // Separate from the check above, since the current place can improve without beating
            // the best. With a place of 200 and a best of 120, a win that ends at 150 changes
            // SelfIdx but sets no history. A higher index than the current one is ignored.
            if (msg.selfidx() < PlayerAllPvpData->SelfIdx) PlayerAllPvpData->SelfIdx = msg.selfidx();
        }
        PlayerAllPvpData->PlayerArenaInfo.emplace(msg.playerarenainfo());
    }
    PostUi(PadPvpEvents::RefreshChallengeCnt);
    // The replaced record may carry other points or claimed ids, so the award states are computed
    // again. This comes after the record is set, because the check reads it.
    CheckPvpScoreData();
    ChallengingIdx = 0;
    OtherFithtId.clear();
}

void PvpData::SetHistoryItem(const Com::Message::S_PLAYER_ARENA_WIN_OR_LOSE& msg) {
    CORV_HOTFIX_HOOK(void, "__PvpData__SetHistoryItem_S_PLAYER_ARENA_WIN_OR_LOSE_Void__Delegate", this, &msg);
    // Amounts are assigned and not added up, so if a key occurs twice the last entry counts. Other
    // keys are passed over.
    for (const auto& awd : msg.awdmap()) {
        if (awd.key() == 1) LastGetGold = awd.value();
        if (awd.key() == 14) LastGetBndYb = awd.value();
    }
}

void PvpData::GetPvpRankRes(const Com::Message::S_PLAYER_ARENA_RANK& msg) {
    CORV_HOTFIX_HOOK(void, "__PvpData__GetPvpRankRes_S_PLAYER_ARENA_RANK_Void__Delegate", this, &msg);
    if (!PlayerPvpRank || ReSetRank) {
        PlayerPvpRank.emplace();
        ReSetRank = false;
    }
    PlayerPvpRank->Idx = msg.playerrank();
    if (!PlayerPvpRank->RankList) PlayerPvpRank->RankList.emplace();
    std::vector<PlayerArena>& list = *PlayerPvpRank->RankList;
    list.reserve(list.size() + size_t(msg.ranklist_size()));
    for (const auto& m : msg.ranklist()) list.emplace_back(m);
    // Sorts the entire collected list and not just the new rows, so the order by Id holds even if
    // pages arrive out of order.
    std::sort(list.begin(), list.end(), [](const PlayerArena& a, const PlayerArena& b) { return a.Id < b.Id; });
    PostUi(PadPvpEvents::RefreshRank);
}

void PvpData::GetPvpPtAwdRes(const Com::Message::S_PLAYER_ARENA_PTAWD& msg) {
    CORV_HOTFIX_HOOK(void, "__PvpData__GetPvpPtAwdRes_S_PLAYER_ARENA_PTAWD_Void__Delegate", this, &msg);
    if (PlayerAllPvpData && PlayerAllPvpData->PlayerArenaInfo) {
        PlayerArenaInfo& info = *PlayerAllPvpData->PlayerArenaInfo;
        // The id has to be stored before the loop below, because Check reads this list. Otherwise
        // the award just claimed would keep its old state until the next check.
        info.ArenaPtAwdFlagList.push_back(msg.id());
        // The awards may not be loaded yet. The stored id is not lost then, since GetPvpScoreData
        // checks the awards against this list when it loads them.
        if (PvpScorePtAwdData)
            for (PvpScorePtAwd& awd : *PvpScorePtAwdData) awd.Check(info.ArenaPt, info.ArenaPtAwdFlagList);
    } else {
        engine::LogWarning(fmt::format("arena: award {} claimed before the first full info; not kept", msg.id()));
    }
    PostUi<int32_t>(PadPvpEvents::RefreshAwd, msg.id());
}

namespace {

// The awards of one TYPE in table order.
std::vector<PvpScorePtAwd> AwardsOfType(int32_t type) {
    std::vector<PvpScorePtAwd> out;
    const auto* table = LoadConfigManager::PvpArenaPtContainer;
    // Without the table the result is an empty list, so the caller's optional then holds a value
    // with no awards in it.
    if (!table) return out;
    // The row has to be taken by reference, because its address goes into the award. The address
    // of a loop copy would be dead after each round.
    for (const T_base_arena_pt& row : table->list)
        if (row.TYPE == type) out.emplace_back(&row);
    return out;
}

}  // namespace

void PvpData::GetPvpScoreData() {
    CORV_HOTFIX_HOOK(void, "__PvpData__GetPvpScoreData_Void__Delegate", this);
    PvpScorePtAwdData = AwardsOfType(1);
    CheckPvpScoreData();
}

void PvpData::GetPvpRankData() {
    CORV_HOTFIX_HOOK(void, "__PvpData__GetPvpRankData_Void__Delegate", this);
    PvpScoreRankAwdData = AwardsOfType(2);
}

void PvpData::CheckPvpScoreData() {
    CORV_HOTFIX_HOOK(void, "__PvpData__CheckPvpScoreData_Void__Delegate", this);
    if (!PvpScorePtAwdData) return;
    // Gives the conditional below a second const vector to refer to, so neither branch copies a
    // list for each award. Being static, it is built once.
    static const std::vector<int32_t> kNone;
    const PlayerArenaInfo* info =
        PlayerAllPvpData && PlayerAllPvpData->PlayerArenaInfo ? &*PlayerAllPvpData->PlayerArenaInfo : nullptr;
    // Without an arena record the awards are checked against 0 points and no claimed ids.
    for (PvpScorePtAwd& awd : *PvpScorePtAwdData)
        awd.Check(info ? info->ArenaPt : 0, info ? info->ArenaPtAwdFlagList : kNone);
}

std::vector<PvpScorePtAwd>& PvpData::GetSortPvpScorePtAwdData() {
    CORV_HOTFIX_HOOK(std::vector<PvpScorePtAwd>&, "__PvpData__GetSortPvpScorePtAwdData_List__Delegate", this);
    // Creates an empty list when no awards are loaded, so there is always a member to return a
    // reference to.
    if (!PvpScorePtAwdData) PvpScorePtAwdData.emplace();
    // Awards of equal priority can change places. For A, B and C with priorities 1, 1 and 2, the
    // first round swaps A with C and gives C, B, A; the second leaves B and A alone, so B now
    // stands before A. A library sort could order such ties differently.
    std::vector<PvpScorePtAwd>& list = *PvpScorePtAwdData;
    // The game's exchange sort: the entry now at i against each later one in turn.
    for (size_t i = 0; i < list.size(); ++i)
        for (size_t j = i + 1; j < list.size(); ++j)
            if (list[i].GetStatePriority() < list[j].GetStatePriority()) std::swap(list[i], list[j]);
    return list;
}

void PvpData::AddPvpLog(const std::string& str, bool isself) {
    CORV_HOTFIX_HOOK(void, "__PvpData__AddPvpLog_String_Boolean_Void__Delegate", this, str, isself);
    std::vector<PVPLog>& log = isself ? _selfPvpLog : _allPvpLog;
    // Drops the oldest line before adding, so the log does not grow past the limit. A copy of the
    // dropped line may still be in use elsewhere, but its serial then matches nothing in
    // MarkPvpLogShown.
    if (log.size() >= kPvpLogLimit) log.erase(log.begin());
    log.push_back(PVPLog{str, false, ++_pvpLogSerial});
    // The first value tells the receiver which log grew, 1 for the own one and 2 for the general
    // one. The line goes along with its serial, which is what MarkPvpLogShown needs later.
    PostUi<int32_t, PVPLog>(PadPvpEvents::AddFightLog, isself ? 1 : 2, log.back());
}

const std::vector<PvpData::PVPLog>& PvpData::GetPvpLog(bool isself, bool haveshow) {
    CORV_HOTFIX_HOOK(const std::vector<PvpData::PVPLog>&, "__PvpData__GetPvpLog_Boolean_Boolean_List__Delegate", this,
                     isself, haveshow);
    _templog.clear();
    for (const PVPLog& line : isself ? _selfPvpLog : _allPvpLog)
        if (haveshow || !line.HaveShow) _templog.push_back(line);
    return _templog;
}

void PvpData::MarkPvpLogShown(uint64_t serial) {
    CORV_HOTFIX_HOOK(void, "__PvpData__MarkPvpLogShown_UInt64_Void__Delegate", this, serial);
    if (serial == 0) return;
    // Both logs are searched because the caller passes only the serial. If the line has been
    // dropped in the meantime, nothing changes.
    for (auto* list : {&_selfPvpLog, &_allPvpLog})
        for (PVPLog& line : *list)
            if (line.Serial == serial) line.HaveShow = true;
}

// Adds free, bought and extra entries and subtracts those used. With 5 free, 2 bought and 1 extra,
// 6 used entries leave 2, and 9 used give -1.
int32_t PvpData::GetPvpLeftNum(int32_t type) const {
    CORV_HOTFIX_HOOK(int32_t, "__PvpData__GetPvpLeftNum_Int32_Int32__Delegate", this, type);
    const std::vector<std::string> frees =
        config::SplitKeep(config::GeneralValues::GetCommonConstantExt(kFreeEntries), ',');
    int32_t free = 0;
    // The type counts from 1, so type 2 reads the second piece of the text. A type below 1 or
    // beyond the last piece gets no free entries, but its bought and extra ones still count.
    if (type >= 1 && int32_t(frees.size()) >= type) free = ExtensionMethods::ToInt(frees[size_t(type - 1)]);
    // Not clamped: more entries than allowed read as a negative count, as the pages show it.
    return free + GetPvpBuyNum(type) + GetPvpExtNum(type) - GetPvpEnterNum(type);
}

void PvpData::SetPlayerInfo(const Com::Message::S_SHOW_PLAYER_INFO& msg) {
    CORV_HOTFIX_HOOK(void, "__PvpData__SetPlayerInfo_S_SHOW_PLAYER_INFO_Void__Delegate", this, &msg);
    // Stored before the event goes out, so a page that reads PlayerInfo in response to
    // SetPlayerMsg finds the new message.
    _playerInfoData = msg;
    PostUi(PadPvpEvents::SetPlayerMsg);
}
