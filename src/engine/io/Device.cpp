#include "engine/io/Device.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <charconv>
#include <cstdlib>
#include <optional>

#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/io/Digest.h"
#include "engine/object/Runtime.h"

namespace engine {
namespace {

struct DeviceState {
    DeviceFacts facts;
    std::vector<std::pair<int, std::function<void()>>> lowMemory;
    int nextListener = 1;
    std::vector<std::string> urls;
    int vibrations = 0;
    int sleepTimeout = SleepTimeout::SystemSetting;
};

bool ApplyTo(DeviceFacts& facts, std::string_view kv);
bool ApplyListTo(DeviceFacts& facts, std::string_view list);

// The facts of the first use include CORV_DEVICE.
DeviceState Initial() {
    DeviceState s;
    if (const char* env = std::getenv("CORV_DEVICE")) ApplyListTo(s.facts, env);
    return s;
}

DeviceState& St() {
    static DeviceState s = Initial();
    return s;
}

std::optional<bool> ParseBool(std::string_view v) {
    if (v == "1" || v == "true" || v == "True" || v == "yes") return true;
    if (v == "0" || v == "false" || v == "False" || v == "no") return false;
    return std::nullopt;
}

std::optional<int> ParseInt(std::string_view v) {
    int out = 0;
    auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), out);
    if (ec != std::errc() || p != v.data() + v.size()) return std::nullopt;
    return out;
}

using Setter = bool (*)(DeviceFacts&, std::string_view);

template <bool DeviceFacts::*M>
bool SetBool(DeviceFacts& f, std::string_view v) {
    auto b = ParseBool(v);
    if (b) f.*M = *b;
    return b.has_value();
}
template <int DeviceFacts::*M>
bool SetInt(DeviceFacts& f, std::string_view v) {
    auto i = ParseInt(v);
    if (i && *i >= 0) f.*M = *i;
    return i && *i >= 0;
}
template <std::string DeviceFacts::*M>
bool SetText(DeviceFacts& f, std::string_view v) {
    f.*M = std::string(v);
    return true;
}
bool SetBattery(DeviceFacts& f, std::string_view v) {
    auto i = ParseInt(v);
    if (!i || *i < 0 || *i > 100) return false;
    f.batteryLevel = float(*i) / 100.0f;
    return true;
}
bool SetNetwork(DeviceFacts& f, std::string_view v) {
    static constexpr std::array<std::pair<std::string_view, NetworkReachability>, 3> kNames{{
        {"none", NetworkReachability::NotReachable},
        {"carrier", NetworkReachability::ViaCarrierDataNetwork},
        {"lan", NetworkReachability::ViaLocalAreaNetwork},
    }};
    for (auto& [name, r] : kNames) {
        if (v == name) {
            f.reachability = r;
            return true;
        }
    }
    return false;
}

constexpr std::array<std::pair<std::string_view, Setter>, 40> kOptions{{
    {"editor", SetBool<&DeviceFacts::isEditor>},
    {"mobile", SetBool<&DeviceFacts::isMobile>},
    {"platform", SetText<&DeviceFacts::platform>},
    {"model", SetText<&DeviceFacts::deviceModel>},
    {"os", SetText<&DeviceFacts::operatingSystem>},
    {"memory", SetInt<&DeviceFacts::systemMemoryMB>},
    {"cpu", SetText<&DeviceFacts::processorType>},
    {"cpu_count", SetInt<&DeviceFacts::processorCount>},
    {"cpu_mhz", SetInt<&DeviceFacts::processorFrequencyMHz>},
    {"cpu_hardware", SetText<&DeviceFacts::cpuHardware>},
    {"cpu_name", SetText<&DeviceFacts::cpuName>},
    {"notch", SetBool<&DeviceFacts::hasNotch>},
    {"gpu", SetText<&DeviceFacts::graphicsDeviceName>},
    {"gpu_api", SetText<&DeviceFacts::graphicsDeviceType>},
    {"gpu_memory", SetInt<&DeviceFacts::graphicsMemoryMB>},
    {"shader_level", SetInt<&DeviceFacts::graphicsShaderLevel>},
    {"gpu_id", SetInt<&DeviceFacts::graphicsDeviceID>},
    {"gpu_vendor", SetText<&DeviceFacts::graphicsDeviceVendor>},
    {"gpu_vendor_id", SetInt<&DeviceFacts::graphicsDeviceVendorID>},
    {"max_texture_size", SetInt<&DeviceFacts::maxTextureSize>},
    {"npot", SetText<&DeviceFacts::npotSupport>},
    {"render_targets", SetInt<&DeviceFacts::supportedRenderTargetCount>},
    {"textures_3d", SetBool<&DeviceFacts::supports3DTextures>},
    {"accelerometer", SetBool<&DeviceFacts::supportsAccelerometer>},
    {"compute_shaders", SetBool<&DeviceFacts::supportsComputeShaders>},
    {"gyroscope", SetBool<&DeviceFacts::supportsGyroscope>},
    {"image_effects", SetBool<&DeviceFacts::supportsImageEffects>},
    {"instancing", SetBool<&DeviceFacts::supportsInstancing>},
    {"location", SetBool<&DeviceFacts::supportsLocationService>},
    {"cubemap_targets", SetBool<&DeviceFacts::supportsRenderToCubemap>},
    {"shadows", SetBool<&DeviceFacts::supportsShadows>},
    {"sparse_textures", SetBool<&DeviceFacts::supportsSparseTextures>},
    {"vibration", SetBool<&DeviceFacts::supportsVibration>},
    {"unique_id", SetText<&DeviceFacts::uniqueIdentifier>},
    {"network", SetNetwork},
    {"screen_width", SetInt<&DeviceFacts::screenWidth>},
    {"screen_height", SetInt<&DeviceFacts::screenHeight>},
    {"battery", SetBattery},
    {"version", SetText<&DeviceFacts::appVersion>},
    {"host_address", SetText<&DeviceFacts::hostAddress>},
}};

// Only scheme and host reach the log: queries often carry tokens.
std::string_view UrlForLog(std::string_view url) {
    size_t start = url.find("://");
    start = start == std::string_view::npos ? 0 : start + 3;
    size_t end = url.find_first_of("/?#", start);
    return end == std::string_view::npos ? url : url.substr(0, end);
}

bool ApplyTo(DeviceFacts& facts, std::string_view kv) {
    size_t eq = kv.find('=');
    if (eq == std::string_view::npos) {
        LogErrorF("device option \"{}\" is not key=value", kv);
        return false;
    }
    std::string_view key = kv.substr(0, eq), value = kv.substr(eq + 1);
    for (auto& [name, set] : kOptions) {
        if (name != key) continue;
        if (set(facts, value)) return true;
        LogErrorF("device option {}: bad value \"{}\"", key, value);
        return false;
    }
    LogErrorF("unknown device option \"{}\"", key);
    return false;
}

bool ApplyListTo(DeviceFacts& facts, std::string_view list) {
    bool ok = true;
    while (!list.empty()) {
        size_t sep = list.find(';');
        std::string_view one = list.substr(0, sep);
        if (!one.empty()) ok = ApplyTo(facts, one) && ok;
        if (sep == std::string_view::npos) break;
        list.remove_prefix(sep + 1);
    }
    return ok;
}

}  // namespace

DeviceFacts& Device::Facts() { return St().facts; }

void Device::Reset() { St() = DeviceState{}; }

bool Device::ApplyOption(std::string_view kv) { return ApplyTo(Facts(), kv); }
bool Device::ApplyOptions(std::string_view list) { return ApplyListTo(Facts(), list); }

bool Device::ApplyEnvironment() {
    const char* env = std::getenv("CORV_DEVICE");
    return env ? ApplyOptions(env) : true;
}

std::string Device::UniqueIdentifier() {
    const std::string& set = Facts().uniqueIdentifier;
    if (!set.empty()) return set;
    char host[256] = {};
    ::gethostname(host, sizeof host - 1);
    return digest::Md5Hex(std::string(host) + "|" + paths::DataFolder().string());
}

std::optional<std::string> Device::HostAddress() {
    const std::string& set = Facts().hostAddress;
    if (!set.empty()) return set;
    char host[256] = {};
    if (::gethostname(host, sizeof host - 1) != 0) {
        LogError("host address: the device's host name is not available");
        return std::nullopt;
    }
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (int rc = ::getaddrinfo(host, nullptr, &hints, &found); rc != 0 || !found) {
        LogErrorF("host address: {} does not resolve: {}", host, rc ? ::gai_strerror(rc) : "no address");
        if (found) ::freeaddrinfo(found);
        return std::nullopt;
    }
    char text[INET6_ADDRSTRLEN] = {};
    const void* addr = found->ai_family == AF_INET6
                           ? static_cast<const void*>(&reinterpret_cast<const sockaddr_in6*>(found->ai_addr)->sin6_addr)
                           : static_cast<const void*>(&reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr);
    const bool ok = ::inet_ntop(found->ai_family, addr, text, sizeof text) != nullptr;
    ::freeaddrinfo(found);
    if (!ok) {
        LogErrorF("host address: the address of {} has no text form", host);
        return std::nullopt;
    }
    return std::string(text);
}

int Device::AddLowMemoryListener(std::function<void()> listener) {
    int id = St().nextListener++;
    St().lowMemory.emplace_back(id, std::move(listener));
    return id;
}

void Device::RemoveLowMemoryListener(int id) {
    auto& l = St().lowMemory;
    std::erase_if(l, [id](auto& e) { return e.first == id; });
}

void Device::NotifyLowMemory() {
    LogInfo("low-memory notice");
    // A copy: a listener may remove itself.
    auto listeners = St().lowMemory;
    for (auto& [id, fn] : listeners) {
        try {
            if (fn) fn();
        } catch (const std::exception& e) {
            LogErrorF("low-memory listener failed: {}", e.what());
        }
    }
}

void Device::Quit() {
    if (!Runtime::quitRequested()) LogInfo("application quit requested");
    Runtime::Quit();
}

bool Device::QuitRequested() { return Runtime::quitRequested(); }

void Device::OpenURL(std::string_view url) {
    LogInfoF("open URL {}", UrlForLog(url));
    St().urls.emplace_back(url);
}

const std::vector<std::string>& Device::OpenedUrls() { return St().urls; }

void Device::Vibrate() { ++St().vibrations; }
int Device::VibrationCount() { return St().vibrations; }
int Device::ScreenSleepTimeout() { return St().sleepTimeout; }
void Device::SetScreenSleepTimeout(int t) {
    if (t < SleepTimeout::SystemSetting) {
        LogErrorF("screen sleep time-out {} refused", t);
        return;
    }
    St().sleepTimeout = t;
}

}  // namespace engine
