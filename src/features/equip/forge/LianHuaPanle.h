#pragma once
// The refine page of the forging panel (tab "xilian"), so far what the panel asks of it: the
// piece of the selected slot, the free refines left, the slot's refine lines and hole count, the
// gain mark of a high refine and the success effect. The refine actions come with the refine
// page's own work.
#include <cstdint>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "protocol/proto/equip_slot_records.pb.h"

class GuiBagItem;
class TempEqpItem;
class UILabel;
namespace engine {
class GameObject;
}

class LianHuaPanle : public engine::Behaviour {
public:
    engine::Ref<GuiBagItem> NowBagItem;
    engine::Ref<UILabel> FreeNum;
    engine::Ref<UILabel> HoleNum;
    // One label per refine line, and its gain mark.
    std::vector<engine::Ref<UILabel>> ProLines;
    std::vector<engine::Ref<UILabel>> ExtraMarks;
    engine::Ref<engine::GameObject> _effObj;
    uint32_t addTimerId = 0;
    engine::Ref<TempEqpItem> _currnCell;
    Com::Message::playerPosInfoMsg _posinfo;

    void Start() override;
    void OnDestroy() override;

    void SetActive(bool isShow);
    void SetCurrnEqpData(engine::Ref<TempEqpItem> cell, const Com::Message::playerPosInfoMsg& posinfo,
                         bool isResettingState);
    void ExtraProData(int32_t index, int32_t value);
    void RefreshGoldAndItem();
    void PlaySuccEff();
};
