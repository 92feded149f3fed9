#pragma once
// One collection-bonus row of the fashion panel: the bonus attributes and the player's progress
// toward its condition, with a reached badge once the target is met.
#include <cstdint>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "hotfix/Hook.h"

class UILabel;
class UISprite;
class UITexture;
struct T_base_fashion_add;

class template_fashion_add : public engine::Behaviour {
public:
    void Start() override;
    void SetData(const T_base_fashion_add* row) {
        CORV_HOTFIX_HOOK(void, "__template_fashion_add__SetData_T_base_fashion_add_Void__Delegate", this, row);
        _data = row;
    }
    void UpdateData();
    void ShowPro();
    // Progress and target of a row (the progress read from the fashion data).
    static int32_t Progress(const T_base_fashion_add& row);
    static int32_t Target(const T_base_fashion_add& row);

    engine::Ref<UILabel> desc;
    engine::Ref<UILabel> condition;
    engine::Ref<UILabel> attrname;
    engine::Ref<UILabel> attrvalue;
    engine::Ref<UITexture> done;
    engine::Ref<UISprite> bg;
    const T_base_fashion_add* _data = nullptr;
};
