#pragma once
// The one way the client talks to the game server: owns the Connection, turns a protocol
// message into a frame (length, id, scrambled payload), turns a received frame into a parsed
// handler, keeps the message-name-to-id map and reports link events through callbacks.
//
// Callbacks run where the connection raises them (the I/O thread); set them before the
// first Connect.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "hotfix/Hook.h"
#include "net/Connection.h"
#include "net/Crypt.h"

namespace google::protobuf {
class Message;
}

namespace NetSocket {

class IMessageHandler;

class ClientHandler {
public:
    static constexpr int32_t HEAD_LEN = 4;
    static constexpr int32_t PROTOBYTESLENGTH = 4;
    // Requests dropped rather than kept while disconnected: path sync and heartbeat.
    static constexpr int32_t _arrMsg[] = {2002, 4021};

    using Bytes = Connection::Bytes;

    ClientHandler();
    ~ClientHandler();
    ClientHandler(const ClientHandler&) = delete;
    ClientHandler& operator=(const ClientHandler&) = delete;

    std::function<void(std::span<const uint8_t>)> onClientDataWrite;
    std::function<void(std::unique_ptr<IMessageHandler>)> OnClientReceiveRpcData;
    std::function<void()> onClientConnected, OnClientConnectFailed, onClientReConnected, OnClientReConnectFailed;
    std::function<void()> onClientDisconnect;
    // A request made while not connected (a copy the callee may keep).
    std::function<void(const google::protobuf::Message&)> OnClientSendRpcData;

    // Throws std::invalid_argument for an empty host or a port outside 0..65535.
    void Connect(const std::string& host, int port, const std::string& sign, uint32_t time, const std::string& site);
    void Disconnect();
    // Pauses the link but keeps the connection for ReConnect.
    void ClientDisconnect();
    void ReConnect();
    bool IsConnected() const {
        CORV_HOTFIX_HOOK(bool, "__NetSocket_ClientHandler__get_IsConnected_Boolean__Delegate", this);
        return isConnected_.load(std::memory_order_acquire);
    }

    // Sends a message; the id comes from the name (default: the message's class name).
    void Send(const google::protobuf::Message& msg, std::string_view msgName = {});
    // Raw bytes, no frame header (scripts only).
    void Send(std::span<const uint8_t> bytes);
    // A payload already encoded (a script message) framed like Send's, under its message
    // name; a name without an id is logged and nothing goes out.
    void SendEncoded(std::string_view msgName, std::span<const uint8_t> payload);
    void SendText(std::string_view text);
    std::vector<uint8_t> Encrypt(int seed, std::vector<uint8_t> bytes) {
        CORV_HOTFIX_HOOK(std::vector<uint8_t>, "__NetSocket_ClientHandler__Encrypt_Int32_List_List__Delegate", this,
                         seed, bytes);
        return bytes;
    }
    void EnableEncrypt(bool on) {
        CORV_HOTFIX_HOOK(void, "__NetSocket_ClientHandler__EnableEncrypt_Boolean_Void__Delegate", this, on);
        IsEncrypt = on;
    }

    static std::string ConvertMsgName(std::string_view enumName);
    static void InitMsgIdMaps();
    static int32_t GetMsgId(std::string_view msgName);
    static void AddMsgId(std::string_view msgName, int32_t id);

    // True from a request sent on the link until the next frame arrives: the server has yet to
    // answer (scripted runs on the virtual clock hold time for it).
    bool AwaitingAnswer() const {
        CORV_HOTFIX_HOOK(bool, "__NetSocket_ClientHandler__AwaitingAnswer_Boolean__Delegate", this);
        return answeredSeq_.load(std::memory_order_acquire) < sentSeq_.load(std::memory_order_acquire);
    }
    // Requests written to the link so far (a new one restarts the wait for an answer).
    uint64_t SentCount() const {
        CORV_HOTFIX_HOOK(uint64_t, "__NetSocket_ClientHandler__SentCount_UInt64__Delegate", this);
        return sentSeq_.load(std::memory_order_acquire);
    }
    // Steady-clock nanoseconds at which the last frame from the server was queued (0: none
    // yet); an answer of several frames is complete once the link has been quiet a moment.
    int64_t LastFrameSteadyNs() const {
        CORV_HOTFIX_HOOK(int64_t, "__NetSocket_ClientHandler__LastFrameSteadyNs_Int64__Delegate", this);
        return lastFrameNs_.load(std::memory_order_acquire);
    }

    void SetServerTimeDiff(int64_t serverMillis);
    int32_t Ping() const;

    // The connection's frame callback.
    void revc_rpc_data(Bytes&& payload, int32_t messageId);

    static void encryptForDis(uint8_t* data, size_t n);
    static void decryptForDis(uint8_t* data, size_t n);

    // Builds the frame of msg in one buffer: length, id, scrambled payload (the three pieces
    // Send queues). No connection needed.
    static void BuildFrame(const google::protobuf::Message& msg, int32_t id, Bytes& frame);

    std::unique_ptr<Crypt> encrypt, decrypt;
    bool IsEncrypt = false;
    std::string Token;
    uint32_t Time = 0;
    std::string Site;
    std::string IP;
    int32_t Port = 0;

private:
    void ConnectInternal();
    Connection::Callbacks MakeCallbacks();
    std::shared_ptr<Connection> Socket() const;

    mutable std::mutex socketMutex_;
    std::shared_ptr<Connection> _csocket;
    std::atomic<bool> isConnected_{false};
    std::atomic<uint64_t> sentSeq_{0}, answeredSeq_{0};
    std::atomic<int64_t> lastFrameNs_{0};
    std::vector<uint8_t> EncriptKey;
};

}  // namespace NetSocket
