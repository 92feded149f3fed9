#pragma once
// One refine line of the refine page: its attribute, grade and value, the open buttons of a
// closed line, the lock box (stored per player, slot and line) and the gain tip of a high-level
// refine, shown until five server seconds have passed (checked at most once a real second).
#include <cstdint>
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "hotfix/Hook.h"
#include "protocol/proto/equip_slot_records.pb.h"

struct T_base_fighter_property;
class UILabel;
class UISprite;
namespace engine {
class GameObject;
}

class TempLianHuaAtt : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> LockBoxObj;
    engine::Ref<engine::GameObject> SelectLock;
    engine::Ref<engine::GameObject> OpenBtnObj;
    engine::Ref<engine::GameObject> GrayOpenBtnObj;
    engine::Ref<UILabel> OpenBtnName;
    engine::Ref<UILabel> GrayOpenBtnName;
    engine::Ref<UILabel> LockDes;
    engine::Ref<UISprite> ProIcon;
    engine::Ref<UILabel> ProName;
    engine::Ref<UILabel> ProNum;
    engine::Ref<UILabel> QuJianDes;
    engine::Ref<UILabel> AttDes;
    engine::Ref<engine::GameObject> ProAddObj;
    engine::Ref<UILabel> ProAddNum;

    const T_base_fighter_property* FitCof() const {
        CORV_HOTFIX_HOOK(const T_base_fighter_property*, "__TempLianHuaAtt__FitCof_Object__Delegate", this);
        return _fitCof;
    }
    int32_t AttColorId() const {
        CORV_HOTFIX_HOOK(int32_t, "__TempLianHuaAtt__AttColorId_Int32__Delegate", this);
        return _attColor;
    }
    int32_t AttValue() const {
        CORV_HOTFIX_HOOK(int32_t, "__TempLianHuaAtt__AttValue_Int32__Delegate", this);
        return _attValue;
    }
    bool IsLock() const {
        CORV_HOTFIX_HOOK(bool, "__TempLianHuaAtt__IsLock_Boolean__Delegate", this);
        return _isLock;
    }
    bool IsOpen() const {
        CORV_HOTFIX_HOOK(bool, "__TempLianHuaAtt__IsOpen_Boolean__Delegate", this);
        return _isOpen;
    }
    bool IsCounting() const {
        CORV_HOTFIX_HOOK(bool, "__TempLianHuaAtt__IsCounting_Boolean__Delegate", this);
        return isCounting;
    }
    int32_t EndTime() const {
        CORV_HOTFIX_HOOK(int32_t, "__TempLianHuaAtt__EndTime_Int32__Delegate", this);
        return _endTime;
    }

    void Start() override;
    void Update() override;

    // data null: a line without attribute.
    void SetData(int32_t pos, int32_t index, const Com::Message::SuccinctProMsg* data, bool isOpen);
    void SetAttOpenState(bool isOpen);
    void SetAttInfo();
    void InitProLockState();
    void SetLockState(bool isLock);
    void SetLockBoxActive();
    void SetOpenButtonGray(bool isGray, bool isOpen);
    void SetGaoJiState(bool isGaoJi);
    void SetAddTipShow(int32_t num);
    void CloseAddTip();

    // The settings key of a line's lock: fighter id, slot position, line index.
    static std::string LockKey(int32_t pos, int32_t index);

private:
    int32_t _eqpPos = 0, _proIndex = 0;
    bool _isOpen = false, _isLock = false, _isGaoJi = false;
    int32_t _attType = 0, _attValue = 0, _attColor = 0;
    const T_base_fighter_property* _fitCof = nullptr;
    float cacheTime = 0;
    bool isCounting = false;
    int32_t _endTime = 0;
};
