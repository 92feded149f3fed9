#pragma once
// Base of the layout components that arrange widgets without being one, with the child
// ordering that grids and tables share.
#include <functional>
#include <vector>

#include "engine/object/Behaviour.h"

class UIWidgetContainer : public engine::Behaviour {
public:
    enum class Sorting { None = 0, Alphabetic = 1, Horizontal = 2, Vertical = 3, Custom = 4 };
    // < 0 when a comes first.
    using CustomSort = std::function<int(engine::Transform*, engine::Transform*)>;

protected:
    // Direct children of parent (active ones only when hideInactive), in sorting order:
    // by name, by x, by y from the top, or by the custom comparison (stable).
    static std::vector<engine::Ref<engine::Transform>> SortedChildren(const engine::Transform& parent,
                                                                     bool hideInactive, Sorting sorting,
                                                                     const CustomSort& custom);
    // The same into `out` (cleared first, its room kept).
    static void SortedChildrenInto(std::vector<engine::Ref<engine::Transform>>& out, const engine::Transform& parent,
                                   bool hideInactive, Sorting sorting, const CustomSort& custom);
    static void SortChildren(std::vector<engine::Ref<engine::Transform>>& list, Sorting sorting,
                             const CustomSort& custom);
};
