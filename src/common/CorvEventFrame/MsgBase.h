#pragma once
// Base of the UI messages: a 16-bit id whose block of 3000 names the manager that delivers it.
#include <any>
#include <cstdint>
#include <vector>

namespace CorvEventFrame {

struct FrameTools {
    static constexpr int MsgSpan = 3000;
};

enum class ManagerID : uint16_t { UIManager = 39000 };

class MsgBase {
public:
    MsgBase() = default;
    explicit MsgBase(uint16_t id) : msgId(id) {}
    explicit MsgBase(const std::vector<uint8_t>& /*bytes*/) {}
    virtual ~MsgBase() = default;

    virtual const std::vector<uint8_t>* GetNetBytes() const { return nullptr; }
    virtual uint8_t GetState() const { return 127; }
    // The message's values in order, each as it is (none for a bare id): what a script panel
    // receiving the message reads.
    virtual std::vector<std::any> Values() const { return {}; }

    void ChangeEventId(uint16_t id) { msgId = id; }
    int GetManager() const { return msgId / FrameTools::MsgSpan * FrameTools::MsgSpan; }

    uint16_t msgId = 0;
};

}  // namespace CorvEventFrame
