#pragma once
// The settings controller: whether the device counts as low-memory, the CPU string of the
// app's helper, the low-memory clearing and the per-frame settings checks.
#include <functional>
#include <string>

class SystemSettingController {
public:
    static constexpr int kLowMemoryMB = 1501;
    static constexpr float kLowMemoryClearGap = 30.0f;

    // testLowMemoryMode: the game manager's scene switch that treats every device as low-memory.
    explicit SystemSettingController(bool testLowMemoryMode);

    bool IsLowMemorySize = false;
    std::string CpuInfo;
    // What a low-memory notice clears; start-up installs it.
    std::function<void()> ClearMemory;

    // On the engine's low-memory notice: on a low-memory device, at most once per 30 s.
    void OnLowMemoryCallBack();
    void update();

private:
    float lastClear_ = -1000.0f;
};
