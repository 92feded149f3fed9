#pragma once
// A small view of one team member: name, career portrait and leader mark.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "features/team/TeamRecords.h"

class UILabel;
class UISprite;

class headnpc : public engine::Behaviour {
public:
    engine::Ref<UILabel> nameLable;
    engine::Ref<UISprite> head, icon, leader;

    void UpdateData(const team_teammate& data);
};
