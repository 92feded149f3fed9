/*
 * Looks up a boss's config row and name when it is constructed, and turns reward texts into item
 * lists later, on request. The row gives the model; the rewards go through the item maker set in
 * RewardCell's services.
 */
#include "features/pvp/CrossServerBossData.h"

#include "common/GameTexts.h"
#include "config/LoadConfigManager.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_scene_monster.h"
#include "engine/Log.h"
#include "hotfix/Hook.h"

CrossServerBossData::CrossServerBossData(int32_t id) : SceneMonID(id) {
    const auto* monsters = LoadConfigManager::SceneMonsterContainer;
    // The table is keyed by the id as text. A missing table and a missing row both end as nullptr,
    // and ModelID then stays 0.
    MonConfig = monsters ? monsters->dict.Get(std::to_string(id)) : nullptr;
    if (MonConfig)
        ModelID = MonConfig->STYLE;
    else  // shown by its name only: no banner and no model
        engine::LogWarning("cross boss " + std::to_string(id) + ": no scene-monster row");
    MonName = common::GameTexts::Language("crossserver", "bossname_" + std::to_string(id));
}

void CrossServerBossData::UpdateRewardInfo(const std::vector<std::string>& value) {
    CORV_HOTFIX_HOOK(void, "__CrossServerBossData__UpdateRewardInfo_String_arr__Void__Delegate", this, value);
    // The position in this array decides which list a part fills, so the order must stay special,
    // drop, rare.
    std::vector<RewardItem>* lists[3] = {&SpecialRwd, &DropRwd, &RareRwd};
    const auto& make = RewardCell::services().makeItem;
    for (size_t part = 0; part < value.size() && part < 3; ++part) {
        std::vector<RewardItem>& list = *lists[part];
        list.clear();
        // Two levels of splitting: "1,2;3,4" gives the entries "1,2" and "3,4", and each is split
        // again at its commas for the maker.
        for (const std::string& entry : config::SplitKeep(value[part], ';')) {
            if (!make) {
                engine::LogError("cross boss rewards: no item maker; rewards left out");
                return;
            }
            // Entries that give no item are skipped.
            if (auto item = make(config::SplitKeep(entry, ','), false)) list.push_back(*item);
        }
    }
}
