#pragma once
// One row of the feedback list of the welfare hall: the question's time, title, state and
// content; a tap plays the open or close tween of its detail part, whose end turns the caption.
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Routine.h"
#include "platform/FeedbackRecords.h"

class TweenScale;
class UILabel;
class UIPlayTween;

class FeedBackQuestion : public engine::Behaviour {
public:
    engine::Ref<UILabel> TimeLab, TitleLab, StateLab, QuestonTip, QuesionAnsLab, PlayTweenLab;
    engine::Ref<UIPlayTween> PlayTween;
    engine::Ref<TweenScale> ChildScale;
    bool _firset = true;

    void Init();
    void IntiLanguager();
    void InitEvent();
    void SetQuestion(const BackQuestionData& question);
    void SetTime(const std::string& time);
    void SetState(const std::string& txt);
    void FinishAct();
};

// The album picker of the feedback form: asks the current activity for a picture; the picker's
// answer (on the Java side's thread) only stores the path, and the next frame copies the
// picture as JPEG to Image/Temp.jpg in the data folder and hands the copy's path to the form.
class WellFareSelectPicture : public engine::Behaviour {
public:
    // The picker's request code and the system's success code.
    static constexpr int32_t kPickRequest = 1, kResultOk = -1;

    // The listener name the picker answers (this object's name when empty).
    std::string receiverName;
    std::string GetPathStr;
    std::string filePath;
    // Set by the post form: takes the copy's path.
    std::function<void(const std::string&)> Post;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void SelectPic();
    // Any thread: stores the picked path for the next frame.
    void OnActivityResult(int32_t requestCode, int32_t resultCode, const std::string& path);
    void SetPath(const std::string& url);

private:
    engine::Routine LoadImage(std::string path);
    std::mutex pathLock_;
    std::string pendingPath_;
    std::atomic<bool> _setTexture{false};
};
