/*
 * Declares the page that the tabs and entries of the partners column report to. A PartnerRightTog
 * fills its PartnerChair entries, and an entry that is clicked or selects itself hands itself back
 * through SetCentreLeftPartnerInfo. Tabs and entries also work directly on the page's public
 * state: the two selection flags, the tab column and its layout table, and the owning panel used
 * for delayed layout.
 */
#pragma once
// The partners tab of the marriage panel: the partners grouped by sub type, the selected partner's
// model, state, attributes, skills and the activate, level-up, fight and rest requests.
#include <cstdint>
#include <memory>
#include <vector>

#include "config/ConfigStringDataBase.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "ui/PageBase.h"

class AttUiControl;
class GuiModelBag;
class NormalItem;
class PadBase;
class PartnerChair;
class PartnerRightTog;
class UIButton;
class UIDragRotation;
class UIGrid;
class UILabel;
class UISlider;
class UISprite;
class UITable;
struct PartnerDataExtend;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// The state is public because other classes use it without accessors: PartnerChair::Select writes
// SetSelectDetail and SetSelectTog, while PartnerRightTog reads Table, TweenTransfrom and Father.
// Renaming or re-typing one of these affects those classes too.
class MarryPartnerPage : public PageBase {
public:
    void InitUiEvents() override;
    void InitLanguage() override;
    void ShowPage(bool isShow) override;
    void InitPage() override;

    void SetInfo();
    void UpDateRight(const PartnerDataExtend& record);
    void RefreshGoldAndItem();

    void SetPartnerPanel();
    void UpdateRightRed();
    // PartnerChair::OnClickSeleftPartner calls this with itself, before it moves the selection
    // marker and plays the click sound.
    void SetCentreLeftPartnerInfo(engine::Ref<PartnerChair> entry);
    void CreatPartnerMode(int32_t style);
    void OnLoadAssetSuccess(int32_t guid, engine::Ref<engine::GameObject> go);
    void UpdatePartnerInfo();
    void SetPro();
    void SetSlider();
    void SetState();
    void SetSkillData();
    void SetSkillIcon(engine::Ref<UISprite> sprite, int32_t skillId);
    void SetAcitveCostItem(const std::vector<ConfigStringDataBase>* groups);
    void SetUpLevelCostItem(const std::vector<ConfigStringDataBase>* groups);

    void OnClickActive();
    void OnClickUpLeve();
    void OnClickAutoLevel();
    void OnClickChuZhanPartner();
    void OnClickRestPartner();
    void OnClickHelpTip();
    void OnClickSkillDeiail(int32_t skillId);
    void OnDragObject(engine::Ref<engine::GameObject> go, engine::Vector2 delta);

    // Hearts of a couple-lock level: (level - 1) / 10 truncated, limited to 0..10.
    static int32_t LockHearts(int32_t level);
    // Static, so an entry or tab can play the sound even when its page reference is empty.
    static void ClickSound();

    // The owning panel (runs the delayed actions).
    engine::Ref<PadBase> Father;
    engine::Ref<UIButton> HelpTipBtn;
    engine::Ref<GuiModelBag> model;
    std::vector<engine::Ref<engine::GameObject>> skillGo;
    engine::Ref<UILabel> titleLabel;
    // Parent of the tabs. PartnerRightTog::CloseOtherTween walks its active children to open one
    // tab and close the rest; when it is empty, a tab just opens itself.
    engine::Ref<engine::Transform> TweenTransfrom;
    engine::Ref<engine::GameObject> TweenObj;
    // Laid out again by PartnerRightTog::ResetTable after a tab opens or closes, since that
    // changes the height of the column.
    engine::Ref<UITable> Table;
    engine::Ref<UIButton> activeBtn;
    engine::Ref<UIButton> upLevelBtn;
    engine::Ref<UIButton> AutoBtn;
    engine::Ref<UILabel> ComptLab;
    engine::Ref<UIGrid> AttGrid;
    engine::Ref<AttUiControl> AttContrl;
    engine::Ref<UILabel> DownTitle;
    engine::Ref<UILabel> InitAciveLab;
    engine::Ref<engine::GameObject> ActiveOpenObj;
    engine::Ref<UILabel> ActiveTips;
    engine::Ref<UISprite> MyLockIcon;
    engine::Ref<UILabel> MyLockLab;
    engine::Ref<UISprite> MateLockIocn;
    engine::Ref<UILabel> MateLockLab;
    engine::Ref<UILabel> AddLab;
    engine::Ref<UIGrid> AcitveBagitemGrid;
    engine::Ref<engine::GameObject> UpLevelObj;
    engine::Ref<UIGrid> UpLevelBagitemGrid;
    engine::Ref<engine::GameObject> DownItem;
    engine::Ref<UILabel> LearnSkillTip;
    engine::Ref<engine::GameObject> Maxgo;
    engine::Ref<engine::GameObject> chuZhanBtn;
    engine::Ref<engine::GameObject> restBtn;
    engine::Ref<UISlider> Slider;
    engine::Ref<UILabel> SliderLab;
    engine::Ref<UILabel> GradeLab;
    engine::Ref<UIDragRotation> _dragRotate;
    std::vector<engine::Ref<UILabel>> uiLabel;
    // Holds the entry and not its record, so a record replaced by PartnerChair::InitData is
    // reached through the entry without selecting again.
    engine::Ref<PartnerChair> curSelePartnerChair;
    std::vector<engine::Ref<NormalItem>> _upLevelCostItem;
    std::vector<engine::Ref<NormalItem>> _activeCostItem;
    bool canUp = false;
    int32_t activeNotEnoughItemId = 0;
    int32_t upLvlNotEnoughItemId = 0;
    bool _first = true;
    int32_t index = 0;
    std::vector<engine::Ref<PartnerRightTog>> _partnerRightTog;
    // Request for an automatic selection. While true, the first entry filled with a partner below
    // its top level selects itself and clears the flag, so later entries leave that choice alone.
    bool SetSelectDetail = false;
    // Set by PartnerChair::Select once an entry has selected itself; an ordinary click does not
    // touch it.
    bool SetSelectTog = false;
    int32_t _nameIndex = 0;
    // The cost groups last shown (copies: the tables may be reloaded).
    std::vector<ConfigStringDataBase> _lastUpLevelCostItem;
    std::vector<ConfigStringDataBase> _lastActiveCostItem;

private:
    // The selected entry's record, nullptr without one.
    PartnerDataExtend* Selected() const;
    void FillCostSlots(const std::vector<engine::Ref<NormalItem>>& slots, const std::vector<ConfigStringDataBase>* groups);
    void CreateCostSlots(const engine::Ref<UIGrid>& grid, std::vector<engine::Ref<NormalItem>>& slots);
};
