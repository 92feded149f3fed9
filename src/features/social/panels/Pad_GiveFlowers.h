#pragma once
// The give-flowers panel: layer one lists the flower kinds as cards; layer two is the give form (the
// flower, the friend chosen in the picker, the number, automatic purchase, the give button).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "features/social/SocialData.h"
#include "ui/PadBase.h"

class FlowersItem;
class GuiBagItem;
class HeadControl;
class tempGiveFriend;
class UIButton;
class UIGrid;
class UILabel;
class UIScrollView;
class UISprite;
class UITexture;
class UIToggle;
namespace engine {
class GameObject;
}

enum class PadGiveFlowers : uint16_t {
    Initial = 40193,
    ShowLayerOne = 40194,
    GiveFriendFlowers = 40195,
    ShowLayerTwo = 40196,
    UpdateBagNum = 40197,
    MaxValue = 40202,
};

class Pad_GiveFlowers : public PadBase {
public:
    // The live panel, none when it does not exist.
    static Pad_GiveFlowers* Instance();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override;
    using PadBase::ShowPad;
    void ShowPad(bool isShow) override;
    void InitLanguage() override;
    void InitUiEvents() override;

    void ShowLayerOne(const msg_buddy& buddy);
    void InitFlowersPrefab();
    void OpenlayerTwoPanel(int32_t itemID, const msg_buddy* buddy);
    void UpdateBagNum(int32_t itemID);
    void SetHeigtInfo(const msg_buddy& buddy);
    void OnClickSelectFriend();
    void CloseFriendPanel();
    void CloseLayerTwoPanel();
    void Close();
    void OnChangeInputNum();
    // By the pressed button's name: "Add", "minus", "Max", anything else only validates.
    void ChangeInputNum(const std::string& button);
    void AutoBuyFlowers(const std::string& toggleName, bool value);
    void OnClickGiveFlowers();
    void OnClickConfirmBuy();
    void content();

    // The dialog text of buying the missing flowers, and whether they are paid in bound diamonds.
    static std::string BuyTipText(int32_t itemId, int32_t missing, bool* bound);
    static int32_t BagCount(int32_t itemId);

    engine::Ref<UITexture> bg;
    engine::Ref<UIGrid> grid;
    engine::Ref<FlowersItem> flowersItemPrefab;
    engine::Ref<engine::GameObject> layerOne, layerTwo;
    engine::Ref<GuiBagItem> guiBagItem;
    engine::Ref<HeadControl> headControl;
    engine::Ref<UIToggle> tog;
    engine::Ref<UIButton> selectBut;
    engine::Ref<UILabel> selectLab;
    engine::Ref<engine::GameObject> friendPanel, NoFirednObkj;
    engine::Ref<UILabel> NoFriend;
    engine::Ref<tempGiveFriend> onlineFriend;
    engine::Ref<UIGrid> onlineGrid;
    engine::Ref<UIScrollView> scrollView;
    engine::Ref<UISprite> defaultIcon;
    engine::Ref<UIButton> giveFlowersButton;
    engine::Ref<UILabel> bagNum;
    engine::Ref<UILabel> NumInput;
    engine::Ref<UIButton> AddBtn, MinusBtn, MaxBtn;

    int currentLayer = 0;
    std::optional<msg_buddy> seleftFriend;
    std::vector<engine::Ref<FlowersItem>> flowersItem;
    bool autoBuy = false;
    std::vector<engine::Ref<tempGiveFriend>> _giveFriend;
    int32_t formItem = 0;  // the flower of the form, 0 while none
};
