#pragma once
// One icon of the main screen's row of operator activities: sprite, name, countdown to the
// entry's end, red dot; a tap opens the entry's link.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "hotfix/Hook.h"
#include "protocol/proto/operator_activity.pb.h"

class BackstageAppManager;
class UIButton;
class UILabel;
class UISprite;

class TimeAppIcon : public engine::Behaviour {
public:
    void Init();
    void SetData(std::shared_ptr<const Com::Message::AppTimesMsg> data);
    static std::string GetAppIcon(int32_t icon);
    static std::string GetAppTxt(int32_t appId);
    void SetUIAtlas();
    void SetTimerTog(int32_t value);
    void Show(bool isShow);
    void SetRed(bool show);
    bool CanShow() const;
    bool NeedShowTimer() const {
        CORV_HOTFIX_HOOK(bool, "__TimeAppIcon__NeedShowTimer_Boolean__Delegate", this);
        return _showTimer;
    }
    void SetTimer(int32_t curTm);
    void OnClickFun();
    // Forgets the entry: no tap, empty texts.
    void Clear();

    engine::Ref<BackstageAppManager> Father;
    engine::Ref<UISprite> Icon;
    engine::Ref<UILabel> IconTxt;
    engine::Ref<UILabel> TimeTxt;
    engine::Ref<UIButton> Btn;
    engine::Ref<engine::GameObject> Red;
    std::shared_ptr<const Com::Message::AppTimesMsg> Data;
    bool _showTimer = false;
    bool first = true;
    bool needReReqMsg = false;
};
