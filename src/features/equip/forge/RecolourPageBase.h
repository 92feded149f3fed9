#pragma once
// What the recolour page and the legend page share: both read the recolour row of the piece's
// slot and level, show its cost items, two equipment slots for the pieces given up and its
// attributes, offer bag pieces of the row's quality and level range for the slots, and send the
// recolour request with exactly two chosen pieces. The pages differ only in their language
// group, how many slots they offer, and whether the attribute text is kept without a row; each
// page class keeps its own patchable operations and calls the steps here.
#include <cstdint>
#include <string>
#include <vector>

#include "common/OrderedMap.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "items/BagItem.h"

class GuiBagItem;
class UILabel;
struct T_base_huancai;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class RecolourPageBase : public engine::Behaviour {
public:
    engine::Ref<GuiBagItem> NowBagItem;
    engine::Ref<GuiBagItem> TempItem;
    std::vector<engine::Ref<GuiBagItem>> NeedItems;
    std::vector<engine::Ref<GuiBagItem>> NeedEquips;
    engine::Ref<UILabel> AttNumLab;
    engine::Ref<UILabel> MaxDesLab;
    engine::Ref<engine::GameObject> HuanCaiBtn;
    engine::Ref<engine::GameObject> InfoObj;
    engine::Ref<engine::GameObject> BagPackgObj;
    engine::Ref<UILabel> BagPackgTitle;
    engine::Ref<engine::Transform> BagItemsTs;
    std::vector<engine::Ref<UILabel>> desText;
    engine::Ref<GuiBagItem> CurnClickItem;
    const T_base_huancai* _cof = nullptr;
    bool _itemSatisfied = false;
    uint32_t addTimerId = 0;
    engine::Ref<engine::GameObject> _effObj;
    std::string proDataSb;
    // Candidate pieces by backpack id, in bag order.
    common::OrderedMap<int32_t, BagItemPtr> _bagItems;
    std::vector<int32_t> _addPlayerBackpackIds;

protected:
    // The language group of every text of the page.
    virtual const char* Group() const = 0;
    // How many of NeedEquips the page offers (shows, empties, labels and wires).
    virtual size_t OfferedSlots() const = 0;
    // Whether the attribute text stays as it was when the piece has no row.
    virtual bool KeepsAttTextWithoutRow() const = 0;

    void DoStart();
    void DoDestroy();
    void DoSetActive(bool isShow);
    void DoPlaySuccEff();
    // The piece a page cell (a G-hua or a forging cell) holds, or none.
    template <class Cell>
    static BagItemPtr PieceOf(const engine::Ref<Cell>& cell) {
        if (!cell) return {};
        auto item = cell->ChildBagItem();
        return item ? item->bagItem() : BagItemPtr();
    }
    // Shows piece as the current one and finds its row (slot and level out); copyGHua also copies
    // its G-hua and extra attributes into the shown copy. False (content hidden) without a piece.
    bool DoShowPiece(const BagItemPtr& piece, bool copyGHua, int32_t& slot, int32_t& level);
    // DoShowPiece, then (slot, level and recoloured written first) the page's own cost,
    // offered-piece and attribute steps, and the recolour button while the piece is not
    // recoloured. False when no piece shows.
    bool DoSetCurrnEqpData(const BagItemPtr& piece, bool copyGHua, int32_t& slot, int32_t& level, bool& recoloured);
    void DoSetNeedItem(bool isHuanCai);
    void DoInitNeedEqpItem(bool isHuanCai);
    void DoSetPro();
    void DoOpenBagPackg(engine::Ref<GuiBagItem> clickItem);
    void DoUpDataBagPackg();
    void DoSetSelectBagPackgItemsData();
    engine::Ref<GuiBagItem> DoCreateGhuaItem(engine::Ref<engine::Transform> parent);
    void DoOnSelectBagItem(engine::Ref<GuiBagItem> item);
    void DoOnClickCloseBagPackg();
    void DoOnClickHuanCaiBtn();

    // Bound by the page classes so that the row taps and a new piece reach their own patchable
    // operations.
    virtual void OpenBagPackgFor(engine::Ref<GuiBagItem> slot) = 0;
    virtual void SelectBagItemFor(engine::Ref<GuiBagItem> row) = 0;
    virtual void SetNeedItemFor(bool isHuanCai, int32_t pos, int32_t level) = 0;
    virtual void InitNeedEqpItemFor(bool isHuanCai) = 0;
    virtual void SetProFor(bool isHuanCai) = 0;

private:
    void ShowMessage(const std::string& key) const;
    std::string NeedLevelText() const;
};
