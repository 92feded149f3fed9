#pragma once
// The operate panel of another player: its record (name, level, power, guild, online state)
// above one button per action the social data offers, in list order. Pressing a button hides
// the panel, then runs the action; an empty list closes it.
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "features/social/SocialData.h"

class UIGrid;
class UILabel;

class OperatePadCtr : public engine::Behaviour {
public:
    void InitOperatePad(const std::vector<OperateData>& opDatas, const msg_buddy& myBuddy);
    // Runs the action of button i after hiding the panel (a tap on the button).
    void OnPress(size_t i);
    void ClosePad();

    // Bound in the template: the record's labels, the button grid and the button template
    // (a label child for the caption).
    engine::Ref<UILabel> NameLab, LevelLab, PowerLab, GuildLab, OnlineLab;
    engine::Ref<UIGrid> BtnGrid;
    engine::Ref<engine::GameObject> BtnTemplate;

    std::vector<OperateData> operateDatas;
    msg_buddy buddy;
    std::vector<engine::Ref<engine::GameObject>> buttons;
};
