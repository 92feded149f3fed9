#pragma once
// A scriptable game server on loopback for tests and the demo: accepts clients, reads and
// unscrambles their frames, records them, replies with scripted frames, and can close,
// reset or refuse connections. Runs its own I/O thread; every method is thread-safe.
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <typeindex>
#include <typeinfo>
#include <string>
#include <vector>

#include "peers/faults/PeerFaults.h"
#include "peers/gameserver/StandInClock.h"

namespace google::protobuf {
class Message;
}

namespace peers {

class GameServerStandIn {
public:
    struct Frame {
        int32_t id = 0;
        std::vector<uint8_t> payload;  // unscrambled
    };
    // Called on the server thread for every frame of the given id.
    using Script = std::function<void(GameServerStandIn&, const Frame&)>;

    // Listens on 127.0.0.1, on the given port or a free one.
    explicit GameServerStandIn(uint16_t port = 0);
    ~GameServerStandIn();
    GameServerStandIn(const GameServerStandIn&) = delete;
    GameServerStandIn& operator=(const GameServerStandIn&) = delete;

    uint16_t port() const;
    // Faults per message id in decimal (the stand-ins' shared --fail options; --corrupt is
    // not used here): 500 refuses the frame with the error notice, reset ends the link, the
    // other kinds leave it unanswered.
    PeerFaults& faults();

    // The server's clock (from StandInClock::kDefaultStartMs on unless set): every session
    // given no clock of its own reads it.
    StandInClock& clock() const;
    int64_t NowMs() const;
    // The clock as a session takes it.
    SessionClock Clock() const;

    void OnFrame(int32_t id, Script script);
    // The script installed for the id (empty when none), for a session that extends another's.
    Script ScriptOf(int32_t id) const;

    // Frames to the newest client: scrambled payload of msg, or raw payload bytes.
    void SendMessage(int32_t id, const google::protobuf::Message& msg);
    void SendFrame(int32_t id, std::vector<uint8_t> payload);
    // The server's error notice (S_EXCEPTION_MSG) with its code: how a server refuses a
    // request. A frame failed with 500 gets it with kBusyCode in place of its answer.
    static constexpr int32_t kErrorNotice = 999, kBusyCode = 1000;
    void SendError(int32_t code);
    // Bytes exactly as given (for broken frames), optionally one write per byte.
    void SendRaw(std::vector<uint8_t> bytes, bool oneByteAtATime = false);

    // Ends the newest client's link: orderly close, or a reset (RST).
    void CloseClient();
    void ResetClient();
    // Stops listening (connects are refused) or listens again on the same port.
    void Refuse(bool refuse);

    std::vector<Frame> Received() const;
    // Every byte received from clients, as it came off the wire.
    std::vector<uint8_t> RawReceived() const;
    size_t ReceivedCount() const;
    size_t Accepted() const;
    void ClearReceived();

    // Real-time waits for the peer (the client runs on other threads).
    bool WaitForFrames(size_t n, std::chrono::milliseconds timeout = std::chrono::seconds(5)) const;
    bool WaitForAccepts(size_t n, std::chrono::milliseconds timeout = std::chrono::seconds(5)) const;
    bool WaitForClientGone(std::chrono::milliseconds timeout = std::chrono::seconds(5)) const;

    // Frame bytes of a message: length, id, scrambled payload.
    static std::vector<uint8_t> EncodeFrame(int32_t id, std::vector<uint8_t> payload);

    // A record the sessions of this server share (the role's bag, its money), made on first use
    // and kept as long as the server: what one session changes, the others read.
    template <class T>
    std::shared_ptr<T> Shared() {
        std::lock_guard<std::mutex> g(sharedLock_);
        std::shared_ptr<void>& slot = shared_[std::type_index(typeid(T))];
        if (!slot) slot = std::make_shared<T>();
        return std::static_pointer_cast<T>(slot);
    }

private:
    std::mutex sharedLock_;
    std::map<std::type_index, std::shared_ptr<void>> shared_;
    struct Impl;
    std::shared_ptr<Impl> impl_;
    std::shared_ptr<StandInClock> clock_ = std::make_shared<StandInClock>();
};

}  // namespace peers
