#pragma once
// Names the cutscene code looks for on timeline tracks, and the records a cutscene template
// carries to reach its clips: which clip gets which scene objects, which clips need the
// timeline instance, which named objects bind to which tracks.
#include <string>
#include <vector>

#include "engine/object/Ref.h"

namespace engine {
class GameObject;
class Transform;
}
class TimelineInstance;

struct TimelineConst {
    static inline const std::string PlayableBinding_Name_MainCamera = "MainCameraAsset";
    static inline const std::string PlayableBinding_Name_MainPlayer = "MainPlayerGameObjet";
};

struct TimelineClipInfo {
    std::string TrackName;
    std::string ClipName;
};

struct TimelineAssetExposedParamBase {
    ::TimelineClipInfo TimelineClipInfo;
    std::vector<engine::Ref<engine::GameObject>> ExposedGameobject;
};

struct TimelineBindsInfo {
    std::string bindKey;    // matched as a substring of stream names
    std::string bindValue;  // name of an object inside the timeline object
};

class IDynamicTimelineAsset {
public:
    virtual ~IDynamicTimelineAsset() = default;
    virtual void SetTimelineInst(engine::Ref<TimelineInstance> inst) = 0;
    virtual void SetReferenceParam(const TimelineAssetExposedParamBase& paramBase) = 0;
};

class IDynamicReferPlayerTransAsset {
public:
    virtual ~IDynamicReferPlayerTransAsset() = default;
    virtual void SetPlayerTransform(engine::Ref<engine::Transform> trans) = 0;
};
