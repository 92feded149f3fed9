/*
 * Keeps fault rules by exact request path and decides for each request whether it fails.
 * TakeOptions strips the fault options from an argument list and hands their values to AddFail and
 * AddCorrupt; Next then consumes the rules as requests arrive. One mutex guards both containers,
 * and since it is not recursive, TakeOptions calls the adders without holding it.
 */
#include "peers/faults/PeerFaults.h"

#include <algorithm>

namespace peers {

// Splits at the last '=', so a path may itself contain one: "/a=b=500:2" gives path "/a=b", kind
// "500" and count 2.
bool PeerFaults::AddFail(const std::string& option, std::string& error) {
    const auto eq = option.rfind('=');
    if (eq == std::string::npos || eq == 0) {
        error = "--fail needs PATH=KIND[:N]: " + option;
        return false;
    }
    std::string path = option.substr(0, eq), kind = option.substr(eq + 1);
    int count = -1;
    if (auto colon = kind.find(':'); colon != std::string::npos) {
        const std::string n = kind.substr(colon + 1);
        kind = kind.substr(0, colon);
        // At most six digits keeps std::stoi within int, so it cannot throw here.
        if (n.empty() || n.size() > 6 || !std::all_of(n.begin(), n.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            error = "--fail count must be a number: " + option;
            return false;
        }
        count = std::stoi(n);
    }
    FaultKind k;
    if (kind == "404") k = FaultKind::NotFound;
    else if (kind == "500") k = FaultKind::ServerError;
    else if (kind == "reset") k = FaultKind::Reset;
    else if (kind == "hang") k = FaultKind::Hang;
    else {
        error = "--fail kind must be 404, 500, reset or hang: " + option;
        return false;
    }
    std::lock_guard lock(mu_);
    // A later rule for the same path replaces the earlier one, count included.
    fails_[path] = {k, count};
    return true;
}

void PeerFaults::AddCorrupt(const std::string& path) {
    std::lock_guard lock(mu_);
    corrupt_.push_back(path);
}

bool PeerFaults::TakeOptions(std::vector<std::string>& args, std::string& error) {
    std::vector<std::string> rest;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--fail" || args[i] == "--corrupt") {
            if (i + 1 >= args.size()) {
                error = args[i] + " needs a value";
                return false;
            }
            if (args[i] == "--fail") {
                if (!AddFail(args[i + 1], error)) return false;
            } else {
                AddCorrupt(args[i + 1]);
            }
            ++i;
            continue;
        }
        rest.push_back(args[i]);
    }
    // Reached only when all options parsed; on failure args stays as it was, though rules added
    // before the bad option remain.
    args = std::move(rest);
    return true;
}

std::optional<FaultKind> PeerFaults::Next(const std::string& path) {
    std::lock_guard lock(mu_);
    auto it = fails_.find(path);
    if (it == fails_.end() || it->second.remaining == 0) return std::nullopt;
    // A count of 2 goes 2, 1, 0 and then stops failing; -1 is never decremented.
    if (it->second.remaining > 0) --it->second.remaining;
    return it->second.kind;
}

bool PeerFaults::Corrupt(const std::string& path) const {
    std::lock_guard lock(mu_);
    return std::find(corrupt_.begin(), corrupt_.end(), path) != corrupt_.end();
}

std::string PeerFaults::Corrupted(std::string body) {
    // XOR with a nonzero value always alters a byte, and index 0 is included, so even a one-byte
    // body changes.
    for (size_t i = 0; i < body.size(); i += 7) body[i] = static_cast<char>(body[i] ^ 0x5A);
    return body;
}

}  // namespace peers
