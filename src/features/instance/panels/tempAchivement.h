#pragma once
// One row of the hero-trial achievement list: the number required, its rewards (a special mark
// on the third one when the row asks for it) and the claim button with its state.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

struct T_base_hero_achievement;
class GuiBagItem;
class UILabel;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class tempAchivement : public engine::Behaviour {
public:
    // --- bound in the template ---
    engine::Ref<UILabel> Require, FunBtnLab;
    std::vector<engine::Ref<GuiBagItem>> Rewards;
    engine::Ref<engine::GameObject> FunBtn, HaveReceive;
    engine::Ref<engine::Transform> Jueji;

    // Whether an achievement of a kind was claimed, and whether it can be claimed now: the
    // hero-trial data's answers (its home sets them).
    static inline std::function<bool(int32_t type, int32_t id)> HaveReceiveAwd;
    static inline std::function<bool(int32_t type, int32_t id)> CanReceiveAwd;

    const T_base_hero_achievement* Config = nullptr;
    bool IsReceived = false, CanReceive = false;

    void Start() override;
    void SetInfo(const T_base_hero_achievement* data);
    // Asks for the reward unless it was claimed; the server decides whether it can be.
    void OnClickFunBtn();
};
