/*
 * Declares a dialog whose state lives in its fields between a Show call and the player's answer. A
 * full Show overload fills the action lists and countdowns, Update advances the countdowns, and
 * the click handlers use up what was stored. The private helpers hold the steps that the overloads
 * and handlers share.
 */
#pragma once
// The confirmation dialog of the tips layer: a message, a confirm and optional cancel button,
// an option toggle reported to the caller, a "don't show again" toggle the caller reads back
// and a countdown that locks the confirm button or cancels the dialog.
#include <functional>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class RichText;
class UILabel;
class UIToggle;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class UIToolDialogTip : public engine::Behaviour {
public:
    engine::Ref<RichText> richlabTitle;
    engine::Ref<UILabel> labTitle;
    engine::Ref<UILabel> labTime;
    // Replaced by each full Show and kept after a click, so hiding alone does not clear it.
    std::vector<std::function<void()>> ActionOnSure;
    std::vector<std::function<void()>> ActionOnCancel;
    // Receives the toggle's new state on each click, independent of confirm or cancel.
    std::vector<std::function<void(bool)>> ActionOnToggle;
    engine::Ref<engine::GameObject> SureBtn;
    engine::Ref<engine::GameObject> CancelBtn;
    engine::Ref<engine::GameObject> CloseBtn;
    engine::Ref<engine::GameObject> TipsToggle;
    engine::Ref<UIToggle> DontShowAgain;
    engine::Ref<UILabel> DontShowAgainLab;
    engine::Ref<engine::Transform> ButtonParent;
    // Meaning of the countdown: 0 locks the confirm button, 1 cancels at the end.
    int dialogType = 0;
    // Seconds until the dialog cancels itself; 0 when idle.
    float cancelCount = 0;
    // Seconds for which the confirm button stays locked; 0 when it is free.
    float TimeCount = 0;
    // The full text of the current message, from which the go button's link is cut.
    std::string tempUrl;

    void Awake() override;
    void Update() override;

    void Show(bool isShow);
    void Show(const std::string& title, std::function<void()> sure, std::function<void()> cancel,
              std::function<void(bool)> tipsAction, const std::string& TipsToggleName, bool showtips, bool diycolor,
              const std::string& sureBtnName, const std::string& cancelBtnName);
    void Show(const std::string& desc, const std::string& btn_ok, const std::string& btn_cancel,
              std::function<void()> sure, std::function<void()> cancel, std::function<void(bool)> tipsAction,
              const std::string& TipsToggleName);
    void Show(const std::string& desc, const std::string& btn_ok, const std::string& btn_cancel,
              std::function<void()> sure, std::function<void()> cancel, float timeCount, int type, bool diycolor);
    void OnClickSure();
    void OnClickGo();
    void OnClickCancel();
    void OnClickClose();
    void OnClickToggle();
    bool CanShowAgain();

private:
    void SetMessage(const std::string& text);
    void SetTitleColour(bool diycolor);
    void SetCaptions(const std::string& ok, const std::string& cancel, const char* group, const char* okKey,
                     const char* cancelKey);
    void PlaceButtons(bool hasCancel);
    void HideAndCloseTips();
    // Changes the count passed in, so the same code serves TimeCount and cancelCount.
    bool TickCount(float& count);
};
