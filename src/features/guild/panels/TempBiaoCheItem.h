#pragma once
// One cart row of the escort page's cart tab: the cart's icon and name, the selection mark, the
// lock of a cart not owned and the in-use label with its own texture, held while the row lives.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "hotfix/Hook.h"

struct T_base_guild_biaoche;
class UILabel;
class UISprite;
class UITexture;
namespace engine {
class GameObject;
}

class TempBiaoCheItem : public engine::Behaviour {
public:
    static constexpr const char* kLabTexture = "biaocheshiyongzhong";

    void Awake() override;
    void OnDestroy() override;

    void SetData(const T_base_guild_biaoche* conf);
    void SetSelect(bool on);
    void SetClock(bool on);
    void SetLab(bool on);

    const T_base_guild_biaoche* Conf() const {
        CORV_HOTFIX_HOOK(const T_base_guild_biaoche*, "__TempBiaoCheItem__Conf_Object__Delegate", this);
        return _conf;
    }
    bool IsClock() const {
        CORV_HOTFIX_HOOK(bool, "__TempBiaoCheItem__IsClock_Boolean__Delegate", this);
        return _isClock;
    }
    bool IsLab() const {
        CORV_HOTFIX_HOOK(bool, "__TempBiaoCheItem__IsLab_Boolean__Delegate", this);
        return _isLab;
    }

    engine::Ref<UITexture> LabTexture;
    engine::Ref<UILabel> NameLab;
    engine::Ref<UISprite> IconSpr;
    engine::Ref<engine::GameObject> SelectBg, ClockObj, LabObj;

private:
    bool _isClock = false, _isLab = false, loaded_ = false;
    const T_base_guild_biaoche* _conf = nullptr;
};
