#pragma once
// What the login-road tests share: a temporary data folder, the login service with the test
// account and one server entry pointing at the game-server stand-in, and the client's command
// line along the road (scene UpdateStep, virtual clock, the test CA, the stand-in's login URL).
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "net/FrameFormat.h"
#include "peers/gameserver/GameServerStandIn.h"
#include "peers/login/LoginServiceStandIn.h"

namespace e2e {

namespace fs = std::filesystem;

inline std::string Quoted(const fs::path& p) { return "'" + p.string() + "'"; }

inline std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Bytes as upper-case hex pairs, each followed by a space ("00 0C 81 "), so a frame can be found
// in the wire with find().
inline std::string Hex(const std::vector<uint8_t>& bytes) {
    std::string out;
    out.reserve(bytes.size() * 3);
    static constexpr char kDigits[] = "0123456789ABCDEF";
    for (uint8_t b : bytes) {
        out += kDigits[b >> 4];
        out += kDigits[b & 15];
        out += ' ';
    }
    return out;
}

// The screen dumps of a run's output, each from its "=== screen" line to the next.
inline std::vector<std::string> Screens(const std::string& out) {
    std::vector<std::string> screens;
    for (size_t at = out.find("=== screen"); at != std::string::npos;) {
        const size_t next = out.find("=== screen", at + 1);
        screens.push_back(out.substr(at, next == std::string::npos ? std::string::npos : next - at));
        at = next;
    }
    return screens;
}

// The lines "aim: PATH: ..." of the client's log for the path, in order (what each "ui aim" found).
inline std::vector<std::string> Aims(const std::string& err, const std::string& path) {
    std::vector<std::string> out;
    const std::string key = "aim: " + path + ": ";
    for (size_t at = err.find(key); at != std::string::npos; at = err.find(key, at + 1))
        out.push_back(err.substr(at + key.size(), err.find('\n', at) - at - key.size()));
    return out;
}

// The lines of one object of a dump (found from byte from on), up to its next sibling or an
// outer object; empty when the dump has no such object.
inline std::string Node(const std::string& part, const std::string& name, size_t from = 0) {
    const size_t at = part.find(" " + name + "/\n", from);
    if (at == std::string::npos) return {};
    const size_t lineStart = part.rfind('\n', at) + 1;
    const size_t depth = at + 1 - lineStart;
    size_t end = part.find('\n', at);
    while (end != std::string::npos && end + 1 < part.size()) {
        const size_t next = part.find_first_not_of(' ', end + 1);
        if (next == std::string::npos || next - (end + 1) <= depth) break;
        end = part.find('\n', end + 1);
    }
    return part.substr(lineStart, end == std::string::npos ? std::string::npos : end - lineStart);
}

// Whether lines hold a sprite of that name drawn from the atlas of that name (not one whose name
// only begins so), as the dump prints it: sprite "NAME" atlas=ATLAS.
inline bool DrawsFrom(const std::string& lines, const std::string& sprite, const std::string& atlas) {
    const std::string key = "sprite \"" + sprite + "\" atlas=" + atlas;
    for (size_t at = lines.find(key); at != std::string::npos; at = lines.find(key, at + 1)) {
        const size_t end = at + key.size();
        if (end == lines.size() || lines[end] == '\n' || lines[end] == ' ') return true;
    }
    return false;
}

// What the pictures of a label in lines read, as the dump prints it beside the raw text of a
// label whose font draws symbols (a combat power's digits); empty when no label there has any.
inline std::string LabelReads(const std::string& lines) {
    const size_t at = lines.find("\" reads \"");
    if (at == std::string::npos) return {};
    return lines.substr(at + 9, lines.find('"', at + 9) - at - 9);
}

// The animator state the main player's body plays on a screen ("ready" while it stands, "attack"
// in a blow); empty when the screen shows no main player.
inline std::string PlayerState(const std::string& screen) {
    const std::string player = Node(screen, "Player");
    const size_t at = player.find("animator state \"");
    return at == std::string::npos ? std::string() : player.substr(at + 16, player.find('"', at + 16) - at - 16);
}

// The frames of id on the wire, each with its header, as the client wrote them.
// What a "ui reach PATH" line of a script found in the client's log err: empty when it ran and
// found every control a finger can use, else its warning lines (or why it did not run).
inline std::string ReachFaults(const std::string& err, const std::string& path) {
    if (err.find("reach: " + path + ": 0 controls a finger cannot use") != std::string::npos) return {};
    std::string lines;
    for (size_t at = err.find("reach: " + path); at != std::string::npos; at = err.find("reach: " + path, at + 1))
        lines += err.substr(at, err.find('\n', at) - at) + "\n";
    return lines.empty() ? "no reach check of " + path + " ran\n" : lines;
}

inline std::vector<std::vector<uint8_t>> WireFrames(const std::vector<uint8_t>& raw, uint32_t id) {
    std::vector<std::vector<uint8_t>> out;
    for (size_t at = 0; at + 8 <= raw.size();) {
        const uint32_t len = uint32_t(raw[at]) << 24 | uint32_t(raw[at + 1]) << 16 | uint32_t(raw[at + 2]) << 8 | raw[at + 3];
        const uint32_t fid = uint32_t(raw[at + 4]) << 24 | uint32_t(raw[at + 5]) << 16 | uint32_t(raw[at + 6]) << 8 | raw[at + 7];
        if (len < 4 || at + 4 + len > raw.size()) break;
        if (fid == id) out.emplace_back(raw.begin() + long(at), raw.begin() + long(at + 4 + len));
        at += 4 + len;
    }
    return out;
}

// A request a stand-in session recorded (its id and plain payload) as it travelled: length, id and
// the scrambled payload.
template <class Request>
std::vector<uint8_t> Wire(const Request& r) {
    std::vector<uint8_t> frame(NetSocket::FrameFormat::kHeaderSize);
    NetSocket::FrameFormat::PutInt32BE(frame.data(), int32_t(r.payload.size() + 4));
    NetSocket::FrameFormat::PutInt32BE(frame.data() + 4, r.id);
    std::vector<uint8_t> payload = r.payload;
    NetSocket::FrameFormat::Scramble(payload.data(), payload.size());
    frame.insert(frame.end(), payload.begin(), payload.end());
    return frame;
}

// Runs a shell command and appends its standard output to *out; returns its exit code, or -1
// when it could not start or did not end by itself.
inline int RunCaptured(const std::string& cmd, std::string* out) {
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return -1;
    std::array<char, 4096> buf;
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) out->append(buf.data(), n);
    const int status = pclose(p);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

template <class Base = ::testing::Test>
class ClientRunFixture : public Base {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/corv_e2e_login_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        tmp = tmpl;
        login = std::make_unique<peers::LoginServiceStandIn>(CORV_LOGIN_CERT_FILE, CORV_LOGIN_KEY_FILE);
        login->AddAccount({"player01", "pw-123456", 1, 0, {1}});
        login->SetServers(nlohmann::json::array(
            {peers::LoginServiceStandIn::ServerEntry(1, 1, "一区", "测试服", 1767225600, 1, "127.0.0.1", game.port())}));
    }
    void TearDown() override { fs::remove_all(tmp); }

    // The client along the road with the named script of scripts/; extra options after it. Its
    // virtual clock starts where the game-server stand-in's clock started: one clock per test
    // (a test that wants another day sets game.clock() before it runs the client).
    std::string ClientCommand(const std::string& script, const std::string& extra = {}) const {
        return Quoted(CORV_GAME_CLIENT) + " --data " + Quoted(tmp / "data") + " --package " + Quoted(CORV_PACKAGE_DIR) +
               " --scene UpdateStep --virtual-time --start-time " + std::to_string(game.clock().StartMs() / 1000) +
               " --ca-file " + Quoted(CORV_LOGIN_CA_FILE) + " --login-url " + login->Url("/login") + " --input " +
               Quoted(fs::path(CORV_E2E_LOGIN_DIR) / "scripts" / script) + " " + extra;
    }

    // Runs the client along the road with the script and the extra options, its screens to
    // *out and its log to *err; returns its exit code.
    int RunClient(const std::string& script, std::string* out, std::string* err, const std::string& extra = {}) {
        const fs::path errFile = tmp / "stderr.txt";
        const int rc = RunCaptured(ClientCommand(script, extra + " --screen - 2>" + Quoted(errFile) + " </dev/null"), out);
        *err = ReadFile(errFile);
        return rc;
    }

    fs::path tmp;
    peers::GameServerStandIn game;
    std::unique_ptr<peers::LoginServiceStandIn> login;
};

}  // namespace e2e
