#pragma once
// Instance-level state of the current role. Partial: the instance feature completes it.
#include <cstdint>

class LevelData {
public:
    // The client is inside an instance level.
    bool InLevel = false;
    int32_t flag = 0;
    int32_t BuyJctTimes = 0;
    // The instance the role is in as the login data gives it.
    int32_t JctId = 0;
    int32_t VipSweepTimes = 5;

    // The free sweeps left: the day's total less the free-sweep bit (bit 1) of the daily flags,
    // computed once and kept until set.
    int32_t FreeeSweepTimes() {
        if (_fFreeeSweepTimes == -1) _fFreeeSweepTimes = _freeSweepTimesSum - ((flag >> 1) & 1);
        return _fFreeeSweepTimes;
    }
    void SetFreeeSweepTimes(int32_t v) { _fFreeeSweepTimes = v; }
    // The sweeps a VIP may still buy, computed once and kept until set.
    int32_t VipBuyTimes() {
        if (_vipBuyTimes == -1) _vipBuyTimes = VipSweepTimes - BuyJctTimes;
        return _vipBuyTimes;
    }
    void SetVipBuyTimes(int32_t v) { _vipBuyTimes = v; }

private:
    int32_t _freeSweepTimesSum = 1;
    int32_t _fFreeeSweepTimes = -1;
    int32_t _vipBuyTimes = -1;
};
