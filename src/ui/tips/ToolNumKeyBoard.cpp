/*
 * Edits a number inside a label that belongs to the caller. Show binds the label, the range and
 * the callback; PressKey then rewrites the label's text key by key, so that text is the only store
 * of the number typed so far. The range is not applied while typing but in ConfirmCheck, after the
 * keypad has been hidden.
 */
#include "ui/tips/ToolNumKeyBoard.h"

#include <charconv>

#include "common/GameTexts.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "ui/PadHost.h"
#include "uikit/UIButton.h"
#include "uikit/UIEventListener.h"
#include "uikit/UILabel.h"

CORV_TYPE(ToolNumKeyBoard, engine::Behaviour, engine::Field("NumKeyLab", &ToolNumKeyBoard::NumKeyLab),
          engine::Field("Mask", &ToolNumKeyBoard::Mask), engine::Method("OnClickNum", &ToolNumKeyBoard::OnClickNum),
          engine::Method("OnClickMask", &ToolNumKeyBoard::OnClickMask));

namespace {
// Accepts the text only if all of it is one int: "12" gives 12, while "", "12a" and a value too
// large for int give none.
std::optional<int> ReadInt(const std::string& s) {
    int v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
    return v;
}
void Click() {
    if (PadHost::PlayUISound) PadHost::PlayUISound();
}
}  // namespace

void ToolNumKeyBoard::Awake() {
    CORV_HOTFIX_HOOK(void, "__ToolNumKeyBoard__Awake_Void__Delegate", this);
    for (size_t i = 0; i < NumKeyLab.size(); ++i)
        if (NumKeyLab[i]) NumKeyLab[i]->SetText(common::GameTexts::Language("tooltip", "NumKeyLab" + std::to_string(i)));
    if (Mask) {
        engine::Ref<ToolNumKeyBoard> self(this);
        UIEventListener::Get(Mask)->onClick = [self](engine::Ref<engine::GameObject>) {
            if (self) self->OnClickMask();
        };
    }
}

void ToolNumKeyBoard::Show(engine::Ref<UILabel> Target, int min, int max, std::function<void()> onchange, int posx,
                           int posy) {
    _targetLab = Target;
    _minNum = min;
    _maxNum = max;
    _onchange = std::move(onchange);
    // Typing starts from an empty label, otherwise the first digit would be appended to the old
    // number.
    if (_targetLab) _targetLab->SetText("");
    gameObject()->SetActive(true);
    transform()->SetLocalPosition(engine::Vector3(float(posx), float(posy), 0));
}

void ToolNumKeyBoard::OnClickNum() {
    CORV_HOTFIX_HOOK(void, "__ToolNumKeyBoard__OnClickNum_Void__Delegate", this);
    // The name of the clicked button's object is the key: "x", "o" or a digit.
    if (UIButton::current) PressKey(UIButton::current->gameObject()->name());
}

// Key "x" writes the minimum, "o" hides the keypad and confirms, and other keys append a digit.
// Without a target label nothing happens.
void ToolNumKeyBoard::PressKey(const std::string& key) {
    CORV_HOTFIX_HOOK(void, "__ToolNumKeyBoard__PressKey_String_Void__Delegate", this, key);
    if (!_targetLab) return;
    if (key == "x") {
        _targetLab->SetText(std::to_string(_minNum));
        Click();
        return;
    }
    if (key == "o") {
        gameObject()->SetActive(false);
        ConfirmCheck();
        Click();
        return;
    }
    const std::string& t = _targetLab->text();
    // Eight characters still take one more and nine take none, so the largest typed number is
    // 999999999, which fits an int.
    if (t.size() > 8) return;
    // An empty label reads as no number and starts from the digit itself: 5 gives "5", then 3
    // gives 5 * 10 + 3 = "53". A leading zero disappears, as "0" and 7 give "7".
    int d = ReadInt(key).value_or(0);
    std::optional<int> v = ReadInt(t);
    // Nine characters at most, so v * 10 + d stays inside 32 bits.
    int64_t next = v ? int64_t(*v) * 10 + d : d;
    _targetLab->SetText(std::to_string(next));
    Click();
}

void ToolNumKeyBoard::ConfirmCheck() {
    CORV_HOTFIX_HOOK(void, "__ToolNumKeyBoard__ConfirmCheck_Void__Delegate", this);
    if (!_targetLab) return;
    std::optional<int> v = ReadInt(_targetLab->text());
    // Text without a readable number is replaced by the minimum, or by 0 when there is none, and
    // this method returns without calling the callback.
    if (!v) {
        _targetLab->SetText(_minNum == kNone ? "0" : std::to_string(_minNum));
        return;
    }
    int n = *v;
    // kNone switches a bound off. With a range of 1 to 50, 70 becomes 50 and 0 becomes 1. The
    // minimum is applied last, so it wins if the two bounds cross.
    if (_maxNum != kNone && n > _maxNum) n = _maxNum;
    if (_minNum != kNone && n < _minNum) n = _minNum;
    _targetLab->SetText(std::to_string(n));
    if (_onchange) _onchange();
}

void ToolNumKeyBoard::OnClickMask() {
    CORV_HOTFIX_HOOK(void, "__ToolNumKeyBoard__OnClickMask_Void__Delegate", this);
    gameObject()->SetActive(false);
    ConfirmCheck();
    if (_onchange) _onchange();
}
