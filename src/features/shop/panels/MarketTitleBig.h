#pragma once
// One category title of the market's category tree: a tap opens it on the page of the market
// panel's current tab, which shows its sub-categories; a sub-category toggle turned on asks that
// page for its list.
#include <cstdint>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

struct T_base_trade_market;
class MarketTitleBig;
class Pad_Market;
class UILabel;
class UISprite;
class UITable;
class TweenScale;
namespace engine {
class GameObject;
}

// What a page with category titles offers them: the market's Buy tab and the two request pages.
class MarketTitleHost {
public:
    virtual ~MarketTitleHost() = default;
    virtual void UpdateSmallTitle(const std::vector<const T_base_trade_market*>& rows, bool isreset) = 0;
    // A sub-category (its row ID) was chosen.
    virtual void ChooseSmallTitle(int32_t index) = 0;
    MarketTitleBig* CurSelectMarketTitle = nullptr;
};

class MarketTitleBig : public engine::Behaviour {
public:
    void Awake() override;
    void OnDestroy() override;
    void SetInfo(const std::vector<const T_base_trade_market*>& rows);
    void OnClickBigTitle(engine::Ref<engine::GameObject> go, bool isreset);
    void ChangeSmallTitleToggle();
    void PlayOpen();
    void PlayClose();
    void ShowSelect(bool on);

    engine::Ref<Pad_Market> Parent;
    engine::Ref<UILabel> Name;
    engine::Ref<UITable> Table;
    engine::Ref<TweenScale> Anim;
    engine::Ref<engine::GameObject> ArrowUp, ArrowDown, Select;
    engine::Ref<UISprite> Icon;
    std::vector<const T_base_trade_market*> Config;

private:
    MarketTitleHost* Host() const;
};
