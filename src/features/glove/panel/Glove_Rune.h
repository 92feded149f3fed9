#pragma once
// The gauntlet panel's rune page: the rune page tabs of the selected gauntlet (locked ones under
// a mask that opens the next page), the six slots of the shown page, the runes in the bag, the
// suit in use on the page and the character wearing the worn gauntlet. It hosts the suit and
// the synthesis sub-pages; the synthesis page lists its own working copies in the bag grid.
#include <cstdint>
#include <memory>
#include <vector>

#include "common/OrderedMap.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class BagItem;
class Glove_Rune_Suit;
class Glove_Rune_Wish;
class GuiBagItem;
class GuiModelBag;
class Pad_Glove;
class UIGrid;
class UILabel;
class UIScrollView;
class UIToggle;

class Glove_Rune : public engine::Behaviour {
public:
    using BagItemPtr = std::shared_ptr<BagItem>;
    // Toggle group of the rune page tabs.
    static constexpr int kTabGroup = 40;

    void Awake() override;
    void OnEnable() override;

    void UpdateData();
    void UpdateSuitMask();
    // page below 0: the shown page.
    void UpdateUpSuit(int32_t page);
    // Lists the runes in the bag grid; without a list, the bag's own runes.
    void UpdateBagItems(const std::vector<BagItemPtr>* list);
    void UpdateRuneSuit();
    void UpdateRed();
    void SetTog(int32_t index);
    void OnChangeSuit();
    void ShowEquipPanel(int32_t bagid);
    void UnEquipRune();
    // The panel's synthesis-finished message: starts the synthesis page again while it is shown.
    void RuneComposeFinish();
    void UpdateModel();
    void OnClickRuneWish();
    void OnClickRuneSuit();
    void OnClickRuneTips();
    void OnClickEquipRune(GuiBagItem& cell);
    // The gauntlet shown: the panel's selected one.
    int32_t Glove() const;
    // Position of a slot of the shown page: (page - 1) * 6 + slot.
    int32_t SlotPosition(int32_t slot) const;
    bool WishShown() const;

    // Set by the template.
    engine::Ref<Pad_Glove> Parent;
    std::vector<engine::Ref<engine::GameObject>> Reds;
    engine::Ref<GuiModelBag> Model;
    common::OrderedMap<int32_t, int32_t> _equip;
    std::vector<engine::Ref<engine::GameObject>> SuitMask;
    std::vector<engine::Ref<UIToggle>> SuitTog;
    int32_t CurPage = 1;
    std::vector<engine::Ref<GuiBagItem>> CurRunes;
    engine::Ref<UIScrollView> BagSv;
    engine::Ref<UIGrid> BagGrid;
    engine::Ref<GuiBagItem> tempBagitem;
    std::vector<engine::Ref<GuiBagItem>> _runeList;
    engine::Ref<engine::GameObject> EquipPanel;
    engine::Ref<engine::GameObject> EquipMask;
    std::vector<engine::Ref<GuiBagItem>> EquipRunes;
    int32_t _curRuneBagId = 0;
    int32_t _curUnEquipPos = 0;
    engine::Ref<Glove_Rune_Wish> RuneWish;
    engine::Ref<UILabel> RuneWishBtnLab;
    engine::Ref<Glove_Rune_Suit> RuneSuit;
    engine::Ref<UILabel> RuneSuitLab;
    engine::Ref<engine::GameObject> RuneTipPanel;
    engine::Ref<engine::GameObject> RuneTipMask;
    std::vector<engine::Ref<UILabel>> SuitLab;
    engine::Ref<UILabel> EquipDesLab;
    engine::Ref<UILabel> RuneTip;

private:
    void OnClickSlot(GuiBagItem& cell);
    void OnClickMask(int32_t number);
    void UpdateWishCaption();
    engine::Ref<GuiBagItem> NewBagCell();
};
