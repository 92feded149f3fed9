#pragma once
// The table manager: owner of every config table loaded at start-up. LoadFromLocal queues
// every table file; each arriving file is read into its container and stored in the static
// field named after it (ItemContainer, generalContainer, ...); the preloader polls
// isLoadComplate. Tables live for the rest of the process. A table that cannot be fetched or
// read is reported by hasLoadFailed() so that start-up can show an error instead of waiting.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "config/DownLoadFile.h"
#include "config/ItemInfoData.h"
#include "config/LoadConfigTables.h"
#include "hotfix/Hook.h"

class DataBase;
class SvrMapConfig;
struct T_base_item;
struct T_base_title;
struct T_base_general;
struct T_base_character_class;

// Table versions handed in by DoCheckConfig; nothing in the load path reads them.
struct ResVerInfo {
    uint32_t sver = 0, rpcver = 0, tilver = 0, mpver = 0, npcver = 0, monver = 0, mitmver = 0, sklver = 0, itmver = 0,
             lver = 0, meriver = 0, misver = 0, petver = 0, lvlver = 0, mktver = 0, genver = 0;
};

class LoadConfigManager {
public:
#define CORV_CONFIG_FIELD(no, file, record, container, field) static inline const container* field = nullptr;
    CORV_CONFIG_TABLES(CORV_CONFIG_FIELD)
#undef CORV_CONFIG_FIELD

    // The player facts the derived lists filter by (career, sex, camp of the role record).
    struct PlayerFilter {
        int32_t career = 0;
        uint32_t sex = 0;
        uint32_t camp = 0;
    };

    static constexpr uint32_t kConfigVersion = 63578;
    // The table files LoadFromLocal queues (counted towards max_step), and the tables of this
    // client beyond them that LoadExtra reads from their files at once (never counted).
    static constexpr int kQueuedTables = CORV_CONFIG_QUEUED;
#define CORV_CONFIG_COUNT(no, file, record, container, field) +1
    static constexpr int kExtraTables = 0 CORV_CONFIG_TABLES(CORV_CONFIG_COUNT) - kQueuedTables;
#undef CORV_CONFIG_COUNT

    LoadConfigManager();
    ~LoadConfigManager();
    LoadConfigManager(const LoadConfigManager&) = delete;
    LoadConfigManager& operator=(const LoadConfigManager&) = delete;

    static LoadConfigManager* Instance();

    // The fetcher the table files are queued on (the download manager's role).
    void SetFetcher(config::IConfigFetcher* fetcher) {
        CORV_HOTFIX_HOOK(void, "__LoadConfigManager__SetFetcher_IConfigFetcher_Void__Delegate", this, fetcher);
        fetcher_ = fetcher;
    }

    static void LoadClientConfig();
    void DoCheckConfig(const ResVerInfo* res);
    void LoadFromLocal();
    virtual void LoadExtra();
    bool isLoadComplate();
    // True once a queued table was given up on or refused; the names are in failedTables().
    bool hasLoadFailed() const {
        CORV_HOTFIX_HOOK(bool, "__LoadConfigManager__hasLoadFailed_Boolean__Delegate", this);
        return !failed_.empty();
    }
    const std::vector<std::string>& failedTables() const {
        CORV_HOTFIX_HOOK(const std::vector<std::string>&, "__LoadConfigManager__failedTables_List__Delegate", this);
        return failed_;
    }
    int step = 0;
    static inline int max_step = -1;
    // Never written: the table files are read locally when present (the scripts may set it).
    static inline bool alwaysRead = false;
    static inline std::unique_ptr<ResVerInfo> resInfo;
    // The server map configuration the map code fills and reads; the map layer sets it at
    // start-up (none before).
    static inline SvrMapConfig* svrMapConfig = nullptr;

    static std::string make_version(uint32_t ver);
    // Queues one table file (location rules: language folder, update copy over package copy).
    static void DownLoadConifgRes(std::string_view ver, std::string_view path, std::string_view name,
                                  OnConfigLoadComplate act, bool loadLocal);
    static void DownLoadConifg(std::string_view type, std::string_view ver, std::string_view name,
                               OnConfigLoadComplate act, bool loadLocal);
    // The relative table path ("res/t_base_item.res" or the language variant), lower case.
    static std::string ConfigRelativePath(std::string_view path, std::string_view name);

    // Language database that maps per-language table names (bound with the system manager's
    // database); nullptr leaves names unchanged.
    static inline const DataBase* languageDatabase = nullptr;
    // The config server's address and this server's id for DownLoadConifg: the system
    // manager's, which sits above this layer (set at start-up).
    struct ConfigServer {
        std::string url;
        int32_t sid = 0;
    };
    static inline std::function<ConfigServer()> configServer;
    // Run after the general table is stored (the game constants read it then).
    static inline std::function<void()> onGeneralLoaded;
    // Counts table stores and resets: what is derived from the tables is built again only
    // when it has changed.
    static inline uint32_t tablesChanged = 0;
    // Tables stored since the last reset and the bytes they were read from (start-up reports).
    static inline int tablesStored = 0;
    static inline size_t tableBytesRead = 0;
    // The current player for the derived lists; unset means career 0, sex 0, camp 0.
    static inline std::function<PlayerFilter()> currentPlayer;

    // Reads one table file into its container and stores it (the completion of table No.).
    // Returns false, with the error logged naming file and row, when the bytes do not read.
    static bool StoreTable(int queueNo, std::span<const uint8_t> data, std::string_view configName);
    // Drops every stored table and derived list (tests and tools).
    static void ResetTables();

    // Lookups shared by many features.
    static int32_t GetCommonConstant(std::string_view id);
    static int32_t GetCommonConstant(int32_t id);
    static const T_base_general* GetGeneralConfig(std::string_view id);
    static const T_base_item* GetItemBaseConfig(std::string_view id);
    static std::string GetSkillIcon(int32_t baseId);
    static const T_base_character_class* GetCharacterContainerConfig(int32_t level);
    static std::vector<ItemInfoData> GetItemPackList(int32_t id_);
    static int32_t GetItemID(std::string_view data_);
    static std::optional<ItemInfoData> GetItemInfoData(std::string_view data);

    static const std::vector<const T_base_item*>& skilllBookList();
    static const std::vector<const T_base_item*>& equipmentList();
    static const std::vector<const T_base_item*>& fashionClipList();
    static const std::vector<const T_base_title*>& titleList();
    static void ClearFashionData();
    static void ClearTitleData();

private:
    void OnLoaded(int queueNo, std::span<const uint8_t> data, DownLoadFile& file);
    // The general table's arrival: stored, counted, then the game constants read it.
    static constexpr int kGeneralQueueNo = 90;
    void GeneralComplete(std::span<const uint8_t> data, DownLoadFile& file);

    static inline LoadConfigManager* _instance = nullptr;
    config::IConfigFetcher* fetcher_ = nullptr;
    std::vector<std::string> failed_;
};
