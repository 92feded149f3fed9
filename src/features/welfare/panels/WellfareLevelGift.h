/*
 * Declares the level-gift row and the page that owns a list of such rows. The page hands each row
 * its config and the player's received ids; the row works out its own state and gives the grid its
 * level as sort value.
 */
#pragma once
// The welfare hall's level-gift page: one row per level gift, unlocked at its level, sorted
// receivable first, then not yet, then received.
#include <cstdint>
#include <vector>

#include "engine/object/Ref.h"
#include "features/welfare/panels/WellfareGiftRow.h"
#include "features/welfare/panels/WellfarePage.h"
#include "hotfix/Hook.h"
#include "protocol/proto/map_records.pb.h"

class UIGrid;
class UIScrollView;
class UITexture;

class WellfareLevelItem : public WellfareGiftRow {
public:
    using LeftMap = std::vector<Com::Message::IntIntMapMsg>;

    // Not virtual: it hides the base Init, so it runs only when called through a
    // WellfareLevelItem.
    void Init();
    void InitLanguage() override;
    void InitUiEvents() override;
    void ShowBtn(bool show) override;
    void SetBtn(bool can) override;
    void RefreshGet(int32_t id) override;
    bool IsGet(const IntList* received) const override;
    void SetInfo(const SignAwardConfig& config);
    void SetLevel(int32_t level);
    void CheckLevel(const LeftMap* leftMap, const IntList* received);
    void SetLeftCnt(const LeftMap* leftMap, bool show);
    void OnClickGetItem() override;
    // Orders rows with the same state letter, lowest level first.
    int32_t SortValue() const override {
        CORV_HOTFIX_HOOK(int32_t, "__WellfareLevelItem__SortValue_Int32__Delegate", this);
        return Level;
    }

    engine::Ref<UILabel> LeftLab;
    int32_t Level = 0;
};

class WellfareLevelGift : public WellfarePage {
public:
    using IntList = std::vector<int32_t>;
    using LeftMap = WellfareLevelItem::LeftMap;

    void InitGameObject() override;
    void InitUiEvents() override;
    using PageBase::ShowPage;
    void ShowPage(bool isShow) override;
    // The rows' order (by state letter, then level).
    static int CustomSort(engine::Transform* a, engine::Transform* b);

    // Needs the rows from InitGameObject; with an empty list there is nothing to fill or check.
    void SetLevel(const LeftMap* leftMap, const IntList* received);
    void GetLevelGift(const LeftMap* leftMap, int32_t id);

    engine::Ref<UIScrollView> ScrollView;
    engine::Ref<UIGrid> UiGrid;
    engine::Ref<UITexture> Character, UpBg;
    engine::Ref<engine::GameObject> LevelItem;
    // Kept in config order, whatever order the grid displays.
    std::vector<engine::Ref<WellfareLevelItem>> _levelObjs;
    // True until SetLevel has first run.
    bool _firstSet = true;

protected:
    std::vector<PageTexture> PageTextures() override;
    void AfterInitPage() override;
    void OpenStep() override;
};
