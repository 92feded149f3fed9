#pragma once
// The holy-suit page (tab 0 of the holy-suit panel). Three views replace one another: the main
// view (ten worn slots in three groups with their star bars, the holy-suit bag grid growing by
// rows of five, the score, and the help, tidy, get-suits, suit-list, strengthen and
// all-attributes buttons), the suit list (holy suits by suit type, the chosen suit's pieces,
// its piece-count bonuses and its war-soul fashion) and the strengthen view. It sends only the
// bag tidy and the fashion activation; the host panel routes the holy-suit UI messages here.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "common/OrderedMap.h"
#include "engine/object/Ref.h"
#include "features/holysuit/panel/SuitListSteps.h"
#include "items/BagItemPtr.h"
#include "protocol/proto/equip_slot_records.pb.h"
#include "ui/PageBase.h"

class BuildEquipLeftRed;
class GuiBagItem;
class ShengZhuangStrengthen;
class SzToggleContainer;
class TempProArr;
class UILabel;
class UISprite;
class UITable;
class UITweener;
class UIToggle;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class ShengZhuang : public PageBase {
public:
    enum class ForgeEnum : int32_t { Strengthen = 0, TaoZhuang = 1, ZhanHun = 2 };
    using SuitProData = ::SuitProData;
    using AttMap = common::OrderedMap<int32_t, int32_t>;

    static constexpr int32_t kRowCells = 5;
    // Empty cells from this index on hide when the bag fills whole rows.
    static constexpr int32_t kShownCells = 30;
    static constexpr int32_t kStarHeight = 20;
    static constexpr int32_t kSuitToggleGroup = SuitListSteps::kSuitToggleGroup;
    static constexpr int32_t kFashionLink = 447;
    static constexpr const char* kFashionEffect = "0000";

    // Background number of an empty slot ("pos_" + number); 0 for an unknown slot.
    static int32_t getChangPos(int32_t pos);
    // Cells to add when the bag is short of d cells: 5 up to 5, else up to the next row past d.
    static int32_t GrowCells(int32_t d);

    void InitGameObject() override;
    void InitLanguage() override;

    void ShowPad(bool isShow);
    void UpdateBagItems();
    void UpdateEquipMentData();
    void OnPutOnEquipment(const BagItemPtr& eqp, int32_t pos);
    void UpdateCurnSuitData();
    void UpdateFasionState();
    void OpenStrengthen(int32_t pos);
    void RefreshGoldAndItem();
    void CheckThisRedPoint();

    // Bound to the template.
    void OnOpenSuitList();
    void OnCloseSuitList();
    void OnClickOpenStrengthen();
    void OnCloseStrengthen();
    void OnClickSortBag();
    void OnClickGetSuit();
    void OnClickOpenFashion();
    void OnClickUpgrade();
    void OnClickOpenAllProTip();
    void OnClose();
    void LeftOptionValueChanged(engine::Ref<SzToggleContainer> toggle, engine::Ref<UITweener> tw);
    void OnClickLeft(engine::Ref<SzToggleContainer> toggle, engine::Ref<UITweener> tw);
    void LeftItemToggleChanged();

    void OnClickHelp();
    void OnCloseAllProTip();
    void OnClickItem(GuiBagItem& gbi);
    void SetItemRed(const BuildEquipLeftRed* leftReds, int32_t pos);

    // Attribute panels.
    void SetComptData();
    void SetCurnShowEquipPro(int32_t suitId);
    void InitProPanle();
    void SetBasePro(TempProArr& item);
    void SetStrengPro(TempProArr& item);
    void SaveStrengthenPro(const Com::Message::playerPosInfoMsg& posinfo, int32_t pos);
    void SetSuitPro(TempProArr& item);

    void InitEquipItem();
    void InitSuitData();
    void InitShowEquipItem();
    engine::Ref<GuiBagItem> CreateItem(engine::Ref<engine::Transform> parent);
    void SortBag();
    void SetSelectFirstSuit();
    void SetCurnSelectToggle(engine::Ref<UIToggle> toggle);
    void SetFirstSuit(engine::Ref<UIToggle> toggle);
    void SetCurnShowEquipData(int32_t suitId);
    void SetFasionState(int32_t suitId, int32_t fasionId);

    // --- set by the template
    engine::Ref<engine::GameObject> MainEquip, EquipShow;
    engine::Ref<ShengZhuangStrengthen> Strengthen;
    engine::Ref<engine::GameObject> HelpObj;
    engine::Ref<engine::GameObject> StrengthenRedObj, TaoZhuangRedObj, ZhanHunRedObj;
    engine::Ref<engine::Transform> BagItemsTs;
    engine::Ref<engine::GameObject> TempItem;
    engine::Ref<engine::GameObject> LeftEquip, CentreEquip, RightEquip;
    engine::Ref<UILabel> ZhanLiLab;
    engine::Ref<engine::GameObject> LeftShowEquip, CentreShowEquip, RightShowEquip;
    engine::Ref<engine::GameObject> LeftToggleFather;
    engine::Ref<SzToggleContainer> Container;
    engine::Ref<UITable> ShowSuitProTab;
    // Bonus row objects, each with the labels "ProTitleName" and "ProLab" among its children.
    std::vector<engine::Ref<engine::GameObject>> SuitProRows;
    engine::Ref<engine::GameObject> ShengHunObj;
    engine::Ref<GuiBagItem> ShengHunBag;
    engine::Ref<UILabel> ShengHunState;
    std::vector<engine::Ref<UILabel>> TextDes;
    engine::Ref<engine::GameObject> AllProTip, CloseAllProBg;
    engine::Ref<UITable> ProListParent;
    engine::Ref<engine::GameObject> TempProItem;

    // --- state
    std::map<ForgeEnum, engine::Ref<engine::GameObject>> _redObjs;
    common::OrderedMap<int32_t, engine::Ref<GuiBagItem>> _equipBagitems;
    common::OrderedMap<int32_t, engine::Ref<UISprite>> _equipBagitemsStar;
    std::vector<engine::Ref<GuiBagItem>> leftEqps, centreEqps, rightEqps;
    std::vector<BagItemPtr> _bagItems;
    common::OrderedMap<int32_t, engine::Ref<GuiBagItem>> _showBagitems;
    std::vector<engine::Ref<GuiBagItem>> showLeftEqps, showCentreEqps, showRightEqps;
    std::vector<SuitProData> SuitProDatas;
    bool _containersMade = false;
    std::vector<engine::Ref<SzToggleContainer>> _ContainerToggles;
    engine::Ref<SzToggleContainer> CurrnSelectContainer;
    int32_t _curnSuitId = 0;
    std::string helpTip;
    std::string proStrBud, ProNameBd, ProNumBd;
    bool _proListMade = false;
    std::vector<engine::Ref<TempProArr>> ProList;
    AttMap ProDic, _curnProList, _curnExternProList, _curnAddProList, _tempValueProList, _tempPrecentProList;

private:
    friend class SuitListSteps;
    void EmptySlot(GuiBagItem& cell, int32_t pos);
    void SetStar(int32_t pos, const BagItemPtr& eqp);
    void crateContainer(int32_t type, const std::vector<const T_base_suit*>& rows);
};
