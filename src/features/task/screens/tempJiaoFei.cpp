/*
 * Shows how many bandits are left on one map and sends the player to a living one when the go
 * button is clicked. SetData stores the map id and the full count, and the other methods work from
 * those two values, so it has to run first. The dead are read from NpcManager again on each call,
 * so neither the count nor the target is cached in the row.
 */
#include "features/task/screens/tempJiaoFei.h"

#include <memory>

#include "config/LoadConfigManager.h"
#include "config/tables/T_base_npc.h"
#include "engine/object/TypeRegistry.h"
#include "features/task/screens/TaskScreenShared.h"
#include "hotfix/Hook.h"
#include "world/ai/AIActs.h"
#include "world/ai/AImgr.h"
#include "world/objects/NpcManager.h"
#include "world/scene/CServicesMap.h"
#include "world/scene/MapManager.h"

CORV_TYPE(tempJiaoFei, engine::Behaviour, engine::Field("numNpc", &tempJiaoFei::numNpc),
          engine::Field("mapName", &tempJiaoFei::mapName), engine::Field("mapid", &tempJiaoFei::mapid),
          engine::Field("_npcMaxNum", &tempJiaoFei::_npcMaxNum), engine::Method("OnClickGo", &tempJiaoFei::OnClickGo));

namespace {

constexpr int32_t kBanditType = 11;
constexpr const char* kLeft = "剩余数量：";

// The dead bandits recorded for a map, none without a record.
const std::map<int32_t, int32_t>* DeadOf(int mapid) {
    NpcManager* npcs = NpcManager::Instance();
    if (!npcs) return nullptr;
    // A find leaves the record as it is, where operator[] would add an empty entry for a map that
    // has none.
    const auto it = npcs->JiaoFeiNpcDeadNum.find(mapid);
    return it == npcs->JiaoFeiNpcDeadNum.end() ? nullptr : &it->second;
}

void MoveToBandit(int32_t npcId, int32_t mapId) {
    if (AImgr* ai = AImgr::MajorAI())
        ai->doAct(std::make_unique<AIActCrossMapMove>(npcId, mapId, 0, 0, 0, 0, std::string(), std::function<void()>{}));
}

}  // namespace

void tempJiaoFei::SetData(int mapid_, const std::string& mapname, int maxNum, const std::string& link) {
    CORV_HOTFIX_HOOK(void, "__tempJiaoFei__SetData_Int32_String_Int32_String_Void__Delegate", this, mapid_, mapname,
                     maxNum, link);
    (void)link;
    mapid = mapid_;
    _npcMaxNum = maxNum;
    taskscreens::SetText(mapName, mapname);
    // The full count stays on the label until UpdateNpcNum takes off the dead.
    taskscreens::SetText(numNpc, kLeft + std::to_string(maxNum));
}

void tempJiaoFei::UpdateNpcNum() {
    CORV_HOTFIX_HOOK(void, "__tempJiaoFei__UpdateNpcNum_Void__Delegate", this);
    const auto* dead = DeadOf(mapid);
    // With a maximum of 12 and 3 recorded dead the label shows 9; without a record it shows 12.
    const int left = _npcMaxNum - (dead ? int(dead->size()) : 0);
    taskscreens::SetText(numNpc, kLeft + std::to_string(left));
}

const T_base_npc* tempJiaoFei::FirstLivingBandit() const {
    CORV_HOTFIX_HOOK(const T_base_npc*, "__tempJiaoFei__FirstLivingBandit_Object__Delegate", this);
    const auto* table = LoadConfigManager::NpcContainer;
    if (!table) return nullptr;
    const auto* dead = DeadOf(mapid);
    // The record is keyed by NPC id, so a key's presence marks the bandit as dead whatever its
    // value.
    for (const T_base_npc& row : table->list)
        if (row.MAP_ID == mapid && row.TYPE == kBanditType && (!dead || !dead->count(row.NPC_ID))) return &row;
    return nullptr;
}

void tempJiaoFei::OnClickGo() {
    CORV_HOTFIX_HOOK(void, "__tempJiaoFei__OnClickGo_Void__Delegate", this);
    if (const T_base_npc* npc = FirstLivingBandit()) {
        // The callback captures these copies by value, so it needs neither this row nor the table
        // row later.
        const int32_t npcId = npc->NPC_ID, mapId = npc->MAP_ID;
        MapManager* maps = MapManager::Instance();
        if (maps && maps->currentId == mapId)
            MoveToBandit(npcId, mapId);
        else
            CServicesMap::SendMapTransfer(mapId, 1, [npcId, mapId] { MoveToBandit(npcId, mapId); }, 0, 0, 0);
    }
    // The tip closes even when no living bandit was found.
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        if (auto* tip = dynamic_cast<UIToolJiaoFeiTip*>(tips->ToolJiaoFeiTip.get())) tip->Close();
}
