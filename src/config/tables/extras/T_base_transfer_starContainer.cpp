/*
 * Builds one star object per row and files it under career and ZZ_LEVEL, as a big or a small star.
 */
#include "config/tables/T_base_transfer_star.h"
#include "config/tables/extras/TranferStarData.h"

void T_base_transfer_starContainer::OnRow(const T_base_transfer_star& row) {
    auto star = std::make_shared<TranferStarData>();
    star->SetData(row);
    // A big-star row still opens the small-star map of its step.
    StarMap& small = dicSmall.GetOrAdd(row.TRANSFER_CARR).GetOrAdd(row.ZZ_LEVEL).GetOrAdd(row.STAR_ORDER_LEVEL);
    StarMap& big = dicBig.GetOrAdd(row.TRANSFER_CARR).GetOrAdd(row.ZZ_LEVEL);
    // STAR_LEVEL 0 marks the big star, keyed by its step alone; the others are keyed by STAR_LEVEL
    // within the step.
    if (row.STAR_LEVEL == 0) {
        star->bBigStar = true;
        big.TryAdd(row.STAR_ORDER_LEVEL, std::move(star));
    } else {
        star->bBigStar = false;
        small.TryAdd(row.STAR_LEVEL, std::move(star));
    }
}
