#pragma once
// The guild boss shop of the activities tab: the type-9 exchange items the role's level sees
// (fixed at the first showing), the member's boss points and the shared purchase log.
#include <optional>
#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "features/guild/panels/ClanPageBase.h"

class Pad_Clan;
class Tog_Active;
class UILabel;
struct T_base_exchange_shop;
namespace engine {
class GameObject;
class Transform;
}

class Clan_BossShop : public ClanPageBase {
public:
    static constexpr int kShopType = 9;

    void Start() override;
    void OnEnable() override;

    void SetShopItemData();
    void InitData();
    void UpdateList(int count, engine::Ref<engine::Transform> parent, engine::Ref<engine::GameObject> temp);
    void UpdateBossShopCount() override;
    void SetLogData() override;
    std::string GetItemNameByShopId(int id) const;
    void OnClickClose();
    void OnClickOpenLog();
    void OnClickCloseLog();

    engine::Ref<engine::Transform> ShopItemParent;
    engine::Ref<engine::GameObject> TempShopItem;
    engine::Ref<Pad_Clan> mainClan;
    engine::Ref<Tog_Active> TogActive;
    engine::Ref<UILabel> MyScore, ShopTipsLab, PanleTitleLab, NoLogDes;
    engine::Ref<engine::GameObject> BuyLogObj, BuyLogCloseBg;
    engine::Ref<engine::Transform> BuyLog;
    engine::Ref<engine::GameObject> NoLogObj;
    std::optional<std::vector<const T_base_exchange_shop*>> exchangeShopCofs;
};
