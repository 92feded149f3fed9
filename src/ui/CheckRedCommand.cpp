#include "ui/CheckRedCommand.h"

#include "common/CorvEventFrame/PostUi.h"
#include "hotfix/Hook.h"

namespace {
constexpr uint16_t kSetRedPoint = 39205;
}

bool CheckRedCommand::CheckCondition(AppType tp) {
    CORV_HOTFIX_HOOK(bool, "__CheckRedCommand__CheckCondition_AppType_Boolean__Delegate", this, tp);
    return tp == appType;
}

void CheckRedCommand::Excute() { CORV_HOTFIX_HOOK(void, "__CheckRedCommand__Excute_Void__Delegate", this); }

void CheckRedCommand::SendTest(std::function<bool()> test) const {
    PostUi(kSetRedPoint, appType, std::move(test));
}
