#pragma once
// The quiz box of the guild channel: the current question, a countdown bar and the quiz state.
// It counts down locally and resynchronises from the question's end time once the count ran out.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class UILabel;
class UIProgressBar;
class UISprite;

class ChatQuestion : public engine::Behaviour {
public:
    static constexpr int kQuizMap = 52505;

    engine::Ref<engine::GameObject> Go;
    engine::Ref<UILabel> Question, Result, TimeLab;
    engine::Ref<UISprite> QuestionBg, ResultBg;
    engine::Ref<UIProgressBar> Progress;
    int _questionTime = 0;
    int _maxQuesNum = 0;
    float _offset = -1;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void Show(bool isshow);
};
