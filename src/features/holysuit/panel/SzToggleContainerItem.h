#pragma once
// One suit row of a left suit group: the suit's name with how many of its pieces the player
// has, the label of the suit's holy-soul reward and the row's red dot. Shared by the signet
// suit list and the holy-suit page.
#include <cstdint>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class UILabel;
struct T_base_item;
struct T_base_suit;
namespace engine {
class GameObject;
}

class SzToggleContainerItem : public engine::Behaviour {
public:
    // Set by the template.
    engine::Ref<UILabel> NameLab;
    engine::Ref<engine::GameObject> LableObj;
    engine::Ref<UILabel> LableName;
    engine::Ref<engine::GameObject> RedObj;

    int32_t suitId = 0;
    // The row's suit record; rows of the config table live as long as the tables.
    const T_base_suit* item = nullptr;
    // Pieces of the suit the player has (signets: worn; holy-suit pieces: worn or bagged).
    int32_t eqpCnt = 0;

    void SetData(int32_t suitId, const T_base_suit* item);
    // Counts the owned pieces and shows "name (owned/total)"; a suit without pieces keeps
    // its count and shows the plain name.
    void UpdateEqpCnt();
    void GetEqpCountByType(const T_base_item& cof);
    void SetLabShow();
    // Refreshes the count, then shows the dot when the suit's holy-soul reward can be taken.
    bool UpdateRed();
};
