#pragma once
// A string-keyed registry of node chains, of the same linked shape as the message registry.
#include <memory>
#include <string>
#include <unordered_map>

#include "common/CorvEventFrame/NodeBase.h"

namespace CorvEventFrame {

class NodeManagerBase {
public:
    virtual ~NodeManagerBase() = default;

    bool ContainsKey(const std::string& name) const { return manager.contains(name); }
    // Appends at the tail of the key's chain, or starts it.
    void AddNode(const std::string& nodeKey, std::shared_ptr<NodeBase> values);
    // Disposes every node of the key's chain, then removes the key.
    void ReleaseNode(const std::string& key);
    // Unlinks the first node that is node itself; its link is cleared.
    void ReleaseNode(const std::string& key, const std::shared_ptr<NodeBase>& node);
    // Walks the key's chain; a hook for subclasses.
    virtual void VisitorListNodes(const std::string& key);
    virtual void Dispose() { manager.clear(); }

    // The first node of the key's chain, or null.
    std::shared_ptr<NodeBase> First(const std::string& key) const;

protected:
    virtual void Visit(NodeBase&) {}
    std::unordered_map<std::string, std::shared_ptr<NodeBase>> manager;
};

}  // namespace CorvEventFrame
