/*
 * Keeps a singly linked chain of receivers for each message id and delivers a message by walking
 * the chain of its id. Registration appends at the tail, and an id leaves the map together with
 * its last node. Nodes hold plain receiver pointers, so a receiver must be unregistered before it
 * is destroyed.
 */
#include "common/CorvEventFrame/ManagerBase.h"

#include "common/CorvEventFrame/MsgBase.h"

#include <vector>

namespace CorvEventFrame {

void ManagerBase::RegistMsg(KrellBase* receiver, std::span<const uint16_t> msgs) {
    // Each id needs its own node because the link is stored in the node. A receiver registered
    // twice for an id gets two nodes and is called twice.
    for (uint16_t id : msgs) RegistMsg(id, std::make_shared<EventNode>(receiver));
}

void ManagerBase::RegistMsg(uint16_t id, std::shared_ptr<EventNode> node) {
    auto it = eventTree.find(id);
    if (it == eventTree.end()) {
        eventTree.emplace(id, std::move(node));
        return;
    }
    EventNode* last = it->second.get();
    while (last->next) last = last->next.get();
    last->next = std::move(node);
}

void ManagerBase::UnRegistMsg(KrellBase* receiver, std::span<const uint16_t> msgs) {
    for (uint16_t id : msgs) UnRegistMsg(id, receiver);
}

// Removes just the first match. From A, B, C, removing B leaves A, C and clears B's link.
void ManagerBase::UnRegistMsg(uint16_t id, KrellBase* node) {
    auto it = eventTree.find(id);
    if (it == eventTree.end()) return;
    std::shared_ptr<EventNode> head = it->second;
    if (head->data == node) {
        if (!head->next) {
            eventTree.erase(it);
        } else {
            it->second = head->next;
            head->next.reset();
        }
        return;
    }
    for (EventNode* prev = head.get(); prev->next; prev = prev->next.get()) {
        if (prev->next->data == node) {
            // Keeps the node alive while prev->next, possibly its last owner, is overwritten.
            std::shared_ptr<EventNode> removed = prev->next;
            prev->next = removed->next;
            removed->next.reset();
            return;
        }
    }
}

void ManagerBase::UnRegistEverywhere(KrellBase* receiver) {
    // Ids are collected first, since UnRegistMsg may erase the map entry being iterated. An id is
    // listed once per registration, so duplicates go too.
    std::vector<uint16_t> ids;
    for (const auto& [id, head] : eventTree)
        for (const EventNode* p = head.get(); p; p = p->next.get())
            if (p->data == receiver) ids.push_back(id);
    for (uint16_t id : ids) UnRegistMsg(id, receiver);
}

void ManagerBase::ProcessEvent(MsgBase& msg) {
    auto it = eventTree.find(msg.msgId);
    if (it == eventTree.end()) return;
    // The node being called is held, so unregistering it during its handler is safe.
    std::shared_ptr<EventNode> node = it->second;
    while (node) {
        node->data->ProcessEvent(msg);
        node = node->next;
    }
}

int ManagerBase::CountOf(uint16_t id) const {
    auto it = eventTree.find(id);
    int n = 0;
    for (const EventNode* p = it == eventTree.end() ? nullptr : it->second.get(); p; p = p->next.get()) ++n;
    return n;
}

}  // namespace CorvEventFrame
