#pragma once
// The map rules that handlers of the feature layers apply (the instance-war rooms, the corps
// battle's PK mode and the boss revival requests) are set into their links before main; the
// boss revival asks combat above for the monsters' revival times through this one.
#include <functional>

struct MapLinks {
    // Combat sets it at start-up.
    inline static std::function<void()> sendGetMonsterDeadTime;
};
