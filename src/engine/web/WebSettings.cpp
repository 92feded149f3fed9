/*
 * Keeps the single process-wide Settings value as a function-local static built on first use; the
 * getter returns a reference to it and both setters write into it.
 */
#include "engine/web/WebSettings.h"

namespace engine::web {
namespace {
Settings& Current() {
    static Settings settings;
    return settings;
}
}  // namespace

const Settings& GetSettings() { return Current(); }
void SetSettings(const Settings& settings) { Current() = settings; }
void SetCaFile(std::string path) { Current().caFile = std::move(path); }

}  // namespace engine::web
