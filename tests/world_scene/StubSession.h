#pragma once
// A login session that does nothing of its own: the scene tests only need its flags.
#include <cstdint>
#include <string>

#include "session/LoginSession.h"

class StubSession : public LoginSession {
public:
    engine::Routine _DoLogin() override { co_return; }
    engine::Routine _SDKDoLogin(std::string) override { co_return; }
    void SDKDoLogin() override {}
    void DoJoinGameEx() override {}
    void DoJoinGame() override {}
    void SendPlayerInfoPoint(int32_t, uint32_t, int32_t, const std::string&, const std::string&) override {}
    void RefreshDailyData(const Com::Message::PlayerDailyDataMsg&, bool) override {}
};
