#pragma once
// The pop area of the tips layer: text bubbles (with a hold-back for the repeated bag-full code),
// money, experience and bonus lines, item bubbles spaced in time, item flights to the bag entry
// and the top display of notable items.
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Routine.h"
#include "ui/MainGuiEvents.h"
#include "ui/tips/TipType.h"
#include "items/BagItemPtr.h"

class BubbleText;
class TweenPosition;
class UILabel;
class UIToolTipPopMsg;
class UIToolTipPopMsgNew;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class UIToolPopTip : public engine::Behaviour {
public:
    struct ShowItemInfo {
        ShowItemInfo(std::string m, int i, int c, bool b) : msg(std::move(m)), id(i), cnt(c), isBnd(b) {}
        std::string msg;
        int id;
        int cnt;
        bool isBnd;
    };
    enum class ShowPopItemType : int { ShowTop = 0, ShowFly = 1, ShowBoth = 2 };
    // The limit test a script may give the queued item effects (the scripts' delegate type).
    using ShowQueueEffectLimit = std::function<bool(int data)>;
    // The main screen shakes its bag entry on this message with value 2.
    static constexpr auto kIconShakeMsg = MainGuiEvents::IconShake;

    UIToolPopTip();
    ~UIToolPopTip() override;

    engine::Ref<BubbleText> bubble;
    engine::Ref<UIToolTipPopMsg> lab4;
    engine::Ref<UIToolTipPopMsgNew> lab5;
    int BagMaxErrId = 1101;
    bool StarTime = false;
    int BagMaxAddTiem = 10;
    float _showitemcd = 0.3f;
    float _showitemtime = 0;
    std::vector<std::pair<int, int>> _cacheSowItemList;
    float cacheTime = 0;
    engine::Ref<UILabel> itemInfo;
    std::vector<engine::Ref<engine::GameObject>> itemIcon;
    std::deque<ShowItemInfo> ChecheItemInfo;
    std::deque<ShowItemInfo> ChecheTopItemInfo;
    engine::Ref<TweenPosition> ShowTopItem;
    engine::Vector3 TopNowPosition;
    engine::Vector3 TopTargetPosition;
    engine::Ref<engine::GameObject> ShowTopGUIItem;
    BagItemPtr CacheBagItem = nullptr;
    engine::Ref<UILabel> ShowTopItemName;
    engine::Vector3 TargetPos;
    engine::Ref<engine::Transform> Target;
    // Curves of the template: the second stage of a normal flight; the drop flight and the top
    // display. Until a template sets them, the tweens' own default curve.
    engine::AnimationCurve NormalAc = engine::AnimationCurve({{0, 0, 0, 1}, {1, 1, 1, 0}});
    engine::AnimationCurve QueueAc = engine::AnimationCurve({{0, 0, 0, 1}, {1, 1, 1, 0}});
    int ItemsNum = 0;
    bool useQueue = false;
    int CountNum = 0;

    void Awake() override;
    void Update() override;

    void Show(const std::string& msg, int CodeId);
    void ShowItemPop(int itemid, int num);
    void ShowMoney(const std::string& msg, TipType type, const std::string& expAdd);
    void ShowItem(const std::string& msg, int id, int cnt, bool isBnd, ShowPopItemType type);
    void ClearToolTip();
    void Hide();
    void UpdateTime();
    void Test();
    std::string exp_add_sprite();

    // Steps.
    bool CheckIsCanShowTopEffect(int id);
    void ShowTopItemEffect(BagItemPtr item);
    void ShowTopItemAnim();
    void ExecuteNextQueue();
    void AddItem(int id, int cnt, bool isBnd);
    void InitGUIBagItemData(engine::Ref<engine::GameObject> slot, int id, int cnt, bool isBnd);
    engine::Ref<engine::GameObject> GetUnuseGUIBagItem();
    int GetActiveGUIBagItemNum();
    void NormalEffect(engine::Ref<engine::GameObject> slot);
    void DropQueueEffect(engine::Ref<engine::GameObject> slot);
    void ResetEffect(engine::Ref<engine::GameObject> slot);

    // The money line's text, by the rules of the pop font (tests read it).
    static std::string MoneyLine(const std::string& msg, TipType type, const std::string& expAdd);

private:
    // The six flying slots: cells from the factory when it has its template, else plain objects.
    void MakeItemSlots();
    static bool FactoryReady();
    bool plainSlots_ = false;

    engine::Routine DelayNormalEffect(int id, int cnt, bool isBnd);
    void Land(engine::Ref<engine::GameObject> slot);
    void TopEnded();
};
