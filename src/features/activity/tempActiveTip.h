#pragma once
// An activity notice icon of the tips layer. Partial: the activity feature completes its tween
// and click action; the tips layer drives it through ui/tips/FeatureTipCalls.h.
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "ui/tips/FeatureTipCalls.h"

class UILabel;
class UISprite;

class tempActiveTip : public engine::Behaviour, public ActiveTipCalls {
public:
    engine::Ref<UISprite> icon;
    engine::Ref<UILabel> nameLabel;
    engine::Ref<UILabel> desLabel;

    int actID() const override { return actID_; }
    void setActID(int id) override { actID_ = id; }
    bool isShow() const override { return isShow_; }
    // Hiding clears id, sprite and texts; either way the main screen lays out its icon row again.
    void setIsShow(bool show) override;
    void SetIcon(const std::string& icon, const std::string& actname) override;
    void SetDes(const std::string& des, bool isOpen) override;

private:
    int actID_ = 0;
    bool isShow_ = false;
};
