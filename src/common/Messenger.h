#pragma once
// A second broadcast bus keyed by event name: listeners of one signature per name, called at
// once on broadcast. Unlike the game event bus, misuse is an error: removing from an unknown
// name, or broadcasting with another signature, throws. Main thread only.
#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "common/Delegate.h"
#include "common/DelegateChain.h"

enum class MessengerMode { DONT_REQUIRE_LISTENER = 0, REQUIRE_LISTENER = 1 };

class ListenerException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
class BroadcastException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Messenger {
public:
    static constexpr MessengerMode DefaultMode = MessengerMode::DONT_REQUIRE_LISTENER;

    template <class... A>
    static void AddListener(const std::string& eventType, const common::Delegate<A...>& handler) {
        common::ChainPtr& c = Table()[eventType];
        if (c && c->Size() > 0 && c->Signature() != common::Delegate<A...>::Signature())
            throw ListenerException("Attempting to add listener with inconsistent signature for event type " + eventType +
                                    ". Current listeners have type " + c->TypeName() + " and listener being added has type " +
                                    common::Delegate<A...>::TypeName());
        c = common::DelegateChain::Append(c, handler);
        if constexpr (sizeof...(A) == 1) RememberBroadcaster<A...>();
    }
    template <class... A>
    static void RemoveListener(const std::string& eventType, const common::Delegate<A...>& handler) {
        auto it = Table().find(eventType);
        if (it == Table().end() || !it->second || it->second->Size() == 0)
            throw ListenerException("Attempting to remove listener for type " + eventType +
                                    " but the messenger does not know about this event type.");
        if (it->second->Signature() != common::Delegate<A...>::Signature())
            throw ListenerException("Attempting to remove listener with inconsistent signature for event type " + eventType);
        it->second = common::DelegateChain::RemoveLast(it->second, handler);
        if (!it->second) Table().erase(it);
    }
    template <class... A, class... U>
    static void Broadcast(const std::string& eventType, MessengerMode mode, U&&... args) {
        auto it = Table().find(eventType);
        if (it == Table().end()) {
            if (mode == MessengerMode::REQUIRE_LISTENER)
                throw BroadcastException("Broadcasting message " + eventType + " but no listener found.");
            return;
        }
        common::ChainPtr chain = it->second;
        if (!chain || chain->Signature() != common::Delegate<A...>::Signature())
            throw BroadcastException("Broadcasting message " + eventType +
                                     " but listeners have a different signature than the broadcaster.");
        for (const auto& l : static_cast<const common::Chain<A...>*>(chain.get())->items) l(args...);
    }
    static void Broadcast(const std::string& eventType, MessengerMode mode = DefaultMode) { Broadcast<>(eventType, mode); }
    // Broadcasts the argument to the one-argument listeners of its run-time type: an object of a
    // class with virtual functions (or a pointer to one) reaches the listeners taking its most
    // derived class, not those of the type it was passed as. Other values go by their own type.
    template <class T>
    static void SmartBroadcast(const std::string& eventType, const T& genericArgment, MessengerMode mode = DefaultMode) {
        if constexpr (std::is_pointer_v<T> && std::is_polymorphic_v<std::remove_cv_t<std::remove_pointer_t<T>>>) {
            if (!genericArgment) throw std::invalid_argument("SmartBroadcast of " + eventType + " without an argument");
            BroadcastRuntime(eventType, typeid(*genericArgment), true, dynamic_cast<const void*>(genericArgment), mode);
        } else if constexpr (std::is_polymorphic_v<T>) {
            BroadcastRuntime(eventType, typeid(genericArgment), false, dynamic_cast<const void*>(&genericArgment), mode);
        } else {
            // A value reaches listeners that take it by value or by constant reference.
            auto it = Table().find(eventType);
            if (it != Table().end() && it->second && it->second->Signature() == common::Delegate<const T&>::Signature())
                Broadcast<const T&>(eventType, mode, genericArgment);
            else
                Broadcast<T>(eventType, mode, genericArgment);
        }
    }
    // Typed broadcasters made so far, one per listened argument class, form (pointer or object)
    // and listener signature (C, const C&, C&, ...).
    static size_t TypedBroadcasterCount() {
        size_t n = 0;
        for (const auto& [key, forms] : TypedTable()) n += forms.size();
        return n;
    }

private:
    // Calls the listeners of one argument class, given the most derived object.
    using TypedBroadcaster = std::function<void(const std::string&, const void* full, MessengerMode)>;
    // One class's broadcasters, one per listener signature seen: a broadcast takes the one its
    // event's listeners have.
    struct TypedForm {
        const void* signature;
        TypedBroadcaster call;
    };
    struct TypedKey {
        std::type_index type;
        bool pointer;
        bool operator==(const TypedKey&) const = default;
    };
    struct TypedKeyHash {
        size_t operator()(const TypedKey& k) const { return k.type.hash_code() * 2 + (k.pointer ? 1 : 0); }
    };

    // A listener taking a polymorphic class C (as C*, const C*, C, const C& or C&) makes the
    // broadcaster of C: the run-time type is only known as a type_info at the broadcast, and the
    // listener's argument type is only known here.
    template <class X>
    static void RememberBroadcaster() {
        using P = std::remove_cvref_t<X>;
        if constexpr (std::is_pointer_v<P> && std::is_polymorphic_v<std::remove_cv_t<std::remove_pointer_t<P>>>) {
            using C = std::remove_pointer_t<P>;
            AddForm<X>(TypedKey{typeid(std::remove_cv_t<C>), true},
                       [](const std::string& name, const void* full, MessengerMode mode) {
                           // full is the start of an object whose dynamic type is exactly C.
                           Broadcast<X>(name, mode, static_cast<C*>(const_cast<void*>(full)));
                       });
        } else if constexpr (std::is_polymorphic_v<P>) {
            AddForm<X>(TypedKey{typeid(P), false}, [](const std::string& name, const void* full, MessengerMode mode) {
                Broadcast<X>(name, mode, *static_cast<P*>(const_cast<void*>(full)));
            });
        }
    }
    template <class X>
    static void AddForm(const TypedKey& key, TypedBroadcaster call) {
        std::vector<TypedForm>& forms = TypedTable()[key];
        const void* sig = common::Delegate<X>::Signature();
        for (const TypedForm& f : forms)
            if (f.signature == sig) return;
        forms.push_back({sig, std::move(call)});
    }
    static void BroadcastRuntime(const std::string& eventType, const std::type_info& type, bool pointer, const void* full,
                                 MessengerMode mode);
    static std::unordered_map<TypedKey, std::vector<TypedForm>, TypedKeyHash>& TypedTable();
    static std::unordered_map<std::string, common::ChainPtr>& Table();
};
