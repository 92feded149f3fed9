#pragma once
// A request tip (a player asking to join): its widgets only; what it shows and does comes
// from the hot-fix scripts.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class UILabel;
class UISprite;

class ToolApplyTip : public engine::Behaviour {
public:
    void SetValue();
    void OnYesClick();
    void OnNoClick();

    engine::Ref<UILabel> PlayerName;
    engine::Ref<UILabel> PlayerLvl;
    engine::Ref<UILabel> PlayerCamp;
    engine::Ref<UISprite> HeadIcon;
    engine::Ref<engine::GameObject> YesBtn;
    engine::Ref<engine::GameObject> NoBtn;
};
