#include "uikit/UIToggle.h"

#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "uikit/UIRefList.h"
#include "uikit/UIWidget.h"

using namespace engine;

CORV_TYPE(UIToggle, UIWidgetContainer, Field("group", &UIToggle::group), Field("activeSprite", &UIToggle::activeSprite),
          Field("startsActive", &UIToggle::startsActive), Field("instantTween", &UIToggle::instantTween),
          Field("optionCanBeNone", &UIToggle::optionCanBeNone), Field("onChange", &UIToggle::onChange));

UIToggle* UIToggle::current = nullptr;

namespace {
UIRefList<UIToggle>& Toggles() {
    static UIRefList<UIToggle> t;
    return t;
}
}  // namespace

std::vector<Ref<UIToggle>> UIToggle::list() { return Toggles().Alive(); }

Ref<UIToggle> UIToggle::GetActiveToggle(int group) {
    for (auto& t : list())
        if (t->group == group && t->value()) return t;
    return {};
}

bool UIToggle::isColliderEnabled() const {
    auto box = owner()->GetComponent<BoxCollider>();
    return !box || box->enabled();
}

void UIToggle::Set(bool state, bool notify) {
    if (validator && !validator(state)) return;
    if (!started_) {
        // Before the first frame the value is the start state.
        isActive_ = state;
        startsActive = state;
        if (auto s = activeSprite.get()) s->SetAlpha(state ? 1.0f : 0.0f);
        return;
    }
    if (isActive_ == state) return;
    if (group != 0 && state) {
        for (auto& t : list()) {
            if (t.get() == this || t->group != group) continue;
            if (t->isActive_) t->Set(false, notify);
        }
    }
    isActive_ = state;
    if (auto s = activeSprite.get()) s->SetAlpha(state ? 1.0f : 0.0f);
    // A toggle switched off from inside another toggle's change handler tells no one: the
    // handler that switched it already acts for the whole change (a handler that switches the
    // others off would otherwise be entered again for each of them and undo the first one).
    // A toggle that code switches on with notification is told wherever it happens: that is how
    // a page selects its entry and has the entry's handler run.
    if (notify && (!current || state)) {
        UIToggle* prev = current;
        current = this;
        EventDelegate::Execute(onChange);
        current = prev;
    }
}

void UIToggle::OnClick() {
    if (!enabled() || !isColliderEnabled()) return;
    bool next = !value();
    // The chosen member of a group stays on unless the group allows none.
    if (!next && group != 0 && !optionCanBeNone) return;
    Set(next, true);
}

void UIToggle::Start() {
    if (started_) return;
    started_ = true;
    isActive_ = !startsActive;
    Set(startsActive, true);
}

void UIToggle::OnEnable() { Toggles().Add(this); }

void UIToggle::OnDisable() { Toggles().Remove(this); }

std::string UIToggle::DumpDetails() const { return value() ? "toggle on" : "toggle off"; }
