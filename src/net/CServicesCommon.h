#pragma once
// Common requests without a compiled caller; kept for the hot-fix scripts. Partial: other
// subsystems add their common requests here.
#include <string>

class CServicesCommon {
public:
    static void SendHeartbeat();
    static void SendGMCommand(const std::string& gmcmd);
};

class CServicesGameServerCmd {
public:
    static void SendStopServer();
};
