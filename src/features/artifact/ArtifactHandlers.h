#pragma once
// Server-message handlers of artifacts: each parses its message on the receive thread; the
// feature data object applies it on the main thread.
#include <span>

#include "net/MessageHandler.h"
#include "protocol/proto/artifact.pb.h"

namespace NetSocket::Handler {

class SInitArtifactHandler : public MessageHandlerOf<Com::Message::S_INIT_ARTIFACT> {
public:
    void action() override;
};

class SPutArtifactHandler : public MessageHandlerOf<Com::Message::S_PUT_ARTIFACT> {
public:
    void action() override;
};

class SDoArtifactHandler : public MessageHandlerOf<Com::Message::S_DO_ARTIFACT> {
public:
    void action() override;
};

class SBuyArtifactNumHandler : public MessageHandlerOf<Com::Message::S_BUY_ARTIFACT_NUM> {
public:
    void action() override;
};

// The registry entries of this family (id, handler class, factory).
std::span<const HandlerEntry> ArtifactHandlerEntries();

}  // namespace NetSocket::Handler
