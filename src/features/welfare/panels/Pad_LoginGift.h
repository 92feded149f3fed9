#pragma once
// The login gift panel: a scrolling column of gift rows (LoginGiftItem, one per gift of the role
// in table order) and the selected gift's detail: two title lines, a picture, a model or a grid
// of reward cells, and the receive button; the artifact gift shows its unsealing block and a
// take button instead.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/OrderedMap.h"
#include "engine/object/Ref.h"
#include "items/BagItemPtr.h"
#include "ui/PadBase.h"

class GuiBagItem;
class GuiModelBag;
class LoginGiftItem;
class UIButton;
class UIGrid;
class UILabel;
class UIPanel;
class UISprite;
class UITexture;
struct T_base_modelshow;
namespace engine {
class GameObject;
}

class Pad_LoginGift : public PadBase {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void InitLanguage() override;
    void InitUiEvents() override;
    using PadBase::ShowPad;
    void ShowPad(bool isShow) override;
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override;
    void TogglePad() override;

    void UpdateLoginGiftUI();
    void UpdateTagsSelectState();
    void DefaualtSeleftFlag(::LoginGiftItem* row);
    void UpdateGiftDetail(::LoginGiftItem& row);
    void OpenGiftBagPanel(const std::vector<BagItemPtr>& items);
    void SpawnModel(const T_base_modelshow* model, std::function<void()> action);
    // The model's load callback: turns the loaded model by its row's angle.
    void OnLoadAssetSuccess(int32_t style, engine::Ref<engine::GameObject> model, const std::string& name);
    void SetShenQiInfo();
    void SetVipTips();
    void OnClickReceiveBtn();
    void OnClickShenQi();
    // The take dialog's actions without a body of their own (the confirm below a perfect count
    // of 50, every cancel): the downloaded scripts may give them one.
    void ShenQiDialogNothing();
    void ShenQiDialogCancel();
    void OnClickJieFeng(engine::Ref<engine::GameObject> button);
    // Scrolls the column so that the first gift not received is at the top.
    void ScrollBy(int n);

    engine::Ref<UIGrid> grid;
    engine::Ref<UITexture> bg;
    engine::Ref<UIButton> receiveBtn;
    engine::Ref<engine::GameObject> giftBtnCheck;
    engine::Ref<GuiModelBag> modelParent;
    std::vector<engine::Ref<UILabel>> rightTitleDes;
    engine::Ref<UITexture> desPic;
    engine::Ref<engine::GameObject> GiftBagPanel;
    std::vector<engine::Ref<GuiBagItem>> GiftBagItem;
    engine::Ref<UIPanel> panel;
    // The row template (kept outside the grid, so the scroll limit counts the rows only).
    engine::Ref<::LoginGiftItem> LoginGiftItem;
    engine::Ref<engine::GameObject> shenQiGo;
    engine::Ref<engine::GameObject> shenQiBtn;
    engine::Ref<UISprite> attri;
    engine::Ref<UIButton> jieFengBtn;
    engine::Ref<UILabel> perfectNum, hpNum, attkNum, escape, residue, vipTips;
    std::vector<engine::Ref<UILabel>> labels;

    engine::Ref<::LoginGiftItem> currSelect;
    int itemNum = 0;
    common::OrderedMap<int32_t, engine::Ref<::LoginGiftItem>> _dicLoginItem;
    const T_base_modelshow* modelShow = nullptr;
};
