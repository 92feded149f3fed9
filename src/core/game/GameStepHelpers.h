#pragma once
// Small shared pieces of the step states (not for other subsystems).
#include <functional>
#include <string_view>

#include "session/GameStepInfo.h"

namespace gamestep {

// The loading screen's progress, when the screen exists.
void LoadingStep(int step, int max);
// A done action switching the running step manager to a state with an empty parameter.
std::function<void()> SwitchTo(eGameStepState state);
// Loads a step's scene (single), then switches to its stable state.
void LoadThenSwitch(std::string_view scene, eGameStepState state);
// Forgets the account's roles and login (back to the login step).
void ForgetLogin();
// Drops every feature data object: nothing of the previous account or role stays.
void ClearAccountData();
// The role's item store and role record replaced by empty ones (leaving the map step).
void RenewRoleRecords();
// Destroys the objects of the running client and loads the update scene at once, which
// brings a fresh game manager. Runs at the start of the next frame, outside every state
// call and routine of the machine that is being destroyed.
void RestartClient(bool destroyLoading);

}  // namespace gamestep
