/*
 * Looks up guild task config rows and reads reward texts: Parts splits the text, and Amount takes
 * one number from the result, with 0 for bad input.
 */
#include "features/guild/panels/GuildTaskRows.h"

#include <charconv>

#include "common/GameTexts.h"
#include "config/LoadConfigManager.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_guild_task.h"
#include "config/tables/T_base_guild_task_reward.h"
#include "uikit/UISprite.h"

namespace guildtaskrows {

// Null when the table is not loaded or has no such task.
const T_base_guild_task* TaskRow(int32_t taskId) {
    const auto* table = LoadConfigManager::GuildTaskContainer;
    return table ? table->dict.Get(std::to_string(taskId)) : nullptr;
}

const T_base_guild_task_reward* RewardRow(int32_t rewardId) {
    const auto* table = LoadConfigManager::GuildTaskRewardContainer;
    return table ? table->dict.Get(std::to_string(rewardId)) : nullptr;
}

std::vector<std::vector<std::string>> Parts(const std::string& reward) {
    std::vector<std::vector<std::string>> parts;
    if (reward.empty()) return parts;
    for (const std::string& p : config::SplitKeep(reward, ';')) parts.push_back(config::SplitKeep(p, ','));
    return parts;
}

// For "1,20,300;2,5", part 0 gives 300 and part 1 gives 0, since it has only two fields.
int32_t Amount(const std::vector<std::vector<std::string>>& parts, size_t i) {
    if (i >= parts.size() || parts[i].size() < 3) return 0;
    const std::string& f = parts[i][2];
    int32_t v = 0;
    const auto r = std::from_chars(f.data(), f.data() + f.size(), v);
    // The whole field must be a number that fits: "12x" gives 0, not 12.
    return r.ec == std::errc() && r.ptr == f.data() + f.size() ? v : 0;
}

// With star 3 and five sprites, sprites 0 to 2 are lit and 3 and 4 are grey.
void Stars(const std::vector<engine::Ref<UISprite>>& sprites, int32_t star) {
    for (size_t i = 0; i < sprites.size(); ++i)
        if (sprites[i]) sprites[i]->SetSpriteName(int32_t(i) < star ? kStarOn : kStarOff);
}

std::string Text(std::string_view key) { return common::GameTexts::Language("guildActivity", key); }

}  // namespace guildtaskrows
