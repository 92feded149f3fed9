/*
 * Stores listeners by event name and calls them with typed arguments. The templates turn the
 * listener's parameter types into a signature pointer and a type name, and leave the checks to
 * untyped functions in the .cpp file. Adding and removing replace the chain held in m_theRouter,
 * and triggering walks the chain it found there. EventDispatcher forwards the same calls to one
 * shared controller.
 */
#pragma once
// A publish-and-subscribe table keyed by event name: each name holds one chain of listeners
// of one signature (set by its first listener). A listener that throws is logged and the
// others still run. Main thread only.
#include <string>
#include <string_view>
#include <vector>

#include "common/Delegate.h"
#include "common/DelegateChain.h"
#include "common/EventException.h"
#include "common/OrderedMap.h"
#include "common/StringFormat.h"

namespace Tavik::Util {

class EventController {
public:
    using Router = common::OrderedMap<std::string, common::ChainPtr>;

    template <class... A>
    void AddEventListener(const std::string& eventType, const common::Delegate<A...>& handler) {
        // Must run before the lookup below: it creates a missing entry and throws on a wrong
        // signature while the chain is still unchanged.
        OnListenerAdding(eventType, common::Delegate<A...>::Signature(), common::Delegate<A...>::TypeName());
        common::ChainPtr& chain = *m_theRouter.Find(eventType);
        chain = common::DelegateChain::Append(chain, handler);
    }
    template <class... A>
    void RemoveEventListener(const std::string& eventType, const common::Delegate<A...>& handler) {
        if (!OnListenerRemoving(eventType, common::Delegate<A...>::Signature(), common::Delegate<A...>::TypeName()))
            return;
        common::ChainPtr& chain = *m_theRouter.Find(eventType);
        chain = common::DelegateChain::RemoveLast(chain, handler);
        // May erase the entry that chain refers to, so chain must not be used after this call.
        OnListenerRemoved(eventType);
    }
    // Arguments as written; a text literal counts as std::string.
    template <class... A, class... U>
    void TriggerEvent(const std::string& eventType, U&&... args) {
        // Without explicit types the signature comes from the arguments: passing 5 and "hi" looks
        // for listeners of int and std::string. Name the types when they differ, as for a float
        // listener given an int.
        if constexpr (sizeof...(A) == 0 && sizeof...(U) != 0)
            Trigger<Normalize<U>...>(eventType, std::forward<U>(args)...);
        else
            Trigger<A...>(eventType, std::forward<U>(args)...);
    }

    bool ContainsEvent(const std::string& eventType) const { return m_theRouter.ContainsKey(eventType); }
    // Only the name is recorded, so it can be marked before it has listeners, and marking it twice
    // does no harm.
    void MarkAsPermanent(const std::string& eventType) { m_permanentEvents.push_back(eventType); }
    // Drops every name that is not marked permanent.
    void Cleanup();
    // Writes made through this reference skip the signature checks.
    Router& TheRouter() { return m_theRouter; }

private:
    template <class U>
    using Normalize = std::conditional_t<std::is_convertible_v<std::decay_t<U>, const char*>, std::string, std::decay_t<U>>;

    void OnListenerAdding(const std::string& eventType, const void* signature, const std::string& typeName);
    bool OnListenerRemoving(const std::string& eventType, const void* signature, const std::string& typeName);
    void OnListenerRemoved(const std::string& eventType);
    static void ReportListenerFailure(const std::exception& e);
    static void ReportListenerFailure();
    [[noreturn]] static void ThrowMismatch(const std::string& eventType);

    template <class... A, class... U>
    void Trigger(const std::string& eventType, U&&... args) {
        const common::ChainPtr* found = m_theRouter.Find(eventType);
        if (!found || !*found) return;
        // Keeps its own ChainPtr, because a listener may add, remove or clean up and so change or
        // erase the entry that found points to.
        common::ChainPtr snapshot = *found;
        if (snapshot->Signature() != common::Delegate<A...>::Signature()) ThrowMismatch(eventType);
        // The cast is valid only because the signature was compared first.
        const auto* chain = static_cast<const common::Chain<A...>*>(snapshot.get());
        for (const auto& listener : chain->items) {
            try {
                // The arguments are passed as lvalues, not forwarded, so one listener cannot move
                // them away from the next.
                listener(args...);
            } catch (const std::exception& e) {
                ReportListenerFailure(e);
            } catch (...) {
                ReportListenerFailure();
            }
        }
    }

    Router m_theRouter;
    std::vector<std::string> m_permanentEvents;
};

// One process-wide controller.
class EventDispatcher {
public:
    static EventController& Controller();
    template <class... A>
    static void AddEventListener(const std::string& e, const common::Delegate<A...>& h) {
        Controller().AddEventListener(e, h);
    }
    template <class... A>
    static void RemoveEventListener(const std::string& e, const common::Delegate<A...>& h) {
        Controller().RemoveEventListener(e, h);
    }
    template <class... A, class... U>
    static void TriggerEvent(const std::string& e, U&&... args) {
        // An empty A is passed on as empty, which leaves the controller to deduce the types.
        Controller().TriggerEvent<A...>(e, std::forward<U>(args)...);
    }
    static void MarkAsPermanent(const std::string& e) {
        Controller().MarkAsPermanent(e);
    }
    static void Cleanup() {
        Controller().Cleanup();
    }
    static EventController::Router& TheRouter() {
        return Controller().TheRouter();
    }
};

}  // namespace Tavik::Util
