#pragma once
// A sub-category of a multi-page category of the be-stronger guide: its click shows its rows.
#include <cstdint>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "features/stronger/panel/Pad_Stronger.h"

class UILabel;

class Growth_SubItem : public engine::Behaviour {
public:
    void InitData(int32_t subType, const Pad_Stronger::StrongerRows* data);
    void OnClickThis();
    void SetClickColor();

    // Set by the template.
    engine::Ref<Pad_Stronger> Owner;
    engine::Ref<UILabel> SubtypeName;

    int32_t nowSubtype = 0;
    const Pad_Stronger::StrongerRows* info = nullptr;
    Pad_Stronger::CategroyPageType pageType = Pad_Stronger::CategroyPageType::Singlepage;
};
