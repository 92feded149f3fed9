#pragma once
// Facts about the device and application the game asks the engine for, with the values
// of a mid-range phone by default. Tests set them directly; the command line and the
// environment (CORV_DEVICE="memory=2048;model=Test Phone", applied on first use) set them
// by key.
// Also the application's requests to the system: quit and open a URL.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class NetworkReachability { NotReachable = 0, ViaCarrierDataNetwork = 1, ViaLocalAreaNetwork = 2 };

struct DeviceFacts {
    bool isEditor = false;
    bool isMobile = true;
    std::string platform = "Android";
    std::string deviceModel = "Corv Headless Phone";
    // The name the owner gave the device.
    std::string deviceName = "Headless Phone";
    std::string operatingSystem = "Android OS 10 / API-29";
    int systemMemoryMB = 4096;
    std::string processorType = "ARM64 FP ASIMD AES";
    int processorCount = 8;
    int processorFrequencyMHz = 2000;
    // What the app's Java side reports: the CPU hardware text and the CPU name.
    std::string cpuHardware = "Headless";
    std::string cpuName = "Headless Octa-core";
    bool hasNotch = false;
    std::string graphicsDeviceName = "Headless GPU";
    std::string graphicsDeviceType = "OpenGLES3";
    std::string graphicsDeviceVersion = "OpenGL ES 3.2";
    int graphicsMemoryMB = 1024;
    int graphicsShaderLevel = 45;
    int graphicsDeviceID = 0;
    std::string graphicsDeviceVendor = "Corv Headless Graphics";
    int graphicsDeviceVendorID = 0;
    int maxTextureSize = 4096;
    // How far textures of sizes other than powers of two are supported: "None", "Restricted" or "Full".
    std::string npotSupport = "Full";
    int supportedRenderTargetCount = 8;
    bool supports3DTextures = true;
    bool supportsAccelerometer = true;
    bool supportsComputeShaders = true;
    bool supportsGyroscope = true;
    bool supportsImageEffects = true;
    bool supportsInstancing = true;
    bool supportsLocationService = true;
    bool supportsRenderToCubemap = true;
    bool supportsShadows = true;
    bool supportsSparseTextures = false;
    bool supportsVibration = true;
    // Empty means derived from the host and data folder (stable across runs).
    std::string uniqueIdentifier;
    NetworkReachability reachability = NetworkReachability::ViaLocalAreaNetwork;
    int screenWidth = 1280;
    int screenHeight = 720;
    // 0..1; -1 when the device cannot tell.
    float batteryLevel = 1.0f;
    // The application's version text as the package names it.
    std::string appVersion = "1.0.0";
    // The device's own address as text; empty means the host name is resolved on each ask.
    std::string hostAddress;
};

// Screen sleep time-outs besides a number of seconds.
struct SleepTimeout {
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
};

class Device {
public:
    Device() = delete;

    // The facts in use; tests may change them freely.
    static DeviceFacts& Facts();
    // Back to the defaults (without CORV_DEVICE); listeners and recorded URLs are cleared.
    static void Reset();

    // "key=value"; false (and logged) for an unknown key or a bad value. Keys: editor,
    // mobile, platform, model, os, memory, cpu, cpu_count, cpu_mhz, cpu_hardware,
    // cpu_name, notch, gpu, gpu_api, gpu_memory, shader_level, unique_id, network
    // (none|carrier|lan), screen_width, screen_height, battery (percent 0-100), version,
    // host_address.
    static bool ApplyOption(std::string_view keyValue);
    // Several options separated by ';'; false when any was refused.
    static bool ApplyOptions(std::string_view list);
    // Applies CORV_DEVICE when set.
    static bool ApplyEnvironment();

    static bool IsEditor() { return Facts().isEditor; }
    static bool IsMobile() { return Facts().isMobile; }
    static const std::string& Platform() { return Facts().platform; }
    static const std::string& DeviceModel() { return Facts().deviceModel; }
    static int SystemMemoryMB() { return Facts().systemMemoryMB; }
    static NetworkReachability Reachability() { return Facts().reachability; }
    static int ScreenWidth() { return Facts().screenWidth; }
    static int ScreenHeight() { return Facts().screenHeight; }
    static std::string UniqueIdentifier();
    static float BatteryLevel() { return Facts().batteryLevel; }
    static const std::string& AppVersion() { return Facts().appVersion; }
    // The text form of the first address the device's own host name resolves to (or the set
    // fact); nothing, logged, when the name cannot be had or resolves to no address. Resolved
    // anew on every call, synchronously.
    static std::optional<std::string> HostAddress();

    // The phone's vibration: recorded (count shown in the screen dump's "device" section).
    static void Vibrate();
    static int VibrationCount();
    // Seconds of no input before the screen sleeps, or a SleepTimeout value.
    static int ScreenSleepTimeout();
    static void SetScreenSleepTimeout(int t);

    // Low-memory notice: listeners run on the main thread, in the order added.
    static int AddLowMemoryListener(std::function<void()> listener);
    static void RemoveLowMemoryListener(int id);
    static void NotifyLowMemory();

    // The application's quit (Runtime::Quit: OnApplicationQuit, then the loop ends).
    static void Quit();
    static bool QuitRequested();
    // Opening an address in the system browser is recorded (there is no browser).
    static void OpenURL(std::string_view url);
    static const std::vector<std::string>& OpenedUrls();
};

}  // namespace engine
