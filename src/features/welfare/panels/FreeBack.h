#pragma once
// The welfare hall's feedback panel: a post form for a new question and the list of the
// player's earlier ones, switched by two tab marks; it always opens on the form.
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class UIButton;
class UILabel;
class UIToggle;

class FreeBack : public engine::Behaviour {
public:
    void Awake() override;
    void OnDisable() override;

    void ShoePage(bool show);
    void OnCickSendQuestion();
    void OnCickMyQuestion();
    void OnClickClose();

    std::vector<engine::Ref<UIToggle>> QuestionTogs;
    engine::Ref<UIButton> MyQuestBtn, SendQuestion, CloseBtn, GreyBtn;
    std::vector<engine::Ref<UILabel>> TogLabs;
    // The form and the list live above the welfare pages; they are reached through their calls.
    engine::Ref<engine::Behaviour> UpLoadObj;
    engine::Ref<engine::Behaviour> GetQuestion;
};
