/*
 * Finds the handler for a received message id, creates it and has it parse the payload. Compiled
 * entries collect in one list during static initialization, and the first use of the tables
 * indexes that list by id; script types sit in a second map that is consulted only when the first
 * has no entry. A shared lock covers lookups and an exclusive lock covers changes, while creation
 * and parsing run outside both. The index points into the list, so the list must be complete
 * before the tables are first used.
 */
#include "net/MessageHandler.h"

#include <mutex>
#include <shared_mutex>
#include <unordered_map>
#include <vector>

#include "common/LoggerHelper.h"
#include "engine/Log.h"
#include "hotfix/Hook.h"

namespace NetSocket {

std::span<const HandlerEntry> BuiltInHandlerEntries();  // MessageHandlerTable.cpp

namespace {

// Entries of this layer followed by those of the HandlerEntryList instances; complete before
// main() runs, read-only afterwards.
std::vector<HandlerEntry>& AllEntries() {
    // Built on first call, so HandlerEntryList constructors in other source files can append
    // whatever the order of static initialization.
    static std::vector<HandlerEntry> all = [] {
        auto own = BuiltInHandlerEntries();
        return std::vector<HandlerEntry>(own.begin(), own.end());
    }();
    return all;
}

// Lookups run on the I/O thread while scripts change the tables on the main thread.
struct Tables {
    std::shared_mutex mutex;
    // Points into AllEntries(); growing that vector after Fill could leave these pointers
    // dangling.
    std::unordered_map<int32_t, const HandlerEntry*> portals;
    std::unordered_map<int32_t, std::string> portalsDll;
    MessageHandler::ScriptFactory scriptFactory;

    Tables() { Fill(); }
    // Takes no lock itself: the constructor runs before the tables are shared, and later callers
    // must hold the mutex exclusively.
    void Fill() {
        CORV_HOTFIX_HOOK(void, "__NetSocket_Tables__Fill_Void__Delegate", this);
        portals.clear();
        for (const HandlerEntry& e : AllEntries()) {
            // emplace keeps the first entry for a repeated id; the later one is only logged.
            if (!portals.emplace(e.id, &e).second) engine::LogErrorF("message handler table: id {} twice", e.id);
        }
        portalsDll.clear();
    }
};

Tables& T() {
    // Never destroyed: the I/O thread may look a handler up while the process runs its exit
    // handlers (the tables are often first made there, after the thread).
    static Tables* const t = new Tables;
    return *t;
}

}  // namespace

std::unique_ptr<IMessageHandler> MessageHandler::Handler(std::span<const uint8_t> data, int32_t messageId) {
    CORV_HOTFIX_HOOK(std::unique_ptr<IMessageHandler>,
                     "__NetSocket_MessageHandler__Handler_Byte_arr__Int32_IMessageHandler__Delegate", nullptr, data,
                     messageId);
    Tables& t = T();
    const HandlerEntry* entry = nullptr;
    std::string scriptType;
    ScriptFactory factory;
    {
        // Name and factory are copied out so that the script code runs unlocked and may itself
        // register or remove handlers. The entry pointer stays good after unlocking because
        // removal erases only the map node.
        std::shared_lock lock(t.mutex);
        if (auto it = t.portals.find(messageId); it != t.portals.end()) {
            entry = it->second;
        } else if (auto d = t.portalsDll.find(messageId); d != t.portalsDll.end()) {
            // Reached only without a compiled entry: a script type added for 1034 is not used
            // until RemoveMainMessageHandler(1034) has run.
            scriptType = d->second;
            factory = t.scriptFactory;
        }
    }
    std::unique_ptr<IMessageHandler> handler;
    if (entry) {
        handler = entry->create();
    } else if (!scriptType.empty()) {
        engine::LogWarning("IMessageHandler Handler 111111 " + scriptType);
        if (factory) handler = factory(scriptType);
        // This runs before buildMessage, so a handler that describes its parsed message has none
        // to show yet.
        engine::LogWarning("IMessageHandler Handler 222222 " + (handler ? handler->getMessageString() : std::string()));
    }
    if (!handler) {
        // The game log's own debug line: tagged, counted and held back by its level mask and filter.
        Tavik::Util::LoggerHelper::Debug(std::to_string(messageId) + " . imh is Null");
        return nullptr;
    }
    // A throw here destroys the handler and reaches the caller. MessageId() is still 0 during the
    // parse, so buildMessage must use its argument.
    handler->buildMessage(data, messageId);
    handler->SetMessageId(messageId);
    return handler;
}

void MessageHandler::AddMessageHandler(int32_t messageId, std::string typeFullName) {
    CORV_HOTFIX_HOOK(void, "__NetSocket_MessageHandler__AddMessageHandler_Int32_String_Void__Delegate", nullptr,
                     messageId, typeFullName);
    Tables& t = T();
    {
        std::unique_lock lock(t.mutex);
        if (t.portals.count(messageId)) engine::LogErrorF("message {} exist", messageId);
        // Stored even when a compiled entry exists, and replaces an earlier script type for the
        // same id.
        t.portalsDll[messageId] = typeFullName;
    }
    engine::LogWarningF("AddMessageHandler {}, {}", messageId, typeFullName);
}

void MessageHandler::RemoveMainMessageHandler(int32_t messageId) {
    CORV_HOTFIX_HOOK(void, "__NetSocket_MessageHandler__RemoveMainMessageHandler_Int32_Void__Delegate", nullptr,
                     messageId);
    Tables& t = T();
    {
        std::unique_lock lock(t.mutex);
        t.portals.erase(messageId);
    }
    engine::LogInfoF("Remove main message handler {}", messageId);
}

void MessageHandler::SetScriptFactory(ScriptFactory factory) {
    CORV_HOTFIX_HOOK(void, "__NetSocket_MessageHandler__SetScriptFactory_Func_Void__Delegate", nullptr, factory);
    Tables& t = T();
    std::unique_lock lock(t.mutex);
    t.scriptFactory = std::move(factory);
}

HandlerEntryList::HandlerEntryList(std::span<const HandlerEntry> entries) {
    auto& all = AllEntries();
    // Must run before the first T() call, or these entries miss the index.
    all.insert(all.end(), entries.begin(), entries.end());
}

std::span<const HandlerEntry> MessageHandler::BuiltInTable() {
    CORV_HOTFIX_HOOK(std::span<const HandlerEntry>, "__NetSocket_MessageHandler__BuiltInTable_List__Delegate", nullptr);
    return AllEntries();
}

std::optional<std::string_view> MessageHandler::CompiledHandlerName(int32_t messageId) {
    CORV_HOTFIX_HOOK(std::optional<std::string_view>,
                     "__NetSocket_MessageHandler__CompiledHandlerName_Int32_String__Delegate", nullptr, messageId);
    Tables& t = T();
    std::shared_lock lock(t.mutex);
    auto it = t.portals.find(messageId);
    if (it == t.portals.end()) return std::nullopt;
    // The view refers to the entry's name, not to the map, so it outlives the lock.
    return it->second->handlerClass;
}

void MessageHandler::ResetForTests() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_MessageHandler__ResetForTests_Void__Delegate", nullptr);
    Tables& t = T();
    std::unique_lock lock(t.mutex);
    // Brings back removed ids, because removal never touched AllEntries().
    t.Fill();
    t.scriptFactory = nullptr;
}

}  // namespace NetSocket
