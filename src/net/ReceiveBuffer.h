#pragma once
// The connection's receive buffer and frame cutter. Bytes are received in place behind the
// unconsumed ones; complete frames are cut from the front and the remainder is moved to the
// start only when less than one read's worth of room is left behind it.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>
#include "hotfix/Hook.h"

namespace NetSocket {

class ReceiveBuffer {
public:
    static constexpr int32_t buffSize = 1048575;  // one byte less than 1 MiB
    static constexpr int32_t readSize = 4096;     // bytes asked for by every receive

    // payload (a fresh copy), message id. May throw; the cutter stops and rethrows.
    using FrameSink = std::function<void(std::vector<uint8_t>&& payload, int32_t id)>;

    enum class CutResult { Ok, BadLength };

    ReceiveBuffer() : readData_(buffSize) {}

    // Where the next receive writes; Room() bytes are free there.
    uint8_t* WritePtr() {
        CORV_HOTFIX_HOOK(uint8_t*, "__NetSocket_ReceiveBuffer__WritePtr_Byte__Delegate", this);
        return readData_.data() + offSet_ + msgLength_;
    }
    int64_t Room() const {
        CORV_HOTFIX_HOOK(int64_t, "__NetSocket_ReceiveBuffer__Room_Int64__Delegate", this);
        return int64_t(buffSize) - offSet_ - msgLength_;
    }
    bool CanReceive() const {
        CORV_HOTFIX_HOOK(bool, "__NetSocket_ReceiveBuffer__CanReceive_Boolean__Delegate", this);
        return Room() >= readSize;
    }

    // n bytes just arrived at WritePtr(). Delivers every complete frame in order. A length
    // field below 4 or one that can never fit the buffer is refused (BadLength, error text
    // set); the bytes stay unconsumed.
    CutResult Cut(size_t n, const FrameSink& sink);

    const std::string& error() const {
        CORV_HOTFIX_HOOK(const std::string&, "__NetSocket_ReceiveBuffer__error_String__Delegate", this);
        return error_;
    }
    int32_t offSet() const {
        CORV_HOTFIX_HOOK(int32_t, "__NetSocket_ReceiveBuffer__offSet_Int32__Delegate", this);
        return offSet_;
    }
    int32_t msgLength() const {
        CORV_HOTFIX_HOOK(int32_t, "__NetSocket_ReceiveBuffer__msgLength_Int32__Delegate", this);
        return msgLength_;
    }

private:
    void CompactIfLow();

    std::vector<uint8_t> readData_;
    int32_t offSet_ = 0;
    int32_t msgLength_ = 0;
    std::string error_;
};

}  // namespace NetSocket
