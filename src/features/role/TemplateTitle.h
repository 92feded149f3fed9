/*
 * Holds a card's widget references next to the state that InitTitleContent stores for the button
 * and the per-frame update.
 */
#pragma once
// A title card: one title's name, descriptions, remaining time and a wear or take-off button.
#include <cstdint>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "features/role/Pad_RoleInfoData.h"
#include "hotfix/Hook.h"
#include "uikit/UIEventReceiver.h"

class UILabel;
class UISprite;
struct T_base_title;

class TemplateTitle : public engine::Behaviour, public UIEventReceiver {
public:
    engine::Ref<UILabel> TitleLab;
    engine::Ref<UILabel> TitleDes;
    engine::Ref<UILabel> TitleDes1;
    engine::Ref<UILabel> TitleDes2;
    engine::Ref<UILabel> ButtonLab;
    engine::Ref<engine::GameObject> ButtonObj;
    engine::Ref<UISprite> ButtonSpr;
    engine::Ref<UISprite> TitleSpr;
    engine::Ref<engine::GameObject> LockObj;
    engine::Ref<UISprite> SelectSpr;
    // Borrowed table row, not owned; null until the first fill.
    const T_base_title* _curCof = nullptr;
    // Copy of the owned record, written only when the title is found among the owned ones.
    RoleTitleData _curData;
    int32_t TitleId = 0;
    // True while the title is worn; it decides which request the button sends.
    bool TitleState = false;
    // End time in server seconds; 0 or less means no countdown.
    int32_t endTime = 0;

    const T_base_title* CurCof() const {
        CORV_HOTFIX_HOOK(const T_base_title*, "__TemplateTitle__CurCof_Object__Delegate", this);
        return _curCof;
    }
    void InitTitleContent(const T_base_title* cof);
    void OnClickBtn();
    void SelectItem(bool isSelect);
    void Update() override;
};
