#pragma once
// A second broadcast bus keyed by event name: listeners of one signature per name, called at
// once on broadcast. Unlike the game event bus, misuse is an error: removing from an unknown
// name, or broadcasting with another signature, throws. Main thread only.
#include <stdexcept>
#include <string>
#include <unordered_map>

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
    // Broadcasts the argument to the one-argument listeners of its type.
    template <class T>
    static void SmartBroadcast(const std::string& eventType, const T& genericArgment, MessengerMode mode = DefaultMode) {
        Broadcast<T>(eventType, mode, genericArgment);
    }

private:
    static std::unordered_map<std::string, common::ChainPtr>& Table();
};
