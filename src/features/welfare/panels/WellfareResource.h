#pragma once
// The welfare hall's retrieval page: one row per daily instance whose missed rewards can be
// bought back, priced in the cost type of the two toggles (bound diamonds by default, or gold).
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/object/Ref.h"
#include "features/welfare/AwardData.h"
#include "features/welfare/panels/WellfarePage.h"
#include "hotfix/Hook.h"

class UIGrid;
class UILabel;
class UITexture;
class UIToggle;

class WellfareResource : public WellfarePage {
public:
    // The toggles' group; their objects are named "Tog1" (bound diamonds) and "Tog2" (gold).
    static constexpr int kTogGroup = 20;
    static constexpr int kGold = 1;
    static constexpr int kBoundDiamonds = 2;

    void InitGameObject() override;
    void InitLanguage() override;
    void InitUiEvents() override;
    using PageBase::ShowPage;
    void ShowPage(bool isShow) override;
    void Disable() override { CORV_HOTFIX_HOOK(void, "__WellfareResource__Disable_Void__Delegate", this); }

    void OnClickFind();
    void SetData();
    void SetItem(const AwardData::ResourceList* data);
    void SetTog();
    void FindTypeTogValueChange();
    void RefreshPrice();
    void ResFreshLeftCnt(int32_t id, int32_t enter, int32_t total);

    engine::Ref<UILabel> FindTypeLab, MoneyTypeLab, GoldTypeLab;
    std::vector<engine::Ref<UIToggle>> DownTogs;
    engine::Ref<engine::GameObject> Resource;
    engine::Ref<UITexture> Character, NoResourceTerTexture;
    engine::Ref<UILabel> NoResourceLab;
    engine::Ref<engine::GameObject> NoResourceObj;
    engine::Color _blueColor{122.f / 255.f, 146.f / 255.f, 218.f / 255.f, 90.f / 255.f};
    engine::Ref<UIGrid> Grid;
    int ShowFindType = kBoundDiamonds;
    std::vector<engine::Ref<UILabel>> _downTogLabs;
    std::vector<engine::Ref<ResourceChild>> _childs;

protected:
    std::vector<PageTexture> PageTextures() override;
    void OpenStep() override;
};
