#pragma once
// The live state of battles inside instances and battle maps (the registry's
// "_copyBattleData"): the multi-player rounds and their scores, the corps battle ranks, the
// adventure-island bonuses and the goddess defence's damage rank. Each update stores what the
// pages read later and posts to the in-instance guide, the end panel and the main screen.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/OrderedMap.h"
#include "features/team/TeamRecords.h"
#include "hotfix/Hook.h"
#include "protocol/proto/corps_battle.pb.h"
#include "protocol/proto/guild_escort.pb.h"
#include "protocol/proto/instance.pb.h"
#include "protocol/proto/map_records.pb.h"
#include "protocol/proto/pvp.pb.h"
#include "protocol/proto/pvp_records.pb.h"
#include "ui/PadData_base.h"

// The goddess defence's state as the in-instance guide keeps it.
struct BattleData {
    int32_t starTime = 0, endTime = 0, curKillSeq = 0, curRefurbishSeq = 0, KillMonNum = 0, hp = 0, maxHp = 0,
            ItemNmu = 0, AllItemNmu = 0;
    std::vector<Com::Message::IntIntMapMsg> BuffTime;
};

// A round change; -9999999 marks a value not given yet.
struct round_change {
    std::vector<uint32_t> winplycids;
    uint32_t cur_round = 0, round_tm = 0;
    int32_t ghostcnt = -9999999, preptm = -9999999;
};

class Pad_CopyBattleData : public PadData_base {
public:
    Pad_CopyBattleData(std::string padName, std::string padMemu);
    // The registry's object; null only before the registry is up.
    static Pad_CopyBattleData* Get();
    // The same, or one spare object while the registry has none.
    static Pad_CopyBattleData& Instance();

    using Results = std::vector<Com::Message::MatePlayerResultMsg>;
    // The round's results by team label, the groups ordered by their first entry's result.
    const common::OrderedMap<int32_t, Results>& PvpPlayerData() const {
        using Result = const common::OrderedMap<int32_t, Results>&;
        CORV_HOTFIX_HOOK(Result, "__Pad_CopyBattleData__PvpPlayerData_Dictionary__Delegate", this);
        return _pvpPlayerData;
    }
    const std::vector<team_teammate>& MyTeamPlayerData() const {
        CORV_HOTFIX_HOOK(const std::vector<team_teammate>&, "__Pad_CopyBattleData__MyTeamPlayerData_List__Delegate",
                         this);
        return _myTeamPlayerData;
    }
    const std::vector<team_teammate>& EnemyTeamPlayerData() const {
        CORV_HOTFIX_HOOK(const std::vector<team_teammate>&, "__Pad_CopyBattleData__EnemyTeamPlayerData_List__Delegate",
                         this);
        return _enemyTeamPlayerData;
    }
    const std::vector<team_teammate>& EnemyTeamPlayerDataTwo() const {
        CORV_HOTFIX_HOOK(const std::vector<team_teammate>&,
                         "__Pad_CopyBattleData__EnemyTeamPlayerDataTwo_List__Delegate", this);
        return _enemyTeamPlayerDataTwo;
    }
    const std::vector<Com::Message::ProtectGoddessDmgRankMsg>& GoddessDmgRank() const {
        CORV_HOTFIX_HOOK(const std::vector<Com::Message::ProtectGoddessDmgRankMsg>&,
                         "__Pad_CopyBattleData__get_GoddessDmgRank_List__Delegate", this);
        return _goddessDmgRank;
    }
    void GoddessDmgRank(std::vector<Com::Message::ProtectGoddessDmgRankMsg> rank) {
        CORV_HOTFIX_HOOK(void, "__Pad_CopyBattleData__set_GoddessDmgRank_List_Void__Delegate", this, rank);
        _goddessDmgRank = std::move(rank);
    }
    const Com::Message::S_REFRESH_CORPS_RANK& CorpsRankData() const {
        CORV_HOTFIX_HOOK(const Com::Message::S_REFRESH_CORPS_RANK&,
                         "__Pad_CopyBattleData__get_CorpsRankData_Object__Delegate", this);
        return _corpsRankData;
    }
    // Whether a corps ranking has arrived at all: an empty one is a ranking of no guilds.
    bool HasCorpsRankData() const {
        CORV_HOTFIX_HOOK(bool, "__Pad_CopyBattleData__HasCorpsRankData_Boolean__Delegate", this);
        return _hasCorpsRankData;
    }
    const Com::Message::S_SYN_CORPS_RANK& CorpsPlayerRankData() const {
        CORV_HOTFIX_HOOK(const Com::Message::S_SYN_CORPS_RANK&,
                         "__Pad_CopyBattleData__get_CorpsPlayerRankData_Object__Delegate", this);
        return _corpsPlayerRankData;
    }
    bool HasCorpsPlayerRankData() const {
        CORV_HOTFIX_HOOK(bool, "__Pad_CopyBattleData__HasCorpsPlayerRankData_Boolean__Delegate", this);
        return _hasCorpsPlayerRankData;
    }
    const Com::Message::S_SYN_INSTANCE_EFFECT& MaoXianDaoData() const {
        CORV_HOTFIX_HOOK(const Com::Message::S_SYN_INSTANCE_EFFECT&,
                         "__Pad_CopyBattleData__get_MaoXianDaoData_Object__Delegate", this);
        return _maoXianDaoData;
    }
    // Whether an island effect message has arrived at all.
    bool HasMaoXianDaoData() const {
        CORV_HOTFIX_HOOK(bool, "__Pad_CopyBattleData__HasMaoXianDaoData_Boolean__Delegate", this);
        return _hasMaoXianDaoData;
    }
    int32_t CurnStep() const {
        CORV_HOTFIX_HOOK(int32_t, "__Pad_CopyBattleData__CurnStep_Int32__Delegate", this);
        return _curnStep;
    }
    int32_t My2v2Score() const {
        CORV_HOTFIX_HOOK(int32_t, "__Pad_CopyBattleData__My2v2Score_Int32__Delegate", this);
        return _My2V2Score;
    }
    int32_t Enemy2V2Score() const {
        CORV_HOTFIX_HOOK(int32_t, "__Pad_CopyBattleData__Enemy2V2Score_Int32__Delegate", this);
        return _Enemy2v2Score;
    }
    int32_t MyTeamKill4V4Score() const {
        CORV_HOTFIX_HOOK(int32_t, "__Pad_CopyBattleData__MyTeamKill4V4Score_Int32__Delegate", this);
        return _MyTeamKill4V4Score;
    }
    int32_t EnemyTeamKill4V4Score() const {
        CORV_HOTFIX_HOOK(int32_t, "__Pad_CopyBattleData__EnemyTeamKill4V4Score_Int32__Delegate", this);
        return _EnemyTeamKill4V4Score;
    }
    bool EnemyTeamKill4V4ScoreAdd() const {
        CORV_HOTFIX_HOOK(bool, "__Pad_CopyBattleData__EnemyTeamKill4V4ScoreAdd_Boolean__Delegate", this);
        return _EnemyTeamKill4V4ScoreAdd;
    }
    int32_t KillCount() const {
        CORV_HOTFIX_HOOK(int32_t, "__Pad_CopyBattleData__KillCount_Int32__Delegate", this);
        return _KillCount;
    }
    int32_t DieCount() const {
        CORV_HOTFIX_HOOK(int32_t, "__Pad_CopyBattleData__DieCount_Int32__Delegate", this);
        return _DieCount;
    }
    // While set, a paid card flip asks first.
    bool FlogCardNotice = true;

    void UpdateMultiplayerPvpData(int32_t type, int32_t Step,
                                  const google::protobuf::RepeatedPtrField<Com::Message::MatePlayerResultMsg>& results);
    void UpdataKillDieNum(const Com::Message::S_SYN_KILL_NUM& msg);
    // What the friend list does comes from the script layer.
    void UpdataPvpFriendInfoPlayer(const Com::Message::S_SYN_PVP_FRIEND_INFO& msg);
    void UpDataTeamPlayerHp(const Com::Message::S_SYN_PVP_FRIEND_HP& msg);
    void UpDateCorpsRankData(const Com::Message::S_REFRESH_CORPS_RANK& data);
    void UpDateCorpsPlayerRankData(const Com::Message::S_SYN_CORPS_RANK& data);
    void UpdataTransformCount(int32_t playerid, int32_t transid);
    void HandleGetCarReward(const Com::Message::S_GET_INSTANCE_CARDREWARD& msg);
    void OnSynInsEffect(const Com::Message::S_SYN_INSTANCE_EFFECT& msg);
    void RefreshProtectGoddessDmgRank(const Com::Message::S_REFRESH_PROTECT_GODDESS_DMG_RANK& msg);
    void UpdataGoddessPoint(const Com::Message::S_SYN_PROTECT_GODDESS_POINT& msg);
    void UpdataAllGoddessPoint(const Com::Message::S_SUBMIT_PROTECT_GODDESS_POINT& msg);
    void UpdataBuyProtectGoddessPoint(const Com::Message::S_BUY_PROTECT_GODDESS_POINT& msg);
    // Zeroes the round and team-kill scores; kills and deaths stay.
    void ResettingScore();

    // In a single or multi-player instance, a hero trial or the Fuyin forbidden land: the
    // in-instance guide says whether the instance is over (true without one); elsewhere false.
    static bool IsCopyMapFinish();

private:
    common::OrderedMap<int32_t, Results> _pvpPlayerData;
    std::vector<team_teammate> _myTeamPlayerData, _enemyTeamPlayerData, _enemyTeamPlayerDataTwo;
    std::vector<Com::Message::ProtectGoddessDmgRankMsg> _goddessDmgRank;
    Com::Message::S_REFRESH_CORPS_RANK _corpsRankData;
    bool _hasCorpsRankData = false;
    bool _hasCorpsPlayerRankData = false;
    Com::Message::S_SYN_CORPS_RANK _corpsPlayerRankData;
    Com::Message::S_SYN_INSTANCE_EFFECT _maoXianDaoData;
    bool _hasMaoXianDaoData = false;
    int32_t _curnStep = 0, _My2V2Score = 0, _Enemy2v2Score = 0, _MyTeamKill4V4Score = 0, _EnemyTeamKill4V4Score = 0;
    bool _EnemyTeamKill4V4ScoreAdd = false;
    int32_t _KillCount = 0, _DieCount = 0;
};
