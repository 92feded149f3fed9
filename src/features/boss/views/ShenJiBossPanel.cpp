/*
 * Drives a page on which the player picks a floor, then a boss on it, and can ask the server to
 * enter. Enabling the page runs UpdateData, which builds the floor buttons, settles
 * SelectMapFloor, fills the boss cards for that floor and draws the details of the first one.
 * SelectMapFloor and _curBossIns are the state the rest works from: entry counts and the ticket
 * panel follow the floor, while details, attention and the final entry request follow the selected
 * card. Entering goes from the challenge click to the ticket panel, then through the confirmation
 * to OnClickShenJiBossTransfer, which repeats the level and ticket checks before sending. Card and
 * item templates are borrowed from the host, Owner, by field name.
 */
#include "features/boss/views/ShenJiBossPanel.h"

#include <any>
#include <mutex>
#include <string>

#include "common/ClassPrivateTool.h"
#include "common/ExtensionMethods.h"
#include "common/StringFormat.h"
#include "common/UtilityTools.h"
#include "config/LoadConfigManager.h"
#include "config/TableReader.h"
#include "config/tables/T_base_map.h"
#include "config/tables/T_base_scene_monster.h"
#include "config/tables/T_base_zldt.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/bag/BagPacks.h"
#include "features/boss/BossLinks.h"
#include "features/boss/Pad_BossData.h"
#include "features/boss/views/BossIns.h"
#include "features/boss/views/BossViewKit.h"
#include "features/boss/views/Pad_BossNew.h"
#include "features/instance/CServicesInstance.h"
#include "hotfix/Hook.h"
#include "hotfix/ScriptDoor.h"
#include "items/GuiBagItem.h"
#include "net/CServicesPlayer.h"
#include "ui/utility/UIConst.h"
#include "ui/widgets/BossCenterOnChild.h"
#include "uikit/UIButton.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIScrollView.h"
#include "uikit/UISprite.h"
#include "uikit/UIToggle.h"
#include "world/ai/AImgr.h"
#include "world/scene/CServicesMap.h"

using engine::Field;
using engine::Method;

namespace {
// Adapts the const member to a static function that takes the page's object. An object that yields
// no page gives false, the same answer as a boss that is not attended.
bool ScriptGetShenJiGuanZhuState(engine::Ref<engine::GameObject> go) {
    const ShenJiBossPanel* page = ILH::DoorTarget<ShenJiBossPanel>(go);
    return page && page->GetShenJiGuanZhuState();
}
}  // namespace

// OnFloorBtnClick is overloaded, so its entry needs the cast to choose the version without
// arguments; the other one takes the button itself. The quoted names are the lookup keys, so
// renaming a member in C++ should leave its string alone unless whatever uses that name changes
// too.
CORV_TYPE(ShenJiBossPanel, PageBase, Field("Owner", &ShenJiBossPanel::Owner),
          Field("ShenJiBossName", &ShenJiBossPanel::ShenJiBossName), Field("ShenJiBossDes", &ShenJiBossPanel::ShenJiBossDes),
          Field("LastKillShenJiBossPlayer", &ShenJiBossPanel::LastKillShenJiBossPlayer),
          Field("ShenJiGuanZhuLab", &ShenJiBossPanel::ShenJiGuanZhuLab), Field("ShenJiBossMap", &ShenJiBossPanel::ShenJiBossMap),
          Field("ShenJiBossGuanzhuTog", &ShenJiBossPanel::ShenJiBossGuanzhuTog),
          Field("ShenJiHistoryKillPanel", &ShenJiBossPanel::ShenJiHistoryKillPanel),
          Field("ShenJiHistoryGrid", &ShenJiBossPanel::ShenJiHistoryGrid), Field("bossKillNumLimit", &ShenJiBossPanel::bossKillNumLimit),
          Field("LeftNum", &ShenJiBossPanel::LeftNum), Field("goLimit", &ShenJiBossPanel::goLimit),
          Field("ReviveTime", &ShenJiBossPanel::ReviveTime), Field("ShenJiDropGrid", &ShenJiBossPanel::ShenJiDropGrid),
          Field("CenterOnChild", &ShenJiBossPanel::CenterOnChild), Field("BossGrid", &ShenJiBossPanel::BossGrid),
          Field("BossScrollView", &ShenJiBossPanel::BossScrollView), Field("TempFloorBtn", &ShenJiBossPanel::TempFloorBtn),
          Field("FloorBtnGrid", &ShenJiBossPanel::FloorBtnGrid), Field("FloorSelectSprite", &ShenJiBossPanel::FloorSelectSprite),
          Field("RankBtn", &ShenJiBossPanel::RankBtn), Field("TipsSpriteGrid", &ShenJiBossPanel::TipsSpriteGrid),
          Field("TipsSprites", &ShenJiBossPanel::TipsSprites), Field("lan_Base", &ShenJiBossPanel::lan_Base),
          Field("EnterTicketPanel", &ShenJiBossPanel::EnterTicketPanel), Field("EnterTicketItem", &ShenJiBossPanel::EnterTicketItem),
          Field("EnterTicketDiamond", &ShenJiBossPanel::EnterTicketDiamond), Field("TipPanel", &ShenJiBossPanel::TipPanel),
          Field("TipSv", &ShenJiBossPanel::TipSv), Field("TipLab", &ShenJiBossPanel::TipLab),
          Method("OnFloorBtnClick", static_cast<void (ShenJiBossPanel::*)()>(&ShenJiBossPanel::OnFloorBtnClick)),
          Method("OnClickShenJiBossChallenge", &ShenJiBossPanel::OnClickShenJiBossChallenge),
          Method("OnClickConfirmEnter", &ShenJiBossPanel::OnClickConfirmEnter),
          Method("OnClickCloseEnterPanel", &ShenJiBossPanel::OnClickCloseEnterPanel),
          Method("OnClickShenJiBossGuanZhu", &ShenJiBossPanel::OnClickShenJiBossGuanZhu),
          Method("OnClickShenJiHitoryKillBtn", &ShenJiBossPanel::OnClickShenJiHitoryKillBtn),
          Method("OnCloseShenJiHitoryKill", &ShenJiBossPanel::OnCloseShenJiHitoryKill),
          Method("OnAddShenJiBossNumBtnClick", &ShenJiBossPanel::OnAddShenJiBossNumBtnClick),
          Method("OpenTipPanel", &ShenJiBossPanel::OpenTipPanel),
          // Nothing else in the client calls these: the hot-fix layer does, naming the page by its object.
          engine::StaticMethod("AutoSelectShenjiBoss",
                               &ILH::OnObject<ShenJiBossPanel, &ShenJiBossPanel::AutoSelectShenjiBoss, int>),
          engine::StaticMethod("GetShenJiGuanZhuState", &ScriptGetShenJiGuanZhuState),
          engine::StaticMethod("ShenJiBossRefreshTime", &ShenJiBossPanel::ShenJiBossRefreshTime));

namespace {

// Passed to GetTimesToType to ask for the entries already used on this page.
constexpr int kShenjiType = 13;

// Gives null both when the table is not loaded and when it has no such row, so callers test the
// result before use. The id has to go through DecKey because the dictionary is keyed by that form,
// not by the plain integer.
const T_base_zldt* ZldtRow(int32_t id) {
    const auto* table = LoadConfigManager::ZldtContainer;
    return table ? table->dict.Get(config::DecKey(id)) : nullptr;
}

// An unset GetTimesToType link and a negative count both come out as 0, so the result can serve as
// an index into the ticket list. With 0 the price is that of the first entry.
int32_t UsedEntries() {
    const int32_t used = BossLinks::links().GetTimesToType ? BossLinks::links().GetTimesToType(kShenjiType) : 0;
    return used < 0 ? 0 : used;
}

// The host's fields this page reads by name.
void RegisterHostFields() {
    // HostField calls this before each read; the once flag keeps the registration to a single run,
    // even with calls from several threads.
    static std::once_flag once;
    std::call_once(once, [] {
        ClassPrivateTool::RegisterField("TempBagItem", &Pad_BossNew::TempBagItem);
        ClassPrivateTool::RegisterField("TempBossCard", &Pad_BossNew::TempBossCard);
    });
}

// Reads a host field by its registered name and gives an empty T when there is no host, the read
// throws or the stored type differs. T must match the held type exactly, since any_cast does no
// conversion.
template <class T>
T HostField(Pad_BossNew* host, std::string_view name) {
    if (!host) return {};
    RegisterHostFields();
    try {
        const std::any value = ClassPrivateTool::GetPrivateField(host, name);
        // The pointer form of any_cast returns null on a type mismatch instead of throwing, so a
        // mismatch falls through to the empty result without a log line.
        if (const T* v = std::any_cast<T>(&value)) return *v;
    } catch (const std::exception& e) {
        engine::LogError(std::string("Shenji page: the host's ") + std::string(name) + " is not readable: " + e.what());
    }
    return {};
}

}  // namespace

engine::Ref<GuiBagItem> ShenJiBossPanel::TempBagItem() const {
    CORV_HOTFIX_HOOK(engine::Ref<GuiBagItem>, "__ShenJiBossPanel__TempBagItem_GuiBagItem__Delegate", this);
    return HostField<engine::Ref<GuiBagItem>>(Owner.get(), "TempBagItem");
}

engine::Ref<engine::GameObject> ShenJiBossPanel::TempBossCard() const {
    CORV_HOTFIX_HOOK(engine::Ref<engine::GameObject>, "__ShenJiBossPanel__TempBossCard_GameObject__Delegate", this);
    return HostField<engine::Ref<engine::GameObject>>(Owner.get(), "TempBossCard");
}

int32_t ShenJiBossPanel::NeededTickets(const std::string& itemNum, int32_t used, bool lastWhenPast) {
    // The function is static, so the hook receives nullptr where member functions pass this.
    CORV_HOTFIX_HOOK(int32_t, "__ShenJiBossPanel__NeededTickets_String_Int32_Boolean_Int32__Delegate", nullptr, itemNum,
                     used, lastWhenPast);
    const auto counts = ExtensionMethods::StringSplit(itemNum, ",");
    // With "1,2,4", used 0 gives 1 and used 2 gives 4. Used 3 is past the list and gives 0, or 4
    // when lastWhenPast is set. The sign is tested before the cast because a negative value would
    // turn into a huge size_t.
    if (used >= 0 && size_t(used) < counts.size()) return ExtensionMethods::ToInt(counts[size_t(used)]);
    return lastWhenPast && !counts.empty() ? ExtensionMethods::ToInt(counts.back()) : 0;
}

// Both levels must reach the row's minimum, and equal is enough. A floor without a row never
// qualifies.
bool ShenJiBossPanel::Qualifies(int32_t floor) const {
    CORV_HOTFIX_HOOK(bool, "__ShenJiBossPanel__Qualifies_Int32_Boolean__Delegate", this, floor);
    const T_base_zldt* row = ZldtRow(floor);
    const BossRoleFacts role = BossLinks::Role();
    return row && role.ZzLevel >= row->ZZ_LEVEL && role.level >= row->PLAYER_LEVEL;
}

void ShenJiBossPanel::Awake() {
    CORV_HOTFIX_HOOK(void, "__ShenJiBossPanel__Awake_Void__Delegate", this);
    PageBase::Awake();
    InitLanguage();
}

void ShenJiBossPanel::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__ShenJiBossPanel__InitLanguage_Void__Delegate", this);
    bossview::SetText(TipLab, bossview::Text("boss", "ShenjiBossTips"));
    // Labels count from 0 but text keys from 1, so lan_Base[0] shows shenjiTips_1. The order of
    // the labels in the list therefore decides which text each one gets.
    for (size_t i = 0; i < lan_Base.size(); ++i)
        bossview::SetText(lan_Base[i], bossview::Text("boss", "shenjiTips_" + std::to_string(i + 1)));
}

void ShenJiBossPanel::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__ShenJiBossPanel__OnEnable_Void__Delegate", this);
    UpdateData();
}

// Switches off the toggle of each card and forgets the floor. The 0 is what makes
// GetSelectMapFloor choose afresh on the next enable, so a role that has gained levels meanwhile
// can land on a later floor.
void ShenJiBossPanel::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__ShenJiBossPanel__OnDisable_Void__Delegate", this);
    if (BossGrid) {
        engine::Ref<engine::Transform> grid = BossGrid->transform();
        for (int i = 0; i < grid->childCount(); ++i)
            bossview::SetToggle(grid->GetChild(i)->gameObject()->GetComponent<UIToggle>(), false);
    }
    SelectMapFloor = 0;
}

// The order matters: the button step may change SelectMapFloor, and the refresh after it reads
// that value. The ticket panel is closed last, so one left open does not reappear with the page.
void ShenJiBossPanel::UpdateData() {
    CORV_HOTFIX_HOOK(void, "__ShenJiBossPanel__UpdateData_Void__Delegate", this);
    InitShenJiBossFloorBtn();
    RefreshShenjiFloorBoss(SelectMapFloor);
    bossview::SetActive(EnterTicketPanel, false);
}

void ShenJiBossPanel::InitShenJiBossFloorBtn() {
    CORV_HOTFIX_HOOK(void, "__ShenJiBossPanel__InitShenJiBossFloorBtn_Void__Delegate", this);
    InitFloorBtn();
    GetSelectMapFloor();
}

// Buttons are reused between calls: missing ones are created, and those beyond the floor count are
// hidden, not destroyed. Each button's object name is its floor id, which GetSelectMapFloor and
// OnFloorBtnClick parse back, so the name must stay a plain number.
void ShenJiBossPanel::InitFloorBtn() {
    CORV_HOTFIX_HOOK(void, "__ShenJiBossPanel__InitFloorBtn_Void__Delegate", this);
    if (!FloorBtnGrid) return;
    std::vector<int32_t> floors;
    for (const auto& [floor, rows] : Pad_BossData::Instance().ShenjiBossMapIds) floors.push_back(floor);
    engine::Ref<engine::Transform> grid = FloorBtnGrid->transform();
    while (TempFloorBtn && grid->childCount() < int(floors.size())) {
        engine::Ref<UIButton> btn = engine::Instantiate(TempFloorBtn, grid);
        // Without this exit a failed instantiation would leave childCount unchanged and the loop
        // would never end.
        if (!btn) break;
        btn->transform()->SetLocalPosition({0, 0, 0});
        CacheFloorBtn.push_back(btn);
    }
    for (int p = 1; p <= grid->childCount(); ++p) {
        engine::Ref<engine::GameObject> child = grid->GetChild(p - 1)->gameObject();
        // Each button starts hidden and is shown again only after it has passed the checks below;
        // leaving the loop body early therefore means hidden.
        child->SetActive(false);
        if (p > int(floors.size())) continue;
        const int32_t floor = floors[size_t(p - 1)];
        child->SetName(std::to_string(floor));
        // The label shows the position, not the id: for floors 301 and 302 the second button is
        // named "302" but its label is built from 2.
        if (engine::Ref<UILabel> lab = child->GetComponentInChildren<UILabel>(true))
            lab->SetText(ExtensionMethods::ToChinese(int32_t(p)) + bossview::Text("boss", "floor"));
        engine::Ref<UIButton> btn = child->GetComponent<UIButton>();
        if (!ZldtRow(floor) || !btn) continue;
        // A floor the role does not qualify for is greyed but stays visible, so that a click on it
        // can tell which level is lacking.
        if (engine::Ref<UISprite> sprite = child->GetComponent<UISprite>()) sprite->SetGray(!Qualifies(floor));
        child->SetActive(true);
    }
    FloorBtnGrid->Reposition();
}

// Keeps a floor that is already chosen and picks one only while SelectMapFloor is 0. The result is
// 0 when no button has been created.
int ShenJiBossPanel::GetSelectMapFloor() {
    CORV_HOTFIX_HOOK(int, "__ShenJiBossPanel__GetSelectMapFloor_Int32__Delegate", this);
    if (CacheFloorBtn.empty()) return 0;
    if (SelectMapFloor == 0) {
        engine::Ref<UIButton> chosen;
        // There is no early exit, so the last qualifying button wins: with three floors of which
        // the role meets the first two, the second is chosen.
        for (const engine::Ref<UIButton>& btn : CacheFloorBtn) {
            if (!btn) continue;
            const int32_t floor = ExtensionMethods::ToInt(btn->gameObject()->name());
            if (!Qualifies(floor)) continue;
            SelectMapFloor = floor;
            chosen = btn;
        }
        // When the role qualifies for no floor, the first button is taken all the same, so the
        // page has something to show. The selected floor is thus no proof that the role may enter
        // it.
        if (!chosen && CacheFloorBtn.front()) {
            chosen = CacheFloorBtn.front();
            SelectMapFloor = ExtensionMethods::ToInt(chosen->gameObject()->name());
        }
        if (chosen) SetSelectFloorSprite(chosen->transform());
    }
    return SelectMapFloor;
}

// One shared marker is moved from button to button by reparenting. Position, scale and rotation
// are reset after the move so that it sits squarely on its new parent whatever it had before.
void ShenJiBossPanel::SetSelectFloorSprite(engine::Ref<engine::Transform> button) {
    CORV_HOTFIX_HOOK(void, "__ShenJiBossPanel__SetSelectFloorSprite_Object_Void__Delegate", this, button);
    if (!FloorSelectSprite || !button) return;
    engine::Ref<engine::Transform> mark = FloorSelectSprite->transform();
    mark->SetParent(button);
    mark->SetLocalPosition({0, 0, 0});
    mark->SetLocalScale({1, 1, 1});
    mark->SetLocalRotation(engine::Quaternion::identity());
    FloorSelectSprite->SetActive(true);
}

// Bound version for the button event; it takes the sender from UIButton::current and does nothing
// when there is none.
void ShenJiBossPanel::OnFloorBtnClick() {
    if (UIButton::current) OnFloorBtnClick(*UIButton::current);
}

void ShenJiBossPanel::OnFloorBtnClick(UIButton& button) {
    CORV_HOTFIX_HOOK(void, "__ShenJiBossPanel__OnFloorBtnClick_Void__Delegate", this, &button);
    const int32_t floor = ExtensionMethods::ToInt(button.gameObject()->name());
    const T_base_zldt* row = ZldtRow(floor);
    if (!row) return;
    const BossRoleFacts role = BossLinks::Role();
    // The two limits are tested one by one, unlike in Qualifies, so the tip can name the one that
    // failed. A refused click returns before any state changes, leaving floor, marker and boss
    // list as they were.
    if (role.ZzLevel < row->ZZ_LEVEL) {
        bossview::TipText(common::StringFormat::Format(bossview::Text("boss", "TransferLevelLimit"),
                                                       ExtensionMethods::ToChinese(row->ZZ_LEVEL)));
        return;
    }
    if (role.level < row->PLAYER_LEVEL) {
        bossview::TipText(common::StringFormat::Format(bossview::Text("boss", "LevelLimit"), row->PLAYER_LEVEL));
        return;
    }
    SelectMapFloor = floor;
    SetSelectFloorSprite(button.transform());
    RefreshShenjiFloorBoss(floor);
}

// The first call fills the cards and sets _curBossIns to the first of them; the second draws the
// details from it, so the two cannot be swapped.
void ShenJiBossPanel::RefreshShenjiFloorBoss(int MapFloor) {
    CORV_HOTFIX_HOOK(void, "__ShenJiBossPanel__RefreshShenjiFloorBoss_Int32_Void__Delegate", this, MapFloor);
    RefreshShenjiFloorInfo(MapFloor);
    UpdateShenJiBoss(_curBossIns.get());
}

// Rebuilds the list whose positions match the card positions in RefreshShenjiFloorInfo. A kind
// with no monster on this floor is left out, so the ordinary bosses move up and card 0 may be
// either sort. The entries are plain pointers to rows that the list does not own.
void ShenJiBossPanel::HandleShowMonsterData(int MapFloor) {
    CORV_HOTFIX_HOOK(void, "__ShenJiBossPanel__HandleShowMonsterData_Int32_Void__Delegate", this, MapFloor);
    const Pad_BossData& data = Pad_BossData::Instance();
    CacheShowLeftBoss.clear();
    for (int kind : {21, 6, 4})
        if (const T_base_scene_monster* row = data.GetShenjiTempMonster(MapFloor, kind)) CacheShowLeftBoss.push_back(row);
    if (const auto* rows = data.ShenjiBossMapIds.Find(MapFloor))
        for (const T_base_scene_monster* row : *rows)
            if (row) CacheShowLeftBoss.push_back(row);
}

// Grows the card pool to the size of the list, fills one card per row and selects the first. The
// return value is 0 on each path and carries no meaning.
int ShenJiBossPanel::RefreshShenjiFloorInfo(int MapFloor) {
    CORV_HOTFIX_HOOK(int, "__ShenJiBossPanel__RefreshShenjiFloorInfo_Int32_Int32__Delegate", this, MapFloor);
    HandleShowMonsterData(MapFloor);
    if (!BossGrid) return 0;
    engine::Ref<engine::Transform> grid = BossGrid->transform();
    // Without a card template no cards are added, and only those already in the grid can be
    // filled.
    const engine::Ref<engine::GameObject> card = TempBossCard();
    while (card && grid->childCount() < int(CacheShowLeftBoss.size())) {
        engine::Ref<engine::GameObject> go = engine::Instantiate(card, grid);
        if (!go) break;
        go->transform()->SetLocalPosition({0, 0, 0});
        // The entry's toggle tells the host which entry it is, as on the host's own list.
        if (engine::Ref<BossIns> entry = go->GetComponent<BossIns>(); entry && entry->toggle && Owner) {
            // The handler is attached only when a card is created, so refilling a reused card does
            // not add a second one. It holds its own references to the host and the card and does
            // not depend on this page.
            engine::Ref<Pad_BossNew> host = Owner;
            entry->toggle->onChange.push_back(EventDelegate([host, entry] {
                if (host && entry) host->OnChangeBossToggleValue(entry.get());
            }));
        }
    }
    for (int i = 0; i < grid->childCount(); ++i) {
        engine::Ref<engine::GameObject> child = grid->GetChild(i)->gameObject();
        // With 5 cards and 3 bosses, cards 0 to 2 are shown again below and cards 3 and 4 stay
        // hidden.
        child->SetActive(false);
        if (i >= int(CacheShowLeftBoss.size())) continue;
        engine::Ref<BossIns> entry = child->GetComponent<BossIns>();
        if (!entry) continue;
        // The card gets its row before its toggle is touched, because a toggle change can pass the
        // card to the host, which should then find the new boss in it.
        entry->SetInfo(*CacheShowLeftBoss[size_t(i)], BossType::ShenjiBoss);
        child->SetActive(true);
        bossview::SetToggle(entry->toggle, false);
        if (i == 0) {
            // Set before the toggle goes on, so code reached through the toggle already sees the
            // new selection.
            _curBossIns = entry;
            bossview::SetToggle(entry->toggle, true);
        }
    }
    BossGrid->Reposition();
    return 0;
}

// Remembers the card, then redraws the details. Null clears the selection and draws nothing. The
// selection is also stored when the host's CurrentToggleIndex is not 6; only the drawing is
// skipped then.
void ShenJiBossPanel::UpdateShenJiBoss(BossIns* bossins) {
    CORV_HOTFIX_HOOK(void, "__ShenJiBossPanel__UpdateShenJiBoss_BossIns_Void__Delegate", this, bossins);
    _curBossIns = engine::Ref<BossIns>(bossins);
    if (!bossins || !bossins->_mon || !Owner || Owner->CurrentToggleIndex != 6) return;
    const T_base_scene_monster& row = *bossins->_mon;
    if (ShenJiBossGuanzhuTog) bossview::SetActive(ShenJiBossGuanzhuTog->gameObject(), bossins->isDed);
    // Name and id are cleared first so that a boss without a recorded killer does not keep those
    // of the boss shown before. The cache below restores only the name; the id stays 0 until
    // ShowShenJiHistoryKillPanel supplies it.
    bossview::SetText(LastKillShenJiBossPlayer, "");
    _curShenJiFirstID = 0;
    const auto& cache = Pad_BossData::Instance().CacheShenjiBossInfo;
    if (auto floor = cache.find(row.SCENE_ID); floor != cache.end())
        if (auto rec = floor->second.find(row.SCENE_MONSTER_ID); rec != floor->second.end() && !rec->second.killname().empty())
            bossview::SetText(LastKillShenJiBossPlayer, rec->second.killname());
    const T_base_zldt* zl = ZldtRow(row.SCENE_ID);
    if (!zl) {
        engine::LogError("zlMapContainer not contanin monster scene id: " + std::to_string(row.SCENE_ID));
        return;
    }
    // The label names what a click will do, not the present state: "quguan" for an attended boss,
    // "guanzhu" for one that is not.
    const bool attended = Pad_BossNew::IsAttended(row.SCENE_MONSTER_ID);
    bossview::SetText(ShenJiGuanZhuLab, bossview::Text("boss", attended ? "quguan" : "guanzhu"));
    bossview::SetToggle(ShenJiBossGuanzhuTog, attended);
    if (bossins->zlmap) {
        if (engine::Ref<GuiBagItem> cell = TempBagItem(); cell && ShenJiDropGrid) {
            UtilityTools::AddRewardToGrid(cell->gameObject(), bossins->zlmap->DROP_INFO, ShenJiDropGrid, false, false, "", false);
            engine::Ref<engine::Transform> cells = ShenJiDropGrid->transform();
            // The scale is set after the cells have been filled, over all children of the grid, so
            // new and reused cells end up the same size.
            for (int i = 0; i < cells->childCount(); ++i) cells->GetChild(i)->SetLocalScale({0.9f, 0.9f, 0.9f});
            ShenJiDropGrid->Reposition();
        }
        bossview::SetText(ShenJiBossName, bossview::Text("MonsterName", std::to_string(row.SCENE_MONSTER_ID)));
        // TYPE 4 is tested first, so a row with TYPE 4 and MONSTER_TYPE 6 gets key 4. Otherwise
        // MONSTER_TYPE 6 or 21 is the key itself, and 0 marks an ordinary boss. These are the same
        // kinds that HandleShowMonsterData puts first.
        const int key = row.TYPE == 4 ? 4 : (row.MONSTER_TYPE == 6 || row.MONSTER_TYPE == 21) ? row.MONSTER_TYPE : 0;
        ShowTipsSpriteInfo(*zl, row, key);
    }
    UpdateShenJiBossKillNum();
}

// A non-zero key gives the number left on the floor and a text shared by the kind, such as
// monsterMiaoshu_21. Key 0 gives a text of the boss's own, and only then are the rank button and
// the second tip sprite shown.
void ShenJiBossPanel::ShowTipsSpriteInfo(const T_base_zldt& zlmap, const T_base_scene_monster& mon, int key) {
    CORV_HOTFIX_HOOK(void, "__ShenJiBossPanel__ShowTipsSpriteInfo_T_base_zldt_T_base_scene_monster_Int32_Void__Delegate", this,
                     &zlmap, &mon, key);
    const bool special = key != 0;
    if (special) {
        const int32_t left = Pad_BossData::Instance().GetShenjiTempMonsterLeftNum(zlmap.ZLDT_ID, key);
        bossview::SetText(ShenJiBossDes, bossview::Text("boss", "leftNum") + "[53ff6b]" + std::to_string(left) + "[-]\n" +
                                             bossview::Text("bossdes", "monsterMiaoshu_" + std::to_string(key)));
    } else {
        bossview::SetText(ShenJiBossDes, bossview::Text("bossdes", "miaoshu_" + std::to_string(mon.SCENE_MONSTER_ID)));
    }
    if (RankBtn) bossview::SetActive(RankBtn->gameObject(), !special);
    if (TipsSprites.size() > 1 && TipsSprites[1]) bossview::SetActive(TipsSprites[1]->gameObject(), !special);
    if (!TipsSprites.empty() && TipsSprites[0]) bossview::SetActive(TipsSprites[0]->gameObject(), false);
    bossview::SetText(goLimit, "");
    // Laid out after the sprites have been switched, so that the grid arranges their new state.
    if (TipsSpriteGrid) TipsSpriteGrid->Reposition();
}

void ShenJiBossPanel::UpdateShenJiBossKillNum() {
    CORV_HOTFIX_HOOK(void, "__ShenJiBossPanel__UpdateShenJiBossKillNum_Void__Delegate", this);
    // Written before the row is looked up, so the entries left are shown even for a floor without
    // a row; only the kill limit needs it.
    const int32_t left = Pad_BossData::Instance().GetShenjiLeftEnterTimes(SelectMapFloor);
    bossview::SetText(LeftNum, bossview::Text("boss", "ShenjiLeftNum") + "[53ff6b]" + std::to_string(left) + "[-]  " +
                                   bossview::Text("boss", "ShenjiDownTip"));
    const T_base_zldt* zl = ZldtRow(SelectMapFloor);
    if (!zl) {
        engine::LogError("zlMapContainer not contanin monster scene id: " + std::to_string(SelectMapFloor));
        return;
    }
    // The role's kills against the floor's limit: 3 kills with KILL_MONS_NUM 10 reads 3/10, with
    // the colour markup around both numbers.
    bossview::SetText(bossKillNumLimit, bossview::Text("boss", "ShenJiBossNumLimit") + "[53ff6b]" +
                                            std::to_string(BossLinks::Role().DigongKillCount) + "/" +
                                            std::to_string(zl->KILL_MONS_NUM));
}

// Spends nothing and sends nothing; it only opens the ticket panel while the selected floor has
// entries left.
void ShenJiBossPanel::OnClickShenJiBossChallenge() {
    CORV_HOTFIX_HOOK(void, "__ShenJiBossPanel__OnClickShenJiBossChallenge_Void__Delegate", this);
    if (!_curBossIns) return;
    if (Pad_BossData::Instance().GetShenjiLeftEnterTimes(SelectMapFloor) > 0)
        OpenEnterTicketPanel();
    else
        bossview::Tip("ShenjiEnterLimitTip");
}

// Prices the entry from SelectMapFloor's row, whereas the confirmation uses the row held by the
// selected card. A change to how either is selected must keep both on the same floor.
void ShenJiBossPanel::OpenEnterTicketPanel() {
    CORV_HOTFIX_HOOK(void, "__ShenJiBossPanel__OpenEnterTicketPanel_Void__Delegate", this);
    const T_base_zldt* zl = ZldtRow(SelectMapFloor);
    if (!zl) return;
    bossview::SetActive(EnterTicketPanel, true);
    // Past the end of the count list the panel shows no need; only the confirmation falls back
    // on the last count.
    const int32_t need = NeededTickets(zl->ITEM_NUM, UsedEntries(), false);
    const int32_t held = BagPacks::Instance().GetItemNum(zl->ITEM_ID);
    if (EnterTicketItem) {
        EnterTicketItem->SetIntValue(zl->ITEM_ID);
        EnterTicketItem->SetDownName(bossview::Text("ItemName", std::to_string(zl->ITEM_ID)), "", true);
        // Holding 1 of 3 shows 1/3 in Font_C17; holding 3 or more switches to Font_C7.
        EnterTicketItem->SetHaveNum(std::string(held < need ? UIConst::Font_C17 : UIConst::Font_C7) + std::to_string(held) + "/" +
                                        std::to_string(need),
                                    true);
    }
    // Only missing tickets are priced: with DIAMOND 50, need 3 and held 1 the cost is 100. With
    // held 3 or more it is 0, never negative.
    const int32_t cost = need - held >= 1 ? zl->DIAMOND * (need - held) : 0;
    bossview::SetText(EnterTicketDiamond, common::StringFormat::Format(bossview::Text("boss", "FuyinEnterTicketDiamond"), cost));
}

void ShenJiBossPanel::OnClickCloseEnterPanel() {
    CORV_HOTFIX_HOOK(void, "__ShenJiBossPanel__OnClickCloseEnterPanel_Void__Delegate", this);
    bossview::SetActive(EnterTicketPanel, false);
}

void ShenJiBossPanel::OnClickConfirmEnter() {
    CORV_HOTFIX_HOOK(void, "__ShenJiBossPanel__OnClickConfirmEnter_Void__Delegate", this);
    OnClickShenJiBossTransfer();
}

bool ShenJiBossPanel::CheckSceneAsset(int32_t mapID) const {
    CORV_HOTFIX_HOOK(bool, "__ShenJiBossPanel__CheckSceneAsset_Int32_Boolean__Delegate", this, mapID);
    return CServicesMap::CheckSceneAsset(mapID);
}

// Runs the checks in order of scene assets, levels and tickets, and the first failure ends the
// attempt. The request carries only the floor's ZLDT_ID, not the price worked out here.
void ShenJiBossPanel::OnClickShenJiBossTransfer() {
    CORV_HOTFIX_HOOK(void, "__ShenJiBossPanel__OnClickShenJiBossTransfer_Void__Delegate", this);
    if (!_curBossIns || !_curBossIns->map || !_curBossIns->zlmap) return;
    const T_base_zldt& zl = *_curBossIns->zlmap;
    if (AImgr* ai = AImgr::MajorAI()) ai->stop();
    // When the scene's assets are not ready the host pad is hidden and no request goes out.
    if (!CheckSceneAsset(_curBossIns->map->MAP_ID)) {
        if (Owner) Owner->ShowPad(false);
        return;
    }
    const BossRoleFacts role = BossLinks::Role();
    // The levels are tested again because GetSelectMapFloor can fall back to a floor the role does
    // not qualify for.
    if (role.level < zl.PLAYER_LEVEL) {
        bossview::Tip("tip1");
        return;
    }
    if (role.ZzLevel < zl.ZZ_LEVEL) {
        bossview::Tip("tip4");
        return;
    }
    const int32_t held = BagPacks::Instance().GetItemNum(zl.ITEM_ID);
    const int32_t need = NeededTickets(zl.ITEM_NUM, UsedEntries(), true);
    // Widened before multiplying so that a large price times the shortage does not overflow 32
    // bits. With DIAMOND 50, need 3 and held 1 the cost is 100; balances of 60 and 60 fail, and
    // the tip below reports 2 missing tickets.
    const int64_t cost = int64_t(zl.DIAMOND) * (need - held);
    // Bound and unbound diamonds are each weighed against the cost alone, never added.
    if (role.bndyb > cost || held >= need || role.yb > cost) {
        CServicesInstance::SendEnterZLDT(zl.ZLDT_ID);
        return;
    }
    bossview::TipText(common::StringFormat::Format(bossview::Text("boss", "shenjiNeed"),
                                                   bossview::Text("ItemName", std::to_string(zl.ITEM_ID)), need - held));
}

void ShenJiBossPanel::OnClickShenJiBossGuanZhu() {
    CORV_HOTFIX_HOOK(void, "__ShenJiBossPanel__OnClickShenJiBossGuanZhu_Void__Delegate", this);
    if (!_curBossIns || !_curBossIns->_mon) return;
    const int32_t id = _curBossIns->_mon->SCENE_MONSTER_ID;
    const bool attended = Pad_BossNew::IsAttended(id);
    // The label is set for the state after the click, hence the reverse of the choice in
    // UpdateShenJiBoss. The old state is read once beforehand and serves both the label and the
    // flip.
    bossview::SetText(ShenJiGuanZhuLab, bossview::Text("boss", attended ? "guanzhu" : "quguan"));
    Pad_BossNew::SetAttended(id, !attended);
}

bool ShenJiBossPanel::GetShenJiGuanZhuState() const {
    CORV_HOTFIX_HOOK(bool, "__ShenJiBossPanel__GetShenJiGuanZhuState_Boolean__Delegate", this);
    return _curBossIns && _curBossIns->_mon && Pad_BossNew::IsAttended(_curBossIns->_mon->SCENE_MONSTER_ID);
}

// Does not open the panel: it stores the killer's name and id, and ignores them while the history
// panel is showing. The id is what OnClickShenJiHitoryKillBtn sends later.
void ShenJiBossPanel::ShowShenJiHistoryKillPanel(const std::string& playerName, int32_t playerId) {
    CORV_HOTFIX_HOOK(void, "__ShenJiBossPanel__ShowShenJiHistoryKillPanel_String_Int32_Void__Delegate", this,
                     playerName, playerId);
    if (ShenJiHistoryKillPanel && ShenJiHistoryKillPanel->activeSelf()) return;
    bossview::SetText(LastKillShenJiBossPlayer, playerName);
    _curShenJiFirstID = playerId;
}

void ShenJiBossPanel::OnClickShenJiHitoryKillBtn() {
    CORV_HOTFIX_HOOK(void, "__ShenJiBossPanel__OnClickShenJiHitoryKillBtn_Void__Delegate", this);
    if (!_curBossIns) return;
    // An id of 0 means no killer is known, so no player is asked for.
    if (_curShenJiFirstID != 0) CServicesPlayer::SendSelectBasePlayer(_curShenJiFirstID, Pad_BossNew::kKillerInfoFrom);
    bossview::Click();
}

void ShenJiBossPanel::OnCloseShenJiHitoryKill() {
    CORV_HOTFIX_HOOK(void, "__ShenJiBossPanel__OnCloseShenJiHitoryKill_Void__Delegate", this);
    bossview::SetActive(ShenJiHistoryKillPanel, false);
}

void ShenJiBossPanel::OnAddShenJiBossNumBtnClick() {
    CORV_HOTFIX_HOOK(void, "__ShenJiBossPanel__OnAddShenJiBossNumBtnClick_Void__Delegate", this);
    Pad_BossNew::ShowKillCountItem();
    bossview::Click();
}

void ShenJiBossPanel::OpenTipPanel() {
    CORV_HOTFIX_HOOK(void, "__ShenJiBossPanel__OpenTipPanel_Void__Delegate", this);
    bossview::SetActive(TipPanel, true);
    // The text was set in InitLanguage; here the collider is fitted to it and the scroll view
    // returned to its start each time the panel opens.
    if (TipLab) TipLab->ResizeCollider();
    if (TipSv) TipSv->ResetPosition();
}

// POS "120,45" gives {120, 45}. A list such as "1,2;3,4", a single number or no selected boss
// gives {0, 0}, so callers cannot tell that result from a real origin.
engine::Vector2 ShenJiBossPanel::GetSelectPos() const {
    CORV_HOTFIX_HOOK(engine::Vector2, "__ShenJiBossPanel__GetSelectPos_Object__Delegate", this);
    if (!_curBossIns || !_curBossIns->_mon) return {0, 0};
    const std::string& pos = _curBossIns->_mon->POS;
    const auto parts = ExtensionMethods::StringSplit(pos, ",");
    if (pos.find(';') != std::string::npos || parts.size() < 2) return {0, 0};
    return {float(ExtensionMethods::ToInt(parts[0])), float(ExtensionMethods::ToInt(parts[1]))};
}

std::string ShenJiBossPanel::ShenJiBossRefreshTime(int32_t refreshTime) {
    CORV_HOTFIX_HOOK(std::string, "__ShenJiBossPanel__ShenJiBossRefreshTime_Int32_String__Delegate", nullptr,
                     refreshTime);
    return Pad_BossNew::DigongBossRefreshTime(refreshTime);
}

// Index 0 selects the first card and scrolls back to the start. With nothing selected yet, another
// index also falls back to the first card. Otherwise an index from 1 to childCount - 1 selects
// that card and centres it later, and one outside the range changes nothing.
void ShenJiBossPanel::AutoSelectShenjiBoss(int centerIndex) {
    CORV_HOTFIX_HOOK(void, "__ShenJiBossPanel__AutoSelectShenjiBoss_Int32_Void__Delegate", this, centerIndex);
    if (!BossGrid) return;
    engine::Ref<engine::Transform> grid = BossGrid->transform();
    // Does no range check of its own; each use below first makes sure that the child exists.
    auto entryAt = [&grid](int i) { return grid->GetChild(i)->gameObject()->GetComponent<BossIns>(); };
    if (centerIndex == 0 && grid->childCount() > 0) {
        _curBossIns = entryAt(0);
        if (_curBossIns) bossview::SetToggle(_curBossIns->toggle, true);
        if (BossScrollView) BossScrollView->ResetPosition();
    } else if (!_curBossIns && grid->childCount() > 0) {
        _curBossIns = entryAt(0);
        if (_curBossIns) bossview::SetToggle(_curBossIns->toggle, true);
    } else if (centerIndex > 0 && centerIndex < grid->childCount()) {
        engine::Ref<BossIns> entry = entryAt(centerIndex);
        if (!entry) return;
        // Only the toggle is set here; unlike the branches above, this one does not assign
        // _curBossIns itself.
        bossview::SetToggle(entry->toggle, true);
        engine::Ref<BossCenterOnChild> center = CenterOnChild;
        if (Owner)
            Owner->DelayAction(1, [center, entry] {
                if (center && entry) center->CenterOn(entry->transform());
            });
    }
}
