#pragma once
// One run of a sweep result: its number, the experience and gold gained, the items dropped and
// the items won by flipping cards. Cells are created on demand and reused.
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "protocol/proto/combat_records.pb.h"

class GuiBagItem;
class UILabel;
namespace engine {
class Transform;
}

class ItemsPanle : public engine::Behaviour {
public:
    // --- bound in the template ---
    engine::Ref<UILabel> ExpLab, GoldLab, CountLab, dropTitleDes, fanPaiTitleDes;
    engine::Ref<engine::Transform> dropAward_items, fanPaiAward_items;

    std::vector<engine::Ref<GuiBagItem>> dropAwards, fanPaiAwards;

    void Start() override;
    // Run stepnum (from 0): title, experience, gold and the dropped items (id, count) in order.
    void ShowDropAwardItem(const std::vector<std::pair<int32_t, int32_t>>* awards, int32_t exp, int32_t gold,
                           int32_t stepnum);
    void ShowFanPaiAwardItem(const std::vector<Com::Message::SweepItem>* awards);

private:
    static void Fill(std::vector<engine::Ref<GuiBagItem>>& cells, engine::Ref<engine::Transform> parent,
                     const std::vector<std::pair<int32_t, int32_t>>& items);
};
