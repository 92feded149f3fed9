#include "session/LoadingScreen.h"
#include "hotfix/Hook.h"

namespace {
// A destroyed screen counts as absent: the handle tests so.
engine::Ref<LoadingScreen> gCurrent;
}  // namespace

LoadingScreen* LoadingScreen::Current() {
    CORV_HOTFIX_HOOK(LoadingScreen*, "__LoadingScreen__Current_LoadingScreen__Delegate", nullptr);
    return gCurrent.get();
}

void LoadingScreen::SetCurrent(LoadingScreen* screen) {
    CORV_HOTFIX_HOOK(void, "__LoadingScreen__SetCurrent_LoadingScreen_Void__Delegate", nullptr, screen);
    gCurrent = engine::Ref<LoadingScreen>(screen);
}
