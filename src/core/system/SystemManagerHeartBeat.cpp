// The heartbeat from the role-to-map change on, the game-data initialisation of a first map
// entry or a reconnection, and the daily refresh.
#include "config/LoadConfigManager.h"
#include "core/data/GameConst.h"
#include "core/data/GameDataManager.h"
#include "core/game/GameManager.h"
#include "core/system/SystemManager.h"
#include "features/activity/Pad_ActiveData.h"
#include "features/activity/Pad_DailyChargeData.h"
#include "features/instance/CopyMapData.h"
#include "features/instance/LevelData.h"
#include "features/artifact/CServicesShenQi.h"
#include "features/bag/BagPacks.h"
#include "features/bag/compose/ComposeData.h"
#include "features/card/Pad_CardData.h"
#include "features/equip/CServicesBuildEquip.h"
#include "features/fashion/CServicesFashion.h"
#include "features/glove/Pad_GloveData.h"
#include "features/guild/CServicesGuild.h"
#include "features/guild/ClanData.h"
#include "features/haoli/CServicesHaoli.h"
#include "features/haoli/Pad_HaoliData.h"
#include "features/minigame/Pad_PlayCrapsData.h"
#include "features/holyequip/Pad_HolyEquipData.h"
#include "features/lottery/Pad_LotteryNormalData.h"
#include "features/lottery/Pad_CollectWordData.h"
#include "features/lottery/Pad_RedPacketData.h"
#include "features/lottery/Pad_TanBaoShopData.h"
#include "features/newserver/LGUINewKfActivityData.h"
#include "features/newserver/Pad_NewServerData.h"
#include "features/instance/CServicesInstance.h"
#include "features/partner/NewPartnerData.h"
#include "features/trial/CServicesJct.h"
#include "features/role/Pad_PrestigeData.h"
#include "features/role/RoleInfo.h"
#include "features/shop/CServicesShop.h"
#include "features/shop/Pad_ExchangeData.h"
#include "features/shop/Pad_ShoppingMallData.h"
#include "features/shop/panels/ToolBuyGold.h"
#include "features/trial/Pad_HeroTestData.h"
#include "features/social/CServicesMail.h"
#include "features/social/ChatData.h"
#include "features/social/CServicesRelation.h"
#include "features/welfare/CServicesWelfareHall.h"
#include "features/welfare/Pad_LoginGiftData.h"
#include "features/welfare/Pad_WelFareData.h"
#include "features/tail/Pad_TailData.h"
#include "features/task/MissionData.h"
#include "features/tutorial/Pad_ElfPredictData.h"
#include "features/pvp/PvpData.h"
#include "hotfix/Hook.h"
#include "net/CServicesPlayer.h"
#include "net/NetworkManager.h"
#include "protocol/proto/login.pb.h"
#include "ui/PadDataManager.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "world/combat/CServicesBattle.h"
#include "protocol/proto/role_records.pb.h"
#include "world/entity/PlayerManager.h"

namespace {
constexpr float kHeartBeatSeconds = 70.0f;
}

void SystemManager::InitHeartBeatCheck() {
    CORV_HOTFIX_HOOK(void, "__SystemManager__InitHeartBeatCheck_Void__Delegate", this);
    CancelInvoke(heartBeat_);
    SendHeartBeatCheck();
    heartBeat_ = InvokeRepeating([this] { SendHeartBeatCheck(); }, kHeartBeatSeconds, kHeartBeatSeconds);
}

void SystemManager::SendHeartBeatCheck() {
    CORV_HOTFIX_HOOK(void, "__SystemManager__SendHeartBeatCheck_Void__Delegate", this);
    // Its own send: the common sender is the scripts', and a patch of it leaves the upkeep alone.
    NetSocket::NetworkManager::ClientHandle().Send(Com::Message::C_HEARTBEAT_CHECK());
}

void SystemManager::InitGameData() {
    CORV_HOTFIX_HOOK(void, "__SystemManager__InitGameData_Void__Delegate", this);
    // Strictly in this order; each request goes out again on every call.
    ClanData::ClearFashionClipList();
    ClanData::ClearEquipList();
    LoadConfigManager::ClearFashionData();
    CServicesRelation::SendRelationGetList();
    CServicesMail::SendGetInboxPageList(1);
    if (auto* chat = PadDataManager::Get<ChatData>("chatData")) chat->InitChatData();
    if (Pad_ShoppingMallData* shop = Pad_ShoppingMallData::Instance()) shop->InitData();
    CServicesShop::SendShopBuyLog();
    for (int32_t type : {4, 7, 8, 11}) CServicesShop::SendShopGetExchangeLog(type);
    if (auto* gifts = PadDataManager::Get<Pad_LoginGiftData>("_logingiftData")) gifts->InitLoginGiftData();
    CServicesWelfareHall::SendGetLoginRewardInfo();
    CServicesShenQi::InitArtufact();
    if (Pad_RedPacketData* packets = Pad_RedPacketData::Get()) packets->LoadRedPacketData();
    CServicesJct::SendReqJctData();
    CServicesBuildEquip::SendPlayerposInfo();
    CServicesWelfareHall::SendActiveInfo();
    CServicesBattle::SendGetMonsterDeadTime();
    MissionData::Instance().InitDailyTaskReward();
    CServicesInstance::SendReqInstanceData();
    CServicesPlayer::SendGetTitleData();
    if (auto* haoli = PadDataManager::Get<Pad_HaoliData>("HaoliData")) haoli->InitData();
    if (Pad_TanBaoShopData* tanbaoShop = Pad_TanBaoShopData::Get()) tanbaoShop->InitData();
    if (Pad_ExchangeData* exchange = Pad_ExchangeData::Get()) exchange->InitData();
    if (Pad_CollectWordData* words = Pad_CollectWordData::Get()) words->InitData();
    Pad_NewServerData::Instance().InitData();
    // The gold-purchase offers by VIP level of the tips layer's buy-gold tool.
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        if (auto* buyGold = dynamic_cast<ToolBuyGold*>(tips->ToolBuyGold.get())) buyGold->InitData();
    if (Pad_HeroTestData* hero = Pad_HeroTestData::Get()) hero->InitData();
    // Every help-pet queue, for the instances, arenas and event maps the pets help in.
    if (CopyMapData* copymap = CopyMapData::Get()) copymap->InitData();
    if (auto* active = PadDataManager::Get<Pad_ActiveData>("_activeData")) active->InitData();
    if (auto* elf = PadDataManager::Get<Pad_ElfPredictData>("ElfPredictData")) elf->InitData();
    if (auto* card = PadDataManager::Get<Pad_CardData>("CardData")) card->InitData();
    CServicesGuild::SendGuildGetInfo();
    CServicesGuild::SendShowWelfare();
    CServicesGuild::SendGetRewardYaBiao();
    CServicesFashion::SendFashionGetList();
    if (auto* tail = PadDataManager::Get<Pad_TailData>("TailData")) tail->InitData();
    if (auto* glove = PadDataManager::Get<Pad_GloveData>("GloveData")) glove->InitData();
    if (auto* holy = Pad_HolyEquipData::Instance()) holy->InitData();
    if (NewPartnerData* partners = NewPartnerData::Instance()) partners->InitPartnerData();
    if (auto* welfare = PadDataManager::Get<Pad_WelFareData>("WelfareData")) welfare->InitData();
    // The cross-server boss tables, then the player's war band and its applications.
    PvpData::Instance().InitData();
    if (Pad_LotteryNormalData* lottery = Pad_LotteryNormalData::Get()) lottery->InitData();
    // The dice game opens on a day of the role's life the game constants give.
    if (const ::GameConst* consts = GameManager::GameConst; consts && UIUtility::GetCurCreateDay() >= consts->PlayCrapsOpenDay()) {
        if (Pad_PlayCrapsData* craps = Pad_PlayCrapsData::Get()) craps->GetLocalData();
        CServicesHaoli::SendGetPlayCrapsInfo(1, 0, 1);
    }
    OnInitExtraGameData();
}

void SystemManager::OnInitExtraGameData() {
    CORV_HOTFIX_HOOK(void, "__SystemManager__OnInitExtraGameData_Void__Delegate", this);
}

void SystemManager::RefreshDailyData(const Com::Message::PlayerDailyDataMsg& msg, bool zeroclock) {
    CORV_HOTFIX_HOOK(void, "__SystemManager__RefreshDailyData_PlayerDailyDataMsg_Boolean_Void__Delegate", this, msg,
                     zeroclock);
    // In the record's order: the plain counts first, then the receivers that tell their pages
    // (a red-dot check they post reads the counts of today, not of yesterday).
    if (const auto& level = GameDataManager::levelData) {
        level->flag = msg.flag();
        level->BuyJctTimes = msg.buyjcttimes();
    }
    if (RoleInfo* role = PlayerManager::characterInfo) role->ApplyDailyData(msg);
    if (Pad_CollectWordData* words = Pad_CollectWordData::Get()) words->EggLeftTimes = msg.yaowordtimes();
    // Today's red-card claim: its button and red dot stay off once claimed.
    if (auto* haoli = PadDataManager::Get<Pad_HaoliData>("HaoliData")) haoli->RedCardDailyState = msg.hongliget() == 1;
    // The daily cumulative recharge's red tip stays while the day's recharge flag is unset.
    if (const auto& kf = GameDataManager::lguiNewKfActivityData) kf->ChargeBackRedTips[2] = msg.flag() == 0 ? 1 : 0;
    if (Pad_HeroTestData* hero = Pad_HeroTestData::Get()) {
        hero->BuyCnt = msg.buyheroentercnt();
        hero->EnterCnt = msg.heroentercnt();
    }
    if (Pad_RedPacketData* packets = Pad_RedPacketData::Get()) {
        for (int32_t id : msg.dailyhongbaolist()) packets->SetAdilyHongBaoList(id);
        packets->hongbaoNum = msg.hongbaonum();
        packets->HongbaoBYB = msg.hongbaobyb();
    }
    BagPacks::Instance().UpdateItemUseNum(msg.usenum());
    if (auto* elf = PadDataManager::Get<Pad_ElfPredictData>("ElfPredictData")) {
        elf->SetLastSubmitTask(msg.trusttaskid());
        elf->SetTrustValue(msg.trustvalue());
    }
    Pad_NewServerData::Instance().UpdateGiftState(msg.openactstate());
    if (ComposeData* compose = ComposeData::Instance()) {
        compose->ComposeEnergyFree = msg.composeenergyfree();
        compose->ComposeEnergyBuyCnt = msg.composeenergybuycnt();
    }
    PvpData::Instance().ApplyDailyData(msg);
    if (auto* charge = PadDataManager::Get<Pad_DailyChargeData>("DailyChargeData"))
        charge->UpdateReceiveState(msg.flag(), zeroclock);
    // The new-server charge packs' bought and claimed bits; at the day change their pages are told.
    Pad_NewServerData::Instance().UpdateChargeState(msg.flag(), zeroclock);
    // Last: the prestige reward bit; at the day change its panels are told.
    Pad_PrestigeData::Instance().UpdatePrestigeDailyReceive(msg.flag(), zeroclock);
}
