/*
 * Declares the panel's widgets, its selection state and the calls that keep the two in step.
 * Mounts arrive as shared MountInfo records, so a change that Pad_MountData makes in place is seen
 * here without a copy. The selection is spread over a list position, a mount id and a kept record,
 * so code that changes one of them must look at the others. Refresh methods such as ActiveMountRes
 * and UpStarMountRes share their names with mount events and take no arguments, so they rely on
 * data that was updated before the event went out.
 */
#pragma once
// The mount panel: every mount of the mount table as a slot on the left (owned bright, others
// grey, the ridden one marked), the selected mount's model, name, combat power and attributes in
// the middle, the activation cost for a mount not owned, the ride button and four page buttons
// for an owned one. The pages open over the right side inside SecondPanelObj, one at a time.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/OrderedMap.h"
#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"
#include "hotfix/Hook.h"
#include "ui/PadBase.h"

class GuiBagItem;
class GuiModelBag;
class MonsterModelSceneManager;
class MountBoxInfo;
class MountInfo;
class PageBase;
class UIButton;
class UIDragRotation;
class UIGrid;
class UILabel;
class UIScrollView;
class UISprite;
class UITexture;

class Pad_Mount : public PadBase {
public:
    using AttMap = common::OrderedMap<int32_t, float>;

    void ProcessEvent(CorvEventFrame::MsgBase& msg) override;
    void OnDisable() override;
    void InitGameObject() override;
    void InitLanguage() override;
    void InitUiEvents() override;
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void ShowPad(bool isShow) override;
    void RefreshCurPadGoldAndItem() override;

    void SetMountInfo();
    // The list has the element type of Pad_MountData::GetShowData, where a mount that is not owned
    // still has an entry, with a null Info. Test Info before reading stars or washes.
    void SetMountList(const std::vector<std::shared_ptr<MountInfo>>& infos);
    // Returns nothing, so a caller gets no index from the call itself.
    void GetSelectIndex(const std::vector<std::shared_ptr<MountInfo>>& data);
    void CloseOtherSelect(MountBoxInfo* info);
    void SelectMount(const std::shared_ptr<MountInfo>& info);
    // Static, so there is no panel state to fall back on: rows, icons, names and values come from
    // the caller. The map and the icon list are pointers, while the other lists are references and
    // must exist.
    static void SetAtt(const AttMap* dic, const std::vector<engine::Ref<engine::GameObject>>& objs,
                       const std::vector<engine::Ref<UISprite>>* icons, const std::vector<engine::Ref<UILabel>>& names,
                       const std::vector<engine::Ref<UILabel>>& values, UIGrid* grid, UIScrollView* scrollView);
    void CheckThisRedPoint();
    // The ride result posts the same event as an activation, through
    // Pad_MountData::PostActiveMountRes, so code that reacts to it can't assume that a mount has
    // just become owned.
    void ActiveMountRes();
    void UpStarMountRes();
    void WashMountRes();
    void MountActiveTransfromRes();
    void RefreshSkill();
    void OnClickActive();
    void OnClickOpenUpStar();
    void OnClickOpenWash();
    void OnClickWearMount();
    void OnClickOpenTransfrom();
    void OnClickOpenSkill();
    void OnClickClose();
    void CloseOther();
    void OnDragObject(engine::Ref<engine::GameObject> go, engine::Vector2 deltaPos);
    bool OnBeforeProcessEvent(CorvEventFrame::MsgBase& msg);

    int32_t SelectMoundId() const {
        CORV_HOTFIX_HOOK(int32_t, "__Pad_Mount__get_SelectMoundId_Int32__Delegate", this);
        return _selectMountId;
    }
    // Gives a reference to the member, not a copy: after the next change of _lastMountInfo it
    // shows the new record. Copy the pointer to keep hold of the present one. It is null until a
    // record is stored.
    const std::shared_ptr<MountInfo>& LastMountInfo() const {
        CORV_HOTFIX_HOOK(const std::shared_ptr<MountInfo>&, "__Pad_Mount__LastMountInfo_MountInfo__Delegate", this);
        return _lastMountInfo;
    }
    // The common UI click sound.
    static void PlayClick();

    // Set by the template.
    engine::Ref<engine::GameObject> SlotTemplate;
    engine::Ref<UITexture> MountTexture;
    engine::Ref<GuiModelBag> ModelBag;
    engine::Ref<MonsterModelSceneManager> SceneManager;
    engine::Ref<UILabel> TogLab;
    engine::Ref<UIButton> CloseBtn;
    engine::Ref<UILabel> LeftHelpTip;
    engine::Ref<UILabel> AllTitleLab;
    engine::Ref<UILabel> ComptLabel;
    engine::Ref<UILabel> MountName;
    engine::Ref<UIGrid> AttGrid;
    engine::Ref<engine::GameObject> CostObj;
    engine::Ref<engine::GameObject> CostItemObj;
    engine::Ref<engine::GameObject> CostGold;
    engine::Ref<UIGrid> CostItemGrid;
    std::vector<engine::Ref<GuiBagItem>> CostItems;
    std::vector<engine::Ref<UILabel>> CostItemCount;
    std::vector<engine::Ref<UILabel>> CostItemName;
    engine::Ref<UIButton> ActiveMountBtn;
    engine::Ref<UIButton> MountWearBtn;
    engine::Ref<UILabel> MountWearLab;
    engine::Ref<engine::GameObject> FourGameobj;
    engine::Ref<UIButton> UpStarBtn;
    engine::Ref<UIButton> WashBtn;
    engine::Ref<UIButton> MountSkillBtn;
    engine::Ref<UIButton> TransfromBtn;
    engine::Ref<UILabel> UpStarBtnLab;
    engine::Ref<UILabel> WashBtnLab;
    engine::Ref<UILabel> MountSkillBtnLab;
    engine::Ref<UILabel> TransfromBtnLab;
    std::vector<engine::Ref<engine::GameObject>> SecondReds;
    engine::Ref<UIButton> Transfrom2Btn;
    engine::Ref<UILabel> Transfrom2BtnLab;
    engine::Ref<UIGrid> MountTransfromGird;
    engine::Ref<UIScrollView> MountScrollView;
    engine::Ref<engine::GameObject> SecondPanelObj;
    // The four pages, held by their common base until each page binds its own class.
    engine::Ref<PageBase> MountskillPage;
    engine::Ref<PageBase> MountUpStarPage;
    engine::Ref<PageBase> MountWashPage;
    engine::Ref<PageBase> MountTransPage;

    // A position in a list, while _selectMountId is a mount id; one can't stand in for the other.
    int32_t SelectIndex = 0;
    int32_t animatorspeed = 1;

private:
    void ShowActiveCost(const MountInfo& info);
    void SetPageReds(const MountInfo& info);
    void RefillAndSelect();
    // Takes the common base, so one method serves the four pages alike.
    void OpenPage(const engine::Ref<PageBase>& page);
    void OnModelReady(engine::Ref<engine::GameObject> go);
    std::shared_ptr<MountInfo> EntryAt(int32_t index) const;

    // These four lists have the types of the row, icon, name and value parameters of SetAtt.
    std::vector<engine::Ref<engine::GameObject>> _attRows;
    std::vector<engine::Ref<UISprite>> _attIcon;
    std::vector<engine::Ref<UILabel>> _attName;
    std::vector<engine::Ref<UILabel>> _attValue;
    std::vector<engine::Ref<MountBoxInfo>> _boxInfos;
    int32_t _selectMountId = 0;
    int32_t _laseModelId = 0;
    engine::Ref<UIDragRotation> _dragRotate;
    bool _firstGenerate = true;
    // Shared ownership keeps this record alive even after the data object has replaced its own
    // pointer to it.
    std::shared_ptr<MountInfo> _lastMountInfo;
};
