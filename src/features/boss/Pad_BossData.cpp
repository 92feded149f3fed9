#include "features/boss/Pad_BossData.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "common/CorvEventFrame/PostUi.h"
#include "common/DateTime.h"
#include "common/GameTexts.h"
#include "common/TimerManager.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_scene_monster.h"
#include "engine/Log.h"
#include "hotfix/Hook.h"
#include "features/boss/AuctionInfo.h"
#include "features/boss/CServicesAuction.h"
#include "protocol/proto/boss_auction.pb.h"
#include "protocol/proto/scene.pb.h"
#include "ui/UIToolTipManager.h"

namespace {

void MidMessage(const char* key) {
    const std::string text = common::GameTexts::Language("boss", key);
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(text, UIToolTipManager::SYSMSG_TYPE_MIDMSG, UIToolTipManager::TYPE_NONE, 0);
}

}  // namespace

int32_t Pad_BossData::GetBossReviveTime(const T_base_scene_monster& mon, int64_t mondeadtime) {
    constexpr int32_t kNoReviveTimeType = 4;
    constexpr int64_t kDay = 86400;
    if (mon.TYPE == kNoReviveTimeType) return 0;
    const int64_t serverMs = TimerManager::Main().GetServerMilliseconds();
    const int64_t nowSec = serverMs / 1000;
    const int t = mon.BOSS_SHOW_TYPE;
    if (t != 1 && t != 3 && t != 5) {
        const int64_t left = mondeadtime + mon.RELIVE_TIME / 1000 - nowSec;
        return int32_t(std::max<int64_t>(0, left));
    }
    const common::DateTime now = TimerManager::Main().GetServerTime();
    int64_t left = -1;
    int earliest = 25;
    const std::string& text = mon.REFRESH_TIME;
    const auto number = [](std::string_view v) {
        int n = 0;
        for (char c : v) {
            if (c < '0' || c > '9') return 0;  // not a number reads as 0
            n = n * 10 + (c - '0');
        }
        return n;
    };
    bool failed = text.empty();
    for (size_t start = 0; !failed && start <= text.size();) {
        const size_t end = std::min(text.find(';', start), text.size());
        const std::string_view point = std::string_view(text).substr(start, end - start);
        const size_t comma = point.find(',');
        if (comma == std::string_view::npos) {
            failed = true;
            break;
        }
        const int hour = number(point.substr(0, comma)), minute = number(point.substr(comma + 1));
        earliest = std::min(earliest, hour);
        int64_t delta = int64_t(hour - now.Hour()) * 3600 + int64_t(minute - now.Minute()) * 60 - now.Second();
        if (delta < 0) delta += kDay;
        if (left < 0 || delta < left) left = delta;
        start = end + 1;
    }
    if (failed)
        engine::LogError("GetBossReviveTime SceneMonsterId -> " + std::to_string(mon.SCENE_MONSTER_ID) +
                         " REFRESH_TIME -> " + text + " ");
    // A death a whole day ago counts as revived once the day's first refresh hour has come.
    if (nowSec - mondeadtime >= kDay + 1 && now.Hour() >= earliest) left = 0;
    return int32_t(std::max<int64_t>(0, left));
}

Pad_BossData& Pad_BossData::Instance() {
    static Pad_BossData data;
    return data;
}

void Pad_BossData::HandleResetTransferTime(const Com::Message::S_RESET_TRANSFER_TIME& msg) {
    NextBossTransferTime = msg.transfertime();
    PostUi(kUpdateTransferCD, NextBossTransferTime);
}

bool Pad_BossData::ShowBuyDigongNum() {
    if (!DigongBossMapIds.count(currentMapId) || DigongBossKillLimitNum > 0) return false;
    MidMessage("cannotkillboss");
    return true;
}

bool Pad_BossData::ShowShenjiBossLimit() {
    if (curZldtId == 0 || curZldtKillMonsNum <= 0 || DigongKillCount < curZldtKillMonsNum) return false;
    MidMessage("cannotkillShenjiboss");
    return true;
}

void Pad_BossData::ApplyReconnectAuctionStates(const std::vector<std::pair<int, int>>& states) {
    constexpr uint16_t kStartAuction = 39182, kShutDownAuction = 39183;
    PostUi(kShutDownAuction);
    for (const auto& [id, state] : states)
        if (std::shared_ptr<AuctionInfo>* info = BossAuctionInfo.Find(id); info && *info) (*info)->State = state;
    if (!states.empty() && !BossAuctionInfo.empty()) PostUi(kStartAuction);
}

void Pad_BossData::StartAuctionBatch(const Com::Message::S_BOSS_AUCTIONID_LIST& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_BossData__StartAuctionBatch_S_BOSS_AUCTIONID_LIST_Void__Delegate", this, &msg);
    BossAuctionInfo.Clear();
    BossAuctionInfoList.clear();
    if (msg.auctionid_size() > 0) CServicesAuction::SendGetAuction(msg.auctionid(0));
}

void Pad_BossData::SetAuctionBidInfo(const Com::Message::S_GET_AUCTION& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_BossData__SetAuctionBidInfo_S_GET_AUCTION_Void__Delegate", this, &msg);
    auto info = std::make_shared<AuctionInfo>();
    info->AuctionID = msg.auctionid();
    info->Items.assign(msg.items().begin(), msg.items().end());
    info->MonsterKiller = msg.bosskiller();
    info->State = msg.state();
    info->CurMostBid = msg.currentprice();
    info->MostBidPlayerName = msg.playername();
    info->MostBidPlayerCar = msg.playercarr();
    info->BidCountDown = msg.currenttime();
    info->MyBid = msg.myprice();
    info->NextAuctionID = msg.nextauctionid();
    info->Index = _tempIndex++;
    info->BossID = 0;
    BossAuctionInfo.Set(info->AuctionID, info);
    if (msg.nextauctionid() != 0) {
        CServicesAuction::SendGetAuction(msg.nextauctionid());
        return;
    }
    constexpr uint16_t kStartAuction = 39182;
    PostUi(kStartAuction);
}

void Pad_BossData::InitBossData() {
    CORV_HOTFIX_HOOK(void, "__Pad_BossData__InitBossData_Void__Delegate", this);
    BossListsByShowType.clear();
    const T_base_scene_monsterContainer* table = LoadConfigManager::SceneMonsterContainer;
    if (!table) return;
    for (const T_base_scene_monster& row : table->list)
        if (row.BOSS_SHOW_TYPE != 0) BossListsByShowType[row.BOSS_SHOW_TYPE].push_back(row.SCENE_MONSTER_ID);
}
