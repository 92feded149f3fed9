/*
 * Hands out entries from one pool, built on first use and shared by both calls. A pointer must not
 * be used after Release, since a later Allocate may hand out the same object with new values.
 */
#include "ui/CallBackType.h"

#include "common/ObjectPool.h"
#include "hotfix/Hook.h"

namespace {
common::ObjectPool<CallBackType>& Pool() {
    static common::ObjectPool<CallBackType> pool(20, 5);
    return pool;
}
}  // namespace

CallBackType* CallBackType::Allocate(const std::string& url, PadConst::OpenUiType type) {
    CORV_HOTFIX_HOOK(CallBackType*, "__CallBackType__Allocate_String_OpenUiType_CallBackType__Delegate", nullptr, url,
                     type);
    CallBackType* e = Pool().Take();
    e->CallBackUrl = url;
    e->NeedCallBackOpenType = type;
    return e;
}

void CallBackType::Release(CallBackType* type) {
    CORV_HOTFIX_HOOK(void, "__CallBackType__Release_CallBackType_Void__Delegate", nullptr, type);
    if (type) Pool().GiveBack(type);
}
