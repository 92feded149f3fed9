#pragma once
// The registry from a received message id to a fresh, parsed handler. The compiled table
// (MessageHandlerTable.cpp) is asked first; the hot-fix scripts may add handler types of
// their own and take ids out of the compiled table.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "net/IMessageHandler.h"

namespace NetSocket {

// One entry of the compiled table: id, handler class name, factory.
struct HandlerEntry {
    int32_t id;
    std::string_view handlerClass;
    std::unique_ptr<IMessageHandler> (*create)();
};

// The compiled entries of a layer above this one (the feature handlers): a namespace-scope
// instance adds its table to the compiled table at start-up.
struct HandlerEntryList {
    explicit HandlerEntryList(std::span<const HandlerEntry> entries);
};

template <class T>
std::unique_ptr<IMessageHandler> MakeHandler() {
    return std::make_unique<T>();
}

class MessageHandler {
public:
    MessageHandler() = delete;

    // A new handler for the id whose buildMessage has run, or null when the id has none
    // (logged). Parse failures throw to the caller (the receive path).
    static std::unique_ptr<IMessageHandler> Handler(std::span<const uint8_t> data, int32_t messageId);

    // Registers a script handler type (by full name) for the id.
    static void AddMessageHandler(int32_t messageId, std::string typeFullName);
    // Takes the id out of the compiled table so that a script handler can serve it.
    static void RemoveMainMessageHandler(int32_t messageId);

    // Turns a script type's full name into a handler; set by the hot-fix layer.
    using ScriptFactory = std::function<std::unique_ptr<IMessageHandler>(const std::string& typeFullName)>;
    static void SetScriptFactory(ScriptFactory factory);

    // The compiled table as built in, with the lists of the layers above (not changed by
    // RemoveMainMessageHandler).
    static std::span<const HandlerEntry> BuiltInTable();
    // The handler class the compiled table currently holds for the id.
    static std::optional<std::string_view> CompiledHandlerName(int32_t messageId);

    // Restores both tables to their built-in state (tests).
    static void ResetForTests();
};

}  // namespace NetSocket
