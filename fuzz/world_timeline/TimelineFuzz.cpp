// Fuzz target: any bytes as a cutscene timeline with the game's clips; one that reads is played
// through on a director with nothing bound (the clips then act on nothing).
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/Log.h"
#include "engine/media/TrackTimeline.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "world/effects/timeline/TimelineClips.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        engine::SetStderrLevel(engine::LogLevel::Error);
        RegisterTimelineClips();
        return true;
    }();
    (void)ready;
    std::string error;
    auto asset = engine::TrackTimelineAsset::FromText("fuzz", std::string(reinterpret_cast<const char*>(data), size), error);
    if (!asset) return 0;
    auto go = engine::GameObject::Create("Director");
    auto d = go->AddComponent<engine::TimelineDirector>();
    d->manualUpdate = true;
    d->playableAsset = asset;
    d->Play();
    for (int step = 0; step < 16 && d->graphValid(); ++step) {
        d->Advance(asset->duration / 8 + 0.01);
        if (step == 3) {
            d->Pause();
            d->Resume();
        }
    }
    d->Stop();
    engine::DestroyImmediate(engine::Ref<engine::Object>(go));
    return 0;
}
