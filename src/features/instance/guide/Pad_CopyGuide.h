#pragma once
// The in-instance guide panel (template "Pad_CopyGuide"): one page per kind of in-map play
// (ordinary, team and marriage instances, towers, guild, PvP, cross-server, boss and event maps),
// the leave button, the end countdown of challenge instances, the boss speech bubble and the kill
// banner. It lays the main screen out for the kind entered, routes the kind's later messages to
// its page, and answers the battle data object whether the instance is over.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "hotfix/Hook.h"
#include "protocol/proto/instance.pb.h"
#include "ui/FeaturePadCalls.h"
#include "ui/PadBase.h"

class GS_PVP1V1;
class GSKillEffect;
class GS_battleTips;
class Gs_Slzd;
class PageBase;
class UILabel;
class UISprite;
struct BattleData;
struct T_base_instance;
namespace Com::Message {
class S_CAMP_ACT_OVER;
class S_ENTER_CAMP_WAR;
class S_ENTER_HERO;
class S_ENTER_MSZC;
class S_SYN_MSZC_STEP;
class S_ENTER_ZLDT;
class S_REFRESH_CAMP_WAR_RANK;
class IntIntMapMsg;
class S_SYN_PROTECT_GODDESS_KILL_MONS_NUM;
class S_SYN_PROTECT_GODDESS_HP;
class S_SYN_REFRESH_MONS_SEQ;
}  // namespace Com::Message
namespace engine {
class GameObject;
}

class Pad_CopyGuide : public PadBase, public CopyGuideCalls {
public:
    static constexpr uint16_t kFirstEvent = 39650, kLastEvent = 39734;
    // Main-screen group lists (the groups each kind hides).
    static const std::vector<int> kGuildPvpParts, kInstanceParts, kMszcParts, kExpGoldParts;

    // --- pages, bound in the template ---
    engine::Ref<GS_battleTips> GS_Simple;
    engine::Ref<PageBase> team_Battle, GS_Marry, GS_tower, GS_BaBieTa, GS_mszc;
    engine::Ref<Gs_Slzd> GS_Slzd;
    engine::Ref<PageBase> GS_FundBoss, GS_YuanGuBoss, Gs_CorpsBattle, Gs_Goddess, GS_GuildFeast, GS_CrossBoss,
        GS_CrossSingle, GS_FuyinJindi;
    engine::Ref<::GS_PVP1V1> GS_PVP1V1;
    engine::Ref<PageBase> GS_PVP3V3, Pvp, PvpMultiplayer, DigongBoss, ShenjiBoss;
    engine::Ref<::GSKillEffect> GSKillEffect;
    engine::Ref<engine::GameObject> Fight;
    // --- other widgets ---
    engine::Ref<engine::GameObject> LeaveBtn, BossSpeakPanel;
    engine::Ref<UILabel> open_time, EndLab, SpeakContent;
    engine::Ref<UISprite> BossIcon;

    // --- state ---
    const T_base_instance* instanceInfo = nullptr;
    bool isExpGoldMap = false;
    int32_t _endTime = 0;
    bool isCounting = false;
    float cacheTime = 0;

    const Com::Message::S_SYN_INS_MONS_SEQ* CurInsMonsSeq() const {
        CORV_HOTFIX_HOOK(const Com::Message::S_SYN_INS_MONS_SEQ*,
                         "__Pad_CopyGuide__get_CurInsMonsSeq_S_SYN_INS_MONS_SEQ__Delegate", this);
        return _curInsMonsSeq.get();
    }
    const Com::Message::S_SYN_INS_MONS_KILL_NUM* CurInsMonsKillNum() const {
        CORV_HOTFIX_HOOK(const Com::Message::S_SYN_INS_MONS_KILL_NUM*,
                         "__Pad_CopyGuide__get_CurInsMonsKillNum_S_SYN_INS_MONS_KILL_NUM__Delegate", this);
        return _curInsMonsKillNum.get();
    }

    // --- framework ---
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    bool OnBeforeProcessEvent(CorvEventFrame::MsgBase& msg);
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override;

    // --- the panel ---
    bool CopyMapOver() override;
    void CloseAllPanel();
    void SetDisable(bool dis);
    void TweenPosBattleInfo(bool isShow);
    void SetBattleInfo(int type);
    void OnClickExit();
    void OnClickBuyExp();
    void OnClickBuyExeItem(engine::Ref<engine::GameObject> go);
    void startAuto();
    void autokillmon(int mapid, int x, int y);
    int _getCurMap();
    static bool CheckTeamBattle(int instanceType);
    void CheckBossSpeak(int seq);
    void BossSpeakHandle(const std::string& icon, const std::string& speakContent);

    // --- instance entry and waves ---
    void OnEnterInstance(const Com::Message::S_ENTER_INSTANCE& msg);
    void SetSingleInstanceData(const T_base_instance& info, int32_t startTime, int32_t maxSeq, int32_t monSeq,
                               const std::vector<Com::Message::MonsterMsg>& monsters, int32_t bossId, int32_t bossNum);
    void ShowBaBieTa(int32_t startTime, const T_base_instance& info);
    void OnEnterJct(const Com::Message::S_ENTER_HERO& msg);
    void OnSynInsMonsReq(const Com::Message::S_SYN_INS_MONS_SEQ& data);
    void OnSynInsMonsKillNum(const Com::Message::S_SYN_INS_MONS_KILL_NUM& data);
    void OnSynInsTrack(const Com::Message::S_SYN_INS_TRACK& data);
    void OnSynInsEffect(const Com::Message::S_SYN_INSTANCE_EFFECT& data);
    void UpdataBbtMonNum(int32_t saved, int32_t escaped);
    void SetPetTip(int32_t subType);
    void RefreshHelpPets(int32_t subType);

    // --- event maps and PvP ---
    void ShowFundBoss(int32_t bossTime, int32_t starTime, int32_t endTime, int32_t bossID);
    void ShowGoddess(const BattleData& data);
    void ShowYuanGuBoss(int32_t endTime, int32_t id);
    void ShowGuildFeast();
    void ShowPvp_1V1(int32_t endtime);
    void ShowPvp_3V3(int32_t endtime, int32_t opt, int32_t type);
    void ShowCrossBoss(int32_t room);
    void ShowCrossSingle(int32_t floor);
    void ShowFuyinJindi(int32_t mapid, int32_t endtime);
    void OnEnterCorpsBattleWaitRoom();
    void OnEnterMszcWaitRoom();
    void OnEnterMszcRoom(const Com::Message::S_ENTER_MSZC& msg);
    // The room's step and its monster count, passed to the MSZC page.
    void OnSynMszcStep(const Com::Message::S_SYN_MSZC_STEP& msg);
    void OnSynMonsetCount(int32_t count);
    void OnEnterSlzd();
    void ShowDigongBoss(int32_t mapID, bool isShow);
    void LoadDigongPanel(int32_t mapID, bool isShow);
    void ShowShenjiBoss(const Com::Message::S_ENTER_ZLDT& msg);
    void OnEnterPvpMultiplayer(int32_t type);
    void ShowMultiplayerPvp(bool isShow, int32_t type);
    // The camp war: the entry shows the leave button and the guide on `Fight`, which takes the
    // entry, every rank refresh and the end.
    void OnEnterCampWar(const Com::Message::S_ENTER_CAMP_WAR& msg);
    void OnRefreshCampWarRank(const Com::Message::S_REFRESH_CAMP_WAR_RANK& msg);
    void OnCampActOver(const Com::Message::S_CAMP_ACT_OVER& msg);
    // Later changes of an event map, each passed unchanged to its page.
    void UpdateBuffTime(const Com::Message::IntIntMapMsg& buff);
    void UpdateBuyBuff(int32_t id, const std::string& name);
    void UpdataRankMsg();
    void UpdataGodessKillNum(const Com::Message::S_SYN_PROTECT_GODDESS_KILL_MONS_NUM& msg);
    void UpdataGodessHp(const Com::Message::S_SYN_PROTECT_GODDESS_HP& msg);
    void UpdataRefreshMonsSeq(const Com::Message::S_SYN_REFRESH_MONS_SEQ& msg);
    void UpdataGoddessPoint(int32_t point);
    void UpdataAllGoddessPoint(int32_t point);
    void UpDataTeamPlayerHp(int32_t playerId, int32_t hp);
    void ShowMultiplayerPvpScore();
    void ShowMultiplayerPvpKillDieNum();
    void OnSynPlayerCount(int32_t count);
    void UpdataDigongBossInfo(int32_t mapId);
    void UpdateShenjiBossInfo(int32_t mapId);
    void UpdateShenjiEndTime(int32_t endTime);
    void StartShenjiTimeCount();
    // No behaviour of its own: a Slzd experience display comes from a script's fix of this slot.
    void OnSynSlzdExp();

    // The panel's dispatch table, by event (tests read which events have a row).
    using Row = void (*)(Pad_CopyGuide&, CorvEventFrame::MsgBase&);
    static Row RowOf(uint16_t id);

private:
    void GuildPvpLayout();
    void BossMapLayout();
    void PostParts(const std::vector<int>& parts);
    void HideSpeech();

    std::shared_ptr<Com::Message::S_SYN_INS_MONS_SEQ> _curInsMonsSeq;
    std::shared_ptr<Com::Message::S_SYN_INS_MONS_KILL_NUM> _curInsMonsKillNum;
    // The entry message kept for the speech once loading ends.
    std::shared_ptr<Com::Message::S_ENTER_INSTANCE> _entry;
};
