#pragma once
// The bag tab of the bag panel: on the right a scrolling grid of item cells (the bag filtered by
// four type tabs, locked cells past the open count that can be bought open, the capacity, tidy);
// on the left one at a time the worn-equipment column (with the tail, wing, glove and partner
// slots and the tail's activation panel), the warehouse or the sale list. The page only shows:
// every change is a request, and the grid follows the bag store when the answer lands.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "common/OrderedMap.h"
#include "engine/object/Ref.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "ui/PageBase.h"

class GuiBagItem;
class MultiRowWrapContent;
class UIButton;
class UIGrid;
class UILabel;
class UISprite;
class UIToggle;
class UIToolWareHouse;
class template_bag_sale_item;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class BagPage : public PageBase {
public:
    enum class MaterialTogEnum : int32_t { All_ITEM_TYPE = 0, EQUIP_TYPE = 1, MATERIAL_TYPE = 2, OTHER_MATERIAL_TYPE = 3 };
    // The type tabs' toggle group.
    static constexpr int kTypeGroup = 2;
    // The bag never holds more cells than this.
    static constexpr int kMaxBagCells = 300;
    // Price of a bag cell when the bag-opening table gives none.
    static constexpr int kDefaultCellPrice = 10;
    // Slot numbers of the growth systems in the equipment column.
    static constexpr int kTailSlot = 6, kWingSlot = 7, kPartnerSlot = 8, kGloveSlot = 10;

    BagPage();

    // Template parts: the grid side.
    std::vector<engine::Ref<UIToggle>> Toggles;
    engine::Ref<engine::Transform> BagitemParent;
    engine::Ref<UIButton> StorehouseBtn, LeftRefreshBtn, RightRefreshBtn, OnKeyTakeOutBtn;
    engine::Ref<UILabel> BagLeftCountLabel, LeftRefreshLabel, RightRefreshLabel, RoleCombptLabel;
    engine::Ref<MultiRowWrapContent> _wrapScript;

    // Template parts: the equipment column.
    engine::Ref<engine::Transform> LeftEquipParent, BottomEquipParent, RightEquipParent;
    engine::Ref<engine::GameObject> TailActivePanel, TailMask;
    std::vector<engine::Ref<GuiBagItem>> TailActiveCost;
    engine::Ref<UILabel> TailActiveTitle, TailActiveDes, TailActiveBtnLab1, TailActiveBtnLab2;
    engine::Ref<UIButton> TailActiveLeftBtn, TailActiveRightBtn, TailMaskBtn;

    // State.
    std::vector<engine::Ref<GuiBagItem>> _gbisBagItems;
    std::map<int32_t, engine::Ref<GuiBagItem>> _equipBagitems;
    MaterialTogEnum _curMaterialTog = MaterialTogEnum::All_ITEM_TYPE;
    std::map<MaterialTogEnum, engine::Ref<UIToggle>> _itemTypeToggles;
    std::map<int32_t, int32_t> bagIndexDic;
    std::vector<BagItemPtr> baglist;

    void InitUiEvents() override;
    void InitLanguage() override;
    void InitGameObject() override;
    void ShowPage(bool isShow) override;
    void OnEnable() override;
    void OnDisable() override;

    // The grid.
    void ResetPage();
    void RefreshAllItem();
    void InitBag();
    void SetBagItems();
    void OnUpdateItem(engine::Ref<engine::GameObject> go, int wrapIndex, int realIndex);
    void RefreshCapCount();
    void ItemTypeTogValueChange();
    void SortBag();
    void OnClickRightRefresh();
    void OnClickLeftRefresh();
    void OnClickItem(GuiBagItem& gbi);
    void OnClickUnLock(GuiBagItem& gbi);
    static int GetOpenBagBoxPirce();
    std::string GetBagItemName(int32_t itemid) const;
    engine::Ref<GuiBagItem> PutItemInCurrentPackage(const BagItemPtr& bi);
    void IsSaleSelect(const BagItemPtr& item, GuiBagItem* guibagitem);
    void OnClickSaleCloseSelectPanel();
    // Order of the sale list: by level, then by quality, both ascending.
    static int CustomSort(engine::Transform* t1, engine::Transform* t2);
    void CheckCapLeft();

    // The equipment column.
    void SetEquipmentBg();
    void SetEquipment();
    void SetSpecialEquip(int32_t tpid, int32_t pos);
    void OnPutOnEquipment(const BagItemPtr& eqp, int32_t pos);
    void OnRemoveEquipment(int32_t id);
    static bool HasOwnEquip(int32_t itemId);
    void UpdateTailItem();
    void UpdateGloveItem();
    void UpdateWingItem();
    void OnClickTail(GuiBagItem* gbi);
    void OpenTailPanel();
    void OnClickActiveLeftBtn();
    void OnClickActiveRightBtn();
    void OnClickTailMask();

private:
    void InitEquipSlots();
    // The slot's tap when it shows nothing: the tip of what it shows, else the empty-slot dialog.
    void SetSlotTipAction(GuiBagItem& cell, int32_t slot);
    void ShowSlotItem(int32_t slot, int32_t itemId);
    void SetCellOpen(GuiBagItem& cell, bool open);

public:
    // warehouse and sale halves
    engine::Ref<engine::GameObject> LeftStoreHousePage;
    engine::Ref<engine::GameObject> LeftEquipPage;
    engine::Ref<engine::GameObject> LeftSalePage;
    engine::Ref<engine::GameObject> LeftBg;
    engine::Ref<engine::GameObject> ComptTitle;
    engine::Ref<UIButton> OpenSaleBtn;
    engine::Ref<UIButton> SaleBtn;
    engine::Ref<UIButton> AutoPutButton;
    engine::Ref<engine::GameObject> QualObj;
    engine::Ref<UIButton> CloseQualPanel;
    std::vector<BagItemPtr> selectedsaleItems;
    enum class SaleItemEnum : int32_t { EQUIP = 0, DIAMOND = 1, BOOK = 2, OTHER = 3 };
    static constexpr int32_t kStoreMaxCells = 120;
    static constexpr int32_t kStoreCellPrice = 10;

    engine::Ref<UILabel> LeftTitleLabel;
    engine::Ref<UILabel> LeftCountLabel;
    engine::Ref<UISprite> emptybg;
    engine::Ref<MultiRowWrapContent> StoreHouseList;
    std::vector<engine::Ref<GuiBagItem>> _leftBagItems;
    std::map<int32_t, int32_t> StoreHouseIndexDic;

    std::vector<engine::Ref<UIToggle>> QualTogs;
    // Captions of the sale half: the kind tabs (each with its background label) and the empty list.
    engine::Ref<UILabel> toggle_equip, toggle_diamond, toggle_book, toggle_other, toggle_equip_bg, toggle_diamond_bg,
        toggle_book_bg, toggle_other_bg, empty_text;
    bool qual2 = false, qual3 = false, qual4 = false, qual5 = false, qual6 = false;
    engine::Ref<template_bag_sale_item> sale_Item;
    engine::Ref<UIGrid> saleParent;
    std::vector<engine::Ref<template_bag_sale_item>> saleItems;
    engine::Ref<UILabel> saleprice;
    engine::Ref<UISprite> iconType;
    engine::Ref<UISprite> tipsbg;
    engine::Ref<UILabel> tips_text;
    SaleItemEnum _currentSaleType = SaleItemEnum::EQUIP;
    SaleItemEnum currentSaleType() const {
        CORV_HOTFIX_HOOK(SaleItemEnum, "__BagPage__currentSaleType_Object__Delegate", this);
        return _currentSaleType;
    }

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
    static bool HasOwnStoreHouse(int32_t itemId);
    bool IsStoreHouseShown() const;

    // The lucky treasury's store of won items, opened from its button beside the warehouse's.
    engine::Ref<UIButton> LuckyWareBtn;
    engine::Ref<UIToolWareHouse> LuckyWareHouse;
    void OnClickOpenLuckyWareHouse();
    // A tap on a locked warehouse cell: the purchase dialog of every cell up to the tapped one.
    void OnClickStoragUnLock(GuiBagItem& gbi);

    // Sale half.
    void OnClickOpenSale();
    // A kind button of the template: the kind by the name of the button just pressed.
    void OnClickSaleType();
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
