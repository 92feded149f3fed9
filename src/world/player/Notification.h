#pragma once
// A multicast notification of the input widgets: subscribers run in the order they subscribed;
// raising works on a copy, so a subscriber may unsubscribe (or subscribe another) meanwhile.
#include <algorithm>
#include <vector>

#include "common/Delegate.h"

template <class... A>
class Notification {
public:
    using Handler = common::Delegate<A...>;
    void Add(const Handler& h) {
        if (h) subs_.push_back(h);
    }
    // The last subscription of that identity goes.
    void Remove(const Handler& h) {
        for (auto it = subs_.rbegin(); it != subs_.rend(); ++it)
            if (*it == h) {
                subs_.erase(std::next(it).base());
                return;
            }
    }
    template <class... U>
    void Raise(U&&... args) const {
        const std::vector<Handler> copy = subs_;
        for (const Handler& h : copy) h(args...);
    }
    void Clear() { subs_.clear(); }
    size_t Count() const { return subs_.size(); }

private:
    std::vector<Handler> subs_;
};
