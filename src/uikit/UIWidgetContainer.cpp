/*
 * Collects a transform's direct children and puts them in a chosen order for layout components.
 * SortedChildren and SortedChildrenInto share one path: filter, then SortChildren.
 */
#include "uikit/UIWidgetContainer.h"

#include <algorithm>

#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"

using namespace engine;

CORV_TYPE(UIWidgetContainer, Behaviour);

std::vector<Ref<Transform>> UIWidgetContainer::SortedChildren(const Transform& parent, bool hideInactive,
                                                              Sorting sorting, const CustomSort& custom) {
    std::vector<Ref<Transform>> list;
    SortedChildrenInto(list, parent, hideInactive, sorting, custom);
    return list;
}

void UIWidgetContainer::SortedChildrenInto(std::vector<Ref<Transform>>& out, const Transform& parent,
                                           bool hideInactive, Sorting sorting, const CustomSort& custom) {
    out.clear();
    for (Transform* c : parent.children()) {
        // Tests the child's own flag, so children of an inactive parent still count.
        if (hideInactive && !c->owner()->activeSelf()) continue;
        out.push_back(RefOf(c));
    }
    SortChildren(out, sorting, custom);
}

void UIWidgetContainer::SortChildren(std::vector<Ref<Transform>>& list, Sorting sorting, const CustomSort& custom) {
    if (sorting == Sorting::None) return;
    // Stable, so children that compare equal, such as two at the same x, keep their order in the
    // hierarchy.
    std::stable_sort(list.begin(), list.end(), [&](const Ref<Transform>& ra, const Ref<Transform>& rb) {
        Transform* a = ra.get();
        Transform* b = rb.get();
        switch (sorting) {
            case Sorting::Alphabetic: return a->name() < b->name();
            case Sorting::Horizontal: return a->localPosition().x < b->localPosition().x;
            case Sorting::Vertical: return a->localPosition().y > b->localPosition().y;
            // Without a function nothing compares as smaller, which leaves the list as it was. A
            // given function must order consistently, as std::stable_sort requires.
            case Sorting::Custom: return custom ? custom(a, b) < 0 : false;
            default: return false;
        }
    });
}
