#pragma once
// A request's wait for the game server's answer. It ends at the first answer of any kind: one of
// the replies the request expects, the server's error notice (the refusal of a request), or the
// link lost; when none of them comes within its time it ends unanswered. Whoever waits tells the
// player only then: every other end already told (the reply, the error text, the reconnect tip).
// Main thread; the network manager feeds it before each handler runs, on a lost link and in its
// fixed step. Times are game time.
#include <cstdint>
#include <functional>
#include <vector>

namespace NetSocket {

class AnswerWatch {
public:
    enum class End { Reply, Refused, LinkLost, NoAnswer };
    using OnEnd = std::function<void(End)>;
    // The server's error notice: the answer a refused request gets.
    static constexpr int32_t kServerError = 999;

    AnswerWatch() = default;
    ~AnswerWatch();
    AnswerWatch(const AnswerWatch&) = delete;
    AnswerWatch& operator=(const AnswerWatch&) = delete;

    // Starts (or restarts) the wait for one of replies within seconds. Started while the link
    // is down, it ends as lost at the next step: the request is only kept for a reconnection.
    void Start(std::vector<int32_t> replies, float seconds, OnEnd onEnd);
    // Ends the wait without a call.
    void Cancel();
    bool Waiting() const;

    // The feed of the network manager.
    static void Heard(int32_t messageId);
    static void LinkLost();
    static void Step();

    static const char* Name(End end);

private:
    int32_t id_ = 0;
};

}  // namespace NetSocket
