// The boss panel's world, personal and wild pages: their lists and details, attention, the
// auction history, the personal instances, the walk to a wild boss and its paid transfer.
#include <algorithm>
#include <string>

#include "common/Extensions.h"
#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "common/TimerManager.h"
#include "common/UtilityTools.h"
#include "config/LoadConfigManager.h"
#include "config/TableReader.h"
#include "config/tables/T_base_instance.h"
#include "config/tables/T_base_map.h"
#include "config/tables/T_base_monster.h"
#include "config/tables/T_base_scene_monster.h"
#include "config/tables/T_base_shop.h"
#include "config/tables/T_base_world_boss.h"
#include "core/data/GameConst.h"
#include "engine/Log.h"
#include "engine/io/Settings.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "features/bag/BagPacks.h"
#include "features/boss/BossLinks.h"
#include "features/boss/Pad_BossData.h"
#include "features/boss/views/BossIns.h"
#include "features/boss/views/BossViewKit.h"
#include "features/boss/views/Pad_BossNew.h"
#include "features/boss/views/WildRankPanle.h"
#include "features/mainui/TitleShow.h"
#include "items/GuiBagItem.h"
#include "ui/GUIManager.h"
#include "features/instance/CServicesInstance.h"
#include "features/instance/CopyMapData.h"
#include "features/mainui/Pad_MainGUI.h"
#include "features/shop/CServicesShop.h"
#include "hotfix/Hook.h"
#include "net/CServicesPlayer.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "ui/utility/UIConst.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIToggle.h"
#include "world/ai/AIActs.h"
#include "world/ai/AImgr.h"
#include "world/combat/CServicesBattle.h"
#include "world/scene/CServicesMap.h"
#include "world/scene/MapManager.h"

namespace {

// Key into the shop table, not the id sent to the server: OnBuyInstanceItem looks this row up and
// sends the SHOP_ID it finds there.
constexpr int kPersonalShopRow = 137;

// Null also covers a map table that has not been loaded, so callers test the result before reading
// LEVEL, NAME or MAP_ID from it.
const T_base_map* PanelMapRow(int32_t id) {
    const auto* maps = LoadConfigManager::MapContainer;
    return maps ? maps->dict.Get(id) : nullptr;
}

// This table is keyed by text where the map table is keyed by number, hence the conversion of the
// id. Callers pass a monster's SCENE_ID and must handle null.
const T_base_instance* InstanceRow(int32_t id) {
    const auto* instances = LoadConfigManager::InstanceContainer;
    return instances ? instances->dict.Get(std::to_string(id)) : nullptr;
}

// One position "x,y" of a POS text; fewer than two numbers give (0, 0).
engine::Vector2 ParsePos(const std::string& text) {
    // "120,45" gives (120, 45), and pieces after the second are ignored. The text must hold a
    // single position: a list such as "1,2;3,4" has to be split at its semicolons first, because
    // splitting it at commas leaves "2;3" as the second number.
    const auto parts = ExtensionMethods::StringSplit(text, ",");
    if (parts.size() < 2) {
        engine::LogWarning("boss panel: position \"" + text + "\" is no x,y pair, (0, 0) used");
        return {0, 0};
    }
    return {float(ExtensionMethods::ToInt(parts[0])), float(ExtensionMethods::ToInt(parts[1]))};
}

}  // namespace

const T_base_map* Pad_BossNew::PanelMap(int32_t id) {
    CORV_HOTFIX_HOOK(const T_base_map*, "__Pad_BossNew__PanelMap_Int32_Object__Delegate", nullptr, id);
    return PanelMapRow(id);
}

// ---------------------------------------------------------------- attention

bool Pad_BossNew::IsAttended(int32_t sceneMonsterId) {
    CORV_HOTFIX_HOOK(bool, "__Pad_BossNew__IsAttended_Int32_Boolean__Delegate", nullptr, sceneMonsterId);
    // The setting stores the id itself rather than a flag, so a boss counts as attended only if
    // the stored value equals its id. A missing key reads as 0, which matches no nonzero id.
    return engine::Settings::GetInt(Pad_BossData::AttentionKey(sceneMonsterId), 0) == sceneMonsterId;
}

void Pad_BossNew::SetAttended(int32_t sceneMonsterId, bool attended) {
    CORV_HOTFIX_HOOK(void, "__Pad_BossNew__SetAttended_Int32_Boolean_Void__Delegate", nullptr, sceneMonsterId,
                     attended);
    // The key must come from the same AttentionKey call that IsAttended uses, otherwise the saved
    // state would not be found again.
    const std::string key = Pad_BossData::AttentionKey(sceneMonsterId);
    // Switching on stores the id, the value IsAttended compares with. Switching off deletes the
    // key instead of storing 0, so nothing stays behind in the settings for bosses that are not
    // attended.
    if (attended)
        engine::Settings::SetInt(key, sceneMonsterId);
    else
        engine::Settings::DeleteKey(key);
}

void Pad_BossNew::ShowAttention(const engine::Ref<UILabel>& lab, const engine::Ref<UIToggle>& tog, int32_t id) {
    CORV_HOTFIX_HOOK(void, "__Pad_BossNew__ShowAttention_Object_Object_Int32_Void__Delegate", this, lab, tog, id);
    // Label and toggle are both derived from the saved setting, so they agree with each other
    // whatever the toggle showed for the boss selected before.
    const bool on = IsAttended(id);
    bossview::SetText(lab, bossview::Text("boss", on ? "quguan" : "guanzhu"));
    bossview::SetToggle(tog, on);
}

void Pad_BossNew::ToggleAttention(const engine::Ref<UILabel>& lab, int page) {
    CORV_HOTFIX_HOOK(void, "__Pad_BossNew__ToggleAttention_Object_Int32_Void__Delegate", this, lab, page);
    // Without a selected entry, or with one that has no table row, there is no id to store under,
    // so the click does nothing.
    if (!_curBossIns || !_curBossIns->_mon) return;
    const int32_t id = _curBossIns->_mon->SCENE_MONSTER_ID;
    // The new state is the opposite of the saved setting, not of what the toggle displays, so the
    // outcome does not depend on whether the toggle has already flipped on this click.
    const bool on = !IsAttended(id);
    bossview::SetText(lab, bossview::Text("boss", on ? "quguan" : "guanzhu"));
    SetAttended(id, on);
    // The list entry is refreshed after the setting has been written, so it can pick up the new
    // state. The check on the page keeps a call meant for one page from touching an entry while
    // another page is open.
    if (CurrentToggleIndex == page) _curBossIns->UpdateAttention();
}

// ---------------------------------------------------------------- shared list

std::vector<engine::Ref<BossIns>> Pad_BossNew::FillBossList(const std::vector<const T_base_scene_monster*>& rows, int type) {
    CORV_HOTFIX_HOOK(std::vector<engine::Ref<BossIns>>, "__Pad_BossNew__FillBossList_List_Int32_List__Delegate", this,
                     rows, type);
    // Collects only the entries that end up visible. Null rows and cards without a BossIns are
    // left out, so an index in this list need not match the index in rows.
    std::vector<engine::Ref<BossIns>> filled;
    if (!BossGrid) return filled;
    engine::Ref<engine::Transform> grid = BossGrid->transform();
    // Cards are reused between fills and never destroyed here; the grid only grows up to the
    // number of rows. With 5 cards and 8 rows, 3 are created; with 8 cards and 5 rows, none.
    // Without the template card, only as many rows as there are cards can be shown.
    while (TempBossCard && grid->childCount() < int(rows.size())) {
        engine::Ref<engine::GameObject> go = engine::Instantiate(TempBossCard, grid);
        // A failed copy adds no child, so the loop condition would stay true forever without this
        // exit.
        if (!go) break;
        go->transform()->SetLocalPosition({0, 0, 0});
        // The entry's toggle tells the panel which entry it is.
        if (engine::Ref<BossIns> entry = go->GetComponent<BossIns>(); entry && entry->toggle) {
            engine::Ref<Pad_BossNew> self(this);
            // The handler is attached only when a card is created. Attaching it on each fill would
            // add another handler to a reused card and report one change several times.
            entry->toggle->onChange.push_back(EventDelegate([self, entry] {
                if (self && entry) self->OnChangeBossToggleValue(entry.get());
            }));
        }
    }
    for (int i = 0; i < grid->childCount(); ++i) {
        engine::Ref<engine::GameObject> child = grid->GetChild(i)->gameObject();
        // Each card is hidden first and shown again only once it has been filled, so surplus
        // cards, null rows and cards without a BossIns stay hidden instead of showing an earlier
        // boss.
        child->SetActive(false);
        if (i >= int(rows.size()) || !rows[size_t(i)]) continue;
        engine::Ref<BossIns> entry = child->GetComponent<BossIns>();
        if (!entry) continue;
        // The entry gets its data while its card is still inactive, so it becomes visible with the
        // new content.
        entry->SetInfo(*rows[size_t(i)], BossType(type));
        child->SetActive(true);
        filled.push_back(entry);
    }
    // The layout is redone last, after the set of active cards is final.
    BossGrid->Reposition();
    return filled;
}

void Pad_BossNew::SelectFirst(const std::vector<engine::Ref<BossIns>>& entries) {
    CORV_HOTFIX_HOOK(void, "__Pad_BossNew__SelectFirst_List_Void__Delegate", this, entries);
    if (entries.empty()) {
        // Clearing the selection matters because it is shared by the pages: the page update that
        // follows then finds nothing through Selected and does not draw a boss from an earlier
        // list.
        _curBossIns = {};
        return;
    }
    // The selection is set directly instead of waiting for the toggle to report a change, so it
    // also holds for an entry that has no toggle.
    _curBossIns = entries.front();
    if (entries.front()->toggle) bossview::SetToggle(entries.front()->toggle, true);
}

const T_base_scene_monster* Pad_BossNew::Selected(int page) const {
    CORV_HOTFIX_HOOK(const T_base_scene_monster*, "__Pad_BossNew__Selected_Int32_Object__Delegate", this, page);
    // The three pages share _curBossIns, so the entry only counts for the page that is open. This
    // keeps a page's update from writing another page's boss into its own labels.
    if (CurrentToggleIndex != page || !_curBossIns) return nullptr;
    // This can still be null for an entry without a table row, so callers need just one null check
    // to cover a wrong page, no selection and no row.
    return _curBossIns->_mon;
}

void Pad_BossNew::FillDrops(const engine::Ref<UIGrid>& grid, const std::string& dropInfo, bool scaled) {
    CORV_HOTFIX_HOOK(void, "__Pad_BossNew__FillDrops_Object_String_Boolean_Void__Delegate", this, grid, dropInfo,
                     scaled);
    if (!grid || !TempBagItem) return;
    // The template is used through its game object, and the drop text is handed over as it stands
    // in the table.
    UtilityTools::AddRewardToGrid(TempBagItem->gameObject(), dropInfo, grid, false, false, "", false);
    if (!scaled) return;
    engine::Ref<engine::Transform> cells = grid->transform();
    // Scaling and effects have to come after the rewards were added, since they work on the cells
    // present in the grid at that moment. The personal page passes scaled as false and keeps the
    // cells as AddRewardToGrid leaves them.
    for (int i = 0; i < cells->childCount(); ++i) cells->GetChild(i)->SetLocalScale({0.9f, 0.9f, 0.9f});
    SetBagItemEffect(cells);
}

// ---------------------------------------------------------------- world page

void Pad_BossNew::InitWorldBoss() {
    CORV_HOTFIX_HOOK(void, "__Pad_BossNew__InitWorldBoss_Void__Delegate", this);
    // The order counts: filling yields the visible entries, SelectFirst makes the first one
    // current, and UpdateWorldBoss then reads that selection to draw the details.
    SelectFirst(FillBossList(Pad_BossData::Instance().WorldBoss, int(BossType::WorldBoss)));
    UpdateWorldBoss();
}

void Pad_BossNew::UpdateWorldBoss() {
    CORV_HOTFIX_HOOK(void, "__Pad_BossNew__UpdateWorldBoss_Void__Delegate", this);
    const T_base_scene_monster* mon = Selected(1);
    if (!mon) return;
    SpawnMonster(*mon);
    // Reading _curBossIns without a check is allowed here because Selected returned a row, which
    // it does only with a current entry.
    bossview::SetActive(KillTag, _curBossIns->isDed);
    const std::string id = std::to_string(mon->SCENE_MONSTER_ID);
    // Texts are looked up by the scene monster id, not by the monster id: scene monster 1001 takes
    // its description from the key "miaoshu_1001".
    bossview::SetText(WorldBossDes, bossview::Text("bossdes", "miaoshu_" + id));
    if (_curBossIns->_boss) {
        FillDrops(BossDropRewardGrid, _curBossIns->_boss->DROP_INFO, true);
        bossview::SetText(WorldBossName, bossview::Text("MonsterName", id));
    }
    UpdateRefreshTime();
    ShowAttention(WorldGuanZhuLab, WorldBossGuanzhuTog, mon->SCENE_MONSTER_ID);
}

void Pad_BossNew::OnClickWorldBossChallenge() {
    CORV_HOTFIX_HOOK(void, "__Pad_BossNew__OnClickWorldBossChallenge_Void__Delegate", this);
    if (!_curBossIns || !_curBossIns->_mon) return;
    // Any running automatic action is stopped before the transfer is requested, so the character
    // does not go on with an earlier order.
    if (AImgr* ai = AImgr::MajorAI()) ai->stop();
    const int32_t map = _curBossIns->_mon->SCENE_ID;
    // The request goes out only if the scene's assets pass the check, but the panel closes either
    // way.
    if (CheckSceneAsset(map)) CServicesMap::SendMapTransfer(map, 1, {}, 0, 0, 0);
    ShowPad(false);
}

void Pad_BossNew::OnClickWorldBossGuanZhu() {
    CORV_HOTFIX_HOOK(void, "__Pad_BossNew__OnClickWorldBossGuanZhu_Void__Delegate", this);
    ToggleAttention(WorldGuanZhuLab, 1);
}

// ---------------------------------------------------------------- personal page

void Pad_BossNew::InitPersonalBoss() {
    CORV_HOTFIX_HOOK(void, "__Pad_BossNew__InitPersonalBoss_Void__Delegate", this);
    // The entries are kept in a variable because they are needed twice, for the selection and for
    // the greying below.
    const auto entries = FillBossList(Pad_BossData::Instance().PersonalBoss, int(BossType::PersonalBoss));
    SelectFirst(entries);
    const BossRoleFacts role = BossLinks::Role();
    const auto* monsters = LoadConfigManager::MonsterContainer;
    for (const engine::Ref<BossIns>& entry : entries) {
        if (!entry->_mon) continue;
        // The monster behind a personal boss can depend on the world level. A result of 0 means
        // nothing was resolved, and the row's own MONSTER_ID is used instead.
        int32_t key = Pad_BossData::ResolveMonsterId(*entry->_mon, role.worldlvl);
        if (key == 0) key = entry->_mon->MONSTER_ID;
        // This table needs its key converted by DecKey; the plain number is not what Get is called
        // with.
        const T_base_monster* monster = monsters ? monsters->dict.Get(config::DecKey(key)) : nullptr;
        if (!monster) engine::LogWarning("boss panel: personal boss monster " + std::to_string(key) + " not in the table");
        // A boss is greyed while the role is below the monster's level: level 69 against a level
        // 70 monster is grey, level 70 is not. If the monster row is missing the entry stays
        // normal and only the warning above tells of it.
        entry->SetGery(monster && role.level < monster->LEVEL);
    }
    if (BossGrid) BossGrid->Reposition();
    UpdatePersonalBoss();
}

void Pad_BossNew::UpdatePersonalBoss() {
    CORV_HOTFIX_HOOK(void, "__Pad_BossNew__UpdatePersonalBoss_Void__Delegate", this);
    const T_base_scene_monster* mon = Selected(2);
    if (!mon) return;
    SpawnMonster(*mon);
    // The personal page shows the name from the scene monster row itself, where the world and wild
    // pages look it up among the "MonsterName" texts.
    bossview::SetText(PersonalBossName, mon->NAME);
    bossview::SetText(PersonalBossDes, bossview::Text("bossdes", "miaoshu_" + std::to_string(mon->SCENE_MONSTER_ID)));
    // For personal bosses the scene id serves as the key of the instance table, which supplies the
    // run limit and the entry item.
    if (const T_base_instance* inst = InstanceRow(mon->SCENE_ID)) {
        const CopyMapData* copies = CopyMapData::Get();
        // Runs are counted per instance TYPE, so instances with the same TYPE read the same
        // record. No record, or no copy data at all, counts as 0 runs used.
        const auto* record = copies ? copies->CopyTimes.Find(inst->TYPE) : nullptr;
        const int32_t used = record ? record->times() : 0;
        // With 1 of 3 runs used the text is "1/3" in Font_C7; at 3 of 3 it switches to Font_C17.
        // The closing "[-]" ends the label's colour tag, so the text around the number keeps its
        // own colour.
        const std::string times = std::string(used < inst->TIMES ? UIConst::Font_C7 : UIConst::Font_C17) +
                                  std::to_string(used) + "/" + std::to_string(inst->TIMES) + "[-]";
        // The bag's count of the entry item is what the need is measured against: its pack id
        // tells where a stack lies, not how many there are.
        const int32_t owned = BagPacks::Instance().GetItemNum(inst->ITEM_ID);
        // The colours follow the same meaning with the test turned round: needing 2 and owning 1
        // gives Font_C17, owning 2 gives Font_C7. The number shown is the amount needed, not the
        // amount owned.
        const std::string item = std::string(owned < inst->ITEM_NUM ? UIConst::Font_C17 : UIConst::Font_C7) +
                                 bossview::Text("ItemName", std::to_string(inst->ITEM_ID)) + "X" + std::to_string(inst->ITEM_NUM) + "[-]";
        bossview::SetText(PersonalBossTimes, common::StringFormat::Format(bossview::Text("boss", "shengyucishu"), times));
        bossview::SetText(PersonalBossNeedItem, common::StringFormat::Format(bossview::Text("boss", "xiaohaodaoju"), item));
    }
    if (_curBossIns->_boss) FillDrops(PersonalBossDropGrid, _curBossIns->_boss->DROP_INFO, false);
    UpdateRefreshTime();
}

void Pad_BossNew::OnClickPersonalBossChallenge() {
    CORV_HOTFIX_HOOK(void, "__Pad_BossNew__OnClickPersonalBossChallenge_Void__Delegate", this);
    // While the wait started by an earlier click is still running, further clicks are dropped, so
    // a double click does not send two enter requests.
    if (!_curBossIns || !_curBossIns->_mon || personalEnterWait.Waiting()) return;
    const T_base_scene_monster& mon = *_curBossIns->_mon;
    const T_base_instance* inst = InstanceRow(mon.SCENE_ID);
    if (!inst) return;
    const CopyMapData* copies = CopyMapData::Get();
    const auto* record = copies ? copies->CopyTimes.Find(inst->TYPE) : nullptr;
    const int32_t used = record ? record->times() : 0;
    // With runs left but none of the entry item in the bag, the click leads to the purchase and
    // ends there; no enter request is sent.
    if (BagPacks::Instance().GetItemNum(inst->ITEM_ID) <= 0 && used < inst->TIMES) {
        // The title bar's quick buy of the entry item.
        GUIManager* gui = GUIManager::Instance();
        // The cast gives null if there is no GUI manager or the title display is not a TitleShow.
        // Nothing opens in that case, and the method still returns below.
        if (auto* title = gui ? dynamic_cast<TitleShow*>(gui->TitleDisplay()) : nullptr)
            title->AddSweepItem(inst->ITEM_ID, 138, 15, 99);
        return;
    }
    const engine::Vector2 pos = ParsePos(mon.POS);
    CServicesInstance::SendEnterInstance(inst->INSTANCE_ID, 0);
    // The wait is tied to the challenge button and starts right after the request, which is what
    // makes the Waiting check at the top take effect.
    personalEnterWait.Start(Extensions::FindChildByName(RightPersonal, "PersonalChallengeBtn"));
    // The walk to the boss is queued along with the enter request, aiming at the instance's own
    // MAP_ID and the position from the scene monster row.
    if (AImgr* ai = AImgr::MajorAI())
        ai->doAct(std::make_unique<AIActCrossMapMove>(0, inst->MAP_ID, int32_t(pos.x), int32_t(pos.y), 0, 0, "",
                                                       std::function<void()>{}));
}

void Pad_BossNew::OnClickPersonalBossSaoDang() {
    CORV_HOTFIX_HOOK(void, "__Pad_BossNew__OnClickPersonalBossSaoDang_Void__Delegate", this);
    if (!_curBossIns || !_curBossIns->_mon) return;
    const T_base_instance* inst = InstanceRow(_curBossIns->_mon->SCENE_ID);
    if (!inst) return;
    // Sweeping needs a viplvl of at least 1; at 0 the player only gets the tip and nothing is
    // sent.
    if (BossLinks::Role().viplvl > 0)
        CServicesInstance::SendInstanceSweep(inst->INSTANCE_ID, 1, 0);
    else
        bossview::Tip("bushivip");
}

void Pad_BossNew::OnBuyInstanceItem() {
    CORV_HOTFIX_HOOK(void, "__Pad_BossNew__OnBuyInstanceItem_Void__Delegate", this);
    const auto* shops = LoadConfigManager::ShopContainer;
    const T_base_shop* row = shops ? shops->dict.Get(std::to_string(kPersonalShopRow)) : nullptr;
    if (!row) {
        engine::LogWarning("boss panel: no shop row " + std::to_string(kPersonalShopRow));
        return;
    }
    // The first price column that is not 0 decides the currency, in the order DIAMOND,
    // BIND_DIAMOND, MONEY. A row with DIAMOND 0 and BIND_DIAMOND 50 gives 14, even if MONEY is set
    // as well; a row without any price gives 0.
    const int moneyType = row->DIAMOND != 0 ? 15 : row->BIND_DIAMOND != 0 ? 14 : row->MONEY != 0 ? 1 : 0;
    CServicesShop::SendShopBuy(row->SHOP_ID, 1, moneyType, 0, 0);
}

// ---------------------------------------------------------------- auction history

void Pad_BossNew::OnClickHisSearchBtn() {
    CORV_HOTFIX_HOOK(void, "__Pad_BossNew__OnClickHisSearchBtn_Void__Delegate", this);
    bossview::SetActive(HistorySalePanel, true);
    InitHistorySale();
    bossview::Click();
}

void Pad_BossNew::InitHistorySale() {
    CORV_HOTFIX_HOOK(void, "__Pad_BossNew__InitHistorySale_Void__Delegate", this);
    if (!HistorySaleGrid) return;
    const auto& rows = Pad_BossData::Instance().HistoryAuctionBossInfoList;
    engine::Ref<engine::Transform> grid = HistorySaleGrid->transform();
    // Rows are reused as in the boss list: copies are added only for the shortfall, and the exit
    // on a failed copy keeps the loop from running forever.
    while (TempSaleItem && grid->childCount() < int(rows.size())) {
        engine::Ref<engine::GameObject> go = engine::Instantiate(TempSaleItem, grid);
        if (!go) break;
        go->SetActive(true);
    }
    for (int i = 0; i < grid->childCount(); ++i) {
        engine::Ref<engine::GameObject> child = grid->GetChild(i)->gameObject();
        const bool used = i < int(rows.size());
        // The active state is set for each child on every fill, so rows left from a longer history
        // disappear and those hidden by a shorter one return.
        child->SetActive(used);
        // The content is filled in through a link that may not be set, so it is tested before the
        // call. The index passed along is the row's place in the history list.
        if (used && BossLinks::links().SetSaleItemInfo) BossLinks::links().SetSaleItemInfo(child, i, rows[size_t(i)]);
    }
    HistorySaleGrid->Reposition();
}

void Pad_BossNew::OnClickCloseHistorySalePanel() {
    CORV_HOTFIX_HOOK(void, "__Pad_BossNew__OnClickCloseHistorySalePanel_Void__Delegate", this);
    bossview::SetActive(HistorySalePanel, false);
    bossview::Click();
}

// ---------------------------------------------------------------- wild page

bool Pad_BossNew::InReach(const BossIns& entry) const {
    CORV_HOTFIX_HOOK(bool, "__Pad_BossNew__InReach_BossIns_Boolean__Delegate", this, &entry);
    // Without a monster record the boss counts as in reach.
    return !entry._monData || LevelGap(BossLinks::Role().level, entry._monData->LEVEL) < kMaxLevelGap;
}

bool Pad_BossNew::PassMapGate(const T_base_map& map) const {
    CORV_HOTFIX_HOOK(bool, "__Pad_BossNew__PassMapGate_Object_Boolean__Delegate", this, &map);
    const BossRoleFacts role = BossLinks::Role();
    // A negative map level switches the level check off. Otherwise reaching the level is enough:
    // level 60 passes a level 60 map, level 59 gets the tip.
    if (map.LEVEL >= 0 && role.level < map.LEVEL) {
        bossview::Tip("tip1");
        return false;
    }
    // This check has no exemption for negative values and needs none, as a role level of 0 or more
    // passes them anyway. It runs only after the level check has passed, so the player sees one
    // tip at a time.
    if (role.ZzLevel < map.ZZ_LEVEL) {
        bossview::Tip("tip4");
        return false;
    }
    return true;
}

bool Pad_BossNew::CheckSceneAsset(int32_t mapID) const {
    CORV_HOTFIX_HOOK(bool, "__Pad_BossNew__CheckSceneAsset_Int32_Boolean__Delegate", this, mapID);
    return CServicesMap::CheckSceneAsset(mapID);
}

std::string Pad_BossNew::BossRefreshTime(const std::string& refreshTime) {
    CORV_HOTFIX_HOOK(std::string, "__Pad_BossNew__BossRefreshTime_String_String__Delegate", nullptr, refreshTime);
    // An empty text gives an empty result, without the surrounding words that are otherwise added
    // before and after the times.
    if (refreshTime.empty()) return {};
    std::string text = bossview::Text("boss", "day");
    // The input lists times as "hour,minute" separated by semicolons. "12,0;18,30" becomes
    // "12:00、18:30" between the two surrounding texts.
    const auto pieces = ExtensionMethods::StringSplit(refreshTime, ";");
    for (size_t i = 0; i < pieces.size(); ++i) {
        const auto hm = ExtensionMethods::StringSplit(pieces[i], ",");
        // Missing parts count as 0, so "9" alone reads as 9:00. Only minutes are padded to two
        // digits; hours stay as they are.
        const int32_t h = hm.empty() ? 0 : ExtensionMethods::ToInt(hm[0]);
        const int32_t m = hm.size() < 2 ? 0 : ExtensionMethods::ToInt(hm[1]);
        if (i > 0) text += "、";
        text += std::to_string(h) + ":" + (m < 10 ? "0" : "") + std::to_string(m);
    }
    return text + bossview::Text("boss", "revivedes");
}

void Pad_BossNew::InitWildBoss() {
    CORV_HOTFIX_HOOK(void, "__Pad_BossNew__InitWildBoss_Void__Delegate", this);
    // As on the world page, the list must be filled and the first entry selected before the
    // update, which draws whatever is selected.
    SelectFirst(FillBossList(Pad_BossData::Instance().WildBoss, int(BossType::WildBoss)));
    UpdateWildBoss();
}

void Pad_BossNew::UpdateWildBoss() {
    CORV_HOTFIX_HOOK(void, "__Pad_BossNew__UpdateWildBoss_Void__Delegate", this);
    const T_base_scene_monster* mon = Selected(3);
    if (!mon) return;
    bossview::SetActive(KillTag, _curBossIns->isDed);
    if (WildBossGuanzhuTog) bossview::SetActive(WildBossGuanzhuTog->gameObject(), true);
    // The name and id of the last killer are cleared before the new query goes out. Otherwise the
    // previous boss's killer would stay visible and clickable until the answer arrives.
    bossview::SetText(LastKillWildBossPlayer, "");
    _curWildFirstID = 0;
    CServicesBattle::SendGetKillBossPlayer(mon->SCENE_MONSTER_ID);
    const T_base_map* map = PanelMapRow(mon->SCENE_ID);
    if (!map) {
        engine::LogError("MapContainer not contanin monster scene id:" + std::to_string(mon->SCENE_ID));
        return;
    }
    // The text takes three values in this order: map name, map level and the formatted refresh
    // times.
    bossview::SetText(WildBossMap, common::StringFormat::Format(bossview::Text("boss", "wilddes"), map->NAME, map->LEVEL,
                                                      BossRefreshTime(mon->REFRESH_TIME)));
    SpawnMonster(*mon);
    ShowAttention(GuanZhuLab, WildBossGuanzhuTog, mon->SCENE_MONSTER_ID);
    if (_curBossIns->_boss) {
        FillDrops(BossDropRewardGrid, _curBossIns->_boss->DROP_INFO, true);
        const std::string id = std::to_string(mon->SCENE_MONSTER_ID);
        bossview::SetText(WildBossName, bossview::Text("MonsterName", id));
        bossview::SetText(WildBossDes, bossview::Text("bossdes", "miaoshu_" + id));
    }
    UpdateRefreshTime();
}

void Pad_BossNew::ShowHistoryKillPanel(const std::string& playerName, int32_t playerId) {
    CORV_HOTFIX_HOOK(void, "__Pad_BossNew__ShowHistoryKillPanel_String_Int32_Void__Delegate", this, playerName, playerId);
    // While the history panel is open the answer is dropped, so the name and the id behind it do
    // not change under the player.
    if (WildHistoryKillPanel && WildHistoryKillPanel->activeSelf()) return;
    bossview::SetText(LastKillWildBossPlayer, playerName);
    // The id is kept next to the displayed name because OnClickHitoryKillBtn needs it to ask for
    // that player's details.
    _curWildFirstID = playerId;
}

void Pad_BossNew::OnClickHitoryKillBtn() {
    CORV_HOTFIX_HOOK(void, "__Pad_BossNew__OnClickHitoryKillBtn_Void__Delegate", this);
    // An id of 0 means no killer is known, either because the answer has not come or because it
    // named none, and no request is sent.
    if (_curBossIns && _curWildFirstID != 0) CServicesPlayer::SendSelectBasePlayer(_curWildFirstID, kKillerInfoFrom);
    bossview::Click();
}

void Pad_BossNew::OnCloseHitoryKill() {
    CORV_HOTFIX_HOOK(void, "__Pad_BossNew__OnCloseHitoryKill_Void__Delegate", this);
    bossview::SetActive(WildHistoryKillPanel, false);
}

void Pad_BossNew::OnClickWildKillInfo() {
    CORV_HOTFIX_HOOK(void, "__Pad_BossNew__OnClickWildKillInfo_Void__Delegate", this);
    if (WildRankPanle) WildRankPanle->Show();
}

void Pad_BossNew::OnClickWildBossChallenge() {
    CORV_HOTFIX_HOOK(void, "__Pad_BossNew__OnClickWildBossChallenge_Void__Delegate", this);
    if (!_curBossIns) return;
    // Distance in levels is checked before the dialog opens, so a player out of reach is not
    // offered a choice that would be refused.
    if (!InReach(*_curBossIns)) {
        bossview::Tip("tips_0");
        return;
    }
    // The dialog's callbacks run later, when the panel may be gone, so they hold a reference and
    // test it before use. The two callbacks are the walk and the transfer; neither merely closes
    // the dialog.
    engine::Ref<Pad_BossNew> self(this);
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowDialogTip(
            bossview::Text("boss", "transfertips"),
            [self] {
                if (self) self->OnClickWildGotoBtn();
            },
            [self] {
                if (self) self->OnClickWildBossTransfer();
            },
            {}, "", false, false, bossview::Text("boss", "tipSureBtn"), bossview::Text("boss", "tipCancelBtn"));
}

void Pad_BossNew::OnClickWildGotoBtn() {
    CORV_HOTFIX_HOOK(void, "__Pad_BossNew__OnClickWildGotoBtn_Void__Delegate", this);
    if (!_curBossIns || !_curBossIns->_mon) return;
    // Checked again although the dialog already did so, because this method can run some time
    // later and does not rely on its caller.
    if (!InReach(*_curBossIns)) {
        bossview::Tip("tips_0");
        return;
    }
    const T_base_map* map = PanelMapRow(_curBossIns->_mon->SCENE_ID);
    if (!map || !PassMapGate(*map)) return;
    // The target is read while the panel is still open, since it may depend on which position
    // toggle is switched on.
    const engine::Vector2 pos = GetSelectPos();
    // The auto fight button is pressed only while auto fight is on, so that the press does not
    // happen when there is nothing to switch off.
    if (Pad_MainGUI* gui = Pad_MainGUI::Instance(); gui && gui->isAutoFight()) gui->OnClickAutoGame();
    if (AImgr* ai = AImgr::MajorAI())
        ai->doAct(std::make_unique<AIActCrossMapMove>(0, map->MAP_ID, int32_t(pos.x), int32_t(pos.y), 0, 0, "",
                                                       std::function<void()>{}));
    if (const MapManager* maps = MapManager::Instance(); maps && maps->currentLine != 1) CServicesMap::SendChangeLine(1);
    ShowPad(false);
}

void Pad_BossNew::OnClickWildBossTransfer() {
    CORV_HOTFIX_HOOK(void, "__Pad_BossNew__OnClickWildBossTransfer_Void__Delegate", this);
    if (!_curBossIns || !_curBossIns->_mon) return;
    if (AImgr* ai = AImgr::MajorAI()) ai->stop();
    // If the scene's assets fail the check, the panel closes and no transfer is sent. The later
    // refusals leave the panel open, so the player can read the tip and choose again.
    if (!CheckSceneAsset(_curBossIns->_mon->SCENE_ID)) {
        ShowPad(false);
        return;
    }
    const T_base_map* map = PanelMapRow(_curBossIns->_mon->SCENE_ID);
    if (!map || !PassMapGate(*map)) return;
    if (AImgr* ai = AImgr::MajorAI()) ai->stop();
    const engine::Vector2 pos = GetSelectPos();
    if (const MapManager* maps = MapManager::Instance(); maps && maps->currentLine != 1) CServicesMap::SendChangeLine(1);
    // From viplvl 3 up the transfer item is not required. At 2 or below at least one must be in
    // the bag, and missing game constants count as having none.
    if (BossLinks::Role().viplvl <= 2) {
        const GameConst* consts = GameConst::Current();
        if (!consts || BagPacks::Instance().GetItemNum(consts->TransferItemId()) < 1) {
            bossview::Tip("noitem", "missiontransfer");
            return;
        }
    }
    // Auto fighting is switched on by a timer set in the transfer's callback, not at once. The
    // lambdas capture nothing from the panel, which is closed right below, and look the main GUI
    // up only when the timer fires.
    CServicesMap::SendMapTransfer(map->MAP_ID, 8,
                                  [] {
                                      TimerManager::Main().doOnce(3000, [] {
                                          if (Pad_MainGUI* gui = Pad_MainGUI::Instance()) gui->SetAutoGame(true);
                                      });
                                  },
                                  1, int32_t(pos.x), int32_t(pos.y));
    ShowPad(false);
}

engine::Vector2 Pad_BossNew::GetSelectPos() const {
    CORV_HOTFIX_HOOK(engine::Vector2, "__Pad_BossNew__GetSelectPos_Object__Delegate", this);
    if (!_curBossIns || !_curBossIns->_mon) return {0, 0};
    const std::string& pos = _curBossIns->_mon->POS;
    // A text without a semicolon holds one position and needs no choice. With several, the
    // position comes from the toggles that OpenTransferPanel sets up.
    if (pos.find(';') == std::string::npos) return ParsePos(pos);
    for (const engine::Ref<UIToggle>& tog : TransferTogList) {
        // Inactive toggles are skipped because the pool can hold more of them than the current
        // boss has positions, and they still carry the names of an earlier boss.
        if (!tog || !tog->gameObject()->activeSelf() || !tog->value()) continue;
        // The toggle's object name is its data: OpenTransferPanel writes the "x,y" text there, so
        // renaming these objects would break the choice.
        const auto parts = ExtensionMethods::StringSplit(tog->gameObject()->name(), ",");
        if (parts.size() >= 2) return {float(ExtensionMethods::ToInt(parts[0])), float(ExtensionMethods::ToInt(parts[1]))};
    }
    // Reached when no active toggle is switched on, or when the name of the one that is does not
    // hold two numbers.
    return {0, 0};
}

void Pad_BossNew::OpenTransferPanel() {
    CORV_HOTFIX_HOOK(void, "__Pad_BossNew__OpenTransferPanel_Void__Delegate", this);
    if (CurrentToggleIndex != 3 || !_curBossIns || !_curBossIns->_mon) return;
    UpdateXiaoHao();
    if (_curBossIns->_monData && !InReach(*_curBossIns)) {
        bossview::Tip("tips_0");
        return;
    }
    bossview::SetActive(TransferPanel, true);
    const std::string& pos = _curBossIns->_mon->POS;
    if (!pos.empty() && TransferGrid) {
        const auto positions = ExtensionMethods::StringSplit(pos, ";");
        // Toggles are created only for the shortfall and kept in TransferTogList for the next
        // boss. "10,20;30,40" needs two of them.
        while (tempTransferTog && TransferTogList.size() < positions.size()) {
            engine::Ref<UIToggle> tog = engine::Instantiate(tempTransferTog, TransferGrid->transform());
            if (!tog) break;
            TransferTogList.push_back(tog);
        }
        for (size_t i = 0; i < TransferTogList.size(); ++i) {
            const engine::Ref<UIToggle>& tog = TransferTogList[i];
            if (!tog) continue;
            const bool used = i < positions.size();
            tog->gameObject()->SetActive(used);
            if (!used) continue;
            if (engine::Ref<UILabel> lab = tog->gameObject()->GetComponentInChildren<UILabel>(true))
                lab->SetText(bossview::Text("boss", "pos") + ExtensionMethods::ToChinese(int32_t(i + 1)));
            // GetSelectPos reads the target back from this name, so it must be exactly one "x,y"
            // piece.
            tog->gameObject()->SetName(positions[i]);
            // The first position is switched on and the others off, so a choice made for an
            // earlier boss does not carry over.
            bossview::SetToggle(tog, i == 0);
        }
        TransferGrid->Reposition();
    }
    // Seconds until the next transfer is allowed, by server time: with the next one at 1000 and
    // the server at 940 this gives 60. Zero or less means it is available now.
    _transferCD = Pad_BossData::Instance().NextBossTransferTime - TimerManager::Main().GetServerSeconds();
    UpdateLeftBtnLab();
}

void Pad_BossNew::UpdateLeftBtnLab() {
    CORV_HOTFIX_HOOK(void, "__Pad_BossNew__UpdateLeftBtnLab_Void__Delegate", this);
    // The label and the two markers follow _transferCD: 0 shows "transfer" with CantReset, 30
    // shows "reset" with CanReset. They do not update by themselves, so this must be called after
    // each change of _transferCD.
    bossview::SetText(LeftTransferBtnLab, bossview::Text("boss", _transferCD < 1 ? "transfer" : "reset"));
    bossview::SetActive(CanReset, _transferCD > 0);
    bossview::SetActive(CantReset, _transferCD < 1);
}

void Pad_BossNew::OnClickLeftTransferBtn() {
    CORV_HOTFIX_HOOK(void, "__Pad_BossNew__OnClickLeftTransferBtn_Void__Delegate", this);
    // The same test as in UpdateLeftBtnLab, so the button does what its label says; change both
    // together. The reset branch only sends a request and leaves _transferCD as it is.
    if (_transferCD < 1)
        OnClickWildBossTransfer();
    else
        CServicesMap::SendResetTransferTime();
}

void Pad_BossNew::OnClickWildBossGuanZhu() {
    CORV_HOTFIX_HOOK(void, "__Pad_BossNew__OnClickWildBossGuanZhu_Void__Delegate", this);
    ToggleAttention(GuanZhuLab, 3);
}

bool Pad_BossNew::GetGuanZhuState() const {
    CORV_HOTFIX_HOOK(bool, "__Pad_BossNew__GetGuanZhuState_Boolean__Delegate", this);
    // Reads the saved setting, not the toggle on the page, and gives false when nothing is
    // selected.
    return _curBossIns && _curBossIns->_mon && IsAttended(_curBossIns->_mon->SCENE_MONSTER_ID);
}
