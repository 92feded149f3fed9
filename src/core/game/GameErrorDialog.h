#pragma once
// The game error dialog of the loading panel: a title, a text and a sure and a cancel button;
// it also collects the server's error texts while a map loads.
#include <functional>
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class UILabel;
namespace engine {
class GameObject;
}

class GameErrorDialog : public engine::Behaviour {
public:
    GameErrorDialog();
    ~GameErrorDialog() override;

    static GameErrorDialog* Instance();

    // Set in the template.
    engine::Ref<UILabel> titleLab;
    engine::Ref<UILabel> labTitle;
    engine::Ref<engine::GameObject> SureBtn;
    engine::Ref<engine::GameObject> CancelBtn;

    std::function<void()> ActionOnSure;
    std::function<void()> ActionOnCancel;
    bool isShowLoadMapError = false;
    int errorCount = 0;
    std::string serverError;

    void Show(bool isShow);
    void Show(const std::string& titleName, const std::string& desc, const std::string& btn_ok,
              const std::string& btn_cancel, bool isNeedOneButton, std::function<void()> sure,
              std::function<void()> cancel);
    void Show(const std::string& desc, const std::string& btn_ok, const std::string& btn_cancel,
              std::function<void()> sure, std::function<void()> cancel, int timeCount, int type);
    void ShowServerGameError(const std::string& desc);
    void ClearServerError();
    void PadClose();
    void OnClickSure();
    void OnClickCancel();
    bool IsShowing() const;

    void Awake() override;
    void OnDestroy() override;
};
