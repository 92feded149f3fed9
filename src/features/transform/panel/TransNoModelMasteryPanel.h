#pragma once
// The proficiency description popup of a transformation the player does not own: its special
// name, a help line and its description lines.
#include <cstdint>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class Pad_Transform;
class UIButton;
class UILabel;
class UIScrollView;
class UITable;

class TransNoModelMasteryPanel : public engine::Behaviour {
public:
    void Init();
    void UpdateSkillDetail(int32_t id);
    void OnClickClose();

    // --- bound in the template ---
    engine::Ref<Pad_Transform> Father;
    engine::Ref<UILabel> Title;
    engine::Ref<UIButton> Close;
    engine::Ref<UIButton> MaskBtn;
    engine::Ref<UITable> Table;
    std::vector<engine::Ref<UILabel>> Desc;
    engine::Ref<UILabel> HelpTip;
    engine::Ref<UIScrollView> ScrollView;

    bool _firstSet = true;
};
