#pragma once
// The partner page's red dots, held by the marriage red-dot record: sub type -> partner
// config id -> dot shown. The marriage data fills it.
#include <cstdint>

#include "common/OrderedMap.h"

class PartnerRed {
public:
    using IdRed = common::OrderedMap<int32_t, bool>;

    common::OrderedMap<int32_t, IdRed> RedDic;

    // True when any value of the map is true (false for an empty map).
    static bool CheckListRed(const IdRed& list);
    // True when any sub type's map has a dot.
    bool CheckRed() const;
};
