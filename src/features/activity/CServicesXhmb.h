#pragma once
// Requests of the star-sea hunt.

class CServicesXhmb {
public:
    static void SendStartXinHai();
    static void SendXinHaiInfo();
};
