// The hunt page of the treasure-hunt panel: the hunted item and its progress, the task chain's
// event widgets, the box with its reward preview, the reward after the box reply, the model shown
// from 60 %, and the go and sweep buttons.
#include <memory>
#include <string>

#include "common/ExtensionMethods.h"
#include "common/Extensions.h"
#include "common/GameTexts.h"
#include "common/UtilityTools.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_daily_task.h"
#include "config/tables/T_base_modelshow.h"
#include "config/tables/T_base_tanbao.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "features/activity/CServicesTanBao.h"
#include "features/lottery/panels/LotteryWidgets.h"
#include "features/lottery/panels/Pad_TanBao.h"
#include "features/lottery/panels/TanBaoPanelParts.h"
#include "features/task/MissionData.h"
#include "features/task/PlayerTaskData.h"
#include "hotfix/Hook.h"
#include "ui/GuiModelBag.h"
#include "uikit/UIEventListener.h"
#include "uikit/UILabel.h"
#include "uikit/UIProgressBar.h"
#include "uikit/UISprite.h"
#include "world/ai/AIActDoMission.h"
#include "world/ai/AImgr.h"

using engine::Ref;

namespace tanbaopanel {

// From this percentage the box can be claimed and the model shows. CheckEffectIsON writes the same
// limit as "> 59", which is equal for whole numbers, so the two have to change together.
constexpr int32_t kBoxOpenPro = 60;
constexpr int32_t kHuntModel = 190007;
// These sprite names also carry state: OnClickBox compares the drawn sprite with kBoxClose to
// decide whether the box may be claimed.
constexpr const char* kBoxClose = "box_close";
constexpr const char* kBoxOpen = "box_open";

// Returns a borrowed pointer to the task held by MissionData, or null when there is none. It is
// meant for use on the spot, not for keeping.
const PlayerTaskData* HuntTask() {
    const auto& task = MissionData::Instance().mTanBaoTask;
    return task ? &*task : nullptr;
}

// Called without an id, GetTanBaoItem yields the item being hunted, unlike the lookup by id on the
// other pages. Null covers missing data as well.
Pad_TanBaoData::TanBaoItem* HuntItem() {
    Pad_TanBaoData* data = Pad_TanBaoData::Get();
    return data ? data->GetTanBaoItem() : nullptr;
}

}  // namespace tanbaopanel

namespace tb = tanbaopanel;

// State 0 hides the event's icon behind a fixed sprite, and state 2 shows the done mark. For
// example, state 1 with pro 40 and icon 5 gives no mark, "40%" and the sprite named "5".
void Pad_TanBao::TanBaoEvent::SetInfo(int32_t state, int32_t pro, int32_t icon) {
    CORV_HOTFIX_HOOK(void, "__Pad_TanBao_TanBaoEvent__SetInfo_Int32_Int32_Int32_Void__Delegate", this, state, pro, icon);
    lotterywidgets::SetActive(Gou, state == 2);
    lotterywidgets::SetText(Pro, std::to_string(pro) + "%");
    if (!Icon) return;
    Icon->SetSpriteName(state == 0 ? std::string("未开启事件") : std::to_string(icon));
    // Resizes to the sprite just chosen, so it has to follow SetSpriteName.
    Icon->MakePixelPerfect();
}

// Has two parts with separate guards. The click wiring and the event widgets are set up once; the
// red-dot map is tried again on each call while it is empty, which lets CheckPadRed ask for it
// later.
void Pad_TanBao::InitStaticData() {
    CORV_HOTFIX_HOOK(void, "__Pad_TanBao__InitStaticData_Void__Delegate", this);
    if (!_staticDone) {
        _staticDone = true;
        _events.clear();
        Ref<Pad_TanBao> self(this);
        for (const Ref<engine::GameObject>& go : EventGo) {
            // Empty entries are skipped, so _events can be shorter than EventGo. UpdateTanBao
            // therefore measures a chain against _events.
            if (!go) continue;
            UIEventListener::Get(go)->onClick = [self](Ref<engine::GameObject> clicked) {
                if (self) self->OnClickEvent(clicked);
            };
            TanBaoEvent ev;
            ev.Go = go;
            ev.Gou = Extensions::FindChildByName(go, "gou");
            // A widget without this child, or without the component on it, leaves the reference
            // empty.
            if (Ref<engine::GameObject> pro = Extensions::FindChildByName(go, "pro")) ev.Pro = pro->GetComponent<UILabel>();
            if (Ref<engine::GameObject> icon = Extensions::FindChildByName(go, "icon")) ev.Icon = icon->GetComponent<UISprite>();
            _events.push_back(ev);
        }
        if (Box)
            UIEventListener::Get(Box)->onClick = [self](Ref<engine::GameObject>) {
                if (self) self->OpenBoxPanel();
            };
        if (RewardMask) {
            Ref<engine::GameObject> panel = RewardPanel;
            UIEventListener::Get(RewardMask)->onClick = [panel](Ref<engine::GameObject>) { lotterywidgets::SetActive(panel, false); };
        }
    }
    if (_redObjs.empty()) {
        const TanbaoTogEnum tabs[] = {TanbaoTogEnum::Clue, TanbaoTogEnum::Treasure, TanbaoTogEnum::Collect};
        // Dots are matched to tabs by position, so LeftReds must be in the order clue, treasure,
        // collection. If the counts differ, the surplus on either side is ignored.
        for (size_t i = 0; i < LeftReds.size() && i < std::size(tabs); ++i) _redObjs[tabs[i]] = LeftReds[i];
    }
}

// Draws the item and its progress first and the task chain after, so a chain that cannot be drawn
// still leaves the upper part correct. At progress 60 the box sprite is open, the model is on and
// the bar stands at 0.6.
void Pad_TanBao::UpdateTanBao() {
    CORV_HOTFIX_HOOK(void, "__Pad_TanBao__UpdateTanBao_Void__Delegate", this);
    Pad_TanBaoData::TanBaoItem* item = tb::HuntItem();
    if (!item) return;
    lotterywidgets::SetText(CurItem, tb::ItemNameText(item->ItemID));
    const int32_t p = item->GetCurPro();
    const bool open = p >= tb::kBoxOpenPro;
    if (BoxBtn) {
        BoxBtn->SetSpriteName(open ? tb::kBoxOpen : tb::kBoxClose);
        BoxBtn->MakePixelPerfect();
    }
    lotterywidgets::SetActive(ModelEffect, open);
    lotterywidgets::SetText(ProValue, std::to_string(p) + "%");
    if (ProBar) ProBar->SetValue(float(p) / 100.0f);
    // Icons are drawn once for this panel object; without the flag, every state message would
    // shuffle them under the player's eyes.
    if (!_haveRandom) {
        _randomIcon = GetRandomIcon();
        _haveRandom = true;
    }
    const std::vector<const Pad_TanBaoData::TanBaoEvent*> events = item->GetEventList();
    if (_events.size() < events.size()) {
        // A chain longer than the panel's event widgets is not drawn.
        engine::LogWarningF("Pad_TanBao: hunt item {} has {} tasks, more than the {} event widgets", item->ItemID, events.size(),
                            _events.size());
        return;
    }
    for (size_t i = 0; i < _events.size(); ++i) {
        TanBaoEvent& w = _events[i];
        lotterywidgets::SetActive(w.Go, i < events.size());
        if (i >= events.size() || !w.Go) continue;
        const int32_t task = events[i]->TaskID;
        // The object's name carries the task id to OnClickEvent, which parses it back. Anything
        // else that renames the widget would break the tap.
        w.Go->SetName(std::to_string(task));
        // GetRandomIcon supplies seven icons, so a widget at index 7 or above falls back to icon
        // 0.
        w.SetInfo(item->GetEventState(task), item->GetEventPro(task), i < _randomIcon.size() ? _randomIcon[i] : 0);
    }
}

// Shuffles the numbers 1 to 7 by drawing without replacement, so no icon repeats. If the first
// draw is index 2, the result starts with 3 and {1, 2, 4, 5, 6, 7} remains. The range must exclude
// its upper bound, as the container's size is not a valid index. The hook gets a null object
// because the method is static.
std::vector<int32_t> Pad_TanBao::GetRandomIcon() {
    CORV_HOTFIX_HOOK(std::vector<int32_t>, "__Pad_TanBao__GetRandomIcon_List__Delegate", nullptr);
    std::vector<int32_t> container = {1, 2, 3, 4, 5, 6, 7};
    std::vector<int32_t> out;
    while (!container.empty()) {
        const size_t at = size_t(engine::Random::Range(0, int(container.size())));
        out.push_back(container[at]);
        container.erase(container.begin() + std::ptrdiff_t(at));
    }
    return out;
}

void Pad_TanBao::OnClickEvent(const Ref<engine::GameObject>& go) {
    CORV_HOTFIX_HOOK(void, "__Pad_TanBao__OnClickEvent_GameObject_Void__Delegate", this, go);
    if (!go) return;
    tb::MoveUnder(EventSelectBg, go);
    UpdateTaskInfo(ExtensionMethods::ToInt(go->name()));
}

// The detail area is switched on before the row is looked up, so an unknown task id opens it with
// its former texts.
void Pad_TanBao::UpdateTaskInfo(int32_t taskid) {
    CORV_HOTFIX_HOOK(void, "__Pad_TanBao__UpdateTaskInfo_Int32_Void__Delegate", this, taskid);
    const Pad_TanBaoData::TanBaoItem* item = tb::HuntItem();
    if (!item) return;
    lotterywidgets::SetActive(EventDetail, true);
    const T_base_daily_task* row = MissionData::DailyTaskRow(taskid);
    if (!row) return;
    const int32_t state = item->GetEventState(taskid);
    const std::string id = std::to_string(row->DAILY_TASK_ID);
    lotterywidgets::SetText(EventTitle, common::GameTexts::Language("TaskName", id) + tb::Text("eventstate" + std::to_string(state)));
    // A task in state 0 keeps its description hidden behind a general tip, while the title still
    // gives its name followed by the state text.
    lotterywidgets::SetText(EventDes, state != 0 ? common::GameTexts::Language("TaskDes", id) : tb::Text("eventtip"));
}

// This is a preview and opens at any progress; the claim is checked in OnClickBox. The full reward
// needs 100: at 99 the half reward is still listed.
void Pad_TanBao::OpenBoxPanel() {
    CORV_HOTFIX_HOOK(void, "__Pad_TanBao__OpenBoxPanel_Void__Delegate", this);
    lotterywidgets::SetActive(BoxReceivePanel, true);
    const Pad_TanBaoData::TanBaoItem* item = tb::HuntItem();
    if (!item || !BoxGrid) return;
    UtilityTools::AddRewardToGrid(tempBagitem, item->GetCurPro() > 99 ? item->FullRewardText : item->HalfRewardText, BoxGrid,
                                  false, false, "", false);
}

void Pad_TanBao::OnClickBox() {
    CORV_HOTFIX_HOOK(void, "__Pad_TanBao__OnClickBox_Void__Delegate", this);
    // The gate follows the sprite that UpdateTanBao last drew, so progress gained since then
    // counts only after a refresh.
    if (!BoxBtn || BoxBtn->spriteName() == tb::kBoxClose) return tb::PopTip(tb::Text("nopro"));
    const Pad_TanBaoData::TanBaoItem* item = tb::HuntItem();
    if (!item) return;
    // Progress is stored before the request because OpenRewardPanel runs after the reply, when the
    // item's own progress may no longer be that of the claimed box.
    _getBoxPro = item->GetCurPro();
    const PlayerTaskData* task = tb::HuntTask();
    CServicesTanBao::SendGetTanBaoBox(task ? task->TaskID : 0);
    lotterywidgets::SetActive(BoxReceivePanel, false);
}

void Pad_TanBao::OpenRewardPanel() {
    CORV_HOTFIX_HOOK(void, "__Pad_TanBao__OpenRewardPanel_Void__Delegate", this);
    lotterywidgets::SetActive(RewardPanel, true);
    const Pad_TanBaoData* data = Pad_TanBaoData::Get();
    const auto* table = LoadConfigManager::TanBaoContainer;
    if (!data || !table || !RewardGrid) return;
    // Finds the row of the hunted item and picks the reward by the stored progress: 75 gives
    // TASK_REWARD, 100 gives TASK_ALL_REWARD. If no row matches, the panel stays open and its grid
    // is not refilled.
    for (const T_base_tanbao& row : table->list) {
        if (row.ITEM_ID != data->CurUseTanBaoID) continue;
        UtilityTools::AddRewardToGrid(tempBagitem, _getBoxPro > 99 ? row.TASK_ALL_REWARD : row.TASK_REWARD, RewardGrid, true,
                                      false, "", false);
        return;
    }
}

// Asks for the model and finishes in the callback, where the panel and its Model are tested again
// since time may have passed. Without the table row or the Model nothing is spawned and
// ModelEffect stays empty.
void Pad_TanBao::LoadEffect() {
    CORV_HOTFIX_HOOK(void, "__Pad_TanBao__LoadEffect_Void__Delegate", this);
    const auto* shows = LoadConfigManager::ModelShowContainer;
    const T_base_modelshow* row = shows ? shows->dic.Get(tb::kHuntModel) : nullptr;
    if (!row || !Model) return;
    Ref<Pad_TanBao> self(this);
    Model->SpawnNuiModel(*row, 0, [self] {
        if (!self || !self->Model) return;
        Ref<engine::Transform> holder = self->Model->transform();
        // Both levels are tested because GetChild(0) is used on each. The holder's first child
        // becomes ModelEffect, and that child's own first child is switched off for good.
        if (holder->childCount() == 0) return;
        Ref<engine::Transform> child = holder->GetChild(0);
        if (child->childCount() == 0) return;
        self->ModelEffect = child->gameObject();
        child->GetChild(0)->gameObject()->SetActive(false);
        // UpdateTanBao may have run before the model existed, so its visibility is settled here.
        self->CheckEffectIsON();
    });
}

void Pad_TanBao::CheckEffectIsON() {
    CORV_HOTFIX_HOOK(void, "__Pad_TanBao__CheckEffectIsON_Void__Delegate", this);
    const Pad_TanBaoData* data = Pad_TanBaoData::Get();
    const Pad_TanBaoData::TanBaoItem* item = tb::HuntItem();
    if (!ModelEffect || !item) return;
    // The state is tested too, because the model can arrive while another page is showing. Reading
    // data without a test is sound here: a hunt item can be found only when the data exists.
    ModelEffect->SetActive(data->TanBaoState == 2 && item->GetCurPro() > 59);
}

void Pad_TanBao::OnClickGoto() {
    CORV_HOTFIX_HOOK(void, "__Pad_TanBao__OnClickGoto_Void__Delegate", this);
    // With a task, the act is handed to the main AI, which takes ownership of it, and the panel
    // closes even if there is no such AI. A task without a table row does nothing. With no task
    // left, the tip appears only at full progress.
    if (const PlayerTaskData* task = tb::HuntTask()) {
        const T_base_daily_task* row = MissionData::DailyTaskRow(task->TaskID);
        if (!row) return;
        if (AImgr* ai = AImgr::MajorAI()) ai->doAct(std::make_unique<AIActDoMission>(row));
        ShowPad(false);
        return;
    }
    const Pad_TanBaoData::TanBaoItem* item = tb::HuntItem();
    if (item && item->GetCurPro() > 99) tb::PopTip(tb::Text("Done"));
}

void Pad_TanBao::OnClickSaoDang() {
    CORV_HOTFIX_HOOK(void, "__Pad_TanBao__OnClickSaoDang_Void__Delegate", this);
    // The request carries no arguments and nothing is redrawn here; the page follows with the next
    // state message.
    CServicesTanBao::SendSDTanBao();
}
