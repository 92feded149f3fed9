/*
 * Keeps chains of nodes in a hash map, where a key owns its first node and a node owns the next
 * one. Adding walks to the tail, so a chain is visited in the order of adding. The methods here
 * leave no key with an empty chain, which lets ContainsKey answer from the map alone.
 */
#include "common/CorvEventFrame/NodeManagerBase.h"

namespace CorvEventFrame {

void NodeManagerBase::AddNode(const std::string& nodeKey, std::shared_ptr<NodeBase> values) {
    if (!values) return;
    std::shared_ptr<NodeBase>& head = manager[nodeKey];
    if (!head) {
        head = std::move(values);
        return;
    }
    NodeBase* tail = head.get();
    // A node added twice would close the chain into a loop.
    for (; tail->next; tail = tail->next.get())
        if (tail == values.get()) return;
    if (tail == values.get()) return;
    tail->next = std::move(values);
}

void NodeManagerBase::ReleaseNode(const std::string& key) {
    auto it = manager.find(key);
    if (it == manager.end()) return;
    // The chain leaves the map before Dispose runs, so a Dispose that looks up the key finds it
    // gone.
    std::shared_ptr<NodeBase> n = std::move(it->second);
    manager.erase(it);
    while (n) {
        // Read the link before Dispose clears it.
        std::shared_ptr<NodeBase> following = n->next;
        n->Dispose();
        n = std::move(following);
    }
}

void NodeManagerBase::ReleaseNode(const std::string& key, const std::shared_ptr<NodeBase>& node) {
    auto it = manager.find(key);
    if (it == manager.end() || !node) return;
    std::shared_ptr<NodeBase>& head = it->second;
    if (head == node) {
        // A sole node takes its key with it.
        if (!head->next) {
            manager.erase(it);
        } else {
            head = node->next;
            node->next.reset();
        }
        return;
    }
    for (NodeBase* prev = head.get(); prev->next; prev = prev->next.get()) {
        if (prev->next == node) {
            prev->next = node->next;
            node->next.reset();
            return;
        }
    }
}

void NodeManagerBase::VisitorListNodes(const std::string& key) {
    // n owns the current node, so the node survives a Visit that unlinks it; its cleared link then
    // ends the walk.
    for (std::shared_ptr<NodeBase> n = First(key); n; n = n->next) Visit(*n);
}

std::shared_ptr<NodeBase> NodeManagerBase::First(const std::string& key) const {
    auto it = manager.find(key);
    return it == manager.end() ? nullptr : it->second;
}

}  // namespace CorvEventFrame
