/*
 * Runs audio, particle, timeline and video components through simulated frames and checks their
 * clocks, callbacks and end rules. The runtime fixture advances 0.02 s per frame, so frame counts
 * stand for known times: 50 frames make one second. Components are added to game objects, started
 * with Play and moved on by rt.Frames. The last test checks that the screen dump lists a particle
 * system while it plays and drops it once it is stopped and cleared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/anim/Animator.h"
#include "engine/asset/AssetDecoders.h"
#include "engine/dump/DumpHooks.h"
#include "engine/dump/ScreenDump.h"
#include "engine/media/AudioSource.h"
#include "engine/media/MediaDump.h"
#include "engine/media/ParticleSystem.h"
#include "engine/media/PlayableDirector.h"
#include "engine/media/VideoPlayer.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"

namespace engine {
namespace {

class Media : public ::testing::Test {
protected:
    testing::RuntimeFixture rt;
};

// A 16-bit mono WAV of the given number of samples at 8000 Hz.
Asset::Bytes Wav(uint32_t samples) {
    uint32_t data = samples * 2;
    Asset::Bytes b;
    // WAV stores its numbers with the low byte first.
    auto put32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) b.push_back(uint8_t(v >> (8 * i))); };
    auto put16 = [&](uint16_t v) { b.push_back(uint8_t(v)); b.push_back(uint8_t(v >> 8)); };
    auto tag = [&](const char* t) { for (int i = 0; i < 4; ++i) b.push_back(uint8_t(t[i])); };
    // The 36 covers what follows this size field apart from the samples: 4 bytes for WAVE, 24 for
    // the fmt chunk and 8 for the data chunk's header.
    tag("RIFF"); put32(36 + data); tag("WAVE");
    // 16000 is the byte rate: 8000 samples a second at 2 bytes each.
    tag("fmt "); put32(16); put16(1); put16(1); put32(8000); put32(16000); put16(2); put16(16);
    tag("data"); put32(data);
    // The added bytes are zero, so the clip is silence of the right length.
    b.resize(b.size() + data);
    return b;
}

TEST_F(Media, AudioPlaysOnceOrLoopsInRealTime) {
    std::string error;
    auto clip = std::dynamic_pointer_cast<AudioClip>(assets::Decode(AssetKind::Audio, "run", Wav(4000), error));
    ASSERT_TRUE(clip);
    EXPECT_TRUE(clip->lengthKnown);
    // 4000 samples at 8000 Hz last 0.5 s.
    EXPECT_NEAR(clip->length, 0.5f, 1e-5f);
    // Three bytes that are no audio file still give a clip, but one whose length is not known.
    auto odd = std::dynamic_pointer_cast<AudioClip>(assets::Decode(AssetKind::Audio, "ogg", {1, 2, 3}, error));
    ASSERT_TRUE(odd);
    EXPECT_FALSE(odd->lengthKnown);

    auto src = GameObject::Create("Sound")->AddComponent<AudioSource>();
    src->clip = clip;
    src->SetVolume(1.5f);
    EXPECT_FLOAT_EQ(src->volume(), 1.0f);
    src->Play();
    EXPECT_TRUE(src->isPlaying());
    Time().SetTimeScale(0);  // a paused game still hears its sounds end
    rt.Frames(20);
    EXPECT_NEAR(src->time(), 0.4f, 1e-4f);
    // 26 frames in all make 0.52 s, just past the end of the 0.5 s clip.
    rt.Frames(6);
    EXPECT_FALSE(src->isPlaying());
    Time().SetTimeScale(1);

    src->loop = true;
    src->Play();
    // 40 frames are 0.8 s: one full round of 0.5 s, then 0.3 s into the next.
    rt.Frames(40);
    EXPECT_TRUE(src->isPlaying());
    EXPECT_NEAR(src->time(), 0.3f, 1e-3f);
    src->gameObject()->SetActive(false);
    EXPECT_FALSE(src->isPlaying());
    LogCapture log;
    src->Play();
    EXPECT_FALSE(src->isPlaying());
    EXPECT_TRUE(log.ContainsAt(LogLevel::Warning, "inactive"));
}

TEST_F(Media, ParticlesStartStopSpeedAndChildren) {
    auto root = GameObject::Create("Fx");
    auto ps = root->AddComponent<ParticleSystem>();
    auto child = GameObject::Create("Sparks", root->transform())->AddComponent<ParticleSystem>();
    EXPECT_TRUE(ps->isPlaying());  // play on awake
    // Both systems started by themselves when they were added, so they are stopped before the
    // settings change, and the Clear below removes particles already emitted.
    ps->Stop();
    child->Stop();
    ps->main.loop = false;
    ps->main.duration = 1;
    ps->main.startLifetime = 0.5f;
    ps->main.simulationSpeed = 2;
    ps->main.startColor = Color(1, 0, 0, 1);
    ps->emission.rateOverTime = 100;
    ps->Clear();
    ps->Play();
    // Play without an argument starts the child system too, whereas Stop(false) below leaves the
    // child running.
    EXPECT_TRUE(child->isPlaying());
    rt.Frames(5);  // 0.1 s at double speed: 0.2 s of system time
    EXPECT_NEAR(ps->time(), 0.2f, 1e-4f);
    // 100 particles a second over 0.2 s of system time give 20.
    EXPECT_EQ(ps->particleCount(), 20);
    EXPECT_TRUE(ps->isEmitting());

    ps->Stop(false);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_TRUE(ps->IsAlive(false));  // live particles finish
    EXPECT_TRUE(child->isPlaying());
    // 13 frames at double speed add 0.52 s of system time, a little more than the 0.5 s that the
    // youngest particle can live.
    rt.Frames(13);
    EXPECT_FALSE(ps->IsAlive(false));
    EXPECT_TRUE(ps->isStopped());

    ps->Play(false);
    // 40 frames are 1.6 s of system time, beyond the 1.5 s that duration and lifetime add up to.
    rt.Frames(40);  // a one-shot system ends by itself after duration plus lifetime
    EXPECT_FALSE(ps->isPlaying());
    ps->Play();
    ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(ps->IsAlive());
}

TEST_F(Media, TimelineEventsOnceEachAndEndRules) {
    std::string error;
    // The events are listed out of order, yet they must be heard by time: start at 0 comes before
    // mid at 0.5.
    auto asset = TimelineAsset::FromJson(
        "Talk", nlohmann::json::parse(R"({"duration": 1.0, "events": [{"time": 0.5, "name": "mid"},
                                          {"time": 0, "name": "start"}, {"time": 1.0, "name": "end"}]})"),
        error);
    ASSERT_TRUE(asset) << error;
    EXPECT_FALSE(TimelineAsset::FromJson("Bad", nlohmann::json::parse(R"({"duration": 1, "events": [{"time": 2, "name": "x"}]})"), error));
    EXPECT_NE(error.find("within the duration"), std::string::npos);

    auto d = GameObject::Create("Director")->AddComponent<PlayableDirector>();
    std::vector<std::string> heard;
    d->onEvent = [&](PlayableDirector&, const TimelineAsset::Event& e) { heard.push_back(e.name); };
    d->stopped = [&](PlayableDirector&) { heard.push_back("stopped"); };
    d->Play(asset);
    EXPECT_EQ(d->state(), PlayState::Playing);
    rt.Frames(30);  // 0.6 s
    EXPECT_EQ(heard, (std::vector<std::string>{"start", "mid"}));
    d->Pause();
    rt.Frames(30);
    EXPECT_NEAR(d->time(), 0.6, 1e-4);
    d->Resume();
    // 0.6 s plus another 0.5 s passes the end at 1.0 s. The event placed exactly on the end still
    // fires, before stopped; the director then goes back to time 0 and reports Paused.
    rt.Frames(25);
    EXPECT_EQ(heard, (std::vector<std::string>{"start", "mid", "end", "stopped"}));
    EXPECT_EQ(d->state(), PlayState::Paused);
    EXPECT_EQ(d->time(), 0.0);

    heard.clear();
    d->extrapolationMode = DirectorWrapMode::Loop;
    d->Play();
    rt.Frames(55);  // 1.1 s: once round and into the second loop
    EXPECT_EQ(heard, (std::vector<std::string>{"start", "mid", "end", "start"}));
    d->extrapolationMode = DirectorWrapMode::Hold;
    // Two more seconds pass, but Hold keeps the time at the end and the state at Playing.
    rt.Frames(100);
    EXPECT_EQ(d->state(), PlayState::Playing);
    EXPECT_DOUBLE_EQ(d->time(), 1.0);
}

TEST_F(Media, VideoOfUnknownLengthEndsAndNoticesRun) {
    auto v = GameObject::Create("Video")->AddComponent<VideoPlayer>();
    std::vector<std::string> heard;
    v->prepareCompleted = [&](VideoPlayer&) { heard.push_back("prepared"); };
    v->started = [&](VideoPlayer&) { heard.push_back("started"); };
    v->loopPointReached = [&](VideoPlayer&) { heard.push_back("end"); };
    v->clip = "intro";
    v->Play();
    EXPECT_FALSE(v->isPlaying());
    // Play just begins the preparation; this frame completes it and starts playback. With no known
    // length to wait for, the next frame already reports the end.
    rt.Frames(1);
    EXPECT_TRUE(v->isPlaying());
    rt.Frames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"prepared", "started", "end"}));
    EXPECT_FALSE(v->isPlaying());
}

TEST_F(Media, DumpShowsWhatPlays) {
    // The dump hooks are process-wide, so they are cleared before installing and again at the end,
    // which keeps media lines out of other tests' dumps.
    DumpHooks::Reset();
    MediaDump::Install();
    auto go = GameObject::Create("Fx");
    auto ps = go->AddComponent<ParticleSystem>();
    ps->emission.rateOverTime = 10;
    rt.Frames(50);  // 1 s
    std::string text = ScreenDump::Render();
    EXPECT_NE(text.find("Fx/\n    - particles playing count=10\n"), std::string::npos) << text;
    ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(ScreenDump::Render().find("particles"), std::string::npos);
    DumpHooks::Reset();
}

}  // namespace
}  // namespace engine
