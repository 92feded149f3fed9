#pragma once
// A clickable control: state colours of UIButtonColor, optional state sprites, and click
// callbacks run with UIButton::current set. A disabled button (its collider off) ignores
// touches.
#include <string>
#include <vector>

#include "uikit/EventDelegate.h"
#include "uikit/UIButtonColor.h"

class UIButton : public UIButtonColor {
public:
    static UIButton* current;

    bool dragHighlight = false;
    std::string hoverSprite;
    std::string pressedSprite;
    std::string disabledSprite;
    std::vector<EventDelegate> onClick;

    std::string normalSprite() const { return normalSprite_; }
    void SetNormalSprite(std::string name);

    bool isEnabled() const override;
    void SetIsEnabled(bool on) override;
    void SetState(State s, bool instant) override;

    void OnClick() override;
    void Start() override;

protected:
    bool HighlightsOnDrag() const override { return dragHighlight; }

private:
    std::string normalSprite_;
};
