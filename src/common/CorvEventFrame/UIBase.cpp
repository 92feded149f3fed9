#include "common/CorvEventFrame/UIBase.h"

#include "common/CorvEventFrame/UIManager.h"

namespace CorvEventFrame {

// Every registration goes, not only the last enumeration's: the registry must never call a
// receiver that no longer exists.
UIBase::~UIBase() { UIManager::instance().UnRegistEverywhere(this); }

void UIBase::SendMsg(MsgBase& msg) { UIManager::instance().SendMsg(msg); }

void UIBase::RegistSelf(KrellBase* receiver, std::span<const uint16_t> msgs) {
    UIManager::instance().RegistMsg(receiver, msgs);
}

void UIBase::UnRegistSelf(KrellBase* receiver, std::span<const uint16_t> msgs) {
    UIManager::instance().UnRegistMsg(receiver, msgs);
}

void UIBase::RegistMsgId(std::vector<uint16_t> ids) {
    msgIds_ = std::move(ids);
    RegistSelf(this, msgIds_);
}

void UIBase::UnregisterAll() {
    if (msgIds_.empty()) return;
    std::vector<uint16_t> ids = std::move(msgIds_);
    msgIds_.clear();
    UnRegistSelf(this, ids);
}

void UIBase::HandleDestroy() { UnregisterAll(); }
void UIBase::HandleDisable() { UnregisterAll(); }

}  // namespace CorvEventFrame
