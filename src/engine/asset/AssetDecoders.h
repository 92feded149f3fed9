#pragma once
// Turns the stored bytes of an asset into its object, by kind. The engine registers decoders
// for the kinds it knows; other layers (the template and scene loader) register or replace
// theirs at start-up. Main thread only.
#include <functional>
#include <memory>
#include <string>

#include "engine/asset/Asset.h"

namespace engine::assets {

// Returns the asset, or null with the reason in error. The name is the asset's name.
using Decoder = std::function<AssetPtr(std::string name, Asset::Bytes bytes, std::string& error)>;

// Installs fn for kind and returns the decoder it replaces (empty when none).
Decoder RegisterDecoder(AssetKind kind, Decoder fn);

// Decodes with the kind's decoder; null with the reason in error when none is registered or
// the bytes do not decode.
AssetPtr Decode(AssetKind kind, std::string name, Asset::Bytes bytes, std::string& error);

}  // namespace engine::assets
