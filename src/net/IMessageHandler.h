#pragma once
// Base of every server-message handler: built (parsed) on the network I/O thread, applied
// on the main thread, described for the log.
#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>

#include <fmt/core.h>

#include "net/MessageDumper.h"
#include "protocol/DiscardUnknown.h"

namespace NetSocket {

class IMessageHandler {
public:
    virtual ~IMessageHandler() = default;
    // Parses the payload; throws when it does not parse.
    virtual void buildMessage(std::span<const uint8_t> data, int32_t messageId) = 0;
    // Applies the message; main thread, once.
    virtual void action() = 0;
    virtual std::string getMessageString() = 0;
};

// The common handler shape: a fresh TMsg merged from the whole payload, kept in _msg.
template <class TMsg>
class MessageHandlerOf : public IMessageHandler {
public:
    void buildMessage(std::span<const uint8_t> data, int32_t messageId) override {
        auto msg = std::make_unique<TMsg>();
        if (!msg->ParseFromArray(data.data(), int(data.size())))
            throw std::runtime_error(fmt::format("payload of message {} ({} bytes) does not parse as {}", messageId,
                                                 data.size(), TMsg::descriptor()->name()));
        Com::Message::DiscardUnknown(*msg);
        _msg = std::move(msg);
    }
    std::string getMessageString() override { return _msg ? MessageDumper::Format(*_msg) : std::string(); }

    const TMsg* message() const { return _msg.get(); }

protected:
    std::unique_ptr<TMsg> _msg;
};

}  // namespace NetSocket
