#pragma once
// The crossing to the app's Java side, which does not exist here: the game calls Java
// methods by name with text arguments (answered by the registered stand-ins, every call
// recorded), and the Java side answers by sending a named method with one text argument
// to a scene object by name (queued, delivered on the main thread by Pump; the process's
// bridge pumps itself at the start of the next frame).
// Main thread only.
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine::sdk {

struct JavaCall {
    std::string method;
    std::vector<std::string> args;
};

class JavaBridge {
public:
    // Answers a call; gets exactly the registered number of arguments. The result is the
    // Java return value as text: "" for none, "True"/"False" for a boolean.
    using Method = std::function<std::string(std::span<const std::string> args)>;
    // Receives (method, argument) sent by the Java side to a scene object.
    using Receiver = std::function<void(std::string_view method, std::string_view arg)>;

    // The process's bridge, with the platform SDK and Java helper stand-ins answering.
    static JavaBridge& Instance();
    // The same bridge without making sure the stand-ins exist (for the stand-ins themselves).
    static JavaBridge& Shared();

    // autoPump: deliver at the start of the next engine frame without a Pump call.
    explicit JavaBridge(bool autoPump = false) : autoPump_(autoPump) {}
    JavaBridge(const JavaBridge&) = delete;
    JavaBridge& operator=(const JavaBridge&) = delete;

    void RegisterMethod(std::string_view name, std::size_t argCount, Method method);

    // A Java call by name. Recorded even when refused; an unknown name or a wrong
    // argument count is logged and answers "". Argument texts never reach the log.
    std::string Call(std::string_view method, std::span<const std::string> args = {});
    std::string Call(std::string_view method, std::initializer_list<std::string> args) {
        return Call(method, std::span<const std::string>(args.begin(), args.size()));
    }

    const std::vector<JavaCall>& Calls() const { return calls_; }
    std::size_t CountOf(std::string_view method) const;
    // The latest call of that method, or null.
    const JavaCall* Last(std::string_view method) const;
    void ClearCalls() { calls_.clear(); }

    // Scene objects that take messages from the Java side; an empty receiver removes.
    void SetReceiver(std::string_view object, Receiver receiver);
    // Queues a message from the Java side (delivered by the next Pump).
    void SendMessage(std::string_view object, std::string_view method, std::string_view arg);
    // Delivers the queued messages in order; messages sent while delivering wait for the
    // next Pump. Returns how many were delivered. The main loop calls it once per frame.
    std::size_t Pump();
    std::size_t Pending() const { return queue_.size(); }

    // Forgets calls, queued messages and receivers (methods stay registered).
    void Reset();

private:
    struct Entry {
        std::size_t argCount;
        Method method;
    };
    struct Message {
        std::string object, method, arg;
    };
    std::map<std::string, Entry, std::less<>> methods_;
    std::map<std::string, Receiver, std::less<>> receivers_;
    std::deque<Message> queue_;
    std::vector<JavaCall> calls_;
    bool autoPump_;
};

}  // namespace engine::sdk
