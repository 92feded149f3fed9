/*
 * Loads the configuration tables, keeps them alive and answers queries on them. LoadFromLocal
 * queues the main tables with the fetcher and reads the extra ones at once; both ways end in
 * StoreTable, which builds a container, keeps its owner here and publishes a raw pointer in a
 * static field. A queued table that is stored advances step, and isLoadComplate reports the end
 * when step equals max_step. The lookups read the static pointers and cope with a table that is
 * not loaded. The reward parsers search item and title lists that are filtered for the current
 * player, built on first use and kept until they are cleared.
 */
#include "config/LoadConfigManager.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>
#include <stdexcept>

#include <fmt/core.h>

#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/LoggerHelper.h"
#include "common/NumberFormat.h"
#include "config/DataBase.h"
#include "config/TableReader.h"
#include "config/TableRegistry.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_character_class.h"
#include "config/tables/T_base_common_constant.h"
#include "config/tables/T_base_general.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_item_package.h"
#include "config/tables/T_base_skill_release.h"
#include "config/tables/T_base_text_hint.h"
#include "config/tables/T_base_title.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/io/Files.h"
#include "hotfix/Hook.h"

using Tavik::Util::LoggerHelper;

namespace {

// One table of the queue. The number is 1-based and must equal the entry's place in the array plus
// one, since StoreTable indexes the array with it. The container name finds the builder in the
// registry.
struct QueueEntry {
    int no;
    const char* file;
    const char* container;
    // Sets the table's static pointer from an untyped one; ResetTables passes null to clear it.
    void (*store)(const void*);
};

// The lambda captures nothing, so it converts to a plain function pointer. Its cast is unchecked:
// the builder registered under the container's name must produce exactly that type.
#define CORV_CONFIG_ENTRY(no, file, record, container, field) \
    {no, file, #container, [](const void* p) { LoadConfigManager::field = static_cast<const container*>(p); }},
// Entries must be in ascending order of number, because LoadFromLocal stops at the first one above
// kQueuedTables.
const QueueEntry kQueue[] = {CORV_CONFIG_TABLES(CORV_CONFIG_ENTRY)};
#undef CORV_CONFIG_ENTRY

// Owners of the stored containers, by queue position.
std::vector<std::shared_ptr<void>>& Holders() {
    // Sized once, with one slot per queue entry. A shared_ptr<void> remembers how to destroy the
    // real container type, so differing tables can share one vector.
    static std::vector<std::shared_ptr<void>> h(std::size(kQueue));
    return h;
}

// Null means not built yet, while an empty vector means built without a match. The elements point
// at rows inside the loaded containers and do not own them.
std::unique_ptr<std::vector<const T_base_item*>> gSkillBooks, gEquipment, gFashionClips;
std::unique_ptr<std::vector<const T_base_title*>> gTitles;

using config::SplitKeep;
std::string Lower(std::string_view s) { return config::ToLowerAscii(s); }

// Fixed-position numbers of a reward entry: a missing or malformed one is the caller's error.
int32_t StrictInt(const std::vector<std::string>& parts, size_t i) {
    // The message counts fields from 1, so index 2 is reported as field 3.
    if (i >= parts.size()) throw std::invalid_argument(fmt::format("reward entry lacks field {}", i + 1));
    auto v = common::NumberFormat::ParseInt32(parts[i]);
    if (!v) throw std::invalid_argument(fmt::format("reward entry field {} is not a number: {}", i + 1, parts[i]));
    return *v;
}

// Without a player callback the lists are filtered with a default PlayerFilter.
LoadConfigManager::PlayerFilter Player() {
    return LoadConfigManager::currentPlayer ? LoadConfigManager::currentPlayer() : LoadConfigManager::PlayerFilter{};
}

// Career 0 in a row is open to all careers.
bool CareerFits(int32_t row, const LoadConfigManager::PlayerFilter& p) { return row == 0 || row == p.career; }
// 2 matches everyone; a negative value never matches.
bool AnyOf2(int32_t row, uint32_t player) { return row == 2 || (row >= 0 && static_cast<uint32_t>(row) == player); }

// False as well while the item table is not loaded, so the reward parsers then reject the ids they
// check with it.
bool ItemExists(int32_t id) {
    return LoadConfigManager::ItemContainer && LoadConfigManager::ItemContainer->dict.ContainsKey(config::DecKey(id));
}

void LogMissingItem(int32_t id) { engine::LogError(fmt::format("物品配置表不包含{}", id)); }

}  // namespace

LoadConfigManager::LoadConfigManager() {
    _instance = this;
    // The utilities read general values (currency item ids and the like) through this lookup.
    common::GameTexts::SetGeneral([](std::string_view key) -> std::optional<std::string> {
        // The table is looked up when the lambda is called, not when it is registered, so
        // registering before any table is loaded works: until then the answer is empty.
        const T_base_general* row = GetGeneralConfig(key);
        return row ? std::optional<std::string>(row->VALUE) : std::nullopt;
    });
    common::GameTexts::SetTextHint([](std::string_view key) -> std::optional<std::string> {
        const T_base_text_hint* row = TextHintContainer ? TextHintContainer->dict.Get(key) : nullptr;
        return row ? std::optional<std::string>(row->CONTENT) : std::nullopt;
    });
}

LoadConfigManager::~LoadConfigManager() {
    // Cleared only if it still names this object; a manager constructed later has taken the place
    // and must keep it.
    if (_instance == this) _instance = nullptr;
}

LoadConfigManager* LoadConfigManager::Instance() {
    CORV_HOTFIX_HOOK(LoadConfigManager*, "__LoadConfigManager__get_Instance_LoadConfigManager__Delegate", nullptr);
    return _instance;
}

void LoadConfigManager::LoadClientConfig() {
    CORV_HOTFIX_HOOK(void, "__LoadConfigManager__LoadClientConfig_Void__Delegate", nullptr);
    LoggerHelper::Info("LoadClientConfig", true, false);
}

void LoadConfigManager::DoCheckConfig(const ResVerInfo* res) {
    CORV_HOTFIX_HOOK(void, "__LoadConfigManager__DoCheckConfig_ResVerInfo_Void__Delegate", this, res);
    if (!res) return;
    // A copy is kept, so the caller's object need not outlive this call.
    resInfo = std::make_unique<ResVerInfo>(*res);
    // LoadFromLocal resets max_step but not step, so the count of finished tables restarts here.
    step = 0;
    if (fetcher_) fetcher_->StartDownLoad();
}

std::string LoadConfigManager::make_version(uint32_t ver) {
    CORV_HOTFIX_HOOK(std::string, "__LoadConfigManager__make_version_UInt32_String__Delegate", nullptr, ver);
    return fmt::format("{}.{}.{}.{}", ver >> 24, (ver >> 16) & 0xFF, (ver >> 8) & 0xFF, ver & 0xFF);
}

std::string LoadConfigManager::ConfigRelativePath(std::string_view path, std::string_view name) {
    CORV_HOTFIX_HOOK(std::string, "__LoadConfigManager__ConfigRelativePath_String_String_String__Delegate", nullptr,
                     path, name);
    std::string base(name);
    // The ending is removed in any letter case, so the language lookup gets the bare name and the
    // ending added below is not doubled.
    if (base.size() >= 4 && Lower(base.substr(base.size() - 4)) == ".res") base.resize(base.size() - 4);
    std::string folder(path);
    if (languageDatabase) {
        std::string mapped = languageDatabase->GetCurrentLanguageFileName(base);
        // An unchanged name means the language has no file of its own, and the common folder is
        // used.
        if (mapped != base) {
            folder += "mutilanguage/" + languageDatabase->LanguageName + "/";
            base = mapped;
        }
    }
    // The whole path is lowered, folder and language name included, so on a case-sensitive file
    // system the files must have lower-case names.
    return Lower(folder + base + ".res");
}

namespace {
// The fetcher that the two download functions add to. It is not owned here, and LoadFromLocal sets
// it; until then those functions queue nothing.
config::IConfigFetcher* gQueueFetcher = nullptr;
}

namespace {
// The file of a table: the update folder's copy when there is one, else the package's; none for
// a name that would leave the folders (names come from the queue and the language configuration).
std::optional<std::filesystem::path> ConfigFile(const std::string& rel) {
    if (!engine::paths::IsSafeRelativeName(rel)) return std::nullopt;
    auto update = engine::paths::DataFolder() / "assetbundles_android" / "svrconfig" / rel;
    if (engine::files::Exists(update)) return std::filesystem::absolute(update);
    // The package path is returned without checking that the file exists, so a missing table shows
    // up only when it is read.
    return std::filesystem::absolute(engine::paths::PackageFolder() / "assetbundles_android" / "svrconfig" / rel);
}
}  // namespace

// The first argument, the version, is not used: the file is chosen by path, name and language
// alone.
void LoadConfigManager::DownLoadConifgRes(std::string_view, std::string_view path, std::string_view name,
                                          OnConfigLoadComplate act, bool loadLocal) {
    std::string rel = ConfigRelativePath(path, name);
    auto file = std::make_shared<DownLoadFile>();
    file->isConfig = true;
    file->configName = rel;
    file->doAction = std::move(act);
    file->LoadLocal = loadLocal;
    if (std::optional<std::filesystem::path> at = ConfigFile(rel)) {
        file->url = "file://" + at->generic_string();
    } else {
        engine::LogError("config table name refused: " + rel);
        // A refused name is still queued and counted below, so the load cannot count as complete
        // by passing over the table.
        file->url = "refused:" + rel;
    }
    // Each call raises the number of tables that isLoadComplate waits for, even when there is no
    // fetcher to add to.
    ++max_step;
    if (gQueueFetcher) gQueueFetcher->Add(std::move(file));
}

void LoadConfigManager::DownLoadConifg(std::string_view type, std::string_view ver, std::string_view name,
                                       OnConfigLoadComplate act, bool loadLocal) {
    auto file = std::make_shared<DownLoadFile>();
    file->isConfig = true;
    file->configName = std::string(name);
    file->doAction = std::move(act);
    // A local copy serves only when the caller allows it, alwaysRead is off and the name stays
    // inside the folders. The data folder is tried before the package, so an updated file wins.
    if (loadLocal && !alwaysRead && engine::paths::IsSafeRelativeName(name)) {
        for (const auto& root : {engine::paths::DataFolder(), engine::paths::PackageFolder()}) {
            auto p = root / "assetbundles_android" / std::string(name);
            if (engine::files::Exists(p)) {
                file->url = "file://" + std::filesystem::absolute(p).generic_string();
                file->LoadLocal = true;
                if (gQueueFetcher) gQueueFetcher->Add(std::move(file));
                return;
            }
        }
    }
    // No local copy was taken, so the text is requested from the server. With sid 3, type "t=1"
    // and ver "5" the address ends in "?sid=3&t=1&ver=5": type goes in unchanged and must bring
    // its own key. These requests do not count in max_step.
    const ConfigServer server = configServer ? configServer() : ConfigServer{};
    file->url = fmt::format("{}?sid={}&{}&ver={}", server.url, server.sid, type, ver);
    file->LoadLocal = false;
    if (gQueueFetcher) gQueueFetcher->Add(std::move(file));
}

void LoadConfigManager::LoadFromLocal() {
    CORV_HOTFIX_HOOK(void, "__LoadConfigManager__LoadFromLocal_Void__Delegate", this);
    if (!fetcher_) {
        engine::LogError("LoadFromLocal: no fetcher for the config tables");
        // Recorded as a failure too, so a caller that looks at the failed names sees why nothing
        // loads.
        failed_.push_back("(no fetcher)");
        return;
    }
    // The old queue is stopped before the failures and the count are reset for the new one.
    fetcher_->StopDownLoad();
    failed_.clear();
    max_step = 0;
    // Must be set before the loop, since DownLoadConifgRes adds through this pointer and not
    // through the member.
    gQueueFetcher = fetcher_;
    const std::string ver = make_version(kConfigVersion);
    for (const QueueEntry& e : kQueue) {
        if (e.no > kQueuedTables) break;
        int no = e.no;
        // The callback holds this manager's raw pointer, so the manager must outlive the queued
        // files. The number is captured because the callback needs it to find the table's slot.
        DownLoadConifgRes(ver, "res/", e.file,
                          [this, no](std::span<const uint8_t> data, DownLoadFile& f) { OnLoaded(no, data, f); }, false);
    }
    LoadExtra();
    fetcher_->StartDownLoad();
}

void LoadConfigManager::LoadExtra() {
    CORV_HOTFIX_HOOK(void, "__LoadConfigManager__LoadExtra_Void__Delegate", this);
    // This client's tables beyond the queue, read now: a table set without them still finishes
    // its queue, and their users find them stored before the queue completes.
    for (const QueueEntry& e : kQueue) {
        if (e.no <= kQueuedTables) continue;
        const std::string rel = ConfigRelativePath("res/", e.file);
        const std::optional<std::filesystem::path> at = ConfigFile(rel);
        std::optional<std::vector<uint8_t>> bytes = at ? engine::files::ReadAllBytes(*at) : std::nullopt;
        // A missing extra table is only a warning: it is not added to the failed names and does
        // not hold back completion.
        if (!bytes) {
            engine::LogWarning(fmt::format("config table {} not there: what reads it has no rows", rel));
            continue;
        }
        // The result is not used: StoreTable logs a refusal itself, and extra tables take no part
        // in step.
        StoreTable(e.no, *bytes, rel);
    }
}

bool LoadConfigManager::StoreTable(int queueNo, std::span<const uint8_t> data, std::string_view configName) {
    CORV_HOTFIX_HOOK(bool, "__LoadConfigManager__StoreTable_Int32_List_String_Boolean__Delegate", nullptr, queueNo,
                     data, configName);
    // Numbers are 1-based, so 0 and anything past the last entry are refused before the array is
    // indexed.
    if (queueNo < 1 || queueNo > static_cast<int>(std::size(kQueue))) return false;
    const QueueEntry& e = kQueue[queueNo - 1];
    const config::TableInfo* info = config::FindTable(e.container);
    if (!info || !info->build) {
        engine::LogError(fmt::format("config table {}: no container {}", configName, e.container));
        return false;
    }
    try {
        ByteArray bytes = ByteArray::View(data);
        // If the builder throws, nothing below has run yet: the former table, its pointer and the
        // counters stay as they were.
        std::shared_ptr<void> table = info->build(bytes);
        // The owner is stored before the raw pointer is published, because the static field does
        // not keep the table alive.
        Holders()[queueNo - 1] = table;
        e.store(table.get());
        ++tablesChanged;
        ++tablesStored;
        tableBytesRead += data.size();
    } catch (const std::exception& ex) {
        engine::LogError(fmt::format("config table {} refused: {}", configName, ex.what()));
        return false;
    }
    return true;
}

void LoadConfigManager::OnLoaded(int queueNo, std::span<const uint8_t> data, DownLoadFile& file) {
    CORV_HOTFIX_HOOK(void, "__LoadConfigManager__OnLoaded_Int32_List_DownLoadFile_Void__Delegate", this, queueNo, data,
                     &file);
    // The general table takes its own path because a callback follows its store.
    if (queueNo == kGeneralQueueNo) return GeneralComplete(data, file);
    if (!StoreTable(queueNo, data, file.configName)) {
        // step is not advanced for a refused table, so isLoadComplate keeps answering false and
        // the failed names tell which one is at fault.
        failed_.push_back(file.configName);
        return;
    }
    ++step;
}

void LoadConfigManager::GeneralComplete(std::span<const uint8_t> data, DownLoadFile& file) {
    CORV_HOTFIX_HOOK(void, "__LoadConfigManager__GeneralComplete_List_DownLoadFile_Void__Delegate", this, data, &file);
    if (!StoreTable(kGeneralQueueNo, data, file.configName)) {
        failed_.push_back(file.configName);
        return;
    }
    ++step;
    // The general table's extra step comes after the store and the count.
    if (!onGeneralLoaded) return;
    // The table is already stored and counted, so an exception from the callback is logged and
    // does not stop the load from completing.
    try {
        onGeneralLoaded();
    } catch (const std::exception& ex) {
        engine::LogError(fmt::format("general game constants: {}", ex.what()));
    }
}

bool LoadConfigManager::isLoadComplate() {
    CORV_HOTFIX_HOOK(bool, "__LoadConfigManager__isLoadComplate_Boolean__Delegate", this);
    if (fetcher_) {
        // The fetcher's own failures are merged in by name. The check for duplicates matters
        // because this method may be polled many times during one load.
        for (auto& f : fetcher_->Failed()) {
            if (std::find(failed_.begin(), failed_.end(), f->configName) == failed_.end()) {
                failed_.push_back(f->configName);
            }
        }
    }
    // Equality is the whole test: with 40 tables queued and 39 stored the answer is false, and one
    // failed table keeps it so.
    if (step != max_step) return false;
    if (fetcher_) fetcher_->StopDownLoad();
    return true;
}

void LoadConfigManager::ResetTables() {
    CORV_HOTFIX_HOOK(void, "__LoadConfigManager__ResetTables_Void__Delegate", nullptr);
    ++tablesChanged;
    // The static pointers are cleared before the owners let go, so none of them is left pointing
    // at a destroyed table.
    for (const QueueEntry& e : kQueue) e.store(nullptr);
    for (auto& h : Holders()) h.reset();
    // The filtered lists hold pointers to rows of the tables just released, so they must go as
    // well.
    gSkillBooks.reset();
    gEquipment.reset();
    gFashionClips.reset();
    gTitles.reset();
    // A count from 0 upwards never equals -1, so the load does not read as complete until
    // LoadFromLocal sets a new total.
    max_step = -1;
    tablesStored = 0;
    tableBytesRead = 0;
}

int32_t LoadConfigManager::GetCommonConstant(std::string_view id) {
    CORV_HOTFIX_HOOK(int32_t, "__LoadConfigManager__GetCommonConstant_String_Int32__Delegate", nullptr, id);
    // 0 stands for an unloaded table and a missing row as well as for a stored 0; callers cannot
    // tell them apart.
    if (!CommonConstantContainer) return 0;
    const T_base_common_constant* row = CommonConstantContainer->dict.Get(std::string(id));
    return row ? row->VALUE : 0;
}

int32_t LoadConfigManager::GetCommonConstant(int32_t id) {
    CORV_HOTFIX_HOOK(int32_t, "__LoadConfigManager__GetCommonConstant_Int32_Int32__Delegate", nullptr, id); return GetCommonConstant(config::DecKey(id)); }

// The result points into the container and is valid only until the table is replaced or reset.
const T_base_general* LoadConfigManager::GetGeneralConfig(std::string_view id) {
    CORV_HOTFIX_HOOK(const T_base_general*, "__LoadConfigManager__GetGeneralConfig_String_T_base_general__Delegate", nullptr, id);
    if (!generalContainer) return nullptr;
    return generalContainer->dict.Get(id);  // looked up by view: no key copy per call
}

const T_base_item* LoadConfigManager::GetItemBaseConfig(std::string_view id) {
    CORV_HOTFIX_HOOK(const T_base_item*, "__LoadConfigManager__GetItemBaseConfig_String_T_base_item__Delegate", nullptr, id);
    if (!ItemContainer) return nullptr;
    return ItemContainer->dict.Get(std::string(id));
}

std::string LoadConfigManager::GetSkillIcon(int32_t baseId) {
    CORV_HOTFIX_HOOK(std::string, "__LoadConfigManager__GetSkillIcon_Int32_String__Delegate", nullptr, baseId);
    const T_base_skill_release* row = SkillReleaseContainer ? SkillReleaseContainer->Dict.Get(baseId) : nullptr;
    // An unknown skill, or a table not loaded, gets a fixed default icon, so the result can be
    // used without a check.
    return row ? row->ICON : "sk_1005";
}

const T_base_character_class* LoadConfigManager::GetCharacterContainerConfig(int32_t level) {
    CORV_HOTFIX_HOOK(const T_base_character_class*, "__LoadConfigManager__GetCharacterContainerConfig_Int32_T_base_character_class__Delegate", nullptr, level);
    if (!CharacterContainer) return nullptr;
    // Searched by the level field, not by a key; the first row with that level is returned.
    for (const auto& row : CharacterContainer->list)
        if (row.CLASS_LEVEL == level) return &row;
    return nullptr;
}

// Goes from the item to its package: the item's EFFECT_VALUE is the package id, and that row's
// ITEM_INFO holds reward entries parted by ";". Any missing link gives an empty list.
std::vector<ItemInfoData> LoadConfigManager::GetItemPackList(int32_t id_) {
    CORV_HOTFIX_HOOK(std::vector<ItemInfoData>, "__LoadConfigManager__GetItemPackList_Int32_List__Delegate", nullptr, id_);
    std::vector<ItemInfoData> out;
    const T_base_item* item = GetItemBaseConfig(config::DecKey(id_));
    if (!item || !ItemPackageContainer) return out;
    const T_base_item_package* pack = ItemPackageContainer->dict.Get(config::DecKey(item->EFFECT_VALUE));
    if (!pack || pack->ITEM_INFO.empty()) return out;
    for (const std::string& entry : SplitKeep(pack->ITEM_INFO, ';')) {
        // Entries that yield nothing are left out, so the result can be shorter than the text. A
        // malformed entry that makes GetItemInfoData throw ends the whole call.
        if (auto info = GetItemInfoData(entry)) out.push_back(*info);
    }
    return out;
}

namespace {

// Collects the item rows that pass the test, in table order. The player is read once, so the list
// reflects career, camp and sex at the moment of building. Without an item table the list is
// empty.
template <class Keep>
std::unique_ptr<std::vector<const T_base_item*>> BuildItemList(Keep keep) {
    auto list = std::make_unique<std::vector<const T_base_item*>>();
    if (!LoadConfigManager::ItemContainer) return list;
    auto p = Player();
    for (const auto& row : LoadConfigManager::ItemContainer->list)
        if (keep(row, p)) list->push_back(&row);
    return list;
}

}  // namespace

const std::vector<const T_base_item*>& LoadConfigManager::skilllBookList() {
    CORV_HOTFIX_HOOK(const std::vector<const T_base_item*>&, "__LoadConfigManager__skilllBookList_List__Delegate",
                     nullptr);
    // Skill books are filtered by career and camp only; unlike equipment, the row's sex is not
    // considered.
    if (!gSkillBooks) {
        gSkillBooks = BuildItemList([](const T_base_item& r, const PlayerFilter& p) {
            return r.SUB_TYPE == 11001 && CareerFits(r.CAREER, p) && AnyOf2(r.CAMP, p.camp);
        });
    }
    return *gSkillBooks;
}

const std::vector<const T_base_item*>& LoadConfigManager::equipmentList() {
    CORV_HOTFIX_HOOK(const std::vector<const T_base_item*>&, "__LoadConfigManager__equipmentList_List__Delegate",
                     nullptr);
    // Built once and then reused, so the reward parsers do not filter the whole item table for
    // each entry.
    if (!gEquipment) {
        gEquipment = BuildItemList([](const T_base_item& r, const PlayerFilter& p) {
            bool kind = r.TYPE == 6000 || r.TYPE == 750 || r.TYPE == 11000 || r.TYPE == 6200;
            return kind && CareerFits(r.CAREER, p) && AnyOf2(r.CAMP, p.camp) && AnyOf2(r.SEX, p.sex);
        });
    }
    return *gEquipment;
}

const std::vector<const T_base_item*>& LoadConfigManager::fashionClipList() {
    CORV_HOTFIX_HOOK(const std::vector<const T_base_item*>&, "__LoadConfigManager__fashionClipList_List__Delegate",
                     nullptr);
    if (!gFashionClips) {
        gFashionClips = BuildItemList([](const T_base_item& r, const PlayerFilter& p) {
            return r.TYPE == 9000 && CareerFits(r.CAREER, p) && AnyOf2(r.CAMP, p.camp) && AnyOf2(r.SEX, p.sex);
        });
    }
    return *gFashionClips;
}

const std::vector<const T_base_title*>& LoadConfigManager::titleList() {
    CORV_HOTFIX_HOOK(const std::vector<const T_base_title*>&, "__LoadConfigManager__titleList_List__Delegate", nullptr);
    // Titles are filtered by career and sex, without a camp test.
    if (!gTitles) {
        gTitles = std::make_unique<std::vector<const T_base_title*>>();
        if (TitleContainer) {
            auto p = Player();
            for (const auto& row : TitleContainer->list)
                if (CareerFits(row.CAREER, p) && AnyOf2(row.SEX, p.sex)) gTitles->push_back(&row);
        }
    }
    return *gTitles;
}

void LoadConfigManager::ClearFashionData() {
    CORV_HOTFIX_HOOK(void, "__LoadConfigManager__ClearFashionData_Void__Delegate", nullptr);
    // The next fashionClipList call builds the list anew with the player's values of that time.
    // References obtained earlier are invalid after this.
    gFashionClips.reset();
}
void LoadConfigManager::ClearTitleData() {
    CORV_HOTFIX_HOOK(void, "__LoadConfigManager__ClearTitleData_Void__Delegate", nullptr);
    // As with the fashion clips, a reference from titleList must not be held across this call.
    gTitles.reset();
}

namespace {

// The first candidate id (pieces from `from` to `to`, tolerant conversion) found in `list`.
template <class Row, class IdOf>
const Row* FirstCandidate(const std::vector<const Row*>& list, const std::vector<std::string>& parts, size_t from,
                          size_t to, IdOf idOf) {
    // The order of the text decides, not that of the list: with candidates 30 and 10 and a list
    // holding 10 then 30, the row with id 30 is returned.
    for (size_t i = from; i < to; ++i) {
        int32_t n = ExtensionMethods::ToInt(parts[i]);
        for (const Row* r : list)
            if (idOf(*r) == n) return r;
    }
    return nullptr;
}

}  // namespace

// Finds the item id that a reward text names; the first piece selects how the rest is read. Empty
// text, an unknown kind and a search without a match give 0, while a missing required field throws
// std::invalid_argument.
int32_t LoadConfigManager::GetItemID(std::string_view data_) {
    CORV_HOTFIX_HOOK(int32_t, "__LoadConfigManager__GetItemID_String_Int32__Delegate", nullptr, data_);
    if (data_.empty()) return 0;
    auto parts = SplitKeep(data_, ',');
    const std::string& kind = parts[0];
    auto need = [&](size_t i) -> const std::string& {
        if (i >= parts.size()) throw std::invalid_argument(fmt::format("reward description lacks field {}", i + 1));
        return parts[i];
    };
    // Returns the id only if the item table has it; otherwise logs it and gives 0.
    auto checked = [](int32_t id) {
        if (ItemExists(id)) return id;
        LogMissingItem(id);
        return 0;
    };
    if (kind == "0") return checked(ExtensionMethods::GetSpecialId(need(1)));
    if (kind == "1") {
        const std::string& id = need(1);
        // The piece itself is the key, compared as text before it is converted to a number.
        if (ItemContainer && ItemContainer->dict.ContainsKey(id)) return ExtensionMethods::ToInt(id);
        engine::LogError(fmt::format("物品配置表不包含{}", id));
        return 0;
    }
    if (kind == "2") {
        // Only the level and the effect name the book; count and bind flag are not read here.
        int32_t zz = StrictInt(parts, 1), eff = StrictInt(parts, 2);
        for (const T_base_item* r : skilllBookList())
            if (r->ZZ_LEVEL == zz && r->EFFECT_VALUE == eff) return checked(r->ITEM_ID);
        return 0;
    }
    if (kind == "3") {
        // "3,80,4,7" means LEVEL 80, QUALITY 4 and SUB_TYPE 7; the first match in table order is
        // taken.
        int32_t lv = StrictInt(parts, 1), q = StrictInt(parts, 2), st = StrictInt(parts, 3);
        for (const T_base_item* r : equipmentList())
            if (r->LEVEL == lv && r->QUALITY == q && r->SUB_TYPE == st) return checked(r->ITEM_ID);
        return 0;
    }
    if (kind == "4") {
        // All pieces after the kind are tried as ids from left to right, and only among clips that
        // suit the player.
        auto* r = FirstCandidate(fashionClipList(), parts, 1, parts.size(), [](const T_base_item& x) { return x.ITEM_ID; });
        return r ? checked(r->ITEM_ID) : 0;
    }
    if (kind == "5") {
        auto* r = FirstCandidate(titleList(), parts, 1, parts.size(), [](const T_base_title& x) { return x.TITLE_ID; });
        // A title's id must also be present in the item table, or the result is 0.
        return r ? checked(r->TITLE_ID) : 0;
    }
    return 0;
}

// Reads a reward entry in full: id, amount and, depending on the kind, bind flag, attribute or
// title value. Nothing is returned for empty text, an unknown kind or a reward that cannot be
// found; a required number that is missing or malformed throws, so callers must be ready for both.
std::optional<ItemInfoData> LoadConfigManager::GetItemInfoData(std::string_view data) {
    CORV_HOTFIX_HOOK(std::optional<ItemInfoData>, "__LoadConfigManager__GetItemInfoData_String_ItemInfoData__Delegate",
                     nullptr, data);
    if (data.empty()) return std::nullopt;
    auto parts = SplitKeep(data, ',');
    const std::string& kind = parts[0];
    ItemInfoData info;
    // Kinds 0 and 2-5: the id found must be an item.
    auto finish = [&](ItemInfoData r) -> std::optional<ItemInfoData> {
        if (ItemExists(r.Id)) return r;
        LogMissingItem(r.Id);
        return std::nullopt;
    };
    if (kind == "0") {
        if (parts.size() < 2) throw std::invalid_argument("reward entry lacks field 2");
        info.Id = ExtensionMethods::GetSpecialId(parts[1]);
        // The amount is the third field, so "0,x,50" gives 50 of whatever id GetSpecialId finds
        // for x.
        info.Num = StrictInt(parts, 2);
        return finish(info);
    }
    if (kind == "1") {
        // Kind 1 is more lenient than the others: a short entry or an unknown item gives no
        // result, without an exception or a log line.
        if (parts.size() < 3) return std::nullopt;
        if (!ItemContainer || !ItemContainer->dict.ContainsKey(parts[1])) return std::nullopt;
        info.Id = StrictInt(parts, 1);
        info.Num = StrictInt(parts, 2);
        // The flag is read only from an entry of exactly four fields: "1,2001,5,1" is five bound
        // pieces of item 2001, and "1,2001,5" leaves the default.
        if (parts.size() == 4) info.IsBnd = parts[3] == "1";
        info.Type = ItemInfoData::kTypeItem;
        return info;
    }
    if (kind == "2") {
        // The bind flag is a fixed field of a skill book: an entry without it is malformed.
        if (parts.size() < 5) throw std::invalid_argument("skill-book reward entry lacks its bind flag");
        int32_t zz = StrictInt(parts, 1), eff = StrictInt(parts, 2);
        for (const T_base_item* r : skilllBookList()) {
            if (r->ZZ_LEVEL == zz && r->EFFECT_VALUE == eff) {
                info.Id = r->ITEM_ID;
                info.Type = ItemInfoData::kTypeItem;
                // The amount is parsed only once a book has matched, so a malformed one goes
                // unnoticed when none does. "2,3,105,4,1" gives four bound books.
                info.Num = StrictInt(parts, 3);
                info.IsBnd = parts[4] == "1";
                return finish(info);
            }
        }
        return std::nullopt;
    }
    if (kind == "3") {
        int32_t lv = StrictInt(parts, 1), q = StrictInt(parts, 2), st = StrictInt(parts, 3);
        for (const T_base_item* r : equipmentList()) {
            if (r->LEVEL == lv && r->QUALITY == q && r->SUB_TYPE == st) {
                info.Id = r->ITEM_ID;
                info.Type = ItemInfoData::kTypeItem;
                // Full form: "3,80,4,7,1,0,12" gives one unbound piece with attribute 12. The bind
                // flag may be left empty, but once a row matches, the amount and the attribute
                // must be numbers.
                info.Num = StrictInt(parts, 4);
                info.IsBnd = parts.size() > 5 && parts[5] == "1";
                info.AttributeId = StrictInt(parts, 6);
                return finish(info);
            }
        }
        return std::nullopt;
    }
    if (kind == "4" || kind == "5") {
        if (parts.size() < 2) return std::nullopt;
        if (kind == "4") {
            // In "4,501,502,3,1" clip 501 is tried before 502; the amount is 3 and the last piece
            // marks it as bound.
            auto* r = FirstCandidate(fashionClipList(), parts, 1, parts.size(), [](const T_base_item& x) { return x.ITEM_ID; });
            if (!r) return std::nullopt;
            info.Id = r->ITEM_ID;
            info.Type = ItemInfoData::kTypeItem;
            // The second-last field, whatever it is: with one candidate that is the kind itself.
            info.Num = StrictInt(parts, parts.size() - 2);
            info.IsBnd = parts.back() == "1";
        } else {
            auto* r = FirstCandidate(titleList(), parts, 1, parts.size(), [](const T_base_title& x) { return x.TITLE_ID; });
            if (!r) return std::nullopt;
            info.Id = r->TITLE_ID;
            info.Type = ItemInfoData::kTypeTitle;
            // The last piece is the title's value: "5,20,21,7" gives 7. The conversion is the
            // tolerant one, and Num keeps its default for titles.
            info.Tiem = ExtensionMethods::ToInt(parts.back());
        }
        return finish(info);
    }
    return std::nullopt;
}
