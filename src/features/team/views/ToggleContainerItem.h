#pragma once
// One target of a target group: its name or level lock; its toggle tells the group's list.
#include <cstdint>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

struct T_base_team_src;
class ToggleContainer;
class UILabel;

class ToggleContainerItem : public engine::Behaviour {
public:
    engine::Ref<UILabel> NameLab;
    int32_t srcid = 0;
    const T_base_team_src* item = nullptr;
    // The group it belongs to (set when the group makes it).
    engine::Ref<ToggleContainer> Container;

    void SetData(int32_t srcid_, const T_base_team_src* row);
    void UpdataCardData();
    // Bound in the template: the entry's toggle changed.
    void OnToggleChanged();
};
