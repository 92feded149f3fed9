#pragma once
// The tail panel: the character wearing the tail, the tail's level name and fight value, and four
// tabs. Tab 0 (the level-up page: attributes of the level, cost of the next one) is drawn by the
// panel itself; tabs 1 to 3 are the refine, bless and enchant pages, shown one at a time.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/OrderedMap.h"
#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"
#include "ui/PadBase.h"

class BagItem;
class GuiBagItem;
class GuiModelBag;
class Tail_Bless;
class Tail_Enchant;
class Tail_Xilian;
class UIDragRotation;
class UIGrid;
class UILabel;
class UIScrollView;
struct T_base_tail;

class Pad_Tail : public PadBase {
public:
    static constexpr int kTabGroup = 20;

    void ProcessEvent(CorvEventFrame::MsgBase& msg) override;
    void InitLanguage() override;
    void Awake() override;
    void OnEnable() override;

    void CheckTogShow();
    void CheckTogRed();
    void CheckRed();
    void OnChangeToggleValue();
    void UpdateUpLvlData();
    void UpdateModelData(const T_base_tail& row);
    void UpdateUpProCost();
    void UpdateUpProCost(const T_base_tail* row);
    void UpdateFightValue();
    static std::string GetCombpt(int32_t combpt);
    void OnClickUplvlBtn();
    void OnDragObject(engine::Ref<engine::GameObject> go, engine::Vector2 delta);

    // Set by the template.
    engine::Ref<UIGrid> TogGrid;
    engine::Ref<UILabel> Name;
    engine::Ref<UILabel> FightValue;
    engine::Ref<GuiModelBag> Model;
    engine::Ref<engine::GameObject> DragColid;
    engine::Ref<engine::GameObject> ModelParent;
    common::OrderedMap<int32_t, int32_t> _equip;
    engine::Ref<UIDragRotation> _dragRotate;
    engine::Ref<UILabel> tempUpPro;
    engine::Ref<GuiBagItem> TempBagitem;
    engine::Ref<UIGrid> UpProGrid;
    engine::Ref<UIScrollView> UpProSv;
    engine::Ref<UIGrid> UpCostGrid;
    engine::Ref<engine::GameObject> UpProCost;
    engine::Ref<engine::GameObject> MaxUpProPic;
    std::vector<engine::Ref<UILabel>> _upProList;
    std::vector<std::shared_ptr<BagItem>> _costList;
    std::vector<engine::Ref<GuiBagItem>> _costItems;
    engine::Ref<engine::GameObject> BtnRed;
    engine::Ref<Tail_Bless> TailBless;
    engine::Ref<Tail_Xilian> TailXilian;
    engine::Ref<Tail_Enchant> TailEnchant;
    std::vector<engine::Ref<UILabel>> TogLabs;
    engine::Ref<UILabel> BaseProLab;
    engine::Ref<UILabel> UpLvlCostLab;
    engine::Ref<UILabel> UpLvlBtnLab;

    // Attribute rows (copies of tempUpPro, children "value" and "icon") under grid: shows the
    // "id,value" entries of pros, hides the rest, then resets sv 3 frames on. With bigIcons the
    // icon child shows "pro_<id>_l"; otherwise it is left as it is.
    void ShowProRows(const std::string& pros, std::vector<engine::Ref<UILabel>>& rows,
                     const engine::Ref<UIGrid>& grid, const engine::Ref<UIScrollView>& sv, bool bigIcons);
    // Resets a scroll view to its start three frames later, as every row refresh does.
    void ResetScrollLater(const engine::Ref<UIScrollView>& sv);
};
