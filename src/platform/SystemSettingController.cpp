/*
 * Chooses a graphics level for the device, applies it to the engine and the scene, and lowers the
 * load when memory or frame rate runs short. The level selects a configuration row, copied into
 * cur_; the getters read that copy, and the Control and Set methods pass the values on to
 * targets_, the link to the rest of the game. The row must therefore be chosen before anything is
 * applied. update() drives the delayed work each frame: anti-aliasing requests, the frame-rate
 * watch and the limit on shown objects. The watch can offer a switch to level 0, which
 * SwitchSettingBack undoes.
 */
#include "platform/SystemSettingController.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "common/UtilityTools.h"
#include "config/DataBase.h"
#include "config/DataBaseRecords.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_general.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/io/Device.h"
#include "engine/io/Settings.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/sdk/JavaBridge.h"

namespace {

// Holds the chosen graphics level as text, while the next key holds the last requested quality
// preset as an integer.
constexpr const char* kShowLevel = "ShowLevel";
constexpr const char* kTargetQualityLevel = "TargetQualityLevel";
// The same layer as the Particle kind of PhotoLayer, so the model-effect setting and the photo
// switch act on one camera layer and the later call wins.
constexpr int kModelEffectLayer = 16;
// Seconds between two refreshes of the shown objects that nobody asked for.
constexpr float kRefreshPlayerGap = 8.0f;

// Allows blanks around the number and a leading '+', which from_chars itself refuses: " +3 " gives
// 3. Empty text, trailing characters and overflow fail, and out may be changed even then.
bool ParseInt(std::string_view text, int& out) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    const auto r = std::from_chars(text.data(), text.data() + text.size(), out);
    return r.ec == std::errc() && r.ptr == text.data() + text.size() && !text.empty();
}

// Unlike ParseInt it takes no leading '+'. The finite check is needed because from_chars also
// reads "inf" and "nan".
bool ParseFloat(std::string_view text, float& out) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    const auto r = std::from_chars(text.data(), text.data() + text.size(), out);
    return r.ec == std::errc() && r.ptr == text.data() + text.size() && !text.empty() && std::isfinite(out);
}

float RealNow() { return engine::Time().realtimeSinceStartup(); }

// Shared by the controllers built after InstallTargets; one that already exists keeps its own
// until SetTargets.
std::shared_ptr<SystemSettingController::Targets>& InstalledTargets() {
    static std::shared_ptr<SystemSettingController::Targets> t;
    return t;
}

}  // namespace

void SystemSettingController::Targets::StoreSetting(const std::string& key, const std::string& value) {
    engine::Settings::SetString(key, value);
}

std::string SystemSettingController::Targets::ReadSetting(const std::string& key) {
    return engine::Settings::GetString(key);
}

void SystemSettingController::InstallTargets(std::shared_ptr<Targets> targets) { InstalledTargets() = std::move(targets); }

// Falls back to a plain Targets object when none is installed. SetTargets does the same for null,
// so targets_ is never null and is used without a check.
SystemSettingController::SystemSettingController(bool testLowMemoryMode)
    : targets_(InstalledTargets() ? InstalledTargets() : std::make_shared<Targets>()) {
    IsLowMemorySize = engine::Device::SystemMemoryMB() < kLowMemoryMB || testLowMemoryMode;
    // Brings back the preset of the last run before any row is loaded. With cur_ still null, the
    // anti-aliasing request made along the way is for 0 samples.
    if (engine::Settings::HasKey(kTargetQualityLevel)) GetQualityLevel(engine::Settings::GetInt(kTargetQualityLevel));
    // Room for a full crowd from the start, so that the first crowded refresh grows no list.
    shownScratch_.reserve(kShownRoom);
    sortScratch_.reserve(kShownRoom);
    bcids.reserve(kShownRoom);
}

SystemSettingController::~SystemSettingController() = default;

void SystemSettingController::SetTargets(std::shared_ptr<Targets> targets) {
    targets_ = targets ? std::move(targets) : std::make_shared<Targets>();
}

// ---- device class

std::string SystemSettingController::GetCpu() {
    std::string name = engine::sdk::JavaBridge::Instance().Call("getCPUName");
    std::string out;
    out.reserve(name.size());
    // Drops the spaces and lowers the case, so that the search in GetPhoneLevel does not depend on
    // how the device spells its name.
    for (char c : name)
        if (c != ' ') out += char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool SystemSettingController::hasNotchInPhone() {
    const std::string answer = engine::sdk::JavaBridge::Instance().Call("hasNotchInPhone");
    // The bridge answers in text. Anything but the two exact words, an empty answer included,
    // counts as a failed call and as no notch.
    if (answer != "True" && answer != "False") {
        engine::LogError("--------------------->javaObject.CallStatic<bool>(hasNotchInPhone) Error");
        return false;
    }
    // An answer is no failure: it goes to the log as information, only a failed call as an
    // error. (The game writes the answer at error level; here every start-up would then report
    // an error, and the demo and the sweep take any error line for a fault.)
    engine::LogInfo("hasNotchInPhone = " + answer);
    return answer == "True";
}

// Tries the processor table first and the hardware figures second. A processor that matches no
// row, or a missing database, falls through to the figures, which never give High.
EPhoneType SystemSettingController::GetPhoneLevel() const {
    const int memory = engine::Device::SystemMemoryMB();
    const auto& facts = engine::Device::Facts();
    const int frequency = facts.processorFrequencyMHz;
    const int count = facts.processorCount;
    const DataBase* db = targets_->Database();
    if (db) {
        const std::string cpu = GetCpu();
        // With a database but no processor name there is nothing to match, and the middle class is
        // returned without looking at the figures.
        if (cpu.empty()) return EPhoneType::General;
        for (const PhoneType& row : db->PhoneTypeDatas) {
            std::string frag = row.ProcessorType;
            for (char& c : frag) c = char(std::tolower(static_cast<unsigned char>(c)));
            // An empty fragment must be passed over, as find would report it in any name and make
            // every device High.
            if (!frag.empty() && cpu.find(frag) != std::string::npos) return EPhoneType::High;
        }
    }
    // All three figures must pass: 2048 MB, 1800 MHz and 4 cores give General, while exactly 1536
    // MB or only 3 cores give Low.
    return (memory > 1536 && frequency >= 1536 && count > 3) ? EPhoneType::General : EPhoneType::Low;
}

int SystemSettingController::GetDefalSettingLevel() {
    const int level = int(GetPhoneLevel());
    engine::LogInfo(fmt::format("modelDevice = {0}/memorysize = {1}/processorType = {2}/PhoneLevel = {3}",
                                engine::Device::Facts().deviceModel, engine::Device::SystemMemoryMB(), CpuInfo, level));
    return level;
}

void SystemSettingController::InitSystemShowLevel() {
    // Runs once for each controller; later calls change nothing.
    if (isInited) return;
    isInited = true;
    engine::LogInfo(fmt::format("InitSystemShowLevel{}", engine::Time().time()));
    phoneLevel = GetDefalSettingLevel();
    if (!engine::Settings::HasKey(kShowLevel)) {
        engine::LogInfo(fmt::format("InitSystemShowLevel defaultLevel= {}", phoneLevel));
        // On the first run the device class itself becomes the stored level; later runs start from
        // what is stored.
        engine::Settings::SetString(kShowLevel, std::to_string(phoneLevel));
    } else if (phoneLevel == int(EPhoneType::Low) && isFirstEnter) {
        isFirstEnter = false;
        // A device classed Low is put back to level 0 even if another level was stored, but only
        // while isFirstEnter holds.
        engine::Settings::SetString(kShowLevel, "0");
    }
    int level = 1;
    // A stored text that is no number gives level 1; the assignment is repeated because a failed
    // parse may have changed level.
    if (!ParseInt(engine::Settings::GetString(kShowLevel), level)) level = 1;
    // The row comes before GetQualityLevel, which ends by reading the row's anti-aliasing value.
    // Here the level itself serves as the preset, whereas UpdateSettingInfo takes the preset from
    // the row.
    GetSettingConfig(level);
    GetDefaultBloomParam();
    GetQualityLevel(level);
}

void SystemSettingController::GetSettingConfig(int level) {
    const DataBase* db = targets_->Database();
    if (!db) return;
    const auto& rows = db->SystemSettingConfigs;
    // Searches from the end, so the last of several rows with the same level wins. If no row
    // matches, the previous one stays in force.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        if (it->GraphicLevel == level) {
            // A copy, so SetMaxParticleShowNum can change the value in use without touching the
            // table; choosing a row again drops such a change.
            cur_ = std::make_unique<SystemSettingConfig>(*it);
            return;
        }
    }
}

void SystemSettingController::UpdateSettingInfo(int level) {
    // Levels outside 0 to 2 are pulled to the nearest end, so 3 acts as 2. This must be the first
    // step, as the calls below read their values from the row it selects. The level is not stored
    // here; a caller that wants it kept does that itself.
    GetSettingConfig(std::clamp(level, 0, 2));
    SetCachePanelCount();
    GetQualityLevel(QualityLevel());
    ControlEffectOnModel(ShowEffectOnModel());
    ControlSceneParticle(ShowSceneParticleLevel());
    ControlStateEffect(ShowStateParticle());
    SetFogEndDistance(FogEndDistancePercent());
    SetWaterEffectLevel(Waterlevel());
    ControlBloom(ShowBloom());
    ControlShadow(ShowShadow());
    ControlCameraDepth(OpenMainCameraDepth());
    ControlCameraHDR(OpenCameraHDR());
    ControlModelFlowEffect();
    ControlOtherEquipShow();
    ControlOtherParter();
    // Without a row the scene items keep their level.
    if (cur_) targets_->UpdateSceneLevelItem(cur_->GraphicLevel);
}

// The lighter form of UpdateSettingInfo: it leaves the panel cache, the quality preset with its
// anti-aliasing, the state effects and the equipment of others as they are.
void SystemSettingController::UpdateSettingInfoInSavePower(int level) {
    GetSettingConfig(std::clamp(level, 0, 2));
    ControlEffectOnModel(ShowEffectOnModel());
    ControlSceneParticle(ShowSceneParticleLevel());
    SetFogEndDistance(FogEndDistancePercent());
    SetWaterEffectLevel(Waterlevel());
    ControlBloom(ShowBloom());
    ControlShadow(ShowShadow());
    ControlCameraDepth(OpenMainCameraDepth());
    ControlCameraHDR(OpenCameraHDR());
    ControlModelFlowEffect();
    ControlOtherParter();
    if (cur_) targets_->UpdateSceneLevelItem(cur_->GraphicLevel);
}

// Sets the preset rather than reading one. The request is stored even when the engine already runs
// at that preset, so the constructor finds it at the next start.
void SystemSettingController::GetQualityLevel(int preset) {
    const int current = engine::QualitySettings::GetQualityLevel();
    engine::Settings::SetInt(kTargetQualityLevel, preset);
    if (preset != current) {
        engine::LogInfo(fmt::format("SetQualityLevel   {}", preset));
        engine::QualitySettings::SetQualityLevel(preset, true);
    }
    // Checked after the preset change, so a preset that brings one-bone skinning is raised to two
    // bones as well.
    if (engine::QualitySettings::skinWeights() == engine::SkinWeights::OneBone)
        engine::QualitySettings::SetSkinWeights(engine::SkinWeights::TwoBones);
    AntialiasingLevel_Settings(AntialiasingLevel());
}

void SystemSettingController::AntialiasingLevel_Settings(int samples) {
    // Acts two frames later (a preset change settles first); update() counts the frames.
    pendingAntialiasing_.emplace_back(2, samples);
}

void SystemSettingController::ApplyAntialiasing(int n) {
    // Only 0, 2, 4 and 8 samples reach the engine, and only when they differ from the current
    // value. The camera switch below is set in each case.
    if ((n == 0 || n == 2 || n == 4 || n == 8) && n != engine::QualitySettings::antiAliasing())
        engine::QualitySettings::SetAntiAliasing(n);
    targets_->SetCameraMSAA(n > 0);
}

// Without a row the count passed on is 0.
void SystemSettingController::SetCachePanelCount() { targets_->SetCachePanelCount(cur_ ? cur_->PanelCacheCount : 0); }
void SystemSettingController::ControlEffectOnModel(bool on) { targets_->SetMainCameraLayer(kModelEffectLayer, on); }
void SystemSettingController::ControlSceneParticle(int level) { targets_->ControlSceneParticle(level); }
void SystemSettingController::ControlStateEffect(bool on) { targets_->ControlStateEffect(on); }
void SystemSettingController::SetFogEndDistance(float f) { targets_->SetFogEndDistance(f); }
void SystemSettingController::SetWaterEffectLevel(int level) { targets_->SetWaterEffectLevel(level); }
// Bloom needs both the caller's wish and the row's flag, so passing true cannot switch it on at a
// level that has it off or before a row is loaded.
void SystemSettingController::ControlBloom(bool on) { targets_->SetBloom(on && cur_ && cur_->showBloom == 1); }
void SystemSettingController::ControlBloom_Panel(bool on) {
    targets_->SetBloomPanel(on && cur_ && cur_->showBloom == 1);
}
void SystemSettingController::ControlShadow(bool on) { targets_->SetShadow(on); }
void SystemSettingController::ControlCameraDepth(bool on) { targets_->SetCameraDepth(on); }
void SystemSettingController::ControlCameraHDR(bool on) { targets_->SetCameraHDR(on); }
void SystemSettingController::ControlModelFlowEffect() { targets_->ControlModelFlowEffect(); }
void SystemSettingController::ControlOtherEquipShow() { targets_->ControlOtherEquipShow(); }
void SystemSettingController::ControlOtherParter() { targets_->ControlOtherPartner(ShowOtherPatner()); }
void SystemSettingController::ControlFog(bool on) {
    // Writes the engine value only when it changes.
    if (engine::RenderSettings::fog != on) engine::RenderSettings::fog = on;
}
void SystemSettingController::LockCamera() { targets_->LockCamera(); }
void SystemSettingController::HideNpc(bool hide) { targets_->HideNpc(hide); }
void SystemSettingController::ControlSound(bool stop) { targets_->ControlSound(stop); }
void SystemSettingController::ControlMusic(bool stop) { targets_->ControlMusic(stop); }
void SystemSettingController::ControlSoundVolome(float v) { targets_->SetSoundVolume(v); }
void SystemSettingController::ControlMusicVolome(float v) { targets_->SetMusicVolume(v); }

int SystemSettingController::PhotoLayer(EPhotoType kind) {
    switch (kind) {
        case EPhotoType::NPC: return 11;
        case EPhotoType::Monster: return 10;
        case EPhotoType::Passerby: return 9;
        case EPhotoType::Self: return 8;
        case EPhotoType::Pet: return 28;
        case EPhotoType::Particle: return 16;
    }
    // Reached for a value outside the enum; RefreshPhotograph then leaves the camera alone.
    return -1;
}

void SystemSettingController::RefreshPhotograph(bool shown, EPhotoType kind) {
    const int layer = PhotoLayer(kind);
    if (layer >= 0) targets_->SetMainCameraLayer(layer, shown);
}

// ---- low memory

void SystemSettingController::OnLowMemoryCallBack() {
    // Devices with enough memory ignore the warning, unless the test mode given to the constructor
    // is on.
    if (!IsLowMemorySize) return;
    const float now = RealNow();
    // Warnings can come in bursts; those within the interval after the last clean-up are dropped.
    if (now - lastUnloadTime <= float(interval_UnLoadMemory)) return;
    lastUnloadTime = now;
    ClearMemoryWhenLowMemory();
}

void SystemSettingController::ClearMemoryWhenLowMemory() {
    // The level is lowered only inside a map and only if it is not 0 already; a missing row counts
    // as not 0. The collection below runs in either case.
    if (targets_->InMap() && (!cur_ || cur_->GraphicLevel != 0)) {
        // Stored as well as applied, so the next start also reads level 0.
        targets_->StoreSetting(kShowLevel, "0");
        UpdateSettingInfo(0);
        engine::LogDebug("Lower Quality When LowMemory");
    }
    UtilityTools::GarbageCollect(7);
    engine::LogDebug("ClearMemory When LowMemory");
}

void SystemSettingController::GetDefaultBloomParam() {
    bool ok = true;
    // Parsed into locals, so the two fields change together or not at all. A missing row is no
    // failure and leaves the current value in place.
    float threshold = defaultBloomThreshold, intensity = defaultBloomIntensity;
    if (const T_base_general* row = LoadConfigManager::GetGeneralConfig("bloomThreshold"))
        ok = ok && ParseFloat(row->VALUE, threshold);
    if (const T_base_general* row = LoadConfigManager::GetGeneralConfig("bloomIntensity"))
        ok = ok && ParseFloat(row->VALUE, intensity);
    // One bad value resets both: a threshold of "0.7" with an intensity of "abc" ends as 0.5 and
    // 0.55, not as 0.7 and 0.55.
    if (!ok) {
        engine::LogError("--------------------->not found Bloom Param in GeneralContainer! ");
        defaultBloomThreshold = 0.5f;
        defaultBloomIntensity = 0.55f;
        return;
    }
    defaultBloomThreshold = threshold;
    defaultBloomIntensity = intensity;
    engine::LogInfo(fmt::format("--------------------->defaultBloomThreshold:{} defaultBloomIntensity:{}",
                                defaultBloomThreshold, defaultBloomIntensity));
}

// ---- read operations

#define CORV_ROW_INT(NAME, FIELD, DEF) \
    int SystemSettingController::NAME() const { return cur_ ? cur_->FIELD : DEF; }
// A flag is on only at the value 1; DEF answers as long as no row is loaded.
#define CORV_ROW_FLAG(NAME, FIELD, DEF) \
    bool SystemSettingController::NAME() const { return cur_ ? cur_->FIELD == 1 : DEF; }
#define CORV_ROW_FLOAT(NAME, FIELD, DEF) \
    float SystemSettingController::NAME() const { return cur_ ? cur_->FIELD : DEF; }

// The third value is the answer before a row is loaded. The level then reads 3, outside the 0 to 2
// that UpdateSettingInfo selects from, and the showing of other players' gear reads as off.
CORV_ROW_INT(GraphicLevel, GraphicLevel, 3)
CORV_ROW_INT(QualityLevel, QualityLevel, 2)
CORV_ROW_INT(AntialiasingLevel, AntialiasingLevelSettings, 0)
CORV_ROW_FLAG(ShowEffectOnModel, ShowEffectOnModel, true)
CORV_ROW_INT(ShowParticleLevel, ParticleLevel, 3)
CORV_ROW_INT(MaxParticleShowNum, maxParticleNum, 50)
CORV_ROW_FLAG(ShowStateParticle, showstateparticle, true)
CORV_ROW_INT(ShowSceneParticleLevel, ShowSceneParticle, 3)
CORV_ROW_INT(Waterlevel, waterLevel, 1)
CORV_ROW_FLAG(ShowBloom, showBloom, false)
CORV_ROW_FLAG(ShowLens, showLens, false)
CORV_ROW_FLAG(OpenMainCameraDepth, OpenCameraDepth, false)
CORV_ROW_FLAG(ShowOtherCloth, ShowOtherCloth, false)
CORV_ROW_FLAG(ShowOtherWing, ShowOtherWings, false)
CORV_ROW_FLAG(ShowOtherWeapon, ShowOtherWeapon, false)
CORV_ROW_FLAG(ShowOtherPet, ShowOtherPet, false)
CORV_ROW_FLAG(ShowOtherPatner, ShowOtherPartner, false)
CORV_ROW_FLAG(ShowScreenEffect, ShowScreenEffect, true)
CORV_ROW_FLAG(ShowFog, ShowFog, true)
CORV_ROW_FLAG(ShowModelFlow, showModelFlow, false)
CORV_ROW_FLAG(ShowJumpEffect, ShowJumpEffect, false)
CORV_ROW_FLAG(ShowShadow, ShowRealShadow, false)
CORV_ROW_FLAG(OpenCameraHDR, OpenCameraHDR, false)
CORV_ROW_INT(MaxShowJiJiaCount, maxShowJiJiaCount, 1)
CORV_ROW_FLOAT(CameraViewDistancePercent, cameraViewDis, 1.0f)
CORV_ROW_FLOAT(FogEndDistancePercent, fogEndDistance, 1.0f)

#undef CORV_ROW_INT
#undef CORV_ROW_FLAG
#undef CORV_ROW_FLOAT

bool SystemSettingController::dontShowElf() const { return cur_ && cur_->GraphicLevel == 0; }

// Lasts until GetSettingConfig next finds a row, and has no effect without one.
void SystemSettingController::SetMaxParticleShowNum(int n) {
    if (cur_) cur_->maxParticleNum = n;
}

// ---- frame-rate watch

void SystemSettingController::update() {
    if (!pendingAntialiasing_.empty()) {
        // Routines started in this frame wait for the next two; the last started applies last.
        std::vector<int> due;
        // A request made before this frame's update counts 2, 1, 0, -1 and so is applied in the
        // second frame after it.
        for (auto& p : pendingAntialiasing_)
            if (--p.first < 0) due.push_back(p.second);
        std::erase_if(pendingAntialiasing_, [](const auto& p) { return p.first < 0; });
        // Applied only after the list is settled, as a request queued during these calls would
        // otherwise change the vector while it is walked.
        for (int n : due) ApplyAntialiasing(n);
    }
    // The watch has two stages: short samples until one is too low, then an average over a longer
    // time that decides.
    if (FpsInitialed) {
        if (checkaverage) CheckAverageFps();
        else UpdateFps();
    }
    RefreshPlayerNum(false);
}

// Arms the watch, replacing the callback and limits of an earlier one. Sampling time starts now,
// so the first sample does not reach back to an older previousTime.
void SystemSettingController::InitialFpsCheck(std::function<void(int)> callback, float _checkInterval,
                                               int _triggerSingleFpsNum, int _triggerAverageFpsNum, bool _isoncecheck) {
    OnFpsChanged = std::move(callback);
    checkInterval = _checkInterval;
    triggerSingleFpsNum = _triggerSingleFpsNum;
    triggerAverageFpsNum = _triggerAverageFpsNum;
    isoncecheck = _isoncecheck;
    FpsInitialed = true;
    previousTime = RealNow();
}

void SystemSettingController::UpdateFps() {
    ++framecount;
    const float now = RealNow();
    if (now > previousTime + updateInterval) {
        // Divides by the time that really passed, not by updateInterval, so a long frame does not
        // raise the result. The fraction is cut: 4.9 counts as 4.
        fps = int(float(framecount) / (now - previousTime));
        previousTime = now;
        framecount = 0;
        // Only a fresh sample starts averaging: the rate before the first sample is no measure.
        if (fps < triggerSingleFpsNum && !checkaverage) {
            // Marks the start of the averaging time and its first frame number, from which
            // CheckAverageFps counts.
            beginchecktime = now;
            checkaverage = true;
            previosCheckcount = engine::Time().frameCount();
        }
    }
}

void SystemSettingController::CheckAverageFps() {
    const float now = RealNow();
    if (!(now > beginchecktime + checkInterval)) return;
    const int frames = engine::Time().frameCount();
    // With 30 seconds and 299 frames the average is 9, below a limit of 10. An interval of 0 or
    // less would divide by zero and gives 0 instead.
    const int average = checkInterval > 0 ? int(float(frames - previosCheckcount) / checkInterval) : 0;
    // The next stretch starts here whatever the result, so while the average is good enough one
    // stretch follows another without a return to single samples.
    beginchecktime = now;
    previosCheckcount = frames;
    if (average < triggerAverageFpsNum) {
        // The callback runs first: a once-only watch it re-arms is still disarmed after it. It runs
        // from a copy, as a re-arm replaces the stored one.
        if (auto changed = OnFpsChanged) changed(average);
        checkaverage = false;
        if (isoncecheck) FpsInitialed = false;
    }
}

void SystemSettingController::AutoCheckSwicthFps() {
    InitialFpsCheck(
        [this](int) {
            // Remembered before the question is asked, because after the switch the row already
            // shows level 0.
            preSettingLvl = GraphicLevel();
            int stored = 0;
            if (!ParseInt(targets_->ReadSetting("ShowPlayerNum"), stored)) {
                // No number stored: nothing to compare, so no question.
                engine::LogError("AutoCheckSwicthFps: no stored ShowPlayerNum");
                return;
            }
            preMaxNum = stored;
            // With these two values stored and in force there is nothing left to lower, so the
            // player is not asked.
            if (preMaxNum == 2 && preSettingLvl == 0) return;
            // Both callbacks hold a bare pointer to the controller, so it must outlive the watch
            // and an open question. Nothing changes until the player agrees.
            targets_->AskConfirm("检测到您当前的流畅度过低，是否自动切换到低设置以提高流畅度？", [this] {
                AutoSwitched = true;
                UpdateSettingInfo(0);
                RefreshPlayerNum(true);
            });
        },
        30.0f, 5, 10, true);
}

void SystemSettingController::SwitchSettingBack() {
    // Acts only after an accepted automatic switch, and once for each, so it cannot overwrite a
    // level the player chose otherwise.
    if (!AutoSwitched) return;
    UpdateSettingInfo(preSettingLvl);
    RefreshPlayerNum(true);
    AutoSwitched = false;
}

// The refresh is forced because the shown objects would otherwise wait for the timer, up to 8
// seconds.
void SystemSettingController::setSettingLevel(int level, int) {
    UpdateSettingInfo(level);
    RefreshPlayerNum(true);
}

// The new value is not needed here: RefreshPlayerNum asks targets_ for the limit itself.
void SystemSettingController::OnMaxSettingShowChange(int) { RefreshPlayerNum(true); }

// ---- shown-player limit

void SystemSettingController::SortByDistance(std::vector<ShownObject>& objects) {
    // For callers without a buffer of their own; the other form reuses one between calls.
    std::vector<std::pair<float, uint32_t>> scratch;
    SortByDistance(objects, scratch);
}

void SystemSettingController::SortByDistance(std::vector<ShownObject>& objects,
                                             std::vector<std::pair<float, uint32_t>>& scratch) {
    // Equal keys keep their first order: the position breaks the tie.
    scratch.clear();
    for (size_t i = 0; i < objects.size(); ++i) {
        const ShownObject& o = objects[i];
        // An Npc counts at half its squared distance and so is kept longer: one at 150 gets the
        // key 75 and sorts before a player at 100.
        scratch.emplace_back(o.kind == ShownKind::Npc ? o.distSq * 0.5f : o.distSq, uint32_t(i));
    }
    // std::sort does not keep the order of equal elements, hence the comparison of positions.
    // Afterwards scratch[k].second names the old position of the object that belongs in slot k.
    std::sort(scratch.begin(), scratch.end(), [](const auto& a, const auto& b) {
        if (a.first < b.first) return true;
        if (b.first < a.first) return false;
        return a.second < b.second;
    });
    // Place by following the permutation's cycles; a placed slot points at itself.
    for (size_t start = 0; start < scratch.size(); ++start) {
        if (scratch[start].second == start) continue;
        // Lifts one object out and fills each gap from its source until the cycle closes. Keys 30,
        // 10, 20 give the sources 1, 2, 0: slot 0 takes object 1, slot 1 takes object 2, and the
        // held object 0 lands in slot 2.
        ShownObject held = std::move(objects[start]);
        size_t at = start;
        while (scratch[at].second != start) {
            const size_t from = scratch[at].second;
            objects[at] = std::move(objects[from]);
            scratch[at].second = uint32_t(at);
            at = from;
        }
        objects[at] = std::move(held);
        scratch[at].second = uint32_t(at);
    }
}

void SystemSettingController::RefreshPlayerNum(bool SetChange) {
    const float now = engine::Time().time();
    // The timer is ignored for a forced refresh, which also starts the 8 seconds anew.
    if (!SetChange && !(now > RefreshPlayerNumtimer)) return;
    RefreshPlayerNumtimer = now + kRefreshPlayerGap;
    shownScratch_.clear();
    // A failed collection leaves the shields and the last counts alone; as the timer is already
    // set, the next unforced try comes after the gap.
    if (!targets_->CollectShownObjects(shownScratch_)) return;
    const int n = targets_->ShowPlayerNum();
    if (!targets_->ShownObjectsInOrder()) SortByDistance(shownScratch_, sortScratch_);
    // The lists keep room with a margin, so that a crowd a few larger than before still fits.
    const size_t shown = shownScratch_.size();
    // Half as much again plus 16: 40 objects reserve room for 76.
    const size_t room = shown + shown / 2 + 16;
    if (shownScratch_.capacity() < room) shownScratch_.reserve(room);
    if (sortScratch_.capacity() < room) sortScratch_.reserve(room);
    bcids.clear();
    if (bcids.capacity() < shown) bcids.reserve(room);
    // Keeps the ids in the sorted order, nearest first.
    for (const auto& o : shownScratch_) bcids.push_back(o.id);
    // Negative when fewer objects are present than allowed; then none is shielded.
    int excess = int(bcids.size()) - n;
    int counted = 0;
    // Goes from the farthest to the nearest, so the distant objects are hidden first. With 5
    // objects and a limit of 3, the last two are shielded and the other three are shown.
    for (size_t i = shownScratch_.size(); i-- > 0;) {
        const ShownObject& o = shownScratch_[i];
        bool valid = false, shielded = false;
        // An object without a state is passed over, though it was counted in excess.
        if (!targets_->ObjectState(o.id, valid, shielded)) continue;
        if (excess >= 1) {
            // Only a shield that took hold lowers the excess; after a refusal the next nearer
            // object is tried in its place.
            if (valid && targets_->EnterShield(o.id)) --excess;
        } else if (valid) {
            // Counts the shown objects that are not remote characters, as they use up places of
            // the same limit.
            if (o.kind != ShownKind::RemoteCharacter) ++counted;
            if (shielded) targets_->ExitShield(o.id);
        }
    }
    // The places left for remote characters, not the number present: a limit of 10 with one shown
    // Npc gives 9 even if only two players are near.
    unShiedRemotePlayerCount = n - counted;
}
