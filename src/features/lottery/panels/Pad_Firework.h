#pragma once
// The firework activity's panel (activity app 4): a show of item cells, each with a firework
// animation that plays after its start delay and again after each pass and pause, the firework on
// sale with its price, the player's currency and the time left; the buy dialog, the exchange
// shop and the help page. Everything it shows is the activity data's (OperatorAppCalls).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "ui/PadBase.h"

class FireworkBuyDialog;
class FireworkHelpPage;
class FireworkShopPage;
class GuiBagItem;
class UILabel;
class UISprite;
class UISpriteAnimation;

class Pad_Firework : public PadBase {
public:
    // The frame-name prefix of an effect kind (part 0 of a firework's param).
    static const char* EffectPrefix(const std::string& kind);

    void ProcessEvent(CorvEventFrame::MsgBase& msg) override;
    void HandleDisable() override;
    void InitGameObject() override;
    void InitLanguage() override;
    void InitUiEvents() override;
    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;
    using PadBase::ShowPad;
    void ShowPad(bool isShow) override;

    void InitItem();
    void SetShowItems();
    void ShowEffects();
    void CloseEffects();
    void UpdateDiamond();
    void SetActEndTime();
    static engine::Routine PlayEffectStartDelay(engine::Ref<UISpriteAnimation> animation, int32_t startDelay);
    static engine::Routine PlayEffectLoopInterval(engine::Ref<UISpriteAnimation> animation, int32_t loopInterval);
    void OnClickClose();
    void OnClickHelp();
    void OnClickAddDiamond();
    void OnClickExchange();
    void OnClickBuy();

    // Set by the template.
    engine::Ref<engine::GameObject> closeBtn, helpBtn, addDiamondBtn, exchangeBtn, buyBtn;
    engine::Ref<UILabel> actEndTime, currDiamond, needItemPrice, exchangeLab, buyLab;
    engine::Ref<UISprite> currDiamondPic, needItemSprite;
    engine::Ref<GuiBagItem> needItem;
    std::vector<engine::Ref<GuiBagItem>> items;
    std::vector<engine::Ref<UISpriteAnimation>> effects;
    engine::Ref<FireworkBuyDialog> buyDialog;
    engine::Ref<FireworkHelpPage> helpPage;
    engine::Ref<FireworkShopPage> shopPage;

    float _t = 0;
};
