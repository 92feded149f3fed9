#pragma once
// The narration panel: lines typed out character by character on a dark screen, a pause after
// each, then a fade and one finished report. The script layer opens it with Show. Also the
// dialog clip: a built-in text shows a fixed string while its clip plays.
#include <functional>
#include <string>
#include <vector>

#include "engine/media/TrackTimeline.h"
#include "engine/object/Ref.h"
#include "engine/object/Routine.h"
#include "ui/PadBase.h"

class UILabel;
namespace engine {
class Text;
}

class Pad_BlackTalk : public PadBase {
public:
    engine::Ref<UILabel> WordLabel;
    std::function<void()> OnFinished;
    std::vector<std::string> showWords;
    int StartIndex = 0;
    int index = 0;
    bool isRuning = false;
    int charPerSecond = 10;
    int waitfortime = 1;
    bool isType = true;

    void Show(std::vector<std::string> words, int charsPerSecond, int waitForTime, std::function<void()> onFinished,
              bool needType);
    void StartShowWords();
    engine::Routine WordTyping(std::string tempWords);
    // Steps over one character, a colour tag, a closing tag or a line-break escape, never half a tag.
    static bool CheckBBCode(const std::string& tempWord, int& index, int currentIndex);
    void FadeToOver();
    void WordsOver();

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::InvokeHandle next_;
};

class TmlShowDialog : public engine::TimelineBehaviourOf<TmlShowDialog> {
public:
    engine::Ref<engine::Text> Dialog;
    std::string dialogStr;
    void OnBehaviourPlay(engine::TimelineDirector&, const engine::TimelineFrameData&) override;
    void OnBehaviourPause(engine::TimelineDirector&, const engine::TimelineFrameData&) override;
};

// Dialog names the exposed reference the playing director resolves.
class CinemaDialog : public engine::TimelineClipAsset {
public:
    std::string Dialog;
    std::string dialogStr;
    std::unique_ptr<engine::TimelineBehaviour> CreatePlayable(engine::TimelineDirector& director) override;
    bool ReadFields(const nlohmann::json& fields, std::string& error) override;
};
