#pragma once
// The signet page (tab 1 of the holy-suit panel): the eleven signet slots in a left and a centre
// group with their open levels and glows, the signet bag as a grid that grows by rows of four,
// the combat power of the worn signets and the ShengYuan points, the three red dots, and the hub
// that opens the strengthen, breakdown and holy-soul pages, the help text and the fashion link.
// The page sends no request: signets are put on from the item tip, and the host panel routes the
// signet UI messages here.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "common/OrderedMap.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "items/BagItemPtr.h"
#include "ui/PageBase.h"

class FenJiePanle;
class FuYinStrengthen;
class GuiBagItem;
class ShengHunPanle;
class StrengthColorParticlesUIBasicSprite;
class UIGrid;
class UILabel;
class UIScrollView;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class FuYin : public PageBase {
public:
    // The keys of the three red dots.
    enum class ForgeEnum : int32_t { Strengthen = 0, ShengHun = 1, FenJie = 2 };
    static constexpr const char* kBagCellBg = "icon底";
    static constexpr const char* kLockedSlotBg = "锁4";
    static constexpr const char* kGlowEffect = "ui_huan";
    static constexpr int32_t kFashionLink = 447;
    // Left slots glow only for this quality; centre slots always glow.
    static constexpr int32_t kLeftGlowQuality = 7;

    // The building step of the sub-page framework (once).
    void InitPage() override;
    void OnDestroy() override;

    void ShowPad(bool isShow);
    void UpdateBagItems();
    void UpdateEquipMentData();
    void SetShenYuanNum();
    void SetComptData();
    void OnPutOnEquipment(const BagItemPtr& eqp, int32_t pos);
    void OnClickItem(GuiBagItem& cell);
    void OnClickOpenStrengthen();
    void OpenStrengthen(int32_t pos);
    void OnCloseStrengthen();
    void OnClickOpenFenJie();
    void OnClickOpenShenghun();
    void OpenShengHun();
    void UpdateFenJieBagData();
    void UpdateShengHunData();
    void UpdateItemNum();
    void UpdateCurnSuitData();
    void PlayStrengthenSuccEff();
    void PlaySuccEff(engine::Ref<engine::Transform> parent);
    void DisableEffObj();
    int32_t DownLoadEffect(const std::string& effectName, engine::Ref<engine::Transform> parent, engine::Vector3 scale);
    void OnClickHelp();
    void OnClickOpenFashion();
    void CheckThisRedPoint();
    engine::Ref<GuiBagItem> CreateItem(engine::Ref<engine::Transform> parent);

    void InitOpenPosLevelData();
    void InitEquipItem();

    // --- page state
    int32_t pakgMax = 20;
    int32_t lineMax = 4;
    // Server position -> role level at which its slot opens.
    common::OrderedMap<int32_t, int32_t> _tempOpenOpesLv;
    std::vector<engine::Ref<GuiBagItem>> leftEqps, centreEqps;
    common::OrderedMap<int32_t, engine::Ref<GuiBagItem>> _equipBagitems;
    std::vector<engine::Ref<UILabel>> leftEqpOpenLevles, centrEqpOpenLevles;
    common::OrderedMap<int32_t, engine::Ref<UILabel>> _equipOpenLevels;
    std::vector<engine::Ref<StrengthColorParticlesUIBasicSprite>> leftEqpEffs, centrEqpEffs;
    common::OrderedMap<int32_t, engine::Ref<StrengthColorParticlesUIBasicSprite>> _equipEffs;
    std::vector<BagItemPtr> _bagItems;
    engine::Ref<engine::GameObject> _effObj;
    bool _built = false;
    uint32_t addTimerId = 0;
    std::map<ForgeEnum, engine::Ref<engine::GameObject>> _redObjs;
    std::string helpTip;

    // --- set by the template
    engine::Ref<engine::GameObject> LeftEquip, CentreEquip;
    engine::Ref<engine::GameObject> LeftEqpOpenLabTs, CentreOpenLabTs;
    engine::Ref<UIGrid> BagItemsTs;
    engine::Ref<engine::GameObject> TempItem;
    engine::Ref<engine::GameObject> StrengthenRedObj, ShengHunRedObj, FenJieRedObj;
    engine::Ref<engine::GameObject> MainEquip, EquipShow, AllProTip;
    engine::Ref<FuYinStrengthen> Strengthen;
    engine::Ref<FenJiePanle> FenJie;
    engine::Ref<ShengHunPanle> ShengHun;
    engine::Ref<UILabel> ZhanLiLab, ShenYuanNum;
    engine::Ref<engine::GameObject> HelpObj;
    engine::Ref<UIScrollView> ScrollView;
    std::vector<engine::Ref<UILabel>> TextDes, TextSuitDes;

    // The signet bag changed: refills it and empties the slots whose signet was taken off.
    void OnSignetBagChanged();

private:
    // A slot without a signet: no item, no frame, a click explains the empty slot.
    void ClearSlot(int32_t pos, GuiBagItem& cell);
    // Empties every slot cell whose signet is no longer worn; true when one was.
    bool ClearTakenOffSlots();
    // A worn signet in its slot cell: clickable for its item tip, its frame and the slot glow.
    void ShowWornSignet(GuiBagItem& cell, int32_t pos, const BagItemPtr& eqp);
    void ApplyGlow(int32_t pos, const BagItemPtr& eqp);
    void ReplayEffAt(engine::Ref<engine::GameObject> eff, engine::Ref<engine::Transform> parent);
    void MapSlots();
    bool _slotsBound = false;
};
