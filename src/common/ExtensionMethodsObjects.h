#pragma once
// The component and copy helpers of ExtensionMethods, kept out of its widely included header.
#include <array>
#include <deque>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "common/ExtensionMethods.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace common {

namespace detail {
template <class T>
struct IsSharedPtr : std::false_type {};
template <class U>
struct IsSharedPtr<std::shared_ptr<U>> : std::true_type {};
template <class T>
struct IsPair : std::false_type {};
template <class A, class B>
struct IsPair<std::pair<A, B>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class U>
struct IsOptional<std::optional<U>> : std::true_type {};
template <class T>
struct IsMapLike : std::false_type {};
template <class... A>
struct IsMapLike<std::map<A...>> : std::true_type {};
template <class... A>
struct IsMapLike<std::unordered_map<A...>> : std::true_type {};
template <class T>
struct IsSequence : std::false_type {};
template <class... A>
struct IsSequence<std::vector<A...>> : std::true_type {};
template <class... A>
struct IsSequence<std::list<A...>> : std::true_type {};
template <class... A>
struct IsSequence<std::deque<A...>> : std::true_type {};
template <class U, size_t N>
struct IsSequence<std::array<U, N>> : std::true_type {};
}  // namespace detail

// One deep copy in progress: every shared object reached is copied once, so objects shared in
// the original (or reached again round a cycle) are shared the same way in the copy. A class
// holding shared objects of its own takes part by a member
// `void CloneMembers(common::CloneGraph&)`, called on the fresh copy, that passes each such
// member through Deep.
class CloneGraph {
public:
    template <class T>
    void Deep(T& v) {
        if constexpr (detail::IsSharedPtr<T>::value) {
            using U = std::remove_cv_t<typename T::element_type>;
            static_assert(!std::is_abstract_v<U>, "a shared object is copied as its declared class");
            if (!v) return;
            if constexpr (std::is_polymorphic_v<U>)
                if (typeid(*v) != typeid(U)) throw std::bad_cast();  // a copy as U would lose its own part
            auto seen = copies_.find(v.get());
            if (seen != copies_.end()) {
                v = std::static_pointer_cast<U>(seen->second);
                return;
            }
            auto copy = std::make_shared<U>(*v);
            copies_.emplace(v.get(), copy);
            Deep(*copy);
            v = copy;
        } else if constexpr (detail::IsPair<T>::value) {
            if constexpr (!std::is_const_v<typename T::first_type>) Deep(v.first);
            Deep(v.second);
        } else if constexpr (detail::IsOptional<T>::value) {
            if (v) Deep(*v);
        } else if constexpr (detail::IsMapLike<T>::value) {
            for (auto& kv : v) Deep(kv.second);
        } else if constexpr (detail::IsSequence<T>::value) {
            for (auto& e : v) Deep(e);
        } else if constexpr (requires { v.CloneMembers(*this); }) {
            v.CloneMembers(*this);
        }
    }

private:
    std::unordered_map<const void*, std::shared_ptr<void>> copies_;
};

}  // namespace common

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
    T copy(obj);
    common::CloneGraph graph;
    graph.Deep(copy);
    return copy;
}

template <class T>
std::vector<engine::Ref<T>> ExtensionMethods::GetComponentsInChildren(engine::Ref<engine::GameObject> go,
                                                                      const std::function<bool(T&)>& predicate) {
    if (!go) return {};
    std::vector<engine::Ref<T>> all = go->GetComponentsInChildren<T>(true);
    if (!predicate) return all;
    std::vector<engine::Ref<T>> kept;
    for (engine::Ref<T>& c : all)
        if (c && predicate(*c)) kept.push_back(c);  // a component destroyed meanwhile is left out
    return kept;
}

template <class T>
std::vector<engine::Ref<T>> ExtensionMethods::GetComponentsInChildren(engine::Ref<engine::Component> component,
                                                                      const std::function<bool(T&)>& predicate) {
    if (!component) return {};
    return GetComponentsInChildren<T>(component->gameObject(), predicate);
}
