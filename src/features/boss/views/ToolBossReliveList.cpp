/*
 * Shows a panel of bosses of one type with an item for each. ShowBoss requests the death times,
 * opens the panel and fills it at once from what Pad_BossData holds. UpdateBossReliveList picks
 * the rows for the current type, lets GetNeedShowBoss filter them by level and map into
 * _ShowBossList, and spreads that list over the grid's children. It works only while the panel is
 * active, so the panel has to be shown before it is filled.
 */
#include "features/boss/views/ToolBossReliveList.h"

#include "common/GameTexts.h"
#include "config/LoadConfigManager.h"
#include "config/TableReader.h"
#include "config/tables/T_base_map.h"
#include "config/tables/T_base_monster.h"
#include "config/tables/T_base_scene_monster.h"
#include "config/tables/T_base_zldt.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/boss/BossLinks.h"
#include "features/boss/views/BossIns.h"
#include "hotfix/Hook.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "world/combat/CServicesBattle.h"
#include "world/scene/MapManager.h"

using engine::Field;
CORV_TYPE(ToolBossReliveList, engine::Behaviour, Field("BossGrid", &ToolBossReliveList::BossGrid),
          Field("TempBossItem", &ToolBossReliveList::TempBossItem), Field("CloseBg", &ToolBossReliveList::CloseBg),
          Field("TextDesLab", &ToolBossReliveList::TextDesLab));

namespace {

// Gives 0 when there is no map manager.
int32_t CurrentMap() {
    const MapManager* maps = MapManager::Instance();
    return maps ? maps->currentId : 0;
}

}  // namespace

void ToolBossReliveList::Start() {
    CORV_HOTFIX_HOOK(void, "__ToolBossReliveList__Start_Void__Delegate", this);
    for (size_t i = 0; i < TextDesLab.size(); ++i)
        if (TextDesLab[i]) TextDesLab[i]->SetText(common::GameTexts::Language("BossReliveList", "textDes" + std::to_string(i)));
    engine::Ref<ToolBossReliveList> self(this);
    if (CloseBg)
        UIEventListener::Get(CloseBg)->onClick = [self](engine::Ref<engine::GameObject>) {
            if (self) self->Show(false);
        };
}

void ToolBossReliveList::Show(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__ToolBossReliveList__Show_Boolean_Void__Delegate", this, isShow);
    gameObject()->SetActive(isShow);
}

// Opens the panel for one type of boss. The order matters: UpdateBossReliveList returns early on
// an inactive panel and reads _bossType, so both must be set before it runs.
void ToolBossReliveList::ShowBoss(int bossType) {
    CORV_HOTFIX_HOOK(void, "__ToolBossReliveList__ShowBoss_BossType_Void__Delegate", this, bossType);
    CServicesBattle::SendGetMonsterDeadTime();
    Show(true);
    _bossType = BossType(bossType);
    UpdateBossReliveList();
}

// Rebuilds the items from the current data and can be called again at any time; on a hidden panel
// it does nothing.
void ToolBossReliveList::UpdateBossReliveList() {
    CORV_HOTFIX_HOOK(void, "__ToolBossReliveList__UpdateBossReliveList_Void__Delegate", this);
    if (!gameObject()->activeInHierarchy()) return;
    _ShowBossList.clear();
    const Pad_BossData& data = Pad_BossData::Instance();
    switch (_bossType) {
    case BossType::ShenjiBoss: {
        const auto* zldts = LoadConfigManager::ZldtContainer;
        bool found = false;
        // The Shenji rows are grouped by floor, so the floor whose MAP_ID is the current map is
        // looked up first, and the search ends at the first match.
        for (const auto& [zldtId, rows] : data.ShenjiBossMapIds) {
            const T_base_zldt* zldt = zldts ? zldts->dict.Get(config::DecKey(zldtId)) : nullptr;
            if (zldt && zldt->MAP_ID == CurrentMap()) {
                GetNeedShowBoss(rows, BossType::ShenjiBoss);
                found = true;
                break;
            }
        }
        // Off those floors the function ends here, and the grid's items are left as they were.
        if (!found) return;
        break;
    }
    case BossType::DigongBoss: GetNeedShowBoss(data.DigongBoss, BossType::DigongBoss); break;
    case BossType::WildBoss: GetNeedShowBoss(data.WildBoss, BossType::WildBoss); break;
    default: return;
    }
    if (!BossGrid) return;
    engine::Ref<engine::Transform> parent = BossGrid->transform();
    // Items are only ever added, up to the longest list so far, and are reused afterwards. The
    // break below ends the loop if a copy fails, as the child count would then never grow.
    while (TempBossItem && parent->childCount() < int(_ShowBossList.size())) {
        engine::Ref<engine::GameObject> go = engine::Instantiate(TempBossItem, parent);
        if (!go) break;
        go->transform()->SetLocalPosition({0, 0, 0});
    }
    for (int i = 0; i < parent->childCount(); ++i) {
        engine::Ref<engine::GameObject> child = parent->GetChild(i)->gameObject();
        child->SetActive(false);
        // Children beyond the list stay hidden: with six children and four bosses, the last two
        // are off.
        if (i >= int(_ShowBossList.size())) continue;
        if (engine::Ref<TempBossTimeItem> item = child->GetComponent<TempBossTimeItem>())
            item->SetInfo(*_ShowBossList[size_t(i)], _bossType);
        child->SetActive(true);
    }
    BossGrid->Reposition();
}

// Returns a reference to the member _ShowBossList, not a copy. The next call clears it, so a
// caller who needs the rows for longer must copy them; UpdateBossReliveList reads the member
// directly.
const std::vector<const T_base_scene_monster*>& ToolBossReliveList::GetNeedShowBoss(const Pad_BossData::RowList& datas,
                                                                                    BossType type) {
    CORV_HOTFIX_HOOK(const std::vector<const T_base_scene_monster*>&,
                     "__ToolBossReliveList__GetNeedShowBoss_List_BossType_List__Delegate", this, &datas, type);
    _ShowBossList.clear();
    const BossRoleFacts role = BossLinks::Role();
    const auto* monsters = LoadConfigManager::MonsterContainer;
    const auto* maps = LoadConfigManager::MapContainer;
    for (const T_base_scene_monster* row : datas) {
        if (type == BossType::WildBoss && monsters) {
            // Only the world level's variant is a key here: a row without variants is listed
            // whatever its monster's level.
            const int32_t id = row->MUTATION_MONSTER.empty() ? 0 : Pad_BossData::ResolveMonsterId(*row, role.worldlvl);
            const T_base_monster* mon = id ? monsters->dict.Get(config::DecKey(id)) : nullptr;
            // Wild bosses 10 or more levels below the player are left out: at level 70 a level 60
            // boss is dropped and a level 61 one stays. A row whose monster is not found passes
            // this test.
            if (mon && role.level - mon->LEVEL > 9) continue;
        }
        const T_base_map* map = maps ? maps->dict.Get(row->SCENE_ID) : nullptr;
        // A row without a map entry is listed unchecked. Otherwise the player must reach both the
        // map's LEVEL and its ZZ_LEVEL, and all types but WildBoss must also belong to the current
        // map; wild bosses are listed from every map.
        if (!map || (role.level >= map->LEVEL && role.ZzLevel >= map->ZZ_LEVEL &&
                     (type == BossType::WildBoss || map->MAP_ID == CurrentMap())))
            _ShowBossList.push_back(row);
    }
    return _ShowBossList;
}
