#pragma once
// The item-use dialog: uses or sells one stack of a bag item. Depending on the item it acts at
// once (direct use, whole stack, a card, a text link, a boss list), shows a count with a Use or
// Sale button, or the packet panels (a choice of one reward, or keys). Every use and sale is a
// request; the bag changes when the server answers.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "hotfix/Hook.h"
#include "ui/tips/FeatureTipCalls.h"
#include "ui/tips/UseItemType.h"

class GuiBagItem;
class ItemTable;
class UIButton;
class UIGrid;
class UILabel;
class UIScrollView;
class UISprite;
struct T_base_item_package;
namespace engine {
class GameObject;
}

// One panel of the dialog per use type, set in the template.
struct UseItemInfo {
    UseItemType UseType = UseItemType::None;
    engine::Ref<engine::GameObject> Master;
    engine::Ref<UILabel> DesLabel;
    engine::Ref<UILabel> Input;
    engine::Ref<UISprite> Bg;
    engine::Ref<UIScrollView> ScrollView;
    engine::Ref<UIButton> OprationBtn;
    engine::Ref<UIButton> CancelBtn;
    engine::Vector2 KeyBoardPos;
};

class ToolUseItem : public engine::Behaviour, public UseItemTipCalls {
public:
    using UseItemType = ::UseItemType;

    void Awake() override;
    void Show(BagItemPtr bagItem, bool isShow, UseItemType useType) override;
    void SetPanel(BagItemPtr item, UseItemType type);
    BagItemPtr CurrentBagItem();
    void CurrentBagItem(BagItemPtr item) {
        CORV_HOTFIX_HOOK(void, "__ToolUseItem__CurrentBagItem_BagItem_Void__Delegate", this, item);
        _currentBagItem = std::move(item);
    }

    void OnOprationBtnClick();
    void OnCancelBtnClick();
    void OnClickAddUseItem();
    void OnClickMinuseUseItem();
    void OnClickMax();
    void OnChangeInputNum();
    void OnClickSaleItem();
    // Packet panels.
    void OnClickSelectPacket();
    void AddItemToGrid(engine::Ref<GuiBagItem> temp, const std::vector<std::string>& data, engine::Ref<UIGrid> grid);
    void OnPacketItemSelect(GuiBagItem& item);
    void OnClickSendSelectPacket();
    void OnClosePacketPanel();
    void ResetPacketPanelNum();
    void OnClickKeyPacket();
    void SetConsumeItem(BagItemPtr data);
    void OnClickConsumeItem();

    // Counts.
    int32_t GetMax();
    int32_t BloodPoolCount(const BagItem& item) const;
    int32_t OfflineCount(const BagItem& item) const;
    void ChangeItemCount(int32_t count);
    // Whether the daily uses allow this count (refusing shows why).
    bool CanUseNum(const BagItem& item, int32_t count);
    // The valuable-item rule of sales: extended constant row 77 lists ids that never warn.
    static bool IsValuable(const BagItem& item);

    engine::Ref<UILabel> TitleNameLabel;
    engine::Ref<UILabel> HaveNum;
    engine::Ref<UILabel> vipLimitTips;
    engine::Ref<engine::GameObject> Title;
    engine::Ref<ItemTable> MainTable;
    engine::Ref<GuiBagItem> MainGuiBagItem;
    engine::Ref<UILabel> NormalHaveNum;
    std::vector<engine::Ref<UILabel>> sellMaxBtnLabs;
    engine::Ref<UILabel> sellCoinLab;
    engine::Ref<UILabel> BotoomTips;
    engine::Ref<UIScrollView> ScrollView;
    engine::Ref<UIButton> OprationBtn;
    engine::Ref<UIButton> CancelBtn;
    engine::Ref<UILabel> UseItemCount;
    int32_t _useCount = 0;
    bool _isConsItem = false;
    int32_t consumeItemID = 0;
    int32_t stoneId = 0;
    UseItemType useType = UseItemType::Default;
    int32_t CacheUsePlayerbackID = 0;
    engine::Ref<GuiBagItem> NeedKeyItem;
    engine::Ref<UILabel> NeedKeyName;
    engine::Ref<UILabel> NeedKeyNum;
    engine::Ref<UILabel> NeedKeyTips;
    int32_t PacketKeyID = 0;
    int32_t PacketKeyNeedNum = 0;
    engine::Ref<engine::GameObject> SelectPacketPanel;
    engine::Ref<UIGrid> SelectPacketGrid;
    engine::Ref<UILabel> ComfirmBtnLabel;
    engine::Ref<UILabel> SelectPacketInfo;
    engine::Ref<engine::GameObject> SelectPacketSprite;
    engine::Ref<UILabel> ConsumeItem;
    std::vector<UseItemInfo> UseItemData;
    const T_base_item_package* item_Package = nullptr;
    std::map<UseItemType, UseItemInfo> AllUseTypeInfoData;
    int32_t SelectPacketIndex = 0;
    std::vector<engine::Ref<GuiBagItem>> TempSelectList;
    std::map<int32_t, int32_t> CachePacketNum;

private:
    // The price question of a priced gift packet; runs action at once when nothing is asked.
    void CheckPacketItem(std::function<void()> action);
    void CheckUseType();
    void InitShow();
    void InitShowSpecialPanel(const UseItemInfo& info);
    void HandleItemPacket();
    void KeyPacketCount(const BagItem& item);
    void SetTitle();
    void SetTips(const std::string& text, bool forItem);
    void InitLanguage();
    void VipLine(const BagItem& item);
    void LimitedCount(const BagItem& item);
    void OnClickUseItem();
    void CheckOffLineTm(const BagItem& item, int32_t count);
    void ShowCount();

    BagItemPtr _currentBagItem;
};
