// Fuzz target: any bytes as the raw answer of an HTTP server (status line, headers, body). A
// loopback listener sends them to a real web request of the engine, which is polled as the
// frame loop polls it; the finished request is then read as its callers read it: status,
// headers, text, the body as an image and as a bundle. Redirects are off so that no answer
// leads the request off the loopback.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

#include "engine/Log.h"
#include "engine/asset/Texture2D.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/bundle/BundleLimits.h"
#include "engine/web/WebRequest.h"
#include "engine/web/WebSettings.h"

namespace {

std::mutex g_mutex;
std::string g_answer;

// Serves the current answer to every connection: reads the request head, writes the answer,
// closes (so the client never waits for more than the answer holds).
void Serve(int listener) {
    for (;;) {
        int c = ::accept(listener, nullptr, nullptr);
        if (c < 0) continue;
        timeval tv{1, 0};
        ::setsockopt(c, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
        std::string head;
        char buf[4096];
        while (head.find("\r\n\r\n") == std::string::npos && head.size() < 65536) {
            ssize_t n = ::recv(c, buf, sizeof buf, 0);
            if (n <= 0) break;
            head.append(buf, size_t(n));
        }
        std::string answer;
        {
            std::lock_guard lock(g_mutex);
            answer = g_answer;
        }
        for (size_t at = 0; at < answer.size();) {
            ssize_t n = ::send(c, answer.data() + at, answer.size() - at, MSG_NOSIGNAL);
            if (n <= 0) break;
            at += size_t(n);
        }
        ::shutdown(c, SHUT_WR);
        ::close(c);
    }
}

int StartListener() {
    int s = ::socket(AF_INET, SOCK_STREAM, 0);
    int one = 1;
    ::setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = 0;
    socklen_t len = sizeof a;
    if (s < 0 || ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(s, 16) != 0 ||
        ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &len) != 0) {
        std::perror("web fuzz: loopback listener");
        std::abort();
    }
    std::thread(Serve, s).detach();
    return ntohs(a.sin_port);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string url = [] {
        // Refusals of bad answers are expected here by the thousand: nothing goes to stderr.
        engine::SetStderrLevel(engine::LogLevel(int(engine::LogLevel::Error) + 1));
        engine::web::Settings s = engine::web::GetSettings();
        s.connectTimeoutSeconds = 2;
        s.timeoutSeconds = 3;
        s.stallSeconds = 0;
        s.maxRedirects = 0;
        s.maxResponseBytes = 3000;  // below the longest inputs, so the size limit is reached too
        engine::web::SetSettings(s);
        engine::bundle::Limits limits;
        limits.maxEntryBytes = 1u << 20;
        limits.maxTotalBytes = 4u << 20;
        limits.maxEntries = 64;
        engine::bundle::SetLimits(limits);
        return "http://127.0.0.1:" + std::to_string(StartListener()) + "/fuzz";
    }();
    {
        std::lock_guard lock(g_mutex);
        g_answer.assign(reinterpret_cast<const char*>(data), size);
    }
    auto req = engine::WebRequest::Get(url)->Send();
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!req->isDone() && std::chrono::steady_clock::now() < end) {
        engine::web::PollAll();
        engine::web::WaitForActivity(20);
    }
    if (!req->isDone()) {
        std::fprintf(stderr, "web fuzz: the request never finished\n");
        std::abort();
    }
    (void)req->responseCode();
    (void)req->isHttpError();
    (void)req->isNetworkError();
    (void)req->GetResponseHeader("Content-Type");
    (void)req->GetResponseHeader("content-length");
    (void)req->text();
    if (req->error().empty()) {
        (void)req->texture();
        if (auto b = req->assetBundle()) (void)b->LoadAllAssets();
    }
    req->Dispose();
    return 0;
}
