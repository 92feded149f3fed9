#pragma once
// The gem page of the forging panel (tab "xiangqian"): the selected worn slot's gem holes (with a
// gem, open and empty, locked) and one of four views: default; the fitting bag gems of an empty
// open hole, each row inlaying itself when tapped; the opening condition of a locked hole with
// its open button; the gem of a filled hole with its upgrade and extraction tabs and the remove
// button. Red dots come from the forging data's inlay record; inlays and openings replay the
// success effect on the selected hole.
#include <cstdint>
#include <string>
#include <vector>

#include "common/OrderedMap.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "features/equip/forge/Property.h"
#include "protocol/proto/equip_slot_records.pb.h"

class GuiBagItem;
class UILabel;
class UIToggle;
class tempStoneItem;
struct T_base_beset;
struct T_base_stone_cuiqu;
struct T_base_stone_levelup;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class InlayPanle : public engine::Behaviour {
public:
    // The gem energy cost shows as this item.
    static constexpr int32_t kGemEnergyItem = 142111;
    // Hole 3 is the one whose red dot tells that the next hole can be opened.
    static constexpr int32_t kOpenBoxHole = 3;
    static constexpr int32_t kAllHolesOpen = 4;

    // Holes and views.
    engine::Ref<engine::Transform> EqpGemParent;
    std::vector<engine::Ref<GuiBagItem>> EqpGemList;
    engine::Ref<engine::GameObject> DefaulShow;
    engine::Ref<UILabel> DefaultDes;
    engine::Ref<engine::GameObject> StoneShow;
    engine::Ref<UILabel> InlayDes;
    engine::Ref<engine::Transform> GemItemList;
    engine::Ref<engine::GameObject> GemTempItem;
    engine::Ref<UILabel> NoGemLab;
    engine::Ref<engine::GameObject> InlayShow;
    engine::Ref<engine::GameObject> ClockObj;
    engine::Ref<UILabel> ClockDese;
    engine::Ref<UILabel> OpenCondition;
    engine::Ref<engine::GameObject> TitleObj;
    engine::Ref<UILabel> TitleName;
    engine::Ref<engine::GameObject> RemoveStonBtnRed;
    engine::Ref<engine::GameObject> UpLevelTogRedObj;
    engine::Ref<engine::GameObject> CuiQuTogRedObj;
    std::vector<engine::Ref<UILabel>> BtnName;
    std::vector<engine::Ref<UILabel>> StoneCuiQuDes;
    engine::Ref<engine::GameObject> MaxLevelTex;
    // The gem view's two tabs.
    std::vector<engine::Ref<UIToggle>> Toggles;
    engine::Ref<engine::GameObject> StoneUpLevelObj;
    engine::Ref<engine::GameObject> StoneCuiQuObj;
    engine::Ref<GuiBagItem> SelectStoneItem;
    engine::Ref<UILabel> SelectStoneName;
    std::vector<Property> CurrnStoneProperty;
    engine::Ref<engine::Transform> ArrProGrid;
    engine::Ref<engine::Transform> UpLevelNeedItem;
    engine::Ref<engine::Transform> StoneCuiQuNeedItem;
    engine::Ref<engine::GameObject> CuiQuMaxObj;
    engine::Ref<engine::GameObject> CuiQuBtn;

    // State.
    engine::Ref<GuiBagItem> _curnBagItem;
    Com::Message::playerPosInfoMsg _posinfo;
    int32_t eqppos = 0;
    // The slot's gem configuration; none when the table lacks the slot.
    const T_base_beset* currnBesetCof = nullptr;
    std::vector<std::string> srvGemIds;
    engine::Ref<GuiBagItem> _curnGemItem;
    int32_t _stoneIndex = 0;
    engine::Ref<engine::GameObject> _effObj;
    uint32_t addTimerId = 0;
    int32_t toggleIndex = 0;
    int32_t BuyTpid = 0;
    int32_t CuiBuyTpid = 0;
    // The bag-gem rows made from GemTempItem, in list order.
    std::vector<engine::Ref<tempStoneItem>> _gemRows;

    void Awake() override;
    void OnDestroy() override;

    // Called by the panel.
    void SetActive(bool isShow);
    void SetDefaultState();
    void SetCurrnEqpData(engine::Ref<GuiBagItem> bagitem, const Com::Message::playerPosInfoMsg& posinfo,
                         bool isResettingState);
    void SetBesetState(bool bl);
    void PlaySuccEff();

    // Holes.
    void SetEquipGemData();
    void OnClickGem(engine::Ref<GuiBagItem> cell);
    void OnClickBagItem(engine::Ref<GuiBagItem> cell);
    void OnClickBagClockItem(engine::Ref<GuiBagItem> cell);
    void SetGemItemData(int32_t pos, int32_t index, const common::OrderedMap<int32_t, int32_t>* gemIds);
    void CreateGemItem(int32_t count);
    void OnClickBesetClear();
    void OnClickOpenHole();
    void CheckRed();
    // The opening condition of the slot's locked holes.
    std::string GetOpenConditionText() const;

    // The gem of a filled hole: upgrade and extraction tabs.
    void OnToggleChanged();
    void SetCurrnSelectStone();
    void SetStoneUpLevelData();
    void SetStoneUpLevelBestState();
    void SetStoneCuiQuData();
    void OnClickUpLevel();
    void OnClickOnKeyUpLevel();
    void OnClickCuiQu();
    void SetNeedItem(const T_base_stone_levelup& next);
    void SetCuiQuNeedItem(const T_base_stone_cuiqu& next);
    void SetCuiQuMaxLeveState(bool isMax);
    // The group of the extraction row's PRO whose attribute id is proId; empty when none.
    static std::vector<int32_t> GetCuiQuProData(int32_t proId, const T_base_stone_cuiqu& cuiqucof);

    // The gem item id and extraction level of a hole's entry (0 for a hole without entry).
    int32_t HoleGemId(int32_t hole) const;
    int32_t HoleCuiQuLevel(int32_t hole) const;
    // "25" tenths as "2.5%", "20" as "2%".
    static std::string CuiQuPercent(int32_t tenths);

private:
    void FillGemList();
    // Selection frame on cell only; every other hole unselected.
    void SelectHole(const engine::Ref<GuiBagItem>& cell);
    void SetHoleClick(const engine::Ref<GuiBagItem>& cell, void (InlayPanle::*act)(engine::Ref<GuiBagItem>));
    void ShowViews(bool defaultView, bool bagGems, bool gem, bool locked);
    void SendStoneUpLevel(int32_t type);
    // Moves the success effect under the selected hole and replays it.
    void PlaceAndReplay();
    // Rows of the gem's attributes (item PRO groups) for the upgrade and extraction tabs.
    void ShowGemRows(size_t count);
    // Writes one now or next value of gem row i from an extraction group; false when the row's
    // attribute has no group there or no attribute row.
    bool SetCuiQuRow(size_t row, const std::vector<int32_t>& group, bool next);
};
