#pragma once
// The welfare hall's online-time page: one row per online gift, unlocked after its minutes
// online as the server last reported them; a received row keeps its place until the next state.
#include <cstdint>
#include <vector>

#include "engine/object/Ref.h"
#include "features/welfare/panels/WellfareGiftRow.h"
#include "features/welfare/panels/WellfarePage.h"
#include "hotfix/Hook.h"

class UIGrid;
class UIScrollView;
class UITexture;

class WellfareOnlineItem : public WellfareGiftRow {
public:
    // The gifts from this many minutes on are doubled for the higher VIP levels.
    static constexpr int32_t kVipHintMinutes = 60;

    void Init();
    void InitLanguage() override;
    void InitUiEvents() override;
    void ShowBtn(bool show) override;
    void SetBtn(bool can) override;
    void RefreshGet(int32_t id) override;
    bool IsGet(const IntList* received) const override;
    void SetInfo(const SignAwardConfig& config);
    void CheckOnline(int32_t seconds, const IntList* received);
    void OnClickGetItem() override;
    int32_t SortValue() const override {
        CORV_HOTFIX_HOOK(int32_t, "__WellfareOnlineItem__SortValue_Int32__Delegate", this);
        return CanGetTm;
    }

    engine::Ref<UILabel> OnlineTimeLab;
    engine::Ref<engine::GameObject> vipTips;
    engine::Ref<UILabel> vipTipsLab;
    int32_t CanGetTm = 0;
};

class WellfareOnLine : public WellfarePage {
public:
    using IntList = std::vector<int32_t>;

    void InitGameObject() override;
    void InitUiEvents() override;
    using PageBase::ShowPage;
    void ShowPage(bool isShow) override;
    // The rows' order (by state letter, then minutes).
    static int CustomSort(engine::Transform* a, engine::Transform* b);

    void SetOnlineTime(int32_t seconds, const IntList* received);
    void GetOnlineAwdRes(int32_t id);

    engine::Ref<UIScrollView> ScrollView;
    engine::Ref<UIGrid> UiGrid;
    engine::Ref<UITexture> Character, Bg;
    engine::Ref<UILabel> TitleLab;
    std::vector<engine::Ref<WellfareOnlineItem>> _onlineObjs;

protected:
    std::vector<PageTexture> PageTextures() override;
    void AfterInitPage() override;
    void OpenStep() override;

private:
    void Collect();
};
