#pragma once
// One row of the older welfare panel's level packs: the level it opens at, its rewards, and the
// claim button, shown instead of the "not yet" text once the row can be claimed.
#include <cstdint>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class GuiBagItem;
class UIGrid;
class UILabel;
class UISprite;
struct T_base_common_reward;
namespace engine {
class GameObject;
}

class UpgradePacksItem : public engine::Behaviour {
public:
    // From this many reward pieces on the row is drawn tall.
    static constexpr int kTallPieces = 6;

    void Start() override;
    void Update() override;
    void SetInfo(const T_base_common_reward& data, bool canreceive);
    void OnClickBtn();

    engine::Ref<UISprite> BG;
    engine::Ref<UILabel> LevelLimit;
    engine::Ref<UIGrid> RewardGrid;
    engine::Ref<GuiBagItem> TempBagitem;
    engine::Ref<engine::GameObject> FunBtn;
    engine::Ref<UILabel> CantReceiveLab;
    bool CanReceive = false;
    int32_t ReceviveID = 0;
};
