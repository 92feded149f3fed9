#pragma once
// The G-hua page: for the worn piece the panel hands it, the piece's G-hua rule (book, cost
// items, gold), a preview of the piece after G-hua, up to the rule's number of point materials
// from the bag with the points and success odds they give, and the G-hua request (confirmed
// when the odds are below 100). The reply shows the piece's G-hua attributes on a result panel.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/OrderedMap.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "items/BagItem.h"

class GuiBagItem;
class UILabel;
class tempGhuaItem;
struct T_base_g_info;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class GhuaPanel : public engine::Behaviour {
public:
    static constexpr int32_t kMinQuality = 5;
    static constexpr int32_t kMinLevel = 50;

    engine::Ref<GuiBagItem> CurrnGBookBagItem;
    engine::Ref<GuiBagItem> NextEqpBagItem;
    engine::Ref<engine::Transform> NeedItems;
    engine::Ref<UILabel> NeedGold;
    engine::Ref<engine::GameObject> AddMaterialPanle;
    engine::Ref<engine::Transform> AddItems;
    engine::Ref<UILabel> ptAddHelp;
    engine::Ref<engine::Transform> ClearItemsBtns;
    engine::Ref<engine::Transform> SelectAddMaterialList;
    engine::Ref<engine::GameObject> tempGhuanItem;
    engine::Ref<UILabel> CurnEqpName;
    engine::Ref<engine::GameObject> SuccPanle;
    std::vector<engine::Ref<UILabel>> PreProNames;
    engine::Ref<UILabel> NewProName;
    engine::Ref<UILabel> NewPro;
    engine::Ref<UILabel> SuccOdds;
    engine::Ref<UILabel> SuccPt;
    std::vector<engine::Ref<UILabel>> GhuaDesLab;
    // Close buttons of the page's child panels: each flips the panel it sits on (its parent)
    // through CloseChildPanel, since template clicks carry no object argument.
    std::vector<engine::Ref<engine::GameObject>> ChildCloseBtns;

    std::vector<const T_base_g_info*> _gInfoCofList;
    int32_t _curnSuccOdds = 0;
    const T_base_g_info* _currnGinfoCof = nullptr;
    // Point item id -> count still free for the material list, in bag order.
    common::OrderedMap<int32_t, int32_t> bagItems;
    engine::Ref<GuiBagItem> _curEqpBagItem;
    int32_t eqppos = 0;
    float gHuaObbsOff = 0.0f;
    std::vector<std::string> GBookSubType;
    std::string arrname, arrnum;
    bool needItemIsHave = false;

    void Awake() override;
    void OnEnable() override;

    void ShowGHuaPanel(bool isShow);
    void InitLanguage();
    void SetCurrnItemData(engine::Ref<GuiBagItem> item);
    void SetEquipGhua(bool data);
    void UpdateNewPro();
    void RefreshGoldAndItem();
    void SetNeedItem(const T_base_g_info* gcof);
    void ClearRightShow();
    void SetDefAddItemData();
    void SetAddPtNum();
    void SetSuccPanel(bool isShow);
    void SetPreProInfo(const std::string& name, int32_t count);
    void OpenAddMaterialPanle();
    void OnCloseAddMaterialPanle();
    void ShowSelectGAddItemPanle(engine::Ref<GuiBagItem> item);
    void UpDateBagItems();
    void SetSelectItesData(const common::OrderedMap<int32_t, int32_t>& items,
                           const std::function<void(tempGhuaItem&)>& action, engine::Ref<engine::Transform> list);
    engine::Ref<tempGhuaItem> CreateGhuaItem(engine::Ref<engine::Transform> parent);
    void SelectGAddItes(tempGhuaItem& item);
    void OnCleckClearAddItem(engine::Ref<engine::GameObject> button);
    void OnClickPtHelpBtn();
    void OnClickGhua();
    void OnClickBaoCun();
    void OnClickFangQi();
    void CloseChildPanel(engine::Ref<engine::GameObject> go);

    // The odds rule on its own: base in whole percent of SUCC, points over need, the materials'
    // factor; single precision in the game's grouping, truncated.
    static int32_t Odds(int32_t succ, float factor, int32_t points, int32_t need);

private:
    std::vector<engine::Ref<GuiBagItem>> Slots() const;
    std::vector<engine::Ref<engine::GameObject>> ClearButtons() const;
    const BagItemPtr& Piece() const;
    void ClearRule();
};
