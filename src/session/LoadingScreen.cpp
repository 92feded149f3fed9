#include "session/LoadingScreen.h"

namespace {
// A destroyed screen counts as absent: the handle tests so.
engine::Ref<LoadingScreen> gCurrent;
}  // namespace

LoadingScreen* LoadingScreen::Current() { return gCurrent.get(); }

void LoadingScreen::SetCurrent(LoadingScreen* screen) { gCurrent = engine::Ref<LoadingScreen>(screen); }
