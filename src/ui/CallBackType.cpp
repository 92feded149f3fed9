#include "ui/CallBackType.h"

#include "common/ObjectPool.h"

namespace {
common::ObjectPool<CallBackType>& Pool() {
    static common::ObjectPool<CallBackType> pool(20, 5);
    return pool;
}
}  // namespace

CallBackType* CallBackType::Allocate(const std::string& url, PadConst::OpenUiType type) {
    CallBackType* e = Pool().Take();
    e->CallBackUrl = url;
    e->NeedCallBackOpenType = type;
    return e;
}

void CallBackType::Release(CallBackType* type) {
    if (type) Pool().GiveBack(type);
}
