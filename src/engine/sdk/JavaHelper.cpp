/*
 * Answers the game's Java calls from device facts, settings and recorded state, and plays the
 * picture picker and content resolver. The constructor registers the methods on a bridge;
 * setListener and startActivityForResult then store who waits and under which request code. Pick,
 * Answer and CancelPick use both to queue replies on the bridge. Pick also adds a row to content_,
 * which QueryData reads when the replied address is resolved. contentLock_ guards the rows, the
 * scanned paths and the image counter.
 */
#include "engine/sdk/JavaHelper.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/sdk/PictureAddress.h"
#include "engine/io/Device.h"

namespace engine::sdk {

namespace {
// The media provider's documents of images.
constexpr const char* kMediaImageDocument = "content://com.android.providers.media.documents/document/image%3A";
}  // namespace

JavaHelper& JavaHelper::Instance() {
    static JavaHelper helper(JavaBridge::Shared());
    return helper;
}

// The methods capture this and are not unregistered, so the helper must outlive the calls made
// through the bridge.
JavaHelper::JavaHelper(JavaBridge& bridge) : bridge_(bridge) {
    using Args = std::span<const std::string>;
    bridge.RegisterMethod("getCpuAHardWare", 0, [](Args) { return Device::Facts().cpuHardware; });
    bridge.RegisterMethod("getCPUName", 0, [](Args) { return Device::Facts().cpuName; });
    bridge.RegisterMethod("hasNotchInPhone", 0,
                          [](Args) { return std::string(Device::Facts().hasNotch ? "True" : "False"); });
    // Read at call time, so a change through Config() shows in the next answer; the three
    // arguments don't affect it.
    bridge.RegisterMethod("CheckServerCanLogin", 3, [this](Args) { return config_.checkServerAnswer; });
    bridge.RegisterMethod("DownLoadNewApk", 1, [this](Args a) {
        apkDownloads_.push_back(a[0]);
        return std::string();
    });
    bridge.RegisterMethod("setListener", 1, [this](Args a) {
        listener_ = a[0];
        return std::string();
    });
    // The media scanner: the paths it was handed, a line each.
    bridge.RegisterMethod("scanFile", 1, [this](Args a) {
        std::string_view rest = a[0];
        while (!rest.empty()) {
            // Without a newline the rest is the last line. An empty line gives end 0 and is
            // skipped, so "a", two newlines and "b" record two paths.
            const size_t end = std::min(rest.find('\n'), rest.size());
            if (end > 0) {
                LogInfo("media scan: " + std::string(rest.substr(0, end)));
                const std::lock_guard<std::mutex> lock(contentLock_);
                scanned_.emplace_back(rest.substr(0, end));
            }
            rest.remove_prefix(std::min(end + 1, rest.size()));
        }
        return std::string();
    });
    // The picker opens; the player's pick (Pick) or its cancellation answers it.
    bridge.RegisterMethod("startActivityForResult", 3, [this](Args a) {
        pickRequest_ = a[2];
        return std::string();
    });
}

// A failure before the copy leaves files and rows untouched. The listener stays after a pick, so
// another Pick works without a new setListener.
bool JavaHelper::Pick(const std::string& file, std::string* error) {
    namespace fs = std::filesystem;
    auto fail = [&](std::string why) {
        if (error) *error = std::move(why);
        return false;
    };
    if (listener_.empty()) return fail("no picture picker is waiting (setListener)");
    // A bare file name of the gallery folder only.
    const fs::path name(file);
    // "." and ".." count as file names without a parent, so they need their own tests.
    if (file.empty() || name.has_parent_path() || name.filename() != name || file == "." || file == "..")
        return fail("a gallery file name without a path: '" + file + "'");
    const fs::path data = paths::DataFolder();
    const fs::path source = data / "gallery" / name;
    std::error_code ec;
    if (!fs::is_regular_file(source, ec)) return fail("no gallery file " + file);
    fs::copy_file(source, data / name, fs::copy_options::overwrite_existing, ec);
    if (ec) return fail("copying " + file + ": " + ec.message());
    int64_t id = 0;
    {
        // Held just for the counter: AddContent below takes the same non-recursive mutex.
        const std::lock_guard<std::mutex> lock(contentLock_);
        id = ++lastImageId_;
    }
    const std::string row = std::string(kExternalImages) + "/" + std::to_string(id);
    // The row must exist by the time the listener resolves the address, or QueryData finds
    // nothing.
    AddContent(row, source.string());
    bridge_.SendMessage(listener_, "OnActivityResult", pickRequest_ + ",-1," + file);
    // With request 7, API 29 and id 1 the message is "7,-1,29," and the document address ending in
    // "image%3A1", which resolves back to this row through "_id=1".
    Answer(SdkInt() > kPickerDocumentsAbove ? kMediaImageDocument + std::to_string(id) : row, nullptr);
    bridge_.SendMessage(listener_, "Message", file);
    return true;
}

bool JavaHelper::Answer(const std::string& address, std::string* error) {
    if (listener_.empty()) {
        if (error) *error = "no picture picker is waiting (setListener)";
        return false;
    }
    bridge_.SendMessage(listener_, "OnActivityResultIntent",
                        pickRequest_ + ",-1," + std::to_string(SdkInt()) + "," + address);
    return true;
}

void JavaHelper::CancelPick() {
    if (!listener_.empty()) {
        bridge_.SendMessage(listener_, "OnActivityResult", pickRequest_ + ",0,");
        bridge_.SendMessage(listener_, "OnActivityResultIntent", pickRequest_ + ",0," + std::to_string(SdkInt()) + ",");
    }
    // The queued messages hold copies of the name, so they still arrive; later picks fail until
    // the next setListener.
    listener_.clear();
}

int32_t JavaHelper::SdkInt() {
    const std::string& os = Device::Facts().operatingSystem;
    const size_t at = os.find("API-");
    if (at == std::string::npos) return 0;
    int32_t level = 0;
    // "API-29 (x)" gives 2, then 29, and stops at the space. The limit is tested before each
    // digit, so the level stays below 1000000 and can't overflow.
    for (size_t i = at + 4; i < os.size() && std::isdigit(static_cast<unsigned char>(os[i])) && level < 100000; ++i)
        level = level * 10 + (os[i] - '0');
    return level;
}

void JavaHelper::AddContent(const std::string& address, const std::string& data) {
    const std::lock_guard<std::mutex> lock(contentLock_);
    content_[address] = data;
}

std::optional<std::string> JavaHelper::QueryData(const std::string& address, const std::string& selection) const {
    std::string row = address;
    if (!selection.empty()) {
        // Only a row picked by its number: "_id=" and digits.
        constexpr std::string_view kById = "_id=";
        if (selection.size() <= kById.size() || selection.compare(0, kById.size(), kById) != 0) return std::nullopt;
        for (size_t i = kById.size(); i < selection.size(); ++i)
            if (!std::isdigit(static_cast<unsigned char>(selection[i]))) return std::nullopt;
        // "_id=42" on table T reads the key T/42. The digits stay text, so "_id=042" looks for
        // T/042, a different key.
        row = address + "/" + selection.substr(kById.size());
    }
    const std::lock_guard<std::mutex> lock(contentLock_);
    const auto it = content_.find(row);
    if (it == content_.end()) return std::nullopt;
    return it->second;
}

void JavaHelper::Reset() {
    config_ = JavaHelperConfig{};
    apkDownloads_.clear();
    listener_.clear();
    pickRequest_ = "0";
    // Image numbering restarts too, so the next pick becomes row 1; the bridge keeps the
    // registered methods.
    const std::lock_guard<std::mutex> lock(contentLock_);
    content_.clear();
    scanned_.clear();
    lastImageId_ = 0;
}

}  // namespace engine::sdk
