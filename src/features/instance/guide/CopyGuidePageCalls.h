#pragma once
// What the in-instance guide panel and the instance end panel call on the pages that the boss
// and trial features build: the templates give the panels those pages as plain pages, and a page
// takes the calls it answers by implementing its interface here. A call to a page that is unset
// or does not implement it is dropped with a debug line, as the panels drop every message for a
// page that is not there.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "features/pvp/panel/PvpGuidePageCalls.h"

class PadBase;
struct BattleData;
struct T_base_instance;
namespace Com::Message {
class BasePlayerMsg1;
class BattleResultMsg;
class IntIntMapMsg;
class MonsterMsg;
class S_BATTLE_RESULT;
class S_ENTER_HERO;
class S_ENTER_ZLDT;
class S_SYN_HERO_MONS_SEQ;
class S_SYN_INSTANCE_EFFECT;
class S_SYN_INS_MONS_KILL_NUM;
class S_SYN_INS_MONS_SEQ;
class S_SYN_PROTECT_GODDESS_HP;
class S_SYN_PROTECT_GODDESS_KILL_MONS_NUM;
class S_SYN_REFRESH_MONS_SEQ;
}  // namespace Com::Message


// --- bosses ---

// The Digong boss map's page.
struct DigongBossBattleCalls : GuidePageDisableCalls {
    // True shows the page, asks for the map's world boss data and starts auto-fight; false hides
    // it and stops auto-fight.
    virtual void Show(bool isshow, int32_t mapId) = 0;
    virtual void ShowBattleInfo(bool show) = 0;
    virtual void TweenPos(bool isShow) = 0;
    virtual void UpdateData(int32_t mapID) = 0;
};

// The Shenji boss map's page; a null message hides it.
struct ShenjiBossBattleCalls : GuidePageDisableCalls {
    virtual void Show(bool isshow, const Com::Message::S_ENTER_ZLDT* msg) = 0;
    virtual void ShowBattleInfo(bool show) = 0;
    virtual void UpdateData(int32_t zlmapId) = 0;
    virtual void UpdataEndTime(int32_t endTime) = 0;
    virtual void StartShenjiTimeCount() = 0;
};

// --- trials, towers and event instances ---

// The arguments an instance page opens with (those of the ordinary page).
struct InstancePageOpening {
    const T_base_instance* instanceinfo = nullptr;
    int32_t maxSeq = 0, monSeq = 0, startTime = 0;
    const std::vector<Com::Message::MonsterMsg>* monsters = nullptr;
    int32_t bossId = 0, bossNum = 0;
    bool isTeamMap = true;
};

// The team instances' page.
struct Team_BattleCalls : GuidePageDisableCalls {
    virtual void OpenSingelPanel(const InstancePageOpening& opening) = 0;
    virtual void ShowBattleInfo(bool show) = 0;
    virtual void TweenPos(bool isShow) = 0;
    virtual void SetInsBuffInfoState(bool show) = 0;
    virtual void OnSynInsMonsReq(const Com::Message::S_SYN_INS_MONS_SEQ& data) = 0;
    virtual void OnSynInsMonsKillNum(const Com::Message::S_SYN_INS_MONS_KILL_NUM& data, bool isExpMap) = 0;
    virtual void OnSynInsBuffInfo(const Com::Message::S_SYN_INSTANCE_EFFECT& data) = 0;
    virtual bool isCopyOver() = 0;
};

// The marriage instance's page.
struct GS_MarryTipCalls : GuidePageDisableCalls {
    virtual void OpenSingelPanel(const InstancePageOpening& opening) = 0;
    virtual void ShowBattleInfo(bool show) = 0;
    virtual void OnSynInsMonsReq(const Com::Message::S_SYN_INS_MONS_SEQ& data) = 0;
    virtual void OnSynInsMonsKillNum(const Com::Message::S_SYN_INS_MONS_KILL_NUM& data) = 0;
};

// The hero trial tower's page.
struct GS_TowerCalls : GuidePageDisableCalls {
    virtual void OnEnterTower(int32_t id, int32_t time) = 0;
    virtual void InitMonDetail(const Com::Message::S_ENTER_HERO& msg) = 0;
    virtual void OnSynHeroMonsterDetail(const Com::Message::S_SYN_HERO_MONS_SEQ& data) = 0;
    virtual void ShowBattleInfo(bool show) = 0;
    virtual void TweenPos(bool isShow) = 0;
    virtual bool IsFinish() = 0;
};

// The Babel tower's page.
struct GS_BaBieCalls : GuidePageDisableCalls {
    virtual void Show(int32_t startTime, const T_base_instance& cof) = 0;
    virtual void UpdateData(int32_t saveNum, int32_t outNum) = 0;
};

// The Mszc wait room and room.
struct GS_MszcCalls : GuidePageDisableCalls {
    virtual void OnEnterMszcWaitRoom() = 0;
    virtual void OnEnterMszcRoom(int32_t state, int32_t monstCount, int32_t playerCount, int32_t bossId,
                                 int32_t time) = 0;
    virtual void OnUpdateMszcRoomStep(int32_t state, int32_t time, const std::string& killBossName) = 0;
    virtual void UpdateMonstNum(int32_t count) = 0;
    virtual void UpdatePlayerNum(int32_t count) = 0;
    virtual void ShowBattleInfo(bool show) = 0;
    virtual void TweenPos(bool isShow) = 0;
};

// Goddess defence.
struct GS_GoddessCalls : GuidePageDisableCalls {
    virtual void Show(const BattleData& data) = 0;
    virtual void UpdataRankMsg() = 0;
    virtual void UpdataGoddessPoint(int32_t n) = 0;
    virtual void UpdataAllGoddessPoint(int32_t n) = 0;
    virtual void UpdataKillNum(const Com::Message::S_SYN_PROTECT_GODDESS_KILL_MONS_NUM& msg) = 0;
    virtual void UpdataHp(const Com::Message::S_SYN_PROTECT_GODDESS_HP& msg) = 0;
    virtual void UpdataRefurbishSeq(const Com::Message::S_SYN_REFRESH_MONS_SEQ& msg) = 0;
    virtual void UpdateSingBuffTime(const Com::Message::IntIntMapMsg& buff) = 0;
    virtual void UpdateBuyBuff(int32_t id, const std::string& name) = 0;
};

// The guild fund boss (a null record: shown without its instance data).
struct GS_GuildBoss1Calls : GuidePageDisableCalls {
    virtual void Show(const T_base_instance* instanceCof, int32_t bossTime, int32_t starTime, int32_t endTime,
                      int32_t bossId) = 0;
    virtual void UpdateMonstNum(int32_t num, int32_t time) = 0;
};

// The Yuangu guild boss.
struct GS_GuildBoss2Calls : GuidePageDisableCalls {
    virtual void Show(int32_t endTime, int32_t id) = 0;
};

// The guild feast.
struct GS_GuildFeastCalls : GuidePageDisableCalls {
    virtual void Show(bool show) = 0;
    virtual void UpdateData() = 0;
    virtual void OpenRankPanel() = 0;
};

// The cross-server boss.
struct GS_CrossBossCalls : GuidePageDisableCalls {
    virtual void Show(bool isshow, int32_t room) = 0;
    virtual void UpdateData() = 0;
    virtual void ShowTransTip(const std::string& content) = 0;
};

// The cross-server single match.
struct GS_CrossSingleCalls : GuidePageDisableCalls {
    virtual void Show(bool isshow, int32_t floor) = 0;
    virtual void UpdatePoint(int32_t points) = 0;
    virtual void UpdatePlayerList() = 0;
    virtual void UpdateRank() = 0;
};

// The rune forbidden land.
struct GS_FuyinJindiCalls : GuidePageDisableCalls {
    virtual void Show(bool isshow, int32_t mapid, int32_t endtime) = 0;
    virtual void UpdateData() = 0;
    virtual void StartEnd(const Com::Message::S_BATTLE_RESULT& result) = 0;
    virtual void ShowHorn(const std::string& content, float time, std::function<void()> action) = 0;
    virtual void SetEndTime(int32_t endTime) = 0;
    virtual bool IsFinish() = 0;
};

// The corps battle wait room.
struct GS_CorpsBattleCalls {
    virtual ~GS_CorpsBattleCalls() = default;
    virtual void Show() = 0;
    virtual void SetRankInfo() = 0;
};

// The PvP pages' calls (GS_PVP3V3Calls, GS_PvpCalls, GS_PvpMultiplayerCalls) and the shared disable flag
// live beside those pages, below the guide: features/pvp/panel/PvpGuidePageCalls.h.

// --- end pages of the end panel ---

// An end page filled from the battle result; it keeps the panel to close it when it leaves.
struct CopyEndResultPageCalls {
    virtual ~CopyEndResultPageCalls() = default;
    virtual void Show(const Com::Message::BattleResultMsg& result, engine::Ref<PadBase> panel) = 0;
};

// The trial tower's end page.
struct GS_Tower_EndCalls {
    virtual ~GS_Tower_EndCalls() = default;
    virtual void UpdateResult(const Com::Message::S_BATTLE_RESULT& result, engine::Ref<PadBase> panel) = 0;
};

// The Shenji boss's end page.
struct GS_ShenjiBoss_EndCalls {
    virtual ~GS_ShenjiBoss_EndCalls() = default;
    virtual void Show(engine::Ref<PadBase> panel) = 0;
};

// --- the reward card of the end pages ---

// The page that holds the cards: whether another may turn, and the turn that disarms the
// automatic one.
struct FlogCardHostCalls {
    virtual ~FlogCardHostCalls() = default;
    virtual bool CanFlog() = 0;
    virtual void SetAutoFlog(bool value) = 0;
};

// One reward card (face down until it turns).
struct FlogCardCalls {
    enum class CopyType { Simple = 0, HeroTest = 1 };
    virtual ~FlogCardCalls() = default;
    virtual void SetPos(int32_t pos) = 0;
    virtual void SetCost(int32_t cost) = 0;
    virtual void SetReward(int32_t itemId, int32_t num) = 0;
    virtual void PlayPositive() = 0;
    // A press on the card's face.
    virtual void ClickPositive() = 0;
    virtual bool HaveClick() const = 0;
};
