#pragma once
// The card panel's first page: the player's portrait, name and collection level with its
// experience bar, and one tile per collection page with that page's progress; a tile opens its
// page's tab when the configuration opens it and the player may see it.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "hotfix/Hook.h"

class HeadControl;
class Pad_Card;
class UIGrid;
class UILabel;
class UIProgressBar;
class UISprite;

class Card_FirstPage : public engine::Behaviour {
public:
    // Collection entries use pages 0 to 9.
    static constexpr int kPageCount = 10;

    // One page tile, built from a copy of tempPage.
    class TempPage {
    public:
        explicit TempPage(engine::Ref<engine::GameObject> go);
        // Tile of page index: its progress value over max (card levels for the role-card pages).
        void SetInfo(int32_t index, int32_t max);

        engine::Ref<engine::GameObject> Go;
        engine::Ref<UISprite> Bg;
        engine::Ref<UILabel> Title;
        engine::Ref<UILabel> ProLab;
        engine::Ref<UIProgressBar> Pro;
        int32_t Page = 0;
    };

    Card_FirstPage();
    ~Card_FirstPage() override;

    void Awake() override;
    void OnEnable() override;

    void InitLanguage();
    void InitPage();
    void UpdateLvlValue();
    void UpdateData();
    void CheckPageShow();
    void OnClickPage(engine::Ref<engine::GameObject> tile);

    // --- bound in the template, in declaration order ---
    engine::Ref<Pad_Card> Parent;
    engine::Ref<HeadControl> Head;
    engine::Ref<UILabel> Name;
    engine::Ref<UILabel> PlayerLvl;
    engine::Ref<UILabel> FightLvl;
    engine::Ref<UIProgressBar> Progress;
    engine::Ref<UILabel> ProLab;
    engine::Ref<engine::GameObject> tempPage;
    engine::Ref<UIGrid> Grid;
    // Number of tiles: the collection entries of page 0.
    int32_t _group = 0;
    // Per page, the number of collection tasks of its entries.
    std::array<int32_t, kPageCount> _groupNum{};
    std::vector<TempPage> _pageList;
    engine::Ref<UILabel> DesLab;
    engine::Ref<UILabel> SkillLab;

    // The task count of page p, 0 outside the pages.
    int32_t GroupNum(int32_t p) const {
        CORV_HOTFIX_HOOK(int32_t, "__Card_FirstPage__GroupNum_Int32_Int32__Delegate", this, p);
        return p >= 0 && p < kPageCount ? _groupNum[size_t(p)] : 0;
    }
};
