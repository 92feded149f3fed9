/*
 * Presents one transfer level: career names, a preview model, the suit and skills it opens, the
 * attribute bonus, and a button that follows the player's progress. ShowPage runs the one-time
 * setup, then InitShow, which stores the level's row in NowTransferData for the Show methods, then
 * RefreshBtnAndTask. CheckTransfer decides how the button looks, and OnClickTransferBtn reads the
 * mission state again to decide what a tap does. Cells are pooled: they are created when a level
 * needs more and hidden when it needs fewer.
 */
#include "features/transfer/NormalTransfer.h"

#include <string>
#include <string_view>

#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "common/UtilityTools.h"
#include "config/ConfigStringDataBase.h"
#include "config/LoadConfigManager.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_game_task.h"
#include "config/tables/T_base_instance.h"
#include "config/tables/T_base_transfer_pro.h"
#include "config/tables/extras/TransferData.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/role/Pad_TransferData.h"
#include "features/role/RoleInfo.h"
#include "features/instance/CopyMapConst.h"
#include "features/role/RoleLinks.h"
#include "features/task/MissionData.h"
#include "features/task/PlayerTaskData.h"
#include "features/transfer/Pad_Transfer.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "net/CServicesPlayer.h"
#include "resources/downloads/SectionUpdateManager.h"
#include "ui/GUIManager.h"
#include "ui/GuiModelBag.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "uikit/UIButton.h"
#include "uikit/UIDragScrollView.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIScrollView.h"
#include "uikit/UISprite.h"
#include "world/effects/audio/AudioManager.h"
#include "world/entity/ModelEquipInfo.h"
#include "world/entity/PlayerManager.h"
#include "world/skills/NewSkillsData.h"
#include "world/skills/skillsInfo.h"

using engine::Field;
using engine::Method;

// The strings are the names the members are registered under. They are separate from the member
// pointers, so a renamed member keeps its old registered name until the string is changed too.
CORV_TYPE(NormalTransfer, TransferBase, Field("ShowModel", &NormalTransfer::ShowModel),
          Field("BagItemTemplate", &NormalTransfer::BagItemTemplate), Field("OpenSuitGrid", &NormalTransfer::OpenSuitGrid),
          Field("TempSkillItem", &NormalTransfer::TempSkillItem), Field("OpenSkillGrid", &NormalTransfer::OpenSkillGrid),
          Field("TempSkill", &NormalTransfer::TempSkill), Field("TaskInfo", &NormalTransfer::TaskInfo),
          Field("TransferBtn", &NormalTransfer::TransferBtn), Field("TransferBtnLabel", &NormalTransfer::TransferBtnLabel),
          Field("TransferOverShow", &NormalTransfer::TransferOverShow), Field("OpenSuit", &NormalTransfer::OpenSuit),
          Field("OpenSkill", &NormalTransfer::OpenSkill), Field("OpenSystem", &NormalTransfer::OpenSystem),
          Field("AddProperty", &NormalTransfer::AddProperty), Field("OtherInfo", &NormalTransfer::OtherInfo),
          Field("SystemFunc", &NormalTransfer::SystemFunc), Field("TransferOverTip", &NormalTransfer::TransferOverTip),
          Field("BeforeCareerName", &NormalTransfer::BeforeCareerName),
          Field("NowCareerName", &NormalTransfer::NowCareerName), Field("Name1", &NormalTransfer::Name1),
          Field("Value1", &NormalTransfer::Value1), Field("Name2", &NormalTransfer::Name2),
          Field("Value2", &NormalTransfer::Value2), Method("OnClickTransferBtn", &NormalTransfer::OnClickTransferBtn));

namespace {

// The goal type of a task that sends the role into a single-player instance.
constexpr int32_t kInstanceTaskFunType = 20;
constexpr float kModelScale = 250.0f;
constexpr float kItemCellScale = 0.8f;

std::string Text(std::string_view group, std::string_view key) { return common::GameTexts::Language(group, key); }

// These helpers accept unbound widgets, so the code below can set texts and visibility without
// testing each reference.
void SetText(const engine::Ref<UILabel>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}
void SetVisible(const engine::Ref<engine::GameObject>& go, bool show) {
    if (go) go->SetActive(show);
}
// For component references such as labels and buttons: this switches the component's whole game
// object, children included. A GameObject reference takes the plain overload above.
template <class W>
void SetVisible(const engine::Ref<W>& w, bool show) {
    if (w) w->gameObject()->SetActive(show);
}

// Finds the row for a level in the player's current transfer career. The result is null when the
// career data, its levels or the row is missing, so callers test one pointer.
const T_base_transfer_pro* RowAt(int level) {
    const Pad_TransferData* data = Pad_TransferData::Get();
    const Pad_TransferData::Levels* levels = data ? data->NowTransferData() : nullptr;
    const T_base_transfer_pro* const* row = levels ? levels->Find(level) : nullptr;
    return row ? *row : nullptr;
}

// The split data stays owned by the config table; callers get a plain pointer, or null before the
// table exists.
const TransferData* Split() {
    const auto* table = LoadConfigManager::TransferProContainer;
    return table ? table->SplitData.get() : nullptr;
}

void LogBadTarget() { engine::LogError("Shit! 读取的任务--单人引导副本要求杀怪的配置不对"); }

}  // namespace

void NormalTransfer::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__NormalTransfer__InitLanguage_Void__Delegate", this);
    // Headings that do not depend on the level are set here. Texts shown with the level's content
    // are set in InitShow.
    TransferBase::InitLanguage();
    SetText(OpenSuit, Text("padTransfer", "OpenSuit"));
    SetText(OpenSkill, Text("padTransfer", "OpenSkill"));
    SetText(OpenSystem, Text("padTransfer", "OpenSystem"));
    SetText(AddProperty, Text("padTransfer", "AddProperty"));
    SetText(TransferOverTip, Text("padTransfer", "TransferOverTips"));
}

void NormalTransfer::ShowPage(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__NormalTransfer__ShowPage_Boolean_Void__Delegate", this, isShow);
    TransferBase::ShowPage(isShow);
    if (!isShow) return;
    InitPage();
    InitShow();
    // Runs even when InitShow stopped early, because CheckTransfer looks for the row itself if it
    // is still missing.
    RefreshBtnAndTask();
}

void NormalTransfer::InitPage() {
    CORV_HOTFIX_HOOK(void, "__NormalTransfer__InitPage_Void__Delegate", this);
    // The base's setup happens on the first show; later shows go straight on to refreshing the
    // content.
    if (first) TransferBase::InitPage();
    first = false;
}

void NormalTransfer::InitShow() {
    CORV_HOTFIX_HOOK(void, "__NormalTransfer__InitShow_Void__Delegate", this);
    // Has to be set before ShowAddPro runs, which compares against this level. For TransferLevel 1
    // it is 0, meaning there is no earlier transfer.
    BeforeTransferLevel = TransferLevel - 1;
    // Assigned even when the lookup fails, so a row from an earlier show does not linger.
    NowTransferData = RowAt(TransferLevel);
    const RoleInfo* role = PlayerManager::characterInfo;
    if (!NowTransferData || !role) return;
    // The first transfer starts from the base career. Later ones start from the transfer career
    // one level down: at TransferLevel 3 the names are those of levels 2 and 3.
    SetText(BeforeCareerName, TransferLevel == 1 ? ExtensionMethods::GetCareer(role->CAREER)
                                                 : ExtensionMethods::GetZzCareer(role->ZzCAREER, TransferLevel - 1));
    SetText(NowCareerName, ExtensionMethods::GetZzCareer(role->ZzCAREER, TransferLevel));
    ShowCharModel();
    ShowOpenSuit();
    ShowOpenSkillItem();
    ShowAddPro();
    // The "{0}" is part of the lookup key itself. Format is applied to the text that comes back,
    // with the level as its argument.
    SetText(SystemFunc, common::StringFormat::Format(Text("padTransfer", "OpenSystem_{0}"), TransferLevel));
    SetText(OtherInfo, Text("padTransfer", "OtherInfo"));
}

void NormalTransfer::RefreshBtnAndTask() {
    CORV_HOTFIX_HOOK(void, "__NormalTransfer__RefreshBtnAndTask_Void__Delegate", this);
    CheckTransfer();
    if (Pad_Transfer* owner = Owner.get()) {
        // The backgrounds are shared with MediumTransfer, which shows the other one, so both are
        // set each time.
        SetVisible(owner->normalTransferBg, true);
        SetVisible(owner->mediumTransferBg, false);
    }
}

void NormalTransfer::ShowCharModel() {
    CORV_HOTFIX_HOOK(void, "__NormalTransfer__ShowCharModel_Void__Delegate", this);
    const RoleInfo* role = PlayerManager::characterInfo;
    if (!NowTransferData || !role || !ShowModel) return;
    // MODEL_ID holds one part per sex, split by ';', and each part lists styles split by ','. With
    // "101,201,301;102,202,302" and sex 1 the styles are 102, 202 and 302, for cloth, right weapon
    // and ToufaStyle in that order.
    const std::vector<std::string> bySex = config::SplitKeep(NowTransferData->MODEL_ID, ';');
    if (bySex.size() < 2) return;
    // The sex is used as an index below, so a value past the last part has to stop here. With two
    // parts, sex 2 is logged and no model is spawned.
    if (role->sex >= bySex.size()) {
        engine::LogWarningF("NormalTransfer: MODEL_ID of transfer row {} has no part for sex {}",
                            NowTransferData->TRANSFER_ID, role->sex);
        return;
    }
    const std::vector<std::string> styles = config::SplitKeep(bySex[role->sex], ',');
    // A part of fewer than three numbers leaves the missing styles at 0.
    auto style = [&styles](size_t i) { return i < styles.size() ? ExtensionMethods::ToInt(styles[i]) : 0; };
    ModelEquipInfo info;
    info.Job = role->CAREER;
    info.Sex = int32_t(role->sex);
    info.ClothStyle = style(0);
    info.RightWeaponStyle = style(1);
    info.ToufaStyle = style(2);
    ShowModel->SpawnGuiCharModel(info, kModelScale, {}, 0, 0);
}

// Shows a group of ids as item cells, reusing the cells made earlier. With 3 cells and 5 ids, two
// more are created, named "3" and "4"; a later group of 2 ids hides all five and shows the first
// two again. skillLook restyles the cells for skills.
void NormalTransfer::FillItemCells(engine::Ref<GuiBagItem> templ, engine::Ref<UIGrid> grid,
                                   std::vector<engine::Ref<GuiBagItem>>& cells, const ConfigStringDataBase* group,
                                   bool skillLook) {
    CORV_HOTFIX_HOOK(
        void, "__NormalTransfer__FillItemCells_GuiBagItem_Object_List_ConfigStringDataBase_Boolean_Void__Delegate",
        this, templ, grid, cells, group, skillLook);
    if (!group || !grid || !templ) return;
    engine::Ref<UIScrollView> scroll = grid->gameObject()->GetComponentInParent<UIScrollView>();
    while (cells.size() < group->data.size()) {
        engine::Ref<GuiBagItem> cell = engine::Instantiate(templ, grid->transform());
        // The fill loop below indexes cells by the group's size, so it must not run if the pool
        // could not be grown that far.
        if (!cell) return;
        cell->transform()->SetLocalScale(engine::Vector3(kItemCellScale, kItemCellScale, kItemCellScale));
        // A cell inside a scroll view needs a drag component pointing to that view, or dragging on
        // the cell would not scroll the list. One that came with the template is reused instead of
        // adding a second.
        if (scroll) {
            engine::Ref<UIDragScrollView> drag = cell->gameObject()->GetComponent<UIDragScrollView>();
            if (!drag) drag = cell->gameObject()->AddComponent<UIDragScrollView>();
            drag->scrollView = scroll;
        }
        // Named before it is added, so the name equals the cell's index in the list.
        cell->gameObject()->SetName(std::to_string(cells.size()));
        cells.push_back(cell);
    }
    // Hide the whole pool first, so cells beyond the new group's size do not keep showing old
    // items.
    for (const engine::Ref<GuiBagItem>& cell : cells) SetVisible(cell, false);
    for (size_t i = 0; i < group->data.size(); ++i) {
        const engine::Ref<GuiBagItem>& cell = cells[i];
        if (!cell) continue;
        cell->SetValue(GuiBagItem::Value(group->data[i]), false);
        // Applied after SetValue, so the skill frame and the hidden quality and count have the
        // last word over what the item set.
        if (skillLook) {
            if (cell->BgSprite) {
                cell->BgSprite->SetSpriteName("技能框");
                cell->BgSprite->MakePixelPerfect();
            }
            SetVisible(cell->QualSprite, false);
            SetVisible(cell->CountLabel, false);
        }
        SetVisible(cell, true);
    }
    // Laid out once visibility is settled; the scroll position is reset after that, so it works on
    // the new layout.
    grid->Reposition();
    if (scroll) scroll->ResetPosition();
}

void NormalTransfer::ShowOpenSuit() {
    CORV_HOTFIX_HOOK(void, "__NormalTransfer__ShowOpenSuit_Void__Delegate", this);
    const TransferData* split = Split();
    const RoleInfo* role = PlayerManager::characterInfo;
    if (!NowTransferData || !split || !role) return;
    // Suits are looked up by transfer id and sex, while the skills below need the transfer id
    // alone.
    FillItemCells(BagItemTemplate, OpenSuitGrid, OpenSuitList,
                  split->GetSplitSuitData(NowTransferData->TRANSFER_ID, int32_t(role->sex)), false);
}

void NormalTransfer::ShowOpenSkillItem() {
    CORV_HOTFIX_HOOK(void, "__NormalTransfer__ShowOpenSkillItem_Void__Delegate", this);
    const TransferData* split = Split();
    if (!NowTransferData || !split) return;
    // Uses its own template, grid and pool, so skill cells and suit cells do not mix.
    FillItemCells(TempSkillItem, OpenSkillGrid, OpenSkillItemList, split->GetSplitSkillData(NowTransferData->TRANSFER_ID),
                  true);
}

// Works out what the current transfer adds over the previous one, per attribute. With now =
// {1:100, 2:50} and pre = {1:60, 3:20} the result is {1:40, 2:50}: attribute 3 is left out because
// it is not in now. The returned reference is to CacheProInfo, which the next call clears, so use
// it before calling again.
const common::OrderedMap<int, int>& NormalTransfer::GetRealProInfo(const std::vector<ConfigStringDataBase>* pre,
                                                                   const std::vector<ConfigStringDataBase>* now) {
    using Result = const common::OrderedMap<int, int>&;
    CORV_HOTFIX_HOOK(Result, "__NormalTransfer__GetRealProInfo_List_List_Dictionary__Delegate", this, pre, now);
    CacheProInfo.Clear();
    if (now)
        for (const ConfigStringDataBase& pair : *now) {
            // A pair needs an attribute id and a value; shorter entries are skipped, which keeps
            // the reads below in range.
            if (pair.data.size() < 2) continue;
            // An attribute listed more than once is summed.
            CacheProInfo.GetOrAdd(pair.data[0]) += pair.data[1];
        }
    if (pre)
        for (const ConfigStringDataBase& pair : *pre) {
            if (pair.data.size() < 2) continue;
            // Find does not add entries, so attributes found only in pre cannot enter the result.
            // Equal values leave an entry of 0 rather than removing it.
            if (int* v = CacheProInfo.Find(pair.data[0])) *v -= pair.data[1];
        }
    return CacheProInfo;
}

void NormalTransfer::ShowAddPro() {
    CORV_HOTFIX_HOOK(void, "__NormalTransfer__ShowAddPro_Void__Delegate", this);
    // Cleared before the checks, so an early return leaves empty columns instead of the texts of
    // another level.
    for (const engine::Ref<UILabel>* l : {&Name1, &Name2, &Value1, &Value2}) SetText(*l, "");
    const TransferData* split = Split();
    if (!NowTransferData || !split) return;
    // Transfer 1 lists its own pairs; later ones the bonus over the previous transfer.
    const T_base_transfer_pro* prev = BeforeTransferLevel == 0 ? nullptr : RowAt(BeforeTransferLevel);
    // With no previous row, pre is null and nothing is subtracted, so the full values are listed.
    const common::OrderedMap<int, int>& pairs =
        GetRealProInfo(prev ? split->GetProSplitData(prev->TRANSFER_ID) : nullptr,
                       split->GetProSplitData(NowTransferData->TRANSFER_ID));
    std::string names[2], values[2];
    const std::string colour = UtilityTools::GetColorByCode("a9");
    size_t i = 0;
    for (const auto& [att, value] : pairs) {
        // Pairs alternate between the two columns: of three, the first and third go left and the
        // second goes right. Names and values gain a line together, which keeps their rows level.
        const size_t col = i++ % 2;
        names[col] += UIUtility::GetAttName(att) + "\n";
        // The "[-]" ends the colour opened at the start of the line, so it does not run into the
        // next one.
        values[col] += colour + "+" + std::to_string(value) + "[-]\n";
    }
    SetText(Name1, names[0]);
    SetText(Value1, values[0]);
    SetText(Name2, names[1]);
    SetText(Value2, values[1]);
}

// Finds the instance a task points to. TARGET_INFO must have exactly three comma-separated parts,
// the first being the instance's key: "3001,5,2" looks up "3001", while "3001,5" is logged as
// malformed. The task must not be null.
const T_base_instance* NormalTransfer::TaskInstance(const T_base_game_task* task, bool* malformed) {
    CORV_HOTFIX_HOOK(const T_base_instance*, "__NormalTransfer__TaskInstance_Object_Boolean_Object__Delegate", nullptr,
                     task, malformed);
    const std::vector<std::string> parts = config::SplitKeep(task->TARGET_INFO, ',');
    if (parts.size() != 3) {
        LogBadTarget();
        // Tells bad config apart from an instance that merely has no row, since both return null.
        // The flag is only ever set to true, so the caller starts it at false.
        if (malformed) *malformed = true;
        return nullptr;
    }
    const auto* table = LoadConfigManager::InstanceContainer;
    return table ? table->dict.Get(parts[0]) : nullptr;
}

// Puts the button, the done mark and the task line into one of several states, tested in order:
// role level too low, transfer done, transfer allowed, task still open. The first that applies
// returns, so the order decides which one is shown.
void NormalTransfer::CheckTransfer() {
    CORV_HOTFIX_HOOK(void, "__NormalTransfer__CheckTransfer_Void__Delegate", this);
    if (!NowTransferData) NowTransferData = RowAt(TransferLevel);
    if (!NowTransferData) return;
    // Start from the plain state, a visible button and nothing else, so the branches below change
    // just what differs and nothing is left over from the last call.
    SetVisible(TransferBtn, true);
    SetVisible(TransferOverShow, false);
    SetVisible(TaskInfo, false);
    const RoleInfo* role = PlayerManager::characterInfo;
    const int32_t playerLevel = NowTransferData->PLAYER_LEVEL;
    // A negative PLAYER_LEVEL means no limit. With 80, a role at level 79 sees the limit text and
    // no button, and one at 80 passes. The role's level is widened to 64 bits so the comparison is
    // a signed one.
    if (playerLevel >= 0 && role && int64_t(role->level) < playerLevel) {
        SetVisible(TaskInfo, true);
        SetText(TaskInfo, common::StringFormat::Format(Text("padTransfer", "TransferLimit"), playerLevel));
        SetVisible(TransferBtn, false);
        return;
    }
    if (role && role->ZzLevel >= TransferLevel) {
        SetText(TransferBtnLabel, Text("padTransfer", "TransferOver"));
        SetVisible(TransferBtn, false);
        SetVisible(TransferOverShow, true);
        return;
    }
    MissionData& missions = MissionData::Instance();
    // Nothing is left to do before the transfer, so the task line stays hidden.
    if (missions.IsCanTransfer) {
        SetText(TransferBtnLabel, Text("common", "Transfer"));
        return;
    }
    // Set before the lookups, so the button keeps this caption if the task or its row is missing.
    SetText(TransferBtnLabel, Text("padTransfer", "DoTransferTask"));
    const PlayerTaskData* task = missions.GetTransferTask();
    if (!task) {
        // Logs id 0 when there is no role.
        engine::LogError(common::StringFormat::Format("无法获取转职任务！ -> playerId {0}", role ? role->cid : 0u));
        return;
    }
    const T_base_game_task* row = MissionData::GameTaskRow(task->TaskID);
    if (!row) return;
    std::string track = MissionData::GetBaseTaskFunDesc(row, task);
    for (char& c : track)
        if (c == '\n') c = '\0';
    SetVisible(TaskInfo, true);
    SetText(TaskInfo, std::move(track));
    // Other kinds of task keep the general caption; only tasks that lead into an instance may get
    // the trial caption below.
    if (row->FUN_TYPE != kInstanceTaskFunType) return;
    // Called without the flag: here a malformed target just leaves the caption as it is.
    const T_base_instance* instance = TaskInstance(row);
    if (instance && instance->TYPE == CopyMapConst::ExperienceCopyMapType)
        SetText(TransferBtnLabel, Text("padTransfer", "acceptCheck"));
}

void NormalTransfer::OnTransferLevelMsgReturn() {
    CORV_HOTFIX_HOOK(void, "__NormalTransfer__OnTransferLevelMsgReturn_Void__Delegate", this);
    // Shows the done mark as soon as the reply arrives; the button and its caption are
    // CheckTransfer's part.
    SetVisible(TransferOverShow, true);
}

// Acts on the state at the moment of the tap, not on the caption. A finished transfer shows a tip,
// an allowed one sends the request, and otherwise the tap follows the transfer task, either into
// its instance or through the link in its description. The early returns leave the panel open.
void NormalTransfer::OnClickTransferBtn() {
    CORV_HOTFIX_HOOK(void, "__NormalTransfer__OnClickTransferBtn_Void__Delegate", this);
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayUIJMTY1();
    const RoleInfo* role = PlayerManager::characterInfo;
    if (role && role->ZzLevel >= TransferLevel) {
        if (UIToolTipManager* tips = UIToolTipManager::Instance())
            tips->ShowPopTipMessage(Text("padTransfer", "TransferOver"), UIToolTipManager::SYSMSG_TYPE_MIDMSG,
                                    UIToolTipManager::TYPE_NONE, 0);
        return;
    }
    MissionData& missions = MissionData::Instance();
    if (missions.IsCanTransfer) {
        CServicesPlayer::SendTransferLevel();
        return;
    }
    const PlayerTaskData* task = missions.GetTransferTask();
    const T_base_game_task* row = task ? MissionData::GameTaskRow(task->TaskID) : nullptr;
    // Covers both a missing task and a task without a row.
    if (!row) return;
    if (row->FUN_TYPE == kInstanceTaskFunType) {
        // A malformed target is logged and leaves the panel as it is.
        bool malformed = false;
        const T_base_instance* instance = TaskInstance(row, &malformed);
        if (malformed) return;
        if (instance && instance->TYPE == CopyMapConst::ExperienceCopyMapType) {
            // The instance's map must be on the device; the panel stays open otherwise.
            if (!SectionUpdateManager::isContainsMapRes(instance->MAP_ID)) return;
            // The button waits for the answer (the project's own guard, as on the copy map).
            const engine::Ref<engine::GameObject> button = TransferBtn ? TransferBtn->gameObject() : nullptr;
            // The panel closes only if the entry request was accepted; otherwise it stays open so
            // the player can tap again.
            if (!RoleLinks::SendEnterInstanceWaited(enterWait, button, instance->INSTANCE_ID, 0)) return;
        }
    } else {
        // A task outside an instance is followed through the link embedded in its description.
        // Without a link, or without a link handler, nothing is opened.
        const std::string link = TaskLink(MissionData::GetBaseTaskFunDesc(row, task));
        if (!link.empty() && PadHost::Linkfun) PadHost::Linkfun(link, {}, PadConst::OpenUiType::OPENTYPE_DEFAULT);
    }
    // Reached once the task has been followed, so the panel does not cover where the player is
    // sent.
    if (Pad_Transfer* owner = Owner.get()) owner->ShowPad(false);
}

// Cuts the target out of the first url tag: "Find [url=npc_12]the guard[/url]" gives "npc_12".
// Text without a tag gives an empty string.
std::string NormalTransfer::TaskLink(const std::string& track) {
    CORV_HOTFIX_HOOK(std::string, "__NormalTransfer__TaskLink_String_String__Delegate", nullptr, track);
    const size_t at = track.find("url=");
    if (at == std::string::npos) return {};
    // 4 is the length of "url=".
    const std::string rest = track.substr(at + 4);
    // If no ']' follows, find returns npos and substr keeps the whole rest.
    return rest.substr(0, rest.find(']'));
}

void NormalTransfer::OnClickSkillBtn(engine::Ref<engine::GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__NormalTransfer__OnClickSkillBtn_GameObject_Void__Delegate", this, go);
    if (!go) return;
    const int index = ExtensionMethods::ToInt(go->name());
    // The index comes from an object name, so it is checked against the list before use. The
    // signed test comes first, because a negative value cast to size_t would turn into a huge one.
    if (index < 0 || size_t(index) >= OpenSkillList.size()) return;
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowSkillInfoTips(true, OpenSkillList[size_t(index)].SkillID, {}, engine::Vector3(0, 0, 0));
}

// Fills a grid with skill icons in the same pooled way as FillItemCells, but counts the grid's
// children as the pool. The child at position i and OpenSkillList[i] describe the same icon, so
// children must not be added, removed or reordered elsewhere.
void NormalTransfer::ShowOpenSkill(engine::Ref<engine::GameObject> templ, const ConfigStringDataBase* group,
                                   engine::Ref<UIGrid> grid) {
    CORV_HOTFIX_HOOK(void, "__NormalTransfer__ShowOpenSkill_GameObject_ConfigStringDataBase_UIGrid_Void__Delegate", this,
                     templ, group, grid);
    if (!group || !grid || !templ) return;
    engine::Ref<engine::Transform> parent = grid->transform();
    engine::Ref<UIScrollView> scroll = grid->gameObject()->GetComponentInParent<UIScrollView>();
    while (size_t(parent->childCount()) < group->data.size()) {
        engine::Ref<engine::GameObject> icon = engine::Instantiate(templ, parent);
        if (!icon) return;
        OpenSkillInfo info;
        // The template's "SkillIcon" child may be absent; info.Skill then stays empty and the
        // picture is skipped below.
        if (engine::Ref<engine::Transform> t = icon->transform()->Find("SkillIcon"))
            info.Skill = t->gameObject()->GetComponent<UISprite>();
        if (scroll) {
            engine::Ref<UIDragScrollView> drag = icon->GetComponent<UIDragScrollView>();
            if (!drag) drag = icon->AddComponent<UIDragScrollView>();
            drag->scrollView = scroll;
        }
        // Named before the entry is added, so the first icon is "0", the index OnClickSkillBtn
        // reads back.
        icon->SetName(std::to_string(OpenSkillList.size()));
        // A tap on the icon shows its skill's tip; the icon's name is its position.
        UIEventListener::Get(icon)->onClick = [self = engine::Ref<NormalTransfer>(this)](engine::Ref<engine::GameObject> g) {
            // The page is fetched from the reference at tap time, and the tap is ignored if there
            // is none.
            if (NormalTransfer* page = self.get()) page->OnClickSkillBtn(g);
        };
        OpenSkillList.push_back(info);
    }
    // Icons beyond the new group's size stay hidden after this.
    for (int c = 0; c < parent->childCount(); ++c) parent->GetChild(c)->gameObject()->SetActive(false);
    NewSkillsData* skills = NewSkillsData::Instance();
    GUIManager* ui = GUIManager::Instance();
    // Bounded by both sizes, since each step reads the group and the list at the same index.
    for (size_t i = 0; i < group->data.size() && i < OpenSkillList.size(); ++i) {
        OpenSkillInfo& info = OpenSkillList[i];
        if (const skillsInfo* skill = skills ? skills->GetSkill(group->data[i]) : nullptr) {
            // SkillID is what the tip shows on a tap, whereas the picture goes by the base skill:
            // BaseSkillId 1203 uses the sprite "sk_1203".
            info.SkillID = group->data[i];
            info.BaseSkillID = skill->BaseSkillId;
            if (info.Skill) {
                // The atlas is set before the name, because the sprite name is looked up in the
                // sprite's atlas.
                if (ui) info.Skill->SetAtlas(ui->GetPreloadedAtlas("AllIcon_Atlas2"));
                info.Skill->SetSpriteName(common::StringFormat::Format("sk_{0}", skill->BaseSkillId));
            }
        }
        parent->GetChild(int(i))->gameObject()->SetActive(true);
    }
    // Placed after the icons are switched on, so the layout matches what is shown.
    grid->Reposition();
    if (scroll) scroll->ResetPosition();
}
