#pragma once
// One transformation cell of the PvP line-up page, as a pool cell (icon, advance level, combat
// score, lock, in-battle mark) or as a line-up slot (icon, level, selection, clear button). It
// holds no line-up rules: it shows what the page gives it and reports taps to the page.
#include <cstdint>
#include <functional>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "features/transform/Pad_TransformData.h"
#include "hotfix/Hook.h"

class UILabel;
class UISprite;

class pvpTransformItem : public engine::Behaviour {
public:
    void SetData(Pad_TransformData::TransData* data);
    void SetSelectData(Pad_TransformData::TransData* data);
    void ClearData();
    void SetGointoBattleShow(bool show);
    void SetClearShow(bool show);
    void SetSelect(bool show);
    void SetCombpt();
    void UpdateState();
    void OnClick();

    Pad_TransformData::TransData* Data() const {
        CORV_HOTFIX_HOOK(Pad_TransformData::TransData*, "__pvpTransformItem__Data_Object__Delegate", this);
        return _data;
    }
    bool IsLock() const {
        CORV_HOTFIX_HOOK(bool, "__pvpTransformItem__IsLock_Boolean__Delegate", this);
        return _state == 0;
    }
    bool IsGointoBattle() const {
        CORV_HOTFIX_HOOK(bool, "__pvpTransformItem__IsGointoBattle_Boolean__Delegate", this);
        return _isGointoBattle;
    }

    // --- bound in the template ---
    engine::Ref<engine::GameObject> SelectObj;
    engine::Ref<UISprite> Icon;
    engine::Ref<UILabel> Level;
    engine::Ref<UILabel> combptLab;
    engine::Ref<engine::GameObject> ClearObj;
    engine::Ref<engine::GameObject> LockObj;
    engine::Ref<engine::GameObject> GoIntoBattleObj;

    // --- state ---
    bool _isGointoBattle = false;
    std::function<void(engine::Ref<pvpTransformItem>)> ActionOnClick;
    // The data object's own entry; null in an empty slot.
    Pad_TransformData::TransData* _data = nullptr;
    int32_t _state = 0;

private:
    void Fill(Pad_TransformData::TransData* data, bool pool);
};
