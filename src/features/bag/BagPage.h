#pragma once
// The bag page of the bag panel: the item grid on the right, and on the left one of three
// halves (worn equipment, warehouse, sale).
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "common/OrderedMap.h"
#include "engine/object/Ref.h"
#include "items/BagItem.h"
#include "ui/PageBase.h"

class GuiBagItem;
class MultiRowWrapContent;
class UIButton;
class UIGrid;
class UILabel;
class UISprite;
class UIToggle;
class template_bag_sale_item;
namespace engine {
class GameObject;
}

class BagPage : public PageBase {
public:
    // The left side back to the equipment half.
    void ResetPage();
    // A tap on a locked cell of the bag grid or the warehouse grid.
    void OnClickLockItem(GuiBagItem& gbi);
    // The bag grid's cells.
    std::vector<engine::Ref<GuiBagItem>> _gbisBagItems;

    // warehouse and sale halves
    enum class SaleItemEnum : int32_t { EQUIP = 0, DIAMOND = 1, BOOK = 2, OTHER = 3 };
    static constexpr int32_t kStoreMaxCells = 120;
    static constexpr int32_t kStoreCellPrice = 10;

    engine::Ref<engine::GameObject> LeftStoreHousePage;
    engine::Ref<engine::GameObject> LeftEquipPage;
    engine::Ref<engine::GameObject> LeftSalePage;
    engine::Ref<engine::GameObject> LeftBg;
    engine::Ref<engine::GameObject> ComptTitle;
    engine::Ref<UILabel> LeftTitleLabel;
    engine::Ref<UILabel> LeftCountLabel;
    engine::Ref<UISprite> emptybg;
    engine::Ref<MultiRowWrapContent> StoreHouseList;
    std::vector<engine::Ref<GuiBagItem>> _leftBagItems;
    std::map<int32_t, int32_t> StoreHouseIndexDic;

    engine::Ref<UIButton> OpenSaleBtn;
    engine::Ref<UIButton> SaleBtn;
    engine::Ref<UIButton> AutoPutButton;
    engine::Ref<engine::GameObject> QualObj;
    engine::Ref<UIButton> CloseQualPanel;
    std::vector<engine::Ref<UIToggle>> QualTogs;
    bool qual2 = false, qual3 = false, qual4 = false, qual5 = false, qual6 = false;
    engine::Ref<template_bag_sale_item> sale_Item;
    engine::Ref<UIGrid> saleParent;
    std::vector<engine::Ref<template_bag_sale_item>> saleItems;
    std::vector<BagItemPtr> selectedsaleItems;
    engine::Ref<UILabel> saleprice;
    engine::Ref<UISprite> iconType;
    engine::Ref<UISprite> tipsbg;
    engine::Ref<UILabel> tips_text;
    SaleItemEnum _currentSaleType = SaleItemEnum::EQUIP;
    SaleItemEnum currentSaleType() const { return _currentSaleType; }

    // Warehouse half.
    void OnClickOpenStorehouse();
    void GetStoreHouseList();
    void SetStoreHouseTileList(const std::vector<BagItemPtr>& list);
    void RefreshStoreItem();
    void OnUpdateStoreHouseItem(engine::Ref<engine::GameObject> go, int wrapIndex, int realIndex);
    void SetStoreHouseCount();
    void MoveItemToStore(int32_t id);
    void OnClickStoreItem(GuiBagItem& gbi);
    void OnClickOneKeyTake();
    void OneKeyTakeOutStroeItem();
    void SortStoreHouse();
    void OnAddItemToWareHouse(BagItemPtr item, int32_t index);
    void RemoveFromStoreHouse(int32_t id);
    BagItemPtr GetItemInfoFromStoreHouse(int32_t id) const;
    bool HasOwnStoreHouse(int32_t itemId) const;
    bool IsStoreHouseShown() const;
    // The locked warehouse cell's purchase dialog (every cell up to the tapped one); true when
    // the cell was a warehouse cell.
    bool OpenStoreBuy(GuiBagItem& gbi);

    // Sale half.
    void OnClickOpenSale();
    // The kind by the name of the button just pressed.
    void OnClickSaleType(const std::string& buttonName);
    void UpdateSaleType();
    void AutoPutItem();
    static std::vector<std::string> GetNotSellItems();
    static bool CheckIsNotSellItem(int32_t id, const std::vector<std::string>& noSellId);
    // True when id is one whole comma-separated entry of the valuable-item list.
    static bool IsListedValuable(int32_t id, const std::string& list);
    void AddToSaleSpaceByBagItem(const std::vector<BagItemPtr>& list);
    void OnClickSaleChoseAll();
    void SelectQualTogValueChange();
    void SetQualSelect();
    void CheckSaleCheckValue();
    void UpdatePrice();
    void UpdatePriceValue();
    void ShowSaleTips();
    void HideSaleTips();
    void SetSaleLeftCountLabel();
    void OnClickSale();
    void OnClickSaleSelectedItem();
    void ClearAllSaleBagItem();
    bool IsSaleShown() const;

private:
    void ShowStoreCell(GuiBagItem& cell, const BagItemPtr& item);
    void LockStoreCell(GuiBagItem& cell);
    void LayoutSaleRows();
    void SellRows(const common::OrderedMap<int32_t, int32_t>& ids);
};
