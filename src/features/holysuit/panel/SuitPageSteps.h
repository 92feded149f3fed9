#pragma once
// What the holy-suit page and the signet page do alike around their worn slots and their bag
// grid: slots mapped to server positions by layout, the empty-slot dialog, the bag filled in
// rank order into a grid that grows by whole rows, a bag cell's tip, the fashion link. Each page
// keeps its patch slots and what it shows in a cell; a BagGridKind holds the grid's numbers.
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "common/OrderedMap.h"
#include "engine/object/Ref.h"
#include "features/bag/BagPacks.h"
#include "items/BagItemPtr.h"
#include "items/GuiBagItem.h"

struct BagGridKind {
    int32_t rowCells;    // cells per row: the grid grows by whole rows
    int32_t shownCells;  // emptied cells below this index always stay visible
};

class SuitPageSteps {
public:
    using SlotCells = common::OrderedMap<int32_t, engine::Ref<GuiBagItem>>;

    // Entry i of a group is the slot layout[i]; a slot already mapped keeps its first entry.
    template <class T>
    static void MapByPosition(common::OrderedMap<int32_t, engine::Ref<T>>& map, const std::vector<engine::Ref<T>>& entries,
                              std::span<const int32_t> layout) {
        for (size_t i = 0; i < entries.size() && i < layout.size(); ++i) map.TryAdd(layout[i], entries[i]);
    }

    // An empty slot's click: the dialog telling which piece goes there; confirming hides the tips.
    static void EmptySlotDialog(int32_t pos);

    // The bag's items in ascending rank (equal ranks keep the bag's order).
    static std::vector<BagItemPtr> RankedBag(const BagPacks::ItemPack& bag);
    // Cells to add when the grid is short of d cells: one row up to a row, else up to the row
    // past d.
    static int32_t GrowCells(int32_t d, int32_t rowCells);
    // Cells below the item count show the items (`show`, then the page's click and shown); the
    // others are emptied (`clear`), and, when no cell was made and the items fill whole rows,
    // hidden from shownCells on. A short grid first grows with `make`.
    template <class Page>
    static void FillBag(Page& p, std::vector<engine::Ref<GuiBagItem>>& cells, const std::vector<BagItemPtr>& items,
                        BagGridKind kind, const std::function<engine::Ref<GuiBagItem>()>& make,
                        const std::function<void(GuiBagItem&, const BagItemPtr&)>& show,
                        const std::function<void(GuiBagItem&)>& clear) {
        engine::Ref<Page> self(&p);
        FillCells(cells, items, kind, make, [&](GuiBagItem& cell, const BagItemPtr& item) {
            show(cell, item);
            cell.SetOnClickAction([self](GuiBagItem& clicked) {
                if (self) self->OnClickItem(clicked);
            }, true);
        }, clear);
    }

    // A bag cell's click: the compare tip against the piece worn in its slot, else the item tip
    // with its buttons; nothing for an item without a record.
    static void OnClickItem(const SlotCells& worn, GuiBagItem& clicked);
    // Link row linkId of the link table, without its markup, opened from the head menu; the
    // button sound in every case.
    static void OpenFashionLink(int32_t linkId, const char* who);

private:
    static void FillCells(std::vector<engine::Ref<GuiBagItem>>& cells, const std::vector<BagItemPtr>& items,
                          BagGridKind kind, const std::function<engine::Ref<GuiBagItem>()>& make,
                          const std::function<void(GuiBagItem&, const BagItemPtr&)>& show,
                          const std::function<void(GuiBagItem&)>& clear);
};
