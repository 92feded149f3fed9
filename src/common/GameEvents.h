#pragma once
// The game event bus: immediate, synchronous notifications between the world side and the UI,
// keyed by eGameEventTypes. Each event holds listeners of exactly one signature; using an
// event with another signature logs (on add and remove) and throws InvalidCastException.
// Main thread only.
#include <array>
#include <type_traits>

#include "common/Delegate.h"
#include "common/DelegateChain.h"
#include "common/eGameEventTypes.h"

// Listener signatures: GameCallBack<> takes nothing, GameCallBack<int, bool> two arguments...
template <class... A>
using GameCallBack = common::Delegate<A...>;

class GameEvents {
public:
    template <class... A>
        requires(sizeof...(A) > 0)
    static void AddGameEvent(eGameEventTypes gType, const GameCallBack<A...>& callBack) {
        AddTyped(gType, callBack);
    }
    template <class... A>
        requires(sizeof...(A) > 0)
    static void RemoveGameEvent(eGameEventTypes gType, const GameCallBack<A...>& callBack) {
        RemoveTyped(gType, callBack);
    }

private:
    template <class... A>
    static void AddTyped(eGameEventTypes gType, const GameCallBack<A...>& callBack) {
        Entry* e = OnAddGameEvent(gType, Signature<A...>(), GameCallBack<A...>::TypeName());
        if (!e) return;
        if (!callBack) {
            RefuseEmpty(gType);
            return;
        }
        Replace(*e, common::DelegateChain::Append(e->chain, callBack));
    }
    template <class... A>
    static void RemoveTyped(eGameEventTypes gType, const GameCallBack<A...>& callBack) {
        Entry* e = OnAddGameEvent(gType, Signature<A...>(), GameCallBack<A...>::TypeName());
        if (!e) return;
        try {
            Replace(*e, common::DelegateChain::RemoveLast(e->chain, callBack));
        } catch (...) {
            OnGameEventRemoved(gType);
            throw;
        }
        OnGameEventRemoved(gType);
    }

public:
    // Fires an event: every listener, in the order of adding, before this returns. The
    // signature is that of the arguments as written (a text literal counts as std::string);
    // name the types explicitly to fire another one: TriggerCheckEvent<uint32_t>(t, 5).
    template <class... A, class... U>
        requires(sizeof...(A) + sizeof...(U) > 0 && sizeof...(U) <= 7)
    static void TriggerCheckEvent(eGameEventTypes gType, U&&... args) {
        if constexpr (sizeof...(A) == 0 && sizeof...(U) != 0)
            Trigger<Normalize<U>...>(gType, std::forward<U>(args)...);
        else
            Trigger<A...>(gType, std::forward<U>(args)...);
    }
    // The same trigger under its other name, for senders of five to seven arguments; with one
    // to four it is the bus's own (senders use TriggerCheckEvent).
    template <class... A, class... U>
        requires(sizeof...(U) >= 5 && sizeof...(U) <= 7)
    static void TriggerEvent(eGameEventTypes gType, U&&... args) {
        TriggerCheckEvent<A...>(gType, std::forward<U>(args)...);
    }

    // The no-argument forms (these carry patch slots; the typed forms do not).
    static void AddGameEvent(eGameEventTypes gType, const GameCallBack<>& callBack);
    static void RemoveGameEvent(eGameEventTypes gType, const GameCallBack<>& callBack);
    static void TriggerEvent(eGameEventTypes gType);
    static void TriggerCheckEvent(eGameEventTypes gType);

    // Introspection for tests and tools.
    static bool HasEntry(eGameEventTypes gType);
    static size_t ListenerCount(eGameEventTypes gType);

private:
    struct Entry {
        bool present = false;
        common::ChainPtr chain;  // nullptr: empty chain
    };
    template <class U>
    using Normalize = std::conditional_t<std::is_convertible_v<std::decay_t<U>, const char*>, std::string, std::decay_t<U>>;
    template <class... A>
    static const void* Signature() {
        return GameCallBack<A...>::Signature();
    }

    // Creates a missing entry; logs a signature mismatch (the cast that follows throws).
    // nullptr for an event outside the enumeration (logged).
    static Entry* OnAddGameEvent(eGameEventTypes type, const void* signature, const std::string& typeName);
    static void OnGameEventRemoved(eGameEventTypes gType);
    static bool GetCallBack(eGameEventTypes gType, const common::ChainBase*& d, bool checkNull);
    // A new chain for the entry. The one it replaces stays alive while a trigger walks it
    // (until the outermost trigger ends), so triggers hold no reference of their own.
    static void Replace(Entry& e, common::ChainPtr next);
    struct TriggerScope {
        TriggerScope() { ++triggerDepth_; }
        ~TriggerScope() {
            if (--triggerDepth_ == 0 && retiredAny_) ReleaseRetired();
        }
        TriggerScope(const TriggerScope&) = delete;
        TriggerScope& operator=(const TriggerScope&) = delete;
    };
    static void ReleaseRetired();
    inline static int triggerDepth_ = 0;
    inline static bool retiredAny_ = false;
    static void RefuseEmpty(eGameEventTypes gType);
    static Entry* Slot(eGameEventTypes gType);
    static std::array<Entry, kGameEventTypeCount>& Table();

    template <class... A, class... U>
        requires(sizeof...(U) >= 1 && sizeof...(U) <= 4)
    static void TriggerEvent(eGameEventTypes gType, U&&... args) {
        TriggerCheckEvent<A...>(gType, std::forward<U>(args)...);
    }

    template <class... A, class... U>
    static void Trigger(eGameEventTypes gType, U&&... args) {
        const common::ChainBase* chain = nullptr;
        if (!GetCallBack(gType, chain, true) || !chain) return;
        const auto* c = common::DelegateChain::As<A...>(*chain);
        // The scope keeps the list read here alive while listeners change the table.
        TriggerScope scope;
        for (const auto& listener : c->items) listener(args...);
    }
};
