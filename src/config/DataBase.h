#pragma once
// The client database: the language tables ((group, key) -> text), the per-language resource
// names, and the client CSV tables (guide steps, recharge offers, atlas settings, graphic
// presets, name parts, loading tips, error texts, processor types, banned words) with the
// skill-effect, curve and camera-shake data prepared with the bundle. Main thread only.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/OrderedMap.h"
#include "config/CameraShakeData.h"
#include "config/DataBaseRecords.h"
#include "config/SkillEffect.h"
#include "engine/math/AnimationCurve.h"
#include "hotfix/Hook.h"

namespace config {
struct StringHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
template <class V>
using TextMap = std::unordered_map<std::string, V, StringHash, std::equal_to<>>;
}  // namespace config

// The language configuration asset: the language and the names that have a variant.
struct LanguageConfigName {
    std::string CurrentLanguage;
    std::vector<std::string> nameValue;  // lower-case resource names
    std::vector<std::string> abNameKey;  // bundle paths such as uiatlas/login.corvpak
    // The asset has nothing to prepare; kept as a slot for a patch.
    void Init();
};

enum class LanguageType : int32_t { complexchinese = 0, simplychinese = 1, ChinaGovVer = 2 };

struct Skill {
    std::string Name;
    int32_t ID = 0;
    int32_t AnimationID = 0;
    int32_t MountAnimationID = 0;
    int32_t CameraShakeId = 0;
    int32_t CameraCurveID = 0;
    int32_t TimeScaleCurveID = 0;
    bool UseLensDistortion = false;
    float LensDistortionDelay = 0.0f;
    std::vector<int32_t> ChongPingEffTime;
    std::vector<SkillEffect> data;
};

// The skill and monster-skill effect lists. They ship as readable rows of the database bundle,
// not on a scene object, so they are plain data held once by the database (skilldata) rather
// than a component that registers itself when a scene starts; lookups go through the database.
struct SkillsData {
    std::vector<Skill> skills;
    std::vector<Skill> MonsterSkills;
    // Every effect of every skill and monster skill gets its particle name in lower case, as the
    // bundles hold them (nothing in the client calls it; the scripts may).
    void CheckparticleName();
};

struct CameraCurve {
    std::string Name;
    int32_t curveID = 0;
    // Evaluated over the curve's progress 0..1.
    engine::AnimationCurve xAnimCurve, yAnimCurve, zAnimCurve, heightCurve;
    float totalTm = 0.0f;  // seconds
    float delay = 0.0f;    // milliseconds before the curve starts
};

struct TimeScaleCurve {
    std::string Name;
    int32_t ID = 0;
    engine::AnimationCurve tAnimCurve;  // progress 0..1 -> time scale
    float totalTm = 0.0f;               // seconds of scaled game time
    float delay = 0.0f;                 // milliseconds of real time before it starts
    bool SimulateSkill = true;          // the skill channel; false drives the global time scale
};

struct CameraCurveData {
    std::vector<CameraCurve> cameraCurves;
    std::vector<TimeScaleCurve> timeScaleCurves;
};

class DataBase {
public:
    DataBase();
    // Unbinds what still points at it: the text lookup answers empty texts, the config loader's
    // language database is unset.
    ~DataBase();
    DataBase(const DataBase&) = default;
    DataBase& operator=(const DataBase&) = default;
    DataBase(DataBase&&) = default;
    DataBase& operator=(DataBase&&) = default;

    // Inputs as the database bundle delivers them (an absent text resource is nullopt).
    bool disableCsvImporter = false;
    std::optional<std::string> GuildAsset, RechargeAsset, LanguagePackAsset, AtlasCtrlConfigAsset,
        SystemSettingConfigAsset, ShieldStringAsset, SurnameAsset, ClannameAsset, LoadingTipsAsset, ErrorCodeAsset,
        PhoneTypeAsset;
    // The skills' effect rows (optional: without them no skill shows an effect).
    std::optional<std::string> SkillEffectAsset;
    // The camera and time-scale curves and the camera shakes in their readable form (optional:
    // without them no curve or shake plays).
    std::optional<std::string> CameraCurveAsset, CameraShakeAsset;
    std::optional<SkillsData> skilldata;
    std::optional<CameraCurveData> cameraCurveData;
    std::optional<CameraShakeData> camShakeData;
    std::optional<LanguageConfigName> LanguageAsset;

    // Parsed records.
    std::vector<GuildData> GuildDatas;
    std::vector<Rechargeinfo> RechargesAll;
    std::vector<LanguagePackConfig> LanguagePacks;
    std::vector<AtlasCtrlConfig> atlasCtrlConfigs;
    std::vector<SystemSettingConfig> SystemSettingConfigs;
    std::vector<std::string> ShieldStrings;
    std::vector<SurnameLibrary> SurnameInfor;
    std::vector<ClannameLibrary> ClannameInfor;
    std::vector<::LoadingTips> LoadingTips;
    std::vector<SystemErrorCode> ErrorCodeStrings;
    std::vector<PhoneType> PhoneTypeDatas;

    // Built by Initial.
    std::unordered_map<int32_t, Skill> skillEffIndexs, skillEffMonsterIndexs;
    std::unordered_map<int32_t, CameraCurve> cameraCurvesDict;
    std::unordered_map<int32_t, TimeScaleCurve> timeScaleCurveDic;
    config::TextMap<config::TextMap<std::string>> LanguagePackValList;
    std::vector<std::string> listShieldWorlds;
    std::unordered_map<int32_t, CombinedCameraShakeData> camShakeDatas;
    std::vector<std::string> Surname_surname_list, Surname_boyname_List, Surname_girlname_List;
    std::vector<std::string> Clanname_first_list, Clanname_second_List;
    common::OrderedMap<int32_t, std::string> ErrorCodedWorlds;
    std::string LanguageName;
    config::TextMap<std::string> LanguageDic;
    bool isInitialed = false;


    // Fills the text resources from a folder of the package (one file per resource, the names
    // of kAssetFiles); a missing file leaves its resource absent.
    // The language configuration beside them (languageconfig, optional) is read too.
    void LoadTextAssets(const std::filesystem::path& dir);
    // The language configuration's resource name in the database bundle and its file name.
    static constexpr const char* kLanguageConfigName = "languageconfig";
    static constexpr const char* kLanguageConfigFile = "languageconfig.json";
    // {"CurrentLanguage": text, "nameValue": [texts], "abNameKey": [texts]}; nothing (logged)
    // when the text is no such object.
    static std::optional<LanguageConfigName> ParseLanguageConfig(std::string_view json);
    // The raw bytes and the text of a text resource.
    static std::span<const uint8_t> GetDataBaseBytes(const std::optional<std::string>& asset);
    static const std::string& GetDataBaseText(const std::optional<std::string>& asset);
    static const std::pair<const char*, std::optional<std::string> DataBase::*> kAssetFiles[14];

    // The initialisation sequence; false (with the error logged) when a text resource the
    // import needs is missing or unreadable, and the steps after it have not run.
    bool Initial();
    void ParserTextAsset();
    void ParserTextAssetHook() {
        CORV_HOTFIX_HOOK(void, "__DataBase__ParserTextAssetHook_Void__Delegate", this);
        ParserTextAsset();
    }
    void DoLanguagePack();
    void DoLanguageName();
    void ClearDatabaseDict();

    const std::string& GetLanguagePark(std::string_view group, std::string_view key) const;
    const std::string& GetLanguagePark(std::string_view group, int32_t key) const;
    bool ContainsKey(std::string_view group, std::string_view key) const;
    std::string GetCurrentLanguageFileName(std::string_view fileName) const;
    std::vector<std::string>& GetCurrentLanguageFileNames(std::vector<std::string>& fileNames) const;

    const Skill* GetSkillEff(int32_t resourceId) const;
    const Skill* GetMonsterSkillEff(int32_t id) const;
    const Skill* GetPlayerSkillEff(int32_t id) const;
    const CameraCurve* GetCameraCurve(int32_t id) const;
    const TimeScaleCurve* GetTimeScaleCurve(int32_t id) const;
    const CombinedCameraShakeData* GetShakeParam(int32_t id) const;
    // The recharge product of the running store channel (sdkType, the system manager's scene
    // setting, compared with the rows' SDKType).
    const Rechargeinfo* GetRechargeIndex(int32_t id, std::string_view sdkType) const;
    const Rechargeinfo* GetRechargeByGoogleId(std::string_view id, std::string_view sdkType) const;
    const AtlasCtrlConfig* GetAtlasConfig(std::string_view atlasName) const;
    const GuildData* GetGuildDataByID(int32_t ID, int32_t Index) const;
    // The shared result list, emptied and refilled by each call.
    const std::vector<std::string>& GetGuildListByID(int32_t ID);
    using ErrorCodeMap = common::OrderedMap<int32_t, std::string>;
    const common::OrderedMap<int32_t, std::string>& GetErrorCodes();
    std::string GetErrorCode(int32_t errId);
    std::string ShieldString(std::optional<std::string_view> words) const;

    // Makes this database the language lookup of the shared text helpers while it lives.
    void BindTexts() const;

    // A language text with its two escapes expanded: backslash-n to a line break, then "%c" to ",".
    static std::string ExpandEscapes(std::string_view text);

private:
    void BuildDerived();
    std::vector<std::string> CacheGuildData;
    // Watched by the lookup BindTexts installs; a copy has one of its own.
    struct Life {
        Life() = default;
        Life(const Life&) {}
        Life& operator=(const Life&) { return *this; }
        std::shared_ptr<const char> alive = std::make_shared<const char>('\0');
    } life_;
};
