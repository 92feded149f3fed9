#pragma once
// The star-up page of an owned transformation: the next star's cost item and the substitute
// item that may stand in for it, the attributes now and at the next star, and the button.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "ui/PageBase.h"

class GuiBagItem;
class Pad_Transform;
class UIButton;
class UIGrid;
class UILabel;
class UISprite;
class UITexture;
namespace engine {
class GameObject;
}

class TransfromUpStar : public PageBase {
public:
    // The next-star cost: item id and count.
    struct Cost {
        int32_t item = 0;
        int32_t count = 0;
    };
    static constexpr const char* kMaxTexture = "manxing";

    void InitGameObject() override;
    void InitLanguage() override;
    void InitUiEvents() override;
    void Enable() override;

    void UpdateUpStar(int32_t id);
    void RefreshGoldAndItem();
    void OnClickUpStar();
    void HandleProperty(const std::string& curPro, const std::string& nextPro, engine::Ref<UILabel> proName,
                        engine::Ref<UILabel> proPre, engine::Ref<UILabel> proNext,
                        const std::vector<engine::Ref<UISprite>>& proArrow);
    // Steps 4 to 7 of a refresh (cost cells and _canUp); false when the next-star cost is not
    // an item and a count, which leaves the page as it was.
    bool ShowCost(int32_t id, int32_t star);

    // ---- set by the template ----
    engine::Ref<Pad_Transform> Father;
    engine::Ref<engine::GameObject> MaxLvlPic;
    engine::Ref<UITexture> MaxTexture;
    engine::Ref<engine::GameObject> UpStarCost;
    engine::Ref<UILabel> FirstCostLab;
    engine::Ref<GuiBagItem> FirstGuiBagItem;
    engine::Ref<UILabel> FirstItemName;
    engine::Ref<UILabel> FirsetItemNum;
    engine::Ref<UILabel> SecondCosrLab;
    engine::Ref<GuiBagItem> SecondGuiBagItem;
    engine::Ref<UILabel> SecondItemName;
    engine::Ref<UILabel> SecondItemNum;
    engine::Ref<UILabel> AttTtile;
    engine::Ref<UILabel> AttName;
    engine::Ref<UILabel> CurAttVal;
    engine::Ref<UILabel> NextAttVal;
    engine::Ref<UIGrid> AddSpGrid;
    std::vector<engine::Ref<UISprite>> AddArrow;
    engine::Ref<UIButton> UpBtn;
    engine::Ref<UILabel> UpLab;
    engine::Ref<engine::GameObject> Red;

    // ---- page state ----
    bool _isMax = false;
    int32_t _transId = 0;
    bool _canUp = false;
};
