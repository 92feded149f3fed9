#include "uikit/UIReach.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/io/Device.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "uikit/UIButton.h"
#include "uikit/UICamera.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIEventReceiver.h"
#include "uikit/UIInput.h"
#include "uikit/UIPanel.h"
#include "uikit/UIRoot.h"
#include "uikit/UIToggle.h"

using namespace engine;

CORV_TYPE(UITapLeftOpen, Behaviour, Field("why", &UITapLeftOpen::why));

namespace {

// The toolkit's own receivers that only decorate a tap (colour, sound, key moves): none of
// them is an answer to it.
constexpr std::string_view kDecorations[] = {"UIButtonColor", "UIButtonScale", "UIButtonOffset", "UIPlaySound",
                                             "UIKeyNavigation", "UIButton", "UIToggle", "UIEventListener",
                                             "UIDragScrollView", "UIInput", "UITapLeftOpen"};

bool IsDecoration(std::string_view type) {
    return std::find(std::begin(kDecorations), std::end(kDecorations), type) != std::end(kDecorations);
}

bool Within(const Transform* t, const GameObject& ancestor) {
    for (; t; t = t->parentPtr())
        if (t->owner() == &ancestor) return true;
    return false;
}

// The object below the UI root that holds t (the panel or tip it belongs to).
const GameObject* TopOf(const Transform& t) {
    const Transform* top = &t;
    for (const Transform* p = t.parentPtr(); p; p = p->parentPtr()) {
        if (p->owner()->GetComponent<UIRoot>()) return top->owner();
        top = p;
    }
    return top->owner();
}

bool IsControl(GameObject& go) {
    for (Component* c : go.components()) {
        auto* b = dynamic_cast<Behaviour*>(c);
        if (b && !b->enabled()) continue;
        if (dynamic_cast<UIButton*>(c) || dynamic_cast<UIToggle*>(c) || dynamic_cast<UIInput*>(c) ||
            dynamic_cast<UIEventListener*>(c))
            return true;
        if (const TypeInfo* type = TypeRegistry::OfObject(*c); type && type->name() == "UIDragScrollView") return true;
    }
    return false;
}

bool Answers(GameObject& go) {
    for (Component* c : go.components()) {
        if (auto* b = dynamic_cast<UIButton*>(c); b && !b->onClick.empty()) return true;
        if (dynamic_cast<UIToggle*>(c) || dynamic_cast<UIInput*>(c) || dynamic_cast<UITapLeftOpen*>(c)) return true;
        if (auto* l = dynamic_cast<UIEventListener*>(c);
            l && (l->onClick || l->onPress || l->onDoubleClick || l->onDrag || l->onDragStart || l->onDrop || l->onSelect))
            return true;
        const TypeInfo* type = TypeRegistry::OfObject(*c);
        const std::string_view name = type ? std::string_view(type->name()) : std::string_view();
        if (name == "UIDragScrollView") return true;
        // A game behaviour on the control answers the events it receives, as a receiver or by
        // a method named after the event.
        if (!IsDecoration(name) && dynamic_cast<UIEventReceiver*>(c)) return true;
        if (type && (type->FindMethod("OnClick") || type->FindMethod("OnPress"))) return true;
    }
    return false;
}

bool CoversTheScreen(const BoxCollider& bc) {
    const Bounds b = bc.bounds();
    auto cam = UICamera::FindCameraForLayer(bc.owner()->layer());
    if (!cam) return false;
    const Vector3 lo = cam->WorldToScreenPoint(b.min()), hi = cam->WorldToScreenPoint(b.max());
    return lo.x <= 1 && lo.y <= 1 && hi.x >= float(Device::ScreenWidth()) - 1 && hi.y >= float(Device::ScreenHeight()) - 1;
}

bool OffTheScreen(const BoxCollider& bc) {
    const Bounds b = bc.bounds();
    auto cam = UICamera::FindCameraForLayer(bc.owner()->layer());
    if (!cam) return false;
    const Vector3 lo = cam->WorldToScreenPoint(b.min()), hi = cam->WorldToScreenPoint(b.max());
    return hi.x < 0 || hi.y < 0 || lo.x > float(Device::ScreenWidth()) || lo.y > float(Device::ScreenHeight());
}

// A list folded to scale 0 (a closed category) shows nothing of its rows: no finger aims at them.
bool FoldedAway(const BoxCollider& bc) {
    const Bounds b = bc.bounds();
    auto cam = UICamera::FindCameraForLayer(bc.owner()->layer());
    if (!cam) return false;
    const Vector3 lo = cam->WorldToScreenPoint(b.min()), hi = cam->WorldToScreenPoint(b.max());
    return std::abs(hi.x - lo.x) < 0.5f || std::abs(hi.y - lo.y) < 0.5f;
}

bool ShownAt(GameObject& go, Vector3 world) {
    for (Transform* t = &go.transformRef(); t; t = t->parentPtr())
        if (auto p = t->owner()->GetComponent<UIPanel>())
            if (p->isActiveAndEnabled() && !p->IsVisible(world)) return false;
    return true;
}

// hit belongs to a pop-up go does not belong to, one with a screen-wide mask (the mask itself or
// what the pop-up shows on it): go waits for the pop-up to go.
GameObject* ModalMaskOver(GameObject& hit, GameObject& go) {
    for (Transform* t = hit.transformRef().parentPtr(); t && !Within(&go.transformRef(), *t->owner()); t = t->parentPtr())
        for (Transform* child : t->children()) {
            auto mask = child->owner()->GetComponent<BoxCollider>();
            if (child->owner()->activeInHierarchy() && mask && mask->enabled() && CoversTheScreen(*mask))
                return child->owner();
        }
    return nullptr;
}

bool IsModalCover(GameObject& hit, GameObject& go) { return ModalMaskOver(hit, go) != nullptr; }

void Check(GameObject& go, std::vector<UIReachFault>& out) {
    const std::string path = go.transformRef().GetPath();
    auto bc = go.GetComponent<BoxCollider>();
    if (UISwitchedOff(go)) return;
    if (!bc || !bc->enabled()) {
        out.push_back({path, "no collider: a finger cannot touch it"});
        return;
    }
    if (!ShownAt(go, bc->bounds().center)) return;  // clipped away by its scroll view
    // Moved wholly off the screen is put away (a folded bar, a hidden notice); partly off it is
    // out of a finger's reach.
    if (OffTheScreen(*bc) || FoldedAway(*bc)) return;
    const Vector2 p = UICamera::AimPointOf(RefOf(&go));
    if (p.x < 0 || p.y < 0 || p.x > float(Device::ScreenWidth()) || p.y > float(Device::ScreenHeight())) {
        out.push_back({path, fmt::format("its centre ({:.0f}, {:.0f}) lies off the screen", p.x, p.y)});
        return;
    }
    Ref<GameObject> hit = UICamera::ObjectAt(p);
    if (!hit) {
        out.push_back({path, fmt::format("a finger at ({:.0f}, {:.0f}) reaches nothing", p.x, p.y)});
        return;
    }
    // A large control (a mask that closes its dialog, a drag area) is reached where its dialog
    // leaves it free: a finger near one of its corners will do.
    if (Vector2 free; !Within(&hit->transformRef(), go) && UICamera::FreePointOn(RefOf(&go), &free)) hit = RefOf(&go);
    if (!Within(&hit->transformRef(), go)) {
        const bool above = TopOf(hit->transformRef()) != TopOf(go.transformRef());
        if (!above && !IsModalCover(*hit, go))
            out.push_back({path, fmt::format("a finger at ({:.0f}, {:.0f}) reaches {} instead", p.x, p.y,
                                             hit->transformRef().GetPath())});
        return;
    }
    if (!Answers(go)) out.push_back({path, "nothing answers its tap (bind a handler, or mark it UITapLeftOpen)"});
}

void Walk(GameObject& go, std::vector<UIReachFault>& out) {
    if (!go.activeInHierarchy()) return;
    if (IsControl(go)) Check(go, out);
    for (Transform* child : go.transformRef().children()) Walk(*child->owner(), out);
}

}  // namespace

Ref<GameObject> UIModalCover(GameObject& go) {
    Ref<GameObject> hit = UICamera::ObjectAt(UICamera::AimPointOf(RefOf(&go)));
    if (!hit || Within(&hit->transformRef(), go)) return {};
    return RefOf(ModalMaskOver(*hit, go));
}

bool UISwitchedOff(GameObject& go) {
    // No template ships a control's collider turned off: one that is off, the game turned off.
    auto bc = go.GetComponent<BoxCollider>();
    return bc && !bc->enabled();
}

std::vector<UIReachFault> UIReachFaults(Ref<GameObject> root) {
    std::vector<UIReachFault> out;
    if (root) Walk(*root, out);
    return out;
}
