#pragma once
// One bed group on the bed page's left: its name or lock with the unlock text, its number, its
// selection look and a red dot when the locked group can be activated now.
#include <cstdint>
#include <optional>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "features/role/Pad_PrestigeData.h"

class BedPage;
class UIButton;
class UILabel;
namespace engine {
class GameObject;
}

class BedLeftTog : public engine::Behaviour {
public:
    // --- bound in the template ---
    engine::Ref<BedPage> Page;
    engine::Ref<UILabel> TitelLabel;
    engine::Ref<UILabel> GreyLabel;
    engine::Ref<UILabel> UnLockTips;
    engine::Ref<UILabel> No;
    engine::Ref<engine::GameObject> LockObj;
    engine::Ref<engine::GameObject> SelectObj;
    engine::Ref<engine::GameObject> NotSelectObj;
    engine::Ref<engine::GameObject> Red;
    engine::Ref<UIButton> UnLockBtn;
    engine::Ref<UIButton> Btn;

    int32_t BedGroupId = 0;
    // The group as the last list build saw it; none when the entry shows no group.
    std::optional<PrestigeBedGooup> Config;
    bool _first = true;

    void SetTog(const PrestigeBedGooup* group, int index, bool reset);
    void InitEvent();
    void SetSelect(bool show);
    void OnClickTog();
    void OnClickLock();
};
