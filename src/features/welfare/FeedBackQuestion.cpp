#include "features/welfare/FeedBackQuestion.h"

#include "common/GameTexts.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "hotfix/Hook.h"
#include "ui/utility/UIConst.h"
#include "uikit/EventDelegate.h"
#include "uikit/TweenScale.h"
#include "uikit/UIPlayTween.h"
#include "engine/object/TypeRegistry.h"
#include "engine/sdk/JavaBridge.h"
#include "uikit/UILabel.h"

using engine::Field;
using engine::Method;

CORV_TYPE(FeedBackQuestion, engine::Behaviour, Field("TimeLab", &FeedBackQuestion::TimeLab),
          Field("TitleLab", &FeedBackQuestion::TitleLab), Field("StateLab", &FeedBackQuestion::StateLab),
          Field("QuestonTip", &FeedBackQuestion::QuestonTip), Field("QuesionAnsLab", &FeedBackQuestion::QuesionAnsLab),
          Field("PlayTweenLab", &FeedBackQuestion::PlayTweenLab), Field("PlayTween", &FeedBackQuestion::PlayTween),
          Field("ChildScale", &FeedBackQuestion::ChildScale));
CORV_TYPE(WellFareSelectPicture, engine::Behaviour, Field("receiverName", &WellFareSelectPicture::receiverName),
          Method("SelectPic", &WellFareSelectPicture::SelectPic));

namespace {
std::string WText(const char* key) { return common::GameTexts::Language("Wellfare", key); }
void SetLab(const engine::Ref<UILabel>& l, const std::string& t) {
    if (l) l->SetText(t);
}
}  // namespace

void FeedBackQuestion::Init() {
    CORV_HOTFIX_HOOK(void, "__FeedBackQuestion__Init_Void__Delegate", this);
    IntiLanguager();
    InitEvent();
}

void FeedBackQuestion::IntiLanguager() {
    CORV_HOTFIX_HOOK(void, "__FeedBackQuestion__IntiLanguager_Void__Delegate", this);
    SetLab(QuestonTip, WText("DetailTip"));
}

void FeedBackQuestion::InitEvent() {
    CORV_HOTFIX_HOOK(void, "__FeedBackQuestion__InitEvent_Void__Delegate", this);
    if (!PlayTween) return;
    const engine::Ref<FeedBackQuestion> self(this);
    EventDelegate::Add(PlayTween->onFinished, EventDelegate([self] {
                           if (FeedBackQuestion* row = self.get()) row->FinishAct();
                       }, this));
}

void FeedBackQuestion::SetQuestion(const BackQuestionData& question) {
    CORV_HOTFIX_HOOK(void, "__FeedBackQuestion__SetQuestion_BackQuestionData_Void__Delegate", this, &question);
    if (_firset) {
        Init();
        _firset = false;
    }
    SetTime(question.TimeStr);
    SetLab(TitleLab, question.Title);
    SetState(question.State);
    SetLab(QuesionAnsLab, question.Content);
    SetLab(PlayTweenLab, WText("ClickOpen"));
    // The detail starts folded.
    if (!ChildScale) return;
    ChildScale->SetEnabled(false);
    ChildScale->transform()->SetLocalScale(engine::Vector3(1.f, 0.01f, 1.f));
    ChildScale->gameObject()->SetActive(false);
    ChildScale->ResetToBeginning();
}

void FeedBackQuestion::SetTime(const std::string& time) {
    CORV_HOTFIX_HOOK(void, "__FeedBackQuestion__SetTime_String_Void__Delegate", this, time);
    SetLab(TimeLab, time);
}

void FeedBackQuestion::SetState(const std::string& txt) {
    CORV_HOTFIX_HOOK(void, "__FeedBackQuestion__SetState_String_Void__Delegate", this, txt);
    std::string state;
    if (txt == "1") state = WText("Checking");
    else if (txt == "2") state = WText("Checked");
    else if (txt == "3") state = WText("CheckFailed");
    SetLab(StateLab, std::string(UIConst::Font_C2) + state);
}

void FeedBackQuestion::FinishAct() {
    CORV_HOTFIX_HOOK(void, "__FeedBackQuestion__FinishAct_Void__Delegate", this);
    if (!ChildScale) return;
    SetLab(PlayTweenLab, WText(ChildScale->transform()->localScale().y <= 0.2f ? "ClickOpen" : "ClickClose"));
}

void WellFareSelectPicture::SelectPic() {
    engine::sdk::JavaBridge::Instance().Call("setListener", {receiverName});
}
