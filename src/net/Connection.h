#pragma once
// The client's one TCP link to the game server. Resolves the host, connects asynchronously,
// keeps one receive running, cuts frames and hands each frame's payload and id upward, and
// sends queued buffers with exactly one send in flight. It does not scramble or parse.
//
// Every completion and every callback runs on the network I/O thread (NetIoThread), except
// that a connect whose start fails calls back on the calling thread. Completions of a
// previous socket (before a reconnect or close) are ignored.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>
#include "hotfix/Hook.h"

namespace NetSocket {

enum class eNetworkErrorCode : int32_t {
    ConnectError = 0,
    ReceiveError = 1,
    ReceiveDisconenctError = 2,
    ReceiveSuccessError = 3,
    SendError = 4,
    WriteError = 5,
    BlockError = 6,
    CloseError = 7,
};

const char* NetworkErrorCodeName(eNetworkErrorCode code);

class Connection : public std::enable_shared_from_this<Connection> {
public:
    using Bytes = std::vector<uint8_t>;
    using ConnectionDelegate = std::function<void()>;
    using OnRpcDataDelegate = std::function<void(Bytes&& payload, int32_t messageId)>;
    using DisConnectionDelegate = std::function<void()>;
    using OnErrorDelegate = std::function<void(eNetworkErrorCode, const std::string&)>;
    using OnDataWriteDelegate = std::function<void(std::span<const uint8_t>)>;
    // Queued bytes with the lengths of the pieces they were queued as, back to back. The
    // queue and the sends reuse these buffers, so a warm link allocates nothing per message.
    struct SendBatch {
        // Room for a burst of small requests (a frame's worth and more), so a warm link does not
        // grow its buffers when a frame sends more than it did so far.
        SendBatch() {
            bytes.reserve(16 * 1024);
            cuts.reserve(256);
        }
        Bytes bytes;
        std::vector<uint32_t> cuts;
        void Clear() {
            bytes.clear();
            cuts.clear();
        }
    };

    static constexpr int32_t buffSize = 1048575;
    static constexpr int32_t readSize = 4096;
    static constexpr int32_t socketBufferSize = 40960;

    // The eight callbacks; set before connecting. Unset ones are skipped.
    struct Callbacks {
        ConnectionDelegate OnConnect, OnConnectFailed, OnReConnect, OnReconnectFailed;
        OnRpcDataDelegate OnRpcDataReceive;
        DisConnectionDelegate OnDisconnect;
        OnErrorDelegate OnError;
        OnDataWriteDelegate OnDataWrite;
    };

    static std::shared_ptr<Connection> Create();
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    void SetCallbacks(Callbacks callbacks);

    // Starts a connect attempt; the host is resolved on the calling thread.
    void BeginConnectTcp(const std::string& host, int port, ConnectionDelegate success, ConnectionDelegate failure);
    void Connect(const std::string& host, int port);
    void Reconnect(const std::string& host, int port);

    // Queues one buffer (any thread).
    void Write(std::span<const uint8_t> buffer);
    // Queues consecutive ranges of one buffer as separate pieces, back to back, with no other
    // Write between them; cuts are the piece lengths in order and add up to the buffer's
    // length. The bytes are copied.
    void WritePieces(std::span<const uint8_t> buffer, std::span<const uint32_t> cuts);

    void Close();
    void ClientClose();
    void MarkAsDisConnect();
    void Dispose();
    void HandleError(eNetworkErrorCode code, const std::string& text);

    bool isConnected() const {
        CORV_HOTFIX_HOOK(bool, "__NetSocket_Connection__isConnected_Boolean__Delegate", this);
        return isConnected_.load(std::memory_order_acquire);
    }
    void SetConnectedFlag(bool v) {
        CORV_HOTFIX_HOOK(void, "__NetSocket_Connection__SetConnectedFlag_Boolean_Void__Delegate", this, v);
        isConnected_.store(v, std::memory_order_release);
    }
    int32_t serverPing() const {
        CORV_HOTFIX_HOOK(int32_t, "__NetSocket_Connection__serverPing_Int32__Delegate", this);
        return latency_ms_;
    }
    size_t QueuedBuffers() const;

    // Server clock minus local clock in milliseconds, for the whole process.
    static std::atomic<int64_t> server_tm_diff_s;
    // Local clock (milliseconds since 1970-01-01, local time).
    static int64_t LocalMillis();
    // Current server time in milliseconds.
    static int64_t cur_server_tm();

private:
    Connection();
    struct Impl;

    std::shared_ptr<const Callbacks> LoadCallbacks() const;
    void ClearQueue();
    // Takes back a batch whose send is over (emptied, for the next send).
    void Recycle(std::unique_ptr<SendBatch> batch);
    void PostCloseSocket(uint64_t gen);

    std::unique_ptr<Impl> impl_;
    std::atomic<bool> isConnected_{false};
    std::atomic<uint64_t> generation_{0};
    int32_t latency_ms_ = 0;

    // The send queue. sending_ is true while a send is in flight (or about to start); the
    // bytes in flight have left msgList_ and are held by the send itself, in a batch that
    // comes back to spareBatches_ when the send completes.
    mutable std::mutex msgListMutex_;
    SendBatch msgList_;
    std::vector<std::unique_ptr<SendBatch>> spareBatches_;
    bool sending_ = false;

    mutable std::mutex callbacksMutex_;
    std::shared_ptr<const Callbacks> callbacks_;
};

}  // namespace NetSocket
