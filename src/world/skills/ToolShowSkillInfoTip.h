#pragma once
// The skill information tip: the name and effect text of a skill row, shown at a position by
// the tips layer (through ui/tips/FeatureTipCalls.h); its close action runs once when it goes.
#include <cstddef>
#include <functional>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "ui/tips/FeatureTipCalls.h"

class UILabel;

class ToolShowSkillInfoTip : public engine::Behaviour, public SkillInfoTipCalls {
public:
    // A given DoneAct replaces every close action; moves to pos, then shows (for skillID) or hides.
    void Show(bool isShow, int skillID, std::function<void()> DoneAct, engine::Vector3 pos) override;
    // Hides the tip and the tips layer's tips, with the click sound.
    void close();
    // Nothing of its own when the tip shows; a fix may fill the slot.
    void OnEnable() override;
    void OnDisable() override;

    engine::Ref<UILabel> SkillName;
    engine::Ref<UILabel> SkillDes;
    int BaseSkillID = 0;
    bool shown = false;
    int skillID = 0;
    // The close actions, run once (then cleared) whenever the tip goes; others (scripts) add
    // theirs beside the caller's and take them off one at a time.
    std::vector<std::function<void()>> ActionOnClose;
    void AddActionOnClose(std::function<void()> act);
    void RemoveActionOnClose(size_t index);
};
