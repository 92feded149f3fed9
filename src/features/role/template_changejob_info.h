#pragma once
// One entry of the job change panel's preview list: a transfer level's name, with the orange
// sprites on a left branch and the blue ones on a right branch.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class UILabel;
class UISprite;
struct T_base_transfer_pro;

class template_changejob_info : public engine::Behaviour {
public:
    void SetData(const T_base_transfer_pro* data);
    // Nothing while no row is set.
    void UpdateData();

    engine::Ref<UISprite> bg;
    engine::Ref<UISprite> line;
    engine::Ref<UILabel> name;
    const T_base_transfer_pro* _data = nullptr;
};
