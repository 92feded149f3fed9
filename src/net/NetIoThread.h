#pragma once
// The network's one I/O thread. Every socket completion of the game connection runs on it;
// it starts with the first use and stops at process exit (or Shutdown in tests).
namespace asio {
class io_context;
}

namespace NetSocket {

class NetIoThread {
public:
    static asio::io_context& Context();
    // True on the I/O thread itself.
    static bool IsIoThread();
    // Finishes queued work, stops and joins the thread; a later Context() starts a new one.
    static void Shutdown();
};

}  // namespace NetSocket
