#pragma once
// Free instances of loaded models and effects kept for reuse, by cache kind and name: in the
// game's object cache when the game manager has one, else (tools, tests) in pools of its own;
// at most the pool's capacity (set when the pool is made) wait, inactive; an instance that
// does not fit is released instead.
#include <string_view>

#include "engine/object/Ref.h"

namespace engine {
class GameObject;
}

// The cache kinds: the group names of the object cache's permanent store.
struct CacheType {
    static constexpr const char* ResName_Particle = "particle";
    static constexpr const char* ResName_Model = "model";
    static constexpr const char* ResName_audio = "audio";
    static constexpr const char* ResName_UI = "ui";
};

class EntityInstancePool {
public:
    // A free instance (taken out of the pool), none when none.
    static engine::Ref<engine::GameObject> Take(std::string_view kind, std::string_view name);
    // True when cached; false when the pool was full and the instance destroyed.
    static bool Give(std::string_view kind, std::string_view name, engine::Ref<engine::GameObject> obj, int capacity);
    static int Count(std::string_view kind, std::string_view name);
    // Destroys every waiting instance (map-bound clear, tests).
    static void Clear();
};
