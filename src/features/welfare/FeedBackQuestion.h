#pragma once
// One row of the feedback list of the welfare hall: the question's time, title, state and
// content; a tap plays the open or close tween of its detail part, whose end turns the caption.
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/sdk/PictureAddress.h"
#include "engine/object/Routine.h"
#include "platform/AToUConnector_Basic.h"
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
// answer (on the Java side's thread) turns the result's content address into the picture's path
// through the content resolver and only stores it, and the next frame copies the picture as
// JPEG to Image/Temp.jpg in the data folder and hands the copy's path to the form.
class WellFareSelectPicture : public engine::Behaviour {
public:
    // The picker's request code and the system's success code; above this SDK level the
    // picker answers with documents of the providers.
    static constexpr int32_t kPickRequest = 1, kResultOk = -1,
                             kKitKatBoundary = engine::sdk::kPickerDocumentsAbove;

    // The listener name the picker answers (this object's name when empty).
    std::string receiverName;
    // Carries the activity results of the picker back to OnActivityResult; handed to the
    // activity by name (receiverName) before the picker starts.
    CorvaneActivityListener activityListener;
    std::string GetPathStr;
    std::string filePath;
    // Set by the post form: takes the copy's path.
    std::function<void(const std::string&)> Post;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void SelectPic();
    // Any thread: the picker's result with its data address, on a device of SDK level
    // SDKINT; the picture's path, when the address leads to one, waits for the next frame.
    void OnActivityResult(int32_t requestCode, int32_t resultCode, const std::string& address, int32_t sdkInt);
    // The picture's path behind an address of the newer pickers: a document of the media or
    // downloads provider, or any content address; nothing for anything else.
    std::optional<std::string> HandleImageOnKikKat(const std::string& address);
    std::optional<std::string> handleImageBeforeKitKat(const std::string& address);
    // The "_data" column of the first row the content resolver gives for the address and
    // selection (empty: none).
    std::optional<std::string> GetImagePath(const std::string& address, const std::string& seletion);
    void SetPath(const std::string& url);
    void GetSelectPiv();

private:
    engine::Routine LoadImage(std::string path);
    std::mutex pathLock_;
    std::string pendingPath_;
    std::atomic<bool> _setTexture{false};
};
