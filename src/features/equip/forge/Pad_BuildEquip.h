#pragma once
// The forging panel: the ten forgeable equipment slots in two columns around the player's model,
// five page tabs (upgrade, strengthen, inlay, refine, recolour) and the page of the open tab. The
// panel owns what the pages share: the slot cells and the one selected slot, the page switch with
// its texts, tab red dots and chain-bonus line, the upgrade, strengthen and chain buttons, the
// reaction to the forging UI messages the forging data posts after replies, the success effects,
// the model and the page score.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "common/OrderedMap.h"
#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"
#include "hotfix/Hook.h"
#include "ui/PadBase.h"

class BuildEquipLeftRed;
class EquipChain;
class GuiModelBag;
class HuanCaiPanle;
class InlayPanle;
class LianHuaPanle;
class StrengthenPanle;
class TempEqpItem;
class UIDragRotation;
class UILabel;
class UpgradePanle;
struct T_base_equipment_chain_pro;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class Pad_BuildEquip : public PadBase {
public:
    // The page index (the framework's tab index), also the key of the tab red dots.
    enum class ForgeEnum : int32_t { EquipUpLevel = 0, EquipStronge = 1, EquipInlay = 2, EquipLianHua = 3, EquipHuanCai = 4 };
    static constexpr int32_t kPageCount = 5;
    // Slots that must reach a chain stage's level for the stage to count.
    static constexpr int32_t _chainMaxNum = 6;
    static constexpr std::array<int32_t, 5> leftEqpsPos{1, 2, 4, 5, 18};
    static constexpr std::array<int32_t, 5> rightEqpsPos{11, 9, 14, 10, 7};
    // The earring and the pet slot cannot be recoloured.
    static constexpr int32_t kNoRecolourPos[] = {7, 18};
    static constexpr float kModelScale = 250.0f;
    static constexpr int kSelectDelayFrames = 3;
    // The energy item of the upgrade tips; the item the cost checks count as always held.
    static constexpr int32_t kEnergyItem = 142110;

    std::map<ForgeEnum, engine::Ref<engine::GameObject>> _redObjs;
    engine::Ref<engine::GameObject> LeftEquip, BottomEquip, RightEquip;
    engine::Ref<engine::Transform> EffParent;
    engine::Ref<UILabel> PlayerName;
    engine::Ref<UILabel> PlayerLv;
    engine::Ref<engine::GameObject> CheckReward;
    engine::Ref<GuiModelBag> PlayerMode;
    engine::Ref<UILabel> LinkDes, LinkNum, ButtonName;
    engine::Ref<engine::GameObject> CommonDesObj;
    engine::Ref<UILabel> CommonDes;
    engine::Ref<EquipChain> EquipChainClass;
    engine::Ref<StrengthenPanle> StrengthenClass;
    engine::Ref<UpgradePanle> UpgradeClass;
    engine::Ref<InlayPanle> InlayClass;
    engine::Ref<UIDragRotation> _dragRotate;
    engine::Ref<LianHuaPanle> LianHuaClass;
    engine::Ref<HuanCaiPanle> HuanCaiClass;
    engine::Ref<UILabel> RoleCombptLabel;
    // Server slot -> cell, in the order of every walk over the cells: left column, then right.
    common::OrderedMap<int32_t, engine::Ref<TempEqpItem>> _equipBagitems;
    std::vector<engine::Ref<TempEqpItem>> leftEqps, bottomEqps, rightEqps;
    engine::Ref<engine::GameObject> _effObj;
    uint32_t _addTimerId = 0;
    engine::Ref<TempEqpItem> _currnBagItem;
    common::OrderedMap<int32_t, const T_base_equipment_chain_pro*> _curnTypeCof;

    engine::Ref<TempEqpItem> CurrnBagItem() const {
        CORV_HOTFIX_HOOK(engine::Ref<TempEqpItem>, "__Pad_BuildEquip__CurrnBagItem_Object__Delegate", this);
        return _currnBagItem;
    }
    ForgeEnum CurrentPage() const {
        CORV_HOTFIX_HOOK(ForgeEnum, "__Pad_BuildEquip__CurrentPage_ForgeEnum__Delegate", this);
        return ForgeEnum(CurrentToggleIndex);
    }

    // --- framework operations ---
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override;
    void InitGameObject() override;
    void InitLanguage() override;
    void InitUiEvents() override;
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
    std::string GetCallBackUrl() override;
    void ShowPad(bool isShow) override;
    void RefreshCurPadGoldAndItem() override;

    // --- controls ---
    void OnToggleChanged();
    void OnClose();
    void OnDragObject(engine::Ref<engine::GameObject> go, engine::Vector2 delta);
    void OnClickBagItem(engine::Ref<TempEqpItem> cell);
    void OnClickNoOpen(engine::Ref<TempEqpItem> cell);
    void OnClickDontGHua(engine::Ref<TempEqpItem> cell);
    // The buttons' actions (upgrade one step, automatic and average upgrade, strengthen, chain).
    void OnClickUpPosLevel();
    void OnClickAutoUpPosLevel();
    void OnClickAvgUpLevel();
    void OnClickStrong();
    void OnClickEquipChain();
    bool CheckAvgUpLevel();

    // --- the cells and the selection ---
    void InitEquipItem();
    void ChangeEqpPosDataByIndex();
    void SetEquipMentData();
    void SetItemRed(const BuildEquipLeftRed* record, int32_t pos);
    void SetSelectFirstItem();
    void SelectEquip(int32_t pos);
    void SetCurrnItemPosData(bool isResettingState);
    void SetEquipPosLevel();
    void SetNameCarr();
    void UpdateCurnToggleCompt();
    void SetLinkData();
    void CheckThisRedPoint();
    void PlaySuccEff();
    void PlayOpenEqpSuccEff(int32_t pos);
    void AddModeToPanel();
    bool OnBeforeProcessEvent(CorvEventFrame::MsgBase& msg);

private:
    // One upgrade request (type 2 one step, 1 automatic) after the page's checks.
    void UpgradeSelected(int32_t type);
    void SetBadge(TempEqpItem& cell, int32_t pos);
    bool CellSuitsPage(TempEqpItem& cell, int32_t pos) const;
    void SetCellClick(TempEqpItem& cell, int32_t pos, bool hasGHua);
    void Refresh();
    void ShowPages(ForgeEnum page);
    static int32_t SelectedSvrPos(const TempEqpItem& cell);
    static void SelectLater(engine::Ref<Pad_BuildEquip> self, int32_t pos);
    bool itemsCollected_ = false;
    bool created_ = false;
};
