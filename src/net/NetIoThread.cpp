#include "net/NetIoThread.h"

#include <cstdlib>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>

#include "engine/Log.h"
#include "hotfix/Hook.h"

namespace NetSocket {

namespace {

// How long Shutdown lets queued work (socket closes of disposed connections, their aborted
// reads) finish before it stops the thread regardless.
constexpr auto kDrainLimit = std::chrono::seconds(2);

struct IoThread {
    asio::io_context io;
    std::optional<asio::executor_work_guard<asio::io_context::executor_type>> work;
    std::thread thread;
    std::thread::id threadId;
    std::mutex doneMutex;
    std::condition_variable doneCv;
    bool done = false;

    IoThread() : work(asio::make_work_guard(io)) {
        thread = std::thread([this] {
            for (;;) {
                try {
                    io.run();
                    break;
                } catch (const std::exception& e) {
                    // A completion must never take the thread down.
                    engine::LogErrorF("network I/O thread: {}", e.what());
                }
            }
            std::lock_guard lock(doneMutex);
            done = true;
            doneCv.notify_all();
        });
        threadId = thread.get_id();
    }
    ~IoThread() {
        // Without the guard run() returns once the queued work is done. A connection that
        // was not disposed keeps a receive pending: stop then, its handlers are dropped.
        work.reset();
        {
            std::unique_lock lock(doneMutex);
            if (!doneCv.wait_for(lock, kDrainLimit, [this] { return done; })) {
                lock.unlock();
                io.stop();
            }
        }
        if (thread.joinable()) thread.join();
    }
};

std::mutex g_mutex;
std::unique_ptr<IoThread> g_thread;

struct ExitStopper {
    ~ExitStopper() { NetIoThread::Shutdown(); }
} g_exitStopper;

}  // namespace

asio::io_context& NetIoThread::Context() {
    CORV_HOTFIX_HOOK(asio::io_context&, "__NetSocket_NetIoThread__Context_Object__Delegate", nullptr);
    std::lock_guard lock(g_mutex);
    if (!g_thread) {
        // The thread stops before the exit handlers destroy what was made before it (what it
        // reads), not only after every static of this library is gone.
        static const bool stopAtExit = std::atexit([] { NetIoThread::Shutdown(); }) == 0;
        (void)stopAtExit;
        g_thread = std::make_unique<IoThread>();
    }
    return g_thread->io;
}

bool NetIoThread::IsIoThread() {
    CORV_HOTFIX_HOOK(bool, "__NetSocket_NetIoThread__IsIoThread_Boolean__Delegate", nullptr);
    std::lock_guard lock(g_mutex);
    return g_thread && g_thread->threadId == std::this_thread::get_id();
}

void NetIoThread::Shutdown() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_NetIoThread__Shutdown_Void__Delegate", nullptr);
    std::unique_ptr<IoThread> t;
    {
        std::lock_guard lock(g_mutex);
        t = std::move(g_thread);
    }
    t.reset();
}

}  // namespace NetSocket
