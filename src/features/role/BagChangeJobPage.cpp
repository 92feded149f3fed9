/*
 * Shows a role's present transfer level beside the next one, with the gains, rewards and level
 * condition of the step between them. Each OnEnable rebuilds the view through ShowChangJobInfo,
 * which hides the optional parts, scans the transfer table for the two rows and passes them to
 * ShowNextPro, ShowCanGetItem and ShowCondition. Nothing is cached between refreshes except what
 * the widgets themselves display. MissionData's IsCanTransfer decides both the button's caption
 * and what a click does.
 */
#include "features/role/BagChangeJobPage.h"

#include <string>

#include "common/DebugTrace.h"
#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "config/LoadConfigManager.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_transfer_pro.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/role/RoleInfo.h"
#include "features/task/MissionData.h"
#include "features/task/PlayerTaskData.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "net/CServicesPlayer.h"
#include "ui/PadHost.h"
#include "ui/UIUtility.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "world/effects/audio/AudioManager.h"
#include "world/entity/PlayerManager.h"

using engine::Field;

CORV_TYPE(BagChangeJobPage, PageBase, Field("title", &BagChangeJobPage::title),
          Field("left_job_icon", &BagChangeJobPage::left_job_icon), Field("left_job_name", &BagChangeJobPage::left_job_name),
          Field("right_job_icon", &BagChangeJobPage::right_job_icon), Field("right_job_name", &BagChangeJobPage::right_job_name),
          Field("attr_title", &BagChangeJobPage::attr_title), Field("attParent", &BagChangeJobPage::attParent),
          Field("Atts", &BagChangeJobPage::Atts), Field("AttIcons", &BagChangeJobPage::AttIcons),
          Field("canget_title", &BagChangeJobPage::canget_title), Field("cangetParent", &BagChangeJobPage::cangetParent),
          Field("condtion_title", &BagChangeJobPage::condtion_title),
          Field("needlevel_title", &BagChangeJobPage::needlevel_title), Field("needlevel", &BagChangeJobPage::needlevel),
          Field("needtask_title", &BagChangeJobPage::needtask_title), Field("needtask", &BagChangeJobPage::needtask),
          Field("noend", &BagChangeJobPage::noend), Field("endobj", &BagChangeJobPage::endobj),
          Field("endChange", &BagChangeJobPage::endChange), Field("btn_changejob_text", &BagChangeJobPage::btn_changejob_text),
          Field("itemList", &BagChangeJobPage::itemList),
          engine::Method("OnClickChangeJob", &BagChangeJobPage::OnClickChangeJob));

namespace {

std::string Text(std::string_view group, std::string_view key) { return common::GameTexts::Language(group, key); }
// For a Ref to a GameObject this overload and the template below match equally well, and the
// non-template one wins. Widgets go to the template, which switches the object they sit on.
void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
template <class W>
void SetActive(const engine::Ref<W>& w, bool on) {
    if (w) w->gameObject()->SetActive(on);
}

// "id,value;id,value": the pairs in order; a piece without its value reads 0.
std::vector<std::pair<int32_t, int32_t>> ProPairs(const std::string& pro) {
    // "1,50;2,30" gives (1,50) and (2,30), and a lone "7" gives (7,0). Order and duplicates are
    // kept, because ShowNextPro pairs two such lists by index. Reading kv[0] relies on SplitKeep
    // returning at least one piece.
    std::vector<std::pair<int32_t, int32_t>> out;
    for (const std::string& piece : config::SplitKeep(pro, ';')) {
        const std::vector<std::string> kv = config::SplitKeep(piece, ',');
        out.emplace_back(ExtensionMethods::ToInt(kv[0]), kv.size() > 1 ? ExtensionMethods::ToInt(kv[1]) : 0);
    }
    return out;
}

}  // namespace

void BagChangeJobPage::Start() {
    CORV_HOTFIX_HOOK(void, "__BagChangeJobPage__Start_Void__Delegate", this);
    // These two captions do not depend on the role, so they are set once here and not in each
    // refresh.
    if (endChange) endChange->SetText(Text("transfer", "unOpen"));
    if (attr_title) attr_title->SetText(Text("transfer", "transferPro"));
}

void BagChangeJobPage::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__BagChangeJobPage__OnEnable_Void__Delegate", this);
    ShowChangJobInfo();
}

void BagChangeJobPage::CheckCanChangeJob() {
    CORV_HOTFIX_HOOK(void, "__BagChangeJobPage__CheckCanChangeJob_Void__Delegate", this);
    // The caption is a snapshot of the flag, while OnClickChangeJob reads it again. If the flag
    // changes with the page open, call this again to keep the two in step.
    if (btn_changejob_text)
        btn_changejob_text->SetText(Text("transfer", MissionData::Instance().IsCanTransfer ? "transferButton" : "goTransfer"));
}

void BagChangeJobPage::ShowChangJobInfo() {
    CORV_HOTFIX_HOOK(void, "__BagChangeJobPage__ShowChangJobInfo_Void__Delegate", this);
    // Comes before the early returns below, so the button has its caption even without a role or
    // table.
    CheckCanChangeJob();
    // Everything that depends on a next row is hidden first and shown again when one is found. A
    // role with no next level, or an early return, therefore leaves no details of a former state
    // on screen. The left icon and name are not hidden and keep their last content until a
    // matching row replaces it.
    SetActive(cangetParent, false);
    SetActive(noend, false);
    SetActive(endobj, false);
    SetActive(attParent, false);
    SetActive(right_job_icon, false);
    SetActive(right_job_name, false);
    const RoleInfo* role = PlayerManager::characterInfo;
    if (!role) return;
    if (title) title->SetText(DebugTrace::Printf(Text("transfer", "title"), std::to_string(role->ZzLevel)));
    const T_base_transfer_proContainer* table = LoadConfigManager::TransferProContainer;
    if (!table) return;
    const T_base_transfer_pro* current = nullptr;
    for (const T_base_transfer_pro& r : table->list) {
        // Both the base career and the transfer career must match. For a role at transfer level 2,
        // the row with LEVEL 2 then fills the left side and the one with LEVEL 3 the right.
        if (r.CAREER != role->CAREER || r.TRANSFER_CARR != role->ZzCAREER) continue;
        if (r.LEVEL == role->ZzLevel) {
            if (left_job_icon) left_job_icon->SetSpriteName(r.ICON);
            if (left_job_name) left_job_name->SetText(r.NAME);
            // Points into the table's own list, which stays put during the scan, so no copy is
            // needed.
            current = &r;
        } else if (r.LEVEL == role->ZzLevel + 1) {
            SetActive(right_job_icon, true);
            SetActive(right_job_name, true);
            SetActive(cangetParent, true);
            SetActive(attParent, true);
            if (right_job_icon) right_job_icon->SetSpriteName(r.ICON);
            if (right_job_name) right_job_name->SetText(r.NAME);
            // The details need both rows, so the table has to list a level before the one that
            // follows it. The right icon and name do not depend on this.
            if (current) {
                ShowNextPro(*current, r);
                ShowCanGetItem(r);
                ShowCondition(r);
            }
        }
    }
}

void BagChangeJobPage::ShowNextPro(const T_base_transfer_pro& now, const T_base_transfer_pro& next) {
    CORV_HOTFIX_HOOK(void, "__BagChangeJobPage__ShowNextPro_T_base_transfer_pro_T_base_transfer_pro_Void__Delegate", this,
                     &now, &next);
    // An empty list on either row leaves the lines as they were.
    if (now.PRO.empty() || next.PRO.empty()) return;
    const auto nowPro = ProPairs(now.PRO);
    const auto nextPro = ProPairs(next.PRO);
    // The lines stop at the shorter of the two lists and of the widgets (rows outside the
    // table's format are logged, not read past).
    size_t n = nowPro.size();
    // Starts from the present row's count and shrinks to whatever is shortest. With 4 present
    // entries, 3 next ones and 6 widgets of each kind, 3 lines are shown and a warning is logged.
    // A next list longer than the present one is cut to the present length with no warning.
    if (nextPro.size() < n || AttIcons.size() < n || Atts.size() < n) {
        engine::LogWarningF("transfer rows {} and {}: PRO lists of {} and {} entries for {} lines; {} shown", now.TRANSFER_ID,
                            next.TRANSFER_ID, nowPro.size(), nextPro.size(), std::min(AttIcons.size(), Atts.size()),
                            std::min({n, nextPro.size(), AttIcons.size(), Atts.size()}));
        n = std::min({n, nextPro.size(), AttIcons.size(), Atts.size()});
    }
    for (size_t i = 0; i < n; ++i) {
        // The id comes from the next row and the gain is next minus present at the same index. The
        // ids are not compared, so both PRO lists must name the same attributes in the same order:
        // "1,100;2,50" against "1,150;2,80" reads +50 and +30.
        const auto [id, value] = nextPro[i];
        if (engine::Ref<UISprite> icon = AttIcons[i]) {
            icon->gameObject()->SetActive(true);
            icon->SetSpriteName(UIUtility::GetAttIconName(id));
        }
        // One side is widened to 64 bits before subtracting, so two extreme 32-bit values cannot
        // overflow.
        if (engine::Ref<UILabel> att = Atts[i])
            att->SetText(Text("AttName", std::to_string(id)) + "+" + std::to_string(int64_t(value) - nowPro[i].second));
    }
    // Switches off the icons past the last line, which an earlier, longer list may have left on.
    for (size_t i = n; i < AttIcons.size(); ++i) SetActive(AttIcons[i], false);
}

void BagChangeJobPage::ShowCanGetItem(const T_base_transfer_pro& next) {
    CORV_HOTFIX_HOOK(void, "__BagChangeJobPage__ShowCanGetItem_T_base_transfer_pro_Void__Delegate", this, &next);
    // With no reward list the slots are not touched.
    if (next.PREVIEW_ICON.empty()) return;
    const std::vector<std::string> ids = config::SplitKeep(next.PREVIEW_ICON, ',');
    if (ids.size() > itemList.size())
        engine::LogWarningF("transfer row {}: {} reward items for {} slots; the rest are not shown", next.TRANSFER_ID,
                            ids.size(), itemList.size());
    // Walks the slots, not the ids, so that unused slots are hidden in the same pass: 2 ids and 5
    // slots show the first two and hide three. Ids beyond the last slot are reported above and
    // dropped.
    for (size_t k = 0; k < itemList.size(); ++k) {
        engine::Ref<GuiBagItem> slot = itemList[k];
        if (!slot) continue;
        const bool shown = k < ids.size();
        slot->gameObject()->SetActive(shown);
        if (shown) slot->SetValue(GuiBagItem::Value(ExtensionMethods::ToInt(ids[k])), false);
    }
}

void BagChangeJobPage::ShowCondition(const T_base_transfer_pro& next) {
    CORV_HOTFIX_HOOK(void, "__BagChangeJobPage__ShowCondition_T_base_transfer_pro_Void__Delegate", this, &next);
    // A next row with MAX_LEVEL 0 shows endobj in place of the level condition. ShowChangJobInfo
    // has already hidden both objects, so one of the two ends up visible.
    if (next.MAX_LEVEL == 0) {
        SetActive(endobj, true);
        return;
    }
    SetActive(noend, true);
    const RoleInfo* role = PlayerManager::characterInfo;
    const std::string word = Text("common", "level");
    // Display only; nothing is compared here. A role of level 35 facing a PLAYER_LEVEL of 50 reads
    // 35/50, with the level word after each number, and a missing role counts as 0.
    if (needlevel)
        needlevel->SetText(std::to_string(role ? role->level : 0) + word + "/" + std::to_string(next.PLAYER_LEVEL) + word);
}

void BagChangeJobPage::OnClickChangeJob() {
    CORV_HOTFIX_HOOK(void, "__BagChangeJobPage__OnClickChangeJob_Void__Delegate", this);
    MissionData& missions = MissionData::Instance();
    // When the transfer is allowed, the click just sends the request and leaves the page
    // unchanged. Otherwise it follows the transfer task through a link made of "AutoMis_" and the
    // task id, so task 1203 gives "AutoMis_1203". With no such task nothing is opened.
    if (missions.IsCanTransfer) {
        CServicesPlayer::SendTransferLevel();
    } else if (const PlayerTaskData* task = missions.GetTransferTask()) {
        if (PadHost::Linkfun) PadHost::Linkfun("AutoMis_" + std::to_string(task->TaskID), PadConst::OpenUiType::OPENTYPE_DEFAULT);
    }
    // Stands outside the branches, so the click sounds whichever way it went.
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayUIJMTY1();
}
