#include "platform/SystemSettingController.h"

#include "engine/Clock.h"
#include "engine/io/Device.h"

SystemSettingController::SystemSettingController(bool testLowMemoryMode) {
    IsLowMemorySize = engine::Device::SystemMemoryMB() < kLowMemoryMB || testLowMemoryMode;
}

void SystemSettingController::OnLowMemoryCallBack() {
    if (!IsLowMemorySize) return;
    float now = engine::Time().realtimeSinceStartup();
    if (now - lastClear_ < kLowMemoryClearGap) return;
    lastClear_ = now;
    if (ClearMemory) ClearMemory();
}

void SystemSettingController::update() {}
