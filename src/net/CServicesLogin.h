#pragma once
// Login requests. Partial: the login feature completes this class with its other requests.
#include <cstdint>
#include <string>

class CServicesLogin {
public:
    // C_USER_LOGIN_NEW; Key stays empty, the time goes out as the same 32 bits.
    static void SendUserLoginNew(const std::string& userName, uint32_t time, const std::string& sign,
                                 const std::string& site);
};
