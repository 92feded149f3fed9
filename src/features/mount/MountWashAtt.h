#pragma once
// One wash slot of the mount wash page: an open slot shows its attribute and a lock toggle; a
// closed slot shows the level that opens it, or its opening item and the open button.
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class GameObject;
}
class GuiBagItem;
class MountWash;
class UIButton;
class UILabel;
class UISprite;
class WashAttData;

class MountWashAtt : public engine::Behaviour {
public:
    void Init();
    // `data` is read at once and not kept past the next fill of the page.
    void SetData(const WashAttData& data, int32_t id, int32_t groupId, bool reset);
    void RefreshLock(bool locked);
    void RefreshItem();
    bool GetLockValue() const;
    void OnClickLock();
    void OnClickAciveBox();

    engine::Ref<MountWash> Father;
    engine::Ref<engine::GameObject> ActiveObj;
    engine::Ref<UIButton> LockBtn;
    engine::Ref<UISprite> AttIcon;
    engine::Ref<UILabel> AttNameLab;
    engine::Ref<UILabel> AttValLab;
    engine::Ref<engine::GameObject> UnLockObj;
    engine::Ref<engine::GameObject> LockObj;
    engine::Ref<engine::GameObject> NotActive;
    engine::Ref<GuiBagItem> Item;
    engine::Ref<UILabel> CountLab;
    engine::Ref<UIButton> OpenBoxButton;
    engine::Ref<UILabel> OpenBoxLab;
    engine::Ref<UILabel> OpenLevel;
    int32_t SelectMountId = 0;
    bool _first = true;
    bool _canAcive = false;
    bool _lockTog = false;
    // What RefreshItem needs of the shown slot: closed, can be opened, its first opening item (shown)
    // and every opening item with its count (all must be held).
    bool _lastClosedCanOpen = false;
    int32_t _lastTpid = 0;
    int64_t _lastCnt = 0;
    std::vector<std::pair<int32_t, int64_t>> _lastNeed;

private:
    void ShowOpenItem(const WashAttData& data);
};
