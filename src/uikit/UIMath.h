#pragma once
// Layout maths shared by the widgets: pivot offsets, widget bounds, springs and the
// constraint of a rectangle to an area.
#include <array>

#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {
class Transform;
}
enum class UIPivot;

class UIMath {
public:
    // (0, 0) bottom-left ... (1, 1) top-right.
    static engine::Vector2 GetPivotOffset(UIPivot pivot);
    static UIPivot GetPivot(engine::Vector2 offset);

    // Box of the widgets under content (the content itself first) in relativeTo's local space.
    // considerInactive: count inactive objects; considerChildren: an object with an enabled
    // widget of its own also counts its descendants; isRoot: content's own clipping panel is
    // ignored (below content, a clipping panel counts by its clip region, not its widgets).
    // A zero box at the origin when there is no widget.
    static engine::Bounds CalculateRelativeWidgetBounds(const engine::Transform* relativeTo,
                                                        const engine::Transform* content,
                                                        bool considerInactive = false, bool considerChildren = true,
                                                        bool isRoot = true);
    static engine::Bounds CalculateRelativeWidgetBounds(const engine::Transform* t) {
        return CalculateRelativeWidgetBounds(t, t);
    }
    // World-space box of the widgets under t.
    static engine::Bounds CalculateAbsoluteWidgetBounds(const engine::Transform* t);

    // Moves from towards to as a spring of this strength does in deltaTime seconds
    // (at most one second is simulated, in millisecond steps of 0.001 x strength each).
    static float SpringLerp(float from, float to, float strength, float deltaTime);
    static engine::Vector3 SpringLerp(engine::Vector3 from, engine::Vector3 to, float strength, float deltaTime);
    static engine::Vector2 SpringLerp(engine::Vector2 from, engine::Vector2 to, float strength, float deltaTime);
    // Lerp factor of one spring step (same rule).
    static float SpringLerpFactor(float strength, float deltaTime);
    // Slows velocity as a spring of this strength does over deltaTime and returns the distance
    // the velocity carried the content meanwhile.
    static engine::Vector3 SpringDampen(engine::Vector3& velocity, float strength, float deltaTime);
    static engine::Vector2 SpringDampen(engine::Vector2& velocity, float strength, float deltaTime);

    // Offset that moves the rectangle [minRect, maxRect] into [minArea, maxArea]; a rectangle
    // larger than the area is kept covering it.
    static engine::Vector2 ConstrainRect(engine::Vector2 minRect, engine::Vector2 maxRect, engine::Vector2 minArea,
                                         engine::Vector2 maxArea);

    // Rect corners (bottom-left, top-left, top-right, bottom-right) of a widget of this size.
    static std::array<engine::Vector3, 4> Corners(float x0, float y0, float x1, float y1);
};
