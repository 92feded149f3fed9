// The panel openers and the table of the UI manager's own UI messages.
#include <stdexcept>

#include "common/CorvEventFrame/MsgParams.h"
#include "common/LoggerHelper.h"
#include "hotfix/Hook.h"
#include "ui/FeaturePadCalls.h"
#include "ui/GUIManager.h"
#include "ui/PadDataManager.h"

namespace {

using OpenUiType = PadConst::OpenUiType;
using Act = std::function<void()>;
using PanelField = engine::Ref<PadBase> GUIManager::*;

// Selects the one way in which an opener departs from the shared path in RunOpener. A table row
// holds a single value, so two departures cannot be combined: a silent panel that must also keep
// its NeedCallBack would need a new enumerator and a matching test in RunOpener. A new enumerator
// without such a test behaves exactly like Plain, because RunOpener compares against named kinds
// one by one and has no switch that would point out the gap.
enum class OpenerKind {
    Plain,         // the common pattern
    OpenTypeNode,  // takes an open type but opens with NODE
    Silent,        // no click sound
    EndCopy,       // a live panel is shown at once, before its resources are tested
    KeepNeedBack,  // leaves NeedCallBack untouched
    LookInfo,      // shows with the player looked at and the tab
    CardInit,      // the card panel prepares its equipment page before its resources
};

// Where an opener keeps its panel: the manager's field, or, for the panels the game reaches
// through the manager's static properties, those properties (so a patch of one is seen here).
struct PanelSlot {
    // Pointer to a data member of GUIManager. It needs a manager instance to be followed, which is
    // why Read and Write take one. It stays null for slots built from a getter and a setter.
    PanelField field = nullptr;
    // Plain function pointer to a static getter, so it can be called without a manager instance.
    // When it is set, Read uses it in preference to the member pointer.
    engine::Ref<PadBase> (*get)() = nullptr;
    // Static setter counterpart. When it is null, Write falls back to the member pointer, and that
    // is how a slot can read through a property and still store straight into a field.
    void (*set)(engine::Ref<PadBase>) = nullptr;
    // Left implicit on purpose of use: a kOpeners row can name a bare member pointer and have it
    // converted to a slot, while the rows that use properties put their two pointers in braces.
    // The constructors are constexpr because kOpeners is a constexpr table, and between them they
    // guarantee that a slot has a way to read and a way to write.
    constexpr PanelSlot(PanelField f) : field(f) {}
    constexpr PanelSlot(engine::Ref<PadBase> (*g)(), void (*s)(engine::Ref<PadBase>)) : get(g), set(s) {}
    // Read through the property, stored straight into its field.
    constexpr PanelSlot(engine::Ref<PadBase> (*g)(), PanelField f) : field(f), get(g) {}
};

// Fetches the panel currently held by a slot. A getter wins over the field and works even with a
// null manager; a field slot with a null manager yields an empty Ref rather than following the
// pointer. The result is returned as a Ref by value, so callers keep it in a local for as long as
// they use the raw pointer taken from it.
engine::Ref<PadBase> Read(const PanelSlot& slot, GUIManager* ui) {
    if (slot.get) return slot.get();
    return ui ? ui->*slot.field : engine::Ref<PadBase>();
}

// Stores a panel in its slot, giving the setter precedence over the field. A field slot with a
// null manager stores nothing and reports nothing, so a caller that depends on the panel being
// kept has to check the manager first, as the completion in RunOpener does. The Ref comes in by
// value and is moved on to whichever target is chosen.
void Write(const PanelSlot& slot, GUIManager* ui, engine::Ref<PadBase> pad) {
    if (slot.set) slot.set(std::move(pad));
    else if (ui && slot.field) ui->*slot.field = std::move(pad);
}

// One row of kOpeners, filled by position. Changing the order of the members means changing the
// rows as well. The text members are views, which is fine here because the rows are built from
// string literals that live as long as the program.
struct OpenerSpec {
    // Lookup key. It has to equal the string that the ShowPad_ method hands to RunOpener,
    // character for character and including unusual spellings, since nothing checks the pair at
    // compile time.
    std::string_view opener;
    // RunOpener tests this for 'B' alone, so any other character behaves as 'A'. A 'B' row
    // discards the open type it is given, whatever the caller passed.
    char form;  // 'A' passes the open type, 'B' opens with NODE
    // Name handed to LoadPadAsync. It is independent of the opener name and often differs from it:
    // "ShowPad_Skill" loads "Pad_NewSkill" and "ShowPad_Rank" loads "Pad_Rank", so it cannot be
    // derived by trimming the prefix.
    std::string_view templateName;
    // A whole PanelSlot despite its name, so it may stand for a static property as well as a plain
    // manager field. Two rows that shared a slot would overwrite each other's panel.
    PanelSlot field;
    OpenerKind kind;
};

// Searched by FindOpener and listed by OpenerTemplates. Row order has no influence on which panel
// opens as long as the opener names are unique; with a duplicate, the earlier row would win. The
// bag has no row because ShowPad_Bag works on a panel that already exists under the UI root. To
// add an opener, add a row here, a ShowPad_ method that passes the same name, and a kGuiMessages
// row if a message should reach it.
constexpr OpenerSpec kOpeners[] = {
    {"ShowPad_Presige", 'A', "Pad_Prestige", &GUIManager::_pad_Prestige, OpenerKind::Plain},
    {"ShowPad_GetMarry", 'A', "Pad_GetMarry", &GUIManager::_pad_GetMarryPanel, OpenerKind::Plain},
    {"ShowPad_ScreenCapture", 'B', "Pad_Photograph", {&GUIManager::pad_Photograph, &GUIManager::set_pad_Photograph}, OpenerKind::KeepNeedBack},
    {"ShowPad_Achievement", 'A', "Pad_Achievement", &GUIManager::_pad_Achievement, OpenerKind::Plain},
    {"ShowPad_Active", 'A', "Pad_Active", &GUIManager::_pad_Active, OpenerKind::Plain},
    {"ShowPad_BaBieTa", 'A', "Pad_BaBieTa", &GUIManager::_pad_BaBieTa, OpenerKind::Plain},
    {"ShowPad_Boss", 'A', "Pad_Boss", &GUIManager::_pad_Boss, OpenerKind::Plain},
    {"ShowPad_BuildEquip", 'A', "Pad_BuildEquip", &GUIManager::_pad_buildEquip, OpenerKind::Plain},
    {"ShowPad_Card", 'A', "Pad_Card", &GUIManager::_pad_Card, OpenerKind::CardInit},
    {"ShowPad_Challenge", 'B', "Pad_Challenge", &GUIManager::_pad_Challenge, OpenerKind::Plain},
    {"ShowPad_ChangeJob", 'A', "Pad_ChangeJob", &GUIManager::_pad_ChangeJob, OpenerKind::Plain},
    {"ShowPad_ChapterEffectPanel", 'A', "Pad_ChapterEffect", &GUIManager::Pad_ChapterEffect, OpenerKind::OpenTypeNode},
    {"ShowPad_Chat", 'B', "Pad_Chat", &GUIManager::_pad_Chat, OpenerKind::Plain},
    {"ShowPad_Clan", 'A', "Pad_Clan", &GUIManager::_pad_Clan, OpenerKind::Plain},
    {"ShowPad_CollectWord", 'B', "Pad_CollectWord", &GUIManager::_pad_CollectWord, OpenerKind::Plain},
    {"ShowPad_ComnposePanel", 'B', "Pad_Compose", &GUIManager::_padComnpose, OpenerKind::Plain},
    {"ShowPad_CopyGuide", 'B', "Pad_CopyGuide", &GUIManager::_pad_CopyGuide, OpenerKind::Plain},
    {"ShowPad_CopyMap", 'A', "Pad_CopyMapNew", &GUIManager::_pad_CopyMap, OpenerKind::Plain},
    {"ShowPad_CrossShop", 'A', "Pad_CrossShop", {&GUIManager::_Pad_CrossShop, &GUIManager::set__Pad_CrossShop}, OpenerKind::Plain},
    {"ShowPad_DailyCharge", 'A', "Pad_DailyCharge", &GUIManager::_pad_DailyCharge, OpenerKind::Plain},
    {"ShowPad_Divine", 'B', "Pad_Divine", &GUIManager::_pad_Divine, OpenerKind::Plain},
    {"ShowPad_DriftingBottle", 'B', "Pad_DriftingBottle", &GUIManager::_pad_DriftingBottle, OpenerKind::Plain},
    {"ShowPad_ElfPredict", 'A', "Pad_ElfPredict", &GUIManager::_pad_ElfPredict, OpenerKind::Silent},
    {"ShowPad_EndCopy", 'B', "pad_CopyEnd", &GUIManager::_pad_EndCopy, OpenerKind::EndCopy},
    {"ShowPad_Exchange", 'B', "Pad_Exchange", &GUIManager::_pad_Exchange, OpenerKind::Plain},
    {"ShowPad_Fashion", 'A', "Pad_Fashion", &GUIManager::_pad_Fashion, OpenerKind::Plain},
    {"ShowPad_Features", 'B', "Pad_Features", &GUIManager::_pad_Features, OpenerKind::Plain},
    {"ShowPad_Festival", 'B', "Pad_Festival", &GUIManager::_pad_Festival, OpenerKind::Plain},
    {"ShowPad_Firework", 'B', "Pad_Firework", &GUIManager::_pad_Firework, OpenerKind::Plain},
    {"ShowPad_FirstCharge", 'B', "Pad_FirstCharge", &GUIManager::_pad_FirstCharge, OpenerKind::Plain},
    {"ShowPad_Fish", 'B', "Panel_Fish", &GUIManager::_Pad_Fish, OpenerKind::Plain},
    {"ShowPad_FishActivity", 'A', "Pad_FishActivity", &GUIManager::_pad_FishActivity, OpenerKind::Plain},
    {"ShowPad_FlashSale", 'B', "Pad_FlashSale", &GUIManager::_pad_FlashSale, OpenerKind::Plain},
    {"ShowPad_GhuaEquip", 'A', "Pad_GHua", &GUIManager::_pad_GHua, OpenerKind::Plain},
    {"ShowPad_GiveFlowers", 'B', "Pad_GiveFlowers", &GUIManager::_pad_GiveFlowers, OpenerKind::Plain},
    {"ShowPad_Glove", 'A', "Pad_Glove", &GUIManager::_pad_Glove, OpenerKind::Plain},
    {"ShowPad_GuildFreight", 'A', "Pad_GuildFreight", &GUIManager::_pad_GuildFreight, OpenerKind::Plain},
    {"ShowPad_Haoli", 'A', "Pad_Haoli", &GUIManager::_pad_Haoli, OpenerKind::Plain},
    {"ShowPad_HeroTest", 'A', "Pad_HeroTest", &GUIManager::_pad_HeroTest, OpenerKind::Plain},
    {"ShowPad_HolyEquip", 'A', "Pad_HolyEquip", &GUIManager::_pad_HolyEquip, OpenerKind::Plain},
    {"ShowPad_KaDian", 'A', "Pad_KaDian", &GUIManager::_pad_KaDian, OpenerKind::Plain},
    {"ShowPad_LoadChapterPanel", 'B', "Pad_Chapter", &GUIManager::pad_chapter, OpenerKind::Plain},
    {"ShowPad_LookInfo", 'A', "Pad_LookInfo", &GUIManager::_pad_lookinfo, OpenerKind::LookInfo},
    {"ShowPad_LoadResPanel", 'B', "Pad_LoadResPanel", &GUIManager::_pad_LoadResPanel, OpenerKind::Plain},
    {"ShowPad_LogiGift", 'A', "Pad_LoginGift", {&GUIManager::pad_LoginGift, &GUIManager::_pad_LoginGift}, OpenerKind::Plain},
    {"ShowPad_LotteryNormal", 'B', "Pad_LotteryNormal", &GUIManager::_pad_LotteryNormal, OpenerKind::Plain},
    {"ShowPad_LotteryPanel", 'B', "Pad_Lottery", &GUIManager::_pad_Lottery, OpenerKind::Plain},
    {"ShowPad_LuckyBag", 'B', "Pad_LuckyBag", &GUIManager::_pad_LuckyBag, OpenerKind::Plain},
    {"ShowPad_LuckyEgg", 'B', "Pad_LuckyEgg", &GUIManager::_pad_LuckyEgg, OpenerKind::Plain},
    {"ShowPad_Map", 'B', "Pad_Map", {&GUIManager::MapPanel, &GUIManager::set_MapPanel}, OpenerKind::Plain},
    {"ShowPad_Market", 'A', "Pad_Market", &GUIManager::_pad_Market, OpenerKind::Plain},
    {"ShowPad_Marry", 'A', "Pad_Marry", &GUIManager::_pad_Marry, OpenerKind::Plain},
    {"ShowPad_Mount", 'A', "Pad_Mount", &GUIManager::_pad_Mount, OpenerKind::Plain},
    {"ShowPad_NewServer", 'A', "Pad_NewServer", &GUIManager::_pad_NewServer, OpenerKind::Plain},
    {"ShowPad_NewWellfare", 'B', "Pad_NewWellFare", &GUIManager::_pad_NewWellFare, OpenerKind::Plain},
    {"ShowPad_Notice", 'A', "Pad_Notice", &GUIManager::_pad_Notice, OpenerKind::Plain},
    {"ShowPad_Offline", 'B', "Pad_OffLine", &GUIManager::_pad_Offline, OpenerKind::Plain},
    {"ShowPad_WelFare", 'B', "Pad_WelFare", &GUIManager::_pad_WelFare, OpenerKind::Plain},
    {"ShowPad_Pet", 'A', "Pad_Pet", &GUIManager::_pad_Pet, OpenerKind::Plain},
    {"ShowPad_PlayCraps", 'B', "Pad_PlayCraps", &GUIManager::_pad_PlayCraps, OpenerKind::Plain},
    {"ShowPad_Pvp", 'A', "Pad_Pvp", &GUIManager::_pad_Pvp, OpenerKind::Plain},
    {"ShowPad_Question", 'B', "Pad_Question", &GUIManager::_pad_Question, OpenerKind::Plain},
    {"ShowPad_Rank", 'A', "Pad_Rank", &GUIManager::_rankPanel, OpenerKind::Plain},
    {"ShowPad_RedPacket", 'B', "Pad_RedPacket", &GUIManager::_pad_RedPacket, OpenerKind::Plain},
    {"ShowPad_RichPanel", 'B', "Pad_Richman", &GUIManager::_pad_Rich, OpenerKind::Plain},
    {"ShowPad_ShengZhuang", 'A', "Pad_ShengZhuang", &GUIManager::_pad_ShengZhuang, OpenerKind::Plain},
    {"ShowPad_ShenQi", 'A', "Pad_ShenQi", &GUIManager::_pad_ShenQi, OpenerKind::Plain},
    {"ShowPad_ShopMall", 'A', "Pad_ShoppingMall", &GUIManager::_pad_ShopMall, OpenerKind::Plain},
    {"ShowPad_SilverCoin", 'B', "Pad_SilverCoin", &GUIManager::_pad_SilverCoin, OpenerKind::Plain},
    {"ShowPad_Skill", 'A', "Pad_NewSkill", &GUIManager::_pad_NewSkill, OpenerKind::Plain},
    {"ShowPad_SocialInfo", 'A', "Pad_SocialInfo", {&GUIManager::_Pad_SocialInfo, &GUIManager::set__Pad_SocialInfo}, OpenerKind::Plain},
    {"ShowPad_Strong", 'A', "Pad_Stronger", &GUIManager::_pad_Stronger, OpenerKind::Plain},
    {"ShowPad_SystemSet", 'A', "Pad_SystemSet", &GUIManager::_pad_SystemSet, OpenerKind::Plain},
    {"ShowPad_Tail", 'A', "Pad_Tail", &GUIManager::_pad_Tail, OpenerKind::Plain},
    {"ShowPad_TanBao", 'B', "Pad_TanBao", &GUIManager::_pad_TanBao, OpenerKind::Plain},
    {"ShowPad_TanBaoShop", 'A', "Pad_TanBaoShop", &GUIManager::_pad_TanBaoShop, OpenerKind::Plain},
    {"ShowPad_Task", 'A', "Pad_Task", &GUIManager::_pad_Task, OpenerKind::Plain},
    {"ShowPad_Team", 'A', "Pad_Team", &GUIManager::_pad_Team, OpenerKind::Plain},
    {"ShowPad_Transfer", 'A', "Pad_Transfer", &GUIManager::_pad_Transfer, OpenerKind::Plain},
    {"ShowPad_Transform", 'A', "Pad_Transform", &GUIManager::_pad_Transform, OpenerKind::Plain},
    {"ShowPad_Treasure", 'B', "Pad_Treasure", &GUIManager::_pad_Treasure, OpenerKind::Plain},
    {"ShowPad_Trees", 'B', "Pad_Trees", &GUIManager::_pad_Trees, OpenerKind::Plain},
    {"ShowPad_WarLetter", 'B', "Pad_WarLetter", &GUIManager::_pad_WarLetter, OpenerKind::Plain},
    {"ShowPad_Wing", 'A', "Pad_Wing", &GUIManager::_pad_Wing, OpenerKind::Plain},
    {"ShowPad_WorldMap", 'B', "Pad_WorldMap", &GUIManager::_pad_WorldMap, OpenerKind::Plain},
};

// Linear scan with an exact, case-sensitive comparison. "ShowPad_Presige" finds the first row,
// while "ShowPad_Prestige" finds nothing, because the key follows the method's spelling and not
// the template's. The pointer refers into the static table, so it stays valid for the whole run
// and must not be freed.
const OpenerSpec* FindOpener(std::string_view name) {
    for (const OpenerSpec& s : kOpeners)
        if (s.opener == name) return &s;
    // An unknown name is an ordinary result here; reporting it is left to the caller.
    return nullptr;
}

// The show step reads the field again: the panel stored by the completion. A page or tab
// number (any showType but kNoShowType) goes to the two-argument show; the information panel of another
// player gets the player too.
void ShowStep(PanelSlot field, bool isShow, int showType, int cid, bool lookInfo, const Act& doneAct) {
    // The manager is looked up again because this step runs as the completion of LoadResource,
    // which can come later than the request. If the manager is gone by then, the step ends here
    // and doneAct is not run.
    GUIManager* ui = GUIManager::Instance();
    if (!ui) return;
    // The Ref stays alive for the whole block, so the raw pointer remains valid while ShowPad
    // runs, even if the show itself replaces or clears the slot.
    if (engine::Ref<PadBase> pad = Read(field, ui); PadBase* p = pad.get()) {
        // The cast is tried only for the opener marked LookInfo. If that panel does not implement
        // LookInfoCalls the result is null and the request continues as an ordinary show, dropping
        // cid but keeping the tab number.
        auto* look = lookInfo ? dynamic_cast<LookInfoCalls*>(p) : nullptr;
        // This test has to come before the showType test, because a look-info request usually
        // carries a tab number and would otherwise take the two-argument show and lose the player.
        // With isShow true, cid 812 and showType 2 the call is ShowPad(true, 812, 2); with
        // showType equal to kNoShowType the tab becomes 0, so the marker value never reaches the
        // panel.
        if (look)
            look->ShowPad(isShow, cid, showType == GUIManager::kNoShowType ? 0 : showType);
        else if (showType != GUIManager::kNoShowType)
            p->ShowPad(isShow, showType);
        else
            p->ShowPad(isShow);
    }
    // Runs after the show, so the caller's action can rely on the show call having been made. It
    // also runs when the slot turned out to be empty: the action means that the request is
    // finished, not that a panel is visible. An empty function is skipped because calling one
    // throws std::bad_function_call.
    if (doneAct) doneAct();
}

// Says which parameter holder a message must carry and so which values DispatchGuiMessage has to
// make up. OneBool supplies just the show flag. Three and ThreeDefault are both read as the
// three-value holder; the difference is in the opener, which ignores the open type for a Three row
// and receives the default one for ThreeDefault. Four carries its own open type.
enum class Holder { OneBool, Three, ThreeDefault, Four };

// Ties a message id to an opener through one common signature, so that openers with and without an
// open type can sit in the same table.
struct GuiMessageRow {
    // Compared with msgId as it is. The first matching row ends the search, so a repeated id would
    // leave the later row unreachable.
    uint16_t id;
    // Must match the class the sender actually builds. A wrong value is not detected until the
    // message arrives, when As throws.
    Holder holder;
    // A plain function pointer rather than a std::function. The lambdas in the table capture
    // nothing, so they convert to it, and that lets the table be constexpr. The arguments are the
    // manager, the show flag, the need-back flag, the completion action and the open type.
    void (*open)(GUIManager&, bool, bool, Act, OpenUiType);
};

// Messages that reduce to a show flag, a need-back flag, an action and an open type. As a trace,
// 39004 with a Four holder of (true, false, act, type) becomes ShowPad_Task(true, false, act,
// type). Ids whose messages carry other values, such as a page or a player, do not fit the
// signature and are handled by the switch in DispatchGuiMessage. This table is searched first, so
// adding an id here takes it away from that switch. The "(void)t" in some rows marks openers that
// have no open type parameter.
constexpr GuiMessageRow kGuiMessages[] = {
    {39004, Holder::Four, [](GUIManager& g, bool s, bool nb, Act a, OpenUiType t) { g.ShowPad_Task(s, nb, std::move(a), t); }},
    {39005, Holder::Four, [](GUIManager& g, bool s, bool nb, Act a, OpenUiType t) { g.ShowPad_BaBieTa(s, nb, std::move(a), t); }},
    {39007, Holder::Four, [](GUIManager& g, bool s, bool nb, Act a, OpenUiType t) { g.ShowPad_ShengZhuang(s, nb, std::move(a), t); }},
    {39010, Holder::Four, [](GUIManager& g, bool s, bool nb, Act a, OpenUiType t) { g.ShowPad_Team(s, nb, std::move(a), t); }},
    {39011, Holder::Four, [](GUIManager& g, bool s, bool nb, Act a, OpenUiType t) { g.ShowPad_Notice(s, nb, std::move(a), t); }},
    {39012, Holder::Four, [](GUIManager& g, bool s, bool nb, Act a, OpenUiType t) { g.ShowPad_SystemSet(s, nb, std::move(a), t); }},
    {39013, Holder::Four, [](GUIManager& g, bool s, bool nb, Act a, OpenUiType t) { g.ShowPad_SocialInfo(s, nb, std::move(a), t); }},
    {39014, Holder::Four, [](GUIManager& g, bool s, bool nb, Act a, OpenUiType t) { g.ShowPad_CrossShop(s, nb, std::move(a), t); }},
    {39015, Holder::Three, [](GUIManager& g, bool s, bool nb, Act a, OpenUiType t) { (void)t; g.ShowPad_FirstCharge(s, nb, std::move(a)); }},
    {39016, Holder::Three, [](GUIManager& g, bool s, bool nb, Act a, OpenUiType t) { (void)t; g.ShowPad_Map(s, nb, std::move(a)); }},
    {39017, Holder::Three, [](GUIManager& g, bool s, bool nb, Act a, OpenUiType t) { (void)t; g.ShowPad_Chat(s, nb, std::move(a)); }},
    {39018, Holder::Three, [](GUIManager& g, bool s, bool nb, Act a, OpenUiType t) { (void)t; g.ShowPad_Fish(s, nb, std::move(a)); }},
    {39019, Holder::Four, [](GUIManager& g, bool s, bool nb, Act a, OpenUiType t) { g.ShowPad_Rank(s, nb, std::move(a), t); }},
    {39020, Holder::Three, [](GUIManager& g, bool s, bool nb, Act a, OpenUiType t) { (void)t; g.ShowPad_WorldMap(s, nb, std::move(a)); }},
    {39021, Holder::Three, [](GUIManager& g, bool s, bool nb, Act a, OpenUiType t) { (void)t; g.ShowPad_RedPacket(s, nb, std::move(a)); }},
    {39022, Holder::Four, [](GUIManager& g, bool s, bool nb, Act a, OpenUiType t) { g.ShowPad_Bag(s, nb, std::move(a), t); }},
    {39024, Holder::Four, [](GUIManager& g, bool s, bool nb, Act a, OpenUiType t) { g.ShowPad_Skill(s, nb, std::move(a), t); }},
    {39025, Holder::Four, [](GUIManager& g, bool s, bool nb, Act a, OpenUiType t) { g.ShowPad_KaDian(s, nb, std::move(a), t); }},
    {39026, Holder::Four, [](GUIManager& g, bool s, bool nb, Act a, OpenUiType t) { g.ShowPad_Strong(s, nb, std::move(a), t); }},
    {39027, Holder::Four, [](GUIManager& g, bool s, bool nb, Act a, OpenUiType t) { g.ShowPad_ShopMall(s, nb, std::move(a), t); }},
    {39028, Holder::Four, [](GUIManager& g, bool s, bool nb, Act a, OpenUiType t) { g.ShowPad_DailyCharge(s, nb, std::move(a), t); }},
    {39029, Holder::Four, [](GUIManager& g, bool s, bool nb, Act a, OpenUiType t) { g.ShowPad_Market(s, nb, std::move(a), t); }},
    {39030, Holder::Four, [](GUIManager& g, bool s, bool nb, Act a, OpenUiType t) { g.ShowPad_Haoli(s, nb, std::move(a), t); }},
    {39031, Holder::Four, [](GUIManager& g, bool s, bool nb, Act a, OpenUiType t) { g.ShowPad_HeroTest(s, nb, std::move(a), t); }},
    {39032, Holder::Four, [](GUIManager& g, bool s, bool nb, Act a, OpenUiType t) { g.ShowPad_Card(s, nb, std::move(a), t); }},
    {39033, Holder::Four, [](GUIManager& g, bool s, bool nb, Act a, OpenUiType t) { g.ShowPad_Wing(s, nb, std::move(a), t); }},
    {39034, Holder::Four, [](GUIManager& g, bool s, bool nb, Act a, OpenUiType t) { g.ShowPad_Tail(s, nb, std::move(a), t); }},
    {39035, Holder::Four, [](GUIManager& g, bool s, bool nb, Act a, OpenUiType t) { g.ShowPad_HolyEquip(s, nb, std::move(a), t); }},
    {39036, Holder::Three, [](GUIManager& g, bool s, bool nb, Act a, OpenUiType t) { (void)t; g.ShowPad_LuckyBag(s, nb, std::move(a)); }},
    {39037, Holder::Three, [](GUIManager& g, bool s, bool nb, Act a, OpenUiType t) { (void)t; g.ShowPad_CollectWord(s, nb, std::move(a)); }},
    {39040, Holder::ThreeDefault, [](GUIManager& g, bool s, bool nb, Act a, OpenUiType t) { g.ShowPad_LogiGift(s, nb, std::move(a), t); }},
    {39041, Holder::Four, [](GUIManager& g, bool s, bool nb, Act a, OpenUiType t) { g.ShowPad_Clan(s, nb, std::move(a), t); }},
    {39042, Holder::Four, [](GUIManager& g, bool s, bool nb, Act a, OpenUiType t) { g.ShowPad_Glove(s, nb, std::move(a), t); }},
    {39044, Holder::Four, [](GUIManager& g, bool s, bool nb, Act a, OpenUiType t) { g.ShowPad_CopyMap(s, nb, std::move(a), t); }},
    {39045, Holder::OneBool, [](GUIManager& g, bool s, bool nb, Act a, OpenUiType t) { (void)t; g.ShowPad_EndCopy(s, nb, std::move(a)); }},
    {39048, Holder::Three, [](GUIManager& g, bool s, bool nb, Act a, OpenUiType t) { (void)t; g.ShowPad_Challenge(s, nb, std::move(a)); }},
    {39049, Holder::Four, [](GUIManager& g, bool s, bool nb, Act a, OpenUiType t) { g.ShowPad_Transform(s, nb, std::move(a), t); }},
    {39050, Holder::Four, [](GUIManager& g, bool s, bool nb, Act a, OpenUiType t) { g.ShowPad_TanBaoShop(s, nb, std::move(a), t); }},
    {39051, Holder::Three, [](GUIManager& g, bool s, bool nb, Act a, OpenUiType t) { (void)t; g.ShowPad_TanBao(s, nb, std::move(a)); }},
    {39052, Holder::Three, [](GUIManager& g, bool s, bool nb, Act a, OpenUiType t) { (void)t; g.ShowPad_CopyGuide(s, nb, std::move(a)); }},
    {39053, Holder::Four, [](GUIManager& g, bool s, bool nb, Act a, OpenUiType t) { g.ShowPad_BuildEquip(s, nb, std::move(a), t); }},
    {39054, Holder::Four, [](GUIManager& g, bool s, bool nb, Act a, OpenUiType t) { g.ShowPad_GhuaEquip(s, nb, std::move(a), t); }},
    {39056, Holder::Four, [](GUIManager& g, bool s, bool nb, Act a, OpenUiType t) { g.ShowPad_Active(s, nb, std::move(a), t); }},
    {39057, Holder::Four, [](GUIManager& g, bool s, bool nb, Act a, OpenUiType t) { g.ShowPad_Pet(s, nb, std::move(a), t); }},
    {39059, Holder::Four, [](GUIManager& g, bool s, bool nb, Act a, OpenUiType t) { g.ShowPad_Fashion(s, nb, std::move(a), t); }},
    {39060, Holder::Four, [](GUIManager& g, bool s, bool nb, Act a, OpenUiType t) { g.ShowPad_Boss(s, nb, std::move(a), t); }},
    {39061, Holder::Four, [](GUIManager& g, bool s, bool nb, Act a, OpenUiType t) { g.ShowPad_Pvp(s, nb, std::move(a), t); }},
    {39062, Holder::Four, [](GUIManager& g, bool s, bool nb, Act a, OpenUiType t) { g.ShowPad_ChangeJob(s, nb, std::move(a), t); }},
    {39063, Holder::Three, [](GUIManager& g, bool s, bool nb, Act a, OpenUiType t) { (void)t; g.ShowPad_Question(s, nb, std::move(a)); }},
    {39065, Holder::Three, [](GUIManager& g, bool s, bool nb, Act a, OpenUiType t) { (void)t; g.ShowPad_NewWellfare(s, nb, std::move(a)); }},
    {39066, Holder::Three, [](GUIManager& g, bool s, bool nb, Act a, OpenUiType t) { (void)t; g.ShowPad_WarLetter(s, nb, std::move(a)); }},
    {39067, Holder::Three, [](GUIManager& g, bool s, bool nb, Act a, OpenUiType t) { (void)t; g.ShowPad_Offline(s, nb, std::move(a)); }},
    {39068, Holder::Three, [](GUIManager& g, bool s, bool nb, Act a, OpenUiType t) { (void)t; g.ShowPad_DriftingBottle(s, nb, std::move(a)); }},
    {39069, Holder::Three, [](GUIManager& g, bool s, bool nb, Act a, OpenUiType t) { (void)t; g.ShowPad_Trees(s, nb, std::move(a)); }},
    {39070, Holder::Three, [](GUIManager& g, bool s, bool nb, Act a, OpenUiType t) { (void)t; g.ShowPad_Divine(s, nb, std::move(a)); }},
    {39071, Holder::Three, [](GUIManager& g, bool s, bool nb, Act a, OpenUiType t) { (void)t; g.ShowPad_Treasure(s, nb, std::move(a)); }},
    {39072, Holder::Three, [](GUIManager& g, bool s, bool nb, Act a, OpenUiType t) { (void)t; g.ShowPad_SilverCoin(s, nb, std::move(a)); }},
    {39073, Holder::Four, [](GUIManager& g, bool s, bool nb, Act a, OpenUiType t) { g.ShowPad_NewServer(s, nb, std::move(a), t); }},
    {39074, Holder::Four, [](GUIManager& g, bool s, bool nb, Act a, OpenUiType t) { g.ShowPad_Mount(s, nb, std::move(a), t); }},
    {39075, Holder::Four, [](GUIManager& g, bool s, bool nb, Act a, OpenUiType t) { g.ShowPad_Achievement(s, nb, std::move(a), t); }},
    {39077, Holder::Three, [](GUIManager& g, bool s, bool nb, Act a, OpenUiType t) { (void)t; g.ShowPad_Exchange(s, nb, std::move(a)); }},
    {39079, Holder::Four, [](GUIManager& g, bool s, bool nb, Act a, OpenUiType t) { g.ShowPad_FishActivity(s, nb, std::move(a), t); }},
    {39080, Holder::Three, [](GUIManager& g, bool s, bool nb, Act a, OpenUiType t) { (void)t; g.ShowPad_GiveFlowers(s, nb, std::move(a)); }},
    {39082, Holder::Four, [](GUIManager& g, bool s, bool nb, Act a, OpenUiType t) { g.ShowPad_Marry(s, nb, std::move(a), t); }},
    {39083, Holder::Three, [](GUIManager& g, bool s, bool nb, Act a, OpenUiType t) { (void)t; g.ShowPad_LoadResPanel(s, nb, std::move(a)); }},
    {39084, Holder::Three, [](GUIManager& g, bool s, bool nb, Act a, OpenUiType t) { (void)t; g.ShowPad_LoadChapterPanel(s, nb, std::move(a)); }},
    {39085, Holder::Four, [](GUIManager& g, bool s, bool nb, Act a, OpenUiType t) { g.ShowPad_ShenQi(s, nb, std::move(a), t); }},
    {39086, Holder::Four, [](GUIManager& g, bool s, bool nb, Act a, OpenUiType t) { g.ShowPad_Transfer(s, nb, std::move(a), t); }},
    {39087, Holder::Three, [](GUIManager& g, bool s, bool nb, Act a, OpenUiType t) { (void)t; g.ShowPad_ComnposePanel(s, nb, std::move(a)); }},
    {39088, Holder::Three, [](GUIManager& g, bool s, bool nb, Act a, OpenUiType t) { (void)t; g.ShowPad_LotteryPanel(s, nb, std::move(a)); }},
    {39089, Holder::Three, [](GUIManager& g, bool s, bool nb, Act a, OpenUiType t) { (void)t; g.ShowPad_RichPanel(s, nb, std::move(a)); }},
    {39090, Holder::Three, [](GUIManager& g, bool s, bool nb, Act a, OpenUiType t) { (void)t; g.ShowPad_LuckyEgg(s, nb, std::move(a)); }},
    {39091, Holder::Three, [](GUIManager& g, bool s, bool nb, Act a, OpenUiType t) { (void)t; g.ShowPad_Firework(s, nb, std::move(a)); }},
    {39092, Holder::Four, [](GUIManager& g, bool s, bool nb, Act a, OpenUiType t) { g.ShowPad_ChapterEffectPanel(s, nb, std::move(a), t); }},
    {39094, Holder::Three, [](GUIManager& g, bool s, bool nb, Act a, OpenUiType t) { (void)t; g.ShowPad_Festival(s, nb, std::move(a)); }},
    {39095, Holder::Three, [](GUIManager& g, bool s, bool nb, Act a, OpenUiType t) { (void)t; g.ShowPad_Features(s, nb, std::move(a)); }},
    {39096, Holder::Three, [](GUIManager& g, bool s, bool nb, Act a, OpenUiType t) { (void)t; g.ShowPad_FlashSale(s, nb, std::move(a)); }},
    {39097, Holder::Three, [](GUIManager& g, bool s, bool nb, Act a, OpenUiType t) { (void)t; g.ShowPad_LotteryNormal(s, nb, std::move(a)); }},
    {39098, Holder::Three, [](GUIManager& g, bool s, bool nb, Act a, OpenUiType t) { (void)t; g.ShowPad_PlayCraps(s, nb, std::move(a)); }},
};

using Three = MsgThreeParam<bool, bool, Act>;
using Four = MsgFourParam<bool, bool, Act, OpenUiType>;
using OneBool = MsgOneParam<bool>;

// Checked downcast from the message base to a concrete holder. The template arguments are part of
// the type: a message built as MsgOneParam<int> does not pass as MsgOneParam<bool>, although an
// int would convert to a bool. The returned reference points into msg itself, so it must not be
// kept after the message has gone.
template <class H>
const H& As(CorvEventFrame::MsgBase& msg) {
    // The pointer form of dynamic_cast gives null on a mismatch, which leaves room for an error
    // that names the message id; the reference form would throw std::bad_cast without it.
    if (const H* h = dynamic_cast<const H*>(&msg)) return *h;
    // DispatchGuiMessage has no catch, so this exception passes through it to its caller. A
    // mismatch therefore means that nothing is opened for the message.
    throw std::invalid_argument(fmt::format("UI message {} carries the wrong parameter holder", msg.msgId));
}

}  // namespace

// Lists pairs of opener name and template name in table order. The views point at the literals in
// kOpeners, so the result may be kept and copied freely without the text going out of scope.
// Openers that do not go through the table, such as ShowPad_Bag, are not in the list.
std::vector<std::pair<std::string_view, std::string_view>> GUIManager::OpenerTemplates() {
    using Result = std::vector<std::pair<std::string_view, std::string_view>>;
    // The result type is aliased just above because its template arguments contain a comma, which
    // the preprocessor would take as a separator between macro arguments. The instance position
    // gets nullptr, as no manager takes part in this call.
    CORV_HOTFIX_HOOK(Result, "__GUIManager__OpenerTemplates_List__Delegate", nullptr);
    std::vector<std::pair<std::string_view, std::string_view>> out;
    for (const OpenerSpec& s : kOpeners) out.emplace_back(s.opener, s.templateName);
    return out;
}

// Common path behind the table-driven openers. It finds the row, settles the open type, has
// LoadPadAsync deliver the panel, stores it in its slot, sets NeedCallBack and OpenType, then asks
// the panel to load its resources and shows it from that completion through ShowStep. The work may
// finish after this method returns, so callers must not expect the panel to be visible on return;
// they use doneAct for that. showType and cid matter to a few panels and just travel along for the
// rest.
void GUIManager::RunOpener(std::string_view opener, bool isShow, bool needback, std::function<void()> doneAct,
                           PadConst::OpenUiType openType, int showType, int cid) {
    // The hook stands ahead of the lookup, so it receives the opener name exactly as passed,
    // including a name with no row. It also has to stay ahead of the std::move of doneAct further
    // down, or it would be given an emptied action.
    CORV_HOTFIX_HOOK(void, "__GUIManager__RunOpener_String_Boolean_Boolean_Action_Object_Int32_Int32_Void__Delegate",
                     this, opener, isShow, needback, doneAct, openType, showType, cid);
    const OpenerSpec* entry = FindOpener(opener);
    // An unknown name is logged and the request ends. doneAct is not called, so a caller waiting
    // for it gets no signal apart from the log entry.
    if (!entry) {
        engine::LogError(fmt::format("No panel opener {}", opener));
        return;
    }
    // Copied out of the row because the completion lambdas capture it by value. A slot is just a
    // few pointers, so the copy is cheap.
    const PanelSlot field = entry->field;
    // The || binds tighter than the ?:, so either condition alone selects NODE. ShowPad_Chat has
    // form 'B' and gets NODE; ShowPad_ChapterEffectPanel has form 'A' but kind OpenTypeNode and
    // gets NODE too; ShowPad_Mount is 'A' and Plain, so the caller's openType goes through
    // unchanged.
    const OpenUiType type = entry->form == 'B' || entry->kind == OpenerKind::OpenTypeNode ? OpenUiType::NODE : openType;
    // With a live panel the usual order is turned round: show first, resources second. When the
    // slot is empty nothing here applies and the request goes on along the common path below like
    // a Plain one.
    if (entry->kind == OpenerKind::EndCopy) {
        if (engine::Ref<PadBase> live = Read(field, this); PadBase* p = live.get()) {
            // NeedCallBack and OpenType are set before ShowPad so that the show already runs with
            // the values of this request and not with those of the previous one.
            p->NeedCallBack = needback;
            p->OpenType = OpenUiType::NODE;
            p->ShowPad(isShow);
            // The panel has already been shown, so the completion does nothing but report. Going
            // through ShowStep here would show it a second time.
            p->LoadResource([doneAct] {
                if (doneAct) doneAct();
            });
            // Without this return the request would continue into LoadPadAsync and show the panel
            // again.
            return;
        }
    }
    // The template name is copied into an owned string, since the table keeps a view and the
    // loader is handed a std::string. The slot is read now, which gives the loader the panel held
    // at the time of the request, possibly none. The fourth argument is false for the Silent kind
    // alone. The kind is reduced to three flags in the capture list, so the completion carries no
    // pointer to the row.
    LoadPadAsync<PadBase>(
        std::string(entry->templateName), isShow, Read(field, this), entry->kind != OpenerKind::Silent,
        [field, isShow, needback, doneAct = std::move(doneAct), type, showType, cid,
         lookInfo = entry->kind == OpenerKind::LookInfo, cardInit = entry->kind == OpenerKind::CardInit,
         keepNeedBack = entry->kind == OpenerKind::KeepNeedBack](engine::Ref<PadBase> pad) {
            // The completion asks for the manager again instead of capturing this, because the
            // manager may have been destroyed between the request and the moment the panel
            // arrives.
            GUIManager* ui = GUIManager::Instance();
            PadBase* p = pad.get();
            // Without a manager or a panel the request is abandoned: nothing is stored, nothing is
            // shown and doneAct is not run.
            if (!ui || !p) return;
            // The slot has to be filled before LoadResource is called. ShowStep does not receive
            // the panel but reads the slot again, so with a LoadResource that completes at once, a
            // later store would make it find the old panel or none.
            Write(field, ui, pad);
            // For ShowPad_ScreenCapture the panel keeps the NeedCallBack value it already has, and
            // the false passed by that opener is ignored.
            if (!keepNeedBack) p->NeedCallBack = needback;
            // Uses the settled type, not the openType parameter, so form 'B' and OpenTypeNode rows
            // put NODE on the panel here.
            p->OpenType = type;
            // A request arriving while an earlier one still prepares the resources is dropped by
            // LoadResource; the earlier request's show runs when the preparation ends.
            std::function<void()> befact;
            // The preparation exists just for the CardInit kind, and then only if the panel
            // implements CardResourceCalls. In the other cases befact stays empty and LoadResource
            // receives an empty function as its second argument.
            if (auto* card = cardInit ? dynamic_cast<CardResourceCalls*>(p) : nullptr) befact = [card] { card->InitResource(); };
            // The show is left to this completion so that the panel appears with its resources in
            // place. The captures are values, because by the time this runs the enclosing
            // completion may have ended and its locals with it.
            p->LoadResource([field, isShow, showType, cid, lookInfo, doneAct] {
                ShowStep(field, isShow, showType, cid, lookInfo, doneAct);
            }, std::move(befact));
        },
        true);
}

// Opens the bag without the table. The panel is expected to exist already, so there is no template
// name, no LoadPadAsync and no store into a slot; what remains is setting the two fields, loading
// the resources and showing. As this bypasses RunOpener, a change made there to the common path
// has to be repeated here if the bag should follow it.
void GUIManager::ShowPad_Bag(bool isShow, bool needback, std::function<void()> doneAct,
                             PadConst::OpenUiType isFromHeadMenu) {
    CORV_HOTFIX_HOOK(void, "__GUIManager__ShowPad_Bag_Boolean_Boolean_Action_OpenUiType_Void__Delegate", this, isShow,
                     needback, doneAct, isFromHeadMenu);
    // Keeping the Ref in a local holds the panel alive while the raw pointer below is in use.
    engine::Ref<PadBase> bagPad = Pad_Bag();
    PadBase* bag = bagPad.get();
    // Nothing is created when the bag is absent. The request ends with a log entry and doneAct is
    // not run.
    if (!bag) {
        engine::LogError("ShowPad_Bag: the UI root has no bag panel");
        return;
    }
    // Both fields are set before the resources are requested, so they are in place whenever the
    // show step runs, even if that is immediately.
    bag->NeedCallBack = needback;
    bag->OpenType = isFromHeadMenu;
    // Reuses ShowStep with a slot made from the static bag properties, so the bag is looked up
    // again at show time. kNoShowType selects the one-argument ShowPad, and the 0 for cid is
    // unused because lookInfo is false. A request for a given page takes another road, message
    // 39023.
    bag->LoadResource([isShow, doneAct] { ShowStep(PanelSlot(&GUIManager::Pad_Bag, &GUIManager::set_Pad_Bag), isShow, GUIManager::kNoShowType, 0, false, doneAct); });
}

// The next three have no patch slot.
void GUIManager::ShowPad_Presige(bool isShow, int type, bool needBack, std::function<void()> doneAct,
                                 PadConst::OpenUiType isFromHeadMenu) {
    // The type travels as showType and ends up as the second argument of the panel's ShowPad: type
    // 3 gives ShowPad(isShow, 3). A type equal to kNoShowType would fall back to the one-argument
    // show. The hook inside RunOpener still sees this call, with the opener name to tell it apart.
    RunOpener("ShowPad_Presige", isShow, needBack, std::move(doneAct), isFromHeadMenu, type);
}

// The index takes the showType position, which ShowStep passes to the panel's two-argument show.
// This is a separate opener from ShowPad_Marry, with its own template and its own field, so the
// two panels can be held at the same time.
void GUIManager::ShowPad_GetMarry(bool isShow, int index, bool needBack, std::function<void()> doneAct,
                                  PadConst::OpenUiType isFromHeadMenu) {
    RunOpener("ShowPad_GetMarry", isShow, needBack, std::move(doneAct), isFromHeadMenu, index);
}

// Opens the information panel for the player given by cid, on the tab given by type.
void GUIManager::ShowPad_LookInfo(bool isShow, int cid, bool needBack, int type, std::function<void()> doneAct,
                                  PadConst::OpenUiType uitype) {
    // The parameter orders differ: this method takes cid before type, while RunOpener wants the
    // tab first and cid last. Both are int, so swapping them would compile and would open the
    // wrong player on the wrong tab. Player 812 on tab 2 must arrive as showType 2 and cid 812.
    RunOpener("ShowPad_LookInfo", isShow, needBack, std::move(doneAct), uitype, type, cid);
}

// Has no need-back parameter. The false handed to RunOpener just fills the position, because the
// KeepNeedBack kind of this row stops it from reaching the panel. If that row were changed to
// Plain, each capture would start to clear the panel's NeedCallBack.
void GUIManager::ShowPad_ScreenCapture(bool isShow, std::function<void()> doneAct) {
    CORV_HOTFIX_HOOK(void, "__GUIManager__ShowPad_ScreenCapture_Boolean_Action_Void__Delegate", this, isShow, doneAct);
    RunOpener("ShowPad_ScreenCapture", isShow, false, std::move(doneAct), PadConst::OpenUiType::NODE);
}

// Gate in front of the dispatch. The body lets each message through; a false result, which can
// come from the hook, makes DispatchGuiMessage drop the message before its id or its holder is
// looked at.
bool GUIManager::OnBeforeProcessEvent(CorvEventFrame::MsgBase& msg) {
    // The message goes to the hook by address, so it is the same object that the dispatcher reads
    // afterwards, not a copy.
    CORV_HOTFIX_HOOK(bool, "__GUIManager__OnBeforeProcessEvent_MsgBase_Boolean__Delegate", this, &msg);
    return true;
}

// Routes one UI message by id. It asks the gate, then searches kGuiMessages, and falls to the
// switch only when no row matches. Table messages go to a ShowPad_ opener; the switch covers
// panels that are shown directly and messages that carry other values. A holder that does not fit
// the id raises std::invalid_argument, except in the few cases where the target is tested first
// and is absent.
void GUIManager::DispatchGuiMessage(CorvEventFrame::MsgBase& msg) {
    CORV_HOTFIX_HOOK(void, "__GUIManager__DispatchGuiMessage_MsgBase_Void__Delegate", this, &msg);
    if (!OnBeforeProcessEvent(msg)) return;
    const uint16_t id = msg.msgId;
    // The scan stops at the first row with this id, and the return at its end keeps the message
    // from being treated a second time by the switch below.
    for (const GuiMessageRow& row : kGuiMessages) {
        if (row.id != id) continue;
        switch (row.holder) {
            // The message carries just a show flag, so the rest is filled in: no need-back, an
            // empty action and NODE. Message 39045 with true becomes ShowPad_EndCopy(true, false,
            // {}).
            case Holder::OneBool: row.open(*this, As<OneBool>(msg).Data(), false, {}, OpenUiType::NODE); break;
            case Holder::Three:
            // One branch serves both kinds because the holder class is the same. OPENTYPE_DEFAULT
            // reaches ShowPad_LogiGift through 39040, the ThreeDefault row; the Three rows receive
            // it too, but their lambdas discard it.
            case Holder::ThreeDefault: {
                const Three& h = As<Three>(msg);
                row.open(*this, h.Data(), h.DataTwo(), h.DataThree(), OpenUiType::OPENTYPE_DEFAULT);
                break;
            }
            // The single table kind in which the sender decides the open type. It still passes
            // through RunOpener, which may replace it: 39092 ends with NODE whatever the message
            // says.
            case Holder::Four: {
                const Four& h = As<Four>(msg);
                row.open(*this, h.Data(), h.DataTwo(), h.DataThree(), h.DataFour());
                break;
            }
        }
        return;
    }
    // Direct show for panels that are held by the manager and need no loading step. A null panel
    // is skipped silently. OpenType is set before the show so that the panel does not run with a
    // type left from an earlier opening. NeedCallBack is not touched.
    auto showNode = [](PadBase* p, bool show) {
        if (!p) return;
        p->OpenType = OpenUiType::NODE;
        p->ShowPad(show);
    };
    switch (id) {
        case 39003:
            // The main screen is made from its template the first time it is shown and stays
            // under the UI root for the run.
            if (!_MainGUIPanel && As<OneBool>(msg).Data()) _MainGUIPanel = LoadPrefeb<PadBase>("Pad_MainGUI");
            // A hide request that comes before the first show finds no panel: the creation above
            // is skipped because the flag is false, and showNode then does nothing. So false on a
            // fresh start leaves _MainGUIPanel empty, while the first true both creates and shows
            // it.
            showNode(_MainGUIPanel.get(), As<OneBool>(msg).Data());
            break;
        case 39008:
            // The NPC dialog is made from its template the first time it is shown.
            if (!_npcPanel && As<OneBool>(msg).Data()) _npcPanel = LoadPrefeb<PadBase>("Pad_Npc");
            // Shares _npcPanel with message 39009, so whichever of the two first asks for a show
            // creates the dialog and the other reuses it.
            showNode(_npcPanel.get(), As<OneBool>(msg).Data());
            break;
        // Like 39008, but the message also carries a talk type for the dialog.
        case 39009: {
            const auto& h = As<MsgTwoParam<bool, NpcTalkType>>(msg);
            // The same lazy creation as for 39008. Both places must use the same template, because
            // they fill the same field and the second one will not replace what the first has
            // made.
            if (!_npcPanel && h.Data()) _npcPanel = LoadPrefeb<PadBase>("Pad_Npc");
            if (PadBase* npc = _npcPanel.get()) {
                npc->OpenType = OpenUiType::NODE;
                // The talk type can be delivered only to a panel that implements NpcTalkCalls. Any
                // other panel is still shown or hidden, just without the type.
                if (auto* talk = dynamic_cast<NpcTalkCalls*>(npc))
                    talk->ShowPad(h.Data(), h.DataTwo());
                else
                    npc->ShowPad(h.Data());
            }
            break;
        }
        // Opens the bag on a given page. Unlike ShowPad_Bag it neither loads resources nor sets
        // NeedCallBack, and it reads the pad_Bag field directly, so the request has no effect, not
        // even a log entry, when that field is empty.
        case 39023: {
            // The holder is read before the bag is tested, so a message of the wrong class throws
            // whether or not a bag exists.
            const int page = As<MsgOneParam<int>>(msg).Data();
            if (PadBase* bag = pad_Bag.get()) {
                bag->OpenType = OpenUiType::NODE;
                bag->ShowPad(true, page);
            }
            break;
        }
        case 39038:
            // TitleDisplay is asked first and the holder is read inside the branch. With no title
            // display the message is dropped without its holder being checked, so a wrongly built
            // message goes unnoticed until a display exists.
            if (TitleShowCalls* t = TitleDisplay()) t->ShowTitleMainGUI(As<OneBool>(msg).Data());
            break;
        case 39039:
            if (TitleShowCalls* t = TitleDisplay()) t->ChangeAlpha(As<OneBool>(msg).Data());
            break;
        // Kept out of kGuiMessages although it carries a Four holder, because it must go through
        // OnShowPadElfPredict, which refreshes a panel that is already open. A table row calling
        // ShowPad_ElfPredict would open it again instead.
        case 39043: {
            const Four& h = As<Four>(msg);
            OnShowPadElfPredict(h.Data(), h.DataTwo(), h.DataThree(), h.DataFour());
            break;
        }
        // The message has no action, so an empty one is put in the fifth position, between the tab
        // and the open type. The values are show, player, need-back, tab and open type, in the
        // order ShowPad_LookInfo expects; the two ints are the ones to watch when either side
        // changes.
        case 39047: {
            const auto& h = As<MsgFiveParam<bool, int, bool, int, OpenUiType>>(msg);
            ShowPad_LookInfo(h.Data(), h.DataTwo(), h.DataThree(), h.DataFour(), {}, h.DataFive());
            break;
        }
        case 39076: HideHeadUi(As<OneBool>(msg).Data()); break;
        case 39093: {
            // Read ahead of the cast, so the holder is checked even when there is no bag. The
            // model call is made only for a bag that implements BagModelCalls, and the bag itself
            // is neither shown nor hidden by this message.
            const bool show = As<OneBool>(msg).Data();
            if (auto* bag = dynamic_cast<BagModelCalls*>(pad_Bag.get())) bag->ShowModel(show);
            break;
        }
        case 39064: showNode(_effectManager.get(), As<OneBool>(msg).Data()); break;
        case 39078: HideUIRoot(As<OneBool>(msg).Data()); break;
        case 39046: ShowPad_ScreenCapture(As<OneBool>(msg).Data()); break;
        // Carries a page number between the two flags, which the common table signature has no
        // place for, so it is unpacked here. The five values are in the parameter order of
        // ShowPad_Presige.
        case 39055: {
            const auto& h = As<MsgFiveParam<bool, int, bool, Act, OpenUiType>>(msg);
            ShowPad_Presige(h.Data(), h.DataTwo(), h.DataThree(), h.DataFour(), h.DataFive());
            break;
        }
        // The same holder layout as 39055, but the int is the index for ShowPad_GetMarry.
        case 39081: {
            const auto& h = As<MsgFiveParam<bool, int, bool, Act, OpenUiType>>(msg);
            ShowPad_GetMarry(h.Data(), h.DataTwo(), h.DataThree(), h.DataFour(), h.DataFive());
            break;
        }
        // An id known to neither the table nor the switch is ignored without a log entry or an
        // exception.
        default: break;
    }
}

// Chooses between refreshing, hiding and opening. A show request for a visible panel refreshes it;
// a hide request for an existing panel hides it directly; the remaining cases go to
// ShowPad_ElfPredict. The action is run only along that last path, so a caller must not count on
// it when the panel is already open or is being hidden.
void GUIManager::OnShowPadElfPredict(bool show, bool needback, std::function<void()> action,
                                     PadConst::OpenUiType openType) {
    CORV_HOTFIX_HOOK(void, "__GUIManager__OnShowPadElfPredict_Boolean_Boolean_Action_Object_Void__Delegate", this, show,
                     needback, action, openType);
    // The panel is read from its field and may be null, or may exist and be hidden. Both tests
    // below depend on telling these states apart.
    PadBase* elf = _pad_ElfPredict.get();
    if (show && elf && elf->IsShow()) {
        // Already open: refresh the state instead of opening again.
        if (auto* data = dynamic_cast<ElfStateCalls*>(PadDataManager::Get("ElfPredictData"))) data->UpdateState();
        // A refresh resets the open type to NODE, so the openType of the request is not used when
        // the panel is already visible. The needback value is not used either.
        elf->OpenType = OpenUiType::NODE;
        // The data object was updated a step earlier, so the panel refreshes after it. Each of the
        // two is skipped if it does not implement ElfStateCalls, and neither depends on the other
        // being present.
        if (auto* panel = dynamic_cast<ElfStateCalls*>(elf)) panel->UpdateState();
        return;
    }
    // Hiding needs no resources, so it bypasses the loader. It applies to an existing panel even
    // if that panel is already hidden.
    if (!show && elf) {
        elf->OpenType = OpenUiType::NODE;
        elf->ShowPad(false);
        return;
    }
    // Reached when a show finds no panel or a hidden one, and when a hide finds no panel. In the
    // latter case the opener still runs, with isShow false.
    ShowPad_ElfPredict(show, needback, std::move(action), openType);
}

// Pattern for the openers below that take an open type: the hook first, then RunOpener under the
// method's own name. The page and player arguments are left to the defaults of RunOpener. The
// values pass through unchanged, so special treatment belongs in the kind of the table row and not
// in the method.
void GUIManager::ShowPad_Achievement(bool isShow, bool needback, std::function<void()> doneAct,
                            PadConst::OpenUiType isFromHeadMenu) {
    CORV_HOTFIX_HOOK(void, "__GUIManager__ShowPad_Achievement_Boolean_Boolean_Action_OpenUiType_Void__Delegate", this, isShow,
                     needback, doneAct, isFromHeadMenu);
    // doneAct is moved here and is empty afterwards, so any code that needs it, the hook included,
    // has to come before this line.
    RunOpener("ShowPad_Achievement", isShow, needback, std::move(doneAct), isFromHeadMenu);
}

void GUIManager::ShowPad_Active(bool isShow, bool needback, std::function<void()> doneAct,
                            PadConst::OpenUiType isFromHeadMenu) {
    CORV_HOTFIX_HOOK(void, "__GUIManager__ShowPad_Active_Boolean_Boolean_Action_OpenUiType_Void__Delegate", this, isShow,
                     needback, doneAct, isFromHeadMenu);
    RunOpener("ShowPad_Active", isShow, needback, std::move(doneAct), isFromHeadMenu);
}

void GUIManager::ShowPad_BaBieTa(bool isShow, bool needback, std::function<void()> doneAct,
                            PadConst::OpenUiType isFromHeadMenu) {
    CORV_HOTFIX_HOOK(void, "__GUIManager__ShowPad_BaBieTa_Boolean_Boolean_Action_OpenUiType_Void__Delegate", this, isShow,
                     needback, doneAct, isFromHeadMenu);
    RunOpener("ShowPad_BaBieTa", isShow, needback, std::move(doneAct), isFromHeadMenu);
}

void GUIManager::ShowPad_Boss(bool isShow, bool needback, std::function<void()> doneAct,
                            PadConst::OpenUiType isFromHeadMenu) {
    CORV_HOTFIX_HOOK(void, "__GUIManager__ShowPad_Boss_Boolean_Boolean_Action_OpenUiType_Void__Delegate", this, isShow,
                     needback, doneAct, isFromHeadMenu);
    RunOpener("ShowPad_Boss", isShow, needback, std::move(doneAct), isFromHeadMenu);
}

void GUIManager::ShowPad_BuildEquip(bool isShow, bool needback, std::function<void()> doneAct,
                            PadConst::OpenUiType isFromHeadMenu) {
    CORV_HOTFIX_HOOK(void, "__GUIManager__ShowPad_BuildEquip_Boolean_Boolean_Action_OpenUiType_Void__Delegate", this, isShow,
                     needback, doneAct, isFromHeadMenu);
    RunOpener("ShowPad_BuildEquip", isShow, needback, std::move(doneAct), isFromHeadMenu);
}

// Looks like the plain openers, but its row has the CardInit kind, which makes RunOpener hand the
// panel's InitResource to LoadResource as the preparatory action. Renaming the string here without
// the row would lose both the panel and that step.
void GUIManager::ShowPad_Card(bool isShow, bool needback, std::function<void()> doneAct,
                            PadConst::OpenUiType isFromHeadMenu) {
    CORV_HOTFIX_HOOK(void, "__GUIManager__ShowPad_Card_Boolean_Boolean_Action_OpenUiType_Void__Delegate", this, isShow,
                     needback, doneAct, isFromHeadMenu);
    RunOpener("ShowPad_Card", isShow, needback, std::move(doneAct), isFromHeadMenu);
}

// Pattern for the openers without an open type. NODE is passed to fill the position, and RunOpener
// would select NODE anyway because the row has form 'B'. Changing the row to 'A' would therefore
// not alter the result unless this argument changed too.
void GUIManager::ShowPad_Challenge(bool isShow, bool needback, std::function<void()> doneAct) {
    CORV_HOTFIX_HOOK(void, "__GUIManager__ShowPad_Challenge_Boolean_Boolean_Action_Void__Delegate", this, isShow, needback,
                     doneAct);
    RunOpener("ShowPad_Challenge", isShow, needback, std::move(doneAct), PadConst::OpenUiType::NODE);
}

void GUIManager::ShowPad_ChangeJob(bool isShow, bool needback, std::function<void()> doneAct,
                            PadConst::OpenUiType isFromHeadMenu) {
    CORV_HOTFIX_HOOK(void, "__GUIManager__ShowPad_ChangeJob_Boolean_Boolean_Action_OpenUiType_Void__Delegate", this, isShow,
                     needback, doneAct, isFromHeadMenu);
    RunOpener("ShowPad_ChangeJob", isShow, needback, std::move(doneAct), isFromHeadMenu);
}

// The open type is accepted so that the method has the same shape as its neighbours, and the hook
// receives it, but the panel does not: the OpenTypeNode kind of the row makes RunOpener replace it
// with NODE.
void GUIManager::ShowPad_ChapterEffectPanel(bool isShow, bool needback, std::function<void()> doneAct,
                            PadConst::OpenUiType isFromHeadMenu) {
    CORV_HOTFIX_HOOK(void, "__GUIManager__ShowPad_ChapterEffectPanel_Boolean_Boolean_Action_OpenUiType_Void__Delegate", this, isShow,
                     needback, doneAct, isFromHeadMenu);
    RunOpener("ShowPad_ChapterEffectPanel", isShow, needback, std::move(doneAct), isFromHeadMenu);
}

void GUIManager::ShowPad_Chat(bool isShow, bool needback, std::function<void()> doneAct) {
    CORV_HOTFIX_HOOK(void, "__GUIManager__ShowPad_Chat_Boolean_Boolean_Action_Void__Delegate", this, isShow, needback,
                     doneAct);
    RunOpener("ShowPad_Chat", isShow, needback, std::move(doneAct), PadConst::OpenUiType::NODE);
}

void GUIManager::ShowPad_Clan(bool isShow, bool needback, std::function<void()> doneAct,
                            PadConst::OpenUiType isFromHeadMenu) {
    CORV_HOTFIX_HOOK(void, "__GUIManager__ShowPad_Clan_Boolean_Boolean_Action_OpenUiType_Void__Delegate", this, isShow,
                     needback, doneAct, isFromHeadMenu);
    RunOpener("ShowPad_Clan", isShow, needback, std::move(doneAct), isFromHeadMenu);
}

void GUIManager::ShowPad_CollectWord(bool isShow, bool needback, std::function<void()> doneAct) {
    CORV_HOTFIX_HOOK(void, "__GUIManager__ShowPad_CollectWord_Boolean_Boolean_Action_Void__Delegate", this, isShow, needback,
                     doneAct);
    RunOpener("ShowPad_CollectWord", isShow, needback, std::move(doneAct), PadConst::OpenUiType::NODE);
}

// The spelling "Comnpose" is shared by the method, the table key, the slot name and the panel
// field, while the template is "Pad_Compose". Correcting the spelling in one place alone breaks
// the lookup.
void GUIManager::ShowPad_ComnposePanel(bool isShow, bool needback, std::function<void()> doneAct) {
    CORV_HOTFIX_HOOK(void, "__GUIManager__ShowPad_ComnposePanel_Boolean_Boolean_Action_Void__Delegate", this, isShow, needback,
                     doneAct);
    RunOpener("ShowPad_ComnposePanel", isShow, needback, std::move(doneAct), PadConst::OpenUiType::NODE);
}

void GUIManager::ShowPad_CopyGuide(bool isShow, bool needback, std::function<void()> doneAct) {
    CORV_HOTFIX_HOOK(void, "__GUIManager__ShowPad_CopyGuide_Boolean_Boolean_Action_Void__Delegate", this, isShow, needback,
                     doneAct);
    // Logged after the hook and before the opener, so the entry records the request and not its
    // success. The first piece is made a std::string because two C string pointers cannot be
    // added, and the conditional is in parentheses because + binds tighter than ?:.
    Tavik::Util::LoggerHelper::Debug(std::string("ShowPadCopyGuide: isshow: ") + (isShow ? "True" : "False"), true, 0);
    RunOpener("ShowPad_CopyGuide", isShow, needback, std::move(doneAct), PadConst::OpenUiType::NODE);
}

// Loads the template "Pad_CopyMapNew" although the opener and the field are named without the
// suffix.
void GUIManager::ShowPad_CopyMap(bool isShow, bool needback, std::function<void()> doneAct,
                            PadConst::OpenUiType isFromHeadMenu) {
    CORV_HOTFIX_HOOK(void, "__GUIManager__ShowPad_CopyMap_Boolean_Boolean_Action_OpenUiType_Void__Delegate", this, isShow,
                     needback, doneAct, isFromHeadMenu);
    RunOpener("ShowPad_CopyMap", isShow, needback, std::move(doneAct), isFromHeadMenu);
}

// The panel is read and stored through the static _Pad_CrossShop property pair rather than a
// manager field, so code that holds no manager reaches the same panel.
void GUIManager::ShowPad_CrossShop(bool isShow, bool needback, std::function<void()> doneAct,
                            PadConst::OpenUiType isFromHeadMenu) {
    CORV_HOTFIX_HOOK(void, "__GUIManager__ShowPad_CrossShop_Boolean_Boolean_Action_OpenUiType_Void__Delegate", this, isShow,
                     needback, doneAct, isFromHeadMenu);
    RunOpener("ShowPad_CrossShop", isShow, needback, std::move(doneAct), isFromHeadMenu);
}

void GUIManager::ShowPad_DailyCharge(bool isShow, bool needback, std::function<void()> doneAct,
                            PadConst::OpenUiType isFromHeadMenu) {
    CORV_HOTFIX_HOOK(void, "__GUIManager__ShowPad_DailyCharge_Boolean_Boolean_Action_OpenUiType_Void__Delegate", this, isShow,
                     needback, doneAct, isFromHeadMenu);
    RunOpener("ShowPad_DailyCharge", isShow, needback, std::move(doneAct), isFromHeadMenu);
}

void GUIManager::ShowPad_Divine(bool isShow, bool needback, std::function<void()> doneAct) {
    CORV_HOTFIX_HOOK(void, "__GUIManager__ShowPad_Divine_Boolean_Boolean_Action_Void__Delegate", this, isShow, needback,
                     doneAct);
    RunOpener("ShowPad_Divine", isShow, needback, std::move(doneAct), PadConst::OpenUiType::NODE);
}

void GUIManager::ShowPad_DriftingBottle(bool isShow, bool needback, std::function<void()> doneAct) {
    CORV_HOTFIX_HOOK(void, "__GUIManager__ShowPad_DriftingBottle_Boolean_Boolean_Action_Void__Delegate", this, isShow, needback,
                     doneAct);
    RunOpener("ShowPad_DriftingBottle", isShow, needback, std::move(doneAct), PadConst::OpenUiType::NODE);
}

// This opener passes false for the click sound, through the Silent kind of its row. Called
// directly, it skips the test in OnShowPadElfPredict, so a panel that is already visible goes
// through the whole load and show sequence again instead of being refreshed.
void GUIManager::ShowPad_ElfPredict(bool isShow, bool needback, std::function<void()> doneAct,
                            PadConst::OpenUiType isFromHeadMenu) {
    CORV_HOTFIX_HOOK(void, "__GUIManager__ShowPad_ElfPredict_Boolean_Boolean_Action_OpenUiType_Void__Delegate", this, isShow,
                     needback, doneAct, isFromHeadMenu);
    RunOpener("ShowPad_ElfPredict", isShow, needback, std::move(doneAct), isFromHeadMenu);
}

// Depends on whether the panel already exists. The first call loads it and shows it after its
// resources; a later one, with the panel still in its slot, shows it at once and runs doneAct when
// the resources are done. Message 39045 brings only the show flag, so needback is false by that
// route, while a direct caller can choose it.
void GUIManager::ShowPad_EndCopy(bool isShow, bool needback, std::function<void()> doneAct) {
    CORV_HOTFIX_HOOK(void, "__GUIManager__ShowPad_EndCopy_Boolean_Boolean_Action_Void__Delegate", this, isShow, needback,
                     doneAct);
    RunOpener("ShowPad_EndCopy", isShow, needback, std::move(doneAct), PadConst::OpenUiType::NODE);
}

void GUIManager::ShowPad_Exchange(bool isShow, bool needback, std::function<void()> doneAct) {
    CORV_HOTFIX_HOOK(void, "__GUIManager__ShowPad_Exchange_Boolean_Boolean_Action_Void__Delegate", this, isShow, needback,
                     doneAct);
    RunOpener("ShowPad_Exchange", isShow, needback, std::move(doneAct), PadConst::OpenUiType::NODE);
}

void GUIManager::ShowPad_Fashion(bool isShow, bool needback, std::function<void()> doneAct,
                            PadConst::OpenUiType isFromHeadMenu) {
    CORV_HOTFIX_HOOK(void, "__GUIManager__ShowPad_Fashion_Boolean_Boolean_Action_OpenUiType_Void__Delegate", this, isShow,
                     needback, doneAct, isFromHeadMenu);
    RunOpener("ShowPad_Fashion", isShow, needback, std::move(doneAct), isFromHeadMenu);
}

void GUIManager::ShowPad_Features(bool isShow, bool needback, std::function<void()> doneAct) {
    CORV_HOTFIX_HOOK(void, "__GUIManager__ShowPad_Features_Boolean_Boolean_Action_Void__Delegate", this, isShow, needback,
                     doneAct);
    RunOpener("ShowPad_Features", isShow, needback, std::move(doneAct), PadConst::OpenUiType::NODE);
}

void GUIManager::ShowPad_Festival(bool isShow, bool needback, std::function<void()> doneAct) {
    CORV_HOTFIX_HOOK(void, "__GUIManager__ShowPad_Festival_Boolean_Boolean_Action_Void__Delegate", this, isShow, needback,
                     doneAct);
    RunOpener("ShowPad_Festival", isShow, needback, std::move(doneAct), PadConst::OpenUiType::NODE);
}

void GUIManager::ShowPad_Firework(bool isShow, bool needback, std::function<void()> doneAct) {
    CORV_HOTFIX_HOOK(void, "__GUIManager__ShowPad_Firework_Boolean_Boolean_Action_Void__Delegate", this, isShow, needback,
                     doneAct);
    RunOpener("ShowPad_Firework", isShow, needback, std::move(doneAct), PadConst::OpenUiType::NODE);
}

void GUIManager::ShowPad_FirstCharge(bool isShow, bool needback, std::function<void()> doneAct) {
    CORV_HOTFIX_HOOK(void, "__GUIManager__ShowPad_FirstCharge_Boolean_Boolean_Action_Void__Delegate", this, isShow, needback,
                     doneAct);
    RunOpener("ShowPad_FirstCharge", isShow, needback, std::move(doneAct), PadConst::OpenUiType::NODE);
}

// The template is "Panel_Fish", not the usual "Pad_" form, which is one more reason to keep the
// template name in the table and not build it from the opener name.
void GUIManager::ShowPad_Fish(bool isShow, bool needback, std::function<void()> doneAct) {
    CORV_HOTFIX_HOOK(void, "__GUIManager__ShowPad_Fish_Boolean_Boolean_Action_Void__Delegate", this, isShow, needback,
                     doneAct);
    RunOpener("ShowPad_Fish", isShow, needback, std::move(doneAct), PadConst::OpenUiType::NODE);
}

void GUIManager::ShowPad_FishActivity(bool isShow, bool needback, std::function<void()> doneAct,
                            PadConst::OpenUiType isFromHeadMenu) {
    CORV_HOTFIX_HOOK(void, "__GUIManager__ShowPad_FishActivity_Boolean_Boolean_Action_OpenUiType_Void__Delegate", this, isShow,
                     needback, doneAct, isFromHeadMenu);
    RunOpener("ShowPad_FishActivity", isShow, needback, std::move(doneAct), isFromHeadMenu);
}

void GUIManager::ShowPad_FlashSale(bool isShow, bool needback, std::function<void()> doneAct) {
    CORV_HOTFIX_HOOK(void, "__GUIManager__ShowPad_FlashSale_Boolean_Boolean_Action_Void__Delegate", this, isShow, needback,
                     doneAct);
    RunOpener("ShowPad_FlashSale", isShow, needback, std::move(doneAct), PadConst::OpenUiType::NODE);
}

// Opener, template and field use three different spellings: "GhuaEquip" here, "Pad_GHua" for the
// template and _pad_GHua for the field. The lookup is case-sensitive, so only the first one works
// as a key.
void GUIManager::ShowPad_GhuaEquip(bool isShow, bool needback, std::function<void()> doneAct,
                            PadConst::OpenUiType isFromHeadMenu) {
    CORV_HOTFIX_HOOK(void, "__GUIManager__ShowPad_GhuaEquip_Boolean_Boolean_Action_OpenUiType_Void__Delegate", this, isShow,
                     needback, doneAct, isFromHeadMenu);
    RunOpener("ShowPad_GhuaEquip", isShow, needback, std::move(doneAct), isFromHeadMenu);
}

void GUIManager::ShowPad_GiveFlowers(bool isShow, bool needback, std::function<void()> doneAct) {
    CORV_HOTFIX_HOOK(void, "__GUIManager__ShowPad_GiveFlowers_Boolean_Boolean_Action_Void__Delegate", this, isShow, needback,
                     doneAct);
    RunOpener("ShowPad_GiveFlowers", isShow, needback, std::move(doneAct), PadConst::OpenUiType::NODE);
}

void GUIManager::ShowPad_Glove(bool isShow, bool needback, std::function<void()> doneAct,
                            PadConst::OpenUiType isFromHeadMenu) {
    CORV_HOTFIX_HOOK(void, "__GUIManager__ShowPad_Glove_Boolean_Boolean_Action_OpenUiType_Void__Delegate", this, isShow,
                     needback, doneAct, isFromHeadMenu);
    RunOpener("ShowPad_Glove", isShow, needback, std::move(doneAct), isFromHeadMenu);
}

// DispatchGuiMessage has no id for this panel, so it is opened by calling this method directly.
// Giving it a message would take a Four row in kGuiMessages.
void GUIManager::ShowPad_GuildFreight(bool isShow, bool needback, std::function<void()> doneAct,
                                      PadConst::OpenUiType isFromHeadMenu) {
    CORV_HOTFIX_HOOK(void, "__GUIManager__ShowPad_GuildFreight_Boolean_Boolean_Action_OpenUiType_Void__Delegate", this,
                     isShow, needback, doneAct, isFromHeadMenu);
    RunOpener("ShowPad_GuildFreight", isShow, needback, std::move(doneAct), isFromHeadMenu);
}

void GUIManager::ShowPad_Haoli(bool isShow, bool needback, std::function<void()> doneAct,
                            PadConst::OpenUiType isFromHeadMenu) {
    CORV_HOTFIX_HOOK(void, "__GUIManager__ShowPad_Haoli_Boolean_Boolean_Action_OpenUiType_Void__Delegate", this, isShow,
                     needback, doneAct, isFromHeadMenu);
    RunOpener("ShowPad_Haoli", isShow, needback, std::move(doneAct), isFromHeadMenu);
}

void GUIManager::ShowPad_HeroTest(bool isShow, bool needback, std::function<void()> doneAct,
                            PadConst::OpenUiType isFromHeadMenu) {
    CORV_HOTFIX_HOOK(void, "__GUIManager__ShowPad_HeroTest_Boolean_Boolean_Action_OpenUiType_Void__Delegate", this, isShow,
                     needback, doneAct, isFromHeadMenu);
    RunOpener("ShowPad_HeroTest", isShow, needback, std::move(doneAct), isFromHeadMenu);
}

void GUIManager::ShowPad_HolyEquip(bool isShow, bool needback, std::function<void()> doneAct,
                            PadConst::OpenUiType isFromHeadMenu) {
    CORV_HOTFIX_HOOK(void, "__GUIManager__ShowPad_HolyEquip_Boolean_Boolean_Action_OpenUiType_Void__Delegate", this, isShow,
                     needback, doneAct, isFromHeadMenu);
    RunOpener("ShowPad_HolyEquip", isShow, needback, std::move(doneAct), isFromHeadMenu);
}

void GUIManager::ShowPad_KaDian(bool isShow, bool needback, std::function<void()> doneAct,
                            PadConst::OpenUiType isFromHeadMenu) {
    CORV_HOTFIX_HOOK(void, "__GUIManager__ShowPad_KaDian_Boolean_Boolean_Action_OpenUiType_Void__Delegate", this, isShow,
                     needback, doneAct, isFromHeadMenu);
    RunOpener("ShowPad_KaDian", isShow, needback, std::move(doneAct), isFromHeadMenu);
}

// Loads "Pad_Chapter" into pad_chapter. It is not related to ShowPad_ChapterEffectPanel, which has
// its own template and field.
void GUIManager::ShowPad_LoadChapterPanel(bool isShow, bool needback, std::function<void()> doneAct) {
    CORV_HOTFIX_HOOK(void, "__GUIManager__ShowPad_LoadChapterPanel_Boolean_Boolean_Action_Void__Delegate", this, isShow, needback,
                     doneAct);
    RunOpener("ShowPad_LoadChapterPanel", isShow, needback, std::move(doneAct), PadConst::OpenUiType::NODE);
}

void GUIManager::ShowPad_LoadResPanel(bool isShow, bool needback, std::function<void()> doneAct) {
    CORV_HOTFIX_HOOK(void, "__GUIManager__ShowPad_LoadResPanel_Boolean_Boolean_Action_Void__Delegate", this, isShow, needback,
                     doneAct);
    RunOpener("ShowPad_LoadResPanel", isShow, needback, std::move(doneAct), PadConst::OpenUiType::NODE);
}

// Message 39040 brings no open type although this method wants one, so the dispatcher supplies
// OPENTYPE_DEFAULT; direct callers can pass their own. The slot is the mixed one: the panel is
// read through the static pad_LoginGift property but stored straight into the _pad_LoginGift
// field.
void GUIManager::ShowPad_LogiGift(bool isShow, bool needback, std::function<void()> doneAct,
                            PadConst::OpenUiType isFromHeadMenu) {
    CORV_HOTFIX_HOOK(void, "__GUIManager__ShowPad_LogiGift_Boolean_Boolean_Action_OpenUiType_Void__Delegate", this, isShow,
                     needback, doneAct, isFromHeadMenu);
    RunOpener("ShowPad_LogiGift", isShow, needback, std::move(doneAct), isFromHeadMenu);
}

// Separate from ShowPad_LotteryPanel in key, template and field, so opening one does not replace
// the panel held for the other.
void GUIManager::ShowPad_LotteryNormal(bool isShow, bool needback, std::function<void()> doneAct) {
    CORV_HOTFIX_HOOK(void, "__GUIManager__ShowPad_LotteryNormal_Boolean_Boolean_Action_Void__Delegate", this, isShow, needback,
                     doneAct);
    RunOpener("ShowPad_LotteryNormal", isShow, needback, std::move(doneAct), PadConst::OpenUiType::NODE);
}

void GUIManager::ShowPad_LotteryPanel(bool isShow, bool needback, std::function<void()> doneAct) {
    CORV_HOTFIX_HOOK(void, "__GUIManager__ShowPad_LotteryPanel_Boolean_Boolean_Action_Void__Delegate", this, isShow, needback,
                     doneAct);
    RunOpener("ShowPad_LotteryPanel", isShow, needback, std::move(doneAct), PadConst::OpenUiType::NODE);
}

void GUIManager::ShowPad_LuckyBag(bool isShow, bool needback, std::function<void()> doneAct) {
    CORV_HOTFIX_HOOK(void, "__GUIManager__ShowPad_LuckyBag_Boolean_Boolean_Action_Void__Delegate", this, isShow, needback,
                     doneAct);
    RunOpener("ShowPad_LuckyBag", isShow, needback, std::move(doneAct), PadConst::OpenUiType::NODE);
}

void GUIManager::ShowPad_LuckyEgg(bool isShow, bool needback, std::function<void()> doneAct) {
    CORV_HOTFIX_HOOK(void, "__GUIManager__ShowPad_LuckyEgg_Boolean_Boolean_Action_Void__Delegate", this, isShow, needback,
                     doneAct);
    RunOpener("ShowPad_LuckyEgg", isShow, needback, std::move(doneAct), PadConst::OpenUiType::NODE);
}

// Works on the static MapPanel property and is distinct from ShowPad_WorldMap, which keeps its
// panel in a manager field.
void GUIManager::ShowPad_Map(bool isShow, bool needback, std::function<void()> doneAct) {
    CORV_HOTFIX_HOOK(void, "__GUIManager__ShowPad_Map_Boolean_Boolean_Action_Void__Delegate", this, isShow, needback,
                     doneAct);
    RunOpener("ShowPad_Map", isShow, needback, std::move(doneAct), PadConst::OpenUiType::NODE);
}

void GUIManager::ShowPad_Market(bool isShow, bool needback, std::function<void()> doneAct,
                            PadConst::OpenUiType isFromHeadMenu) {
    CORV_HOTFIX_HOOK(void, "__GUIManager__ShowPad_Market_Boolean_Boolean_Action_OpenUiType_Void__Delegate", this, isShow,
                     needback, doneAct, isFromHeadMenu);
    RunOpener("ShowPad_Market", isShow, needback, std::move(doneAct), isFromHeadMenu);
}

void GUIManager::ShowPad_Marry(bool isShow, bool needback, std::function<void()> doneAct,
                            PadConst::OpenUiType isFromHeadMenu) {
    CORV_HOTFIX_HOOK(void, "__GUIManager__ShowPad_Marry_Boolean_Boolean_Action_OpenUiType_Void__Delegate", this, isShow,
                     needback, doneAct, isFromHeadMenu);
    RunOpener("ShowPad_Marry", isShow, needback, std::move(doneAct), isFromHeadMenu);
}

void GUIManager::ShowPad_Mount(bool isShow, bool needback, std::function<void()> doneAct,
                            PadConst::OpenUiType isFromHeadMenu) {
    CORV_HOTFIX_HOOK(void, "__GUIManager__ShowPad_Mount_Boolean_Boolean_Action_OpenUiType_Void__Delegate", this, isShow,
                     needback, doneAct, isFromHeadMenu);
    RunOpener("ShowPad_Mount", isShow, needback, std::move(doneAct), isFromHeadMenu);
}

void GUIManager::ShowPad_NewServer(bool isShow, bool needback, std::function<void()> doneAct,
                            PadConst::OpenUiType isFromHeadMenu) {
    CORV_HOTFIX_HOOK(void, "__GUIManager__ShowPad_NewServer_Boolean_Boolean_Action_OpenUiType_Void__Delegate", this, isShow,
                     needback, doneAct, isFromHeadMenu);
    RunOpener("ShowPad_NewServer", isShow, needback, std::move(doneAct), isFromHeadMenu);
}

// The key ends in "Wellfare" and the template in "WellFare". A separate row exists for
// "ShowPad_WelFare" with another template and another field, so a small slip in the string could
// open a different panel without any error being logged.
void GUIManager::ShowPad_NewWellfare(bool isShow, bool needback, std::function<void()> doneAct) {
    CORV_HOTFIX_HOOK(void, "__GUIManager__ShowPad_NewWellfare_Boolean_Boolean_Action_Void__Delegate", this, isShow, needback,
                     doneAct);
    RunOpener("ShowPad_NewWellfare", isShow, needback, std::move(doneAct), PadConst::OpenUiType::NODE);
}

void GUIManager::ShowPad_Notice(bool isShow, bool needback, std::function<void()> doneAct,
                            PadConst::OpenUiType isFromHeadMenu) {
    CORV_HOTFIX_HOOK(void, "__GUIManager__ShowPad_Notice_Boolean_Boolean_Action_OpenUiType_Void__Delegate", this, isShow,
                     needback, doneAct, isFromHeadMenu);
    RunOpener("ShowPad_Notice", isShow, needback, std::move(doneAct), isFromHeadMenu);
}

// The key is spelt "Offline" and the template "Pad_OffLine"; each has to keep its own capitals.
void GUIManager::ShowPad_Offline(bool isShow, bool needback, std::function<void()> doneAct) {
    CORV_HOTFIX_HOOK(void, "__GUIManager__ShowPad_Offline_Boolean_Boolean_Action_Void__Delegate", this, isShow, needback,
                     doneAct);
    RunOpener("ShowPad_Offline", isShow, needback, std::move(doneAct), PadConst::OpenUiType::NODE);
}

void GUIManager::ShowPad_Pet(bool isShow, bool needback, std::function<void()> doneAct,
                            PadConst::OpenUiType isFromHeadMenu) {
    CORV_HOTFIX_HOOK(void, "__GUIManager__ShowPad_Pet_Boolean_Boolean_Action_OpenUiType_Void__Delegate", this, isShow,
                     needback, doneAct, isFromHeadMenu);
    RunOpener("ShowPad_Pet", isShow, needback, std::move(doneAct), isFromHeadMenu);
}

void GUIManager::ShowPad_PlayCraps(bool isShow, bool needback, std::function<void()> doneAct) {
    CORV_HOTFIX_HOOK(void, "__GUIManager__ShowPad_PlayCraps_Boolean_Boolean_Action_Void__Delegate", this, isShow, needback,
                     doneAct);
    RunOpener("ShowPad_PlayCraps", isShow, needback, std::move(doneAct), PadConst::OpenUiType::NODE);
}

void GUIManager::ShowPad_Pvp(bool isShow, bool needback, std::function<void()> doneAct,
                            PadConst::OpenUiType isFromHeadMenu) {
    CORV_HOTFIX_HOOK(void, "__GUIManager__ShowPad_Pvp_Boolean_Boolean_Action_OpenUiType_Void__Delegate", this, isShow,
                     needback, doneAct, isFromHeadMenu);
    RunOpener("ShowPad_Pvp", isShow, needback, std::move(doneAct), isFromHeadMenu);
}

void GUIManager::ShowPad_Question(bool isShow, bool needback, std::function<void()> doneAct) {
    CORV_HOTFIX_HOOK(void, "__GUIManager__ShowPad_Question_Boolean_Boolean_Action_Void__Delegate", this, isShow, needback,
                     doneAct);
    RunOpener("ShowPad_Question", isShow, needback, std::move(doneAct), PadConst::OpenUiType::NODE);
}

// Stores its panel in _rankPanel, which does not follow the _pad_ naming of most fields, so a
// search by that prefix will miss it.
void GUIManager::ShowPad_Rank(bool isShow, bool needback, std::function<void()> doneAct,
                            PadConst::OpenUiType isFromHeadMenu) {
    CORV_HOTFIX_HOOK(void, "__GUIManager__ShowPad_Rank_Boolean_Boolean_Action_OpenUiType_Void__Delegate", this, isShow,
                     needback, doneAct, isFromHeadMenu);
    RunOpener("ShowPad_Rank", isShow, needback, std::move(doneAct), isFromHeadMenu);
}

void GUIManager::ShowPad_RedPacket(bool isShow, bool needback, std::function<void()> doneAct) {
    CORV_HOTFIX_HOOK(void, "__GUIManager__ShowPad_RedPacket_Boolean_Boolean_Action_Void__Delegate", this, isShow, needback,
                     doneAct);
    RunOpener("ShowPad_RedPacket", isShow, needback, std::move(doneAct), PadConst::OpenUiType::NODE);
}

// Loads "Pad_Richman" into _pad_Rich. The word Panel belongs to the opener name only.
void GUIManager::ShowPad_RichPanel(bool isShow, bool needback, std::function<void()> doneAct) {
    CORV_HOTFIX_HOOK(void, "__GUIManager__ShowPad_RichPanel_Boolean_Boolean_Action_Void__Delegate", this, isShow, needback,
                     doneAct);
    RunOpener("ShowPad_RichPanel", isShow, needback, std::move(doneAct), PadConst::OpenUiType::NODE);
}

void GUIManager::ShowPad_ShengZhuang(bool isShow, bool needback, std::function<void()> doneAct,
                            PadConst::OpenUiType isFromHeadMenu) {
    CORV_HOTFIX_HOOK(void, "__GUIManager__ShowPad_ShengZhuang_Boolean_Boolean_Action_OpenUiType_Void__Delegate", this, isShow,
                     needback, doneAct, isFromHeadMenu);
    RunOpener("ShowPad_ShengZhuang", isShow, needback, std::move(doneAct), isFromHeadMenu);
}

void GUIManager::ShowPad_ShenQi(bool isShow, bool needback, std::function<void()> doneAct,
                            PadConst::OpenUiType isFromHeadMenu) {
    CORV_HOTFIX_HOOK(void, "__GUIManager__ShowPad_ShenQi_Boolean_Boolean_Action_OpenUiType_Void__Delegate", this, isShow,
                     needback, doneAct, isFromHeadMenu);
    RunOpener("ShowPad_ShenQi", isShow, needback, std::move(doneAct), isFromHeadMenu);
}

// Loads "Pad_ShoppingMall"; the opener and the field use the short form.
void GUIManager::ShowPad_ShopMall(bool isShow, bool needback, std::function<void()> doneAct,
                            PadConst::OpenUiType isFromHeadMenu) {
    CORV_HOTFIX_HOOK(void, "__GUIManager__ShowPad_ShopMall_Boolean_Boolean_Action_OpenUiType_Void__Delegate", this, isShow,
                     needback, doneAct, isFromHeadMenu);
    RunOpener("ShowPad_ShopMall", isShow, needback, std::move(doneAct), isFromHeadMenu);
}

void GUIManager::ShowPad_SilverCoin(bool isShow, bool needback, std::function<void()> doneAct) {
    CORV_HOTFIX_HOOK(void, "__GUIManager__ShowPad_SilverCoin_Boolean_Boolean_Action_Void__Delegate", this, isShow, needback,
                     doneAct);
    RunOpener("ShowPad_SilverCoin", isShow, needback, std::move(doneAct), PadConst::OpenUiType::NODE);
}

// Loads "Pad_NewSkill" into _pad_NewSkill, so anything looking for the live skill panel has to
// read that field.
void GUIManager::ShowPad_Skill(bool isShow, bool needback, std::function<void()> doneAct,
                            PadConst::OpenUiType isFromHeadMenu) {
    CORV_HOTFIX_HOOK(void, "__GUIManager__ShowPad_Skill_Boolean_Boolean_Action_OpenUiType_Void__Delegate", this, isShow,
                     needback, doneAct, isFromHeadMenu);
    RunOpener("ShowPad_Skill", isShow, needback, std::move(doneAct), isFromHeadMenu);
}

// Like the cross shop, it keeps its panel behind a static getter and setter, so the open-type
// value is the only thing here that depends on the caller's route: 39013 carries it in the
// message.
void GUIManager::ShowPad_SocialInfo(bool isShow, bool needback, std::function<void()> doneAct,
                            PadConst::OpenUiType isFromHeadMenu) {
    CORV_HOTFIX_HOOK(void, "__GUIManager__ShowPad_SocialInfo_Boolean_Boolean_Action_OpenUiType_Void__Delegate", this, isShow,
                     needback, doneAct, isFromHeadMenu);
    RunOpener("ShowPad_SocialInfo", isShow, needback, std::move(doneAct), isFromHeadMenu);
}

void GUIManager::ShowPad_Strong(bool isShow, bool needback, std::function<void()> doneAct,
                            PadConst::OpenUiType isFromHeadMenu) {
    CORV_HOTFIX_HOOK(void, "__GUIManager__ShowPad_Strong_Boolean_Boolean_Action_OpenUiType_Void__Delegate", this, isShow,
                     needback, doneAct, isFromHeadMenu);
    RunOpener("ShowPad_Strong", isShow, needback, std::move(doneAct), isFromHeadMenu);
}

void GUIManager::ShowPad_SystemSet(bool isShow, bool needback, std::function<void()> doneAct,
                            PadConst::OpenUiType isFromHeadMenu) {
    CORV_HOTFIX_HOOK(void, "__GUIManager__ShowPad_SystemSet_Boolean_Boolean_Action_OpenUiType_Void__Delegate", this, isShow,
                     needback, doneAct, isFromHeadMenu);
    RunOpener("ShowPad_SystemSet", isShow, needback, std::move(doneAct), isFromHeadMenu);
}

void GUIManager::ShowPad_Tail(bool isShow, bool needback, std::function<void()> doneAct,
                            PadConst::OpenUiType isFromHeadMenu) {
    CORV_HOTFIX_HOOK(void, "__GUIManager__ShowPad_Tail_Boolean_Boolean_Action_OpenUiType_Void__Delegate", this, isShow,
                     needback, doneAct, isFromHeadMenu);
    RunOpener("ShowPad_Tail", isShow, needback, std::move(doneAct), isFromHeadMenu);
}

// Has no open type and opens with NODE, while ShowPad_TanBaoShop takes one and passes it on. The
// message rows differ accordingly: 39051 expects the three-value holder and 39050 the four-value
// one, so a sender cannot use one holder for both.
void GUIManager::ShowPad_TanBao(bool isShow, bool needback, std::function<void()> doneAct) {
    CORV_HOTFIX_HOOK(void, "__GUIManager__ShowPad_TanBao_Boolean_Boolean_Action_Void__Delegate", this, isShow, needback,
                     doneAct);
    RunOpener("ShowPad_TanBao", isShow, needback, std::move(doneAct), PadConst::OpenUiType::NODE);
}

void GUIManager::ShowPad_TanBaoShop(bool isShow, bool needback, std::function<void()> doneAct,
                            PadConst::OpenUiType isFromHeadMenu) {
    CORV_HOTFIX_HOOK(void, "__GUIManager__ShowPad_TanBaoShop_Boolean_Boolean_Action_OpenUiType_Void__Delegate", this, isShow,
                     needback, doneAct, isFromHeadMenu);
    RunOpener("ShowPad_TanBaoShop", isShow, needback, std::move(doneAct), isFromHeadMenu);
}

void GUIManager::ShowPad_Task(bool isShow, bool needback, std::function<void()> doneAct,
                            PadConst::OpenUiType isFromHeadMenu) {
    CORV_HOTFIX_HOOK(void, "__GUIManager__ShowPad_Task_Boolean_Boolean_Action_OpenUiType_Void__Delegate", this, isShow,
                     needback, doneAct, isFromHeadMenu);
    RunOpener("ShowPad_Task", isShow, needback, std::move(doneAct), isFromHeadMenu);
}

void GUIManager::ShowPad_Team(bool isShow, bool needback, std::function<void()> doneAct,
                            PadConst::OpenUiType isFromHeadMenu) {
    CORV_HOTFIX_HOOK(void, "__GUIManager__ShowPad_Team_Boolean_Boolean_Action_OpenUiType_Void__Delegate", this, isShow,
                     needback, doneAct, isFromHeadMenu);
    RunOpener("ShowPad_Team", isShow, needback, std::move(doneAct), isFromHeadMenu);
}

// Easily confused with ShowPad_Transform just below. The rows differ in template and field, and
// both names exist as keys, so mixing them up opens the wrong panel without an error. Their
// message ids are 39086 here and 39049 for the other.
void GUIManager::ShowPad_Transfer(bool isShow, bool needback, std::function<void()> doneAct,
                            PadConst::OpenUiType isFromHeadMenu) {
    CORV_HOTFIX_HOOK(void, "__GUIManager__ShowPad_Transfer_Boolean_Boolean_Action_OpenUiType_Void__Delegate", this, isShow,
                     needback, doneAct, isFromHeadMenu);
    RunOpener("ShowPad_Transfer", isShow, needback, std::move(doneAct), isFromHeadMenu);
}

void GUIManager::ShowPad_Transform(bool isShow, bool needback, std::function<void()> doneAct,
                            PadConst::OpenUiType isFromHeadMenu) {
    CORV_HOTFIX_HOOK(void, "__GUIManager__ShowPad_Transform_Boolean_Boolean_Action_OpenUiType_Void__Delegate", this, isShow,
                     needback, doneAct, isFromHeadMenu);
    RunOpener("ShowPad_Transform", isShow, needback, std::move(doneAct), isFromHeadMenu);
}

void GUIManager::ShowPad_Treasure(bool isShow, bool needback, std::function<void()> doneAct) {
    CORV_HOTFIX_HOOK(void, "__GUIManager__ShowPad_Treasure_Boolean_Boolean_Action_Void__Delegate", this, isShow, needback,
                     doneAct);
    RunOpener("ShowPad_Treasure", isShow, needback, std::move(doneAct), PadConst::OpenUiType::NODE);
}

void GUIManager::ShowPad_Trees(bool isShow, bool needback, std::function<void()> doneAct) {
    CORV_HOTFIX_HOOK(void, "__GUIManager__ShowPad_Trees_Boolean_Boolean_Action_Void__Delegate", this, isShow, needback,
                     doneAct);
    RunOpener("ShowPad_Trees", isShow, needback, std::move(doneAct), PadConst::OpenUiType::NODE);
}

void GUIManager::ShowPad_WarLetter(bool isShow, bool needback, std::function<void()> doneAct) {
    CORV_HOTFIX_HOOK(void, "__GUIManager__ShowPad_WarLetter_Boolean_Boolean_Action_Void__Delegate", this, isShow, needback,
                     doneAct);
    RunOpener("ShowPad_WarLetter", isShow, needback, std::move(doneAct), PadConst::OpenUiType::NODE);
}

void GUIManager::ShowPad_Wing(bool isShow, bool needback, std::function<void()> doneAct,
                            PadConst::OpenUiType isFromHeadMenu) {
    CORV_HOTFIX_HOOK(void, "__GUIManager__ShowPad_Wing_Boolean_Boolean_Action_OpenUiType_Void__Delegate", this, isShow,
                     needback, doneAct, isFromHeadMenu);
    RunOpener("ShowPad_Wing", isShow, needback, std::move(doneAct), isFromHeadMenu);
}

// Message 39020 arrives here through a Three row, whose lambda drops the open type before the
// call. If this method is ever given an open type parameter, the form in kOpeners, the lambda and
// the holder in kGuiMessages, and the sender of the message have to change together.
void GUIManager::ShowPad_WorldMap(bool isShow, bool needback, std::function<void()> doneAct) {
    CORV_HOTFIX_HOOK(void, "__GUIManager__ShowPad_WorldMap_Boolean_Boolean_Action_Void__Delegate", this, isShow, needback,
                     doneAct);
    RunOpener("ShowPad_WorldMap", isShow, needback, std::move(doneAct), PadConst::OpenUiType::NODE);
}
