/*
 * Builds UI objects under a parent, shifts widget and panel depths, fits colliders and plays
 * interface sounds. The class keeps no state of its own, so results depend on the object tree at
 * the moment of the call. Depth work rests on two methods: CalculateNextDepth finds the free depth
 * on top, and AdjustDepth applies the shift that BringForward and PushBack work out.
 */
#include "uikit/UITools.h"

#include <algorithm>
#include <climits>

#include "engine/media/AudioListener.h"
#include "engine/media/AudioSource.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "uikit/UICamera.h"
#include "uikit/UIMath.h"
#include "uikit/UIPanel.h"
#include "uikit/UISprite.h"
#include "uikit/UIWidget.h"

using namespace engine;

Ref<GameObject> UITools::AddChild(Ref<GameObject> parent) {
    Ref<GameObject> go = GameObject::Create("GameObject", parent ? parent->transform() : Ref<Transform>());
    if (parent) go->SetLayer(parent->layer());
    return go;
}

Ref<GameObject> UITools::AddChild(Ref<GameObject> parent, Ref<GameObject> prefab) {
    if (!prefab) return AddChild(parent);
    Ref<GameObject> go = Instantiate(prefab, parent ? parent->transform() : Ref<Transform>(), false);
    if (!go) return go;
    Transform& t = go->transformRef();
    // Drops whatever placement the copy brought along from the prefab, so it sits exactly on the
    // parent's origin.
    t.SetLocalPosition(Vector3::zero());
    t.SetLocalRotation(Quaternion::identity());
    t.SetLocalScale(Vector3::one());
    if (parent) go->SetLayer(parent->layer());
    return go;
}

void UITools::PlaceNewWidget(UIWidget& w, int depth) {
    w.SetWidth(100);
    w.SetHeight(100);
    w.SetDepth(depth);
}

Ref<UISprite> UITools::AddSprite(Ref<GameObject> go, std::shared_ptr<UIAtlas> atlas, const std::string& spriteName,
                                 int depth) {
    auto s = AddWidget<UISprite>(go, depth);
    s->SetAtlas(std::move(atlas));
    s->SetSpriteName(spriteName);
    return s;
}

int UITools::CalculateNextDepth(Ref<GameObject> go, bool ignoreChildrenWithColliders) {
    if (!go) return 0;
    // Starting at -1 makes an object without widgets yield 0; widgets that all lie below 0, say at
    // -5, yield 0 as well.
    int depth = -1;
    for (auto& w : go->GetComponentsInChildren<UIWidget>(true)) {
        if (ignoreChildrenWithColliders && w->owner()->GetComponent<BoxCollider>()) continue;
        depth = std::max(depth, w->depth());
    }
    return depth + 1;
}

int UITools::AdjustDepth(Ref<GameObject> go, int adjustment) {
    if (!go) return 0;
    if (auto root = go->GetComponent<UIPanel>()) {
        // Read before the loop, which can overwrite root's own depth. For panels the adjustment is
        // a target for root, not an offset, and the others keep their distance to it: depths 3 and
        // 5 with adjustment 10 become 10 and 12.
        int base = root->depth();
        for (auto& p : go->GetComponentsInChildren<UIPanel>(true)) p->SetDepth(adjustment + (p->depth() - base));
        return 1;
    }
    for (auto& w : go->GetComponentsInChildren<UIWidget>(true)) w->SetDepth(w->depth() + adjustment);
    return 2;
}

void UITools::BringForward(Ref<GameObject> go) {
    if (!go) return;
    if (go->GetComponent<UIPanel>()) {
        int top = INT_MIN;
        for (auto& p : UIPanel::list()) top = std::max(top, p->depth());
        AdjustDepth(go, top == INT_MIN ? 0 : top + 1);
        return;
    }
    auto panel = UIPanel::Find(go->transformRef());
    // Finds the first free depth of the whole panel. If its highest widget is at 7 and go spans 2
    // to 4, the shift is 8 - 2 = 6 and go ends up at 8 to 10.
    int top = panel ? CalculateNextDepth(panel->gameObject()) : CalculateNextDepth(go);
    int mine = INT_MAX;
    for (auto& w : go->GetComponentsInChildren<UIWidget>(true)) mine = std::min(mine, w->depth());
    if (mine != INT_MAX) AdjustDepth(go, top - mine);
}

void UITools::PushBack(Ref<GameObject> go) {
    if (!go) return;
    int mine = INT_MAX;
    for (auto& w : go->GetComponentsInChildren<UIWidget>(true)) mine = std::min(mine, w->depth());
    // INT_MAX still in place means no widget was found. Without a panel on go, the lowest widget
    // lands at -1000 and the order is kept: depths 5 and 8 become -1000 and -997.
    if (mine != INT_MAX) AdjustDepth(go, -1000 - mine);
}

void UITools::AddWidgetCollider(Ref<GameObject> go) {
    if (!go) return;
    go->GetOrAddComponent<BoxCollider>();
    UpdateWidgetCollider(go);
}

void UITools::UpdateWidgetCollider(Ref<GameObject> go) {
    if (!go) return;
    auto box = go->GetComponent<BoxCollider>();
    if (!box) return;
    // A widget on go itself decides the collider's size; only an object without one takes the
    // combined bounds of the widgets below it.
    if (auto w = go->GetComponent<UIWidget>()) {
        w->ResizeCollider();
        return;
    }
    Transform& t = go->transformRef();
    Bounds b = UIMath::CalculateRelativeWidgetBounds(&t, &t, true);
    box->center = b.center;
    box->size = Vector3(b.size().x, b.size().y, 0);
}

void UITools::SetActive(Ref<GameObject> go, bool state) {
    if (go) go->SetActive(state);
}

void UITools::SetActiveChildren(Ref<GameObject> go, bool state) {
    if (!go) return;
    for (Transform* c : go->transformRef().children()) c->owner()->SetActive(state);
}

Ref<GameObject> UITools::GetRoot(Ref<GameObject> go) {
    if (!go) return {};
    return go->transformRef().root()->gameObject();
}

void UITools::MakePixelPerfect(Ref<Transform> t) {
    if (!t) return;
    for (auto& w : t->owner()->GetComponentsInChildren<UIWidget>(true)) w->MakePixelPerfect();
}

std::string UITools::GetHierarchy(Ref<GameObject> go) { return go ? go->transformRef().GetPath() : std::string(); }

Ref<AudioSource> UITools::PlaySound(std::shared_ptr<AudioClip> clip, float volume, float pitch) {
    if (!clip || volume <= 0.01f) return {};
    Ref<GameObject> host;
    if (auto listener = FindObjectOfType<AudioListener>()) host = listener->gameObject();
    else if (auto cam = UICamera::mainCamera()) host = cam->gameObject();
    // An inactive listener object is not replaced by the camera's: the call then plays nothing and
    // returns none.
    if (!host || !host->activeInHierarchy()) return {};
    auto source = host->GetOrAddComponent<AudioSource>();
    if (!source->enabled()) source->SetEnabled(true);
    source->playOnAwake = false;
    // Later calls that find the same host reuse this source, so pitch is overwritten each time,
    // while volume goes with the single shot.
    source->pitch = pitch;
    source->PlayOneShot(std::move(clip), volume);
    return source;
}
