/*
 * Answers which transition state leads from one of the four steps to another, using one fixed
 * table, and hands out the shared object for a step. A caller fetches the object of its current
 * step and asks it about the target; None means there is no such change.
 */
#include "core/game/GameStepBase.h"

#include <array>

#include "engine/Log.h"
#include "hotfix/Hook.h"

namespace {

using S = eGameStepState;

// Row: current step; column: target step (UpdateStep, LoginStep, CharBuilder, Map).
constexpr std::array<std::array<eGameStepState, 4>, 4> kTransitions = {{
    {S::None, S::UpdateToLogin, S::UpdateToCharBuilder, S::None},
    {S::LoginToUpdate, S::LoginToLogin, S::LoginToCharBuilder, S::None},
    {S::CharbuilderToUpdate, S::CharbuilderToLogin, S::None, S::CharbuilderToMap},
    {S::MapToUpdate, S::MapToLogin, S::MapToCharBuilder, S::MapToMap},
}};

// The cast turns a negative value into a huge one, so one comparison checks both ends: -1 becomes
// 4294967295 and is refused like 4.
bool IsStep(eGameStep s) { return static_cast<unsigned>(s) < 4u; }

}  // namespace

eGameStepState GameStepBase::GetGameTransitionState(eGameStep nextStep) const {
    CORV_HOTFIX_HOOK(eGameStepState, "__GameStepBase__GetGameTransitionState_Object_Object__Delegate", this, nextStep);
    if (!IsStep(nextStep) || !IsStep(row_)) return eGameStepState::None;
    return kTransitions[size_t(row_)][size_t(nextStep)];
}

GameStepBase* GameStepFactory::GetGameStep(eGameStep step) {
    CORV_HOTFIX_HOOK(GameStepBase*, "__GameStepFactory__GetGameStep_eGameStep_GameStepBase__Delegate", nullptr, step);
    static GameUpdateStep update;
    static GameLoginStep login;
    static GameCharBuilderStep charBuilder;
    static GameMapStep map;
    static constexpr std::array<GameStepBase*, 4> steps = {&update, &login, &charBuilder, &map};
    if (!IsStep(step)) {
        engine::LogErrorF("GetGameStep Error{}", static_cast<int>(step));
        return nullptr;
    }
    return steps[size_t(step)];
}
