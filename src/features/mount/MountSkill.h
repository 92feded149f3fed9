#pragma once
// The skill page of the mount panel: the slot side (open slots with their skill, locked slots
// opened for items), one row per mount skill, and the upgrade panel of the selected skill
// (effects, costs with the money in the first spare cost slot, checks and request).
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "ui/PageBase.h"

class BoxItem;
class MountSkillControl;
class Pad_Mount;
class PetSkillInfo;
class SkillBox;
class UITable;
class GuiBagItem;
class UIButton;
class UIGrid;
class UILabel;
class BaseItemInfo;
class PetSkillBox;
class PetSkillDescInfo;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class MountSkill : public PageBase {
public:
    static constexpr const char* kLockSprite = "技能锁";
    static constexpr const char* kLockAtlas = "Common_Atlas";
    static constexpr int32_t kOpenSlotRequest = 3;
    // Frames before the row table is laid out again after a refill and after ResetTable.
    static constexpr int kRefillLayoutFrames = 3;
    static constexpr int kResetLayoutFrames = 1;

    // "{level}{level text}".
    static std::string LevelText(int32_t level);

    void InitGameObject() override;
    void InitLanguage() override;
    void InitUiEvents() override;
    // Shown: the upgrade panel closed and the slots of the mount data's skills.
    void ShowPage(bool isShow) override;
    using PageBase::ShowPage;

    void SetInfo(const PetSkillInfo& info, bool reset);
    // Null or empty: no rows.
    void SetRight(const std::vector<std::shared_ptr<PetSkillDescInfo>>* detailInfos, bool reset);
    void ResetTable();
    // Folds every shown row but go.
    void CloseOtherTween(engine::Ref<engine::GameObject> go);
    // The rows and the open upgrade panel re-read what the bag and the money allow.
    void RefreshGoldAndItem();

    void ShowUpGradePanel(bool show);
    void SetUpGradeCostName(const std::vector<std::unique_ptr<BaseItemInfo>>* items, int32_t money);
    void OnClickUpGradeSkill();
    void OnClickCloseUpGradePanel();
    void OnClickClose();

    // Null: the first _defaultOpenCount slots locked, the rest hidden.
    void SetLeftSkillBox(const std::vector<std::shared_ptr<PetSkillBox>>* boxs);
    void OpenBox(engine::Ref<BoxItem> item);
    // A tap on a slot's background; the slot widget sits on its parent.
    void OpenBox2(engine::Ref<engine::GameObject> go);
    // As the rows' check, but the items are counted in the bag only and a lack reads "SkillNoItem".
    static bool CanUpSkill(const PetSkillDescInfo& info, bool needActive, std::string& errTip);

    // ---- set by the template ----
    engine::Ref<Pad_Mount> Father;
    engine::Ref<engine::Transform> LeftSkillTransfrom, RightListTransform;
    engine::Ref<UITable> Table;
    engine::Ref<engine::GameObject> SelectSp;
    engine::Ref<SkillBox> UpGradeSkillBox;
    engine::Ref<UIButton> CloseBtn, GeryBtn;
    engine::Ref<UILabel> LeftTogLab, SkillTitle;
    engine::Ref<engine::GameObject> UpGradeSkillPanel;
    engine::Ref<UILabel> UpGradeSkillTtile, UpGradeSkillName, UpGradeSkillLevel;
    engine::Ref<UILabel> UpGradeCurTip, UpGradeCurDesc, UpGradeNextTip, UpGradeNextDesc, UpGradeCostItem;
    std::vector<engine::Ref<UILabel>> UpGradeCostItemNames, UpGradeCostItemCounts;
    engine::Ref<UIGrid> UpGradeItemGrid;
    engine::Ref<UIButton> UpGradeSkilBtn, CloseUpGradeBtn, CloseUpGradeBtn2;
    int _defaultOpenCount = 0;

    // ---- page state ----
    std::shared_ptr<PetSkillDescInfo> SelectContral;
    bool CanUp = false;
    std::string ErrTip;
    std::vector<engine::Ref<GuiBagItem>> _upGradeItems;
    std::vector<engine::Ref<BoxItem>> _leftSkillObj;
    std::vector<engine::Ref<MountSkillControl>> _controls;
    bool _first = true;

private:
    static void SendOpen(const PetSkillBox& slot);
    void LayOutLater(int frames);
};
