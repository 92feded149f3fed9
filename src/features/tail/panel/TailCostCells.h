#pragma once
// The cost area every tail page draws: gold first (the required amount only), then energy, then
// items (owned "/" needed), green when enough and red when short. Cells are copied from the
// panel's cell template only when more are needed than ever before, then reused and hidden.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Ref.h"

class BagItem;
class GuiBagItem;
class UIGrid;

class TailCostCells {
public:
    using Items = std::vector<std::shared_ptr<BagItem>>;
    static constexpr std::string_view kEnough = "[68FF54]";
    static constexpr std::string_view kShort = "[E74444]";
    // The role's energy, which the cost areas count as an item.
    static constexpr int32_t kEnergyItem = 142110;

    // Refills list: gold when money > 0, energy when energy > 0 (its tip offers buying), then
    // one entry per item pair of the text; an entry without a count gives no item.
    static void Fill(Items& list, int64_t money, int32_t energy, std::string_view itemPairs);
    // One generic bag item with its config row when the item table has one.
    static std::shared_ptr<BagItem> Make(int32_t itemId, int32_t count);
    // Shows list in cells under grid, growing cells from temp.
    static void Draw(const Items& list, std::vector<engine::Ref<GuiBagItem>>& cells,
                     const engine::Ref<GuiBagItem>& temp, const engine::Ref<UIGrid>& grid);
    // The owned text of one cost: gold against the role's 64-bit gold, energy against the role's
    // energy, anything else against the bag.
    static std::string OwnedText(const BagItem& item);
    // The gold item of the cost areas ("coin_icon"); 0 when the general table has none.
    static int32_t GoldItem();
};
