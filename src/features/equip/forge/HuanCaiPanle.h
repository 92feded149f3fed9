#pragma once
// The recolour page of the forging panel (tab "huancai"), so far what the panel asks of it: the
// piece of the selected cell with its slot level and the success effect. The recolour rows, costs
// and preview come with the recolour page's own work.
#include <cstdint>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class GuiBagItem;
class TempEqpItem;
class UILabel;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class HuanCaiPanle : public engine::Behaviour {
public:
    engine::Ref<GuiBagItem> NowBagItem;
    engine::Ref<UILabel> LevelLab;
    engine::Ref<engine::Transform> NeedItemGrid;
    engine::Ref<engine::GameObject> _effObj;
    uint32_t addTimerId = 0;
    engine::Ref<TempEqpItem> _currnCell;

    void Start() override;
    void OnDestroy() override;

    void SetActive(bool isShow);
    void SetCurrnEqpData(engine::Ref<TempEqpItem> cell);
    void RefreshGoldAndItem();
    void PlaySuccEff();
};
