#pragma once
// The feature data objects that live for as long as a role plays. Features reach them through
// these fields; the teardown of the map step replaces them all (Dispos), so nothing of the last
// role survives. Holders of an old object keep it alive until they let go.
#include <functional>
#include <memory>
#include <vector>

class ActivityData;
class AwardData;
class CardData;
class ClanData;
class DMissionData;
class HeadData;
class ItemData;
class LGUINewKfActivityData;
class LevelData;
class LotteryData;
class MailData;
class OlAwardData;
class PlayerFunData;
class PlayerSkillsData;
class TradeData;
class WorldBossData;

class GameDataManager {
public:
    GameDataManager() = delete;

    static std::shared_ptr<LevelData> levelData;
    static std::shared_ptr<DMissionData> dmissionData;
    static std::shared_ptr<MailData> mailData;
    static std::shared_ptr<PlayerFunData> playerFunData;
    static std::shared_ptr<ActivityData> activityData;
    static std::shared_ptr<AwardData> awardData;
    static std::shared_ptr<ClanData> clanData;
    static std::shared_ptr<WorldBossData> worldboss;
    static std::shared_ptr<ItemData> itemData;
    static std::shared_ptr<LotteryData> lotteryData;
    static std::shared_ptr<CardData> cardData;
    static std::shared_ptr<OlAwardData> olAwardData;
    static std::shared_ptr<LGUINewKfActivityData> lguiNewKfActivityData;
    static std::shared_ptr<TradeData> tradeData;
    static std::shared_ptr<PlayerSkillsData> skillsData;
    static std::shared_ptr<HeadData> headData;

    // Replaces every object by a fresh one; the old skill data is disposed first.
    static void Dispos();

    // What makes the objects (their classes live in the features above): start-up sets it and
    // makes the first ones with the program's statics.
    struct Links {
        std::function<void()> renew;
        // Caches of the features that hold rows picked for the last role; run after renew.
        std::vector<std::function<void()>> dropRoleCaches;
    };
    static Links& links();
};
