// Makes the feature data objects of the registry: once at start-up, when the program's statics
// are made, and anew at each Dispos. The registry itself sits below the features; their classes
// are known here.
#include "core/data/GameDataManager.h"

#include "features/newserver/LGUINewKfActivityData.h"
#include "features/activity/LotteryData.h"
#include "features/bag/ItemData.h"
#include "features/guild/ClanData.h"
#include "features/haoli/ActivityData.h"
#include "features/haoli/CardData.h"
#include "features/instance/LevelData.h"
#include "features/instance/WorldBossData.h"
#include "features/login/HeadData.h"
#include "features/role/PlayerFunData.h"
#include "features/social/MailData.h"
#include "features/trade/TradeData.h"
#include "features/tutorial/DMissionData.h"
#include "features/welfare/AwardData.h"
#include "features/welfare/OlAwardData.h"
#include "world/combat/PlayerSkillsData.h"

namespace {

// How each object is made, on first use and on every replacement.
std::shared_ptr<MailData> NewMailData() { return std::make_shared<MailData>("", "mail"); }
std::shared_ptr<AwardData> NewAwardData() { return std::make_shared<AwardData>("Pad_NewWellFare", ""); }

void RenewAll() {
    using G = GameDataManager;
    G::levelData = std::make_shared<LevelData>();
    G::dmissionData = std::make_shared<DMissionData>();
    G::mailData = NewMailData();
    G::playerFunData = std::make_shared<PlayerFunData>();
    G::activityData = std::make_shared<ActivityData>();
    G::awardData = NewAwardData();
    G::clanData = std::make_shared<ClanData>();
    G::worldboss = std::make_shared<WorldBossData>();
    G::itemData = std::make_shared<ItemData>();
    G::lotteryData = std::make_shared<LotteryData>();
    G::cardData = std::make_shared<CardData>();
    G::olAwardData = std::make_shared<OlAwardData>();
    G::lguiNewKfActivityData = std::make_shared<LGUINewKfActivityData>();
    G::tradeData = std::make_shared<TradeData>();
    if (G::skillsData) G::skillsData->Dispose();
    G::skillsData = std::make_shared<PlayerSkillsData>();
    G::headData = std::make_shared<HeadData>();
}

// With the statics of the program: every reader finds its object from the start, as before any
// role plays.
const bool kRenewalSet = [] {
    GameDataManager::links().renew = &RenewAll;
    RenewAll();
    return true;
}();

}  // namespace
