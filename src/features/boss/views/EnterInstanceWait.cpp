#include "features/boss/views/EnterInstanceWait.h"

#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/TimerManager.h"
#include "engine/object/GameObject.h"
#include "ui/UIToolTipManager.h"
#include "uikit/UIWidget.h"
#include "world/scene/MapManager.h"

struct EnterInstanceWait::State {
    bool waiting = false;
    // A newer wait (or a stop) makes an older timer's end do nothing.
    int32_t generation = 0;
    int32_t mapAtSend = 0;
    engine::Ref<engine::GameObject> button;
};

namespace {

void Grey(const engine::Ref<engine::GameObject>& button, bool grey) {
    if (!button) return;
    if (engine::Ref<UIWidget> w = button->GetComponent<UIWidget>()) ExtensionMethods::SetGray(w, grey);
}

}  // namespace

EnterInstanceWait::EnterInstanceWait() : state_(std::make_shared<State>()) {}

EnterInstanceWait::~EnterInstanceWait() { Stop(); }

bool EnterInstanceWait::Waiting() const { return state_->waiting; }

void EnterInstanceWait::Start(const engine::Ref<engine::GameObject>& button) {
    State& st = *state_;
    st.waiting = true;
    const int32_t generation = ++st.generation;
    st.mapAtSend = MapManager::ServerCurrentMapID;
    st.button = button;
    Grey(button, true);
    std::weak_ptr<State> weak = state_;
    TimerManager::Main().doOnce(kTimeoutMs, [weak, generation] {
        std::shared_ptr<State> s = weak.lock();
        if (!s || !s->waiting || s->generation != generation) return;
        s->waiting = false;
        Grey(s->button, false);
        // A map entry that came moved the player on: nothing to tell.
        if (MapManager::ServerCurrentMapID != s->mapAtSend) return;
        if (UIToolTipManager* tips = UIToolTipManager::Instance())
            tips->ShowPopTipMessage(common::GameTexts::Language("common", "enterInstanceTimeout"),
                                    UIToolTipManager::SYSMSG_TYPE_MIDMSG, UIToolTipManager::TYPE_NONE, 0);
    });
}

void EnterInstanceWait::Stop() {
    State& st = *state_;
    if (!st.waiting) return;
    st.waiting = false;
    ++st.generation;
    Grey(st.button, false);
}
