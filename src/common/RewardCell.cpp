/*
 * Keeps the installed services in one function-local static, built on first use; SetServices
 * replaces the whole set, and services() returns a reference to it.
 */
#include "common/RewardCell.h"
#include "hotfix/Hook.h"

namespace {

RewardCell::Services& S() {
    static RewardCell::Services s;
    return s;
}

}  // namespace

void RewardCell::SetServices(Services s) {
    CORV_HOTFIX_HOOK(void, "__RewardCell__SetServices_Object_Void__Delegate", nullptr, s);
    S() = std::move(s);
}
const RewardCell::Services& RewardCell::services() {
    CORV_HOTFIX_HOOK(const RewardCell::Services&, "__RewardCell__services_Object__Delegate", nullptr);
    return S();
}
