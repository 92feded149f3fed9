#pragma once
// What the four collection pages of the card panel share: the entries of one page number split
// into tabs by their TYPE, a grid of item cells with the task chain's stars, the selected entry's
// current task and reward on the left, and the submit of a finished task. Each page is a thin
// class over this one that names its widgets and says, in its style record, how it differs.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/OrderedMap.h"
#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "features/card/panel/CardPageCalls.h"

class GuiBagItem;
class GuiModelBag;
class Pad_Card;
class UIGrid;
class UILabel;
class UIScrollView;
class UISprite;
class UIToggle;
struct T_base_tujian_show;
namespace engine {
class GameObject;
}

// How one collection page differs from the others.
struct CardPageStyle {
    int32_t page;            // PAGE of its entries, also the red-dot page
    bool filterByLevel;      // leaves out entries whose TYPE_LEVEL is above the role's level
    bool tabsOnce;           // builds its tabs once at creation (else each time it is shown)
    bool dropDown;           // its tab list is a drop-down with a header label and a red dot
    bool clickOnTab;         // plays the click sound on a tab change
    int toggleGroup;         // group of its tab toggles
    const char* tabGroup;    // language group of the tab texts
    const char* tabPrefix;   // language key of a tab text before the tab key
    uint8_t on[4], off[4];   // tab label colours, selected and not
    bool onOutline;          // the selected label gets an outline in onEffect
    uint8_t onEffect[4];
};

// One item cell of a collection grid and the task chain of its entry.
class CardCollectCell {
public:
    CardCollectCell(engine::Ref<engine::GameObject> go, engine::Ref<class CardCollectPage> page);

    void SetInfo(const T_base_tujian_show* row, int32_t index);
    void UpdateState();
    // True when the cell holds the selection frame.
    bool HoldsSelection() const;
    void OnClickPlus();

    engine::Ref<GuiBagItem> Item;
    engine::Ref<engine::GameObject> Plus;
    std::vector<engine::Ref<UISprite>> Stars;
    engine::Ref<UIGrid> Grid;
    const T_base_tujian_show* Config = nullptr;
    int32_t Index = 0;
    std::vector<int32_t> Tasks;
    int32_t _starNum = 0;

private:
    void UpdateStars(int32_t n);
    engine::Ref<CardCollectPage> page_;
};

class CardCollectPage : public engine::Behaviour, public CardPageCalls {
public:
    using Rows = std::vector<const T_base_tujian_show*>;
    using Cells = std::vector<std::unique_ptr<CardCollectCell>>;

    // The lit-star count of a finished chain.
    static constexpr int32_t kFinished = 100;
    static constexpr const char* kStarOn = "星星";
    static constexpr const char* kStarOff = "灰化五角星";

    virtual const CardPageStyle& Style() const = 0;

    void Awake() override;
    void OnEnable() override;

    // The card panel's refresh after a task change: every cell, then the task area.
    void UpdateData() override;
    void UpdateUpTogRed() override;
    // Fills the cell grid with the current tab.
    void UpdateGrid();
    // A cell's click action: selects its entry.
    void SelectCell(GuiBagItem& item);
    void UpdateLeftData(bool change);
    // Bound to every tab toggle's change.
    void OnChangeTog();
    // The item tip of the selected entry.
    void ShowItemTip();
    // Opens or closes the drop-down tab list.
    void OnClickTog();
    // Submits the finished task of a cell (the cell's plus button).
    void OnClickPlus(int32_t index);
    void InitTabs();

    // The current task of an entry (nullptr when its chain is finished) and its chain.
    static class PlayerTaskData* CurrentTask(const T_base_tujian_show& row);

    // Widgets set on the template.
    engine::Ref<Pad_Card> Parent;
    engine::Ref<engine::GameObject> SucTex;
    engine::Ref<UILabel> Name;
    engine::Ref<UILabel> TaskDes;
    engine::Ref<UIGrid> RwdGrid;
    engine::Ref<engine::GameObject> tempBagItem;
    engine::Ref<engine::GameObject> tempCell;
    engine::Ref<UIGrid> CellGrid;
    engine::Ref<UIScrollView> CellSV;
    engine::Ref<GuiModelBag> Model;
    engine::Ref<engine::GameObject> SelectBg;
    engine::Ref<UIGrid> TogGrid;
    engine::Ref<engine::GameObject> tempTog;
    engine::Ref<UILabel> TogName;
    engine::Ref<engine::GameObject> TogPanel;
    engine::Ref<engine::GameObject> TogMask;
    engine::Ref<engine::GameObject> MapTogRed;
    engine::Ref<UILabel> LockLab;
    engine::Ref<UILabel> GoBtnLab;

    // State.
    common::OrderedMap<int32_t, Rows> _tujian;
    std::vector<engine::Ref<UIToggle>> _upTogList;
    std::vector<engine::Ref<engine::GameObject>> _upTogRed;
    int32_t _curSelectTog = 0;
    Cells _cellList;
    const T_base_tujian_show* _curSelectTujian = nullptr;
    engine::Color _onCol, _offCol, _onEffectCol;
    bool _firstOpenPage = true;
    bool _firstOpen = true;

protected:
    // The page's own header on a new selection (name, model, description).
    virtual void UpdateHeader(const T_base_tujian_show& row);
    // After the task area is refreshed (task: the current task, nullptr when finished).
    virtual void AfterTaskArea(const class PlayerTaskData* task);
    // Texts of the page set once at creation.
    virtual void InitLanguage();
    // The page's extra on a new selection of a cell.
    virtual void OnSelected(const CardCollectCell& cell);
    void ShowNuiModel(const T_base_tujian_show& row);
    void PlayClick() const;

private:
    void CloseDropDownLater();
    void ResetScrollLater();
    void PaintTab(UIToggle& tog, bool on);
    const Rows* CurRows() const;
};
