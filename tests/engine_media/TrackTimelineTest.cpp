/*
 * Plays timelines built from JSON text and checks which notices their clips send, and in what
 * order. A Recorder writes its tag and the notice into the list behind gHeard; RecorderClip fills
 * a template from the JSON fields and clones it for playing. The fixture registers that clip type,
 * loads assets and makes directors whose time moves when a test calls Advance. Comparing the list
 * after a step shows how start, play, pause and stop follow each other.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/media/TrackTimeline.h"
#include "engine/object/GameObject.h"
#include "engine/object/RuntimeFixture.h"

namespace engine {
namespace {

// Clones are made inside the timeline code and can't be handed the fixture's list, so they find it
// here. The fixture sets it for the length of one test; while it is null, notices are dropped.
std::vector<std::string>* gHeard = nullptr;

// Records its notices; the template's tag names the clip.
class Recorder : public TimelineBehaviourOf<Recorder> {
public:
    std::string tag;
    bool pauseDirector = false;  // pauses the director at its first play
    bool stopDirector = false;
    int plays = 0;
    void Say(const std::string& s) {
        if (gHeard) gHeard->push_back(tag + ":" + s);
    }
    void OnGraphStart(TimelineDirector&) override { Say("start"); }
    void OnGraphStop(TimelineDirector&) override { Say("stop"); }
    void OnBehaviourPlay(TimelineDirector& d, const TimelineFrameData&) override {
        Say("play" + std::to_string(++plays));
        // This calls back into the director from within its own notice. The check for the first
        // play matters: without it, Resume would play the clip and pause the director again at
        // once.
        if (pauseDirector && plays == 1) d.Pause();
        if (stopDirector) d.Stop();
    }
    void OnBehaviourPause(TimelineDirector&, const TimelineFrameData&) override { Say("pause"); }
};

class RecorderClip : public TimelineClipAsset {
public:
    // The template holds the settings read from JSON. Playing works on clones, so its plays
    // counter stays at 0.
    Recorder behavior;
    std::unique_ptr<TimelineBehaviour> CreatePlayable(TimelineDirector&) override { return behavior.Clone(); }
    // Missing fields take defaults, except that an empty tag is refused: returning false with
    // error set makes the whole document fail to load.
    bool ReadFields(const nlohmann::json& f, std::string& error) override {
        behavior.tag = f.value("tag", std::string());
        behavior.pauseDirector = f.value("pause", false);
        behavior.stopDirector = f.value("stop", false);
        if (behavior.tag.empty()) error = "no tag";
        return !behavior.tag.empty();
    }
};

class TrackTimelineFixture : public ::testing::Test {
protected:
    TrackTimelineFixture() {
        // Registration has to come before Load, because the clips name their type as "Recorder" in
        // the JSON.
        TrackTimelineAsset::RegisterClipType("Recorder", [] { return std::make_shared<RecorderClip>(); });
        gHeard = &heard;
    }
    // Cleared before the members are destroyed. heard goes before rt, so a notice sent while rt is
    // torn down would otherwise write into a dead list.
    ~TrackTimelineFixture() override { gHeard = nullptr; }

    std::shared_ptr<TrackTimelineAsset> Load(const std::string& text) {
        std::string error;
        auto a = TrackTimelineAsset::FromText("t", text, error);
        // EXPECT is used because the ASSERT macros return without a value and don't compile in a
        // function that returns one. After a failure the caller gets a null asset.
        EXPECT_TRUE(a) << error;
        return a;
    }
    Ref<TimelineDirector> Director(std::shared_ptr<TrackTimelineAsset> a) {
        auto d = GameObject::Create("Director")->AddComponent<TimelineDirector>();
        // Running frames must not move the time, so that it depends on Advance alone.
        d->manualUpdate = true;
        d->playableAsset = std::move(a);
        return d;
    }
    testing::RuntimeFixture rt;
    std::vector<std::string> heard;
};

// On the clock, a covers 0 to 1, b 0.5 to 1.5 and c 2 to 2.5, while the idle animation lasts all 3
// seconds. Clip c stands before b in the text but plays after it.
const char* kTwoTracks = R"({"duration": 3, "tracks": [
  {"name": "Flow", "kind": "script", "clips": [
    {"start": 0, "duration": 1, "displayName": "A", "type": "Recorder", "fields": {"tag": "a"}},
    {"start": 2, "duration": 0.5, "displayName": "C", "type": "Recorder", "fields": {"tag": "c"}}]},
  {"name": "Other", "kind": "script", "clips": [
    {"start": 0.5, "duration": 1, "displayName": "B", "type": "Recorder", "fields": {"tag": "b"}}]},
  {"name": "Anim", "kind": "animation", "clips": [{"start": 0, "duration": 3, "displayName": "idle"}]}]})";

TEST_F(TrackTimelineFixture, NoticesComeInTimeOrderOnTheClockAndTheEndStopsTheGraph) {
    auto d = Director(Load(kTwoTracks));
    bool stopped = false;
    d->stopped = [&](TimelineDirector&) { stopped = true; };
    d->Play();
    // Start notices follow the order of tracks and clips in the document, so c comes before b.
    // Clip a begins at 0 and therefore plays within Play itself.
    EXPECT_EQ(heard, (std::vector<std::string>{"a:start", "c:start", "b:start", "a:play1"}));
    heard.clear();
    d->Advance(0.6);
    EXPECT_EQ(heard, (std::vector<std::string>{"b:play1"}));
    EXPECT_EQ(d->ActiveClips(), (std::vector<std::string>{"Flow/A", "Other/B", "Anim/idle"}));
    heard.clear();
    d->Advance(2.0);  // 2.6: a and b end, c is jumped over: it plays and ends in the same step
    EXPECT_EQ(heard, (std::vector<std::string>{"a:pause", "b:pause", "c:play1", "c:pause"}));
    heard.clear();
    // The time would be 3.6, past the duration of 3. No recorder clip is active any more, so stop
    // notices come without a pause before them.
    d->Advance(1.0);
    EXPECT_TRUE(stopped);
    EXPECT_EQ(heard, (std::vector<std::string>{"a:stop", "c:stop", "b:stop"}));
    EXPECT_FALSE(d->graphValid());
}

TEST_F(TrackTimelineFixture, EachPlayingCopiesTheTemplateAndPauseResumeReplaysTheActiveClip) {
    auto asset = Load(R"({"duration": 2, "tracks": [{"name": "Flow", "clips": [
        {"start": 0.5, "duration": 1, "displayName": "P", "type": "Recorder", "fields": {"tag": "p", "pause": true}}]}]})");
    auto d = Director(asset);
    d->Play();
    d->Advance(0.6);  // the clip pauses the director at its first play
    EXPECT_EQ(d->state(), TimelinePlayState::Paused);
    // While paused, Advance changes nothing: the time stays at 0.6 instead of reaching 1.1.
    d->Advance(0.5);
    EXPECT_NEAR(d->time(), 0.6, 1e-9);
    d->Resume();  // the copy's second play: the copy, not the template, counted the first
    EXPECT_EQ(heard, (std::vector<std::string>{"p:start", "p:play1", "p:pause", "p:play2"}));
    auto* clip = static_cast<RecorderClip*>(asset->tracks[0]->clips[0].asset.get());
    EXPECT_EQ(clip->behavior.plays, 0);
    d->Stop();
    heard.clear();
    // Playing again after Stop makes new clones, so the count starts over at play1 and the clip
    // pauses the director once more.
    d->Play();
    d->Advance(0.6);
    EXPECT_EQ(heard, (std::vector<std::string>{"p:start", "p:play1", "p:pause"}));
}

// Both clips begin at 0.2, but the Flow track comes first and its clip stops the director while
// its play notice is being handled. That clip still gets its pause before the graph stops, and
// late gets start and stop without ever playing.
TEST_F(TrackTimelineFixture, AClipThatStopsTheDirectorKeepsLaterClipsFromPlaying) {
    auto d = Director(Load(R"({"duration": 2, "tracks": [
        {"name": "Flow", "clips": [{"start": 0.2, "duration": 0.1, "displayName": "End", "type": "Recorder",
                                    "fields": {"tag": "end", "stop": true}}]},
        {"name": "Late", "clips": [{"start": 0.2, "duration": 1, "displayName": "L", "type": "Recorder",
                                    "fields": {"tag": "late"}}]}]})"));
    d->Play();
    d->Advance(0.25);
    EXPECT_EQ(heard, (std::vector<std::string>{"end:start", "late:start", "end:play1", "end:pause", "end:stop",
                                               "late:stop"}));
}

TEST_F(TrackTimelineFixture, BindingsArePerDirectorAndTrack) {
    // Both directors share this asset, so a binding stored in the asset would show up in d2 as
    // well. The key is the track's source object, and the animation track counts as an output too.
    auto asset = Load(kTwoTracks);
    auto d1 = Director(asset);
    auto d2 = Director(asset);
    auto target = GameObject::Create("Target");
    auto outs = asset->outputs();
    ASSERT_EQ(outs.size(), 3u);
    EXPECT_EQ(outs[1].streamName, "Other");
    d1->SetGenericBinding(outs[1].sourceObject.get(), target);
    EXPECT_TRUE(d1->GetGenericBinding(outs[1].sourceObject.get()) == target);
    EXPECT_FALSE(d1->GetGenericBinding(outs[0].sourceObject.get()));
    EXPECT_FALSE(d2->GetGenericBinding(outs[1].sourceObject.get()));
}

TEST_F(TrackTimelineFixture, BadDocumentsAreRefusedWithAReason) {
    // The cases go from wrong shapes and a negative duration to an unknown kind and an unknown
    // clip type. One clip runs from 0.5 to 1.5 in a timeline of length 1, and one has no tag,
    // which RecorderClip::ReadFields refuses.
    const char* bad[] = {
        "[1]",
        R"({"duration": -1})",
        R"({"duration": 1, "tracks": {}})",
        R"({"duration": 1, "tracks": [{"name": 3}]})",
        R"({"duration": 1, "tracks": [{"name": "x", "kind": "laser"}]})",
        R"({"duration": 1, "tracks": [{"name": "x", "clips": [{"start": 0.5, "duration": 1, "type": "Recorder",
            "fields": {"tag": "a"}}]}]})",
        R"({"duration": 1, "tracks": [{"name": "x", "clips": [{"start": 0, "duration": 1, "type": "Nope"}]}]})",
        R"({"duration": 1, "tracks": [{"name": "x", "clips": [{"start": 0, "duration": 1, "type": "Recorder", "fields": {}}]}]})",
        "{not json",
    };
    for (const char* text : bad) {
        std::string error;
        EXPECT_FALSE(TrackTimelineAsset::FromText("bad", text, error)) << text;
        // The message must name the asset, here "bad", so that a reader of the error can tell
        // which document failed.
        EXPECT_NE(error.find("timeline \"bad\""), std::string::npos) << text;
    }
}

}  // namespace
}  // namespace engine
