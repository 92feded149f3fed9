#pragma once
// A row of the applicant list: who applied to the own team, with agree and refuse.
#include <cstdint>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class HeadControl;
class UILabel;
class UISprite;
struct team_teammate;

class applyItem : public engine::Behaviour {
public:
    engine::Ref<HeadControl> headIcon;
    engine::Ref<UISprite> carrSpr;
    engine::Ref<UILabel> playerName, lableLevel;
    int cid = 0;

    void SetData(const team_teammate& data);
    void SetCarr(int carr_);
    void OnClickYeBtn();
    void OnClickNoBtn();
};
