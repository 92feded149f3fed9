#include "features/welfare/FeedBackQuestion.h"

#include "common/GameTexts.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "engine/sdk/JavaBridge.h"
#include "uikit/UILabel.h"

using engine::Field;
using engine::Method;

CORV_TYPE(FeedBackQuestion, engine::Behaviour, Field("TimeLab", &FeedBackQuestion::TimeLab),
          Field("TitleLab", &FeedBackQuestion::TitleLab), Field("StateLab", &FeedBackQuestion::StateLab),
          Field("ContentLab", &FeedBackQuestion::ContentLab), Field("OpenLab", &FeedBackQuestion::OpenLab),
          Field("Detail", &FeedBackQuestion::Detail));
CORV_TYPE(WellFareSelectPicture, engine::Behaviour, Field("receiverName", &WellFareSelectPicture::receiverName),
          Method("SelectPic", &WellFareSelectPicture::SelectPic));

void FeedBackQuestion::SetQuestion(const BackQuestionData& data) {
    auto set = [](const engine::Ref<UILabel>& l, const std::string& t) {
        if (l) l->SetText(t);
    };
    set(TimeLab, data.TimeStr);
    set(TitleLab, data.Title);
    std::string state;
    if (data.State == "1") state = common::GameTexts::Language("Wellfare", "Checking");
    else if (data.State == "2") state = common::GameTexts::Language("Wellfare", "Checked");
    else if (data.State == "3") state = common::GameTexts::Language("Wellfare", "CheckFailed");
    set(StateLab, state.empty() ? std::string() : "[2E5B90]" + state + "[-]");
    set(ContentLab, data.Content);
    set(OpenLab, common::GameTexts::Language("Wellfare", "ClickOpen"));
    if (Detail) Detail->SetActive(false);
}

void WellFareSelectPicture::SelectPic() {
    engine::sdk::JavaBridge::Instance().Call("setListener", {receiverName});
}
