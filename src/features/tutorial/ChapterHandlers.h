#pragma once
// The chapter reward's claim answer: parsed on the receive thread, applied by the chapter data
// on the main thread.
#include <span>

#include "net/MessageHandler.h"
#include "protocol/proto/achievement.pb.h"

namespace NetSocket::Handler {

class SGetChapterawardHandler : public MessageHandlerOf<Com::Message::S_GET_CHAPTER_REWARD> {
public:
    void action() override;
};

// The registry entries of the chapter replies.
std::span<const HandlerEntry> ChapterHandlerEntries();

}  // namespace NetSocket::Handler
