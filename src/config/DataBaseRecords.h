/*
 * Gives the rows of the client's CSV tables plain structs to land in, with no behaviour beyond one
 * task lookup. Numbers start at 0 and strings start empty, except LanguagePackConfig::val, so a
 * cell that an import leaves untouched shows its default. Each record carries its own name as
 * kTypeName and, apart from GuildDataPlot, a static Columns() that gives the bindings between
 * header titles and fields. A field that is added or moved therefore has to be matched in those
 * bindings.
 */
#pragma once
// Records of the client database tables (CSV texts of the database bundle), each with its
// column bindings: header titles in field order.
#include <cstdint>
#include <span>
#include <string>

#include "config/CsvImporter.h"
#include "hotfix/Hook.h"

struct GuildData {
    static constexpr const char* kTypeName = "GuildData";
    int32_t OpenLevel = 0;
    int32_t OpenTaskID1 = 0;
    int32_t OpenTaskID2 = 0;
    std::string TaskName;
    std::string CheckMethod;
    std::string BeforeMethod;
    int32_t GuildID = 0;
    int32_t GuildIndex = 0;
    int32_t GuildIsOver = 0;
    int32_t ShowNpc = 0;
    float NpcPos = 0.0f;
    // Held as a float, unlike GuildIsOver and IsNewIcon, so a reader gets a number that can carry
    // a fraction.
    float IsMirror = 0.0f;
    std::string NpcWords;
    int32_t isAnyArea = 0;
    int32_t ShowArrow = 0;
    int32_t ArrowDir = 0;
    std::string GuildPanel;
    std::string objPath;
    std::string NeedMethodPanel;
    std::string NeedMethod;
    std::string NeedMethodParam;
    // Repeats the three fields above with the suffix 1, so that one row can carry two sets of
    // panel, method and parameter.
    std::string NeedMethodPanel1;
    std::string NeedMethod1;
    std::string NeedMethodParam1;
    int32_t IsNewIcon = 0;
    std::string NewIconName;
    int32_t NeedCollider = 0;
    int32_t AutoRunNext = 0;
    std::string AudioSource;
    int32_t MissionType = 0;
    int32_t MissionItmID = 0;
    int32_t NeedQuitMap = 0;
    int32_t MissionTip = 0;
    std::string ItemId;
    int32_t JumpStep = 0;
    int32_t Auto = 0;
    int32_t Delay = 0;
    std::string SkillID;
    std::string SetPosition;
    int32_t MaskControl = 0;
    // Returns a view, not a copy, so the bindings behind it must outlive any span a caller keeps.
    static std::span<const config::ColumnMappingAttribute> Columns();
    // The opening task for a role of that camp: camp 2 has its own column.
    int32_t OpenTaskID(uint32_t camp) const {
        CORV_HOTFIX_HOOK(int32_t, "__GuildData__OpenTaskID_UInt32_Int32__Delegate", this, camp);
        // Any camp but 2, 0 included, takes the first column: with OpenTaskID1 = 100 and
        // OpenTaskID2 = 200, camp 2 gives 200 and camp 3 gives 100. A 0 in the chosen column is
        // returned as it is, without trying the other.
        return camp == 2 ? OpenTaskID2 : OpenTaskID1;
    }
};

// A plot-guide step: offered to the script layer; no client operation fills or reads one.
struct GuildDataPlot {
    // Many fields share their names with GuildData, but neither type derives from the other, so a
    // change to one does not reach the other.
    static constexpr const char* kTypeName = "GuildDataPlot";
    std::string CheckMethod;
    std::string BeforeMethod;
    int32_t TaskID = 0;
    int32_t GuildIndex = 0;
    int32_t Time = 0;
    int32_t GuildIsOver = 0;
    std::string NpcWords;
    int32_t ShowArrow = 0;
    int32_t ArrowDir = 0;
    std::string GuildPanel;
    std::string objPath;
    int32_t NeedCollider = 0;
    std::string AudioSource;
    int32_t MissionTip = 0;
    std::string ItemId;
    int32_t JumpStep = 0;
    int32_t Auto = 0;
};

struct Rechargeinfo {
    static constexpr const char* kTypeName = "Rechargeinfo";
    int32_t id = 0;
    std::string pic;
    int32_t Price = 0;
    int32_t ReturnYB = 0;
    int32_t type = 0;
    int32_t typecnt = 0;
    std::string gid;
    std::string moneyType;
    std::string chargeType;
    std::string SDKType;
    std::string ProductName;
    std::string ProductDes;
    static std::span<const config::ColumnMappingAttribute> Columns();
};

struct LanguagePackConfig {
    static constexpr const char* kTypeName = "LanguagePackConfig";
    // What `val` holds when the row ends before its text column (the import leaves it as it is).
    static constexpr const char* kAbsent = "\x1f(absent)";
    std::string id;
    std::string key;
    // Starts as the marker instead of empty, so a row that stops after key can be told from one
    // with an empty text. Compare val itself with kAbsent, since std::string then compares the
    // characters and not the pointer.
    std::string val = kAbsent;
    static std::span<const config::ColumnMappingAttribute> Columns();
};

struct AtlasCtrlConfig {
    static constexpr const char* kTypeName = "AtlasCtrlConfig";
    int32_t id = 0;
    std::string atlasName;
    std::string atlasPath;
    int32_t unloadWhenClosed = 0;
    static std::span<const config::ColumnMappingAttribute> Columns();
};

struct SystemSettingConfig {
    static constexpr const char* kTypeName = "SystemSettingConfig";
    int32_t GraphicLevel = 0;
    int32_t QualityLevel = 0;
    int32_t ShowEffectOnModel = 0;
    int32_t ParticleLevel = 0;
    int32_t ShowScreenEffect = 0;
    int32_t ShowSceneParticle = 0;
    int32_t ShowFog = 0;
    int32_t maxParticleNum = 0;
    int32_t showstateparticle = 0;
    // This and fogEndDistance are the only fractional settings; switches and levels alike are
    // int32_t and start at 0.
    float cameraViewDis = 0.0f;
    float fogEndDistance = 0.0f;
    int32_t waterLevel = 0;
    int32_t showBloom = 0;
    int32_t showLens = 0;
    int32_t showModelFlow = 0;
    int32_t maxShowJiJiaCount = 0;
    int32_t ShowJumpEffect = 0;
    int32_t ShowOtherCloth = 0;
    int32_t ShowOtherWings = 0;
    int32_t ShowOtherPartner = 0;
    int32_t ShowOtherWeapon = 0;
    int32_t ShowRealShadow = 0;
    int32_t OpenCameraDepth = 0;
    int32_t OpenCameraHDR = 0;
    int32_t PanelCacheCount = 0;
    int32_t AntialiasingLevelSettings = 0;
    int32_t ShowOtherPet = 0;
    static std::span<const config::ColumnMappingAttribute> Columns();
};

struct SurnameLibrary {
    static constexpr const char* kTypeName = "SurnameLibrary";
    std::string Surname;
    std::string boy_name;
    std::string girl_name;
    static std::span<const config::ColumnMappingAttribute> Columns();
};

struct ClannameLibrary {
    static constexpr const char* kTypeName = "ClannameLibrary";
    std::string name1;
    std::string name2;
    static std::span<const config::ColumnMappingAttribute> Columns();
};

struct LoadingTips {
    static constexpr const char* kTypeName = "LoadingTips";
    int32_t id = 0;
    // The upper bound is declared before the lower one, so positional initialisation {1, 50, 10}
    // sets maxlevel to 50 and minlevel to 10.
    int32_t maxlevel = 0;
    int32_t minlevel = 0;
    std::string str;
    static std::span<const config::ColumnMappingAttribute> Columns();
};

struct SystemErrorCode {
    static constexpr const char* kTypeName = "SystemErrorCode";
    int32_t key = 0;
    // Has no marker like LanguagePackConfig::val, so a missing text and an empty one look the
    // same.
    std::string val;
    static std::span<const config::ColumnMappingAttribute> Columns();
};

struct PhoneType {
    static constexpr const char* kTypeName = "PhoneType";
    std::string ProcessorType;
    static std::span<const config::ColumnMappingAttribute> Columns();
};
