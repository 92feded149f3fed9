/*
 * Hands out skill release descriptions from a pool that grows when empty, so that repeated
 * releases reuse objects and their buffers. Allocate takes one from the free list, clears it and
 * fills in the ids; Release clears it and puts it back. Descriptions stay owned by the pool, so
 * callers must not delete them.
 */
#include "world/combat/SkillReleaseInfo.h"
#include "hotfix/Hook.h"

#include <deque>

namespace {

constexpr size_t kGrowBy = 10;

// storage owns every description ever created, and free points to those not in use. Growing must
// not move the objects, because callers hold plain pointers to them.
struct Pool {
    std::deque<SkillReleaseInfo> storage;  // stable addresses
    std::vector<SkillReleaseInfo*> free;
    void Grow() {
        CORV_HOTFIX_HOOK(void, "__Pool__Grow_Void__Delegate", this);
        for (size_t i = 0; i < kGrowBy; ++i) {
            storage.emplace_back();
            free.push_back(&storage.back());
        }
    }
};

Pool& ThePool() {
    // Never destroyed: a description may come back while statics go away at exit.
    static Pool* p = [] {
        auto* q = new Pool;
        q->Grow();
        return q;
    }();
    return *p;
}

}  // namespace

// Puts every field back to its default but keeps the memory of the three lists and the string.
// They are moved out before the assignment, which would otherwise replace them, then emptied and
// moved back.
void SkillReleaseInfo::Reset() {
    CORV_HOTFIX_HOOK(void, "__SkillReleaseInfo__Reset_Void__Delegate", this);
    std::vector<std::string> effect = std::move(EffectTargets);
    std::vector<std::string> damage = std::move(DamageTargets);
    std::vector<engine::Vector3> positions = std::move(EffectTargetsPostion);
    std::string target = std::move(TargetID);
    *this = SkillReleaseInfo{};
    effect.clear();
    damage.clear();
    positions.clear();
    target.clear();
    EffectTargets = std::move(effect);
    DamageTargets = std::move(damage);
    EffectTargetsPostion = std::move(positions);
    TargetID = std::move(target);
}

SkillReleaseInfo* SkillReleaseInfo::Allocate(int32_t skillID, int32_t baseSkillID, eSkillType skillType,
                                             bool fromServer) {
    CORV_HOTFIX_HOOK(SkillReleaseInfo*,
                     "__SkillReleaseInfo__Allocate_Int32_Int32_eSkillType_Boolean_SkillReleaseInfo__Delegate", nullptr,
                     skillID, baseSkillID, skillType, fromServer);
    SkillReleaseInfo* info = SkillReleaseInfoPool::Get();
    info->Reset();
    info->SkillID = skillID;
    info->BaseSkillID = baseSkillID;
    info->SkillType = skillType;
    info->SynchronizeServer = fromServer;
    return info;
}

void SkillReleaseInfo::Release(SkillReleaseInfo* info) {
    CORV_HOTFIX_HOOK(void, "__SkillReleaseInfo__Release_SkillReleaseInfo_Void__Delegate", nullptr, info);
    SkillReleaseInfoPool::Release(info);
}

SkillReleaseInfo* SkillReleaseInfoPool::Get() {
    CORV_HOTFIX_HOOK(SkillReleaseInfo*, "__SkillReleaseInfoPool__Get_Object__Delegate", nullptr);
    Pool& p = ThePool();
    // Growth happens only when the free list is empty: the eleventh description in use raises
    // Created from 10 to 20 and leaves 9 free.
    if (p.free.empty()) p.Grow();
    SkillReleaseInfo* info = p.free.back();
    p.free.pop_back();
    return info;
}

void SkillReleaseInfoPool::Release(SkillReleaseInfo* info) {
    CORV_HOTFIX_HOOK(void, "__SkillReleaseInfoPool__Release_Object_Void__Delegate", nullptr, info);
    if (!info) return;
    // Clearing here drops the old targets at once instead of at the next Allocate. A description
    // may be released only once per Get, or the free list would hold it twice.
    info->Reset();
    ThePool().free.push_back(info);
}

size_t SkillReleaseInfoPool::FreeCount() {
    CORV_HOTFIX_HOOK(size_t, "__SkillReleaseInfoPool__FreeCount_Int32__Delegate", nullptr);
    return ThePool().free.size();
}
size_t SkillReleaseInfoPool::Created() {
    CORV_HOTFIX_HOOK(size_t, "__SkillReleaseInfoPool__Created_Int32__Delegate", nullptr);
    return ThePool().storage.size();
}
