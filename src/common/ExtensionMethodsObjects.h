#pragma once
// The component and copy helpers of ExtensionMethods, kept out of its widely included header.
#include <memory>
#include <type_traits>

#include "common/ExtensionMethods.h"
#include "engine/object/GameObject.h"

namespace common::detail {
template <class T>
struct IsSharedPtr : std::false_type {};
template <class U>
struct IsSharedPtr<std::shared_ptr<U>> : std::true_type {};
}  // namespace common::detail

template <class T>
void ExtensionMethods::PlayUiTweener(engine::Ref<engine::GameObject> go, const std::function<void(T&)>& setter) {
    if (!go) return;
    engine::Ref<T> tween = go->GetOrAddComponent<T>();
    if (setter) setter(*tween);
    tween->ResetToBeginning();
    tween->PlayForward();
}

template <class T>
engine::Ref<T> ExtensionMethods::LoadPrefeb(engine::Ref<engine::Transform> parent, std::string_view path) {
    engine::Ref<engine::GameObject> go = LoadPrefebObject(parent, path);
    return go ? go->GetComponent<T>() : engine::Ref<T>();
}

template <class T>
T ExtensionMethods::Clone(const T& obj) {
    if constexpr (common::detail::IsSharedPtr<T>::value) {
        using U = typename T::element_type;
        return obj ? std::make_shared<U>(*obj) : T();
    } else {
        return T(obj);
    }
}
