#pragma once
// Requests of CServicesPhoto: each fills its message from the arguments, in field order, and sends it.
// Fields the caller leaves at their defaults stay off the wire.
#include <cstdint>
#include <string>
#include <vector>

class CServicesPhoto {
public:
    static void SendRequestPhotoInfo();
    static void SendPhotoLasTId(int32_t id);
};
