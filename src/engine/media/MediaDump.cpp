/*
 * Registers one screen-dump hook per animation or media component type, after installing the
 * render, UI and timeline hooks. Each hook receives a component and a writer, returns early when
 * there is nothing to report, and otherwise writes a single text line from the component's public
 * state.
 */
#include "engine/media/MediaDump.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/dump/DumpHooks.h"
#include "engine/dump/DumpWriter.h"
#include "engine/media/AudioSource.h"
#include "engine/media/ParticleSystem.h"
#include "engine/media/PlayableDirector.h"
#include "engine/media/TrackTimeline.h"
#include "engine/media/VideoPlayer.h"
#include "engine/render/RenderDump.h"
#include "engine/ui/BuiltinUiDump.h"

namespace engine {

void MediaDump::Install() {
    RenderDump::Install();
    BuiltinUiDump::Install();
    TimelineDirector::InstallDump();
    DumpHooks::Register<Animator>([](const Animator& a, DumpWriter& w) {
        if (!a.isActiveAndEnabled() || !a.isInitialized()) return;
        w.Line("animator state " + DumpWriter::Quote(a.currentStateName(0)) + " " +
               DumpWriter::Num(a.GetCurrentAnimatorStateInfo(0).normalizedTime));
    });
    DumpHooks::Register<AudioSource>([](const AudioSource& s, DumpWriter& w) {
        // A paused source or one playing only one-shots writes nothing, while one still waiting
        // out its delay counts as playing. The volume shown is the source's own, without mute or
        // the listener's volume.
        if (!s.isActiveAndEnabled() || !s.isPlaying()) return;
        w.Line("audio " + DumpWriter::Quote(s.clipName()) + " playing" + (s.loop ? " loop" : "") +
               " volume=" + DumpWriter::Num(s.volume()));
    });
    DumpHooks::Register<ParticleSystem>([](const ParticleSystem& p, DumpWriter& w) {
        // A stopped system whose last particles are still fading is not playing, so it gets no
        // line.
        if (!p.isActiveAndEnabled() || !p.isPlaying()) return;
        w.Line("particles playing count=" + std::to_string(p.particleCount()));
    });
    DumpHooks::Register<PlayableDirector>([](const PlayableDirector& d, DumpWriter& w) {
        if (!d.isActiveAndEnabled() || d.state() != PlayState::Playing) return;
        // A director without an asset is still listed, with an empty name.
        w.Line("timeline " + DumpWriter::Quote(d.playableAsset ? d.playableAsset->name() : std::string()) +
               " playing " + DumpWriter::Num(float(d.time())) + "/" + DumpWriter::Num(float(d.duration())));
    });
    DumpHooks::Register<VideoPlayer>([](const VideoPlayer& v, DumpWriter& w) {
        if (!v.isActiveAndEnabled() || !v.isPlaying()) return;
        // The clip name wins; the url appears only when clip is empty.
        w.Line("video " + DumpWriter::Quote(v.clip.empty() ? v.url : v.clip) + " playing " +
               DumpWriter::Num(float(v.time())));
    });
}

}  // namespace engine
