#include "net/NetIoThread.h"

#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>

#include "engine/Log.h"

namespace NetSocket {

namespace {

struct IoThread {
    asio::io_context io;
    std::optional<asio::executor_work_guard<asio::io_context::executor_type>> work;
    std::thread thread;
    std::thread::id threadId;

    IoThread() : work(asio::make_work_guard(io)) {
        thread = std::thread([this] {
            for (;;) {
                try {
                    io.run();
                    return;
                } catch (const std::exception& e) {
                    // A completion must never take the thread down.
                    engine::LogErrorF("network I/O thread: {}", e.what());
                }
            }
        });
        threadId = thread.get_id();
    }
    ~IoThread() {
        work.reset();
        io.stop();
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
    std::lock_guard lock(g_mutex);
    if (!g_thread) g_thread = std::make_unique<IoThread>();
    return g_thread->io;
}

bool NetIoThread::IsIoThread() {
    std::lock_guard lock(g_mutex);
    return g_thread && g_thread->threadId == std::this_thread::get_id();
}

void NetIoThread::Shutdown() {
    std::unique_ptr<IoThread> t;
    {
        std::lock_guard lock(g_mutex);
        t = std::move(g_thread);
    }
    t.reset();
}

}  // namespace NetSocket
