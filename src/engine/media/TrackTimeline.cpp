/*
 * Reads timelines of tracks and clips from JSON and plays them by sending notices to a behaviour
 * made for each clip. Play flattens the asset's clips into a graph of clip states; Advance moves
 * the head and Evaluate compares each clip's range with the step to leave, enter and update clips.
 * Stop takes the graph apart in the reverse spirit: clips are paused, then the graph is stopped,
 * then the playables are destroyed. Any notice may call back into the director, so the loops hold
 * their own reference to the graph and check after each notice whether to go on.
 */
#include "engine/media/TrackTimeline.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include <nlohmann/json.hpp>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/anim/ComponentTicker.h"
#include "engine/dump/DumpHooks.h"
#include "engine/dump/DumpWriter.h"
#include "engine/object/TypeRegistry.h"

namespace engine {

CORV_TYPE(TimelineDirector, Behaviour, Field("manualUpdate", &TimelineDirector::manualUpdate));
CORV_TYPE(VirtualCameraBrain, Behaviour);

namespace {
ComponentTicker<TimelineDirector>& Ticker() {
    static ComponentTicker<TimelineDirector> t(FramePhase::PostUpdate, &TimelineDirector::UpdateAll);
    return t;
}

std::map<std::string, TrackTimelineAsset::ClipFactory>& ClipTypes() {
    // A function-local static is built on first use, so clip types can be registered even from
    // other files' static initialisers. FromJson looks types up while it reads, so a script clip's
    // type must be registered before its timeline is loaded.
    static std::map<std::string, TrackTimelineAsset::ClipFactory> types;
    return types;
}

// Matches exactly, including case, and leaves `out` untouched when nothing matches. A track
// without a "kind" never gets here and keeps the default, Script.
bool KindFromName(const std::string& s, TimelineTrackKind& out) {
    static const std::pair<const char*, TimelineTrackKind> kinds[] = {
        {"script", TimelineTrackKind::Script}, {"animation", TimelineTrackKind::Animation},
        {"camera", TimelineTrackKind::Camera}, {"audio", TimelineTrackKind::Audio},
        {"activation", TimelineTrackKind::Activation}};
    for (auto& [n, k] : kinds)
        if (s == n) {
            out = k;
            return true;
        }
    return false;
}

bool FiniteNonNegative(const nlohmann::json& j) {
    // The order matters: get<double>() throws on a value that is not a number.
    return j.is_number() && std::isfinite(j.get<double>()) && j.get<double>() >= 0;
}

// Runs one notice; a throwing behaviour is logged and the play goes on.
template <class F>
void Notify(const char* what, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        LogErrorF("Timeline clip {} notice threw: {}", what, e.what());
    }
}
}  // namespace

// The base accepts any fields and ignores them, so a plain clip never fails to load because of
// them.
bool TimelineClipAsset::ReadFields(const nlohmann::json&, std::string&) { return true; }

TrackTimelineAsset::TrackTimelineAsset(std::string name, double d) : Asset(std::move(name), AssetKind::Text), duration(d) {}

std::vector<TimelineOutput> TrackTimelineAsset::outputs() const {
    std::vector<TimelineOutput> out;
    out.reserve(tracks.size());
    // Outputs share the tracks with the asset and do not copy them, so an output's track pointer
    // is also a valid key for SetGenericBinding.
    for (auto& t : tracks) out.push_back({t->name, t});
    return out;
}

void TrackTimelineAsset::RegisterClipType(const std::string& type, ClipFactory factory) {
    // Registering a type name again replaces the earlier factory.
    ClipTypes()[type] = std::move(factory);
}

bool TrackTimelineAsset::IsClipTypeRegistered(const std::string& type) { return ClipTypes().count(type) != 0; }

std::shared_ptr<TrackTimelineAsset> TrackTimelineAsset::FromText(std::string name, const std::string& text,
                                                                 std::string& error) {
    // The last argument turns exceptions off: bad text gives a discarded value, which is tested
    // next.
    auto doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        error = "timeline \"" + name + "\": not valid JSON";
        return nullptr;
    }
    return FromJson(std::move(name), doc, error);
}

std::shared_ptr<TrackTimelineAsset> TrackTimelineAsset::FromJson(std::string name, const nlohmann::json& doc,
                                                                 std::string& error) {
    auto fail = [&](const std::string& what) -> std::shared_ptr<TrackTimelineAsset> {
        error = "timeline \"" + name + "\": " + what;
        return nullptr;
    };
    if (!doc.is_object()) return fail("the document must be an object");
    auto d = doc.find("duration");
    if (d == doc.end() || !FiniteNonNegative(*d)) return fail("\"duration\" must be a number of seconds");
    // The name is copied because `fail` still needs it for errors further down.
    auto asset = std::make_shared<TrackTimelineAsset>(name, d->get<double>());
    auto tr = doc.find("tracks");
    // A timeline without tracks is valid; it just runs for its duration.
    if (tr == doc.end()) return asset;
    if (!tr->is_array()) return fail("\"tracks\" must be a list");
    if (tr->size() > kMaxTracks) return fail("too many tracks");
    size_t clipCount = 0;
    for (auto& t : *tr) {
        if (!t.is_object()) return fail("a track must be an object");
        auto track = std::make_shared<TimelineTrack>();
        auto tn = t.find("name");
        if (tn == t.end() || !tn->is_string()) return fail("track \"name\" must be a text");
        track->name = tn->get<std::string>();
        if (auto k = t.find("kind"); k != t.end()) {
            if (!k->is_string() || !KindFromName(k->get<std::string>(), track->kind))
                return fail("track \"" + track->name + "\": unknown kind");
        }
        if (auto cl = t.find("clips"); cl != t.end()) {
            if (!cl->is_array()) return fail("track \"" + track->name + "\": \"clips\" must be a list");
            // The count runs across all tracks, so the limit holds for the whole timeline: two
            // tracks of 3000 clips fail at the second, as 6000 exceeds 4096. It is checked before
            // the track's clips are built.
            clipCount += cl->size();
            if (clipCount > kMaxClips) return fail("too many clips");
            for (auto& c : *cl) {
                if (!c.is_object()) return fail("a clip must be an object");
                TimelineClip clip;
                auto cs = c.find("start");
                auto cd = c.find("duration");
                if (cs == c.end() || !FiniteNonNegative(*cs) || cd == c.end() || !FiniteNonNegative(*cd))
                    return fail("track \"" + track->name + "\": clip start and duration must be numbers");
                clip.start = cs->get<double>();
                clip.duration = cd->get<double>();
                // The tolerance absorbs rounding in start + duration. A clip at 0.1 lasting 0.2
                // ends at 0.30000000000000004, which would otherwise be refused in a timeline of
                // 0.3.
                if (clip.end() > asset->duration + 1e-9)
                    return fail("track \"" + track->name + "\": a clip ends after the timeline");
                if (auto dn = c.find("displayName"); dn != c.end()) {
                    if (!dn->is_string()) return fail("clip \"displayName\" must be a text");
                    clip.displayName = dn->get<std::string>();
                }
                if (auto ty = c.find("type"); ty != c.end()) {
                    if (!ty->is_string()) return fail("clip \"type\" must be a text");
                    clip.type = ty->get<std::string>();
                }
                auto f = ClipTypes().find(clip.type);
                // A registered factory is used on a track of any kind; the kind matters only when
                // the type is unknown.
                if (f != ClipTypes().end()) {
                    clip.asset = f->second();
                } else if (track->kind == TimelineTrackKind::Script) {
                    return fail("track \"" + track->name + "\": unknown clip type \"" + clip.type + "\"");
                } else {
                    clip.asset = std::make_shared<TimelineClipAsset>();
                }
                if (!clip.asset) return fail("clip type \"" + clip.type + "\" made nothing");
                // ReadFields is called only if the clip has a "fields" object; otherwise the asset
                // stays as the factory made it.
                if (auto fields = c.find("fields"); fields != c.end()) {
                    if (!fields->is_object()) return fail("clip \"fields\" must be an object");
                    std::string why;
                    if (!clip.asset->ReadFields(*fields, why))
                        return fail("clip \"" + clip.displayName + "\": " + why);
                }
                track->clips.push_back(std::move(clip));
            }
        }
        asset->tracks.push_back(std::move(track));
    }
    return asset;
}

TimelineDirector::TimelineDirector() { Ticker().Add(this); }

TimelineDirector::~TimelineDirector() {
    Ticker().Remove(this);
    // The graph's behaviours end with it, without notices: the scene is going away.
    graph_.reset();
}

void TimelineDirector::UpdateAll() {
    for (auto& ref : Ticker().Snapshot()) {
        TimelineDirector* d = ref.get();
        if (!d || d->manualUpdate || !d->isActiveAndEnabled()) continue;
        d->Advance(Time().deltaTime());
    }
}

void TimelineDirector::Play() {
    if (!playableAsset) {
        LogWarningF("TimelineDirector.Play on '{}': no timeline", name());
        return;
    }
    if (state_ == TimelinePlayState::Playing) return;
    // A paused graph of another asset is ended with its full set of notices, and the head returns
    // to 0 before the new graph is built.
    if (graph_ && graph_->asset != playableAsset) Stop();
    bool fresh = !graph_;
    if (fresh) {
        auto g = std::make_shared<Graph>();
        g->asset = playableAsset;
        // Clip states are laid out in track order, which Evaluate and ActiveClips rely on. They
        // point straight into the asset: g->asset keeps it alive, but adding or removing tracks'
        // clips while the graph exists would leave those pointers dangling.
        for (auto& track : g->asset->tracks)
            for (auto& clip : track->clips) {
                ClipState cs;
                cs.track = track.get();
                cs.clip = &clip;
                if (clip.asset) cs.behaviour = clip.asset->CreatePlayable(*this);
                g->clips.push_back(std::move(cs));
            }
        graph_ = g;
    }
    state_ = TimelinePlayState::Playing;
    auto g = graph_;
    if (fresh) {
        // The graph and the Playing state are set by now because Alive tests both. All clips hear
        // of the graph start before any of them is played.
        for (auto& cs : g->clips) {
            if (cs.behaviour) Notify("graph start", [&] { cs.behaviour->OnGraphStart(*this); });
            if (!Alive(g)) return;
        }
        // A step of zero length enters the clips under the head at once. Clips starting exactly
        // here depend on it, since a moving step leaves out its own starting point.
        Evaluate(time_, time_, 0);
    } else {
        Resume();
    }
}

void TimelineDirector::Pause() {
    if (state_ != TimelinePlayState::Playing || !graph_) return;
    // Set ahead of the notices, so a behaviour that asks for the state sees Paused. Clips stay
    // active, which is how Resume finds them again.
    state_ = TimelinePlayState::Paused;
    auto g = graph_;
    TimelineFrameData fd{time_, 0};
    for (auto& cs : g->clips)
        if (cs.active && cs.behaviour) {
            Notify("pause", [&] { cs.behaviour->OnBehaviourPause(*this, fd); });
            // Alive would not do here, as it requires Playing; only a replaced or stopped graph
            // ends the loop.
            if (graph_ != g) return;
        }
}

void TimelineDirector::Resume() {
    if (state_ != TimelinePlayState::Paused || !graph_) return;
    state_ = TimelinePlayState::Playing;
    auto g = graph_;
    TimelineFrameData fd{time_, 0};
    for (auto& cs : g->clips)
        if (cs.active && cs.behaviour) {
            Notify("play", [&] { cs.behaviour->OnBehaviourPlay(*this, fd); });
            if (!Alive(g)) return;
        }
    // Besides sending frame notices, this enters clips under the head that an earlier Evaluate had
    // not reached when a notice paused it.
    Evaluate(time_, time_, 0);
}

void TimelineDirector::Stop() {
    if (!graph_) {
        state_ = TimelinePlayState::Paused;
        time_ = 0;
        return;
    }
    // Taking the graph out first makes a Stop called from a notice find none and return early, so
    // no notice is sent twice. It also makes Alive fail for an Evaluate further up the call stack,
    // while the local `g` keeps the clip states valid.
    auto g = std::move(graph_);
    bool wasPlaying = state_ == TimelinePlayState::Playing;
    state_ = TimelinePlayState::Paused;
    TimelineFrameData fd{time_, 0};
    Ref<TimelineDirector> self(this);
    for (auto& cs : g->clips)
        if (cs.active) {
            cs.active = false;
            // If the director was paused, active clips already had their pause notice from Pause
            // and must not get a second one.
            if (cs.behaviour && wasPlaying) Notify("pause", [&] { cs.behaviour->OnBehaviourPause(*this, fd); });
            // A notice may destroy the director, so `self` is checked before members are used
            // again.
            if (!self) return;
        }
    for (auto& cs : g->clips)
        if (cs.behaviour) {
            Notify("graph stop", [&] { cs.behaviour->OnGraphStop(*this); });
            if (!self) return;
        }
    for (auto& cs : g->clips)
        if (cs.behaviour) {
            Notify("destroy", [&] { cs.behaviour->OnPlayableDestroy(*this); });
            if (!self) return;
        }
    time_ = 0;
    if (stopped) {
        // The copy lets the handler replace `stopped` while it runs.
        auto cb = stopped;
        cb(*this);
    }
}

bool TimelineDirector::Evaluate(double from, double to, double dt) {
    auto g = graph_;
    if (!g) return false;
    TimelineFrameData fd{to, dt};
    // Clips left behind first, then clips entered in time order (track order for equal starts),
    // then the frame notice for those under the head. A clip the step jumped over plays and ends.
    for (auto& cs : g->clips) {
        // A clip covers its start but not its end: one at 2 lasting 3 is active at 2 and left at
        // 5. When another clip starts at 5, the first is paused before the second plays.
        bool inside = cs.clip->start <= to && to < cs.clip->end();
        if (cs.active && !inside) {
            cs.active = false;
            cs.done = true;
            if (cs.behaviour) Notify("pause", [&] { cs.behaviour->OnBehaviourPause(*this, fd); });
            if (!Alive(g)) return false;
        }
    }
    std::vector<ClipState*> entering;
    for (auto& cs : g->clips) {
        if (cs.active || cs.done) continue;
        bool inside = cs.clip->start <= to && to < cs.clip->end();
        // Catches clips that began within the step even if they are already over. Going from 1 to
        // 2, a clip at 1.2 lasting 0.3 is not inside at 2 but was crossed. For a zero-length step
        // the test is equality, which lets a clip of zero duration play, as it is never inside.
        bool crossed = from < to ? (from < cs.clip->start && cs.clip->start <= to) : cs.clip->start == to;
        // The pointers stay valid because the vector does not change size once Play has built it.
        if (inside || crossed) entering.push_back(&cs);
    }
    std::stable_sort(entering.begin(), entering.end(),
                     [](const ClipState* a, const ClipState* b) { return a->clip->start < b->clip->start; });
    for (ClipState* cs : entering) {
        bool inside = cs->clip->start <= to && to < cs->clip->end();
        cs->active = true;
        if (cs->behaviour) Notify("play", [&] { cs->behaviour->OnBehaviourPlay(*this, fd); });
        if (!Alive(g)) return false;
        // A clip that was only crossed gets its play and pause in the same step and no frame
        // notice.
        if (!inside && cs->active) {
            cs->active = false;
            cs->done = true;
            if (cs->behaviour) Notify("pause", [&] { cs->behaviour->OnBehaviourPause(*this, fd); });
            if (!Alive(g)) return false;
        }
    }
    // Clips entered in this step are included, so their first frame notice follows directly after
    // their play notice.
    for (auto& cs : g->clips)
        if (cs.active && cs.behaviour) {
            Notify("frame", [&] { cs.behaviour->PrepareFrame(*this, fd); });
            if (!Alive(g)) return false;
        }
    return true;
}

void TimelineDirector::Advance(double dt) {
    if (state_ != TimelinePlayState::Playing || !graph_ || dt <= 0) return;
    double dur = duration();
    double from = time_;
    // The head stops at the duration, but the notices still get the whole dt: with a head at 7.9,
    // dt 0.5 and a duration of 8, the time is 8 and deltaTime is 0.5.
    double to = std::min(time_ + dt, dur);
    // Set before Evaluate, so behaviours that ask the director for its time get the new one.
    time_ = to;
    // False means a notice paused or stopped playback. If that was a pause at the very end, the
    // next step after resuming reaches the Stop below.
    if (!Evaluate(from, to, dt)) return;
    if (to >= dur) Stop();
}

void TimelineDirector::SetGenericBinding(const TimelineTrack* track, Ref<Object> value) {
    if (!track) return;
    // The key is the track's address, so tracks with equal names stay apart. The map does not keep
    // the track alive, and bindings remain after Stop for the next play.
    bindings_[track] = value;
}

Ref<Object> TimelineDirector::GetGenericBinding(const TimelineTrack* track) const {
    auto it = bindings_.find(track);
    // A track that was never bound and one bound to an empty Ref look the same to the caller.
    return it == bindings_.end() ? Ref<Object>() : it->second;
}

void TimelineDirector::SetReferenceValue(const std::string& n, Ref<Object> value) { references_[n] = value; }

Ref<Object> TimelineDirector::GetReferenceValue(const std::string& n) const {
    auto it = references_.find(n);
    return it == references_.end() ? Ref<Object>() : it->second;
}

std::vector<std::string> TimelineDirector::ActiveClips() const {
    std::vector<std::string> out;
    if (!graph_) return out;
    for (auto& cs : graph_->clips)
        if (cs.active) out.push_back(cs.track->name + "/" + cs.clip->displayName);
    return out;
}

void TimelineDirector::OnDisable() {
    // Disabling ends a paused graph too, and enabling does not restart it: Play must be called
    // again.
    if (graph_) Stop();
}

void TimelineDirector::InstallDump() {
    DumpHooks::Register<TimelineDirector>([](const TimelineDirector& d, DumpWriter& w) {
        // Only enabled directors with a graph are written, playing or paused, each as one line
        // with name, state, time over duration and a clip entry for each active clip.
        if (!d.isActiveAndEnabled() || !d.graphValid()) return;
        std::string line = "timeline " + DumpWriter::Quote(d.playableAsset ? d.playableAsset->name() : std::string()) +
                           (d.state() == TimelinePlayState::Playing ? " playing " : " paused ") +
                           DumpWriter::Num(float(d.time())) + "/" + DumpWriter::Num(float(d.duration()));
        for (auto& c : d.ActiveClips()) line += " clip=" + DumpWriter::Quote(c);
        w.Line(line);
    });
}

}  // namespace engine
