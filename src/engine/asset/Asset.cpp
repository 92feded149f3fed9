/*
 * Stores an asset's name, kind and raw bytes, and lets the bytes be dropped early.
 */
#include "engine/asset/Asset.h"

namespace engine {

Asset::Asset(std::string name, AssetKind kind, Bytes bytes)
    : name_(std::move(name)), kind_(kind), bytes_(std::move(bytes)) {}

Asset::~Asset() = default;

void Asset::Unload() {
    // Swapping with an empty temporary frees the buffer, where clear() would keep its capacity.
    Bytes().swap(bytes_);
    unloaded_ = true;
}

}  // namespace engine
