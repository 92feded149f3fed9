// Fuzz target: any bytes as a scripted-input file; a script that loads is stepped a few frames.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/Log.h"
#include "engine/input/InputScript.h"
#include "engine/object/Runtime.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        engine::SetStderrLevel(engine::LogLevel::Error);
        return true;
    }();
    (void)quiet;
    engine::InputScript script;
    if (script.LoadText(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz")) {
        for (int frame = 0; frame < 8 && !script.finished(); ++frame) script.Step();
    }
    engine::Runtime::Reset();
    return 0;
}
