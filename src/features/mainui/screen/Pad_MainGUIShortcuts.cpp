// The main screen's feature shortcuts: one table row per button method (link or link row,
// open type, sound, record-point rule, guard and side effects), run by one routine.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "common/CorvEventFrame/PostUi.h"
#include "common/GameTexts.h"
#include "config/GeneralValues.h"
#include "config/LoadConfigTables.h"
#include "config/tables/T_base_general.h"
#include "engine/Log.h"
#include "engine/io/Device.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeInfo.h"
#include "engine/object/TypeRegistry.h"
#include "features/artifact/Pad_ShenQiData.h"
#include "features/lottery/Pad_TreasureData.h"
#include "features/mainui/HpReserveTip.h"
#include "features/mainui/Pad_MainGUI.h"
#include "features/mainui/screen/Pad_MainGUIShared.h"
#include "features/marry/CServicesMarry.h"
#include "features/role/RoleInfo.h"
#include "features/social/ChatData.h"
#include "features/social/Pad_Emoticon.h"
#include "features/welfare/Pad_WelFareData.h"
#include "hotfix/Hook.h"
#include "platform/PlatformSdkManager.h"
#include "ui/AppType.h"
#include "ui/GUIManager.h"
#include "ui/PadDataManager.h"
#include "ui/UIToolTipManager.h"
#include "ui/tips/TipType.h"
#include "uikit/UIButton.h"
#include "uikit/UIEventListener.h"
#include "world/effects/audio/AudioManager.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/WorldObjectTypes.h"
#include "world/player/PlayController.h"
#include "world/scene/TerrainWorldManager.h"

namespace {

using OpenType = PadConst::OpenUiType;
// Also the initializer of ShortcutRow::openType, so a row that sets no type opens with this one.
constexpr OpenType kDefault = OpenType::OPENTYPE_DEFAULT;
constexpr OpenType kHead = OpenType::OPENTYPE_HEADMENU;

// The value also fixes when the sound plays: RunShortcut plays Click before the guard and the
// link, and UI last, after the row's own action. None plays nothing.
enum class Sound : uint8_t {
    None,
    Click,  // "onbuttonclick"
    UI,     // the UI click sound
};

// The role data the shortcuts read (the main player's, or the logged-in role's before it spawns).
const RoleInfo* Role() { return PlayerManager::characterInfo; }

// An empty reference is skipped, so rows can pass a node that the screen has not bound.
void ShowGo(const engine::Ref<engine::GameObject>& go, bool show) {
    if (go) go->SetActive(show);
}

}  // namespace

// One shortcut as data. RunShortcut uses the fields in a fixed order: records, click sound, guard,
// link, after, UI sound. dynamicLink wins over link, and linkRow counts only while the text link
// is empty. A row with none of the three just runs its after step. The hooks are plain function
// pointers, so the lambdas in the table cannot capture anything and reach the screen through their
// argument.
struct Pad_MainGUI::ShortcutRow {
    const char* method;
    const char* link = nullptr;  // the text link, or null
    int linkRow = 0;             // else a T_base_link row, run by the dispatcher's row form
    PadConst::OpenUiType openType = kDefault;
    Sound sound = Sound::Click;
    // The points are tried in order and the first whose level equals the role's is sent. An empty
    // list skips the rule completely, including its power to stop the click.
    std::vector<RecordPoint> records{};  // non-empty: the "OpenInlandPost" record-point rule applies
    // false stops the click after the sound (a silent refusal or an answer of its own)
    bool (*guard)(Pad_MainGUI&) = nullptr;
    // a link computed from the state (replaces link)
    std::string (*dynamicLink)(Pad_MainGUI&) = nullptr;
    // run after the link (or alone when the row has no link)
    void (*after)(Pad_MainGUI&) = nullptr;
};

namespace {

using Row = Pad_MainGUI::ShortcutRow;
// The UI manager's event of the task panel's second page.
constexpr uint16_t kShowPadTaskTwo = 39006;
// The UI manager's event of the red packet panel (show, back, follow-up).
constexpr uint16_t kShowPadRedPacket = 39021;

// Built on the first call and kept until the program ends. FindShortcut hands out pointers into
// this vector, so it must stay unchanged once built. Lookup takes the first match, which means a
// second row with the same method name would never run.
const std::vector<Row>& Table() {
    static const std::vector<Row> rows = [] {
        std::vector<Row> t;
        // Sets only name, link and open type. The rest keeps the defaults of ShortcutRow: click
        // sound, no record points, no guard and no after step.
        auto plain = [&t](const char* method, const char* link, OpenType type) {
            Row r{method};
            r.link = link;
            r.openType = type;
            t.push_back(std::move(r));
        };
        // The plain shortcuts: sound, then the link.
        for (auto [m, l] : std::initializer_list<std::pair<const char*, const char*>>{
                 {"OnClickNotice", "openui_notice_1"}, {"OnClickZeroBuy", "openui_newserver_1_zerobuy"},
                 {"OnClickTail", "openui_tail"}, {"OnClickHolyEquip", "openui_holyequip"},
                 {"OnClickLuckyBag", "openui_luckybag"}, {"OnClickFirstCharge", "openui_firstcharge"},
                 {"OnClickAppNewServer", "openui_newserver"}, {"OnClickAppBag", "openui_bag_0"},
                 {"OnClickLotteryNormal", "openui_lotteryNormal"}, {"ShowPad_DriftingBottle", "openui_drift"},
                 {"ShowPad_Mail", "openui_social_0"}, {"ShowPad_CollectWord", "openui_collectword"},
                 {"ShowPad_TanBaoShop", "openui_tanbaoshop"}, {"ShowPad_TanBao", "openui_tanbao"},
                 {"ShowPad_ShopMall", "openui_shop"}, {"ShowPad_DailyCharge", "openui_dailycharge"},
                 {"ShowPad_Market", "openui_market"}, {"ShowPad_Stronger", "openui_padstronger"},
                 {"ShowPad_BaBieTa", "openui_babieta"}, {"ShowPad_Challenge", "openui_challenge"},
                 {"ShowPad_Active", "openui_active"}, {"ShowPad_Map", "openui_map"},
                 {"ShowPad_PetFeed", "openui_petfeed_0"}, {"ShowPad_Wellfare", "openui_wellfare"},
                 {"ShowPad_WarLetter", "openui_warletter"}, {"ShowPad_Divine", "openui_divine"},
                 {"ShowPad_Question", "openui_question"}})
            plain(m, l, kDefault);
        // These rows differ from the group above only in the open type they pass to the
        // dispatcher.
        for (auto [m, l] : std::initializer_list<std::pair<const char*, const char*>>{
                 {"OnClickShengZhuang", "openui_shengzhuang"}, {"OnClickSkill", "openui_skill"},
                 {"OnClickWing", "openui_wing"}, {"OnClickCard", "openui_card"},
                 {"OnClickCompose", "openui_compose"}, {"OnClickHeroTest", "openui_herotest"},
                 {"OnClickAppRank", "openui_rank"}, {"OnClickAppClan", "openui_clan"},
                 {"OnClickApFashion", "openui_fashion"}, {"ShowPad_SocialInfo", "openui_social_1"},
                 {"ShowPad_Equip", "openui_buildequip_0"}, {"ShowPad_Transform", "openui_transform"},
                 {"ShowPad_Glove", "openui_glove"}, {"ShowPad_SystemSet", "openui_systemset"},
                 {"ShowPad_CopyMap", "openui_copymap"}, {"ShowPad_Boss", "openui_boss"},
                 {"ShowPad_Achievement", "openui_achivement"}, {"ShowPad_Pet", "openui_pet_0"},
                 {"ShowPad_Mount", "openui_mount"}})
            plain(m, l, kHead);

        // The shortcuts that differ.
        Row r{"OnClickBeStronger"};
        r.link = "openui_padstronger";
        r.sound = Sound::None;
        // Runs once the link has been dispatched and hides the button's "Red" child. A missing
        // button or child leaves nothing to hide and does not affect the link.
        r.after = [](Pad_MainGUI& g) {
            if (!g.WanaBeStrong) return;
            if (engine::Ref<engine::Transform> red = g.WanaBeStrong->transform()->Find("Red"))
                red->gameObject()->SetActive(false);
        };
        t.push_back(r);

        // Assigning a whole new Row resets the fields set for the entry before it. Changing r in
        // place instead would carry over its link, sound or hooks, for example the silent sound
        // and the after step of OnClickBeStronger.
        r = Row{"OnClickHpReserve"};
        r.after = [](Pad_MainGUI& g) {
            if (g.HpReserveTipObj) g.HpReserveTipObj->Show();
        };
        t.push_back(r);

        r = Row{"LinkToUrl"};
        r.sound = Sound::None;
        r.after = [](Pad_MainGUI&) {
            // The address comes from the configuration table, so it can change without touching
            // this code. Without the row the click ends in a warning.
            const T_base_general* row = config::GeneralValues::Row("Questionnaire");
            if (!row) {
                engine::LogWarning("main screen: no general key Questionnaire, nothing to open");
                return;
            }
            engine::Device::OpenURL(row->VALUE);
        };
        t.push_back(r);

        r = Row{"ShowPad_Haoli"};
        // Refreshes the screen's firstChargeOpen at the moment of the click, then picks the page
        // from it, so flag and page agree: true gives "openui_haoli_13", false gives
        // "openui_haoli_0".
        r.dynamicLink = [](Pad_MainGUI& g) {
            g.firstChargeOpen = mainscreen::FirstChargeOpenNow();
            return std::string(g.firstChargeOpen ? "openui_haoli_13" : "openui_haoli_0");
        };
        t.push_back(r);

        r = Row{"ShowPad_Prestige"};
        r.link = "openui_prestige";
        r.openType = kHead;
        // The level must match exactly: a role at level 26 sends key "Level26" with value "3",
        // while one at 25 or 27 sends nothing and still opens the panel if the rule lets the click
        // through.
        r.records = {{26, "Level26", "3"}};
        t.push_back(r);

        r = Row{"ShowPad_LoginGift"};
        r.link = "openui_logingift";
        // At level 19 this sends "Level19" with "13", at level 10 "Level10" with "3". At other
        // levels the panel opens without a record.
        r.records = {{19, "Level19", "13"}, {10, "Level10", "3"}};
        t.push_back(r);

        r = Row{"ShowPad_Pvp"};
        r.link = "openui_pvp";
        r.openType = kHead;
        r.records = {{19, "Level19", "4"}};
        t.push_back(r);

        r = Row{"ShowPad_Transfer"};
        r.dynamicLink = [](Pad_MainGUI&) {
            // The link ends in the role's ZzLevel: a value of 2 gives "openui_transfer_2". With no
            // role data yet it falls back to "openui_transfer_0".
            const RoleInfo* role = Role();
            return "openui_transfer_" + std::to_string(role ? role->ZzLevel : 0);
        };
        t.push_back(r);

        // The single-purpose handlers of the screen's buttons and notices.
        r = Row{"OnClickVip"};
        // With no text link set, RunShortcut hands this number to the dispatcher's row form
        // instead.
        r.linkRow = 315;
        r.sound = Sound::None;
        t.push_back(r);

        r = Row{"OnClickClanLinkBtn"};
        r.linkRow = 399;
        r.sound = Sound::None;
        t.push_back(r);

        r = Row{"OnClickMarry"};
        r.link = "openui_marry_0";
        r.openType = kHead;
        r.sound = Sound::None;
        t.push_back(r);

        r = Row{"OnClickBuyFahison"};
        r.link = "openui_newserver_1_390";
        r.sound = Sound::None;
        // The button disappears after one click, once the link has been dispatched.
        r.after = [](Pad_MainGUI& g) { ShowGo(g.FashionBtn, false); };
        t.push_back(r);

        r = Row{"OnClickOtherChat"};
        r.link = "openui_social_1_0";
        r.openType = kHead;
        r.after = [](Pad_MainGUI& g) { g.ShowOtherChat(false); };
        t.push_back(r);

        r = Row{"OnClickStrong"};
        // Played by RunShortcut after the tip has been asked to show, unlike the click sound of
        // most rows.
        r.sound = Sound::UI;
        r.after = [](Pad_MainGUI&) {
            if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->ShowStrongTip(true);
        };
        t.push_back(r);

        r = Row{"OnClickTaskIcon"};
        r.sound = Sound::None;
        r.after = [](Pad_MainGUI&) {
            PostUi(kShowPadTaskTwo, true, 1);
        };
        t.push_back(r);

        r = Row{"OnClickOfflineReward"};
        r.link = "openui_offline";
        r.sound = Sound::None;
        // Used here as a step that must run before the link, not as a check: it returns true in
        // any case, so the panel still opens when there is no welfare data.
        r.guard = [](Pad_MainGUI&) {
            // The offline award is seen: the welfare data stops offering it first.
            if (Pad_WelFareData* welfare = PadDataManager::Get<Pad_WelFareData>("WelfareData")) welfare->firstShowOff = false;
            return true;
        };
        r.after = [](Pad_MainGUI& g) { g.ShowOfflineReward(false); };
        t.push_back(r);

        r = Row{"ShowVerifiedPanel"};
        r.sound = Sound::None;
        r.after = [](Pad_MainGUI&) {
            if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->ShowVerifiedPanel(true);
        };
        t.push_back(r);

        r = Row{"OnClickShenQi"};
        r.link = "openui_shenqi_0";
        r.openType = kHead;
        // Missing data counts as not having one. A refusal shows the tip text and returns false,
        // so the link is not run; the click sound has already been heard by then.
        r.guard = [](Pad_MainGUI&) {
            if (Pad_ShenQiData* d = Pad_ShenQiData::Current(); d && d->IsHasShenQi()) return true;
            if (UIToolTipManager* tips = UIToolTipManager::Instance())
                tips->ShowPopTipMessage(common::GameTexts::Language("login_gift", "appTips"),
                                        UIToolTipManager::SYSMSG_TYPE_MIDMSG, TipType::TYPE_NONE, 0);
            return false;
        };
        t.push_back(r);

        r = Row{"ShowPad_RedPacket"};
        // Through the UI manager's event, so that whoever listens on the bus opens it.
        r.after = [](Pad_MainGUI&) {
            // The three values travel as a single message object whose type is spelled out, since
            // a listener has to read the same type. The empty function means there is no
            // follow-up.
            PostUi<MsgThreeParam<bool, bool, std::function<void()>>>(kShowPadRedPacket, true, false, std::function<void()>());
        };
        t.push_back(r);

        r = Row{"ShowPad_Chat"};
        // Reopens the chat on the tab belonging to lastChatType. If GetChatToggleIndex gives 2,
        // the link is "openui_chat_2".
        r.dynamicLink = [](Pad_MainGUI&) {
            return "openui_chat_" + std::to_string(ChatData::GetChatToggleIndex(Pad_MainGUI::lastChatType));
        };
        t.push_back(r);

        r = Row{"ShowPad_Emoticon"};
        // The panel's own picker (hidden until first shown, so found through its binding).
        r.after = [](Pad_MainGUI& g) {
            // The screen's own binding comes first; the shared instance is asked only when that is
            // empty. If both are missing, the click ends in a warning.
            if (Pad_Emoticon* pad = g.emoticon ? g.emoticon.get() : Pad_Emoticon::Instance())
                pad->ShowPad(true);
            else
                engine::LogWarning("main screen: no emoticon panel to show");
        };
        t.push_back(r);

        r = Row{"ShowPreviewTips"};
        r.after = [](Pad_MainGUI& g) {
            // Without a current preview the click has no effect beyond its sound.
            if (!g.currPreview) return;
            if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->ShowPreviewTips(g.currPreview);
        };
        t.push_back(r);

        r = Row{"ShowPad_Treasure"};
        r.link = "openui_treasure";
        // The level test is strict, so 24 is the first level that passes. Missing role or treasure
        // data refuses as well, and a refusal shows no message.
        r.guard = [](Pad_MainGUI&) {
            const RoleInfo* role = Role();
            Pad_TreasureData* treasure = Pad_TreasureData::Get();
            return role && role->level > 23 && treasure && treasure->CheckCanOpen();
        };
        t.push_back(r);

        r = Row{"OnClickFishIcon"};
        r.sound = Sound::None;
        // The player first turns to face the terrain's fishing point nearest to it.
        r.dynamicLink = [](Pad_MainGUI&) {
            // The turn belongs in the link step because that runs before the link is dispatched;
            // an after step would come too late. It is optional: without a player, a terrain or a
            // fishing point the same link is still returned.
            PlayController* player = PlayController::Instance();
            TerrainWorldManager* terrain = TerrainWorldManager::Instance();
            if (player && terrain)
                if (engine::Ref<engine::Transform> target = terrain->GetFishLookAtTager(player->Position()))
                    player->LookAtTargePos(target->position());
            return std::string("openui_fish");
        };
        t.push_back(r);

        r = Row{"OnClickMarketNotice"};
        r.sound = Sound::None;
        r.after = [](Pad_MainGUI& g) {
            // Copied into a local so that the callback below holds its own reference to the notice
            // and not the screen, which it may outlive.
            engine::Ref<engine::GameObject> notice = g.MarketNotice;
            // Through the UI manager's event; once the market is open: its sell tab, and the notice goes.
            constexpr uint16_t kShowPadMarket = 39029;
            PostUi<MsgFourParam<bool, bool, std::function<void()>, PadConst::OpenUiType>>(
                kShowPadMarket, true, false, std::function<void()>([notice] {
                    constexpr uint16_t kSetMarketTog = 39454;
                    PostUi(kSetMarketTog, 1);
                    ShowGo(notice, false);
                }),
                kDefault);
        };
        t.push_back(r);

        return t;
    }();
    return rows;
}

// Without an audio manager the shortcut goes on silently. Sound::None matches neither test.
void PlayRowSound(Sound s) {
    Audio::AudioManager* audio = Audio::AudioManager::Instance();
    if (!audio) return;
    if (s == Sound::Click) audio->PlayAndCacheSoundWithName("onbuttonclick");
    if (s == Sound::UI) audio->PlayUIJMTY1();
}

}  // namespace

// Compares names exactly, including case, and walks the table from the start. The returned row
// belongs to the static table: callers must not free it and may keep the pointer. An unknown name
// gives null.
const Pad_MainGUI::ShortcutRow* Pad_MainGUI::FindShortcut(const std::string& method) {
    CORV_HOTFIX_HOOK(const Pad_MainGUI::ShortcutRow*, "__Pad_MainGUI__FindShortcut_String_Object__Delegate", nullptr,
                     method);
    for (const Row& r : Table())
        if (method == r.method) return &r;
    return nullptr;
}

// Returns copies of the names in table order, so the caller is free to change the list.
std::vector<std::string> Pad_MainGUI::ShortcutMethods() {
    CORV_HOTFIX_HOOK(std::vector<std::string>, "__Pad_MainGUI__ShortcutMethods_List__Delegate", nullptr);
    std::vector<std::string> names;
    for (const Row& r : Table()) names.emplace_back(r.method);
    return names;
}

// The result tells whether the shortcut may go on, not whether a point was sent. Only a configured
// value other than "True" gives false; each other path lets the click through, with or without a
// record.
bool Pad_MainGUI::PassInlandPostRule(const std::vector<RecordPoint>& points) {
    CORV_HOTFIX_HOOK(bool, "__Pad_MainGUI__PassInlandPostRule_List_Boolean__Delegate", nullptr, points);
    const T_base_general* row = config::GeneralValues::Row("OpenInlandPost");
    // A missing key does not block the shortcut, but no point is sent either.
    if (!row) return true;
    // The comparison is exact: "true" or "1" counts as a refusal, and RunShortcut then drops the
    // whole click.
    if (row->VALUE != "True") return false;
    PlatformSdkManager* sdk = PlatformSdkManager::Instance();
    const RoleInfo* role = Role();
    // Recording needs both the platform SDK and the role. Lacking either one skips the record and
    // must not keep the panel from opening.
    if (!sdk || !role) return true;
    for (const RecordPoint& p : points) {
        // Equality, not a threshold. For a role at level 10 the ShowPad_LoginGift row passes over
        // its level 19 point, sends the level 10 one and stops, so one click sends at most one
        // point.
        if (int64_t(role->level) != p.level) continue;
        sdk->InlandGameRecordPoint(std::to_string(role->playerid), p.key, p.value);
        break;
    }
    return true;
}

// True means that the method has a row, not that anything opened: a click stopped by the
// record-point rule or by a guard also returns true. False is left for unknown names.
bool Pad_MainGUI::RunShortcut(const std::string& method) {
    CORV_HOTFIX_HOOK(bool, "__Pad_MainGUI__RunShortcut_String_Boolean__Delegate", this, method);
    const Row* row = FindShortcut(method);
    if (!row) return false;
    // Checked before the sound, so a click refused by this rule is completely silent, unlike one
    // refused by a guard.
    if (!row->records.empty() && !PassInlandPostRule(row->records)) return true;
    // The UI sound of a panel-only row follows its panel; the click sound leads.
    if (row->sound == Sound::Click) PlayRowSound(Sound::Click);
    // Comes before the link is worked out, because dynamicLink may have side effects, such as
    // turning the player, that a refused click must not cause.
    if (row->guard && !row->guard(*this)) return true;
    // Stays empty for rows that have no text link, and that emptiness selects the row form or no
    // link at all below.
    std::string link;
    if (row->dynamicLink)
        link = row->dynamicLink(*this);
    else if (row->link)
        link = row->link;
    // The dispatcher is a settable hook and is tested before each use. OnClickVip, for example,
    // arrives with an empty link and linkRow 315 and takes the second branch; OnClickStrong has
    // neither and takes none.
    if (!link.empty() && PadHost::Linkfun)
        PadHost::Linkfun(link, row->openType);
    else if (link.empty() && row->linkRow && PadHost::Linkfun)
        // The row form: a row's text is label markup, the dispatcher reads the link out of it.
        PadHost::Linkfun(row->linkRow, {}, row->openType);
    // Does not depend on a link having been dispatched, so it also runs while the dispatcher is
    // unset.
    if (row->after) row->after(*this);
    if (row->sound == Sound::UI) PlayRowSound(Sound::UI);
    return true;
}

// Makes the shortcuts callable by name on the screen's type. The work sits in the initializer of a
// static local, so it runs once per process whatever its result. The type must therefore be
// registered before the first call, as a later call does not try again.
void Pad_MainGUI::RegisterShortcutMethods() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__RegisterShortcutMethods_Void__Delegate", nullptr);
    static const bool done = [] {
        // The registry hands out a const description, while adding methods has to change it. The
        // description belongs to the type, so one pass serves every instance of the screen.
        auto* info = const_cast<engine::TypeInfo*>(engine::TypeRegistry::Of<Pad_MainGUI>());
        if (!info) {
            engine::LogError("main screen: type not registered, shortcuts unbound");
            return false;
        }
        for (const ShortcutOp& op : kShortcutOps) {
            if (info->FindMethod(op.name)) continue;  // a method the type registers itself wins
            engine::MethodInfo m;
            m.name = op.name;
            m.argCount = 0;
            // Copies the member pointer out of the entry and ignores the argument. The cast is
            // unchecked, so the method must be called only on a Pad_MainGUI, which holds as long
            // as it is looked up through this type.
            m.call = [run = op.run](engine::Object& o, const std::any&) { (static_cast<Pad_MainGUI&>(o).*run)(); };
            info->AddMethod(std::move(m));
        }
        // The buttons of the boss bar, chat box, skill area and boxes, bound by name in the template.
        using M = void (Pad_MainGUI::*)();
        static constexpr std::pair<const char*, M> kOwn[] = {
            {"OnClickLeaveWorldBossMapBtn", &Pad_MainGUI::OnClickLeaveWorldBossMapBtn},
            {"OpenAuctionPanel", &Pad_MainGUI::OpenAuctionPanel},
            {"OnClickSkillChange", &Pad_MainGUI::OnClickSkillChange},
            {"OnClickChatArrow", &Pad_MainGUI::OnClickChatArrow},
            {"OnClickChatSet", &Pad_MainGUI::OnClickChatSet},
            {"OnClickConfirmChatSet", &Pad_MainGUI::OnClickConfirmChatSet},
            {"UpdateVoiceChose", &Pad_MainGUI::UpdateVoiceChose},
            {"OnClickYaBiaoMoveCar", &Pad_MainGUI::OnClickYaBiaoMoveCar},
            {"OnClickYaBiaoHelp", &Pad_MainGUI::OnClickYaBiaoHelp},
            {"OnClickYaBiaoMoveNpc", &Pad_MainGUI::OnClickYaBiaoMoveNpc},
            {"OnClickYaBiaoCancel", &Pad_MainGUI::OnClickYaBiaoCancel},
            {"OnClickTanBaoBtn", &Pad_MainGUI::OnClickTanBaoBtn},
            {"OnClickCloseFamiliar", &Pad_MainGUI::OnClickCloseFamiliar},
            // the mode buttons: mount, PK mode, camera, the small function panel and its buttons
            {"OnClickRideUPorDown", &Pad_MainGUI::OnClickRideUPorDown},
            {"OnClickState", &Pad_MainGUI::OnClickState},
            {"OnResetCamera", &Pad_MainGUI::OnResetCamera},
            {"OnShowAllBtn", &Pad_MainGUI::OnShowAllBtn},
            {"OnClickMode", &Pad_MainGUI::OnClickMode},
            {"OnClickPhoto", &Pad_MainGUI::OnClickPhoto},
            {"OnClickFree", &Pad_MainGUI::OnClickFree},
            {"OnClickPingBi", &Pad_MainGUI::OnClickPingBi},
        };
        // Runs after the shortcut loop with the same test, so a name that is already present, from
        // the type itself or from kShortcutOps, keeps its first method.
        for (const auto& [name, fn] : kOwn) {
            if (info->FindMethod(name)) continue;
            engine::MethodInfo m;
            m.name = name;
            m.argCount = 0;
            m.call = [fn](engine::Object& o, const std::any&) { (static_cast<Pad_MainGUI&>(o).*fn)(); };
            info->AddMethod(std::move(m));
        }
        return true;
    }();
    (void)done;
}

namespace {
// The app icon of each feature and the shortcut its tap runs.
constexpr std::pair<AppType, const char*> kIconShortcuts[] = {
    {AppType::Activity, "ShowPad_Active"},       {AppType::CopyMap, "ShowPad_CopyMap"},
    {AppType::Pvp, "ShowPad_Pvp"},               {AppType::Challange, "ShowPad_Challenge"},
    {AppType::Boss, "ShowPad_Boss"},             {AppType::Shop, "ShowPad_ShopMall"},
    {AppType::FirstCharge, "OnClickFirstCharge"}, {AppType::Transform, "ShowPad_Transform"},
    {AppType::Prestige, "ShowPad_Prestige"},     {AppType::Mount, "ShowPad_Mount"},
    {AppType::Market, "ShowPad_Market"},         {AppType::NewWellfare, "ShowPad_Wellfare"},
    {AppType::SystemSet, "ShowPad_SystemSet"},   {AppType::Skill, "OnClickSkill"},
    {AppType::FasionShow, "OnClickApFashion"},   {AppType::Clan, "OnClickAppClan"},
    {AppType::Rank, "OnClickAppRank"},           {AppType::Friend, "ShowPad_SocialInfo"},
    {AppType::Pet, "ShowPad_Pet"},               {AppType::Bag, "OnClickAppBag"},
    {AppType::LoginGift, "ShowPad_LoginGift"},   {AppType::Gift, "ShowPad_Haoli"},
    {AppType::WarLetter, "ShowPad_WarLetter"},   {AppType::Bottle, "ShowPad_DriftingBottle"},
    {AppType::Divine, "ShowPad_Divine"},         {AppType::CollectWord, "ShowPad_CollectWord"},
    {AppType::NewServer, "OnClickAppNewServer"}, {AppType::Question, "ShowPad_Question"},
    {AppType::TanBao, "ShowPad_TanBao"},         {AppType::Achievement, "ShowPad_Achievement"},
    {AppType::HeroTest, "OnClickHeroTest"},      {AppType::LuckyBag, "OnClickLuckyBag"},
    {AppType::Mail, "ShowPad_Mail"},             {AppType::Marry, "OnClickMarry"},
    {AppType::Zhuanzhi, "ShowPad_Transfer"},     {AppType::Card, "OnClickCard"},
    {AppType::Compose, "OnClickCompose"},        {AppType::Glove, "ShowPad_Glove"},
    {AppType::Wing, "OnClickWing"},              {AppType::Stronger, "OnClickBeStronger"},
    {AppType::ShengZhuang, "OnClickShengZhuang"}, {AppType::Notice, "OnClickNotice"},
    {AppType::ZeroBuy, "OnClickZeroBuy"},        {AppType::DailyCharge, "ShowPad_DailyCharge"},
    {AppType::HolyEquip, "OnClickHolyEquip"},    {AppType::LotteryNormal, "OnClickLotteryNormal"},
    {AppType::Forege, "ShowPad_Equip"},          {AppType::Treasure, "ShowPad_Treasure"},
    {AppType::Shenqi, "OnClickShenQi"},
};
}  // namespace

// Maps an icon number to the name of its shortcut method: the value of AppType::Shenqi gives
// "OnClickShenQi". The text is a literal that the caller must not free. Null means that the icon
// has no shortcut.
const char* Pad_MainGUI::IconShortcut(int appType) {
    CORV_HOTFIX_HOOK(const char*, "__Pad_MainGUI__IconShortcut_Int32_String__Delegate", nullptr, appType);
    for (const auto& [app, method] : kIconShortcuts)
        if (int(app) == appType) return method;
    return nullptr;
}

// Connects the icons to their shortcuts by method name. The handlers are assigned, not added, so
// binding the same icon again replaces its handler instead of running the shortcut twice.
void Pad_MainGUI::BindShortcutIcons() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__BindShortcutIcons_Void__Delegate", this);
    for (const auto& [app, method] : kIconShortcuts) {
        // The enum value serves as the index into APPIcon. A list shorter than the enum, or a slot
        // left empty, just leaves that icon unbound.
        const size_t i = size_t(app);
        if (i >= APPIcon.size() || !APPIcon[i]) continue;
        // A button the template binds itself keeps its own click.
        if (engine::Ref<UIButton> b = APPIcon[i]->GetComponent<UIButton>(); b && !b->onClick.empty()) continue;
        // The handler keeps its own copy of the method name and a bare pointer to the screen, so
        // the screen must still exist when the icon is tapped. The tip handling comes first,
        // before the shortcut can open anything. A failed call by name is logged, as it would
        // otherwise look like a dead button.
        UIEventListener::Get(APPIcon[i])->onClick = [this, m = std::string(method)](engine::Ref<engine::GameObject> go) {
            AppTipClickEvent(go);
            if (!CallMethod(m)) engine::LogError("main screen: no shortcut method " + m);
        };
    }
    BindBarNodes();
    // The button is optional. When it is there, its tap goes to RemoveDoMarry, which decides by
    // the player's state whether to send anything.
    if (MarryChairBtn)
        UIEventListener::Get(MarryChairBtn)->onClick = [this](engine::Ref<engine::GameObject>) { RemoveDoMarry(); };
}

void Pad_MainGUI::RemoveDoMarry() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__RemoveDoMarry_Void__Delegate", this);
    PlayController* player = PlayController::Instance();
    // The message goes out only while the player is sitting. In any other state, or without a
    // player, the tap does nothing.
    if (player && player->ObState == ObjectState::Sit) CServicesMarry::SendDoMarrySweetMsg(3);
}
