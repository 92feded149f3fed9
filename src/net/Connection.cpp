/*
 * Runs one TCP link on asio: resolves and connects, reads bytes and passes on the frames cut from
 * them, and sends queued bytes in batches. Public calls handle the flag, the queue and the
 * generation number on the calling thread and post socket work to the I/O context, where Impl's
 * handlers carry it on. A connect attempt takes a new generation; handlers carry the number they
 * started with and stop once it is out of date. The send queue is shared under msgListMutex_, the
 * callbacks as a shared snapshot. Callbacks must be set before Connect or Reconnect, which copy
 * theirs at the call.
 */
#include "net/Connection.h"

#include <asio/connect.hpp>
#include <asio/error.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/write.hpp>

#include "common/TimerManager.h"
#include "engine/Log.h"
#include "hotfix/Hook.h"
#include "net/NetIoThread.h"
#include "net/ReceiveBuffer.h"

namespace {

// The name of a socket error as the log line gives it; the number when it has none here.
std::string SocketErrorName(const std::error_code& ec) {
    // Equality of error codes compares category and value, so eof, which asio keeps in a category
    // of its own, cannot be confused with a system error of the same number. connection_reset
    // needs no entry because DoRead handles it before asking for a name.
    static const std::pair<std::error_code, const char*> kNames[] = {
        {asio::error::eof, "eof"},
        {asio::error::operation_aborted, "operation_aborted"},
        {asio::error::connection_aborted, "connection_aborted"},
        {asio::error::connection_refused, "connection_refused"},
        {asio::error::timed_out, "timed_out"},
        {asio::error::network_down, "network_down"},
        {asio::error::network_unreachable, "network_unreachable"},
        {asio::error::host_unreachable, "host_unreachable"},
        {asio::error::broken_pipe, "broken_pipe"},
        {asio::error::not_connected, "not_connected"},
        {asio::error::shut_down, "shut_down"},
        {asio::error::bad_descriptor, "bad_descriptor"},
    };
    for (const auto& [code, name] : kNames)
        if (ec == code) return name;
    return std::to_string(ec.value());
}

}  // namespace

namespace NetSocket {

using asio::ip::tcp;

// Added unchanged to LocalMillis by cur_server_tm, so it must be in that clock's unit whatever the
// suffix suggests; at 0 the server time equals the local time.
std::atomic<int64_t> Connection::server_tm_diff_s{0};

// The enumerator's value is the index, so the table must keep the enum's order. Eight names cover
// 0 to 7; 8 gives "Unknown", and so does a negative value, which the cast to size_t turns into a
// huge one.
const char* NetworkErrorCodeName(eNetworkErrorCode code) {
    static constexpr const char* kNames[] = {"ConnectError", "ReceiveError",     "ReceiveDisconenctError",
                                             "ReceiveSuccessError", "SendError", "WriteError",
                                             "BlockError",   "CloseError"};
    const auto i = size_t(code);
    return i < std::size(kNames) ? kNames[i] : "Unknown";
}

// Socket state; touched only on the I/O thread.
struct Connection::Impl {
    asio::io_context& io;
    // Null while no socket is open; CloseSocket, StartReceive and StartSendHead test for that
    // before using it.
    std::unique_ptr<tcp::socket> socket;
    // Generation of the attempt that opened the socket. CloseSocket leaves it as it is, and it
    // falls behind generation_ as soon as a close or a newer connect raises that one.
    uint64_t socketGen = 0;
    std::unique_ptr<ReceiveBuffer> buffer;

    explicit Impl(asio::io_context& ctx) : io(ctx) {}

    // May be called repeatedly: the first call moves the socket out, and later ones find null and
    // return.
    void CloseSocket(Connection& c) {
        if (!socket) return;
        asio::error_code ec;
        // Shutdown can fail on a socket that never connected. The close below overwrites that
        // result in ec, so only a failed close is reported.
        socket->shutdown(tcp::socket::shutdown_both, ec);
        socket->close(ec);
        if (ec) c.HandleError(eNetworkErrorCode::CloseError, ec.message());
        // The operations still pending on the socket complete (aborted) through handlers that
        // reach the socket object: it is destroyed only after them, by a handler queued behind.
        std::shared_ptr<tcp::socket> closed(std::move(socket));
        asio::post(io, [closed] {});
    }

    // A new socket of the endpoint's family with the link's buffer sizes; throws when the
    // platform refuses it.
    static std::unique_ptr<tcp::socket> OpenSocket(asio::io_context& io, const tcp::endpoint& ep) {
        auto socket = std::make_unique<tcp::socket>(io);
        socket->open(ep.protocol());
        // The buffer sizes are set between open and connect, because TCP settles its window
        // scaling during the handshake.
        socket->set_option(asio::socket_base::receive_buffer_size(socketBufferSize));
        socket->set_option(asio::socket_base::send_buffer_size(socketBufferSize));
        return socket;
    }

    // `opened`: the socket of the first endpoint, made by the caller of the connect.
    static void StartConnect(std::shared_ptr<Connection> self, uint64_t gen, std::vector<tcp::endpoint> endpoints,
                             std::shared_ptr<tcp::socket> opened, ConnectionDelegate success,
                             ConnectionDelegate failure) {
        Impl& m = *self->impl_;
        if (self->generation_.load() != gen) return;  // superseded before it started
        m.CloseSocket(*self);
        // A new buffer for each attempt: the start of a frame left over from the previous link
        // must not be joined to the first bytes of this one.
        m.buffer = std::make_unique<ReceiveBuffer>();
        TryEndpoint(std::move(self), gen, std::move(endpoints), 0, std::move(opened), std::move(success),
                    std::move(failure));
    }

    // Tries one endpoint; when its connect fails, the completion handler calls this again with the
    // next index, so addresses are tried one after another. Only the last address's connect error
    // is reported. A socket that cannot be opened ends the attempt at once, without trying the
    // remaining addresses.
    static void TryEndpoint(std::shared_ptr<Connection> self, uint64_t gen, std::vector<tcp::endpoint> endpoints,
                            size_t index, std::shared_ptr<tcp::socket> opened, ConnectionDelegate success,
                            ConnectionDelegate failure) {
        Impl& m = *self->impl_;
        m.CloseSocket(*self);
        try {
            // Only the first endpoint comes with a ready socket; later calls pass nullptr and open
            // a new one, as a socket whose connect failed is not reused.
            m.socket = opened ? std::make_unique<tcp::socket>(std::move(*opened)) : OpenSocket(m.io, endpoints[index]);
            m.socketGen = gen;
        } catch (const std::exception& e) {
            m.socket.reset();
            self->HandleError(eNetworkErrorCode::ConnectError, std::string(" Connect Error:  ") + e.what());
            if (failure) failure();
            return;
        }
        // Copied before the call: the capture moves the vector away, and since argument order is
        // not fixed, endpoints[index] inside the call could read an emptied vector.
        const tcp::endpoint ep = endpoints[index];
        m.socket->async_connect(ep, [self, gen, endpoints = std::move(endpoints), index, success = std::move(success),
                                     failure = std::move(failure)](const asio::error_code& ec) mutable {
            Impl& m = *self->impl_;
            // An attempt that was closed or superseded ends silently, with neither success nor
            // failure called.
            if (self->generation_.load() != gen || m.socketGen != gen) return;  // an older attempt
            if (ec) {
                // With two endpoints, index 0 goes on to the second (0 + 1 < 2); a failure at
                // index 1 falls through and is reported.
                if (index + 1 < endpoints.size()) {
                    TryEndpoint(std::move(self), gen, std::move(endpoints), index + 1, nullptr, std::move(success),
                                std::move(failure));
                    return;
                }
                m.CloseSocket(*self);
                self->HandleError(eNetworkErrorCode::ConnectError, " Connect Error :" + ec.message());
                if (failure) failure();
                return;
            }
            // The flag goes up before the success callback, so that the callback can already send;
            // WritePieces refuses while it is down.
            self->SetConnectedFlag(true);
            if (success) success();
            // Reading starts only after the success callback has returned, so no frame of this
            // link arrives ahead of it. The callback may have closed the link, which StartReceive
            // checks again.
            StartReceive(self, gen);
        });
    }

    static void StartReceive(const std::shared_ptr<Connection>& self, uint64_t gen) {
        Impl& m = *self->impl_;
        if (self->generation_.load() != gen || m.socketGen != gen || !m.socket || !m.buffer) return;
        // The read below may store up to readSize bytes at WritePtr, so the room has to be there
        // before it starts.
        if (!m.buffer->CanReceive()) {
            self->MarkAsDisConnect();
            self->HandleError(eNetworkErrorCode::ReceiveError,
                              "General socket on read: no room for the next receive (a frame larger than the buffer)");
            return;
        }
        // One read is outstanding at a time: DoRead starts the next only after it has cut the
        // frames from this one, so nothing writes into the buffer while Cut works on it.
        m.socket->async_read_some(asio::buffer(m.buffer->WritePtr(), size_t(readSize)),
                                  [self, gen](const asio::error_code& ec, size_t n) { DoRead(self, gen, ec, n); });
    }

    static void DoRead(const std::shared_ptr<Connection>& self, uint64_t gen, const asio::error_code& ec, size_t n) {
        Impl& m = *self->impl_;
        if (self->generation_.load() != gen || m.socketGen != gen) return;
        if (!self->isConnected()) return;
        // This is how a pending read ends when our own side closes the socket, so it is not
        // reported as a loss.
        if (ec == asio::error::operation_aborted) return;
        // End of stream means that the peer has closed its side. The socket is closed before the
        // owner is told; the close that MarkAsDisConnect posts then finds nothing left to do.
        if (ec == asio::error::eof || (!ec && n == 0)) {
            m.CloseSocket(*self);
            self->MarkAsDisConnect();
            self->HandleError(eNetworkErrorCode::ReceiveDisconenctError, "Receive 0 Bytes");
            return;
        }
        if (ec == asio::error::connection_reset) {
            // A reset ends the link at once rather than leaving it dead until the next send.
            m.CloseSocket(*self);
            self->MarkAsDisConnect();
            self->HandleError(eNetworkErrorCode::ReceiveError,
                              "Error reading msg from socket: " + ec.message() + " ,, connection_reset ,, ");
            return;
        }
        // Other errors leave the closing to the handler that MarkAsDisConnect posts.
        if (ec) {
            self->MarkAsDisConnect();
            self->HandleError(eNetworkErrorCode::ReceiveError,
                              "Error reading msg from socket: " + ec.message() + " ,, " + SocketErrorName(ec) + " ,, ");
            return;
        }
        // One snapshot serves all frames of this read. It keeps the callbacks alive even if
        // SetCallbacks or Dispose replaces them meanwhile.
        const auto callbacks = self->LoadCallbacks();
        ReceiveBuffer::CutResult result;
        try {
            // The frame callback runs inside Cut on the I/O thread, so a slow one delays further
            // reads and writes. An exception that leaves Cut gives up the link below.
            result = m.buffer->Cut(n, [&](std::vector<uint8_t>&& payload, int32_t id) {
                if (callbacks && callbacks->OnRpcDataReceive) callbacks->OnRpcDataReceive(std::move(payload), id);
            });
        } catch (const std::exception& e) {
            self->MarkAsDisConnect();
            self->HandleError(eNetworkErrorCode::ReceiveError, std::string("General socket on read: ") + e.what());
            return;
        }
        if (result != ReceiveBuffer::CutResult::Ok) {
            self->MarkAsDisConnect();
            self->HandleError(eNetworkErrorCode::ReceiveError, "General socket on read: " + m.buffer->error());
            return;
        }
        // A frame callback may have closed the link, so the flag is read again before the next
        // receive.
        if (self->isConnected()) StartReceive(self, gen);
    }

    // The whole queue goes out in one write: the batch takes the queued bytes and leaves the
    // queue its own emptied buffers.
    static void StartSendHead(const std::shared_ptr<Connection>& self, uint64_t gen) {
        Impl& m = *self->impl_;
        std::unique_ptr<SendBatch> batch;
        {
            std::lock_guard lock(self->msgListMutex_);
            if (self->generation_.load() != gen) return;  // the queue was cleared; its owner reset sending_
            // The emptiness test and the reset of sending_ share one lock with WritePieces. A
            // message is therefore either seen here or finds sending_ false and posts a new start;
            // none is left waiting.
            if (!m.socket || m.socketGen != gen || self->msgList_.cuts.empty()) {
                self->sending_ = false;
                return;
            }
            if (self->spareBatches_.empty()) {
                batch = std::make_unique<SendBatch>();
            } else {
                batch = std::move(self->spareBatches_.back());
                self->spareBatches_.pop_back();
            }
            // Swapping costs the same for any size and lets callers keep queuing during the write.
            // Cuts {4, 4, 50} with their 58 bytes move to the batch, and the queue takes the
            // batch's empty vectors, which Recycle cleared.
            std::swap(batch->bytes, self->msgList_.bytes);
            std::swap(batch->cuts, self->msgList_.cuts);
        }
        WriteBatch(self, gen, std::move(batch));
    }

    // Runs on the I/O thread with an open socket and sending_ set. Only one batch may be in
    // flight, since overlapping async_write calls on a socket could mix their bytes.
    static void WriteBatch(const std::shared_ptr<Connection>& self, uint64_t gen, std::unique_ptr<SendBatch> batch) {
        // async_write completes partial writes itself: the whole batch in order, or an error.
        // The handler owns the batch until the completion.
        const SendBatch* sending = batch.get();
        // The buffer refers to the batch on the heap, whose address stays the same when the owning
        // pointer moves into the handler.
        asio::async_write(*self->impl_->socket, asio::buffer(sending->bytes),
                          [self, gen, batch = std::move(batch)](const asio::error_code& ec, size_t) mutable {
                              DoWrite(self, gen, std::move(batch), ec);
                          });
    }

    static void DoWrite(const std::shared_ptr<Connection>& self, uint64_t gen, std::unique_ptr<SendBatch> sent,
                        const asio::error_code& ec) {
        // The paths here that drop the flag or raise the generation also clear the queue and
        // sending_. Only the batch has to be given back; touching sending_ could disturb a newer
        // link.
        if (!self->isConnected() || self->generation_.load() != gen) {
            self->Recycle(std::move(sent));
            return;
        }
        if (!ec) {
            const auto callbacks = self->LoadCallbacks();
            if (callbacks && callbacks->OnDataWrite) {
                size_t at = 0;
                // Reports each queued piece separately although they went out together: cuts {4,
                // 4, 50} give spans at offsets 0, 4 and 8.
                for (uint32_t len : sent->cuts) {
                    callbacks->OnDataWrite(std::span<const uint8_t>(sent->bytes.data() + at, len));
                    at += len;
                }
            }
            // Returned first, so that StartSendHead can take the same batch again. sending_ stays
            // true until that call finds the queue empty.
            self->Recycle(std::move(sent));
            StartSendHead(self, gen);
            return;
        }
        if (ec == asio::error::would_block || ec == asio::error::in_progress) {
            if (self->impl_->socket && self->impl_->socketGen == gen) {
                WriteBatch(self, gen, std::move(sent));
                return;
            }
            self->Recycle(std::move(sent));
            return;
        }
        self->Recycle(std::move(sent));
        // Messages queued during the failed write are dropped too, because this clears the queue.
        self->MarkAsDisConnect();
        self->HandleError(eNetworkErrorCode::WriteError, " DoWrite:" + ec.message());
    }
};

void Connection::Recycle(std::unique_ptr<SendBatch> batch) {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Connection__Recycle_Object_Void__Delegate", this, batch);
    // A burst far above the usual leaves its memory to the allocator rather than to the link.
    constexpr size_t kKeepBytes = size_t(1) << 20;
    constexpr size_t kKeepBatches = 4;
    batch->Clear();
    // The batch is already empty here, so shrinking can release its whole memory. The limit is
    // 1,048,576 bytes of capacity, not of the last content.
    if (batch->bytes.capacity() > kKeepBytes) {
        batch->bytes.shrink_to_fit();
        batch->cuts.shrink_to_fit();
    }
    std::lock_guard lock(msgListMutex_);
    // A batch beyond the fourth spare is destroyed when this function returns.
    if (spareBatches_.size() < kKeepBatches) spareBatches_.push_back(std::move(batch));
}

Connection::Connection() : impl_(std::make_unique<Impl>(NetIoThread::Context())) {}

// Defined here because Impl is a complete type only in this file. Pending handlers hold a
// shared_ptr to the connection, so this cannot run while one is outstanding.
Connection::~Connection() = default;

// The posting methods call shared_from_this, which needs an object already owned by a shared_ptr.
std::shared_ptr<Connection> Connection::Create() {
    CORV_HOTFIX_HOOK(std::shared_ptr<Connection>, "__NetSocket_Connection__Create_Connection__Delegate", nullptr);
    return std::shared_ptr<Connection>(new Connection());
}

void Connection::SetCallbacks(Callbacks callbacks) {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Connection__SetCallbacks_Callbacks_Void__Delegate", this, callbacks);
    // The set is replaced as a whole and not modified afterwards, so a thread holding the old
    // snapshot goes on with a consistent set.
    auto p = std::make_shared<const Callbacks>(std::move(callbacks));
    std::lock_guard lock(callbacksMutex_);
    callbacks_ = std::move(p);
}

// Null before SetCallbacks and after Dispose, so callers test the result. The lock ends with this
// call; callbacks run without it and may call back into the connection.
std::shared_ptr<const Connection::Callbacks> Connection::LoadCallbacks() const {
    CORV_HOTFIX_HOOK(std::shared_ptr<const Connection::Callbacks>,
                     "__NetSocket_Connection__LoadCallbacks_Callbacks__Delegate", this);
    std::lock_guard lock(callbacksMutex_);
    return callbacks_;
}

// Resolving blocks the calling thread. A failure to resolve or to open the first socket is
// reported on that thread before this returns, while connect failures are reported on the I/O
// thread.
void Connection::BeginConnectTcp(const std::string& host, int port, ConnectionDelegate success,
                                 ConnectionDelegate failure) {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Connection__BeginConnectTcp_String_Int32_Action_Action_Void__Delegate", this,
                     host, port, success, failure);
    // Raised before the queue is cleared, so that a send start of the older attempt finds its
    // number out of date and leaves the queue alone.
    const uint64_t gen = ++generation_;
    ClearQueue();
    std::vector<tcp::endpoint> endpoints;
    std::unique_ptr<tcp::socket> opened;
    try {
        tcp::resolver resolver(impl_->io);
        const auto results = resolver.resolve(host, std::to_string(port));
        // The first address decides the family; only addresses of that family are tried.
        for (const auto& r : results) {
            const tcp::endpoint ep = r.endpoint();
            // If the results are IPv6, IPv4, IPv6, the first and third are kept.
            if (endpoints.empty() || ep.protocol() == endpoints.front().protocol()) endpoints.push_back(ep);
        }
        if (endpoints.empty()) throw std::runtime_error("host " + host + " resolves to no address");
        // Made here, so that a refused socket fails the start on the caller's thread; the I/O
        // thread only connects it.
        opened = Impl::OpenSocket(impl_->io, endpoints.front());
    } catch (const std::exception& e) {
        HandleError(eNetworkErrorCode::ConnectError, std::string(" Connect Error:  ") + e.what());
        if (failure) failure();
        return;
    }
    asio::post(impl_->io, [self = shared_from_this(), gen, endpoints = std::move(endpoints),
                           opened = std::shared_ptr<tcp::socket>(std::move(opened)), success = std::move(success),
                           failure = std::move(failure)]() mutable {
        Impl::StartConnect(std::move(self), gen, std::move(endpoints), std::move(opened), std::move(success),
                           std::move(failure));
    });
}

void Connection::Connect(const std::string& host, int port) {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Connection__Connect_String_Int32_Void__Delegate", this, host, port);
    const auto cb = LoadCallbacks();
    BeginConnectTcp(host, port, cb ? cb->OnConnect : nullptr, cb ? cb->OnConnectFailed : nullptr);
}

// Takes the same path as Connect and differs only in the pair of callbacks told about the outcome.
// Either may be empty and is tested before use.
void Connection::Reconnect(const std::string& host, int port) {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Connection__Reconnect_String_Int32_Void__Delegate", this, host, port);
    const auto cb = LoadCallbacks();
    BeginConnectTcp(host, port, cb ? cb->OnReConnect : nullptr, cb ? cb->OnReconnectFailed : nullptr);
}

void Connection::Write(std::span<const uint8_t> buffer) {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Connection__Write_List_Void__Delegate", this, buffer);
    // A single cut spans the whole buffer, so OnDataWrite reports it as one piece.
    const uint32_t size = uint32_t(buffer.size());
    WritePieces(buffer, std::span<const uint32_t>(&size, 1));
}

// Copies bytes and cuts into the queue under one lock, so the caller may reuse its memory on
// return and the pieces of one call stay together when several threads send.
void Connection::WritePieces(std::span<const uint8_t> buffer, std::span<const uint32_t> cuts) {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Connection__WritePieces_List_List_Void__Delegate", this, buffer, cuts);
    if (!isConnected()) {
        // A send that cannot start gives the link up as every other failure does: the owner
        // hears of the loss before the error.
        MarkAsDisConnect();
        HandleError(eNetworkErrorCode::WriteError, "Write exMsg on connection: the connection is not open");
        return;
    }
    // DoWrite finds each piece by adding up the cuts, so a wrong sum would shift the pieces of
    // later messages or run past the end. Cuts {4, 4, 50} need exactly 58 bytes.
    size_t total = 0;
    for (uint32_t len : cuts) total += len;
    if (total != buffer.size()) {
        HandleError(eNetworkErrorCode::WriteError, "Write exMsg on connection: pieces of " + std::to_string(total) +
                                                       " bytes for a buffer of " + std::to_string(buffer.size()));
        return;
    }
    bool start = false;
    const uint64_t gen = generation_.load();
    {
        std::lock_guard lock(msgListMutex_);
        msgList_.bytes.insert(msgList_.bytes.end(), buffer.begin(), buffer.end());
        msgList_.cuts.insert(msgList_.cuts.end(), cuts.begin(), cuts.end());
        // Only the call that finds no send running posts a start; bytes added meanwhile go out
        // with the batch that follows the current write.
        start = !sending_;
        sending_ = true;
    }
    if (start) {
        asio::post(impl_->io, [self = shared_from_this(), gen] { Impl::StartSendHead(self, gen); });
    }
}

// Counts pieces still waiting, not bytes; a batch already handed to the socket is not included.
size_t Connection::QueuedBuffers() const {
    CORV_HOTFIX_HOOK(size_t, "__NetSocket_Connection__QueuedBuffers_Int32__Delegate", this);
    std::lock_guard lock(msgListMutex_);
    return msgList_.cuts.size();
}

void Connection::ClearQueue() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Connection__ClearQueue_Void__Delegate", this);
    std::lock_guard lock(msgListMutex_);
    msgList_.Clear();
    sending_ = false;  // a send still in flight belongs to an abandoned generation
}

// The number protects a newer socket: a close posted for generation 3 does nothing once the
// attempt of generation 5 has set socketGen to 5.
void Connection::PostCloseSocket(uint64_t gen) {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Connection__PostCloseSocket_UInt64_Void__Delegate", this, gen);
    asio::post(impl_->io, [self = shared_from_this(), gen] {
        if (self->impl_->socketGen == gen) self->impl_->CloseSocket(*self);
    });
}

void Connection::Close() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Connection__Close_Void__Delegate", this);
    ClearQueue();
    // Read before the increment, because the socket carries the number of its own attempt and the
    // raised one would not match it.
    const uint64_t gen = generation_.load();
    ++generation_;  // completions of the closed socket are ignored from now on
    PostCloseSocket(gen);
}

// For a close wanted by our own side: unlike MarkAsDisConnect, it does not call OnDisconnect
// itself.
void Connection::ClientClose() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Connection__ClientClose_Void__Delegate", this);
    SetConnectedFlag(false);
    Close();
}

// Gives up the link after a failure, on the thread that found it: the caller's for a refused
// write, the I/O thread for socket errors. The generation is not raised here. OnDisconnect comes
// last, with the flag down, the queue empty and the close posted. It is called on every use, even
// if the link was already down.
void Connection::MarkAsDisConnect() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Connection__MarkAsDisConnect_Void__Delegate", this);
    SetConnectedFlag(false);
    ClearQueue();
    // The link is given up: close the socket so the peer sees it too.
    PostCloseSocket(generation_.load());
    const auto cb = LoadCallbacks();
    if (cb && cb->OnDisconnect) cb->OnDisconnect();
}

void Connection::Dispose() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Connection__Dispose_Void__Delegate", this);
    SetConnectedFlag(false);
    ++generation_;
    ClearQueue();
    // Closes whatever socket is there, with no generation compared. The buffer goes on the I/O
    // thread as well, where StartReceive tests it for null.
    asio::post(impl_->io, [self = shared_from_this()] {
        self->impl_->CloseSocket(*self);
        self->impl_->buffer.reset();
    });
    std::lock_guard lock(callbacksMutex_);
    callbacks_.reset();
}

// Only reports; it changes no state. Callers that give up the link call MarkAsDisConnect first,
// and without an OnError callback the text is dropped.
void Connection::HandleError(eNetworkErrorCode code, const std::string& text) {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Connection__HandleError_Object_String_Void__Delegate", this, code, text);
    const auto cb = LoadCallbacks();
    if (cb && cb->OnError) cb->OnError(code, text);
}

int64_t Connection::LocalMillis() {
    CORV_HOTFIX_HOOK(int64_t, "__NetSocket_Connection__LocalMillis_Int64__Delegate", nullptr);
    return TimerManager::getTime();
}

// The difference is server minus local: with 10000 on the local clock and a difference of 1500
// this gives 11500.
int64_t Connection::cur_server_tm() {
    CORV_HOTFIX_HOOK(int64_t, "__NetSocket_Connection__get_cur_server_tm_Int64__Delegate", nullptr);
    return LocalMillis() + server_tm_diff_s.load();
}

}  // namespace NetSocket
