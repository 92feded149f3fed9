#include "features/fashion/FashionBagItem.h"

#include "hotfix/Hook.h"

namespace {
// The item layer makes this kind through its registry (the kind lives above it).
const BagItemKinds::Registration kFashionKind(BagItemType::Fashion, &FashionBagItem::Allocate);
}  // namespace

BagItemPtr FashionBagItem::Allocate(int32_t itemId) {
    CORV_HOTFIX_HOOK(BagItemPtr, "__FashionBagItem__Allocate_Int32_BagItem__Delegate", nullptr, itemId);
    return AllocateKind<FashionBagItem>(itemId);
}
