/*
 * Switches the feedback panel between its post form and its question list. Awake binds the four
 * buttons to member functions; ShoePage opens the panel and runs the same step as the send button,
 * so form and list start in a known state. The form and the list are held as plain behaviours and
 * reached by casting to their call interfaces, with an error logged when the cast fails.
 */
#include "features/welfare/panels/FreeBack.h"

#include <functional>
#include <string>

#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/welfare/panels/WelfarePageKit.h"
#include "hotfix/Hook.h"
#include "ui/FeaturePadCalls.h"
#include "uikit/UIButton.h"
#include "uikit/UIEventListener.h"
#include "uikit/UILabel.h"
#include "uikit/UIToggle.h"

CORV_TYPE(FreeBack, engine::Behaviour, Field("QuestionTogs", &FreeBack::QuestionTogs),
          Field("MyQuestBtn", &FreeBack::MyQuestBtn), Field("SendQuestion", &FreeBack::SendQuestion),
          Field("CloseBtn", &FreeBack::CloseBtn), Field("GreyBtn", &FreeBack::GreyBtn),
          Field("TogLabs", &FreeBack::TogLabs), Field("UpLoadObj", &FreeBack::UpLoadObj),
          Field("GetQuestion", &FreeBack::GetQuestion));

namespace {

// Binds one button to a member function. A missing button is skipped, and the Ref is tested at
// click time because the listener can outlive the panel.
void OnClick(const engine::Ref<UIButton>& btn, engine::Ref<FreeBack> self, void (FreeBack::*step)()) {
    if (!btn) return;
    UIEventListener::Get(btn->gameObject())->onClick = [self, step](engine::Ref<engine::GameObject>) {
        if (FreeBack* panel = self.get()) (panel->*step)();
    };
}

// Gives null for an unbound reference as well as for a behaviour without the form's interface;
// both are logged, and callers must test the result.
FeedbackFormCalls* Form(const engine::Ref<engine::Behaviour>& b) {
    auto* f = dynamic_cast<FeedbackFormCalls*>(b.get());
    if (!f) engine::LogError("FreeBack: no post form bound");
    return f;
}

}  // namespace

void FreeBack::Awake() {
    CORV_HOTFIX_HOOK(void, "__FreeBack__Awake_Void__Delegate", this);
    const engine::Ref<FreeBack> self(this);
    OnClick(MyQuestBtn, self, &FreeBack::OnCickMyQuestion);
    OnClick(SendQuestion, self, &FreeBack::OnCickSendQuestion);
    OnClick(CloseBtn, self, &FreeBack::OnClickClose);
    OnClick(GreyBtn, self, &FreeBack::OnClickClose);
    // Two labels per tab share a text: indexes 0 and 1 read the post caption, 2 and 3 the list
    // caption. Labels past the fourth are left alone.
    static constexpr const char* kTogKeys[] = {"PostQuestion", "PostQuestion", "MyQuestion", "MyQuestion"};
    for (size_t i = 0; i < TogLabs.size() && i < 4; ++i)
        if (TogLabs[i]) TogLabs[i]->SetText(welfarepage::WText(kTogKeys[i]));
}

void FreeBack::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__FreeBack__OnDisable_Void__Delegate", this);
    // Puts the tab marks back to the form tab when the panel goes off; both marks are needed, so
    // with fewer than two nothing is touched.
    if (QuestionTogs.size() < 2 || !QuestionTogs[0] || !QuestionTogs[1]) return;
    QuestionTogs[0]->Set(true, true);
    QuestionTogs[1]->Set(false, true);
}

void FreeBack::ShoePage(bool show) {
    CORV_HOTFIX_HOOK(void, "__FreeBack__ShoePage_Boolean_Void__Delegate", this, show);
    gameObject()->SetActive(show);
    if (!show) return;
    // Marking the tab is not relied on to switch the content; the call after it shows the form and
    // hides the list.
    if (!QuestionTogs.empty() && QuestionTogs[0]) QuestionTogs[0]->Set(true, true);
    OnCickSendQuestion();
}

void FreeBack::OnCickSendQuestion() {
    CORV_HOTFIX_HOOK(void, "__FreeBack__OnCickSendQuestion_Void__Delegate", this);
    if (FeedbackFormCalls* form = Form(UpLoadObj)) form->ShowUpLoad(true);
    if (GetQuestion) GetQuestion->gameObject()->SetActive(false);
}

void FreeBack::OnCickMyQuestion() {
    CORV_HOTFIX_HOOK(void, "__FreeBack__OnCickMyQuestion_Void__Delegate", this);
    // The form is hidden first, then the list is asked to load itself; this method does not
    // activate the list object.
    if (FeedbackFormCalls* form = Form(UpLoadObj)) form->ShowUpLoad(false);
    if (auto* list = dynamic_cast<FeedbackListCalls*>(GetQuestion.get())) list->OnClickGetQuest();
    else engine::LogError("FreeBack: no question list bound");
}

void FreeBack::OnClickClose() {
    CORV_HOTFIX_HOOK(void, "__FreeBack__OnClickClose_Void__Delegate", this);
    gameObject()->SetActive(false);
}
