#pragma once
// The marriage features' confirmation dialog: a content text, an optional second line, a confirm
// button and a cancel button (or the confirm alone), each running the caller's actions. The tip
// manager shows it through UIToolTipManager::ShowMarryDialogTip (ui/tips/FeatureTipCalls.h).
#include <functional>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "ui/tips/FeatureTipCalls.h"

class UILabel;
namespace engine {
class GameObject;
}

class ToolMarryTip : public engine::Behaviour, public TipShowCalls, public MarryTipCalls {
public:
    engine::Ref<UILabel> Title;  // may be absent
    engine::Ref<UILabel> ContentLab;
    engine::Ref<UILabel> TipLab;
    engine::Ref<engine::GameObject> SureBtn;
    engine::Ref<engine::GameObject> CancelBtn;
    // A second cancel control, shown whatever the button mode.
    engine::Ref<engine::GameObject> CancelBtn2;
    std::vector<std::function<void()>> ActionOnSure;
    std::vector<std::function<void()>> ActionOnCancel;
    // The confirm button's place beside the cancel button, and alone in the middle.
    engine::Vector3 rightPos{101.5f, -228.2f, 0};
    engine::Vector3 middlePos{11, -228.2f, 0};

    void Awake() override;
    void Show(bool isShow) override;
    // Empty button texts take the common "confirm" and "cancel"; alignment is the toolkit's label
    // alignment (1 left, 2 centre).
    void Show(const std::string& desc, const std::string& second, const std::string& btn_ok,
              const std::string& btn_cancel, std::function<void()> sure, std::function<void()> cancel, bool oneBtn,
              int alignment) override;
    void OnClickSure();
    void OnClickCancel();

private:
    void Hide();
};
