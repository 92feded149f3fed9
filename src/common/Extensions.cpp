#include "common/Extensions.h"

#include <cmath>

#include "common/CultureCompare.h"
#include "common/NumberFormat.h"
#include "common/StringFormat.h"
#include "common/WidgetServices.h"
#include "common/WrapInt.h"
#include "engine/Log.h"
#include "engine/object/Objects.h"
#include "hotfix/Hook.h"
#include "uikit/UIEventListener.h"
#include "uikit/UILabel.h"

namespace {

int Channel(float v) { return common::NumberFormat::RoundToInt(v * 255.0f); }

std::optional<int> HexByte(std::string_view s) {
    int v = 0;
    for (char c : s) {
        int d = (c >= '0' && c <= '9') ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10 : (c >= 'A' && c <= 'F') ? c - 'A' + 10 : -1;
        if (d < 0) return std::nullopt;
        v = v * 16 + d;
    }
    return v;
}

}  // namespace

std::string Extensions::ColorToHex(engine::Color c, bool hasAlpha) {
    CORV_HOTFIX_HOOK(std::string, "__Extensions__ColorToHex_Color_Boolean_String__Delegate", nullptr, c, hasAlpha);
    using common::StringFormat;
    if (hasAlpha) return StringFormat::Format("{0:X2}{1:X2}{2:X2}{3:X2}", Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a));
    return StringFormat::Format("{0:X2}{1:X2}{2:X2}", Channel(c.r), Channel(c.g), Channel(c.b));
}

engine::Color Extensions::HexToColor(std::string_view hex, bool hasAlpha) {
    CORV_HOTFIX_HOOK(engine::Color, "__Extensions__HexToColor_String_Boolean_Color__Delegate", nullptr, hex, hasAlpha);
    size_t need = hasAlpha ? 8 : 6;
    std::optional<int> r, g, b, a = 255;
    if (hex.size() >= need) {
        r = HexByte(hex.substr(0, 2));
        g = HexByte(hex.substr(2, 2));
        b = HexByte(hex.substr(4, 2));
        if (hasAlpha) a = HexByte(hex.substr(6, 2));
    }
    if (!r || !g || !b || !a) {
        // Logged and white, not raised: a broken colour in a table row must not stop the panel.
        engine::LogErrorF("colour text \"{}\" is not a hexadecimal colour; white is used", hex);
        return engine::Color(1, 1, 1, 1);
    }
    return engine::Color(*r / 255.0f, *g / 255.0f, *b / 255.0f, *a / 255.0f);
}

void Extensions::ForObjectsSubTree(engine::Ref<engine::GameObject> root, const Predicate& func, bool& isReturn) {
    CORV_HOTFIX_HOOK(void, "__Extensions__ForObjectsSubTree_GameObject_Func_Boolean_Void__Delegate", nullptr, root,
                     func, isReturn);
    if (!root || !func || isReturn) return;
    isReturn = func(*root);
    if (isReturn) return;
    for (engine::Transform* c : root->transformRef().children()) {
        ForObjectsSubTree(c->gameObject(), func, isReturn);
        if (isReturn) return;
    }
}

engine::Ref<engine::GameObject> Extensions::FindChildGameObject(engine::Ref<engine::GameObject> root, const Predicate& p) {
    CORV_HOTFIX_HOOK(engine::Ref<engine::GameObject>,
                     "__Extensions__FindChildGameObject_GameObject_Func_GameObject__Delegate", nullptr, root, p);
    engine::Ref<engine::GameObject> found;
    bool done = false;
    ForObjectsSubTree(root, [&](engine::GameObject& go) {
        if (!p(go)) return false;
        found = engine::Ref<engine::GameObject>(&go);
        return true;
    }, done);
    return found;
}

engine::Ref<engine::GameObject> Extensions::FindChildGameObject(engine::Ref<engine::Component> root, const Predicate& p) {
    CORV_HOTFIX_HOOK(engine::Ref<engine::GameObject>,
                     "__Extensions__FindChildGameObject_Component_Func_GameObject__Delegate", nullptr, root, p);
    if (!root) return {};
    return FindChildGameObject(root->gameObject(), p);
}

int Extensions::ExtendSortByName(const engine::Transform& a, const engine::Transform& b) {
    CORV_HOTFIX_HOOK(int, "__Extensions__ExtendSortByName_Object_Object_Int32__Delegate", nullptr, &a, &b);
    const std::string& na = a.gameObject()->name();
    const std::string& nb = b.gameObject()->name();
    auto ia = common::NumberFormat::ParseInt32(na), ib = common::NumberFormat::ParseInt32(nb);
    if (ia && ib) return common::WrapInt::Sub(*ia, *ib);
    return common::CultureCompare(na, nb);
}

engine::Vector3 Extensions::GetOriginalV3(engine::Vector3 point, engine::Ref<engine::Transform> currentPivot,
                                          engine::Ref<engine::Transform> originPivot) {
    CORV_HOTFIX_HOOK(engine::Vector3, "__Extensions__GetOriginalV3_Object_Object_Object_Object__Delegate", nullptr,
                     point, currentPivot, originPivot);
    if (!currentPivot || !originPivot) return point;
    return originPivot->TransformPoint(currentPivot->InverseTransformPoint(point));
}

engine::Rect Extensions::GetControlRect(engine::Ref<UIWidget> widget) {
    CORV_HOTFIX_HOOK(engine::Rect, "__Extensions__GetControlRect_Object_Object__Delegate", nullptr, widget);
    if (!widget) return engine::Rect();
    engine::Vector3 p = widget->transform()->position();
    return engine::Rect(p.x, p.y, float(widget->width()), float(widget->height()));
}

engine::Ref<engine::GameObject> Extensions::FindChildByName(engine::Ref<engine::GameObject> go, std::string_view name) {
    CORV_HOTFIX_HOOK(engine::Ref<engine::GameObject>,
                     "__Extensions__FindChildByName_GameObject_String_GameObject__Delegate", nullptr, go, name);
    if (!go) return {};
    for (engine::Transform* c : go->transformRef().children()) {
        engine::Ref<engine::GameObject> child = c->gameObject();
        if (child->name() == name) return child;
        if (engine::Ref<engine::GameObject> deeper = FindChildByName(child, name)) return deeper;
    }
    return {};
}

std::vector<engine::Ref<engine::GameObject>>& Extensions::FindChildrenByName(engine::Ref<engine::GameObject> go,
                                                                            std::string_view name) {
    CORV_HOTFIX_HOOK(std::vector<engine::Ref<engine::GameObject>>&,
                     "__Extensions__FindChildrenByName_GameObject_String_List__Delegate", nullptr, go, name);
    static std::vector<engine::Ref<engine::GameObject>> found;
    found.clear();
    if (!go) return found;
    for (engine::Transform* c : go->transformRef().children()) {
        engine::Ref<engine::GameObject> child = c->gameObject();
        if (child->name() == name) found.push_back(child);
        if (engine::Ref<engine::GameObject> deeper = FindChildByName(child, name)) found.push_back(deeper);
    }
    return found;
}

void Extensions::DeleteAllChildren(engine::Ref<engine::GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__Extensions__DeleteAllChildren_GameObject_Void__Delegate", nullptr, go);
    if (!go) return;
    auto children = go->transformRef().children();
    for (engine::Transform* c : children) engine::Destroy(engine::Ref<engine::Object>(c->gameObject()));
}

void Extensions::AddKeyBoard(engine::Ref<UILabel> lab, int min, int max, std::function<void()> action, int posx, int posy) {
    CORV_HOTFIX_HOOK(void, "__Extensions__AddKeyBoard_UILabel_Int32_Int32_Action_Int32_Int32_Void__Delegate", nullptr,
                     lab, min, max, action, posx, posy);
    if (!lab) return;
    UIEventListener::Get(lab->gameObject())->onClick = [lab, min, max, action = std::move(action), posx,
                                                        posy](engine::Ref<engine::GameObject>) {
        common::WidgetServices::ShowNumKeyBoard(lab, min, max, action, posx, posy);
    };
}
