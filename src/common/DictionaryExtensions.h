#pragma once
// Lookups that never throw for a missing entry: a logged critical line and a default value.
// GetDefaultValue of a type with a parameterless constructor is a new value of that type.
#include <array>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "common/LoggerHelper.h"
#include "common/OrderedMap.h"
#include "common/StringFormat.h"

namespace common {

class DictionaryExtensions {
    template <class T>
    struct IsShared : std::false_type {};
    template <class R>
    struct IsShared<std::shared_ptr<R>> : std::true_type {};

    template <class T, class C>
    static T At(const C* items, int index, const char* nullText) {
        if (!items) {
            Tavik::Util::LoggerHelper::Critical(nullText);
            return GetDefaultValue<T>();
        }
        if (index < 0) throw std::out_of_range("index is negative");
        if (size_t(index) >= items->size()) {
            Tavik::Util::LoggerHelper::Critical(StringFormat::Format("Index '{0}' is out of range.", index));
            return GetDefaultValue<T>();
        }
        return (*items)[size_t(index)];
    }

public:
    // A record held by a shared pointer is a new record when it can be made without arguments,
    // as a value type is a new value; any other holder is empty.
    template <class T>
    static T GetDefaultValue() {
        if constexpr (IsShared<T>::value) {
            using R = typename T::element_type;
            if constexpr (std::is_default_constructible_v<R> && !std::is_abstract_v<R>) return std::make_shared<R>();
            else return T();
        } else if constexpr (std::is_default_constructible_v<T>) {
            return T();
        } else {
            return T{};
        }
    }

    template <class T>
    static T Get(const std::vector<T>* list, int index) {
        return At<T>(list, index, "List is null.");
    }
    // The array form (a fixed-size array of the game's records).
    template <class T, size_t N>
    static T Get(const std::array<T, N>* array, int index) {
        return At<T>(array, index, "Array is null.");
    }
    template <class M, class K>
    static auto Get(const M* dict, const K& key) -> typename M::mapped_type {
        using V = typename M::mapped_type;
        if (!dict) {
            Tavik::Util::LoggerHelper::Critical("Dictionary is null.");
            return GetDefaultValue<V>();
        }
        auto it = dict->find(key);
        if (it == dict->end()) {
            Tavik::Util::LoggerHelper::Critical(StringFormat::Format("Key '{0}' is not exist.", KeyText(key)));
            return GetDefaultValue<V>();
        }
        return it->second;
    }
    template <class K, class V, class H, class E>
    static V Get(const OrderedMap<K, V, H, E>* dict, const K& key) {
        if (!dict) {
            Tavik::Util::LoggerHelper::Critical("Dictionary is null.");
            return GetDefaultValue<V>();
        }
        if (const V* v = dict->Find(key)) return *v;
        Tavik::Util::LoggerHelper::Critical(StringFormat::Format("Key '{0}' is not exist.", KeyText(key)));
        return GetDefaultValue<V>();
    }

    template <class M, class K>
    static auto GetValueOrDefault(const M& dict, const K& key, typename M::mapped_type fallback = {}) {
        auto it = dict.find(key);
        return it == dict.end() ? fallback : it->second;
    }
    template <class M, class K, class F>
    static auto GetValueOrDefaultValueProvider(const M& dict, const K& key, F provider) -> typename M::mapped_type {
        auto it = dict.find(key);
        return it == dict.end() ? provider() : it->second;
    }

private:
    template <class K>
    static std::string KeyText(const K& k) {
        if constexpr (std::is_arithmetic_v<K>) return std::to_string(k);
        else if constexpr (std::is_enum_v<K>) return std::to_string(static_cast<std::underlying_type_t<K>>(k));
        else if constexpr (std::is_convertible_v<K, std::string_view>) return std::string(std::string_view(k));
        // A pair reads as the game's key-value pairs print themselves: "[first, second]".
        else if constexpr (requires { k.first; k.second; }) return "[" + KeyText(k.first) + ", " + KeyText(k.second) + "]";
        else if constexpr (requires { k.ToString(); }) return std::string(k.ToString());
        else return "?";
    }
};

}  // namespace common
