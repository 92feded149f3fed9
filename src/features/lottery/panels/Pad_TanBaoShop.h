#pragma once
// The treasure-hunt shop: the shop NPCs as toggle rows, the selected NPC's name, model and current
// offer as goods rows, a refresh of that offer after a confirmation, the way to the hunt panel, a
// ball circling its centre and a light played once.
#include <cstdint>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/object/Ref.h"
#include "features/lottery/Pad_TanBaoShopData.h"
#include "ui/PadBase.h"

class GuiModelBag;
class TempTanBaoShopItem;
class TempTanBaoShopNpc;
class UIGrid;
class UILabel;
class UISpriteAnimation;

class Pad_TanBaoShop : public PadBase {
public:
    // The NPC rows' toggle group.
    static constexpr int kNpcGroup = 50;

    void Awake() override;
    void InitLanguage() override;
    void InitUiEvents() override;
    void Start() override;
    void OnEnable() override;
    void InitData() override;
    void Update() override;
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override;
    using PadBase::ShowPad;
    void ShowPad(bool isShow) override;

    void InitShopNpc();
    void OnChangeNpcToggleValue();
    void UpdateInfo();
    void UpdateInfo(const Pad_TanBaoShopData::ShopData* shop);
    void UpdateShopItem(const Pad_TanBaoShopData::ShopData& shop);
    void OnClickRefreshBtn();
    void OnClickTanbaoBtn();
    void LightOnce();
    void Close();

    // Set by the template.
    engine::Ref<UIGrid> NpcGrid, ShopItemGrid;
    engine::Ref<engine::GameObject> tempTanBaoNpc, tempShopItem, CloseBtn, RefreshBtn, TanbaoBtn, LightBtn, Ball, Center;
    engine::Ref<UILabel> NpcName, RefreshDes, Link;
    engine::Ref<GuiModelBag> NpcModel;
    engine::Ref<UISpriteAnimation> LightAnim;

    std::vector<engine::Ref<TempTanBaoShopNpc>> _tempNpc;
    std::vector<engine::Ref<TempTanBaoShopItem>> ShopItemList;
    int32_t CurSelectNPC = 0;
    float _speed = 100;
    engine::Quaternion qua{0, 0, 0, 0};
};
