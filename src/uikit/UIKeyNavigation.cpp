/*
 * Keeps a registry of the enabled navigation components: enabling one adds it, disabling it takes
 * it out, and list() hands back what the registry counts as alive.
 */
#include "uikit/UIKeyNavigation.h"

#include "engine/object/TypeRegistry.h"
#include "uikit/UIRefList.h"

using namespace engine;

CORV_TYPE(UIKeyNavigation, Behaviour, Field("constraint", &UIKeyNavigation::constraint),
          Field("onUp", &UIKeyNavigation::onUp), Field("onDown", &UIKeyNavigation::onDown),
          Field("onLeft", &UIKeyNavigation::onLeft), Field("onRight", &UIKeyNavigation::onRight),
          Field("onClick", &UIKeyNavigation::onClick), Field("startsSelected", &UIKeyNavigation::startsSelected));

namespace {
// Built on first use, so it is there whatever order the program's statics start in.
UIRefList<UIKeyNavigation>& All() {
    static UIRefList<UIKeyNavigation> l;
    return l;
}
}  // namespace

std::vector<Ref<UIKeyNavigation>> UIKeyNavigation::list() { return All().Alive(); }

void UIKeyNavigation::OnEnable() { All().Add(this); }
void UIKeyNavigation::OnDisable() { All().Remove(this); }
