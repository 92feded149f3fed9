#include "common/Messenger.h"

std::unordered_map<std::string, common::ChainPtr>& Messenger::Table() {
    static std::unordered_map<std::string, common::ChainPtr> table;
    return table;
}

std::unordered_map<Messenger::TypedKey, Messenger::TypedBroadcaster, Messenger::TypedKeyHash>& Messenger::TypedTable() {
    static std::unordered_map<TypedKey, TypedBroadcaster, TypedKeyHash> table;
    return table;
}

void Messenger::BroadcastRuntime(const std::string& eventType, const std::type_info& type, bool pointer, const void* full,
                                 MessengerMode mode) {
    auto b = TypedTable().find(TypedKey{type, pointer});
    if (b != TypedTable().end()) {
        b->second(eventType, full, mode);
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
