#pragma once
// The real-name form of screens other than the login scene; the screen that holds it shows and
// hides it.
#include "features/login/VerifiedForm.h"

class Pad_VerifiedPanelTool : public VerifiedForm {
public:
    void Update() override;

    void OnTextValueChange();
    void openFcmReg();
    void ShowTips(const std::string& str);
    void DelayClosePanel();
    void Close();
    static std::string UrlEncode(const std::string& url);
    void on_url_req_handler(const std::string& data);
};
