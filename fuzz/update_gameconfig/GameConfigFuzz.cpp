// Fuzz target: any bytes as "GameConfig.txt" from the resource server, read as the writable,
// package and server copies, then the forced-update choice.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/Log.h"
#include "resources/update/UpdateStep_GetIp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool once = [] {
        engine::SetStderrLevel(engine::LogLevel::Error);
        return true;
    }();
    (void)once;
    auto config = GameConfigText::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    (void)UpdateStep_GetIp::LocalAssetIp(config);
    (void)UpdateStep_GetIp::PackageAssetIp(config, 2);
    for (int release : {0, 1, 1 << 30}) {
        auto d = UpdateStep_GetIp::DecideServerConfig(config, release, false);
        auto again = UpdateStep_GetIp::DecideServerConfig(config, release, true);
        // The live address is followed at most once a run.
        if (again.kind == ServerConfigDecision::Kind::FollowLive) __builtin_trap();
        if (d.kind == ServerConfigDecision::Kind::FollowLive && !config.Has("liveAssetIp")) __builtin_trap();
    }
    (void)UpdateStep_GetIp::ChooseForcedUpdate(config);
    return 0;
}
