/*
 * Holds a page's state beside its widgets: the open page id, the chosen recipe, the count to make
 * and the last error text are plain members that its handlers share. PageBase supplies the entry
 * points, overridden here for set-up, showing and disabling. Compose presses can also arrive from
 * outside, since ComposeTarget forwards its buttons to the public OnClick methods.
 */
#pragma once
// The compose page (compose and higher-compose tabs): the recipes of one page as rows, the
// drop-down of page toggles, the other-careers toggle, the count pop-up and composing.
#include <cstdint>
#include <string>
#include <vector>

#include "config/tables/T_base_compose.h"
#include "engine/object/Ref.h"
#include "ui/PageBase.h"

// Forward declarations are enough because the members only name these types inside engine::Ref; a
// source file that calls into one includes its header itself.
class ComposeItem;
class ComposeTarget;
class Pad_Compose;
class TweenScale;
class UIButton;
class UIGrid;
class UILabel;
class UIPanel;
class UIScrollView;
class UIToggle;


class ComposePage : public PageBase {
public:
    // The way back to the panel. ComposeTarget takes the reverse path, Father->ComposePage, to
    // reach this page.
    engine::Ref<Pad_Compose> Father;
    engine::Ref<engine::GameObject> templateItems;
    engine::Ref<UIGrid> RightGrid;
    engine::Ref<UIScrollView> ScrollView;
    engine::Ref<UIPanel> rightPanel;
    engine::Ref<engine::GameObject> TogTemp;
    engine::Ref<UIGrid> RightListTogGrid;
    engine::Ref<TweenScale> ChildScale;
    engine::Ref<UILabel> PopShowLab;
    engine::Ref<UIButton> PopCloseBtn;
    engine::Ref<engine::GameObject> SelectTsm;
    engine::Ref<UIToggle> ShowOtherEquipToggle;
    engine::Ref<UILabel> ShowOtherEquipTip;
    engine::Ref<ComposeTarget> Target;
    engine::Ref<engine::GameObject> SecondUse;
    engine::Ref<UILabel> SelectTitle;
    engine::Ref<UILabel> SelectNum;
    engine::Ref<UIButton> PlusBtn;
    engine::Ref<UIButton> MlusBtn;
    engine::Ref<UIButton> MaxBtn;
    engine::Ref<UILabel> MaxLabel;
    engine::Ref<UIButton> cancelBtn;
    engine::Ref<UILabel> cancelBtnLab;
    engine::Ref<UIButton> SureBtn;
    engine::Ref<UILabel> SureBtnLab;
    engine::Ref<UIButton> GreyBtn;

    std::vector<engine::Ref<UIToggle>> rightTogs;
    std::vector<engine::Ref<ComposeItem>> composeItems;
    int32_t Higher = 0;
    int32_t ShowPageId = 1;
    int32_t ShowTpid = 0;
    bool showOtherEquip = true;
    // This and selectCompose are plain pointers to const data: the page reads through them and
    // cannot change a row. Both start null, so check them before use.
    const T_base_composeContainer::PageMap* selfDic = nullptr;
    const T_base_compose* selectCompose = nullptr;
    int32_t canComposeNum = 0;
    std::string errTxt;
    int32_t curCnt = 1;
    bool first = true;

    void InitGameObject() override;
    void InitLanguage() override;
    void InitUiEvents() override;
    void ShowPage(bool isShow) override;
    void OnDisable() override;

    void InitComposeItem(size_t count);
    void InitBigType();
    void SetItem();
    void SelectDefault(int32_t tpid);
    void SelectItem(const T_base_compose* composeData);
    void SetRed();
    void SetTogState(bool show);
    void RightTogValueChange();
    void OnChangePop(int32_t pageId);
    void OnClickClosePop();
    void OnChangeToggle();

    void OnClickCompose();
    void OnClickComposeAll();
    // ComposeTarget calls this with a fixed 10 or 50 and checks nothing beforehand, so cnt may be
    // more than the player can make.
    void OnClickComposeCnt(int32_t cnt);
    void OnClickPlus();
    void OnClickMinus();
    void OnClickMax();
    void OnClickUse();
    void OnClickCancel();
    // The click sound alone, for a control of the template that only sounds.
    void OnClickAudio();

    void RefreshItem();
    void RefreshSelectItem();
    void RefreshGoldAndItem();

private:
    void ShowCount();
    void Refuse(const std::string& text) const;
};
