#pragma once
// A node of the string-keyed registry: a link to the next node of its chain.
#include <memory>

namespace CorvEventFrame {

class NodeBase {
public:
    NodeBase() = default;
    explicit NodeBase(std::shared_ptr<NodeBase> nextNode) : next(std::move(nextNode)) {}
    virtual ~NodeBase() = default;

    virtual void Dispose() { next.reset(); }

    std::shared_ptr<NodeBase> next;
};

}  // namespace CorvEventFrame
