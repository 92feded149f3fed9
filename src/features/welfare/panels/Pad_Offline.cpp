/*
 * Shows one offline report as two times, an experience figure and a grid of item cells. The times
 * come from the role values in WelfareRole, while the experience and the items come from the
 * S_OFFLINE_INFO message. ProcessEvent hands a report to SetOffineLine, which writes the labels,
 * has GeneratePrefab add missing cells and then fills or hides each cell. Hiding the pad sends a
 * message through CServicesWelfareHall.
 */
#include "features/welfare/panels/Pad_Offline.h"

#include <algorithm>
#include <string>

#include "common/CorvEventFrame/MsgBase.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/welfare/CServicesWelfareHall.h"
#include "features/welfare/WelfareRole.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "protocol/proto/welfare_hall.pb.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "ui/utility/UIConst.h"
#include "uikit/UIButton.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"

CORV_TYPE(Pad_Offline, PadBase, Field("StoneTm", &Pad_Offline::StoneTm), Field("LeftLab0", &Pad_Offline::LeftLab0),
          Field("RightLab0", &Pad_Offline::RightLab0), Field("Benefit", &Pad_Offline::Benefit),
          Field("LeftLab1", &Pad_Offline::LeftLab1), Field("RightLab1", &Pad_Offline::RightLab1),
          Field("LeftLab2", &Pad_Offline::LeftLab2), Field("RightLab2", &Pad_Offline::RightLab2),
          Field("AwdTitle", &Pad_Offline::AwdTitle), Field("AddBtn", &Pad_Offline::AddBtn),
          Field("Prefab", &Pad_Offline::Prefab), Field("UiGrid", &Pad_Offline::UiGrid),
          Field("Parent", &Pad_Offline::Parent), Field("CloseBtn", &Pad_Offline::CloseBtn));

namespace {

// The times shown stay below one day.
constexpr int32_t kMaxSeconds = 72000;
// The shop item that buys offline time.
constexpr int kOfflineTimeItem = 5010;
// The pair of the report that carries the experience.
constexpr int32_t kExpKey = 2;

// The colour code has to stand in front of the text it colours. A missing label is skipped, so the
// rest of the pad still fills.
void SetLabel(const engine::Ref<UILabel>& label, std::string_view colour, const std::string& text) {
    if (label) label->SetText(std::string(colour) + text);
}
std::string Text(const char* key) { return common::GameTexts::Language("Wellfare", key); }

// The action receives the pad as an argument instead of capturing it, so the one null test here
// covers every handler bound this way.
template <class F>
void OnClick(const engine::Ref<UIButton>& button, engine::Ref<Pad_Offline> self, F f) {
    if (!button) return;
    UIEventListener::Get(button->gameObject())->onClick = [self, f](engine::Ref<engine::GameObject>) {
        if (Pad_Offline* p = self.get()) f(*p);
    };
}

}  // namespace

void Pad_Offline::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__Pad_Offline__InitLanguage_Void__Delegate", this);
    PadBase::InitLanguage();
    SetLabel(StoneTm, UIConst::Font_C12, Text("OfflineStoneTM"));
    SetLabel(LeftLab0, UIConst::Font_C3, Text("OfflineLeftTm"));
    SetLabel(Benefit, UIConst::Font_C12, Text("OfflineVaildTmAwd"));
    SetLabel(LeftLab1, UIConst::Font_C3, Text("OfflineVaildTm"));
    SetLabel(LeftLab2, UIConst::Font_C3, Text("OfflineVaildExp"));
    SetLabel(AwdTitle, UIConst::Font_C12, Text("OfflineGetItem"));
}

void Pad_Offline::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__Pad_Offline__InitUiEvents_Void__Delegate", this);
    PadBase::InitUiEvents();
    engine::Ref<Pad_Offline> self(this);
    OnClick(AddBtn, self, [](Pad_Offline& p) { p.OnClickBuyTm(); });
    OnClick(CloseBtn, self, [](Pad_Offline& p) { p.OnClickClose(); });
}

void Pad_Offline::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Pad_Offline__OnEnable_Void__Delegate", this);
    PadBase::OnEnable();
    RegistMsgId<PadOfflineEvents>();
}

void Pad_Offline::ProcessEvent(CorvEventFrame::MsgBase& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_Offline__ProcessEvent_MsgBase_Void__Delegate", this, &msg);
    PadBase::ProcessEvent(msg);
    // A report that arrives while the pad is inactive is dropped here, not stored for the next
    // opening.
    if (msg.msgId != uint16_t(PadOfflineEvents::OfflineRes) || !gameObject()->activeInHierarchy()) return;
    // The message carries only a pointer to the report; SetOffineLine reads it during this call
    // and does not keep it.
    auto* held = dynamic_cast<MsgOneParam<const Com::Message::S_OFFLINE_INFO*>*>(&msg);
    if (held && held->Data()) SetOffineLine(*held->Data());
}

void Pad_Offline::ShowPad(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__Pad_Offline__ShowPad_Boolean_Void__Delegate", this, isShow);
    PadBase::ShowPad(isShow);
    // Sent on each hide through this overload, the close button included, because OnClickClose
    // comes through here.
    if (!isShow) CServicesWelfareHall::SendOffineMsg(4, false);
}

void Pad_Offline::OnClickClose() {
    CORV_HOTFIX_HOOK(void, "__Pad_Offline__OnClickClose_Void__Delegate", this);
    ShowPad(false);
}

void Pad_Offline::OnClickBuyTm() {
    CORV_HOTFIX_HOOK(void, "__Pad_Offline__OnClickBuyTm_Void__Delegate", this);
    if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->ShowBuyTipPad(true, kOfflineTimeItem, true);
}

// The first matching pair wins; a null message or a report without such a pair gives 0.
int32_t Pad_Offline::GetExp(const Com::Message::S_OFFLINE_INFO* msg) {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_Offline__GetExp_S_OFFLINE_INFO_Int32__Delegate", nullptr, msg);
    if (!msg) return 0;
    // The message's OfflineItemMap: the pair under key 2 is the experience.
    for (const auto& pair : msg->offlineitemmap())
        if (pair.key() == kExpKey) return pair.value();
    return 0;
}

void Pad_Offline::SetOffineLine(const Com::Message::S_OFFLINE_INFO& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_Offline__SetOffineLine_S_OFFLINE_INFO_Void__Delegate", this, msg);
    // Without role values both times fall back to 0.
    const std::optional<WelfareRoleValues> role = WelfareRole::Values();
    const int32_t left = role ? role->OfflineTime : 0, counted = role ? role->useOffineTm : 0;
    // Anything below 1 is written as 0 and the minute word; larger values are capped before
    // formatting, so 3600 stays 3600 while 724515 becomes 72000.
    const std::string leftText = left < 1 ? "0" + common::GameTexts::Language("common", "Min")
                                          : UIUtility::FormatTotalDay2(std::clamp(left, 0, kMaxSeconds));
    SetLabel(RightLab0, UIConst::Font_C7, leftText);
    SetLabel(RightLab1, UIConst::Font_C7, UIUtility::FormatTotalDay2(std::clamp(counted, 0, kMaxSeconds)));
    const int32_t exp = GetExp(&msg);
    SetLabel(RightLab2, UIConst::Font_C7, exp > 0 ? std::to_string(exp) : "0");
    // Counts every pair, the experience one included, so that pair also takes a cell in the grid.
    const int n = msg.offlineitemmap_size();
    GeneratePrefab(n);
    if (!Parent) return;
    // The true argument includes inactive cells; without it, cells hidden for a shorter report
    // would not be found and reused.
    std::vector<engine::Ref<GuiBagItem>> cells = Parent->GetComponentsInChildren<GuiBagItem>(true);
    for (size_t i = 0; i < cells.size(); ++i) {
        const bool used = int(i) < n;
        // Cells outlive a report: with 11 cells and a report of 3 pairs, cells 0 to 2 are filled
        // and 3 to 10 hidden.
        cells[i]->gameObject()->SetActive(used);
        if (!used) continue;
        const auto& pair = msg.offlineitemmap(int(i));
        cells[i]->SetValue(ExtensionMethods::GetSpecialId(std::to_string(pair.key())), BagItemType::Generic, pair.value(),
                           false);
        // Follows SetValue so that this text is the count left on the cell.
        cells[i]->SetCountLabel(UIUtility::GetSuitBagItemNum(pair.value()));
    }
    // Runs after the active flags are set, so the layout works from the cells of this report.
    if (UiGrid) UiGrid->Reposition();
}

// Feeds a sample report through SetOffineLine. It adds 3 single pairs and 8 equal ones, so 11
// cells are wanted, and the experience label reads 10500.
void Pad_Offline::ShowTextShow() {
    CORV_HOTFIX_HOOK(void, "__Pad_Offline__ShowTextShow_Void__Delegate", this);
    Com::Message::S_OFFLINE_INFO msg;
    msg.set_offlinetime(9999);
    auto add = [&msg](int32_t key, int32_t value) {
        Com::Message::IntIntMapMsg* pair = msg.add_offlineitemmap();
        pair->set_key(key);
        pair->set_value(value);
    };
    add(1, 2999);
    add(kExpKey, 10500);
    add(112101, 6);
    for (int i = 0; i < 8; ++i) add(112102, 6);
    // SetOffineLine takes its times from the role and not from the message, so this change has to
    // come before the call; the 9999 set above does not reach the labels.
    WelfareRole::Change([](WelfareRoleValues& v) {
        v.useOffineTm = 724515;
        v.OfflineTime = 3600;
    });
    SetOffineLine(msg);
}

// Only adds cells up to count; hiding a surplus is left to SetOffineLine. With 3 children and a
// count of 5 it adds two copies, named 3 and 4.
void Pad_Offline::GeneratePrefab(int count) {
    CORV_HOTFIX_HOOK(void, "__Pad_Offline__GeneratePrefab_Int32_Void__Delegate", this, count);
    if (!Parent || !Prefab) return;
    while (Parent->transform()->childCount() < count) {
        engine::Ref<engine::GameObject> copy = engine::Instantiate(Prefab->gameObject(), Parent->transform());
        // A failed copy would leave childCount unchanged, and the loop would not end without this
        // exit.
        if (!copy) return;
        // The copy is already among the children here, so the count less 1 is its own zero-based
        // index.
        copy->SetName(std::to_string(Parent->transform()->childCount() - 1));
        copy->transform()->SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
    }
}
