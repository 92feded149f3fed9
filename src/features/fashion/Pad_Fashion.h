#pragma once
// The fashion panel: left tabs preview / upgrade / wardrobe (the base's Toggles), top tabs of the
// fashion types, the sorted list of one type's fashions, the chosen fashion's detail with its
// stars, attributes and costs, the wardrobe slots with their chooser, the collection bonus, and
// the character model dressed in the fashion being looked at. All state comes from the fashion
// data object; every change goes to the server through CServicesFashion and comes back as a UI
// message. The members are split by topic over Pad_Fashion*.cpp.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "common/TimeData.h"
#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"
#include "features/fashion/allPlayerFashionData.h"
#include "hotfix/Hook.h"
#include "ui/PadBase.h"
#include "world/entity/ModelEquipInfo.h"

class GuiBagItem;
class GuiModelBag;
class UIButton;
class UIGrid;
class UILabel;
class UISprite;
class UITexture;
class UIToggle;
class UiSceneManagerBase;
class template_cabinet_line;
class template_fashion_add;
class template_fashion_show;
struct T_base_fashion;
struct T_base_fashion_uplevel;
namespace engine {
class GameObject;
class Texture2D;
class Transform;
}  // namespace engine

class Pad_Fashion : public PadBase {
public:
    enum class eFashionModelType : int32_t { FullModel = 0, MajorModel = 1 };
    // Left tabs: 1 preview "btn_preview", 2 up-star "btn_upstar", 3 wardrobe "btn_cabinet".
    static constexpr int32_t kPreviewTab = 1;
    static constexpr int32_t kUpStarTab = 2;
    static constexpr int32_t kCabinetTab = 3;
    // The character's scale in the model view.
    static constexpr float kModelScale = 230.0f;

    // --- overrides, in slot order ---
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override;
    void OnDisable() override;
    void InitGameObject() override;
    void InitLanguage() override;
    void InitUiEvents() override;
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void ShowPad(bool isShow) override;
    void RefreshCurPadGoldAndItem() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    // --- shell, tabs and list (Pad_Fashion.cpp) ---
    bool OnBeforeProcessEvent(CorvEventFrame::MsgBase& msg);
    void CheckTogShow();
    void SetToggles(int32_t topIndex, int32_t leftIndex);
    void OnClickTopToggles();
    void OnClickLeftToggles();
    void AdjustPage();
    void InitFashionData(bool resort);
    void GetSortData();
    void UpdateGetList(bool selectDefault, bool resort);
    void SetChoseShow(std::shared_ptr<playerFashionMsg> msg, bool showTips);
    int32_t GetTopType() const {
        CORV_HOTFIX_HOOK(int32_t, "__Pad_Fashion__GetTopType_Int32__Delegate", this);
        return TopType;
    }
    void OnClickChangeTog();
    void OnClickClose();
    void SetBg(std::shared_ptr<engine::Texture2D> texture);

    // --- wardrobe, chooser, dressing and bonus (Pad_FashionCabinet.cpp) ---
    void UpdateCabinet();
    void OpenCabinetTpisPanel(int32_t slotId);
    void ClseCabinetTpisPanel();
    void GetCanPutType();
    void OnClickPutOnEquipment();
    void OnClickPut();
    void OnClickAdd();
    void ShowAdd();
    void OnClickCloseAdd();

    // --- detail, costs and countdown (Pad_FashionDetail.cpp) ---
    void UpdateChoseShow();
    int32_t SetWindBaseAttr(const T_base_fashion& row);
    int32_t SetWindAddAttr(const T_base_fashion_uplevel* cur, const T_base_fashion_uplevel* next);
    void SetStar(engine::Ref<engine::GameObject> parent);
    void OnClickUpgrade();
    // One step of the countdown of a time-limited fashion (the fixed step runs it).
    void UpdateTimeLeft();

    // --- model view (Pad_FashionModel.cpp) ---
    eFashionModelType curFashionModelType() const {
        CORV_HOTFIX_HOOK(eFashionModelType, "__Pad_Fashion__curFashionModelType_Object__Delegate", this);
        return _curFashionModelType;
    }
    void set_curFashionModelType(eFashionModelType v) {
        CORV_HOTFIX_HOOK(void, "__Pad_Fashion__set_curFashionModelType_Object_Void__Delegate", this, v);
        _curFashionModelType = v;
    }
    void InitModel(std::function<void()> doneAct);
    void ShowMajorModel(std::function<void()> act);
    void ShowFullFashionModel(int32_t modelId);
    void ShowFullFashionModelEvent(int32_t modelId, bool flag);
    void RemoveFullFashionModel();
    void GenergateModel(int32_t modelId);
    void ChangeMajorModelPart(int32_t type, int32_t style1);
    void CheckNightBg(int32_t style);
    void ShowModelParticle(bool show);
    void OnDragModel(engine::Ref<engine::GameObject> go, engine::Vector2 delta);
    void TogValueChange();
    void CheckShowType();
    void OnClickShowTog();
    void OnClickHideTog();
    void Clear();
    void OnClickRestore();
    // Opens the fashion show stage beside the panel, or closes it when it is open.
    void OnClickStage();

    // --- fields, in declared order (widgets bound in the template) ---
    eFashionModelType _curFashionModelType = eFashionModelType::MajorModel;
    engine::Ref<GuiModelBag> modelParent;
    engine::Ref<engine::Transform> modelChild;
    std::vector<engine::Ref<UIToggle>> TopToggles;
    std::vector<engine::Ref<UILabel>> TopTogglesLabs;
    std::vector<engine::Ref<UILabel>> TopTogglesInSideLabs;
    std::vector<engine::Ref<engine::GameObject>> TopToggleReds;
    engine::Ref<UITexture> MainBg;
    engine::Ref<UITexture> NightMainBg;
    engine::Ref<engine::GameObject> TrendsObj;
    engine::Ref<engine::GameObject> BgBoxCollider;
    engine::Ref<engine::GameObject> preview;
    engine::Ref<engine::GameObject> upstar;
    engine::Ref<engine::GameObject> cabinet;
    engine::Ref<UITexture> btn_close_bg;
    engine::Ref<engine::GameObject> topToggles;
    engine::Ref<engine::GameObject> leftToggles;
    engine::Ref<UILabel> btn_add_text;
    engine::Ref<template_fashion_show> fashion_show;
    engine::Ref<UIGrid> showParent;
    engine::Ref<UILabel> preview_desc;
    engine::Ref<UIButton> restoreBtn;
    engine::Ref<UISprite> item_show;
    engine::Ref<UISprite> item_show_bg;
    engine::Ref<engine::GameObject> stars;
    engine::Ref<UILabel> curr_attr;
    engine::Ref<UILabel> curr_stars;
    engine::Ref<UILabel> next_attr;
    engine::Ref<UILabel> next_stars;
    engine::Ref<UILabel> need_text;
    engine::Ref<UILabel> top_middle_text;
    engine::Ref<UILabel> middle_text;
    engine::Ref<UIGrid> itemsParent;
    engine::Ref<GuiBagItem> need_item_1;
    engine::Ref<UILabel> need_item_1_name;
    engine::Ref<GuiBagItem> need_item_2;
    engine::Ref<UILabel> need_item_2_name;
    engine::Ref<UILabel> btn_up_text;
    engine::Ref<UILabel> itemNeedTips;
    engine::Ref<engine::GameObject> topUpAttr;
    engine::Ref<engine::GameObject> topEnd;
    engine::Ref<engine::GameObject> downUpAttr;
    engine::Ref<engine::GameObject> downEnd;
    engine::Ref<UIButton> btn_upgrade;
    engine::Ref<engine::GameObject> Red;
    engine::Ref<UILabel> ComptLabel;
    engine::Ref<UIButton> PutBtn;
    // The show stage's button and its caption, and the stage itself.
    engine::Ref<UIButton> StageBtn;
    engine::Ref<UILabel> StageBtnLab;
    engine::Ref<UiSceneManagerBase> FashionStage;
    engine::Ref<UILabel> PutLabel;
    engine::Ref<UILabel> cabinet_desc;
    engine::Ref<template_cabinet_line> template_cabinet;
    engine::Ref<UIGrid> cabinetParent;
    engine::Ref<engine::GameObject> cabinetTpis;
    engine::Ref<UIGrid> TpisGrid;
    engine::Ref<engine::GameObject> cabinetTipsPrefab;
    engine::Ref<engine::GameObject> closeTips;
    engine::Ref<UILabel> cabinet_des;
    engine::Ref<engine::GameObject> AddPanel;
    engine::Ref<template_fashion_add> template_add;
    engine::Ref<UIGrid> addParent;
    engine::Ref<UILabel> SecondTitle;
    engine::Ref<UILabel> SecondHelpTip;
    engine::Ref<UILabel> TimeLeft;
    engine::Ref<engine::GameObject> normalAttPanel;
    engine::Ref<UILabel> baseAttrLab;
    engine::Ref<engine::Transform> AttrPrefab;
    engine::Ref<engine::Transform> AttrParent;
    engine::Ref<UIGrid> AttrGrid;
    engine::Ref<engine::GameObject> chuanXieBtn;
    engine::Ref<UILabel> titleName;
    engine::Ref<UIButton> ActiveBtn;
    engine::Ref<UILabel> ActiveBtnLab;
    engine::Ref<engine::GameObject> wingAttPanel;
    engine::Ref<UILabel> wingBaseAttrLab;
    engine::Ref<UILabel> wingAttrUpgradeLab;
    engine::Ref<engine::Transform> wingAttrParent;
    engine::Ref<engine::Transform> wingAttrPrefab;
    engine::Ref<engine::Transform> wingAttrAddParent;
    engine::Ref<engine::Transform> wingAttrAddPrefab;
    engine::Ref<UIGrid> wingAttrGrid;
    engine::Ref<UIGrid> wingAttrAddGrid;
    bool isWingItem = false;
    int32_t Type = 2;
    int32_t TopType = kPreviewTab;
    int32_t notEnoughItemId = 0;
    // Rows made on first use and reused (list rows are hidden, never destroyed).
    std::vector<engine::Ref<template_fashion_show>> show_list;
    bool show_list_made = false;
    std::vector<engine::Ref<template_cabinet_line>> cabinet_list;
    std::vector<engine::Ref<template_fashion_add>> add_list;
    std::shared_ptr<playerFashionMsg> currentMsg;
    int32_t _avoidtime = 0;
    TimeData _lefttime{0};
    std::vector<const T_base_fashion*> tmplist;
    engine::Ref<engine::GameObject> Tog;
    engine::Ref<engine::GameObject> TogGridObj;
    engine::Ref<UIToggle> WeaponTog;
    engine::Ref<UIToggle> GloveTog;
    engine::Ref<UIToggle> TailTog;
    engine::Ref<UIToggle> WingTog;
    std::vector<engine::Ref<UILabel>> ShowTogs;
    engine::Ref<UILabel> ShowTogBtnLab;
    engine::Ref<UIButton> ShowTogBtn;
    engine::Ref<UILabel> HideTogBtnLab;
    engine::Ref<UIButton> HideTogBtn;
    bool _showWeapon = false;
    bool _showGlove = false;
    bool _showTail = false;
    bool _showWing = false;
    int32_t _showLeftWeaponStyle = 0;
    int32_t _showRightWeaponStyle = 0;
    int32_t _showGloveStyle = 0;
    int32_t _showTailStyle = 0;
    int32_t _showWingsStyle = 0;
    ModelEquipInfo equipinf;
    std::vector<std::shared_ptr<playerFashionMsg>> fashionList;
    // Unset until row 86 of the extended constants is found.
    std::optional<std::vector<int32_t>> CanPutInType;
    bool _adujst = true;
    float tm = 0.0f;

private:
    void ChooseRow(size_t index);
    void DrawCost(const T_base_fashion* row, const T_base_fashion_uplevel* next);
    bool ActivationMode() const;
    int32_t ShownLevel() const;
    void ResetListScroll();
    void Listen(bool on);
    bool listening_ = false;
    void CloseStage();
    bool stageOpen_ = false;
};
