#pragma once
// Faults a stand-in injects per request path, from its command line or a test:
//   --fail PATH=KIND[:N]   KIND is 404, 500, reset (the connection closes without an answer) or
//                          hang (no answer until the stand-in stops); with N only the first N
//                          requests of PATH fail, without N every one does
//   --corrupt PATH         the answer's body is served with its bytes changed
// A PATH is matched exactly against the request path without its query. Thread-safe.
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace peers {

enum class FaultKind { NotFound, ServerError, Reset, Hang };

class PeerFaults {
public:
    // Adds one "PATH=KIND[:N]" rule; false (with the reason in error) when it does not parse.
    bool AddFail(const std::string& option, std::string& error);
    void AddCorrupt(const std::string& path);
    // Takes the options this helper knows from argv (in place): the others stay, in order.
    // False with the reason in error for a malformed one.
    bool TakeOptions(std::vector<std::string>& args, std::string& error);

    // The fault of this request of path, if any (counts it).
    std::optional<FaultKind> Next(const std::string& path);
    bool Corrupt(const std::string& path) const;
    // The body with its bytes changed (same length; empty stays empty).
    static std::string Corrupted(std::string body);

private:
    struct Rule {
        FaultKind kind;
        int remaining;  // -1: always
    };
    mutable std::mutex mu_;
    std::map<std::string, Rule> fails_;
    std::vector<std::string> corrupt_;
};

}  // namespace peers
