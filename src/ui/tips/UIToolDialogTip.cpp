/*
 * Fills one dialog object anew for each question and routes its buttons to the caller's actions.
 * The long Show overloads replace the confirm and cancel actions, set message, captions and
 * layout, and start or reset the countdowns. Update then runs the countdowns: one holds back the
 * confirm button, the other cancels the dialog by itself. The confirm, cancel and close handlers
 * hide the dialog through one shared helper, and confirm and cancel hide it before running their
 * actions, so that an action can open it again for a further question.
 */
#include "ui/tips/UIToolDialogTip.h"

#include <cmath>

#include "common/GameTexts.h"
#include "common/LoggerHelper.h"
#include "engine/Clock.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "ui/PadBase.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "ui/widgets/RichText.h"
#include "uikit/UILabel.h"
#include "uikit/UIToggle.h"

CORV_TYPE(UIToolDialogTip, engine::Behaviour, engine::Field("richlabTitle", &UIToolDialogTip::richlabTitle),
          engine::Field("labTitle", &UIToolDialogTip::labTitle), engine::Field("labTime", &UIToolDialogTip::labTime),
          engine::Field("SureBtn", &UIToolDialogTip::SureBtn), engine::Field("CancelBtn", &UIToolDialogTip::CancelBtn),
          engine::Field("CloseBtn", &UIToolDialogTip::CloseBtn), engine::Field("TipsToggle", &UIToolDialogTip::TipsToggle),
          engine::Field("DontShowAgain", &UIToolDialogTip::DontShowAgain),
          engine::Field("DontShowAgainLab", &UIToolDialogTip::DontShowAgainLab),
          engine::Field("ButtonParent", &UIToolDialogTip::ButtonParent),
          engine::Method("OnClickSure", &UIToolDialogTip::OnClickSure), engine::Method("OnClickGo", &UIToolDialogTip::OnClickGo),
          engine::Method("OnClickCancel", &UIToolDialogTip::OnClickCancel),
          engine::Method("OnClickClose", &UIToolDialogTip::OnClickClose),
          engine::Method("OnClickToggle", &UIToolDialogTip::OnClickToggle));

namespace {
// The caption label of a button: the first label under its object.
void SetCaption(const engine::Ref<engine::GameObject>& button, const std::string& text) {
    if (!button) return;
    if (auto lab = button->GetComponentInChildren<UILabel>(true)) lab->SetText(text);
}

// The caller's caption wins; an empty one falls back to the language text of the group and key.
std::string Or(const std::string& s, const char* group, const char* key) {
    return s.empty() ? common::GameTexts::Language(group, key) : s;
}

// Language texts write a line break as backslash and "n".
std::string RealBreaks(std::string s) {
    // The step past the inserted break makes the search resume behind it. The four characters a,
    // backslash, n, b become three: a, line break, b.
    for (size_t p = 0; (p = s.find("\\n", p)) != std::string::npos;) s.replace(p, 2, "\n"), ++p;
    return s;
}

// The first text link of a message: the text after its first "[url=" up to the next "]"; empty
// when there is none, it is empty or it is not closed.
std::string FirstLink(const std::string& text) {
    const size_t at = text.find("[url=");
    if (at == std::string::npos) return {};
    // Skips the five characters of "[url=". In "Go [url=12]here" the tag is at 3, the link starts
    // at 8 and the bracket is at 10, which gives "12".
    const size_t start = at + 5;
    const size_t end = text.find(']', start);
    if (end == std::string::npos) return {};
    return text.substr(start, end - start);
}

// Brings the joystick back only when no pad is active, so that it does not appear under an open
// one.
void JoystickRule() {
    if (PadBase::ActivePads().empty() && PadHost::ShowJoyStick) PadHost::ShowJoyStick(true);
}

// Empty functions in the list are skipped, as calling one would throw.
template <class F>
void RunAll(const std::vector<F>& list) {
    std::vector<F> run = list;  // an action may show the dialog again
    for (auto& f : run)
        if (f) f();
}
}  // namespace

void UIToolDialogTip::Awake() {
    CORV_HOTFIX_HOOK(void, "__UIToolDialogTip__Awake_Void__Delegate", this);
    if (DontShowAgainLab) DontShowAgainLab->SetText(common::GameTexts::Language("dialog", "DontShowAgain"));
}

// Switches visibility only: actions, countdowns and texts stay as the last full Show left them.
void UIToolDialogTip::Show(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__UIToolDialogTip__Show_Boolean_Void__Delegate", this, isShow);
    gameObject()->SetActive(isShow);
}

// The custom case makes both title labels white and leaves colouring to the text; otherwise
// labTitle gets the blue of about 64, 127, 220 on a 0 to 255 scale.
void UIToolDialogTip::SetTitleColour(bool diycolor) {
    CORV_HOTFIX_HOOK(void, "__UIToolDialogTip__SetTitleColour_Boolean_Void__Delegate", this, diycolor);
    if (diycolor) {
        if (richlabTitle) richlabTitle->SetColor(engine::Color::white());
        if (labTitle) labTitle->SetColor(engine::Color::white());
    } else if (labTitle) {
        labTitle->SetColor(engine::Color(0.2509804f, 0.49803922f, 0.8627451f, 1));
    }
}

// The rich label is preferred and the plain one is the fallback. Despite its name, tempUrl
// receives the whole message as the label returns it, and FirstLink picks the link out of it here
// and again in OnClickGo.
void UIToolDialogTip::SetMessage(const std::string& text) {
    CORV_HOTFIX_HOOK(void, "__UIToolDialogTip__SetMessage_String_Void__Delegate", this, text);
    std::string msg = RealBreaks(text);
    if (richlabTitle) {
        richlabTitle->SetText(msg);
        tempUrl = richlabTitle->text();
    } else if (labTitle) {
        labTitle->SetText(msg);
        tempUrl = labTitle->text();
    } else {
        tempUrl = msg;
    }
    // The go button follows the message's link: a message without one offers no go.
    if (engine::Ref<engine::Transform> go = transform()->Find("Go")) go->gameObject()->SetActive(!FirstLink(tempUrl).empty());
}

// The two captions fall back independently, so a caller may name one button and leave the other to
// the language texts.
void UIToolDialogTip::SetCaptions(const std::string& ok, const std::string& cancel, const char* group,
                                  const char* okKey, const char* cancelKey) {
    CORV_HOTFIX_HOOK(void, "__UIToolDialogTip__SetCaptions_String_String_String_String_String_Void__Delegate", this, ok,
                     cancel, group, okKey, cancelKey);
    SetCaption(SureBtn, Or(ok, group, okKey));
    SetCaption(CancelBtn, Or(cancel, group, cancelKey));
}

// With a cancel button the confirm button sits at x 75 to make room; alone it moves to x 0.
void UIToolDialogTip::PlaceButtons(bool hasCancel) {
    CORV_HOTFIX_HOOK(void, "__UIToolDialogTip__PlaceButtons_Boolean_Void__Delegate", this, hasCancel);
    if (CancelBtn) CancelBtn->SetActive(hasCancel);
    if (SureBtn) SureBtn->transform()->SetLocalPosition(engine::Vector3(hasCancel ? 75.0f : 0.0f, -23, 0));
}

void UIToolDialogTip::Show(const std::string& title, std::function<void()> sure, std::function<void()> cancel,
                           std::function<void(bool)> tipsAction, const std::string& TipsToggleName, bool showtips,
                           bool diycolor, const std::string& sureBtnName, const std::string& cancelBtnName) {
    if (DontShowAgain) {
        // The tick of an earlier question must not count for this one, since CanShowAgain reads it
        // after the dialog is answered.
        DontShowAgain->Set(false, true);
        DontShowAgain->gameObject()->SetActive(showtips);
    }
    Tavik::Util::LoggerHelper::Debug(std::string("showtips: ") + (showtips ? "True" : "False") + "active: " +
                                         (DontShowAgain && DontShowAgain->gameObject()->activeSelf() ? "True" : "False"),
                                     true, 0);
    // One dialog object serves many callers, so the actions of the previous one have to go before
    // new ones are added.
    ActionOnSure.clear();
    ActionOnCancel.clear();
    ActionOnToggle.clear();
    gameObject()->SetActive(true);
    if (labTime) labTime->gameObject()->SetActive(false);
    dialogType = 0;
    // A count left from an earlier timed dialog would lock or cancel this one.
    TimeCount = cancelCount = 0;
    SetTitleColour(diycolor);
    SetMessage(title);
    SetCaptions(sureBtnName, cancelBtnName, "common", "confirm", "cancel");
    if (sure) ActionOnSure.push_back(std::move(sure));
    // Taken before the move, because a moved-from function no longer tells whether the caller gave
    // one.
    const bool hasCancel = bool(cancel);
    if (cancel) ActionOnCancel.push_back(std::move(cancel));
    PlaceButtons(hasCancel);
    const bool hasToggle = bool(tipsAction);
    if (tipsAction) ActionOnToggle.push_back(std::move(tipsAction));
    if (TipsToggle) {
        TipsToggle->SetActive(hasToggle);
        // An empty name keeps the caption that the toggle already has.
        if (!TipsToggleName.empty()) SetCaption(TipsToggle, TipsToggleName);
    }
    const bool toggleShown = (TipsToggle && TipsToggle->activeSelf()) || (DontShowAgain && DontShowAgain->gameObject()->activeSelf());
    // With neither toggle visible the button row is set 50 higher, taking up the space of the
    // toggle line.
    if (ButtonParent) ButtonParent->SetLocalPosition(engine::Vector3(0, toggleShown ? 0.0f : 50.0f, 0));
}

// Variant without the "don't show again" toggle. It leaves the title colour and dialogType as they
// were; the confirm button is still free whatever dialogType holds, because TimeCount is 0.
void UIToolDialogTip::Show(const std::string& desc, const std::string& btn_ok, const std::string& btn_cancel,
                           std::function<void()> sure, std::function<void()> cancel,
                           std::function<void(bool)> tipsAction, const std::string& TipsToggleName) {
    if (DontShowAgain) DontShowAgain->gameObject()->SetActive(false);
    ActionOnSure.clear();
    ActionOnCancel.clear();
    ActionOnToggle.clear();
    TimeCount = cancelCount = 0;
    gameObject()->SetActive(true);
    if (labTime) labTime->gameObject()->SetActive(false);
    SetMessage(desc);
    SetCaptions(btn_ok, btn_cancel, "common", "confirm", "cancel");
    if (sure) ActionOnSure.push_back(std::move(sure));
    const bool hasCancel = bool(cancel);
    if (cancel) ActionOnCancel.push_back(std::move(cancel));
    PlaceButtons(hasCancel);
    const bool hasToggle = bool(tipsAction);
    if (tipsAction) ActionOnToggle.push_back(std::move(tipsAction));
    if (TipsToggle) {
        if (!TipsToggleName.empty()) SetCaption(TipsToggle, TipsToggleName);
        // Shown only when there is an action to report to. The visibility has to be set before
        // toggleShown reads it for the layout below.
        TipsToggle->SetActive(hasToggle);
    }
    const bool toggleShown = TipsToggle && TipsToggle->activeSelf();
    if (ButtonParent) ButtonParent->SetLocalPosition(engine::Vector3(0, toggleShown ? 0.0f : 50.0f, 0));
}

// Timed variant: type 0 puts timeCount into TimeCount and locks the confirm button for that time,
// type 1 puts it into cancelCount and cancels the dialog at its end. A timeCount of 0 starts
// neither and hides the time label. The fallback captions come from the "systembox" group.
void UIToolDialogTip::Show(const std::string& desc, const std::string& btn_ok, const std::string& btn_cancel,
                           std::function<void()> sure, std::function<void()> cancel, float timeCount, int type,
                           bool diycolor) {
    if (DontShowAgain) DontShowAgain->gameObject()->SetActive(false);
    dialogType = type;
    // Both are zeroed first so that at most one countdown runs, even if the previous dialog used
    // the other type.
    TimeCount = cancelCount = 0;
    if (type == 1) cancelCount = timeCount;
    if (type == 0) TimeCount = timeCount;
    ActionOnSure.clear();
    ActionOnCancel.clear();
    if (labTime) labTime->gameObject()->SetActive(timeCount > 0);
    if (TipsToggle) TipsToggle->SetActive(false);
    gameObject()->SetActive(true);
    SetTitleColour(diycolor);
    SetMessage(desc);
    SetCaptions(btn_ok, btn_cancel, "systembox", "btnyes", "btnno");
    if (sure) ActionOnSure.push_back(std::move(sure));
    const bool hasCancel = bool(cancel);
    if (cancel) ActionOnCancel.push_back(std::move(cancel));
    PlaceButtons(hasCancel);
    if (ButtonParent) ButtonParent->SetLocalPosition(engine::Vector3(0, 50, 0));
}

// Advances one countdown, with 0 meaning idle, and returns true once, in the call after it fell
// below zero. With 0.01 left and a frame of 0.03 it goes to -0.02, shows 0 and returns false; the
// next call resets it to 0, hides the label and returns true. The label shows whole seconds cut
// off, so 4.9 reads as 4.
bool UIToolDialogTip::TickCount(float& count) {
    CORV_HOTFIX_HOOK(bool, "__UIToolDialogTip__TickCount_Single_Boolean__Delegate", this, count);
    if (count > 0) {
        count -= engine::Time().deltaTime();
        if (labTime) labTime->SetText(std::to_string(int(std::trunc(count))) + "秒");
        return false;
    }
    if (count < 0) {
        count = 0;
        if (labTime) labTime->gameObject()->SetActive(false);
        return true;
    }
    return false;
}

void UIToolDialogTip::Update() {
    CORV_HOTFIX_HOOK(void, "__UIToolDialogTip__Update_Void__Delegate", this);
    // The result is not needed: the lock ends by itself, as OnClickSure tests TimeCount directly.
    TickCount(TimeCount);
    if (TickCount(cancelCount)) {
        RunAll(ActionOnCancel);
        Show(false);
    }
}

// Hides the dialog itself first and then has the manager, if there is one, hide the tips.
void UIToolDialogTip::HideAndCloseTips() {
    CORV_HOTFIX_HOOK(void, "__UIToolDialogTip__HideAndCloseTips_Void__Delegate", this);
    gameObject()->SetActive(false);
    if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->SetToolTipsHide();
}

void UIToolDialogTip::OnClickSure() {
    CORV_HOTFIX_HOOK(void, "__UIToolDialogTip__OnClickSure_Void__Delegate", this);
    // While the lock runs the click has no effect at all, not even a sound.
    if (dialogType == 0 && TimeCount > 0) return;
    // Must precede the actions: hiding afterwards would close a dialog that an action has just
    // opened.
    HideAndCloseTips();
    RunAll(ActionOnSure);
    if (PadHost::PlayUISound) PadHost::PlayUISound();
    JoystickRule();
}

// Follows the message's link and then counts as a confirm, so the confirm actions run too. The
// link is copied first, because an action may show another message and replace tempUrl.
void UIToolDialogTip::OnClickGo() {
    CORV_HOTFIX_HOOK(void, "__UIToolDialogTip__OnClickGo_Void__Delegate", this);
    const std::string link = FirstLink(tempUrl);
    if (link.empty()) return;
    if (PadHost::Linkfun) PadHost::Linkfun(link, PadConst::OpenUiType::OPENTYPE_DEFAULT);
    OnClickSure();
}

// Cancelling is not held back by the countdown lock. The joystick check comes before the actions
// here, so it does not see a pad that they open.
void UIToolDialogTip::OnClickCancel() {
    CORV_HOTFIX_HOOK(void, "__UIToolDialogTip__OnClickCancel_Void__Delegate", this);
    HideAndCloseTips();
    JoystickRule();
    RunAll(ActionOnCancel);
    if (PadHost::PlayUISound) PadHost::PlayUISound();
}

// Closes without an answer: neither the confirm nor the cancel actions run.
void UIToolDialogTip::OnClickClose() {
    CORV_HOTFIX_HOOK(void, "__UIToolDialogTip__OnClickClose_Void__Delegate", this);
    HideAndCloseTips();
    JoystickRule();
    if (PadHost::PlayUISound) PadHost::PlayUISound();
}

// Passes on the state of the toggle that is current during the click, or false when there is none.
// The list is copied because an action may call Show, which clears it.
void UIToolDialogTip::OnClickToggle() {
    CORV_HOTFIX_HOOK(void, "__UIToolDialogTip__OnClickToggle_Void__Delegate", this);
    if (ActionOnToggle.empty()) return;
    bool value = UIToggle::current ? UIToggle::current->value() : false;
    std::vector<std::function<void(bool)>> run = ActionOnToggle;
    for (auto& f : run)
        if (f) f(value);
}

// True unless the toggle is ticked; a dialog without the toggle also gives true. Read it before
// the next Show with that toggle, which clears the tick.
bool UIToolDialogTip::CanShowAgain() {
    CORV_HOTFIX_HOOK(bool, "__UIToolDialogTip__CanShowAgain_Boolean__Delegate", this);
    return !DontShowAgain || !DontShowAgain->value();
}
