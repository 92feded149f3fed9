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
#include "uikit/UIDragScrollView.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIEventReceiver.h"
#include "uikit/UIInput.h"
#include "uikit/UIPanel.h"
#include "uikit/UIRoot.h"
#include "uikit/UIScrollView.h"
#include "uikit/UIWidget.h"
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

// Whether the object belongs to the UI (lies below the UI root), not to the map behind it.
bool UnderUiRoot(const GameObject& go) {
    for (const Transform* t = &go.transformRef(); t; t = t->parentPtr())
        if (t->owner()->GetComponent<UIRoot>()) return true;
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

// Half a pixel of slack: a control centred on the screen's edge is not put away by rounding.
bool OnTheScreen(Vector2 p) {
    return p.x >= -0.5f && p.y >= -0.5f && p.x <= float(Device::ScreenWidth()) + 0.5f &&
           p.y <= float(Device::ScreenHeight()) + 0.5f;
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
    Vector2 centre;
    const Vector2 p = UICamera::AimPointOf(RefOf(&go), &centre);
    if (!OnTheScreen(centre)) {
        out.push_back({path, fmt::format("its centre ({:.0f}, {:.0f}) lies off the screen", centre.x, centre.y)});
        return;
    }
    Ref<GameObject> hit = UICamera::ObjectAt(p);
    if (!hit) {
        out.push_back({path, fmt::format("a finger at ({:.0f}, {:.0f}) reaches nothing", p.x, p.y)});
        return;
    }
    // A screen-wide backdrop (the mask that closes its dialog) is reached beside the dialog; any
    // other control where a player aims at it, however large.
    if (Vector2 beside; !Within(&hit->transformRef(), go) && UICamera::BackdropPointOf(RefOf(&go), &beside))
        hit = RefOf(&go);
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

// Every active control below the object, in scene order.
void Controls(GameObject& go, std::vector<GameObject*>& out) {
    if (!go.activeInHierarchy()) return;
    if (IsControl(go)) out.push_back(&go);
    for (Transform* child : go.transformRef().children()) Controls(*child->owner(), out);
}

// The depth an object below the UI root draws at: its own panel's, else the nearest one above it.
int PanelDepthOf(const GameObject& go) {
    for (const Transform* t = &go.transformRef(); t; t = t->parentPtr())
        if (auto p = t->owner()->GetComponent<UIPanel>()) return p->depth();
    return 0;
}

// The screen rectangle of everything the object shows (its active widgets).
struct Box {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    bool Holds(Vector2 p) const { return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1; }
};
Box ShownBox(GameObject& go) {
    Box box;
    for (auto& w : go.GetComponentsInChildren<UIWidget>()) {
        if (!w->isActiveAndEnabled()) continue;
        auto cam = UICamera::FindCameraForLayer(w->owner()->layer());
        if (!cam) continue;
        const auto c = w->worldCorners();
        const Vector3 a = cam->WorldToScreenPoint(c[0]), b = cam->WorldToScreenPoint(c[2]);
        box.x0 = std::min({box.x0, a.x, b.x});
        box.y0 = std::min({box.y0, a.y, b.y});
        box.x1 = std::max({box.x1, a.x, b.x});
        box.y1 = std::max({box.y1, a.y, b.y});
    }
    return box;
}

// The first free finger id (the check's own touches must not end a held one).
int SpareTouch() {
    int id = 0;
    while (UICamera::GetTouch(id)) ++id;
    return id;
}

}  // namespace

std::vector<UIReachFault> UILetThrough(Ref<GameObject> top, const UILetThroughRule& rule) {
    std::vector<UIReachFault> out;
    if (!top || !top->activeInHierarchy()) return out;
    // What lies behind the top object: at each level up to the UI root, the siblings of the top
    // and of what holds it that draw under it (at a lower panel depth, or at its depth earlier in
    // the scene; inside a panel a sibling at its depth lies under it wherever it stands, the
    // widgets decide), and what the rule puts behind it wherever it draws.
    std::vector<GameObject*> behind;
    const int topDepth = PanelDepthOf(*top);
    for (const Transform* level = &top->transformRef(); level && level->parentPtr(); level = level->parentPtr()) {
        const Transform* parent = level->parentPtr();
        const bool rootLevel = parent->owner()->GetComponent<UIRoot>() != nullptr;
        bool before = true;
        for (Transform* t : parent->children()) {
            GameObject* sibling = t->owner();
            if (t == level) {
                before = false;
                continue;
            }
            const int d = PanelDepthOf(*sibling);
            if (d < topDepth || (d == topDepth && (before || !rootLevel))) behind.push_back(sibling);
        }
        if (rootLevel) break;
    }
    for (const Ref<GameObject>& b : rule.behind)
        if (b && b.get() != top.get() && !Within(&top->transformRef(), *b) &&
            std::find(behind.begin(), behind.end(), b.get()) == behind.end())
            behind.push_back(b.get());
    // A main screen that holds the top (its own pop-up) lies behind it all but the pop-up.
    std::vector<GameObject*> holders;
    for (const Ref<GameObject>& b : rule.behind)
        if (b && b.get() != top.get() && Within(&top->transformRef(), *b)) holders.push_back(b.get());
    const Box shown = rule.keepBeside ? ShownBox(*top) : Box();
    const std::string topPath = top->transformRef().GetPath();
    auto kept = [&](GameObject& go) {
        for (const Ref<GameObject>& k : rule.kept)
            if (k && Within(&go.transformRef(), *k)) return true;
        return false;
    };
    std::vector<GameObject*> controls;
    for (GameObject* root : behind) Controls(*root, controls);
    for (GameObject* holder : holders) {
        std::vector<GameObject*> all;
        Controls(*holder, all);
        for (GameObject* go : all)
            if (!Within(&go->transformRef(), *top)) controls.push_back(go);
    }
    std::vector<GameObject*> told;
    for (GameObject* go : controls) {
        if (std::find(told.begin(), told.end(), go) != told.end()) continue;
        auto bc = go->GetComponent<BoxCollider>();
        if (kept(*go) || !bc || !bc->enabled() || UISwitchedOff(*go)) continue;
        if (!ShownAt(*go, bc->bounds().center) || OffTheScreen(*bc) || FoldedAway(*bc)) continue;
        const Vector2 p = UICamera::AimPointOf(RefOf(go));
        if (!OnTheScreen(p) || (rule.keepBeside && !shown.Holds(p))) continue;
        Ref<GameObject> hit = UICamera::ObjectAt(p);
        if (!hit || !Within(&hit->transformRef(), *go)) continue;
        told.push_back(go);
        out.push_back({go->transformRef().GetPath(),
                       fmt::format("a finger at ({:.0f}, {:.0f}) reaches it through {}", p.x, p.y, topPath)});
    }
    // The map behind the UI: a spot where a finger meets nothing of the UI (or a collider of the
    // map itself) walks the hero or picks what stands there.
    if (rule.world) {
        constexpr int kStep = 40;
        int spots = 0;
        Vector2 first;
        for (int y = kStep / 2; y < Device::ScreenHeight(); y += kStep)
            for (int x = kStep / 2; x < Device::ScreenWidth(); x += kStep) {
                const Vector2 p{float(x), float(y)};
                if (rule.keepBeside && !shown.Holds(p)) continue;
                Ref<GameObject> hit = UICamera::ObjectAt(p);
                if (hit && UnderUiRoot(*hit)) continue;
                if (spots++ == 0) first = p;
            }
        if (spots > 0)
            out.push_back({"world", fmt::format("a finger at ({:.0f}, {:.0f}) reaches it through {} ({} spots of {} px)",
                                                first.x, first.y, topPath, spots, kStep)});
    }
    return out;
}

std::vector<UIReachFault> UIScrollFaults(Ref<GameObject> root, int* dragged) {
    std::vector<UIReachFault> out;
    if (dragged) *dragged = 0;
    if (!root || !root->activeInHierarchy()) return out;
    for (const Ref<UIScrollView>& view : root->GetComponentsInChildren<UIScrollView>()) {
        if (!view || !view->isActiveAndEnabled()) continue;
        auto panel = view->panel();
        GameObject& go = *view->owner();
        auto cam = UICamera::FindCameraForLayer(go.layer());
        if (!panel || !cam) continue;
        // Content that fits its clip needs no move: the test the scroll view makes itself before
        // it lets a drag move it.
        view->InvalidateBounds();
        const bool h = view->canMoveHorizontally() && view->shouldMoveHorizontally();
        const bool v = view->canMoveVertically() && view->shouldMoveVertically();
        if (!h && !v) continue;
        // The clip on the screen, cut to the screen: nothing shown, nothing to drag.
        const auto c = panel->worldCorners();
        const Vector3 a = cam->WorldToScreenPoint(c[0]), b = cam->WorldToScreenPoint(c[2]);
        const float w = float(Device::ScreenWidth()), ht = float(Device::ScreenHeight());
        const float x0 = std::max(0.0f, std::min(a.x, b.x)), x1 = std::min(w, std::max(a.x, b.x));
        const float y0 = std::max(0.0f, std::min(a.y, b.y)), y1 = std::min(ht, std::max(a.y, b.y));
        if (x1 - x0 < 1 || y1 - y0 < 1 || !ShownAt(go, panel->owner()->transformRef().position())) continue;
        const std::string path = go.transformRef().GetPath();
        // Its rows: the list's own collider and every collider below it.
        std::vector<GameObject*> rows;
        if (auto own = go.GetComponent<BoxCollider>(); own && own->enabled()) rows.push_back(&go);
        for (auto& bc : go.GetComponentsInChildren<BoxCollider>())
            if (bc->enabled() && bc->owner() != &go && bc->owner()->activeInHierarchy()) rows.push_back(bc->owner());
        // A collider outside the list that passes its drags to it (a tip's body over a list whose
        // rows take no finger) moves it as well: a finger on it anywhere drags the list.
        std::vector<GameObject*> passers;
        for (const Ref<UIDragScrollView>& d : root->GetComponentsInChildren<UIDragScrollView>()) {
            if (!d || !d->enabled() || d->scrollView.get() != view.get()) continue;
            GameObject& owner = *d->owner();
            auto bc = owner.GetComponent<BoxCollider>();
            if (!bc || !bc->enabled() || !owner.activeInHierarchy() || Within(&owner.transformRef(), go)) continue;
            passers.push_back(&owner);
        }
        rows.insert(rows.end(), passers.begin(), passers.end());
        // The points of its rows a finger reaches inside the clip, each row's where a player aims
        // at it (the first few: a drag on any row that moves the list will do).
        constexpr size_t kTries = 4;
        std::vector<Vector2> points;
        Ref<GameObject> other;
        for (GameObject* row : rows) {
            if (points.size() >= kTries) break;
            const Vector2 p = UICamera::AimPointOf(RefOf(row));
            const bool passer = std::find(passers.begin(), passers.end(), row) != passers.end();
            if (passer ? !OnTheScreen(p) : p.x < x0 || p.x > x1 || p.y < y0 || p.y > y1) continue;
            Ref<GameObject> hit = UICamera::ObjectAt(p);
            if (hit && (Within(&hit->transformRef(), go) || (passer && Within(&hit->transformRef(), *row)))) {
                if (std::none_of(points.begin(), points.end(), [&](Vector2 q) { return (q - p).magnitude() < 1; }))
                    points.push_back(p);
            } else if (!other) {
                other = hit;
            }
        }
        // A pop-up's mask, or a panel opened over the list, is no fault of the list: it waits.
        if (points.empty() && other &&
            (TopOf(other->transformRef()) != TopOf(go.transformRef()) || IsModalCover(*other, go)))
            continue;
        if (points.empty()) {
            std::string what = "a finger finds nothing of it to drag (no collider on its rows or on it)";
            if (!rows.empty() && other)
                what = fmt::format("a finger on its rows reaches {} instead", other->transformRef().GetPath());
            else if (!rows.empty())
                what = "a finger on its rows reaches nothing";
            out.push_back({path, what});
            continue;
        }
        // Towards the rows out of sight: up when content lies below the clip, else down; left
        // when it lies to the right, else right.
        const Bounds content = view->bounds();
        const Vector4 clip = panel->finalClipRegion();
        Vector2 step;
        if (v) step.y = content.min().y < clip.y - clip.w * 0.5f ? 20.0f : -20.0f;
        if (h && !v) step.x = content.max().x > clip.x + clip.z * 0.5f ? -20.0f : 20.0f;
        Transform& t = go.transformRef();
        bool moves = false;
        for (const Vector2 from : points) {
            const Vector3 start = t.localPosition();
            const int id = SpareTouch();
            UICamera::TouchDown(id, from);
            Vector2 at = from;
            for (int i = 0; i < 6; ++i) UICamera::TouchMove(id, at += step);
            moves = (t.localPosition() - start).magnitude() >= 0.5f;
            UICamera::TouchUp(id, at);
            // Put the list back as it was: the check only looks.
            view->SetCurrentMomentum(Vector3::zero());
            view->DisableSpring();
            view->MoveRelative(start - t.localPosition());
            if (moves) break;
        }
        if (dragged) ++*dragged;
        if (!moves)
            out.push_back({path, fmt::format("a finger's drag on its rows at ({:.0f}, {:.0f}) moves nothing", points[0].x,
                                             points[0].y)});
    }
    return out;
}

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
