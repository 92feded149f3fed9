/*
 * Drives the page on which a player picks a map and a duration, sees the rewards, costs and
 * recommended pet of that expedition, and sends a pet off. A choice in either list ends in
 * RefreshSelect, which looks up the table row and hands it to SetData. That fills the cells and
 * then decides between the start button and the countdown; the order counts, as SetPet reads the
 * CostItemCan that SetCost has just worked out. During a run FixedUpdate drives the countdown, and
 * the speed-up and completion buttons send their requests after a confirm dialog.
 */
#include "features/pet/panel/Pet_Expedition.h"

#include <algorithm>
#include <string>

#include "common/DateTime.h"
#include "common/DebugTrace.h"
#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/TimerManager.h"
#include "common/UtilityTools.h"
#include "config/GeneralValues.h"
#include "config/LoadConfigManager.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_common_constant_ext.h"
#include "config/tables/T_base_map.h"
#include "config/tables/T_base_pet_expedition.h"
#include "config/tables/T_base_worldmap.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/pet/CServicesPet.h"
#include "features/pet/PetData.h"
#include "features/pet/PetInfo.h"
#include "features/pet/PlayerPetInfo.h"
#include "features/pet/PopupListControl.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "ui/GUIManager.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "ui/utility/UIConst.h"
#include "uikit/EventDelegate.h"
#include "uikit/UIButton.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIScrollView.h"
#include "uikit/UISprite.h"
#include "uikit/UITexture.h"
#include "world/entity/PlayerManager.h"

using engine::Field;
using engine::Method;
using engine::Ref;

CORV_TYPE(
    Pet_Expedition, PageBase, Field("LeftUpTitleLab", &Pet_Expedition::LeftUpTitleLab),
    Field("LeftDownTitleLab", &Pet_Expedition::LeftDownTitleLab),
    Field("RightDownTitleLab", &Pet_Expedition::RightDownTitleLab),
    Field("SelectMapLab", &Pet_Expedition::SelectMapLab), Field("SelectTimeLab", &Pet_Expedition::SelectTimeLab),
    Field("HopeProfitLab", &Pet_Expedition::HopeProfitLab), Field("RuleLabs", &Pet_Expedition::RuleLabs),
    Field("SelectPetTexture", &Pet_Expedition::SelectPetTexture), Field("RecTexture", &Pet_Expedition::RecTexture),
    Field("RecommondLab", &Pet_Expedition::RecommondLab), Field("RecommondLab2", &Pet_Expedition::RecommondLab2),
    Field("Tip2Sp", &Pet_Expedition::Tip2Sp), Field("ExpeditionBtn", &Pet_Expedition::ExpeditionBtn),
    Field("ExpeditionLab", &Pet_Expedition::ExpeditionLab), Field("RecIcon", &Pet_Expedition::RecIcon),
    Field("RecQualIcon", &Pet_Expedition::RecQualIcon), Field("AddSpeedObj", &Pet_Expedition::AddSpeedObj),
    Field("AddSpeedBtn", &Pet_Expedition::AddSpeedBtn), Field("AddSpeedLab", &Pet_Expedition::AddSpeedLab),
    Field("ExpeditioningLab", &Pet_Expedition::ExpeditioningLab),
    Field("VipCompleteBtn", &Pet_Expedition::VipCompleteBtn), Field("BagObj", &Pet_Expedition::BagObj),
    Field("BagTitle", &Pet_Expedition::BagTitle), Field("BagSelectPetName", &Pet_Expedition::BagSelectPetName),
    Field("PutBtn", &Pet_Expedition::PutBtn), Field("PutBtnLab", &Pet_Expedition::PutBtnLab),
    Field("CloseBagBtn", &Pet_Expedition::CloseBagBtn), Field("BagGrid", &Pet_Expedition::BagGrid),
    Field("MapPopControl", &Pet_Expedition::MapPopControl), Field("TimePopControl", &Pet_Expedition::TimePopControl),
    Field("SelectPetIcon", &Pet_Expedition::SelectPetIcon),
    Field("SelectPetIconBtn", &Pet_Expedition::SelectPetIconBtn), Field("PlusBtn", &Pet_Expedition::PlusBtn),
    Field("ItemTemp", &Pet_Expedition::ItemTemp), Field("DownItemTemp", &Pet_Expedition::DownItemTemp),
    Field("AwdGrid", &Pet_Expedition::AwdGrid), Field("CostGrid", &Pet_Expedition::CostGrid),
    Field("AwdScrollView", &Pet_Expedition::AwdScrollView), Field("CostScrollView", &Pet_Expedition::CostScrollView),
    Field("LimitCnt", &Pet_Expedition::LimitCnt), Method("OnClickExpedition", &Pet_Expedition::OnClickExpedition),
    Method("OnClickAddSpeed", &Pet_Expedition::OnClickAddSpeed),
    Method("OnClickVipCompleteExpedition", &Pet_Expedition::OnClickVipCompleteExpedition),
    Method("OnClickOpenBag", &Pet_Expedition::OnClickOpenBag),
    Method("OnClickCloseBag", &Pet_Expedition::OnClickCloseBag), Method("OnClickPutOn", &Pet_Expedition::OnClickPutOn),
    Method("RefreshSelect", &Pet_Expedition::RefreshSelect),
    Method("RefreshMapTitle", &Pet_Expedition::RefreshMapTitle),
    Method("RefreshGoldAndItem", &Pet_Expedition::RefreshGoldAndItem));

namespace {

std::string Text(std::string_view group, std::string_view key) { return common::GameTexts::Language(group, key); }

void SetText(const Ref<UILabel>& lab, const std::string& text) {
    if (lab) lab->SetText(text);
}

void Show(const Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

template <class W>
void Show(const Ref<W>& w, bool on) {
    if (w) w->gameObject()->SetActive(on);
}

void Float(const std::string& text) {
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(text, PopTipMsgType::SYSMSG_TYPE_MIDMSG, TipType::TYPE_NONE, 0);
}

void ClickSound() {
    if (PadHost::PlayUISound) PadHost::PlayUISound();
}

// A dialog with the confirm button only.
void Confirm(const std::string& title, std::function<void()> sure) {
    if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->ShowDialogTip(title, std::move(sure), nullptr);
}

// Can be null, so the callers test it and fall back to level 0, a count of 0 or an early return.
RoleInfo* Role() { return PlayerManager::characterInfo; }

const T_base_pet_expeditionContainer* Table() { return LoadConfigManager::PetExpeditionContainer; }

// Gives null when the table is not loaded or lacks the key. The pointer aims at the row's own
// string, so it is valid only as long as the table is.
const std::string* ExtConstant(int32_t key) {
    const auto* c = LoadConfigManager::CommonConstantExtContainer;
    const T_base_common_constant_ext* row = c ? c->Dic.Get(key) : nullptr;
    return row ? &row->VALUE : nullptr;
}

// The grid's item cells, inactive ones included, in child order.
std::vector<Ref<GuiBagItem>> CellsOf(const Ref<UIGrid>& grid) {
    std::vector<Ref<GuiBagItem>> cells;
    if (!grid) return cells;
    Ref<engine::Transform> t = grid->transform();
    // Children without a GuiBagItem are left out, so an index in the result can be lower than the
    // child index in the grid.
    for (int32_t i = 0; i < t->childCount(); ++i)
        if (Ref<GuiBagItem> cell = t->GetChild(i)->gameObject()->GetComponent<GuiBagItem>()) cells.push_back(cell);
    return cells;
}

// A missing grid is passed over silently and a missing template is logged. In both cases no cells
// are made, and the lists collected afterwards hold just what the grid already had.
void TopUp(const Ref<UIGrid>& grid, const Ref<engine::GameObject>& temp, int32_t count, bool show) {
    if (!grid) return;
    if (!temp) {
        engine::LogErrorF("pet expedition: no cell template for grid {}", grid->gameObject()->name());
        return;
    }
    UIUtility::GeneratePrefab(count, temp, grid->transform(), grid.get(), show);
}

void HideAll(const std::vector<Ref<GuiBagItem>>& cells) {
    for (const Ref<GuiBagItem>& c : cells)
        if (c) c->gameObject()->SetActive(false);
}

// Gives an empty Ref for a null row, a row without children, or a first child without a label, so
// callers test the result before they read the text.
Ref<UILabel> FirstLabel(const Ref<engine::GameObject>& row) {
    if (!row || row->transform()->childCount() < 1) return {};
    return row->transform()->GetChild(0)->gameObject()->GetComponent<UILabel>();
}

std::string HoursText(int32_t seconds) {
    // The integer division drops part hours: 7200 seconds show as 2, and 5400 show as 1.
    return DebugTrace::Printf(Text("Pet", "ExpeditionTimeHour"), std::to_string(seconds / 3600));
}

}  // namespace

// ---- creation, showing, hiding ----

void Pet_Expedition::Init() {
    CORV_HOTFIX_HOOK(void, "__Pet_Expedition__Init_Void__Delegate", this);
    // ShowPage comes through here on each showing, and the flag keeps InitPage to the first one.
    if (!_first) return;
    _first = false;
    InitPage();
}

void Pet_Expedition::InitGameObject() {
    CORV_HOTFIX_HOOK(void, "__Pet_Expedition__InitGameObject_Void__Delegate", this);
    // The cells have to exist before CellsOf collects them, because it sees only the children
    // present at that moment. Cells added to a grid later would not be in the lists.
    TopUp(AwdGrid, ItemTemp, kAwdCells, false);
    TopUp(CostGrid, DownItemTemp, kCostCells, false);
    TopUp(BagGrid, ItemTemp, kBagCells, true);
    _awdItems = CellsOf(AwdGrid);
    _costItems = CellsOf(CostGrid);
    _bagItems = CellsOf(BagGrid);
    // This list runs parallel to _costItems, and a cell without a label still gets an empty entry.
    // Leaving it out would shift the later labels, and SetCost would write amounts under the wrong
    // cells.
    _costItemsCnts.clear();
    for (const Ref<GuiBagItem>& cell : _costItems) {
        Ref<engine::Transform> t = cell->transform();
        // The count label is expected on the last child of the cell, so a child appended behind it
        // in the template would hide it from this lookup.
        Ref<UILabel> lab = t->childCount() > 0 ? t->GetChild(t->childCount() - 1)->gameObject()->GetComponent<UILabel>()
                                               : Ref<UILabel>();
        if (!lab) engine::LogErrorF("pet expedition: cost cell {} has no count label", cell->gameObject()->name());
        _costItemsCnts.push_back(lab);
    }
    if (BagGrid) BagGrid->Reposition();
    LoadTextureUi(RecTexture, "tuijianbiaoqian", false, nullptr);
    LoadTextureUi(SelectPetTexture, "selectexpeditoponpet", false, nullptr);
    HideAll(_awdItems);
    HideAll(_costItems);
}

void Pet_Expedition::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__Pet_Expedition__InitLanguage_Void__Delegate", this);
    SetText(LeftUpTitleLab, Text("Pet", "ExpeditionSet"));
    SetText(LeftDownTitleLab, Text("Pet", "ExpeditionRule"));
    SetText(RightDownTitleLab, Text("Pet", "ExpeditionNeed"));
    SetText(SelectMapLab, Text("Pet", "SelectExpeditionMap"));
    SetText(SelectTimeLab, Text("Pet", "SelectExpeditionTime"));
    SetText(HopeProfitLab, Text("Pet", "WishExpeditionProfitLab"));
    // The text key is built from the label's index, so RuleLabs[0] takes ExpeditionRule0 and
    // RuleLabs[1] takes ExpeditionRule1. A further label needs a text with the next number.
    for (size_t i = 0; i < RuleLabs.size(); ++i) SetText(RuleLabs[i], Text("Pet", "ExpeditionRule" + std::to_string(i)));
    SetText(ExpeditionLab, Text("Pet", "ExpeditionBtnLab"));
    SetText(AddSpeedLab, Text("Pet", "AddSpeed"));
    SetText(BagTitle, Text("Pet", "PetBag"));
    SetText(PutBtnLab, Text("Pet", "Put"));
}

// Handlers are appended to each button's list and not replaced, so a second call would make every
// click run its method twice.
void Pet_Expedition::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__Pet_Expedition__InitUiEvents_Void__Delegate", this);
    Ref<Pet_Expedition> self(this);
    // Takes the handler as a member pointer, so one lambda serves all the buttons. The stored
    // callback holds a Ref and tests it at the click, and a button that is not assigned is
    // skipped.
    auto bind = [this, self](const Ref<UIButton>& btn, void (Pet_Expedition::*fn)()) {
        if (!btn) return;
        btn->onClick.push_back(EventDelegate(
            [self, fn] {
                if (self) (self.get()->*fn)();
            },
            this));
    };
    bind(ExpeditionBtn, &Pet_Expedition::OnClickExpedition);
    bind(AddSpeedBtn, &Pet_Expedition::OnClickAddSpeed);
    bind(PutBtn, &Pet_Expedition::OnClickPutOn);
    bind(SelectPetIconBtn, &Pet_Expedition::OnClickOpenBag);
    bind(PlusBtn, &Pet_Expedition::OnClickOpenBag);
    bind(CloseBagBtn, &Pet_Expedition::OnClickCloseBag);
    bind(VipCompleteBtn, &Pet_Expedition::OnClickVipCompleteExpedition);
}

void Pet_Expedition::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Pet_Expedition__OnEnable_Void__Delegate", this);
    // The cells are left alone here; hiding them belongs to OnDisable.
    ClearSelect(false);
}

void Pet_Expedition::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__Pet_Expedition__OnDisable_Void__Delegate", this);
    ClearSelect(true);
}

// Puts the page back to nothing chosen. The value -1 fails the "less than 1" tests in
// RefreshSelect, OnClickOpenBag and OnClickExpedition, so no lookup and no sending can start
// before a new choice. With hideCells the reward and cost cells of the last offer disappear too.
void Pet_Expedition::ClearSelect(bool hideCells) {
    CORV_HOTFIX_HOOK(void, "__Pet_Expedition__ClearSelect_Boolean_Void__Delegate", this, hideCells);
    SelectMapId = SelectTimeVal = SelectPetId = ReCommendPetId = -1;
    SelectData = nullptr;
    CostItemCan = PetIsFight = false;
    Show(SelectPetIcon, false);
    Show(PlusBtn, true);
    if (MapPopControl) MapPopControl->SetSelectTitle(Text("Pet", "NotChoose"));
    if (TimePopControl) TimePopControl->SetSelectTitle(Text("Pet", "NotChoose"));
    SetText(RecommondLab, Text("Pet", "NoSelectPet"));
    SetText(RecommondLab2, "");
    if (Tip2Sp) UtilityTools::MoveOutOrBack(Tip2Sp, false);
    if (!hideCells) return;
    HideAll(_awdItems);
    HideAll(_costItems);
}

void Pet_Expedition::ShowPage(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__Pet_Expedition__ShowPage_Boolean_Void__Delegate", this, isShow);
    PageBase::ShowPage(isShow);
    // Hiding ends here; the rest prepares a fresh showing.
    if (!isShow) return;
    // Has to come before the lists are filled, since on the first showing it does the page's
    // set-up.
    Init();
    // A neutral start while no expedition is chosen: start button visible and not grey, speed-up
    // part hidden. SetPet decides again as soon as a map and a duration are known.
    Show(ExpeditionBtn, true);
    if (ExpeditionBtn) ExtensionMethods::SetBtnGrey(ExpeditionBtn, false);
    Show(AddSpeedObj, false);
    InitTimePop();
    InitMapPop();
    SetText(LimitCnt, "");
}

// ---- the two lists ----

void Pet_Expedition::OpenList(const Ref<PopupListControl>& list, int32_t rows, RowClick click) {
    CORV_HOTFIX_HOOK(void, "__Pet_Expedition__OpenList_PopupListControl_Int32_Action_Void__Delegate", this, list, rows,
                     click);
    // Both callbacks hold a Ref to the page and test it on every call. The click handler is a
    // member pointer, so the map and time lists share this code and differ only in the method they
    // reach. The list itself is used untested, so callers must rule out null first, as InitTimePop
    // and InitMapPop do.
    Ref<Pet_Expedition> self(this);
    list->SetPopupListControl(
        rows,
        [self](Ref<engine::GameObject> row, bool hover) {
            if (self) self->OnHoverRow(row, hover);
        },
        [self, click](Ref<engine::GameObject> row) {
            if (self) (self.get()->*click)(row);
        });
}

void Pet_Expedition::InitTimePop() {
    CORV_HOTFIX_HOOK(void, "__Pet_Expedition__InitTimePop_Void__Delegate", this);
    const auto* table = Table();
    if (!TimePopControl || !table) return;
    // The list gets its row count before any title is set, and the index then follows the table's
    // own order, so row i belongs to the i-th duration.
    OpenList(TimePopControl, int32_t(table->TimeKeydict.Count()), &Pet_Expedition::OnClickTimeRow);
    int32_t i = 0;
    for (const auto& [seconds, rows] : table->TimeKeydict) {
        TimePopControl->SetChildTitle(i, {HoursText(seconds)});
        // The row's name carries the value, not just a label: OnClickTimeRow turns it back into
        // seconds. A row for 7200 shows 2 hours and is named "7200".
        TimePopControl->SetChildName(i, std::to_string(seconds));
        ++i;
    }
}

void Pet_Expedition::InitMapPop() {
    CORV_HOTFIX_HOOK(void, "__Pet_Expedition__InitMapPop_Void__Delegate", this);
    const auto* table = Table();
    if (!MapPopControl || !table) return;
    OpenList(MapPopControl, int32_t(table->MapKeydict.Count()), &Pet_Expedition::OnClickMapRow);
    const PetData* data = PetData::Get();
    const RoleInfo* role = Role();
    // Without a role the level counts as 0, so maps that ask for a level above 0 show as out of
    // reach.
    const int64_t level = role ? int64_t(role->level) : 0;
    const auto* maps = LoadConfigManager::MapContainer;
    int32_t i = 0;
    for (const auto& [mapId, rows] : table->MapKeydict) {
        // A map that has no row in the map table keeps this empty state but still gets its place
        // in the list.
        std::string state;
        if (const T_base_map* map = maps ? maps->dict.Get(mapId) : nullptr) {
            // A negative LEVEL means no limit. With LEVEL 30, a role at 29 gets the "level too
            // low" text, while a role at 30 sees whether an expedition is running there.
            if (level >= map->LEVEL || map->LEVEL < 0)
                state = data && data->IsExpeditionByMapId(mapId)
                            ? std::string(UIConst::Font_C18) + Text("Pet", "IsExpedition")
                            : std::string(UIConst::Font_C13) + Text("Pet", "NotExpedition");
            else
                state = std::string(UIConst::Font_C17) + Text("Pet", "MapLevelNoEncoughState");
        }
        MapPopControl->SetChildTitle(i, {Text("mapname", "mapid_" + std::to_string(mapId)), state});
        // The name holds the map id for OnClickMapRow to read back, so it must stay a plain
        // number.
        MapPopControl->SetChildName(i, std::to_string(mapId));
        ++i;
    }
}

void Pet_Expedition::RefreshMapTitle() {
    CORV_HOTFIX_HOOK(void, "__Pet_Expedition__RefreshMapTitle_Void__Delegate", this);
    // Filling the lists again brings the running state of the map rows up to date with PetData.
    // The chosen map, duration and pet are not touched here.
    InitTimePop();
    InitMapPop();
}

void Pet_Expedition::OnHoverRow(Ref<engine::GameObject> row, bool hover) {
    CORV_HOTFIX_HOOK(void, "__Pet_Expedition__OnHoverRow_GameObject_Boolean_Void__Delegate", this, row, hover);
    (void)hover;
    Ref<UIButton> btn = row ? row->GetComponent<UIButton>() : Ref<UIButton>();
    if (!btn) return;
    // The colour channels go from 0 to 1, hence the division: 241 becomes about 0.945. Both
    // colours are set whether the pointer enters or leaves.
    btn->hover = engine::Color(255 / 255.0f, 241 / 255.0f, 148 / 255.0f, 1.0f);
    btn->SetDefaultColor(engine::Color(163 / 255.0f, 162 / 255.0f, 162 / 255.0f, 1.0f));
}

void Pet_Expedition::OnClickMapRow(Ref<engine::GameObject> row) {
    CORV_HOTFIX_HOOK(void, "__Pet_Expedition__OnClickMapRow_GameObject_Void__Delegate", this, row);
    if (!row) return;
    // The row's name is the map id stored by InitMapPop.
    SelectMap(ExtensionMethods::ToInt(row->name()));
    if (Ref<UILabel> lab = FirstLabel(row); lab && MapPopControl) MapPopControl->SetSelectTitle(lab->text());
}

void Pet_Expedition::OnClickTimeRow(Ref<engine::GameObject> row) {
    CORV_HOTFIX_HOOK(void, "__Pet_Expedition__OnClickTimeRow_GameObject_Void__Delegate", this, row);
    if (!row) return;
    // Stored before RefreshSelect runs, because that method reads the map and the duration from
    // the fields and takes no arguments.
    SelectTimeVal = ExtensionMethods::ToInt(row->name());
    RefreshSelect();
    if (Ref<UILabel> lab = FirstLabel(row); lab && TimePopControl) TimePopControl->SetSelectTitle(lab->text());
}

void Pet_Expedition::SelectMap(int32_t mapId) {
    CORV_HOTFIX_HOOK(void, "__Pet_Expedition__SelectMap_Int32_Void__Delegate", this, mapId);
    SelectMapId = mapId;
    // A map with a running expedition brings its duration along, so the countdown shows at once.
    const PetData* data = PetData::Get();
    const int32_t running = data ? data->GetTimeByMapId(mapId) : -1;
    // A negative value, which also stands for missing pet data, leaves the duration chosen earlier
    // in force.
    if (running >= 0) {
        SelectTimeVal = running;
        if (TimePopControl) TimePopControl->SetSelectTitle(HoursText(running));
    }
    RefreshSelect();
}

void Pet_Expedition::RefreshSelect() {
    CORV_HOTFIX_HOOK(void, "__Pet_Expedition__RefreshSelect_Void__Delegate", this);
    PetIsFight = false;
    // Both halves of the choice are needed. After a click in just one list this ends here, so no
    // offer is loaded until the other list has been used or SelectMap has supplied the duration.
    if (SelectMapId < 1 || SelectTimeVal < 1) return;
    PetData* data = PetData::Get();
    if (!data) return;
    const auto& rows = data->GetExpeditionData(SelectMapId, SelectTimeVal);
    // No offer for the pair: the previous one stays shown.
    if (!rows.empty()) SetData(rows.front());
    // A changed map or duration drops the pet picked before. The 0 fails the first test in
    // OnClickExpedition, so a pet has to be chosen again for the new offer.
    SelectPetId = 0;
}

void Pet_Expedition::SetData(const T_base_pet_expedition* row) {
    CORV_HOTFIX_HOOK(void, "__Pet_Expedition__SetData_T_base_pet_expedition_Void__Delegate", this, row);
    if (!row) return;
    // Only the pointer is kept, and later clicks and refreshes read through it, so the table row
    // has to outlive the selection.
    SelectData = row;
    SetAwd(*row);
    SetRedommondPet(*row);
    SetCost(*row);
    SetPet(row->EXPEDITION_ID);
    SetAddSpeedLimit(row->MAP_ID, row->CNT);
}

// ---- rewards, costs, recommendation ----

void Pet_Expedition::SetAwd(const T_base_pet_expedition& row) {
    CORV_HOTFIX_HOOK(void, "__Pet_Expedition__SetAwd_T_base_pet_expedition_Void__Delegate", this, &row);
    const auto* table = Table();
    const auto* groups = table ? table->GetExpeditionAwdItem(row.EXPEDITION_ID) : nullptr;
    if (groups) {
        const std::vector<BagItemPtr>& items = UIUtility::GetRechargeInfo(*groups);
        UIUtility::SetItemNoLabes(&items, _awdItems, AwdGrid.get());
    } else {
        UIUtility::SetItemNoLabes(nullptr, _awdItems, AwdGrid.get());
    }
    // Goes back to the start of the list, so a scroll position from a longer list of rewards does
    // not carry over.
    if (AwdScrollView) AwdScrollView->ResetPosition();
}

// Turns the currency columns of the row into id and amount pairs, in the fixed order diamond,
// bound diamond, coin. Amounts of 0 or less are left out: costs of 50, 0 and 2000 give two
// entries, the diamonds with 50 and the coins with 2000.
std::vector<Pet_Expedition::SpecialCost> Pet_Expedition::GetSpecialItem(const T_base_pet_expedition& row) {
    CORV_HOTFIX_HOOK(std::vector<SpecialCost>, "__Pet_Expedition__GetSpecialItem_T_base_pet_expedition_List__Delegate", nullptr, &row);
    std::vector<SpecialCost> out;
    if (row.COST_DIAMOND > 0) out.push_back({kDiamondId, row.COST_DIAMOND});
    if (row.COST_BIND_DIAMOND > 0) out.push_back({kBindDiamondId, row.COST_BIND_DIAMOND});
    if (row.COST_MONEY > 0) out.push_back({config::GeneralValues::GetIntValue("coin_icon"), row.COST_MONEY});
    return out;
}

// Holding exactly the asked amount is enough. Without a role nothing is affordable, and an id that
// is none of the three currencies counts as affordable.
bool Pet_Expedition::EnouchMoney(int32_t tpid, int64_t value) {
    CORV_HOTFIX_HOOK(bool, "__Pet_Expedition__EnouchMoney_Int32_Int64_Boolean__Delegate", nullptr, tpid, value);
    const RoleInfo* role = Role();
    if (!role) return false;
    if (tpid == kDiamondId) return role->yb >= value;
    if (tpid == kBindDiamondId) return role->bndyb >= value;
    if (tpid == config::GeneralValues::GetIntValue("coin_icon")) return role->gold >= value;
    return true;
}

void Pet_Expedition::SetCost(const T_base_pet_expedition& row) {
    CORV_HOTFIX_HOOK(void, "__Pet_Expedition__SetCost_T_base_pet_expedition_Void__Delegate", this, &row);
    const auto* table = Table();
    const auto* groups = table ? table->GetExpeditionCostItem(row.EXPEDITION_ID) : nullptr;
    const std::vector<BagItemPtr>* items = groups ? UIUtility::GetListItemByStr(groups) : nullptr;
    UIUtility::SetItem(items, _costItems, CostGrid.get(), &_costItemsCnts, false, true);
    // Covers the item costs only, and an expedition without any counts as payable. The currencies
    // are compared separately in RefreshGoldAndItem and OnClickExpedition.
    CostItemCan = !items || UIUtility::HasEngouchItem(items);
    // Currencies take the cells straight after the items: with two items and two currencies, the
    // items use cells 0 and 1 and the currencies cells 2 and 3.
    const size_t used = items ? items->size() : 0;
    const std::vector<SpecialCost> money = GetSpecialItem(row);
    for (size_t k = 0; k < money.size(); ++k) {
        const size_t i = used + k;
        // The surplus currencies have no cell left.
        if (i >= _costItems.size() || i >= size_t(kCostCells)) break;
        const Ref<GuiBagItem>& cell = _costItems[i];
        if (!cell) continue;
        cell->gameObject()->SetActive(true);
        cell->SetIntValue(money[k].ItemId);
        cell->SetSpecialNum("", false, false, false);
        // The amount appears in Font_C7 when the role can pay it and in Font_C17 when not. A price
        // of 50 with 50 in hand counts as payable.
        const std::string_view colour = EnouchMoney(money[k].ItemId, money[k].Value) ? UIConst::Font_C7 : UIConst::Font_C17;
        if (i < _costItemsCnts.size()) SetText(_costItemsCnts[i], std::string(colour) + std::to_string(money[k].Value));
    }
    // The layout runs after the currency cells have been switched on, so that they get their
    // places as well.
    if (CostGrid) CostGrid->Reposition();
    if (CostScrollView) CostScrollView->ResetPosition();
}

void Pet_Expedition::RefreshGoldAndItem() {
    CORV_HOTFIX_HOOK(void, "__Pet_Expedition__RefreshGoldAndItem_Void__Delegate", this);
    // Before the first offer is loaded there is no cost to draw and nothing to compare.
    if (!SelectData) return;
    SetCost(*SelectData);
    const RoleInfo* role = Role();
    // SetCost has just renewed CostItemCan, so it must come first. The start button stays
    // clickable in colour only when the items and all three currencies suffice; a missing role
    // greys it.
    const bool can = CostItemCan && role && role->yb >= SelectData->COST_DIAMOND &&
                     role->bndyb >= SelectData->COST_BIND_DIAMOND && role->gold >= SelectData->COST_MONEY;
    if (ExpeditionBtn) ExtensionMethods::SetBtnGrey(ExpeditionBtn, !can);
}

void Pet_Expedition::SetRedommondPet(const T_base_pet_expedition& row) {
    CORV_HOTFIX_HOOK(void, "__Pet_Expedition__SetRedommondPet_T_base_pet_expedition_Void__Delegate", this, &row);
    const auto* table = Table();
    const auto* days = table ? table->GetRecommendPetId(row.EXPEDITION_ID) : nullptr;
    if (!days) return;
    // The recommendation changes with the weekday of the local clock. The table's day keys lie one
    // above DayOfWeek, so a value of 3 looks up key 4.
    const int32_t day = common::DateTime::LocalNow().DayOfWeek() + 1;
    const int32_t* pet = days->Find(day);
    if (!pet) return;
    ReCommendPetId = *pet;
    // An id below 1 is stored but not announced: the labels and the tip stay as they were. The two
    // returns before this one leave even the stored id unchanged.
    if (ReCommendPetId < 1) return;
    std::string names;
    PetData* data = PetData::Get();
    if (data)
        for (int32_t baseId : data->GetDataPetList(row.PUT_PET_ID)) {
            // The separator goes in front of every name but the first, so there is none at either
            // end of the list.
            if (!names.empty()) names += "、";
            names += PetInfo::GetPetName(baseId);
        }
    SetText(RecommondLab, std::string(UIConst::Font_C13) + Text("Pet", "CanPutPets") + names);
    SetText(RecommondLab2, std::string(UIConst::Font_C18) + DebugTrace::Printf(Text("Pet", "ExpeditionRecommend"),
                                                                                PetInfo::GetPetName(ReCommendPetId),
                                                                                std::to_string(row.ADDEXP)));
    // The tip moves in only here, once its text is ready; ClearSelect moves it with the opposite
    // flag.
    if (Tip2Sp) UtilityTools::MoveOutOrBack(Tip2Sp, true);
}

// ---- running state and countdown ----

void Pet_Expedition::SetPet(int32_t expeditionId) {
    CORV_HOTFIX_HOOK(void, "__Pet_Expedition__SetPet_Int32_Void__Delegate", this, expeditionId);
    PetData* data = PetData::Get();
    if (data && data->IsExpedition(expeditionId)) {
        // Makes OnClickOpenBag refuse to open the pet chooser while this expedition is running.
        PetIsFight = true;
        // The countdown depends on the record's end time, so without a record it is not started,
        // although the running view is still shown.
        if (const auto* record = data->GetExpeditionInfo(expeditionId)) StartCountDown(record->endtime());
        Show(ExpeditionBtn, false);
        Show(AddSpeedObj, true);
        // The record names the pet by id only, so the pet itself is looked up among the player's
        // pets to get its icon.
        const PlayerPetPtr pet = [&]() -> PlayerPetPtr {
            const auto* record = data->GetExpeditionInfo(expeditionId);
            return record ? data->GetPetInfoById(record->putpetid()) : nullptr;
        }();
        // A pet that is no longer owned leaves the slot without an icon.
        Show(SelectPetIcon, bool(pet));
        if (pet && SelectPetIcon) SelectPetIcon->SetSpriteName(pet->GetPetIcon());
        Show(PlusBtn, false);
        return;
    }
    // Without a run, everything the branch above switched is set back. Going from a busy map to an
    // idle one thus returns the start button and the plus button and takes the other pet's icon
    // away.
    PetIsFight = false;
    Show(ExpeditionBtn, true);
    if (ExpeditionBtn) ExtensionMethods::SetBtnGrey(ExpeditionBtn, !CostItemCan);
    Show(AddSpeedObj, false);
    Show(SelectPetIcon, false);
    Show(PlusBtn, true);
}

void Pet_Expedition::StartCountDown(int32_t endTime) {
    CORV_HOTFIX_HOOK(void, "__Pet_Expedition__StartCountDown_Int32_Void__Delegate", this, endTime);
    // The end time is compared with the server's clock, not the device's. At server second 1000 an
    // end time of 1090 gives 90 seconds to count, and the label shows them at once without waiting
    // for the next step.
    const int32_t now = TimerManager::Main().GetServerSeconds();
    if (now < endTime) {
        _starTm = endTime - now;
        SetText(ExpeditioningLab, Text("Pet", "AddSpeeding") + UIUtility::get_time(uint32_t(_starTm)));
    } else {
        // An end time that is already reached gives -1, which keeps _counting false, so no
        // countdown starts and no request goes out from CountDownStep.
        _starTm = -1;
    }
    _counting = _starTm >= 0;
}

void Pet_Expedition::FixedUpdate() {
    CORV_HOTFIX_HOOK(void, "__Pet_Expedition__FixedUpdate_Void__Delegate", this);
    const float now = engine::Time().realtimeSinceStartup();
    // _tm holds the time of the last step. Measuring real time keeps the step near one second
    // however often FixedUpdate is called.
    if (now - _tm < 1.0f) return;
    _tm = now;
    CountDownStep();
}

void Pet_Expedition::CountDownStep() {
    CORV_HOTFIX_HOOK(void, "__Pet_Expedition__CountDownStep_Void__Delegate", this);
    if (!_counting) return;
    // The step after the one that showed 0 ends the run: the server counts it done by then.
    if (_starTm < 0) {
        // Cleared together with sending, so that one run produces one request; the next steps
        // leave at the test above.
        _counting = false;
        SetText(ExpeditioningLab, "");
        CServicesPet::SendExpedition(2, 0, 0, 0, 0);
        return;
    }
    SetText(ExpeditioningLab, Text("Pet", "AddSpeeding") + UIUtility::get_time(uint32_t(_starTm)));
    // The value is shown first and lowered afterwards. From 2, three steps show 2, 1 and 0, and
    // the fourth finds -1 and closes the run.
    --_starTm;
}

// ---- speed-up allowance, speed-up, completion ----

int32_t Pet_Expedition::FreeSpeedCount(int32_t viplvl) {
    CORV_HOTFIX_HOOK(int32_t, "__Pet_Expedition__FreeSpeedCount_Int32_Int32__Delegate", nullptr, viplvl);
    // The constant is a list of "lowest level,highest level,count" entries divided by semicolons,
    // with both bounds included and the first match taken. For "0,5,1;6,12,3" level 6 gives 3, and
    // level 13 matches nothing and gives 0.
    const std::string* value = ExtConstant(83);
    if (!value) return 0;
    for (const std::string& entry : config::SplitKeep(*value, ';')) {
        const std::vector<std::string> f = config::SplitKeep(entry, ',');
        // Entries that do not have exactly three fields are ignored, among them an empty piece
        // behind a closing semicolon.
        if (f.size() != 3) continue;
        if (viplvl >= ExtensionMethods::ToInt(f[0]) && viplvl <= ExtensionMethods::ToInt(f[1]))
            return ExtensionMethods::ToInt(f[2]);
    }
    return 0;
}

void Pet_Expedition::SetAddSpeedLimit(int32_t mapId, int32_t cnt) {
    CORV_HOTFIX_HOOK(void, "__Pet_Expedition__SetAddSpeedLimit_Int32_Int32_Void__Delegate", this, mapId, cnt);
    const RoleInfo* role = Role();
    // A map without a record counts as not used yet. The loop does not stop at a match, so with
    // several records for one map the last one decides.
    int32_t used = 0;
    if (role)
        for (const IntIntPair& rec : role->PetExpeditionCnt)
            if (rec.Key == mapId) used = rec.Value;
    // What is left for this map: an allowance of 3 with 1 used leaves 2. The result may fall below
    // 0, so the label shows at least 0 and OnClickAddSpeed tests for less than 1.
    LeftCnt = cnt - used;
    // Free speed-ups are counted across maps, by the role's vip level and its own counter. A level
    // that grants 2 with 2 used leaves 0.
    LeftFreeCnt = FreeSpeedCount(role ? role->viplvl : 0) - (role ? role->PetExpeditionFreeCnt : 0);
    // Free speed-ups are offered first. The map's remaining count appears in the label only once
    // they are used up.
    if (LeftFreeCnt < 1) {
        SetText(LimitCnt, DebugTrace::Printf(Text("Pet", "AddSpeedLimit"), std::to_string(std::max(LeftCnt, 0))));
        SetText(AddSpeedLab, Text("Pet", "AddSpeed"));
    } else {
        SetText(LimitCnt, DebugTrace::Printf(Text("Pet", "AddSpeedFreeLimit"), std::to_string(LeftFreeCnt)));
        SetText(AddSpeedLab, Text("Pet", "AddFreeSpeed"));
    }
    // The button for completing at once appears from vip level 12 on, and never without a role.
    Show(VipCompleteBtn, role && role->viplvl > 11);
}

// Gives the minutes one speed-up takes off and their price. The first constant caps the minutes
// and the second is the price per minute. If they were 30 and 2, then 600 seconds left would give
// 10 minutes for 20, and 5000 seconds would give the full 30 for 60.
std::pair<int32_t, int32_t> Pet_Expedition::AddSpeedCost(int32_t secondsLeft) {
    using Result = std::pair<int32_t, int32_t>;
    CORV_HOTFIX_HOOK(Result, "__Pet_Expedition__AddSpeedCost_Int32_Int32__Delegate", nullptr, secondsLeft);
    const int32_t a = LoadConfigManager::GetCommonConstant(1822);
    const int32_t b = LoadConfigManager::GetCommonConstant(1823);
    if (secondsLeft < a * 60) {
        // A started minute counts as a whole one, so 601 seconds are 11 minutes. Rounding down
        // would leave a remainder under a minute with 0 minutes at no cost.
        const int32_t minutes = secondsLeft / 60 + (secondsLeft % 60 != 0 ? 1 : 0);
        return {minutes, b * minutes};
    }
    return {a, a * b};
}

void Pet_Expedition::OnClickAddSpeed() {
    CORV_HOTFIX_HOOK(void, "__Pet_Expedition__OnClickAddSpeed_Void__Delegate", this);
    // With no seconds left there is nothing to shorten, and the click passes without sound or
    // message.
    if (_starTm <= 0) return;
    // The map's allowance is tested whether or not a free speed-up is available, so it limits both
    // kinds.
    if (LeftCnt < 1) {
        Float(Text("Pet", "AddSpeedLimit2"));
        ClickSound();
        return;
    }
    ClickSound();
    // Minutes and cost are worked out at the click and travel with the dialog, so they do not
    // follow the countdown while it is open.
    const auto [minutes, cost] = AddSpeedCost(_starTm);
    const std::string title = DebugTrace::Printf(Text("Pet", LeftFreeCnt < 1 ? "AddSpeedTip" : "AddFreeSpeedTip"),
                                                 std::to_string(cost), std::to_string(minutes));
    ConfirmRunRequest(title, cost, 4, 1);
}

void Pet_Expedition::OnClickVipCompleteExpedition() {
    CORV_HOTFIX_HOOK(void, "__Pet_Expedition__OnClickVipCompleteExpedition_Void__Delegate", this);
    ClickSound();
    const std::string* value = ExtConstant(116);
    if (!value) {
        engine::LogError("CommonConstantExt表不存在116!");
        return;
    }
    // The constant lists one price per use, in order. With "0,50,100" a role that has used one
    // pays 50, and after three uses the list is exhausted and the limit message appears.
    const std::vector<std::string> prices = config::SplitKeep(*value, ',');
    const RoleInfo* role = Role();
    const int32_t used = role ? role->PetVipCompleteExpeditionCnt : 0;
    if (int32_t(prices.size()) <= used) return Float(Text("common", "buymax"));
    // The lower bound of 0 keeps a negative counter from turning into a huge index.
    const int32_t cost = ExtensionMethods::ToInt(prices[size_t(std::max(used, 0))]);
    // A price below 1 changes only the wording; the confirm dialog still comes first.
    const std::string title = cost < 1 ? Text("Pet", "BuyFreeVipCompleteExpedition")
                                       : DebugTrace::Printf(Text("Pet", "BuyVipCompleteExpedition"), std::to_string(cost));
    ConfirmRunRequest(title, cost, 5, 0);
}

void Pet_Expedition::ConfirmRunRequest(const std::string& title, int32_t cost, int32_t type, int32_t cnt) {
    CORV_HOTFIX_HOOK(void, "__Pet_Expedition__ConfirmRunRequest_String_Int32_Int32_Int32_Void__Delegate", this, title,
                     cost, type, cnt);
    // Nothing is sent yet. The closure carries the values of this click, and the page is tested
    // again when the player confirms, since it may be gone by then.
    Ref<Pet_Expedition> self(this);
    Confirm(title, [self, cost, type, cnt] {
        if (self) self->SendRunRequest(cost, type, cnt);
    });
}

void Pet_Expedition::SendRunRequest(int32_t cost, int32_t type, int32_t cnt) {
    CORV_HOTFIX_HOOK(void, "__Pet_Expedition__SendRunRequest_Int32_Int32_Int32_Void__Delegate", this, cost, type, cnt);
    // The checks run at the moment of confirming, because the balance and the run can both change
    // while the dialog is open.
    const RoleInfo* role = Role();
    if (!role) return;
    if (role->yb < cost) return Float(Text("shop", "nodiamond"));
    PetData* data = PetData::Get();
    const auto* record = data && SelectData ? data->GetExpeditionInfo(SelectData->EXPEDITION_ID) : nullptr;
    // The run ended while the dialog was open: nothing to send.
    if (!record) return;
    // The request names the run by the record's id, not by the expedition id used for the lookup.
    // The cost is not part of it and serves only for the check above.
    CServicesPet::SendExpedition(type, 0, 0, record->id(), cnt);
}

void Pet_Expedition::SetAddTipTog(bool flag) {
    CORV_HOTFIX_HOOK(void, "__Pet_Expedition__SetAddTipTog_Boolean_Void__Delegate", this, flag);
    // The flag lives in PetData and not in the page, so clearing the selection does not reset it.
    if (PetData* data = PetData::Get()) data->AddTipTog = flag;
}

// ---- pet chooser and sending ----

void Pet_Expedition::OnClickOpenBag() {
    CORV_HOTFIX_HOOK(void, "__Pet_Expedition__OnClickOpenBag_Void__Delegate", this);
    if (PetIsFight) return Float(Text("Pet", "PetIsBusy"));
    ClickSound();
    // The offer for the map and duration decides which pets may go, so without both there would be
    // nothing to list.
    if (SelectMapId < 1 || SelectTimeVal < 1) return Float(Text("Pet", "MustSelectFirst"));
    PetData* data = PetData::Get();
    if (RecIcon) {
        // The atlas is set before the sprite name, because the name is looked up within it.
        if (GUIManager* gui = GUIManager::Instance()) RecIcon->SetAtlas(gui->GetPreloadedAtlas("AllIcon_Atlas"));
        RecIcon->SetSpriteName(PetInfo::GetPetIcon(ReCommendPetId));
    }
    if (RecQualIcon) RecQualIcon->SetSpriteName(UIUtility::GetItemQualBgColorName(PetInfo::GetPetQual(ReCommendPetId)));
    // A recommended pet the player does not own is still shown, with icon and frame in grey.
    const bool owned = data && data->GetOwnPetInfo(ReCommendPetId);
    ExtensionMethods::SetGray(Ref<UIWidget>(RecIcon), !owned);
    ExtensionMethods::SetGray(Ref<UIWidget>(RecQualIcon), !owned);
    SetText(BagSelectPetName, Text("Pet", "NoSelectPet"));
    Show(BagObj, true);
    // The put button stays grey until OnClickSelectPet has accepted a pet.
    if (PutBtn) ExtensionMethods::SetBtnGrey(PutBtn, true);
    // Emptied first, so missing pet data or a missing offer gives an empty bag and not the pets of
    // the previous opening.
    _candidates.clear();
    if (data && SelectData) _candidates = data->GetShowPetItems(SelectData->PUT_PET_ID);
    Ref<Pet_Expedition> self(this);
    // All cells are visited, not just as many as there are candidates. With 3 candidates, cells 0
    // to 2 are filled and the rest lose their old item and click handler. Candidates beyond the
    // last cell are not shown.
    for (size_t i = 0; i < _bagItems.size(); ++i) {
        const Ref<GuiBagItem>& cell = _bagItems[i];
        if (!cell) continue;
        cell->SetSelect(false, "");
        if (i < _candidates.size()) {
            cell->SetBagItemValue(_candidates[i]);
            cell->SetOnClickAction(
                [self](GuiBagItem& c) {
                    if (self) self->OnClickSelectPet(c);
                },
                true);
        } else {
            cell->ResetBagItem(false);
            cell->SetOnClickAction(nullptr, false);
        }
    }
}

void Pet_Expedition::OnClickSelectPet(GuiBagItem& cell) {
    CORV_HOTFIX_HOOK(void, "__Pet_Expedition__OnClickSelectPet_GuiBagItem_Void__Delegate", this, &cell);
    ClickSound();
    PetData* data = PetData::Get();
    const BagItemPtr& item = cell.bagItem();
    const PlayerPetPtr pet = data && item ? data->GetPetInfoById(item->PetId) : nullptr;
    // A click on a cell without an item, or on a pet that can no longer be found, keeps the
    // earlier choice.
    if (!pet) return;
    // One pet at most is marked, so the other filled cells lose their mark before this one gets
    // it.
    for (const Ref<GuiBagItem>& other : _bagItems)
        if (other && other.get() != &cell && other->bagItem()) other->SetSelect(false, "");
    cell.SetSelect(true, "");
    // This is the id OnClickExpedition will send; OnClickPutOn only changes what the page shows.
    SelectPetId = pet->Id;
    SetText(BagSelectPetName, pet->GetPetName());
    if (PutBtn) ExtensionMethods::SetBtnGrey(PutBtn, false);
}

void Pet_Expedition::OnClickPutOn() {
    CORV_HOTFIX_HOOK(void, "__Pet_Expedition__OnClickPutOn_Void__Delegate", this);
    // Covers both empty values: -1 from ClearSelect and 0 from RefreshSelect.
    if (SelectPetId <= 0) return;
    PetData* data = PetData::Get();
    const PlayerPetPtr pet = data ? data->GetPetInfoById(SelectPetId) : nullptr;
    // Only the slot changes: the pet's icon takes the place of the plus button. The server hears
    // of the pet in OnClickExpedition.
    Show(SelectPetIcon, true);
    if (pet && SelectPetIcon) SelectPetIcon->SetSpriteName(pet->GetPetIcon());
    Show(PlusBtn, false);
    Show(BagObj, false);
}

void Pet_Expedition::OnClickCloseBag() {
    CORV_HOTFIX_HOOK(void, "__Pet_Expedition__OnClickCloseBag_Void__Delegate", this);
    Show(BagObj, false);
    ClickSound();
}

void Pet_Expedition::OnClickExpedition() {
    CORV_HOTFIX_HOOK(void, "__Pet_Expedition__OnClickExpedition_Void__Delegate", this);
    // The tests go from the choices through the level to the costs, and the first one that fails
    // ends the click, so the player sees one message at a time.
    if (SelectPetId < 1) {
        Float(Text("Pet", "NoSelectPet"));
        return ClickSound();
    }
    if (!SelectData) {
        Float(Text("Pet", "NoSelectMap"));
        return ClickSound();
    }
    const RoleInfo* role = Role();
    if (!role) return;
    // The limit comes from the world map table, while the state text in InitMapPop reads the map
    // table. A negative MIN_LEVEL or a map without a row sets no limit.
    const auto* worldMaps = LoadConfigManager::WorldMapContainer;
    if (const T_base_worldmap* wm = worldMaps ? worldMaps->dict.Get(SelectData->MAP_ID) : nullptr)
        if (wm->MIN_LEVEL >= 0 && int64_t(role->level) < wm->MIN_LEVEL) return Float(Text("Pet", "MapLevelNoEncough"));
    // The costs are tested one by one, so that the message tells which of them is short. They are
    // read from the role at the click, not from the button's grey state.
    if (!CostItemCan) return Float(Text("common", "NoEngoughItem"));
    if (role->yb < SelectData->COST_DIAMOND) return Float(Text("PadCompose", "nodiamond"));
    if (role->bndyb < SelectData->COST_BIND_DIAMOND) return Float(Text("copybattle", "nomoney"));
    if (role->gold < SelectData->COST_MONEY) return Float(Text("PadCompose", "NoEnoughGold"));
    // The page keeps its state after sending and does not switch to the running view by itself.
    CServicesPet::SendExpedition(1, SelectData->EXPEDITION_ID, SelectPetId, 0, 0);
    ClickSound();
}
