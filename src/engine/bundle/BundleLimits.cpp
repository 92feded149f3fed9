/*
 * Keeps one process-wide set of limits; SetLimits overwrites it in place, so references from
 * GetLimits see the change.
 */
#include "engine/bundle/BundleLimits.h"

namespace engine::bundle {
namespace {
Limits& Current() {
    static Limits limits;
    return limits;
}
}  // namespace

const Limits& GetLimits() { return Current(); }
void SetLimits(const Limits& limits) { Current() = limits; }

}  // namespace engine::bundle
