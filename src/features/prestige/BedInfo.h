#pragma once
// One offline player's bed waiting to be placed in the home map: the server's record and the
// bed point it was given.
#include <cstdint>

#include "protocol/proto/welfare_hall.pb.h"

struct BedInfo {
    Com::Message::OfflineBedMsg Bed;
    int32_t PosId = 0;
    int32_t Posx = 0;
    int32_t Posy = 0;
};
