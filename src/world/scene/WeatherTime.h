#pragma once
// The day-night clock of a map's weather: a position moving up and down between the top of the
// day W and the bottom of the night N, with a change band of half-width C around noon-night.
#include <cstdint>
#include <functional>
#include <vector>

#include "hotfix/Hook.h"
#include "world/scene/WeatherManger.h"

class WeatherTime {
public:
    WeatherTime(float _changeTime, float _whiteTime, float _nightTime);

    float nowTime = 0;
    float changeTime = 0;  // C
    float whightTime = 0;  // W
    float nightTime = 0;   // N (negative)
    float speend = 1;
    bool isAddTime = true;
    WeatherEnum nowState = WeatherEnum::Null;
    std::vector<std::function<void(WeatherEnum)>> DayAndNightSysemState;

    float NowTime() const {
        CORV_HOTFIX_HOOK(float, "__WeatherTime__NowTime_Single__Delegate", this);
        return nowTime;
    }
    void SetNowTime(float dt) {
        CORV_HOTFIX_HOOK(void, "__WeatherTime__SetNowTime_Single_Void__Delegate", this, dt);
        UpdateTime(dt);
    }
    void UpdateTime(float _time);
    void SetStartTime(double time);
    WeatherEnum WeatherState() const;
    float GetAllTime() const {
        CORV_HOTFIX_HOOK(float, "__WeatherTime__GetAllTime_Single__Delegate", this);
        return whightTime - nightTime;
    }
    float ColorRatio() const;
    float BlendRatio() const;
    float TimeRatio() const;
    bool IsWhiteDay() const {
        CORV_HOTFIX_HOOK(bool, "__WeatherTime__IsWhiteDay_Boolean__Delegate", this);
        return nowTime >= 0;
    }
    bool IsUp() const {
        CORV_HOTFIX_HOOK(bool, "__WeatherTime__IsUp_Boolean__Delegate", this);
        return isAddTime;
    }
    float PosRatio() const;
    // The direction of the clock in the middle third of its range (W/3 down to N/3), else 0.
    float OffsetVariable() const;
    // Rises to 0.4 at the edge of the change band and falls back to 0 at twice its width.
    float HalfChangeRatio() const;
    void SetSpeend(float value) {
        CORV_HOTFIX_HOOK(void, "__WeatherTime__SetSpeend_Single_Void__Delegate", this, value);
        if (value > 0 && value < 1000) speend = value;
    }
    void ChangeTimeToNight() {
        CORV_HOTFIX_HOOK(void, "__WeatherTime__ChangeTimeToNight_Void__Delegate", this);
        nowTime = nightTime * 0.5f;
        isAddTime = true;
    }
    // A listener; the returned number takes it off again (functions cannot be compared).
    int AddState(std::function<void(WeatherEnum)> action) {
        CORV_HOTFIX_HOOK(int, "__WeatherTime__AddState_Action_Int32__Delegate", this, action);
        DayAndNightSysemState.push_back(std::move(action));
        listenerIds.push_back(++lastListenerId);
        return lastListenerId;
    }
    // Removes the listener only when it is registered.
    void RemoveState(int id) {
        CORV_HOTFIX_HOOK(void, "__WeatherTime__RemoveState_Int32_Void__Delegate", this, id);
        for (size_t i = 0; i < listenerIds.size(); ++i)
            if (listenerIds[i] == id) {
                listenerIds.erase(listenerIds.begin() + long(i));
                DayAndNightSysemState.erase(DayAndNightSysemState.begin() + long(i));
                return;
            }
    }
    std::vector<int> listenerIds;
    int lastListenerId = 0;
    void FireChangeState();
};
