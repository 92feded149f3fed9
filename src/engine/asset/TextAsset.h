#pragma once
// A text or binary file from a bundle: its bytes as stored and the same bytes as text.
#include <string>
#include <string_view>

#include "engine/asset/Asset.h"

namespace engine {

class TextAsset : public Asset {
public:
    TextAsset(std::string name, Bytes bytes) : Asset(std::move(name), AssetKind::Text, std::move(bytes)) {}
    // The bytes as UTF-8 text (a leading byte-order mark is kept, as stored).
    std::string text() const { return std::string(bytes().begin(), bytes().end()); }
    std::string_view view() const {
        return {reinterpret_cast<const char*>(bytes().data()), bytes().size()};
    }
};

}  // namespace engine
