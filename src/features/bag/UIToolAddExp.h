#pragma once
// The experience-choice tip: how an experience item is used (plain, VIP-free 1.2 times, 1.2
// times for 20 diamonds); the server applies the option's cost and condition.
#include <cstdint>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class UILabel;

class UIToolAddExp : public engine::Behaviour {
public:
    void Show(bool isShow, int Exp, int nowBaohuplayerBackPackID);
    void OnClickToggle();
    void OnClickSure();
    void close();

    int32_t BaohuplayerBackPackID = 0;
    int32_t NowSelection = 1;
    std::vector<engine::Ref<UILabel>> LebelShow;
};
