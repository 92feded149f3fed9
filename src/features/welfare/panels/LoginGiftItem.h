#pragma once
// One gift row of the login gift panel: title, description and icon in the state's colours, the
// received mark, the selection highlight and the red dot; a click selects it while not received.
#include <cstdint>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "features/welfare/Pad_LoginGiftData.h"

class UIButton;
class UILabel;
class UISprite;

class LoginGiftItem : public engine::Behaviour {
public:
    void SetInfo(const LoginGiftItemInfo& entry);
    void InitData();
    void SetTabsState();
    void InitUiEvents();
    void OnClickTabs();
    void SetSeleftTabsShow();
    bool CheckCanReceive() const;
    bool RedShown() const;

    engine::Ref<UISprite> bg, icon, iconBg;
    engine::Ref<UILabel> itemName, des;
    engine::Ref<engine::GameObject> flag;
    engine::Ref<UIButton> selfBtn;
    engine::Ref<engine::GameObject> selectFlag;
    engine::Ref<engine::GameObject> red;

    LoginGiftItemInfo loginData;
    int32_t state = 0;

private:
    bool clickBound_ = false;
};
