#pragma once
// One row of the bubble picker: the style's name, picture and description, whether the player
// owns and wears it, how long it stays valid, and the use and buy buttons.
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

struct T_base_chatbubble;
class UILabel;
class UISprite;

class template_bubble : public engine::Behaviour {
public:
    engine::Ref<UISprite> Icon;
    engine::Ref<UILabel> AvoidTime, Des, Name, BuyBtnLab, UseBtnLab;
    engine::Ref<engine::GameObject> have, nothave, FunBtn, BuyBtn;
    const T_base_chatbubble* Config = nullptr;

    void Awake() override;
    void SetInfo(const T_base_chatbubble* data);
    bool HaveBubble() const;
    bool IsUsing() const;
    std::string GetLeftTime() const;
    void OnCLickFunBtn();
    void OnClickBuyBtn();
};
