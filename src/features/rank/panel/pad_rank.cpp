/*
 * Lets the player choose a ranking and shows its list page by page. A group tab or a ranking
 * toggle ends in SetCurrentSelectToggle, which stores the kind and calls _queryRankInfo, the place
 * where the panel's own choices become server requests. The reply comes back later as an event:
 * ProcessEvent hands it through Deliver to the filler of that list, and FillRows grows a pool of
 * entries and fills them. Kind, career filter, ranking index and page number are shared state that
 * has to be set before _queryRankInfo runs. InitGameObject must have grouped the rankings before a
 * tab can show them.
 */
#include "features/rank/panel/pad_rank.h"

#include <string>

#include "common/CorvEventFrame/MsgBase.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/ItemServices.h"
#include "common/TimerManager.h"
#include "engine/Log.h"
#include "engine/object/FieldCodec.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/rank/CServicesRank.h"
#include "features/rank/PadRankEvents.h"
#include "features/rank/RankData.h"
#include "features/rank/panel/RankChildCtr.h"
#include "features/rank/panel/rank_card.h"
#include "features/rank/panel/RankWidgets.h"
#include "hotfix/Hook.h"
#include "net/CServicesPlayer.h"
#include "platform/PlatformSdkManager.h"
#include "ui/PadDataManager.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "uikit/TweenScale.h"
#include "uikit/UIButton.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIScrollView.h"
#include "uikit/UIToggle.h"

using engine::Field;
using engine::Method;
using engine::Ref;
using Ev = PadRankEvents;
using rankpanel::SetText;
using rankpanel::Show;

// The strings are registered names, separate from the C++ identifiers, so renaming a member leaves
// its registered name as it was.
CORV_STRUCT(RankTypeInfo, engine::Member("leftToggleIndex", &RankTypeInfo::leftToggleIndex),
            engine::Member("rankType", &RankTypeInfo::rankType),
            engine::Member("UpToggleNum", &RankTypeInfo::UpToggleNum));

// Click handlers stand in this table beside the fields, under string names of their own. Those
// that take no argument find the widget that raised them through UIToggle::current or
// UIButton::current.
CORV_TYPE(pad_rank, PadBase, Field("template_rank_tile", &pad_rank::template_rank_tile),
          Field("ListParent", &pad_rank::ListParent), Field("ContentScroll", &pad_rank::ContentScroll),
          Field("ContentScrollTrs", &pad_rank::ContentScrollTrs), Field("NoRank", &pad_rank::NoRank),
          Field("NoRankLab", &pad_rank::NoRankLab), Field("MyRank", &pad_rank::MyRank),
          Field("my_point", &pad_rank::my_point), Field("rankTitles", &pad_rank::rankTitles),
          Field("AllRankTypeData", &pad_rank::AllRankTypeData), Field("TempLeftToggle", &pad_rank::TempLeftToggle),
          Field("Table", &pad_rank::Table), Field("LeftOptionScroll", &pad_rank::LeftOptionScroll),
          Field("TopTitleToggles", &pad_rank::TopTitleToggles), Field("TopToggleLab", &pad_rank::TopToggleLab),
          Field("SelectCareerBtn", &pad_rank::SelectCareerBtn),
          Field("SelectCareerBtnLabel", &pad_rank::SelectCareerBtnLabel),
          Field("SelectCareerPanel", &pad_rank::SelectCareerPanel), Field("PageUpLabel", &pad_rank::PageUpLabel),
          Field("PageDownLabel", &pad_rank::PageDownLabel), Field("rankcards", &pad_rank::rankcards),
          Field("clanHeads", &pad_rank::clanHeads), Field("normalHeads", &pad_rank::normalHeads),
          Field("btnranks", &pad_rank::btnranks), Field("op", &pad_rank::op),
          Method("OnClickRankHelpBtn", &pad_rank::OnClickRankHelpBtn),
          Method("OnLeftToggleValueChange", &pad_rank::OnLeftToggleValueChange),
          Method("LeftRankToggle", &pad_rank::LeftRankToggle),
          Method("OnClickShowSelectCareer", &pad_rank::OnClickShowSelectCareer),
          Method("SelectCareerPanelClose", &pad_rank::SelectCareerPanelClose),
          Method("OnClickTopOption", &pad_rank::OnClickTopOption), Method("OnClickRank", &pad_rank::OnClickRank),
          Method("ClosePad", &pad_rank::ClosePad));

namespace {

// Binds the "padrank" text section, so callers pass just the key inside it. A text from another
// section, like the one for NoRankLab, has to go to GameTexts directly.
std::string Text(std::string_view key) { return common::GameTexts::Language("padrank", key); }
// The sound hook may be unset, so it is tested before the call and a click then stays silent.
void PlayClick() {
    if (PadHost::PlayUISound) PadHost::PlayUISound();
}
// Looked up anew on each call instead of being kept, and the result can be null: RefreshMail and
// OnPressedChild both test it and then count zero pages.
RankData* Data() { return PadDataManager::Get<RankData>("_rankData"); }
// Toggles and career options carry their index as the object's name, so an object named "2" gives
// 2. A missing object gives 0, which is also a valid index.
int NameIndex(const Ref<engine::GameObject>& go) { return go ? ExtensionMethods::ToInt(go->name()) : 0; }

// A career option's caption at rest: outlined, in the panel's blue.
const engine::Color kOptionBlue = UITextLayout::ParseColor24("3a679c");
// A missing object gives an empty Ref, so callers need to test just the label.
Ref<UILabel> FirstLabel(const Ref<engine::GameObject>& go) {
    return go ? go->GetComponentInChildren<UILabel>(true) : Ref<UILabel>();
}
// Needs a label that is set, since it is dereferenced at once; both callers test it before. It
// undoes the colours and the effect of the hover look but leaves the effect distance alone.
void RestingOption(const Ref<UILabel>& label) {
    label->SetEffectStyle(UILabel::Effect::Outline8);
    label->SetColor(kOptionBlue);
    label->SetEffectColor(engine::Color::white());
}

// The list of a map container under the key; none when the key has no list yet.
template <class Row>
const std::vector<Row>* Under(const RankData::RankMap<Row>& map, int key) {
    // Uses find because the lookup must not add a key. Null and an empty list mean different
    // things to the fillers: on null they return and the old rows stay, while an empty list goes
    // through FillRows, which hides the rows and shows NoRank. The pointer leads into the caller's
    // map and is good only as long as that entry lives.
    auto it = map.find(key);
    return it == map.end() ? nullptr : &it->second;
}

// Row operations of the fillers.
constexpr auto Plain = [](RankChildCtr& row, const auto& rec) { row.InitChildMessage(rec); };
// Fashion and equipment lists share the record type FashionRankMsg, so overload resolution cannot
// tell them apart. Plain would compile for equipment rows too, but it would pick the fashion fill.
constexpr auto Equip = [](RankChildCtr& row, const auto& rec) { row.InitEquipChildMessage(rec); };
// The attribute lists: 0 life, 1 attack, 2 defence.
template <int Kind>
constexpr auto Attr = [](RankChildCtr& row, const auto& rec) { row.InitChildMessage(rec, Kind); };

// Unpacks the own rank, the own value and the rows from a list event. The rows stay the sender's:
// just a pointer is passed on, and the fillers use it before the event call returns.
template <class Container>
const Container* Payload(CorvEventFrame::MsgBase& msg, int& rank, int& value) {
    // The cast matches the exact template arguments. A sender that posts another container, or a
    // pointer to a non-const one, creates a different type, and the event ends in the log entry
    // below with no change to the list.
    auto* h = dynamic_cast<MsgThreeParam<int32_t, int32_t, const Container*>*>(&msg);
    if (!h) {
        engine::LogErrorF("pad_rank: list message {} without its rows", msg.msgId);
        return nullptr;
    }
    // Written only after the cast has succeeded, so on failure the caller's values stay as they
    // were.
    rank = h->Data();
    value = h->DataTwo();
    return h->DataThree();
}

// A list event to its filler, with the own rank, the own value and the rows it carries.
template <class Container>
void Deliver(pad_rank& pad, CorvEventFrame::MsgBase& msg, void (pad_rank::*filler)(int, int, const Container&)) {
    // Container is deduced from the filler's parameter, so the filler named in a ProcessEvent case
    // also decides which payload type is accepted. A null rows pointer skips the filler without a
    // log entry.
    int rank = 0, value = 0;
    if (const Container* c = Payload<Container>(msg, rank, value)) (pad.*filler)(rank, value, *c);
}

}  // namespace

// Common end of the list fillers: sizes the pool, fills the entries in order and shows the empty
// notice if there is nothing to list. Fill is the row operation, called with the entry and its
// record.
template <class Rows, class Fill>
void pad_rank::FillRows(const Rows& rows, int playerRank, int rankValue, Fill fill) {
    // Has to come first, because it creates the missing entries and gives each one its index and
    // kind. On the first reply rank_list is still empty, and the loop below would fill nothing.
    RefreshSelfRank(int(rows.size()), playerRank, rankValue);
    // Bounded by both sizes: the pool can stay shorter than the list when the template or
    // ListParent is unset. With 10 records and 8 entries, the first 8 are filled.
    for (size_t i = 0; i < rows.size() && i < rank_list.size(); ++i)
        if (rank_list[i]) fill(*rank_list[i], rows[i]);
    // Set on every fill, so the notice from an earlier empty list goes away as soon as rows
    // arrive.
    Show(NoRank, rows.empty());
}

void pad_rank::Awake() {
    CORV_HOTFIX_HOOK(void, "__pad_rank__Awake_Void__Delegate", this);
    PadBase::Awake();
    needCallBackUrl = "openui_rank";
}

void pad_rank::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__pad_rank__OnEnable_Void__Delegate", this);
    PadBase::OnEnable();
    // PadRankEvents is the same enum that ProcessEvent switches over, so an event meant for this
    // panel needs both an id in it and a case there.
    RegistMsgId<PadRankEvents>();
    // Runs on each enable, so opening the panel three times reports three events.
    PlatformSdkManager::SDKEventPoint("custom_active", "check_rank", "1");
}

void pad_rank::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__pad_rank__OnDisable_Void__Delegate", this);
    PadBase::OnDisable();
    // The career filter does not outlive a closed panel: the next opening starts from career 0.
    _currCarrIndex = 0;
}

void pad_rank::InitGameObject() {
    CORV_HOTFIX_HOOK(void, "__pad_rank__InitGameObject_Void__Delegate", this);
    PadBase::InitGameObject();
    // The loop below appends, so without the clear a second run would list each ranking twice.
    LeftRankData.clear();
    // Order matters here: a ranking's position inside its group becomes its index in
    // CurrentSelectRankList and the name of its toggle. Entries of groups 0, 1, 0 give group 0 the
    // first and third entry, at positions 0 and 1.
    for (const RankTypeInfo& info : AllRankTypeData) LeftRankData[info.leftToggleIndex].push_back(info);
}

void pad_rank::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__pad_rank__InitLanguage_Void__Delegate", this);
    PadBase::InitLanguage();
    for (size_t i = 0; i < Toggles.size(); ++i) {
        // An unset slot is skipped without moving the others, as the key uses the slot number:
        // with slot 1 unset, slot 2 still takes "toggles_2".
        if (!Toggles[i]) continue;
        Ref<UILabel> label = Toggles[i]->gameObject()->GetComponentInChildren<UILabel>(true);
        SetText(label, Text("toggles_" + std::to_string(i)));
    }
    for (size_t i = 0; i < TopToggleLab.size(); ++i) SetText(TopToggleLab[i], Text("toptogglename_" + std::to_string(i)));
    SetText(NoRankLab, common::GameTexts::Language("textmsg", "text2"));
    // Shares its keys with the career options, so the button shows the name of the option that is
    // chosen.
    SetText(SelectCareerBtnLabel, Text("toptogglename_" + std::to_string(_currCarrIndex)));
}

void pad_rank::ProcessEvent(CorvEventFrame::MsgBase& msg) {
    CORV_HOTFIX_HOOK(void, "__pad_rank__ProcessEvent_MsgBase_Void__Delegate", this, &msg);
    PadBase::ProcessEvent(msg);
    // The base class has already handled the message at this point; a false from the gate stops
    // just the panel's own handling.
    if (!OnBeforeProcessEvent(msg)) return;
    switch (static_cast<Ev>(msg.msgId)) {
        // Each case pairs an event with its filler, and Deliver checks the payload type at run
        // time. Pairing the wrong two therefore compiles and shows up as a logged error, or goes
        // unnoticed where two lists share one container type.
        case Ev::RefreshBattleRankData: Deliver(*this, msg, &pad_rank::RefreshBattleRankData); break;
        case Ev::RefreshLevelRankData: Deliver(*this, msg, &pad_rank::RefreshLevelRankData); break;
        case Ev::RefreshFashionRankData: Deliver(*this, msg, &pad_rank::RefreshFashionRankData); break;
        case Ev::RefreshJctRankData: Deliver(*this, msg, &pad_rank::RefreshJctRankData); break;
        case Ev::RefreshEquipRankData: Deliver(*this, msg, &pad_rank::RefreshEquipRankData); break;
        case Ev::RefreshGuidCombatRankData: Deliver(*this, msg, &pad_rank::RefreshGuidCombatRankData); break;
        case Ev::RefreshGuidLevelRankData: Deliver(*this, msg, &pad_rank::RefreshGuidLevelRankData); break;
        case Ev::RefreshFishingRankData: Deliver(*this, msg, &pad_rank::RefreshFishingRankData); break;
        case Ev::RefreshHpRankData: Deliver(*this, msg, &pad_rank::RefreshHpRankData); break;
        case Ev::RefreshAttackRankData: Deliver(*this, msg, &pad_rank::RefreshAttackRankData); break;
        case Ev::RefreshDefRankData: Deliver(*this, msg, &pad_rank::RefreshDefRankData); break;
        case Ev::RefreshRedPacketRankData: Deliver(*this, msg, &pad_rank::RefreshRedPacketRankData); break;
        case Ev::RefreshPetRankData: Deliver(*this, msg, &pad_rank::RefreshPetRankData); break;
        case Ev::RefreshStoneLevelRankData: Deliver(*this, msg, &pad_rank::RefreshStoneLevelRankData); break;
        case Ev::RefreshPointRankData: Deliver(*this, msg, &pad_rank::RefreshPointRankData); break;
        case Ev::RefreshBianShenRankData: Deliver(*this, msg, &pad_rank::RefreshBianShenRankData); break;
        case Ev::RefreshMountRankData: Deliver(*this, msg, &pad_rank::RefreshMountRankData); break;
        case Ev::RefreshAchievementRankData: Deliver(*this, msg, &pad_rank::RefreshAchievementRankData); break;
        case Ev::RefreshBattleSpeedRankData: Deliver(*this, msg, &pad_rank::RefreshBattleSpeedRankData); break;
        // The event and its filler have different names here; what ties them together is the
        // payload of JinjieRankMsg lists.
        case Ev::RefreshJinJieRankData: Deliver(*this, msg, &pad_rank::RefreshUpgradeRankData); break;
        case Ev::RefreshTailRankData: Deliver(*this, msg, &pad_rank::RefreshTailRankData); break;
        case Ev::RefreshShengZhuangRankData: Deliver(*this, msg, &pad_rank::RefreshShengZhuangRankData); break;
        // One event serves both charm rankings, CHARMMAN and CHARMWOMAN, which differ just in the
        // request.
        case Ev::RefreshCharmData: Deliver(*this, msg, &pad_rank::RefreshCharmRankData); break;
        // A jump to one ranking asked for from elsewhere: the message brings the group first and
        // the kind second, in the order SetCurrentRankPage takes them.
        case Ev::ShowRankType: {
            auto* h = dynamic_cast<MsgTwoParam<int32_t, RankType>*>(&msg);
            if (!h) {
                engine::LogError("pad_rank: ShowRankType without its group and kind");
                break;
            }
            // Both values are copied out because the delayed call runs after this method has
            // returned, when msg can no longer be relied on.
            const int group = h->Data();
            const RankType type = h->DataTwo();
            // The lambda holds a Ref and tests it before use, as the panel may be gone when the
            // delay ends.
            Ref<pad_rank> self(this);
            DelayAction(10, [self, group, type] {
                if (self) self->SetCurrentRankPage(group, type);
            });
            break;
        }
        default: break;
    }
}

// Gate for the panel's own event handling; as it stands it lets each message through.
bool pad_rank::OnBeforeProcessEvent(CorvEventFrame::MsgBase& msg) {
    CORV_HOTFIX_HOOK(bool, "__pad_rank__OnBeforeProcessEvent_MsgBase_Boolean__Delegate", this, &msg);
    return true;
}

// Pattern of the lists split by career. The key is the career chosen when the reply arrives, not
// the one that was asked for, so a switch in between looks up the new career's list. If the map
// has no list under it yet, nothing on the panel changes until a later reply.
void pad_rank::RefreshBattleRankData(int playerRank, int rankValue,
                                     const RankData::RankMap<Com::Message::BattleValueRankMsg>& rankData) {
    CORV_HOTFIX_HOOK(void, "__pad_rank__RefreshBattleRankData_Int32_Int32_Dictionary_Void__Delegate", this,
                     playerRank, rankValue, &rankData);
    if (const auto* rows = Under(rankData, _currCarrIndex)) FillRows(*rows, playerRank, rankValue, Plain);
}

void pad_rank::RefreshLevelRankData(int playerRank, int rankValue,
                                    const RankData::RankMap<Com::Message::PlayerLevalRankMsg>& rankData) {
    CORV_HOTFIX_HOOK(void, "__pad_rank__RefreshLevelRankData_Int32_Int32_Dictionary_Void__Delegate", this,
                     playerRank, rankValue, &rankData);
    if (const auto* rows = Under(rankData, _currCarrIndex)) FillRows(*rows, playerRank, rankValue, Plain);
}

void pad_rank::RefreshFashionRankData(int playerRank, int rankValue,
                                      const RankData::RankMap<Com::Message::FashionRankMsg>& rankData) {
    CORV_HOTFIX_HOOK(void, "__pad_rank__RefreshFashionRankData_Int32_Int32_Dictionary_Void__Delegate", this,
                     playerRank, rankValue, &rankData);
    // The list is read under key 0 whatever career was set, and the filter is put to 0 to agree
    // with it, so the next query starts from career 0 too.
    _currCarrIndex = 0;
    if (const auto* rows = Under(rankData, 0)) FillRows(*rows, playerRank, rankValue, Plain);
}

void pad_rank::RefreshJctRankData(int playerRank, int rankValue,
                                  const RankData::RankList<Com::Message::JctRankMsg>& rankData) {
    CORV_HOTFIX_HOOK(void, "__pad_rank__RefreshJctRankData_Int32_Int32_List_Void__Delegate", this,
                     playerRank, rankValue, &rankData);
    // A flat list has no career key to miss, so each delivered reply redraws the rows, and an
    // empty one shows the NoRank notice.
    FillRows(rankData, playerRank, rankValue, Plain);
}

void pad_rank::RefreshEquipRankData(int playerRank, int rankValue,
                                    const RankData::RankMap<Com::Message::FashionRankMsg>& rankData) {
    CORV_HOTFIX_HOOK(void, "__pad_rank__RefreshEquipRankData_Int32_Int32_Dictionary_Void__Delegate", this,
                     playerRank, rankValue, &rankData);
    // Same container type as the fashion list, which is why the row operation is Equip and not
    // Plain.
    if (const auto* rows = Under(rankData, _currCarrIndex)) FillRows(*rows, playerRank, rankValue, Equip);
}

void pad_rank::RefreshGuidCombatRankData(int playerRank, int rankValue,
                                         const RankData::RankList<Com::Message::GuildCombatRankMsg>& rankData) {
    CORV_HOTFIX_HOOK(void, "__pad_rank__RefreshGuidCombatRankData_Int32_Int32_List_Void__Delegate", this,
                     playerRank, rankValue, &rankData);
    FillRows(rankData, playerRank, rankValue, Plain);
}

void pad_rank::RefreshGuidLevelRankData(int playerRank, int rankValue,
                                        const RankData::RankList<Com::Message::GuildLevelRankMsg>& rankData) {
    CORV_HOTFIX_HOOK(void, "__pad_rank__RefreshGuidLevelRankData_Int32_Int32_List_Void__Delegate", this,
                     playerRank, rankValue, &rankData);
    FillRows(rankData, playerRank, rankValue, Plain);
}

void pad_rank::RefreshFishingRankData(int playerRank, int rankValue,
                                      const RankData::RankList<Com::Message::FishPtRankMsg>& rankData) {
    CORV_HOTFIX_HOOK(void, "__pad_rank__RefreshFishingRankData_Int32_Int32_List_Void__Delegate", this,
                     playerRank, rankValue, &rankData);
    FillRows(rankData, playerRank, rankValue, Plain);
}

void pad_rank::RefreshHpRankData(int playerRank, int rankValue,
                                 const RankData::RankMap<Com::Message::playerAttrMsg>& rankData) {
    CORV_HOTFIX_HOOK(void, "__pad_rank__RefreshHpRankData_Int32_Int32_Dictionary_Void__Delegate", this,
                     playerRank, rankValue, &rankData);
    // Life, attack and defence come as the same record type, so the number in Attr is all that
    // tells the row which attribute to show. It has to match the event; a wrong number still
    // compiles.
    if (const auto* rows = Under(rankData, _currCarrIndex)) FillRows(*rows, playerRank, rankValue, Attr<0>);
}

void pad_rank::RefreshAttackRankData(int playerRank, int rankValue,
                                     const RankData::RankMap<Com::Message::playerAttrMsg>& rankData) {
    CORV_HOTFIX_HOOK(void, "__pad_rank__RefreshAttackRankData_Int32_Int32_Dictionary_Void__Delegate", this,
                     playerRank, rankValue, &rankData);
    if (const auto* rows = Under(rankData, _currCarrIndex)) FillRows(*rows, playerRank, rankValue, Attr<1>);
}

void pad_rank::RefreshDefRankData(int playerRank, int rankValue,
                                  const RankData::RankMap<Com::Message::playerAttrMsg>& rankData) {
    CORV_HOTFIX_HOOK(void, "__pad_rank__RefreshDefRankData_Int32_Int32_Dictionary_Void__Delegate", this,
                     playerRank, rankValue, &rankData);
    if (const auto* rows = Under(rankData, _currCarrIndex)) FillRows(*rows, playerRank, rankValue, Attr<2>);
}

void pad_rank::RefreshRedPacketRankData(int playerRank, int rankValue,
                                        const RankData::RankList<Com::Message::redPacketRankMsg>& rankData) {
    CORV_HOTFIX_HOOK(void, "__pad_rank__RefreshRedPacketRankData_Int32_Int32_List_Void__Delegate", this,
                     playerRank, rankValue, &rankData);
    FillRows(rankData, playerRank, rankValue, Plain);
}

void pad_rank::RefreshPetRankData(int playerRank, int rankValue,
                                  const RankData::RankList<Com::Message::battleMsg>& rankData) {
    CORV_HOTFIX_HOOK(void, "__pad_rank__RefreshPetRankData_Int32_Int32_List_Void__Delegate", this,
                     playerRank, rankValue, &rankData);
    // The query for this ranking sends a career, but the reply is one flat list, so the filter
    // plays no part in choosing the rows here.
    FillRows(rankData, playerRank, rankValue, Plain);
}

void pad_rank::RefreshStoneLevelRankData(int playerRank, int rankValue,
                                         const RankData::RankMap<Com::Message::stoneLevelMsg>& rankData) {
    CORV_HOTFIX_HOOK(void, "__pad_rank__RefreshStoneLevelRankData_Int32_Int32_Dictionary_Void__Delegate", this,
                     playerRank, rankValue, &rankData);
    if (const auto* rows = Under(rankData, _currCarrIndex)) FillRows(*rows, playerRank, rankValue, Plain);
}

void pad_rank::RefreshPointRankData(int playerRank, int rankValue,
                                    const RankData::RankList<Com::Message::pointRankMsg>& rankData) {
    CORV_HOTFIX_HOOK(void, "__pad_rank__RefreshPointRankData_Int32_Int32_List_Void__Delegate", this,
                     playerRank, rankValue, &rankData);
    FillRows(rankData, playerRank, rankValue, Plain);
}

void pad_rank::RefreshBianShenRankData(int playerRank, int rankValue,
                                       const RankData::RankMap<Com::Message::bianshenMsg>& rankData) {
    CORV_HOTFIX_HOOK(void, "__pad_rank__RefreshBianShenRankData_Int32_Int32_Dictionary_Void__Delegate", this,
                     playerRank, rankValue, &rankData);
    if (const auto* rows = Under(rankData, _currCarrIndex)) FillRows(*rows, playerRank, rankValue, Plain);
}

void pad_rank::RefreshMountRankData(int playerRank, int rankValue,
                                    const RankData::RankMap<Com::Message::mountMsg>& rankData) {
    CORV_HOTFIX_HOOK(void, "__pad_rank__RefreshMountRankData_Int32_Int32_Dictionary_Void__Delegate", this,
                     playerRank, rankValue, &rankData);
    if (const auto* rows = Under(rankData, _currCarrIndex)) FillRows(*rows, playerRank, rankValue, Plain);
}

void pad_rank::RefreshAchievementRankData(int playerRank, int rankValue,
                                          const RankData::RankMap<Com::Message::achievementRankMsg>& rankData) {
    CORV_HOTFIX_HOOK(void, "__pad_rank__RefreshAchievementRankData_Int32_Int32_Dictionary_Void__Delegate", this,
                     playerRank, rankValue, &rankData);
    if (const auto* rows = Under(rankData, _currCarrIndex)) FillRows(*rows, playerRank, rankValue, Plain);
}

void pad_rank::RefreshBattleSpeedRankData(int playerRank, int rankValue,
                                          const RankData::RankMap<Com::Message::BattleValueRankMsg>& rankData) {
    CORV_HOTFIX_HOOK(void, "__pad_rank__RefreshBattleSpeedRankData_Int32_Int32_Dictionary_Void__Delegate", this,
                     playerRank, rankValue, &rankData);
    // Record and container are the same as for the battle value list, so Deliver would accept
    // either payload. Just the event id keeps the two lists apart.
    if (const auto* rows = Under(rankData, _currCarrIndex)) FillRows(*rows, playerRank, rankValue, Plain);
}

void pad_rank::RefreshUpgradeRankData(int playerRank, int rankValue,
                                      const RankData::RankMap<Com::Message::JinjieRankMsg>& rankData) {
    CORV_HOTFIX_HOOK(void, "__pad_rank__RefreshUpgradeRankData_Int32_Int32_Dictionary_Void__Delegate", this,
                     playerRank, rankValue, &rankData);
    // Asked for without a career, so the rows are under key 0. Unlike the fashion filler, this one
    // leaves the career filter untouched.
    if (const auto* rows = Under(rankData, 0)) FillRows(*rows, playerRank, rankValue, Plain);
}

void pad_rank::RefreshTailRankData(int playerRank, int rankValue,
                                   const RankData::RankList<Com::Message::TailValueRankMsg>& rankData) {
    CORV_HOTFIX_HOOK(void, "__pad_rank__RefreshTailRankData_Int32_Int32_List_Void__Delegate", this,
                     playerRank, rankValue, &rankData);
    FillRows(rankData, playerRank, rankValue, Plain);
}

void pad_rank::RefreshShengZhuangRankData(int playerRank, int rankValue,
                                          const RankData::RankMap<Com::Message::ShengzhuangMsg>& rankData) {
    CORV_HOTFIX_HOOK(void, "__pad_rank__RefreshShengZhuangRankData_Int32_Int32_Dictionary_Void__Delegate", this,
                     playerRank, rankValue, &rankData);
    // This request carries no career either, hence the fixed key 0.
    if (const auto* rows = Under(rankData, 0)) FillRows(*rows, playerRank, rankValue, Plain);
}

void pad_rank::RefreshCharmRankData(int playerRank, int rankValue,
                                    const RankData::RankMap<Com::Message::CharmRankMsg>& rankData) {
    CORV_HOTFIX_HOOK(void, "__pad_rank__RefreshCharmRankData_Int32_Int32_Dictionary_Void__Delegate", this,
                     playerRank, rankValue, &rankData);
    // Nothing in the records is checked to tell the two charm rankings apart; the entries learn
    // the kind from currentRankType, which RefreshSelfRank passes to SetIndex.
    if (const auto* rows = Under(rankData, _currCarrIndex)) FillRows(*rows, playerRank, rankValue, Plain);
}

void pad_rank::RefreshHuoBanRankData(int playerRank, int rankValue,
                                     const RankData::RankMap<Com::Message::PartnerRankMsg>& rankData) {
    CORV_HOTFIX_HOOK(void, "__pad_rank__RefreshHuoBanRankData_Int32_Int32_Dictionary_Void__Delegate", this, playerRank,
                     rankValue, &rankData);
    // ProcessEvent has no case for this list, so it is filled by a direct call with the container.
    // Partner rows have a fill method of their own name, which is why a separate lambda stands in
    // place of Plain.
    if (const auto* rows = Under(rankData, 0))
        FillRows(*rows, playerRank, rankValue, [](RankChildCtr& row, const auto& rec) { row.InitHuoBanChildMessage(rec); });
}

void pad_rank::RefreshGuidActivityRankData(int playerRank, int rankValue,
                                           const RankData::RankMap<Com::Message::GuildVitalityRankMsg>& rankData) {
    CORV_HOTFIX_HOOK(void, "__pad_rank__RefreshGuidActivityRankData_Int32_Int32_Dictionary_Void__Delegate", this,
                     playerRank, rankValue, &rankData);
    if (const auto* rows = Under(rankData, 0))
        FillRows(*rows, playerRank, rankValue, [](RankChildCtr& row, const auto& rec) { row.InitChildMessage(rec); });
}

void pad_rank::RefreshWuXunRankData(int playerRank, int rankValue,
                                    const RankData::RankList<Com::Message::RealmRankMsg>& rankData) {
    CORV_HOTFIX_HOOK(void, "__pad_rank__RefreshWuXunRankData_Int32_Int32_List_Void__Delegate", this, playerRank,
                     rankValue, &rankData);
    FillRows(rankData, playerRank, rankValue, [](RankChildCtr& row, const auto& rec) { row.InitChildMessage(rec); });
}

void pad_rank::RefreshMarryRankData(int playerRank, int rankValue,
                                    const RankData::RankList<Com::Message::MarryRankMsg>& rankData) {
    CORV_HOTFIX_HOOK(void, "__pad_rank__RefreshMarryRankData_Int32_Int32_List_Void__Delegate", this, playerRank,
                     rankValue, &rankData);
    // The marriage fill has its own method name, so Plain, which calls InitChildMessage, cannot
    // serve here.
    FillRows(rankData, playerRank, rankValue, [](RankChildCtr& row, const auto& rec) { row.InitChildMessageByMarry(rec); });
}

// Shows one toggle for each ranking of a group, reusing the toggles of earlier groups. The grid's
// children serve as the pool, and child k, LeftTypeToggles[k] and typeInfos[k] have to mean the
// same ranking, so nothing else should be parented to the grid.
void pad_rank::InitALLLeftToggle(Ref<engine::GameObject> tempToggle, const std::vector<RankTypeInfo>& typeInfos,
                                 Ref<UIGrid> table) {
    CORV_HOTFIX_HOOK(void, "__pad_rank__InitALLLeftToggle_GameObject_List_UIGrid_Void__Delegate", this, tempToggle,
                     &typeInfos, table);
    if (!table) return;
    Ref<engine::Transform> grid = table->transform();
    // Each clone is parented to the grid and so raises childCount, which ends the loop. The pool
    // grows to the largest group seen and does not shrink. Without a template no toggle is added.
    while (tempToggle && grid->childCount() < int(typeInfos.size())) {
        Ref<engine::GameObject> go = engine::Instantiate(tempToggle, grid);
        go->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
        // Named before the push, while the size still equals the new toggle's index: the first
        // clone is "0", the second "1". SetCurnSelectToggle and LeftRankToggle read the name back
        // as the ranking index.
        go->SetName(std::to_string(LeftTypeToggles.size()));
        LeftTypeToggles.push_back(go->GetComponent<UIToggle>());
    }
    for (int k = 0; k < grid->childCount(); ++k) {
        Ref<engine::GameObject> child = grid->GetChild(k)->gameObject();
        // Each child is switched off first and only those with a ranking come back on. Going from
        // a group of 5 to one of 3 leaves children 3 and 4 hidden.
        child->SetActive(false);
        if (k >= int(typeInfos.size())) continue;
        Ref<UILabel> label = child->GetComponentInChildren<UILabel>(true);
        // The key holds the enum's number, not its name, so renumbering RankType would mix up the
        // captions.
        SetText(label, Text("lefttitletoggle_" + std::to_string(int(typeInfos[size_t(k)].rankType))));
        child->SetActive(true);
    }
    // Lays the toggles out at once, after their active states are final; the flag set next asks
    // for one more layout in a later update.
    table->Reposition();
    table->SetRepositionNow(true);
}

void pad_rank::OnLeftToggleValueChange() {
    CORV_HOTFIX_HOOK(void, "__pad_rank__OnLeftToggleValueChange_Void__Delegate", this);
    UIToggle* tog = UIToggle::current;
    // A tab change also raises an event for the tab going off; that one is dropped here, as are
    // toggles outside the tab group. Otherwise the old group could be built again over the new
    // one.
    if (!tog || !tog->value() || tog->group != kGroupTabs) return;
    // The tab's object name is the group's key in LeftRankData: the tab named "2" opens the
    // rankings whose leftToggleIndex is 2.
    NowSelectToggleIndex = ExtensionMethods::ToInt(tog->gameObject()->name());
    auto it = LeftRankData.find(NowSelectToggleIndex);
    if (it != LeftRankData.end()) {
        // Must be replaced before a toggle is selected, because GetSelectRankTypeInfo turns the
        // toggle's index into a ranking through this list.
        CurrentSelectRankList = it->second;
        InitALLLeftToggle(TempLeftToggle, CurrentSelectRankList, Table);
        if (LeftOptionScroll) LeftOptionScroll->ResetPosition();
        if (!LeftTypeToggles.empty()) {
            Ref<pad_rank> self(this);
            // Opening a group selects its first ranking, which also sends the query. The step is
            // delayed, so the panel and the toggles are tested again when it runs.
            DelayAction(1, [self] {
                if (self && !self->LeftTypeToggles.empty()) self->SetCurnSelectToggle(self->LeftTypeToggles[0]);
            });
        }
    }
    // Done even if the tab has no rankings, so the captions' colours follow the chosen tab in that
    // case too.
    ExtensionMethods::SetActiveRightToggleTextColor(Toggles);
    PlayClick();
}

// Keeps at most one ranking toggle on. The given toggle is recognised by its pointer and not
// changed, so the caller is responsible for its state.
void pad_rank::SetOtherToggleOff(Ref<UIToggle> toggle) {
    CORV_HOTFIX_HOOK(void, "__pad_rank__SetOtherToggleOff_UIToggle_Void__Delegate", this, toggle);
    if (!toggle) return;
    for (const Ref<UIToggle>& t : LeftTypeToggles)
        if (t && t.get() != toggle.get()) t->Set(false, true);
}

// Selects a ranking from code: the others go off, this one goes on, and the query follows.
// LeftRankToggle is the counterpart for a click.
void pad_rank::SetCurnSelectToggle(Ref<UIToggle> tempToggle) {
    CORV_HOTFIX_HOOK(void, "__pad_rank__SetCurnSelectToggle_UIToggle_Void__Delegate", this, tempToggle);
    if (!tempToggle) return;
    SetOtherToggleOff(tempToggle);
    tempToggle->Set(true, true);
    // Set before the kind, because _queryRankInfo looks up the entry under this index. A name
    // beyond the current group finds no entry, and then no query is sent.
    CurrentRankIndex = NameIndex(tempToggle->gameObject());
    if (const RankTypeInfo* info = GetSelectRankTypeInfo(CurrentRankIndex)) SetCurrentSelectToggle(info->rankType);
}

// Handles a click on a ranking toggle, whose new state is already set when this runs.
void pad_rank::LeftRankToggle() {
    CORV_HOTFIX_HOOK(void, "__pad_rank__LeftRankToggle_Void__Delegate", this);
    UIToggle* tog = UIToggle::current;
    if (!tog) return;
    Ref<UIToggle> raised(tog);
    SetOtherToggleOff(raised);
    // An event for a toggle going off ends here, so only the newly chosen ranking sends a query.
    if (!tog->value()) return;
    CurrentRankIndex = ExtensionMethods::ToInt(tog->gameObject()->name());
    // The click sound belongs to a toggle that stands for a ranking of the current group; for an
    // index outside it neither query nor sound follows.
    if (const RankTypeInfo* info = GetSelectRankTypeInfo(CurrentRankIndex)) {
        SetCurrentSelectToggle(info->rankType);
        PlayClick();
    }
}

void pad_rank::SetCurrentSelectToggle(RankType type) {
    CORV_HOTFIX_HOOK(void, "__pad_rank__SetCurrentSelectToggle_RankType_Void__Delegate", this, type);
    // Kind and career have to be in place before _queryRankInfo, which takes no arguments and
    // reads both from the panel. A new ranking starts at career 0, and the button's caption is put
    // back to match.
    currentRankType = type;
    _currCarrIndex = 0;
    SetText(SelectCareerBtnLabel, Text("toptogglename_0"));
    _queryRankInfo();
    // Holds the grid and not the panel, since the delayed layout needs nothing else.
    Ref<UIGrid> table = Table;
    DelayAction(10, [table] {
        if (table) table->SetRepositionNow(true);
    });
}

// Goes straight to one ranking of one group, without a tab event: builds the group's toggles and
// selects the one for the kind.
void pad_rank::SetCurrentRankPage(int toggleIndex, RankType type) {
    CORV_HOTFIX_HOOK(void, "__pad_rank__SetCurrentRankPage_Int32_RankType_Void__Delegate", this, toggleIndex, type);
    NowSelectToggleIndex = toggleIndex;
    auto it = LeftRankData.find(toggleIndex);
    if (it == LeftRankData.end()) return;
    // Has to precede GetSelectRankIndex, which searches this list; with the former group still in
    // place it would give an index into the wrong rankings.
    CurrentSelectRankList = it->second;
    InitALLLeftToggle(TempLeftToggle, CurrentSelectRankList, Table);
    // In a group of DENGJI and ZHANLI, asking for ZHANLI gives 1 and selects LeftTypeToggles[1]. A
    // kind the group lacks gives 0, its first ranking.
    CurrentRankIndex = GetSelectRankIndex(type);
    // The toggles can be fewer than the rankings when there was no template to clone; then nothing
    // is selected and the index falls back to 0.
    if (CurrentRankIndex < int(LeftTypeToggles.size())) SetCurnSelectToggle(LeftTypeToggles[size_t(CurrentRankIndex)]);
    else CurrentRankIndex = 0;
}

const RankTypeInfo* pad_rank::GetSelectRankTypeInfo(int SelectIndex) const {
    CORV_HOTFIX_HOOK(const RankTypeInfo*, "__pad_rank__GetSelectRankTypeInfo_Int32_Object__Delegate", this,
                     SelectIndex);
    // With 3 rankings the indices 0 to 2 pass. The returned pointer leads into
    // CurrentSelectRankList and goes stale when another group is assigned, so use it at once and
    // do not store it.
    if (SelectIndex < 0 || SelectIndex >= int(CurrentSelectRankList.size())) return nullptr;
    return &CurrentSelectRankList[size_t(SelectIndex)];
}

int pad_rank::GetSelectRankIndex(RankType type) const {
    CORV_HOTFIX_HOOK(int, "__pad_rank__GetSelectRankIndex_Object_Int32__Delegate", this, type);
    for (size_t i = 0; i < CurrentSelectRankList.size(); ++i)
        if (CurrentSelectRankList[i].rankType == type) return int(i);
    // Not found looks the same as found at position 0; the caller gets the group's first ranking
    // either way.
    return 0;
}

// Prepares the headings and the career button for the chosen ranking and sends the request for its
// current page. It does not wait: the old rows stay until the reply reaches a filler.
// CurrentRankIndex supplies the entry and currentRankType the request, so the two have to be
// changed together.
void pad_rank::_queryRankInfo() {
    CORV_HOTFIX_HOOK(void, "__pad_rank___queryRankInfo_Void__Delegate", this);
    const RankTypeInfo* info = GetSelectRankTypeInfo(CurrentRankIndex);
    if (!info) return;
    HidePageLabel();
    const int kind = int(currentRankType);
    const bool guild = currentRankType == RankType::JUNTUANZHANLI || currentRankType == RankType::JUNTUANDENGJI;
    for (size_t i = 0; i < rankTitles.size() && i < 4; ++i) {
        const std::string n = std::to_string(i + 1);
        // The third heading has its own text for each kind, and the guild rankings have their own
        // for all four. A personal kind numbered 5 reads "titlename_common_1",
        // "titlename_common_2", "titlename_5_3" and "titlename_common_4"; a guild kind numbered 12
        // reads "titlename_12_1" to "titlename_12_4".
        const std::string key = (i == 2 || guild) ? "titlename_" + std::to_string(kind) + "_" + n : "titlename_common_" + n;
        SetText(rankTitles[i], Text(key));
    }
    // With fewer than two options there is no career to choose, so a filter left from another
    // ranking is dropped. This has to happen before the career is copied for the request below.
    if (info->UpToggleNum < 2) _currCarrIndex = 0;
    SetShowTog(info->UpToggleNum);
    const int career = _currCarrIndex;
    const int page = int(_uintCurRankItemPageNum);
    // Requests without a career argument are for rankings that are not filtered on the server by
    // it. A new kind needs a case here as well as an event and a filler for its reply.
    switch (currentRankType) {
        case RankType::ZHANLI: CServicesRank::SendGetBattleValueRank(career, page); break;
        case RankType::DENGJI: CServicesRank::SendGetPlayerLevelRank(career, page); break;
        case RankType::BIANSHEN: CServicesRank::SendBianShenRank(career, page); break;
        case RankType::CHONGWU: CServicesRank::SendGetPetRank(career, page); break;
        case RankType::SHIZHUANG: CServicesRank::SendGetFashionRank(career, page); break;
        case RankType::ZUOQI: CServicesRank::SendMountRank(career, page); break;
        case RankType::BAOSHI: CServicesRank::SendStoneLevelRank(career, page); break;
        case RankType::SHENGWANG: CServicesRank::SendGetUpgradeRank(page); break;
        case RankType::ZHUANGBEI: CServicesRank::SendGetEquipRank(career, page); break;
        case RankType::SHENGMINGLI: CServicesRank::SendHpRank(career, page); break;
        case RankType::GONGJILI: CServicesRank::SendAttackRank(career, page); break;
        case RankType::FANGYULI: CServicesRank::SendDefRank(career, page); break;
        case RankType::JUNTUANZHANLI: CServicesRank::SendGetGuildCombatRank(page); break;
        case RankType::JUNTUANDENGJI: CServicesRank::SendGetGuildLevelRank(page); break;
        case RankType::Tail: CServicesRank::SendGetTailRank(career, page); break;
        case RankType::DIAOYU: CServicesRank::SendGetFishingRank(page); break;
        case RankType::HONGBAO: CServicesRank::SendRedPacketRank(page); break;
        case RankType::CHENGJIU: CServicesRank::SendGetChengjiuRank(page); break;
        case RankType::ShengZhuang: CServicesRank::SendGetShengZhuangRank(page); break;
        case RankType::HUANJINGJINGSU: CServicesRank::SendGetBattleSpeedRank(career, page); break;
        case RankType::SHENSHENGGUANGCHANG: CServicesRank::SendPointRank(page); break;
        case RankType::JIUCHONGTIAN: CServicesRank::SendGetJctRank(career, page); break;
        // The middle argument tells the two charm rankings apart, 0 for CHARMMAN and 1 for
        // CHARMWOMAN; the rest of the request is the same.
        case RankType::CHARMMAN: CServicesRank::SendGetPlayerCharm(career, 0, page); break;
        case RankType::CHARMWOMAN: CServicesRank::SendGetPlayerCharm(career, 1, page); break;
        default: break;  // reserved kinds and the kill counts have no list
    }
}

// Fits the pool of entries to the number of rows and writes the player's own rank and value. It
// works for a count of 0 too, which hides all entries.
void pad_rank::RefreshSelfRank(int count, int playerRank, int rankValue) {
    CORV_HOTFIX_HOOK(void, "__pad_rank__RefreshSelfRank_Int32_Int32_Int32_Void__Delegate", this, count, playerRank,
                     rankValue);
    Ref<pad_rank> self(this);
    // Entries are kept and reused, so just the shortfall is created: with 8 in the pool and 20
    // rows, 12 are added. Without a template or a parent the loop ends at once and the pool stays
    // as it is.
    while (int(rank_list.size()) < count && template_rank_tile && ListParent) {
        Ref<engine::GameObject> go = engine::Instantiate(template_rank_tile->gameObject(), ListParent->transform());
        Ref<UIEventListener> listener = UIEventListener::Get(go);
        // The entries receive the touch, not the scroll view's owner, so each one passes drags and
        // presses on to the panel, where they drive the page hints and page turning.
        listener->onDrag = [self](Ref<engine::GameObject> g, engine::Vector2 d) {
            if (self) self->OnDragItem(g, d);
        };
        listener->onPress = [self](Ref<engine::GameObject> g, bool pressed) {
            if (self) self->OnPressedChild(g, pressed);
        };
        // Pushed even if the component is missing: the loop counts on the size growing, and
        // positions must stay equal to the row numbers. That is why an empty Ref can turn up here
        // and is tested below.
        rank_list.push_back(go->GetComponent<RankChildCtr>());
    }
    for (size_t i = 0; i < rank_list.size(); ++i) {
        if (!rank_list[i]) continue;
        // Runs over the whole pool, so entries left from a longer list are hidden: with 20 entries
        // and 5 rows, 5 to 19 go off.
        rank_list[i]->gameObject()->SetActive(int(i) < count);
        rank_list[i]->SetIndex(int(i), currentRankType);
    }
    if (ListParent)
        if (Ref<UIGrid> grid = ListParent->GetComponent<UIGrid>()) grid->SetRepositionNow(true);
    Ref<UIScrollView> scroll = ContentScroll;
    // The grid has just been flagged for a new layout, so the scroll position is reset a little
    // later, once the entries are in place. Each new list or page thus starts from the beginning.
    TimerManager::Main().doOnce(100, [scroll] {
        if (scroll) scroll->ResetPosition();
    });
    // Places count from 1, so 0 or less means unranked and shows "--", while 7 shows "7".
    SetText(MyRank, Text("myrank") + " :   " + (playerRank < 1 ? std::string("--") : std::to_string(playerRank)));
    SetText(my_point, GetLineName(playerRank, rankValue));
}

std::string pad_rank::GetLineName(int playerRank, int rankValue) {
    CORV_HOTFIX_HOOK(std::string, "__pad_rank__GetLineName_Int32_Int32_String__Delegate", nullptr, playerRank,
                     rankValue);
    // An unranked player gets an empty line instead of a value: rank 3 with 1200 gives the caption
    // followed by "1200", rank 0 gives nothing.
    if (playerRank < 1) return {};
    return Text("myRankValue") + std::to_string(rankValue);
}

// Clears both page hints. It runs before a query, after a release and while a drag stays between
// the two pull limits.
void pad_rank::HidePageLabel() {
    CORV_HOTFIX_HOOK(void, "__pad_rank__HidePageLabel_Void__Delegate", this);
    SetText(PageUpLabel, "");
    SetText(PageDownLabel, "");
}

// How far the list's content is moved, the measure for both the page hints and page turning.
// Without the transform it reads as 0.
float pad_rank::PullY() const {
    CORV_HOTFIX_HOOK(float, "__pad_rank__PullY_Single__Delegate", this);
    return ContentScrollTrs ? ContentScrollTrs->localPosition().y : 0.0f;
}

// Despite its name, updates the page hints during a drag. It changes no page; that is left to
// OnPressedChild on release.
void pad_rank::RefreshMail() {
    CORV_HOTFIX_HOOK(void, "__pad_rank__RefreshMail_Void__Delegate", this);
    const float y = PullY();
    const RankData* data = Data();
    // The test for a positive count comes before the cast, because -1 as uint32_t would be
    // 4294967295 and there would always seem to be a next page. No data counts as 0 pages.
    const uint32_t all = data && data->allPage > 0 ? uint32_t(data->allPage) : 0;
    // Pages count from 1, so page 1 gets "noUpPageTip". At the other end, page 3 of 5 offers the
    // next page and page 3 of 3 says there is none; with 0 pages known it says so as well.
    if (y < kUpPull) {
        SetText(PageUpLabel, Text(_uintCurRankItemPageNum < 2 ? "noUpPageTip" : "upPageTip"));
        SetText(PageDownLabel, "");
    } else if (y > kDownPull) {
        SetText(PageUpLabel, "");
        SetText(PageDownLabel, Text(_uintCurRankItemPageNum >= all ? "noDownPageTip" : "DownPageTip"));
    } else {
        HidePageLabel();
    }
}

void pad_rank::OnDragItem(Ref<engine::GameObject> arg0, engine::Vector2 arg1) {
    CORV_HOTFIX_HOOK(void, "__pad_rank__OnDragItem_GameObject_Object_Void__Delegate", this, arg0, arg1);
    // The arguments are not needed: the pull is read from the content's position, not summed up
    // from the drag steps.
    RefreshMail();
}

// Turns the page when the finger or button lets go. The event for going down is ignored, so one
// pull moves by one page at most.
void pad_rank::OnPressedChild(Ref<engine::GameObject> go, bool pressed) {
    CORV_HOTFIX_HOOK(void, "__pad_rank__OnPressedChild_GameObject_Boolean_Void__Delegate", this, go, pressed);
    if (pressed) return;
    const float y = PullY();
    const RankData* data = Data();
    const uint32_t all = data && data->allPage > 0 ? uint32_t(data->allPage) : 0;
    // Uses the same limits as RefreshMail, so a release does what the hint announced. Stopping at
    // page 1 also keeps the unsigned counter from passing below 0.
    if (y < kUpPull && _uintCurRankItemPageNum > 1) {
        --_uintCurRankItemPageNum;
        // The new page number is set first, since the query reads it from the panel.
        _queryRankInfo();
    } else if (y > kDownPull && _uintCurRankItemPageNum < all) {
        ++_uintCurRankItemPageNum;
        _queryRankInfo();
    }
    // Needed for a release that turns no page, for instance at the last one, where the hint would
    // otherwise stay.
    HidePageLabel();
}

// Shows the career button only if there is something to choose. For a count of 4, options 0 to 3
// are shown and the rest hidden; for 0 or 1 the options keep their state, as the button that leads
// to them is hidden.
void pad_rank::SetShowTog(int count) {
    CORV_HOTFIX_HOOK(void, "__pad_rank__SetShowTog_Int32_Void__Delegate", this, count);
    Show(SelectCareerBtn, false);
    if (count <= 1) return;
    for (size_t i = 0; i < TopTitleToggles.size(); ++i) Show(TopTitleToggles[i], int(i) < count);
    Show(SelectCareerBtn, true);
}

void pad_rank::OnClickShowSelectCareer() {
    CORV_HOTFIX_HOOK(void, "__pad_rank__OnClickShowSelectCareer_Void__Delegate", this);
    // isShowPanel tells what this click will do, not what is visible now: true opens the panel,
    // false closes it. The flag is turned over at the end for the next click.
    Show(SelectCareerPanel, isShowPanel);
    if (isShowPanel) {
        // An option may still have its hover look from the last time, so all captions are put back
        // to rest before the panel shows.
        for (const Ref<engine::GameObject>& option : TopTitleToggles)
            if (Ref<UILabel> label = FirstLabel(option)) RestingOption(label);
        if (Ref<TweenScale> tween = SelectCareerPanel ? SelectCareerPanel->GetComponent<TweenScale>() : Ref<TweenScale>()) {
            // After the first opening the tween stands at its end; without the rewind a later
            // opening would have nothing left to play.
            tween->ResetToBeginning();
            tween->PlayForward();
        }
    }
    isShowPanel = !isShowPanel;
    PlayClick();
}

void pad_rank::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__pad_rank__InitUiEvents_Void__Delegate", this);
    PadBase::InitUiEvents();
    const Ref<pad_rank> self(this);
    // Each option gets the same hover handler, which learns from its argument which option is
    // meant. Unset slots are passed over.
    for (const Ref<engine::GameObject>& option : TopTitleToggles)
        if (option)
            UIEventListener::Get(option)->onHover = [self](Ref<engine::GameObject> go, bool state) {
                if (self) self->OnHoverToggle(go, state);
            };
}

void pad_rank::OnHoverToggle(Ref<engine::GameObject> go, bool state) {
    CORV_HOTFIX_HOOK(void, "__pad_rank__OnHoverToggle_GameObject_Boolean_Void__Delegate", this, go, state);
    Ref<UILabel> label = FirstLabel(go);
    if (!label) return;
    // Set for both states, because neither RestingOption nor the hover branch sets the distance,
    // and the outline depends on it.
    label->SetEffectDistance({2, 2});
    if (state) {
        label->SetEffectStyle(UILabel::Effect::None);
        label->SetColor(engine::Color::white());
        label->SetEffectColor(engine::Color::white());
    } else {
        RestingOption(label);
    }
}

void pad_rank::OnClickRankHelpBtn() {
    CORV_HOTFIX_HOOK(void, "__pad_rank__OnClickRankHelpBtn_Void__Delegate", this);
    // Without a tooltip manager no help appears, but the click is still heard.
    if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->ShowHelpTip(Text("helpinfo"), true, {293, -190, 0});
    PlayClick();
}

void pad_rank::ShowOpPanel() {
    CORV_HOTFIX_HOOK(void, "__pad_rank__ShowOpPanel_Void__Delegate", this);
    Show(op, true);
}

void pad_rank::GetPlayerLevelRank() {
    CORV_HOTFIX_HOOK(void, "__pad_rank__GetPlayerLevelRank_Void__Delegate", this);
    // Sends fixed arguments and leaves the panel's kind, career and page alone, so it does not
    // select a ranking.
    CServicesRank::SendGetPlayerLevelRank(0, 0);
}

void pad_rank::GetPetRank() {
    CORV_HOTFIX_HOOK(void, "__pad_rank__GetPetRank_Void__Delegate", this);
    CServicesRank::SendGetPetRank(0, 0);
}

// Expects the career panel to be open. The flag is then false, and turning it over makes the next
// press of the career button open the panel again.
void pad_rank::SelectCareerPanelClose() {
    CORV_HOTFIX_HOOK(void, "__pad_rank__SelectCareerPanelClose_Void__Delegate", this);
    Show(SelectCareerPanel, false);
    isShowPanel = !isShowPanel;
}

// Applies a career choice; the option's object name is the career number, so the option named "2"
// filters by career 2.
void pad_rank::TopOptionToggle(Ref<engine::GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__pad_rank__TopOptionToggle_GameObject_Void__Delegate", this, go);
    _currCarrIndex = NameIndex(go);
    // Reads the index set just above, so the two lines cannot change places.
    _queryRankInfo();
    SelectCareerPanelClose();
    // Written after the query because _queryRankInfo puts the index back to 0 for a ranking
    // without a career choice; the caption then names the filter really used.
    SetText(SelectCareerBtnLabel, Text("toptogglename_" + std::to_string(_currCarrIndex)));
    PlayClick();
}

void pad_rank::OnClickTopOption() {
    CORV_HOTFIX_HOOK(void, "__pad_rank__OnClickTopOption_Void__Delegate", this);
    if (UIButton::current) TopOptionToggle(UIButton::current->gameObject());
}

void pad_rank::ResetRankCard() {
    CORV_HOTFIX_HOOK(void, "__pad_rank__ResetRankCard_Void__Delegate", this);
    // Empties the cards with placeholder values: player 0, no partner, and -1 for career and sex.
    // With player 0 and partner 0 stored, a press on such a card takes the plain player request in
    // OnClickRank.
    for (const Ref<rank_card>& card : rankcards)
        if (card) card->UpdateData(0, 0, "暂无", "", -1, RankType::ZHANLI, -1, 0, 0, 0);
}

void pad_rank::UpdateRankCard(int playerid, int camp, const std::string& playername, const std::string& data,
                              int carr, int index, RankType type, int sex, int _PartnerID, int _fightvalue,
                              int _bagpackid) {
    CORV_HOTFIX_HOOK(void,
                     "__pad_rank__UpdateRankCard_Int32_Int32_String_String_Int32_Int32_Object_Int32_Int32_Int32_Int32_"
                     "Void__Delegate",
                     this, playerid, camp, playername, data, carr, index, type, sex, _PartnerID, _fightvalue,
                     _bagpackid);
    // Only the first three places have a card, so a caller may pass a row's index as it is: 0 to 2
    // are shown and 3 is ignored, as is a slot with no card.
    if (index < 0 || index > 2 || index >= int(rankcards.size()) || !rankcards[size_t(index)]) return;
    rankcards[size_t(index)]->UpdateData(playerid, camp, playername, data, carr, type, sex, _PartnerID, _fightvalue,
                                         _bagpackid);
}

void pad_rank::OnClickRank() {
    CORV_HOTFIX_HOOK(void, "__pad_rank__OnClickRank_Void__Delegate", this);
    // Without a current button the name is empty, which matches no podium button, and the method
    // ends at the index test.
    const std::string name = UIButton::current ? UIButton::current->gameObject()->name() : std::string();
    // The pressed podium button bounces: forward, then back when the tween ends.
    for (const Ref<TweenScale>& tween : btnranks) {
        if (!tween || tween->gameObject()->name() != name) continue;
        tween->PlayForward();
        TweenScale* t = tween.get();
        // Replaces the previous handler instead of adding one, so repeated presses do not pile
        // them up. The handler holds its own Ref and tests it, as the tween may be gone by then.
        tween->SetOnFinished(EventDelegate([self = Ref<TweenScale>(tween)] {
            if (self) self->PlayReverse();
        }, t, "bounce"));
    }
    // The button's object name picks the card; another name gives -1 and stops before a request is
    // sent.
    const int index = name == "btn_first" ? 0 : name == "btn_second" ? 1 : name == "btn_third" ? 2 : -1;
    if (index < 0 || index >= int(rankcards.size()) || !rankcards[size_t(index)]) return;
    // The card's stored values choose the request: with a PartnerID of 1 or more the partner is
    // asked for by owner, pack id and fight value, otherwise the player.
    const rank_card& card = *rankcards[size_t(index)];
    // An empty card asks for player 0: the server's answer says there is nobody.
    if (card.PartnerID < 1) CServicesPlayer::SendSelectBasePlayer(card.playerid, 102);
    else common::ItemServices::SendGetPartnerInfo(card.playerid, card.bagpackid, card.fightvalue);
}

void pad_rank::SetClanDisplay(bool isshow) {
    CORV_HOTFIX_HOOK(void, "__pad_rank__SetClanDisplay_Boolean_Void__Delegate", this, isshow);
    // The two sets of headings are switched as opposites, so one of them is always hidden; objects
    // in neither list are not touched.
    for (const auto& go : clanHeads) Show(go, isshow);
    for (const auto& go : normalHeads) Show(go, !isshow);
}

RankType pad_rank::getRanType(int vale) {
    CORV_HOTFIX_HOOK(RankType, "__pad_rank__getRanType_Int32_Object__Delegate", nullptr, vale);
    // Turns a plain number into a kind and replaces one outside 1 to 31 with ZHANLI: 31 is cast, 0
    // and 32 are not. A kind numbered above 31 would need this limit raised.
    return vale >= 1 && vale <= 31 ? RankType(vale) : RankType::ZHANLI;
}

void pad_rank::ClosePad() {
    CORV_HOTFIX_HOOK(void, "__pad_rank__ClosePad_Void__Delegate", this);
    ShowPad(false);
}
