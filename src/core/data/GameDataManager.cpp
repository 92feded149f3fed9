#include "core/data/GameDataManager.h"

#include "features/activity/LGUINewKfActivityData.h"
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
#include "hotfix/Hook.h"
#include "world/combat/PlayerSkillsData.h"

namespace {

// How each object is made, on first use and on every replacement.
std::shared_ptr<MailData> NewMailData() { return std::make_shared<MailData>("", "mail"); }
std::shared_ptr<AwardData> NewAwardData() { return std::make_shared<AwardData>("Pad_NewWellFare", ""); }

}  // namespace

std::shared_ptr<LevelData> GameDataManager::levelData = std::make_shared<LevelData>();
std::shared_ptr<DMissionData> GameDataManager::dmissionData = std::make_shared<DMissionData>();
std::shared_ptr<MailData> GameDataManager::mailData = NewMailData();
std::shared_ptr<PlayerFunData> GameDataManager::playerFunData = std::make_shared<PlayerFunData>();
std::shared_ptr<ActivityData> GameDataManager::activityData = std::make_shared<ActivityData>();
std::shared_ptr<AwardData> GameDataManager::awardData = NewAwardData();
std::shared_ptr<ClanData> GameDataManager::clanData = std::make_shared<ClanData>();
std::shared_ptr<WorldBossData> GameDataManager::worldboss = std::make_shared<WorldBossData>();
std::shared_ptr<ItemData> GameDataManager::itemData = std::make_shared<ItemData>();
std::shared_ptr<LotteryData> GameDataManager::lotteryData = std::make_shared<LotteryData>();
std::shared_ptr<CardData> GameDataManager::cardData = std::make_shared<CardData>();
std::shared_ptr<OlAwardData> GameDataManager::olAwardData = std::make_shared<OlAwardData>();
std::shared_ptr<LGUINewKfActivityData> GameDataManager::lguiNewKfActivityData =
    std::make_shared<LGUINewKfActivityData>();
std::shared_ptr<TradeData> GameDataManager::tradeData = std::make_shared<TradeData>();
std::shared_ptr<PlayerSkillsData> GameDataManager::skillsData = std::make_shared<PlayerSkillsData>();
std::shared_ptr<HeadData> GameDataManager::headData = std::make_shared<HeadData>();

void GameDataManager::Dispos() {
    CORV_HOTFIX_HOOK(void, "__GameDataManager__Dispos_Void__Delegate", nullptr);
    levelData = std::make_shared<LevelData>();
    dmissionData = std::make_shared<DMissionData>();
    mailData = NewMailData();
    playerFunData = std::make_shared<PlayerFunData>();
    activityData = std::make_shared<ActivityData>();
    awardData = NewAwardData();
    clanData = std::make_shared<ClanData>();
    worldboss = std::make_shared<WorldBossData>();
    itemData = std::make_shared<ItemData>();
    lotteryData = std::make_shared<LotteryData>();
    cardData = std::make_shared<CardData>();
    olAwardData = std::make_shared<OlAwardData>();
    lguiNewKfActivityData = std::make_shared<LGUINewKfActivityData>();
    tradeData = std::make_shared<TradeData>();
    if (skillsData) skillsData->Dispose();
    skillsData = std::make_shared<PlayerSkillsData>();
    headData = std::make_shared<HeadData>();
}
