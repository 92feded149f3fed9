#pragma once
// The network's one I/O thread. Every socket completion of the game connection runs on it;
// it starts with the first use and stops at Shutdown (the client calls it before it exits, so
// no completion runs while the process tears down) or, failing that, at process exit.
namespace asio {
class io_context;
}

namespace NetSocket {

class NetIoThread {
public:
    static asio::io_context& Context();
    // True on the I/O thread itself.
    static bool IsIoThread();
    // Lets queued work finish (for at most two seconds: a connection still open keeps work
    // pending), then stops and joins the thread; a later Context() starts a new one.
    // Dispose every connection first: a socket must not outlive its thread's context.
    // Not from the I/O thread itself.
    static void Shutdown();
};

}  // namespace NetSocket
