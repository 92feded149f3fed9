#pragma once
// The card panel's role-card page, for both card kinds (tab 5: kind 2, tab 6: kind 1): the grid
// of card cells, the selected card (name, portrait item, stars, activation cost or experience
// bar, attributes with the next level's gain, activate and upgrade buttons), the break popup
// (spare card items of active cards turned into card experience) and the target popup
// (collection targets by the number of active cards, with their claim buttons).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "items/BagItemPtr.h"

class GuiBagItem;
class Pad_Card;
class UIButton;
class UIGrid;
class UILabel;
class UIProgressBar;
class UIScrollView;
class UISprite;
class UIToggle;
struct T_base_tujian_card;
struct T_base_tujian_card_target;

class Card_Role : public engine::Behaviour {
public:
    // The item whose sources the access button shows.
    static constexpr int32_t ACCES_ITEM = 266000;
    // Card items: the item's EFFECT_VALUE1 is its card.
    static constexpr int32_t kCardItemType = 22000;
    // Toggle group of the break panel's quality filters.
    static constexpr int kBreakTogGroup = 0;

    // One card cell, built from a copy of tempCard.
    class TempCard {
    public:
        TempCard(engine::Ref<engine::GameObject> go, Card_Role& page);
        void SetInfo(int32_t id);
        void UpdateInfo();
        void SetStars(int32_t num);
        void UpdateRed();

        engine::Ref<Card_Role> Parent;
        engine::Ref<engine::GameObject> Go;
        engine::Ref<UISprite> Bg;
        std::vector<engine::Ref<UISprite>> Tex;
        std::vector<engine::Ref<UISprite>> Stars;
        engine::Ref<UIToggle> Tog;
        engine::Ref<engine::GameObject> Red;
        const T_base_tujian_card* Config = nullptr;
        int32_t CardID = 0;
    };

    // One collection target line, built from a copy of tempTarget.
    class TempTarget {
    public:
        TempTarget(engine::Ref<engine::GameObject> go, Card_Role& page);
        void SetInfo(const T_base_tujian_card_target* data);
        void OnClickBtn();

        engine::Ref<engine::GameObject> Go;
        engine::Ref<Card_Role> Parent;
        engine::Ref<UILabel> Des;
        engine::Ref<UILabel> Pro;
        engine::Ref<engine::GameObject> HaveActive;
        engine::Ref<UIButton> ActiveBtn;
        const T_base_tujian_card_target* Config = nullptr;
    };

    Card_Role();
    ~Card_Role() override;

    void Awake() override;
    void OnEnable() override;

    void InitLanguage();
    // Shows the cards of kind type, selecting selectid (negative: the first card).
    void Show(int32_t type, int32_t selectid);
    void UpdateData();
    void UpdateRed();
    void UpdateLeftData();
    void UpdateRightData();
    void UpdateProData();
    void SetStars(int32_t num);
    void UpdateTargetPanel();
    // Lists the break items: with list, appends those; without, rebuilds them from the bag.
    void UpdateBreakData(const std::vector<BagItemPtr>* list);

    // Handlers bound in the template.
    void OnClickActiveBtn();
    void OnClickUpgradeBtn();
    void OnChangeCard();
    void OnClickTargetBtn();
    void OnClickBreakBtn();
    void CloseBreakPanel();
    // The target pop-up's mask: a tap beside the list closes it.
    void CloseTargetPanel();
    void OnClickAccessBtn();
    void OnClickStartBreakBtn();
    void OnChangeBreakTog();
    // A break cell's click: flips its mark and the item's place in the choice.
    void OnChooseBreakItem(GuiBagItem& cell);

    // --- bound in the template, in declaration order ---
    engine::Ref<Pad_Card> Parent;
    // The card kind shown, 1 or 2.
    int32_t CardType = 1;
    engine::Ref<UIGrid> CardGrid;
    engine::Ref<UIScrollView> CardSv;
    engine::Ref<engine::GameObject> tempCard;
    std::vector<TempCard> _cardList;
    engine::Ref<GuiBagItem> CardTitle;
    engine::Ref<UILabel> Name;
    std::vector<engine::Ref<UISprite>> Stars;
    engine::Ref<GuiBagItem> CostItem;
    engine::Ref<UIProgressBar> Progress;
    engine::Ref<UILabel> ProLab;
    engine::Ref<engine::GameObject> Active;
    engine::Ref<engine::GameObject> InActive;
    engine::Ref<engine::GameObject> BreakRed;
    engine::Ref<UILabel> Pro;
    engine::Ref<UILabel> Plus;
    std::vector<engine::Ref<engine::GameObject>> UpArrow;
    int32_t _curCard = 0;
    engine::Ref<engine::GameObject> TargetPanel;
    engine::Ref<engine::GameObject> tempTarget;
    engine::Ref<UIGrid> TargetGrid;
    std::vector<TempTarget> _target;
    engine::Ref<engine::GameObject> BreakPanel;
    engine::Ref<UIScrollView> BreakSv;
    engine::Ref<UIGrid> BreakGrid;
    engine::Ref<UILabel> BreakTip;
    engine::Ref<GuiBagItem> tempBagitem;
    std::vector<engine::Ref<UIToggle>> BreakTogs;
    std::vector<BagItemPtr> _breakItems;
    std::vector<engine::Ref<GuiBagItem>> _breakList;
    std::vector<int32_t> _quals;
    std::vector<BagItemPtr> _selectItem;
    int32_t _showexp = 0;
    engine::Ref<UILabel> TargetLab, ExpLab, BreakBtnLab, UplvlBtnLab, ActiveBtnLab, ColTitleLab, ColActiveLab,
        ColActiveBtnLab, BreakTitleLab, AccesBtnLab, StartBreakBtnLab;
    std::vector<engine::Ref<UILabel>> BreakTogLab;

    // The card experience an item gives when broken.
    static int32_t BreakExp(const BagItemPtr& item);

private:
    void WriteBreakTip();
    // After a re-fill: the chosen items still listed are marked again, the others leave the
    // choice, and the shown experience is that of the choice.
    void KeepChoiceListed();
    void ResetScrollLater(const engine::Ref<UIScrollView>& sv);
};
