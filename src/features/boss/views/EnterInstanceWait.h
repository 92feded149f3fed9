#pragma once
// A panel's instance-entry button while the server has not answered the entry: the button is
// greyed and further taps are ignored until the first answer of any kind (a map or instance
// entry, the server's error notice refusing it, the link lost), which tells the player itself;
// when none comes within kTimeoutMs of game time the button is back with the tip ("common",
// "enterInstanceTimeout"). The entry itself stays the sender's; only the button waits.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/object/Ref.h"

namespace engine {
class GameObject;
}

class EnterInstanceWait {
public:
    static constexpr int32_t kTimeoutMs = 10000;

    EnterInstanceWait();
    ~EnterInstanceWait();
    EnterInstanceWait(const EnterInstanceWait&) = delete;
    EnterInstanceWait& operator=(const EnterInstanceWait&) = delete;

    // True while an entry waits for its answer (the tap that would send another is ignored).
    bool Waiting() const;
    // Starts the wait for the button that sent the entry.
    void Start(const engine::Ref<engine::GameObject>& button);
    // The button back at once, without a tip (the panel is hidden).
    void Stop();

    // The answers that end an entry's wait beside the error notice: the map entry and the
    // entries of the instance kinds.
    static const std::vector<int32_t>& EntryAnswers();

private:
    struct State;
    std::shared_ptr<State> state_;
};
