#pragma once
// The couple instance tab of the marriage panel: entries left, rewards, buying entries, asking the
// mate and entering with the mate. The page checks only what the client can see (married, a team
// of two of either sex, the leader, the level band); the server decides the rest.
#include <cstdint>
#include <vector>

#include "engine/object/Ref.h"
#include "ui/PageBase.h"

struct T_base_instance;
class GuiBagItem;
class UIButton;
class UIGrid;
class UILabel;
namespace engine {
class GameObject;
}

class MarryCopyMap : public PageBase {
public:
    // Reward cells of the grid: more distinct items than this are logged and left out.
    static constexpr int kCells = 8;
    // Seconds between two asks to the mate.
    static constexpr int32_t kAskMateCd = 10;

    void InitUiEvents() override;
    void InitLanguage() override;
    void InitGameObject() override;
    void ShowPage(bool isShow) override;
    using PageBase::ShowPage;
    void InitPage() override;

    // Refreshes the left count and the buy red dot.
    void SetInfo(bool isMarry);
    // Entries left today (may be negative; the label never shows that).
    static int32_t GetLeftCnt(bool isMarry);
    // The first couple instance of the level band of that average level, none when no row takes it.
    static const T_base_instance* GetInstanceByLevel(int32_t averageLevel);
    void SetAwdItem();
    // The level-limit label with the entry level, when one is known.
    void SetLevel();

    void OnClickEnter();
    void OnClickBuyCnt();
    void OnClickAskMateBuy();
    void OnClickInviteMate();
    void OnClickInviteOtherPlayer();

    engine::Ref<UILabel> LeftCnt;
    engine::Ref<engine::GameObject> BuyRed;
    engine::Ref<UIButton> BuyCntBtn, EnterBtn, InviteMateBtn, InviteOtherPlayerBtn, AskMateBuyBtn;
    engine::Ref<engine::GameObject> Item;
    engine::Ref<UIGrid> BagitemGrid;
    // The page's fixed texts.
    engine::Ref<UILabel> TitleLab, LimitLab, HelpTitleLab, BottomTipLab, AskMateLab, AwdLab, InviteOtherLab,
        InviteMateLab, EnterLab;
    std::vector<engine::Ref<UILabel>> DescLabs;

    std::vector<engine::Ref<GuiBagItem>> _costItem;
    int32_t nextCallTm = 0;
    bool _first = true;

private:
    // The reward cell that shows itemId, null when none does.
    GuiBagItem* CellOf(int32_t itemId, int used);
};
