#pragma once
// A loopback HTTP(S) server for the web request tests, and a pump that polls requests the
// way the frame loop does.
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include <httplib.h>

#include "engine/web/WebRequest.h"

namespace webtest {

class TestServer {
public:
    // Plain HTTP, or HTTPS when cert and key files are given.
    TestServer(const std::string& certFile = {}, const std::string& keyFile = {}) {
        if (certFile.empty())
            server_ = std::make_unique<httplib::Server>();
        else
            server_ = std::make_unique<httplib::SSLServer>(certFile.c_str(), keyFile.c_str());
        server_->new_task_queue = [] { return new httplib::ThreadPool(64); };
        // One request per connection: an idle kept-alive connection would hold Stop() for seconds.
        server_->set_keep_alive_max_count(1);
    }
    ~TestServer() { Stop(); }

    httplib::Server& server() { return *server_; }

    void Start() {
        port_ = server_->bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        // stop() before the accept loop runs would be lost, so wait for it.
        while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    void Stop() {
        if (thread_.joinable()) {
            server_->stop();
            thread_.join();
        }
    }
    int port() const { return port_; }
    std::string Url(const std::string& path, const char* scheme = "http") const {
        return std::string(scheme) + "://127.0.0.1:" + std::to_string(port_) + path;
    }

private:
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
};

// Polls as the frame loop does until done() holds or the real-time limit passes.
inline bool PumpUntil(const std::function<bool()>& done, double seconds = 30) {
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < until) {
        engine::web::PollAll();
        if (done()) return true;
        engine::web::WaitForActivity(5);
    }
    engine::web::PollAll();
    return done();
}

inline bool PumpRequest(const std::shared_ptr<engine::WebRequest>& req, double seconds = 30) {
    return PumpUntil([&] { return req->isDone(); }, seconds);
}

}  // namespace webtest
