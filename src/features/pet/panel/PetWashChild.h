#pragma once
// One attribute row of the pet wash page: the opening block while the row is closed (its item
// or why it cannot open yet), else the attribute with its quality colour and the row's lock.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "hotfix/Hook.h"
#include "items/BaseItemInfo.h"

namespace engine {
class GameObject;
}
class GuiBagItem;
class UIButton;
class UILabel;
class UIToggle;
class WashAttData;

class PetWashChild : public engine::Behaviour {
public:
    // A null row shows the closed block with the "not active" text.
    void SetInfo(const WashAttData* data);
    void Show(bool showAtt);
    void SetOpenLab(const std::string& txt);
    void InitEvent();
    void SetBg(int index);
    void SetAtt(int key, float value, int qual);
    void SetNeedItem(const std::vector<BaseItemInfo>& item);
    void ChangeCanActiveObj(bool show);
    void ResetLockTog();
    void OnClickActive();
    void OnClickLock();
    bool CanActiveNow() const {
        CORV_HOTFIX_HOOK(bool, "__PetWashChild__CanActiveNow_Boolean__Delegate", this);
        return _canActive;
    }
    // The colour markup of a quality index of the wash values.
    static std::string QualFont(int qual);

    engine::Ref<engine::GameObject> ActiveObj;
    engine::Ref<engine::GameObject> ShowAttObj;
    engine::Ref<GuiBagItem> NeedItem;
    engine::Ref<UILabel> NeedItemCont;
    engine::Ref<UIButton> AcitveButton;
    engine::Ref<UILabel> OpenLab;
    engine::Ref<engine::GameObject> CanAciteObj;
    engine::Ref<engine::GameObject> NoActiceObj;
    engine::Ref<UIToggle> LockTog;
    engine::Ref<UIButton> ChangeLockBtn;
    engine::Ref<UILabel> AttLab;
    engine::Ref<engine::GameObject> Bg;
    bool Lock = false;
    int32_t SelectId = 0;
    int32_t SelectAttId = 0;
    float SelectValue = 0;

private:
    bool _canActive = false;
    bool _first = true;
};
