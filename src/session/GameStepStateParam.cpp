#include "session/GameStepStateParam.h"

#include "common/ObjectPool.h"
#include "hotfix/Hook.h"

namespace {

template <class T>
common::ObjectPool<T>& Pool();

template <>
common::ObjectPool<EmptyGameStepStatParams>& Pool() {
    static common::ObjectPool<EmptyGameStepStatParams> pool(20, 10);
    return pool;
}

template <>
common::ObjectPool<ChangeMapStateParam>& Pool() {
    static common::ObjectPool<ChangeMapStateParam> pool(5, 5);
    return pool;
}

// The pool owns its objects for the whole process; the handles handed out never delete.
template <class T>
std::shared_ptr<T> Take() {
    return std::shared_ptr<T>(Pool<T>().Take(), [](T*) {});
}

}  // namespace

std::shared_ptr<EmptyGameStepStatParams> EmptyGameStepStatParams::Allocate() {
    CORV_HOTFIX_HOOK(std::shared_ptr<EmptyGameStepStatParams>,
                     "__EmptyGameStepStatParams__Allocate_EmptyGameStepStatParams__Delegate", nullptr);
    return Take<EmptyGameStepStatParams>();
}

void EmptyGameStepStatParams::Release(EmptyGameStepStatParams* rins) {
    CORV_HOTFIX_HOOK(void, "__EmptyGameStepStatParams__Release_EmptyGameStepStatParams_Void__Delegate", nullptr, rins);
    if (rins) Pool<EmptyGameStepStatParams>().GiveBack(rins);
}

int EmptyGameStepStatParams::PoolSize() {
    CORV_HOTFIX_HOOK(int, "__EmptyGameStepStatParams__PoolSize_Int32__Delegate", nullptr);
    return Pool<EmptyGameStepStatParams>().Size();
}
int EmptyGameStepStatParams::PoolCountOut() {
    CORV_HOTFIX_HOOK(int, "__EmptyGameStepStatParams__PoolCountOut_Int32__Delegate", nullptr);
    return Pool<EmptyGameStepStatParams>().CountOut();
}

std::shared_ptr<ChangeMapStateParam> ChangeMapStateParam::Allocate(int mapId) {
    CORV_HOTFIX_HOOK(std::shared_ptr<ChangeMapStateParam>,
                     "__ChangeMapStateParam__Allocate_Int32_ChangeMapStateParam__Delegate", nullptr, mapId);
    auto p = Take<ChangeMapStateParam>();
    p->MapID = mapId;
    return p;
}

void ChangeMapStateParam::Release(ChangeMapStateParam* rins) {
    CORV_HOTFIX_HOOK(void, "__ChangeMapStateParam__Release_ChangeMapStateParam_Void__Delegate", nullptr, rins);
    if (!rins) return;
    rins->MapID = 0;
    Pool<ChangeMapStateParam>().GiveBack(rins);
}

int ChangeMapStateParam::PoolSize() {
    CORV_HOTFIX_HOOK(int, "__ChangeMapStateParam__PoolSize_Int32__Delegate", nullptr);
    return Pool<ChangeMapStateParam>().Size();
}
int ChangeMapStateParam::PoolCountOut() {
    CORV_HOTFIX_HOOK(int, "__ChangeMapStateParam__PoolCountOut_Int32__Delegate", nullptr);
    return Pool<ChangeMapStateParam>().CountOut();
}
