#pragma once
// The head-show request sender.
class CServicesHeadShow {
public:
    // Wears (or activates) a head show: type 1 icon, 0 frame; isCustom 1 wears the uploaded picture.
    static void SendUseHeadShow(int id, int type, int isCustom);
};
