/*
 * Draws the parts that the growth pages have in common and wraps the services they call. The
 * functions keep no state of their own: each works on the widgets passed in or on a shared
 * manager, and a null widget or manager turns the drawing and sound calls into no-ops. ShowAtts is
 * the central one, choosing between the empty notice and a filled attribute pair.
 */
#include "features/pet/PetGrowParts.h"

#include "common/GameTexts.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "features/bag/BagPacks.h"
#include "items/GuiBagItem.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "ui/utility/UIConst.h"
#include "ui/widgets/AttUiControl.h"
#include "uikit/UILabel.h"
#include "world/effects/audio/AudioManager.h"

namespace pet::grow {

namespace {
// The other side's ids with value 0.
pet::AttMap Zeroed(const pet::AttMap& other) {
    // Keeps the ids so that both columns list the same attributes.
    pet::AttMap out;
    for (const auto& [id, value] : other) out.TryAdd(id, 0.0f);
    return out;
}
}  // namespace

void ShowAtts(const engine::Ref<AttUiControl>& control, const engine::Ref<UILabel>& noAtt, const pet::AttMap* cur,
              const pet::AttMap* next) {
    const bool noCur = !cur || cur->size() == 0;
    const bool noNext = !next || next->size() == 0;
    // Once this case has returned, at least one side has entries, which is what makes the
    // dereferences of the other side below valid.
    if (noCur && noNext) {
        if (control) control->gameObject()->SetActive(false);
        SetText(noAtt, PetText("NoPet"));
        return;
    }
    // Clears the notice of an earlier empty call before the control is checked, so the text goes
    // away even without a control.
    SetText(noAtt, {});
    if (!control) return;
    control->gameObject()->SetActive(true);
    // With cur empty and next holding id 5 at 120, the control gets 5 at 0 beside 5 at 120.
    const pet::AttMap curSide = noCur ? Zeroed(*next) : *cur;
    const pet::AttMap nextSide = noNext ? Zeroed(*cur) : *next;
    UIUtility::SetAttUiControl(&curSide, &nextSide, *control, false, false);
}

void UseGrowColors(const engine::Ref<AttUiControl>& control) {
    if (control) control->Colors = {std::string(UIConst::Font_C2), std::string(UIConst::Font_C7)};
}

engine::Ref<GuiBagItem> MakeSlot(const engine::Ref<engine::GameObject>& prefab,
                                 const engine::Ref<engine::Transform>& parent) {
    if (!prefab || !parent) return {};
    return UIUtility::GenerateOneActivePrefab<GuiBagItem>(prefab, parent);
}

engine::Ref<UILabel> LastChildLabel(const engine::Ref<engine::GameObject>& go) {
    if (!go) return {};
    const engine::Ref<engine::Transform> t = go->transform();
    // Without this check the index below would be -1.
    if (t->childCount() == 0) return {};
    return t->GetChild(t->childCount() - 1)->gameObject()->GetComponent<UILabel>();
}

void MiddleMessage(const std::string& text) {
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(text, UIToolTipManager::SYSMSG_TYPE_MIDMSG, UIToolTipManager::TYPE_NONE, 0);
}

void PlaySuccess() {
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayAndCacheSoundWithName("success");
}

void PlayClick() {
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayUIJMTY1();
}

void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

void SetText(const engine::Ref<UILabel>& label, const std::string& text) {
    if (label) label->SetText(text);
}

int32_t HeldCount(int32_t itemId) { return BagPacks::Instance().GetItemNum(itemId); }

std::string PetText(const char* key) { return common::GameTexts::Language("Pet", key); }

}  // namespace pet::grow
