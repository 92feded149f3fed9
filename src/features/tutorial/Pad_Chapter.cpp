/*
 * Shows one chapter at a time and lets the player page through chapters and claim a reward.
 * Enabling the panel or receiving a claim event runs getChapter, which picks a row; UpdateChapter
 * then fills the widgets from it and CheckBtn sets up the claim buttons. Paging enters at
 * UpdateChapter with a neighbouring row. loadedConfig is the shared state: it says which chapter
 * is on screen, which title pictures to unload and which task a claim names. Update only animates
 * the progress bar that UpdateChapter has set up.
 */
#include "features/tutorial/Pad_Chapter.h"

#include <string>

#include "common/CorvEventFrame/MsgIdRanges.h"
#include "common/CorvEventFrame/PostUi.h"
#include "common/ExtensionMethods.h"
#include "common/TimerHeap.h"
#include "common/GameTexts.h"
#include "common/UtilityTools.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_chapter_reward.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/anim/Animator.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/tutorial/Pad_ChapterData.h"
#include "hotfix/Hook.h"
#include "net/NetworkManager.h"
#include "protocol/proto/achievement.pb.h"
#include "resources/DynamicUIManager.h"
#include "ui/GuiModelBag.h"
#include "ui/PadDataManager.h"
#include "ui/PadHost.h"
#include "uikit/UIButton.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIProgressBar.h"
#include "uikit/UITexture.h"

using engine::Field;
using engine::Method;
using Tavik::Util::TimerHeap;

CORV_TYPE(Pad_Chapter, PadBase, Field("bossbg", &Pad_Chapter::bossbg), Field("title_index", &Pad_Chapter::title_index),
          Field("title_num", &Pad_Chapter::title_num), Field("title_name", &Pad_Chapter::title_name),
          Field("itemParent", &Pad_Chapter::itemParent), Field("desc", &Pad_Chapter::desc),
          Field("processbar", &Pad_Chapter::processbar), Field("processbar_text", &Pad_Chapter::processbar_text),
          Field("tempBagItem", &Pad_Chapter::tempBagItem), Field("awardInfo", &Pad_Chapter::awardInfo),
          Field("downtext", &Pad_Chapter::downtext), Field("btn_get_bg", &Pad_Chapter::btn_get_bg),
          Field("btn_get", &Pad_Chapter::btn_get), Field("got_bg", &Pad_Chapter::got_bg),
          Field("ModelParent", &Pad_Chapter::ModelParent), Method("OnClickLeft", &Pad_Chapter::OnClickLeft),
          Method("OnClickRight", &Pad_Chapter::OnClickRight), Method("OnClickClose", &Pad_Chapter::OnClickClose),
          Method("OnClickGet", &Pad_Chapter::OnClickGet));

namespace {

// Must equal Pad_ChapterData::kUpdataAward, which UpdateAward posts; with different values a claim
// answer would no longer refresh the panel.
constexpr int kUpdataAward = 40236;

std::string T(std::string_view group, const std::string& key) { return common::GameTexts::Language(group, key); }

Pad_ChapterData* Chapters() { return PadDataManager::Get<Pad_ChapterData>("Pad_ChapterData"); }

// Null while the reward table is not loaded, so callers check the pointer before they walk the
// rows.
const std::vector<T_base_chapter_reward>* Rows() {
    const T_base_chapter_rewardContainer* table = LoadConfigManager::ChapterRewardContainer;
    return table ? &table->list : nullptr;
}

// A chapter may have several rows, one per task; the row with schedule "100" carries its reward.
// The field is text, so this compares strings, not numbers.
bool IsRewardPoint(const T_base_chapter_reward& row) { return row.CHAPTER_SCHEDULE == "100"; }

void ClickSound() {
    if (PadHost::PlayUISound) PadHost::PlayUISound();
}

template <class W>
void ShowWidget(const engine::Ref<W>& w, bool show) {
    if (w) w->gameObject()->SetActive(show);
}

}  // namespace

// Pad_ChapterData::UpdateAward stores the new state before it posts the event, so getChapter
// already sees the claimed reward as taken and can move on to the next open one.
void Pad_Chapter::ProcessEvent(CorvEventFrame::MsgBase& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_Chapter__ProcessEvent_MsgBase_Void__Delegate", this, &msg);
    PadBase::ProcessEvent(msg);
    if (msg.msgId == kUpdataAward) getChapter();
}

void Pad_Chapter::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__Pad_Chapter__OnDisable_Void__Delegate", this);
    PadBase::OnDisable();
    ReleaseTitles();
}

void Pad_Chapter::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__Pad_Chapter__InitLanguage_Void__Delegate", this);
    PadBase::InitLanguage();
    if (awardInfo) awardInfo->SetText(T("chapter", "awardtitle"));
}

void Pad_Chapter::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Pad_Chapter__OnEnable_Void__Delegate", this);
    PadBase::OnEnable();
    if (const CorvEventFrame::MsgIdRange* r = CorvEventFrame::FindMsgIdRange("PadChapterEvents")) RegistMsgId(*r);
    getChapter();
}

// Adds speed times the frame time to the bar. At the default speed of 0.2 a full bar takes five
// seconds, and a target of 0.6 takes three.
void Pad_Chapter::Update() {
    CORV_HOTFIX_HOOK(void, "__Pad_Chapter__Update_Void__Delegate", this);
    if (!isShowProcessbarEffect) return;
    processbarValue += engine::Time().deltaTime() * speed;
    SetBar(processbarValue);
    if (processbarTargetValue <= processbarValue) {
        // The last step usually overshoots, so the bar is put exactly on its target.
        SetBar(processbarTargetValue);
        processbarValue = processbarTargetValue = 0;
        // Moved out and cleared before the call: a moved-from std::function has an unspecified
        // state, so the member is set to null explicitly and the callback cannot run twice.
        if (auto done = std::move(EffectDoneAc)) {
            EffectDoneAc = nullptr;
            done();
        }
        isShowProcessbarEffect = false;
    }
}

void Pad_Chapter::SetBar(float value) {
    CORV_HOTFIX_HOOK(void, "__Pad_Chapter__SetBar_Single_Void__Delegate", this, value);
    if (processbar) processbar->SetValue(value);
}

// Rebuilds the picture names from loadedConfig, so it must run while that still points at the
// chapter whose pictures were loaded. Nothing is unloaded before a first chapter is shown or when
// either title widget is missing.
void Pad_Chapter::ReleaseTitles() {
    CORV_HOTFIX_HOOK(void, "__Pad_Chapter__ReleaseTitles_Void__Delegate", this);
    if (!loadedConfig || !title_num || !title_name) return;
    const std::string type = std::to_string(loadedConfig->CHAPTER_TYPE);
    DynamicUIManager::UnLoadDynamicUI("chapter_num_" + type, eUnLoadSource::ReleaseResource);
    DynamicUIManager::UnLoadDynamicUI("chapter_name_" + type, eUnLoadSource::ReleaseResource);
}

// Picks the first row in table order whose reward state is 0. With reward tasks 10, 20 and 30 and
// only 10 taken, the row of task 20 is shown. When none is open, or there is no chapter data, the
// last row of the table is shown.
void Pad_Chapter::getChapter() {
    CORV_HOTFIX_HOOK(void, "__Pad_Chapter__getChapter_Void__Delegate", this);
    // The present id is passed in as the value to keep, so a moment without a main task does not
    // lose the id found earlier.
    MainTaskID = chapterview::CurrentMainTaskId(MainTaskID, &currentMainTask, "无法获取主线任务ID Pad_Chapter -> getChapter");
    const auto* rows = Rows();
    // An empty table has no chapter to show.
    if (!rows || rows->empty()) return;
    const Pad_ChapterData* data = Chapters();
    const T_base_chapter_reward* pick = nullptr;
    for (const T_base_chapter_reward& row : *rows) {
        if (!data) break;
        auto it = data->rewardPoint.find(row.TASK_ID);
        if (it != data->rewardPoint.end() && it->second == 0) {
            pick = &row;
            break;
        }
    }
    UpdateChapter(pick ? pick : &rows->back());
}

// Fills the whole panel from one row. The pointer is kept in loadedConfig, so the row must belong
// to the config table and not to a temporary copy. A null row leaves the panel as it is.
void Pad_Chapter::UpdateChapter(const T_base_chapter_reward* row) {
    CORV_HOTFIX_HOOK(void, "__Pad_Chapter__UpdateChapter_T_base_chapter_reward_Void__Delegate", this, row);
    if (!row) return;
    // Has to come before loadedConfig changes, or the new chapter's pictures would be released in
    // place of the old ones.
    ReleaseTitles();
    loadedConfig = row;
    const std::string type = std::to_string(row->CHAPTER_TYPE);
    if (title_num) DynamicUIManager::LoadTexture("chapter_num_" + type, title_num, {}, true, {});
    if (title_name) DynamicUIManager::LoadTexture("chapter_name_" + type, title_name, {}, true, {});
    if (desc) desc->SetText(T("chapter", "content_" + type));

    // The row the main task stands in. Comparing its CHAPTER_TYPE with the shown one sorts the
    // chapter into finished, in play or still to come, which relies on types rising along the
    // storyline.
    const T_base_chapter_reward* current = chapterview::RowOfTask(MainTaskID);
    if (current && row->CHAPTER_TYPE < current->CHAPTER_TYPE) {
        // Stops a fill that the previously shown chapter may have left running; otherwise Update
        // would go on moving the bar of this finished chapter.
        isShowProcessbarEffect = false;
        EffectDoneAc = nullptr;
        SetBar(1);
        if (processbar_text) processbar_text->SetText("100%");
    } else if (current && row->CHAPTER_TYPE == current->CHAPTER_TYPE) {
        // The chapter in play: the bar fills up to its share; the label tells the share.
        isShowProcessbarEffect = true;
        SetBar(0);
        processbarValue = 0;
        // The schedule is a percentage held as text: "45" gives a target of 0.45, which the bar
        // reaches after 2.25 seconds at the default speed.
        const float target = float(ExtensionMethods::ToInt(current->CHAPTER_SCHEDULE)) / 100.0f;
        processbarTargetValue = target;
        if (processbar_text) processbar_text->SetText(current->CHAPTER_SCHEDULE + "%");
        engine::Ref<Pad_Chapter> self(this);
        // Captures the target by value because Update sets processbarTargetValue to 0 before it
        // runs this callback.
        EffectDoneAc = [self, target] {
            if (self) self->SetBar(target);
        };
    } else {
        // Reached for chapters after the current one and also when no current row is found, as
        // with an empty table.
        isShowProcessbarEffect = false;
        EffectDoneAc = nullptr;
        SetBar(0);
        if (processbar_text) processbar_text->SetText("0%");
        engine::Ref<Pad_Chapter> self(this);
        DelayAction(3, [self] {
            if (!self || self->isShowProcessbarEffect) return;
            self->SetBar(0);
            if (self->processbar_text) self->processbar_text->SetText("0%");
        });
    }

    if (ModelParent) {
        // The model arrives through a callback, which may bring no object or one without an
        // animator. The born action is set once, then a timer puts the parameter back to -1 so
        // that it does not stay at the born value. The animator is tested again there because the
        // model may be gone by then.
        ModelParent->SpawnNuiModel(ModelParent->transform(), row->STYLE, 60, 0, {}, 0, 0,
                                   [](int, engine::Ref<engine::GameObject> go, const std::string&) {
                                       if (!go) return;
                                       engine::Ref<engine::Animator> anim = go->GetComponentInChildren<engine::Animator>();
                                       if (!anim) return;
                                       anim->SetInteger("Action", kAnimatorActionBorn);
                                       TimerHeap::AddTimer(100, 0, [anim] {
                                           if (anim) anim->SetInteger("Action", kAnimatorActionNone);
                                       });
                                   });
    }
    if (downtext) downtext->SetText(T("chapter", "type" + type + "tips"));
    UtilityTools::AddRewardToGrid(tempBagItem, row->CHAPTER_REWARD, itemParent, true, false, "", true);
    // Reads loadedConfig, so it runs only after the new row has been stored.
    CheckBtn();
}

// Chooses between the taken mark and the claim buttons for the shown row. State 1 shows the mark
// and hides both buttons; other states show the buttons. A task without an entry in rewardPoint
// gets no mark, and its buttons are not touched.
void Pad_Chapter::CheckBtn() {
    CORV_HOTFIX_HOOK(void, "__Pad_Chapter__CheckBtn_Void__Delegate", this);
    if (MainTaskID == 0 || !loadedConfig) return;
    ShowWidget(got_bg, false);
    const Pad_ChapterData* data = Chapters();
    if (!data) return;
    auto it = data->rewardPoint.find(loadedConfig->TASK_ID);
    if (it == data->rewardPoint.end()) return;
    if (it->second == 1) {
        ShowWidget(got_bg, true);
        ShowWidget(btn_get_bg, false);
        ShowWidget(btn_get, false);
        return;
    }
    ShowWidget(btn_get_bg, true);
    ShowWidget(btn_get, true);
    // The grey look only tints: the server decides whether the claim counts.
    const bool gray = !(loadedConfig->TASK_ID < MainTaskID);
    // Grey until the main task has passed the reward's task: for a reward at task 20 the button is
    // grey while the main task is 20 and coloured from 21 on.
    if (btn_get_bg) ExtensionMethods::SetGray(engine::Ref<UIWidget>(btn_get_bg.get()), gray);
    if (btn_get) ExtensionMethods::SetGray(btn_get, gray);
}

// Walks the table backwards, so the first match is the nearest earlier chapter as long as rows are
// in chapter order. From type 3, with reward points at 1, 2 and 4, it goes to 2. At the first
// chapter nothing changes but the click still sounds.
void Pad_Chapter::OnClickLeft() {
    CORV_HOTFIX_HOOK(void, "__Pad_Chapter__OnClickLeft_Void__Delegate", this);
    if (const auto* rows = Rows(); rows && loadedConfig)
        for (auto it = rows->rbegin(); it != rows->rend(); ++it)
            if (IsRewardPoint(*it) && it->CHAPTER_TYPE < loadedConfig->CHAPTER_TYPE) {
                UpdateChapter(&*it);
                // Needed for more than speed: UpdateChapter has just changed loadedConfig, so
                // going on would compare with the new chapter and page all the way to the first.
                break;
            }
    ClickSound();
}

// The mirror of OnClickLeft: a forward walk whose first match is the next chapter. It does not
// stop at the chapter in play, so later ones can be viewed at 0%.
void Pad_Chapter::OnClickRight() {
    CORV_HOTFIX_HOOK(void, "__Pad_Chapter__OnClickRight_Void__Delegate", this);
    if (const auto* rows = Rows(); rows && loadedConfig)
        for (const T_base_chapter_reward& row : *rows)
            if (IsRewardPoint(row) && row.CHAPTER_TYPE > loadedConfig->CHAPTER_TYPE) {
                UpdateChapter(&row);
                // Stops after one page, since loadedConfig already points at the new chapter.
                break;
            }
    ClickSound();
}

void Pad_Chapter::OnClickClose() {
    CORV_HOTFIX_HOOK(void, "__Pad_Chapter__OnClickClose_Void__Delegate", this);
    // Closing goes through a posted message; the panel does not hide itself here.
    PostUi(kShowPadChapter, false, false, std::function<void()>());
}

// Only sends the request. The reward state stays as it is until UpdateAward stores the server's
// answer and posts the event that makes this panel pick its chapter again.
void Pad_Chapter::OnClickGet() {
    CORV_HOTFIX_HOOK(void, "__Pad_Chapter__OnClickGet_Void__Delegate", this);
    if (loadedConfig) {
        Com::Message::C_GET_CHAPTER_REWARD req;
        req.set_taskid(loadedConfig->TASK_ID);
        NetSocket::NetworkManager::ClientHandle().Send(req);
    }
    ClickSound();
}
