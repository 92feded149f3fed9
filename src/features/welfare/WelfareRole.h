#pragma once
// What the welfare data reads and writes of the main role, which lives above it: set by the
// welfare panels' installer (unset, or no role yet: nothing is read and nothing written).
#include <cstdint>
#include <functional>
#include <optional>
#include "hotfix/Hook.h"

struct WelfareRoleValues {
    int32_t viplvl = 0;
    int32_t LoginDay = 0;
    int32_t onlineSeconds = 0;  // online today (setOnlineTime)
    int64_t gold = 0;
    int64_t bndyb = 0;
    uint32_t worldlvl = 0;
    int32_t useOffineTm = 0;
    int32_t SumExitTime = 0;
    int32_t OfflineTime = 0;
    bool OfflineSellEqp = false;
};

struct WelfareRole {
    static inline std::function<std::optional<WelfareRoleValues>()> Read;
    // Writes the writable values back (LoginDay, onlineSeconds, useOffineTm, SumExitTime,
    // OfflineTime, OfflineSellEqp).
    static inline std::function<void(const WelfareRoleValues&)> Write;

    static std::optional<WelfareRoleValues> Values() {
        CORV_HOTFIX_HOOK(std::optional<WelfareRoleValues>, "__WelfareRole__Values_Object__Delegate", nullptr);
        return Read ? Read() : std::nullopt;
    }
    // Reads, lets change run on the values, writes them back; false without a role.
    template <class F>
    static bool Change(F&& change) {
        std::optional<WelfareRoleValues> v = Values();
        if (!v || !Write) return false;
        change(*v);
        Write(*v);
        return true;
    }
};
