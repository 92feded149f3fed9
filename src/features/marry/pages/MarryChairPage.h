#pragma once
// The couple chair tab of the marriage panel: the chair types, the current and selected chair, the
// daily rank and the inject and call requests.
#include <cstdint>
#include <functional>
#include <vector>

#include "config/ConfigStringDataBase.h"
#include "engine/object/Ref.h"
#include "ui/PageBase.h"

struct T_base_marry_chair;
class AttUiControl;
class GuiModelBag;
class MarryChair;
class NormalItem;
class UIButton;
class UIGrid;
class UILabel;
class UISlider;
class UISprite;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// What the page reads of the couple: the record's values when married, else the defaults.
struct MarryChairState {
    bool married = false;
    int32_t type = 1;
    int32_t stage = 1;
    int32_t exp = 0;
    int32_t playerExp = 0;
    int32_t mateExp = 0;
    int32_t love = 0;
    int32_t days = 0;

    static MarryChairState Read();
};

class MarryChairPage : public PageBase {
public:
    using Texts = std::vector<ConfigStringDataBase>;
    // The rank rows' spouses.
    struct RankRow {
        int32_t sex = 0;
        int32_t career = 0;
        bool hasValue = false;
        int32_t value = 0;
    };
    static constexpr int32_t kTopStage = 10;
    static constexpr float kCallRow1Y = -112.6f, kCallRow2Y = -205.9f, kCallX = 52.39f;

    void ShowPage(bool isShow) override;
    using PageBase::ShowPage;
    void InitPage() override;
    void InitGameObject() override;
    void InitLanguage() override;
    void InitUiEvents() override;
    void FixedUpdate() override;

    void SetInfo(bool isMarred);
    void RefreshGoldAndItem();
    void SetSelectCharInfo(const T_base_marry_chair* cur, const T_base_marry_chair* select);

    void SetRight(bool married);
    void SetCharInfo(bool married);
    void SetDown(const T_base_marry_chair* cur, const T_base_marry_chair* select);
    void SetDailyRank(bool married);
    void SetModel(int32_t style);
    void SetChariModel();
    void SetChairStage(int32_t stage);
    void SetCompt(const Texts* pros);
    void SetPro(const Texts* cur, const Texts* next);
    void SetCostItem(const Texts* entries);
    void OnClickInjection();
    void OnClickCall();
    void OnPressUpLevel(engine::Ref<engine::GameObject> go, bool state);
    void CheckOnPress(float dt);

    // A later type's first row is open to injection: it follows the current row directly, the
    // current row is full, its stage is the one asked for, and love and days suffice.
    static bool CanActivate(const T_base_marry_chair& next, const T_base_marry_chair* cur, const MarryChairState& s);

    // --- template-set ---
    engine::Ref<UILabel> LeftDailyRank;
    engine::Ref<UISprite> HeadIcon1;
    engine::Ref<UISprite> HeadIcon2;
    engine::Ref<UISprite> HeadIcon3;
    engine::Ref<UILabel> HeadIcon1Lab1;
    engine::Ref<UILabel> HeadIcon1Lab2;
    engine::Ref<UIButton> CallBtn;
    engine::Ref<UILabel> CallBtnLab;
    engine::Ref<UILabel> ChariGradeLab;
    engine::Ref<GuiModelBag> Model;
    engine::Ref<GuiModelBag> ManModel;
    engine::Ref<GuiModelBag> WomenModel;
    engine::Ref<UILabel> CombptLab;
    engine::Ref<UILabel> AllAttAddLab;
    engine::Ref<AttUiControl> AttContrl;
    engine::Ref<UIGrid> AttGrid;
    engine::Ref<UILabel> ChairTitle;
    engine::Ref<engine::GameObject> HelpObj;
    std::vector<engine::Ref<UILabel>> HelpTips;
    engine::Ref<engine::GameObject> MaxObj;
    engine::Ref<UISlider> Slider;
    engine::Ref<UILabel> SliderLab;
    engine::Ref<UIGrid> BagitemGrid;
    engine::Ref<engine::GameObject> DownItem;
    engine::Ref<UIGrid> RightChairGrid;
    engine::Ref<engine::GameObject> ChairItem;
    engine::Ref<engine::GameObject> ChairSelectObj;
    engine::Ref<UIButton> UpBtn;
    engine::Ref<UILabel> UpBtnLab;
    engine::Ref<engine::GameObject> UpBtnRed;

    const T_base_marry_chair* curData = nullptr;
    const T_base_marry_chair* _selectChair = nullptr;
    std::vector<engine::Ref<MarryChair>> _chairs;
    std::vector<engine::Ref<NormalItem>> _costItem;
    Texts _lastCost;
    bool canUp = false;
    int32_t notEnoughItemId = 0;
    int32_t nextCallTm = 0;
    int32_t _lastStyle = 0;
    bool _first = true;

    std::function<void()> ActionOnPress;
    bool _pressState = false;
    float PressItemStarTm = 0.0f;
    float _timer = 0.0f;
    float _addTimer = 0.0f;

private:
    void OnChairLoaded();
    // Dresses the couple figures once per page: the man's in the male spouse's look, the woman's
    // in the female spouse's; a single player's figures stay empty.
    void SpawnCouple();
    void ShowBar(int32_t exp, int32_t need);
};
