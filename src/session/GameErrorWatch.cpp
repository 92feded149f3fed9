#include "session/GameErrorWatch.h"

#include "engine/object/Ref.h"
#include "hotfix/Hook.h"
#include "session/GameServices.h"

namespace {
engine::Ref<GameErrorWatch> gCurrent;
}  // namespace

GameErrorWatch* GameErrorWatch::instance() {
    CORV_HOTFIX_HOOK(GameErrorWatch*, "__GameErrorWatch__instance_GameErrorWatch__Delegate", nullptr);
    return gCurrent.get();
}

GameErrorWatch* GameErrorWatch::Instance() {
    CORV_HOTFIX_HOOK(GameErrorWatch*, "__GameErrorWatch__get_Instance_GameErrorWatch__Delegate", nullptr);
    if (GameErrorWatch* w = gCurrent.get()) return w;
    GameServices* gm = GameServices::Instance();
    GameErrorWatch* added = gm ? gm->AddErrorWatch() : nullptr;
    // Named at once: on an inactive object it does not wake up yet.
    if (added) gCurrent = engine::Ref<GameErrorWatch>(added);
    return added;
}

void GameErrorWatch::SetCurrent(GameErrorWatch* watch) {
    CORV_HOTFIX_HOOK(void, "__GameErrorWatch__SetCurrent_GameErrorWatch_Void__Delegate", nullptr, watch);
    gCurrent = engine::Ref<GameErrorWatch>(watch);
}
