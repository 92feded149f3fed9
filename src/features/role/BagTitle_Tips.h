#pragma once
// The title tip window of the title page: a title's look, condition, attributes and remaining
// time (counting down each frame for an owned timed title). A tap on its mask closes it.
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class UILabel;
class UISprite;
struct T_base_title;

class BagTitle_Tips : public engine::Behaviour {
public:
    engine::Ref<UILabel> title_lab;
    engine::Ref<UISprite> title_sprite;
    engine::Ref<UILabel> title_time;
    engine::Ref<UILabel> title_attr_name;
    engine::Ref<UILabel> title_attr_value;
    engine::Ref<UILabel> title_desc;
    engine::Ref<engine::GameObject> mask;
    std::vector<std::string> tempPro;
    std::vector<std::string> tempProData;
    std::string arrname;
    std::string arrnum;
    float countTime = 0;

    void SetData(const T_base_title* data);
    void OnClickMask(engine::Ref<engine::GameObject> go);
    void OnEnable() override;
    void Update() override;

private:
    bool bound_ = false;
};
