#pragma once
// Server-message handlers of gloves: each parses its message on the receive thread; the
// feature data object applies it on the main thread.
#include <span>

#include "net/MessageHandler.h"
#include "protocol/proto/glove.pb.h"

namespace NetSocket::Handler {

class SQuantaoUpgradeHandler : public MessageHandlerOf<Com::Message::S_QUANTAO_UPGRADE> {
public:
    void action() override;
};

class SQuantaoForgeHandler : public MessageHandlerOf<Com::Message::S_QUANTAO_FORGE> {
public:
    void action() override;
};

class SQuantaoPutOnHandler : public MessageHandlerOf<Com::Message::S_QUANTAO_PUTON> {
public:
    void action() override;
};

class SQuantaoInlayHandler : public MessageHandlerOf<Com::Message::S_QUANTAO_INLAY> {
public:
    void action() override;
};

class SQuantaoSuitUpgradeHandler : public MessageHandlerOf<Com::Message::S_QUANTAO_SUIT_UPGRADE> {
public:
    void action() override;
};

class SQuantaoOpenPageHandler : public MessageHandlerOf<Com::Message::S_QUANTAO_OPEN_PAGE> {
public:
    void action() override;
};

class SQuantaoSuitChangeHandler : public MessageHandlerOf<Com::Message::S_QUANTAO_SUIT_CHANGE> {
public:
    void action() override;
};

class SQuantaoUnInlayHandler : public MessageHandlerOf<Com::Message::S_QUANTAO_UNINLAY> {
public:
    void action() override;
};

class SQuantaoSynThetizeHandler : public MessageHandlerOf<Com::Message::S_QUANTAO_SYNTHETIZE> {
public:
    void action() override;
};

// The registry entries of this family (id, handler class, factory).
std::span<const HandlerEntry> GloveHandlerEntries();

}  // namespace NetSocket::Handler
