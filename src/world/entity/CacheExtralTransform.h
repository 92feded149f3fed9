#pragma once
// A named extra transform a template carries: panels, pages, cards and feature objects find their
// pieces by name through a list of these. One definition for every holder.
#include <string>

#include "engine/object/Ref.h"

namespace engine {
class Transform;
}

struct CacheExtralTransform {
    std::string Name;
    std::string ExtralInfo;
    engine::Ref<engine::Transform> Target;
};
