/*
 * Fills the help window of a PvP mode from the rank table and the text tables. Show stores the
 * mode and calls InitData, which groups the mode's table rows by stage, sets up the toggles and
 * opens one of them. Both that first choice and later clicks, which arrive through OnChangeTog,
 * end in ShowTog, which fills the right side. The link between a toggle and its content is the
 * name of its game object, "help" or a stage number. Toggles and grade rows are kept between
 * openings and only hidden when surplus.
 */
#include "features/pvp/panel/PvpHelpTip.h"

#include <string>

#include "common/CorvEventFrame/PostUi.h"
#include "common/TimerManager.h"
#include "config/tables/T_base_rank_show.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/pvp/PvpConfig.h"
#include "features/pvp/panel/PvpPanelTools.h"
#include "hotfix/Hook.h"
#include "uikit/EventDelegate.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIScrollView.h"
#include "uikit/UITools.h"
#include "uikit/UIToggle.h"

using engine::Field;
using engine::Ref;
using namespace pvppanel;

// The mode, the stage data and the lists of made toggles and rows are not registered, because the
// code builds them while it runs.
CORV_TYPE(PvpHelpTip, engine::Behaviour, Field("TitleLab", &PvpHelpTip::TitleLab),
          Field("DesTitle1", &PvpHelpTip::DesTitle1), Field("DesTitle2", &PvpHelpTip::DesTitle2),
          Field("tempTog", &PvpHelpTip::tempTog), Field("TogGrid", &PvpHelpTip::TogGrid),
          Field("TogSv", &PvpHelpTip::TogSv), Field("StageSv", &PvpHelpTip::StageSv),
          Field("StageGrid", &PvpHelpTip::StageGrid), Field("StageTitle", &PvpHelpTip::StageTitle),
          Field("tempStage", &PvpHelpTip::tempStage), Field("HelpTip", &PvpHelpTip::HelpTip),
          Field("StageGo", &PvpHelpTip::StageGo), Field("HelpSv", &PvpHelpTip::HelpSv),
          Field("Cont1", &PvpHelpTip::Cont1), Field("Cont2", &PvpHelpTip::Cont2),
          Field("CloseBtn", &PvpHelpTip::CloseBtn));

namespace {

constexpr int kScrollBackMs = 300;

// The reference is captured by value and tested when the timer fires, since the view may be gone
// 300 ms later.
void ScrollBackLater(Ref<UIScrollView> sv) {
    TimerManager::Main().doOnce(kScrollBackMs, [sv] {
        if (sv) sv->ResetPosition();
    });
}

// Only x varies: y becomes 24 and z 0 whatever position the template had.
void Place(const Ref<UILabel>& lab, float x) {
    if (lab) lab->transform()->SetLocalPosition({x, 24, 0});
}

}  // namespace

// The labels are used by position, so their order under the template matters: 0 is the grade name,
// 1 the point range, 2 the reward. Inactive labels are collected too.
PvpHelpTip::TempStage::TempStage(Ref<engine::GameObject> go) : Go(go) {
    if (go) Des = go->GetComponentsInChildren<UILabel>(true);
}

void PvpHelpTip::TempStage::SetInfo(int id, ::PvpPadBase::PvpType type) {
    CORV_HOTFIX_HOOK(void, "__PvpHelpTip_TempStage__SetInfo_Int32_PvpType_Void__Delegate", this, id, type);
    const T_base_rank_show* r = pvpconfig::RankShow(id);
    // This test must come before the indexing below, which reads Des[0] to Des[2].
    if (!r || Des.size() < 3) {
        engine::LogError(fmt::format("PvP help tip: stage row {} missing or its row template short", id));
        return;
    }
    Place(Des[0], -188);
    SetLabel(Des[0], kFontC2 + Text("PvpStage", std::to_string(id)));
    // Rows are reused across modes, so each branch sets the positions again. 1v1 has three
    // columns; the other modes move the points to 52 and blank the reward, which a former 1v1 fill
    // may have left there.
    if (type == ::PvpPadBase::PvpType::PVP_1V1) {
        Place(Des[1], -30);
        Place(Des[2], 178);
        SetLabel(Des[2], kFontC8 + std::to_string(r->REWARD));
    } else {
        Place(Des[1], 52);
        SetLabel(Des[2], "");
    }
    // A MAX_POINT of 0 means no upper bound: 1000 and 1199 give "1000-1199", while 1200 and 0 give
    // just "1200".
    SetLabel(Des[1], kFontC8 + std::to_string(r->MIN_POINT) +
                         (r->MAX_POINT != 0 ? "-" + std::to_string(r->MAX_POINT) : std::string()));
}

void PvpHelpTip::Awake() {
    CORV_HOTFIX_HOOK(void, "__PvpHelpTip__Awake_Void__Delegate", this);
    SetLabel(TitleLab, Text("pvp_help", "TitleLab"));
    SetLabel(DesTitle1, Text("pvp_help", "DesTitle1"));
    SetLabel(DesTitle2, Text("pvp_help", "DesTitle2"));
    Ref<PvpHelpTip> self(this);
    // The templates serve only as sources for copies, so they stay hidden themselves.
    if (tempTog) tempTog->gameObject()->SetActive(false);
    if (tempStage) tempStage->SetActive(false);
    if (CloseBtn)
        UIEventListener::Get(CloseBtn)->onClick = [self](Ref<engine::GameObject>) {
            // Show returns before it uses the mode or the index when hiding, so those two
            // arguments have no effect here.
            if (self) self->Show(false, self->_curType, 0);
        };
}

void PvpHelpTip::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__PvpHelpTip__OnEnable_Void__Delegate", this);
    PostUi(PadPvpEvents::ShowPvpModelEffect, false);
}

void PvpHelpTip::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__PvpHelpTip__OnDisable_Void__Delegate", this);
    PostUi(PadPvpEvents::ShowPvpModelEffect, true);
}

void PvpHelpTip::Show(bool isshow, ::PvpPadBase::PvpType type, int togindex) {
    CORV_HOTFIX_HOOK(void, "__PvpHelpTip__Show_Boolean_PvpType_Int32_Void__Delegate", this, isshow, type, togindex);
    gameObject()->SetActive(isshow);
    if (!isshow) return;
    _curType = type;
    InitData(togindex);
}

void PvpHelpTip::InitData(int togindex) {
    CORV_HOTFIX_HOOK(void, "__PvpHelpTip__InitData_Int32_Void__Delegate", this, togindex);
    _stageData.clear();
    _stageOrder.clear();
    // This mode gets no stage data, which leaves the help toggle as its only one.
    if (_curType != ::PvpPadBase::PvpType::PVP_3V3_Trans)
        if (const std::vector<T_base_rank_show>* rows = pvpconfig::RankShowRows())
            for (const T_base_rank_show& row : *rows) {
                if (row.TYPE != int(_curType)) continue;
                // The map sorts its keys, so the table's own order is kept apart in _stageOrder.
                // Rows with stages 2, 2, 1 give the order 2, 1, with two ids under stage 2.
                auto [it, fresh] = _stageData.try_emplace(row.STAGE);
                if (fresh) _stageOrder.push_back(row.STAGE);
                it->second.push_back(row.ID);
            }
    // One more toggle than there are stages, for the help at index 0: three stages need four
    // toggles.
    while (tempTog && TogGrid && _togList.size() < _stageOrder.size() + 1) {
        Ref<engine::GameObject> go = UITools::AddChild(TogGrid->gameObject(), tempTog->gameObject());
        Ref<UIToggle> tog = go->GetComponent<UIToggle>();
        // Each copy of the template toggle carries the change handler.
        Ref<PvpHelpTip> self(this);
        if (tog)
            EventDelegate::Add(tog->onChange, EventDelegate(
                                                  [self] {
                                                      if (self) self->OnChangeTog();
                                                  },
                                                  this));
        // Pushed even when null: the loop ends by the list's size, and the indexes must keep
        // matching the stages.
        _togList.push_back(tog);
    }
    for (size_t k = 0; k < _togList.size(); ++k) {
        const Ref<UIToggle>& tog = _togList[k];
        if (!tog) continue;
        Ref<engine::GameObject> go = tog->gameObject();
        const bool used = k <= _stageOrder.size();
        go->SetActive(used);
        if (!used) continue;
        // ShowTog reads this name back to choose the content. Toggle k stands for _stageOrder[k -
        // 1], so with the order 2, 1 toggle 1 is named "2".
        const std::string name = k == 0 ? "help" : std::to_string(_stageOrder[k - 1]);
        go->SetName(name);
        SetLabel(go->GetComponentInChildren<UILabel>(true),
                 k == 0 ? Text("pvp_help", "helptip")
                        : Text("pvp_help", "stage" + std::to_string(int(_curType)) + "_" + name));
    }
    if (TogGrid) TogGrid->Reposition();
    for (const Ref<UIToggle>& tog : _togList)
        if (tog) tog->Set(false, true);
    // An index past the toggles shown (a mode without stage toggles, or a stage numbering that
    // skips) opens the help toggle instead.
    size_t pick = togindex >= 0 ? size_t(togindex) : 0;
    // With three stages, index 3 is the last valid one and 4 falls back to 0. The second test
    // covers a list left short by a missing template or grid. A negative index has already become
    // 0, without a warning.
    if (pick > _stageOrder.size() || pick >= _togList.size()) {
        engine::LogWarning(fmt::format("PvP help tip: toggle {} of mode {} does not exist; the help opens", togindex,
                                       int(_curType)));
        pick = 0;
    }
    if (pick < _togList.size() && _togList[pick]) {
        _togList[pick]->Set(true, true);
        // A toggle made this frame tells its change only once it starts: fill the right side now.
        ShowTog(_togList[pick]->gameObject()->name());
    }
    ScrollBackLater(TogSv);
}

// All toggles share this handler, so the sender is read from UIToggle::current. A toggle being
// switched off also reports a change; the value test drops it, and only the one switched on fills
// the right side.
void PvpHelpTip::OnChangeTog() {
    CORV_HOTFIX_HOOK(void, "__PvpHelpTip__OnChangeTog_Void__Delegate", this);
    UIToggle* tog = UIToggle::current;
    if (!tog || !tog->value() || tog->group != kTogGroup) return;
    ShowTog(tog->gameObject()->name());
}

void PvpHelpTip::ShowTog(const std::string& name) {
    CORV_HOTFIX_HOOK(void, "__PvpHelpTip__ShowTog_String_Void__Delegate", this, name);
    const bool help = name == "help";
    SetVisible(HelpTip, help);
    SetVisible(StageGo, !help);
    if (help)
        UpdateHelp();
    else
        UpdateStage(std::atoi(name.c_str()));
}

void PvpHelpTip::UpdateHelp() {
    CORV_HOTFIX_HOOK(void, "__PvpHelpTip__UpdateHelp_Void__Delegate", this);
    const std::string stem = "helptip" + std::to_string(int(_curType));
    SetLabel(Cont1, Text("pvp_help", stem + "_0"));
    SetLabel(Cont2, Text("pvp_help", stem + "_1"));
    // Once the list has settled, back to its start with each text's touch area fitted to it.
    Ref<UIScrollView> sv = HelpSv;
    Ref<UILabel> c1 = Cont1, c2 = Cont2;
    // Captures the view and labels rather than the window, so the callback needs nothing else from
    // it.
    TimerManager::Main().doOnce(kScrollBackMs, [sv, c1, c2] {
        if (sv) sv->ResetPosition();
        if (c1) c1->ResizeCollider();
        if (c2) c2->ResizeCollider();
    });
}

void PvpHelpTip::UpdateStage(int index) {
    CORV_HOTFIX_HOOK(void, "__PvpHelpTip__UpdateStage_Int32_Void__Delegate", this, index);
    auto it = _stageData.find(index);
    // An unknown stage leaves the right side's text and rows as they were.
    if (it == _stageData.end()) return;
    SetLabel(StageTitle, Text("pvp_help", "title" + std::to_string(int(_curType))));
    const std::vector<int>& ids = it->second;
    while (tempStage && StageGrid && _stageList.size() < ids.size()) {
        Ref<engine::GameObject> go = UITools::AddChild(StageGrid->gameObject(), tempStage);
        _stageList.emplace_back(go);
    }
    // With five rows made and three grades, rows 0 to 2 are filled and rows 3 and 4 hidden. The
    // grid is laid out only after that.
    for (size_t i = 0; i < _stageList.size(); ++i) {
        SetVisible(_stageList[i].Go, i < ids.size());
        if (i < ids.size()) _stageList[i].SetInfo(ids[i], _curType);
    }
    if (StageGrid) StageGrid->Reposition();
    ScrollBackLater(StageSv);
}
