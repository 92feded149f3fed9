#pragma once
// The rune page's synthesis sub-page: three to six runes chosen from working copies of the bag
// runes, whose effect values add up to a recipe, the runes that recipe may give, the extra cost
// item, and the request with the chosen runes' backpack ids. The player's bag is never changed.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class BagItem;
class Glove_Rune;
class GuiBagItem;
class UIGrid;
class UILabel;

class Glove_Rune_Wish : public engine::Behaviour {
public:
    using BagItemPtr = std::shared_ptr<BagItem>;
    static constexpr size_t kMaxChosen = 6;
    static constexpr size_t kMinChosen = 3;
    static constexpr size_t kMaxResults = 6;
    // Row of the extended constants holding "item id,count" of the extra cost.
    static constexpr int32_t kExtCostRow = 8;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Show(bool isshow);
    void ComposeFinish();
    void OnClickBagItem(GuiBagItem& cell);
    void OnClickCompose();

    // Set by the template.
    engine::Ref<Glove_Rune> Parent;
    engine::Ref<UIGrid> UpGrid;
    engine::Ref<GuiBagItem> ExtCost;
    std::vector<engine::Ref<GuiBagItem>> _costitems;
    engine::Ref<UIGrid> DownGrid;
    std::vector<engine::Ref<GuiBagItem>> _resitems;
    std::vector<BagItemPtr> _showBagItems;
    // One entry per chosen unit: a stack chosen k times stands k times.
    std::vector<BagItemPtr> _showCostItems;
    std::vector<BagItemPtr> _showResItems;
    std::vector<int32_t> _tempIds;
    engine::Ref<UILabel> ExtCostLab;
    engine::Ref<UILabel> ResLab;
    engine::Ref<UILabel> ResTipsLab;
    engine::Ref<UILabel> WishLab;

private:
    void InitBagData();
    void Refresh();
    void UpdateUpCost();
    void UpdateDownRes();
    void OnClickUpCost(GuiBagItem& cell);
    // Cells grown from the rune page's bag cell template under grid until there are six.
    void GrowCells(std::vector<engine::Ref<GuiBagItem>>& cells, const engine::Ref<UIGrid>& grid);
};
