/*
 * Handles the login-data reply, message id 1039: it copies the reply into the role record and the
 * feature data objects, then sends follow-up requests to the server. action first releases whoever
 * waits for the answer, then BaseAction runs DoAct1 to DoAct15 in order and reports the login
 * point. The steps share state only through the message, read by Data(), the role record from
 * MainRoleRecord and the feature objects. Many parts depend on the optional extension record and
 * leave their targets alone when it is absent.
 */
#include "features/login/SUserRequestDataNew.h"

#include <cmath>
#include <string>

#include "common/CorvEventFrame/PostUi.h"
#include "common/TimerManager.h"
#include "engine/Log.h"
#include "features/bag/BagPacks.h"
#include "features/bag/CServicesBackPack.h"
#include "features/bag/Pad_Bag.h"
#include "features/role/RoleInfo.h"
#include "features/social/ChatData.h"
#include "features/transform/Pad_TransformData.h"
#include "features/wing/Pad_WingData.h"
#include "net/MessageHandler.h"
#include "protocol/proto/map_records.pb.h"
#include "protocol/proto/player_records.pb.h"
#include "protocol/proto/role_records.pb.h"
#include "ui/PadDataManager.h"
#include "world/entity/PlayerManager.h"
#include "world/scene/CServicesMap.h"
#include "world/combat/PlayerSkillsData.h"
#include "world/skills/CServicesSkill.h"
#include "core/data/GameDataManager.h"
#include "common/GameEvents.h"
#include "common/eGameEventTypes.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_map.h"
#include "engine/io/Settings.h"
#include "features/achievement/CServicesAchievement.h"
#include "features/activity/CServicesTreasure.h"
#include "features/activity/CservicesDailyActivity.h"
#include "features/boss/Pad_BossData.h"
#include "features/equip/CServicesEquipment.h"
#include "features/marry/CServicesMarry.h"
#include "features/mount/CServicesMount.h"
#include "features/pet/CServicesPet.h"
#include "features/pvp/CServicesPvp.h"
#include "features/pvp/PvpData.h"
#include "features/role/Pad_RoleInfoData.h"
#include "features/welfare/CServicesWelfareHall.h"
#include "features/welfare/Pad_WelFareData.h"
#include "hotfix/Hook.h"
#include "platform/PlatformSdkManager.h"
#include "platform/settings/Pad_SystemSetData.h"
#include "resources/downloads/SectionUpdateManager.h"
#include "ui/GUIManager.h"
#include "config/tables/T_base_menu_authority.h"
#include "session/LoginSession.h"
#include "features/guild/ClanData.h"
#include "features/haoli/Pad_HaoliData.h"
#include "features/instance/LevelData.h"
#include "features/lottery/Pad_LuckyBagData.h"
#include "features/lottery/Pad_RedPacketData.h"
#include "features/lottery/Pad_TanBaoData.h"
#include "features/shop/Pad_ShoppingMallData.h"
#include "features/tutorial/Pad_ChapterData.h"
#include "features/welfare/Pad_LoginGiftData.h"
#include "features/newserver/Pad_NewServerData.h"

namespace NetSocket::Handler {

// The pointer is filled only when null, so a record set elsewhere is kept and returned instead of
// the static one. The static object lives until the program ends, which keeps the stored pointer
// valid.
RoleInfo& MainRoleRecord() {
    static RoleInfo role;
    if (!PlayerManager::characterInfo) PlayerManager::characterInfo = &role;
    return *PlayerManager::characterInfo;
}

namespace {

using namespace Com::Message;

// The UI event of the offline sell switch.
constexpr uint16_t kUpdateOfflineSellEqp = 40136;

RoleInfo& Role() { return MainRoleRecord(); }

// The (key, value) pairs of a repeated map record, in message order.
std::vector<std::pair<int32_t, int32_t>> Pairs(const google::protobuf::RepeatedPtrField<IntIntMapMsg>& list) {
    // Order and repeated keys survive, unlike in a map: (2,1), (2,5) stays two pairs, and the
    // receiver decides what a repeat means.
    std::vector<std::pair<int32_t, int32_t>> out;
    out.reserve(size_t(list.size()));
    for (const auto& e : list) out.emplace_back(e.key(), e.value());
    return out;
}

// Both day counts are measured against the server time in the same message, not the device clock,
// so a wrong local clock cannot shift them.
void ApplyOther(RoleInfo& r, const OtherDataMsg& o) {
    TimerManager::Main().SetServerTime(o.servertime());
    r.worldlvl = o.worldlevel();
    r.CreateRoleTime = o.createtime();
    r.OpenServiceDays = SUserRequestDataNew::DaysSince(o.openserverdate(), o.servertime());
    TimerManager::Main().ServerOpenTime = o.openserverdate();
    r.MergeServerDate = SUserRequestDataNew::DaysSince(o.mergeserverdate(), o.servertime());
}

void ApplyVip(RoleInfo& r, const VipMsg& v) {
    r.vipEndTime = v.vipendtime();
    r.yb = v.diamond();
    r.vipFlag = v.flag();
    r.vipfigs = v.flag();
    // The list is rebuilt from the reply, so counts of an earlier login do not remain. A repeated
    // key overwrites the value in place: (6,1), (30,2), (6,3) ends as (6,3), (30,2).
    r.rechargeCounts.clear();
    for (const auto& p : v.vipnummap()) {
        bool replaced = false;
        for (auto& held : r.rechargeCounts) {
            if (held.Key == p.key()) {
                held.Value = p.value();
                replaced = true;
                break;
            }
        }
        if (!replaced) r.rechargeCounts.push_back({p.key(), p.value()});
    }
}

}  // namespace

int32_t SUserRequestDataNew::DaysSince(int64_t sinceMs, int64_t nowMs) {
    CORV_HOTFIX_HOOK(int32_t, "__NetSocket_Handler_SUserRequestDataNew__DaysSince_Int64_Int64_Int32__Delegate", nullptr,
                     sinceMs, nowMs);
    // The hours are kept in single precision, as the server's day count expects: a few
    // milliseconds past a whole day do not start another one.
    const float hours = static_cast<float>(static_cast<double>(nowMs - sinceMs) / 3600000.0);
    // A now before since gives zero or a negative count, as ceil rounds towards zero there: minus
    // 36 hours is -1.5 days and becomes -1.
    return static_cast<int32_t>(std::ceil(hours / 24.0f));
}

int32_t SUserRequestDataNew::MapToEnter(int32_t mapId) {
    CORV_HOTFIX_HOOK(int32_t, "__NetSocket_Handler_SUserRequestDataNew__MapToEnter_Int32_Int32__Delegate", nullptr,
                     mapId);
    const auto* maps = LoadConfigManager::MapContainer;
    const T_base_map* row = maps ? maps->dict.Get(mapId) : nullptr;
    if (!row) {
        // Nothing to check the scene against: enter the role's map and let the map step report it.
        engine::LogErrorF("Server Msg, Login Request: map {} is not in the map table", mapId);
        return mapId;
    }
    // The resource check runs only when downloads on demand are on; with them off the role's own
    // map is entered without asking. With them on, map 7 is returned if the scene named in its row
    // is complete, and 1 otherwise.
    if (!SectionUpdateManager::EnableDynamicDownloadResFile ||
        SectionUpdateManager::IsContainsAllRes(row->MININAME, AssetBundles::eAssetbundleType::Scene)) {
        engine::LogInfo("Server Msg, Login Request ,Entry MapID Is " + std::to_string(mapId));
        return mapId;
    }
    engine::LogInfo("Server Msg, Login Request ,Force Entry MapID Is 1");
    return 1;
}

// The reference points into the held message, so it must not outlive it. For an absent sub-message
// protobuf returns a default instance instead of failing, which is why steps test has_playerext
// and the like before they copy such values.
const LoginDataMsg& SUserRequestDataNew::Data() const {
    CORV_HOTFIX_HOOK(const LoginDataMsg&, "__NetSocket_Handler_SUserRequestDataNew__Data_LoginDataMsg__Delegate", this);
    return _msg->logindata();
}

void SUserRequestDataNew::DoAct1() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SUserRequestDataNew__DoAct1_Void__Delegate", this);
    RoleInfo& r = Role();
    const LoginDataMsg& d = Data();
    // Both setters run before fighterId is read back, and the id is published to CServicesMap
    // before the enter-map request goes out, so an answer about the map finds the main fighter
    // known.
    r.SetValues(d.playerpropertymsg());
    r.SetFighterPropertyMsg(d.fighterproperty());
    CServicesMap::MainFighterID() = r.fighterId;
    CServicesMap::SendEnterMap(MapToEnter(d.playerpropertymsg().mapid()));
    r.playerid = d.playerpropertymsg().playerid();
    if (auto* wings = PadDataManager::Get<Pad_WingData>("WingData"))
        wings->CurWingEquip = d.playerpropertymsg().wingweartype();
}

void SUserRequestDataNew::DoAct2() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SUserRequestDataNew__DoAct2_Void__Delegate", this);
    const auto& p = Data().playerpropertymsg();
    if (auto* transforms = PadDataManager::Get<Pad_TransformData>("TransformData")) {
        transforms->InitData();
        transforms->UpdateTransformTalentData(p.bianshenpointmsglist());
        transforms->UpdateTransformStarData(p.transformmsglist());
        transforms->UpdateTransformAdvanceData(p.bianshenadvancemsglist());
        transforms->UpdateCurEquipTransformID(p.bianshenid());
        transforms->UpdateShulianState(p.bsshuliangetawdmap());
    }
}

void SUserRequestDataNew::DoAct3() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SUserRequestDataNew__DoAct3_Void__Delegate", this);
    const auto& p = Data().playerpropertymsg();
    if (auto* chat = PadDataManager::Get<ChatData>("chatData")) {
        chat->CurBubbleID = p.bubbleid();
        chat->SetBubbleVaildTime(p.bubblelist());
    }
    // Without a daily record the copies keep what they hold.
    if (!Data().has_dailydatamsg()) return;
    if (LoginSession* sm = LoginSession::instance)
        sm->RefreshDailyData(Data().dailydatamsg(), false);
    else
        Role().ApplyDailyData(Data().dailydatamsg());
}

void SUserRequestDataNew::DoAct4() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SUserRequestDataNew__DoAct4_Void__Delegate", this);
    ApplyOther(Role(), Data().otherdatamsg());
    if (!Data().has_playerext()) return;
    if (Pad_ShoppingMallData* shop = Pad_ShoppingMallData::Instance())
        shop->MyProfit = Data().playerext().trademarketearnings();
}

void SUserRequestDataNew::DoAct5() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SUserRequestDataNew__DoAct5_Void__Delegate", this);
    if (!Data().has_playerext()) return;  // no extension record: its copies stay as they are
    RoleInfo& r = Role();
    const PlayerExtMsg& e = Data().playerext();
    if (auto* haoli = PadDataManager::Get<Pad_HaoliData>("HaoliData"))
        haoli->SetEndTime(e.weekcardtime(), e.monthcardtime());
    r.LoginDay = e.playloginday();
    if (auto* gifts = PadDataManager::Get<Pad_LoginGiftData>("_logingiftData"))
        gifts->UpdateHaveReceiveList(std::vector<int32_t>(e.getloginreward().begin(), e.getloginreward().end()), false);
    r.useOffineTm = e.sumexittime();
    if (const auto& level = GameDataManager::levelData) level->JctId = e.jctid();
    BagPacks::Instance().OnGetBackPackOpenCellTime(e.backpacksize(), e.opencelltime());
    r.SetStorageInfo(e.storagesize(), e.flag());
    r.ExtFlag = e.flag();
    Pad_SystemSetData& set = Pad_SystemSetData::Instance();
    set.CurHeadFrame = e.wearheadshowframid();
    set.CurHeadIcon = e.wearheadshowid();
    set.UpdateOwnHeads(std::vector<int32_t>(e.ownheadshow().begin(), e.ownheadshow().end()));
    // Only the value 1 means yes; 0 and other numbers all give false.
    r.HaveCustomHead = e.playercustomheadshow() == 1;
    if (auto* haoli = PadDataManager::Get<Pad_HaoliData>("HaoliData")) haoli->RedCardEndTime = e.honglivipendtime();
    if (auto* chat = PadDataManager::Get<ChatData>("chatData")) chat->UpdateEmojiEndTime(e.memes());
    r.charm = e.charm();
    Pad_NewServerData::Instance().KingCardState = e.wzjxstate();
    r.ZzSkillPoint = e.zzskillpoint();
}

void SUserRequestDataNew::DoAct6() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SUserRequestDataNew__DoAct6_Void__Delegate", this);
    if (!Data().has_playerext()) return;
    const PlayerExtMsg& e = Data().playerext();
    if (Pad_LuckyBagData* bag = Pad_LuckyBagData::Get()) {
        // The three fields are filled before CheckShow, so that it runs on the values of this
        // login.
        bag->CurID = e.xylbid();
        bag->CurDiscount = e.xylbdiscount();
        bag->CurEndTime = e.xylbendtime();
        bag->CheckShow();
    }
    if (auto* chapters = PadDataManager::Get<Pad_ChapterData>("Pad_ChapterData"))
        chapters->OnGetRewardInfo(Pairs(e.getchapterreward()));
}

void SUserRequestDataNew::DoAct7() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SUserRequestDataNew__DoAct7_Void__Delegate", this);
    if (!Data().has_playerext()) return;
    RoleInfo& r = Role();
    // The role is updated before the event is posted, so a listener that reads the record sees the
    // new switch. Without a GUIManager the values are still stored and only the event is left out.
    r.OfflineSellEqp = Data().playerext().offlineselleqp() == 1;
    r.OfflineTime = Data().playerext().offlinetime();
    if (GUIManager::Instance()) {
        PostUi(kUpdateOfflineSellEqp);
    }
}

void SUserRequestDataNew::DoAct8() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SUserRequestDataNew__DoAct8_Void__Delegate", this);
    // The charge counts come with the VIP record, so a reply without extension data still has them.
    if (Pad_ShoppingMallData* shop = Pad_ShoppingMallData::Instance())
        shop->UpdateChargeTimes(Data().vipmsg().vipnummap());
    if (!Data().has_playerext()) return;
    RoleInfo& r = Role();
    const PlayerExtMsg& e = Data().playerext();
    if (auto* tanbao = PadDataManager::Get<Pad_TanBaoData>("TanBaoData")) {
        tanbao->InitData();
        tanbao->TanBaoState = e.tanbaostate();
        tanbao->UpdateCurBag(Pairs(e.itemmsg()));
        tanbao->UpdateCollectState(Pairs(e.shoucangstate()));
        tanbao->CurUseTanBaoID = e.usetanbaoid();
    }
    r.SkillPoint = e.skillpoint();
    r.ZzSkillPoint = e.zzskillpoint();
    r.SumExitTime = e.sumexittime();
    if (auto* welfare = PadDataManager::Get<Pad_WelFareData>("WelfareData")) {
        welfare->CheckOfflineExpRed();
        welfare->firstShowOff = true;
    }
    r.viplvl = e.viplevel();
    if (Pad_ShoppingMallData* shop = Pad_ShoppingMallData::Instance())
        shop->UpdateHaveBuyVipReward(std::vector<int32_t>(e.vipbox().begin(), e.vipbox().end()));
    Pad_BossData::Instance().NextBossTransferTime = e.transfertime();
}

void SUserRequestDataNew::DoAct9() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SUserRequestDataNew__DoAct9_Void__Delegate", this);
    // Without an extension record e refers to protobuf's default instance, so its fields are read
    // only once ext is known to be true.
    const PlayerExtMsg& e = Data().playerext();
    const bool ext = Data().has_playerext();
    if (const auto& clan = GameDataManager::clanData; clan && ext) clan->SetGuildTaskRefreshTime(e.guildtaskrefreshtime());
    if (!ext) return;
    const T_base_menu_authorityContainer* table = LoadConfigManager::MenuAuthorityContainer;
    if (!table || table->list.empty()) return;
    // Every row of the server's value moves the role on to its next row's value: the last
    // such row in table order decides; a next row that is not in the table is skipped.
    RoleInfo& r = Role();
    // The comparison uses the message's value, not the role's, so a write inside the loop does not
    // affect later rows. If the value is 10 and two rows of 10 lead to rows holding 20 and then
    // 30, the role ends with 30.
    for (const T_base_menu_authority& row : table->list) {
        if (row.AUTHORITY_VALUE != e.menuauthorityvalue()) continue;
        if (const T_base_menu_authority* next = table->dict.Get(std::to_string(row.NEXT_AUTHORITY)))
            r.MenuAuthorityValue = next->AUTHORITY_VALUE;
    }
}

void SUserRequestDataNew::DoAct10() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SUserRequestDataNew__DoAct10_Void__Delegate", this);
    RoleInfo& r = Role();
    ApplyVip(r, Data().vipmsg());
    // The super VIP fields are stored before isSuperVip is asked, so that the answer can reflect
    // this reply. Without an extension record the role's earlier values stay in place.
    if (Data().has_playerext()) {
        r.superVipEndTime = Data().playerext().supervipendtime();
        r.superVipFlag = Data().playerext().supervipflag();
    }
    if (r.isSuperVip()) r.haveReceive();
    r.totalPayDiamond = Data().playerwealthextmsg().totalpaydiamond();
    r.TodayPayDiamond = Data().playerwealthextmsg().todaypaydiamond();
}

void SUserRequestDataNew::DoAct11() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SUserRequestDataNew__DoAct11_Void__Delegate", this);
    RoleInfo& r = Role();
    // The first entry with this key wins and the search stops there; when no entry has it,
    // ExitBattleType keeps its value.
    for (const auto& e : Data().exitbattlemsg()) {
        if (e.key() == "exitBattleType") {
            r.ExitBattleType = e.value();
            break;
        }
    }
    CServicesPet::SendPetInitMsg();
    CServicesMount::SendInitMountMsg();
}

void SUserRequestDataNew::DoAct12() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SUserRequestDataNew__DoAct12_Void__Delegate", this);
    // A new role (or career) rebuilds the skill cache and levels before their data is asked for.
    if (PlayerSkillsData* skills = GameDataManager::skillsData.get()) {
        skills->bInit = false;
        skills->ClearSkillDics();
        skills->InitSkillBase();
    }
    CServicesSkill::SendGetSkillData();
    CServicesSkill::SendGetSkillPosData();
    Pad_RoleInfoData::Instance().GetAutoAddPoinTog();
    CServicesBackPack::SendGetBackPackList();
    CServicesEquipment::SendEquipmentGetList();
    CServicesBackPack::SendStorageGetBackPackList();
}

void SUserRequestDataNew::DoAct13() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SUserRequestDataNew__DoAct13_Void__Delegate", this);
    RoleInfo& r = Role();
    CServicesPvp::SendPlayerPvpInfoMsg(1, 0);
    CServicesWelfareHall::SendOffineMsg(3, false);
    // The exchange shops' lists, the guild's two among them, for the role's level.
    PvpData::Instance().InitArenaAndPvpShopInfo();
    CservicesDailyActivity::SendReqRyjjBuff();
    if (Data().has_playerext())
        PvpData::Instance().UpDataBianShenData(std::vector<int32_t>(Data().playerext().ryjjbianshenorder().begin(),
                                                                    Data().playerext().ryjjbianshenorder().end()));
    CServicesWelfareHall::SendWelfareHallResourceInfo();
    // The level is read from the role record, so this step has to follow DoAct1, which loads the
    // role's properties: at 23 nothing is sent, at 24 the request goes out.
    if (r.level >= 24) CServicesTreasure::SendGetPlayerSecretTreasure();
    r.cur_mission_id = Data().gametaskid();
    r.GameTaskID = Data().gametaskid();
    // The cast gives null for an absent bag panel as well as for one of another type, so Init runs
    // only on a real Pad_Bag.
    if (GUIManager* gui = GUIManager::Instance())
        if (auto* bag = dynamic_cast<Pad_Bag*>(gui->pad_Bag.get())) bag->Init();
    GameEvents::TriggerEvent(eGameEventTypes::CheckPetSpeak);
}

void SUserRequestDataNew::DoAct14() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SUserRequestDataNew__DoAct14_Void__Delegate", this);
    CServicesAchievement::GetAchievementData();
    CServicesWelfareHall::SendWelfareHallSignInfo();
    CServicesWelfareHall::SendReceiveOnlineStateReward();
    // The ids are passed on one at a time, so an empty list makes no call; without the data object
    // or the extension record the loop is skipped.
    if (Pad_RedPacketData* packets = Pad_RedPacketData::Get(); packets && Data().has_playerext())
        for (int32_t id : Data().playerext().achievehongbaolist()) packets->SetAchieveHongbaoList(id);
    CServicesMarry::SendGetMarryData();
}

// The entry is looked up by name and asked through its base class, so a missing entry counts as
// closed and no boss data is set up.
void SUserRequestDataNew::DoAct15() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SUserRequestDataNew__DoAct15_Void__Delegate", this);
    // The boss lists only for a role whose boss entry is open.
    if (PadData_base* entry = PadDataManager::Get("_bossData"); entry && entry->CheckRedCanShow())
        Pad_BossData::Instance().InitBossData();
}

void SUserRequestDataNew::User_Dot() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SUserRequestDataNew__User_Dot_Void__Delegate", this);
    // Any non-zero setting means the point was already reported. The mark is written after the
    // report, so it is the first completed call that turns later ones into no-ops.
    if (engine::Settings::GetInt("click_landing") != 0) return;
    PlatformSdkManager::SDKEventPoint("custom_loss", "click_landing", "1");
    engine::Settings::SetInt("click_landing", 1);
}

void SUserRequestDataNew::BaseAction() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SUserRequestDataNew__BaseAction_Void__Delegate", this);
    // Without this test the steps would run on protobuf's default instance: DoAct1 would fill the
    // role with empty properties and look for a map with id 0.
    if (!_msg->has_logindata()) {
        engine::LogWarning("S_USER_REQUEST_DATA_NEW without login data, ignored");
        return;
    }
    // DoAct1 goes first because later steps build on the role it loads. Apart from its enter-map
    // request, the direct CServices requests begin in DoAct11, after the VIP, wealth and extension
    // values are stored.
    DoAct1();
    DoAct2();
    DoAct3();
    DoAct4();
    DoAct5();
    DoAct6();
    DoAct7();
    DoAct8();
    DoAct9();
    DoAct10();
    DoAct11();
    DoAct12();
    DoAct13();
    DoAct14();
    DoAct15();
    User_Dot();
    // The login point goes last, after the first-landing point of a new device.
    PlatformSdkManager::SDKEventPoint("custom_active", "login_server", "1");
}

// An unset link is an empty std::function, which tests false and is skipped; calling it would
// throw std::bad_function_call.
void SUserRequestDataNew::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SUserRequestDataNew__action_Void__Delegate", this);
    // Any reply ends the request's wait, whatever it carries.
    if (auto& done = links().userRequestAnswered) done();
    BaseAction();
}

SUserRequestDataNew::Links& SUserRequestDataNew::links() {
    CORV_HOTFIX_HOOK(SUserRequestDataNew::Links&, "__NetSocket_Handler_SUserRequestDataNew__links_Object__Delegate",
                     nullptr);
    // One Links object is shared by the handler instances and created on the first call, so the
    // code that sets the callback may run before any reply has arrived.
    static Links l;
    return l;
}

namespace {

constexpr HandlerEntry kEntries[] = {
    {1039, "SUserRequestDataNew", &MakeHandler<SUserRequestDataNew>},
};

// The table is constexpr and thus ready before this object is constructed during static
// initialisation, whatever the order of source files.
const HandlerEntryList kRegistered{kEntries};

}  // namespace

}  // namespace NetSocket::Handler
