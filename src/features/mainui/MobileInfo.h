#pragma once
// The device status corner of the main screen: the local clock, the battery gauge and the
// network mark of the game connection's latency, refreshed at most every 4 s of real time
// (the battery at most every 40 s).
#include <functional>
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class UILabel;
class UISprite;

class MobileInfo : public engine::Behaviour {
public:
    // The game connection's latency in ms, -1 without a connection (set at start-up).
    static inline std::function<int()> Latency;

    static std::string GetMoblieIDFA();
    static std::string GetMoblieSystem();
    static std::string GetMobileModel();
    // The network mark of a latency; empty below 0 (the last mark stays).
    static std::string WifiSprite(int ms);

    void Update() override;

    engine::Ref<UILabel> text;
    engine::Ref<UISprite> battertPic;
    engine::Ref<UISprite> wifi;
    float updateGap = 0;
    float batteryTime = 0;
    std::string cachePing;
    std::string cacheBattery;
};
