#pragma once
// The real-name form of the login scene: one panel, hidden from its creation until the login
// panel shows it.
#include "features/login/VerifiedForm.h"
#include "hotfix/Hook.h"

class Pad_VerifiedPanel : public VerifiedForm {
public:
    ~Pad_VerifiedPanel() override;

    static Pad_VerifiedPanel* Instance() {
        CORV_HOTFIX_HOOK(Pad_VerifiedPanel*, "__Pad_VerifiedPanel__get_Instance_Pad_VerifiedPanel__Delegate", nullptr);
        return _instance;
    }

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    void OnTextValueChange();
    void openFcmReg();
    void ShowTips(const std::string& str);
    void DelayClosePanel();
    void Close();
    static std::string UrlEncode(const std::string& url);
    void on_url_req_handler(const std::string& data);

private:
    static Pad_VerifiedPanel* _instance;
};
