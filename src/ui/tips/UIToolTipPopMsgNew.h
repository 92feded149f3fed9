#pragma once
// The gain lines of the tips layer: three stacks (experience, money, bonus) of lines that come
// in at the bottom, push the older ones up, stay a second, then rise and fade.
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "ui/tips/TipType.h"

class UILabel;

class UIToolTipPopMsgNew : public engine::Behaviour {
public:
    struct MessageLeftTime {
        MessageLeftTime(int index, float leftTime) : Index(index), LeftTime(leftTime) {}
        int Index;
        float LeftTime;
        int State = 0;  // 0 showing, 1 leaving
    };
    static constexpr int EXP = 0, MONEY = 1, BUFF = 2;

    UIToolTipPopMsgNew();

    std::vector<std::string> _cacheMoney;
    std::vector<MessageLeftTime> _curShowMoney;
    std::vector<std::string> _cacheExp;
    std::vector<MessageLeftTime> _curShowExp;
    std::vector<std::string> _cacheBuff;
    std::vector<MessageLeftTime> _curShowBuff;
    std::vector<engine::Ref<UILabel>> BuffLabs;
    std::vector<engine::Ref<UILabel>> MoneyLabs;
    std::vector<engine::Ref<UILabel>> ExpLabs;
    float _showDuration = 1.0f;
    float _animDuration = 0.5f;

    void AddPopMsg(const std::string& str, TipType type);
    void ShowMsg(int index, int type);
    void PopMsg(int index, int type);
    void Update() override;

private:
    struct Stack {
        std::vector<std::string>* cache;
        std::vector<MessageLeftTime>* shown;
        std::vector<engine::Ref<UILabel>>* labels;
    };
    bool StackOf(int type, Stack& out);
    void StepStack(int type);
    void EndLeave(int index, int type);
};
