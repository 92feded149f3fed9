#pragma once
// Requests of CServicesFashion: each fills its message from the arguments and sends it; fields
// left at 0 stay off the wire. Dressing or undressing a fashion that sits in a wardrobe slot is
// refused here with a floating message, since the server would only refuse it later.
#include <cstdint>

class CServicesFashion {
public:
    static void SendFashionActivate(int32_t FashionID);
    // Type 1 moves a fashion into (PutState 2) or out of (1) slot Index; type 2 unlocks the slot.
    static void SendFashionChuGui(int32_t PlayerFashionID, int32_t PutState, int32_t Index, int32_t Type);
    static void SendFashionDressUndress(int32_t PlayerFashionID, int32_t State);
    // Reports that one time-limited fashion has run out.
    static void SendFashionDue(int32_t PlayerFashionID);
    static void SendFashionGetList();
    static void SendFashionUplevel(int32_t PlayerFashionID);
};
