#include "session/GameErrorWatch.h"

#include "engine/object/Ref.h"
#include "session/GameServices.h"

namespace {
engine::Ref<GameErrorWatch> gCurrent;
}  // namespace

GameErrorWatch* GameErrorWatch::instance() { return gCurrent.get(); }

GameErrorWatch* GameErrorWatch::Instance() {
    if (GameErrorWatch* w = gCurrent.get()) return w;
    GameServices* gm = GameServices::Instance();
    GameErrorWatch* added = gm ? gm->AddErrorWatch() : nullptr;
    // Named at once: on an inactive object it does not wake up yet.
    if (added) gCurrent = engine::Ref<GameErrorWatch>(added);
    return added;
}

void GameErrorWatch::SetCurrent(GameErrorWatch* watch) { gCurrent = engine::Ref<GameErrorWatch>(watch); }
