#pragma once
// The shared handle of an item record, for headers that only pass items along.
#include <memory>

class BagItem;
using BagItemPtr = std::shared_ptr<BagItem>;
