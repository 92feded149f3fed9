/*
 * Inspects what shows under a root and reports layout faults as a path with a message. Read turns
 * visible widgets and the colliders of controls into a Layout of screen rectangles. UILayoutFaults
 * reads one Layout for the given root and one for the whole hierarchy above it, so that covering
 * pictures and button plates are judged against everything on show, then runs its checks in turn.
 * UIBelowFaults and UIFirstRowControls instead ask UICamera what a finger at a control's aim point
 * would hit.
 */
#include "uikit/UILayoutCheck.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>

#include "engine/io/Device.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "uikit/UIButton.h"
#include "uikit/UIEventListener.h"
#include "uikit/UICamera.h"
#include "uikit/UIGrid.h"
#include "uikit/UIInput.h"
#include "uikit/UILabel.h"
#include "uikit/UIPanel.h"
#include "uikit/UIScrollView.h"
#include "uikit/UISprite.h"
#include "uikit/UITable.h"
#include "uikit/UITextLayout.h"
#include "uikit/UITexture.h"
#include "uikit/UIToggle.h"
#include "uikit/UIWidget.h"

using namespace engine;

namespace {

// A screen rectangle (pixels, y up).
struct Rect {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    float cx() const { return (x0 + x1) / 2; }
    float cy() const { return (y0 + y1) / 2; }
    // Allows a pixel of slack on each side, so a point on the edge survives rounding.
    bool Holds(float x, float y) const { return x >= x0 - 1 && x <= x1 + 1 && y >= y0 - 1 && y <= y1 + 1; }
    float Area() const { return (x1 - x0) * (y1 - y0); }
};

// Takes two opposite corners in either order; the minimum and maximum put the result the right way
// round after projection.
Rect ScreenRect(const UICamera& cam, Vector3 a3, Vector3 b3) {
    const Vector3 a = cam.WorldToScreenPoint(a3), b = cam.WorldToScreenPoint(b3);
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// An object counts as within itself, so a hit on the control's own object passes as well as one on
// a child.
bool Within(const Transform* t, const GameObject& ancestor) {
    for (; t; t = t->parentPtr())
        if (t->owner() == &ancestor) return true;
    return false;
}

// Every clip above the object lets the world point through.
bool Unclipped(const GameObject& go, Vector3 world) {
    // The walk starts at the object itself, so a panel on it clips too. Disabled panels are passed
    // over.
    for (const Transform* t = &go.transformRef(); t; t = t->parentPtr())
        if (auto p = t->owner()->GetComponent<UIPanel>())
            if (p->isActiveAndEnabled() && !p->IsVisible(world)) return false;
    return true;
}

float ScreenW() { return float(Device::ScreenWidth()); }
float ScreenH() { return float(Device::ScreenHeight()); }

// Something of it lies on the screen (a widget parked far away, or folded to nothing, is put away).
bool OnScreen(const Rect& r) { return r.x1 > 0 && r.y1 > 0 && r.x0 < ScreenW() && r.y0 < ScreenH() && r.Area() >= 1; }

// A backdrop over (nearly) the whole screen: a mask, a full-screen page.
bool SpansScreen(const Rect& r) { return r.Area() >= 0.8f * ScreenW() * ScreenH(); }

// Compares middles and ignores size: a small caption centred on a large one is on one point with
// it. Middles must be less than 2 pixels apart both ways.
bool OnePoint(const Rect& a, const Rect& b) { return std::abs(a.cx() - b.cx()) < 2 && std::abs(a.cy() - b.cy()) < 2; }

std::string Num(float v) { return fmt::format("{:.0f}", v); }

// One thing on the screen. The pointer owns nothing and is good just for the length of a check.
// The order compares the panel's depth first, so (1, 50) lies below (2, 0).
struct Shown {
    GameObject* go = nullptr;
    std::string path;
    Rect rect;
    // What a player sees of it: a label's printed words (not its box), within its clips.
    Rect seen;
    // Where it is drawn among the rest: its panel's depth, then its own.
    std::pair<int, int> order{0, 0};
};
struct Caption : Shown {
    std::string text;
};
struct Face : Shown {
    std::string sprite;  // empty for a picture
};
struct Control : Shown {
    // False for a toggle or an input, which BareButtons then leaves alone.
    bool button = false;
};

// A snapshot: moving, hiding or destroying widgets after Read makes it stale.
struct Layout {
    std::vector<Caption> captions;
    std::vector<Face> faces;
    std::vector<Control> controls;
};

// Words without markup and spaces.
std::string Words(const UILabel& l) {
    std::string text = UITextLayout::StripSymbols(l.text());
    text.erase(std::remove_if(text.begin(), text.end(), [](char ch) { return ch == ' ' || ch == '\n' || ch == '\t'; }),
               text.end());
    return text;
}

// The screen rectangle of a label's printed characters (its box when it prints none).
Rect PrintedRect(const UICamera& cam, UILabel& l, const Rect& box) {
    // Starts inside out, so the first glyph with a width sets all four sides. If there is none,
    // the sides stay reversed and the test at the end falls back to the box.
    Rect r{1e9f, 1e9f, -1e9f, -1e9f};
    const Transform& t = l.owner()->transformRef();
    for (const UIGlyph& g : l.glyphs()) {
        if (g.width <= 0) continue;
        const Vector3 a = cam.WorldToScreenPoint(t.TransformPoint(Vector3(g.x, g.y - g.height, 0)));
        const Vector3 b = cam.WorldToScreenPoint(t.TransformPoint(Vector3(g.x + g.width, g.y, 0)));
        r.x0 = std::min({r.x0, a.x, b.x});
        r.y0 = std::min({r.y0, a.y, b.y});
        r.x1 = std::max({r.x1, a.x, b.x});
        r.y1 = std::max({r.y1, a.y, b.y});
    }
    return r.x1 > r.x0 ? r : box;
}

// What of a rectangle its clips let show.
Rect Seen(const UICamera& cam, const GameObject& go, Rect r) {
    // Narrows the rectangle by each active clipping panel up the tree. Where it misses a clip
    // altogether, a right or top edge ends up before its opposite; OffScreen drops such a
    // rectangle.
    for (const Transform* t = &go.transformRef(); t; t = t->parentPtr())
        if (auto p = t->owner()->GetComponent<UIPanel>(); p && p->isActiveAndEnabled() && p->hasClipping()) {
            const auto c = p->worldCorners();
            const Rect clip = ScreenRect(cam, c[0], c[2]);
            r = {std::max(r.x0, clip.x0), std::max(r.y0, clip.y0), std::min(r.x1, clip.x1), std::min(r.y1, clip.y1)};
        }
    return r;
}

// Gathers in two passes: widgets become captions or faces, then colliders become controls. A
// widget has to be active, not transparent, on the screen and unclipped at its middle. Labels
// without words and sprites without a name are left out, since they draw nothing a player could
// notice.
void Read(GameObject& scope, Layout& out) {
    for (const Ref<UIWidget>& w : scope.GetComponentsInChildren<UIWidget>()) {
        if (!w || !w->isActiveAndEnabled() || w->finalAlpha() < 0.01f) continue;
        auto cam = UICamera::FindCameraForLayer(w->owner()->layer());
        if (!cam) continue;
        const auto c = w->worldCorners();
        const Rect r = ScreenRect(*cam, c[0], c[2]);
        // The middle decides for clips: a row scrolled more than half out of its list is treated
        // as gone, while one still showing its middle is kept whole in rect and cut down in seen.
        if (!OnScreen(r) || !Unclipped(*w->owner(), (c[0] + c[2]) * 0.5f)) continue;
        GameObject* go = w->owner();
        const std::string path = go->transformRef().GetPath();
        const Ref<UIPanel> drawnBy = w->panel();
        // A widget without a panel is ordered as if its panel had depth 0.
        const std::pair<int, int> order{drawnBy ? drawnBy->depth() : 0, w->depth()};
        if (auto* l = dynamic_cast<UILabel*>(w.get())) {
            if (std::string words = Words(*l); !words.empty())
                out.captions.push_back({{go, path, r, Seen(*cam, *go, PrintedRect(*cam, *l, r)), order}, std::move(words)});
        } else if (auto* sp = dynamic_cast<UISprite*>(w.get())) {
            if (!sp->spriteName().empty()) out.faces.push_back({{go, path, r, Seen(*cam, *go, r), order}, sp->spriteName()});
        } else if (dynamic_cast<UITexture*>(w.get())) {
            out.faces.push_back({{go, path, r, Seen(*cam, *go, r), order}, ""});
        }
    }
    // Controls are found by their colliders, because those are what a finger meets. A collider
    // without a button, toggle or input on the same object is passed over.
    for (const Ref<BoxCollider>& bc : scope.GetComponentsInChildren<BoxCollider>()) {
        if (!bc || !bc->enabled()) continue;
        GameObject& owner = *bc->owner();
        const bool button = bool(owner.GetComponent<UIButton>());
        if (!button && !owner.GetComponent<UIToggle>() && !owner.GetComponent<UIInput>()) continue;
        auto cam = UICamera::FindCameraForLayer(owner.layer());
        if (!cam) continue;
        const Bounds b = bc->bounds();
        const Rect r = ScreenRect(*cam, b.min(), b.max());
        if (!OnScreen(r) || !Unclipped(owner, b.center)) continue;
        out.controls.push_back({{&owner, owner.transformRef().GetPath(), r, Seen(*cam, owner, r)}, button});
    }
}

// The toggle that holds the object (null when none).
const GameObject* ToggleOf(const GameObject& go) {
    // Gives the nearest toggle going up, the object's own included.
    for (const Transform* t = &go.transformRef(); t; t = t->parentPtr())
        if (t->owner()->GetComponent<UIToggle>()) return t->owner();
    return nullptr;
}

// The slash test keeps names that merely begin alike apart: "A/B/c" is within "A/B", but "A/Bc" is
// not.
bool PathWithin(const std::string& a, const std::string& b) {
    return a == b || (a.size() > b.size() && a.compare(0, b.size(), b) == 0 && a[b.size()] == '/');
}

// Whether a picture drawn between two captions covers the point where they meet (a dialog's
// backdrop over the page below it): then a player sees only the upper one.
bool CoveredBetween(const Layout& all, const Shown& a, const Shown& b, float x, float y) {
    // The comparison is strict, so a picture at the same depth as either caption does not count as
    // lying between them. The captions' own objects are left out too.
    const auto lo = std::min(a.order, b.order), hi = std::max(a.order, b.order);
    for (const Face& f : all.faces)
        if (f.order > lo && f.order < hi && f.seen.Holds(x, y) && f.go != a.go && f.go != b.go) return true;
    return false;
}

// Reports captions sharing a middle as one pile, then pairs of captions whose words overlap, then
// controls sharing a middle. Covers are looked up in the whole screen's layout, since a dialog's
// backdrop may lie outside the part being checked.
void Piles(const Layout& l, const Layout& all, std::vector<UIReachFault>& out) {
    // Marks captions already put in a pile, so three on one point give a single fault and not a
    // second one for the last two.
    std::vector<bool> grouped(l.captions.size(), false);
    for (size_t i = 0; i < l.captions.size(); ++i) {
        if (grouped[i]) continue;
        std::vector<size_t> group{i};
        for (size_t j = i + 1; j < l.captions.size(); ++j)
            if (!grouped[j] && OnePoint(l.captions[i].rect, l.captions[j].rect) &&
                !CoveredBetween(all, l.captions[i], l.captions[j], l.captions[i].rect.cx(), l.captions[i].rect.cy()))
                group.push_back(j), grouped[j] = true;
        if (group.size() < 2) continue;
        // A pile whose captions belong to the same toggle gets its own wording: there, captions
        // for different states are probably showing together.
        const GameObject* toggle = ToggleOf(*l.captions[i].go);
        bool oneToggle = toggle != nullptr;
        std::string names;
        for (size_t k : group) {
            oneToggle = oneToggle && ToggleOf(*l.captions[k].go) == toggle;
            names += (names.empty() ? "" : ", ") + l.captions[k].path + " \"" + l.captions[k].text + "\"";
        }
        out.push_back({l.captions[i].path, (oneToggle ? "a toggle shows more than one caption: " : "captions on one point: ") +
                                               names + " at (" + Num(l.captions[i].rect.cx()) + ", " +
                                               Num(l.captions[i].rect.cy()) + ")"});
    }
    // Words printed over other words (a caption running into its neighbour), beside the piles.
    auto overlap = [](const Rect& a, const Rect& b) {
        // Rectangles that merely touch, or miss each other, give 0 and not a negative product.
        const float w = std::min(a.x1, b.x1) - std::max(a.x0, b.x0), h = std::min(a.y1, b.y1) - std::max(a.y0, b.y0);
        return w > 0 && h > 0 ? w * h : 0.0f;
    };
    for (size_t i = 0; i < l.captions.size(); ++i)
        for (size_t j = i + 1; j < l.captions.size(); ++j) {
            const Caption &a = l.captions[i], &b = l.captions[j];
            // Captions with a common middle were judged as piles above; reporting them here would
            // repeat the fault.
            if (OnePoint(a.rect, b.rect)) continue;
            // The overlap is measured against the smaller caption, so a short word lost under a
            // long line still counts. With printed areas of 1000 and 200 the limit is about 60: an
            // overlap of 70 is reported, one of 50 is not.
            const float smaller = std::min(a.seen.Area(), b.seen.Area());
            if (smaller < 1 || overlap(a.seen, b.seen) < 0.3f * smaller) continue;
            // The middle of the shared area is the point where a covering picture would have to
            // lie.
            const float x = (std::max(a.seen.x0, b.seen.x0) + std::min(a.seen.x1, b.seen.x1)) / 2;
            const float y = (std::max(a.seen.y0, b.seen.y0) + std::min(a.seen.y1, b.seen.y1)) / 2;
            if (CoveredBetween(all, a, b, x, y)) continue;
            out.push_back({a.path, "captions on one another: " + a.path + " \"" + a.text + "\", " + b.path + " \"" + b.text +
                                       "\" at (" + Num(a.seen.cx()) + ", " + Num(a.seen.cy()) + ")"});
        }
    for (size_t i = 0; i < l.controls.size(); ++i)
        for (size_t j = i + 1; j < l.controls.size(); ++j) {
            const Control &a = l.controls[i], &b = l.controls[j];
            // A control nested in another may well share its middle, as a button inside a larger
            // button does, so pairs related by path are skipped.
            if (!OnePoint(a.rect, b.rect) || PathWithin(a.path, b.path) || PathWithin(b.path, a.path)) continue;
            // A backdrop (a mask, a page's frame) and what lies on it share a middle by design: a
            // finger meets the backdrop beside it.
            if (a.rect.Area() >= 4 * b.rect.Area() || b.rect.Area() >= 4 * a.rect.Area()) continue;
            // A dialog's mask over the mask of the page that opened it (both over the whole
            // screen): the upper one takes every finger while it shows, which is what it is for.
            if (SpansScreen(a.rect) && SpansScreen(b.rect)) continue;
            out.push_back({a.path, "controls on one point: " + a.path + " and " + b.path + " at (" + Num(a.rect.cx()) +
                                       ", " + Num(a.rect.cy()) + ")"});
        }
}

// A row's widget beyond its list's clip across the way the list moves.
void OutsideClips(GameObject& root, std::vector<UIReachFault>& out) {
    // Walks the widgets itself instead of using Read, which leaves out widgets whose middle is
    // clipped, the very ones wanted here.
    for (const Ref<UIScrollView>& sv : root.GetComponentsInChildren<UIScrollView>()) {
        if (!sv || !sv->isActiveAndEnabled()) continue;
        const Ref<UIPanel> panel = sv->panel();
        if (!panel || !panel->hasClipping() || !panel->isActiveAndEnabled()) continue;
        // Along the way a list moves, rows outside the clip are simply scrolled away. Only the
        // other direction can show a misplaced row, so a list that moves in both or in some other
        // way is skipped.
        const bool acrossX = sv->movement == UIScrollView::Movement::Vertical;
        const bool acrossY = sv->movement == UIScrollView::Movement::Horizontal;
        if (!acrossX && !acrossY) continue;
        auto cam = UICamera::FindCameraForLayer(panel->owner()->layer());
        if (!cam) continue;
        const auto pc = panel->worldCorners();
        const Rect clip = ScreenRect(*cam, pc[0], pc[2]);
        // One fault a list: its first widget out and how many are.
        std::string first;
        int count = 0;
        for (const Ref<UIWidget>& w : sv->owner()->GetComponentsInChildren<UIWidget>()) {
            if (!w || !w->isActiveAndEnabled() || w->finalAlpha() < 0.01f) continue;
            if (auto* l = dynamic_cast<UILabel*>(w.get()); l && Words(*l).empty()) continue;
            if (auto* s = dynamic_cast<UISprite*>(w.get()); s && s->spriteName().empty()) continue;
            // A widget with a clip of its own nearer than the list's is that clip's.
            const Ref<UIPanel> own = w->owner()->GetComponentInParent<UIPanel>();
            if (own && own.get() != panel.get()) continue;
            const auto c = w->worldCorners();
            const Rect r = ScreenRect(*cam, c[0], c[2]);
            if (r.Area() < 1) continue;
            // Judged by the middle, so a slight overhang passes. With a clip from 100 to 500, a
            // row from 460 to 520 has its middle at 490 and is fine; one from 480 to 540 has it at
            // 510 and is reported.
            const bool beyond = acrossX ? (r.cx() < clip.x0 || r.cx() > clip.x1) : (r.cy() < clip.y0 || r.cy() > clip.y1);
            if (!beyond) continue;
            if (count++ == 0)
                first = w->owner()->transformRef().GetPath() + " at " +
                        (acrossX ? "x " + Num(r.x0) + "…" + Num(r.x1) + ", the clip's " + Num(clip.x0) + "…" + Num(clip.x1)
                                 : "y " + Num(r.y0) + "…" + Num(r.y1) + ", the clip's " + Num(clip.y0) + "…" + Num(clip.y1));
        }
        if (count > 0)
            out.push_back({sv->owner()->transformRef().GetPath(),
                           "rows outside its list's clip, across the way it moves: " + first +
                               (count > 1 ? fmt::format(" ({} widgets)", count) : std::string())});
    }
}

// One fault a parent: its first widget over the edge and how many are.
void OffScreen(const Layout& l, std::vector<UIReachFault>& out) {
    // Maps a parent's path to its place in found and counts, two lists that grow together. Keeping
    // the faults in a list preserves the order they were met in, which the map would not.
    std::map<std::string, size_t> byParent;
    std::vector<int> counts;
    std::vector<UIReachFault> found;
    auto check = [&](const Shown& s) {
        // Uses the part the clips let show, so a long row cut off by its list is not blamed for
        // what is hidden.
        const Rect& r = s.seen;
        if (r.x1 <= r.x0 || r.y1 <= r.y0) return;
        // Something reaching both edges is a background meant to overfill. On a screen 1280 wide,
        // x from -40 to 1320 passes, -40 to 300 is over the edge, and -1 to 300 falls within the 2
        // pixels of slack.
        const bool spansX = r.x0 <= 0 && r.x1 >= ScreenW(), spansY = r.y0 <= 0 && r.y1 >= ScreenH();
        const bool overX = !spansX && (r.x0 < -2 || r.x1 > ScreenW() + 2);
        const bool overY = !spansY && (r.y0 < -2 || r.y1 > ScreenH() + 2);
        if (!overX && !overY) return;
        const std::string parent = s.path.substr(0, s.path.rfind('/'));
        if (auto it = byParent.find(parent); it != byParent.end()) {
            ++counts[it->second];
            return;
        }
        byParent[parent] = found.size();
        counts.push_back(1);
        found.push_back({s.path, "off the screen: x " + Num(r.x0) + "…" + Num(r.x1) + ", y " + Num(r.y0) + "…" + Num(r.y1) +
                                     " of the " + Num(ScreenW()) + "x" + Num(ScreenH()) + " screen"});
    };
    for (const Caption& c : l.captions) check(c);
    for (const Face& f : l.faces) check(f);
    for (size_t i = 0; i < found.size(); ++i) {
        if (counts[i] > 1) found[i].what += fmt::format(" ({} widgets beside it)", counts[i]);
        out.push_back(std::move(found[i]));
    }
}

// Reports buttons that tell the player nothing: no words on them, and no picture except plates.
// Tallies come from the whole screen, because one page may hold too few buttons to show which
// sprites are mere plates.
void BareButtons(const Layout& l, const Layout& all, std::vector<UIReachFault>& out) {
    // Words count if the label sits under the control by path or has its middle over it, which
    // covers labels placed beside the button in the tree.
    auto words = [](const Layout& in, const Control& c) {
        for (const Caption& cap : in.captions)
            if (PathWithin(cap.path, c.path) || c.rect.Holds(cap.rect.cx(), cap.rect.cy())) return true;
        return false;
    };
    // The plates: what the buttons on the screen with words wear more often than bare.
    std::map<std::string, int> captioned, bare;
    for (const Control& c : all.controls) {
        if (!c.button) continue;
        const bool w = words(all, c);
        // Counts sprites on the button's own object. A sprite worn by five buttons with words and
        // one without is a plate; one worn by two of each is not, and is taken for an icon.
        for (const Face& f : all.faces)
            if (!f.sprite.empty() && f.path == c.path) ++(w ? captioned : bare)[f.sprite];
    }
    for (const Control& c : l.controls) {
        if (!c.button || SpansScreen(c.rect) || words(l, c)) continue;
        bool face = false;
        std::set<std::string> plates;
        for (const Face& f : l.faces) {
            if (!PathWithin(f.path, c.path) && !c.rect.Holds(f.rect.cx(), f.rect.cy())) continue;
            // A sprite missing from both tallies reads as 0 against 0 and so counts as a face. A
            // picture without a sprite name does too.
            if (f.sprite.empty() || captioned[f.sprite] <= bare[f.sprite]) face = true;
            else plates.insert(f.sprite);
        }
        if (face) continue;
        // The plates it wears, for a judge that knows more buttons than the screen shows.
        std::string worn;
        for (const std::string& p : plates) worn += (worn.empty() ? " (its plate " : ", ") + ("\"" + p + "\"");
        out.push_back({c.path, "a button without its caption" + (worn.empty() ? std::string() : worn + ")")});
    }
}

// Climbs to the topmost ancestor, which is the object itself when it has no parent.
GameObject* UiRootOf(GameObject& go) {
    GameObject* top = &go;
    for (Transform* t = &go.transformRef(); t; t = t->parentPtr()) top = t->owner();
    return top;
}

}  // namespace

// A null or inactive root gives an empty list. Both layouts hold plain pointers into the scene, so
// nothing may be destroyed between the reading and the last check.
std::vector<UIReachFault> UILayoutFaults(Ref<GameObject> root) {
    std::vector<UIReachFault> out;
    if (!root || !root->activeInHierarchy()) return out;
    Layout l;
    Read(*root, l);
    Layout all;
    Read(*UiRootOf(*root), all);
    Piles(l, all, out);
    OutsideClips(*root, out);
    OffScreen(l, out);
    BareButtons(l, all, out);
    return out;
}

// Tells whether a newly opened page lies under the page it was opened from, by aiming at its
// controls. It stops at the first fault, since one blocked control is enough to show it. If either
// page is null or inactive there is nothing to judge.
std::vector<UIReachFault> UIBelowFaults(Ref<GameObject> opened, Ref<GameObject> from) {
    std::vector<UIReachFault> out;
    if (!opened || !from || !opened->activeInHierarchy() || !from->activeInHierarchy()) return out;
    Layout l;
    Read(*opened, l);
    // Copies just the Shown part of each control, which is what aiming and the message need.
    std::vector<Shown> aims(l.controls.begin(), l.controls.end());
    // A page without a control: the middle of what it shows.
    if (aims.empty()) {
        for (const Caption& c : l.captions) aims.push_back(c);
        for (const Face& f : l.faces) aims.push_back(f);
    }
    for (const Shown& s : aims) {
        const Vector2 p = UICamera::AimPointOf(RefOf(s.go));
        Ref<GameObject> hit = UICamera::ObjectAt(p);
        // Hitting nothing, or something outside both pages, is no fault here. The last test
        // matters when the opened page sits inside the other one: a hit on it is then within both
        // and is correct.
        if (!hit || !Within(&hit->transformRef(), *from) || Within(&hit->transformRef(), *opened)) continue;
        out.push_back({opened->transformRef().GetPath(),
                       fmt::format("opens below {}: a finger at ({:.0f}, {:.0f}) on {} reaches {} instead",
                                   from->transformRef().GetPath(), p.x, p.y, s.path, hit->transformRef().GetPath())});
        break;
    }
    return out;
}

// Lists the controls in the first row of each grid, table and scroll view that a finger can really
// reach. Event listeners count here besides buttons and toggles, while inputs do not.
std::vector<Ref<GameObject>> UIFirstRowControls(Ref<GameObject> root) {
    std::vector<Ref<GameObject>> out;
    if (!root || !root->activeInHierarchy()) return out;
    std::vector<GameObject*> lists;
    for (const Ref<UIGrid>& g : root->GetComponentsInChildren<UIGrid>()) lists.push_back(g->owner());
    for (const Ref<UITable>& t : root->GetComponentsInChildren<UITable>()) lists.push_back(t->owner());
    for (const Ref<UIScrollView>& s : root->GetComponentsInChildren<UIScrollView>()) lists.push_back(s->owner());
    // A set, because nested lists can lead to the same row twice.
    std::set<GameObject*> rows;
    for (GameObject* list : lists) {
        // The first row is the first active child in tree order, not the one placed highest on the
        // screen.
        for (Transform* child : list->transformRef().children()) {
            GameObject& row = *child->owner();
            if (!row.activeInHierarchy()) continue;
            // A scroll view's grid or table is its list: its first row, not the grid, is the row.
            if (row.GetComponent<UIGrid>() || row.GetComponent<UITable>()) break;
            rows.insert(&row);
            break;
        }
    }
    std::set<GameObject*> taken;
    for (const Ref<BoxCollider>& bc : root->GetComponentsInChildren<BoxCollider>()) {
        if (!bc || !bc->enabled()) continue;
        GameObject& owner = *bc->owner();
        if (!owner.GetComponent<UIButton>() && !owner.GetComponent<UIToggle>() && !owner.GetComponent<UIEventListener>())
            continue;
        bool inRow = false;
        for (GameObject* row : rows) inRow = inRow || Within(&owner.transformRef(), *row);
        // Insertion fails for an object already seen, so a control with several colliders is
        // listed once.
        if (!inRow || !taken.insert(&owner).second) continue;
        const Vector2 p = UICamera::AimPointOf(RefOf(&owner));
        Ref<GameObject> hit = UICamera::ObjectAt(p);
        // The hit may be a child of the control. A control covered by something else, or out of a
        // finger's reach, is left out.
        if (hit && Within(&hit->transformRef(), owner)) out.push_back(RefOf(&owner));
    }
    return out;
}
