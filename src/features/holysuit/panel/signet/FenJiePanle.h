#pragma once
// The signet breakdown view inside the signet page: the signet-bag items that pass the chosen
// highest quality and highest suit step fill the cells and are all selected at once; taps take
// single items out; the label shows the ShengYuan the selection yields; the breakdown button
// asks first (more sternly when a piece better than the worn one would go) and sends the
// selection. The two chosen options are kept per role in the settings store.
#include <cstdint>
#include <string>
#include <vector>

#include "common/OrderedMap.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "items/BagItemPtr.h"

class GuiBagItem;
class TweenScale;
class UILabel;
class UISprite;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class FenJiePanle : public engine::Behaviour {
public:
    // Highest quality per quality option and highest suit step per step option; any other
    // option index gives 0.
    static constexpr int32_t kQualities[] = {3, 4, 5, 6};
    static constexpr int32_t kSteps[] = {9, 10, 11, 12, 13, 14, 15};
    static constexpr int32_t kSignetType = 11000, kShengYuanItemType = 13000;
    static constexpr const char* kCellBg = "icon底";
    static constexpr const char* kLeftKey = "poplefttype_";
    static constexpr const char* kRightKey = "poprighttype_";

    engine::Ref<engine::Transform> AllEqpBagTrsf;
    engine::Ref<engine::Transform> PopupListLeftBtnTrsf;
    engine::Ref<engine::Transform> PopupListRightBtnTrsf;
    engine::Ref<TweenScale> PopupListLeftTween;
    engine::Ref<TweenScale> PopupListRightTween;
    engine::Ref<UISprite> PopupListLeftArr;
    engine::Ref<UISprite> PopupListRightArr;
    engine::Ref<UILabel> PopupListLeftNormalName;
    engine::Ref<UILabel> PopupListRightNormalName;
    engine::Ref<UILabel> ShenYuanNum;
    engine::Ref<engine::GameObject> HelpBtn;
    std::vector<engine::Ref<UILabel>> TextDes;
    // Found once; empty until then.
    std::vector<engine::Ref<GuiBagItem>> AllEqpBag;
    std::vector<engine::Ref<engine::GameObject>> PopupListLeftBtns;
    std::vector<engine::Ref<engine::GameObject>> PopupListRightBtns;
    int32_t _popListLeftCurType = 0;
    int32_t _popListRightCurType = 0;
    int32_t _eqpListQuality = 0;
    int32_t _eqpListStep = 0;
    int32_t shengYuanNum = 0;
    // The selection: backpack id -> count, in the order the cells were filled.
    common::OrderedMap<int32_t, int32_t> _itemPlayerBackpackID;  // the game's itemPlayerBackpackID
    bool _leftOpenPoplist = false;
    bool _rightOpenPoplist = false;
    std::string helpTip;

    void Start() override;

    void ShowPad(bool isShow);
    void InitData();
    void SetPopLeftNormalType(int32_t type);
    void SetPopRightNormalType(int32_t type);
    void OnSelectLeftPopup();
    void OnSelectRightPopup();
    void OnClickLeftPopupBtn(engine::Ref<engine::GameObject> go);
    void OnClickRightPopupBtn(engine::Ref<engine::GameObject> go);
    void UpdateBagData();
    void SetBagItemData();
    void SetShenYuanNum();
    void OnClearItem(GuiBagItem* bagitem);
    void OnClickFenJie();
    void OnClickHelp(engine::Ref<engine::GameObject> go);
    void OnClose();

    static int32_t GetQuality(int32_t type);
    static int32_t GetStep(int32_t type);
    // The ShengYuan an item yields: a signet's effect value, a kind-13000 stack's effect value
    // times its count, 0 for anything else.
    static int32_t YieldOf(const BagItem& item);
    // The settings key of an option list for the current role.
    static std::string RoleKey(const char* prefix);
};
