// Fuzz target: any bytes as the payload of any message the game's handler registry knows. The
// first two bytes pick the entry of the whole program's compiled table (every family); the rest
// is the clear payload, built into its handler as the receive path does, described as the
// message log does, then acted on as the main thread does, against a client that has run its
// start-up wiring and holds a main role but no scene, panels or connection (each handler has to
// cope with that: it arrives that way before login and after a reconnection). A payload that
// does not parse throws: that ends the link, not the client.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <span>
#include <vector>

#include "core/game/StartupServices.h"
#include "engine/Log.h"
#include "engine/object/RuntimeFixture.h"
#include "ui/PadDataManager.h"
#include "features/role/RoleInfo.h"
#include "net/ClientHandler.h"
#include "net/MessageHandler.h"
#include "world/entity/PlayerManager.h"

namespace {

// The registry's ids in a fixed order, so a corpus input keeps naming the same message.
const std::vector<int32_t>& Ids() {
    static const std::vector<int32_t> ids = [] {
        std::vector<int32_t> v;
        for (const auto& e : NetSocket::MessageHandler::BuiltInTable()) v.push_back(e.id);
        std::sort(v.begin(), v.end());
        v.erase(std::unique(v.begin(), v.end()), v.end());
        return v;
    }();
    return ids;
}

// The client as start-up leaves it, on the virtual clock; kept for the whole run.
engine::testing::RuntimeFixture& Client() {
    static engine::testing::RuntimeFixture* rt = [] {
        engine::SetStderrLevel(engine::LogLevel::Error);
        auto* r = new engine::testing::RuntimeFixture();
        StartupServices::Install();
        NetSocket::ClientHandler::InitMsgIdMaps();
        return r;
    }();
    return *rt;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::testing::RuntimeFixture& client = Client();
    if (size < 2 || Ids().empty()) return 0;
    const int32_t id = Ids()[((size_t(data[0]) << 8) | data[1]) % Ids().size()];
    // A fresh main role and fresh feature data objects each time, so an input acts the same
    // whatever ran before it. Only the data objects the last input reached are made anew: making
    // all of them took most of an input's time, and their constructors' coverage (the same every
    // time) weighed on the fuzzer's own work for each input.
    static RoleInfo* role = new RoleInfo();
    *role = RoleInfo();
    PadDataManager::DisposReached();
    PlayerManager::characterInfo = role;
    try {
        auto handler = NetSocket::MessageHandler::Handler(std::span<const uint8_t>(data + 2, size - 2), id);
        if (handler) {
            (void)handler->getMessageString();
            handler->action();
        }
    } catch (const std::exception&) {
    }
    // What the action scheduled (timers, routines) runs in the next frame.
    client.Frames(1);
    return 0;
}
