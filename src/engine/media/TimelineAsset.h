#pragma once
// A timeline: a duration and named events at times within it.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/asset/Asset.h"

namespace engine {

class TimelineAsset : public Asset {
public:
    struct Event {
        double time;
        std::string name;
        std::string argument;
    };
    explicit TimelineAsset(std::string name, double duration = 0, Bytes bytes = {});

    double duration;
    std::vector<Event> events;  // by time

    // {"duration": 12.5, "events": [{"time": 1.0, "name": "ShowTalk", "argument": "1001"}]}
    static std::shared_ptr<TimelineAsset> FromJson(std::string name, const nlohmann::json& doc, std::string& error);
    static constexpr size_t kMaxEvents = 10000;
};

}  // namespace engine
