/*
 * Carries protocol messages between the game and one Connection. Going out, Send finds the message
 * id by name, BuildFrame lays out the length, id and scrambled payload, and the connection queues
 * the bytes; coming in, revc_rpc_data unscrambles a payload, has MessageHandler make a handler
 * from it and passes that on. Connect and Disconnect replace the connection under socketMutex_,
 * while a separate owner token stops late callbacks from touching a destroyed handler. The
 * name-to-id table is shared by all handlers and must be filled by InitMsgIdMaps before messages
 * are sent. Two sequence counters record how far sent requests have been answered.
 */
#include "net/ClientHandler.h"

#include <chrono>

#include <algorithm>
#include <cctype>
#include <shared_mutex>
#include <stdexcept>
#include <unordered_map>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include "common/LoggerHelper.h"
#include "common/Utf16.h"
#include "engine/Log.h"
#include "hotfix/Hook.h"
#include "net/FrameFormat.h"
#include "net/IMessageHandler.h"
#include "net/MessageHandler.h"
#include "protocol/MessageID.h"

namespace NetSocket {

namespace {

// Together with std::equal_to<> this lets the map be searched by a string_view without building a
// std::string. A string and a view of the same characters hash alike.
struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
};

struct MsgIdMaps {
    std::shared_mutex mutex;  // filled at start-up; scripts may add ids later
    std::unordered_map<std::string, int32_t, NameHash, std::equal_to<>> map;
};

// Created at first use, so it also works when another static's constructor needs it.
MsgIdMaps& Maps() {
    static MsgIdMaps m;
    return m;
}

// Keeps the connection's callbacks from reaching a handler that is being destroyed.
struct Owner {
    // Held while a callback runs. It is recursive because that callback may, on the same thread,
    // reach another guarded callback or the handler's destructor.
    std::recursive_mutex mutex;
    // Null once the destructor has cut the link; later callbacks then do nothing.
    ClientHandler* handler = nullptr;
};

// Wraps a callback so that it holds the token, not the handler: the shared pointer keeps the mutex
// alive even after the handler is gone. The lock covers the whole call, so a destructor on another
// thread waits until f has returned.
template <class F>
auto Guarded(const std::shared_ptr<Owner>& owner, F f) {
    return [owner, f](auto&&... args) {
        std::lock_guard lock(owner->mutex);
        if (owner->handler) f(*owner->handler, std::forward<decltype(args)>(args)...);
    };
}

}  // namespace

// One owner token per handler (kept out of the header).
static std::mutex g_ownersMutex;
// Keyed by address, which a later handler may get again; hence the destructor has to erase its
// entry.
static std::unordered_map<const ClientHandler*, std::shared_ptr<Owner>> g_owners;

static std::shared_ptr<Owner> OwnerOf(ClientHandler* h) {
    std::lock_guard lock(g_ownersMutex);
    auto& o = g_owners[h];
    if (!o) {
        o = std::make_shared<Owner>();
        o->handler = h;
    }
    return o;
}

ClientHandler::ClientHandler() { OwnerOf(this); }

// The order matters. The token leaves the table first, and g_ownersMutex is released before the
// token's mutex is taken: a running callback holds the token's mutex and may need the table, so
// holding both here could deadlock. Once the pointer is cleared, Disconnect can no longer lead to
// a callback into this handler.
ClientHandler::~ClientHandler() {
    std::shared_ptr<Owner> owner;
    {
        std::lock_guard lock(g_ownersMutex);
        auto it = g_owners.find(this);
        if (it != g_owners.end()) {
            owner = it->second;
            g_owners.erase(it);
        }
    }
    if (owner) {
        std::lock_guard lock(owner->mutex);
        owner->handler = nullptr;
    }
    Disconnect();
}

// Puts an underscore before each capital but the first and raises all letters: CUserLoginNew
// becomes C_USER_LOGIN_NEW, the form of the protobuf type names. The name value__ gives an empty
// string, which InitMsgIdMaps skips.
std::string ClientHandler::ConvertMsgName(std::string_view enumName) {
    CORV_HOTFIX_HOOK(std::string, "__NetSocket_ClientHandler__ConvertMsgName_String_String__Delegate", nullptr,
                     enumName);
    if (enumName == "value__") return {};
    std::string out;
    out.reserve(enumName.size() + 8);
    for (size_t i = 0; i < enumName.size(); ++i) {
        const char c = enumName[i];
        if (i > 0 && c >= 'A' && c <= 'Z') out.push_back('_');
        // toupper is undefined for negative values, which a plain char may hold, hence the cast.
        out.push_back(char(std::toupper(static_cast<unsigned char>(c))));
    }
    return out;
}

void ClientHandler::InitMsgIdMaps() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_ClientHandler__InitMsgIdMaps_Void__Delegate", nullptr);
    auto& m = Maps();
    std::unique_lock lock(m.mutex);
    // Starts from nothing, so ids added by AddMsgId before this call are lost; scripts have to add
    // theirs afterwards.
    m.map.clear();
    for (const auto& e : Com::Message::MessageIdEntries()) {
        std::string name = ConvertMsgName(e.name);
        if (name.empty()) continue;
        m.map[std::move(name)] = e.id;  // a later name replaces an earlier one
    }
}

// Returns 0 for an unknown name after logging it. The shared lock lets several threads look up at
// once and ends before the log call.
int32_t ClientHandler::GetMsgId(std::string_view msgName) {
    CORV_HOTFIX_HOOK(int32_t, "__NetSocket_ClientHandler__GetMsgId_String_Int32__Delegate", nullptr, msgName);
    auto& m = Maps();
    {
        std::shared_lock lock(m.mutex);
        if (auto it = m.map.find(msgName); it != m.map.end()) return it->second;
    }
    engine::LogError("GetMsgId error " + std::string(msgName) + ", no msg id");
    return 0;
}

void ClientHandler::AddMsgId(std::string_view msgName, int32_t id) {
    CORV_HOTFIX_HOOK(void, "__NetSocket_ClientHandler__AddMsgId_String_Int32_Void__Delegate", nullptr, msgName, id);
    auto& m = Maps();
    std::unique_lock lock(m.mutex);
    m.map[std::string(msgName)] = id;
}

// Works in place and leaves the length as it is, so the frame's length field can be written before
// or after it.
void ClientHandler::encryptForDis(uint8_t* data, size_t n) {
    CORV_HOTFIX_HOOK(void, "__NetSocket_ClientHandler__encryptForDis_Byte_Int32_Void__Delegate", nullptr, data, n);
    FrameFormat::Scramble(data, n);
}
void ClientHandler::decryptForDis(uint8_t* data, size_t n) {
    CORV_HOTFIX_HOOK(void, "__NetSocket_ClientHandler__decryptForDis_Byte_Int32_Void__Delegate", nullptr, data, n);
    FrameFormat::Unscramble(data, n);
}

// The copy is taken under the lock and keeps the connection alive for the caller, even when
// Disconnect drops it a moment later. It is null before a connect and after Disconnect, so callers
// test it.
std::shared_ptr<Connection> ClientHandler::Socket() const {
    CORV_HOTFIX_HOOK(std::shared_ptr<Connection>, "__NetSocket_ClientHandler__Socket_Connection__Delegate", this);
    std::lock_guard lock(socketMutex_);
    return _csocket;
}

void ClientHandler::Connect(const std::string& host, int port, const std::string& sign, uint32_t time,
                            const std::string& site) {
    CORV_HOTFIX_HOOK(void, "__NetSocket_ClientHandler__Connect_String_Int32_String_UInt32_String_Void__Delegate", this,
                     host, port, sign, time, site);
    // Ends the previous connection first. The address is stored below because ConnectInternal and
    // later ReConnect read it from the fields.
    Disconnect();
    Token = sign;
    Time = time;
    Site = site;
    IP = host;
    Port = port;
    ConnectInternal();
}

void ClientHandler::ConnectInternal() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_ClientHandler__ConnectInternal_Void__Delegate", this);
    {
        std::lock_guard lock(socketMutex_);
        EncriptKey.clear();
    }
    // Bad addresses throw before a connection is made: an empty host, or a port such as -1 or
    // 65536. Callers have to expect the exception.
    if (IP.empty()) throw std::invalid_argument("Invalid connection host/address");
    if (Port < 0 || Port > 65535) throw std::invalid_argument("Invalid connection port");
    auto conn = Connection::Create();
    conn->SetCallbacks(MakeCallbacks());
    {
        std::lock_guard lock(socketMutex_);
        // Callbacks are set and the pointer is stored before Connect starts, so a callback that
        // fires at once finds this connection through Socket.
        _csocket = conn;
    }
    conn->Connect(IP, Port);
}

Connection::Callbacks ClientHandler::MakeCallbacks() {
    CORV_HOTFIX_HOOK(Connection::Callbacks, "__NetSocket_ClientHandler__MakeCallbacks_Callbacks__Delegate", this);
    const auto owner = OwnerOf(this);
    Connection::Callbacks cb;
    cb.OnConnect = Guarded(owner, [](ClientHandler& h) {
        // Set before the listener runs, so the listener can already send.
        h.isConnected_ = true;
        if (h.onClientConnected) h.onClientConnected();
    });
    // A failed first connect drops the connection altogether. A failed reconnect or a disconnect
    // below only clears the flag and keeps _csocket, so ReConnect can try again.
    cb.OnConnectFailed = Guarded(owner, [](ClientHandler& h) {
        h.Disconnect();
        if (h.OnClientConnectFailed) h.OnClientConnectFailed();
    });
    cb.OnReConnect = Guarded(owner, [](ClientHandler& h) {
        h.isConnected_ = true;
        if (h.onClientReConnected) h.onClientReConnected();
    });
    cb.OnReconnectFailed = Guarded(owner, [](ClientHandler& h) {
        h.isConnected_ = false;
        if (h.OnClientReConnectFailed) h.OnClientReConnectFailed();
    });
    cb.OnDisconnect = Guarded(owner, [](ClientHandler& h) {
        h.isConnected_ = false;
        if (h.onClientDisconnect) h.onClientDisconnect();
    });
    // Only logs: the connected state changes through the other callbacks.
    cb.OnError = Guarded(owner, [](ClientHandler&, eNetworkErrorCode code, const std::string& text) {
        engine::LogErrorF("{}//{}", NetworkErrorCodeName(code), text);
    });
    cb.OnDataWrite = Guarded(owner, [](ClientHandler& h, std::span<const uint8_t> bytes) {
        if (h.onClientDataWrite) h.onClientDataWrite(bytes);
    });
    cb.OnRpcDataReceive = Guarded(owner, [](ClientHandler& h, Bytes&& payload, int32_t id) {
        h.revc_rpc_data(std::move(payload), id);
    });
    return cb;
}

void ClientHandler::Disconnect() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_ClientHandler__Disconnect_Void__Delegate", this);
    isConnected_ = false;
    std::shared_ptr<Connection> conn;
    {
        // A failed connect disconnects from the I/O thread.
        std::lock_guard lock(socketMutex_);
        EncriptKey.clear();
        // Moving leaves _csocket null, so a second Disconnect finds nothing to dispose. Dispose
        // runs after the lock is released, since it may lead to code that takes socketMutex_
        // itself.
        conn = std::move(_csocket);
    }
    if (conn) conn->Dispose();
}

// Closes the link but keeps the connection object, unlike Disconnect, so ReConnect still has
// something to work on.
void ClientHandler::ClientDisconnect() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_ClientHandler__ClientDisconnect_Void__Delegate", this);
    isConnected_ = false;
    if (auto conn = Socket()) conn->ClientClose();
}

void ClientHandler::ReConnect() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_ClientHandler__ReConnect_Void__Delegate", this);
    if (auto conn = Socket()) conn->Reconnect(IP, Port);
}

// Frame layout: length, id, payload, with both numbers big-endian. The length counts the id and
// payload but not itself, so a 10-byte payload gives 14. Only the payload is scrambled; the
// receiver can read the header as it stands.
void ClientHandler::BuildFrame(const google::protobuf::Message& msg, int32_t id, Bytes& frame) {
    CORV_HOTFIX_HOOK(void, "__NetSocket_ClientHandler__BuildFrame_IMessage_Int32_List_Void__Delegate", nullptr, msg, id,
                     frame);
    const size_t size = msg.ByteSizeLong();
    frame.resize(FrameFormat::kHeaderSize + size);
    uint8_t* payload = frame.data() + FrameFormat::kHeaderSize;
    // A message with nothing set has size 0 and goes out as a bare header; a failed serialisation
    // throws, and Send logs it.
    if (size > 0 && !msg.SerializeToArray(payload, int(size)))
        throw std::runtime_error("serialising " + msg.GetDescriptor()->name() + " failed");
    encryptForDis(payload, size);
    FrameFormat::PutInt32BE(frame.data(), int32_t(size + 4));
    FrameFormat::PutInt32BE(frame.data() + FrameFormat::kLengthWidth, id);
}

namespace {
// The frame being built by this thread's Send: it keeps its room, so a warm sender allocates
// nothing per message (the connection copies the bytes into its queue).
ClientHandler::Bytes& FrameScratch() {
    // One buffer per thread, so senders on different threads do not share it. Its content lasts
    // until the same thread builds its next frame.
    thread_local ClientHandler::Bytes frame;
    return frame;
}

// The walk and position reports: the server answers none of them to the sender.
constexpr int32_t kNoAnswerIds[] = {2002 /* C_SYN_PATH */, 2004 /* C_SYN_POS */};
bool ExpectsAnswer(int32_t id) { return std::find(std::begin(kNoAnswerIds), std::end(kNoAnswerIds), id) == std::end(kNoAnswerIds); }

// A compiled exception carries no trace of its own: the stack of the catch stands for it.
[[gnu::noinline]] void LogSendFailure(const std::exception& e,
                                     Tavik::Util::LoggerHelper::Loc loc = Tavik::Util::LoggerHelper::Loc::current()) {
    engine::LogError(std::string(e.what()) + "\n" + Tavik::Util::LoggerHelper::GetStacksInfo(loc));
}
}  // namespace

// While disconnected nothing is written: the message goes to OnClientSendRpcData instead, unless
// its id is in _arrMsg. Errors in building or writing are logged and not thrown, so the caller
// does not learn of them.
void ClientHandler::Send(const google::protobuf::Message& msg, std::string_view msgName) {
    CORV_HOTFIX_HOOK(void, "__NetSocket_ClientHandler__Send_IMessage_String_Void__Delegate", this, &msg, msgName);
    if (!IsConnected()) {
        // The type name only: request fields may hold secrets (login signs).
        engine::LogDebug("connect error " + msg.GetDescriptor()->name());
        const int32_t id = GetMsgId(msg.GetDescriptor()->name());
        if (std::find(std::begin(_arrMsg), std::end(_arrMsg), id) == std::end(_arrMsg) && OnClientSendRpcData)
            OnClientSendRpcData(msg);
        return;
    }
    try {
        const int32_t id = GetMsgId(msgName.empty() ? std::string_view(msg.GetDescriptor()->name()) : msgName);
        Bytes& frame = FrameScratch();
        BuildFrame(msg, id, frame);
        // Lengths of the three pieces, not offsets; together they have to cover the whole frame.
        const uint32_t cuts[3] = {uint32_t(FrameFormat::kLengthWidth), uint32_t(FrameFormat::kIdWidth),
                                  uint32_t(frame.size() - FrameFormat::kHeaderSize)};
        // Asked for again because another thread may have disconnected since the check at the top.
        if (auto conn = Socket()) {
            // Counted before the write: an answer that comes back at once still finds it. The
            // position reports get no answer, so nothing waits for one.
            if (ExpectsAnswer(id)) sentSeq_.fetch_add(1, std::memory_order_acq_rel);
            conn->WritePieces(frame, cuts);
        }
    } catch (const std::exception& e) {
        LogSendFailure(e);
    }
}

// Sends a payload that is already serialised, in the same frame as BuildFrame makes. While
// disconnected it is dropped after a log line, as there is no message object to hand to
// OnClientSendRpcData.
void ClientHandler::SendEncoded(std::string_view msgName, std::span<const uint8_t> payload) {
    CORV_HOTFIX_HOOK(void, "__NetSocket_ClientHandler__SendEncoded_String_List_Void__Delegate", this, msgName, payload);
    if (!IsConnected()) {
        engine::LogDebug("connect error " + std::string(msgName));
        return;
    }
    const int32_t id = GetMsgId(msgName);
    // 0 means the name has no id, which GetMsgId has already logged.
    if (id == 0) return;
    try {
        Bytes& frame = FrameScratch();
        frame.resize(FrameFormat::kHeaderSize + payload.size());
        // Copied before scrambling, so the caller's bytes stay unchanged.
        std::copy(payload.begin(), payload.end(), frame.begin() + FrameFormat::kHeaderSize);
        encryptForDis(frame.data() + FrameFormat::kHeaderSize, payload.size());
        FrameFormat::PutInt32BE(frame.data(), int32_t(payload.size() + 4));
        FrameFormat::PutInt32BE(frame.data() + FrameFormat::kLengthWidth, id);
        const uint32_t cuts[3] = {uint32_t(FrameFormat::kLengthWidth), uint32_t(FrameFormat::kIdWidth),
                                  uint32_t(payload.size())};
        if (auto conn = Socket()) {
            if (ExpectsAnswer(id)) sentSeq_.fetch_add(1, std::memory_order_acq_rel);
            conn->WritePieces(frame, cuts);
        }
    } catch (const std::exception& e) {
        LogSendFailure(e);
    }
}

// Raw bytes: no header, no id and no count in sentSeq_. If encrypt is set it works on the copy,
// not on the caller's data.
void ClientHandler::Send(std::span<const uint8_t> bytes) {
    CORV_HOTFIX_HOOK(void, "__NetSocket_ClientHandler__Send_List_Void__Delegate", this, bytes);
    if (!IsConnected()) {
        engine::LogDebug("n connect error");
        return;
    }
    try {
        engine::LogDebug("msg_send_o");
        Bytes data(bytes.begin(), bytes.end());
        if (encrypt) encrypt->Encrypt(0, data);
        if (auto conn = Socket()) conn->Write(data);
    } catch (const std::exception& e) {
        LogSendFailure(e);
    }
}

void ClientHandler::SendText(std::string_view text) {
    CORV_HOTFIX_HOOK(void, "__NetSocket_ClientHandler__SendText_String_Void__Delegate", this, text);
    if (!IsConnected()) {
        engine::LogWarning("You are not connected. Request cannot be send: ");
        return;
    }
    try {
        // One byte per character of the text: its low eight bits (the text's own characters,
        // not its UTF-8 bytes).
        const std::u16string units = common::Utf16::ToUtf16(text);
        Bytes data(units.size());
        // The character U+4E2D goes out as the single byte 0x2D; one outside the 16-bit range
        // takes two units and so two bytes.
        for (size_t i = 0; i < units.size(); ++i) data[i] = uint8_t(units[i] & 0xFF);
        if (auto conn = Socket()) conn->Write(data);
    } catch (const std::exception& e) {
        LogSendFailure(e);
    }
}

void ClientHandler::SetServerTimeDiff(int64_t serverMillis) {
    CORV_HOTFIX_HOOK(void, "__NetSocket_ClientHandler__SetServerTimeDiff_Int64_Void__Delegate", this, serverMillis);
    // Server time minus local time: 5000 against 4200 gives 800, to be added to the local clock.
    // The value is static, hence shared by all connections.
    Connection::server_tm_diff_s = serverMillis - Connection::LocalMillis();
}

// -1 means there is no connection.
int32_t ClientHandler::Ping() const {
    CORV_HOTFIX_HOOK(int32_t, "__NetSocket_ClientHandler__get_Ping_Int32__Delegate", this);
    auto conn = Socket();
    return conn ? conn->serverPing() : -1;
}

void ClientHandler::revc_rpc_data(Bytes&& payload, int32_t messageId) {
    CORV_HOTFIX_HOOK(void, "__NetSocket_ClientHandler__revc_rpc_data_Byte_arr__Int32_Void__Delegate", this, payload,
                     messageId);
    // The answer counts as arrived once its handler is queued (or failed), so whoever waits
    // for it finds the handler in the queue.
    const uint64_t sent = sentSeq_.load(std::memory_order_acquire);
    auto arrived = [&] {
        // The steady clock does not jump when the system time is changed, so differences between
        // frames stay usable.
        lastFrameNs_.store(std::chrono::duration_cast<std::chrono::nanoseconds>(
                               std::chrono::steady_clock::now().time_since_epoch())
                               .count(),
                           std::memory_order_release);
        answeredSeq_.store(sent, std::memory_order_release);
    };
    try {
        decryptForDis(payload.data(), payload.size());
        auto handler = MessageHandler::Handler(payload, messageId);
        // A message without a handler is not passed on, yet it still counts as arrived below.
        if (handler && OnClientReceiveRpcData) OnClientReceiveRpcData(std::move(handler));
        arrived();
    } catch (const std::exception& e) {
        // Marked on failure too, or whoever waits would go on waiting for a frame that did come.
        // The exception then goes on to the connection that delivered the payload.
        arrived();
        engine::LogDebug(std::string("handleRPCDataError:") + e.what());
        throw;
    }
}

}  // namespace NetSocket
