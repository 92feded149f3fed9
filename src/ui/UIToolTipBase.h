#pragma once
// The item tip: the one panel in which every feature shows a single item, equipment piece or
// fashion (icon cell, title, header lines, a scrolled list of attribute rows, the bottom area,
// an optional model view and the action buttons of the place it was shown from), alone or
// beside the worn piece it would replace. The tip manager holds it as its field ToolTipItem.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "ui/tips/FeatureTipCalls.h"
#include "world/entity/ModelEquipInfo.h"

struct T_base_item;
enum class PositionType : int32_t;
struct T_base_fashion;
struct T_base_pet_zz;
class GuiBagItem;
class GuiModelBag;
class ItemTable;
class UIButton;
class UIDragRotation;
class UIEventListener;
class UIGrid;
class UILabel;
class UISprite;
class UIToolTipBase_lable;
class TipItem_lableTemp;
class TipItem_lableTemp2;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// The three layouts of the item tip.
enum class ShowTipsType { Item = 0, Equip = 1, Fashion = 2 };

class UIToolTipBase : public engine::Behaviour, public ItemTipCalls {
public:
    UIToolTipBase();
    ~UIToolTipBase() override;

    // --- open, close, compare ---
    void Show(BagItemPtr bagItem, bool isShow, bool isShowBtn) override;
    void ShowCompareItem(BagItemPtr item, BagItemPtr myItem) override;
    // Equipment (item types 6000, 750 and 11000) shows the equipment layout, except the
    // fishing rods of YuGanList; every other row and a missing one the item layout.
    static ShowTipsType CheckShowType(const T_base_item* row);
    static const std::vector<int> YuGanList;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // --- frame steps ---
    void ResetPage();
    void SetPanel(BagItemPtr item, bool ismine);
    void InitBtnList();
    void SetItemTips(const BagItemPtr& item, bool ismine);
    void InitItemData(const BagItemPtr& item);
    void InitEqpData(const BagItemPtr& item, bool ismine);
    void InitFashionData(const BagItemPtr& item);
    bool SetEqpBottom(const BagItemPtr& item);
    void SetItemDesBottom(const BagItemPtr& item);
    void CheckBottomPos();
    bool SetItemBottom(const BagItemPtr& data);
    void SetLeftTime(const BagItemPtr& bagitem);
    void ShowTimeLeft();
    static int GetChildWidgetHeight(const engine::Transform* trans);
    // Whether the item tip reads this item as the local player's (no other player's equipment
    // is shown in the look-info panel).
    static bool IsMineNow();

    // --- item and fashion sections ---
    void SetItemTop(const BagItemPtr& item);
    bool CheckCanShowItemPro() const;
    void SetItemCenter(const BagItemPtr& item);
    void SetTips(const BagItemPtr& item);
    std::string GetPetHelpDesc(int baseId, int zzLevel) const;
    static std::string GetPetDesc(const T_base_pet_zz* cur, int baseId, const std::string& mapName);
    void SetItemPrice();
    void SetFashionCenterPanel(const BagItemPtr& item);
    void SetFashionBottom(const BagItemPtr& item);
    void SetNeedItem(const BagItemPtr& item);
    void SetFashionTips(const std::string& desc);

    // --- header ---
    void SetBagItem(bool ismine);
    static void SetEquipBagItemStrongLevel(GuiBagItem* cell, const BagItemPtr& bagItem, bool bmine);
    void SetTitle(bool ismine);
    void SetEqpMask(PositionType type);
    void SetTopEquip(const BagItemPtr& item);
    static int GetEqpPosBySubType(const BagItemPtr& bagitem);
    // Colours a strengthen-level label by level band (text and outline); nothing without a label.
    static void SetStrongerLevelColor(UILabel* label, int32_t level);

    // --- model view ---
    void ShowModelPanel();
    void CloseModelPanel();
    void ShowFashionModel(const std::string& fashionsInfo);
    void ShowFashionsModel(const std::string& fashionsInfo);
    void InitModel(std::function<void()> act);
    void OnDragModel(engine::Ref<engine::GameObject> go, engine::Vector2 deltaPos);
    void ToolTipAnimationSpeed(int guid, engine::Ref<engine::GameObject> mountObj, const std::string& bindname);
    void OnDisabled();
    int DownLoadEffect(const std::string& effectName, engine::Ref<engine::Transform> Parent, engine::Vector3 Scale);

    // A clone of the row template as the last child of parent, filled; none without template.
    engine::Ref<UIToolTipBase_lable> AddRow(engine::Ref<engine::Transform> parent, const std::string& left,
                                            const std::string& middle, const std::string& right, bool istitle);

    // --- fields (template) ---
    engine::Ref<engine::GameObject> Mask;
    engine::Ref<engine::GameObject> BtnList;
    engine::Ref<UISprite> background;
    engine::Ref<engine::Transform> ParticleEff;
    engine::Ref<UISprite> BtnBg;
    engine::Ref<UIButton> ButtonSale, ButtonStrengthen, ButtonShowOrigion, ButtonUse, ButtonGhua, ButtonChaiJie,
        ButtonPutOnEquipment, ButtonChaiFen, ButtonFenJie, ButtonPlayerShop, ButtonInner, ButtonComp, ButtonJiHuo,
        ButtonChuGui, ButtonGouMai, ButtonXieXia, ButtonBuy, ButtonDiscount, ButtonRecommend;
    engine::Ref<UILabel> ButtonRecommendLab;
    engine::Ref<engine::GameObject> GoButtonList;
    engine::Ref<engine::GameObject> ModelPanel;
    engine::Ref<GuiModelBag> modelBag;
    engine::Ref<engine::Transform> ModelDragBase;
    engine::Ref<UIToolTipBase_lable> template_;  // "template" in the object template
    engine::Ref<TipItem_lableTemp> template_Shengzhuang;
    engine::Ref<TipItem_lableTemp2> template_ShengzhuangTitle;
    engine::Ref<engine::GameObject> IsEqpObj;
    engine::Ref<UILabel> TopCarrerLabel, TopLevelLabel, TopzzLevelLabel, PositionLabel, TopItemTypeLabel, uselevel;
    engine::Ref<engine::Transform> bottomLine;
    engine::Ref<UILabel> useNum, vipLimitTips;
    engine::Ref<engine::GameObject> MainPage;
    engine::Ref<engine::Transform> CenterPanelScrollView;
    engine::Ref<engine::Transform> ItemPanelScrollView;
    engine::Ref<UILabel> PriceLabel, SaleLabel;
    engine::Ref<engine::GameObject> GoldIcon;
    engine::Ref<UILabel> BotoomTips;
    engine::Ref<UISprite> MianItemColor;
    engine::Ref<ItemTable> mainTable, bottomTable;
    engine::Ref<GuiBagItem> MainGuiBagItem;
    engine::Ref<UILabel> Left_Time;
    engine::Ref<UILabel> TitleNameLabel;
    engine::Ref<UILabel> ConsumeItem;
    engine::Ref<UILabel> LinkInfo;
    engine::Ref<UIGrid> stars;
    engine::Ref<engine::GameObject> ItemSourcePage;
    engine::Ref<engine::Transform> ItemLinkPanel;
    engine::Ref<UILabel> ItemLinkTitleName;
    engine::Ref<UIGrid> ItemLinkGrid;
    std::vector<engine::Ref<engine::Behaviour>> LinkObjs;
    engine::Ref<engine::GameObject> BottomObg;
    engine::Ref<engine::GameObject> BottomLine;

    // --- state ---
    engine::Ref<engine::GameObject> _compareObj;
    BagItemPtr _currentBagItem;
    int64_t _tmLong = 0;
    bool _isShowBtn = false;
    int consumeItemID = 0;
    engine::Ref<UIDragRotation> _dragRotate;
    engine::Vector3 CacheShowPos{0, 43, 0};
    std::map<int, int> CacheFashionIds;
    ModelEquipInfo equipinf;
    std::map<int, int> _curnProList, _curnExternProList, _curnAddProList, curExternList, _tempValueProList,
        _tempPrecentProList;
    std::vector<engine::Ref<UIToolTipBase_lable>> tmplist;

    // Equipment sections, slot growth, buttons and actions.
    void SetCenterPanel(BagItemPtr bagitem, bool ismine);
    void SetAllButton();
    void SetFashionBtns();
    void SetShowOrigion();
    void ShowOtherButton();
    void OnClickSale();
    void OnClickShowOrigion();
    void OnClickUse();
    void OnClickPutOnEquipment();
    void OnClickChaiJie();
    void OnClickChaiFen();
    void OnClickFenJie();
    void OnClickGhuaBtn();
    void OnClickPlayerShop();
    void OnClickBtnInner();
    void OnClickBtnComp();
    void OnClickStrengthenBtn();
    void OnClickJiHuo();
    void OnClickChuGui();
    void OnClickGouMai();
    void OnClickBuyTips();
    void OnClickDiscount();

private:
    void SetAlpha(float a);
    void AlphaBack();
    void TellBackModel(bool showParticles);
    void DestroyCenterRows();
    ShowTipsType _shownKind = ShowTipsType::Item;
};
