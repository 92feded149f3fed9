/*
 * Holds the shared slots of the feature data objects and the links through which code above this
 * layer fills them. Dispos creates nothing itself but calls links().renew, which has to be set
 * first.
 */
#include "core/data/GameDataManager.h"

#include "engine/Log.h"
#include "hotfix/Hook.h"

// Null until start-up makes them (see links().renew).
std::shared_ptr<LevelData> GameDataManager::levelData;
// A default shared_ptr is constant-initialised, so a static initialiser in another file may fill
// these slots early and nothing here sets them back to null afterwards.
std::shared_ptr<DMissionData> GameDataManager::dmissionData;
std::shared_ptr<MailData> GameDataManager::mailData;
std::shared_ptr<PlayerFunData> GameDataManager::playerFunData;
std::shared_ptr<ActivityData> GameDataManager::activityData;
std::shared_ptr<AwardData> GameDataManager::awardData;
std::shared_ptr<ClanData> GameDataManager::clanData;
std::shared_ptr<WorldBossData> GameDataManager::worldboss;
std::shared_ptr<ItemData> GameDataManager::itemData;
std::shared_ptr<LotteryData> GameDataManager::lotteryData;
std::shared_ptr<CardData> GameDataManager::cardData;
std::shared_ptr<OlAwardData> GameDataManager::olAwardData;
std::shared_ptr<LGUINewKfActivityData> GameDataManager::lguiNewKfActivityData;
std::shared_ptr<TradeData> GameDataManager::tradeData;
std::shared_ptr<PlayerSkillsData> GameDataManager::skillsData;
std::shared_ptr<HeadData> GameDataManager::headData;

GameDataManager::Links& GameDataManager::links() {
    CORV_HOTFIX_HOOK(GameDataManager::Links&, "__GameDataManager__links_Object__Delegate", nullptr);
    // Made on the first call, so other files can set the links during static initialisation,
    // whatever the order of the files.
    static Links l;
    return l;
}

void GameDataManager::Dispos() {
    CORV_HOTFIX_HOOK(void, "__GameDataManager__Dispos_Void__Delegate", nullptr);
    // Without renew the old objects stay in their slots.
    if (!links().renew) {
        engine::LogError("GameDataManager.Dispos: nothing makes the feature data objects");
        return;
    }
    links().renew();
    if (links().dropRoleCaches) links().dropRoleCaches();
}
