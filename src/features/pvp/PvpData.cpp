/*
 * Keeps the client's PvP state: points, rank lists and corps battle results, with the stage and
 * season figures derived from them. Server replies are stored first and then announced to the PvP
 * panel by a UI message, so a reader finds the new values. Stages come from config rows, seasons
 * from the server clock and the opening times in LoginSession. Matching is passed on to the
 * tooltip manager's matching window, which gets its enter and cancel actions from here.
 */
#include "features/pvp/PvpData.h"

#include <utility>

#include <fmt/format.h>

#include "common/CorvEventFrame/PostUi.h"
#include "common/TimerManager.h"
#include "config/GeneralValues.h"
#include "config/ConfigTextForms.h"
#include "config/tables/T_base_rank_show.h"
#include "engine/Log.h"
#include "features/activity/CservicesDailyActivity.h"
#include "features/pvp/PvpConfig.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "session/LoginSession.h"
#include "ui/PadDataManager.h"
#include "ui/UIToolTipManager.h"
#include "ui/tips/FeatureTipCalls.h"
#include "world/entity/PlayerManager.h"

namespace {

// The name must equal the one Instance() asks for, or the lookup there finds nothing.
const PadDataManager::Registration<PvpData> kRegistration("PadPvpData");

constexpr int32_t kSeasonLengths = 76;      // constant ext: season seconds per mode
constexpr int32_t kCancelWaitConst = 2429;  // constant: seconds before a search can be cancelled
constexpr int32_t kBattlePvp1v1 = 21, kBattlePvp3v3 = 22, kBattlePvp3v3Trans = 23;

// Guards the type - 1 indexing of the three-element arrays in this file, so the bounds must follow
// their size.
bool ValidType(int32_t type) { return type >= 1 && type <= 3; }

}  // namespace

PvpData::PvpData(std::string padName, std::string padMemu) : PadData_base(std::move(padName), std::move(padMemu)) {}

PvpData& PvpData::Instance() {
    CORV_HOTFIX_HOOK(PvpData&, "__PvpData__get_Instance_Object__Delegate", nullptr);
    if (auto* data = PadDataManager::Get<PvpData>("PadPvpData")) return *data;
    // Only without the registry's field (logged there); the caller still gets a usable object.
    static PvpData fallback("Pad_Pvp", "pvp");
    // Built on first need and separate from the registry's object, so what is stored in one is not
    // seen in the other.
    return fallback;
}

PvpData::Links& PvpData::links() {
    CORV_HOTFIX_HOOK(PvpData::Links&, "__PvpData__links_Object__Delegate", nullptr);
    // A local static is constructed on the first call, so callbacks can be set even during static
    // initialization. The caller gets a reference and can change the shared set.
    static Links l;
    return l;
}

void PvpData::InitData() {
    CORV_HOTFIX_HOOK(void, "__PvpData__InitData_Void__Delegate", this);
    InitCrossServerBossData();
    CservicesDailyActivity::SendGetWarBand();
    CservicesDailyActivity::SendGetWarBandAppList();
}

int32_t PvpData::GetPvpPoint(int32_t type) const {
    CORV_HOTFIX_HOOK(int32_t, "__PvpData__GetPvpPoint_Int32_Int32__Delegate", this, type);
    // Uses find rather than operator[], as the method is const; a mode without stored points reads
    // as 0.
    auto it = _pvpPoint.find(type);
    return it == _pvpPoint.end() ? 0 : it->second;
}

const T_base_rank_show* PvpData::GetStageData(int32_t type, int32_t point) const {
    CORV_HOTFIX_HOOK(const T_base_rank_show*, "__PvpData__GetStageData_Int32_Int32_T_base_rank_show__Delegate", this,
                     type, point);
    // Negative points are looked up as 0.
    const int32_t p = point < 0 ? 0 : point;
    const auto* rows = pvpconfig::RankShowRows();
    if (!rows) return nullptr;
    // The first fitting row in file order wins. Both bounds are inclusive and a MAX_POINT of 0
    // means no upper limit: 150 fits a row of 100 to 199, and 2500 fits one with MIN_POINT 2000
    // and MAX_POINT 0.
    for (const T_base_rank_show& row : *rows)
        if (row.TYPE == type && row.MIN_POINT <= p && (p <= row.MAX_POINT || row.MAX_POINT == 0)) return &row;
    return nullptr;
}

const T_base_rank_show* PvpData::GetSelfStageData(int32_t type) const {
    CORV_HOTFIX_HOOK(const T_base_rank_show*, "__PvpData__GetSelfStageData_Int32_Object__Delegate", this, type);
    return GetStageData(type, GetPvpPoint(type));
}

const T_base_rank_show* PvpData::GetNextStageData(int32_t stageid) const {
    CORV_HOTFIX_HOOK(const T_base_rank_show*, "__PvpData__GetNextStageData_Int32_Object__Delegate", this, stageid);
    const T_base_rank_show* cur = pvpconfig::RankShow(stageid);
    const T_base_rank_show* next = pvpconfig::RankShow(stageid + 1);
    // Relies on consecutive ids within a mode: after stage 4 comes row 5 if its TYPE is the same.
    // At a mode's last stage row 5 is missing or belongs to another mode, and the answer is
    // nullptr.
    return cur && next && cur->TYPE == next->TYPE ? next : nullptr;
}

void PvpData::UpdatePvpPoint(int32_t type, int32_t point, bool isinit) {
    CORV_HOTFIX_HOOK(void, "__PvpData__UpdatePvpPoint_Int32_Int32_Boolean_Void__Delegate", this, type, point, isinit);
    // The initial load skips the comparison, so points that were merely unknown before are not
    // shown as a rise.
    if (!isinit) {
        // Points below every stage count as stage 0, so reaching the first stage is a rise too.
        const T_base_rank_show* oldStage = GetStageData(type, GetPvpPoint(type));
        // Stages are compared by ID, so IDs must grow with rank within a mode: going from stage 3
        // to 4 shows the rise, while a drop or an equal stage shows nothing.
        const T_base_rank_show* newStage = GetStageData(type, point);
        if (!newStage)
            engine::LogWarning(fmt::format("pvp type {}: no stage for points {}; no stage-up show", type, point));
        else if (newStage->ID > (oldStage ? oldStage->ID : 0))
            if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->ShowToolShowRank(true, newStage->ID);
    }
    // Stored after the comparison, because GetPvpPoint above must still return the old points.
    _pvpPoint[type] = point;
    PostUi<int32_t>(PadPvpEvents::UpdatePvpRank, type);
}

namespace {

// The season length of a mode in seconds; none (logged) for a missing or unusable length.
std::optional<int64_t> SeasonLength(int32_t type) {
    if (!ValidType(type)) {
        engine::LogError(fmt::format("pvp season: type {} is not a matched mode; season 1", type));
        return std::nullopt;
    }
    const std::vector<int32_t> lengths = config::ConfigTextForms::IntListOrNone(
        config::GeneralValues::GetCommonConstantExt(kSeasonLengths));
    // The list holds one length per mode in order, so mode 3 needs at least three entries.
    if (int32_t(lengths.size()) < type) return std::nullopt;
    const int64_t length = lengths[size_t(type - 1)];
    // Season numbers are found by dividing by this length, so zero must not get through.
    if (length <= 0) {
        engine::LogError(fmt::format("pvp season: length {} of type {} is not positive; season 1", length, type));
        return std::nullopt;
    }
    return length;
}

int64_t SeasonOpen(int32_t type) {
    // A type outside the modes gives 0 instead of reading past the array.
    return ValidType(type) ? int64_t(LoginSession::SeasonOpenTime[size_t(type - 1)]) : 0;
}

}  // namespace

int32_t PvpData::GetCurPvpSeason(int32_t type) const {
    CORV_HOTFIX_HOOK(int32_t, "__PvpData__GetCurPvpSeason_Int32_Int32__Delegate", this, type);
    const std::optional<int64_t> length = SeasonLength(type);
    if (!length) return 1;
    // Seconds since the mode's opening, in 64 bits. At the opening second itself, or less than one
    // length before it, the result is season 0.
    const int64_t elapsed = int64_t(TimerManager::Main().GetServerSeconds()) - SeasonOpen(type);
    // Truncating division as the game does: 1..L is season 1, an exact n*L is still season n.
    int64_t season = elapsed / *length;
    // A started season counts as a whole one: with a length of 100, 250 elapsed seconds give 2 and
    // a remainder of 50, hence season 3.
    if (elapsed % *length > 0) ++season;
    return int32_t(season);
}

int64_t PvpData::GetSeasonEndTime(int32_t season, int32_t type) const {
    CORV_HOTFIX_HOOK(int64_t, "__PvpData__GetSeasonEndTime_Int32_Int32_DateTime__Delegate", this, season, type);
    const std::optional<int64_t> length = SeasonLength(type);
    // Counted in seconds from the opening: opening 1000, length 100 and season 3 give 1300, the
    // last second GetCurPvpSeason still counts as season 3. Without a usable length the opening
    // time itself is returned.
    return SeasonOpen(type) + (length ? int64_t(season) * *length : 0);
}

int64_t PvpData::GetSeasonEndTime(int32_t type) const {
    CORV_HOTFIX_HOOK(int64_t, "__PvpData__GetSeasonEndTime_Int32_Int64__Delegate", this, type);
    // The season is worked out from the server clock at each call, so the end moves on by itself
    // when a new season starts.
    return GetSeasonEndTime(GetCurPvpSeason(type), type);
}

void PvpData::HandleGetPvpRank(const Com::Message::S_GET_PVP_RANK& msg) {
    CORV_HOTFIX_HOOK(void, "__PvpData__HandleGetPvpRank_S_GET_PVP_RANK_Void__Delegate", this, &msg);
    // Mode 2 ranks war bands, not players, and has its own map. This handler therefore never fills
    // _pvpRankData for type 2.
    if (msg.type() == 2) {
        auto& list = _pvpWarBandData[2];
        // assign replaces the former list, so an empty reply empties it.
        list.assign(msg.warbandranklist().begin(), msg.warbandranklist().end());
    } else {
        auto& list = _pvpRankData[msg.type()];
        list.assign(msg.ranklist().begin(), msg.ranklist().end());
    }
    // A reply without the player's row leaves no own row for that mode.
    if (msg.has_playerrankmsg())
        _myPvpRankData[msg.type()] = msg.playerrankmsg();
    else
        _myPvpRankData.erase(msg.type());
    // Posted after the list and the own row are both in place, since the message carries just the
    // mode.
    PostUi<int32_t>(PadPvpEvents::UpdatePvpRank, msg.type());
}

const std::vector<Com::Message::RankMsg>* PvpData::GetPvpRankData(int32_t type) const {
    CORV_HOTFIX_HOOK(const std::vector<Com::Message::RankMsg>*, "__PvpData__GetPvpRankData_Int32_List__Delegate", this,
                     type);
    auto it = _pvpRankData.find(type);
    // nullptr means no list is stored for the mode, unlike an empty list. The pointer refers to
    // the stored list, which the next reply for that mode refills.
    return it == _pvpRankData.end() ? nullptr : &it->second;
}

const Com::Message::RankMsg* PvpData::GetSelfPvpData(int32_t type) const {
    CORV_HOTFIX_HOOK(const Com::Message::RankMsg*, "__PvpData__GetSelfPvpData_Int32_Object__Delegate", this, type);
    auto it = _myPvpRankData.find(type);
    // nullptr also stands for a last reply that had no row of the player, as its entry is then
    // erased.
    return it == _myPvpRankData.end() ? nullptr : &it->second;
}

void PvpData::UpdatePvpMatch(int32_t type, ToolPvpMateTypes::MatchType state,
                             const google::protobuf::RepeatedPtrField<Com::Message::BasePlayerMsg1>* data,
                             bool needSendMsg) {
    CORV_HOTFIX_HOOK(void, "__PvpData__UpdatePvpMatch_Int32_MatchType_RepeatedField_Boolean_Void__Delegate", this,
                     type, state, data, needSendMsg);
    UIToolTipManager* tips = UIToolTipManager::Instance();
    // The cast gives nullptr both for an absent window and for one without the PvpMateCalls
    // interface, so one test covers every case.
    auto* mate = tips ? dynamic_cast<PvpMateCalls*>(tips->ToolPvpMate.get()) : nullptr;
    if (!mate) {
        engine::LogWarning(fmt::format("pvp match of type {}: no matching window", type));
        return;
    }
    // Handled before the type check, so this state reaches the window whatever the type is. The
    // fixed arguments are used here, and needSendMsg is replaced by true.
    if (state == ToolPvpMateTypes::MatchType::None) {
        mate->ShowTimeCount(false, 0, {}, {}, 15, int(PvpPadBase::PvpType::PVP_1V1), 3, {}, true);
        return;
    }
    // The type picks the actions by index below, so 0 or 4 must not get past this point.
    if (!ValidType(type)) {
        engine::LogError(fmt::format("pvp match: type {} is not a matched mode; window left as it is", type));
        return;
    }
    const int32_t cancelWait = config::GeneralValues::GetCommonConstant(kCancelWaitConst);
    // Each mode has its own constant right after the shared one: 2430, 2431 and 2432 for types 1,
    // 2 and 3.
    const int32_t sucCountDown = config::GeneralValues::GetCommonConstant(kCancelWaitConst + type);
    // The actions read the room from the role when they run (the match-made reply stores it).
    static const std::function<void()> kEnter[3] = {
        [] { if (const RoleInfo* r = PlayerManager::characterInfo) CservicesDailyActivity::SendEnterHunDun(r->opt, r->pvproomid); },
        [] { if (const RoleInfo* r = PlayerManager::characterInfo) CservicesDailyActivity::SendEnterHzjj(r->opt, r->pvproomid); },
        [] { if (const RoleInfo* r = PlayerManager::characterInfo) CservicesDailyActivity::SendEnterRyjj(r->opt, r->pvproomid); },
    };
    // Same order as kEnter: entry type - 1 of both arrays must belong to the same mode. The
    // lambdas capture nothing, so keeping them static is harmless across calls.
    static const std::function<void()> kCancel[3] = {
        [] { CservicesDailyActivity::SendHunDunClearMate(); },
        [] { CservicesDailyActivity::SendHzjjClearMate(); },
        [] { CservicesDailyActivity::SendRyjjClearMate(); },
    };
    std::vector<Com::Message::BasePlayerMsg1> players;
    // The players are copied out of the message; a null list leaves the vector empty.
    if (data) players.assign(data->begin(), data->end());
    mate->ShowTimeCount(true, int(state), kEnter[type - 1], kCancel[type - 1], cancelWait, type, sucCountDown, players,
                        needSendMsg);
}

bool PvpData::IsPvpOver() const {
    CORV_HOTFIX_HOOK(bool, "__PvpData__IsPvpOver_Boolean__Delegate", this);
    const RoleInfo* role = PlayerManager::characterInfo;
    // Without a role the battle type counts as 0, which is none of the three modes, so the answer
    // is true.
    const int32_t bt = role ? role->PlayerBattleType : 0;
    if (bt != kBattlePvp1v1 && bt != kBattlePvp3v3 && bt != kBattlePvp3v3Trans) return true;
    // The page is asked through a callback, and while none is set the answer is true.
    if (!links().pvpResultPageShown) return true;
    // In a matched battle the answer is the page's state reversed: for type 21 with its result
    // page shown, this returns false.
    return !links().pvpResultPageShown(bt);
}

void PvpData::SetCorpsBattleInfo(const Com::Message::S_CORPS_BATTLE_INFO& msg) {
    CORV_HOTFIX_HOOK(void, "__PvpData__SetCorpsBattleInfo_S_CORPS_BATTLE_INFO_Void__Delegate", this, &msg);
    // Each reply overwrites the whole set of values, so nothing of an earlier battle's result
    // remains.
    _corpsNum = msg.corpsnum();
    _winNum = msg.winnum();
    _winGuild = msg.winguild();
    _winGuildChairman = msg.winguildchairman();
    _winGuildChairmanId = msg.winguildplayerid();
    _winGuildLogo = msg.winguildlogo();
    // Sent last and without data, so the panel has to read the values from this object. They stay
    // stored if the panel is not shown.
    PostUi(PadPvpEvents::SetGuildBattleInfo);
}
