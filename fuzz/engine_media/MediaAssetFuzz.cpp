// Fuzz target: any bytes as an animator controller, clip, shader, material, timeline and sound;
// a controller that parses is played for a few steps with its parameters stirred.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/anim/Animator.h"
#include "engine/asset/AssetDecoders.h"
#include "engine/media/PlayableDirector.h"
#include "engine/object/GameObject.h"
#include "engine/object/Runtime.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The initialiser of a function-local static runs once per process, so only the first input
    // sets the log level.
    static const bool quiet = [] {
        engine::SetStderrLevel(engine::LogLevel::Error);
        return true;
    }();
    (void)quiet;
    using engine::AssetKind;
    engine::Asset::Bytes bytes(data, data + size);
    std::string error;
    for (AssetKind k : {AssetKind::AnimationClip, AssetKind::Shader, AssetKind::Material, AssetKind::Audio})
        (void)engine::assets::Decode(k, "fuzz", bytes, error);
    // The cast gives null for a null result and for an asset of another type alike, so the one
    // test below covers both.
    auto controller = std::dynamic_pointer_cast<engine::RuntimeAnimatorController>(
        engine::assets::Decode(AssetKind::AnimatorController, "fuzz", bytes, error));
    if (controller) {
        auto anim = engine::GameObject::Create("Model")->AddComponent<engine::Animator>();
        anim->SetRuntimeAnimatorController(controller);
        for (int step = 0; step < 8; ++step) {
            // Each parameter gets all three setters whatever its declared type, so mismatched
            // writes are tried too; step 3 writes 3 and then 1.5.
            for (auto& p : controller->parameters) {
                anim->SetInteger(p.nameHash, step);
                anim->SetFloat(p.nameHash, float(step) * 0.5f);
                anim->SetTrigger(p.nameHash);
            }
            anim->Update(0.25f);
        }
    }
    // With exceptions turned off by the last argument, malformed JSON comes back as a discarded
    // value instead of throwing.
    auto doc = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (!doc.is_discarded()) {
        if (auto timeline = engine::TimelineAsset::FromJson("fuzz", doc, error)) {
            auto d = engine::GameObject::Create("Director")->AddComponent<engine::PlayableDirector>();
            d->extrapolationMode = engine::DirectorWrapMode::Loop;
            d->Play(timeline);
            // Four advances of 0.5 add up to 2, so a timeline shorter than that is driven past its
            // end.
            for (int step = 0; step < 4; ++step) d->Advance(0.5);
        }
    }
    // No path returns before this, so objects made for one input are not carried into the next.
    engine::Runtime::Reset();
    return 0;
}
