/*
 * Greys the button that sent an instance entry and restores it when the network watch ends or Stop
 * is called. The watch and the button live in a shared State that the watch's callback reaches
 * through a weak pointer, so a callback arriving after the owner is gone does nothing. Start does
 * not refuse a second wait, so callers ask Waiting first.
 */
#include "features/boss/views/EnterInstanceWait.h"

#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "hotfix/Hook.h"
#include "net/AnswerWatch.h"
#include "protocol/MessageID.h"
#include "ui/UIToolTipManager.h"
#include "uikit/UIWidget.h"

struct EnterInstanceWait::State {
    NetSocket::AnswerWatch watch;
    engine::Ref<engine::GameObject> button;
};

namespace {

using Com::Message::MessageID;

// A null button, or one without a UIWidget, is passed over, so a wait can run without anything to
// grey.
void Grey(const engine::Ref<engine::GameObject>& button, bool grey) {
    if (!button) return;
    if (engine::Ref<UIWidget> w = button->GetComponent<UIWidget>()) ExtensionMethods::SetGray(w, grey);
}

}  // namespace

const std::vector<int32_t>& EnterInstanceWait::EntryAnswers() {
    CORV_HOTFIX_HOOK(const std::vector<int32_t>&, "__EnterInstanceWait__EntryAnswers_List__Delegate", nullptr);
    static const std::vector<int32_t> ids{int32_t(MessageID::SEnterMap), int32_t(MessageID::SEnterInstance),
                                          int32_t(MessageID::SEnterJct), int32_t(MessageID::SEnterHero),
                                          int32_t(MessageID::SEnterZldt)};
    return ids;
}

EnterInstanceWait::EnterInstanceWait() : state_(std::make_shared<State>()) {}

EnterInstanceWait::~EnterInstanceWait() { Stop(); }

bool EnterInstanceWait::Waiting() const {
    CORV_HOTFIX_HOOK(bool, "__EnterInstanceWait__Waiting_Boolean__Delegate", this);
    return state_->watch.Waiting();
}

void EnterInstanceWait::Start(const engine::Ref<engine::GameObject>& button) {
    CORV_HOTFIX_HOOK(void, "__EnterInstanceWait__Start_GameObject_Void__Delegate", this, button);
    State& st = *state_;
    st.button = button;
    Grey(button, true);
    // State owns the watch and the watch holds the callback; a shared pointer captured here would
    // form a cycle and keep State alive.
    std::weak_ptr<State> weak = state_;
    st.watch.Start(EntryAnswers(), float(kTimeoutMs) / 1000.0f, [weak](NetSocket::AnswerWatch::End end) {
        std::shared_ptr<State> s = weak.lock();
        if (!s) return;
        Grey(s->button, false);
        // An answer of any other kind only restores the button; the log entry and the tip belong
        // to the timeout alone.
        if (end != NetSocket::AnswerWatch::End::NoAnswer) return;
        engine::LogError("instance entry: the game server gave no answer within " + std::to_string(kTimeoutMs / 1000) +
                         " s");
        if (UIToolTipManager* tips = UIToolTipManager::Instance())
            tips->ShowPopTipMessage(common::GameTexts::Language("common", "enterInstanceTimeout"),
                                    UIToolTipManager::SYSMSG_TYPE_MIDMSG, UIToolTipManager::TYPE_NONE, 0);
    });
}

void EnterInstanceWait::Stop() {
    CORV_HOTFIX_HOOK(void, "__EnterInstanceWait__Stop_Void__Delegate", this);
    State& st = *state_;
    // Makes a repeated Stop, and the one from the destructor, leave the button alone when no wait
    // is running.
    if (!st.watch.Waiting()) return;
    st.watch.Cancel();
    Grey(st.button, false);
}
