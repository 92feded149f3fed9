#pragma once
// An activity notice icon of the tips layer: its picture, name and description, the alpha tween
// while it shows, and the tap that follows the activity's link (or runs the action set for an id
// the table lacks); the tips layer drives it through ui/tips/FeatureTipCalls.h.
#include <functional>
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "hotfix/Hook.h"
#include "ui/tips/FeatureTipCalls.h"

class UIButton;
class UILabel;
class UISprite;
class UITweener;
class UIWidget;
namespace engine {
class GameObject;
}

class tempActiveTip : public engine::Behaviour, public ActiveTipCalls {
public:
    // The entry's picture (the button's normal sprite when the entry has its button), its name
    // and its description.
    engine::Ref<UISprite> icon;
    engine::Ref<UILabel> actName;
    engine::Ref<UILabel> actLable;
    engine::Ref<UIButton> actBtn;
    engine::Ref<engine::GameObject> TimeGo;
    engine::Ref<UITweener> Tween;
    engine::Ref<UIWidget> Widget;
    std::function<void()> Act;

    int actID() const override {
        CORV_HOTFIX_HOOK(int, "__tempActiveTip__actID_Int32__Delegate", this);
        return actID_;
    }
    void setActID(int id) override {
        CORV_HOTFIX_HOOK(void, "__tempActiveTip__setActID_Int32_Void__Delegate", this, id);
        actID_ = id;
    }
    bool isShow() const override {
        CORV_HOTFIX_HOOK(bool, "__tempActiveTip__isShow_Boolean__Delegate", this);
        return isShow_;
    }
    // Hiding clears id, sprite and texts; either way the main screen lays out its icon row again.
    void setIsShow(bool show) override;
    void SetIcon(const std::string& icon, const std::string& actname) override;
    void SetDes(const std::string& des, bool isOpen) override;
    void SetData(int id, const std::string& iconName, const std::string& des, bool isCount);
    void SetAct(std::function<void()> act) {
        CORV_HOTFIX_HOOK(void, "__tempActiveTip__SetAct_Action_Void__Delegate", this, act);
        Act = std::move(act);
    }
    // The alpha tween runs while show; the count-down mark shows while the entry is hidden.
    void SetTween(bool show);
    void OnClick();

private:
    void SetPicture(const std::string& name);
    int actID_ = 0;
    bool isShow_ = false;
};
