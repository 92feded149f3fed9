/*
 * Builds the list of bosses for one boss type from the rows held by Pad_BossData and leaves the
 * result in _ShowBossList. ShowBoss is the way in: it asks for fresh death times, switches the
 * object on, stores the type and rebuilds. UpdateBossReliveList picks the rows that belong to the
 * type, and GetNeedShowBoss filters them by the player's levels and map.
 */
#include "features/boss/ToolBossReliveList.h"

#include "config/LoadConfigManager.h"
#include "config/TableReader.h"
#include "config/tables/T_base_map.h"
#include "config/tables/T_base_monster.h"
#include "config/tables/T_base_scene_monster.h"
#include "config/tables/T_base_zldt.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/boss/BossLinks.h"
#include "hotfix/Hook.h"

CORV_TYPE(ToolBossReliveList, engine::Behaviour);

void ToolBossReliveList::Show(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__ToolBossReliveList__Show_Boolean_Void__Delegate", this, isShow);
    shown = isShow;
    gameObject()->SetActive(isShow);
}

void ToolBossReliveList::ShowBoss(int bossType) {
    CORV_HOTFIX_HOOK(void, "__ToolBossReliveList__ShowBoss_BossType_Void__Delegate", this, bossType);
    if (SendGetMonsterDeadTime) SendGetMonsterDeadTime();
    // Must come before the rebuild, because UpdateBossReliveList returns at once while shown is
    // false.
    Show(true);
    this->bossType = bossType;
    UpdateBossReliveList();
}

void ToolBossReliveList::UpdateBossReliveList() {
    CORV_HOTFIX_HOOK(void, "__ToolBossReliveList__UpdateBossReliveList_Void__Delegate", this);
    if (!shown) return;
    // Cleared up front so that a type without a case, or a current map with no Shenji entry,
    // leaves an empty list and not the previous type's rows.
    _ShowBossList.clear();
    const Pad_BossData& data = Pad_BossData::Instance();
    switch (BossType(bossType)) {
    case BossType::ShenjiBoss: {
        const int32_t map = BossLinks::Role().map_id;
        const auto* zldts = LoadConfigManager::ZldtContainer;
        for (const auto& [zldtId, rows] : data.ShenjiBossMapIds) {
            const T_base_zldt* zldt = zldts ? zldts->dict.Get(config::DecKey(zldtId)) : nullptr;
            if (zldt && zldt->MAP_ID == map) {
                GetNeedShowBoss(rows, BossType::ShenjiBoss);
                break;
            }
        }
        break;
    }
    case BossType::DigongBoss: GetNeedShowBoss(data.DigongBoss, BossType::DigongBoss); break;
    case BossType::WildBoss: GetNeedShowBoss(data.WildBoss, BossType::WildBoss); break;
    default: return;
    }
}

const std::vector<const T_base_scene_monster*>& ToolBossReliveList::GetNeedShowBoss(const Pad_BossData::RowList& datas,
                                                                                    BossType type) {
    _ShowBossList.clear();
    const BossRoleFacts role = BossLinks::Role();
    const auto* monsters = LoadConfigManager::MonsterContainer;
    const auto* maps = LoadConfigManager::MapContainer;
    for (const T_base_scene_monster* row : datas) {
        if (type == BossType::WildBoss && monsters) {
            const int32_t id = Pad_BossData::ResolveMonsterId(*row, role.worldlvl);
            const T_base_monster* mon = monsters->dict.Get(config::DecKey(id));
            // A player at level 60 still sees a level 51 boss (difference 9) but not a level 50
            // one. A boss with no monster row skips this test.
            if (mon && role.level - mon->LEVEL > 9) continue;
        }
        const T_base_map* map = maps ? maps->dict.Get(row->SCENE_ID) : nullptr;
        // A row whose map is not in the table is kept. Otherwise both level demands must be met
        // and, except for wild bosses, the map must be the one the player is on.
        if (!map || (role.level >= map->LEVEL && role.ZzLevel >= map->ZZ_LEVEL &&
                     (type == BossType::WildBoss || map->MAP_ID == role.map_id)))
            _ShowBossList.push_back(row);
    }
    // Refers to the member, so the next call overwrites what the caller holds.
    return _ShowBossList;
}
