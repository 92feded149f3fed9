#pragma once
// The HTTP form of the stand-ins' faults: answers a request as its fault says and tells the
// handler whether it is answered.
#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include <httplib.h>

#include "peers/faults/PeerFaults.h"

namespace peers {

inline bool ApplyHttpFault(PeerFaults& faults, const std::string& path, httplib::Response& res,
                           const std::atomic<bool>& stopping) {
    auto fault = faults.Next(path);
    if (!fault) return false;
    switch (*fault) {
        case FaultKind::NotFound: res.status = 404; break;
        case FaultKind::ServerError: res.status = 500; break;
        case FaultKind::Reset:
            // Promises a body and ends the stream before it: the client sees a broken transfer.
            res.set_content_provider(1000, "application/octet-stream", [](size_t, size_t, httplib::DataSink&) { return false; });
            break;
        case FaultKind::Hang:
            while (!stopping) std::this_thread::sleep_for(std::chrono::milliseconds(20));
            res.status = 503;
            break;
    }
    return true;
}

}  // namespace peers
