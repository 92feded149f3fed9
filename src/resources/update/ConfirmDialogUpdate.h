#pragma once
// The update scene's dialog: a title, a content text and one or two buttons, and a small
// connecting animation. The only dialog there is before the game's UI is loaded, so every
// message of the update goes through it.
#include <functional>
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class UILabel;
namespace engine {
class GameObject;
}

class ConfirmDialogUpdate : public engine::Behaviour {
public:
    ConfirmDialogUpdate();
    ~ConfirmDialogUpdate() override;
    // The live dialog, or none (never creates one).
    static ConfirmDialogUpdate* Instance();

    engine::Ref<engine::GameObject> go_root;
    engine::Ref<UILabel> lbl_title;
    engine::Ref<UILabel> lbl_content;
    engine::Ref<UILabel> lbl_confirmButton;
    engine::Ref<UILabel> lbl_cancelButton;
    engine::Ref<engine::GameObject> btn_confirm;
    engine::Ref<engine::GameObject> btn_cancel;
    engine::Ref<engine::GameObject> ConnectAnimaton;
    engine::Ref<UILabel> lbl_connectionString;
    engine::Ref<engine::GameObject> LoadAnimation;
    std::function<void()> confirmButtonAction;
    std::function<void()> cancelButtonAction;

    void ShowConfirm(const std::string& title, const std::string& content, const std::string& confirmText,
                     std::function<void()> confirmAction);
    void ShowConfirmAndCancel(const std::string& title, const std::string& content, const std::string& confirmText,
                              std::function<void()> confirmAction, const std::string& cancelText,
                              std::function<void()> cancelAction);
    void ShowDialog();
    void CloseDialog();
    bool IsShown() const;
    void OnConfirm();
    void OnCancel();
    void ShowNetworkTip(std::function<void()> action);
    static void ShowNetworkError(std::function<void()> action);
    void ShowAnimation(const std::string& text);
    void HideAnimation();
    void ShowConnectAnimation() { ShowAnimation("连接中..."); }
    static void ShowConnectingAnimation();
    static void HideConnectingAnimation();
    static bool LoadPanelAnimation();
    static void SetLoadPanelAnimation(bool on);

    void Awake() override;
    void OnDestroy() override;
};
