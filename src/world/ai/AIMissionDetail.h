#pragma once
// Helpers shared by the mission act's two files.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"

class PlayerTaskData;
struct T_base_game_task;
struct T_base_daily_task;
struct T_base_npc;
struct T_base_map;
struct T_base_scene_monster;

namespace ai_mission {
// Splits at sep keeping empty pieces (a config text's field count matters).
std::vector<std::string> Split(const std::string& s, char sep);
// Strict parse of a whole number; none for anything else.
std::optional<int32_t> Parse(const std::string& s);
// Tolerant: the leading number, 0 without one.
int32_t ToInt(const std::string& s);
const T_base_scene_monster* SceneMonster(const std::string& id);
const T_base_npc* Npc(int32_t id);
const T_base_map* Map(int32_t id);
bool HasMapManager();
int32_t CurrentMap();
// On the map, or no map manager to ask.
bool OnMap(int32_t mapId);
void OpenLink(const std::string& link);
void SendTransferIcon(bool show, const PlayerTaskData* ptd, const T_base_game_task* g, const T_base_daily_task* d);
void UpdateIsInRange(bool on, engine::Vector3 target, int range);
// The main player within range (world units) of a point in grid units.
bool InRange(engine::Vector3 gridPos, int range);
void OpenNpcDialog(int32_t npcId);
// The daily-mission dialog of an NPC for the special daily task.
void OpenNpcDailyDialog(int32_t npcId, int32_t taskId);
bool ListHas(const std::vector<std::string>& list, const std::string& v);
}  // namespace ai_mission
