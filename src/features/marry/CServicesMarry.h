#pragma once
// Requests of the marriage.
#include <cstdint>
#include <span>
#include <string>

class CServicesMarry {
public:
    static void SendBuyMarryBoxMsg();
    static void SendGetMarryData();
    static void SendGetMarrySchedule();
    static void SendInviationMarryMsg();
    static void SendMarryChairCallMsg();
    static void SendGetRequest(int mateID, int betrothalGiftsType);
    static void SendGetAccpet(int type);
    static void SendLockUpMsg(int type, int useType);
    static void SendMarrydivorcerMsg(int type);
    static void SendMarryDivorcerHandle(int flag);
    static void SendDoMarrySchedule(int marryScheduleID);
    static void SendMarrySweetMsg();
    static void SendDoMarrySweetMsg(int flag);
    static void SendMarryChairMsg(int chairType);
    static void SendGetMarryBoxMsg(int type);
    static void SendLoveSelect(int id);
    static void SendBuyCntMsg(int type, int cnt);
    static void BuyMarryItem(int32_t shopID, int32_t cnt);
};
