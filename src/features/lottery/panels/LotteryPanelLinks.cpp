#include "features/lottery/panels/LotteryPanelLinks.h"

#include <utility>

#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "features/haoli/HaoliLinks.h"
#include "features/lottery/EggBall.h"
#include "features/activity/CServicesRedPacket.h"
#include "features/activity/Pad_ActiveData.h"
#include "features/guild/ClanData.h"
#include "features/bag/BagPacks.h"
#include "features/lottery/Pad_CollectWordData.h"
#include "features/lottery/Pad_RedPacketData.h"
#include "features/lottery/Pad_TanBaoData.h"
#include "features/lottery/Pad_TanBaoShopData.h"
#include "features/role/RoleInfo.h"
#include "core/data/GameDataManager.h"
#include "protocol/proto/guild.pb.h"
#include "ui/PadDataManager.h"
#include "world/entity/PlayerManager.h"
#include "features/shop/ShopHandlers.h"

namespace {

// The red packets' conditions read the role, the day's activity points and the guild.
void InstallRedPacketLinks() {
    RedPacketLinks& l = RedPacketLinks::links();
    l.roleLevel = [] { return PlayerManager::characterInfo ? PlayerManager::characterInfo->level : 0u; };
    l.combpt = [] { return int64_t(PlayerManager::characterInfo ? PlayerManager::characterInfo->combpt : 0); };
    l.todayPayDiamond = [] {
        return int64_t(PlayerManager::characterInfo ? PlayerManager::characterInfo->TodayPayDiamond : 0);
    };
    l.costDiamond = [] { return int64_t(PlayerManager::characterInfo ? PlayerManager::characterInfo->CostDiamond : 0); };
    l.activeValue = [] {
        const auto* active = PadDataManager::Get<Pad_ActiveData>("_activeData");
        return int64_t(active ? active->ActiveValue : 0);
    };
    l.selfIsClanLeader = [] { return GameDataManager::clanData && GameDataManager::clanData->selfIsClanLeader(); };
    l.chairmanName = [] {
        const ClanData* clan = GameDataManager::clanData.get();
        if (!clan || !clan->myGuild.baseData) return std::string();
        return clan->myGuild.baseData->chairmanname();
    };
    l.sendRedPacketInfo = [](int type) { CServicesRedPacket::SendRedPacketInfo(type); };
}

// The word collection reads the bag's word items.
void InstallCollectWordLinks() {
    CollectWordLinks::links().bagItems = [] {
        std::vector<BagItemPtr> out;
        if (const BagPacks::ItemPack* pack = BagPacks::Instance().GetAllItems())
            for (const auto& [id, item] : *pack)
                if (item) out.push_back(item);
        return out;
    };
}

}  // namespace

void InstallLotteryPanelLinks() {
    InstallRedPacketLinks();
    InstallCollectWordLinks();
    // The hunt's clue list and red dot follow the role's level.
    TanBaoLinks::links().roleLevel = [] { return PlayerManager::characterInfo ? int32_t(PlayerManager::characterInfo->level) : 0; };
    // The exchange data routes the replies of the hunt shop's rows (type 6) here.
    NetSocket::Handler::ShopLinks::TreasureExchange = [](const Com::Message::S_SHOP_EXCHANGE& msg) {
        if (Pad_TanBaoShopData* shop = Pad_TanBaoShopData::Get()) shop->HandleBuyTanBaoItem(msg);
    };
    // The roulette rolls its balls: each ball object carries its path.
    HaoliLinks::links().eggBallMoveOnce = [](const engine::Ref<engine::GameObject>& ball) {
        if (!ball) return;
        if (engine::Ref<EggBall> egg = ball->GetComponent<EggBall>()) return egg->MoveOnce();
        // A ball its template gives no path stays put (said once, not at every roll).
        static bool told = false;
        if (!std::exchange(told, true)) engine::LogWarning("roulette ball " + ball->name() + " has no path to roll along");
    };
}
