/*
 * Turns red-dot checks into messages for the main screen. Most commands name a data object by
 * text, and the posted test looks that object up when it runs, so no command or test holds a
 * pointer to feature data. A missing object answers false. The macro makes the commands that
 * differ only in type and field; the others are written out because they ask a different question,
 * send a different message or need server data first.
 */
#include "ui/DataRedCheckCommonds.h"

#include <type_traits>

#include "common/CorvEventFrame/PostUi.h"
#include "engine/Log.h"
#include "hotfix/Hook.h"
#include "ui/CheckRedCalls.h"
#include "ui/FeaturePadCalls.h"
#include "ui/MainGuiEvents.h"
#include "ui/PadDataManager.h"
#include "ui/PadHost.h"
#include "ui/widgets/CheckCommandFactory.h"

namespace {
constexpr auto kSetHeadAndUpRightRed = MainGuiEvents::SetHeadAndUpRightRed;
}

// Keeps a view of field, not a copy, so the text must outlive the command and its tests.
DataRedCheckCommond::DataRedCheckCommond(AppType type, std::string_view field, Source source, Rule rule)
    : field_(field), source_(source), rule_(rule) {
    appType = type;
}

namespace {

// What a test needs of its command, kept by value (a receiver may keep the test beyond the
// command) and small enough for std::function to hold in place: a pass allocates nothing. The
// field names are literals, so the text outlives every test.
struct DataTest {
    // Pointer and size stand apart because a 16-byte string_view would leave no room for source
    // and rule within the limit below.
    const char* field;
    uint32_t size;
    DataRedCheckCommond::Source source;
    DataRedCheckCommond::Rule rule;

    std::string_view Field() const {
        CORV_HOTFIX_HOOK(std::string_view, "__DataTest__Field_String__Delegate", this);
        return {field, size};
    }
};
// On a 64-bit build the pointer and size take 12 bytes, leaving 4 for both enums. With int-sized
// enums the struct would grow to 24 and fail here.
static_assert(sizeof(DataTest) <= 16 && std::is_trivially_copyable_v<DataTest>);

// The game-data lookup is a replaceable function; while none is installed, the object counts as
// missing.
PadData_base* DataOf(std::string_view field, DataRedCheckCommond::Source source) {
    if (source == DataRedCheckCommond::Source::Pad) return PadDataManager::Get(field);
    return DataRedCheckCommond::GameDataObject ? DataRedCheckCommond::GameDataObject(field) : nullptr;
}

}  // namespace

PadData_base* DataRedCheckCommond::Data() const {
    CORV_HOTFIX_HOOK(PadData_base*, "__DataRedCheckCommond__Data_Object__Delegate", this);
    return DataOf(field_, source_);
}

void DataRedCheckCommond::Excute() {
    CORV_HOTFIX_HOOK(void, "__DataRedCheckCommond__Excute_Void__Delegate", this);
    // The receiver runs the test while it handles the message, against the current object.
    const DataTest test{field_.data(), uint32_t(field_.size()), source_, rule_};
    // Captures the plain struct instead of this, so the test stays valid after the command is
    // gone.
    SendTest([test] {
        PadData_base* data = DataOf(test.Field(), test.source);
        if (!data) return false;
        return test.rule == Rule::Virtual ? data->CheckSingleRed() : data->CheckBaseSingleRed();
    });
}

// Source and rule are left to the constructor's defaults. The overrides act like the base versions
// but give each command hook names of its own; these are built from Name, so renaming a command
// renames its hooks.
#define CORV_DATA_RED_COMMAND_DEF(Name, Kind, Field)                                \
    Name::Name() : DataRedCheckCommond(AppType::Kind, Field) {}                     \
    bool Name::CheckCondition(AppType tp) {                                         \
        CORV_HOTFIX_HOOK(bool, "__" #Name "__CheckCondition_AppType_Boolean__Delegate", this, tp); \
        return tp == appType;                                                       \
    }                                                                               \
    void Name::Excute() {                                                           \
        CORV_HOTFIX_HOOK(void, "__" #Name "__Excute_Void__Delegate", this);         \
        DataRedCheckCommond::Excute();                                              \
    }                                                                               \
    CORV_RED_COMMAND(Name)
// The quoted fields are lookup keys, so their spelling must match the data objects' keys, leading
// underscores included.
CORV_DATA_RED_COMMAND_DEF(CopyMap_CheckCommond, CopyMap, "_copymapData")
CORV_DATA_RED_COMMAND_DEF(BuildEquip_CheckCommond, Forege, "BuildEquip")
CORV_DATA_RED_COMMAND_DEF(HeroTest_CheckCommond, HeroTest, "HeroTestData")
CORV_DATA_RED_COMMAND_DEF(Card_CheckCommond, Card, "CardData")
CORV_DATA_RED_COMMAND_DEF(ShengZhuang_CheckCommond, ShengZhuang, "_ShengZhuangData")
CORV_DATA_RED_COMMAND_DEF(DailyCharge_CheckCommond, DailyCharge, "DailyChargeData")
CORV_DATA_RED_COMMAND_DEF(HolyEquip_CheckCommond, HolyEquip, "HolyEquipData")
CORV_DATA_RED_COMMAND_DEF(Systemset_CheckCommond, SystemSet, "_systemSetData")
#undef CORV_DATA_RED_COMMAND_DEF

Challange_CheckCommond::Challange_CheckCommond() { appType = AppType::Challange; }

bool Challange_CheckCommond::CheckCondition(AppType tp) {
    CORV_HOTFIX_HOOK(bool, "__Challange_CheckCommond__CheckCondition_AppType_Boolean__Delegate", this, tp);
    return tp == appType;
}

void Challange_CheckCommond::Excute() {
    CORV_HOTFIX_HOOK(void, "__Challange_CheckCommond__Excute_Void__Delegate", this);
    SendTest([] {
        // Uses the same object as the CopyMap command but asks it another question. The cast gives
        // null both for a missing object and for one without this interface, and either way the
        // answer is false.
        auto* data = dynamic_cast<ChallengeRedCalls*>(PadDataManager::Get("_copymapData"));
        return data && data->CheckChallengeRed();
    });
}
CORV_RED_COMMAND(Challange_CheckCommond)

Divine_CheckCommond::Divine_CheckCommond() { appType = AppType::Divine; }

bool Divine_CheckCommond::CheckCondition(AppType tp) {
    CORV_HOTFIX_HOOK(bool, "__Divine_CheckCommond__CheckCondition_AppType_Boolean__Delegate", this, tp);
    return tp == appType;
}

void Divine_CheckCommond::Excute() {
    CORV_HOTFIX_HOOK(void, "__Divine_CheckCommond__Excute_Void__Delegate", this);
    // Whether the function is installed is tested when the receiver runs this, not when it is
    // sent.
    SendTest([] { return PadHost::GetCheckDivineRed && PadHost::GetCheckDivineRed(); });
}
CORV_RED_COMMAND(Divine_CheckCommond)

bool Extra_CheckCommond::CheckCondition(AppType tp) {
    CORV_HOTFIX_HOOK(bool, "__Extra_CheckCommond__CheckCondition_AppType_Boolean__Delegate", this, tp);
    // Never matches, not even its own type, so this command is not taken for a duplicate.
    return false;
}

void Extra_CheckCommond::Excute() { CORV_HOTFIX_HOOK(void, "__Extra_CheckCommond__Excute_Void__Delegate", this); }

bool CheckAllRed_CheckCommond::CheckCondition(AppType tp) {
    CORV_HOTFIX_HOOK(bool, "__CheckAllRed_CheckCommond__CheckCondition_AppType_Boolean__Delegate", this, tp);
    // Matches no type, so a queued refresh does not stand in for another command.
    return false;
}

void CheckAllRed_CheckCommond::Excute() {
    CORV_HOTFIX_HOOK(void, "__CheckAllRed_CheckCommond__Excute_Void__Delegate", this);
    // Carries neither a type nor a test, unlike the messages sent through SendTest.
    PostUi(kSetHeadAndUpRightRed);
}
CORV_RED_COMMAND(CheckAllRed_CheckCommond)

NewServer_CheckCommond::NewServer_CheckCommond() { appType = AppType::NewServer; }

bool NewServer_CheckCommond::CheckCondition(AppType tp) {
    CORV_HOTFIX_HOOK(bool, "__NewServer_CheckCommond__CheckCondition_AppType_Boolean__Delegate", this, tp);
    return tp == appType;
}

void NewServer_CheckCommond::Excute() {
    CORV_HOTFIX_HOOK(void, "__NewServer_CheckCommond__Excute_Void__Delegate", this);
    PadData_base* data = PadDataManager::Get("NewServerData");
    auto* calls = dynamic_cast<NewServerRedCalls*>(data);
    // Without the activity table there is nothing to test yet: the command requests the rank data
    // and ends, so this run sends no red-dot message. A missing data object takes the same path.
    if (!calls || !calls->HasActivityData()) {
        if (SendGetOpenActRankData) SendGetOpenActRankData();
        else engine::LogError("new-server red dot: no rank-data request installed");
        return;
    }
    // Looks the object up again instead of capturing data, which may be gone by the time the
    // receiver runs the test.
    SendTest([] {
        PadData_base* d = PadDataManager::Get("NewServerData");
        return d && d->CheckBaseSingleRed();
    });
}
CORV_RED_COMMAND(NewServer_CheckCommond)
