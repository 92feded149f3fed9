/*
 * Runs the dialog that uses, sells or opens a bag item. Show stores the item and goes through
 * CheckPacketItem, which may first ask about a paid packet; SetPanel then lets CheckUseType either
 * finish the use at once or choose a panel type, and InitShow fills that panel. The item, its
 * packet row, the use type and the count are shared by nearly all steps, so the packet row must be
 * known before the type, and the type before the panel. ChangeItemCount keeps the count label, the
 * cost line and the packet rewards in step with the count.
 */
#include "features/bag/ToolUseItem.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "common/CorvEventFrame/PostUi.h"
#include "common/ExtensionMethods.h"
#include "common/Extensions.h"
#include "common/OrderedMap.h"
#include "common/StringFormat.h"
#include "config/GeneralValues.h"
#include "config/LoadConfigManager.h"
#include "config/TableReader.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_item_package.h"
#include "config/tables/T_base_link.h"
#include "engine/io/Device.h"
#include "engine/Log.h"
#include "engine/object/FieldCodec.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/bag/BagPacks.h"
#include "features/bag/BagTipSteps.h"
#include "features/bag/BagUseLinks.h"
#include "features/bag/CServicesBackPack.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "items/ItemLinks.h"
#include "protocol/proto/equip_slot_records.pb.h"
#include "ui/GUIManager.h"
#include "ui/PadBase.h"
#include "ui/GuiModelBag.h"
#include "ui/MainGuiEvents.h"
#include "ui/PadHost.h"
#include "ui/UIUtility.h"
#include "ui/utility/UIUtilityHost.h"
#include "ui/widgets/ItemTable.h"
#include "uikit/UIGrid.h"
#include "uikit/UIScrollView.h"
#include "uikit/UISprite.h"
#include "world/effects/audio/AudioManager.h"

// A panel entry in a template: {"UseType": 1, "Master": {"ref": ...}, ..., "KeyBoardPos": [x, y]}.
template <>
struct engine::FieldCodec<UseItemInfo> {
    // Unknown keys are skipped and absent keys leave the field of `out` as it was. The first value
    // that fails to read ends the loop, with the fields read before it already written.
    static bool Read(const FieldValue& v, UseItemInfo& out, FieldContext& ctx) {
        if (v.kind != FieldValue::Kind::Map) return detail::FieldTypeError(ctx, "use panel entry", v);
        for (const auto& [k, x] : v.map) {
            bool ok = true;
            if (k == "UseType") ok = FieldCodec<UseItemType>::Read(x, out.UseType, ctx);
            else if (k == "Master") ok = FieldCodec<Ref<GameObject>>::Read(x, out.Master, ctx);
            else if (k == "DesLabel") ok = FieldCodec<Ref<UILabel>>::Read(x, out.DesLabel, ctx);
            else if (k == "Input") ok = FieldCodec<Ref<UILabel>>::Read(x, out.Input, ctx);
            else if (k == "Bg") ok = FieldCodec<Ref<UISprite>>::Read(x, out.Bg, ctx);
            else if (k == "ScrollView") ok = FieldCodec<Ref<UIScrollView>>::Read(x, out.ScrollView, ctx);
            else if (k == "OprationBtn") ok = FieldCodec<Ref<UIButton>>::Read(x, out.OprationBtn, ctx);
            else if (k == "CancelBtn") ok = FieldCodec<Ref<UIButton>>::Read(x, out.CancelBtn, ctx);
            else if (k == "KeyBoardPos") ok = FieldCodec<Vector2>::Read(x, out.KeyBoardPos, ctx);
            if (!ok) return false;
        }
        return true;
    }
    // Emits the same keys that Read accepts; a field added to UseItemInfo has to be added in both
    // places, or it is lost when an entry is written and read back.
    static FieldValue Write(const UseItemInfo& info) {
        FieldValue m;
        m.kind = FieldValue::Kind::Map;
        m.map.emplace_back("UseType", FieldCodec<UseItemType>::Write(info.UseType));
        m.map.emplace_back("Master", FieldCodec<Ref<GameObject>>::Write(info.Master));
        m.map.emplace_back("DesLabel", FieldCodec<Ref<UILabel>>::Write(info.DesLabel));
        m.map.emplace_back("Input", FieldCodec<Ref<UILabel>>::Write(info.Input));
        m.map.emplace_back("Bg", FieldCodec<Ref<UISprite>>::Write(info.Bg));
        m.map.emplace_back("ScrollView", FieldCodec<Ref<UIScrollView>>::Write(info.ScrollView));
        m.map.emplace_back("OprationBtn", FieldCodec<Ref<UIButton>>::Write(info.OprationBtn));
        m.map.emplace_back("CancelBtn", FieldCodec<Ref<UIButton>>::Write(info.CancelBtn));
        m.map.emplace_back("KeyBoardPos", FieldCodec<Vector2>::Write(info.KeyBoardPos));
        return m;
    }
};

// The strings are the registered names, odd spellings included, so a member renamed in C++ still
// needs its old string for whatever finds it by name.
CORV_TYPE(
    ToolUseItem, engine::Behaviour, engine::Field("TitleNameLabel", &ToolUseItem::TitleNameLabel),
    engine::Field("HaveNum", &ToolUseItem::HaveNum), engine::Field("vipLimitTips", &ToolUseItem::vipLimitTips),
    engine::Field("Title", &ToolUseItem::Title), engine::Field("MainTable", &ToolUseItem::MainTable),
    engine::Field("MainGuiBagItem", &ToolUseItem::MainGuiBagItem),
    engine::Field("NormalHaveNum", &ToolUseItem::NormalHaveNum),
    engine::Field("sellMaxBtnLabs", &ToolUseItem::sellMaxBtnLabs),
    engine::Field("sellCoinLab", &ToolUseItem::sellCoinLab), engine::Field("BotoomTips", &ToolUseItem::BotoomTips),
    engine::Field("ScrollView", &ToolUseItem::ScrollView), engine::Field("OprationBtn", &ToolUseItem::OprationBtn),
    engine::Field("CancelBtn", &ToolUseItem::CancelBtn), engine::Field("UseItemCount", &ToolUseItem::UseItemCount),
    engine::Field("NeedKeyItem", &ToolUseItem::NeedKeyItem), engine::Field("NeedKeyName", &ToolUseItem::NeedKeyName),
    engine::Field("NeedKeyNum", &ToolUseItem::NeedKeyNum), engine::Field("NeedKeyTips", &ToolUseItem::NeedKeyTips),
    engine::Field("SelectPacketPanel", &ToolUseItem::SelectPacketPanel),
    engine::Field("SelectPacketGrid", &ToolUseItem::SelectPacketGrid),
    engine::Field("ComfirmBtnLabel", &ToolUseItem::ComfirmBtnLabel),
    engine::Field("SelectPacketInfo", &ToolUseItem::SelectPacketInfo),
    engine::Field("SelectPacketSprite", &ToolUseItem::SelectPacketSprite),
    engine::Field("ConsumeItem", &ToolUseItem::ConsumeItem), engine::Field("UseItemData", &ToolUseItem::UseItemData),
    engine::Method("OnOprationBtnClick", &ToolUseItem::OnOprationBtnClick),
    engine::Method("OnCancelBtnClick", &ToolUseItem::OnCancelBtnClick),
    engine::Method("OnClickAddUseItem", &ToolUseItem::OnClickAddUseItem),
    engine::Method("OnClickMinuseUseItem", &ToolUseItem::OnClickMinuseUseItem),
    engine::Method("OnClickMax", &ToolUseItem::OnClickMax),
    engine::Method("OnChangeInputNum", &ToolUseItem::OnChangeInputNum),
    engine::Method("OnClickSaleItem", &ToolUseItem::OnClickSaleItem),
    engine::Method("OnClickSendSelectPacket", &ToolUseItem::OnClickSendSelectPacket),
    engine::Method("OnClosePacketPanel", &ToolUseItem::OnClosePacketPanel),
    engine::Method("OnClickConsumeItem", &ToolUseItem::OnClickConsumeItem));

using namespace bagtips;

namespace {
// kPacketType is compared with an item's TYPE, while kCardType must match both TYPE and SUB_TYPE.
// The constants ending in Sub are compared with SUB_TYPE alone.
constexpr int32_t kPacketType = 4000, kCardType = 22000;
constexpr int32_t kOfflineSub = 5010, kTreasureMapSub = 17001, kWholeStackSub = 4011,
                  kKeyPacketSub = 4012;
// The highest blood pool a use may reach; landing exactly on it is still allowed.
constexpr int32_t kBloodPoolCeiling = 30000000;
// kFlowerFirst begins a run of three neighbouring ids, 223100 to 223102, which OnClickUseItem
// tests as a range.
constexpr int32_t kFlowerFirst = 223100, kLimitedItem = 112222;
constexpr int32_t kStoneConstant = 2024, kOfflineLimitConstant = 2200;
constexpr int32_t kSaleWhitelistRow = 77, kSaleLink = 561;
constexpr uint16_t kShowCard = 40255, kShowPadGiveFlowers = 39080, kShowLayerTwo = 40196;
constexpr auto kStopAutoGame = MainGuiEvents::StopAutoGame;
// The three boss values choose which list ShowBossReliveList opens; kBattleTypeBigMap is compared
// with the role's battle type and does not belong to that set.
constexpr int kWildBoss = 2, kDigongBoss = 4, kShenjiBoss = 5, kBattleTypeBigMap = 1;

const T_base_item* ItemRow(int32_t itemId) { return LoadConfigManager::GetItemBaseConfig(config::DecKey(itemId)); }

// Empty pieces are kept and the result has at least one entry: "a,,b" gives three pieces and an
// empty string gives one empty piece. Callers rely on this when they read the first field without
// checking the size.
std::vector<std::string> Split(const std::string& s, char sep) {
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        const size_t at = s.find(sep, start);
        out.push_back(s.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return out;
        start = at + 1;
    }
}

// Whether id is one whole entry of a comma-separated list (never a digit run inside another id).
bool ListHolds(const std::string& list, int32_t id) {
    // The comparison is between texts, so an entry with a space or a leading zero, such as "012",
    // does not match 12.
    const std::string key = std::to_string(id);
    for (const std::string& entry : Split(list, ','))
        if (entry == key) return true;
    return false;
}

// The search goes on behind the inserted text, so a replacement that contains `what` is not
// replaced again. `what` must not be empty: an empty text matches at every position and the loop
// would not end.
void Replace(std::string& s, std::string_view what, std::string_view with) {
    for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + with.size()))
        s.replace(at, what.size(), with);
}

// The dispatcher is a replaceable function that may be unset; the link is then logged and dropped.
void RunLink(const std::string& link) {
    if (PadHost::Linkfun) PadHost::Linkfun(link, PadConst::OpenUiType::OPENTYPE_DEFAULT);
    else engine::LogError("item use: no text-link dispatcher for " + link);
}

// The main screen's card entry; without a main screen, the same: its click sound, then the card
// panel's link opened as from the head menu.
void OpenCardEntry() {
    GUIManager* ui = GUIManager::Instance();
    PadBase* main = ui ? ui->MainGUIPanel() : nullptr;
    // By name: the main screen's card entry (its own slot) lives above the bag.
    if (main && main->CallMethod("OnClickCard")) return;
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayAndCacheSoundWithName("onbuttonclick");
    if (PadHost::Linkfun) PadHost::Linkfun("openui_card", PadConst::OpenUiType::OPENTYPE_HEADMENU);
    else engine::LogError("item use: no text-link dispatcher for openui_card");
}

// A missing object counts as hidden, so callers need no null test of their own.
bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }
void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
template <class W>
void SetActive(const engine::Ref<W>& w, bool on) {
    // Switches the whole object that owns the widget, not just the widget.
    if (w) w->gameObject()->SetActive(on);
}

// The bag panel's model effect is hidden while the dialog covers it.
void BagModelParticle(bool show) {
    GUIManager* gui = GUIManager::Instance();
    // The effect is touched only while the bag panel is showing; otherwise the dialog covers no
    // model and the object search is skipped.
    if (!gui || !gui->pad_Bag || !gui->pad_Bag->IsShow()) return;
    if (auto model = engine::FindObjectOfType<GuiModelBag>(true)) model->ShowLoadEquipParticle(show);
}
}  // namespace

// Turns the template's list into a map by use type; if two entries share a type, the later one
// wins. The stone's id is read here once, and OnClickUseItem compares items with it.
void ToolUseItem::Awake() {
    CORV_HOTFIX_HOOK(void, "__ToolUseItem__Awake_Void__Delegate", this);
    stoneId = LoadConfigManager::GetCommonConstant(kStoneConstant);
    AllUseTypeInfoData.clear();
    for (const UseItemInfo& info : UseItemData) AllUseTypeInfoData[info.UseType] = info;
}

// Returns the stored item, or looks it up again by the last remembered backpack id and keeps the
// result. An id of 0 means none was remembered, and the result can then be null.
BagItemPtr ToolUseItem::CurrentBagItem() {
    CORV_HOTFIX_HOOK(BagItemPtr, "__ToolUseItem__CurrentBagItem_BagItem__Delegate", this);
    if (_currentBagItem) return _currentBagItem;
    if (CacheUsePlayerbackID != 0) _currentBagItem = BagPacks::Instance().GetItemDataByBackId(CacheUsePlayerbackID);
    return _currentBagItem;
}

void ToolUseItem::Show(BagItemPtr bagItem, bool isShow, UseItemType type) {
    CORV_HOTFIX_HOOK(void, "__ToolUseItem__Show_BagItem_Boolean_UseItemType_Void__Delegate", this, bagItem, isShow, type);
    const bool wasShown = gameObject()->activeSelf();
    gameObject()->SetActive(isShow);
    // Acts only on a real change of visibility, so showing an already open dialog for another item
    // does not touch the effect again.
    if (wasShown != isShow) BagModelParticle(!isShow);
    _currentBagItem = bagItem;
    // A null item leaves the remembered id alone, so after a hide that passes no item
    // CurrentBagItem can still find the last one.
    if (bagItem) CacheUsePlayerbackID = bagItem->PlayerBackpackID;
    if (!isShow) {
        SetActive(SelectPacketPanel, false);
        return;
    }
    engine::Ref<ToolUseItem> self(this);
    // The set-up is handed over as a callback because it may have to wait for the player's answer.
    // Item and type are captured by value, as the members can change in the meantime.
    CheckPacketItem([self, bagItem, type] {
        if (self) self->SetPanel(bagItem, type);
    });
}

// Finds the packet row of the current item and decides when `action` runs: at once for a free
// packet or an ordinary item, after confirmation for a packet with a diamond price, and not at all
// if the player declines or there is no tip manager to ask.
void ToolUseItem::CheckPacketItem(std::function<void()> action) {
    CORV_HOTFIX_HOOK(void, "__ToolUseItem__CheckPacketItem_Action_Void__Delegate", this, action);
    item_Package = nullptr;
    // The consume line belongs to the packet it was set for: an item without a packet row shows
    // none (SetConsumeItem leaves the flag alone then).
    _isConsItem = false;
    BagItemPtr item = CurrentBagItem();
    const T_base_item* row = item ? item->ItemConfig : nullptr;
    const auto* packages = LoadConfigManager::ItemPackageContainer;
    // For packet items EFFECT_VALUE is the key of the packet row, and 0 stands for no packet.
    if (row && row->TYPE == kPacketType && row->EFFECT_VALUE != 0 && packages)
        item_Package = packages->dict.Get(config::DecKey(row->EFFECT_VALUE));
    if (!item_Package || item_Package->DIAMOND == 0) {
        action();
        return;
    }
    CloseAllTips();
    UIToolTipManager* tips = UIToolTipManager::Instance();
    if (!tips) return;
    engine::Ref<ToolUseItem> self(this);
    // The question hides the dialog; confirming shows it again before the set-up, so a larger
    // stack or a packet panel is not set up out of sight.
    tips->ShowDialogTip(common::StringFormat::Format(Text("tooltip", "buyopen"), item_Package->DIAMOND),
                        [self, item, action] {
                            if (!self) return;
                            // Shown again over the bag: its model's effect hides as on every show.
                            self->gameObject()->SetActive(true);
                            BagModelParticle(false);
                            // A hide that goes through Show overwrites _currentBagItem, so the
                            // item the question was about is put back before the set-up reads it.
                            self->_currentBagItem = item;
                            action();
                        },
                        [] { CloseAllTips(); });
}

// Sets up the dialog for one item. CheckUseType may already have used the item and closed the tips
// when it returns; the remaining steps run all the same and only fill widgets.
void ToolUseItem::SetPanel(BagItemPtr item, UseItemType type) {
    CORV_HOTFIX_HOOK(void, "__ToolUseItem__SetPanel_BagItem_UseItemType_Void__Delegate", this, item, type);
    CurrentBagItem(item);
    if (MainGuiBagItem) {
        MainGuiBagItem->SetValue(item, false);
        MainGuiBagItem->SetOnClickAction(nullptr, false);
    }
    // Has to be stored before CheckUseType, which treats None as a request to work the type out
    // and keeps any other value.
    useType = type;
    CheckUseType();
    SetTitle();
    InitShow();
    // Comes after InitShow, which can point CancelBtn at another panel's button; labelling earlier
    // would put the text on the previous panel's button.
    InitLanguage();
    if (MainTable) MainTable->SetRepositionNow(true);
}

// Works out what using the item means. The checks stand in order of priority and the first match
// returns: card, link, boss list, whole stack, immediate use, and last the panels with a count.
// Moving a check changes what happens to items that match more than one.
void ToolUseItem::CheckUseType() {
    CORV_HOTFIX_HOOK(void, "__ToolUseItem__CheckUseType_Void__Delegate", this);
    BagItemPtr item = CurrentBagItem();
    // The remaining uses are refreshed before the early return below, because LimitedCount, GetMax
    // and CanUseNum read UseNum even when the caller chose the type.
    if (item && item->ItemConfig && item->ItemConfig->ITEM_TIMES > 0)
        item->UseNum = BagPacks::Instance().GetItemUseNum(item->ItemId);
    // A type chosen by the caller, such as Sale, ends the method here, so none of the automatic
    // uses below can fire for an item that is being sold.
    if (useType != UseItemType::None) return;
    SetActive(SelectPacketPanel, false);
    useType = UseItemType::Default;
    // Packet type 3 lets the player choose a reward and types 1, 2 and 4 use the random panel; any
    // other value stays with the default one.
    if (item_Package) {
        const int32_t t = item_Package->TYPE;
        if (t == 3) useType = UseItemType::SelectPacket;
        else if (t == 1 || t == 2 || t == 4) useType = UseItemType::RandomPacket;
    }
    if (!item || !item->ItemConfig) return;
    const T_base_item& row = *item->ItemConfig;
    // Both columns must match; an item with only one of them goes on to the checks below.
    if (row.TYPE == kCardType && row.SUB_TYPE == kCardType) {
        OpenCardEntry();
        PostUi(kShowCard, row.EFFECT_VALUE1);
        useType = UseItemType::Special;
        CloseAllTips();
        return;
    }
    const auto* links = LoadConfigManager::LinkContainer;
    // The link table is keyed by the item's SUB_TYPE. A row found here wins over the boss,
    // whole-stack and immediate-use rules further down.
    if (const T_base_link* link = links ? links->Dic.Get(row.SUB_TYPE) : nullptr) {
        std::string text = link->LINK;
        // Strips the label markup so that only the command remains: "[url=openui_card][/url]"
        // becomes "openui_card".
        Replace(text, "[url=", "");
        Replace(text, "][/url]", "");
        CloseAllTips();
        RunLink(text);
        useType = UseItemType::LinkItem;
        return;
    }
    // These three subtypes open a boss list instead of using the item up. The first needs the role
    // to be in the big-map battle type; the other two need the current map to be in a configured
    // list of map ids.
    if (row.SUB_TYPE == 20015 || row.SUB_TYPE == 20016 || row.SUB_TYPE == 20017) {
        useType = UseItemType::AutoUse;
        CloseAllTips();
        const RoleInfo* role = Role();
        const std::string map = std::to_string(BagUseLinks::CurrentMapId ? BagUseLinks::CurrentMapId() : 0);
        bool open = false;
        int boss = kWildBoss;
        if (row.SUB_TYPE == 20015) {
            open = role && role->PlayerBattleType == kBattleTypeBigMap;
        } else {
            boss = row.SUB_TYPE == 20016 ? kDigongBoss : kShenjiBoss;
            // Without a source for the current map the id is 0, so the list opens only if 0 is
            // itself an entry.
            open = ListHolds(config::GeneralValues::GetStringValue(row.SUB_TYPE == 20016 ? "mengjingmap" : "shenjimap"),
                             ExtensionMethods::ToInt(map));
        }
        if (!open) Pop(Text("UseItem", "dontOpenBossList"));
        else if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->ShowBossReliveList(boss);
        return;
    }
    // The tips close before a use, never after: the use may open a question of its own (the
    // blood pool's confirmation), which closing them afterwards would hide unanswered.
    if (row.SUB_TYPE == kWholeStackSub) {
        useType = UseItemType::AutoUse;
        CloseAllTips();
        // The full stack goes in one use, without asking for a count: a stack of 7 is used as 7.
        BagPacks::Instance().UseItem(item, item->Num, 0);
        return;
    }
    if (row.USE_TYPE == 1) {
        useType = UseItemType::AutoUse;
        CloseAllTips();
        const RoleInfo* role = Role();
        // VIP level 13 raises the limit from 3 to 4. With 3 counted kills, a level 12 role is
        // refused with a message, while a level 13 role can still use the item.
        const int32_t limit = role && role->viplvl >= 13 ? 4 : 3;
        if (row.ITEM_ID == kLimitedItem && role && role->DigongBossKillLimitNum >= limit)
            Pop(Text("tooltip", "digongtimesmax"));
        else if (item->Num >= 1)
            BagPacks::Instance().UseItem(item, 1, 0);
        return;
    }
    // Replaces the type derived from the packet row, and must do so before HandleItemPacket, which
    // picks the panel and the next step from useType.
    if (row.SUB_TYPE == kKeyPacketSub) useType = UseItemType::NeedKeyPacket;
    HandleItemPacket();
}

// Makes one panel visible and points the shared fields for the count label, tips, buttons and
// scroll view at that panel's widgets. The other methods work through those fields, so this has to
// run before anything is written to them. Both HandleItemPacket and InitShow call it, so it has to
// stay repeatable.
void ToolUseItem::InitShowSpecialPanel(const UseItemInfo& info) {
    CORV_HOTFIX_HOOK(void, "__ToolUseItem__InitShowSpecialPanel_Object_Void__Delegate", this, &info);
    for (auto& [type, other] : AllUseTypeInfoData) {
        // The other panels are switched off before the chosen one is switched on, so an object
        // that two entries share ends up visible.
        if (type == info.UseType) continue;
        SetActive(other.Bg, false);
        SetActive(other.Master, false);
    }
    SetActive(info.Master, true);
    SetActive(info.Bg, true);
    UseItemCount = info.Input;
    BotoomTips = info.DesLabel;
    OprationBtn = info.OprationBtn;
    CancelBtn = info.CancelBtn;
    ScrollView = info.ScrollView;
    engine::Ref<ToolUseItem> self(this);
    // GetMax is evaluated now, so the keypad keeps the range of the item that is current at this
    // moment; a new item needs this set-up again.
    if (UseItemCount)
        Extensions::AddKeyBoard(UseItemCount, 1, GetMax(), [self] {
            if (self) self->OnChangeInputNum();
        }, int(info.KeyBoardPos.x), int(info.KeyBoardPos.y));
}

// Splits single items from stacks. A single item that needs neither a choice nor keys is used
// straight away, while a stack gets a panel with a starting count. Select and key packets open
// their panel in either case.
void ToolUseItem::HandleItemPacket() {
    CORV_HOTFIX_HOOK(void, "__ToolUseItem__HandleItemPacket_Void__Delegate", this);
    BagItemPtr item = CurrentBagItem();
    if (!item) return;
    // The panel is switched first, so that ChangeItemCount below writes into the label the player
    // will see.
    if (auto it = AllUseTypeInfoData.find(useType); it != AllUseTypeInfoData.end()) InitShowSpecialPanel(it->second);
    if (item->Num < 2) {
        // OnClickUseItem takes its number from _useCount, so the count is set to 1 before it is
        // called.
        ChangeItemCount(1);
        if (useType == UseItemType::SelectPacket) OnClickSelectPacket();
        else if (useType == UseItemType::NeedKeyPacket) OnClickKeyPacket();
        else OnClickUseItem();
        return;
    }
    // A packet with a cost item shows what opening it costs (the key packet's panel shows its keys).
    if (useType != UseItemType::NeedKeyPacket) SetConsumeItem(item);
    SetActive(ConsumeItem, _isConsItem);
    // Select and key packets start from one; KeyPacketCount later replaces that for key packets
    // with the number the keys allow.
    _useCount = 1;
    if (useType != UseItemType::SelectPacket && useType != UseItemType::NeedKeyPacket) {
        const T_base_item* row = item->ItemConfig;
        // Blood pool and offline items start with as many as the role has room for, anything else
        // with the whole stack.
        _useCount = row && BagPacks::IsBloodPoolItem(*row)    ? BloodPoolCount(*item)
                    : row && row->SUB_TYPE == kOfflineSub ? OfflineCount(*item)
                                                          : item->Num;
    }
    ChangeItemCount(_useCount);
    if (useType == UseItemType::SelectPacket) OnClickSelectPacket();
    else if (useType == UseItemType::NeedKeyPacket) OnClickKeyPacket();
}

// Tells the player from which VIP level more uses are granted. The line is cleared when the role
// has that level or no role data is there. The item must have its config row.
void ToolUseItem::VipLine(const BagItem& item) {
    CORV_HOTFIX_HOOK(void, "__ToolUseItem__VipLine_BagItem_Void__Delegate", this, &item);
    const RoleInfo* role = Role();
    const T_base_item& row = *item.ItemConfig;
    if (role && role->viplvl < row.VIP_LEVEL_ADD)
        SetText(vipLimitTips, common::StringFormat::Format(Text("ToopTip", "LimitUseTips"), row.VIP_LEVEL_ADD, row.ITEM_ADD_TIMES));
    else
        SetText(vipLimitTips, "");
}

// Starts with the smaller of remaining uses and stack size: 3 uses left and 10 items give 3. With
// no uses left the count stays as it is, and CanUseNum refuses the use later.
void ToolUseItem::LimitedCount(const BagItem& item) {
    CORV_HOTFIX_HOOK(void, "__ToolUseItem__LimitedCount_BagItem_Void__Delegate", this, &item);
    const int32_t n = std::min(item.UseNum, item.Num);
    if (n >= 1) _useCount = n;
}

// Fills the chosen panel with texts, labels and a starting count. It relies on CheckUseType having
// run, both for useType and, with key packets, for the key data.
void ToolUseItem::InitShow() {
    CORV_HOTFIX_HOOK(void, "__ToolUseItem__InitShow_Void__Delegate", this);
    // These types have no panel of their own here, so they are filled as the default one. AutoUse
    // is not converted and ends in the empty default case below.
    if (useType == UseItemType::None || useType == UseItemType::LinkItem || useType == UseItemType::Special)
        useType = UseItemType::Default;
    if (auto it = AllUseTypeInfoData.find(useType); it != AllUseTypeInfoData.end()) InitShowSpecialPanel(it->second);
    SetActive(OprationBtn, true);
    SetActive(CancelBtn, true);
    SetActive(Title, true);
    // Puts in the item's description first. Random packets and sales keep it, while the default,
    // select and key panels replace it with their own hint.
    SetTips("", true);
    SetText(vipLimitTips, "");
    BagItemPtr item = CurrentBagItem();
    if (!item || !item->ItemConfig) return;
    const T_base_item& row = *item->ItemConfig;
    auto label = [](const engine::Ref<UIButton>& b, const std::string& text) {
        if (!b) return;
        if (auto l = b->gameObject()->GetComponentInChildren<UILabel>(true)) l->SetText(text);
    };
    switch (useType) {
        case UseItemType::Default:
            SetActive(Title, false);
            SetTips(Text("ToopTip", "UseNormal"), false);
            // Items without a use limit take their count from the role's room or the stack;
            // limited ones also respect the uses left.
            if (row.ITEM_TIMES < 1) {
                if (BagPacks::IsBloodPoolItem(row)) _useCount = BloodPoolCount(*item);
                else if (row.SUB_TYPE == kOfflineSub) _useCount = OfflineCount(*item);
                else if (item->Num > 1) _useCount = item->Num;
            } else {
                LimitedCount(*item);
                VipLine(*item);
            }
            // Printed after the branches above, because they settle _useCount.
            SetText(NormalHaveNum, common::StringFormat::Format(Text("ToopTip", "CanUseNum"), _useCount));
            label(OprationBtn, Text("ToopTip", "Use"));
            ChangeItemCount(_useCount);
            break;
        case UseItemType::SelectPacket:
            SetTips(Text("ToopTip", "UseSelect"), false);
            if (row.ITEM_TIMES > 0) {
                LimitedCount(*item);
                VipLine(*item);
                ChangeItemCount(_useCount);
            }
            // A select packet is confirmed through OnClickSendSelectPacket, so the two shared
            // buttons switched on above are hidden again.
            SetActive(OprationBtn, false);
            SetActive(CancelBtn, false);
            break;
        case UseItemType::RandomPacket:
            if (row.ITEM_TIMES >= 1) {
                LimitedCount(*item);
                VipLine(*item);
                ChangeItemCount(_useCount);
            }
            label(OprationBtn, Text("ToopTip", "Use"));
            break;
        case UseItemType::Sale:
            // A sale proposes the whole stack, and at least 1.
            _useCount = std::max(1, item->Num);
            ChangeItemCount(_useCount);
            label(OprationBtn, Text("ToopTip", "Sale"));
            break;
        case UseItemType::NeedKeyPacket:
            SetActive(Title, false);
            SetTips(Text("ToopTip", "UseNeed"), false);
            // Needs PacketKeyID and PacketKeyNeedNum, which OnClickKeyPacket stored while
            // CheckUseType was running.
            KeyPacketCount(*item);
            label(OprationBtn, Text("ToopTip", "Confirm"));
            label(CancelBtn, Text("ToopTip", "Cancel"));
            break;
        default:
            break;
    }
}

void ToolUseItem::KeyPacketCount(const BagItem& item) {
    CORV_HOTFIX_HOOK(void, "__ToolUseItem__KeyPacketCount_BagItem_Void__Delegate", this, &item);
    int32_t keys = BagPacks::Instance().GetItemNum(PacketKeyID);
    if (item.ItemConfig->ITEM_TIMES > 0) {
        keys = std::min(keys, item.UseNum);
        VipLine(item);
    }
    // Whole packets only: keys for 2.5 packets open 2, and no keys per packet opens none.
    int32_t openable = PacketKeyNeedNum > 0 ? keys / PacketKeyNeedNum : 0;
    // The keys may cover more packets than there are: 7 keys at 1 per packet with a stack of 3
    // give 3.
    openable = std::max(0, std::min(openable, item.Num));
    SetText(NeedKeyTips, common::StringFormat::Format(Text("ToopTip", "CanUseNumMax"), openable));
    // Zero is a valid result here; OnOprationBtnClick answers it with the missing-key message
    // instead of sending a use.
    _useCount = openable;
    ChangeItemCount(_useCount);
}

void ToolUseItem::SetTitle() {
    CORV_HOTFIX_HOOK(void, "__ToolUseItem__SetTitle_Void__Delegate", this);
    BagItemPtr item = CurrentBagItem();
    if (!item || !item->ItemConfig) return;
    const T_base_item& row = *item->ItemConfig;
    std::string name = Text("ItemName", std::to_string(row.ITEM_ID));
    const ItemLinks& links = ItemLinks::Get();
    if (links.equipSvrPos && links.posInfo) {
        // The slot level is shown only above 0, so level 5 adds "  +5" to the name and an
        // unimproved slot adds nothing. Both link functions must be set, otherwise the name stands
        // alone.
        const int32_t level = links.posInfo(links.equipSvrPos(row.SUB_TYPE)).level();
        if (level > 0) name += "  +" + std::to_string(level);
    }
    std::string title = UIUtility::GetItemTipsColorbyQual(row.QUALITY) + name;
    // On devices that are not mobile the item id is added to the title.
    if (!engine::Device::IsMobile()) title += "id:" + std::to_string(row.ITEM_ID);
    SetText(TitleNameLabel, title);
    SetText(HaveNum, std::to_string(item->Num));
}

// With forItem the given text is ignored and the item's description is shown. The colour prefix
// depends on useType, so the type must be settled before the call. An empty result leaves the
// label's present text in place, but the scroll view goes back to its start in either case.
void ToolUseItem::SetTips(const std::string& text, bool forItem) {
    CORV_HOTFIX_HOOK(void, "__ToolUseItem__SetTips_String_Boolean_Void__Delegate", this, text, forItem);
    const std::string prefix = useType == UseItemType::Default ? "[407FDC]" : "[FFCC26]";
    std::string shown = text;
    if (forItem) {
        BagItemPtr item = CurrentBagItem();
        shown = item ? ExtensionMethods::HtmlToQorxLabel(Text("ItemDesc", std::to_string(item->ItemId))) : std::string();
    }
    if (!shown.empty() && BotoomTips) {
        BotoomTips->gameObject()->SetActive(true);
        BotoomTips->SetText(prefix + shown);
    }
    if (ScrollView) ScrollView->ResetPosition();
}

void ToolUseItem::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__ToolUseItem__InitLanguage_Void__Delegate", this);
    SetText(ComfirmBtnLabel, Text("ToopTip", "Confirm"));
    if (CancelBtn)
        if (auto l = CancelBtn->gameObject()->GetComponentInChildren<UILabel>(true)) l->SetText(Text("ToopTip", "Cancel"));
    for (const auto& l : sellMaxBtnLabs) SetText(l, Text("ToopTip", "Max"));
}

// Finds the largest count that keeps the pool at or under the ceiling. With 29,000,000 in the pool
// and 400,000 per item, 2 items reach 29,800,000 and a third would pass the limit, so a stack of 5
// gives 2. If not even one fits the answer is still 1, and OnClickUseItem then refuses or asks.
int32_t ToolUseItem::BloodPoolCount(const BagItem& item) const {
    CORV_HOTFIX_HOOK(int32_t, "__ToolUseItem__BloodPoolCount_BagItem_Int32__Delegate", this, &item);
    const RoleInfo* role = Role();
    const int64_t pool = role ? role->BloodPool : 0;
    const int64_t each = item.ItemConfig ? item.ItemConfig->EFFECT_VALUE : 0;
    int32_t best = 1;
    // `each` is 64-bit, so the product does not overflow for large stacks.
    for (int32_t k = 1; k <= item.Num; ++k)
        if (pool + k * each <= kBloodPoolCeiling) best = k;
    return best;
}

// The same search for stored offline time, with the limit taken from the common constants. With 10
// held, 4 per item and a limit of 20, two items reach 18 and three would reach 22, so the result
// is 2. It is 1 even when nothing fits.
int32_t ToolUseItem::OfflineCount(const BagItem& item) const {
    CORV_HOTFIX_HOOK(int32_t, "__ToolUseItem__OfflineCount_BagItem_Int32__Delegate", this, &item);
    const RoleInfo* role = Role();
    const int64_t held = role ? role->OfflineTime : 0;
    const int64_t each = item.ItemConfig ? item.ItemConfig->EFFECT_VALUE : 0;
    const int64_t limit = LoadConfigManager::GetCommonConstant(kOfflineLimitConstant);
    int32_t best = 1;
    for (int32_t k = 1; k <= item.Num; ++k)
        if (held + k * each <= limit) best = k;
    return best;
}

// Upper limit for the plus button, the max button and the keypad. The blood pool and offline rules
// are tested before the use limit, so they decide even for an item that has one too.
int32_t ToolUseItem::GetMax() {
    CORV_HOTFIX_HOOK(int32_t, "__ToolUseItem__GetMax_Int32__Delegate", this);
    BagItemPtr item = CurrentBagItem();
    if (!item || !item->ItemConfig) return 1;
    const T_base_item& row = *item->ItemConfig;
    if (BagPacks::IsBloodPoolItem(row)) return BloodPoolCount(*item);
    if (row.SUB_TYPE == kOfflineSub) return OfflineCount(*item);
    if (row.ITEM_TIMES < 1) return item->Num;
    // Stays at 1 when no uses are left, so the keypad range does not turn empty; CanUseNum still
    // blocks the actual use.
    return std::max(1, std::min(item->UseNum, item->Num));
}

void ToolUseItem::ShowCount() {
    CORV_HOTFIX_HOOK(void, "__ToolUseItem__ShowCount_Void__Delegate", this);
    ChangeItemCount(_useCount);
}

// Stores a new count and refreshes what depends on it. Negative values are ignored, while 0 is
// accepted because a key packet may be unaffordable.
void ToolUseItem::ChangeItemCount(int32_t count) {
    CORV_HOTFIX_HOOK(void, "__ToolUseItem__ChangeItemCount_Int32_Void__Delegate", this, count);
    if (count < 0) return;
    // Stored before the two refreshes below, since the cost line and the packet rewards are both
    // computed from _useCount.
    _useCount = count;
    SetText(UseItemCount, std::to_string(count));
    if (_isConsItem) SetConsumeItem(CurrentBagItem());
    ResetPacketPanelNum();
}

void ToolUseItem::OnClickAddUseItem() {
    CORV_HOTFIX_HOOK(void, "__ToolUseItem__OnClickAddUseItem_Void__Delegate", this);
    // Counts on from the number on the label. With a maximum of 5, a shown 5 becomes 6, is set
    // back to 5 and brings up the message.
    int32_t count = ShownCount(UseItemCount) + 1;
    const int32_t max = GetMax();
    if (count > max) {
        count = max;
        Pop(Text("ToopTip", "HasUseMax"));
    }
    ChangeItemCount(count);
}

void ToolUseItem::OnClickMinuseUseItem() {
    CORV_HOTFIX_HOOK(void, "__ToolUseItem__OnClickMinuseUseItem_Void__Delegate", this);
    // The minus button stops at 1, so it cannot reach the 0 that stands for an unaffordable key
    // packet.
    ChangeItemCount(std::max(1, ShownCount(UseItemCount) - 1));
}

void ToolUseItem::OnClickMax() {
    CORV_HOTFIX_HOOK(void, "__ToolUseItem__OnClickMax_Void__Delegate", this);
    ChangeItemCount(GetMax());
}

void ToolUseItem::OnChangeInputNum() {
    CORV_HOTFIX_HOOK(void, "__ToolUseItem__OnChangeInputNum_Void__Delegate", this);
    // Called by the keypad after it has changed the label, which is why the label is read here and
    // not _useCount.
    ChangeItemCount(ShownCount(UseItemCount));
}

void ToolUseItem::OnCancelBtnClick() {
    CORV_HOTFIX_HOOK(void, "__ToolUseItem__OnCancelBtnClick_Void__Delegate", this);
    CloseAllTips();
}

// One button serves several panels, so the stored type decides between selling, the missing-key
// message and a normal use.
void ToolUseItem::OnOprationBtnClick() {
    CORV_HOTFIX_HOOK(void, "__ToolUseItem__OnOprationBtnClick_Void__Delegate", this);
    if (useType == UseItemType::Sale) {
        OnClickSaleItem();
        return;
    }
    if (useType == UseItemType::NeedKeyPacket && (!CurrentBagItem() || _useCount < 1)) {
        Pop(Text("ToopTip", "NoPacketKey"));
        return;
    }
    OnClickUseItem();
}

// Checks a limited item's remaining uses and explains a refusal itself, so the caller just returns
// on false. The item must have its config row.
bool ToolUseItem::CanUseNum(const BagItem& item, int32_t count) {
    CORV_HOTFIX_HOOK(bool, "__ToolUseItem__CanUseNum_BagItem_Int32_Boolean__Delegate", this, &item, count);
    const T_base_item& row = *item.ItemConfig;
    if (row.ITEM_TIMES == 0) return true;
    // With 3 uses left a count of 3 passes and 4 is refused as too many; with 0 left the message
    // says that none remain.
    if (item.UseNum >= 1 && item.UseNum >= count) return true;
    CloseAllTips();
    const RoleInfo* role = Role();
    const bool noneLeft = item.UseNum < 1;
    // A role below the VIP level that grants more uses is offered the way to the shop; for anyone
    // else a short message is enough.
    if (role && role->viplvl < row.VIP_LEVEL_ADD) {
        if (UIToolTipManager* tips = UIToolTipManager::Instance())
            tips->ShowDialogTip(common::StringFormat::Format(Text("ToopTip", noneLeft ? "LimitUseCntMax" : "ExceedingVipMaxLimit"),
                                                             row.VIP_LEVEL_ADD),
                                [] { RunLink("openui_shop_4"); }, [] {}, nullptr, "", false, false,
                                Text("ToopTip", "GotoVip"), "");
    } else {
        Pop(Text("ToopTip", noneLeft ? "LimitVipUseCntMax" : "ExceedingMaxLimit"));
    }
    return false;
}

// Sends the use after the checks have passed. Ownership and the use limit come first, then the
// items that open something else or need a question, and only what is left reaches the plain use
// at the end.
void ToolUseItem::OnClickUseItem() {
    CORV_HOTFIX_HOOK(void, "__ToolUseItem__OnClickUseItem_Void__Delegate", this);
    // Kept in a local pointer, because closing the dialog through Show replaces _currentBagItem
    // before the use is sent.
    BagItemPtr item = CurrentBagItem();
    const int32_t count = _useCount;
    if (!item || !item->ItemConfig || count < 1) return;
    const T_base_item& row = *item->ItemConfig;
    BagPacks& bag = BagPacks::Instance();
    // Counted by item id over the bag, not just for the stack that was opened.
    if (bag.GetItemCount(item->ItemId) < count) {
        CloseAllTips();
        Pop(Text("textmsg", "text44"));
        return;
    }
    if (!CanUseNum(*item, count)) return;
    // Flowers are not used here but handed to the giving panel. The callback holds only the id, so
    // it does not depend on this dialog or the item still being there.
    if (row.ITEM_ID >= kFlowerFirst && row.ITEM_ID <= kFlowerFirst + 2) {
        const int32_t id = row.ITEM_ID;
        std::function<void()> done = [id] {
            PostUi(kShowLayerTwo, id);
        };
        PostUi(kShowPadGiveFlowers, true, false, done);
        CloseAllTips();
        return;
    }
    // The pool is checked only for a single use: a larger starting count comes from BloodPoolCount
    // and so already fits under the ceiling.
    if (count == 1) {
        if (row.SUB_TYPE == kTreasureMapSub) {
            // The running auto game is stopped before the map automation is switched on. There is
            // no return in this branch, so the map itself is still used below.
            PostUi(kStopAutoGame);
            if (RoleInfo* role = Role()) role->AutoUseTreasureMap(true);
        } else if (BagPacks::IsBloodPoolItem(row)) {
            const RoleInfo* role = Role();
            const int64_t pool = role ? role->BloodPool : 0;
            // True from exactly 30,000,000 upwards: nothing more fits, so the item is kept and a
            // message explains why.
            if (pool > kBloodPoolCeiling - 1) {
                CloseAllTips();
                Pop(Text("bloodpool", "max"));
                return;
            }
            // The pool has room, but part of the item would be wasted: 29,900,000 plus 200,000
            // passes the ceiling. The item is then used only if the player confirms, hence the
            // return after asking.
            if (pool + row.EFFECT_VALUE > kBloodPoolCeiling) {
                CloseAllTips();
                if (UIToolTipManager* tips = UIToolTipManager::Instance())
                    tips->ShowDialogTip(Text("bloodpool", "tip"), [item] { BagPacks::Instance().UseItem(item, 1, 0); }, [] {});
                return;
            }
        }
    } else if (stoneId > 0 && row.ITEM_ID == stoneId && ItemRow(stoneId)) {
        // CheckOffLineTm sends the use on its own, so this branch must return before the common
        // UseItem call or the stones would be used twice.
        CheckOffLineTm(*item, count);
        CloseAllTips();
        Sound("moneydrop");
        return;
    }
    CloseAllTips();
    bag.UseItem(item, count, 0);
    Sound("moneydrop");
}

// Uses only as many stones as the offline limit has room for. With room for 100 and 30 per stone,
// 3 fit; if the player asked for 2, then 2 are sent.
void ToolUseItem::CheckOffLineTm(const BagItem& item, int32_t count) {
    CORV_HOTFIX_HOOK(void, "__ToolUseItem__CheckOffLineTm_BagItem_Int32_Void__Delegate", this, &item, count);
    const RoleInfo* role = Role();
    const int32_t room = LoadConfigManager::GetCommonConstant(kOfflineLimitConstant) - (role ? role->OfflineTime : 0);
    const T_base_item* stone = ItemRow(stoneId);
    const int32_t step = stone ? stone->EFFECT_VALUE : 0;
    // A step of 0 would divide by zero below, and less room than one step means not even one stone
    // fits. Past this line the quotient is at least 1.
    if (step <= 0 || room < step) {
        Pop(Text("setting", "OffLineTmOut"));
        return;
    }
    CServicesBackPack::SendUseBackPackItem(item.PlayerBackpackID, std::clamp(room / step, 0, count), 0, 1);
}

// Decides whether a sale needs the stronger warning. Items on the configured exemption list do
// not, whatever their level; the others need level 25, quality 4 and one of four item types
// together. An item without a config row does not count as valuable.
bool ToolUseItem::IsValuable(const BagItem& item) {
    CORV_HOTFIX_HOOK(bool, "__ToolUseItem__IsValuable_BagItem_Boolean__Delegate", nullptr, &item);
    const T_base_item* row = item.ItemConfig;
    if (!row) return false;
    if (ListHolds(config::GeneralValues::GetCommonConstantExt(kSaleWhitelistRow), row->ITEM_ID)) return false;
    return row->LEVEL >= 25 && row->QUALITY >= 4 &&
           (row->TYPE == 6000 || row->TYPE == 11000 || row->TYPE == 750 || row->TYPE == 1801);
}

void ToolUseItem::OnClickSaleItem() {
    CORV_HOTFIX_HOOK(void, "__ToolUseItem__OnClickSaleItem_Void__Delegate", this);
    BagItemPtr item = CurrentBagItem();
    if (!item) return;
    common::OrderedMap<int32_t, int32_t> sale;
    // The sale list is built now and captured by value, so the confirmation sells the stack and
    // count shown when the question was asked, even if the dialog's count changes afterwards.
    sale.Set(item->PlayerBackpackID, _useCount);
    UIToolTipManager* tips = UIToolTipManager::Instance();
    if (tips && !IsValuable(*item)) {
        tips->ShowDialogTip(Text("textmsg", "text48"), [sale] { CServicesBackPack::SendSellBackPackItem(sale); }, [] {},
                            false, true);
    } else if (tips) {
        // For a valuable item the first callback leads to a link instead of selling; only the
        // second one sends the sale.
        tips->ShowDialogTip(Text("bagpage", "tips_0"), Text("textmsg", "text51"), Text("common", "confirm"),
                            [] {
                                CloseAllTips();
                                if (!PadHost::Linkfun(kSaleLink, {}, PadConst::OpenUiType::OPENTYPE_DEFAULT))
                                    engine::LogError("item sale: link row " + std::to_string(kSaleLink) + " did not run");
                            },
                            [sale] { CServicesBackPack::SendSellBackPackItem(sale); }, 0, 0, true);
    }
    ClickSound();
}

// --- packet panels

void ToolUseItem::OnClickSelectPacket() {
    CORV_HOTFIX_HOOK(void, "__ToolUseItem__OnClickSelectPacket_Void__Delegate", this);
    BagItemPtr item = CurrentBagItem();
    if (!item || !item->ItemConfig || !item_Package) return;
    SetActive(SelectPacketPanel, true);
    // A hidden marker means that nothing has been chosen. The index cannot say so, because 0 is
    // also the first reward; OnClickSendSelectPacket therefore tests the marker.
    SetActive(SelectPacketSprite, false);
    SelectPacketIndex = 0;
    SetText(SelectPacketInfo, "");
    // Amounts of the previous packet would otherwise remain for cells that the new packet does not
    // fill.
    CachePacketNum.clear();
    // Rewards are separated by semicolons, and the fields inside one reward by commas.
    AddItemToGrid(MainGuiBagItem, Split(item_Package->ITEM_INFO, ';'), SelectPacketGrid);
}

// Fills the grid with one cell per reward and reuses the cells of earlier packets. Cell i, entry i
// of TempSelectList and record i of the data have to stay aligned, because the chosen index is
// what gets sent.
void ToolUseItem::AddItemToGrid(engine::Ref<GuiBagItem> temp, const std::vector<std::string>& data,
                                engine::Ref<UIGrid> grid) {
    CORV_HOTFIX_HOOK(void, "__ToolUseItem__AddItemToGrid_GuiBagItem_List_Object_Void__Delegate", this, temp, data,
                     grid);
    if (!grid) return;
    engine::Ref<engine::Transform> parent = grid->transform();
    engine::Ref<ToolUseItem> self(this);
    // Only missing cells are created: a grid with 3 cells and 5 rewards gets 2 more.
    while (temp && parent->childCount() < int(data.size())) {
        engine::Ref<engine::GameObject> copy = engine::Instantiate(temp->gameObject(), parent);
        copy->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
        // The name is the cell's index in TempSelectList, taken before the cell is added, so the
        // first is "0". OnPacketItemSelect turns the name back into the index.
        copy->SetName(std::to_string(TempSelectList.size()));
        TempSelectList.push_back(copy->GetComponent<GuiBagItem>());
    }
    for (int i = 0; i < parent->childCount(); ++i) {
        engine::Ref<engine::GameObject> child = parent->GetChild(i)->gameObject();
        // Each cell is hidden first and shown again only once its reward is valid. A bad record
        // thus leaves its cell hidden without shifting the indices of those after it.
        child->SetActive(false);
        if (i >= int(data.size()) || i >= int(TempSelectList.size()) || !TempSelectList[i]) continue;
        BagItemPtr reward = UIUtilityHost::GetBagItem ? UIUtilityHost::GetBagItem(Split(data[i], ','), false) : nullptr;
        if (!reward) {
            engine::LogError("gift packet: reward record " + std::to_string(i) + " is not an item: " + data[i]);
            continue;
        }
        TempSelectList[i]->SetValue(reward, false);
        // Keeps the amount for one packet, since the reward's own Num is later overwritten with
        // the total.
        CachePacketNum[i] = reward->Num;
        TempSelectList[i]->SetOnClickAction([self](GuiBagItem& cell) {
            if (self) self->OnPacketItemSelect(cell);
        }, true);
        child->SetActive(true);
    }
    grid->Reposition();
}

// Marks a cell as chosen and shows its reward. ResetPacketPanelNum calls it as well, to redraw the
// text after the amounts have changed.
void ToolUseItem::OnPacketItemSelect(GuiBagItem& cell) {
    CORV_HOTFIX_HOOK(void, "__ToolUseItem__OnPacketItemSelect_GuiBagItem_Void__Delegate", this, &cell);
    SelectPacketIndex = ExtensionMethods::ToInt(cell.gameObject()->name());
    if (SelectPacketSprite) {
        // A single marker is moved from cell to cell, so at most one reward appears chosen.
        SelectPacketSprite->transform()->SetParent(cell.transform(), false);
        SelectPacketSprite->transform()->SetLocalPosition(engine::Vector3(0, 0, 0));
        SelectPacketSprite->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
        SelectPacketSprite->SetActive(true);
    }
    const BagItemPtr& reward = cell.bagItem();
    if (reward && reward->ItemConfig)
        SetText(SelectPacketInfo, UIUtility::GetItemColorbyQual(reward->ItemConfig->QUALITY) +
                                      Text("ItemName", std::to_string(reward->ItemConfig->ITEM_ID)) + "[e74444] *" +
                                      std::to_string(reward->Num));
}

void ToolUseItem::ResetPacketPanelNum() {
    CORV_HOTFIX_HOOK(void, "__ToolUseItem__ResetPacketPanelNum_Void__Delegate", this);
    if (!Shown(SelectPacketPanel)) return;
    // A count of 0 is shown as one packet, so the rewards do not drop to nothing.
    const int32_t m = _useCount >= 2 ? _useCount : 1;
    for (const auto& [i, each] : CachePacketNum) {
        if (i >= int(TempSelectList.size()) || !TempSelectList[i]) continue;
        GuiBagItem& cell = *TempSelectList[i];
        BagItemPtr reward = cell.bagItem();
        if (!reward) continue;
        // Computed from the stored amount for one packet, so repeated changes do not add up: at 5
        // each, 3 packets show 15 and going back to 2 shows 10.
        reward->Num = m * each;
        cell.SetValue(reward, false);
        // Redraws the text of the chosen reward, but only if the marker is visible; otherwise a
        // change of count would make a choice for the player.
        if (i == SelectPacketIndex && Shown(SelectPacketSprite)) OnPacketItemSelect(cell);
    }
}

void ToolUseItem::OnClickSendSelectPacket() {
    CORV_HOTFIX_HOOK(void, "__ToolUseItem__OnClickSendSelectPacket_Void__Delegate", this);
    BagItemPtr item = CurrentBagItem();
    if (!item || !item->ItemConfig) return;
    if (!Shown(SelectPacketSprite)) {
        Pop(Text("ToopTip", "SelectPacketSprite"));
        return;
    }
    // The index has to be sent before it is reset below.
    CServicesBackPack::SendUseBackPackItem(item->PlayerBackpackID, _useCount, SelectPacketIndex, 1);
    SetActive(SelectPacketSprite, false);
    SelectPacketIndex = 0;
    CloseAllTips();
}

void ToolUseItem::OnClosePacketPanel() {
    CORV_HOTFIX_HOOK(void, "__ToolUseItem__OnClosePacketPanel_Void__Delegate", this);
    SetActive(SelectPacketPanel, false);
    CloseAllTips();
}

void ToolUseItem::OnClickKeyPacket() {
    CORV_HOTFIX_HOOK(void, "__ToolUseItem__OnClickKeyPacket_Void__Delegate", this);
    // Cleared first, so that a packet without a cost entry leaves no keys of an earlier packet
    // behind; KeyPacketCount then finds 0 openable.
    PacketKeyID = 0;
    PacketKeyNeedNum = 0;
    BagItemPtr item = CurrentBagItem();
    if (!item || !item->ItemConfig || !item_Package || item_Package->COST_ITEM.empty()) return;
    const std::vector<std::string> fields = Split(item_Package->COST_ITEM, ',');
    // The cost reads "id,count": "5001,2" means two of item 5001 per packet. If the count is
    // missing it becomes 0, and KeyPacketCount opens none.
    PacketKeyID = ExtensionMethods::ToInt(fields[0]);
    PacketKeyNeedNum = fields.size() > 1 ? ExtensionMethods::ToInt(fields[1]) : 0;
    if (NeedKeyItem) {
        NeedKeyItem->SetValue(PacketKeyID, false);
        NeedKeyItem->SetOnClickAction([](GuiBagItem& cell) {
            CloseAllTips();
            const BagItemPtr& key = cell.bagItem();
            if (key && key->ItemConfig)
                if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->ShowTip(key, true);
        }, true);
    }
    SetText(NeedKeyName, Text("ItemName", fields[0]));
    SetText(NeedKeyNum, fields.size() > 1 ? fields[1] : std::string());
}

// Writes the line that compares the cost of the chosen number of packets with what the bag holds.
// ChangeItemCount calls it again after a change of count, so it reads _useCount afresh.
void ToolUseItem::SetConsumeItem(BagItemPtr arg0) {
    CORV_HOTFIX_HOOK(void, "__ToolUseItem__SetConsumeItem_BagItem_Void__Delegate", this, arg0);
    if (!item_Package) return;
    if (item_Package->COST_ITEM.empty()) {
        _isConsItem = false;
        return;
    }
    _isConsItem = true;
    const std::vector<std::string> fields = Split(item_Package->COST_ITEM, ',');
    const int32_t costId = ExtensionMethods::ToInt(fields[0]);
    const T_base_item* cost = ItemRow(costId);
    const int64_t each = fields.size() > 1 ? ExtensionMethods::ToInt(fields[1]) : 0;
    // The total covers all chosen packets: 2 per packet and a count of 4 show 8. A cost item
    // without a config row gets the colour of quality 0.
    SetText(ConsumeItem, Text("ToopTip", "ConsumeItem") + UIUtility::GetItemTipsColorbyQual(cost ? cost->QUALITY : 0) + "[u]" +
                             Text("ItemName", fields[0]) + "*" + std::to_string(each * _useCount) + "[/u][-]  " +
                             Text("ToopTip", "haveSum") + std::to_string(BagPacks::Instance().GetItemCount(costId)));
    // Remembered for OnClickConsumeItem, which shows the tip of this item.
    consumeItemID = costId;
}

void ToolUseItem::OnClickConsumeItem() {
    CORV_HOTFIX_HOOK(void, "__ToolUseItem__OnClickConsumeItem_Void__Delegate", this);
    // The item is built from its id alone, because the player may own none of it and the tip still
    // needs an item to show.
    BagItemPtr cost = BagItem::Create(BagItemType::Generic, consumeItemID);
    cost->ItemId = consumeItemID;
    cost->ItemConfig = ItemRow(consumeItemID);
    cost->posType = PositionType::Consume;
    // Closed before ShowTip, so that the closing does not take the new tip with it.
    CloseAllTips();
    if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->ShowTip(cost, true);
}
