#pragma once
// The client's model of the player's guild: membership, the guild's record and members, and the
// state of every guild topic. One object per role (GameDataManager::clanData).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/OrderedMap.h"
#include "features/guild/ClanRed.h"
#include "features/guild/ClanSummaryRecords.h"
#include "features/guild/GuildInfoData.h"
#include "features/guild/GuildShopItemConfig.h"
#include "features/guild/welfareInfo.h"
#include "features/pvp/PvpShopData.h"
#include "hotfix/Hook.h"
#include "items/BagItemPtr.h"
#include "ui/PadData_base.h"

namespace Com::Message {
class BasePlayerMsg;
class DropLogMsg;
class GuildMsg;
class GuildPlayerAppInvMsg;
class GuildPlayerMsg;
class GuildShopPointLogMsg;
class GuildShopPointMsg;
class GuildTaskMsg;
class IntIntMapMsg;
class MonsterInfoMsg;
class PlayerFacadeMsg;
class PlayerRelationMsg;
class BenisonRankMsg;
class YabiaoRewardMsg;
class S_GET_INVITE_LIST;
class S_GUILD_CHANGE_CHAIRMEN;
class S_GUILD_CHANGE_POSITION;
class S_GUILD_CREATE;
class S_GUILD_DEAL_APP;
class S_GUILD_DELETE_GUILD;
class S_GUILD_DELETE_MEMBER;
class S_GUILD_GET_APP_LIST;
class S_GUILD_GET_GUILD_LIST;
class S_GUILD_GET_INFO;
class S_GUILD_GET_MEMEBER_LIST;
class S_GUILD_IMPEACHMENT;
class S_GUILD_JOIN;
class S_GUILD_QUIT;
class S_GUILD_SET_AUTO_AGREE;
class S_GUILD_UPDATE_NOTICE;
class S_GUILD_TASK_GET_LIST;
class S_INVITE_TO_GUILD;
class S_SYN_GUILD_TASK;
class S_SYN_GUILD_TASK_STATE;
}
namespace google::protobuf {
template <typename Element>
class RepeatedPtrField;
}
namespace Com::Message {
class RankMsg;
class S_ENTER_GUILDFIEF;
class S_FRESH_GUILD_FIEF_REWARD;
class S_GET_GUILD_FIEF_RANK;
class S_SIGN_GUILD_FIEF;
class S_SYN_GUILD_PROTECT_GODDESS_STATE;
class S_GET_GUILD_SHOP_POINT;
class S_GET_GUILD_SHOP_POINT_LOG;
class S_SHOP_EXCHANGE;
class S_SHOP_GET_EXCHANGE_LOG;
class S_GUILD_TASK_SUBMIT;
class S_FINISH_YABIAO;
class S_GET_BENISON_RANK;
class S_GET_YABIAO_POS;
class S_GIVEUP_YABIAO;
class S_RESET_YABIAO_REWARD;
class S_START_YABIAO;
class S_YABIAO_BENISON;
}
namespace Com::Message {
class FloorInfoMsg;
class S_GET_GUILD_BOSS_INFO;
class S_GET_GUILD_DROP_LOG;
class S_GET_SHENDIAN_FLOOR_INFO;
}
namespace Com::Message {
class S_GUILD_LOG;
class GuildLogMsg;
}
struct T_base_guildlist;
struct T_base_item;
class IHeadDisplay;
struct T_base_guild;
struct T_base_guild_skill;
namespace Com::Message {
class S_GUILD_UPLEVEL;
class S_GUILD_SKILL;
class S_GUILD_SKILL_UPLEVEL;
class S_GUILD_JIANZHU;
class S_GUILD_JIANZHU_UPLEVEL;
class S_GUILD_RECEIVE_SALARY;
class S_GUILD_DONATE;
class S_ASK_GUILD_DONATE_INFO;
class PlayerDailyDataMsg;
class S_SHOW_GUILD_FULI;
class S_GET_GUILD_FULI;
class S_GET_GUILD_FULI_BOX;
class S_ASK_OWN_ASK_HELP;
class S_ASK_GUILD_HELP;
class S_SHOW_GUILD_HELP;
class S_HELP_GUILD_MEMBER;
class S_GET_ASK_HELP_INFO;
class playerHelpMsg;
}

// A data object without panel name or menu key, so its red dot follows the guild's own rule.
class ClanData : public PadData_base {
public:
    ClanData() : PadData_base("", "") {}

    // ---- core ----
    // What the walk to the guild's instance asks of the map and the auto-play above (set at
    // start-up; unset: no current map, nothing to stop).
    static inline std::function<std::optional<int32_t>()> CurrentMapId;
    static inline std::function<void()> StopAutoPlay;

    // Guild positions.
    static constexpr int32_t LEADER = 1, PRESBYTER = 2, HUFA = 3, ZHANGLAO = 4, MEMBER = 5;
    // The guild name of the last creation request.
    static inline std::string ClanNameUp;

    GuildInfoData myGuild;
    std::vector<std::shared_ptr<Com::Message::GuildMsg>> guild_list;
    std::vector<int32_t> applyedList;
    // The guild's members as the guild information or the last member page gave them.
    std::vector<std::shared_ptr<Com::Message::GuildPlayerMsg>> myGuildPlayers;
    int32_t PageMaxNum = 8;
    int32_t allPage = 0;
    std::vector<std::shared_ptr<Com::Message::GuildPlayerAppInvMsg>> applyList;
    bool hasApplyList = false;
    std::vector<std::shared_ptr<Com::Message::PlayerRelationMsg>> guildInviteList;
    // The last guild invitation received: who invited, to which guild.
    std::string _playerName;
    std::string _guildName;
    int32_t _guildId = 0;
    int64_t _updata_clanlist_tm = 0, _updata_clanlist_tmSpace = 60000;
    int64_t _updata_members_tm = 0, _updata_members_tmSpace = 600000;
    // The guild's own instance, the guild map the trip home travels to.
    int32_t GuildInstanceID = 23000;
    // Run once by the next guild information.
    std::function<void()> doAct;
    std::vector<const T_base_guildlist*> tempCofList;
    std::optional<clan_base_info> _clan_baseinfo;
    std::optional<self_clan_infoC> _self_clan_info;
    bool _loadSelf = false;

    bool hasClan() const;
    bool selfIsClanLeader() const {
        CORV_HOTFIX_HOOK(bool, "__ClanData__selfIsClanLeader_Boolean__Delegate", this);
        return myGuild.position == LEADER;
    }
    bool selfIsClanPresbyter() const {
        CORV_HOTFIX_HOOK(bool, "__ClanData__selfIsClanPresbyter_Boolean__Delegate", this);
        return myGuild.position == PRESBYTER;
    }
    bool selfIsClanHufa() const {
        CORV_HOTFIX_HOOK(bool, "__ClanData__selfIsClanHufa_Boolean__Delegate", this);
        return myGuild.position == HUFA;
    }
    bool selfIsClanZhanglao() const {
        CORV_HOTFIX_HOOK(bool, "__ClanData__selfIsClanZhanglao_Boolean__Delegate", this);
        return myGuild.position == ZHANGLAO;
    }
    bool selfIsClanNormal() const {
        CORV_HOTFIX_HOOK(bool, "__ClanData__selfIsClanNormal_Boolean__Delegate", this);
        return myGuild.position == MEMBER;
    }
    uint32_t clanCamp() const;
    // The member with that player id, or null (none for an id no member has).
    const Com::Message::GuildPlayerMsg* getClanMemberById(int32_t playerid) const;
    int32_t GetOnLineNum() const;
    uint32_t GetClanPlysNum() const;
    const clan_base_info* GetClanBaseInfo() const;
    const self_clan_infoC* GetSelfInfo();
    const std::vector<const T_base_guildlist*>& GetGuildListCofByType(int32_t type);
    bool _shouldUpdateClanlist();
    bool _shouldUpdateSelfClanMember();

    void WhenGetGuildList(const Com::Message::S_GUILD_GET_GUILD_LIST& msg);
    void WhenGetGuildInfo(const Com::Message::S_GUILD_GET_INFO& msg);
    void SetSelfInfo();
    void WhenGetGuildMember(const Com::Message::S_GUILD_GET_MEMEBER_LIST& msg);
    void GetGuildApllyResult(const Com::Message::S_GUILD_GET_APP_LIST& msg);
    void HandleApplyResult(const Com::Message::S_GUILD_DEAL_APP& msg);
    // Keeps the invitation and shows the main screen's guild-invitation icon.
    void SetInviteToGuild(const Com::Message::S_INVITE_TO_GUILD& msg);
    void UpdateInviteList(const Com::Message::S_GET_INVITE_LIST& msg);
    void WhenJoinGuildFeedBack(const Com::Message::S_GUILD_JOIN& msg);
    void QuitSuccess(const Com::Message::S_GUILD_QUIT& msg);
    void DeleteResult(const Com::Message::S_GUILD_DELETE_MEMBER& msg);
    void DeleteGuildSuccess(const Com::Message::S_GUILD_DELETE_GUILD& msg);
    void GuildCreatSuccess(const Com::Message::S_GUILD_CREATE& msg);
    void UpdateNoticeSuccess(const Com::Message::S_GUILD_UPDATE_NOTICE& msg);
    void ChangeAutoJoinResult(const Com::Message::S_GUILD_SET_AUTO_AGREE& msg);
    void ChangPositionResult(const Com::Message::S_GUILD_CHANGE_POSITION& msg);
    void ChangeLeaderResult(const Com::Message::S_GUILD_CHANGE_CHAIRMEN& msg);
    void WhenFireLeaderSuccess(const Com::Message::S_GUILD_IMPEACHMENT& msg);
    void SynGuildTotalContribution(int32_t num);
    void UpdateData(std::vector<std::shared_ptr<Com::Message::IntIntMapMsg>> data);

    // Sends the join request unless the role is in a guild already (then a tip says so).
    void JoinGuild(int32_t guildID_);
    // Asks the player to confirm the kept invitation; confirming joins that guild.
    void ShowInviteToGuidTip();
    void RequierClanInfo();
    void RequierClanMemberList(int32_t page, int32_t type);
    // The trip to the guild map: -1 without a guild or its instance row, 10 refused on this map
    // (a tip says why), 4000 started (the main screen's travel bar runs it).
    int32_t TransferToGuild();
    void Transfer(int32_t InstanceID, int32_t NPCID);
    void AddReturnAction(std::function<void()> act);
    void CleanClanData();
    void setCurGuildPage(int32_t page);
    //
    // ---- red ----
    // The panel's ten flags as the last CheckAllRed left them (a new record each time).
    ClanRed Red;
    // The main screen's guild entry: CheckSimpleRed.
    bool CheckSingleRed() override;
    // The guild entry's answer: the upgrade, applications, welfare, shop, boss, task and skill
    // conditions, for a member whose guild menu is open.
    bool CheckSimpleRed();
    bool CheckUpgrade();
    bool CheckApplyList();
    bool CheckWellfare();
    bool CheckShop();
    bool CheckYuanGuBoss();
    bool CheckTask();
    bool CheckSkill();
    bool CheckDonate();
    bool CheckQiuZhu();
    bool CheckBangZhu();
    // Replaces Red with a record of every condition.
    void CheckAllRed();
    // Seen-today marks kept in the settings store per server and role: reading is true until
    // the page was marked seen on this day of the year; assigning (any value) marks it seen.
    bool firstDonationRed() const;
    void firstDonationRed(bool);
    bool firstShopRed() const;
    void firstShopRed(bool);
    // "server_role_day": the day stamp the marks hold (day of the year, no year).
    static std::string RedDayStamp();
    //
    // ---- morning ----
    // The daily reset of the features the new game day restarts (guild fields unchanged).
    void RefreshInMorning();
    // The marriage's part of it (instance purchases cleared, its data asked again); set by the
    // marriage's home, which sits above the guild.
    static inline std::function<void()> MarryMorningReset;
    //
    // ---- records ----
    // One reward record (its fields, the kind first) made into a pooled bag item with ItemId,
    // Num, binding and item row set; null when it gives no item (logged when a field does not
    // read or the record is shorter than its kind). An equipment record matching no row gives
    // the empty item (id 0). The number form reads the same records written as numbers.
    static BagItemPtr GetBagItem(const std::vector<std::string>& data, bool needsex);
    static BagItemPtr GetBagItem(const std::vector<int32_t>& data);
    // "name:count\n" of a record; empty when its item is unknown; none when the config
    // loader's parser reads nothing of it.
    static std::optional<std::string> GetRewdDes(const std::vector<std::string>& data);
    // The items of one common-reward row (an entry may be null); none for an unknown id.
    static std::optional<std::vector<BagItemPtr>> GetItemByID(const std::string& id);
    // One common-reward id, or "id,career,sex;..." parts of which the first fitting the role
    // gives the items (career 0 and sex 2 fit everyone).
    static std::optional<std::vector<BagItemPtr>> GetBagItems(const std::string& commonreward);
    // Item rows of the equipment kinds (and fashions) that fit the role, built on first use.
    static const std::vector<const T_base_item*>& GetEquipList();
    static const std::vector<const T_base_item*>& GetFashionOrEquipClipList();
    static void ClearEquipList();
    static void ClearFashionClipList();
    //
    // ---- log and head titles ----
    // The log lines of the last page by day "MM-dd" (days in the order first met), and the paging.
    common::OrderedMap<std::string, std::vector<std::string>> myGuildLogs;
    int32_t _currentLogPage = 0;
    int32_t _maxLogPage = 0;
    // One log page: the table is rebuilt from it; a further page is asked for while the count
    // set by page 1 is not reached, else the log page is told.
    void WhenGetLog(const Com::Message::S_GUILD_LOG& msg);
    // "yyyy/MM/dd  event" in local time; an unknown kind leaves the date alone.
    std::string FormatClanLog(const Com::Message::GuildLogMsg& logData);
    void setCurLogPage(int32_t page_);
    // The guild line over a head: "<guild>" (or "<guild>position" for a text holding the
    // position mark) in the owner's guild colour; empty for an empty school or an empty piece.
    static std::string getClanHead(const IHeadDisplay* bc, const std::string& school, int32_t clanId, int32_t opt);
    // The colour follows the owner alone: a red name first, then its kind and alliance.
    static std::string GetClanColor(const IHeadDisplay* owner, int32_t clanid, int32_t opt);
    // The red-name colour of a head's owner, empty for none (set by the head displays).
    static inline std::function<std::string(const IHeadDisplay*)> RedNameColor;
    // Gives the remote player playerid the head line made from its guild name (an empty line clears it);
    // set by the head displays' owner, which reaches the world's players.
    static inline std::function<void(int32_t playerid, const std::function<std::string(const std::string& clanName)>& line)>
        SetRemotePlayerClanLine;
    // Sets (or with position -1 clears) the guild line of the remote player in view with this id.
    void UpdateClanPlayerHead(int32_t playerid, int32_t position);
    //
    // ---- level ----
    // Learned guild skills: skill type to level (absent: level 0).
    common::OrderedMap<int32_t, int32_t> guildSkillLog;
    // Skill rows by id, for scripts: made empty with the data object; the client fills nothing in.
    common::OrderedMap<int32_t, const T_base_guild_skill*> GuilSkill;
    // Skill rows by tab (ORDER), skill (TYPE) and level, built on first use.
    using SkillTabs = common::OrderedMap<int32_t, common::OrderedMap<int32_t, common::OrderedMap<int32_t, const T_base_guild_skill*>>>;
    const SkillTabs& GuildSkillData();
    void InitGuildSkillData();
    void RequierClanSkill();
    // The level row the next upgrade needs (the top row at the top level); none without rows.
    const T_base_guild* GetUpgradeGuildLevelNeed();
    int32_t GetAllTotalContribution();
    void UpgradeResult(const Com::Message::S_GUILD_UPLEVEL& msg);
    void GuildSkillResult(const Com::Message::S_GUILD_SKILL& msg);
    void UpgradeSkillResult(const Com::Message::S_GUILD_SKILL_UPLEVEL& msg);
    // Buildings (type to level); none before the first list arrives.
    const std::vector<std::shared_ptr<Com::Message::IntIntMapMsg>>* getBuildInfo() const {
        CORV_HOTFIX_HOOK(const std::vector<std::shared_ptr<Com::Message::IntIntMapMsg>>*,
                         "__ClanData__getBuildInfo_List__Delegate", this);
        return _Builddata ? &*_Builddata : nullptr;
    }
    void HandleUplevelMsg(const Com::Message::S_GUILD_JIANZHU_UPLEVEL& msg);
    // The combat score the learned guild skills add.
    int32_t GetAllSkillCombpt();
    std::unique_ptr<SkillTabs> _GuildSkillData;
    std::optional<std::vector<std::shared_ptr<Com::Message::IntIntMapMsg>>> _Builddata;
    //
    // ---- welfare ----
    int32_t qiuZhuTimes = 0;
    // Donation answers: the own contribution and today's counts of the three kinds.
    void GuildDonateResult(const Com::Message::S_GUILD_DONATE& msg);
    void GuildDonationInfo(const Com::Message::S_ASK_GUILD_DONATE_INFO& msg);
    // Today's salary taken: the role record's flag.
    bool IsGetClanDaySalary() const;
    void IsGetClanDaySalary(bool taken);
    void GetSalaryResult(const Com::Message::S_GUILD_RECEIVE_SALARY& msg);
    void InitGuildDailyData(const Com::Message::PlayerDailyDataMsg* data);
    // Today's welfare; none until it is first shown.
    std::optional<welfareInfo> welfareData;
    void OnGetShowClanWelfare(const Com::Message::S_SHOW_GUILD_FULI& msg);
    void OnGetClanWelfare(const Com::Message::S_GET_GUILD_FULI& msg);
    void OnGetClanWelfareBox(const Com::Message::S_GET_GUILD_FULI_BOX& msg);
    // The own open asks (item id to count), the guild's asks, the asks already helped.
    common::OrderedMap<int32_t, int32_t> asklist;
    std::vector<std::shared_ptr<Com::Message::playerHelpMsg>> clanHelpList;
    std::vector<int32_t> helpedIds;
    int32_t helpTimes = 0;
    void OnGetAskList(const Com::Message::S_ASK_OWN_ASK_HELP& msg);
    void OnUpdateAskList(const Com::Message::S_ASK_GUILD_HELP& msg);
    void getClanHelpMsg(const Com::Message::S_SHOW_GUILD_HELP& msg);
    void getClanHelpMember(const Com::Message::S_HELP_GUILD_MEMBER& msg);
    void getClanHelpLogMsg(const Com::Message::S_GET_ASK_HELP_INFO& msg);
    //
    // ---- boss ----
    std::vector<std::shared_ptr<Com::Message::MonsterInfoMsg>> yuanGuBossHpInfo;
    std::vector<std::shared_ptr<Com::Message::DropLogMsg>> GuildDropItemLogMsg;
    // The guild's record of each temple floor by floor number; replies add or replace, never remove.
    common::OrderedMap<int32_t, std::shared_ptr<Com::Message::FloorInfoMsg>> clanBossInfo;
    // The temple floor the member may challenge now, and the last one cleared.
    int32_t passedBossFloor = 0, curnBossFloor = 0;
    void getClanBossInfo(const Com::Message::S_GET_SHENDIAN_FLOOR_INFO& msg);
    // The fund boss: the guild's funds, this week's openings and its state, in the own guild record.
    void UpDataBoss1Info(int32_t fund, int32_t count, int32_t state);
    void UpdateDataBossHp(const Com::Message::S_GET_GUILD_BOSS_INFO& msg);
    void UpdateGuildDropItemLog(const Com::Message::S_GET_GUILD_DROP_LOG& msg);
    //
    // ---- escort ----
    std::vector<std::shared_ptr<Com::Message::YabiaoRewardMsg>> GuildYaBiaoRewardMsg;
    std::vector<std::shared_ptr<Com::Message::IntIntMapMsg>> YaBiaoBenisonMsg, NewYaBiaoBenisonMsg;
    std::vector<std::shared_ptr<Com::Message::BenisonRankMsg>> BenisonRankData;
    int32_t YaBiaoBenisonCount = 0;
    // The carts (cart table ids) the player owns.
    std::vector<int32_t> OwnBiaoCheData;
    static std::vector<std::shared_ptr<Com::Message::YabiaoRewardMsg>> CopyOffers(
        const google::protobuf::RepeatedPtrField<Com::Message::YabiaoRewardMsg>& list);
    void UpdateGuildRewardYaBiao(std::vector<std::shared_ptr<Com::Message::YabiaoRewardMsg>> offers);
    void ResetGuildRewardYaBiao(const Com::Message::S_RESET_YABIAO_REWARD& msg);
    // Start, finish and give-up replies: the role's escort fields, the offer of the reply's label.
    void SetStartYaBiaoData(const Com::Message::S_START_YABIAO& msg);
    void SetFinishYaBiaoData(const Com::Message::S_FINISH_YABIAO& msg);
    void SetGiveupYaBiaoData(const Com::Message::S_GIVEUP_YABIAO& msg);
    // Walks the player to the cart.
    void SetYaBiaoPosData(const Com::Message::S_GET_YABIAO_POS& msg);
    void SetYaBiaoBenisonData(const Com::Message::S_YABIAO_BENISON& msg);
    void SetBenisonRankData(const Com::Message::S_GET_BENISON_RANK& msg);
    void SetOwnBiaoCheData(std::vector<int32_t> carts);
    //
    // ---- tasks ----
    // Task states of the guild tasks.
    static constexpr int32_t NOTACCEPT = 0, ACCEPT = 1, CANGET = 2, COMPLETE = 3;
    // The role's own guild tasks and the shared guild task it accepted (none when none).
    std::vector<std::shared_ptr<Com::Message::GuildTaskMsg>> myGuildTask;
    std::shared_ptr<Com::Message::GuildTaskMsg> CurrentAcceptShaerTask;
    // The own finished tasks, and the shared tasks (copies taken and the guild's offers).
    std::vector<std::shared_ptr<Com::Message::GuildTaskMsg>> myFinishGuildTask, OtherShaerTask;
    int64_t taskRefreshTime = 0;
    int32_t ClanTaskRefreshTimes = 0, ClanTaskFinshTimes = 0;
    // The full guild task list: every list and count rebuilt; the task page and the main
    // screen's task track refresh.
    void GetTaskResult(const Com::Message::S_GUILD_TASK_GET_LIST& msg);
    // The own lists after a re-deal (shared tasks and counts kept).
    void GuilRefreshTime(const Com::Message::S_SYN_GUILD_TASK& msg);
    // State and progress changes; a task turning claimable opens its page.
    void GuildTaskState(const Com::Message::S_SYN_GUILD_TASK_STATE& msg);
    // The shared task the player accepted.
    void ShareGuildTaskState(const Com::Message::GuildTaskMsg& msg);
    void SetGuildTaskRefreshTime(int64_t time) {
        CORV_HOTFIX_HOOK(void, "__ClanData__SetGuildTaskRefreshTime_Int64_Void__Delegate", this, time);
        taskRefreshTime = time;
    }
    int64_t TaskRefreshTime() const {
        CORV_HOTFIX_HOOK(int64_t, "__ClanData__TaskRefreshTime_Int64__Delegate", this);
        return taskRefreshTime;
    }
    // The own finished task after it was shared; announced on the guild channel.
    void UpdataShareTask(const Com::Message::GuildTaskMsg& msg);
    // A new taker count of an own shared task.
    void SynSharePlayerNum(const Com::Message::GuildTaskMsg& msg);
    void SubmitGuildTask(const Com::Message::S_GUILD_TASK_SUBMIT& msg);
    // The opening level of a guild activity: the last guild-list row of the type with the link; 0 when none.
    int32_t GetActiveLevelBy(int32_t type, int32_t link);
    //
    // ---- shops ----
    int32_t GuildShopRefrshCount = 0;
    int32_t GuildShopJieBiaoRefrshCount = 0;
    // Shop id to the number already bought (the shop last asked for).
    common::OrderedMap<int32_t, int32_t> guildExchangeLog;
    std::vector<std::shared_ptr<Com::Message::GuildShopPointMsg>> BossShopDataInfo;
    std::vector<std::shared_ptr<Com::Message::GuildShopPointLogMsg>> GuildShopPointLogMsg;
    // The member's boss-shop points.
    int32_t BossShopScore = 0;
    // A purchase log by its shop type; the guild shops' logs replace guildExchangeLog.
    void HandleShopGetExchangeLog(const Com::Message::S_SHOP_GET_EXCHANGE_LOG& msg);
    void RetureExchangeLog(const Com::Message::S_SHOP_GET_EXCHANGE_LOG& msg);
    // A purchase in a guild shop: its count in the log; both shop pages redraw.
    void ExChangeResult(const Com::Message::S_SHOP_EXCHANGE& msg);
    void UpdateGuildShopPoint(const Com::Message::S_GET_GUILD_SHOP_POINT& msg);
    void UpdateGuildShopPointLog(const Com::Message::S_GET_GUILD_SHOP_POINT_LOG& msg);
    // A shop refresh: its count; the contribution shop's log starts empty; its page redraws as refreshed.
    void GuildShopRefreshed(int32_t refreshNum);
    void GuildJieBiaoShopRefreshed(int32_t refreshNum);
    // The two shops' entries (exchange-shop types 1 and 10), each list replaced whole by its build.
    std::shared_ptr<PvpShopList> GuildShopItems, GuildJieBiaoShopItems;
    // The items the shop of that type shows the player (the list last asked for).
    std::vector<::GuildShopItemConfig> shopItemConfig;
    const std::vector<::GuildShopItemConfig>& GuildShopItemConfig(int32_t type);
    void SetShopItemConfig(int32_t type);
    //
    // ---- territory ----
    std::shared_ptr<Com::Message::BasePlayerMsg> FeastPlayer;
    std::shared_ptr<Com::Message::PlayerFacadeMsg> FeastPlayerFace;
    // The feast: its rank as last received, the signed-up role ids and the player's gains.
    std::vector<std::shared_ptr<Com::Message::RankMsg>> _feastRankList;
    std::vector<int32_t> FeastSignList;
    int32_t FeastExp = 0, FeastCont = 0;
    // The guild's goddess defences; a push without a guild changes nothing.
    void SynGuildProtectGoddessState(const Com::Message::S_SYN_GUILD_PROTECT_GODDESS_STATE& msg);
    const std::vector<std::shared_ptr<Com::Message::RankMsg>>& GetFeastRankData() const {
        CORV_HOTFIX_HOOK(const std::vector<std::shared_ptr<Com::Message::RankMsg>>&,
                         "__ClanData__GetFeastRankData_List__Delegate", this);
        return _feastRankList;
    }
    void HandleGetGuildFiefRank(const Com::Message::S_GET_GUILD_FIEF_RANK& msg);
    // The territory entered: the sign-up list, and the instance guide opens on its feast section.
    void HandleEnterGuildFief(const Com::Message::S_ENTER_GUILDFIEF& msg);
    void HandleSignGuildFief(const Com::Message::S_SIGN_GUILD_FIEF& msg);
    // The gains; a 0 keeps the previous figure.
    void HandleFreshGuildFiefReward(const Com::Message::S_FRESH_GUILD_FIEF_REWARD& msg);
    bool HaveSignFeast() const;
    //
};
