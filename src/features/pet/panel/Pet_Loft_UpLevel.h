#pragma once
// The sub-page over the loft in one of two modes: raising the home a level (its cost, the pets and
// role level it needs, the next rate), or opening the extra boxes the player's pet stars unlock
// (counted by the client; no request goes out for them).
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/object/Ref.h"
#include "features/pet/PetRecordTypes.h"
#include "ui/PageBase.h"

class GuiBagItem;
class PetLoftAllInfo;
class Pet_Loft;
class UIButton;
class UIGrid;
class UILabel;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class Pet_Loft_UpLevel : public PageBase {
public:
    static constexpr int32_t kCostSlots = 4;

    void Init();
    // The page shares the home record with the loft, so a loft redraw never leaves it dangling.
    void SetInfo(std::shared_ptr<PetLoftAllInfo> info, bool fromBagItem);
    void SetNeedItem(const std::vector<engine::Ref<GuiBagItem>>& guiBagItems, const pet::ItemList& items,
                     engine::Ref<UIGrid> grid);
    void OnClickUpLevel();
    void OnClickClose();
    void OnClickOpenBox();

    // The four conditions of a home upgrade: not at the top, enough pets placed, every cost held,
    // the role's level reached.
    static bool CanUpgrade(const PetLoftAllInfo& info);

    // --- set by the template (Father by the loft page)
    engine::Ref<Pet_Loft> Father;
    engine::Ref<engine::GameObject> FatherPanel;
    engine::Ref<engine::GameObject> TempBagitem;
    engine::Ref<UIGrid> Grid;
    engine::Ref<UILabel> Ttile;
    engine::Ref<engine::Transform> LevelTsm;
    engine::Ref<UILabel> Curlevel;
    engine::Ref<UILabel> NextLevel;
    engine::Ref<UILabel> NeedPetLevel;
    engine::Ref<UILabel> CenterLab;
    engine::Ref<UILabel> CenterLab2;
    engine::Ref<engine::GameObject> UpLevelObj;
    engine::Ref<engine::GameObject> OpenBoxObj;
    engine::Ref<UIButton> OpenBoxBtn;
    engine::Ref<UILabel> OpenBoxBtnLab;
    engine::Ref<UILabel> Tip;
    engine::Ref<UIButton> CloseBtn;
    engine::Ref<UIButton> Mask;  // the backdrop beside the window: a tap there closes it too
    engine::Ref<UIButton> UpLevelBtn;
    engine::Ref<UILabel> UpLevelLab;
    engine::Ref<UILabel> LevelLab;
    engine::Ref<UILabel> OpenTip;

    // --- state
    std::shared_ptr<PetLoftAllInfo> _curInfo;
    std::vector<engine::Ref<GuiBagItem>> _needItems;
    bool _first = true;
};
