// The guild membership: the guild list, the guild information and own standing, members,
// applications, joins, leaving, positions and the list throttles.
#include <algorithm>
#include <string>

#include "common/CorvEventFrame/PostUi.h"
#include "common/DebugTrace.h"
#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_guildlist.h"
#include "engine/Log.h"
#include "features/guild/CServicesGuild.h"
#include "features/guild/ClanData.h"
#include "features/guild/GuildTaskHandlers.h"
#include "features/guild/PadClanEvents.h"
#include "ui/MainGuiEvents.h"
#include "ui/TipsIconType.h"
#include "features/role/RoleInfo.h"
#include "features/role/RoleLinks.h"
#include "hotfix/Hook.h"
#include "net/Connection.h"
#include "platform/PlatformSdkManager.h"
#include "protocol/proto/guild.pb.h"
#include "protocol/proto/map_records.pb.h"
#include "protocol/proto/player_records.pb.h"
#include "protocol/proto/social_records.pb.h"
#include "ui/GUIManager.h"
#include "ui/UIToolTipManager.h"
#include "world/effects/audio/AudioManager.h"
#include "world/entity/PlayerManager.h"

namespace {

// Keeps the player's guild membership in step with the server. Requests go out through
// CServicesGuild; the answers update myGuild, the member and application lists and the guild id in
// the role record, and then post an event for the views. WhenGetGuildInfo is the full load on
// which the others build: joining or founding a guild only asks for it. Leaving, being removed and
// the end of the guild all go through CleanClanData. Most smaller answers change a single member
// or field in place.
constexpr auto kShowBottomTip = MainGuiEvents::ShowBottomTip;
constexpr auto kShowFundBossTip = MainGuiEvents::ShowFundBossTip;
constexpr int32_t kClanChat = 2;

void Tip(const std::string& text) {
    // Without a tooltip manager the tip is dropped silently, so handlers may call this at any
    // time.
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(text, PopTipMsgType::SYSMSG_TYPE_MIDMSG, TipType::TYPE_NONE, 0);
}

void BottomTip(TipsIconType kind) {
    PostUi(kShowBottomTip, kind, 0);
}

// The guild's own record; a member page, notice or count that comes before the first guild
// information writes into an empty record instead of a missing one.
Com::Message::GuildMsg& BaseOf(GuildInfoData& guild) {
    if (!guild.baseData) guild.baseData = std::make_shared<Com::Message::GuildMsg>();
    return *guild.baseData;
}

// A line in the player's own guild channel, not sent to the server.
void LocalClanLine(const std::string& text) {
    if (auto& send = RoleLinks::links().chatSendMsg) send(kClanChat, text, true, false);
}

void MainSchool(const std::string& school, uint32_t clanId, int32_t opt, bool isCamp) {
    // An empty school with clan id 0 clears the guild line of the player's own character, as
    // CleanClanData does.
    if (auto& set = NetSocket::Handler::GuildTasks::links().mainPlayerSchool) set(school, clanId, opt, isCamp);
}

void EventPoints(bool created) {
    if (created) PlatformSdkManager::SDKEventPoint("custom_social", "create_clan", "1");
    // A level-up is reported under the same name with "3", in ClanData::UpgradeResult.
    PlatformSdkManager::SDKEventPoint("custom_social", "clan_change", created ? "1" : "2");
}

RoleInfo* Role() { return PlayerManager::characterInfo; }

int32_t OwnId() {
    const RoleInfo* role = Role();
    // Gives 0 while there is no role record.
    return role ? int32_t(role->cid) : 0;
}

int32_t Pages(int32_t population, int32_t perPage) {
    if (population <= 0 || perPage <= 0) return 0;
    // Rounds up: 21 members at 10 per page give 30 / 10 = 3 pages, 20 members give 29 / 10 = 2.
    // The guard above turns an empty guild or a page size of zero into 0 pages.
    return (population + perPage - 1) / perPage;
}

std::string GuildTitle(const std::string& guildName, int32_t position) {
    // The character between the two parts is the mark at which getClanHead separates the name from
    // the position.
    return guildName + "倪" + ExtensionMethods::GetClanJob(position);
}

template <class List>
bool RemoveFirst(List& list, int32_t playerId) {
    // Works on any list of shared records that have a playerid, here the members and the
    // applications. Empty pointers are passed over. The result tells the caller whether the list
    // changed, so that it can skip the refresh.
    auto it = std::find_if(list.begin(), list.end(), [playerId](const auto& m) { return m && m->playerid() == playerId; });
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

}  // namespace

bool ClanData::hasClan() const {
    CORV_HOTFIX_HOOK(bool, "__ClanData__get_hasClan_Boolean__Delegate", this);
    const RoleInfo* role = PlayerManager::characterInfo;
    // The role record decides, not myGuild. After a join this is true as soon as the id is set,
    // while the guild's own data is still on its way.
    return role && role->clanid != 0;
}

uint32_t ClanData::clanCamp() const {
    CORV_HOTFIX_HOOK(uint32_t, "__ClanData__clanCamp_UInt32__Delegate", this);
    return myGuild.baseData ? uint32_t(myGuild.baseData->camp()) : 0u;
}

const Com::Message::GuildPlayerMsg* ClanData::getClanMemberById(int32_t playerid) const {
    CORV_HOTFIX_HOOK(const Com::Message::GuildPlayerMsg*,
                     "__ClanData__getClanMemberById_Int32_GuildPlayerMsg__Delegate", this, playerid);
    // Searches only the members last received, so null does not prove that a player is outside the
    // guild. The list owns the record: the pointer must not be kept past the next member list,
    // guild information or CleanClanData.
    for (const auto& m : myGuildPlayers)
        if (m && m->playerid() == playerid) return m.get();
    return nullptr;
}

int32_t ClanData::GetOnLineNum() const {
    CORV_HOTFIX_HOOK(int32_t, "__ClanData__GetOnLineNum_Int32__Delegate", this);
    // An online time of 0 marks a member who is online now. Only loaded members are counted, not
    // the guild's whole population.
    return int32_t(std::count_if(myGuildPlayers.begin(), myGuildPlayers.end(),
                                 [](const auto& m) { return m && m->onlinetime() == 0; }));
}

uint32_t ClanData::GetClanPlysNum() const {
    CORV_HOTFIX_HOOK(uint32_t, "__ClanData__GetClanPlysNum_UInt32__Delegate", this);
    return _clan_baseinfo ? _clan_baseinfo->plycnt : 0;
}

const clan_base_info* ClanData::GetClanBaseInfo() const {
    CORV_HOTFIX_HOOK(const clan_base_info*, "__ClanData__GetClanBaseInfo_Object__Delegate", this);
    // The pointer leads into this object's own storage; null means that no base information is
    // there.
    return _clan_baseinfo ? &*_clan_baseinfo : nullptr;
}

const self_clan_infoC* ClanData::GetSelfInfo() {
    CORV_HOTFIX_HOOK(const self_clan_infoC*, "__ClanData__GetSelfInfo_self_clan_infoC__Delegate", this);
    if (_loadSelf) return nullptr;
    if (_self_clan_info) return &*_self_clan_info;
    _loadSelf = true;
    return nullptr;
}

const std::vector<const T_base_guildlist*>& ClanData::GetGuildListCofByType(int32_t type) {
    CORV_HOTFIX_HOOK(const std::vector<const T_base_guildlist*>&,
                     "__ClanData__GetGuildListCofByType_Int32_List__Delegate", this, type);
    // One list serves every call, so asking for type 2 overwrites the result for type 1 that a
    // caller still refers to. Copy the list to keep it. The entries point to the table's rows.
    tempCofList.clear();
    if (const auto* table = LoadConfigManager::GuildListContainer)
        for (const T_base_guildlist& row : table->list)
            if (row.TYPE == type) tempCofList.push_back(&row);
    return tempCofList;
}

bool ClanData::_shouldUpdateClanlist() {
    CORV_HOTFIX_HOOK(bool, "__ClanData___shouldUpdateClanlist_Boolean__Delegate", this);
    const int64_t now = NetSocket::Connection::cur_server_tm();
    // Asking has an effect: a true answer sets the next allowed time, so call this only when the
    // request really follows. With a space of 10, a call at 100 gives true, one at 105 false and
    // one at 110 true again.
    if (now < _updata_clanlist_tm) return false;
    _updata_clanlist_tm = now + _updata_clanlist_tmSpace;
    return true;
}

bool ClanData::_shouldUpdateSelfClanMember() {
    CORV_HOTFIX_HOOK(bool, "__ClanData___shouldUpdateSelfClanMember_Boolean__Delegate", this);
    const int64_t now = NetSocket::Connection::cur_server_tm();
    // An empty member list overrides the waiting time, so that a view with nothing to show can
    // always load; otherwise this works like the guild list's throttle.
    if (!myGuildPlayers.empty() && now < _updata_members_tm) return false;
    _updata_members_tm = now + _updata_members_tmSpace;
    return true;
}

void ClanData::WhenGetGuildList(const Com::Message::S_GUILD_GET_GUILD_LIST& msg) {
    CORV_HOTFIX_HOOK(void, "__ClanData__WhenGetGuildList_S_GUILD_GET_GUILD_LIST_Void__Delegate", this, &msg);
    guild_list.clear();
    for (const auto& g : msg.guildlist()) guild_list.push_back(std::make_shared<Com::Message::GuildMsg>(g));
    // Holds the ids of the guilds the player has applied to. It arrives with the guild list and is
    // replaced together with it.
    applyedList.assign(msg.applyguildid().begin(), msg.applyguildid().end());
    PostUi(PadClanEvents::handleClanList);
}

void ClanData::WhenGetGuildInfo(const Com::Message::S_GUILD_GET_INFO& msg) {
    CORV_HOTFIX_HOOK(void, "__ClanData__WhenGetGuildInfo_S_GUILD_GET_INFO_Void__Delegate", this, &msg);
    RoleInfo* role = Role();
    // Guild id 0 means that the player has no guild. Then only the role's id is reset, and the
    // steps after this block still run.
    if (msg.guild().guildid() != 0) {
        FeastPlayer = std::make_shared<Com::Message::BasePlayerMsg>(msg.firstplayermsg());
        FeastPlayerFace = std::make_shared<Com::Message::PlayerFacadeMsg>(msg.firstplayerfacademsg());
        myGuild.baseData = std::make_shared<Com::Message::GuildMsg>(msg.guild());
        myGuild.costmoney = msg.costmoney();
        myGuild.currentContribution = msg.playermsg().contribution();
        myGuild.totalContribution = msg.playermsg().totalcontribution();
        YaBiaoBenisonMsg.clear();
        for (const auto& b : msg.guild().benison()) YaBiaoBenisonMsg.push_back(std::make_shared<Com::Message::IntIntMapMsg>(b));
        // Posted for every state, so the tip is also hidden when the state is no longer 1.
        PostUi(kShowFundBossTip, msg.guild().guildbossstate() == 1);
        myGuildPlayers.clear();
        if (role) {
            // The id must be set before SetSelfInfo runs, which writes the title of the player's
            // own character only for a nonzero id.
            role->clanid = uint32_t(msg.guild().guildid());
            role->clanName = msg.guild().guildname();
        }
        for (const auto& m : msg.guildplayerlist()) myGuildPlayers.push_back(std::make_shared<Com::Message::GuildPlayerMsg>(m));
        // Needs the guild record for the name and the filled member list to find the player in, so
        // it comes after both.
        SetSelfInfo();
        allPage = Pages(BaseOf(myGuild).populationnum(), PageMaxNum);
    } else if (role) {
        role->clanid = 0;
    }
    if (doAct) {
        // The action is moved out and the slot emptied before it runs. It therefore runs once, and
        // an action that registers a new one through AddReturnAction does not have it wiped out
        // afterwards.
        std::function<void()> act = std::move(doAct);
        doAct = nullptr;
        act();
    }
    CServicesGuild::SendDonationInfo();
    PostUi(PadClanEvents::handleClanInfo);
}

void ClanData::SetSelfInfo() {
    CORV_HOTFIX_HOOK(void, "__ClanData__SetSelfInfo_Void__Delegate", this);
    RoleInfo* role = Role();
    if (!role) return;
    for (const auto& m : myGuildPlayers) {
        if (!m || m->playerid() != int32_t(role->cid)) continue;
        // Must come before the new position is stored below. A held position of 0 means that none
        // was known yet, so the first load is silent; going from 3 to 1 shows the tip.
        if (m->position() != myGuild.position && myGuild.position != 0)
            Tip(common::GameTexts::Language("guild", "changePresbyter"));
        if (role->clanid != 0)
            MainSchool(GuildTitle(BaseOf(myGuild).guildname(), m->position()), role->clanid, role->opt, true);
        myGuild.position = m->position();
        // The member record's figures replace those that WhenGetGuildInfo took from the player
        // message a moment before.
        myGuild.currentContribution = m->contribution();
        myGuild.totalContribution = m->totalcontribution();
        role->clanid = uint32_t(m->guildid());
        role->clana = m->contribution();
        role->clang = m->contribution();
        YaBiaoBenisonCount = m->benisonnum();
    }
}

void ClanData::WhenGetGuildMember(const Com::Message::S_GUILD_GET_MEMEBER_LIST& msg) {
    CORV_HOTFIX_HOOK(void, "__ClanData__WhenGetGuildMember_S_GUILD_GET_MEMEBER_LIST_Void__Delegate", this, &msg);
    myGuildPlayers.clear();
    for (const auto& m : msg.guildplayerlist()) myGuildPlayers.push_back(std::make_shared<Com::Message::GuildPlayerMsg>(m));
    // The page count comes from the guild's population, not from the length of this list, which
    // may be just one page.
    allPage = Pages(BaseOf(myGuild).populationnum(), PageMaxNum);
    PostUi(PadClanEvents::handleMemberlist);
}

void ClanData::GetGuildApllyResult(const Com::Message::S_GUILD_GET_APP_LIST& msg) {
    CORV_HOTFIX_HOOK(void, "__ClanData__GetGuildApllyResult_S_GUILD_GET_APP_LIST_Void__Delegate", this, &msg);
    std::vector<std::shared_ptr<Com::Message::GuildPlayerAppInvMsg>> fresh;
    for (const auto& a : msg.appinvmsglist()) fresh.push_back(std::make_shared<Com::Message::GuildPlayerAppInvMsg>(a));
    // Must be read before the list is moved away in the next step.
    hasApplyList = !fresh.empty();
    applyList = std::move(fresh);
    PostUi(PadClanEvents::handleClanApplyList);
    GUIManager* ui = GUIManager::Instance();
    // The sound is for players who do not have the guild window open; a missing GUI manager counts
    // as not open.
    if (!ui || !ui->GetClanIsShow())
        if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayAndCacheSoundWithName("notice");
}

void ClanData::HandleApplyResult(const Com::Message::S_GUILD_DEAL_APP& msg) {
    CORV_HOTFIX_HOOK(void, "__ClanData__HandleApplyResult_S_GUILD_DEAL_APP_Void__Delegate", this, &msg);
    // The application is settled whether it was accepted or refused, so it leaves the list first.
    // Only an accepted one, with flag 1 and result 0, goes on to the announcement below.
    RemoveFirst(applyList, msg.playerid());
    PostUi(PadClanEvents::handleClanApplyList);
    if (msg.flag() != 1 || msg.rlt() != 0) return;
    const std::string text = DebugTrace::Printf(common::GameTexts::Language("guild", "newJoin"), msg.playername());
    Tip(text);
    // Only the leader and the elders send the line to the guild channel; other members see just
    // the tip.
    if (selfIsClanLeader() || selfIsClanPresbyter())
        if (auto& send = NetSocket::Handler::GuildTasks::links().sendChat) send(kClanChat, text, 0, 0, 0, 0, 0);
    if (msg.playerid() == OwnId()) EventPoints(true);
    // The new member is not added by hand; the requested list brings the record.
    CServicesGuild::SendGuildGetMemberList(1, 1);
}

void ClanData::UpdateInviteList(const Com::Message::S_GET_INVITE_LIST& msg) {
    CORV_HOTFIX_HOOK(void, "__ClanData__UpdateInviteList_S_GET_INVITE_LIST_Void__Delegate", this, &msg);
    // No event is posted here, so a view has to read the list by itself.
    guildInviteList.clear();
    for (const auto& p : msg.msglist()) guildInviteList.push_back(std::make_shared<Com::Message::PlayerRelationMsg>(p));
}

void ClanData::WhenJoinGuildFeedBack(const Com::Message::S_GUILD_JOIN& msg) {
    CORV_HOTFIX_HOOK(void, "__ClanData__WhenJoinGuildFeedBack_S_GUILD_JOIN_Void__Delegate", this, &msg);
    // An id below 1 means that no guild was joined. The guild list is refreshed and nothing else
    // changes.
    if (msg.guildid() < 1) {
        PostUi(PadClanEvents::handleClanList);
        return;
    }
    // Without the joining member's record the answer names nobody: nothing changes.
    if (!msg.has_playermsg()) {
        engine::LogWarning("guild join answer for guild " + std::to_string(msg.guildid()) +
                           " without the member's record; ignored");
        return;
    }
    const Com::Message::GuildPlayerMsg& who = msg.playermsg();
    const std::string text = DebugTrace::Printf(common::GameTexts::Language("guild", "newJoin"), who.playername());
    RoleInfo* role = Role();
    // A player who already has a guild is being told about a new member, who is added to the list.
    // Without a guild the answer is about the player's own joining, and the whole guild is loaded
    // instead.
    if (role && role->clanid != 0) {
        myGuildPlayers.push_back(std::make_shared<Com::Message::GuildPlayerMsg>(who));
        UpdateClanPlayerHead(who.playerid(), who.position());
        Tip(text);
        allPage = Pages(BaseOf(myGuild).populationnum(), PageMaxNum);
        PostUi(PadClanEvents::handleMemberlist);
    } else {
        if (role) {
            // Set at once so that hasClan is true before the guild information arrives;
            // WhenGetGuildInfo writes the id again.
            role->clanid = uint32_t(msg.guildid());
            role->clanawd = uint32_t(msg.flag());
        }
        CServicesGuild::SendGuildGetInfo();
        Tip(common::GameTexts::Language("guild", "enterguild"));
    }
    // Both cases show the line in the guild channel, while the private greeting below goes to the
    // joining player alone.
    LocalClanLine(text);
    if (who.playerid() == OwnId()) {
        LocalClanLine(common::GameTexts::Language("guild", "privateJoinMsg"));
        EventPoints(true);
    }
}

void ClanData::QuitSuccess(const Com::Message::S_GUILD_QUIT& msg) {
    CORV_HOTFIX_HOOK(void, "__ClanData__QuitSuccess_S_GUILD_QUIT_Void__Delegate", this, &msg);
    if (msg.playerid() == OwnId()) {
        // The data is cleared before the event, so the views that rebuild on it already find no
        // guild.
        CleanClanData();
        PostUi(PadClanEvents::UpdateHasClanPanle);
        if (auto& clear = NetSocket::Handler::GuildTasks::links().clearClanChat) clear();
        EventPoints(false);
        return;
    }
    // A member who was not loaded changes nothing on screen, so the refresh is left out.
    if (!RemoveFirst(myGuildPlayers, msg.playerid())) return;
    PostUi(PadClanEvents::handleMemberlist);
    allPage = Pages(BaseOf(myGuild).populationnum(), PageMaxNum);
}

void ClanData::DeleteResult(const Com::Message::S_GUILD_DELETE_MEMBER& msg) {
    CORV_HOTFIX_HOOK(void, "__ClanData__DeleteResult_S_GUILD_DELETE_MEMBER_Void__Delegate", this, &msg);
    if (msg.playerid() == OwnId()) {
        CleanClanData();
        PostUi(PadClanEvents::UpdateHasClanPanle);
        MainSchool("", 0, 0, false);
        BottomTip(TipsIconType::Bang2);
        return;
    }
    // Done before the list is searched, because the player may stand nearby without being in the
    // loaded list; -1 empties the guild line over the head.
    UpdateClanPlayerHead(msg.playerid(), -1);
    if (!RemoveFirst(myGuildPlayers, msg.playerid())) return;
    allPage = Pages(BaseOf(myGuild).populationnum(), PageMaxNum);
    PostUi(PadClanEvents::handleMemberlist);
}

void ClanData::DeleteGuildSuccess(const Com::Message::S_GUILD_DELETE_GUILD& msg) {
    CORV_HOTFIX_HOOK(void, "__ClanData__DeleteGuildSuccess_S_GUILD_DELETE_GUILD_Void__Delegate", this, &msg);
    // Everybody in the guild is affected, so there is no player id to compare as in QuitSuccess
    // and DeleteResult.
    CleanClanData();
    MainSchool("", 0, 0, false);
    Tip(common::GameTexts::Language("guild", "deleteclan"));
    PostUi(PadClanEvents::UpdateHasClanPanle);
    EventPoints(false);
}

// Forgets the guild in the role record, over the character's head and in the stored lists. It
// posts no event; the callers do that once everything is cleared.
void ClanData::CleanClanData() {
    CORV_HOTFIX_HOOK(void, "__ClanData__CleanClanData_Void__Delegate", this);
    if (RoleInfo* role = Role()) {
        role->clanid = 0;
        role->clanName.clear();
    }
    MainSchool("", 0, 0, false);
    // Drops the guild record as well. A later write through BaseOf starts a new empty one, and the
    // getters that check baseData fall back to 0.
    myGuild = GuildInfoData();
    allPage = 0;
    // Pointers obtained from getClanMemberById are no longer valid after this.
    myGuildPlayers.clear();
    myGuildTask.clear();
    CurrentAcceptShaerTask.reset();
    myFinishGuildTask.clear();
    OtherShaerTask.clear();
    myGuildLogs.Clear();
    guildExchangeLog.Clear();
    guild_list.clear();
    guildInviteList.clear();
    yuanGuBossHpInfo.clear();
    BossShopDataInfo.clear();
    GuildShopPointLogMsg.clear();
    GuildDropItemLogMsg.clear();
    GuildYaBiaoRewardMsg.clear();
    YaBiaoBenisonMsg.clear();
    NewYaBiaoBenisonMsg.clear();
    BenisonRankData.clear();
}

void ClanData::GuildCreatSuccess(const Com::Message::S_GUILD_CREATE& msg) {
    CORV_HOTFIX_HOOK(void, "__ClanData__GuildCreatSuccess_S_GUILD_CREATE_Void__Delegate", this, &msg);
    // The answer to this request sets the guild id and fills the members; until then the role
    // record still shows no guild.
    CServicesGuild::SendGuildGetInfo();
    RoleInfo* role = Role();
    if (role) role->clanawd = uint32_t(msg.flag());
    // The guild id is taken from the message, because the role record does not have it yet at this
    // point.
    if (auto& report = RoleLinks::links().sendPlayerInfoPoint)
        report(4, role ? role->cid : 0, msg.guildid(), "1", ClanNameUp);
    PlatformSdkManager::SDKEventPoint("custom_social", "create_clan", "1");
}

void ClanData::UpdateNoticeSuccess(const Com::Message::S_GUILD_UPDATE_NOTICE& msg) {
    CORV_HOTFIX_HOOK(void, "__ClanData__UpdateNoticeSuccess_S_GUILD_UPDATE_NOTICE_Void__Delegate", this, &msg);
    // The notice is stored before the event, as the view reads it from the guild record.
    BaseOf(myGuild).set_guildnotice(msg.notice());
    PostUi(PadClanEvents::handleClanNotice);
    const RoleInfo* role = Role();
    if (auto& report = RoleLinks::links().sendPlayerInfoPoint)
        report(4, role ? role->cid : 0, role ? int32_t(role->clanid) : 0, "2", msg.notice());
    Tip(common::GameTexts::Language("guildMain", "noticeok"));
}

void ClanData::ChangeAutoJoinResult(const Com::Message::S_GUILD_SET_AUTO_AGREE& msg) {
    CORV_HOTFIX_HOOK(void, "__ClanData__ChangeAutoJoinResult_S_GUILD_SET_AUTO_AGREE_Void__Delegate", this, &msg);
    BaseOf(myGuild).set_autoagree(msg.flag());
    PostUi(PadClanEvents::handleClanAutoAgree);
}

void ClanData::ChangPositionResult(const Com::Message::S_GUILD_CHANGE_POSITION& msg) {
    CORV_HOTFIX_HOOK(void, "__ClanData__ChangPositionResult_S_GUILD_CHANGE_POSITION_Void__Delegate", this, &msg);
    for (const auto& m : myGuildPlayers) {
        if (!m) continue;
        // One answer can move two members: if player 7 takes position 1 from player 5, 7 gets
        // position and 5 gets nowposition. The records are edited in place, so pointers to them
        // see the change.
        if (m->playerid() == msg.playerid()) m->set_position(msg.position());
        if (m->playerid() == msg.oldplayerid()) m->set_position(msg.nowposition());
    }
    const RoleInfo* role = Role();
    // Only the title over the player's own head is renewed here. myGuild.position is left to
    // SetSelfInfo, which compares it with the new one to announce a change.
    if (role && msg.playerid() == OwnId() && role->clanid != 0)
        MainSchool(GuildTitle(BaseOf(myGuild).guildname(), msg.position()), role->clanid, role->opt, true);
    UpdateClanPlayerHead(msg.playerid(), msg.position());
    // An id of 0 means that nobody had to give up the position, so there is no second head line to
    // renew.
    if (msg.oldplayerid() > 0) UpdateClanPlayerHead(msg.oldplayerid(), msg.nowposition());
    LocalClanLine(common::StringFormat::Format(common::GameTexts::Language("chatmsgclan", "changePosition"),
                                               msg.playername(), ExtensionMethods::GetClanJob(msg.position())));
    PostUi(PadClanEvents::handleMemberlist);
}

void ClanData::ChangeLeaderResult(const Com::Message::S_GUILD_CHANGE_CHAIRMEN& msg) {
    CORV_HOTFIX_HOOK(void, "__ClanData__ChangeLeaderResult_S_GUILD_CHANGE_CHAIRMEN_Void__Delegate", this, &msg);
}

void ClanData::WhenFireLeaderSuccess(const Com::Message::S_GUILD_IMPEACHMENT& msg) {
    CORV_HOTFIX_HOOK(void, "__ClanData__WhenFireLeaderSuccess_S_GUILD_IMPEACHMENT_Void__Delegate", this, &msg);
    if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->ShowItem(false, nullptr, nullptr, "", "", "", false);
    // The positions are not changed by hand; the requested member list brings the new leader.
    RequierClanMemberList(1, 3);
    Tip(DebugTrace::Printf(common::GameTexts::Language("guild", "impeachment"), msg.newchairmenname()));
}

void ClanData::SynGuildTotalContribution(int32_t num) {
    CORV_HOTFIX_HOOK(void, "__ClanData__SynGuildTotalContribution_Int32_Void__Delegate", this, num);
    // This is the whole guild's total, which GetAllTotalContribution returns. The player's own
    // figure is myGuild.totalContribution and stays as it is.
    BaseOf(myGuild).set_guildtotalcontribution(num);
    PostUi(PadClanEvents::handleClanInfo);
}

void ClanData::UpdateData(std::vector<std::shared_ptr<Com::Message::IntIntMapMsg>> data) {
    CORV_HOTFIX_HOOK(void, "__ClanData__UpdateData_List_Void__Delegate", this, &data);
    // HandleUplevelMsg later changes single levels in this list, so it has to arrive first.
    _Builddata = std::move(data);
}

void ClanData::RequierClanInfo() {
    CORV_HOTFIX_HOOK(void, "__ClanData__RequierClanInfo_Void__Delegate", this);
    // WhenGetGuildInfo handles the answer and also runs the action left by AddReturnAction.
    CServicesGuild::SendGuildGetInfo();
}

void ClanData::RequierClanMemberList(int32_t page, int32_t type) {
    CORV_HOTFIX_HOOK(void, "__ClanData__RequierClanMemberList_Int32_Int32_Void__Delegate", this, page, type);
    CServicesGuild::SendGuildGetMemberList(page, type);
}

void ClanData::AddReturnAction(std::function<void()> act) {
    CORV_HOTFIX_HOOK(void, "__ClanData__AddReturnAction_Action_Void__Delegate", this, &act);
    // There is a single slot: a second action replaces one that has not run yet. It waits for the
    // next guild information, so register it before requesting that.
    doAct = std::move(act);
}

void ClanData::setCurGuildPage(int32_t page) {
    CORV_HOTFIX_HOOK(void, "__ClanData__setCurGuildPage_Int32_Void__Delegate", this, page);
}
