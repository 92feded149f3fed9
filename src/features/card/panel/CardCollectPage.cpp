/*
 * Fills a card collection page: group tabs, a pooled grid of entry cells and a detail area with
 * the selected entry's task text and rewards. InitTabs sorts the table rows into _tujian by TYPE;
 * a tab change sets _curSelectTog, clears the selection and refills the grid, which selects its
 * first cell and so updates the detail area. Object names carry data: a tab is named by its group
 * key and a cell by its row index, and both are parsed back later. Style() supplies what differs
 * between pages. Tabs have to be built before the grid, and the grid before the detail area.
 */
#include "features/card/panel/CardCollectPage.h"

#include <string>

#include "common/ExtensionMethods.h"
#include "common/Extensions.h"
#include "common/GameTexts.h"
#include "common/TimerManager.h"
#include "common/UtilityTools.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_game_task.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_modelshow.h"
#include "config/tables/T_base_tujian_show.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/card/Pad_CardData.h"
#include "features/card/panel/Pad_Card.h"
#include "features/role/RoleInfo.h"
#include "features/task/CServicesTask.h"
#include "features/task/MissionData.h"
#include "features/task/PlayerTaskData.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "items/GuiBagItem.h"
#include "ui/GuiModelBag.h"
#include "ui/PadDataManager.h"
#include "ui/UIToolTipManager.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIScrollView.h"
#include "uikit/UISprite.h"
#include "uikit/UITools.h"
#include "uikit/UIToggle.h"
#include "world/effects/audio/AudioManager.h"
#include "world/entity/PlayerManager.h"

using engine::Ref;

CORV_TYPE(CardCollectPage, engine::Behaviour);

namespace {

Pad_CardData* Data() { return PadDataManager::Get<Pad_CardData>("CardData"); }

engine::Color Rgba(const uint8_t (&c)[4]) { return {c[0] / 255.0f, c[1] / 255.0f, c[2] / 255.0f, c[3] / 255.0f}; }

template <class T>
Ref<T> ChildComp(const Ref<engine::GameObject>& go, std::string_view name) {
    Ref<engine::GameObject> c = go ? Extensions::FindChildByName(go, name) : Ref<engine::GameObject>();
    return c ? c->GetComponent<T>() : Ref<T>();
}

// The first label under go (the object's own included).
Ref<UILabel> FirstLabel(const Ref<engine::GameObject>& go) {
    return go ? go->GetComponentInChildren<UILabel>(true) : Ref<UILabel>();
}

// Gives 0 while there is no role, so a page that filters by level then drops the rows whose
// TYPE_LEVEL is above 0.
int32_t RoleLevel() {
    const RoleInfo* role = PlayerManager::characterInfo;
    return role ? int32_t(role->level) : 0;
}

// An object's name as an int (-1 when it is not one).
int32_t NameIndex(const engine::GameObject& go) {
    try {
        size_t used = 0;
        const int v = std::stoi(go.name(), &used);
        // stoi stops at the first character that is no digit: for "3x" used is 1 but the size is
        // 2, so the name is refused rather than read as 3.
        return used == go.name().size() ? v : -1;
    } catch (const std::exception&) {
        // stoi throws for empty or non-numeric text and for values outside int; callers treat a
        // negative result as no index.
        return -1;
    }
}

// Keys of the one-shot timers, one per page and purpose (a later start replaces the earlier).
constexpr char kScrollKey = 0, kCloseKey = 0;

}  // namespace

// ---- cell ----

CardCollectCell::CardCollectCell(Ref<engine::GameObject> go, Ref<CardCollectPage> page)
    : Item(go ? go->GetComponent<GuiBagItem>() : Ref<GuiBagItem>()),
      Plus(go ? Extensions::FindChildByName(go, "plus") : Ref<engine::GameObject>()),
      Grid(ChildComp<UIGrid>(go, "grid")),
      page_(page) {
    // Stars keeps the order of the grid's children, because UpdateStars lights them by position
    // from the left end of this list.
    if (Grid)
        for (engine::Transform* t : Grid->transform()->children())
            if (Ref<UISprite> s = t->gameObject()->GetComponent<UISprite>()) Stars.push_back(s);
    if (Plus) {
        Ref<GuiBagItem> item = Item;
        // The listener holds the page and the item, not this cell, and asks for the item's index
        // at click time, so it follows whatever index SetInfo gave last.
        UIEventListener::Get(Plus)->onClick = [page, item](Ref<engine::GameObject>) {
            if (page && item) page->OnClickPlus(item->Index());
        };
    }
}

// Callers read null as "no task left": the cell then shows the finished stars and no plus, and the
// page shows its success mark.
PlayerTaskData* CardCollectPage::CurrentTask(const T_base_tujian_show& row) {
    CORV_HOTFIX_HOOK(PlayerTaskData*, "__CardCollectPage__CurrentTask_Object_Object__Delegate", nullptr, &row);
    return MissionData::Instance().GetTujianTask(row.ID);
}

// Rebinds a pooled cell to another row. Config and Index are stored even without an Item, but
// nothing is drawn in that case.
void CardCollectCell::SetInfo(const T_base_tujian_show* row, int32_t index) {
    CORV_HOTFIX_HOOK(void, "__CardCollectCell__SetInfo_Object_Int32_Void__Delegate", this, row, index);
    Config = row;
    Index = index;
    if (!Item) return;
    Item->SetIndex(index);
    Item->SetIntValue(row ? row->ITEMID : 0);
    Item->SetCountLabel("");
    Ref<CardCollectPage> page = page_;
    Item->SetOnClickAction(
        [page](GuiBagItem& cell) {
            if (page) page->SelectCell(cell);
        },
        true);
    // SelectCell parses this name to find the row, so it has to equal the position in the current
    // group's list.
    Item->gameObject()->SetName(std::to_string(index));
    const auto* table = LoadConfigManager::TujianShowContainer;
    const std::vector<int32_t>* tasks = row && table ? table->GetTasks(row->ID) : nullptr;
    Tasks = tasks ? *tasks : std::vector<int32_t>();
    // One star per task, so a chain of 3 shows the first three. This has to come before
    // UpdateState, since UpdateStars skips inactive stars and would leave newly shown ones
    // unpainted.
    for (size_t i = 0; i < Stars.size(); ++i)
        if (Stars[i]) Stars[i]->gameObject()->SetActive(i < Tasks.size());
    if (Grid) Grid->Reposition();
    UpdateState();
    // The star row's parent is the star area.
    if (Grid)
        if (Ref<engine::Transform> area = Grid->transform()->parent()) area->gameObject()->SetActive(Tasks.size() > 1);
}

// Derives stars, plus and greying from the entry's current task. For Tasks 101, 102, 103: with 101
// current k is 0 and the icon is grey; with 102 k is 1, the icon is coloured and _starNum is 0;
// with 103 _starNum is 1. If the current task is not in Tasks, the stars keep their last look.
void CardCollectCell::UpdateState() {
    CORV_HOTFIX_HOOK(void, "__CardCollectCell__UpdateState_Void__Delegate", this);
    if (!Config) return;
    const PlayerTaskData* task = CardCollectPage::CurrentTask(*Config);
    _starNum = CardCollectPage::kFinished;
    int32_t k = -1;
    if (task) {
        for (size_t i = 0; i < Tasks.size(); ++i) {
            if (Tasks[i] != task->TaskID) continue;
            k = int32_t(i);
            _starNum = k - 1;
            UpdateStars(_starNum);
        }
        // SubmitState 1 is the same condition OnClickPlus tests before it sends, so the button
        // shows just when a click can submit.
        if (Plus) Plus->SetActive(task->SubmitState == 1);
    } else {
        if (Plus) Plus->SetActive(false);
        UpdateStars(CardCollectPage::kFinished);
    }
    // Grey while the first task of a chain is current; a one-task chain while its task is.
    const bool grey = task && (Tasks.size() > 1 ? k == 0 : true);
    if (Item && Item->IconSprite) ExtensionMethods::SetGray(Ref<UIWidget>(Item->IconSprite), grey);
}

void CardCollectCell::UpdateStars(int32_t n) {
    CORV_HOTFIX_HOOK(void, "__CardCollectCell__UpdateStars_Int32_Void__Delegate", this, n);
    for (size_t i = 0; i < Stars.size(); ++i)
        if (Stars[i] && Stars[i]->gameObject()->activeSelf())
            Stars[i]->SetSpriteName(int32_t(i) < n ? CardCollectPage::kStarOn : CardCollectPage::kStarOff);
}

// SelectCell moves the page's single SelectBg object under the chosen item, so finding it below
// this item means this cell is the selected one.
bool CardCollectCell::HoldsSelection() const {
    CORV_HOTFIX_HOOK(bool, "__CardCollectCell__HoldsSelection_Boolean__Delegate", this);
    return Item && Extensions::FindChildByName(Item->gameObject(), "SelectBg");
}

void CardCollectCell::OnClickPlus() {
    CORV_HOTFIX_HOOK(void, "__CardCollectCell__OnClickPlus_Void__Delegate", this);
    if (!Item || !Config) return;
    // Selects the cell first, through the same action as a click on it, so the detail area shows
    // the entry being submitted. An already selected cell skips this.
    if (!HoldsSelection() && Item->ActionOnClick) Item->ActionOnClick(*Item);
    // The task is looked up again at click time instead of being kept from UpdateState, so a task
    // that has changed since the last refresh is not submitted by its old id.
    const PlayerTaskData* task = CardCollectPage::CurrentTask(*Config);
    if (task && task->SubmitState == 1) CServicesTask::SendSubmitTask(task->TaskID);
}

// ---- page ----

void CardCollectPage::Awake() {
    CORV_HOTFIX_HOOK(void, "__CardCollectPage__Awake_Void__Delegate", this);
    const CardPageStyle& s = Style();
    // The colours are set before InitTabs runs below, because switching on the first tab can lead
    // to PaintTab, which reads them.
    _onCol = Rgba(s.on);
    _offCol = Rgba(s.off);
    _onEffectCol = Rgba(s.onEffect);
    InitLanguage();
    if (s.dropDown && TogMask) {
        Ref<engine::GameObject> panel = TogPanel;
        UIEventListener::Get(TogMask)->onClick = [panel](Ref<engine::GameObject>) {
            if (panel) panel->SetActive(false);
        };
    }
    if (s.tabsOnce) InitTabs();
}

void CardCollectPage::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__CardCollectPage__InitLanguage_Void__Delegate", this);
    if (LockLab) LockLab->SetText(common::GameTexts::Language("card_mon", "lockcond"));
    if (GoBtnLab) GoBtnLab->SetText(common::GameTexts::Language("card_col", "gonow"));
}

void CardCollectPage::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__CardCollectPage__OnEnable_Void__Delegate", this);
    // Pages without tabsOnce rebuild their groups at each enable, so rows that a higher role level
    // opens can appear. UpdateGrid then needs the groups, and UpdateUpTogRed the dot list, that
    // InitTabs leaves behind.
    if (!Style().tabsOnce) InitTabs();
    UpdateGrid();
    UpdateLeftData(false);
    UpdateUpTogRed();
}

void CardCollectPage::InitTabs() {
    CORV_HOTFIX_HOOK(void, "__CardCollectPage__InitTabs_Void__Delegate", this);
    const CardPageStyle& s = Style();
    _tujian.Clear();
    Pad_CardData* data = Data();
    if (data) {
        const int32_t level = RoleLevel();
        for (const T_base_tujian_show* row : data->GetTujianDataByPage(s.page)) {
            if (!row || (s.filterByLevel && row->TYPE_LEVEL > level)) continue;
            _tujian.GetOrAdd(row->TYPE).push_back(row);
        }
    }
    const std::vector<int32_t> keys = _tujian.Keys();
    // Tabs are pooled: missing ones are cloned here, and surplus ones are hidden further down.
    // With 4 tabs and 3 groups the last tab goes inactive and none is destroyed.
    while (_upTogList.size() < keys.size() && tempTog && TogGrid) {
        Ref<engine::GameObject> go = UITools::AddChild(TogGrid->gameObject(), tempTog);
        Ref<UIToggle> tog = go ? go->GetComponent<UIToggle>() : Ref<UIToggle>();
        // Without this exit a clone that has no UIToggle would never enlarge the list, and the
        // loop would not end.
        if (!tog) break;
        _upTogList.push_back(tog);
    }
    _upTogRed.clear();
    for (size_t i = 0; i < _upTogList.size(); ++i) {
        const Ref<UIToggle>& tog = _upTogList[i];
        if (!tog) continue;
        Ref<engine::GameObject> go = tog->gameObject();
        if (i >= keys.size()) {
            go->SetActive(false);
            continue;
        }
        go->SetActive(true);
        // OnChangeTog reads the group key back from this name, so the name must stay a plain
        // number.
        go->SetName(std::to_string(keys[i]));
        if (Ref<UILabel> lab = FirstLabel(go))
            lab->SetText(common::GameTexts::Language(s.tabGroup, s.tabPrefix + std::to_string(keys[i])));
        // Added even when the child is not found, so that slot i still belongs to tab i when
        // UpdateUpTogRed matches flags by position.
        _upTogRed.push_back(Extensions::FindChildByName(go, "red"));
    }
    // A page that rebuilds at each enable jumps to the first tab only on its first opening; later
    // enables keep the tab the player had chosen.
    const bool switchFirst = s.tabsOnce || _firstOpenPage;
    _firstOpenPage = false;
    if (switchFirst && !keys.empty() && !_upTogList.empty() && _upTogList[0]) {
        // Stored directly too, so CurRows finds a group even if the toggle was already on and
        // reports no change.
        _curSelectTog = keys[0];
        if (s.dropDown && TogName)
            if (Ref<UILabel> lab = FirstLabel(_upTogList[0]->gameObject())) TogName->SetText(lab->text());
        _upTogList[0]->Set(true, true);
    }
    if (!s.tabsOnce && TogGrid) TogGrid->Reposition();
}

// Null when the selected group has no rows. The result points into _tujian, which InitTabs clears,
// so it must not be kept across a rebuild.
const CardCollectPage::Rows* CardCollectPage::CurRows() const {
    CORV_HOTFIX_HOOK(const CardCollectPage::Rows*, "__CardCollectPage__CurRows_List__Delegate", this);
    return _tujian.Find(_curSelectTog);
}

void CardCollectPage::UpdateGrid() {
    CORV_HOTFIX_HOOK(void, "__CardCollectPage__UpdateGrid_Void__Delegate", this);
    const Rows* rows = CurRows();
    if (!rows) return;
    // Cells are pooled like the tabs: going from 5 rows to 3 hides cells 3 and 4 and keeps them
    // for a larger group.
    while (_cellList.size() < rows->size() && tempCell && CellGrid) {
        Ref<engine::GameObject> go = UITools::AddChild(CellGrid->gameObject(), tempCell);
        if (!go) break;
        _cellList.push_back(std::make_unique<CardCollectCell>(go, Ref<CardCollectPage>(this)));
    }
    bool noneSelected = _curSelectTujian == nullptr;
    for (size_t i = 0; i < _cellList.size(); ++i) {
        CardCollectCell& cell = *_cellList[i];
        const bool shown = i < rows->size();
        if (cell.Item) cell.Item->gameObject()->SetActive(shown);
        if (!shown) continue;
        cell.SetInfo((*rows)[i], int32_t(i));
        // Runs after SetInfo, because SelectCell finds the row through the name set there. The
        // flag drops after the first shown cell, so at most that one is selected automatically.
        if (noneSelected && cell.Item) SelectCell(*cell.Item);
        noneSelected = false;
    }
    if (CellGrid) CellGrid->Reposition();
    ResetScrollLater();
}

void CardCollectPage::ResetScrollLater() {
    CORV_HOTFIX_HOOK(void, "__CardCollectPage__ResetScrollLater_Void__Delegate", this);
    Ref<UIScrollView> sv = CellSV;
    // The timer captures the view, not the page, and tests it when it fires, since the view may be
    // gone by then.
    TimerManager::Main().doOnce(100, common::Action(this, &kScrollKey, [sv] {
                                    if (sv) sv->ResetPosition();
                                }));
}

void CardCollectPage::CloseDropDownLater() {
    CORV_HOTFIX_HOOK(void, "__CardCollectPage__CloseDropDownLater_Void__Delegate", this);
    Ref<engine::GameObject> panel = TogPanel;
    // Both keys hold 0 and are told apart by address, so closing the panel and resetting the
    // scroll do not replace each other's timer.
    TimerManager::Main().doOnce(100, common::Action(this, &kCloseKey, [panel] {
                                    if (panel) panel->SetActive(false);
                                }));
}

void CardCollectPage::SelectCell(GuiBagItem& item) {
    CORV_HOTFIX_HOOK(void, "__CardCollectPage__SelectCell_GuiBagItem_Void__Delegate", this, &item);
    const int32_t index = NameIndex(*item.gameObject());
    const Rows* rows = CurRows();
    // Stops a name that is no number (-1) and an index left over from a longer group.
    if (!rows || index < 0 || size_t(index) >= rows->size()) return;
    const T_base_tujian_show* row = (*rows)[size_t(index)];
    // Compares table rows, not indexes, as index 0 of another tab is a different entry. Clicking
    // the selected cell again refreshes only the task area, not the header or the highlight.
    const bool change = row != _curSelectTujian;
    if (change) {
        _curSelectTujian = row;
        if (SelectBg) {
            SelectBg->transform()->SetParent(item.transform(), false);
            SelectBg->transform()->SetLocalPosition({0, 0, 0});
        }
        if (size_t(index) < _cellList.size()) OnSelected(*_cellList[size_t(index)]);
    }
    UpdateLeftData(change);
}

// Empty here; SelectCell calls it only when the selection changes, after the highlight has moved
// and before the detail area is updated.
void CardCollectPage::OnSelected(const CardCollectCell& arg0) {
    CORV_HOTFIX_HOOK(void, "__CardCollectPage__OnSelected_CardCollectCell_Void__Delegate", this, &arg0);
}

void CardCollectPage::UpdateHeader(const T_base_tujian_show& row) {
    CORV_HOTFIX_HOOK(void, "__CardCollectPage__UpdateHeader_Object_Void__Delegate", this, &row);
    if (Name) Name->SetText(common::GameTexts::Language("ItemName", std::to_string(row.ITEMID)));
}

void CardCollectPage::ShowNuiModel(const T_base_tujian_show& row) {
    CORV_HOTFIX_HOOK(void, "__CardCollectPage__ShowNuiModel_Object_Void__Delegate", this, &row);
    const auto* shows = LoadConfigManager::ModelShowContainer;
    const T_base_modelshow* model = shows ? shows->GetModelShow(row.MODELID) : nullptr;
    if (model && Model) Model->SpawnNuiModel(*model, 0, GuiModelBag::Action());
}

// Empty here; it is the last step of UpdateLeftData, gets null when the entry has no current task,
// and is not reached when the task row is missing.
void CardCollectPage::AfterTaskArea(const PlayerTaskData* arg0) {
    CORV_HOTFIX_HOOK(void, "__CardCollectPage__AfterTaskArea_Object_Void__Delegate", this, arg0);
}

// Redraws the detail area for the selected entry. The header depends on the row alone, so it is
// written only when the selection changed; the task part is redrawn each time.
void CardCollectPage::UpdateLeftData(bool change) {
    CORV_HOTFIX_HOOK(void, "__CardCollectPage__UpdateLeftData_Boolean_Void__Delegate", this, change);
    if (!_curSelectTujian) return;
    if (change) UpdateHeader(*_curSelectTujian);
    int32_t taskId = 0;
    PlayerTaskData* task = MissionData::Instance().GetTujianTask(_curSelectTujian->ID, taskId);
    if (!task) {
        const auto* table = LoadConfigManager::TujianShowContainer;
        const std::vector<int32_t>* chain = table ? table->GetTasks(_curSelectTujian->ID) : nullptr;
        // With no current task the last one of the chain stands in, so a finished chain 101, 102,
        // 103 still shows the text and rewards of 103. An empty chain gives 0.
        taskId = chain && !chain->empty() ? chain->back() : 0;
    }
    const auto* tasks = LoadConfigManager::GameTaskContainer;
    const T_base_game_task* config = tasks ? tasks->dict.Get(taskId) : nullptr;
    if (!config) {
        engine::LogErrorF("card page: no game task row {} for collection entry {}", taskId, _curSelectTujian->ID);
        return;
    }
    if (tempBagItem) UtilityTools::AddRewardToGrid(tempBagItem, config->REWARD_INFO, RwdGrid, true, false, "", false);
    if (SucTex) SucTex->SetActive(task == nullptr);
    if (TaskDes) TaskDes->SetText(MissionData::GetTujianTaskDesc(config, task));
    AfterTaskArea(task);
}

// Refreshes cells and detail area in place after a task change: no rows are rebound, so the
// selection and scroll position stay. Tab dots are not part of it; UpdateUpTogRed sets those.
void CardCollectPage::UpdateData() {
    CORV_HOTFIX_HOOK(void, "__CardCollectPage__UpdateData_Void__Delegate", this);
    for (const auto& cell : _cellList)
        if (cell->Config) cell->UpdateState();
    UpdateLeftData(false);
}

void CardCollectPage::UpdateUpTogRed() {
    CORV_HOTFIX_HOOK(void, "__CardCollectPage__UpdateUpTogRed_Void__Delegate", this);
    Pad_CardData* data = Data();
    const std::optional<std::vector<bool>> red = data ? data->GetTypeRed(Style().page) : std::nullopt;
    const std::vector<bool> flags = red ? *red : std::vector<bool>();
    bool any = false;
    // Flags belong to tabs by position, so 3 tabs need at least 3 flags. Otherwise the tab dots
    // stay as they were, any stays false and the drop-down's own dot goes off.
    if (!flags.empty() && flags.size() >= _upTogRed.size()) {
        for (size_t i = 0; i < _upTogRed.size(); ++i) {
            if (_upTogRed[i]) _upTogRed[i]->SetActive(flags[i]);
            any = any || flags[i];
        }
    }
    if (Style().dropDown && MapTogRed) MapTogRed->SetActive(any);
}

void CardCollectPage::PaintTab(UIToggle& tog, bool on) {
    CORV_HOTFIX_HOOK(void, "__CardCollectPage__PaintTab_Object_Boolean_Void__Delegate", this, &tog, on);
    Ref<UILabel> lab = FirstLabel(tog.gameObject());
    if (!lab) return;
    lab->SetColor(on ? _onCol : _offCol);
    // Pages without an outline style change only the text colour and leave the label's effect as
    // it was set up.
    if (!Style().onOutline) return;
    lab->SetEffectStyle(on ? UILabel::Effect::Outline : UILabel::Effect::None);
    if (on) lab->SetEffectColor(_onEffectCol);
}

void CardCollectPage::OnChangeTog() {
    CORV_HOTFIX_HOOK(void, "__CardCollectPage__OnChangeTog_Void__Delegate", this);
    const CardPageStyle& s = Style();
    UIToggle* fired = UIToggle::current;
    // A switch can notify for the tab going off as well as the one going on; only the latter
    // passes, so the grid is refilled once. Toggles of other groups are ignored.
    if (!fired || !fired->value() || fired->group != s.toggleGroup) return;
    for (const Ref<UIToggle>& tog : _upTogList) {
        if (!tog || !tog->gameObject()->activeSelf()) continue;
        const bool on = tog->value();
        PaintTab(*tog, on);
        if (!on) continue;
        if (s.dropDown && TogName)
            if (Ref<UILabel> lab = FirstLabel(tog->gameObject())) TogName->SetText(lab->text());
        const int32_t key = NameIndex(*tog->gameObject());
        if (key >= 0) _curSelectTog = key;
    }
    // Must be cleared before UpdateGrid, which selects the first cell only when nothing is
    // selected; otherwise the detail area would keep an entry of the previous tab.
    _curSelectTujian = nullptr;
    UpdateGrid();
    if (s.dropDown) {
        // The first change only uses up the flag and leaves the panel as it is; from the second
        // on, picking a tab also closes the drop-down.
        if (_firstOpen)
            _firstOpen = false;
        else
            CloseDropDownLater();
    }
    if (s.clickOnTab) PlayClick();
}

void CardCollectPage::OnClickTog() {
    CORV_HOTFIX_HOOK(void, "__CardCollectPage__OnClickTog_Void__Delegate", this);
    if (TogPanel) TogPanel->SetActive(!TogPanel->activeSelf());
    PlayClick();
}

void CardCollectPage::ShowItemTip() {
    CORV_HOTFIX_HOOK(void, "__CardCollectPage__ShowItemTip_Void__Delegate", this);
    if (!_curSelectTujian) return;
    // A temporary item built from the entry's ITEMID just to feed the tip, so the player need not
    // own it. An id without an item configuration shows no tip.
    BagItemPtr item = BagItem::Create(BagItemType::Generic, _curSelectTujian->ITEMID);
    if (item && item->ItemConfig)
        if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->ShowTip(item, true);
}

void CardCollectPage::OnClickPlus(int32_t index) {
    CORV_HOTFIX_HOOK(void, "__CardCollectPage__OnClickPlus_Int32_Void__Delegate", this, index);
    // The index comes from the clicked item and is checked against the pool, since it is used
    // directly as a position in _cellList.
    if (index >= 0 && size_t(index) < _cellList.size()) _cellList[size_t(index)]->OnClickPlus();
}

void CardCollectPage::PlayClick() const {
    CORV_HOTFIX_HOOK(void, "__CardCollectPage__PlayClick_Void__Delegate", this);
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayUIJMTY1();
}
