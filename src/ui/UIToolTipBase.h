#pragma once
// The item tip: the one panel in which every feature shows a single item, equipment piece or
// fashion (icon cell, title, header lines, a scrolled list of attribute rows, the bottom area,
// an optional model view and the action buttons of the place it was shown from), alone or
// beside the worn piece it would replace. The tip manager holds it as its field ToolTipItem.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "common/OrderedMap.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "hotfix/Hook.h"
#include "ui/tips/FeatureTipCalls.h"
#include "world/entity/ModelEquipInfo.h"

struct T_base_item;
enum class PositionType : int32_t;
namespace Com::Message {
class playerPosInfoMsg;
}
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
        ButtonChuGui, ButtonGouMai, ButtonXieXia, ButtonBuy, ButtonDiscount, ButtonRecommend, ButtonTakeOut,
        ButtonBatchUse;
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
    // Attribute id -> value, kept in the order the ids first entered (the sections list them so).
    common::OrderedMap<int, int> _curnProList, _curnExternProList, _curnAddProList, curExternList, _tempValueProList,
        _tempPrecentProList;
    std::vector<engine::Ref<UIToolTipBase_lable>> tmplist;

    // Equipment sections, slot growth, buttons and actions.
    // Attribute sections of an equipment piece, in the order SetCenterPanel runs them.
    void SetCenterPanel(BagItemPtr bagitem, bool ismine);
    void SetHuanCaiPro(const BagItemPtr& bagitem);
    void SetGhuaPro(const BagItemPtr& bagitem);
    void PreHandleCommonPro(const BagItemPtr& bagitem);
    void SetShowGproInfo(const std::string& pro);
    void SetWuXingPro(const std::string& basicAttri);
    void SetbasicAdditonAtt(const std::string& basicAttri);
    void SetAdditionPro(const BagItemPtr& bagitem);
    void SetAdditionProInterval(const BagItemPtr& bagitem);
    void SetShengZhuangProShow();
    void SetSignetProShow();
    // The header's score marks: the mark, the base digits and, from a growth of 1, the plus and
    // the growth digits, as sprite-font tokens.
    static std::string EquipScoreMarks(int32_t base, int32_t growth);
    // Growth of the slot: upgrade (sums only), strengthen (sums and their section), gems, refine.
    void SetEqpUpLevelPro(const Com::Message::playerPosInfoMsg& posinfo, int pos);
    void SetStrengthenPro(const Com::Message::playerPosInfoMsg& posinfo, int pos);
    void SetInlayPro(const Com::Message::playerPosInfoMsg& posinfo, int pos);
    void SetSuccinctPro(const Com::Message::playerPosInfoMsg& posinfo);

    // Buttons: the rules of each button, in the order SetAllButton runs them, and the column.
    void SetAllButton();
    void SetFashionBtns();
    // The lucky store's take-out, for an item the store holds.
    void SetTakeOut();
    // Batch use, for a usable bag stack of two or more.
    void SetBatchUse();
    void SetShowOrigion();
    void ShowOtherButton();
    void SetSale();
    void SetUse();
    void SetBuy();
    void SetQuickToBuy();
    void SetPutOnEquipment();
    void SetPlayerShop();
    void SetGhuaBtn();
    void SetHuanCaiBtn();
    void SetChaiFenBtn();
    void SetFenJieBtn();
    void SetInner();
    void SetStrengthen();
    void SetComp();
    void SetDiscount();
    void SetRecommendBtn();
    void SetQuickToBuySpecial(bool _isShowBtn);
    void ResetBtnListPostion();
    int GetActiveBtnNum() const;

    // Actions of the buttons and the source page.
    void OnClickUse();
    bool CanUseNum();
    void OnClickBuyTips();
    void OnClickGouMai();
    void OnClickChuGui();
    void OnClickJiHuo();
    void OnClickSale();
    void OnClickSaleItem();
    void OnClickPutOnEquipment();
    bool CheckSamePosEquip(int clientPos, BagItemPtr& item) const;
    void OnClickPlayerShop();
    void OnClickFenJie();
    void OnClickChaiFen();
    void OnClickChaiJie();
    void OnClickGhuaBtn();
    void OnClickBtnShow();
    void OnClickBtnInner();
    void OnClickBtnComp();
    void OnClickStrengthenBtn();
    void OnClickTranToTeampware(engine::Ref<engine::GameObject> button);
    void OnClickTranToTeampware() {
        CORV_HOTFIX_HOOK(void, "__UIToolTipBase__OnClickTranToTeampware_Void__Delegate", this);
        OnClickTranToTeampware(engine::Ref<engine::GameObject>());
    }
    void OnClickDiscount();
    // Closes the tips and opens the batch-use tip for the shown bag stack.
    void OnClickBatchUse();
    void OnClickConsumeItem();
    void OnClickShowOrigion();

private:
    // A row of the centre list (needhole: the gem hole shows).
    engine::Ref<UIToolTipBase_lable> AddCenterRow(const std::string& left, const std::string& middle, bool istitle,
                                                  bool needhole = false);
    // The equipment attribute rows of a base or five-element text under its title.
    void SetPlainAttRows(const std::string& titleKey, const std::string& text);
    // The place of the shown item (None without one).
    PositionType Place() const;
    // The source button's own container, unless it is the column itself.
    void HideOrigionBox();

    void SetAlpha(float a);
    void AlphaBack();
    void TellBackModel(bool showParticles);
    void DestroyCenterRows();
    ShowTipsType _shownKind = ShowTipsType::Item;
};
