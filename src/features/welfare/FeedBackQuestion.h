#pragma once
// One row of the feedback list of the welfare hall: the question's time, title, state and
// content; a tap plays the open or close tween of its detail part, whose end turns the caption.
#include <string>

#include "engine/object/Behaviour.h"
#include "platform/FeedbackRecords.h"

class TweenScale;
class UILabel;
class UIPlayTween;

class FeedBackQuestion : public engine::Behaviour {
public:
    engine::Ref<UILabel> TimeLab, TitleLab, StateLab, QuestonTip, QuesionAnsLab, PlayTweenLab;
    engine::Ref<UIPlayTween> PlayTween;
    engine::Ref<TweenScale> ChildScale;
    bool _firset = true;

    void Init();
    void IntiLanguager();
    void InitEvent();
    void SetQuestion(const BackQuestionData& question);
    void SetTime(const std::string& time);
    void SetState(const std::string& txt);
    void FinishAct();
};

// The album picker of the welfare hall. Partial: it asks the current activity for a picture;
// the picked file comes back as "Message" to the receiver object named here.
class WellFareSelectPicture : public engine::Behaviour {
public:
    std::string receiverName;

    void SelectPic();
};
