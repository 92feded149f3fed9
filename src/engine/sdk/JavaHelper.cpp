#include "engine/sdk/JavaHelper.h"

#include "engine/io/Device.h"

namespace engine::sdk {

JavaHelper& JavaHelper::Instance() {
    static JavaHelper helper(JavaBridge::Shared());
    return helper;
}

JavaHelper::JavaHelper(JavaBridge& bridge) {
    using Args = std::span<const std::string>;
    bridge.RegisterMethod("getCpuAHardWare", 0, [](Args) { return Device::Facts().cpuHardware; });
    bridge.RegisterMethod("getCPUName", 0, [](Args) { return Device::Facts().cpuName; });
    bridge.RegisterMethod("hasNotchInPhone", 0,
                          [](Args) { return std::string(Device::Facts().hasNotch ? "True" : "False"); });
    bridge.RegisterMethod("CheckServerCanLogin", 3, [this](Args) { return config_.checkServerAnswer; });
    bridge.RegisterMethod("DownLoadNewApk", 1, [this](Args a) {
        apkDownloads_.push_back(a[0]);
        return std::string();
    });
}

void JavaHelper::Reset() {
    config_ = JavaHelperConfig{};
    apkDownloads_.clear();
}

}  // namespace engine::sdk
