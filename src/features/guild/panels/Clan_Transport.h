#pragma once
// The guild escort page of the activity tab: the escort tab with the day's offers, the routes,
// the double-reward hours and the start dialog; the blessing tab with the bonuses, the price
// and the ranking; the cart tab with the carts owned and the cart in use; and the
// interception buttons. The state lives in the guild data and the role; every change is the
// server's, routed here by the guild panel.
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"
#include "features/guild/panels/ClanPageBase.h"

class ClanData;
class GuiBagItem;
class GuiModelBag;
class TempBiaoCheItem;
class UIDragRotation;
struct T_base_scene_monster;
class StartYaBiaoTips;
struct T_base_guild_biaoche;
struct T_base_guild_luxian;
class TempRewardItem;
class Tog_Active;
class UIGrid;
class UILabel;
class UISprite;
class UITexture;
class UIToggle;
namespace engine {
class GameObject;
}

// One route entry: the object tapped (named by the route's index) and its parts.
struct TransportRoute {
    engine::Ref<engine::GameObject> Obj;
    engine::Ref<UISprite> IconSpr, LableSpr;
    engine::Ref<UILabel> NameLab;
};

// A price list by count: entries in insertion order, the first key kept when one repeats.
using CountPrices = std::vector<std::pair<int, int>>;

class Clan_Transport : public ClanPageBase {
public:
    static constexpr int kActiveYaBiao = 68;
    static constexpr int kToggleGroup = 4;
    static constexpr float kEndTransferDistance = 10;

    void Start() override;
    void OnEnable() override;
    ClanPageBase* ChildPage(ClanChildPage kind) override;

    void Init();
    void OnClickChangeToggle();
    void OnClickRewardItem(engine::Ref<TempRewardItem> row);
    void OnClickRoute(engine::Ref<engine::GameObject> obj);
    void OnClickResetYaBiao();
    void OnClickStartYaBiao();
    void SelectTouBao(bool on);
    void OnClickOpenJieBiao();
    void OnClickCloseJieBiao();
    void OnClickJieBiao();
    void OnClickFangQiJieBiao();
    void OnClickShop();
    void OnClose();
    void UpdataYaBiaoData() override;
    void UpdataJieBiaoState() override;
    void SetRewardAdd(engine::Ref<TempRewardItem> row);
    void InitCount();
    // The totals shown for an offer: doubled in a double-reward window, plus the blessing
    // bonuses (thousandths of the base reward, single precision, whole part kept).
    struct RewardTotals {
        int64_t exp = 0, money = 0;
        std::string expPct = "0%", moneyPct = "0%";
    };
    static RewardTotals Totals(int exp, int money, bool doubled, const ClanData* clan);
    // Shows exactly the first count children of parent, making the missing ones from the template.
    static void UpdateList(int count, engine::Ref<engine::GameObject> parent, engine::Ref<engine::GameObject> temp);
    // The price of the first entry whose key is at least done + 1, else of the last; 0 when empty.
    static int PriceFor(const CountPrices& prices, int done);
    // The start confirmation (the start dialog's sure action).
    void ConfirmStart();

    // Blessing tab.
    void UpdateZhuFuData() override;
    int UpdataZhuFuPrice();
    void OnClickBenison();
    void UpdateBenisonRankData() override;
    // Cart tab.
    void InitBiaoCheList();
    void OnClickBiaoCheItem(engine::Ref<TempBiaoCheItem> row);
    void UpdateOwnBiaoCheData() override;
    void UpdataBiaoCheInfo();
    void OnClickJiHuo();
    void OnClickShiYong();
    // The chosen cart's model in the model view, kept while the same scene monster is chosen.
    void SpawnMonster(const T_base_scene_monster* mon);
    void OnDragObject(engine::Ref<engine::GameObject> go, engine::Vector2 delta);

    // Widgets.
    std::vector<engine::Ref<UIToggle>> Toggles;
    engine::Ref<engine::GameObject> YaBiaoObj, ZhuFuObj, BiaoWuObj;
    engine::Ref<UITexture> textureTitle;
    std::vector<engine::Ref<UILabel>> TextDes, JieBiaoTextDes, TextZhuFuDes, TextBiaoCheDes;
    std::vector<engine::Ref<TempRewardItem>> ItemList;
    std::vector<engine::Ref<engine::GameObject>> RouteObjs;
    engine::Ref<UILabel> CurnSelectRouteLab, AcceptCount, DoubleTimeDes, DoubleRewardDes, ExpRewardDes, GoldRewardDes;
    engine::Ref<engine::GameObject> NoSelectRewardItemObj, SelectRewardInfoObj;
    engine::Ref<StartYaBiaoTips> StatrTips;
    engine::Ref<engine::GameObject> JieBiaoObj, JieBiaoBtn, FangQiBtn;
    engine::Ref<UILabel> JieBiaoCount;
    std::vector<engine::Ref<UILabel>> ZhuFuZhi, ZhuFuAddZhi;
    std::vector<engine::Ref<UISprite>> ZhuFuAddJianTou;
    engine::Ref<UILabel> ZhuFuPriceLab;
    engine::Ref<engine::GameObject> ZhuFuParent, ZhuItem, NoListObj;
    engine::Ref<engine::GameObject> BiaoCheParent, BiaoCheItem, ShiYongZhongTexture, JiHuoBtnObj, ShiYongBtnObj,
        NeedItemObj;
    engine::Ref<GuiBagItem> NeedItem;
    engine::Ref<UILabel> NeedItemName;
    std::vector<engine::Ref<UILabel>> JiaChengZhi;
    engine::Ref<GuiModelBag> BiaoCheMode;
    engine::Ref<engine::GameObject> DragBg;

    engine::Ref<Tog_Active> TogActive;
    engine::Ref<ClanPageBase> JieBiaoShop;
    std::vector<TransportRoute> MapRoute;

    // State.
    CountPrices _RewardCountPrice, _ZhuFuCountPrice;
    int _MaxResetCount = 0, _MaxZhuFuCount = 0, touBaoPrice = 0;
    bool isDoubleTime = false;
    std::vector<std::vector<std::string>> _doubleTime;
    const T_base_guild_luxian* _curnLuXianCof = nullptr;
    int _selectPathId = 0;
    engine::Ref<TempRewardItem> _curnRewardItem;
    int _selectRewardIndex = 0;
    bool needTouBao = false;
    int safety = 0;
    // Cart rows in config order; the chosen one by its index.
    std::vector<engine::Ref<TempBiaoCheItem>> BiaoCheList;
    int _curnBiaoChe = -1;
    int LastMonID = 0;
    engine::Ref<UIDragRotation> _dragRotate;

private:
    bool created_ = false;
    void ShowDoubleTime();
    const T_base_guild_biaoche* ChosenCart() const;
};
