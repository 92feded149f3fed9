/*
 * Lets the player pick a PK state from a row of toggles and passes the choice to PlayerManager.
 * OnEnable sets the captions and ties each toggle to OnClickSure, showPad marks the toggle that
 * matches the role's present state, and a tap reads the wanted state from the toggle's name. The
 * names of the toggle objects are therefore data: renaming one changes what it asks for.
 */
#include "world/combat/UIToolChangePK.h"

#include <cstdlib>
#include <string>

#include "common/GameTexts.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "uikit/UIEventListener.h"
#include "uikit/UILabel.h"
#include "uikit/UIToggle.h"
#include "world/effects/audio/AudioManager.h"
#include "world/entity/PlayerManager.h"

CORV_TYPE(UIToolChangePK, engine::Behaviour, engine::Field("toggleParent", &UIToolChangePK::toggleParent),
          engine::Field("desLabs", &UIToolChangePK::desLabs),
          engine::Method("OnClickClose", &UIToolChangePK::OnClickClose));

namespace {
void PkClickSound() {
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayUIJMTY1();
}
}  // namespace

int UIToolChangePK::StateOfToggle(const std::string& name) {
    CORV_HOTFIX_HOOK(int, "__UIToolChangePK__StateOfToggle_String_Int32__Delegate", nullptr, name);
    // Only the last character counts: "Toggle3" gives 3 and "Toggle12" gives 2. An empty name or
    // another last character gives 0, which is also a real state.
    if (name.empty()) return 0;
    const char c = name.back();
    return c >= '0' && c <= '9' ? c - '0' : 0;
}

void UIToolChangePK::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__UIToolChangePK__OnEnable_Void__Delegate", this);
    // Captions and tap handlers are set on the first enable only; a toggle added under the parent
    // later gets no handler from here.
    if (textsSet_) return;
    textsSet_ = true;
    // The text keys count from 1: desLabs[0] takes "textdes_1".
    for (size_t i = 0; i < desLabs.size(); ++i)
        if (desLabs[i]) desLabs[i]->SetText(common::GameTexts::Language("tipschangepk", "textdes_" + std::to_string(i + 1)));
    // A tap on a state toggle chooses that state.
    engine::Ref<UIToolChangePK> self(this);
    engine::Ref<engine::GameObject> parent = toggleParent ? toggleParent : gameObject();
    for (const auto& toggle : parent->GetComponentsInChildren<UIToggle>(true))
        UIEventListener::Get(toggle->gameObject())->onClick = [self](engine::Ref<engine::GameObject> go) {
            if (self) self->OnClickSure(go);
        };
}

void UIToolChangePK::showPad(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__UIToolChangePK__showPad_Boolean_Void__Delegate", this, isShow);
    shown = isShow;
    gameObject()->SetActive(isShow);
    if (!isShow) return;
    const RoleInfo* role = PlayerManager::characterInfo;
    // Without role data the picker shows state 0.
    const uint32_t state = role ? role->pk_state : 0;
    engine::Ref<engine::GameObject> parent = toggleParent ? toggleParent : gameObject();
    for (const auto& toggle : parent->GetComponentsInChildren<UIToggle>(true)) {
        std::string rest = toggle->gameObject()->name();
        if (rest.rfind("Toggle", 0) == 0) rest = rest.substr(6);
        char* end = nullptr;
        const unsigned long n = std::strtoul(rest.c_str(), &end, 10);
        // "Toggle4" leaves "4" and gives 4, while a rest that is empty or not wholly a number
        // gives 0. This reads the whole rest, StateOfToggle only the last character, so the names
        // need a single digit for both to agree.
        const uint32_t value = rest.empty() || *end != '\0' ? 0 : uint32_t(n);
        // Set is called on every toggle, so those that do not match are switched off too.
        toggle->Set(value == state);
    }
}

void UIToolChangePK::OnClickSure(engine::Ref<engine::GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__UIToolChangePK__OnClickSure_GameObject_Void__Delegate", this, go);
    // A null object gives an empty name and so asks for state 0.
    mToggleName = go ? go->name() : std::string();
    lastRequested = StateOfToggle(mToggleName);
    if (PlayerManager* pm = PlayerManager::Instance()) pm->SendChangePKState(lastRequested);
    // Closes without waiting for an answer; the next showPad reads the role's state afresh.
    showPad(false);
    PkClickSound();
}

void UIToolChangePK::OnClickClose() {
    CORV_HOTFIX_HOOK(void, "__UIToolChangePK__OnClickClose_Void__Delegate", this);
    showPad(false);
    PkClickSound();
}
