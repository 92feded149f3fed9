#include "engine/sdk/JavaHelper.h"

#include <filesystem>
#include <system_error>

#include "engine/Paths.h"
#include "engine/io/Device.h"

namespace engine::sdk {

JavaHelper& JavaHelper::Instance() {
    static JavaHelper helper(JavaBridge::Shared());
    return helper;
}

JavaHelper::JavaHelper(JavaBridge& bridge) : bridge_(bridge) {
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
    bridge.RegisterMethod("setListener", 1, [this](Args a) {
        listener_ = a[0];
        return std::string();
    });
    // The picker opens; the player's pick (Pick) or its cancellation answers it.
    bridge.RegisterMethod("startActivityForResult", 3, [this](Args a) {
        pickRequest_ = a[2];
        return std::string();
    });
}

bool JavaHelper::Pick(const std::string& file, std::string* error) {
    namespace fs = std::filesystem;
    auto fail = [&](std::string why) {
        if (error) *error = std::move(why);
        return false;
    };
    if (listener_.empty()) return fail("no picture picker is waiting (setListener)");
    // A bare file name of the gallery folder only.
    const fs::path name(file);
    if (file.empty() || name.has_parent_path() || name.filename() != name || file == "." || file == "..")
        return fail("a gallery file name without a path: '" + file + "'");
    const fs::path data = paths::DataFolder();
    const fs::path source = data / "gallery" / name;
    std::error_code ec;
    if (!fs::is_regular_file(source, ec)) return fail("no gallery file " + file);
    fs::copy_file(source, data / name, fs::copy_options::overwrite_existing, ec);
    if (ec) return fail("copying " + file + ": " + ec.message());
    bridge_.SendMessage(listener_, "OnActivityResult", pickRequest_ + ",-1," + file);
    bridge_.SendMessage(listener_, "Message", file);
    return true;
}

void JavaHelper::CancelPick() {
    if (!listener_.empty()) bridge_.SendMessage(listener_, "OnActivityResult", pickRequest_ + ",0,");
    listener_.clear();
}

void JavaHelper::Reset() {
    config_ = JavaHelperConfig{};
    apkDownloads_.clear();
    listener_.clear();
    pickRequest_ = "0";
}

}  // namespace engine::sdk
