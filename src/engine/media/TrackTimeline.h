#pragma once
// A timeline of tracks and clips, and the director that plays it.
//
// A track has a stream name and a kind; its clips have a start, a duration, a display name and a
// clip asset. A clip asset of the script kind holds a behaviour template: every playing (graph)
// gets its own copy of each template, which receives the graph notifications (graph started and
// stopped, playable destroyed) and the clip notifications (clip play, clip pause-or-end, prepare
// frame) as the play head moves. Tracks are bound to objects per director.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/asset/Asset.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {

class Object;
class TimelineDirector;

struct TimelineFrameData {
    double time = 0;       // play head of the director
    double deltaTime = 0;  // step that brought it there
};

// The per-graph copy of a clip's behaviour.
class TimelineBehaviour {
public:
    virtual ~TimelineBehaviour() = default;
    virtual std::unique_ptr<TimelineBehaviour> Clone() const = 0;
    virtual void OnGraphStart(TimelineDirector&) {}
    virtual void OnGraphStop(TimelineDirector&) {}
    virtual void OnPlayableDestroy(TimelineDirector&) {}
    virtual void OnBehaviourPlay(TimelineDirector&, const TimelineFrameData&) {}
    virtual void OnBehaviourPause(TimelineDirector&, const TimelineFrameData&) {}
    virtual void PrepareFrame(TimelineDirector&, const TimelineFrameData&) {}
};

// Clone by copy for a behaviour class T.
template <class T>
class TimelineBehaviourOf : public TimelineBehaviour {
public:
    std::unique_ptr<TimelineBehaviour> Clone() const override {
        return std::make_unique<T>(static_cast<const T&>(*this));
    }
};

// Capabilities a clip allows the timeline (looping, blending, ...); 0 = none.
enum ClipCaps : int { ClipCapsNone = 0, ClipCapsLooping = 1, ClipCapsExtrapolation = 2, ClipCapsClipIn = 4,
                      ClipCapsSpeedMultiplier = 8, ClipCapsBlending = 16 };

// The asset of one clip. Script clips return a copy of their behaviour template per graph;
// clips the engine plays itself (animation, camera, audio) return none.
class TimelineClipAsset {
public:
    virtual ~TimelineClipAsset() = default;
    virtual std::unique_ptr<TimelineBehaviour> CreatePlayable(TimelineDirector&) { return nullptr; }
    virtual int clipCaps() const { return ClipCapsNone; }
    // Authored values from the stored clip ("fields" object); false with the reason on a bad value.
    virtual bool ReadFields(const nlohmann::json& fields, std::string& error);
};

enum class TimelineTrackKind { Script = 0, Animation = 1, Camera = 2, Audio = 3, Activation = 4 };

struct TimelineClip {
    double start = 0;
    double duration = 0;
    std::string displayName;
    std::string type;  // clip asset type name as stored
    std::shared_ptr<TimelineClipAsset> asset;
    double end() const { return start + duration; }
};

class TimelineTrack {
public:
    std::string name;  // stream name of the track's output
    TimelineTrackKind kind = TimelineTrackKind::Script;
    std::vector<TimelineClip> clips;
};

// One output of a timeline: the stream name and the track that feeds it.
struct TimelineOutput {
    std::string streamName;
    std::shared_ptr<TimelineTrack> sourceObject;
};

class TrackTimelineAsset : public Asset {
public:
    explicit TrackTimelineAsset(std::string name, double duration = 0);
    double duration = 0;
    std::vector<std::shared_ptr<TimelineTrack>> tracks;

    // One output per track, in track order.
    std::vector<TimelineOutput> outputs() const;

    // {"duration": 8, "tracks": [{"name": "Flow", "kind": "script", "clips": [{"start": 0, "duration": 1,
    //   "displayName": "Hide UI", "type": "OpenOrCloseUI", "fields": {"isOpenUI": false}}]}]}
    // Checked on read: numbers finite, clips inside the duration, known kinds and clip types.
    static std::shared_ptr<TrackTimelineAsset> FromJson(std::string name, const nlohmann::json& doc, std::string& error);
    // FromJson over stored text; null with the reason on bad JSON.
    static std::shared_ptr<TrackTimelineAsset> FromText(std::string name, const std::string& text, std::string& error);

    // Clip asset types the reader can make, by stored type name. Types not registered here are
    // refused on script tracks; on the other kinds they become plain clips.
    using ClipFactory = std::function<std::shared_ptr<TimelineClipAsset>()>;
    static void RegisterClipType(const std::string& type, ClipFactory factory);
    static bool IsClipTypeRegistered(const std::string& type);

    static constexpr size_t kMaxTracks = 256;
    static constexpr size_t kMaxClips = 4096;
};

enum class TimelinePlayState { Paused = 0, Playing = 1 };

// Plays a TrackTimelineAsset on the game clock (or by Advance); wraps to a stop at the end.
class TimelineDirector : public Behaviour {
public:
    TimelineDirector();
    ~TimelineDirector() override;

    std::shared_ptr<TrackTimelineAsset> playableAsset;
    bool manualUpdate = false;  // true: only Advance moves the play head

    double time() const { return time_; }
    double duration() const { return playableAsset ? playableAsset->duration : 0.0; }
    TimelinePlayState state() const { return state_; }
    bool graphValid() const { return graph_ != nullptr; }

    // Builds the graph (copies of every clip's behaviour, graph-started notices) unless one is
    // playing, and plays from the play head. Refused (logged) without an asset.
    void Play();
    // Clips under the play head get their pause notice; Resume gives them their play notice again.
    void Pause();
    void Resume();
    // Pause notices for active clips, graph-stopped and destroyed notices, graph gone, head to 0.
    void Stop();
    void Advance(double dt);

    // Output bindings of this director, by track.
    void SetGenericBinding(const TimelineTrack* track, Ref<Object> value);
    Ref<Object> GetGenericBinding(const TimelineTrack* track) const;
    // Exposed references the behaviours of this director's graphs resolve by name.
    void SetReferenceValue(const std::string& name, Ref<Object> value);
    Ref<Object> GetReferenceValue(const std::string& name) const;

    // "track/clip" of every clip under the play head, in track order.
    std::vector<std::string> ActiveClips() const;

    std::function<void(TimelineDirector&)> stopped;

    static void UpdateAll();
    static void InstallDump();
    void OnDisable() override;

private:
    struct ClipState {
        const TimelineTrack* track = nullptr;
        const TimelineClip* clip = nullptr;
        std::unique_ptr<TimelineBehaviour> behaviour;
        bool active = false;
        bool done = false;  // played and left: not entered again in this graph
    };
    struct Graph {
        std::shared_ptr<TrackTimelineAsset> asset;  // kept while the graph lives
        std::vector<ClipState> clips;
    };
    // Leaves and enters clips for a move of the play head from `from` to `to`; false when a
    // notice stopped or paused the graph.
    bool Evaluate(double from, double to, double dt);
    bool Alive(const std::shared_ptr<Graph>& g) const { return graph_ == g && state_ == TimelinePlayState::Playing; }

    std::shared_ptr<Graph> graph_;
    double time_ = 0;
    TimelinePlayState state_ = TimelinePlayState::Paused;
    std::map<const TimelineTrack*, Ref<Object>> bindings_;
    std::map<std::string, Ref<Object>> references_;
};

// The main camera's follower of virtual cameras: timelines bind their camera tracks to it.
class VirtualCameraBrain : public Behaviour {
public:
    Ref<Object> activeCamera;  // the virtual camera last set by a camera track
};

}  // namespace engine
