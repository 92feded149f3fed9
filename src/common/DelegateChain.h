#pragma once
// An immutable list of delegates of one signature, replaced as a whole on every change, so a
// trigger walking a chain it has read is never disturbed by adds and removes meanwhile.
#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/Delegate.h"
#include "hotfix/Hook.h"

namespace common {

// A listener of one signature used where another is stored.
class InvalidCastException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ChainBase {
public:
    virtual ~ChainBase() = default;
    // Read on every trigger: a plain field, not a virtual call, and no patch slot.
    const void* Signature() const { return signature_; }
    virtual std::string TypeName() const = 0;
    virtual size_t Size() const = 0;

protected:
    explicit ChainBase(const void* signature) : signature_(signature) {}

private:
    const void* signature_;
};

template <class... A>
class Chain final : public ChainBase {
public:
    Chain() : ChainBase(Delegate<A...>::Signature()) {}
    std::vector<Delegate<A...>> items;
    std::string TypeName() const override { return Delegate<A...>::TypeName(); }
    size_t Size() const override { return items.size(); }
};

using ChainPtr = std::shared_ptr<const ChainBase>;

class DelegateChain {
public:
    // The chain as one of signature A...; nullptr for no chain; throws InvalidCastException
    // when it holds another signature.
    template <class... A>
    static const Chain<A...>* As(const ChainPtr& c) {
        if (!c) return nullptr;
        return As<A...>(*c);
    }
    template <class... A>
    static const Chain<A...>* As(const ChainBase& c) {
        if (c.Signature() != Delegate<A...>::Signature()) [[unlikely]]
            throw InvalidCastException("listener of type " + Delegate<A...>::TypeName() + " used where " + c.TypeName() +
                                       " is stored");
        return static_cast<const Chain<A...>*>(&c);
    }
    template <class... A>
    static ChainPtr Append(const ChainPtr& c, const Delegate<A...>& d) {
        auto next = std::make_shared<Chain<A...>>();
        if (const Chain<A...>* cur = As<A...>(c)) {
            next->items.reserve(cur->items.size() + 1);
            next->items = cur->items;
        }
        next->items.push_back(d);
        return next;
    }
    // Without the last occurrence of d; nullptr when nothing remains.
    template <class... A>
    static ChainPtr RemoveLast(const ChainPtr& c, const Delegate<A...>& d) {
        const Chain<A...>* cur = As<A...>(c);
        if (!cur) return nullptr;
        auto it = std::find(cur->items.rbegin(), cur->items.rend(), d);
        if (it == cur->items.rend()) return c;
        if (cur->items.size() == 1) return nullptr;
        auto next = std::make_shared<Chain<A...>>();
        next->items = cur->items;
        next->items.erase(next->items.begin() + (cur->items.rend() - it - 1));
        return next;
    }
};

}  // namespace common
