#pragma once
// Helpers on the engine's object tree and colours that panels share (the widget styling
// helpers live with the UI toolkit's widgets).
#include <concepts>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

class UILabel;
class UIWidget;

class Extensions {
public:
    using Predicate = std::function<bool(engine::GameObject&)>;

    // "RRGGBB" or "RRGGBBAA", channels x 255 rounded half to even.
    static std::string ColorToHex(engine::Color color, bool hasAlpha);
    // ExtensionMethods::HexToColor.
    static engine::Color HexToColor(std::string_view hex, bool hasAlpha);

    // Depth first from root; stops once func has answered true (isReturn).
    static void ForObjectsSubTree(engine::Ref<engine::GameObject> root, const Predicate& func, bool& isReturn);
    static engine::Ref<engine::GameObject> FindChildGameObject(engine::Ref<engine::GameObject> root, const Predicate& p);
    // The same from the component's object; none for a missing component.
    static engine::Ref<engine::GameObject> FindChildGameObject(engine::Ref<engine::Component> root, const Predicate& p);
    // Both names numbers: their difference; otherwise culture-aware order of the names.
    static int ExtendSortByName(const engine::Transform& a, const engine::Transform& b);
    static engine::Vector3 GetOriginalV3(engine::Vector3 point, engine::Ref<engine::Transform> currentPivot,
                                         engine::Ref<engine::Transform> originPivot);
    // World x and y with the widget's size; all zero for a missing widget.
    static engine::Rect GetControlRect(engine::Ref<UIWidget> widget);
    // Depth first: the first descendant named name.
    static engine::Ref<engine::GameObject> FindChildByName(engine::Ref<engine::GameObject> go, std::string_view name);
    // Each direct child named name, then the first match in its subtree. The list is shared and
    // cleared by every call: copy it to keep it.
    static std::vector<engine::Ref<engine::GameObject>>& FindChildrenByName(engine::Ref<engine::GameObject> go,
                                                                           std::string_view name);
    // Destroyed at the end of the frame.
    static void DeleteAllChildren(engine::Ref<engine::GameObject> go);
    // A click on the label opens the number keyboard (replacing any earlier click handler).
    static void AddKeyBoard(engine::Ref<UILabel> lab, int min, int max, std::function<void()> action, int posx, int posy);

    template <class T>
    static engine::Ref<T> GetOrAddComponent(engine::Ref<engine::GameObject> go) {
        return go ? go->GetOrAddComponent<T>() : engine::Ref<T>();
    }
    // The T of the component's own object, attached there when it has none.
    template <class T, class C>
        requires std::derived_from<C, engine::Component>
    static engine::Ref<T> GetOrAddComponent(engine::Ref<C> component) {
        return component ? GetOrAddComponent<T>(component->gameObject()) : engine::Ref<T>();
    }
};
