/*
 * Refreshes the clock, battery and network widgets from one throttled Update, and offers device
 * facts through static getters. The 4 s gate comes first, so the battery's longer interval is
 * checked only on a pass that gets through it. cachePing keeps the last valid mark for times when
 * the latency is unknown.
 */
#include "features/mainui/MobileInfo.h"

#include <fmt/format.h>

#include "engine/Clock.h"
#include "engine/io/Device.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

CORV_TYPE(MobileInfo, engine::Behaviour, engine::Field("text", &MobileInfo::text),
          engine::Field("battertPic", &MobileInfo::battertPic), engine::Field("wifi", &MobileInfo::wifi));

std::string MobileInfo::GetMoblieIDFA() {
    CORV_HOTFIX_HOOK(std::string, "__MobileInfo__GetMoblieIDFA_String__Delegate", nullptr);
    return engine::Device::UniqueIdentifier();
}
std::string MobileInfo::GetMoblieSystem() {
    CORV_HOTFIX_HOOK(std::string, "__MobileInfo__GetMoblieSystem_String__Delegate", nullptr);
    return engine::Device::Facts().operatingSystem;
}
std::string MobileInfo::GetMobileModel() {
    CORV_HOTFIX_HOOK(std::string, "__MobileInfo__GetMobileModel_String__Delegate", nullptr);
    return engine::Device::DeviceModel();
}

std::string MobileInfo::WifiSprite(int ms) {
    CORV_HOTFIX_HOOK(std::string, "__MobileInfo__WifiSprite_Int32_String__Delegate", nullptr, ms);
    if (ms < 0) return {};
    if (ms < 100) return "wifi1";
    // Both ends belong to the middle mark: 99 gives wifi1, 100 and 200 give wifi2, 201 gives
    // wifi3.
    if (ms <= 200) return "wifi2";
    return "wifi3";
}

void MobileInfo::Update() {
    CORV_HOTFIX_HOOK(void, "__MobileInfo__Update_Void__Delegate", this);
    const float now = engine::Time().unscaledTime();
    if (!(now - updateGap > 4.0f)) return;
    updateGap = now;
    if (text) {
        const int64_t local = engine::Time().WallLocalMillis() / 60000;  // minutes
        // The double remainder keeps the result in 0 to 1439 even for a negative count: 1505 gives
        // 65, shown as 01:05, and -1 gives 1439, shown as 23:59.
        const int minutes = int(((local % 1440) + 1440) % 1440);
        text->SetText(fmt::format("{:02}:{:02}", minutes / 60, minutes % 60));
    }
    // The start value of 0 forces a reading on the first pass instead of after 40 s.
    if (batteryTime == 0 || now - batteryTime > 40.0f) {
        batteryTime = now;
        if (battertPic) battertPic->SetFillAmount(engine::Device::BatteryLevel());
    }
    const std::string mark = WifiSprite(Latency ? Latency() : -1);
    if (!mark.empty()) cachePing = mark;
    if (wifi && !cachePing.empty()) wifi->SetSpriteName(cachePing);
}
