#pragma once
// The G-hua panel: ten worn-equipment cells in two columns around the player's model, the role's
// combat power, level and career, and three tabs (toggle group 91): legend "ChuanQi", G-hua
// "Ghua" and recolour "HuanCai". The selected worn piece goes to the page of the current tab.
// Opened by the link "openui_ghua", which is also the link it is reopened by.
#include <array>
#include <cstdint>
#include <vector>

#include "common/OrderedMap.h"
#include "engine/object/Ref.h"
#include "hotfix/Hook.h"
#include "ui/PadBase.h"

class ChuanQiPanle;
class GhuaPanel;
class GuiModelBag;
class HuanCaiPanle;
class TempGEqpItem;
class UILabel;
namespace engine {
class GameObject;
}

class Pad_Ghua : public PadBase {
public:
    enum class Tab : int32_t { ChuanQi = 0, Ghua = 1, HuanCai = 2 };
    static constexpr int32_t kToggleGroup = 91;
    static constexpr std::array<int32_t, 5> kLeftEqpsPos{1, 2, 4, 5, 18};
    static constexpr std::array<int32_t, 5> kRightEqpsPos{11, 9, 14, 10, 7};
    // Earrings, bracelet and the new pet slot take neither G-hua nor recolour.
    static constexpr std::array<int32_t, 3> kNotOpenPos{7, 10, 18};
    static constexpr int32_t kRecolourMinLevel = 50;
    static constexpr float kModelScale = 250.0f;

    engine::Ref<engine::GameObject> LeftEquip;
    engine::Ref<engine::GameObject> RightEquip;
    engine::Ref<UILabel> PlayerLv;
    engine::Ref<UILabel> RoleCombptLabel;
    engine::Ref<UILabel> CommonDes;
    engine::Ref<engine::GameObject> TipPanel;
    engine::Ref<engine::GameObject> TipMask;
    engine::Ref<UILabel> TipLab;
    engine::Ref<GuiModelBag> PlayerMode;
    engine::Ref<GhuaPanel> GHuaPanel;
    engine::Ref<::HuanCaiPanle> HuanCaiPanle;
    engine::Ref<::ChuanQiPanle> ChuanQiPanle;

    common::OrderedMap<int32_t, engine::Ref<TempGEqpItem>> _equipBagitems;
    std::vector<engine::Ref<TempGEqpItem>> leftEqps, rightEqps;
    std::vector<int32_t> leftEqpsPos{kLeftEqpsPos.begin(), kLeftEqpsPos.end()};
    std::vector<int32_t> rightEqpsPos{kRightEqpsPos.begin(), kRightEqpsPos.end()};
    engine::Ref<TempGEqpItem> _currnBagItem;

    engine::Ref<TempGEqpItem> CurrnBagItem() const {
        CORV_HOTFIX_HOOK(engine::Ref<TempGEqpItem>, "__Pad_Ghua__CurrnBagItem_Object__Delegate", this);
        return _currnBagItem;
    }
    Tab CurrentTab() const {
        CORV_HOTFIX_HOOK(Tab, "__Pad_Ghua__CurrentTab_NewSkillEnum__Delegate", this);
        return Tab(CurrentToggleIndex);
    }
    static bool IsNotOpen(int32_t pos);

    void ProcessEvent(CorvEventFrame::MsgBase& msg) override;
    void InitLanguage() override;
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void ShowPad(bool isShow) override;
    void RefreshCurPadGoldAndItem() override;

    void OnClose();
    void InitEquipItem();
    void ChangeEqpPosDataByIndex();
    void SetEquipMentData();
    void LeftTogValueChange();
    void SetSelectFirstItem();
    void OnClickBagItem(engine::Ref<TempGEqpItem> item);
    void SetCurrnItemPosData(bool isResettingState);
    void SetNameCarr();
    void AddModeToPanel();
    void OnClickNoOpen(engine::Ref<TempGEqpItem> item);
    void OnClickDontGHua(engine::Ref<TempGEqpItem> item);
    void OnClickTip();
    void OnClickTipMask();

private:
    void ShowTab(Tab tab);
    bool itemsCollected_ = false;
};
