#pragma once
// The welfare hall's sign-in page: a row of daily reward cells (one per sign of the month), the
// month as sprites, the sign count, the sign button, and the cumulative rewards that open when
// the month's sign count reaches their day count.
#include <cstdint>
#include <vector>

#include "engine/object/Ref.h"
#include "features/welfare/panels/WellfarePage.h"

class GuiBagItem;
class UIButton;
class UIGrid;
class UILabel;
class UIScrollView;
class UISprite;
class UITexture;
namespace engine {
class GameObject;
}

class WellfareRegister : public WellfarePage {
public:
    using IntList = std::vector<int32_t>;

    void InitGameObject() override;
    void InitLanguage() override;
    void InitUiEvents() override;
    using PageBase::ShowPage;
    void ShowPage(bool isShow) override;

    void SetData();
    void SetRegiterConfig();
    void SetRegiterTotalConfig();
    void SetMonth();
    void SetSetRegiterData(const IntList* getAwdList, const IntList* registerList);
    void SetSetAllRegiterData(const IntList* configCnts, int32_t finshCnt, const IntList* getList);
    void GetDayAwd(int32_t day);
    void OnClickRegister();
    // The arrows have no behaviour of their own (a patch may give them one).
    void OnClickLeftArrow();
    void OnClickRightArrow();
    void OnClcikGetDayAwd(GuiBagItem& item);
    void OnClickGetTotalAwd(engine::Ref<engine::GameObject> go);
    static int GetGetCnt(const IntList* list);
    void SetRegDays(int cnt);
    void CheckRegister();

    engine::Ref<UISprite> MonthSp, MonthSp2;
    engine::Ref<UITexture> MonthTexture, CharacterTexture, Tex, Tex2;
    engine::Ref<UILabel> TitleLab;
    engine::Ref<UIButton> RegisterBtn;
    engine::Ref<engine::GameObject> RegisterRed, GreyRegisterBtn;
    engine::Ref<UILabel> GreyRegisterBtnLab;
    engine::Ref<UIScrollView> UpScrollView, DownScrollView;
    engine::Ref<UIGrid> UpAwdGrid, DownAwdGrid;
    engine::Ref<UIButton> RightArrowBtn, LeftArrowBtn;

    engine::Ref<UILabel> ResgistrtLab;
    std::vector<engine::Ref<GuiBagItem>> _awdBagitems;
    std::vector<engine::Ref<engine::GameObject>> _awdTitleObj, _awdGreyObj;
    std::vector<engine::Ref<UILabel>> _awdTitleLab;
    std::vector<engine::Ref<GuiBagItem>> _downAwdBagitems;
    std::vector<engine::Ref<UITexture>> _downGetStateTextures;
    std::vector<engine::Ref<UIButton>> _downGetBtns;
    std::vector<engine::Ref<UILabel>> _downCanGetLabs, _downGetBtnLabs, _downDoublelabs;
    std::vector<engine::Ref<engine::GameObject>> _downDoubleObjs;
    bool _firstSetDayAwd = true;

protected:
    std::vector<PageTexture> PageTextures() override;
    void OpenStep() override;
};
