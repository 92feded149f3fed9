/*
 * Plays a dice board: a throw is requested, the die rolls, and a figure walks the cells to where
 * the shared play data puts the player. OnClickPlay sends the request, and the reply makes
 * SetPlayCrapsRes choose a target and store the walk in TouziAct, which PlayTouziAni runs once the
 * die has settled. GetMovePath turns the target into a list of cells, the MoveTo coroutine walks
 * them, and TriggerSpecial then claims a finished level, starts an arrow's second walk and
 * refreshes the board. _curPos, _curGroup and _curLevel describe what is drawn, so they lag behind
 * the play data until a walk ends. _canSend, _allMoveDone and _hasSpeicalAct together keep a
 * second throw out while one is in progress.
 */
#include "features/minigame/panels/Pad_PlayCraps.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/CorvEventFrame/MsgBase.h"
#include "common/GameTexts.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_common_reward.h"
#include "config/tables/T_base_dragon_treasury.h"
#include "config/tables/T_base_fashion.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_modelshow.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/anim/Animator.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/haoli/CServicesHaoli.h"
#include "features/minigame/Pad_PlayCrapsData.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "items/GuiBagItemTools.h"
#include "items/BagItem.h"
#include "ui/GuiModelBag.h"
#include "ui/PadHost.h"
#include "ui/UIDragRotation.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "ui/tips/ToolShowRewardTip.h"
#include "ui/tips/UIToolDialogBuyTip.h"
#include "ui/utility/UIConst.h"
#include "uikit/UIAtlas.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UISpriteAnimation.h"
#include "world/entity/AnimatorDefines.h"
#include "world/entity/ModelEquipInfo.h"
#include "world/entity/PlayerManager.h"

using engine::Field;
using engine::Method;

// Each string is the name a member is registered under and is separate from the member pointer
// beside it, so renaming a member in C++ does not rename its registered entry.
CORV_TYPE(Pad_PlayCraps, PadBase, Field("BigBg", &Pad_PlayCraps::BigBg), Field("MainModel", &Pad_PlayCraps::MainModel), Field("RewardModel", &Pad_PlayCraps::RewardModel), Field("RoleTrs", &Pad_PlayCraps::RoleTrs),
          Field("BoxTsm", &Pad_PlayCraps::BoxTsm), Field("BuyPanel", &Pad_PlayCraps::BuyPanel),
          Field("ActiveBoxTips", &Pad_PlayCraps::ActiveBoxTips), Field("RewdItems", &Pad_PlayCraps::RewdItems),
          Field("PlayBtn", &Pad_PlayCraps::PlayBtn), Field("Slider", &Pad_PlayCraps::Slider),
          Field("TouziSp", &Pad_PlayCraps::TouziSp), Field("TouziAni", &Pad_PlayCraps::TouziAni), Field("GradeAwdSp", &Pad_PlayCraps::GradeAwdSp),
          Field("GradeAwdStateObj", &Pad_PlayCraps::GradeAwdStateObj), Field("BoxBtns", &Pad_PlayCraps::BoxBtns),
          Field("RewardLabs", &Pad_PlayCraps::RewardLabs), Field("LeftTimesLab", &Pad_PlayCraps::LeftTimesLab),
          Field("PlayBtnLab", &Pad_PlayCraps::PlayBtnLab), Field("FinallyAwdLab", &Pad_PlayCraps::FinallyAwdLab),
          Field("TitleName", &Pad_PlayCraps::TitleName), Field("BuyTitle", &Pad_PlayCraps::BuyTitle),
          Field("BuyContent", &Pad_PlayCraps::BuyContent), Field("ChargeBtn", &Pad_PlayCraps::ChargeBtn),
          Field("YbBtn", &Pad_PlayCraps::YbBtn), Field("BndYbBtn", &Pad_PlayCraps::BndYbBtn),
          Field("GreyChargeBtn", &Pad_PlayCraps::GreyChargeBtn), Field("GreyYbBtn", &Pad_PlayCraps::GreyYbBtn),
          Field("GreyBndYbBtn", &Pad_PlayCraps::GreyBndYbBtn), Field("ChargeBtnLab", &Pad_PlayCraps::ChargeBtnLab),
          Field("YbBtnLab", &Pad_PlayCraps::YbBtnLab), Field("BndYbBtnLab", &Pad_PlayCraps::BndYbBtnLab),
          Field("smoothTime", &Pad_PlayCraps::smoothTime), Method("OnClickPlay", &Pad_PlayCraps::OnClickPlay),
          Method("OnClickBuy", &Pad_PlayCraps::OnClickBuy), Method("OnClickCloseBuy", &Pad_PlayCraps::OnClickCloseBuy),
          Method("OnClickCharge", &Pad_PlayCraps::OnClickCharge), Method("OnClickYbBuy", &Pad_PlayCraps::OnClickYbBuy),
          Method("OnClickBndYbBuy", &Pad_PlayCraps::OnClickBndYbBuy), Method("OnClickBox", &Pad_PlayCraps::OnClickBox),
          Method("OnClickCloseBoxTip", &Pad_PlayCraps::OnClickCloseBoxTip), Method("Close", &Pad_PlayCraps::Close));

namespace {

// Positions count from 1, so this is the cell at index 31 of _items. Walks that finish a level are
// led here, also those coming from the side cells.
constexpr int kEndCell = 32;

// The board's sprites, the die's faces and roll frames and the grade boxes come from the third
// atlas of the panel's list, read when drawn: the panel's load may hand it over after start-up.
std::shared_ptr<UIAtlas> BoardAtlas(const std::vector<std::shared_ptr<UIAtlas>>& atlases) {
    // With fewer than three atlases the result is null, which DrawFromBoard takes as "leave the
    // sprite alone", so drawing before the list is filled does no harm and a later draw picks the
    // atlas up.
    return atlases.size() > 2 ? atlases[2] : nullptr;
}

void DrawFromBoard(const engine::Ref<UISprite>& sprite, const std::shared_ptr<UIAtlas>& atlas) {
    // The comparison skips SetAtlas when the sprite already has the atlas, so this can be called
    // at every draw.
    if (sprite && atlas && sprite->atlas() != atlas) sprite->SetAtlas(atlas);
}
// Cells past kEndCell up to this one form a side stretch. Position 43 has no step of its own in
// the side paths: a walk there goes through 42 and then to cell 32.
constexpr int kLastSideCell = 42;
constexpr int kEndBySide = 43;
constexpr int kModelShowFigure = 60013;
constexpr int kChargeLink = 308;
constexpr int kRunAction = 88;

std::string CrapsText(std::string_view key) { return common::GameTexts::Language("PlayCraps", key); }
void CrapsTip(const std::string& text) {
    if (UIToolTipManager* t = UIToolTipManager::Instance())
        t->ShowPopTipMessage(text, UIToolTipManager::SYSMSG_TYPE_MIDMSG, UIToolTipManager::TYPE_NONE, 0);
}
void CrapsShow(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
void CrapsLab(const engine::Ref<UILabel>& lab, const std::string& text) {
    if (lab) lab->SetText(text);
}
// Reads the number at the start of a name: "12" and "12abc" give 12, while "abc" and an empty name
// give -1. Callers use -1 as "no number", so it must never be a valid index or id.
int CrapsNameNumber(const std::string& name) {
    char* end = nullptr;
    const long v = std::strtol(name.c_str(), &end, 10);
    return end == name.c_str() ? -1 : int(v);
}
// Finds a grade's reward by its requirement, which callers build as group * 10 + grade, so grade 3
// of group 2 is 23. The pointer leads into the config table's own list and lives no longer than
// that list; null means the table or the row is absent.
const T_base_common_reward* CrapsGradeReward(int requirement) {
    const auto* table = LoadConfigManager::CommonRewardContainer;
    if (!table) return nullptr;
    for (const T_base_common_reward& row : table->list)
        if (row.REWARD_TYPE == 1200 && row.REQUIREMENT == requirement) return &row;
    return nullptr;
}
// True as soon as one purchase row of the type has buys left: 2 of 3 used counts, 3 of 3 does not.
// Without play data nothing can be bought.
bool CrapsBuyAvailable(int type) {
    const Pad_PlayCrapsData* data = Pad_PlayCrapsData::Get();
    if (!data) return false;
    for (const auto& [key, info] : data->BuyInfo)
        if (info.Type == type && info.Cnt < info.LimitCnt) return true;
    return false;
}

}  // namespace

// The fills are uneven, so they come from a table rather than from claimed / 4: two claimed boxes
// give 0.459. The clamp keeps the index inside the table, so 6 reads as 4 and -1 as 0.
float Pad_PlayCraps::SliderFill(int claimed) {
    CORV_HOTFIX_HOOK(float, "__Pad_PlayCraps__SliderFill_Int32_Single__Delegate", nullptr, claimed);
    static constexpr float fills[] = {0, 0.277f, 0.459f, 0.723f, 1};
    return fills[std::clamp(claimed, 0, 4)];
}

void Pad_PlayCraps::Awake() {
    CORV_HOTFIX_HOOK(void, "__Pad_PlayCraps__Awake_Void__Delegate", this);
    PadBase::Awake();
    needCallBackUrl = "openui_playcraps";
}

void Pad_PlayCraps::Start() {
    CORV_HOTFIX_HOOK(void, "__Pad_PlayCraps__Start_Void__Delegate", this);
    PadBase::Start();
    // The board's background covers the whole screen, whatever its shape.
    if (BigBg) {
        const std::vector<engine::Ref<UIWidget>> bg{engine::Ref<UIWidget>(BigBg.get())};
        UIUtility::AdjustBg({}, &bg);
    }
}

// Collects the board's cells in child order, and that order is what gives a cell its position: the
// first one kept is position 1. Inactive children and those without a GuiBagItem are passed over
// and take no number, so hiding a cell in the middle moves every later cell down by one.
void Pad_PlayCraps::InitGameObject() {
    CORV_HOTFIX_HOOK(void, "__Pad_PlayCraps__InitGameObject_Void__Delegate", this);
    PadBase::InitGameObject();
    // The camera is taken from the parent object. Without a parent UiCamrea is not set here, and
    // ChangeToCameraPos then compares plain world points.
    if (const engine::Ref<engine::Transform> parent = transform()->parent())
        UiCamrea = parent->gameObject()->GetComponent<engine::Camera>();
    DrawFromBoard(TouziSp, BoardAtlas(allAtlas));
    for (const engine::Ref<UISprite>& box : GradeAwdSp) DrawFromBoard(box, BoardAtlas(allAtlas));
    // Cleared first, so that running this again rebuilds the list instead of adding the same cells
    // twice and shifting the positions.
    _items.clear();
    if (!BoxTsm) return;
    const engine::Ref<engine::Transform> box = BoxTsm->transform();
    for (int i = 0; i < box->childCount(); ++i) {
        engine::Ref<engine::Transform> cell = box->GetChild(i);
        if (!cell || !cell->gameObject()->activeSelf()) continue;
        if (engine::Ref<GuiBagItem> item = cell->gameObject()->GetComponent<GuiBagItem>()) _items.push_back(item);
    }
}

void Pad_PlayCraps::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__Pad_PlayCraps__InitLanguage_Void__Delegate", this);
    PadBase::InitLanguage();
    // The text keys count from 0 with the labels: the first label reads "RewardLevel0".
    for (size_t i = 0; i < RewardLabs.size(); ++i) CrapsLab(RewardLabs[i], CrapsText("RewardLevel" + std::to_string(i)));
    CrapsLab(PlayBtnLab, CrapsText("Play"));
    CrapsLab(FinallyAwdLab, CrapsText("FinallyAwd"));
    CrapsLab(BuyTitle, CrapsText("BuyTitle"));
    CrapsLab(BuyContent, CrapsText("Content"));
}

void Pad_PlayCraps::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__Pad_PlayCraps__InitUiEvents_Void__Delegate", this);
    PadBase::InitUiEvents();
    // The handlers hold an engine reference instead of a bare this and test it on every call
    // before they touch the panel.
    const engine::Ref<Pad_PlayCraps> self(this);
    for (const auto& box : BoxBtns)
        if (box)
            UIEventListener::Get(box)->onClick = [self](engine::Ref<engine::GameObject> go) {
                if (self) self->OnClickBox(go);
            };
    if (RewardModel)
        UIEventListener::Get(RewardModel->gameObject())->onDrag = [self](engine::Ref<engine::GameObject> go,
                                                                         engine::Vector2 delta) {
            if (self) self->OnDragObject(go, delta);
        };
}

void Pad_PlayCraps::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Pad_PlayCraps__OnEnable_Void__Delegate", this);
    PadBase::OnEnable();
    RegistMsgId<PadPlayCrapsEvents>();
}

void Pad_PlayCraps::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__Pad_PlayCraps__OnDisable_Void__Delegate", this);
    PadBase::OnDisable();
    CrapsShow(BuyPanel, false);
    CrapsShow(ActiveBoxTips, false);
    // A stopped walk never finishes: the flags go back to idle here.
    _canSend = true;
    _allMoveDone = true;
    _hasSpeicalAct = false;
    _moving = false;
    // Claims a level whose last walk was cut short by closing. GetMovePath raises _mustGetAwd
    // before the first step, so the claim is still known here although TriggerSpecial never ran.
    // Without a claim due this does nothing.
    OnClickGetAwd();
}

// Every showing redraws from the play data and snaps the figure to its position. This also makes
// up for messages that ProcessEvent ignored while the panel was inactive.
void Pad_PlayCraps::ShowPad(bool show) {
    CORV_HOTFIX_HOOK(void, "__Pad_PlayCraps__ShowPad_Boolean_Void__Delegate", this, show);
    PadBase::ShowPad(show);
    if (show) SetAllCrapsData();
}

// Decides whether ProcessEvent goes on: a false result would stop the message before PadBase sees
// it. Here every message passes.
bool Pad_PlayCraps::OnBeforeProcessEvent(CorvEventFrame::MsgBase& msg) {
    CORV_HOTFIX_HOOK(bool, "__Pad_PlayCraps__OnBeforeProcessEvent_MsgBase_Boolean__Delegate", this, &msg);
    return true;
}

void Pad_PlayCraps::ProcessEvent(CorvEventFrame::MsgBase& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_PlayCraps__ProcessEvent_MsgBase_Void__Delegate", this, &msg);
    if (!OnBeforeProcessEvent(msg)) return;
    PadBase::ProcessEvent(msg);
    // The base class gets the message even when the panel is inactive; only the board's own
    // drawing is skipped.
    if (!gameObject()->activeSelf()) return;
    switch (PadPlayCrapsEvents(msg.msgId)) {
        case PadPlayCrapsEvents::GetPlayCrapsInfo: SetAllCrapsData(); break;
        case PadPlayCrapsEvents::DoCrapsRes: SetPlayCrapsRes(); break;
        case PadPlayCrapsEvents::GetCrapsAwd:
            // The reward tip comes from the index that OnClickGetAwd remembered, not from the
            // message. The boxes are then redrawn from the claimed list in the play data.
            SetRewardPanel();
            if (const Pad_PlayCrapsData* data = Pad_PlayCrapsData::Get()) SetAwdState(data->GroupAwdState);
            break;
        default: break;
    }
}

// Full redraw that also places the figure, for opening the panel or receiving fresh info.
// SetCrapsData has to run before SetAwdState, because the claimed ids are built from the _curGroup
// it sets.
void Pad_PlayCraps::SetAllCrapsData() {
    CORV_HOTFIX_HOOK(void, "__Pad_PlayCraps__SetAllCrapsData_Void__Delegate", this);
    const Pad_PlayCrapsData* data = Pad_PlayCrapsData::Get();
    if (!data) return;
    SetCrapsData(data->PlayerGroup, data->PlayerLevel);
    SetModelStarPos(data->PlayerPos);
    SetModel();
    SetAwdState(data->GroupAwdState);
    SetLeftTimes(data->AvailableThrows());
    _curPos = data->PlayerPos;
}

// The redraw after a walk. Unlike SetAllCrapsData it leaves the figure where the walk ended, since
// an arrow's second walk may still have to start from there. Only position 1 is snapped: a figure
// that has just walked to cell 32 is put on the start of the next level.
void Pad_PlayCraps::ReFreshCrapsData() {
    CORV_HOTFIX_HOOK(void, "__Pad_PlayCraps__ReFreshCrapsData_Void__Delegate", this);
    const Pad_PlayCrapsData* data = Pad_PlayCrapsData::Get();
    if (!data) return;
    SetCrapsData(data->PlayerGroup, data->PlayerLevel);
    if (data->PlayerPos == 1) SetModelStarPos(1);
    SetModel();
    SetAwdState(data->GroupAwdState);
    SetLeftTimes(data->AvailableThrows());
}

void Pad_PlayCraps::SetCrapsData(int group, int level) {
    CORV_HOTFIX_HOOK(void, "__Pad_PlayCraps__SetCrapsData_Int32_Int32_Void__Delegate", this, group, level);
    // The cells are drawn only when group or level changes, so repeated refreshes of the same
    // board cost nothing.
    if (group == _curGroup && level == _curLevel) return;
    _curGroup = group;
    _curLevel = level;
    // Group and level are joined as text: group 2, level 3 reads the key "TitleName23".
    CrapsLab(TitleName, CrapsText("TitleName" + std::to_string(group) + std::to_string(level)));
    SetAwdData(group);
    const auto* table = LoadConfigManager::PlayerCrapsContainer;
    if (!table) return;
    for (const T_base_dragon_treasury& row : table->list) {
        if (row.GROUP_ID != group || row.GROUP_LEVEL != level) continue;
        SetPosItem(row);
        if (row.OVER == 2) SetFinallyGradeAwdModel(row.PARAM);
    }
}

engine::Ref<GuiBagItem> Pad_PlayCraps::GetItemByPos(const T_base_dragon_treasury& row) const {
    CORV_HOTFIX_HOOK(engine::Ref<GuiBagItem>, "__Pad_PlayCraps__GetItemByPos_Object_GuiBagItem__Delegate", this, &row);
    // The end row may name a position that is not a cell of its own, such as 43 for an end reached
    // by the side.
    if (_items.empty()) return {};
    // The end row is always drawn on the end cell, whatever position it names.
    if (row.POS > 0 && row.OVER == 2) return GetCell(kEndCell);
    return GetCell(row.POS);
}

// Draws one cell in layers: first the reward or an empty background, then the star or end texture,
// and last the icon of its event. The reward comes first because it fills or resets the whole
// cell, and the marks go on top of it.
void Pad_PlayCraps::SetPosItem(const T_base_dragon_treasury& row) {
    CORV_HOTFIX_HOOK(void, "__Pad_PlayCraps__SetPosItem_Object_Void__Delegate", this, &row);
    const engine::Ref<GuiBagItem> cell = GetItemByPos(row);
    if (!cell) return;
    const std::shared_ptr<UIAtlas> atlas = BoardAtlas(allAtlas);
    if (row.REWARD.empty()) {
        cell->ResetBagItem(true);
        cell->SetBg("空格子", atlas, false);
    } else {
        const std::vector<BagItemPtr> items = UIUtility::GetRechargeInfo(row.REWARD);
        // Only the first item of the reward text is shown on the cell. A text that yields no item
        // leaves the cell's content as it was.
        if (!items.empty() && items[0]) cell->SetBagItemValue(items[0]);
    }
    if (row.OVER == 1) cell->SetTextureIcon("crap_star");
    else if (row.OVER == 2) cell->SetTextureIcon("crap_end");
    if (row.EVENT == 1) {
        cell->SetIcon("拐角图标", atlas, true);
    } else if (row.EVENT == 2) {
        // Two arrow sprites serve four directions: "left" is the "right" sprite flipped
        // horizontally and "down" is the "up" sprite flipped vertically. A PARAM that matches none
        // of the four draws no arrow.
        static const struct {
            const char* param;
            const char* icon;
            bool flipHoriz, flipVert;
        } arrows[] = {{"right", "向前箭头", false, false},
                      {"up", "向上箭头", false, false},
                      {"left", "向前箭头", true, false},
                      {"down", "向上箭头", false, true}};
        for (const auto& a : arrows) {
            if (row.PARAM != a.param) continue;
            cell->SetIcon(a.icon, atlas, true);
            if (a.flipHoriz) cell->SetSpriterotaion(_flipHoriz);
            if (a.flipVert) cell->SetSpriterotaion(_flipVert);
            // The texture is chosen by the arrow's EVENT_POS: a row with 17 there shows "crap_17".
            cell->SetTextureIcon("crap_" + std::to_string(row.EVENT_POS));
        }
    } else if (row.EVENT == 3) {
        cell->SetIcon("投掷次数+1", atlas, false);
    }
}

namespace {
// The part of the look a fashion (by its TYPE) or an item (by its SUB_TYPE) dresses; null for none.
int32_t* CrapsFashionStyle(ModelEquipInfo& look, int type) {
    // The result points into the caller's look, so writing through it changes that look directly,
    // and it must not be kept longer than the look itself.
    switch (type) {
        case 1: return &look.RightWeaponStyle;
        case 2: return &look.ClothStyle;
        case 3: return &look.ToufaStyle;
        case 4: return &look.WingsStyle;
        case 5: return &look.MountStyle;
        case 7: return &look.LeftWeaponStyle;
        default: return nullptr;
    }
}
int32_t* CrapsItemStyle(ModelEquipInfo& look, int subType) {
    switch (subType) {
        case 100: return &look.RightWeaponStyle;
        case 110:
        case 111: return &look.LeftWeaponStyle;
        case 200: return &look.ClothStyle;
        case 1500: return &look.ToufaStyle;
        default: return nullptr;
    }
}
// Keeps empty parts: "a;;b" gives "a", "" and "b", an empty text gives one empty part, and a
// separator at the end adds an empty last part.
std::vector<std::string> CrapsSplit(const std::string& text, char sep) {
    std::vector<std::string> out;
    size_t from = 0;
    for (size_t at; (at = text.find(sep, from)) != std::string::npos; from = at + 1) out.push_back(text.substr(from, at - from));
    out.push_back(text.substr(from));
    return out;
}
}  // namespace

// A parameter without "&" lists character pieces "kind,sex,career,id" separated by ";": each
// piece that fits the player dresses the reward model, built again after every such piece.
void Pad_PlayCraps::SetFinallyGradeAwdModel(const std::string& param) {
    CORV_HOTFIX_HOOK(void, "__Pad_PlayCraps__SetFinallyGradeAwdModel_String_Void__Delegate", this, param);
    // An empty parameter leaves the reward model as it is.
    if (param.empty() || !RewardModel) return;
    if (param.find('&') == std::string::npos) {
        const RoleInfo* role = PlayerManager::characterInfo;
        ModelEquipInfo look;
        // Without role data both job and sex fall back to 0, and pieces are matched against those
        // values.
        look.Job = role ? int32_t(role->CAREER) : 0;
        look.Sex = role ? int32_t(role->sex) : 0;
        for (const std::string& piece : CrapsSplit(param, ';')) {
            const std::vector<std::string> f = CrapsSplit(piece, ',');
            // A malformed piece ends the whole list, not just itself; pieces before it have
            // already been put on the model. An empty piece counts as malformed, so the list must
            // not end with ";".
            if (f.size() < 4) {
                engine::LogError("dice board: a final-reward piece without kind, sex, career and id: \"" + piece + "\"");
                return;
            }
            // "0" fits everyone. Otherwise the configured sex counts from 1 while the role's
            // counts from 0, so "2" fits a role whose sex is 1. The career on the next line is
            // compared without such a shift.
            if (f[1] != "0" && CrapsNameNumber(f[1]) != look.Sex + 1) continue;
            if (f[2] != "0" && CrapsNameNumber(f[2]) != look.Job) continue;
            const int id = CrapsNameNumber(f[3]);
            // Kind "1" looks the id up among the fashions, and any other kind among the items. An
            // unknown id or a type without a matching part changes nothing in the look.
            if (f[0] == "1") {
                const auto* fashions = LoadConfigManager::FashionContainer;
                if (const T_base_fashion* row = fashions ? fashions->dict.Get(id) : nullptr)
                    if (int32_t* style = CrapsFashionStyle(look, row->TYPE)) *style = row->STYLE;
            } else if (const T_base_item* row = LoadConfigManager::GetItemBaseConfig(std::to_string(id))) {
                if (int32_t* style = CrapsItemStyle(look, row->SUB_TYPE)) *style = row->STYLE;
            }
            RewardModel->SpawnGuiCharModel(look, 100, nullptr, 0, 0);
        }
        return;
    }
    // With "&" present the parameter is a single model id: the signs are dropped and the rest is
    // joined, so "&1234" becomes 1234. Text without a leading number turns into -1 and, like 0,
    // shows no model.
    std::string id;
    for (char c : param)
        if (c != '&') id += c;
    const int show = CrapsNameNumber(id);
    const auto* shows = LoadConfigManager::ModelShowContainer;
    const T_base_modelshow* row = shows && show > 0 ? shows->GetModelShow(show) : nullptr;
    if (!row) return;
    RewardModel->SpawnNuiModel(RewardModel->transform(), show, 100, 145, {}, 0, float(row->MODEL_POSZ), {});
}

// Keeps the group's four grade rewards ready for OnClickBox: group 2 looks for requirements 21 to
// 24 and puts them into slots 0 to 3, the same numbers the box objects carry as names.
void Pad_PlayCraps::SetAwdData(int group) {
    CORV_HOTFIX_HOOK(void, "__Pad_PlayCraps__SetAwdData_Int32_Void__Delegate", this, group);
    for (int i = 1; i <= 4; ++i)
        if (const T_base_common_reward* row = CrapsGradeReward(group * 10 + i)) _rewardDatas[size_t(i - 1)] = row;
}

// Draws each grade box as open or closed and moves the slider by the number of open ones. Ids of
// other groups in the claimed list are not counted, as only ids built from _curGroup are looked
// for.
void Pad_PlayCraps::SetAwdState(const std::vector<int32_t>& claimed) {
    CORV_HOTFIX_HOOK(void, "__Pad_PlayCraps__SetAwdState_List_Void__Delegate", this, claimed);
    int count = 0;
    for (size_t j = 0; j < GradeAwdStateObj.size(); ++j) {
        // In group 2 the first box has id 21 and the fourth 24.
        const int id = _curGroup * 10 + int(j) + 1;
        const bool got = std::find(claimed.begin(), claimed.end(), id) != claimed.end();
        if (got) ++count;
        if (j < GradeAwdSp.size() && GradeAwdSp[j]) {
            DrawFromBoard(GradeAwdSp[j], BoardAtlas(allAtlas));
            // The sprite numbers start at 02: box 0 draws "宝箱02" while closed and "宝箱开02" once
            // claimed.
            GradeAwdSp[j]->SetSpriteName(std::string(got ? "宝箱开" : "宝箱") + "0" + std::to_string(j + 2));
        }
        CrapsShow(GradeAwdStateObj[j], got);
    }
    if (Slider) Slider->SetFillAmount(SliderFill(count));
}

void Pad_PlayCraps::SetLeftTimes(int n) {
    CORV_HOTFIX_HOOK(void, "__Pad_PlayCraps__SetLeftTimes_Int32_Void__Delegate", this, n);
    if (!LeftTimesLab) return;
    LeftTimesLab->SetText(CrapsText("LeftTimes") + ": " + std::to_string(n));
    // A count of zero or below is shown in a different font style.
    UIUtility::TransfromFont(LeftTimesLab.get(), n < 1 ? &UIConst::Font_A6() : &UIConst::Font_A16());
}

// Turns a position, counted from 1, into a cell: position 1 is _items[0]. Anything outside the
// board gives an empty reference instead of failing, so callers test the result.
engine::Ref<GuiBagItem> Pad_PlayCraps::GetCell(int pos) const {
    CORV_HOTFIX_HOOK(engine::Ref<GuiBagItem>, "__Pad_PlayCraps__GetCell_Int32_GuiBagItem__Delegate", this, pos);
    if (pos < 1 || pos > int(_items.size())) return {};
    return _items[size_t(pos - 1)];
}

void Pad_PlayCraps::SetModelStarPos(int pos) {
    CORV_HOTFIX_HOOK(void, "__Pad_PlayCraps__SetModelStarPos_Int32_Void__Delegate", this, pos);
    const engine::Ref<GuiBagItem> cell = GetCell(pos);
    if (cell && MainModel) {
        // The walk moves RoleTrs, which carries the figure: the snap places the walker and sets the
        // figure back on it, or the next walk would carry the figure off its cells.
        if (RoleTrs && MainModel->transform()->IsChildOf(*RoleTrs.get())) {
            RoleTrs->SetPosition(cell->transform()->position());
            MainModel->transform()->SetLocalPosition({});
        } else {
            MainModel->transform()->SetPosition(cell->transform()->position());
        }
    }
    // Set even when no cell was found, so the next path is still worked out from the position the
    // data gave.
    _curPos = pos;
}

void Pad_PlayCraps::SetModel() {
    CORV_HOTFIX_HOOK(void, "__Pad_PlayCraps__SetModel_Void__Delegate", this);
    const auto* shows = LoadConfigManager::ModelShowContainer;
    const T_base_modelshow* row = shows ? shows->GetModelShow(kModelShowFigure) : nullptr;
    if (!row || !MainModel) return;
    // MainModel's own transform is handed over for the figure, and ChangeRoation and MoveTo turn
    // the first child of that same transform.
    MainModel->SpawnNuiModel(MainModel->transform(), kModelShowFigure, 80, 0, {}, 0, -13, {});
}

// Looks up a row by group and position alone. When several levels have a row for the same
// position, the first in table order is returned.
const T_base_dragon_treasury* Pad_PlayCraps::GetPosData(int group, int pos) {
    CORV_HOTFIX_HOOK(const T_base_dragon_treasury*, "__Pad_PlayCraps__GetPosData_Int32_Int32_Object__Delegate", nullptr,
                     group, pos);
    const auto* table = LoadConfigManager::PlayerCrapsContainer;
    if (!table) return nullptr;
    for (const T_base_dragon_treasury& row : table->list)
        if (row.GROUP_ID == group && row.POS == pos) return &row;
    return nullptr;
}

void Pad_PlayCraps::OnClickPlay() {
    CORV_HOTFIX_HOOK(void, "__Pad_PlayCraps__OnClickPlay_Void__Delegate", this);
    const Pad_PlayCrapsData* data = Pad_PlayCrapsData::Get();
    const int throws = data ? data->AvailableThrows() : 0;
    // The three flags cover one throw from end to end: _canSend is false from the request until
    // the die has settled, _allMoveDone is false during a walk, and _hasSpeicalAct is true from
    // the reply until an arrow's second walk is over.
    if (_canSend && throws > 0 && _allMoveDone && !_hasSpeicalAct) {
        CServicesHaoli::SendPlayCraps();
        // TouziAct sets this back when the walk is started, and OnDisable does so when the panel
        // closes first.
        _canSend = false;
        return;
    }
    // Only a count below zero is told; at zero, or while a request is on its way, the button
    // stays silent unless a walk runs (the pause before an arrow's second walk is no walk).
    if (throws < 0)
        CrapsTip(CrapsText("NoCnt"));
    else if (!_allMoveDone)
        CrapsTip(CrapsText("IsPlayAni"));
}

// Works out where the first walk goes, which need not be where the player ends up. Positions 1, 32
// and 43 are walked to directly. Otherwise the die is added to the drawn position: from 5 with a 3
// the target is 8, and if the data says 12 and cell 8 holds an arrow, the figure walks to 8 now
// and on to 12 in TriggerSpecial.
void Pad_PlayCraps::SetPlayCrapsRes() {
    CORV_HOTFIX_HOOK(void, "__Pad_PlayCraps__SetPlayCrapsRes_Void__Delegate", this);
    const Pad_PlayCrapsData* data = Pad_PlayCrapsData::Get();
    if (!data) return;
    specialAct = false;
    int target = data->PlayerPos;
    if (target != 1 && target != kEndCell && target != kEndBySide) {
        target = _curPos + data->RandomNum;
        if (data->PlayerPos != target) {
            if (const auto* table = LoadConfigManager::PlayerCrapsContainer)
                for (const T_base_dragon_treasury& row : table->list) {
                    if (row.GROUP_ID != _curGroup || row.GROUP_LEVEL != _curLevel) continue;
                    if (row.POS == target && row.EVENT == 2) specialAct = _hasSpeicalAct = true;
                    // From a corner cell the way continues at that row's EVENT_POS, so current
                    // position plus die does not name the landing cell. The position from the data
                    // is used instead.
                    if (row.POS == _curPos && row.EVENT == 1) target = data->PlayerPos;
                }
        }
    }
    // Group and target are copied into the stored walk, so a change of the play data while the die
    // rolls does not redirect this first walk.
    const int group = data->PlayerGroup;
    TouziAct = [this, group, target] {
        MoveToPos(group, target, [this] { TriggerSpecial(); });
        if (TouziAni) TouziAni->SetEnabled(false);
        // Opened again only after MoveToPos has been called: from then on the walk's own flag,
        // _allMoveDone, holds back the next throw.
        _canSend = true;
    };
    PlayTouziAni(data->RandomNum);
}

// Rolls the die, then shows the rolled face, waits a short delay and runs TouziAct. Both ways
// through this method end in settled, so the walk starts even when there is no animation to play.
void Pad_PlayCraps::PlayTouziAni(int num) {
    CORV_HOTFIX_HOOK(void, "__Pad_PlayCraps__PlayTouziAni_Int32_Void__Delegate", this, num);
    const engine::Ref<Pad_PlayCraps> self(this);
    auto settled = [self, num] {
        if (!self) return;
        if (self->TouziAni) self->TouziAni->onFinished = nullptr;
        self->SetRandonNum(num);
        self->DelayAction(10, [self] {
            if (self && self->TouziAct) self->TouziAct();
        });
    };
    DrawFromBoard(TouziSp, BoardAtlas(allAtlas));
    if (TouziAni) {
        TouziAni->SetEnabled(true);
        // Looping must be off, as a looping animation has no end that could report onFinished. The
        // list is rebuilt before frames() is read below, so the count belongs to the atlas set
        // just above.
        TouziAni->SetLoop(false);
        TouziAni->RebuildSpriteList();
        // Without two frames the animation never ends: the die settles at once.
        if (TouziAni->frames() >= 2 && TouziAni->framesPerSecond() > 0) {
            TouziAni->onFinished = settled;
            TouziAni->ResetToBeginning();
            return;
        }
    }
    settled();
}

void Pad_PlayCraps::SetRandonNum(int num) {
    CORV_HOTFIX_HOOK(void, "__Pad_PlayCraps__SetRandonNum_Int32_Void__Delegate", this, num);
    DrawFromBoard(TouziSp, BoardAtlas(allAtlas));
    // The die's faces are named by the bare number: a 4 shows sprite "4".
    if (TouziSp) TouziSp->SetSpriteName(std::to_string(num));
}

void Pad_PlayCraps::PlayerAni(bool run) {
    CORV_HOTFIX_HOOK(void, "__Pad_PlayCraps__PlayerAni_Boolean_Void__Delegate", this, run);
    if (!MainModel) return;
    // The animator is looked up on every call instead of being kept, so a figure that SetModel has
    // spawned anew is found as well. Inactive children are searched too.
    const engine::Ref<engine::Animator> anim = MainModel->gameObject()->GetComponentInChildren<engine::Animator>(true);
    if (!anim) return;
    // Speed alone tells walking from standing; the action number is the same in both cases.
    anim->SetFloat(AnimatorDefines::ParamHash_Speed, run ? 1.0f : 0.0f);
    anim->SetInteger(AnimatorDefines::ParamHash_Action, kRunAction);
}

void Pad_PlayCraps::OnDragObject(engine::Ref<engine::GameObject> arg0, engine::Vector2 delta) {
    CORV_HOTFIX_HOOK(void, "__Pad_PlayCraps__OnDragObject_GameObject_Vector2_Void__Delegate", this, arg0, delta);
    if (!_dragRotate) {
        // Before a reward model has been spawned there is no child to turn, and the drag is
        // ignored.
        if (!RewardModel || RewardModel->transform()->childCount() == 0) return;
        _dragRotate = RewardModel->transform()->GetChild(0)->gameObject()->GetOrAddComponent<UIDragRotation>();
    }
    if (_dragRotate) _dragRotate->OnDragObject(delta);
}

// Lists the cells to step on, in order, and decides through _mustGetAwd whether this walk finishes
// a level. It reads _curPos and _curLevel as they were before the walk, so it has to run before
// the first step and before the board is refreshed.
void Pad_PlayCraps::GetMovePath(int group, int pos) {
    CORV_HOTFIX_HOOK(void, "__Pad_PlayCraps__GetMovePath_Int32_Int32_Void__Delegate", this, group, pos);
    _mustGetAwd = false;
    _path.clear();
    if (const T_base_dragon_treasury* here = GetPosData(group, _curPos)) {
        if (here->EVENT == 1) {
            // From a corner the figure goes over to EVENT_POS and on from there: with EVENT_POS 33
            // and target 35 the path is 33, 34, 35.
            for (int p = here->EVENT_POS; p <= pos; ++p) _path.push_back(p);
            return;
        }
        if (here->OVER == 2 && here->GROUP_LEVEL == 4) _mustGetAwd = true;
    }
    const Pad_PlayCrapsData* data = Pad_PlayCrapsData::Get();
    // Position 1 with a new level in the data means the drawn level has been finished. The figure
    // therefore walks the rest of the old board instead of going back: from 29 the path is 30, 31,
    // 32. TriggerSpecial's refresh puts it on the new start afterwards.
    if (pos == 1 && data && _curLevel != data->PlayerLevel) {
        if (_curPos > kEndCell) {
            // From the side the path leads over 42 to the end cell: from 40 it is 40, 41, 42, 32.
            // The first entry is the cell the figure already stands on, so that step ends at once.
            // The claim flag is raised in the loop's step, which means with the first cell added.
            for (int p = _curPos; p <= kLastSideCell; ++p, _mustGetAwd = true) _path.push_back(p);
            _path.push_back(kEndCell);
        } else {
            for (int p = _curPos + 1; p <= kEndCell; ++p, _mustGetAwd = true) _path.push_back(p);
        }
        return;
    }
    if (pos == kEndBySide) {
        // The side's end is written as cell 32: from 40 the path is 41, 42, 32.
        for (int p = _curPos + 1; p <= kLastSideCell; ++p) _path.push_back(p);
        _path.push_back(kEndCell);
    } else {
        // A target at or before the current position leaves the path empty, and MoveTo then goes
        // straight to its closing steps.
        for (int p = _curPos + 1; p <= pos; ++p) _path.push_back(p);
    }
    if (pos == kEndBySide || pos == kEndCell) _mustGetAwd = true;
}

// The path is fixed here, before the coroutine starts, because StepTo changes _curPos with every
// cell it reaches.
void Pad_PlayCraps::MoveToPos(int group, int pos, std::function<void()> then) {
    CORV_HOTFIX_HOOK(void, "__Pad_PlayCraps__MoveToPos_Int32_Int32_Action_Void__Delegate", this, group, pos, then);
    GetMovePath(group, pos);
    StartCoroutine(MoveTo(std::move(then)));
}

// Walks _path cell by cell, then stands the figure still and runs the follow-up. The callback is
// taken by value so that it lives in the coroutine's frame; a reference could be gone after the
// first wait.
engine::Routine Pad_PlayCraps::MoveTo(std::function<void()> then) {
    _allMoveDone = false;
    PlayerAni(true);
    while (RoleTrs && !_path.empty()) {
        const int next = _path.front();
        // The cell is taken off before the step, so a step that finds no cell is simply passed
        // over and the loop still comes to an end.
        _path.erase(_path.begin());
        _moving = true;
        co_await StepTo(next);
        _moving = false;
    }
    PlayerAni(false);
    // After the last step the figure gets one fixed facing, whichever way it was walking.
    if (MainModel && MainModel->transform()->childCount() > 0)
        MainModel->transform()->GetChild(0)->SetLocalEulerAngles({0, 180, 0});
    // The follow-up runs while _allMoveDone is still false, so whatever it does still counts as
    // part of the walk.
    if (then) then();
    _allMoveDone = true;
}

engine::Routine Pad_PlayCraps::StepTo(int pos) {
    const engine::Ref<GuiBagItem> cell = GetCell(pos);
    // Without a cell or a walker the step is skipped and _curPos keeps its value.
    if (!cell || !RoleTrs) co_return;
    const engine::Vector3 target = cell->transform()->position();
    // The turn comes before the first move, as the direction is read from the figure's present
    // place towards the cell.
    ChangeRoation(target);
    // One smoothing per fixed step, so the figure keeps its pace whatever the frame rate.
    const engine::Ref<engine::Transform> targetTrs = cell->transform();
    // SmoothDamp slows down as it gets near, so a distance below 0.01 counts as arrived. _velocity
    // is a member and carries over from one cell to the next instead of starting from rest each
    // time.
    while (GetDistance(RoleTrs, targetTrs) >= 0.01f) {
        RoleTrs->SetPosition(engine::Vector3::SmoothDamp(RoleTrs->position(), target, _velocity, smoothTime,
                                                         engine::Mathf::Infinity, engine::Time().fixedDeltaTime()));
        // Tested again right after the move, so that arriving does not cost another fixed step of
        // waiting before the next cell.
        if (GetDistance(RoleTrs, targetTrs) < 0.01f) break;
        co_await engine::WaitForFixedUpdate{};
    }
    // The position is read from the cell object's name, which counts from 0: the cell named "31"
    // gives 32. The names must therefore follow the child order that InitGameObject relies on, or
    // later paths start from the wrong cell.
    _curPos = CrapsNameNumber(cell->gameObject()->name()) + 1;
}

// No figure or no cell: nothing is left to walk.
float Pad_PlayCraps::GetDistance(const engine::Ref<engine::Transform>& a, const engine::Ref<engine::Transform>& b) const {
    CORV_HOTFIX_HOOK(float, "__Pad_PlayCraps__GetDistance_Transform_Transform_Single__Delegate", this, a, b);
    if (!a || !b) return 0;
    return engine::Vector3::Distance(a->position(), b->position());
}

engine::Vector3 Pad_PlayCraps::ChangeToCameraPos(engine::Vector3 world) const {
    CORV_HOTFIX_HOOK(engine::Vector3, "__Pad_PlayCraps__ChangeToCameraPos_Object_Object__Delegate", this, world);
    // Without a camera the world point is returned unchanged. ChangeRoation sends both of its
    // points through here, so they always stay comparable.
    return UiCamrea ? UiCamrea->WorldToScreenPoint(world) : world;
}

// Turns the figure along the axis with the larger distance on screen. From (100, 100) to (160,
// 110) the sides are 60 and 10, so it faces right at 90 degrees; left is 270, up 0 and down 180.
// Equal distances, also no distance at all, leave y at -1 and the facing unchanged.
void Pad_PlayCraps::ChangeRoation(engine::Vector3 world) {
    CORV_HOTFIX_HOOK(void, "__Pad_PlayCraps__ChangeRoation_Object_Void__Delegate", this, world);
    if (!MainModel || MainModel->transform()->childCount() == 0) return;
    const engine::Vector3 a = ChangeToCameraPos(MainModel->transform()->position());
    const engine::Vector3 target = ChangeToCameraPos(world);
    const float dx = std::fabs(target.x - a.x), dy = std::fabs(target.y - a.y);
    float y = -1;
    if (dx > dy) y = target.x > a.x ? 90.0f : 270.0f;
    else if (dx < dy) y = target.y > a.y ? 0.0f : 180.0f;
    if (y >= 0) MainModel->transform()->GetChild(0)->SetLocalEulerAngles({0, y, 0});
}

void Pad_PlayCraps::TriggerSpecial() {
    CORV_HOTFIX_HOOK(void, "__Pad_PlayCraps__TriggerSpecial_Void__Delegate", this);
    // The claim has to come before the refresh below: it names the level by _curGroup and
    // _curLevel, and ReFreshCrapsData moves these on to the next level.
    OnClickGetAwd();
    if (specialAct) {
        specialAct = false;
        // Stopping comes first, so it cannot catch the delay that is scheduled right after it.
        StopAllCoroutines();
        DelayAction(20, [this] {
            // The second walk reads its target when the delay is over. _hasSpeicalAct is cleared
            // only when that walk ends, or at once if there is no data to walk by, since otherwise
            // OnClickPlay would stay blocked.
            if (const Pad_PlayCrapsData* data = Pad_PlayCrapsData::Get())
                MoveToPos(data->PlayerGroup, data->PlayerPos, [this] { _hasSpeicalAct = false; });
            else
                _hasSpeicalAct = false;
        });
    }
    ReFreshCrapsData();
}

void Pad_PlayCraps::OnClickGetAwd() {
    CORV_HOTFIX_HOOK(void, "__Pad_PlayCraps__OnClickGetAwd_Void__Delegate", this);
    if (!_mustGetAwd) return;
    CServicesHaoli::SendGetPlayCrapsAwd(_curGroup, _curLevel);
    // Remembers which grade was claimed until the reply comes: group 2, level 3 is kept as 23, the
    // form CrapsGradeReward looks up.
    _showrRewardIndex = _curGroup * 10 + _curLevel;
    // The flag stays until the next walk's path is worked out, so closing the panel after a
    // finished level claims it once more.
}

// Shows the reward of the last claim. An index below 1 means no claim is waiting, so a reply
// without one opens no tip.
void Pad_PlayCraps::SetRewardPanel() {
    CORV_HOTFIX_HOOK(void, "__Pad_PlayCraps__SetRewardPanel_Void__Delegate", this);
    if (_showrRewardIndex < 1) return;
    const T_base_common_reward* row = CrapsGradeReward(_showrRewardIndex);
    // Cleared before the tip is looked for, so one claim shows at most one tip, even if the row or
    // the tip window is absent.
    _showrRewardIndex = 0;
    UIToolTipManager* tips = UIToolTipManager::Instance();
    if (row && tips && tips->ToolShowReward)
        tips->ToolShowReward->ShowRewardTip(UIUtility::GetRechargeInfo(row->REWARD), nullptr, false);
}

void Pad_PlayCraps::OnClickBox(engine::Ref<engine::GameObject> box) {
    CORV_HOTFIX_HOOK(void, "__Pad_PlayCraps__OnClickBox_GameObject_Void__Delegate", this, box);
    if (!box) return;
    const int index = CrapsNameNumber(box->name());
    // The boxes must be named "0" to "3", their slot in _rewardDatas. A name without a number
    // gives -1 and is turned away here, as is a slot that holds no reward.
    if (index < 0 || index >= 4 || !_rewardDatas[size_t(index)]) return;
    ShowAwardItem(_rewardDatas[size_t(index)]->REWARD);
    if (ActiveBoxTips) {
        // The tip is moved beside the clicked box, 100 units per box: box 0 puts it at x = 88 and
        // box 2 at 288.
        ActiveBoxTips->transform()->SetLocalPosition({float(index * 100 + 88), 308, 0});
        ActiveBoxTips->SetActive(true);
    }
}

void Pad_PlayCraps::OnClickCloseBoxTip() {
    CORV_HOTFIX_HOOK(void, "__Pad_PlayCraps__OnClickCloseBoxTip_Void__Delegate", this);
    CrapsShow(ActiveBoxTips, false);
}

// Fills the tip's item slots and reuses those made earlier. The pool only grows: with five slots
// and three rewards the last two are hidden, not destroyed.
void Pad_PlayCraps::ShowAwardItem(const std::string& reward) {
    CORV_HOTFIX_HOOK(void, "__Pad_PlayCraps__ShowAwardItem_String_Void__Delegate", this, reward);
    const std::vector<BagItemPtr> items = UIUtility::GetRechargeInfo(reward);
    if (!RewdItems) return;
    while (award_items.size() < items.size()) {
        GuiBagItemTools* tools = GuiBagItemTools::instance();
        engine::Ref<GuiBagItem> w = tools ? tools->CreateGuiBagItem(RewdItems->transform()) : engine::Ref<GuiBagItem>{};
        // Without this exit a failed creation would keep the loop running for ever, as the pool
        // would never reach the wanted size.
        if (!w) break;
        award_items.push_back(w);
    }
    for (size_t i = 0; i < award_items.size(); ++i) {
        if (!award_items[i]) continue;
        const bool used = i < items.size() && items[i];
        award_items[i]->gameObject()->SetActive(used);
        if (!used) continue;
        award_items[i]->SetIntValue(items[i]->ItemId);
        award_items[i]->SetNumText(UIUtility::GetSuitBagItemNum(items[i]->Num));
    }
    // Laid out last, when it is settled which slots are visible.
    if (engine::Ref<UIGrid> grid = RewdItems->GetComponent<UIGrid>()) grid->Reposition();
}

// Opens the purchase choice and shows, for each way to pay, either the live button or its grey
// twin. A used-up type also gets the shop's "havebuy" text and another font. The state is worked
// out at every opening and not updated while the panel stays open.
void Pad_PlayCraps::OnClickBuy() {
    CORV_HOTFIX_HOOK(void, "__Pad_PlayCraps__OnClickBuy_Void__Delegate", this);
    CrapsShow(BuyPanel, true);
    const struct {
        int type;
        engine::Ref<engine::GameObject> btn, grey;
        engine::Ref<UILabel> lab;
        const char* key;
    } rows[] = {{3, ChargeBtn, GreyChargeBtn, ChargeBtnLab, "Charge"},
                {1, BndYbBtn, GreyBndYbBtn, BndYbBtnLab, "BndBuy"},
                {2, YbBtn, GreyYbBtn, YbBtnLab, "YbBuy"}};
    for (const auto& r : rows) {
        const bool can = CrapsBuyAvailable(r.type);
        CrapsShow(r.btn, can);
        CrapsShow(r.grey, !can);
        if (!r.lab) continue;
        r.lab->SetText(can ? CrapsText(r.key) : common::GameTexts::Language("shop", "havebuy"));
        UIUtility::TransfromFont(r.lab.get(), can ? &UIConst::Font_M6() : &UIConst::Font_M5());
    }
}

void Pad_PlayCraps::OnClickCloseBuy() {
    CORV_HOTFIX_HOOK(void, "__Pad_PlayCraps__OnClickCloseBuy_Void__Delegate", this);
    CrapsShow(BuyPanel, false);
}

void Pad_PlayCraps::OnClickCharge() {
    CORV_HOTFIX_HOOK(void, "__Pad_PlayCraps__OnClickCharge_Void__Delegate", this);
    // Linkfun may be unset and is tested first; the purchase panel closes either way.
    if (PadHost::Linkfun) PadHost::Linkfun(kChargeLink, {}, PadConst::OpenUiType::OPENTYPE_DEFAULT);
    CrapsShow(BuyPanel, false);
}

namespace {
// Opens the buying dialog for one purchase row with its price and what is left to buy; the dialog
// hands the chosen count to bought. The purchase panel is hidden only after the dialog has been
// shown, so every early return leaves it open.
void CrapsOpenBuy(int key, int costType, std::function<void(int)> bought, const engine::Ref<engine::GameObject>& buyPanel) {
    const Pad_PlayCrapsData* data = Pad_PlayCrapsData::Get();
    UIToolTipManager* tips = UIToolTipManager::Instance();
    if (!data || !tips || !tips->toolDialogBuyTip) return;
    // Searched by the map's key, whereas CrapsBuyAvailable goes by each row's Type.
    const auto it = data->BuyInfo.find(key);
    if (it == data->BuyInfo.end()) {
        engine::LogError("dice board: no purchase row " + std::to_string(key));
        return;
    }
    tips->toolDialogBuyTip->Show(true, CrapsText("CntName"), costType, it->second.Money, it->second.Left(),
                                 std::move(bought));
    CrapsShow(buyPanel, false);
}
}  // namespace

void Pad_PlayCraps::OnClickYbBuy() {
    CORV_HOTFIX_HOOK(void, "__Pad_PlayCraps__OnClickYbBuy_Void__Delegate", this);
    const engine::Ref<Pad_PlayCraps> self(this);
    // Row key and cost type are numbered separately: key 2 goes with cost type 1 here, and key 1
    // with 0 in OnClickBndYbBuy.
    CrapsOpenBuy(2, 1, [self](int count) { if (self) self->YbBuy(count); }, BuyPanel);
}
void Pad_PlayCraps::OnClickBndYbBuy() {
    CORV_HOTFIX_HOOK(void, "__Pad_PlayCraps__OnClickBndYbBuy_Void__Delegate", this);
    const engine::Ref<Pad_PlayCraps> self(this);
    CrapsOpenBuy(1, 0, [self](int count) { if (self) self->BndYbBuy(count); }, BuyPanel);
}
void Pad_PlayCraps::YbBuy(int count) {
    CORV_HOTFIX_HOOK(void, "__Pad_PlayCraps__YbBuy_Int32_Void__Delegate", this, count);
    // The middle argument repeats the row key the dialog was opened with: 2 here and 1 in
    // BndYbBuy.
    CServicesHaoli::SendGetPlayCrapsInfo(2, 2, count);
    CrapsShow(BuyPanel, false);
}
void Pad_PlayCraps::BndYbBuy(int count) {
    CORV_HOTFIX_HOOK(void, "__Pad_PlayCraps__BndYbBuy_Int32_Void__Delegate", this, count);
    CServicesHaoli::SendGetPlayCrapsInfo(2, 1, count);
    CrapsShow(BuyPanel, false);
}
void Pad_PlayCraps::Close() {
    CORV_HOTFIX_HOOK(void, "__Pad_PlayCraps__Close_Void__Delegate", this);
    ShowPad(false);
}
