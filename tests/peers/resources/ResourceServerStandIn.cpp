/*
 * Answers HTTP GETs from a map of prefixes to folders. The constructor registers one handler,
 * binds the port and starts the listening thread. That handler records the path, gives a
 * configured fault the chance to take over the reply, then resolves prefix and file and sends the
 * bytes. The request list and site map are shared with the calling threads under one mutex, and
 * the destructor joins the thread before the state goes away.
 */
#include "peers/resources/ResourceServerStandIn.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <thread>

#include <httplib.h>

#include "peers/faults/HttpFaults.h"

namespace peers {

namespace {
// Refuses paths that could leave the site folder: "a/b.txt" passes, while "", "/a", "a/../b",
// "a//b" and anything with a backslash fail.
bool SafeRel(const std::string& rel) {
    if (rel.empty() || rel.front() == '/' || rel.find('\\') != std::string::npos) return false;
    std::stringstream ss(rel);
    for (std::string part; std::getline(ss, part, '/');)
        if (part == ".." || part.empty()) return false;
    return true;
}
}  // namespace

struct ResourceServerStandIn::Impl {
    std::map<std::string, std::filesystem::path> sites;  // prefix -> folder
    std::unique_ptr<httplib::Server> server;
    std::thread thread;
    int port = 0;
    PeerFaults faults;
    mutable std::mutex mu;
    mutable std::condition_variable cv;
    std::vector<std::string> requests;
    std::atomic<bool> stopping{false};
};

ResourceServerStandIn::ResourceServerStandIn(std::filesystem::path root, int port) : impl_(std::make_unique<Impl>()) {
    impl_->sites[""] = std::move(root);
    impl_->server = std::make_unique<httplib::Server>();
    // One request per connection, so that stopping never waits for an idle keep-alive.
    impl_->server->set_keep_alive_max_count(1);
    Impl* d = impl_.get();
    // The handler keeps a raw pointer to the Impl, so the listening thread has to end before impl_
    // is destroyed.
    impl_->server->Get(R"((/.*)?/assetbundles_android/(.+))", [d](const httplib::Request& req, httplib::Response& res) {
        // Runs of slashes count as one, as common web servers take them ("dir/" + "/name").
        std::string path;
        for (char c : req.path)
            if (c != '/' || path.empty() || path.back() != '/') path += c;
        {
            // Recorded ahead of faults and checks, so requests that end in a fault, 403 or 404
            // count too.
            std::lock_guard lock(d->mu);
            d->requests.push_back(path);
        }
        d->cv.notify_all();
        if (ApplyHttpFault(d->faults, path, res, d->stopping)) return;
        // The first marker splits the path: "/a/b/assetbundles_android/x/y.txt" gives prefix "a/b"
        // and rel "x/y.txt"; with no prefix dirAt is 0 and the root site "" is looked up.
        const size_t dirAt = path.find("/assetbundles_android/");
        std::string prefix = path.substr(0, dirAt);
        if (!prefix.empty()) prefix.erase(0, 1);
        const std::string rel = path.substr(dirAt + std::string_view("/assetbundles_android/").size());
        if (!SafeRel(rel) || (!prefix.empty() && !SafeRel(prefix))) {
            res.status = 403;
            return;
        }
        std::filesystem::path dir;
        {
            // The lock covers just the lookup; the folder is copied so that the file is read
            // without blocking other threads.
            std::lock_guard lock(d->mu);
            auto site = d->sites.find(prefix);
            if (site == d->sites.end()) {
                res.status = 404;
                return;
            }
            dir = site->second;
        }
        std::ifstream in(dir / rel, std::ios::binary);
        if (!in) {
            res.status = 404;
            return;
        }
        std::stringstream body;
        body << in.rdbuf();
        std::string bytes = body.str();
        if (rel.size() > 4 && rel.compare(rel.size() - 4, 4, ".txt") == 0) {
            const std::string self = "127.0.0.1:" + std::to_string(d->port);
            // The search resumes behind the inserted text: with port 8080 it is 14 characters
            // long, so a marker at 10 continues at 24.
            for (size_t at = bytes.find("@SELF@"); at != std::string::npos; at = bytes.find("@SELF@", at + self.size()))
                bytes.replace(at, 6, self);
        }
        if (d->faults.Corrupt(path)) bytes = PeerFaults::Corrupted(std::move(bytes));
        res.set_content(bytes, "application/octet-stream");
    });
    if (port == 0) impl_->port = impl_->server->bind_to_any_port("127.0.0.1");
    else if (impl_->server->bind_to_port("127.0.0.1", port)) impl_->port = port;
    // Without a bound port no thread starts, and port() stays at 0 or below for the caller to
    // check.
    if (impl_->port <= 0) return;
    impl_->thread = std::thread([s = impl_->server.get()] { s->listen_after_bind(); });
    while (!impl_->server->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

ResourceServerStandIn::~ResourceServerStandIn() {
    impl_->stopping = true;
    impl_->server->stop();
    if (impl_->thread.joinable()) impl_->thread.join();
}

// An already registered prefix gets the new folder, "" included; sites may be added while requests
// are served.
void ResourceServerStandIn::AddSite(const std::string& prefix, std::filesystem::path dir) {
    std::lock_guard lock(impl_->mu);
    impl_->sites[prefix] = std::move(dir);
}

int ResourceServerStandIn::port() const { return impl_->port; }
std::string ResourceServerStandIn::HostPort() const { return "127.0.0.1:" + std::to_string(impl_->port); }
PeerFaults& ResourceServerStandIn::faults() { return impl_->faults; }

std::vector<std::string> ResourceServerStandIn::Requests() const {
    std::lock_guard lock(impl_->mu);
    return impl_->requests;
}

// Matches the recorded form exactly, with slash runs already collapsed, so a path given with "//"
// counts 0.
size_t ResourceServerStandIn::CountOf(const std::string& path) const {
    std::lock_guard lock(impl_->mu);
    return size_t(std::count(impl_->requests.begin(), impl_->requests.end(), path));
}

// n is the total since construction, not the number of new requests; false means the timeout
// passed with fewer.
bool ResourceServerStandIn::WaitForRequests(size_t n, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(impl_->mu);
    return impl_->cv.wait_for(lock, timeout, [&] { return impl_->requests.size() >= n; });
}

}  // namespace peers
