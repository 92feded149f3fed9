#pragma once
// One talent cell of the talent list: skill icon, name, level progress and the pulsing plus
// mark when the talent can be raised now; a tap opens the talent upgrade popup.
#include <cstdint>
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class SkillBox;
class TransTalentListPanel;
class UILabel;
struct T_base_transform_skill;

class tempTalentSkill : public engine::Behaviour {
public:
    void Awake() override;
    void SetInfo(const T_base_transform_skill* row);
    // The row of the next level: the row right after row in file order when it is of the same
    // base skill; null otherwise, and for the last or an unknown row.
    static const T_base_transform_skill* GetNextConfig(const T_base_transform_skill* row);
    void RefreshEffect();
    // The second number of a "a,n" requirement text; 0 without one.
    static int32_t PointLimit(const std::string& text);

    // --- bound in the template ---
    engine::Ref<TransTalentListPanel> Parent;
    engine::Ref<SkillBox> Box;
    engine::Ref<UILabel> Name;
    engine::Ref<UILabel> Progress;

    // --- state ---
    const T_base_transform_skill* Config = nullptr;
    const T_base_transform_skill* NextConfig = nullptr;
    int32_t maxlvl = 0;
    int32_t curlvl = 0;

private:
    void OnTap();
};
