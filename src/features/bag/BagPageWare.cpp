// The warehouse half of the bag page: the server's warehouse copy as a grid, moves between bag
// and warehouse, take-all, tidy and the purchase of cells.
#include <cstdlib>
#include <string>

#include "common/CorvEventFrame/PostUi.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "features/bag/BagPacks.h"
#include "features/bag/BagPage.h"
#include "features/bag/CServicesBackPack.h"
#include "features/bag/ItemData.h"
#include "features/bag/UIToolWareHouse.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "world/effects/audio/AudioManager.h"
#include "world/entity/PlayerManager.h"

namespace {

constexpr uint16_t kShowBagModel = 39093;  // GuiManagerEvents.ShowBagModel

// Zero without a player record, so RefreshStoreItem then finds no open cell and locks the cells
// instead of reading a null role.
int32_t StorageSize() { return PlayerManager::characterInfo ? PlayerManager::characterInfo->StorageSize : 0; }

void ClickSound() {
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayUIJMTY1();
}

void PostShowBagModel(bool show) {
    PostUi(kShowBagModel, show);
}

// A null reference counts as not shown. The object and its parents must all be active.
bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeInHierarchy() && go->activeSelf(); }

// Linear search that skips null entries and returns the first match, or null when the cell is
// empty. ItemIndex counts from 1 here while cell numbers count from 0, so callers pass the cell
// number plus one: cell 12 looks for ItemIndex 13.
BagItemPtr FindByItemIndex(int32_t index) {
    for (const BagItemPtr& e : ItemData::Instance().StorageList())
        if (e && e->ItemIndex == index) return e;
    return nullptr;
}

}  // namespace

bool BagPage::IsStoreHouseShown() const {
    CORV_HOTFIX_HOOK(bool, "__BagPage__IsStoreHouseShown_Boolean__Delegate", this);
    return Shown(LeftStoreHousePage);
}

// Works as a toggle. A click while the warehouse is hidden swaps the left panels and posts false;
// a click while it is shown goes back through ResetPage and posts true. The list is requested in
// both cases, before the panels change.
void BagPage::OnClickOpenStorehouse() {
    CORV_HOTFIX_HOOK(void, "__BagPage__OnClickOpenStorehouse_Void__Delegate", this);
    GetStoreHouseList();
    if (emptybg) emptybg->gameObject()->SetActive(false);
    bool flag;
    // Must be asked before the SetActive calls below, because they change the answer.
    if (IsStoreHouseShown()) {
        ResetPage();
        flag = true;
    } else {
        if (LeftTitleLabel) LeftTitleLabel->SetText(UIUtility::GetBagPadStr("Storehouse"));
        if (LeftEquipPage) LeftEquipPage->SetActive(false);
        if (LeftStoreHousePage) LeftStoreHousePage->SetActive(true);
        if (LeftSalePage) LeftSalePage->SetActive(false);
        if (LeftBg) LeftBg->SetActive(true);
        if (ComptTitle) ComptTitle->SetActive(false);
        flag = false;
    }
    PostShowBagModel(flag);
    ClickSound();
}

// Without the window the click ends with a log line and no sound.
void BagPage::OnClickOpenLuckyWareHouse() {
    CORV_HOTFIX_HOOK(void, "__BagPage__OnClickOpenLuckyWareHouse_Void__Delegate", this);
    if (!LuckyWareHouse) {
        engine::LogError("bag page: no lucky store window in the template, nothing opened");
        return;
    }
    LuckyWareHouse->ShowStore();
    ClickSound();
}

void BagPage::GetStoreHouseList() {
    CORV_HOTFIX_HOOK(void, "__BagPage__GetStoreHouseList_Void__Delegate", this);
    CServicesBackPack::SendStorageGetBackPackList();
}

// The count is stored before the refresh, since RefreshStoreItem writes it into the label. With
// the warehouse hidden the refresh returns at once, but the stored count is still up to date for
// the next opening.
void BagPage::SetStoreHouseTileList(const std::vector<BagItemPtr>& list) {
    CORV_HOTFIX_HOOK(void, "__BagPage__SetStoreHouseTileList_List_Void__Delegate", this, &list);
    ItemData::Instance().WareHouseCurNum = int32_t(ItemData::Instance().StorageList().size());
    RefreshStoreItem();
}

// Cells are reused for different numbers while scrolling, so the lock and the click action of the
// former use have to be replaced along with the item.
void BagPage::ShowStoreCell(GuiBagItem& cell, const BagItemPtr& item) {
    CORV_HOTFIX_HOOK(void, "__BagPage__ShowStoreCell_GuiBagItem_BagItem_Void__Delegate", this, &cell, item);
    cell.SetBagItemValue(item);
    cell.SetLock(false);
    cell.SetOnClickAction([this](GuiBagItem& g) { OnClickStoreItem(g); }, true);
}

// The item goes first, then the lock is shown, and the tap now leads to buying cells instead of
// taking an item out.
void BagPage::LockStoreCell(GuiBagItem& cell) {
    CORV_HOTFIX_HOOK(void, "__BagPage__LockStoreCell_GuiBagItem_Void__Delegate", this, &cell);
    cell.ResetBagItem(false);
    cell.SetLock(true);
    cell.SetOnClickAction([this](GuiBagItem& g) { OnClickStoragUnLock(g); }, true);
}

// Redraws the existing cells from the storage list without moving the scroll position. Each cell's
// number comes from StoreHouseIndexDic, filled by OnUpdateStoreHouseItem; a cell the list has not
// placed yet uses its own position. With 30 open cells, a cell mapped to 12 shows the item with
// ItemIndex 13, and one mapped to 30 is locked.
void BagPage::RefreshStoreItem() {
    CORV_HOTFIX_HOOK(void, "__BagPage__RefreshStoreItem_Void__Delegate", this);
    if (!IsStoreHouseShown()) return;
    SetStoreHouseCount();
    const int32_t size = StorageSize();
    for (size_t k = 0; k < _leftBagItems.size(); ++k) {
        GuiBagItem* cell = _leftBagItems[k].get();
        if (!cell) continue;
        auto it = StoreHouseIndexDic.find(int32_t(k));
        const int32_t a = it != StoreHouseIndexDic.end() ? it->second : int32_t(k);
        if (a < size) {
            if (BagItemPtr item = FindByItemIndex(a + 1)) {
                ShowStoreCell(*cell, item);
            } else {
                cell->ResetBagItem(false);
                cell->SetLock(false);
            }
        } else {
            LockStoreCell(*cell);
        }
        // OnClickStoragUnLock offers a purchase only for a cell whose item has this mark, so it is
        // set after the locked branch too.
        if (cell->bagItem()) cell->bagItem()->posType = PositionType::StoreHouse;
    }
}

// Called for one reused cell object when it takes a new place in the scroll list: wrapIndex is the
// object, realIndex the place it now stands for.
void BagPage::OnUpdateStoreHouseItem(engine::Ref<engine::GameObject> go, int wrapIndex, int realIndex) {
    CORV_HOTFIX_HOOK(void, "__BagPage__OnUpdateStoreHouseItem_GameObject_Int32_Int32_Void__Delegate", this, go,
                     wrapIndex, realIndex);
    if (!go) return;
    const int32_t i = std::abs(realIndex);
    // The name is data, not decoration: OnClickStoragUnLock parses it back into the cell number,
    // so it has to stay a plain decimal number.
    go->SetName(std::to_string(i));
    // RefreshStoreItem and OnAddItemToWareHouse use this entry to learn which number the cell
    // currently shows.
    StoreHouseIndexDic[wrapIndex] = realIndex;
    engine::Ref<GuiBagItem> cell = go->GetComponent<GuiBagItem>();
    if (!cell) return;
    // The cell shows the item whose number it has, as the full refresh does, so a list with
    // gaps reads the same while scrolling.
    if (BagItemPtr item = i < StorageSize() ? FindByItemIndex(i + 1) : nullptr) {
        ShowStoreCell(*cell, item);
    } else {
        cell->ResetBagItem(false);
        if (realIndex >= StorageSize()) {
            LockStoreCell(*cell);
        } else {
            cell->SetLock(false);
        }
    }
    if (cell->bagItem()) cell->bagItem()->posType = PositionType::StoreHouse;
}

// Shows used and open cells, such as 12/30. The first number is WareHouseCurNum and not the list's
// size, so callers change that counter before they call this.
void BagPage::SetStoreHouseCount() {
    CORV_HOTFIX_HOOK(void, "__BagPage__SetStoreHouseCount_Void__Delegate", this);
    if (LeftCountLabel)
        LeftCountLabel->SetText(std::to_string(ItemData::Instance().WareHouseCurNum) + "/" +
                                std::to_string(StorageSize()));
}

// Only sends the request; neither the bag nor the warehouse list is changed here.
void BagPage::MoveItemToStore(int32_t id) {
    CORV_HOTFIX_HOOK(void, "__BagPage__MoveItemToStore_Int32_Void__Delegate", this, id);
    CServicesBackPack::SendMoveItemBagToStorage(id);
}

// An empty cell or an item without a config row ignores the tap. The item is named by its
// PlayerBackpackID, which belongs to the one stack, not by its ItemId.
void BagPage::OnClickStoreItem(GuiBagItem& gbi) {
    CORV_HOTFIX_HOOK(void, "__BagPage__OnClickStoreItem_GuiBagItem_Void__Delegate", this, &gbi);
    const BagItemPtr& item = gbi.bagItem();
    if (item && item->ItemConfig) BagPacks::Instance().AddToBagPad(item->PlayerBackpackID);
}

void BagPage::OnClickOneKeyTake() {
    CORV_HOTFIX_HOOK(void, "__BagPage__OnClickOneKeyTake_Void__Delegate", this);
    OneKeyTakeOutStroeItem();
    ClickSound();
}

// All or nothing: no item is requested unless each list entry could get a free bag cell of its
// own. With 50 open and 46 used cells 4 are free, so a warehouse of 5 entries stays as it is, even
// if some could join stacks in the bag.
void BagPage::OneKeyTakeOutStroeItem() {
    CORV_HOTFIX_HOOK(void, "__BagPage__OneKeyTakeOutStroeItem_Void__Delegate", this);
    BagPacks& bag = BagPacks::Instance();
    const auto& list = ItemData::Instance().StorageList();
    // Widened to 64 bits with sign, so more used than open cells gives a negative number that
    // fails the test below instead of wrapping to a huge one.
    const int64_t freeCells = int64_t(bag.bagOpenCount()) - int64_t(bag.BagItemPackIndexs.Count());
    if (list.empty() || freeCells < int64_t(list.size())) return;
    // Copied first: an answer that arrives inside a send must not move the list under us.
    const std::vector<BagItemPtr> items = list;
    for (const BagItemPtr& e : items)
        if (e) bag.AddToBagPad(e->PlayerBackpackID);
}

void BagPage::SortStoreHouse() {
    CORV_HOTFIX_HOOK(void, "__BagPage__SortStoreHouse_Void__Delegate", this);
    CServicesBackPack::SendTidyStorage();
}

// Adds one item without a full refresh. The list and the cell get a clone, so marking it as a
// warehouse item does not touch the caller's object.
void BagPage::OnAddItemToWareHouse(BagItemPtr item, int32_t index) {
    CORV_HOTFIX_HOOK(void, "__BagPage__OnAddItemToWareHouse_BagItem_Int32_Void__Delegate", this, item, index);
    if (!item) return;
    BagItemPtr copy = item->Clone();
    ItemData& data = ItemData::Instance();
    // A stack the storage list already holds is no second item.
    if (data.AddToWareHouse(copy)) ++data.WareHouseCurNum;
    SetStoreHouseCount();
    for (size_t k = 0; k < _leftBagItems.size(); ++k) {
        auto it = StoreHouseIndexDic.find(int32_t(k));
        // The index counts from 1 and the stored cell numbers from 0, so index 13 matches the cell
        // mapped to 12. A cell without an entry is passed over, with no fallback to its own
        // position.
        if (it == StoreHouseIndexDic.end() || it->second != index - 1 || !_leftBagItems[k]) continue;
        GuiBagItem& cell = *_leftBagItems[k];
        cell.SetBagItemValue(copy);
        cell.SetOnClickAction([this](GuiBagItem& g) { OnClickStoreItem(g); }, true);
        if (cell.bagItem()) cell.bagItem()->posType = PositionType::StoreHouse;
    }
}

// The matching entries are gathered first, because RemoveWareHouse changes the list that the
// search walks through. For each entry the counter goes down before the label is written, and one
// visible cell is emptied at most. An unknown id changes nothing.
void BagPage::RemoveFromStoreHouse(int32_t id) {
    CORV_HOTFIX_HOOK(void, "__BagPage__RemoveFromStoreHouse_Int32_Void__Delegate", this, id);
    ItemData& data = ItemData::Instance();
    std::vector<BagItemPtr> leaving;
    for (const BagItemPtr& e : data.StorageList())
        if (e && e->PlayerBackpackID == id) leaving.push_back(e);
    for (const BagItemPtr& e : leaving) {
        --data.WareHouseCurNum;
        SetStoreHouseCount();
        if (IsStoreHouseShown()) {
            for (const auto& cell : _leftBagItems) {
                if (!cell || !cell->bagItem() || !cell->bagItem()->ItemConfig || cell->bagItem()->PlayerBackpackID != id)
                    continue;
                cell->ResetBagItem(false);
                break;
            }
        }
        data.RemoveWareHouse(e);
    }
}

BagItemPtr BagPage::GetItemInfoFromStoreHouse(int32_t id) const {
    CORV_HOTFIX_HOOK(BagItemPtr, "__BagPage__GetItemInfoFromStoreHouse_Int32_BagItem__Delegate", this, id);
    return ItemData::Instance().GetWareHouseItem(id);
}

// Compares ItemId, the kind of item, and not the id of a single stack. It needs no page object and
// looks only at the local storage list.
bool BagPage::HasOwnStoreHouse(int32_t itemId) {
    CORV_HOTFIX_HOOK(bool, "__BagPage__HasOwnStoreHouse_Int32_Boolean__Delegate", nullptr, itemId);
    for (const BagItemPtr& e : ItemData::Instance().StorageList())
        if (e && e->ItemId == itemId) return true;
    return false;
}

// Offers to buy the cells up to and including the tapped one.
void BagPage::OnClickStoragUnLock(GuiBagItem& gbi) {
    CORV_HOTFIX_HOOK(void, "__BagPage__OnClickStoragUnLock_GuiBagItem_Void__Delegate", this, &gbi);
    const std::string& name = gbi.gameObject() ? gbi.gameObject()->name() : std::string();
    char* end = nullptr;
    // An empty name gives -1 and leaves end null, so the test below must check end before reading
    // through it. A name like 12ab stops at the a and is refused as well.
    const long a = name.empty() ? -1 : std::strtol(name.c_str(), &end, 10);
    // A cell whose name is no number was never placed by the list: the tap is ignored.
    if (a < 0 || !end || *end != '\0' || a >= kStoreMaxCells) {
        engine::LogWarningF("warehouse cell '{}' has no cell number, tap ignored", name);
        return;
    }
    const BagItemPtr& item = gbi.bagItem();
    if (!item || item->posType != PositionType::StoreHouse) return;
    const int32_t size = StorageSize();
    // With 30 open cells a tap on cell 34 offers 34 + 1 - 30 = 5 cells. If the warehouse has grown
    // past the cell in the meantime, nothing opens.
    if (size < a + 1 && UIToolTipManager::Instance())
        UIToolTipManager::Instance()->ShowOpenBox(true, int(a + 1 - size), kStoreMaxCells - size, kStoreCellPrice, false,
                                                  true);
}
