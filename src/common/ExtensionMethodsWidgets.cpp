// Widget helpers of ExtensionMethods: grey look, tab label styles, head frames, templates.
#include <array>

#include <optional>

#include "common/ExtensionMethods.h"
#include "common/Extensions.h"
#include "common/NumberFormat.h"
#include "common/WidgetServices.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/template/Template.h"
#include "hotfix/Hook.h"
#include "uikit/UIButton.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UITexture.h"
#include "uikit/UIToggle.h"

namespace {

using engine::Color;

// Changes the look of UI widgets and builds small pieces of UI: grey states, tab label styles,
// head frames and objects made from templates. Grey has no flag of its own; it is read back from
// the colour, so the setters and the tests must agree on kBlack and kWhite. Tab styles are
// constant tables that ApplyStyle sends through ForToggleLabels to Apply, one label per toggle.
// Greying a button through SetBtnGrey also swaps its label for a grey copy, made once and found
// again by name.
constexpr Color Rgb(int r, int g, int b) { return Color(r / 255.0f, g / 255.0f, b / 255.0f, 1.0f); }

// Normal colour set by SetDefault and the one isGray compares with; if the two differed, a
// restored button would still count as grey.
const Color kWhite = Color(1, 1, 1, 1);
// Marks a widget as grey: the SetGray overloads paint it and IsGray looks for exactly this colour.
const Color kBlack = Color(0, 0, 0, 1);

// Takes all four state colours at once, so none of the previous look stays behind when a button
// switches between grey and default.
void SetButtonColours(UIButton& b, Color normal, Color disabled, Color hover, Color pressed) {
    b.SetDefaultColor(normal);
    b.disabledColor = disabled;
    b.hover = hover;
    b.pressed = pressed;
}

// The look of a tab label in one state; unset parts are left alone.
struct LabelLook {
    std::optional<int> fontSize;
    std::optional<Color> color;
    std::optional<Color> effectColor;
    // False leaves the label's present effect as it is; it does not remove an outline.
    bool outline8 = false;
};
// on is the look for a toggle whose value is true, off the look for the others.
struct ToggleStyle {
    LabelLook on, off;
};

// Writes only the parts that are set, so a style can change the outline colour and keep the
// label's own text colour and size.
void Apply(UILabel& lab, const LabelLook& look) {
    if (look.outline8) {
        lab.SetEffectStyle(UILabel::Effect::Outline8);
        lab.SetEffectDistance(engine::Vector2(1.5f, 1.5f));
    }
    if (look.fontSize) lab.SetFontSize(*look.fontSize);
    if (look.effectColor) lab.SetEffectColor(*look.effectColor);
    if (look.color) lab.SetColor(*look.color);
}

// Calls f with the label found for each toggle and the toggle's current value. Empty refs and
// toggles without a label are skipped, so one gap in the list doesn't stop the rest.
template <class F>
void ForToggleLabels(ExtensionMethods::Toggles toggles, F&& f) {
    for (const engine::Ref<UIToggle>& t : toggles) {
        if (!t) continue;
        engine::Ref<UILabel> lab = t->gameObject()->GetComponentInChildren<UILabel>(false);
        if (lab) f(*lab, t->value());
    }
}

// Reads the toggle values at the moment of the call and registers nothing, so it has to be called
// again after the selection changes.
void ApplyStyle(ExtensionMethods::Toggles toggles, const ToggleStyle& style) {
    ForToggleLabels(toggles, [&](UILabel& lab, bool on) { Apply(lab, on ? style.on : style.off); });
}

// The initialisers follow the field order of LabelLook: size, text colour, effect colour, outline.
// Here the selected tab gets size 28 and the others 26, and the effect colour is untouched.
const ToggleStyle& ChallengeStyle() {
    static const ToggleStyle s{{28, Rgb(106, 72, 36), {}, false}, {26, Rgb(46, 91, 144), {}, false}};
    return s;
}
const ToggleStyle& ActiveRightStyle() {
    // Being local to the function, the table is built on the first call, so HexToColor does not
    // run during static initialisation. Text is white in both states; only the outline colour
    // tells them apart.
    static const ToggleStyle s{{{}, kWhite, ExtensionMethods::HexToColor("C98217FF", true), true},
                               {{}, kWhite, ExtensionMethods::HexToColor("3F7FC7FF", true), true}};
    return s;
}
const ToggleStyle& LeftTableStyle() {
    static const ToggleStyle s{{{}, Rgb(255, 253, 248), Rgb(203, 100, 0), false}, {{}, Rgb(52, 101, 167), kWhite, false}};
    return s;
}
const ToggleStyle& LeftTeamSelectStyle() {
    // Uses the effect colours of LeftTableStyle with other text colours.
    static const ToggleStyle s{{{}, kWhite, Rgb(203, 100, 0), false}, {{}, Rgb(255, 204, 38), kWhite, false}};
    return s;
}
const ToggleStyle& LabelColorStyle() {
    // Sets the effect colour alone; text colour and size stay as the label has them.
    static const ToggleStyle s{{{}, {}, Rgb(201, 130, 23), false}, {{}, {}, Rgb(63, 127, 199), false}};
    return s;
}
const ToggleStyle& LabelTitleStyle() {
    static const ToggleStyle s{{{}, kWhite, {}, false}, {{}, Rgb(204, 215, 244), {}, false}};
    return s;
}

// Finds the copy made by CreatGreyLab through the shared name GreyLabName. The result is empty
// until a copy exists.
engine::Ref<UILabel> GreyCopy(UIButton& b) {
    engine::Ref<engine::Transform> t = b.transform()->Find(ExtensionMethods::GreyLabName);
    return t ? t->gameObject()->GetComponent<UILabel>() : engine::Ref<UILabel>();
}

// Shared by both SetBtnGrey overloads. The button keeps two labels, the original and a grey copy,
// and greying swaps which one is active. keepPressed leaves the pressed colour alone; recopy
// brings the text of an existing copy up to date.
void SetBtnGreyImpl(engine::Ref<UIButton> go, bool setGrey, bool keepPressed, bool recopy) {
    if (!go) return;
    engine::Ref<UILabel> lab = go->gameObject()->GetComponentInChildren<UILabel>(true);
    go->disabledColor = kBlack;
    if (!keepPressed) go->pressed = setGrey ? kBlack : kWhite;
    go->SetState(setGrey ? UIButtonColor::State::Disabled : UIButtonColor::State::Normal, true);
    // SetIsEnabled is called only on the way back to normal; greying goes through SetState alone.
    if (!setGrey) go->SetIsEnabled(true);
    // A button without a label has its colours and state set by now; only the label swap is left
    // out.
    if (!lab) return;
    engine::Ref<UILabel> copy = GreyCopy(*go);
    // The copy is made on first use, even when the call removes the grey. A new copy is cloned
    // with the current text, so only an older one needs recopy; without it, the copy keeps the
    // text it was made with.
    if (!copy) copy = ExtensionMethods::CreatGreyLab(go, lab);
    else if (recopy) copy->SetText(lab->text());
    if (copy) copy->gameObject()->SetActive(setGrey);
    lab->gameObject()->SetActive(!setGrey);
}

}  // namespace

void ExtensionMethods::SetGray(engine::Ref<UIButton> btn, bool gray) {
    CORV_HOTFIX_HOOK(void, "__ExtensionMethods__SetGray_UIButton_Boolean_Void__Delegate", nullptr, btn, gray);
    if (!btn) return;
    if (gray) SetGray(btn);
    else SetDefault(btn);
}

// All four states get the same colour, so hovering or pressing doesn't bring colour back.
void ExtensionMethods::SetGray(engine::Ref<UIButton> btn) {
    CORV_HOTFIX_HOOK(void, "__ExtensionMethods__SetGray_UIButton_Void__Delegate", nullptr, btn);
    if (btn) SetButtonColours(*btn, kBlack, kBlack, kBlack, kBlack);
}

void ExtensionMethods::SetDefault(engine::Ref<UIButton> btn) {
    CORV_HOTFIX_HOOK(void, "__ExtensionMethods__SetDefault_Object_Void__Delegate", nullptr, btn);
    if (btn) SetButtonColours(*btn, kWhite, Rgb(128, 128, 128), Rgb(225, 200, 150), Rgb(183, 163, 123));
}

// Any normal colour other than white counts as grey, not just kBlack, so a button tinted by other
// code is reported too. An empty ref is not grey.
bool ExtensionMethods::isGray(engine::Ref<UIButton> btn) {
    CORV_HOTFIX_HOOK(bool, "__ExtensionMethods__isGray_Object_Boolean__Delegate", nullptr, btn);
    return btn && !(btn->defaultColor() == kWhite);
}

void ExtensionMethods::SetGray(engine::Ref<UITexture> widget, bool gray) {
    CORV_HOTFIX_HOOK(void, "__ExtensionMethods__SetGray_UITexture_Boolean_Void__Delegate", nullptr, widget, gray);
    if (widget) widget->SetColor(gray ? kBlack : kWhite);
}

void ExtensionMethods::SetGray(engine::Ref<UISprite> widget, bool gray) {
    CORV_HOTFIX_HOOK(void, "__ExtensionMethods__SetGray_UISprite_Boolean_Void__Delegate", nullptr, widget, gray);
    if (widget) widget->SetColor(gray ? kBlack : kWhite);
}

void ExtensionMethods::SetGray(engine::Ref<UIWidget> widget, bool gray) {
    CORV_HOTFIX_HOOK(void, "__ExtensionMethods__SetGray_UIWidget_Boolean_Void__Delegate", nullptr, widget, gray);
    // Sprites and textures are passed to their own overloads, so they take the same path as a
    // direct call. An empty ref fails both casts and is dropped by the last test.
    if (auto* sprite = dynamic_cast<UISprite*>(widget.get())) SetGray(engine::Ref<UISprite>(sprite), gray);
    else if (auto* texture = dynamic_cast<UITexture*>(widget.get())) SetGray(engine::Ref<UITexture>(texture), gray);
    else if (widget) widget->SetColor(gray ? kBlack : kWhite);
}

// Needs an exact match with kBlack, unlike isGray for buttons, which accepts any colour but white.
bool ExtensionMethods::IsGray(engine::Ref<UIWidget> widget) {
    CORV_HOTFIX_HOOK(bool, "__ExtensionMethods__IsGray_Object_Boolean__Delegate", nullptr, widget);
    return widget && widget->color() == kBlack;
}

void ExtensionMethods::SetBtnGrey(engine::Ref<UIButton> go, bool setGrey) {
    CORV_HOTFIX_HOOK(void, "__ExtensionMethods__SetBtnGrey_UIButton_Boolean_Void__Delegate", nullptr, go, setGrey);
    // Also sets the pressed colour, and leaves the text of an existing grey copy alone.
    SetBtnGreyImpl(go, setGrey, false, false);
}

void ExtensionMethods::SetBtnGrey(engine::Ref<UIButton> go, bool setGrey, bool arg2) {
    CORV_HOTFIX_HOOK(void, "__ExtensionMethods__SetBtnGrey_UIButton_Boolean_Boolean_Void__Delegate", nullptr, go,
                     setGrey, arg2);
    // Keeps the button's pressed colour and refreshes the grey copy's text, which suits buttons
    // whose label changes.
    SetBtnGreyImpl(go, setGrey, true, true);
}

engine::Ref<UILabel> ExtensionMethods::CreatGreyLab(engine::Ref<UIButton> go, engine::Ref<UILabel> lab) {
    CORV_HOTFIX_HOOK(engine::Ref<UILabel>, "__ExtensionMethods__CreatGreyLab_Object_Object_Object__Delegate", nullptr,
                     go, lab);
    if (!go || !lab) return {};
    engine::Ref<UILabel> copy = engine::Instantiate(lab, go->transform());
    if (!copy) return {};
    // GreyCopy searches for this name; without it each SetBtnGrey call would add another copy.
    copy->gameObject()->SetName(std::string(GreyLabName));
    copy->transform()->SetLocalPosition(lab->transform()->localPosition());
    common::WidgetServices::TransfromFont(*copy, "Grey_Btn_lab");
    return copy;
}

// Estimates the number of lines from the label's height, taking a line as the font size plus 2. An
// empty ref gives 0.
int ExtensionMethods::GetLine(engine::Ref<UILabel> lab) {
    CORV_HOTFIX_HOOK(int, "__ExtensionMethods__GetLine_Object_Int32__Delegate", nullptr, lab);
    if (!lab) return 0;
    int size = lab->fontSize();
    // Odd sizes are rounded up to even first: size 21 becomes 22, a line takes 24, and a height of
    // 72 gives 3 lines.
    if (size % 2 != 0) ++size;
    return common::NumberFormat::RoundToInt(float(lab->height()) / float(size + 2));
}

void ExtensionMethods::SetText(engine::Ref<UIToggle> toggle, const std::string& text) {
    CORV_HOTFIX_HOOK(void, "__ExtensionMethods__SetText_UIToggle_String_Void__Delegate", nullptr, toggle, text);
    if (!toggle) return;
    // Every label found gets the same text, not just the first one as in the colour helpers.
    for (engine::Ref<UILabel>& lab : toggle->gameObject()->GetComponentsInChildren<UILabel>(false)) lab->SetText(text);
}

// Prefers the toggle at index if it is open, otherwise takes the first open one. With toggles
// closed, open, open, index 2 gives 2 and index 0 gives 1. The result is 0 as well when none is
// open or the list is empty, so 0 does not prove that toggle 0 can be used.
int ExtensionMethods::GetFirstOpenFunc(std::span<const engine::Ref<UIToggle>> toggles, int index) {
    CORV_HOTFIX_HOOK(int, "__ExtensionMethods__GetFirstOpenFunc_List_Int32_Int32__Delegate", nullptr, toggles, index);
    auto open = [&](size_t i) { return toggles[i] && toggles[i]->gameObject()->activeSelf(); };
    // The range is checked before the access; a negative or too large index just falls through to
    // the scan.
    if (index >= 0 && size_t(index) < toggles.size() && open(size_t(index))) return index;
    for (size_t i = 0; i < toggles.size(); ++i)
        if (open(i)) return int(i);
    return 0;
}

void ExtensionMethods::SetChallengeToggleTextColor(Toggles t) {
    CORV_HOTFIX_HOOK(void, "__ExtensionMethods__SetChallengeToggleTextColor_List_Void__Delegate", nullptr, t);
    ApplyStyle(t, ChallengeStyle());
}
void ExtensionMethods::SetActiveRightToggleTextColor(Toggles t) {
    CORV_HOTFIX_HOOK(void, "__ExtensionMethods__SetActiveRightToggleTextColor_List_Void__Delegate", nullptr, t);
    ApplyStyle(t, ActiveRightStyle());
}
void ExtensionMethods::SetLeftTableTextColor(Toggles t) {
    CORV_HOTFIX_HOOK(void, "__ExtensionMethods__SetLeftTableTextColor_List_Void__Delegate", nullptr, t);
    ApplyStyle(t, LeftTableStyle());
}
void ExtensionMethods::SetLeftTeamSelectTextColor(Toggles t) {
    CORV_HOTFIX_HOOK(void, "__ExtensionMethods__SetLeftTeamSelectTextColor_List_Void__Delegate", nullptr, t);
    ApplyStyle(t, LeftTeamSelectStyle());
}
void ExtensionMethods::SetLabelColor(Toggles t) {
    CORV_HOTFIX_HOOK(void, "__ExtensionMethods__SetLabelColor_List_Void__Delegate", nullptr, t);
    ApplyStyle(t, LabelColorStyle());
}
void ExtensionMethods::SetLabelTitleColor(Toggles t) {
    CORV_HOTFIX_HOOK(void, "__ExtensionMethods__SetLabelTitleColor_List_Void__Delegate", nullptr, t);
    ApplyStyle(t, LabelTitleStyle());
}

// The two texts go to ChangeFontStyle instead of being parsed as colours here, so they must be
// values that function understands.
void ExtensionMethods::SetTopToggleTextColor(Toggles toggles, std::string_view selectColor, std::string_view notSelectColor) {
    CORV_HOTFIX_HOOK(void, "__ExtensionMethods__SetTopToggleTextColor_List_String_String_Void__Delegate", nullptr,
                     toggles, selectColor, notSelectColor);
    ForToggleLabels(toggles, [&](UILabel& lab, bool on) {
        common::WidgetServices::ChangeFontStyle(lab, on ? selectColor : notSelectColor);
    });
}

// Shows or hides the frame sprite kept in a child called "frame" of the icon. The child is created
// once and reused, so repeated calls only update its size, depth, sprite and position.
void ExtensionMethods::SetHeadAndFrame(engine::Ref<UISprite> icon, bool isshow, int frameid, int arg3) {
    CORV_HOTFIX_HOOK(void, "__ExtensionMethods__SetHeadAndFrame_Object_Boolean_Int32_Int32_Void__Delegate", nullptr,
                     icon, isshow, frameid, arg3);
    if (!icon) return;
    engine::Ref<engine::Transform> frameT = icon->transform()->Find("frame");
    // Hiding never creates a frame; it only switches off one that exists.
    if (!isshow) {
        if (frameT) frameT->gameObject()->SetActive(false);
        return;
    }
    engine::Ref<UISprite> frame = frameT ? frameT->gameObject()->GetComponent<UISprite>() : engine::Ref<UISprite>();
    // Covers both a missing child and a child without a sprite. The atlas is taken from the icon
    // only here; a frame that already has its sprite keeps its own atlas.
    if (!frame) {
        engine::Ref<engine::GameObject> go =
            frameT ? frameT->gameObject() : engine::GameObject::Create("frame", icon->transform());
        frame = go->AddComponent<UISprite>();
        frame->SetAtlas(icon->atlas());
        frame->SetSpriteName("");
    }
    frame->MakePixelPerfect();
    // Frame art is drawn for a 72-pixel icon.
    float k = float(icon->width()) / 72.0f;
    // An icon 108 wide gives k = 1.5, so the frame grows with the icon.
    frame->transform()->SetLocalScale(engine::Vector3(k, k, 1));
    // One above the icon's depth, so the frame is drawn over it.
    frame->SetDepth(icon->depth() + 1);
    frame->gameObject()->SetActive(true);
    std::optional<common::WidgetServices::HeadShowRow> row = common::WidgetServices::HeadShow(std::to_string(frameid));
    if (!row) {
        // The frame may be reused from an earlier call; clearing the name keeps the old picture
        // from staying under an unknown id.
        frame->SetSpriteName("");
        return;
    }
    frame->SetSpriteName(row->ICON);
    std::array<float, 3> p{};
    size_t start = 0, n = 0;
    std::string_view pos = row->POS;
    bool ok = true;
    for (;;) {
        size_t c = pos.find(',', start);
        std::string_view part = pos.substr(start, c == std::string_view::npos ? std::string_view::npos : c - start);
        // Parts after the third are counted but not parsed; the count is what exposes a text that
        // is too long.
        if (n < 3) {
            std::optional<float> v = common::NumberFormat::ParseFloat(part);
            if (!v) ok = false;
            else p[n] = *v;
        }
        ++n;
        if (c == std::string_view::npos) break;
        start = c + 1;
    }
    // Any count but three, including the single empty part of an empty POS, leaves the position as
    // it was, with no log. Three parts of which one is not a number are logged below.
    if (n != 3) return;
    if (!ok) {
        // Logged and left in place, not raised: a broken row must not stop the panel.
        engine::LogErrorF("head frame {}: position \"{}\" is not three numbers", frameid, pos);
        return;
    }
    // Reached only after all three numbers parsed, so a half-read position is never applied.
    frame->transform()->SetLocalPosition(engine::Vector3(p[0], p[1], p[2]));
}

// Loads the template named by path from UIPrefabs and builds it under parent. Failures end in an
// empty Ref, so LoadPrefeb only has to test the result.
engine::Ref<engine::GameObject> ExtensionMethods::LoadPrefebObject(engine::Ref<engine::Transform> parent,
                                                                   std::string_view path) {
    // Turns a std::exception thrown while resolving, loading or building into a log line and an
    // empty Ref, so one bad template doesn't unwind through the calling panel.
    try {
        std::optional<std::filesystem::path> file =
            engine::paths::Confine(engine::paths::PackageFolder() / "UIPrefabs", std::string(path) + ".json");
        if (!file) {
            engine::LogErrorF("template path \"{}\" is not a name inside UIPrefabs", path);
            return {};
        }
        std::shared_ptr<const engine::Template> t = engine::Template::Load(*file);
        if (!t) return {};
        engine::Ref<engine::GameObject> go = t->Instantiate(parent, false);
        if (!go) return {};
        // The object is named after the whole path as given, folders included and without ".json".
        go->SetName(std::string(path));
        // Position and scale of the root are reset here, so whatever the template holds for them
        // has no effect.
        go->transformRef().SetLocalPosition(engine::Vector3(0, 0, 0));
        go->transformRef().SetLocalScale(engine::Vector3(1, 1, 1));
        return go;
    } catch (const std::exception& e) {
        engine::LogErrorF("loading template UIPrefabs/{} failed: {}", path, e.what());
        return {};
    }
}

engine::Ref<engine::GameObject> ExtensionMethods::FindByTrans(engine::Ref<engine::GameObject> root,
                                                              std::string_view targetName) {
    CORV_HOTFIX_HOOK(engine::Ref<engine::GameObject>,
                     "__ExtensionMethods__FindByTrans_GameObject_String_GameObject__Delegate", nullptr, root, targetName);
    engine::Ref<engine::GameObject> found;
    bool done = false;
    Extensions::ForObjectsSubTree(root, [&](engine::GameObject& go) {
        // The visited object's own name is tested first, so root itself can be the result.
        if (go.name() == targetName) {
            found = engine::Ref<engine::GameObject>(&go);
            return true;
        }
        // Looks below the object before the walk gets there. With duplicate names this decides
        // which one is returned, so swapping the two tests could change the result.
        if (auto child = go.transformRef().Find(targetName)) {
            found = child->gameObject();
            return true;
        }
        return false;
    }, done);
    return found;
}

// Carries a world point from one pivot to the other, keeping its place relative to the pivot. With
// originPivot at (1, 0, 0) and currentPivot at (5, 0, 0), both unrotated and unscaled, (2, 0, 0)
// is (1, 0, 0) locally and comes out as (6, 0, 0).
engine::Vector3 ExtensionMethods::GetTransformationalV3(engine::Vector3 point, engine::Ref<engine::Transform> currentPivot,
                                                        engine::Ref<engine::Transform> originPivot) {
    CORV_HOTFIX_HOOK(engine::Vector3, "__ExtensionMethods__GetTransformationalV3_Object_Object_Object_Object__Delegate",
                     nullptr, point, currentPivot, originPivot);
    // With either pivot missing the point comes back unchanged, which a caller can't tell from a
    // real result.
    if (!currentPivot || !originPivot) return point;
    return currentPivot->TransformPoint(originPivot->InverseTransformPoint(point));
}
