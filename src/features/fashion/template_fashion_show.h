#pragma once
// One cell of the fashion list: the fashion's icon, name, status badge and red dot; tapping it
// makes it the panel's chosen fashion and, on the preview tab, dresses the preview model.
#include <memory>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "hotfix/Hook.h"

class Pad_Fashion;
class UIButton;
class UILabel;
class UISprite;
class UITexture;
class UIToggle;
struct T_base_fashion;
struct playerFashionMsg;
namespace engine {
class GameObject;
}

class template_fashion_show : public engine::Behaviour {
public:
    void Start() override;
    void InitData(const T_base_fashion* row);
    void SetData(std::shared_ptr<playerFashionMsg> record, engine::Ref<Pad_Fashion> owner);
    const T_base_fashion* BaseData() const {
        CORV_HOTFIX_HOOK(const T_base_fashion*, "__template_fashion_show__BaseData_Object__Delegate", this);
        return baseData;
    }
    void UpdateData();
    void OnClickShow();
    void ShowItem(bool showtips);

    engine::Ref<UISprite> itemicon;
    engine::Ref<UITexture> topicon;
    engine::Ref<UILabel> name;
    engine::Ref<UISprite> bg;
    engine::Ref<UIToggle> toggle;
    engine::Ref<UIButton> btn_show;
    engine::Ref<Pad_Fashion> pad;
    engine::Ref<engine::GameObject> Red;
    const T_base_fashion* baseData = nullptr;
    std::shared_ptr<playerFashionMsg> _data;
};
