#pragma once
// A team request prompt: a text, agree and refuse, a countdown that refuses by itself and a switch
// that silences further prompts of its kind. The main-screen prompt and each repeat-dialog slot
// are instances of it; the tips layer calls it through ui/tips/FeatureTipCalls.h.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "hotfix/Hook.h"
#include "ui/tips/FeatureTipCalls.h"

class UILabel;
class UIToggle;

class UIToolTeamTip : public engine::Behaviour, public TeamTipCalls {
public:
    engine::Ref<engine::GameObject> InvitePage;
    engine::Ref<UILabel> inviteLabel, agreeLab, refuseLab, timeLab, titleLab, switchLab;
    engine::Ref<UIToggle> Switch;
    // Whole seconds left; -1 when no countdown runs.
    int time = -1;
    // Whether prompts of this instance may be shown; cleared while the switch is ticked.
    bool ShowTips_ = true;
    // Seconds gathered toward the next countdown step.
    float temptiem = 0;

    void Awake() override;
    void Update() override;

    void SetData(const std::string& title, std::function<void()> sure, std::function<void()> cancel, int time,
                 bool openSwitch, int type) override;
    void SetInviteTip(const std::string& title);
    void ChangeSwitch();
    void ClearSwitch() override;
    bool ShowTips() const override {
        CORV_HOTFIX_HOOK(bool, "__UIToolTeamTip__ShowTips_Boolean__Delegate", this);
        return ShowTips_;
    }
    void OnClickAgree();
    void OnClickRefuse();
    void OnClickClose();

    // The callbacks as events: added and removed by the owner of the prompt.
    void AddActionOnSure(std::function<void()> f);
    void AddActionOnCancel(std::function<void()> f);
    void RemoveActions();

private:
    std::function<void()> ActionOnSure, ActionOnCancel;
};
