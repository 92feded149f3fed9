// Every shipped template (the ui/ folders under src/) as it ships and opens: made through the
// engine's template loader under a UI root of the phone's 1280 x 720 screen, its game behaviours
// left out (what the toolkit lays out is what the template says), switched on and laid out by
// the toolkit over a few frames. Then:
// - no two visible captions lie on one point, nor two controls a finger takes (one inside the
//   other excepted), unless the template means it (meant.txt: two alternatives the code shows one
//   of, with the reason);
// - every button shows what it does: a caption on it (a label with words, or one the code
//   fills, marked so), or a face of its own (an icon or picture no captioned button wears as
//   its plate).
// The faults not mended yet are listed in open_faults.txt beside this file; the test fails on
// any other, and on a listed one that no longer shows. Each template's findings are written to
// template_layout_report.txt beside the test, every fault's key to template_layout_keys.txt.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/Device.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/template/Template.h"
#include "uikit/UIButton.h"
#include "uikit/UICamera.h"
#include "uikit/UIInput.h"
#include "uikit/UILabel.h"
#include "uikit/UIPanel.h"
#include "uikit/UIRoot.h"
#include "uikit/UISprite.h"
#include "uikit/UITextLayout.h"
#include "uikit/UITexture.h"
#include "uikit/UIToggle.h"
#include "uikit/UIWidget.h"

namespace {

namespace fs = std::filesystem;
using engine::GameObject;
using engine::Ref;
using engine::Transform;
using engine::Vector3;

// The toolkit's own behaviours that lay a template out: they stay; every other behaviour is the
// game's and waits for the game's services.
// The tweens and springs are left out too: what they play starts from the code's moves.
constexpr std::string_view kToolkit[] = {
    "MultiRowWrapContent",
    "UIBasicSprite",       "UIButton",        "UIButtonColor",   "UICenterOnChild",  "UIDragDropItem",
    "UIDragScrollView",    "UIEventListener", "UIGrid",          "UIInput",          "UIKeyNavigation",
    "UILabel",             "UIPanel",         "UIPlaySound",     "UIPlayTween",      "UIPopupList",
    "UIProgressBar",       "UIRect",          "UIScrollBar",     "UIScrollView",     "UISlider",
    "UISprite",            "UISpriteAnimation", "UIStretch",     "UITable",          "UITexture",
    "UIToggle",            "UIToggledObjects", "UIWidget",       "UIWrapContent",    "UIAnchor",
    "UIButtonScale",       "UIButtonOffset",  "UITapLeftOpen"};

// The tree whose templates are checked and where the findings go: the build's own unless the
// run names another (a second checkout checked with this build's program).
fs::path SourceDir() {
    const char* dir = std::getenv("CORV_LAYOUT_SOURCE");
    return dir && *dir ? fs::path(dir) : fs::path(CORV_SOURCE_DIR);
}

fs::path OutDir() {
    const char* dir = std::getenv("CORV_LAYOUT_OUT");
    return dir && *dir ? fs::path(dir) : fs::path(CORV_LAYOUT_OUT_DIR);
}

bool IsToolkit(std::string_view type) {
    return std::find(std::begin(kToolkit), std::end(kToolkit), type) != std::end(kToolkit);
}

// Piles the templates mean, by template and a part below the root that the code shows instead of
// what lies on the same point outside it (one of two alternatives on one spot), and why: one
// "template | part | why" a line in meant.txt beside this file ("*" for every template, with a
// "*/NAME" part: a part of that name beside its twin under one parent).
struct Meant {
    std::string templateFile;
    std::string part;
    std::string why;
};

std::string Trimmed(std::string_view s) {
    const size_t from = s.find_first_not_of(' ');
    if (from == std::string_view::npos) return {};
    return std::string(s.substr(from, s.find_last_not_of(' ') - from + 1));
}

const std::vector<Meant>& MeantPiles() {
    static const std::vector<Meant> meant = [] {
        std::vector<Meant> out;
        std::ifstream in(SourceDir() / "tests" / "template_layout" / "meant.txt");
        for (std::string line; std::getline(in, line);) {
            if (line.empty() || line[0] == '#') continue;
            const size_t a = line.find('|'), b = a == std::string::npos ? a : line.find('|', a + 1);
            if (b == std::string::npos) {
                ADD_FAILURE() << "meant.txt: not \"template | part | why\": " << line;
                continue;
            }
            out.push_back({Trimmed(std::string_view(line).substr(0, a)), Trimmed(std::string_view(line).substr(a + 1, b - a - 1)),
                           Trimmed(std::string_view(line).substr(b + 1))});
        }
        return out;
    }();
    return meant;
}

bool Inside(const std::string& path, std::string_view part) {
    return path.size() >= part.size() && path.compare(0, part.size(), part) == 0 &&
           (path.size() == part.size() || path[part.size()] == '/');
}

// The part a "*/NAME" entry names for a path: the path up to its component NAME (empty when none).
std::string NamedPart(const std::string& path, std::string_view name) {
    for (size_t from = 0; from <= path.size();) {
        const size_t cut = std::min(path.find('/', from), path.size());
        if (path.compare(from, cut - from, name) == 0 && cut - from == name.size()) return path.substr(0, cut);
        from = cut + 1;
    }
    return {};
}

// Whether a and b lie on one point by design: one inside a meant part, the other outside it (for
// a "*/NAME" part, inside the part's parent).
bool IsMeant(const std::string& file, const std::string& a, const std::string& b) {
    for (const Meant& m : MeantPiles()) {
        if (m.templateFile == "*" && m.part.rfind("*/", 0) == 0) {
            const std::string_view name = std::string_view(m.part).substr(2);
            for (const auto& [in, out] : {std::pair{a, b}, std::pair{b, a}}) {
                const std::string part = NamedPart(in, name);
                if (part.empty() || Inside(out, part)) continue;
                const size_t slash = part.rfind('/');
                if (slash == std::string::npos || Inside(out, part.substr(0, slash))) return true;
            }
        } else if (m.templateFile == file && Inside(a, m.part) != Inside(b, m.part)) {
            return true;
        }
    }
    return false;
}

std::vector<fs::path> Templates() {
    std::vector<fs::path> out;
    for (const auto& e : fs::recursive_directory_iterator(SourceDir() / "src")) {
        const fs::path& p = e.path();
        if (p.extension() == ".json" && p.string().find("/ui/") != std::string::npos) out.push_back(p);
    }
    std::sort(out.begin(), out.end());
    return out;
}

// A screen rectangle (pixels, y up).
struct Rect {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    float cx() const { return (x0 + x1) / 2; }
    float cy() const { return (y0 + y1) / 2; }
    bool Holds(float x, float y) const { return x >= x0 - 1 && x <= x1 + 1 && y >= y0 - 1 && y <= y1 + 1; }
    bool Overlaps(const Rect& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    float Area() const { return (x1 - x0) * (y1 - y0); }
};

Rect ScreenRect(const Ref<UICamera>& cam, const std::array<Vector3, 4>& c) {
    const Vector3 a = cam->WorldToScreenPoint(c[0]), b = cam->WorldToScreenPoint(c[2]);
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// Whether the object at path a lies at or below the one at path b (paths below the root).
bool PathWithin(const std::string& a, const std::string& b) {
    return b.empty() || a == b || (a.size() > b.size() && a.compare(0, b.size(), b) == 0 && a[b.size()] == '/');
}

// Shown where it lies: every panel above it that clips lets its centre through.
bool Unclipped(const GameObject& go, const Vector3& world) {
    for (const Transform* t = &go.transformRef(); t; t = t->parentPtr())
        if (auto p = t->owner()->GetComponent<UIPanel>())
            if (p->isActiveAndEnabled() && !p->IsVisible(world)) return false;
    return true;
}

bool OnScreen(const Rect& r) {
    const float w = float(engine::Device::ScreenWidth()), h = float(engine::Device::ScreenHeight());
    return r.x1 > 0 && r.y1 > 0 && r.x0 < w && r.y0 < h && r.Area() >= 1;
}

// What is read while the tree is up; the tree is gone after.
struct Shown {
    std::string path;  // below the template's root
    Rect rect;
};
struct Caption : Shown {
    std::string text;    // without markup; empty for a label the code fills
    bool named = false;  // words of its own, or a mark that the code fills it
};
struct Control : Shown {
    bool button = false;
};
struct Face : Shown {
    std::string sprite;  // empty for a picture (texture)
};

// What one opening of a template shows (scope: the part opened, empty for the template itself).
struct Opened {
    std::string scope;
    std::vector<Caption> captions;
    std::vector<Control> controls;
    std::vector<Face> faces;
};

std::string PathBelow(const GameObject& go, const GameObject& root) {
    std::string path;
    for (const Transform* t = &go.transformRef(); t && t->owner() != &root; t = t->parentPtr())
        path = t->owner()->name() + (path.empty() ? "" : "/" + path);
    return path;
}

class TemplateLayout : public ::testing::Test {
protected:
    engine::testing::RuntimeFixture rt;
    Ref<GameObject> uiRoot;
    Ref<UICamera> camera;

    TemplateLayout() {
        engine::Device::Reset();
        UICamera::ResetInputState();
        uiRoot = GameObject::Create("UI Root");
        uiRoot->AddComponent<UIRoot>();
        camera = GameObject::Create("Camera", uiRoot->transform())->AddComponent<UICamera>();
    }
    ~TemplateLayout() override { UICamera::ResetInputState(); }

    // Reads what the object shows now, below root (paths below root).
    void Read(GameObject& scope, GameObject& root, Opened& out) {
        auto shown = [&](UIWidget& w, Rect* rect) {
            if (!w.isActiveAndEnabled() || w.finalAlpha() < 0.01f) return false;
            *rect = ScreenRect(camera, w.worldCorners());
            const auto c = w.worldCorners();
            return OnScreen(*rect) && Unclipped(*w.owner(), (c[0] + c[2]) * 0.5f);
        };
        for (const Ref<UIWidget>& w : scope.GetComponentsInChildren<UIWidget>()) {
            Rect r;
            if (!w || !shown(*w, &r)) continue;
            if (auto* l = dynamic_cast<UILabel*>(w.get())) {
                std::string text = UITextLayout::StripSymbols(l->text());
                text.erase(std::remove_if(text.begin(), text.end(), [](char ch) { return ch == ' ' || ch == '\n'; }),
                           text.end());
                // A blank label is a caption the code fills: it lies where its words will.
                out.captions.push_back({{PathBelow(*l->owner(), root), r}, text, !text.empty() || !l->mFill.empty()});
            } else if (auto* sp = dynamic_cast<UISprite*>(w.get())) {
                if (!sp->spriteName().empty()) out.faces.push_back({{PathBelow(*sp->owner(), root), r}, sp->spriteName()});
            } else if (dynamic_cast<UITexture*>(w.get())) {
                out.faces.push_back({{PathBelow(*w->owner(), root), r}, ""});
            }
        }
        for (const Ref<engine::BoxCollider>& bc : scope.GetComponentsInChildren<engine::BoxCollider>()) {
            if (!bc || !bc->enabled()) continue;
            GameObject& owner = *bc->owner();
            const bool button = bool(owner.GetComponent<UIButton>());
            if (!button && !owner.GetComponent<UIToggle>() && !owner.GetComponent<UIInput>()) continue;
            const auto b = bc->bounds();
            const Vector3 lo = camera->WorldToScreenPoint(b.min()), hi = camera->WorldToScreenPoint(b.max());
            const Rect r{std::min(lo.x, hi.x), std::min(lo.y, hi.y), std::max(lo.x, hi.x), std::max(lo.y, hi.y)};
            if (!OnScreen(r) || !Unclipped(owner, b.center)) continue;
            out.controls.push_back({{PathBelow(owner, root), r}, button});
        }
    }

    // Makes the template under the UI root without its game behaviours and opens it: its root
    // switched on and laid out, then each part it ships switched off (a page, a tab's content, a
    // pop-up, a dialog) opened in turn as its code would show it, with what holds it. One opening
    // each, what it shows read below the part; the tree is gone after.
    std::vector<Opened> Open(const engine::Template& t) {
        std::vector<Opened> out;
        Ref<GameObject> holder = GameObject::Create("Holder", uiRoot->transform());
        holder->SetActive(false);
        Ref<GameObject> go = t.Instantiate(holder->transform(), false, false);
        if (!go) return out;
        // The parts shipped switched off, in template order, without the row templates the code
        // clones (their clones are laid out by the code).
        std::vector<GameObject*> parts;
        std::vector<Transform*> stack{&go->transformRef()};
        while (!stack.empty()) {
            Transform* tr = stack.back();
            stack.pop_back();
            GameObject& node = *tr->owner();
            std::vector<engine::Component*> game;
            for (engine::Component* c : node.components()) {
                if (!dynamic_cast<engine::Behaviour*>(c)) continue;
                // The game's own labels (a text with emoticons, say) show where the template
                // puts them, as the toolkit's do.
                if (dynamic_cast<UILabel*>(c)) continue;
                const engine::TypeInfo* type = engine::TypeRegistry::OfObject(*c);
                if (!type || !IsToolkit(type->name())) game.push_back(c);
            }
            for (engine::Component* c : game) engine::DestroyImmediate(c);
            const std::string& name = node.name();
            const bool rowTemplate = name.rfind("temp", 0) == 0 || name.rfind("Temp", 0) == 0 || name == "Templates";
            if (!node.activeSelf() && rowTemplate) continue;
            if (!node.activeSelf() && &node != go.get()) parts.push_back(&node);
            const auto& children = tr->children();
            for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(*it);
        }
        go->SetActive(true);
        holder->SetActive(true);
        rt.Frames(3);
        out.emplace_back();
        Read(*go, *go, out.back());
        for (GameObject* part : parts) {
            // The part and every part that holds it, switched on for the opening.
            std::vector<GameObject*> opened;
            for (Transform* tr = &part->transformRef(); tr && tr->owner() != go.get(); tr = tr->parentPtr())
                if (!tr->owner()->activeSelf()) opened.push_back(tr->owner());
            for (auto it = opened.rbegin(); it != opened.rend(); ++it) (*it)->SetActive(true);
            rt.Frames(2);
            out.emplace_back();
            out.back().scope = PathBelow(*part, *go);
            Read(*part, *go, out.back());
            for (GameObject* o : opened) o->SetActive(false);
        }
        engine::DestroyImmediate(engine::Ref<engine::Object>(holder));
        rt.Frames(1);
        return out;
    }
};

// Two things on one point: their centres within 2 px of each other.
bool OnePoint(const Rect& a, const Rect& b) { return std::abs(a.cx() - b.cx()) < 2 && std::abs(a.cy() - b.cy()) < 2; }

std::set<std::string> OpenFaults() {
    std::ifstream in(SourceDir() / "tests" / "template_layout" / "open_faults.txt");
    std::set<std::string> out;
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#') out.insert(line);
    return out;
}

// The faults of the openings of the templates, per template ("what" lines), and how many openings
// each had.
std::map<std::string, std::vector<std::string>> Judge(const std::vector<std::pair<std::string, Opened>>& opened,
                                                      std::map<std::string, size_t>& openings) {
    // A button's caption: a label with words (or one the code fills) whose middle lies on it.
    auto captionOn = [](const Opened& o, const Control& c) {
        for (const Caption& l : o.captions)
            if (l.named && (c.rect.Holds(l.rect.cx(), l.rect.cy()) || PathWithin(l.path, c.path))) return true;
        return false;
    };
    // The plates: the sprites buttons wear beneath a caption of words of their own more often
    // than bare (a close button's cross is a face, however many captioned buttons wear it too).
    std::map<std::string, int> wornCaptioned, wornBare;
    for (const auto& [name, o] : opened)
        for (const Control& c : o.controls) {
            bool words = false;
            for (const Caption& l : o.captions) words = words || (!l.text.empty() && PathWithin(l.path, c.path));
            for (const Face& f : o.faces)
                if (!f.sprite.empty() && f.path == c.path) ++(words ? wornCaptioned : wornBare)[f.sprite];
        }
    std::set<std::string> plates;
    for (const auto& [sprite, n] : wornCaptioned)
        if (n > wornBare[sprite]) plates.insert(sprite);
    std::map<std::string, std::vector<std::string>> found;  // per template: "what" lines
    for (const auto& [name, o] : opened) {
        std::vector<std::string>& lines = found[name];
        ++openings[name];
        const std::string in = o.scope.empty() ? std::string() : " (" + o.scope + " open)";
        // The captions on one point, told once a point with every caption there.
        std::vector<bool> grouped(o.captions.size(), false);
        for (size_t i = 0; i < o.captions.size(); ++i) {
            if (grouped[i]) continue;
            std::vector<size_t> group{i};
            for (size_t j = i + 1; j < o.captions.size(); ++j)
                if (!grouped[j] && OnePoint(o.captions[i].rect, o.captions[j].rect) &&
                    !IsMeant(name, o.captions[i].path, o.captions[j].path))
                    group.push_back(j), grouped[j] = true;
            if (group.size() < 2) continue;
            std::string what = "captions on one point:";
            for (size_t k : group)
                what += " " + o.captions[k].path + (o.captions[k].text.empty() ? "" : " \"" + o.captions[k].text + "\"");
            lines.push_back(what + in);
        }
        for (size_t i = 0; i < o.controls.size(); ++i)
            for (size_t j = i + 1; j < o.controls.size(); ++j) {
                const Control &a = o.controls[i], &b = o.controls[j];
                if (!OnePoint(a.rect, b.rect) || PathWithin(a.path, b.path) || PathWithin(b.path, a.path) ||
                    IsMeant(name, a.path, b.path))
                    continue;
                lines.push_back("controls on one point: " + a.path + " and " + b.path + in);
            }
        const float screenArea = float(engine::Device::ScreenWidth()) * float(engine::Device::ScreenHeight());
        for (const Control& c : o.controls) {
            // A backdrop or mask over (nearly) the whole screen shows nothing of its own: a tap
            // beside what lies on it closes or keeps the page.
            if (c.rect.Area() >= 0.8f * screenArea) continue;
            if (!c.button || captionOn(o, c)) continue;
            bool face = false;
            for (const Face& f : o.faces)
                if ((PathWithin(f.path, c.path) || c.rect.Holds(f.rect.cx(), f.rect.cy())) &&
                    (f.sprite.empty() || !plates.count(f.sprite)))
                    face = true;
            if (!face) lines.push_back("a button without its caption: " + c.path + in);
        }
        if (std::getenv("CORV_LAYOUT_COUNTS"))
            fprintf(stderr, "%s%s: %zu captions %zu controls %zu faces\n", name.c_str(), in.c_str(), o.captions.size(),
                    o.controls.size(), o.faces.size());
    }
    return found;
}

TEST_F(TemplateLayout, NoTwoCaptionsOrControlsOnOnePointAndEveryButtonShowsWhatItDoes) {
    const std::vector<fs::path> files = Templates();
    ASSERT_GE(files.size(), 100u) << "the templates were not found";
    // Each template opened once (its root, then each part it ships switched off); the plates of
    // the buttons with captions are known only after all.
    std::vector<std::pair<std::string, Opened>> opened;
    for (const fs::path& f : files) {
        const std::string name = fs::relative(f, SourceDir()).string();
        std::shared_ptr<const engine::Template> t = engine::Template::Load(f);
        if (!t) {
            ADD_FAILURE() << name << ": the template loader refuses it";
            continue;
        }
        for (Opened& o : Open(*t)) opened.emplace_back(name, std::move(o));
    }
    std::map<std::string, size_t> openings;
    const std::map<std::string, std::vector<std::string>> found = Judge(opened, openings);
    const std::set<std::string> open = OpenFaults();
    std::set<std::string> seen;
    std::string report, unlisted;
    size_t total = 0;
    for (const auto& [name, lines] : found) {
        report += name + ": " + std::to_string(lines.size()) + " faults in " + std::to_string(openings[name]) +
                  " openings\n";
        for (const std::string& line : lines) {
            const std::string key = name + " | " + line;
            report += "    " + line + "\n";
            seen.insert(key);
            ++total;
            if (!open.count(key)) unlisted += "    " + key + "\n";
        }
    }
    std::ofstream(OutDir() / "template_layout_report.txt") << report;
    {
        // Every key seen, for the list of open faults.
        std::ofstream keys(OutDir() / "template_layout_keys.txt");
        for (const std::string& key : seen) keys << key << "\n";
    }
    EXPECT_TRUE(unlisted.empty()) << "layout faults (" << total << " in all, per template in "
                                  << "template_layout_report.txt beside the test):\n" << unlisted;
    std::string mended;
    for (const std::string& key : open)
        if (!seen.count(key)) mended += "    " + key + "\n";
    EXPECT_TRUE(mended.empty()) << "listed faults no longer seen (remove them from open_faults.txt):\n" << mended;
}

}  // namespace

// The judge on a small template as the loader makes it: two captions on one point, two buttons
// on one point and a button with only the plate its captioned neighbours wear are faults; a captioned button, a button whose caption the
// code fills (marked so), a close button with its own cross, a caption inside a button, a tab's
// on and off faces its toggle shows one at a time and a page shipped switched off and opened on
// its own are none; a tab whose two faces its toggle does not switch shows both, a pile; an opened
// page's pile is told with the page.
TEST_F(TemplateLayout, TheJudgeFindsPilesAndBareButtonsOfATemplateAndPassesTheRest) {
    auto label = [](const char* name, int x, int y, const char* text, const char* fill = "") {
        std::string f = std::string(R"({"mText": ")") + text + R"(", "mWidth": 80, "mHeight": 24, "mDepth": 3)" +
                        (*fill ? std::string(R"(, "mFill": ")") + fill + "\"" : std::string()) + "}";
        return std::string(R"({"name": ")") + name + R"(", "layer": 5, "position": [)" + std::to_string(x) + ", " +
               std::to_string(y) + R"(, 0], "components": [{"type": "UILabel", "fields": )" + f + "}]}";
    };
    auto button = [](const char* name, int x, int y, const char* sprite, const std::string& children = "") {
        return std::string(R"({"name": ")") + name + R"(", "layer": 5, "position": [)" + std::to_string(x) + ", " +
               std::to_string(y) +
               R"(, 0], "components": [{"type": "UISprite", "fields": {"mSpriteName": ")" + sprite +
               R"(", "mWidth": 120, "mHeight": 50, "mDepth": 2}}, {"type": "BoxCollider", "fields": {"size": [120, 50, 1]}},)"
               R"( {"type": "UIButton"}], "children": [)" + children + "]}";
    };
    const std::string json =
        std::string(R"({"root": {"name": "Pad_Fixture", "layer": 5, "active": false, "components": [{"type": "UIPanel"}], "children": [)") +
        label("Title", 0, 300, "标题") + "," + label("Name", 0, 300, "") + "," +
        button("Ok", -300, 0, "btn_yellow", label("Label", 0, 0, "确定")) + "," +
        button("Buy", -300, -100, "btn_yellow", label("Label", 0, 0, "购买")) + "," +
        button("Sell", -100, -100, "btn_yellow", label("Label", 0, 0, "出售")) + "," +
        button("Fill", -300, -200, "btn_yellow", label("Label", 0, 0, "", "code")) + "," +
        button("Bare", 300, 0, "btn_yellow") + "," + button("Close", 560, 300, "close") + "," +
        button("Left", 0, -300, "icon_a") + "," + button("Right", 0, -300, "icon_b") + "," +
        R"({"name": "Tab", "layer": 5, "position": [-500, 200, 0], "components": [{"type": "UIToggle", "fields": )"
        R"({"group": 5, "startsActive": true}}, {"type": "UIToggledObjects", "fields": {"activate": [{"ref": "Tab/On"}], )"
        R"("deactivate": [{"ref": "Tab/Off"}]}}], "children": [{"name": "On", "layer": 5, "children": [)" +
        label("Label", 0, 0, "合成") + R"(]}, {"name": "Off", "layer": 5, "children": [)" + label("Label", 0, 0, "合成") +
        "]}]}," +
        R"({"name": "Unlinked", "layer": 5, "position": [-500, 100, 0], "components": [{"type": "UIToggle"}], )"
        R"("children": [{"name": "On", "layer": 5, "children": [)" + label("Label", 0, 0, "分解") +
        R"(]}, {"name": "Off", "layer": 5, "children": [)" + label("Label", 0, 0, "分解") + "]}]}," +
        R"({"name": "Page", "layer": 5, "active": false, "children": [)" + label("A", 200, 200, "甲") + "," +
        label("B", 200, 200, "乙") + "]}]}}";
    std::shared_ptr<const engine::Template> t = engine::Template::Parse(json, "fixture");
    ASSERT_TRUE(t);
    std::vector<std::pair<std::string, Opened>> opened;
    for (Opened& o : Open(*t)) opened.emplace_back("fixture.json", std::move(o));
    ASSERT_EQ(opened.size(), 2u) << "the template and its page shipped switched off";
    std::map<std::string, size_t> openings;
    const std::vector<std::string> lines = Judge(opened, openings)["fixture.json"];
    std::set<std::string> got(lines.begin(), lines.end());
    const std::set<std::string> want{
        "captions on one point: Title \"标题\" Name",
        "controls on one point: Left and Right",
        "a button without its caption: Bare",
        "captions on one point: Page/A \"甲\" Page/B \"乙\" (Page open)",
        "captions on one point: Unlinked/On/Label \"分解\" Unlinked/Off/Label \"分解\"",
    };
    EXPECT_EQ(got, want);
    EXPECT_EQ(openings["fixture.json"], 2u);
}
