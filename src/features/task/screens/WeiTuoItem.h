#pragma once
// One card of the entrust NPC page: an entrust task the NPC offers, its name outlined by
// difficulty, its description and a stamp for accepted or completed, and the accept, complete
// and give-up buttons.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "hotfix/Hook.h"

class PlayerTaskData;
class TextureManager;
class UILabel;
class UISprite;
struct T_base_daily_task;
namespace Com::Message {
class weiTuoTaskMessage;
}

class WeiTuoItem : public engine::Behaviour {
public:
    engine::Ref<UILabel> misName, misDes, nanDu, misLab, jiangLi;
    engine::Ref<UISprite> DiffBg;
    engine::Ref<engine::GameObject> lingQu, fangQi, wanCheng;
    engine::Ref<UILabel> lingQuLab, fangQiLab, wanChengLab;
    engine::Ref<engine::GameObject> Select;
    engine::Ref<TextureManager> YiLingQu;

    const T_base_daily_task* MisData() const {
        CORV_HOTFIX_HOOK(const T_base_daily_task*, "__WeiTuoItem__get_MisData_Object__Delegate", this);
        return _misData;
    }
    const Com::Message::weiTuoTaskMessage* MisMsg() const {
        CORV_HOTFIX_HOOK(const Com::Message::weiTuoTaskMessage*, "__WeiTuoItem__MisMsg_Object__Delegate", this);
        return _misMsg.get();
    }
    int MisState() const {
        CORV_HOTFIX_HOOK(int, "__WeiTuoItem__get_MisState_Int32__Delegate", this);
        return _misState;
    }

    void SetMisData(const std::shared_ptr<Com::Message::weiTuoTaskMessage>& misID, const PlayerTaskData* taskData);
    // The outline colour of a difficulty; none for a difficulty that keeps the colour.
    static std::optional<engine::Color> EffectColor(int diff);
    void SetEffectColor(int diff);
    void SetButtonState(int state);
    static std::string GetDiffBg(int diff);
    std::string SetRewardDes() const;
    void OnClickLingQu();
    void OnClickWanCheng();
    void OnClickFangQi();
    void OnChangeToggle();

private:
    const T_base_daily_task* _misData = nullptr;
    std::shared_ptr<Com::Message::weiTuoTaskMessage> _misMsg;
    int _misState = -1;
};
