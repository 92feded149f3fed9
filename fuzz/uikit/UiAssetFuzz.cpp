// Fuzz target: any bytes as an atlas or a font description.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/Log.h"
#include "uikit/UIAtlas.h"
#include "uikit/UIFont.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Initialised on the first input only, so later inputs skip the log setup.
    static const bool quiet = [] {
        engine::SetStderrLevel(engine::LogLevel::Error);
        return true;
    }();
    (void)quiet;
    std::string error;
    if (auto atlas = ::UIAtlas::Decode("fuzz", ::UIAtlas::Bytes(data, data + size), error)) {
        // Looks up each name the atlas itself lists.
        for (const auto& name : atlas->GetListOfSprites()) (void)atlas->GetSprite(name);
    }
    // Both decoders share this string, so the atlas's message must not reach the font's decode.
    error.clear();
    (void)::UIFont::Decode("fuzz", ::UIFont::Bytes(data, data + size), error);
    return 0;
}
