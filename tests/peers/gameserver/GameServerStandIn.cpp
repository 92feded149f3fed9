/*
 * Runs a TCP server on the loopback address in a thread of its own, cuts the incoming stream into
 * frames, records them and hands them to the script registered for their id. The sockets and send
 * queues belong to that thread, so the send, close and refuse calls post their work to it. The
 * recorded frames, counters and scripts are shared with the calling threads under one mutex, and
 * the wait calls sleep on a condition variable that accepts, frames and disconnects signal.
 * Answers go to the newest connection, whichever connection the frame came from.
 */
#include "peers/gameserver/GameServerStandIn.h"

#include <fcntl.h>

#include <condition_variable>
#include <deque>
#include <optional>
#include <array>
#include <mutex>
#include <thread>

#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/read.hpp>
#include <asio/write.hpp>
#include <google/protobuf/message.h>

#include "net/FrameFormat.h"

namespace peers {

using asio::ip::tcp;
namespace FF = NetSocket::FrameFormat;

// One accepted connection. The pending read and write handlers hold it by shared pointer, so its
// buffers outlive the operations that use them.
struct Session : std::enable_shared_from_this<Session> {
    explicit Session(tcp::socket s) : socket(std::move(s)) {}
    tcp::socket socket;
    // Received bytes not yet cut into whole frames; a frame split over several reads waits here
    // for its rest.
    std::vector<uint8_t> buffer;
    std::array<uint8_t, 65536> chunk{};
    // Bytes waiting to go out; `alone` chunks are written by themselves (split sends).
    struct Chunk {
        std::vector<uint8_t> bytes;
        bool alone = false;
    };
    std::deque<Chunk> outgoing;
    std::vector<uint8_t> writing;  // the write in flight
    // True while a write is in flight. It keeps writes from overlapping and keeps the writing
    // buffer unchanged until asio is done with it.
    bool busy = false;
    // True while a flush is waiting in the io queue, so a burst of sends posts one flush and not
    // one per frame.
    bool flushPosted = false;
    bool closed = false;
};

struct GameServerStandIn::Impl : std::enable_shared_from_this<Impl> {
    asio::io_context io;
    // Keeps io.run() from returning while no operation is pending; the destructor drops it to let
    // the thread end.
    std::optional<asio::executor_work_guard<asio::io_context::executor_type>> work{asio::make_work_guard(io)};
    std::optional<tcp::acceptor> acceptor;
    uint16_t port = 0;
    std::thread thread;

    // Guards received, raw, accepted, scripts and clientOpen. It is not recursive, so scripts and
    // wait predicates must not run into a second lock of it on the same thread.
    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    std::vector<Frame> received;
    std::vector<uint8_t> raw;
    size_t accepted = 0;
    std::map<int32_t, Script> scripts;
    PeerFaults faults;
    std::shared_ptr<Session> newest;  // server thread only
    // Weak, so a finished connection is freed once its handlers are gone; the destructor uses the
    // list to close those still alive.
    std::vector<std::weak_ptr<Session>> sessions;
    bool stopping = false;
    bool clientOpen = false;
    GameServerStandIn* owner = nullptr;

    void Listen(uint16_t p) {
        acceptor.emplace(io);
        tcp::endpoint ep(asio::ip::make_address("127.0.0.1"), p);
        acceptor->open(ep.protocol());
        // Not inherited by a client the test starts: a copy held open there would still take
        // connections after Refuse closes ours.
        ::fcntl(acceptor->native_handle(), F_SETFD, FD_CLOEXEC);
        acceptor->set_option(asio::socket_base::reuse_address(true));
        acceptor->bind(ep);
        acceptor->listen();
        // With port 0 the system picks a free port, which is read back here. Keeping it lets
        // Refuse(false) listen again on the same number.
        port = acceptor->local_endpoint().port();
        Accept();
    }

    void Accept() {
        acceptor->async_accept([self = shared_from_this()](const asio::error_code& ec, tcp::socket s) {
            // Closing the acceptor completes the pending accept with an error, which ends the
            // chain here.
            if (ec || self->stopping) return;
            auto session = std::make_shared<Session>(std::move(s));
            self->newest = session;
            self->sessions.push_back(session);
            {
                std::lock_guard lock(self->mutex);
                ++self->accepted;
                self->clientOpen = true;
            }
            self->changed.notify_all();
            self->Read(session);
            // Refuse may have closed or dropped the acceptor between the accept's completion and
            // this handler, so it is checked before the next accept.
            if (self->acceptor && self->acceptor->is_open()) self->Accept();
        });
    }

    void Read(const std::shared_ptr<Session>& s) {
        s->socket.async_read_some(asio::buffer(s->chunk), [self = shared_from_this(), s](const asio::error_code& ec,
                                                                                        size_t n) {
            if (ec) {
                self->Gone(s);
                return;
            }
            s->buffer.insert(s->buffer.end(), s->chunk.begin(), s->chunk.begin() + long(n));
            {
                std::lock_guard lock(self->mutex);
                // Kept as it came off the wire, before any cutting or unscrambling.
                self->raw.insert(self->raw.end(), s->chunk.begin(), s->chunk.begin() + long(n));
            }
            // Cutting comes before the next read is started, so one read per connection is
            // outstanding and its frames are handled in arrival order.
            self->Cut(s);
            self->Read(s);
        });
    }

    void Gone(const std::shared_ptr<Session>& s) {
        s->closed = true;
        // The end of an older connection must not mark the newer one as gone.
        if (s == newest) {
            {
                std::lock_guard lock(mutex);
                clientOpen = false;
            }
            changed.notify_all();
        }
    }

    // Takes each complete frame off the front of the buffer. The length field counts the id and
    // the payload but not itself, so a 5-byte payload has length 5 + kIdWidth and the frame spans
    // kLengthWidth more. An incomplete tail stays for the next read.
    void Cut(const std::shared_ptr<Session>& s) {
        size_t at = 0;
        while (s->buffer.size() - at >= FF::kHeaderSize) {
            const int32_t len = FF::GetInt32BE(s->buffer.data() + at);
            // Also catches negative lengths, which the cast to size_t below would turn into huge
            // ones. The read started after this return fails on the closed socket and ends in
            // Gone.
            if (len < FF::kIdWidth) {  // a broken client: drop it
                s->socket.close();
                return;
            }
            if (s->buffer.size() - at - FF::kLengthWidth < size_t(len)) break;
            Frame f;
            f.id = FF::GetInt32BE(s->buffer.data() + at + FF::kLengthWidth);
            f.payload.assign(s->buffer.begin() + long(at + FF::kHeaderSize),
                             s->buffer.begin() + long(at + FF::kLengthWidth + size_t(len)));
            FF::Unscramble(f.payload.data(), f.payload.size());
            at += FF::kLengthWidth + size_t(len);
            Script script;
            {
                // The script is copied out and the lock released before it runs, because a script
                // may itself call OnFrame, ScriptOf or Received, which take the same mutex.
                std::lock_guard lock(mutex);
                received.push_back(f);
                if (auto it = scripts.find(f.id); it != scripts.end()) script = it->second;
            }
            // Waiters wake before the script has run, so a WaitForFrames that returns does not
            // mean the answer has been sent. Frames that meet a fault are counted as well.
            changed.notify_all();
            // A frame's fault (its path is the message id): reset ends the link, 500 refuses it
            // with the error notice, every other kind leaves the frame unanswered.
            if (auto fault = faults.Next(std::to_string(f.id))) {
                // The reset is only posted, so frames already in this buffer are still handled
                // before the link closes.
                if (*fault == FaultKind::Reset) owner->ResetClient();
                if (*fault == FaultKind::ServerError) owner->SendError(kBusyCode);
                script = nullptr;
            }
            if (script) script(*owner, f);
        }
        s->buffer.erase(s->buffer.begin(), s->buffer.begin() + long(at));
    }

    // Everything queued while handling one read goes out in one write, so an answer of
    // several frames reaches the client in one burst, however the machine schedules us.
    void Queue(std::vector<uint8_t> bytes, bool alone = false) {
        asio::post(io, [self = shared_from_this(), bytes = std::move(bytes), alone]() mutable {
            auto s = self->newest;
            if (!s || s->closed) return;
            s->outgoing.push_back({std::move(bytes), alone});
            if (!s->busy && !s->flushPosted) {
                s->flushPosted = true;
                // Posting the flush puts it behind the sends already waiting. If a script sends
                // three frames, the first one's handler posts the flush, the other two are
                // appended, and the flush then writes all three together.
                asio::post(self->io, [self, s] {
                    s->flushPosted = false;
                    self->WriteNext(s);
                });
            }
        });
    }

    // Writes either one alone chunk or the run of ordinary chunks up to the next alone one. A
    // queue of A, B, x (alone), C leaves as three writes: AB, x, C. Each completion calls this
    // again until the queue is empty.
    void WriteNext(const std::shared_ptr<Session>& s) {
        if (s->busy || s->outgoing.empty() || s->closed) return;
        s->writing.clear();
        if (s->outgoing.front().alone) {
            s->writing = std::move(s->outgoing.front().bytes);
            s->outgoing.pop_front();
        } else {
            while (!s->outgoing.empty() && !s->outgoing.front().alone) {
                auto& b = s->outgoing.front().bytes;
                s->writing.insert(s->writing.end(), b.begin(), b.end());
                s->outgoing.pop_front();
            }
        }
        s->busy = true;
        asio::async_write(s->socket, asio::buffer(s->writing),
                          [self = shared_from_this(), s](const asio::error_code& ec, size_t) {
                              s->busy = false;
                              if (ec) return;
                              self->WriteNext(s);
                          });
    }

    template <class Pred>
    bool WaitFor(Pred pred, std::chrono::milliseconds timeout) const {
        // The predicate runs with the mutex held, so it must read the fields directly; calling
        // ReceivedCount there would deadlock. The result is false if it still does not hold at the
        // timeout.
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, timeout, pred);
    }
};

GameServerStandIn::GameServerStandIn(uint16_t port) : impl_(std::make_shared<Impl>()) {
    impl_->owner = this;
    // Listening starts before the thread does, so port() is valid once the constructor returns and
    // a failed bind throws with no thread to join. It cannot move into Impl's constructor, since
    // shared_from_this needs the owning pointer to exist.
    impl_->Listen(port);
    impl_->thread = std::thread([impl = impl_] { impl->io.run(); });
}

GameServerStandIn::~GameServerStandIn() {
    // Close everything and let the pending operations finish, so nothing is left queued.
    asio::post(impl_->io, [impl = impl_] {
        impl->stopping = true;
        asio::error_code ec;
        if (impl->acceptor) impl->acceptor->close(ec);
        for (auto& w : impl->sessions)
            if (auto s = w.lock()) s->socket.close(ec);
        impl->newest.reset();
        std::lock_guard lock(impl->mutex);
        impl->scripts.clear();
    });
    impl_->work.reset();
    impl_->thread.join();
}

PeerFaults& GameServerStandIn::faults() { return impl_->faults; }

uint16_t GameServerStandIn::port() const { return impl_->port; }

StandInClock& GameServerStandIn::clock() const { return *clock_; }

int64_t GameServerStandIn::NowMs() const { return clock_->NowMs(); }

SessionClock GameServerStandIn::Clock() const { return ClockOf(clock_); }

void GameServerStandIn::OnFrame(int32_t id, Script script) {
    std::lock_guard lock(impl_->mutex);
    // One script per id: a later registration replaces the earlier one. To extend an answer, fetch
    // the old script with ScriptOf first and call it from the new one.
    impl_->scripts[id] = std::move(script);
}

GameServerStandIn::Script GameServerStandIn::ScriptOf(int32_t id) const {
    std::lock_guard lock(impl_->mutex);
    const auto it = impl_->scripts.find(id);
    return it == impl_->scripts.end() ? Script{} : it->second;
}

std::vector<uint8_t> GameServerStandIn::EncodeFrame(int32_t id, std::vector<uint8_t> payload) {
    // Scrambles in place on its own copy of the payload; the length and id go out unscrambled.
    FF::Scramble(payload.data(), payload.size());
    std::vector<uint8_t> out(FF::kHeaderSize + payload.size());
    FF::PutInt32BE(out.data(), int32_t(payload.size() + FF::kIdWidth));
    FF::PutInt32BE(out.data() + FF::kLengthWidth, id);
    std::copy(payload.begin(), payload.end(), out.begin() + FF::kHeaderSize);
    return out;
}

void GameServerStandIn::SendMessage(int32_t id, const google::protobuf::Message& msg) {
    const std::string bytes = msg.SerializeAsString();
    SendFrame(id, std::vector<uint8_t>(bytes.begin(), bytes.end()));
}

void GameServerStandIn::SendFrame(int32_t id, std::vector<uint8_t> payload) {
    impl_->Queue(EncodeFrame(id, std::move(payload)));
}

void GameServerStandIn::SendError(int32_t code) {
    // Field 1 (Code), a varint of the code as a 64-bit value.
    std::vector<uint8_t> payload{0x08};
    // Seven bits per byte, lowest first, with the high bit set on all but the last. Code 300 gives
    // AC 02, so the payload is 08 AC 02. Zero still writes one byte, and a negative code is
    // sign-extended and takes ten.
    for (uint64_t v = uint64_t(int64_t(code));; v >>= 7) {
        if (v < 0x80) {
            payload.push_back(uint8_t(v));
            break;
        }
        payload.push_back(uint8_t(v | 0x80));
    }
    SendFrame(kErrorNotice, std::move(payload));
}

void GameServerStandIn::SendRaw(std::vector<uint8_t> bytes, bool oneByteAtATime) {
    if (!oneByteAtATime) {
        impl_->Queue(std::move(bytes));
        return;
    }
    for (uint8_t b : bytes) impl_->Queue({b}, true);
}

void GameServerStandIn::CloseClient() {
    asio::post(impl_->io, [impl = impl_] {
        if (!impl->newest) return;
        asio::error_code ec;
        impl->newest->socket.shutdown(tcp::socket::shutdown_both, ec);
        impl->newest->socket.close(ec);
    });
}

// The pending read then fails and Gone clears clientOpen, which is what WaitForClientGone waits
// for.
void GameServerStandIn::ResetClient() {
    asio::post(impl_->io, [impl = impl_] {
        if (!impl->newest) return;
        asio::error_code ec;
        // Linger 0: closing sends a reset instead of an orderly end.
        impl->newest->socket.set_option(asio::socket_base::linger(true, 0), ec);
        impl->newest->socket.close(ec);
    });
}

// Blocks until the server thread has made the change, so a connection attempt after the return
// sees it. Calling it from a script would wait on its own thread for ever. Repeating the same
// value changes nothing, and open connections are left alone.
void GameServerStandIn::Refuse(bool refuse) {
    std::mutex done;
    std::condition_variable cv;
    bool finished = false;
    asio::post(impl_->io, [&, impl = impl_] {
        if (refuse) {
            if (impl->acceptor) impl->acceptor->close();
            impl->acceptor.reset();
        } else if (!impl->acceptor) {
            impl->Listen(impl->port);
        }
        // Notifying under the lock keeps the caller from returning, and destroying these locals,
        // before notify_all is done.
        std::lock_guard lock(done);
        finished = true;
        cv.notify_all();
    });
    std::unique_lock lock(done);
    cv.wait(lock, [&] { return finished; });
}

std::vector<GameServerStandIn::Frame> GameServerStandIn::Received() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->received;
}

std::vector<uint8_t> GameServerStandIn::RawReceived() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->raw;
}

size_t GameServerStandIn::ReceivedCount() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->received.size();
}

size_t GameServerStandIn::Accepted() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->accepted;
}

// WaitForFrames counts from here again, while the accept count goes on. A half-received frame
// stays in its connection's buffer and is recorded when it completes.
void GameServerStandIn::ClearReceived() {
    std::lock_guard lock(impl_->mutex);
    impl_->received.clear();
    impl_->raw.clear();
}

bool GameServerStandIn::WaitForFrames(size_t n, std::chrono::milliseconds timeout) const {
    return impl_->WaitFor([&] { return impl_->received.size() >= n; }, timeout);
}

bool GameServerStandIn::WaitForAccepts(size_t n, std::chrono::milliseconds timeout) const {
    return impl_->WaitFor([&] { return impl_->accepted >= n; }, timeout);
}

// Returns true at once if no client has connected yet, as clientOpen starts false; wait for the
// accept first.
bool GameServerStandIn::WaitForClientGone(std::chrono::milliseconds timeout) const {
    return impl_->WaitFor([&] { return !impl_->clientOpen; }, timeout);
}

}  // namespace peers
