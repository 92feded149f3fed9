/*
 * Shows story text in two ways. The pad types a list of lines one after another: Show stores them
 * and opens the pad, OnEnable starts the first line, and each finished line schedules the next
 * until a fade-out reports the end and closes the pad. StartIndex, the next line to show, ties
 * these steps together, and OnDisable stops whatever is pending. Separately, a timeline clip reads
 * a text and a target reference from JSON and builds a behaviour that shows the text while the
 * clip plays.
 */
#include "world/effects/timeline/Pad_BlackTalk.h"

#include <nlohmann/json.hpp>

#include "common/Utf16.h"
#include "engine/Clock.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "hotfix/Hook.h"
#include "uikit/TweenAlpha.h"
#include "uikit/UILabel.h"

CORV_TYPE(Pad_BlackTalk, PadBase, engine::Field("WordLabel", &Pad_BlackTalk::WordLabel),
          engine::Field("charPerSecond", &Pad_BlackTalk::charPerSecond),
          engine::Field("waitfortime", &Pad_BlackTalk::waitfortime), engine::Field("isType", &Pad_BlackTalk::isType));

// Everything is stored before ShowPad, because OnEnable reads the lines and starts typing from
// these fields.
void Pad_BlackTalk::Show(std::vector<std::string> words, int charsPerSecond, int waitForTime,
                         std::function<void()> onFinished, bool needType) {
    CORV_HOTFIX_HOOK(void, "__Pad_BlackTalk__Show_String_arr__Int32_Int32_Action_Boolean_Void__Delegate", this, words,
                     charsPerSecond, waitForTime, onFinished, needType);
    isType = needType;
    showWords = std::move(words);
    OnFinished = std::move(onFinished);
    charPerSecond = charsPerSecond > 0 ? charsPerSecond : 1;  // a speed of 0 would never type
    waitfortime = waitForTime;
    ShowPad(true);
}

void Pad_BlackTalk::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Pad_BlackTalk__OnEnable_Void__Delegate", this);
    PadBase::OnEnable();
    // The closing fade leaves the pad almost transparent, so each opening brings alpha back to 1.
    if (auto go = gameObject()) TweenAlpha::Begin(go, 0.1f, 1.0f);
    if (showWords.empty()) {
        ShowPad(false);
        return;
    }
    StartIndex = 0;
    StartShowWords();
}

void Pad_BlackTalk::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__Pad_BlackTalk__OnDisable_Void__Delegate", this);
    PadBase::OnDisable();
    // Removing the tween keeps a fade still under way from finishing on a closed pad. The
    // scheduled next line and the typing routine are stopped below for the same reason.
    if (auto go = gameObject())
        if (auto tw = go->GetComponent<TweenAlpha>()) engine::Destroy(engine::Ref<engine::Object>(tw));
    CancelInvoke(next_);
    StopAllCoroutines();
}

// Shows the next non-empty line, or starts the closing fade when none is left. For "A", "", "B"
// the first call types A and leaves StartIndex at 1; the second skips to 2, types B and leaves 3;
// the third fades out.
void Pad_BlackTalk::StartShowWords() {
    CORV_HOTFIX_HOOK(void, "__Pad_BlackTalk__StartShowWords_Void__Delegate", this);
    // Empty lines are skipped: stopping there would never report the end.
    while (StartIndex < int(showWords.size()) && showWords[StartIndex].empty()) ++StartIndex;
    if (StartIndex >= int(showWords.size())) {
        FadeToOver();
        return;
    }
    StartCoroutine(WordTyping(showWords[StartIndex]));
    ++StartIndex;
}

// Moves outIndex to where the next typing step ends and returns whether text remains after it.
// Markup is passed together with the character after it, so half a code is not shown. From 0 in
// "[FF0000]Hi" the step is 9, giving "[FF0000]H" and true; from 9 it reaches 10, the length, and
// returns false.
bool Pad_BlackTalk::CheckBBCode(const std::string& tempWord, int& outIndex, int currentIndex) {
    CORV_HOTFIX_HOOK(bool, "__Pad_BlackTalk__CheckBBCode_String_Int32_Int32_Boolean__Delegate", nullptr, tempWord,
                     outIndex, currentIndex);
    // Counted in characters (UTF-16 units), so a Chinese line is never cut inside a character.
    const std::u16string units = common::Utf16::ToUtf16(tempWord);
    const int n = int(units.size());
    outIndex = currentIndex;
    if (currentIndex >= 0 && currentIndex < n) {
        const char16_t c = units[size_t(currentIndex)];
        const bool hasNext = currentIndex + 1 < n;
        const char16_t next = hasNext ? units[size_t(currentIndex + 1)] : u'\0';
        int step = 1;
        // "[-]" is 3 characters and any other bracket is taken as an 8-character colour code; each
        // step adds one for the character that follows. A written-out \n or \r is 2 characters,
        // plus one in the same way.
        if (c == '[' && hasNext)
            step = next == '-' ? 4 : 9;
        else if (c == '\\' && hasNext && (next == 'n' || next == 'r'))
            step = 3;
        outIndex = currentIndex + step;
    }
    return outIndex < n;
}

// Takes the line by value because the routine outlives the call that started it, and showWords may
// be replaced meanwhile.
engine::Routine Pad_BlackTalk::WordTyping(std::string tempWords) {
    if (!WordLabel || tempWords.empty()) co_return;
    WordLabel->SetText("");
    index = 0;
    isRuning = true;
    float last = engine::Time().time();
    // With isType off the loop is skipped and the full line appears at once; clearing isRuning
    // during typing has the same effect.
    while (isType && isRuning) {
        // At 5 characters per second a step is due after more than 0.2 seconds. Each step then
        // waits for the next frame, so typing cannot go faster than one step per frame.
        if (engine::Time().time() - last > 1.0f / float(charPerSecond)) {
            last = engine::Time().time();
            int next = index;
            if (CheckBBCode(tempWords, next, index)) {
                index = next;
                if (WordLabel) WordLabel->SetText(common::Utf16::Left(tempWords, size_t(index)));
                co_await engine::NextFrame{};
            } else {
                index = next;
                isRuning = false;
            }
        } else {
            co_await engine::NextFrame{};
        }
    }
    // The loop ends without writing the last step, so the complete line is set here.
    if (WordLabel) WordLabel->SetText(tempWords);
    engine::Ref<Pad_BlackTalk> self(this);
    // The handle is kept so that OnDisable can cancel the call. The last line gets this pause too,
    // before the fade starts.
    next_ = Invoke([self] {
        if (self) self->StartShowWords();
    }, float(waitfortime));
}

void Pad_BlackTalk::FadeToOver() {
    CORV_HOTFIX_HOOK(void, "__Pad_BlackTalk__FadeToOver_Void__Delegate", this);
    auto go = gameObject();
    auto tw = go ? TweenAlpha::Begin(go, 0.5f, 0.01f) : engine::Ref<TweenAlpha>();
    if (!tw) return;
    engine::Ref<Pad_BlackTalk> self(this);
    EventDelegate done([self] {
        if (self) self->WordsOver();
    });
    done.oneShot = true;
    // Callbacks left on the tween are removed first, so the end of this fade calls WordsOver once.
    tw->onFinished.clear();
    tw->onFinished.push_back(std::move(done));
}

void Pad_BlackTalk::WordsOver() {
    CORV_HOTFIX_HOOK(void, "__Pad_BlackTalk__WordsOver_Void__Delegate", this);
    // The callback is moved out and the field cleared before the call, so it cannot run twice. The
    // explicit null is needed because a moved-from std::function is not guaranteed to be empty.
    auto cb = std::move(OnFinished);
    OnFinished = nullptr;
    if (cb) cb();
    ShowPad(false);
}

void TmlShowDialog::OnBehaviourPlay(engine::TimelineDirector& arg0, const engine::TimelineFrameData& arg1) {
    CORV_HOTFIX_HOOK(void, "__TmlShowDialog__OnBehaviourPlay_Object_Object_Void__Delegate", this, &arg0, &arg1);
    if (!Dialog) return;
    if (auto go = Dialog->gameObject()) go->SetActive(true);
    Dialog->text = dialogStr;
}

// Hides the object that OnBehaviourPlay showed, so the text is visible only while its clip runs.
void TmlShowDialog::OnBehaviourPause(engine::TimelineDirector& arg0, const engine::TimelineFrameData& arg1) {
    CORV_HOTFIX_HOOK(void, "__TmlShowDialog__OnBehaviourPause_Object_Object_Void__Delegate", this, &arg0, &arg1);
    if (!Dialog) return;
    if (auto go = Dialog->gameObject()) go->SetActive(false);
}

std::unique_ptr<engine::TimelineBehaviour> CinemaDialog::CreatePlayable(engine::TimelineDirector& director) {
    CORV_HOTFIX_HOOK(std::unique_ptr<engine::TimelineBehaviour>,
                     "__CinemaDialog__CreatePlayable_Object_Object__Delegate", this, &director);
    auto b = std::make_unique<TmlShowDialog>();
    // In the clip, Dialog is a name that the director resolves to an object. If that is not a
    // Text, the behaviour's reference stays empty and both play and pause do nothing.
    engine::Ref<engine::Object> ref = director.GetReferenceValue(Dialog);
    if (auto* text = dynamic_cast<engine::Text*>(ref.get())) b->Dialog = engine::Ref<engine::Text>(text);
    b->dialogStr = dialogStr;
    return b;
}

// A missing key keeps the field's present value. A value that is not a string stops the reading
// with an error, though a field read before it keeps its new value.
bool CinemaDialog::ReadFields(const nlohmann::json& f, std::string& error) {
    CORV_HOTFIX_HOOK(bool, "__CinemaDialog__ReadFields_Object_String_Boolean__Delegate", this, &f, error);
    for (const char* key : {"Dialog", "dialogStr"}) {
        auto it = f.find(key);
        if (it == f.end()) continue;
        if (!it->is_string()) {
            error = std::string("\"") + key + "\" must be a text";
            return false;
        }
        (std::string(key) == "Dialog" ? Dialog : dialogStr) = it->get<std::string>();
    }
    return true;
}

namespace {
// Registration happens as a side effect of initialising this constant at program start; the comma
// expression gives it the value true, which carries no result.
const bool kCinemaDialog = (engine::TrackTimelineAsset::RegisterClipType(
                                "CinemaDialog", [] { return std::make_shared<CinemaDialog>(); }),
                            true);
}  // namespace
