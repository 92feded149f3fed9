#pragma once
// What a row of the level-gift and online-gift pages shares: its reward cells, the receive
// button that turns into a received mark, and the sort letter of its state ("A" receivable,
// "B" not yet, "C" received; none until its state is first set).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "features/welfare/WelfareRecords.h"

class GuiBagItem;
class PageBase;
class UIScrollView;
class UIButton;
class UIGrid;
class UILabel;
namespace engine {
class BoxCollider;
class GameObject;
class Transform;
}  // namespace engine

class WellfareGiftRow : public engine::Behaviour {
public:
    using IntList = std::vector<int32_t>;

    // The object step, then the row's captions and its button's binding.
    void Init();
    virtual void InitLanguage();
    virtual void InitUiEvents();
    // Each row class answers these under its own name (its own patch slots), on the shared steps.
    virtual void ShowBtn(bool show);
    virtual void SetBtn(bool can);
    virtual void RefreshGet(int32_t id);
    virtual bool IsGet(const IntList* received) const;
    virtual void OnClickGetItem() = 0;
    // The threshold the rows of one letter sort by.
    virtual int32_t SortValue() const = 0;

    // The grid's order: by letter, then by threshold; a row that never got a state sorts last.
    static int CustomSort(engine::Transform* a, engine::Transform* b);
    // A gift page's grid sorts its rows by that order.
    static void UseRowOrder(UIGrid* grid);
    // A gift page's show: shown, its list back at the start.
    static void ShowRows(PageBase& page, bool isShow, UIScrollView* scroll);

    engine::Ref<UILabel> TitleLab;
    engine::Ref<UIGrid> Grid;
    engine::Ref<UIButton> GetBtn;
    engine::Ref<engine::GameObject> Texture;

    int32_t RewardId = 0;
    engine::Ref<UILabel> _getBtnLab;
    std::vector<engine::Ref<GuiBagItem>> _items;
    engine::Ref<engine::BoxCollider> _btnCollider;
    std::string order;

protected:
    // Shows the config's items in the cells (present ones only, unless all are shown).
    void SetItem(const std::vector<BagItemPtr>& items, bool showEveryEntry);
};
