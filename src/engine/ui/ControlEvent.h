#pragma once
// The listener list of a built-in UI control's event (click, value changed, pointer down):
// listeners run in the order added; one that throws is logged and the others still run.
#include <exception>
#include <functional>
#include <string>
#include <vector>

namespace engine {

void LogControlEventError(const std::exception& e);

template <class... Args>
class ControlEvent {
public:
    using Listener = std::function<void(Args...)>;

    void AddListener(Listener l) {
        if (l) listeners_.push_back(std::move(l));
    }
    void RemoveAllListeners() { listeners_.clear(); }
    int listenerCount() const { return int(listeners_.size()); }

    void Invoke(Args... args) const {
        // A listener may add or remove listeners: run a copy.
        auto copy = listeners_;
        for (auto& l : copy) {
            try {
                l(args...);
            } catch (const std::exception& e) {
                LogControlEventError(e);
            }
        }
    }

private:
    std::vector<Listener> listeners_;
};

}  // namespace engine
