#include "engine/sdk/JavaBridge.h"

#include "engine/Log.h"
#include "engine/object/Runtime.h"
#include "engine/sdk/JavaHelper.h"
#include "engine/sdk/PlatformSdk.h"

namespace engine::sdk {

JavaBridge& JavaBridge::Shared() {
    static JavaBridge bridge(/*autoPump=*/true);
    return bridge;
}

JavaBridge& JavaBridge::Instance() {
    static bool standIns = false;
    if (!standIns) {
        standIns = true;
        // Each registers its methods with the shared bridge when first made.
        PlatformSdk::Instance();
        JavaHelper::Instance();
    }
    return Shared();
}

void JavaBridge::RegisterMethod(std::string_view name, std::size_t argCount, Method method) {
    // A repeated name replaces the earlier method and its argument count.
    methods_[std::string(name)] = Entry{argCount, std::move(method)};
}

std::string JavaBridge::Call(std::string_view method, std::span<const std::string> args) {
    calls_.push_back(JavaCall{std::string(method), std::vector<std::string>(args.begin(), args.end())});
    auto it = methods_.find(method);
    if (it == methods_.end()) {
        LogErrorF("java: no method \"{}\" on the Java side", method);
        return {};
    }
    if (args.size() != it->second.argCount) {
        LogErrorF("java: {} takes {} arguments, got {}", method, it->second.argCount, args.size());
        return {};
    }
    LogDebug(fmt::format("java: call {} ({} arguments)", method, args.size()));
    return it->second.method(args);
}

std::size_t JavaBridge::CountOf(std::string_view method) const {
    std::size_t n = 0;
    for (auto& c : calls_) n += c.method == method;
    return n;
}

// Searches from the newest. The pointer goes into calls_, so the next Call, ClearCalls or Reset
// may invalidate it.
const JavaCall* JavaBridge::Last(std::string_view method) const {
    for (auto it = calls_.rbegin(); it != calls_.rend(); ++it) {
        if (it->method == method) return &*it;
    }
    return nullptr;
}

void JavaBridge::SetReceiver(std::string_view object, Receiver receiver) {
    if (receiver) {
        receivers_[std::string(object)] = std::move(receiver);
    } else if (auto it = receivers_.find(object); it != receivers_.end()) {
        receivers_.erase(it);
    }
}

void JavaBridge::SendMessage(std::string_view object, std::string_view method, std::string_view arg) {
    queue_.push_back(Message{std::string(object), std::string(method), std::string(arg)});
    // One pump per message: later ones find the queue already delivered and do nothing.
    if (autoPump_) Runtime::PostToMainThread([this] { Pump(); });
}

std::size_t JavaBridge::Pump() {
    // Fixed up front, so a receiver that sends a new message can't keep this loop running; the
    // empty check covers a receiver that calls Reset or Pump.
    std::size_t n = queue_.size();
    std::size_t delivered = 0;
    for (std::size_t i = 0; i < n && !queue_.empty(); ++i) {
        Message m = std::move(queue_.front());
        queue_.pop_front();
        auto it = receivers_.find(m.object);
        if (it == receivers_.end()) {
            LogWarningF("java: message {} for object \"{}\" has no receiver", m.method, m.object);
            continue;
        }
        // A copy: the receiver may replace itself.
        Receiver r = it->second;
        try {
            r(m.method, m.arg);
        } catch (const std::exception& e) {
            LogErrorF("java: receiver \"{}\" failed in {}: {}", m.object, m.method, e.what());
        }
        // A receiver that threw still counts, a missing one doesn't: three messages with one
        // unknown object return 2.
        ++delivered;
    }
    return delivered;
}

void JavaBridge::Reset() {
    calls_.clear();
    queue_.clear();
    receivers_.clear();
}

}  // namespace engine::sdk
