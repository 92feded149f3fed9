#pragma once
// What the guild task rows read of the config: the task and reward rows, a reward part's
// amount and the star sprites.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Ref.h"

struct T_base_guild_task;
struct T_base_guild_task_reward;
class UISprite;

namespace guildtaskrows {

constexpr const char* kStarOn = "星星";
constexpr const char* kStarOff = "灰化五角星";

const T_base_guild_task* TaskRow(int32_t taskId);
const T_base_guild_task_reward* RewardRow(int32_t rewardId);
// A reward text's parts (";") each split at ",".
std::vector<std::vector<std::string>> Parts(const std::string& reward);
// The amount (third field) of part i, 0 when the part or its field is missing or no number.
int32_t Amount(const std::vector<std::vector<std::string>>& parts, size_t i);
// Sprite i is lit below star.
void Stars(const std::vector<engine::Ref<UISprite>>& sprites, int32_t star);
// A language text of the task page's group.
std::string Text(std::string_view key);

}  // namespace guildtaskrows
