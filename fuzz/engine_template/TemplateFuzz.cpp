// Fuzz target: any bytes as a template and as a scene; what parses is instantiated.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/Log.h"
#include "engine/object/Runtime.h"
#include "engine/template/Template.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        engine::SetStderrLevel(engine::LogLevel::Error);
        return true;
    }();
    (void)quiet;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    if (auto t = engine::Template::Parse(text, "fuzz")) (void)t->Instantiate();
    if (auto s = engine::Template::ParseScene(text, "fuzz")) (void)s->InstantiateRoots();
    engine::Runtime::Reset();
    return 0;
}
