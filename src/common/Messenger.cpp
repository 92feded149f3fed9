#include "common/Messenger.h"

std::unordered_map<std::string, common::ChainPtr>& Messenger::Table() {
    static std::unordered_map<std::string, common::ChainPtr> table;
    return table;
}

std::unordered_map<Messenger::TypedKey, std::vector<Messenger::TypedForm>, Messenger::TypedKeyHash>& Messenger::TypedTable() {
    static std::unordered_map<TypedKey, std::vector<TypedForm>, TypedKeyHash> table;
    return table;
}

void Messenger::BroadcastRuntime(const std::string& eventType, const std::type_info& type, bool pointer, const void* full,
                                 MessengerMode mode) {
    auto b = TypedTable().find(TypedKey{type, pointer});
    if (b != TypedTable().end() && !b->second.empty()) {
        // The form the event's listeners take; the first one when none does, which then reports
        // the mismatch (or the missing listener) as a broadcast of that form would.
        auto it = Table().find(eventType);
        const void* sig = it != Table().end() && it->second ? it->second->Signature() : nullptr;
        const TypedForm* form = &b->second.front();
        for (const TypedForm& f : b->second)
            if (f.signature == sig) form = &f;
        form->call(eventType, full, mode);
        return;
    }
    // Nobody ever listened for this class, so no chain can take it: the outcome of a broadcast
    // to listeners of another signature.
    auto it = Table().find(eventType);
    if (it == Table().end()) {
        if (mode == MessengerMode::REQUIRE_LISTENER)
            throw BroadcastException("Broadcasting message " + eventType + " but no listener found.");
        return;
    }
    throw BroadcastException("Broadcasting message " + eventType +
                             " but listeners have a different signature than the broadcaster.");
}
