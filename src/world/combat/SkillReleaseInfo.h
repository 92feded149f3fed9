#pragma once
// The description of one skill release, taken from a pool and given back on every path.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "hotfix/Hook.h"

struct T_base_skill_release;
class BaseController;

enum class eSkillType : int32_t {
    NONE = 0, ZHUDONG = 1, FUZHU = 2, SHIZHUANG = 3, BEIDONG = 4, HUOBAN = 5, MAKEUP = 6, MONSTER = 7
};

struct SkillReleaseInfo {
    int32_t SkillID = 0;
    int32_t BaseSkillID = 0;
    eSkillType SkillType = eSkillType::NONE;
    const T_base_skill_release* SkReleaseCfg = nullptr;
    float SkillCD = 0;
    float ACTIONCD = 0;
    int32_t MpCost = 0;
    bool SynchronizeServer = false;
    bool AutomaticRelease = false;
    bool IsASDSkill = false;
    bool IsMultistage = false;
    int32_t SkillPos = -1;
    int32_t FinishComboIndex = 0;
    float ComboRatio = 0;
    engine::Vector2 SkillTargetPos{};
    bool IsMoveSkill = false;
    engine::Vector2 TargetSkillMovePos{};
    std::string TargetID;
    std::vector<std::string> EffectTargets;  // fighter ids
    std::vector<std::string> DamageTargets;  // fighter ids
    std::vector<engine::Vector3> EffectTargetsPostion;  // world positions
    int32_t ReleaseSkillResult = 0;

    // Every field back to its first value; the lists keep their storage.
    void Reset();
    // A description from the pool with the skill, its base skill, its type and whether the server
    // asked for it; every other field at its first value.
    static SkillReleaseInfo* Allocate(int32_t skillID, int32_t baseSkillID, eSkillType skillType, bool fromServer);
    // Back to the pool (none is ignored).
    static void Release(SkillReleaseInfo* info);
};

// 10 descriptions at first, 10 more whenever it runs dry; the last one returned goes out first.
class SkillReleaseInfoPool {
public:
    static SkillReleaseInfo* Get();
    static void Release(SkillReleaseInfo* info);
    static size_t FreeCount();
    static size_t Created();
};

// Gives a description back when it leaves scope (unless taken away).
class PooledRelease {
public:
    PooledRelease() = default;
    explicit PooledRelease(SkillReleaseInfo* p) : p_(p) {}
    PooledRelease(const PooledRelease&) = delete;
    PooledRelease& operator=(const PooledRelease&) = delete;
    PooledRelease(PooledRelease&& o) noexcept : p_(o.p_) { o.p_ = nullptr; }
    PooledRelease& operator=(PooledRelease&& o) noexcept {
        if (this != &o) {
            Reset();
            p_ = o.p_;
            o.p_ = nullptr;
        }
        return *this;
    }
    ~PooledRelease() { Reset(); }
    void Reset() {
        CORV_HOTFIX_HOOK(void, "__PooledRelease__Reset_Void__Delegate", this);
        if (p_) SkillReleaseInfoPool::Release(p_);
        p_ = nullptr;
    }
    SkillReleaseInfo* get() const {
        CORV_HOTFIX_HOOK(SkillReleaseInfo*, "__PooledRelease__get_Object__Delegate", this);
        return p_;
    }
    SkillReleaseInfo* operator->() const { return p_; }
    SkillReleaseInfo& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }

private:
    SkillReleaseInfo* p_ = nullptr;
};
