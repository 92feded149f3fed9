#pragma once
// Requests of the marriage.

class CServicesMarry {
public:
    static void SendBuyMarryBoxMsg();
    static void SendGetMarryData();
    static void SendGetMarrySchedule();
    static void SendInviationMarryMsg();
    static void SendMarryChairCallMsg();
};
