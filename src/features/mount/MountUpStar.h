#pragma once
// The star-up page of the mount panel: the shown mount's star level, its attributes with the next
// star's gain, what the next star costs, and the star-up request. The reply updates the mount data
// and the panel fills the page again.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "features/mount/MountStarInfo.h"
#include "items/BagItemPtr.h"
#include "ui/PageBase.h"

class AttControl;
class GuiBagItem;
class MountInfo;
class PadBase;
class UIButton;
class UIGrid;
class UILabel;
class UIScrollView;
class UITexture;
namespace engine {
class GameObject;
}

class MountUpStar : public PageBase {
public:
    static constexpr const char* kMaxTexture = "manxing";
    static constexpr engine::Vector3 kAttPosNext{125.0f, -1.8f, 0.0f};
    static constexpr engine::Vector3 kAttPosNoNext{173.3f, -1.8f, 0.0f};

    void InitGameObject() override;
    void InitLanguage() override;
    void InitUiEvents() override;

    void SetUpStarInfo(const MountInfo* info);
    void RefreshGoldAndItem();
    void OnClickUpStar();
    void OnClickClose();

    // ---- set by the template ----
    engine::Ref<PadBase> Father;
    engine::Ref<UIButton> CloseBtn, GeryBtn;
    engine::Ref<UILabel> Title, StarLevel;
    engine::Ref<UIGrid> AttGrid;
    engine::Ref<UIScrollView> ScrollView;
    std::vector<engine::Ref<AttControl>> _atts;
    engine::Ref<engine::GameObject> CostObj;
    engine::Ref<UIGrid> CostGrid;
    std::vector<engine::Ref<GuiBagItem>> CostItem;
    std::vector<engine::Ref<UILabel>> CostItemCount;
    engine::Ref<engine::GameObject> CostMoneyObj;
    engine::Ref<UILabel> CostMoney, CostMoneyValue;
    engine::Ref<engine::GameObject> MaxLabel;
    engine::Ref<UITexture> Maxtexture;
    engine::Ref<UIButton> UpStarBtn;
    engine::Ref<UILabel> UpStarBtnLab;

    // ---- page state ----
    bool _canUpStar = false;
    int32_t _selectMountId = 0;
    int32_t buyTpid = 0;
    bool moneyCan = true;
    std::optional<MountStarInfo> _starInfo;

private:
    // The star record's cost items are reused by every list built after it, so the page keeps
    // its own items for the later refreshes.
    std::vector<BagItemPtr> _costItems;
    void FillCosts();
};
