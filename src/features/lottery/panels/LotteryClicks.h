#pragma once
// A tap on a widget object calls a member of a panel, page or row of this layer, while the owner
// lives (the listener holds a handle, never the pointer).
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "uikit/UIEventListener.h"

namespace lotteryclicks {

template <class C, class F>
void OnTap(const engine::Ref<engine::GameObject>& go, C* owner, F member) {
    if (!go) return;
    engine::Ref<C> self(owner);
    UIEventListener::Get(go)->onClick = [self, member](engine::Ref<engine::GameObject>) {
        if (self) (self.get()->*member)();
    };
}

}  // namespace lotteryclicks
