#pragma once
// One row of the feedback list of the welfare hall. Partial: the row's texts as the feedback
// list shows them; the welfare hall completes its detail part.
#include "engine/object/Behaviour.h"
#include "platform/FeedbackRecords.h"

class UILabel;

class FeedBackQuestion : public engine::Behaviour {
public:
    engine::Ref<UILabel> TimeLab, TitleLab, StateLab, ContentLab, OpenLab;
    engine::Ref<engine::GameObject> Detail;

    void SetQuestion(const BackQuestionData& data);
};

// The album picker of the welfare hall. Partial: it asks the current activity for a picture;
// the picked file comes back as "Message" to the receiver object named here.
class WellFareSelectPicture : public engine::Behaviour {
public:
    std::string receiverName;

    void SelectPic();
};
