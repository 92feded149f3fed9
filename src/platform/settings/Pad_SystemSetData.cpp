/*
 * Keeps the player's system settings as text in SystemSet and the engine's settings store, copies
 * them into typed fields, and runs the automatic behaviours that read those fields, such as
 * drinking potions and picking up items. InitSystemSet loads everything first and then applies
 * sound, display and camera. A changed text goes through StoreSetting to StoreWriter, which groups
 * quick changes and hands the file write to FileWriter's thread. Role, bag and controller are
 * reached through the callbacks in links(); each is tested before its call, so an unset one skips
 * its step or gives a default. Potion and head lists hold pointers into the config tables, which
 * must outlive them.
 */
#include "platform/settings/Pad_SystemSetData.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include <unistd.h>

#include "common/CorvEventFrame/PostUi.h"
#include "config/LoadConfigManager.h"
#include "common/GameEvents.h"
#include "common/TimerHeap.h"
#include "common/TimerManager.h"
#include "config/tables/T_base_exchange_shop.h"
#include "config/tables/T_base_headshow.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_system_set.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/io/Settings.h"
#include "engine/math/Vector2.h"
#include "features/shop/CServicesShop.h"
#include "features/shop/CServicesVip.h"
#include "features/welfare/CServicesWelfareHall.h"
#include "hotfix/Hook.h"
#include "platform/SystemSettingController.h"
#include "ui/MainGuiEvents.h"
#include "ui/PadDataManager.h"

namespace {

// Registers the class under the same key that Instance() looks up; the two strings must stay
// equal.
const PadDataManager::Registration<Pad_SystemSetData> kRegistration("_systemSetData");

// Event ids that HandleUseHeadShow posts to the UI once the new head data is stored.
constexpr uint16_t kSetSystemHead = 40134;
constexpr uint16_t kUpdateHeadData = 40135;
constexpr auto kMainCharacterInfo = MainGuiEvents::SetCharacterInfo;

std::string Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return std::string(s);
}

// Lenient parses: a value that does not parse gives false or 0.
bool ParseBool(std::string_view s, bool* ok = nullptr) {
    std::string t = Trim(s);
    std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    if (ok) *ok = t == "true" || t == "false";
    return t == "true";
}
// The whole trimmed text has to be a number that fits: " 25 " gives 25, while "25x", "2.5", "+5"
// and an out-of-range value all give 0.
int32_t ParseInt(std::string_view s) {
    const std::string t = Trim(s);
    int32_t v = 0;
    const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
    return (r.ec == std::errc() && r.ptr == t.data() + t.size()) ? v : 0;
}
// from_chars ignores the locale, so the decimal sign is a point on every device. As in ParseInt,
// leftover characters make the result 0.
float ParseFloat(std::string_view s) {
    const std::string t = Trim(s);
    float v = 0;
    const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
    return (r.ec == std::errc() && r.ptr == t.data() + t.size()) ? v : 0.0f;
}

// Server time in 100 ns ticks, and whole seconds between two tick counts.
int64_t NowTicks() { return TimerManager::Main().GetServerMilliseconds() * 10000; }
// One second is 10,000,000 ticks and the division drops the fraction: times 2,500 ms apart differ
// by 25,000,000 ticks and give 2.
int64_t WholeSeconds(int64_t from, int64_t to) { return (to - from) / 10000000; }

// Empty pieces are kept: "1,,3" gives three pieces and an empty text gives one empty piece, so the
// result has at least one element.
std::vector<std::string> Split(std::string_view s, char sep) {
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        const size_t at = s.find(sep, start);
        out.emplace_back(s.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) break;
        start = at + 1;
    }
    return out;
}

// Writes the settings file on a thread of its own: the frame only asks (no allocation, no disk
// wait on the main thread, whatever the change). A request made while a write runs is served by
// one more write, so the last change always reaches the file.
class FileWriter {
public:
    FileWriter() : owner_(::getpid()), thread_([this] { Run(); }) {}
    // The join waits for a request that is still open, because Run tests requested_ before it
    // honours stop_. It must run in the process that started the thread; StoreWriter checks this
    // through Owner().
    ~FileWriter() {
        {
            std::lock_guard lock(mu_);
            stop_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }
    // The process that started the thread (a forked child has no such thread).
    pid_t Owner() const {
        CORV_HOTFIX_HOOK(pid_t, "__FileWriter__Owner_Object__Delegate", this);
        return owner_;
    }
    void Ask() {
        CORV_HOTFIX_HOOK(void, "__FileWriter__Ask_Void__Delegate", this);
        {
            std::lock_guard lock(mu_);
            requested_ = true;
        }
        wake_.notify_one();
    }
    // Blocks until no write is requested or running. Run clears requested_ and sets busy_ under
    // one hold of the lock, so this cannot slip through between the two.
    void Wait() {
        CORV_HOTFIX_HOOK(void, "__FileWriter__Wait_Void__Delegate", this);
        std::unique_lock lock(mu_);
        idle_.wait(lock, [this] { return !requested_ && !busy_; });
    }

private:
    void Run() {
        CORV_HOTFIX_HOOK(void, "__FileWriter__Run_Void__Delegate", this);
        std::unique_lock lock(mu_);
        for (;;) {
            wake_.wait(lock, [this] { return requested_ || stop_; });
            if (!requested_) return;  // stopped with nothing left to write
            // Cleared before the save, not after it: an Ask that arrives during the save sets the
            // flag again and causes one more round, where clearing it afterwards would lose that
            // request.
            requested_ = false;
            busy_ = true;
            // The lock is released for the slow save, so Ask on the main thread does not wait for
            // the disk.
            lock.unlock();
            if (!engine::Settings::Save()) engine::LogError("system settings: the settings file could not be written");
            lock.lock();
            busy_ = false;
            idle_.notify_all();
        }
    }

    std::mutex mu_;
    std::condition_variable wake_, idle_;
    bool requested_ = false, busy_ = false, stop_ = false;
    pid_t owner_;
    // Declared last because members are built in this order: Run uses the mutex, the condition
    // variables and the flags as soon as the thread starts.
    std::thread thread_;
};

// A changed setting reaches the file without waiting for quit, so a killed process keeps it.
// A lone change is written at once; changes that follow within the window (a slider dragged, the
// camera zoomed) are written together once the window has passed.
struct StoreWriter {
    static constexpr double kWindowSeconds = 1.0;
    // Starts one window before zero, so the first change is written at once even when the clock
    // reads 0.
    double lastWrite = -kWindowSeconds;
    bool pending = false;
    double pendingDue = 0;
    std::unique_ptr<FileWriter> writer;

    ~StoreWriter() {
        // A forked child's copy names its parent's thread: left alone.
        if (writer && writer->Owner() != ::getpid()) (void)writer.release();
    }
    static StoreWriter& Get() {
        CORV_HOTFIX_HOOK(StoreWriter&, "__StoreWriter__Get_Object__Delegate", nullptr);
        static StoreWriter w;
        return w;
    }
    // Creates the writer at the first request. After a fork the inherited object is released
    // without being destroyed, since its destructor would join a thread the child does not have,
    // and the child gets a writer of its own.
    FileWriter& Writer() {
        CORV_HOTFIX_HOOK(FileWriter&, "__StoreWriter__Writer_FileWriter__Delegate", this);
        if (writer && writer->Owner() != ::getpid()) (void)writer.release();
        if (!writer) writer = std::make_unique<FileWriter>();
        return *writer;
    }
    // After a write at 10.0, a change at 10.3 sets pendingDue to 11.0 and starts a timer of about
    // 700 ms. A change at 10.5 finds pending set and returns, because its text is already in the
    // settings store and goes out with the timed write. If pending is still set after 12.0, the
    // timer counts as lost and the change writes directly.
    void Changed() {
        CORV_HOTFIX_HOOK(void, "__StoreWriter__Changed_Void__Delegate", this);
        const double now = engine::Time().RealNow();
        // A timer heap reset (leaving the map step) drops the timer: the next change writes.
        if (pending && now <= pendingDue + kWindowSeconds && now >= lastWrite) return;
        pending = false;
        // (A clock behind the last write is a new clock.)
        if (now - lastWrite >= kWindowSeconds || now < lastWrite) {
            Write(now);
            return;
        }
        pending = true;
        pendingDue = lastWrite + kWindowSeconds;
        // The cast cuts off part of a millisecond, so one is added to keep the timer from firing
        // inside the window: 0.25 s left gives 251 ms.
        const auto waitMs = uint32_t((pendingDue - now) * 1000.0) + 1;
        Tavik::Util::TimerHeap::AddTimer(waitMs, 0, [] {
            StoreWriter& w = Get();
            // A direct write made in the meantime has cleared pending, and this timer then has
            // nothing left to do.
            if (!w.pending) return;
            w.pending = false;
            w.Write(engine::Time().RealNow());
        });
    }
    void Write(double now) {
        CORV_HOTFIX_HOOK(void, "__StoreWriter__Write_Double_Void__Delegate", this, now);
        // The window counts from the request, not from the moment the file is finished.
        lastWrite = now;
        Writer().Ask();
    }
};

// Stores a setting's text; the file is written when the text changed.
void StoreSetting(const std::string& name, const std::string& value) {
    // The HasKey test matters for an empty value: a missing key is then still created instead of
    // being taken as unchanged. Equal text returns early and asks for no write.
    if (engine::Settings::HasKey(name) && engine::Settings::GetString(name) == value) return;
    engine::Settings::SetString(name, value);
    StoreWriter::Get().Changed();
}

Pad_SystemSetData::RoleView Role() {
    return Pad_SystemSetData::links().role ? Pad_SystemSetData::links().role() : Pad_SystemSetData::RoleView{};
}

}  // namespace

// One set of callbacks shared by the whole process. Code here must test a callback before calling
// it, because an empty std::function throws.
Pad_SystemSetData::Links& Pad_SystemSetData::links() {
    CORV_HOTFIX_HOOK(Pad_SystemSetData::Links&, "__Pad_SystemSetData__links_Object__Delegate", nullptr);
    static Links l;
    return l;
}

Pad_SystemSetData::Pad_SystemSetData(std::string padName, std::string padMemu)
    : PadData_base(std::move(padName), std::move(padMemu)) {
    // Room for a full bag from the start: the automatic behaviours look at the bag every few
    // seconds during play, and the look then never grows the list.
    bagView_.stacks.reserve(512);
}

// Waits for writes already handed to the writer's thread. A change still held back by
// StoreWriter's window has not been handed over yet and is not waited for. Without a writer of
// this process it returns at once.
void Pad_SystemSetData::WaitForSettingsFile() {
    CORV_HOTFIX_HOOK(void, "__Pad_SystemSetData__WaitForSettingsFile_Void__Delegate", nullptr);
    StoreWriter& w = StoreWriter::Get();
    if (w.writer && w.writer->Owner() == ::getpid()) w.writer->Wait();
}

Pad_SystemSetData& Pad_SystemSetData::Instance() {
    CORV_HOTFIX_HOOK(Pad_SystemSetData&, "__Pad_SystemSetData__get_Instance_Object__Delegate", nullptr);
    if (auto* d = PadDataManager::Get<Pad_SystemSetData>("_systemSetData")) return *d;
    // Only without the registry's factory (never in the client).
    static Pad_SystemSetData fallback("", "systemSet");
    return fallback;
}

std::optional<std::string> Pad_SystemSetData::GetData(const std::string& name) const {
    CORV_HOTFIX_HOOK(std::optional<std::string>, "__Pad_SystemSetData__GetData_String_String__Delegate", this, name);
    std::string v = engine::Settings::GetString(name);
    // An empty stored text counts as not set; ShowSetting relies on this to put in its defaults.
    if (v.empty()) return std::nullopt;
    return v;
}

// Updates SystemSet only where the name is already known and leaves the typed fields alone. The
// callback runs last, so it can read the new text from the store.
void Pad_SystemSetData::SetData(const std::string& name, const std::string& val,
                                const std::function<void(const std::string&)>& fun) {
    CORV_HOTFIX_HOOK(void, "__Pad_SystemSetData__SetData_String_String_Action_Void__Delegate", this, name, val, fun);
    StoreSetting(name, val);
    if (auto it = SystemSet.find(name); it != SystemSet.end()) it->second = val;
    if (fun) fun(name);
}

// Unlike SetData this adds unknown names to the map. Of the typed fields only HideTitle follows at
// once; the others are filled from the map by InitData.
void Pad_SystemSetData::SetSystemSet(const std::string& name, const std::string& value) {
    CORV_HOTFIX_HOOK(void, "__Pad_SystemSetData__SetSystemSet_String_String_Void__Delegate", this, name, value);
    SystemSet[name] = value;
    const bool on = ParseBool(value);
    StoreSetting(name, value);
    if (name == "offlineAutoSell") {
        CServicesWelfareHall::SendOffineMsg(2, on);
    } else if (name == "hideTitle") {
        HideTitle = on;
        if (links().refreshHeads) links().refreshHeads(on);
    }
}

void Pad_SystemSetData::InitData() {
    CORV_HOTFIX_HOOK(void, "__Pad_SystemSetData__InitData_Void__Delegate", this);
    // Rebuilds the head lists too, as they depend on the role's career and sex at the time of
    // loading.
    InitHead();
    if (const auto* table = LoadConfigManager::SystemSetContainer) {
        for (const auto& row : table->list) {
            const std::string stored = engine::Settings::GetString(row.NAME);
            // The stored text wins over the table's default. try_emplace adds the default only for
            // a name not yet in the map, so a repeated load does not reset a value that is already
            // there.
            SystemSet.try_emplace(row.NAME, row.VALUE);
            // The default goes straight into the store, past StoreSetting, so filling in a fresh
            // installation does not ask for a file write per row.
            if (stored.empty()) engine::Settings::SetString(row.NAME, row.VALUE);
            else SystemSet[row.NAME] = stored;
        }
    }
    // A name missing from the map reads as empty text, which the parsers below turn into false or
    // 0. The field's initial value is therefore overwritten unless the name is tested first.
    auto text = [&](const char* key) -> std::string {
        auto it = SystemSet.find(key);
        return it == SystemSet.end() ? std::string() : it->second;
    };
    auto b = [&](const char* key, bool& f) { f = ParseBool(text(key)); };
    auto i = [&](const char* key, int32_t& f) { f = ParseInt(text(key)); };
    auto fl = [&](const char* key, float& f) { f = ParseFloat(text(key)); };
    b("AutoTeamAsk", AutoTeamAsk);
    b("AutoTransform", AutoTransform);
    b("AutoGuaji", AutoGuaji);
    b("AutoSell", AutoSell);
    fl("GameEffect", GameEffect);
    fl("GameView", GameView);
    b("autoHp", AutoHp);
    b("autoBuyAll", AutoBuyAll);
    fl("autoHpValue", AutoHpValue);
    b("autoBuyHp", AutoBuyHp);
    i("autoBuyHpValue", AutoBuyHpValue);
    i("autoBuyHpCnt", AutoBuyHpCnt);
    // Tested first so that the field keeps its own initial value, not 0, when neither the table
    // nor an earlier call supplied the name.
    if (SystemSet.count("ShowPlayerNum")) i("ShowPlayerNum", ShowPlayerNum);
    b("regularView", RegularView);
    b("powerSavingMode", PowerSavingMode);
    b("hideSummoner", HideSummoner);
    b("hideNPC", HideNPC);
    b("hideSkillEffects", HideSkillEffects);
    b("clickGroundMove", ClickGroundMove);
    b("vibration", Vibration);
    b("invitetoguild", Invitetoguild);
    b("autoBuff", AutoBuff);
    b("autoRespawn", AutoRespawn);
    b("autoRepair", AutoRepair);
    b("autoPickAll", AutoPickAll);
    b("autoPickAllEqp", AutoPickAllEqp);
    b("autoPickExt", AutoPickExt);
    b("autoPickStone", AutoPickStone);
    b("autoPickDebris", AutoPickDebris);
    b("autoPickMater", AutoPickMater);
    b("autoPickGold", AutoPickGold);
    b("autoPickDrugs", AutoPickDrugs);
    b("autoPickOther", AutoPickOther);
    b("autoReauto", AutoReauto);
    i("autoMap", AutoMap);
    b("autoUseAngerySkill", AutoUseAngerySkil);
    b("autoUseCloakSkill", AutoUseCloakSkil);
    i("autoPickEqpLvl", AutoPickEqpLvl);
    b("music", Music);
    b("sound", Sound);
    fl("musicValue", MusicValue);
    fl("soundValue", SoundValue);
    b("normalView", NormalView);
    i("hideOther", HideOther);
    i("hideOtherCamp", HideOtherCamp);
    i("hideOtherClan", HideOtherClan);
    i("hideEffect", HideEffect);
    b("hideFlower", HideFlower);
    i("hideRidePet", HideRidePet);
    b("hideTitle", HideTitle);
    i("hideMonst", HideMonst);
    i("hideSkill", HideSkill);
    i("hideDamage", HideDamage);
    fl("DefaultShowPlayerNum", DefaultShowPlayerNum);
    // Without a table row or an earlier value the answer comes from the link, and an unset link
    // means "False". The value is put in the map only, not in the settings store.
    if (!SystemSet.count("offlineAutoSellEqp")) {
        const bool sell = links().offlineSellEqp && links().offlineSellEqp();
        SystemSet["offlineAutoSellEqp"] = sell ? "True" : "False";
    }
}

void Pad_SystemSetData::set_cache_data(const std::string& key, const std::string& value,
                                        const std::function<void(const std::string&)>& done) {
    CORV_HOTFIX_HOOK(void, "__Pad_SystemSetData__set_cache_data_String_String_Action_Void__Delegate", this, key, value,
                     done);
}

void Pad_SystemSetData::InitSystemSet(bool force, bool needSetShowSetting) {
    CORV_HOTFIX_HOOK(void, "__Pad_SystemSetData__InitSystemSet_Boolean_Boolean_Void__Delegate", this, force,
                     needSetShowSetting);
    // Has to come first: the sound, camera and display steps below read the fields that this
    // fills.
    InitData();
    SoundControl(Music, Sound, MusicValue, SoundValue, 0);
    if (needSetShowSetting) ShowSetting(false);
    PotionListInit();
    if (links().cameraDistance) links().cameraDistance(GameView);
}

void Pad_SystemSetData::SoundControl(bool musicFlag, bool soundFlag, float musicV, float soundV, int arg4) {
    CORV_HOTFIX_HOOK(void, "__Pad_SystemSetData__SoundControl_Boolean_Boolean_Single_Single_Int32_Void__Delegate", this,
                     musicFlag, soundFlag, musicV, soundV, arg4);
    SystemSettingController* c = links().controller ? links().controller() : nullptr;
    if (!c) return;
    // The controller's two switches take the opposite sense of the settings, so both flags are
    // inverted; the volumes go through unchanged.
    c->ControlMusic(!musicFlag);
    c->ControlSound(!soundFlag);
    c->ControlMusicVolome(musicV);
    c->ControlSoundVolome(soundV);
}

// Applies the stored display level and player count. A value that is not set is replaced by 2 or
// 25 and saved, so the next call finds it in the store. The camera is locked only when the caller
// asks for it and RegularView is on.
void Pad_SystemSetData::ShowSetting(bool needLockCam) {
    CORV_HOTFIX_HOOK(void, "__Pad_SystemSetData__ShowSetting_Boolean_Void__Delegate", this, needLockCam);
    SystemSettingController* c = links().controller ? links().controller() : nullptr;
    if (!c) return;
    if (auto level = GetData("ShowLevel")) {
        c->UpdateSettingInfo(ParseInt(*level));
    } else {
        c->UpdateSettingInfo(2);
        SetData("ShowLevel", "2");
    }
    if (auto num = GetData("ShowPlayerNum")) {
        c->OnMaxSettingShowChange(ParseInt(*num));
    } else {
        c->OnMaxSettingShowChange(25);
        SetData("ShowPlayerNum", "25");
    }
    if (RegularView && needLockCam) c->LockCamera();
}

void Pad_SystemSetData::PotionListInit() {
    CORV_HOTFIX_HOOK(void, "__Pad_SystemSetData__PotionListInit_Void__Delegate", this);
    // Built once. While the item table is not loaded the list stays unset, not empty, so a later
    // call tries again.
    if (PotionList) return;
    const auto* items = LoadConfigManager::ItemContainer;
    if (!items) return;
    PotionList.emplace();
    for (const auto& row : items->list)
        if (row.TYPE == 7000) PotionList->push_back(&row);
}

void Pad_SystemSetData::AutoUsePotion() {
    CORV_HOTFIX_HOOK(void, "__Pad_SystemSetData__AutoUsePotion_Void__Delegate", this);
    // The time first: the bag's view lists every stack, too much to make every frame.
    const int64_t now = NowTicks();
    // The comparison includes the limit and works on whole seconds: with a LimitTime of 5 the next
    // look comes once 6 full seconds have passed.
    if (WholeSeconds(lastUsePotion, now) <= int64_t(LimitTime)) return;
    if (!links().bag || !BagNow().ready) return;
    // Stamped before the role and health tests, so a look that ends without a drink also waits out
    // the limit and the bag is not listed every frame.
    lastUsePotion = now;
    const RoleView role = Role();
    if (!role.present || role.dead || !AutoHp) return;
    // AutoHpValue is a share of the maximum: with 0.5 and 1000 maximum health, 499 triggers a
    // potion and 500 does not.
    if (!(float(role.hp) < AutoHpValue * float(role.maxHp))) return;
    // A second limit, counted from the last type 1 potion used; UsePotion sets that time, also
    // when it is called from elsewhere.
    spanRed = WholeSeconds(lastUseRed, now);
    if (float(spanRed) < LimitTime) return;
    if (const int32_t id = getBagPotionId(1)) UsePotion(id, 1);
}

// Picks the stack with the highest ITEM_ID among potions of the wanted subtype that the role's
// level allows. Returns the stack's backpack id, not its item id, and 0 when nothing fits. Of two
// stacks of the same item the first one listed is kept.
int32_t Pad_SystemSetData::getBagPotionId(int32_t Ptype) const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_SystemSetData__getBagPotionId_Int32_Int32__Delegate", this, Ptype);
    const auto* items = LoadConfigManager::ItemContainer;
    if (!items || !links().bag) return 0;
    const int32_t subType = Ptype == 1 ? 7004 : Ptype == 2 ? 7005 : -1;
    const int32_t level = Role().level;
    int32_t best = 0, bestItem = 0;
    bool found = false;
    for (const auto& [backpackId, itemId] : BagNow().stacks) {
        const T_base_item* row = items->dict.Get(std::to_string(itemId));
        if (!row || row->SUB_TYPE != subType || row->LEVEL > level) continue;
        if (!found || row->ITEM_ID > bestItem) {
            found = true;
            best = backpackId;
            bestItem = row->ITEM_ID;
        }
    }
    return best;
}

// Refills one shared buffer and returns a reference to it, so the next call overwrites what an
// earlier caller still holds. Clearing keeps the reserved room. ready is reset to false here and
// becomes true only if the link sets it.
const Pad_SystemSetData::BagView& Pad_SystemSetData::BagNow() const {
    CORV_HOTFIX_HOOK(const Pad_SystemSetData::BagView&, "__Pad_SystemSetData__BagNow_BagView__Delegate", this);
    bagView_.ready = false;
    bagView_.openSlots = 0;
    bagView_.stacks.clear();
    if (links().bag) links().bag(bagView_);
    return bagView_;
}

void Pad_SystemSetData::UsePotion(int32_t PotionId, int32_t type) {
    CORV_HOTFIX_HOOK(void, "__Pad_SystemSetData__UsePotion_Int32_Int32_Void__Delegate", this, PotionId, type);
    if (type != 1 && type != 2) return;
    if (links().useItem) links().useItem(PotionId);
    // Only type 1 starts the wait that AutoUsePotion checks; type 2 leaves it untouched.
    if (type == 1) lastUseRed = NowTicks();
}

// The result tells whether the automatic skill is active, not whether it was cast: with canUse
// false the link is still asked and true can come back, but no skill event is sent.
bool Pad_SystemSetData::AutoUseFenNuSkill(bool canUse) {
    CORV_HOTFIX_HOOK(bool, "__Pad_SystemSetData__AutoUseFenNuSkill_Boolean_Boolean__Delegate", this, canUse);
    int32_t skillId = 0;
    const bool running = AutoUseAngerySkil && links().autoPlayAnger && links().autoPlayAnger(&skillId);
    if (running && canUse)
        GameEvents::TriggerCheckEvent<int, bool, std::string, engine::Vector2>(eGameEventTypes::MainPlayerUseSkill,
                                                                             int(skillId), false, std::string(),
                                                                             engine::Vector2{});
    return running;
}

// The first row with this type and shop id decides: 3 pieces at 200 need 600 gold. A missing table
// or row counts as not affordable.
bool Pad_SystemSetData::CheckMoney(int32_t Ptype, int32_t ShopId, int32_t num) const {
    CORV_HOTFIX_HOOK(bool, "__Pad_SystemSetData__CheckMoney_Int32_Int32_Int32_Boolean__Delegate", this, Ptype, ShopId,
                     num);
    const auto* shops = LoadConfigManager::ExchangeShopContainer;
    if (!shops) return false;
    for (const auto& row : shops->list) {
        if (row.TYPE != Ptype || row.SHOP_ID != ShopId) continue;
        // The price is a 32-bit product, wrapping as the game's does.
        const int32_t price = int32_t(uint32_t(num) * uint32_t(row.COST_CURRENCY));
        return Role().gold >= int64_t(price);
    }
    return false;
}

// Works in two steps: the best potion for the role's level from PotionList, then the shop row that
// sells it. PotionListInit must have run, otherwise no potion is found and the result is 0.
int32_t Pad_SystemSetData::getShopPotionId(int32_t Ptype) const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_SystemSetData__getShopPotionId_Int32_Int32__Delegate", this, Ptype);
    const int32_t subType = Ptype == 1 ? 7004 : Ptype == 2 ? 7005 : -1;
    const int32_t level = Role().level;
    int32_t itemId = 0;
    bool found = false;
    if (PotionList)
        for (const T_base_item* row : *PotionList)
            if (row->SUB_TYPE == subType && row->LEVEL <= level && (!found || row->ITEM_ID > itemId)) {
                found = true;
                itemId = row->ITEM_ID;
            }
    const auto* shops = LoadConfigManager::ExchangeShopContainer;
    if (!found || !shops) return 0;
    int32_t shopId = 0;
    for (const auto& row : shops->list) {
        if (row.TYPE != 1) continue;
        const auto parts = Split(row.GET_ITEM_INFO, ',');
        // The item id is the second piece of the text, and a row with fewer pieces is skipped. The
        // loop does not stop at a match, so the last matching row gives the shop id.
        if (parts.size() >= 2 && ParseInt(parts[1]) == itemId)
            shopId = row.SHOP_ID;
    }
    return shopId;
}

void Pad_SystemSetData::BuyItemFromBackPackShop(int32_t id_, int32_t num_, int32_t arg2) {
    CORV_HOTFIX_HOOK(void, "__Pad_SystemSetData__BuyItemFromBackPackShop_Int32_Int32_Int32_Void__Delegate", this, id_,
                     num_, arg2);
    // 0 is what getShopPotionId returns when it finds nothing, so its result can be passed on
    // without a test.
    if (id_ == 0) return;
    // Id 101 is bought through the VIP service, which takes only the count; other ids go to the
    // exchange shop.
    if (id_ == 101) CServicesVip::SendVipBuy(num_);
    else CServicesShop::SendShopExchange(id_, num_);
}

void Pad_SystemSetData::InitHead() {
    CORV_HOTFIX_HOOK(void, "__Pad_SystemSetData__InitHead_Void__Delegate", this);
    // Emptied first, so that a repeated call does not list rows twice.
    HeadIcons.clear();
    HeadFrame.clear();
    HeadIcons.reserve(100);
    HeadFrame.reserve(100);
    const auto* table = LoadConfigManager::HeadShowContainer;
    if (!table) return;
    const RoleView role = Role();
    for (const auto& row : table->list) {
        // CAREER 0 fits every career and SEX 2 fits both sexes; otherwise the row must match the
        // role exactly, and a negative SEX never fits.
        if (row.CAREER != 0 && row.CAREER != role.career) continue;
        if (row.SEX != 2 && (row.SEX < 0 || row.SEX != role.sex)) continue;
        if (row.TYPE == 1) HeadIcons.push_back(&row);
        else if (row.TYPE == 0) HeadFrame.push_back(&row);
    }
}

bool Pad_SystemSetData::CheckOwnHead(int32_t id) const {
    CORV_HOTFIX_HOOK(bool, "__Pad_SystemSetData__CheckOwnHead_Int32_Boolean__Delegate", this, id);
    const auto* table = LoadConfigManager::HeadShowContainer;
    const T_base_headshow* row = table ? table->dict.Get(std::to_string(id)) : nullptr;
    if (!row) return false;
    // A head without a cost belongs to everyone, so it counts as owned without being in the
    // server's list.
    if (row->COST_ITEM.empty()) return true;
    return std::find(OwnHeadShow.begin(), OwnHeadShow.end(), id) != OwnHeadShow.end();
}

// True as soon as one listed head could be unlocked now: for a cost of "3001,5" the player holds
// at least 5 of item 3001 and does not own the head yet. A cost without a comma is skipped, and an
// unset itemCount link counts as holding 0.
bool Pad_SystemSetData::CheckHeadRedPoint() const {
    CORV_HOTFIX_HOOK(bool, "__Pad_SystemSetData__CheckHeadRedPoint_Boolean__Delegate", this);
    for (const auto* list : {&HeadFrame, &HeadIcons})
        for (const T_base_headshow* row : *list) {
            // "item,count" read in place (the first two pieces): the check runs on every red-dot pass.
            const std::string_view cost = row->COST_ITEM;
            const size_t comma = cost.find(',');
            if (comma == std::string_view::npos) continue;
            const std::string_view rest = cost.substr(comma + 1);
            const int64_t have = links().itemCount ? links().itemCount(ParseInt(cost.substr(0, comma))) : 0;
            if (have >= ParseInt(rest.substr(0, rest.find(','))) && !CheckOwnHead(row->headshow_ID)) return true;
        }
    return false;
}

void Pad_SystemSetData::UpdateOwnHeads(const std::vector<int32_t>& ids) {
    CORV_HOTFIX_HOOK(void, "__Pad_SystemSetData__UpdateOwnHeads_List_Void__Delegate", this, ids);
    // The message carries the full list, so it replaces the old one and is not merged into it.
    OwnHeadShow = ids;
}

void Pad_SystemSetData::HandleUseHeadShow(const UseHeadShow& data) {
    CORV_HOTFIX_HOOK(void, "__Pad_SystemSetData__HandleUseHeadShow_Object_Void__Delegate", this, &data);
    UpdateOwnHeads(data.OwnHeadShow);
    CurHeadFrame = data.WearHeadShowFrameID;
    CurHeadIcon = data.WearHeadShowID;
    const bool custom = data.PlayerCustomHeadShow == 1;
    if (links().setHaveCustomHead) links().setHaveCustomHead(custom);
    if (!custom && links().removeCustomHeadPicture) links().removeCustomHeadPicture();
    // Posted after all fields and links are updated, so that whoever handles these events reads
    // the new head data.
    PostUi(kSetSystemHead);
    PostUi(kUpdateHeadData);
    PostUi(kMainCharacterInfo);
}

// The tests run from the broadest to the narrowest: pick everything, the special id "0", types
// that are picked up whatever the settings, then types tied to a setting. With only AutoPickExt
// on, a type 6000 item of quality 4 is taken and one of quality 3 is left. An id missing from the
// table is not picked up.
bool Pad_SystemSetData::isPickItem(const std::string& ItemId) const {
    CORV_HOTFIX_HOOK(bool, "__Pad_SystemSetData__isPickItem_String_Boolean__Delegate", this, ItemId);
    if (AutoPickAll) return true;
    if (ItemId == "0" && AutoPickOther) return true;
    const auto* items = LoadConfigManager::ItemContainer;
    const T_base_item* row = items ? items->dict.Get(ItemId) : nullptr;
    if (!row) return false;
    switch (row->TYPE) {
        case 100: case 1000: case 2000: case 3000: case 4000: case 5000: case 6200: case 7000: case 11000:
        case 13000: case 15000: return true;
        default: break;
    }
    if (AutoPickAllEqp && (row->TYPE == 6000 || row->TYPE == 6100)) return true;
    if (AutoPickStone && row->TYPE == 12000) return true;
    if (AutoPickExt && row->TYPE == 6000 && row->QUALITY > 3) return true;
    if (AutoPickMater && row->TYPE == 9000 && (row->SUB_TYPE == 9100 || row->SUB_TYPE == 9200)) return true;
    return false;
}

void Pad_SystemSetData::CheckSell() {
    CORV_HOTFIX_HOOK(void, "__Pad_SystemSetData__CheckSell_Void__Delegate", this);
    engine::LogDebug("CheckSell");
    if (!links().bag) return;
    const BagView& bag = BagNow();
    // Goes on only when five or fewer slots are free: with 50 open slots, 44 stacks return here
    // and 45 continue.
    if (int32_t(bag.stacks.size()) < bag.openSlots - 5) return;
    const auto* items = LoadConfigManager::ItemContainer;
    if (!items) return;
    // The stacks are collected first and sent in one call after the loop, so the sale cannot
    // disturb the shared bag view while it is being read. Only types 6000 and 750 up to quality 3
    // are included.
    std::vector<std::pair<int32_t, int32_t>> sell;
    for (const auto& [backpackId, itemId] : bag.stacks) {
        const T_base_item* row = items->dict.Get(std::to_string(itemId));
        if (row && (row->TYPE == 6000 || row->TYPE == 750) && row->QUALITY <= 3) sell.emplace_back(backpackId, 0);
    }
    if (!sell.empty() && links().sellItems) links().sellItems(sell);
}
