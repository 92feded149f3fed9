#pragma once
// Instance-level state of the current role.
#include <cstdint>
#include <string>

#include "common/CorvEventFrame/PostUi.h"
#include "hotfix/Hook.h"
#include "ui/MainGuiEvents.h"

class LevelData {
public:
    // Whether the client is inside an instance level; set on every map entry. Leaving a level
    // (any set to false) asks the main screen to recheck its level and mission entries.
    class InLevelFlag {
    public:
        static constexpr auto kCheckLevelOrMission = MainGuiEvents::CheckLevelOrMission;
        operator bool() const { return value_; }
        InLevelFlag& operator=(bool value) {
            value_ = value;
            if (!value) PostUi(kCheckLevelOrMission);
            return *this;
        }

    private:
        bool value_ = false;
    };
    InLevelFlag InLevel;
    int32_t flag = 0;
    int32_t BuyJctTimes = 0;
    // The instance the role is in as the login data gives it.
    int32_t JctId = 0;
    int32_t VipSweepTimes = 5;
    // Set when the tower result page goes on to the next floor; nothing reads it.
    bool IsJctNext = false;

    // The free sweeps left: the day's total less the free-sweep bit (bit 1) of the daily flags,
    // computed once and kept until set.
    int32_t FreeeSweepTimes() {
        CORV_HOTFIX_HOOK(int32_t, "__LevelData__get_FreeeSweepTimes_Int32__Delegate", this);
        if (_fFreeeSweepTimes == -1) _fFreeeSweepTimes = _freeSweepTimesSum - ((flag >> 1) & 1);
        return _fFreeeSweepTimes;
    }
    void SetFreeeSweepTimes(int32_t v) {
        CORV_HOTFIX_HOOK(void, "__LevelData__SetFreeeSweepTimes_Int32_Void__Delegate", this, v);
        _fFreeeSweepTimes = v;
    }
    // The sweeps a VIP may still buy, computed once and kept until set.
    int32_t VipBuyTimes() {
        CORV_HOTFIX_HOOK(int32_t, "__LevelData__VipBuyTimes_Int32__Delegate", this);
        if (_vipBuyTimes == -1) _vipBuyTimes = VipSweepTimes - BuyJctTimes;
        return _vipBuyTimes;
    }
    void SetVipBuyTimes(int32_t v) {
        CORV_HOTFIX_HOOK(void, "__LevelData__SetVipBuyTimes_Int32_Void__Delegate", this, v);
        _vipBuyTimes = v;
    }
    // Asks to start opening a box of the QZBG activity; the time is not sent.
    void SendStartOpenQZBGBox(const std::string& fighterID, int32_t time);

private:
    int32_t _freeSweepTimesSum = 1;
    int32_t _fFreeeSweepTimes = -1;
    int32_t _vipBuyTimes = -1;
};
