#pragma once
// The transfer panel's page of a transfer gated by a transfer task: careers before and after, the
// role model in the new outfit, the outfit and skill previews, the attribute bonus over the
// previous transfer, the systems it opens, and one button that transfers, follows the transfer
// task or enters the task's single-player instance.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/OrderedMap.h"
#include "engine/object/Ref.h"
#include "features/role/RoleLinks.h"
#include "features/transfer/TransferBase.h"

class GuiBagItem;
class GuiModelBag;
class UIButton;
class UIGrid;
class UILabel;
class UISprite;
struct ConfigStringDataBase;
struct T_base_transfer_pro;

class NormalTransfer : public TransferBase {
public:
    // A skill icon of ShowOpenSkill.
    struct OpenSkillInfo {
        int SkillID = 0;
        int BaseSkillID = 0;
        engine::Ref<UISprite> Skill;
    };

    // --- overrides, in slot order ---
    void InitLanguage() override;
    using TransferBase::ShowPage;
    void ShowPage(bool isShow) override;
    void InitPage() override;
    void CheckTransfer() override;
    void OnTransferLevelMsgReturn() override;

    void InitShow();
    void RefreshBtnAndTask();
    void ShowCharModel();
    void ShowOpenSuit();
    void ShowOpenSkillItem();
    void ShowAddPro();
    // Bound to the button in the template.
    void OnClickTransferBtn();
    // The skill tip of an icon of ShowOpenSkill, named by its position.
    void OnClickSkillBtn(engine::Ref<engine::GameObject> go);
    // An alternative skill display: one icon per id the role has learned.
    void ShowOpenSkill(engine::Ref<engine::GameObject> templ, const ConfigStringDataBase* group,
                       engine::Ref<UIGrid> grid);
    // The text link of a task's tracking text: what follows "url=" up to the first "]"; empty
    // without "url=".
    static std::string TaskLink(const std::string& track);
    // The bonus of now over pre, by attribute in now's order; attributes only in pre are left out.
    const common::OrderedMap<int, int>& GetRealProInfo(const std::vector<ConfigStringDataBase>* pre,
                                                       const std::vector<ConfigStringDataBase>* now);

    const T_base_transfer_pro* NowTransferData = nullptr;
    int BeforeTransferLevel = 0;
    bool first = true;
    engine::Ref<GuiModelBag> ShowModel;
    engine::Ref<GuiBagItem> BagItemTemplate;
    engine::Ref<UIGrid> OpenSuitGrid;
    std::vector<engine::Ref<GuiBagItem>> OpenSuitList;
    engine::Ref<GuiBagItem> TempSkillItem;
    engine::Ref<UIGrid> OpenSkillGrid;
    std::vector<engine::Ref<GuiBagItem>> OpenSkillItemList;
    engine::Ref<engine::GameObject> TempSkill;
    std::vector<OpenSkillInfo> OpenSkillList;
    engine::Ref<UILabel> TaskInfo;
    engine::Ref<UIButton> TransferBtn;
    // The transfer button's wait while the task instance's entry is unanswered.
    std::unique_ptr<InstanceEntryWait> enterWait;
    engine::Ref<UILabel> TransferBtnLabel;
    engine::Ref<engine::GameObject> TransferOverShow;
    engine::Ref<UILabel> OpenSuit;
    engine::Ref<UILabel> OpenSkill;
    engine::Ref<UILabel> OpenSystem;
    engine::Ref<UILabel> AddProperty;
    engine::Ref<UILabel> OtherInfo;
    engine::Ref<UILabel> SystemFunc;
    engine::Ref<UILabel> TransferOverTip;
    engine::Ref<UILabel> BeforeCareerName;
    engine::Ref<UILabel> NowCareerName;
    engine::Ref<UILabel> Name1;
    engine::Ref<UILabel> Value1;
    engine::Ref<UILabel> Name2;
    engine::Ref<UILabel> Value2;
    common::OrderedMap<int, int> CacheProInfo;

private:
    // The instance of a task of FUN_TYPE 20 (its TARGET_INFO part 0), null when the target is
    // malformed (logged, and *malformed set) or names no instance.
    static const struct T_base_instance* TaskInstance(const struct T_base_game_task* task, bool* malformed = nullptr);
    void FillItemCells(engine::Ref<GuiBagItem> templ, engine::Ref<UIGrid> grid, std::vector<engine::Ref<GuiBagItem>>& cells,
                       const ConfigStringDataBase* group, bool skillLook);
};
