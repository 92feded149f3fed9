/*
 * Writes a buff's text into a label and keeps its remaining time current. ShowData stores the text
 * and the end time, and isTimeBack then decides whether Update refreshes the label on each call.
 * ShowLeft does that against the server clock and hides the object once the end is reached.
 */
#include "world/combat/UIToolBuffTip.h"

#include "common/TimerManager.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "uikit/UILabel.h"

CORV_TYPE(UIToolBuffTip, engine::Behaviour, engine::Field("pos", &UIToolBuffTip::pos),
          engine::Field("BuffStr", &UIToolBuffTip::BuffStr));

namespace {

// desc with its "{0}" replaced; false when the format has a placeholder other than {0}.
bool Format(const std::string& fmt, const std::string& arg, std::string& out) {
    // "{0} left" with "5s" gives "5s left". A '{' that is never closed or encloses anything but 0
    // returns false with out half filled, so out counts only on true.
    out.clear();
    for (size_t i = 0; i < fmt.size(); ++i) {
        if (fmt[i] != '{') {
            out += fmt[i];
            continue;
        }
        const size_t close = fmt.find('}', i);
        if (close == std::string::npos || fmt.compare(i, close - i + 1, "{0}") != 0) return false;
        out += arg;
        // The loop's own ++i then steps past the closing brace.
        i = close;
    }
    return true;
}

}  // namespace

void UIToolBuffTip::Awake() {
    CORV_HOTFIX_HOOK(void, "__UIToolBuffTip__Awake_Void__Delegate", this);
    // A label that is already set is kept; only a missing one is looked up below the anchor.
    if (!BuffStr && pos)
        if (auto t = pos->Find("Label")) BuffStr = t->gameObject()->GetComponent<UILabel>();
}

void UIToolBuffTip::ShowData(bool flag, const std::string& text, int64_t end) {
    CORV_HOTFIX_HOOK(void, "__UIToolBuffTip__ShowData_Boolean_String_Int64_Void__Delegate", this, flag, text, end);
    shown = flag;
    if (!flag) {
        isTimeBack = false;
        gameObject()->SetActive(false);
        return;
    }
    // The label may still be unset at this point, so the lookup is tried again.
    if (!BuffStr) Awake();
    isTimeBack = end > 0;
    desc = text;
    endtime = end;
    // Without an end the text goes in as it is, a "{0}" included.
    if (!isTimeBack && BuffStr) BuffStr->SetText(desc);
    gameObject()->SetActive(true);
    // Fills the label at once instead of at the next Update; an end already past hides the tip
    // again here.
    if (isTimeBack) ShowLeft();
}

void UIToolBuffTip::ShowLeft() {
    CORV_HOTFIX_HOOK(void, "__UIToolBuffTip__ShowLeft_Void__Delegate", this);
    const int64_t now = TimerManager::Main().GetServerMilliseconds();
    if (endtime <= now) {
        isTimeBack = false;
        shown = false;
        gameObject()->SetActive(false);
        return;
    }
    // Whole seconds, cut downwards: 1999 ms left counts as 1. The check above keeps the difference
    // positive.
    _tempTime.SetTime(int32_t((endtime - now) / 1000));
    std::string out;
    // A text whose placeholders do not fit keeps the label as it was.
    if (BuffStr && Format(desc, _tempTime.ToFormatString(3, false, true), out)) BuffStr->SetText(out);
}

void UIToolBuffTip::Update() {
    CORV_HOTFIX_HOOK(void, "__UIToolBuffTip__Update_Void__Delegate", this);
    if (isTimeBack) ShowLeft();
}
