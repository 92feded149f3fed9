#pragma once
// One betrothal-gift card of the proposal page: the price with its currency icon, the gift's
// items and the title that comes with it. Filled once per page life.
#include <cstdint>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/object/Behaviour.h"
#include "items/BagItemPtr.h"

struct T_base_marry_betrothal_gifts;
class GuiBagItem;
class UIGrid;
class UILabel;
class UISprite;
namespace engine {
class GameObject;
}

class MarryGift : public engine::Behaviour {
public:
    // Item cells a card holds; the title items (item sub type 21000) are not among them.
    static constexpr int kCells = 3;
    static constexpr int32_t kTitleSubStyle = 21000;

    void SetData(const T_base_marry_betrothal_gifts& data);
    void Init();
    void SetPrice(int32_t bndYb, int32_t yb, int32_t money);
    void SetPriveType(int32_t bndYb, int32_t yb, int32_t money);
    static std::vector<BagItemPtr> GetSuitItems(std::vector<BagItemPtr> items);
    void SetItem(const std::vector<BagItemPtr>& items);
    void SetAchive(int32_t titleId);

    engine::Ref<engine::GameObject> TemplateItem;
    engine::Ref<UISprite> PriceType;
    engine::Ref<UILabel> PriceLab, Price, GiftLab;
    engine::Ref<UIGrid> Grid;
    engine::Ref<UILabel> AchiveLab, AchiveName, OwnerAchiveLab;
    engine::Ref<UISprite> OwnerAchiveSp;
    std::vector<engine::Ref<UILabel>> IconLabs;
    engine::Ref<UILabel> BottomLab;
    std::vector<engine::Ref<GuiBagItem>> _gifts;
    int32_t Index = 0;
    bool IsDone = false;
};
