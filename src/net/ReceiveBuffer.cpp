#include "net/ReceiveBuffer.h"

#include <cstring>

#include <fmt/core.h>

#include "hotfix/Hook.h"
#include "net/FrameFormat.h"

namespace NetSocket {

void ReceiveBuffer::CompactIfLow() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_ReceiveBuffer__CompactIfLow_Void__Delegate", this);
    if (Room() < readSize) {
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
        const int32_t len = FrameFormat::GetInt32BE(head);
        if (len < FrameFormat::kIdWidth) {
            error_ = fmt::format("frame length {} is below {}", len, FrameFormat::kIdWidth);
            return CutResult::BadLength;
        }
        if (int64_t(len) + FrameFormat::kLengthWidth > buffSize) {
            error_ = fmt::format("frame length {} does not fit the {}-byte buffer", len, buffSize);
            return CutResult::BadLength;
        }
        if (msgLength_ - FrameFormat::kLengthWidth < len) break;  // incomplete
        const int32_t id = FrameFormat::GetInt32BE(head + FrameFormat::kLengthWidth);
        const uint8_t* body = head + FrameFormat::kHeaderSize;
        std::vector<uint8_t> payload(body, body + (len - FrameFormat::kIdWidth));
        offSet_ += len + FrameFormat::kLengthWidth;
        msgLength_ -= len + FrameFormat::kLengthWidth;
        CompactIfLow();
        sink(std::move(payload), id);
    }
    CompactIfLow();
    return CutResult::Ok;
}

}  // namespace NetSocket
