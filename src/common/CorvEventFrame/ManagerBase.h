#pragma once
// The registry of receivers by message id: one linked chain per id, walked by reading each
// node's link after its receiver returns. So a receiver that unregisters itself from the id
// during its handler ends the walk there, and one registered during it is still reached.
#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>

#include "common/CorvEventFrame/KrellBase.h"

namespace CorvEventFrame {

class MsgBase;

struct EventNode {
    explicit EventNode(KrellBase* receiver) : data(receiver) {}
    KrellBase* data;
    std::shared_ptr<EventNode> next;
};

class ManagerBase : public KrellBase {
public:
    void RegistMsg(KrellBase* receiver, std::span<const uint16_t> msgs);
    void UnRegistMsg(KrellBase* receiver, std::span<const uint16_t> msgs);
    // Every registration of the receiver, under any id (a receiver that is going away).
    void UnRegistEverywhere(KrellBase* receiver);
    // Delivers to every receiver of the id, in registration order; an exception from a
    // receiver ends the delivery and reaches the sender.
    void ProcessEvent(MsgBase& msg) override;
    // Number of registrations of the id (tests and tools).
    int CountOf(uint16_t id) const;
    void ClearRegistry() { eventTree.clear(); }

protected:
    void RegistMsg(uint16_t id, std::shared_ptr<EventNode> node);

private:
    void UnRegistMsg(uint16_t id, KrellBase* node);
    std::unordered_map<uint16_t, std::shared_ptr<EventNode>> eventTree;
};

}  // namespace CorvEventFrame
