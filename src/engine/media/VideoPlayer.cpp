/*
 * Moves each video player through preparing, playing, paused and stopped by a handful of flags and
 * a position in seconds. The public calls mostly change flags; the per-frame ticker then calls
 * Advance on players that are active and enabled, and that is where preparation completes, time
 * passes and the notices fire. Handlers run in the middle of Advance and may stop or destroy the
 * player, so the flags are settled before each notice and the player is checked after it.
 */
#include "engine/media/VideoPlayer.h"

#include <exception>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/anim/ComponentTicker.h"
#include "engine/object/TypeRegistry.h"

namespace engine {

CORV_TYPE(VideoPlayer, Behaviour, Field("clip", &VideoPlayer::clip), Field("url", &VideoPlayer::url),
          Field("isLooping", &VideoPlayer::isLooping), Field("playOnAwake", &VideoPlayer::playOnAwake),
          Field("playbackSpeed", &VideoPlayer::playbackSpeed), Field("length", &VideoPlayer::length),
          Field("frameRate", &VideoPlayer::frameRate));

namespace {
ComponentTicker<VideoPlayer>& Ticker() {
    static ComponentTicker<VideoPlayer> t(FramePhase::PostUpdate, &VideoPlayer::UpdateAll);
    return t;
}

// A notice may destroy the player; the caller stops when it did.
bool Fire(Ref<VideoPlayer> self, const std::function<void(VideoPlayer&)>& fn, const char* what) {
    if (!fn || !self) return bool(self);
    // The handler may replace or clear the very std::function it was called from, so a copy is run
    // to keep the callable alive until it returns.
    auto copy = fn;
    try {
        copy(*self);
    } catch (const std::exception& e) {
        LogErrorF("VideoPlayer {} handler threw: {}", what, e.what());
    }
    return bool(self);
}
}  // namespace

VideoPlayer::VideoPlayer() { Ticker().Add(this); }
VideoPlayer::~VideoPlayer() { Ticker().Remove(this); }

void VideoPlayer::UpdateAll() {
    for (auto& ref : Ticker().Snapshot())
        if (VideoPlayer* v = ref.get(); v && v->isActiveAndEnabled()) v->Advance(Time().deltaTime());
}

void VideoPlayer::Prepare() {
    if (clip.empty() && url.empty()) {
        LogWarningF("VideoPlayer.Prepare on '{}': no clip or URL", name());
        return;
    }
    if (!prepared_) preparing_ = true;
}

void VideoPlayer::Play() {
    if (!isActiveAndEnabled()) {
        LogWarningF("VideoPlayer.Play on '{}': the player is disabled or its object inactive", name());
        return;
    }
    if (clip.empty() && url.empty()) {
        LogWarningF("VideoPlayer.Play on '{}': no clip or URL", name());
        return;
    }
    // Resuming keeps the position and skips preparation, so neither prepareCompleted nor started
    // fires again.
    if (paused_) {
        paused_ = false;
        playing_ = true;
        return;
    }
    if (playing_) return;
    Prepare();
    startPending_ = true;
}

void VideoPlayer::Pause() {
    if (playing_) playing_ = false, paused_ = true;
}

// Clearing startPending_ also cancels a Play that has not begun yet. Because prepared_ is dropped,
// the next Play prepares again and repeats both notices.
void VideoPlayer::Stop() {
    playing_ = paused_ = startPending_ = false;
    preparing_ = prepared_ = false;
    time_ = 0;
}

// With length 10, -1 becomes 0 and 12 becomes 10. With length 0 there is no upper limit.
void VideoPlayer::SetTime(double t) { time_ = t < 0 ? 0 : (length > 0 && t > length ? length : t); }

void VideoPlayer::Advance(float dt) {
    Ref<VideoPlayer> self(this);
    if (preparing_) {
        // Preparing takes one frame.
        preparing_ = false;
        prepared_ = true;
        if (!Fire(self, prepareCompleted, "prepareCompleted")) return;
        // Read after the prepareCompleted handler, so a Play or Stop made in that handler already
        // counts here.
        if (startPending_) {
            startPending_ = false;
            playing_ = true;
            if (!Fire(self, started, "started")) return;
        }
        return;
    }
    if (!playing_) return;
    time_ += double(dt) * playbackSpeed;
    if (time_ < length) return;
    // With length 10, a step from 9.75 to 10.25 wraps to 0.25 when looping and otherwise stops at
    // 10. A step over several lengths still gives one notice. Length 0 must not enter the loop,
    // which would never end.
    if (isLooping && length > 0) {
        while (time_ >= length) time_ -= length;
    } else {
        time_ = length;
        playing_ = false;
    }
    Fire(self, loopPointReached, "loopPointReached");
}

void VideoPlayer::OnEnable() {
    if (playOnAwake && (!clip.empty() || !url.empty())) Play();
}

// Disabling loses the position, and a pause too: a player enabled again starts from 0.
void VideoPlayer::OnDisable() { Stop(); }

}  // namespace engine
