// Atlas and font descriptions decode into the toolkit's own asset classes.
#include "engine/asset/AssetDecoders.h"
#include "uikit/UIAtlas.h"
#include "uikit/UIFont.h"

using namespace engine;

namespace {
const bool kRegistered = [] {
    assets::RegisterDecoder(AssetKind::Atlas, [](std::string name, Asset::Bytes bytes, std::string& error) -> AssetPtr {
        return UIAtlas::Decode(std::move(name), std::move(bytes), error);
    });
    assets::RegisterDecoder(AssetKind::Font, [](std::string name, Asset::Bytes bytes, std::string& error) -> AssetPtr {
        return UIFont::Decode(std::move(name), std::move(bytes), error);
    });
    return true;
}();
}  // namespace

