#pragma once
// The boss speech of the instances: instance id -> sequence number -> monster-AI action id,
// parsed from SPEAK_ID as the instance table's container reads its rows.
#include <cstdint>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "common/ExtensionMethods.h"
#include "common/OrderedMap.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_instance.h"

class BossSpeakData {
public:
    using SpeakMap = common::OrderedMap<int32_t, int32_t>;

    // Throws std::invalid_argument for a group without two parts, a repeated sequence number
    // or a second speaking row of one instance, which fails the table's load.
    void SetData(const T_base_instance& instance) {
        if (instance.SPEAK_ID.empty()) return;
        SpeakMap speech;
        for (const std::string& group : config::SplitKeep(instance.SPEAK_ID, ';')) {
            auto parts = config::SplitKeep(group, ',');
            if (parts.size() < 2)
                throw std::invalid_argument(
                    fmt::format("instance {}: SPEAK_ID group \"{}\" lacks an action", instance.INSTANCE_ID, group));
            int32_t seq = ExtensionMethods::ToInt(parts[0]);
            if (!speech.TryAdd(seq, ExtensionMethods::ToInt(parts[1])))
                throw std::invalid_argument(fmt::format("instance {}: speech sequence {} repeated", instance.INSTANCE_ID, seq));
        }
        if (!BossSpeakAttr.TryAdd(instance.INSTANCE_ID, std::move(speech)))
            throw std::invalid_argument(fmt::format("instance {}: speech given twice", instance.INSTANCE_ID));
    }

    common::OrderedMap<int32_t, SpeakMap> BossSpeakAttr;
};
