#pragma once
// Requests of the star-sea hunt.
#include <cstdint>
#include <span>
#include <string>

class CServicesXhmb {
public:
    static void SendStartXinHai();
    static void SendXinHaiInfo();
};
