/*
 * Does the part of the event table's work that needs no listener types: checking signatures before
 * a chain changes, tidying up afterwards and reporting failures. The header's templates call
 * OnListenerAdding or OnListenerRemoving first, then change the chain, and after a removal call
 * OnListenerRemoved. A signature mismatch is thrown to the caller as EventException, while a
 * failing listener only reaches LoggerHelper.
 */
#include "common/EventController.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "common/LoggerHelper.h"

namespace Tavik::Util {

namespace {
// A type name without its namespaces ("Delegate<int, basic_string<char>>", the arguments kept,
// unlike MsgProcesser::ShortTypeName, which drops them): the short name the
// adding message gives, where the removing one gives the full name.
std::string WithoutNamespaces(const std::string& full) {
    std::string out;
    size_t word = 0;  // where the current name began in out
    for (size_t i = 0; i < full.size(); ++i) {
        if (full[i] == ':' && i + 1 < full.size() && full[i + 1] == ':') {
            // Drops the qualifier just read, back to where the current name began:
            // "std::vector<ns::Foo>" becomes "vector<Foo>".
            out.erase(word);
            ++i;
            continue;
        }
        out += full[i];
        if (!(std::isalnum(static_cast<unsigned char>(full[i])) || full[i] == '_')) word = out.size();
    }
    return out;
}
}  // namespace

void EventController::OnListenerAdding(const std::string& eventType, const void* signature, const std::string& typeName) {
    common::ChainPtr* chain = m_theRouter.Find(eventType);
    // Makes sure the name has an entry, because AddEventListener dereferences the result of Find
    // without a check.
    if (!chain) chain = &m_theRouter.Set(eventType, nullptr);
    if (*chain && (*chain)->Size() > 0 && (*chain)->Signature() != signature)
        throw EventException(common::StringFormat::Format(
            "Try to add not correct event {0}. Current type is {1}, adding type is {2}.", eventType,
            WithoutNamespaces((*chain)->TypeName()), WithoutNamespaces(typeName)));
}

bool EventController::OnListenerRemoving(const std::string& eventType, const void* signature,
                                         const std::string& typeName) {
    common::ChainPtr* chain = m_theRouter.Find(eventType);
    if (!chain) return false;
    // A null or empty chain has no signature to defend, so any listener type passes.
    if (!*chain || (*chain)->Size() == 0) return true;
    if ((*chain)->Signature() == signature) return true;
    throw EventException(common::StringFormat::Format(
        "Remove listener {0}\" failed, Current type is {1}, adding type is {2}.", eventType, (*chain)->TypeName(), typeName));
}

void EventController::OnListenerRemoved(const std::string& eventType) {
    common::ChainPtr* chain = m_theRouter.Find(eventType);
    // Drops the name once its chain is null, so ContainsEvent stops reporting it.
    if (chain && !*chain) m_theRouter.Remove(eventType);
}

void EventController::Cleanup() {
    // Names are copied first and removed afterwards, so the table does not change while it is
    // being iterated.
    std::vector<std::string> drop;
    for (const auto& [name, chain] : m_theRouter)
        if (std::find(m_permanentEvents.begin(), m_permanentEvents.end(), name) == m_permanentEvents.end())
            drop.push_back(name);
    for (const auto& name : drop) m_theRouter.Remove(name);
}

void EventController::ReportListenerFailure(const std::exception& e) { LoggerHelper::Except(e); }

void EventController::ReportListenerFailure() {
    LoggerHelper::Except(std::runtime_error("a listener failed with something that is not an exception"));
}

void EventController::ThrowMismatch(const std::string& eventType) {
    throw EventException(
        common::StringFormat::Format("TriggerEvent {0} error: types of parameters are not match.", eventType));
}

EventController& EventDispatcher::Controller() {
    // Built on the first call, so other static objects may use it during start-up.
    static EventController c;
    return c;
}

}  // namespace Tavik::Util
