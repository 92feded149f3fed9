#pragma once
// Base of every server-message handler: built (parsed) on the network I/O thread, applied
// on the main thread, described for the log.
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "hotfix/Hook.h"
#include "net/MessageDumper.h"
#include "protocol/DiscardUnknown.h"
#include "protocol/TolerantParse.h"

namespace NetSocket {

class IMessageHandler {
public:
    virtual ~IMessageHandler() = default;
    // Parses the payload; throws when it does not parse.
    virtual void buildMessage(std::span<const uint8_t> data, int32_t messageId) = 0;
    // Applies the message; main thread, once.
    virtual void action() = 0;
    virtual std::string getMessageString() = 0;
    // The id the message came with (the registry sets it when it builds the handler).
    int32_t MessageId() const {
        CORV_HOTFIX_HOOK(int32_t, "__NetSocket_IMessageHandler__MessageId_Int32__Delegate", this);
        return messageId_;
    }
    void SetMessageId(int32_t id) {
        CORV_HOTFIX_HOOK(void, "__NetSocket_IMessageHandler__SetMessageId_Int32_Void__Delegate", this, id);
        messageId_ = id;
    }

private:
    int32_t messageId_ = 0;
};

// Parsed messages of one class kept for the next parse of that class: a cleared message keeps
// its records' storage, so a parse into it allocates little. At most kKept per class; built on
// the I/O thread and given back on the main thread, hence the lock (once per message).
template <class TMsg>
class MessagePool {
public:
    static constexpr size_t kKept = 2;
    static std::unique_ptr<TMsg> Take() {
        {
            State& st = state();
            std::lock_guard lock(st.mutex);
            if (!st.kept.empty()) {
                auto m = std::move(st.kept.back());
                st.kept.pop_back();
                return m;
            }
        }
        return std::make_unique<TMsg>();
    }
    static void Give(std::unique_ptr<TMsg> m) {
        m->Clear();
        State& st = state();
        std::lock_guard lock(st.mutex);
        if (st.kept.size() < kKept) st.kept.push_back(std::move(m));
    }

private:
    struct State {
        std::mutex mutex;
        std::vector<std::unique_ptr<TMsg>> kept;
    };
    // Never destroyed: handlers still queued when the process ends give their messages back
    // after every other static may be gone.
    static State& state() {
        static State* st = new State();
        return *st;
    }
};

// The common handler shape: an empty TMsg merged from the whole payload, kept in _msg.
template <class TMsg>
class MessageHandlerOf : public IMessageHandler {
public:
    ~MessageHandlerOf() override {
        if (_msg) MessagePool<TMsg>::Give(std::move(_msg));
    }
    void buildMessage(std::span<const uint8_t> data, int32_t messageId) override {
        auto msg = MessagePool<TMsg>::Take();
        if (!Com::Message::ParseTolerant(*msg, data))
            throw std::runtime_error(fmt::format("payload of message {} ({} bytes) does not parse as {}", messageId,
                                                 data.size(), TMsg::descriptor()->name()));
        Com::Message::DiscardUnknown(*msg, data);
        _msg = std::move(msg);
    }
    std::string getMessageString() override { return _msg ? MessageDumper::Format(*_msg) : std::string(); }

    const TMsg* message() const { return _msg.get(); }

protected:
    std::unique_ptr<TMsg> _msg;
};

}  // namespace NetSocket
