#pragma once
// The resource server on loopback over HTTP for tests and the demo: a folder served as
// "/assetbundles_android/REL" (the bundle files, "version.txt", the lists), further sites as
// "/PREFIX/assetbundles_android/REL", with faults per path (PeerFaults) and every request path
// recorded. In ".txt" files "@SELF@" is served as the stand-in's own "127.0.0.1:PORT". Runs its
// own thread; every method is thread-safe.
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "peers/faults/PeerFaults.h"

namespace peers {

class ResourceServerStandIn {
public:
    // Listens on 127.0.0.1 (the given port, or a free one).
    explicit ResourceServerStandIn(std::filesystem::path root, int port = 0);
    ~ResourceServerStandIn();
    ResourceServerStandIn(const ResourceServerStandIn&) = delete;
    ResourceServerStandIn& operator=(const ResourceServerStandIn&) = delete;

    // Serves dir under "/prefix/assetbundles_android/" ("" is the root site, the constructor's
    // folder). A prefix may hold "/" but no empty or ".." part.
    void AddSite(const std::string& prefix, std::filesystem::path dir);

    int port() const;
    // "127.0.0.1:PORT", the form the client's asset address takes.
    std::string HostPort() const;
    PeerFaults& faults();

    // Request paths in arrival order (query removed).
    std::vector<std::string> Requests() const;
    size_t CountOf(const std::string& path) const;
    bool WaitForRequests(size_t n, std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace peers
