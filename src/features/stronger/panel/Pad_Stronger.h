#pragma once
// The be-stronger guide panel: the role's total combat score rated against the full score of
// every growth feature open at its level (grade sprites, grade name, the score of the next
// grade), the categories of advice on the left and the grid of rows of the selected one.
#include <cstdint>
#include <string>
#include <vector>

#include "common/OrderedMap.h"
#include "engine/object/Ref.h"
#include "ui/PadBase.h"

struct T_base_stronger;
struct T_base_stronger_requirement;
class Growth_Categroy;
class StrongerItem;
class UIGrid;
class UILabel;
class UIScrollView;
class UISprite;
class UITable;

// The panel's UI messages: registered, none handled.
enum class PadStrongerEvents : uint16_t { Initial = 40338, test = 40339, MaxValue = 40340 };

class Pad_Stronger : public PadBase {
public:
    enum class CategroyPageType : int32_t { Singlepage = 0, Multipage = 1 };
    // The rows of one TYPE by SUBTYPE, in first-seen order, as the stronger table indexes them.
    using StrongerRows = std::vector<const T_base_stronger*>;
    using StrongerInfo = common::OrderedMap<int32_t, StrongerRows>;

    // The tab toggles' group.
    static constexpr int kTabGroup = 100;

    Pad_Stronger();

    void InitGameObject() override;
    void InitLanguage() override;
    void OnEnable() override;
    void InitData() override;

    void InitLeftPanel();
    void InitTitleValue();
    void DecodeGradelevel(const std::string& Gradelevel);
    static std::string GetRequirementColor(int32_t key);
    void ToggleValueChange();
    void RefreshContent(int32_t index);
    void DeActiveAllToggle(const std::string& key);
    void PlayCategroyAnim();
    void ShowContent(CategroyPageType pageType, const StrongerRows* data);
    void ResetContent(CategroyPageType pageType, const StrongerRows& data, engine::Ref<StrongerItem> temp,
                      engine::Ref<UIGrid> grid);
    void Close();

    // A row counts from the role's level: LEVEL negative or not above it.
    static bool IsOpen(const T_base_stronger& row);
    static bool CheckCanShow(const StrongerInfo* info);
    static int32_t GetSingleMaxCombat();
    static const T_base_stronger_requirement* GetAllRequirementInfo(int32_t fightNum, const T_base_stronger* data);
    static int32_t GetNextAppraise(const T_base_stronger_requirement* NextAppraise, const T_base_stronger* data);
    static float GetSingleRequirementValue(int32_t fightNum, const T_base_stronger* data);
    static const T_base_stronger_requirement* GetSingleRequirementInfo(int32_t fightNum, const T_base_stronger* data);

    // Set by the template.
    engine::Ref<Growth_Categroy> tempCategroy;
    engine::Ref<StrongerItem> StrongerItemPrefab;
    engine::Ref<UITable> LeftTable;
    engine::Ref<UIScrollView> ItemScrollView;
    engine::Ref<UILabel> NowAppraise;
    engine::Ref<UILabel> NowAppraiseValue;
    engine::Ref<UILabel> NowAppraiseName;
    engine::Ref<UILabel> NextAppraise;
    engine::Ref<UILabel> NextAppraiseValue;
    engine::Ref<UILabel> NextAppraiseName;
    engine::Ref<UIGrid> Content;
    engine::Ref<UIGrid> AllTitleValueShow;

    std::vector<engine::Ref<StrongerItem>> AllStrongerItemList;
    std::vector<engine::Ref<Growth_Categroy>> AllCategroyList;
    const T_base_stronger_requirement* AllRequirement = nullptr;
    std::vector<engine::Ref<UISprite>> TitleShowSprites;

    // Shared by every instance and kept between openings.
    static inline const T_base_stronger* AllStrongerData = nullptr;
    static inline int32_t NowSelectCategray = 0;
};
