#pragma once
// Login and role-choice requests.
#include <cstdint>
#include <string>

class CServicesLogin {
public:
    // C_USER_LOGIN_NEW; Key stays empty, the time goes out as the same 32 bits.
    static void SendUserLoginNew(const std::string& userName, uint32_t time, const std::string& sign,
                                 const std::string& site);
    static void SendUserDeletePlayer(int playerID);
    // Logs the role id and asks for its login data.
    static void SendUserRequestDataNew(int playerID);
    static void SendLogComeInGame();
    static void SendRegisterPreventIndulge();
    static void SendSelectGender(int sex, const std::string& name, int career);
    static void SendSelectCareer(int career);
    // The random flag goes out as the same 32 bits.
    static void SendSelectCamp(int camp, uint32_t random);
};
