/*
 * Cuts length-prefixed frames out of a byte buffer that is filled in place. Cut counts the new
 * bytes in, then takes whole frames from the front until the rest is incomplete, handing each
 * payload and id to the sink. CompactIfLow moves the unconsumed bytes to the start when room runs
 * short and keeps offSet_ pointing at them.
 */
#include "net/ReceiveBuffer.h"

#include <cstring>

#include <fmt/core.h>

#include "hotfix/Hook.h"
#include "common/MsgStream.h"
#include "net/FrameFormat.h"

namespace NetSocket {

void ReceiveBuffer::CompactIfLow() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_ReceiveBuffer__CompactIfLow_Void__Delegate", this);
    if (Room() < readSize) {
        // With offSet_ 1044000 and msgLength_ 1000 the room is 3575, below 4096, so the 1000 bytes
        // move to the start. Source and target may overlap, hence memmove.
        if (msgLength_ > 0 && offSet_ > 0) std::memmove(readData_.data(), readData_.data() + offSet_, size_t(msgLength_));
        offSet_ = 0;
    }
}

ReceiveBuffer::CutResult ReceiveBuffer::Cut(size_t n, const FrameSink& sink) {
    CORV_HOTFIX_HOOK(ReceiveBuffer::CutResult, "__NetSocket_ReceiveBuffer__Cut_Int32_Action_CutResult__Delegate", this,
                     n, sink);
    msgLength_ += int32_t(n);
    for (;;) {
        if (msgLength_ < FrameFormat::kLengthWidth) break;
        const uint8_t* head = readData_.data() + offSet_;
        // The head's two big-endian numbers and the payload are read by the stream codec.
        const std::span<const uint8_t> frame(head, size_t(msgLength_));
        MsgStream reader;
        reader.bool_ = true;
        int32_t len = 0;
        reader.Read(frame, len);
        if (len < FrameFormat::kIdWidth) {
            error_ = fmt::format("frame length {} is below {}", len, FrameFormat::kIdWidth);
            return CutResult::BadLength;
        }
        // Widened to 64 bits because a length near the int32 maximum would overflow the sum.
        if (int64_t(len) + FrameFormat::kLengthWidth > buffSize) {
            error_ = fmt::format("frame length {} does not fit the {}-byte buffer", len, buffSize);
            return CutResult::BadLength;
        }
        if (msgLength_ - FrameFormat::kLengthWidth < len) break;  // incomplete
        int32_t id = 0;
        reader.Read(frame, id);
        std::vector<uint8_t> payload;
        reader.Read(frame, len - FrameFormat::kIdWidth, payload);
        // The frame is consumed before the sink runs, so a sink that throws does not get it again
        // on the next Cut.
        offSet_ += len + FrameFormat::kLengthWidth;
        msgLength_ -= len + FrameFormat::kLengthWidth;
        CompactIfLow();
        sink(std::move(payload), id);
    }
    CompactIfLow();
    return CutResult::Ok;
}

}  // namespace NetSocket
