#pragma once
// Requests of the marriage: one static sender per request, each sending one message at once
// (queued while the link is down).
#include <cstdint>

class CServicesMarry {
public:
    static void SendBuyMarryBoxMsg();
    static void SendGetMarryData();
    static void SendGetMarrySchedule();
    static void SendInviationMarryMsg();
    static void SendMarryChairCallMsg();
    static void SendGetRequest(int mateId, int type, int gifttype);
    static void SendGetAccpet(int type);
    static void SendLockUpMsg(int type, int useType);
    static void SendMarrydivorcerMsg(int type);
    static void SendMarryDivorcerHandle(int flag);
    static void SendDoMarrySchedule(int marryScheduleID, int type);
    static void SendMarrySweetMsg(int type);
    static void SendDoMarrySweetMsg(int flag);
    static void SendMarryChairMsg(int type, int chairType);
    static void SendGetMarryBoxMsg(int type);
    static void SendLoveSelect(int id);
    // The entries bought: 1 with type 1, 0 (absent) when asking the mate; the server counts by it.
    static void SendBuyCntMsg(int type, int cnt);
    static void BuyMarryItem(int32_t shopID, int32_t cnt);
};
