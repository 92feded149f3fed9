/*
 * Turns the text resources of the client database into records and lookup maps, then answers
 * queries from them. LoadTextAssets fills the optional text members, and Initial parses them,
 * builds the maps and drops the sources that the maps replace. The lookups read what Initial
 * leaves behind, so they find entries only after it has succeeded. Many of them return pointers or
 * references into the containers, which hold only until those containers are cleared or parsed
 * again. The error-code map is the exception in timing: it is filled on first use.
 */
#include "config/DataBase.h"

#include <algorithm>
#include <charconv>
#include <cctype>
#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "common/GameTexts.h"
#include "common/LoggerHelper.h"
#include "config/CameraDataRows.h"
#include "config/CsvImporter.h"
#include "config/LoadConfigManager.h"
#include "config/SkillEffectRows.h"
#include "config/TextPieces.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "common/CultureText.h"
#include "engine/io/Device.h"
#include "engine/io/Files.h"
#include "hotfix/Hook.h"

using Tavik::Util::LoggerHelper;

namespace {

// Has static lifetime, so the lookups that return a const reference can answer a miss without
// returning a dangling one.
const std::string kEmpty;
// The guide's resource name (its file in the bundle is guide.csv).
constexpr const char* kGuideName = "guide";

std::string Lower(std::string_view s) { return config::ToLowerAscii(s); }

// Product ids are compared trimmed of any white space, the wide and no-break spaces included.
std::string_view Trim(std::string_view v) { return common::TrimWhiteSpace(v); }

// Replaces from left to right in place. An empty pattern is refused because find would match it at
// each position and the loop would never end.
void ReplaceAll(std::string& s, std::string_view from, std::string_view to) {
    if (from.empty()) return;
    size_t p = 0;
    while ((p = s.find(from, p)) != std::string::npos) {
        s.replace(p, from.size(), to);
        // Stepping past the inserted text keeps it from being searched again. DoLanguageName
        // relies on this: replacing "/login" by "/login_en" would otherwise find "/login" again
        // without end.
        p += to.size();
    }
}

// Only an absent resource throws; one that is present but empty passes. The result refers into the
// optional, so a temporary argument is good only until the end of the calling expression.
const std::string& Need(const std::optional<std::string>& asset, const char* name) {
    if (!asset) throw std::runtime_error(fmt::format("database text resource {} is missing", name));
    return *asset;
}

}  // namespace

// LoadTextAssets walks this table and stores each file through the member pointer beside its name.
// A new text resource needs a row here and a larger array bound in the class, which is 14 now.
const std::pair<const char*, std::optional<std::string> DataBase::*> DataBase::kAssetFiles[] = {
    {"guide.csv", &DataBase::GuildAsset},
    {"recharge.csv", &DataBase::RechargeAsset},
    {"language.csv", &DataBase::LanguagePackAsset},
    {"atlas.csv", &DataBase::AtlasCtrlConfigAsset},
    {"systemsetting.csv", &DataBase::SystemSettingConfigAsset},
    {"shieldstring.txt", &DataBase::ShieldStringAsset},
    {"surname.csv", &DataBase::SurnameAsset},
    {"clanname.csv", &DataBase::ClannameAsset},
    {"loadingtips.csv", &DataBase::LoadingTipsAsset},
    {"errorcode.csv", &DataBase::ErrorCodeAsset},
    {"phonetype.csv", &DataBase::PhoneTypeAsset},
    {"skilleffect.csv", &DataBase::SkillEffectAsset},
    {"cameracurve.csv", &DataBase::CameraCurveAsset},
    {"camerashake.csv", &DataBase::CameraShakeAsset},
};

DataBase::DataBase() = default;

// The pointer is unset only if it still names this object, so destroying an old database leaves a
// newer one registered. The text lookup needs no step here: its token expires together with life_.
DataBase::~DataBase() {
    if (LoadConfigManager::languageDatabase == this) LoadConfigManager::languageDatabase = nullptr;
}

// A member is assigned only when its file could be read, so loading a second folder keeps the
// earlier text of any file that folder lacks.
void DataBase::LoadTextAssets(const std::filesystem::path& dir) {
    CORV_HOTFIX_HOOK(void, "__DataBase__LoadTextAssets_path_Void__Delegate", this, dir);
    for (const auto& [file, member] : kAssetFiles) {
        if (auto text = engine::files::ReadAllText(dir / file)) this->*member = std::move(*text);
    }
    // Unlike the files above, a configuration that is read but rejected by the parser resets
    // LanguageAsset to nullopt.
    if (auto text = engine::files::ReadAllText(dir / kLanguageConfigFile)) LanguageAsset = ParseLanguageConfig(*text);
}

void LanguageConfigName::Init() {
    CORV_HOTFIX_HOOK(void, "__LanguageConfigName__Init_Void__Delegate", this);
}

std::optional<LanguageConfigName> DataBase::ParseLanguageConfig(std::string_view json) {
    CORV_HOTFIX_HOOK(std::optional<LanguageConfigName>,
                     "__DataBase__ParseLanguageConfig_String_LanguageConfigName__Delegate", nullptr, json);
    // With exceptions turned off, malformed text gives a discarded value. That value is not an
    // object, so it fails the check below like any other wrong shape.
    auto doc = nlohmann::json::parse(json, nullptr, false);
    // A null list counts as empty and succeeds; anything else that is not an array of strings
    // fails. Entries copied before a failure do no harm, since the whole config is then dropped.
    auto texts = [](const nlohmann::json& list, std::vector<std::string>& out) {
        if (list.is_null()) return true;
        if (!list.is_array()) return false;
        for (const auto& e : list) {
            if (!e.is_string()) return false;
            out.push_back(e.get<std::string>());
        }
        return true;
    };
    LanguageConfigName config;
    // The order matters: value() throws on anything but an object, so is_object() has to come
    // first. A missing list is replaced by null, which makes both lists optional while
    // CurrentLanguage is required.
    const bool ok = doc.is_object() && doc.contains("CurrentLanguage") && doc["CurrentLanguage"].is_string() &&
                    texts(doc.value("nameValue", nlohmann::json()), config.nameValue) &&
                    texts(doc.value("abNameKey", nlohmann::json()), config.abNameKey);
    if (!ok) {
        engine::LogError("language configuration is not an object with CurrentLanguage, nameValue and abNameKey");
        return std::nullopt;
    }
    config.CurrentLanguage = doc["CurrentLanguage"].get<std::string>();
    return config;
}

// The span views the string inside the optional and copies nothing, so it ends with the asset;
// LanguagePackAsset, for one, is reset at the end of Initial. An absent resource and an empty one
// both give an empty span.
std::span<const uint8_t> DataBase::GetDataBaseBytes(const std::optional<std::string>& asset) {
    CORV_HOTFIX_HOOK(std::span<const uint8_t>, "__DataBase__GetDataBaseBytes_String_Byte_arr___Delegate", nullptr,
                     asset);
    if (!asset) return {};
    return {reinterpret_cast<const uint8_t*>(asset->data()), asset->size()};
}

const std::string& DataBase::GetDataBaseText(const std::optional<std::string>& asset) {
    CORV_HOTFIX_HOOK(const std::string&, "__DataBase__GetDataBaseText_String_String__Delegate", nullptr, asset);
    return asset ? *asset : kEmpty;
}

// The lambda holds a raw this, guarded by a weak pointer to life_.alive, and answers an empty text
// once the database is gone. Copying or moving a database makes a new token and leaves the lookup
// bound to the source object, so the new one must call BindTexts itself.
void DataBase::BindTexts() const {
    CORV_HOTFIX_HOOK(void, "__DataBase__BindTexts_Void__Delegate", this);
    common::GameTexts::SetLanguage([this, alive = std::weak_ptr<const char>(life_.alive)](std::string_view group,
                                                                                         std::string_view key) {
        return alive.expired() ? std::string() : GetLanguagePark(group, key);
    });
}

std::string DataBase::ExpandEscapes(std::string_view text) {
    CORV_HOTFIX_HOOK(std::string, "__DataBase__ExpandEscapes_String_String__Delegate", nullptr, text);
    std::string s(text);
    // The pattern is two characters, a backslash and an n, as typed in the table; the replacement
    // is one line break. So 1%c5\nok becomes "1,5", a line break and "ok".
    ReplaceAll(s, "\\n", "\n");
    ReplaceAll(s, "%c", ",");
    return s;
}

// Parses first, then builds everything derived, and drops the sources last. A repeated run with
// the importer enabled needs LanguagePackAsset supplied again, because the first successful run
// resets it and Need throws when it is absent.
bool DataBase::Initial() {
    CORV_HOTFIX_HOOK(bool, "__DataBase__Initial_Boolean__Delegate", this);
    LoggerHelper::Warning("Database Initial", false);
    // Several maps are filled by insertions that keep an existing entry, so without this clearing
    // the rows of the previous run would win over the new ones.
    if (isInitialed) ClearDatabaseDict();
    // Set before parsing, so that a failed attempt also makes the next one clear first.
    isInitialed = true;
    try {
        ParserTextAsset();
    } catch (const std::exception& e) {
        engine::LogError(fmt::format("Database Initial stopped: {}", e.what()));
        return false;
    }
    BuildDerived();
    DoLanguagePack();
    // ParserTextAsset has already done this unless disableCsvImporter made it return early.
    // Repeating it writes the same entries again.
    DoLanguageName();

    listShieldWorlds.clear();
    for (const std::string& w : ShieldStrings) {
        // Banned words are lower-cased for every script, not only for ASCII letters.
        std::string word = common::ToLowerCulture(w);
        if (word.empty()) continue;
        // A repeated word moves to its last position: a, b, a gives b, a. The order counts because
        // ShieldString applies the words in sequence.
        listShieldWorlds.erase(std::remove(listShieldWorlds.begin(), listShieldWorlds.end(), word),
                               listShieldWorlds.end());
        listShieldWorlds.push_back(std::move(word));
    }
    Surname_surname_list.clear();
    Surname_boyname_List.clear();
    Surname_girlname_List.clear();
    // The columns are collected independently and blank cells are skipped, so the lists can differ
    // in length and equal indexes need not come from the same row.
    for (const auto& r : SurnameInfor) {
        if (!r.Surname.empty()) Surname_surname_list.push_back(r.Surname);
        if (!r.boy_name.empty()) Surname_boyname_List.push_back(r.boy_name);
        if (!r.girl_name.empty()) Surname_girlname_List.push_back(r.girl_name);
    }
    Clanname_first_list.clear();
    Clanname_second_List.clear();
    for (const auto& r : ClannameInfor) {
        if (!r.name1.empty()) Clanname_first_list.push_back(r.name1);
        if (!r.name2.empty()) Clanname_second_List.push_back(r.name2);
    }
    LoadConfigManager::LoadClientConfig();

    // Only the maps stay; the sources are dropped.
    skilldata.reset();
    cameraCurveData.reset();
    // clear() alone keeps the vector's capacity; shrink_to_fit asks for the memory back.
    LanguagePacks.clear();
    LanguagePacks.shrink_to_fit();
    ShieldStrings.clear();
    camShakeData.reset();
    SurnameInfor.clear();
    ClannameInfor.clear();
    LanguagePackAsset.reset();
    // DoLanguageName has already copied what is needed into LanguageName and LanguageDic.
    if (LanguageAsset) LanguageAsset.reset();
    return true;
}

// Duplicates are settled per map: for skills and shakes the first entry stays, while for camera
// and time-scale curves the last one overwrites. Skills with ID 0 are left out, in line with the
// lookups that treat 0 as no skill.
void DataBase::BuildDerived() {
    CORV_HOTFIX_HOOK(void, "__DataBase__BuildDerived_Void__Delegate", this);
    // The maps own their entries: the source components are dropped after Initial.
    if (skilldata) {
        for (const Skill& sk : skilldata->skills)
            if (sk.ID != 0) skillEffIndexs.try_emplace(sk.ID, sk);
        for (const Skill& sk : skilldata->MonsterSkills)
            if (sk.ID != 0) skillEffMonsterIndexs.try_emplace(sk.ID, sk);
    }
    if (cameraCurveData) {
        for (const auto& c : cameraCurveData->cameraCurves) cameraCurvesDict[c.curveID] = c;
        for (const auto& c : cameraCurveData->timeScaleCurves) timeScaleCurveDic[c.ID] = c;
    }
    if (camShakeData) {
        for (const auto& c : camShakeData->cameraShakeDatas) camShakeDatas.try_emplace(c.ShakeID, c);
    }
}

// Resources passed through Need are required, and the first absent one throws, leaving later
// tables unparsed. Skill effects, curves and shakes are optional: absent ones are passed over, and
// BuildDerived then skips them.
void DataBase::ParserTextAsset() {
    CORV_HOTFIX_HOOK(void, "__DataBase__ParserTextAsset_Void__Delegate", this);
    if (disableCsvImporter) return;
    LoggerHelper::Debug("ParserTextAsset ", false);
    // A desktop run without a language configuration reads the guide from the package's loose
    // database folder, where a developer edits it; a phone reads the bundle's copy.
    if (engine::Device::IsMobile() || LanguageAsset) {
        GuildDatas = CsvImporter::Parser<GuildData>(Need(GuildAsset, "GuildAsset"));
    } else {
        const auto file = engine::paths::PackageFolder() / "DataBase" / (std::string(kGuideName) + ".txt");
        // The text read here is a temporary that lives until the whole statement ends, so the
        // reference from Need is still good while Parser runs. The path serves as the name in the
        // error.
        GuildDatas = CsvImporter::Parser<GuildData>(Need(engine::files::ReadAllText(file), file.string().c_str()));
    }
    RechargesAll = CsvImporter::Parser<Rechargeinfo>(Need(RechargeAsset, "RechargeAsset"));
    LanguagePacks = CsvImporter::Parser<LanguagePackConfig>(Need(LanguagePackAsset, "LanguagePackAsset"));
    atlasCtrlConfigs = CsvImporter::Parser<AtlasCtrlConfig>(Need(AtlasCtrlConfigAsset, "AtlasCtrlConfigAsset"));
    SystemSettingConfigs =
        CsvImporter::Parser<SystemSettingConfig>(Need(SystemSettingConfigAsset, "SystemSettingConfigAsset"));
    ShieldStrings = CsvImporter::ParserShieldStrings(Need(ShieldStringAsset, "ShieldStringAsset"));
    SurnameInfor = CsvImporter::Parser<SurnameLibrary>(Need(SurnameAsset, "SurnameAsset"));
    ClannameInfor = CsvImporter::Parser<ClannameLibrary>(Need(ClannameAsset, "ClannameAsset"));
    // Inside the class LoadingTips names the member vector, so the record type needs the leading
    // ::.
    LoadingTips = CsvImporter::Parser<::LoadingTips>(Need(LoadingTipsAsset, "LoadingTipsAsset"));
    ErrorCodeStrings = CsvImporter::Parser<SystemErrorCode>(Need(ErrorCodeAsset, "ErrorCodeAsset"));
    PhoneTypeDatas = CsvImporter::Parser<PhoneType>(Need(PhoneTypeAsset, "PhoneTypeAsset"));
    // Records delivered as they are win over the text form.
    if (SkillEffectAsset && !skilldata)
        skilldata = SkillEffectRow::ToSkillsData(CsvImporter::Parser<SkillEffectRow>(*SkillEffectAsset));
    if (CameraCurveAsset && !cameraCurveData)
        cameraCurveData = CameraCurveRow::ToCameraCurveData(CsvImporter::Parser<CameraCurveRow>(*CameraCurveAsset));
    if (CameraShakeAsset && !camShakeData)
        camShakeData = CameraShakeRow::ToCameraShakeData(CsvImporter::Parser<CameraShakeRow>(*CameraShakeAsset));
    DoLanguageName();
}

// Builds the two-level map from group id to key to expanded text. A row marked absent is logged
// and does not claim its key, so a later row with the same key can still supply the text.
void DataBase::DoLanguagePack() {
    CORV_HOTFIX_HOOK(void, "__DataBase__DoLanguagePack_Void__Delegate", this);
    for (const LanguagePackConfig& row : LanguagePacks) {
        if (row.key.empty()) continue;
        auto g = LanguagePackValList.find(row.id);
        if (g != LanguagePackValList.end() && g->second.count(row.key)) continue;  // the first row wins
        if (row.val == LanguagePackConfig::kAbsent) {
            engine::LogError("lanbase " + row.key + "have error");
            continue;
        }
        // The group is created only once a usable row turns up, so a group holding nothing but
        // rejected rows does not exist at all.
        if (g == LanguagePackValList.end()) g = LanguagePackValList.emplace(row.id, config::TextMap<std::string>{}).first;
        g->second.emplace(row.key, ExpandEscapes(row.val));
    }
}

// Maps each resource name to its variant. With CurrentLanguage "EN", "login" maps to "login_en";
// LanguageName keeps the original case. Lookups lower-case their argument, so the configured names
// must be lower-case to be found.
void DataBase::DoLanguageName() {
    CORV_HOTFIX_HOOK(void, "__DataBase__DoLanguageName_Void__Delegate", this);
    if (!LanguageAsset) return;
    LanguageName = LanguageAsset->CurrentLanguage;
    std::string suffix = Lower("_" + LanguageAsset->CurrentLanguage);
    for (const std::string& name : LanguageAsset->nameValue) LanguageDic[name] = name + suffix;
    for (const std::string& entry : LanguageAsset->abNameKey) {
        std::string path = "/" + entry;
        // The stem ends at the first dot, or is the whole path if there is none. From
        // uiatlas/login.corvpak come the key /uiatlas/login.corvpak, the stem /uiatlas/login and
        // the value /uiatlas/login_en.corvpak; callers must pass the leading slash too.
        std::string stem = path.substr(0, path.find('.'));
        std::string value = path;
        ReplaceAll(value, stem, stem + suffix);
        LanguageDic[path] = value;
    }
}

// Ends the validity of every pointer or reference handed out earlier from these maps. Parsed
// records, LanguageDic and the clan name lists are not touched; Initial refills the clan lists
// itself.
void DataBase::ClearDatabaseDict() {
    CORV_HOTFIX_HOOK(void, "__DataBase__ClearDatabaseDict_Void__Delegate", this);
    skillEffIndexs.clear();
    skillEffMonsterIndexs.clear();
    cameraCurvesDict.clear();
    timeScaleCurveDic.clear();
    LanguagePackValList.clear();
    camShakeDatas.clear();
    Surname_surname_list.clear();
    Surname_boyname_List.clear();
    Surname_girlname_List.clear();
}

// A miss gives an empty text, just like a key whose text is empty; ContainsKey tells the two
// apart.
const std::string& DataBase::GetLanguagePark(std::string_view group, std::string_view key) const {
    CORV_HOTFIX_HOOK(const std::string&, "__DataBase__GetLanguagePark_String_String_String__Delegate", this, group,
                     key);
    auto g = LanguagePackValList.find(group);
    if (g == LanguagePackValList.end()) return kEmpty;
    auto k = g->second.find(key);
    return k == g->second.end() ? kEmpty : k->second;
}

const std::string& DataBase::GetLanguagePark(std::string_view group, int32_t key) const {
    CORV_HOTFIX_HOOK(const std::string&, "__DataBase__GetLanguagePark_String_Int32_String__Delegate", this, group, key);
    // Twelve characters are enough: the longest value, -2147483648, takes eleven. to_chars writes
    // no terminator, so the length comes from the returned pointer.
    char b[12];
    auto r = std::to_chars(b, b + sizeof b, key);
    return GetLanguagePark(group, std::string_view(b, static_cast<size_t>(r.ptr - b)));
}

bool DataBase::ContainsKey(std::string_view group, std::string_view key) const {
    CORV_HOTFIX_HOOK(bool, "__DataBase__ContainsKey_String_String_Boolean__Delegate", this, group, key);
    auto g = LanguagePackValList.find(group);
    return g != LanguagePackValList.end() && g->second.find(key) != g->second.end();
}

// The name is matched without regard to ASCII case, but a name with no variant comes back exactly
// as it was passed.
std::string DataBase::GetCurrentLanguageFileName(std::string_view fileName) const {
    CORV_HOTFIX_HOOK(std::string, "__DataBase__GetCurrentLanguageFileName_String_String__Delegate", this, fileName);
    if (LanguageDic.empty()) return std::string(fileName);
    auto it = LanguageDic.find(Lower(fileName));
    return it == LanguageDic.end() ? std::string(fileName) : it->second;
}

// Rewrites the caller's vector in place and returns that same vector; names without a variant stay
// unchanged.
std::vector<std::string>& DataBase::GetCurrentLanguageFileNames(std::vector<std::string>& fileNames) const {
    CORV_HOTFIX_HOOK(std::vector<std::string>&, "__DataBase__GetCurrentLanguageFileNames_List_List__Delegate", this,
                     fileNames);
    if (LanguageDic.empty()) return fileNames;
    for (std::string& n : fileNames) {
        auto it = LanguageDic.find(Lower(n));
        if (it != LanguageDic.end()) n = it->second;
    }
    return fileNames;
}

// Monster skills are searched first, so an ID present in both maps yields the monster entry.
const Skill* DataBase::GetSkillEff(int32_t resourceId) const {
    CORV_HOTFIX_HOOK(const Skill*, "__DataBase__GetSkillEff_Int32_Skill__Delegate", this, resourceId);
    if (auto it = skillEffMonsterIndexs.find(resourceId); it != skillEffMonsterIndexs.end()) return &it->second;
    if (auto it = skillEffIndexs.find(resourceId); it != skillEffIndexs.end()) return &it->second;
    return nullptr;
}

const Skill* DataBase::GetMonsterSkillEff(int32_t id) const {
    CORV_HOTFIX_HOOK(const Skill*, "__DataBase__GetMonsterSkillEff_Int32_Skill__Delegate", this, id);
    if (id == 0) return nullptr;
    auto it = skillEffMonsterIndexs.find(id);
    return it == skillEffMonsterIndexs.end() ? nullptr : &it->second;
}

const Skill* DataBase::GetPlayerSkillEff(int32_t id) const {
    CORV_HOTFIX_HOOK(const Skill*, "__DataBase__GetPlayerSkillEff_Int32_Skill__Delegate", this, id);
    if (id == 0) return nullptr;
    auto it = skillEffIndexs.find(id);
    return it == skillEffIndexs.end() ? nullptr : &it->second;
}

// Returns null for an unknown id. Zero gets no special treatment here, since BuildDerived stores
// curves under any id.
const CameraCurve* DataBase::GetCameraCurve(int32_t id) const {
    CORV_HOTFIX_HOOK(const CameraCurve*, "__DataBase__GetCameraCurve_Int32_CameraCurve__Delegate", this, id);
    auto it = cameraCurvesDict.find(id);
    return it == cameraCurvesDict.end() ? nullptr : &it->second;
}

const TimeScaleCurve* DataBase::GetTimeScaleCurve(int32_t id) const {
    CORV_HOTFIX_HOOK(const TimeScaleCurve*, "__DataBase__GetTimeScaleCurve_Int32_TimeScaleCurve__Delegate", this, id);
    auto it = timeScaleCurveDic.find(id);
    return it == timeScaleCurveDic.end() ? nullptr : &it->second;
}

const CombinedCameraShakeData* DataBase::GetShakeParam(int32_t id) const {
    CORV_HOTFIX_HOOK(const CombinedCameraShakeData*,
                     "__DataBase__GetShakeParam_Int32_CombinedCameraShakeData__Delegate", this, id);
    auto it = camShakeDatas.find(id);
    return it == camShakeDatas.end() ? nullptr : &it->second;
}

// An id can occur once per store channel, so both values must match; sdkType is compared exactly
// and the first matching row wins.
const Rechargeinfo* DataBase::GetRechargeIndex(int32_t id, std::string_view sdkType) const {
    CORV_HOTFIX_HOOK(const Rechargeinfo*, "__DataBase__GetRechargeIndex_Int32_String_Rechargeinfo__Delegate", this, id,
                     sdkType);
    for (const auto& r : RechargesAll)
        if (r.id == id && r.SDKType == sdkType) return &r;
    return nullptr;
}

// Both product ids are trimmed before comparison, but sdkType must match exactly.
const Rechargeinfo* DataBase::GetRechargeByGoogleId(std::string_view id, std::string_view sdkType) const {
    CORV_HOTFIX_HOOK(const Rechargeinfo*, "__DataBase__GetRechargeByGoogleId_String_String_Rechargeinfo__Delegate",
                     this, id, sdkType);
    std::string_view want = Trim(id);
    for (const auto& r : RechargesAll)
        if (Trim(r.gid) == want && r.SDKType == sdkType) return &r;
    return nullptr;
}

const AtlasCtrlConfig* DataBase::GetAtlasConfig(std::string_view atlasName) const {
    CORV_HOTFIX_HOOK(const AtlasCtrlConfig*, "__DataBase__GetAtlasConfig_String_AtlasCtrlConfig__Delegate", this,
                     atlasName);
    for (const auto& r : atlasCtrlConfigs)
        if (r.atlasName == atlasName) return &r;
    return nullptr;
}

const GuildData* DataBase::GetGuildDataByID(int32_t ID, int32_t Index) const {
    CORV_HOTFIX_HOOK(const GuildData*, "__DataBase__GetGuildDataByID_Int32_Int32_GuildData__Delegate", this, ID, Index);
    for (const auto& r : GuildDatas)
        if (r.GuildID == ID && r.GuildIndex == Index) return &r;
    return nullptr;
}

// Keeps row order and repeated panels, and leaves out rows pointing at Pad_MainGUI.
const std::vector<std::string>& DataBase::GetGuildListByID(int32_t ID) {
    CORV_HOTFIX_HOOK(const std::vector<std::string>&, "__DataBase__GetGuildListByID_Int32_List__Delegate", this, ID);
    CacheGuildData.clear();
    for (const auto& r : GuildDatas)
        if (r.GuildID == ID && r.GuildPanel != "Pad_MainGUI") CacheGuildData.push_back(r.GuildPanel);
    return CacheGuildData;
}

// Not const because the first call fills the map, which later calls reuse. The unsigned
// subtraction lets the smallest int32 map to itself instead of overflowing.
const common::OrderedMap<int32_t, std::string>& DataBase::GetErrorCodes() {
    CORV_HOTFIX_HOOK(const ErrorCodeMap&, "__DataBase__GetErrorCodes_Dictionary__Delegate", this);
    if (ErrorCodedWorlds.empty()) {
        for (const auto& r : ErrorCodeStrings) {
            // Codes are stored negated: the row of key -1101 answers code 1101 (wrapping as int32).
            int32_t code = static_cast<int32_t>(0u - static_cast<uint32_t>(r.key));
            ErrorCodedWorlds.Set(code, r.val);
        }
    }
    return ErrorCodedWorlds;
}

std::string DataBase::GetErrorCode(int32_t errId) {
    CORV_HOTFIX_HOOK(std::string, "__DataBase__GetErrorCode_Int32_String__Delegate", this, errId);
    const auto& m = GetErrorCodes();
    const std::string* v = m.Find(errId);
    return v ? *v : std::string();
}

// Each listed word becomes a single star whatever its length, so with "bad" listed "so bad"
// becomes "so *". Each word works on the result of the ones before it, and no input gives an empty
// text.
std::string DataBase::ShieldString(std::optional<std::string_view> words) const {
    CORV_HOTFIX_HOOK(std::string, "__DataBase__ShieldString_String_String__Delegate", this, words);
    std::string text(words.value_or(""));
    for (const std::string& w : listShieldWorlds) {
        if (w.empty() || text.find(w) == std::string::npos) continue;
        ReplaceAll(text, w, "*");
    }
    return text;
}
