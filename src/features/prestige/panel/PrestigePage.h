#pragma once
// The realm page of the prestige panel: the realm ladder on the left (one row per sub-realm),
// the player's current realm on the right with its attributes, stars, progress and the next
// realm's requirements, the level-up button, per-row tips, the character model and the
// daily-reward panel.
#include <cstdint>
#include <string>
#include <vector>

#include "common/OrderedMap.h"
#include "engine/object/Ref.h"
#include "ui/PageBase.h"

class GuiModelBag;
class Pad_Prestige;
class UIButton;
class UIGrid;
class UILabel;
class UIProgressBar;
class UISprite;
struct PrestigeGroupData;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class PrestigePage : public PageBase {
public:
    // The attribute slots the right side fills.
    static constexpr int kAttSlots = 4;

    // --- bound in the template, in declaration order ---
    engine::Ref<Pad_Prestige> Prestige;
    engine::Ref<UIButton> AddPrestigeBtn;
    engine::Ref<UIButton> UpLevelBtn;
    engine::Ref<UILabel> UpLevelBtnLabel;
    engine::Ref<UILabel> CurProLab;
    engine::Ref<UILabel> UpLvlLab;
    engine::Ref<UILabel> DownTipLab;
    engine::Ref<engine::GameObject> TipMask;
    engine::Ref<engine::GameObject> TipBg;
    engine::Ref<UILabel> TipCont;
    engine::Ref<engine::GameObject> DownTipMask;
    engine::Ref<engine::GameObject> DownTipBg;
    std::vector<engine::Ref<UILabel>> DownTip;
    engine::Ref<engine::GameObject> TweenChild;
    engine::Ref<engine::Transform> LeftTweenTransfrom;
    engine::Ref<UIGrid> LeftTweenPage;
    engine::Ref<engine::GameObject> SelectBg;
    engine::Ref<engine::GameObject> RightPanel;
    engine::Ref<UILabel> RightTitelLabel;
    engine::Ref<UILabel> CombptLabel;
    std::vector<engine::Ref<UISprite>> CurAttSprite;
    std::vector<engine::Ref<UILabel>> CurAttLabels;
    std::vector<engine::Ref<UILabel>> NextAttLabels;
    std::vector<engine::Ref<UISprite>> StartsList;
    engine::Ref<UILabel> CurExpLabel;
    engine::Ref<UIProgressBar> Slider;
    engine::Ref<UILabel> NeedPrestigeValue;
    engine::Ref<UILabel> NeedPrestigeLabel;
    engine::Ref<engine::GameObject> Down;
    engine::Ref<engine::GameObject> MaxPic;
    engine::Ref<UILabel> NeedCondition;
    engine::Ref<GuiModelBag> Model;
    engine::Ref<engine::GameObject> RewardPanel;
    engine::Ref<UIGrid> CurRwdGrid;
    engine::Ref<UIGrid> NextRwdGrid;
    engine::Ref<engine::GameObject> tempBagitem;
    engine::Ref<UIButton> RewardReceiveBtn;
    engine::Ref<UILabel> RewardReceiveBtnLab;
    engine::Ref<UILabel> RewardTitle;
    engine::Ref<UILabel> RewardCurTitle;
    engine::Ref<UILabel> RewardNextTitle;
    engine::Ref<UILabel> RewardDes;
    engine::Ref<UILabel> RewardBtnLab;

    // --- state ---
    std::string _greyStartSpName = "星灰化-大版";
    std::string _startSpName = "星星-大版";
    bool _firsetTog = true;
    bool _canUpLevel = false;
    bool _valueEnough = false;
    bool _achiveEnough = false;
    bool _lvlEnough = false;
    int nameInde = 0;
    int _nextReamlID = 0;
    std::vector<int32_t> _items, _fashion;

    PrestigePage();

    // --- overrides, in slot order ---
    void InitUiEvents() override;
    void InitGameObject() override;
    void ShowPage(bool isShow) override;
    void SendOpenMsg() override;
    void Awake() override;
    void OnEnable() override;

    void SetPresigePage(bool reset);
    void RefreshPage();
    void OnClickRewardPanel();
    void ShowRewardPanel(bool isshow);
    // The reward window's own close button (the template binds it).
    void CloseRewardPanel();
    void OnClickReceiveReward();
    void OnClickDownTip();
    void OnClickGetPrestige();
    void OnClickUpLevel();
    void OnClickPrestigeItem(engine::Ref<engine::GameObject> go);
    void OnClickPrestigeTips(engine::Ref<engine::GameObject> go);
    void ShowCurrentPrestige(int id);
    void InitRewardLanguage();
    void SetLeftTog(const common::OrderedMap<int32_t, PrestigeGroupData>* data, bool reset);
    // The row object of row i (from 1): made on the first build, reused afterwards.
    engine::Ref<engine::GameObject> RowObject(int i);
    void BuildModel();

private:
    // Fills the attribute slots from atts (current values of the realm) and the privilege slot.
    void FillAttSlots(const std::vector<int32_t>& ids, const common::OrderedMap<int32_t, float>& cur, int privilege,
                      bool highest);
    void SetReward(const engine::Ref<UIGrid>& grid, int realmId);
};
