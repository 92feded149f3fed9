#pragma once
// One cart row of the escort page's cart tab: the cart's icon and name, the selection mark, the
// lock of a cart not owned and the in-use label with its own texture, held while the row lives.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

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

    const T_base_guild_biaoche* Conf() const { return _conf; }
    bool IsClock() const { return _isClock; }
    bool IsLab() const { return _isLab; }

    engine::Ref<UITexture> LabTexture;
    engine::Ref<UILabel> NameLab;
    engine::Ref<UISprite> IconSpr;
    engine::Ref<engine::GameObject> SelectBg, ClockObj, LabObj;

private:
    bool _isClock = false, _isLab = false, loaded_ = false;
    const T_base_guild_biaoche* _conf = nullptr;
};
