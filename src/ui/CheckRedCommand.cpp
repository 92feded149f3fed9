/*
 * Gives the red-dot commands their common base. Excute does nothing here; derived commands build a
 * test and pass it to SendTest, which posts it with appType, so appType must be set before that.
 */
#include "ui/CheckRedCommand.h"

#include "common/CorvEventFrame/PostUi.h"
#include "hotfix/Hook.h"
#include "ui/MainGuiEvents.h"

namespace {
constexpr auto kSetRedPoint = MainGuiEvents::SetRedPoint;
}

bool CheckRedCommand::CheckCondition(AppType tp) {
    CORV_HOTFIX_HOOK(bool, "__CheckRedCommand__CheckCondition_AppType_Boolean__Delegate", this, tp);
    return tp == appType;
}

void CheckRedCommand::Excute() { CORV_HOTFIX_HOOK(void, "__CheckRedCommand__Excute_Void__Delegate", this); }

void CheckRedCommand::SendTest(std::function<bool()> test) const {
    CORV_HOTFIX_HOOK(void, "__CheckRedCommand__SendTest_Func_Void__Delegate", this, test);
    PostUi(kSetRedPoint, appType, std::move(test));
}
