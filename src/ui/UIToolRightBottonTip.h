#pragma once
// The right-bottom quick-use tip: newly gained items worth using at once (better equipment,
// consumables, mount items) wait in a queue and are offered one at a time with one button that
// uses, equips or opens the right panel. The tip manager queues items and asks it to show; the
// bag refreshes or closes it; the auto-run driver presses its button.
#include <cstdint>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Routine.h"
#include "hotfix/Hook.h"
#include "ui/tips/FeatureTipCalls.h"

class GuiBagItem;
class UILabel;
class UISprite;
class UITexture;
namespace engine {
class Transform;
}

class UIToolRightBottonTip : public engine::Behaviour, public RightBottonTipCalls {
public:
    enum class UseType : int32_t { item = 0, batchuse = 1, mountUse = 2, msg_betterequip = 3, openbackpack = 4, openShenHun = 5 };

    void Awake() override;
    void Update() override;

    void SetShowData() override;
    std::vector<BagItemPtr>& ItemList() override {
        CORV_HOTFIX_HOOK(std::vector<BagItemPtr>&, "__UIToolRightBottonTip__ItemList_List__Delegate", this);
        return ItemList_;
    }
    void UpdateData(BagItemPtr item);
    BagItemPtr GetCurItem() const {
        CORV_HOTFIX_HOOK(BagItemPtr, "__UIToolRightBottonTip__GetCurItem_BagItem__Delegate", this);
        return _curItem;
    }
    void OnClickBtn();
    void OnClickPlus();
    void OnClickMinus();
    void CLoseThis();
    void leftTime();
    void CheckCanClose();
    void SetNomalOrSpecial(bool special);
    void _setItemName(const std::string& text);
    void _setBntlabel(const std::string& text);
    void _setguibagitem(BagItemPtr item);
    void _setguibagitem(int32_t itemId);
    void _setdesc(const std::string& text);

    // The showing step, run on the tip manager so that it also runs while the tip is hidden.
    static engine::Routine ShowNext(engine::Ref<UIToolRightBottonTip> tip);

    // Widgets of the template.
    engine::Ref<UITexture> NewFlag;
    engine::Ref<UITexture> NewFlag2;
    engine::Ref<UISprite> Bg;
    engine::Ref<UISprite> NameBg;
    engine::Ref<engine::Transform> UseButton;
    engine::Ref<UILabel> Name;
    engine::Ref<UILabel> PowerValue;
    engine::Ref<GuiBagItem> GUI_Bagitem;
    engine::Ref<UILabel> Timer;
    engine::Ref<UILabel> BtnName;
    engine::Ref<UISprite> CloseSp;

    UseType _type = UseType::item;
    int32_t curNum = 1;
    int32_t curMaxNum = 0;
    bool lastReturnTrue = true;
    std::vector<int32_t> _needCover;
    int32_t _specialId = 5011;
    int32_t atime = 5;
    // The countdown's one-second timer on the timer heap (whoever runs it); 0 when none.
    uint32_t _timerHandle = 0;
    float limitTime = 0;

private:
    const std::vector<int32_t>& SpecialTips();
    void PlayNotice();

    BagItemPtr _curItem;
    std::vector<BagItemPtr> ItemList_;
    std::vector<int32_t> _specialTpis;
    bool _specialTpisRead = false;
};
