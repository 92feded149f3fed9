#pragma once
// One cell of the transformation list: icon, name, stars, lock and equipped marks, red dot and
// selection frame. The list page fills it; a tap selects it through the list page.
#include <cstdint>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "features/transform/Pad_TransformData.h"

class TransfromRightControl;
class UILabel;
class UISprite;
struct T_base_transform;

class tempTransformItem : public engine::Behaviour {
public:
    void Init();
    void SetInfo(Pad_TransformData::TransData* data);
    const T_base_transform* GetConfig(int32_t star) const;
    int32_t GetState(int32_t star) const;
    void UpdateStars();
    void UpdateState();
    void SetRed();
    void Select(bool show);

    // --- bound in the template ---
    engine::Ref<TransfromRightControl> Father;
    engine::Ref<UISprite> Bg;
    engine::Ref<UISprite> Icon;
    engine::Ref<engine::GameObject> Lvl;
    engine::Ref<UILabel> LvlValue;
    engine::Ref<UILabel> Name;
    engine::Ref<engine::GameObject> LockObj;
    engine::Ref<engine::GameObject> StarObj;
    engine::Ref<UILabel> StarLevel;
    engine::Ref<engine::GameObject> EquipObj;
    engine::Ref<UILabel> EqpLabel;
    engine::Ref<UILabel> Locktips;
    engine::Ref<engine::GameObject> SelectObj;
    engine::Ref<engine::GameObject> Red;

    // --- state ---
    int32_t _state = 0;
    // The data object's own entry (it owns it); null before the first fill.
    Pad_TransformData::TransData* Data = nullptr;
    const T_base_transform* Config = nullptr;
    bool _firstSet = true;

private:
    void OnTap();
};
