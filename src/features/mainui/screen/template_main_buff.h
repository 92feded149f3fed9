#pragma once
// One cell of a buff row: the buff's icon, name, description, stack count and remaining
// time; it hides itself when the time has run out and opens the buff tip when tapped.
#include <cstdint>
#include <string>

#include "common/DateTime.h"
#include "common/TimeData.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class BuffState;
class UILabel;
class UISprite;

class template_main_buff : public engine::Behaviour {
public:
    engine::Ref<UISprite> bufficon;
    bool isPvpBuff = false;
    std::string _desc;
    int64_t _endTime = 0;
    bool isTimeBack = false;
    engine::Ref<UILabel> buffName, leftTime, buffDes, buffSuperposite;
    common::DateTime endTime;
    TimeData _tempTime{0};

    void UpdateBuff(const BuffState& data);
    void OnClickBuff();
    void Update() override;
    void UpdateTime();
};
