/*
 * Turns damage results, heals and buff rows into words over fighters' heads, and hands out pooled
 * head displays that carry their bars. A damage call builds a string of symbol keys, picks a curve
 * from the side of the screen and queues a record; Update plays one queued record per frame
 * through hudText. hudTextDic maps a fighter id to its display, and it gates the words: a fighter
 * without an entry gets none. So AddHeadHudText has to run before damage or HP updates for that
 * fighter, and RemoveParticipant ends them and sends the display back to the spare list
 * hudTextGos.
 */
#include "world/effects/headwords/HeadTextEffectManager.h"

#include <algorithm>
#include <cstdlib>

#include "common/TimerHeap.h"
#include "common/UtilityTools.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_skill_buff.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "ui/GUIManager.h"
#include "uikit/UICamera.h"
#include "uikit/UILabel.h"
#include "uikit/UIPanel.h"
#include "world/combat/DamageProcess.h"
#include "world/effects/headwords/ComboHudText.h"
#include "world/effects/headwords/HUDText.h"
#include "world/effects/headwords/HeadTextDisplay.h"
#include "world/entity/CacheModelInfo.h"
#include "world/entity/CharacterGene.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/BaseController.h"
#include "world/entity/controller/FighterRegistryHooks.h"
#include "world/player/PlayController.h"
#include "world/player/WorldManager.h"

using Tavik::Util::TimerHeap;

// The extra damage word settings come with the panel template.
CORV_STRUCT(GeneralHeadWordsInfo, engine::Member("DmgType", &GeneralHeadWordsInfo::DmgType),
            engine::Member("headType", &GeneralHeadWordsInfo::headType),
            engine::Member("IsTargetType", &GeneralHeadWordsInfo::IsTargetType),
            engine::Member("PlayerType", &GeneralHeadWordsInfo::PlayerType),
            engine::Member("OtherType", &GeneralHeadWordsInfo::OtherType),
            engine::Member("PlayerCurveType", &GeneralHeadWordsInfo::PlayerCurveType),
            engine::Member("RemotePlayerCurveType", &GeneralHeadWordsInfo::RemotePlayerCurveType));
// Looked up by Type, first match wins. headWordsString is the stem of the ten digit keys, Prefix
// is the text put once before the number.
CORV_STRUCT(HeadWordsInfoType, engine::Member("Type", &HeadWordsInfoType::Type),
            engine::Member("headWordsString", &HeadWordsInfoType::headWordsString),
            engine::Member("Prefix", &HeadWordsInfoType::Prefix));

namespace {
// Only the scripts drop the queued head words (back to their pool).
void ScriptOnDistroy() {
    // Scripts can call this at a time when no panel is alive; there is no queue to drop then, so
    // it only logs.
    if (HeadTextEffectManager* m = HeadTextEffectManager::Instance()) m->OnDistroy();
    else engine::LogWarning("HeadTextEffectManager.OnDistroy: no head-words manager");
}
}  // namespace

CORV_TYPE(HeadTextEffectManager, PadBase, engine::Field("hudtextprtefab", &HeadTextEffectManager::hudtextprtefab),
          engine::Field("generalHeadWordsList", &HeadTextEffectManager::generalHeadWordsList),
          engine::Field("headWordsInfoTypeList", &HeadTextEffectManager::headWordsInfoTypeList),
          engine::Field("hpHudRect", &HeadTextEffectManager::hpHudRect),
          engine::Field("hudText", &HeadTextEffectManager::hudText),
          engine::Field("comboHud", &HeadTextEffectManager::comboHud),
          engine::Field("canShowHeadtext", &HeadTextEffectManager::canShowHeadtext),
          engine::StaticMethod("OnDistroy", &ScriptOnDistroy));

// ---- word records ----

namespace {

// Idle records waiting for reuse. A record is either in here or out with whoever allocated it. The
// static sits inside the function, so it is built on first use and does not depend on start-up
// order.
std::vector<HudTextInfo*>& InfoPool() {
    static std::vector<HudTextInfo*> pool;
    return pool;
}

void GrowPool(size_t n) {
    for (size_t i = 0; i < n; ++i) InfoPool().push_back(new HudTextInfo());
}

// The functions below that return a const reference need an empty string that outlives the call.
const std::string kEmpty;

// The empty test matters: without it an empty id would match a role whose own fighterId is still
// empty. Before there is a role, nobody is the main player.
bool IsMainPlayer(const std::string& id) {
    const RoleInfo* role = PlayerManager::characterInfo;
    return role && !id.empty() && id == role->fighterId;
}

// Decides between the Player and Other looks of a miss or a normal hit, so partners of the player
// share the player's look.
bool IsMainOrPartner(const std::string& id) {
    if (IsMainPlayer(id)) return true;
    PlayController* pc = PlayController::Instance();
    return pc && pc->IsPlayerPartner(id);
}

// The world's own camera goes first, and the engine's main camera stands in when there is no world
// manager or it has no camera yet. The result can still be empty, so callers test it.
engine::Ref<engine::Camera> MainCamera() {
    if (WorldManager* w = WorldManager::Instance())
        if (w->MainCamera) return w->MainCamera;
    return engine::Camera::main();
}

engine::Ref<UICamera> UiCamera() {
    engine::Ref<UICamera> c = UICamera::mainCamera();
    return c;
}

}  // namespace

// Takes a record from the pool and fills it; the caller must hand it back through Release. The
// pool starts with 40 records and grows by 10 when it runs dry: with 40 records out, the next call
// adds 10, takes one and leaves 9.
HudTextInfo* HudTextInfo::Allocate(const std::string& fighterID, const std::string& headstr, eHeadWordsUsage usg,
                                   float dely, float stay, int curveIndex, engine::Vector3 pos) {
    CORV_HOTFIX_HOOK(
        HudTextInfo*,
        "__HudTextInfo__Allocate_String_String_eHeadWordsUsage_Single_Single_Int32_Vector3_HudTextInfo__Delegate",
        nullptr, fighterID, headstr, usg, dely, stay, curveIndex, pos);
    // The static initialiser runs once per program, so the first 40 records are made on the first
    // call and not again.
    static bool seeded = (GrowPool(40), true);
    (void)seeded;
    auto& pool = InfoPool();
    if (pool.empty()) GrowPool(10);
    HudTextInfo* info = pool.empty() ? new HudTextInfo() : pool.back();
    if (!pool.empty()) pool.pop_back();
    // Writes the same fields that Release resets, so nothing of the previous word shows through.
    info->fightID = fighterID;
    info->HeadTextStr = headstr;
    info->usage = usg;
    info->delay = dely;
    info->hudtextstaytime = stay;
    info->curveflag = curveIndex;
    info->startPos = pos;
    return info;
}

// Null is accepted. Release a record only once and don't touch it afterwards: a record put in the
// pool twice would be given to two words, and the second would overwrite the first.
void HudTextInfo::Release(HudTextInfo* info) {
    CORV_HOTFIX_HOOK(void, "__HudTextInfo__Release_HudTextInfo_Void__Delegate", nullptr, info);
    if (!info) return;
    info->fightID.clear();
    info->HeadTextStr.clear();
    info->usage = eHeadWordsUsage::PlayerDropBlood;
    info->delay = 0;
    info->hudtextstaytime = 1;
    info->curveflag = 0;
    info->startPos = {};
    InfoPool().push_back(info);
}

// Counts idle records only, not those waiting in flyWordQuene. It is 0 until the first Allocate
// seeds the pool.
size_t HudTextInfo::PoolCount() {
    CORV_HOTFIX_HOOK(size_t, "__HudTextInfo__PoolCount_Int32__Delegate", nullptr);
    return InfoPool().size();
}

// ---- panel life ----

HeadTextEffectManager::HeadTextEffectManager() {
    strbuilder.reserve(10);
    GeneralStrBuilder.reserve(10);
}

HeadTextEffectManager::~HeadTextEffectManager() {
    // The test keeps a rejected second panel from clearing the pointer to the live one.
    if (s_instance == this) s_instance = nullptr;
    // Delayed returns that are still pending are cancelled, so their callbacks don't fire for a
    // panel that is gone.
    for (uint32_t id : releaseTimers_) TimerHeap::DelTimer(id);
}

void HeadTextEffectManager::Awake() {
    CORV_HOTFIX_HOOK(void, "__HeadTextEffectManager__Awake_Void__Delegate", this);
    // One panel for the run, on the one UI root (the map scene's own root gives way to it).
    if (s_instance && s_instance != this) {
        // A second panel removes its whole game object and returns before PadBase::Awake and
        // before any display is built, so the first one stays in charge.
        engine::Destroy(engine::Ref<engine::Object>(gameObject()));
        return;
    }
    s_instance = this;
    if (GUIManager* gui = GUIManager::Instance(); gui && gui->gameObject()) {
        if (gameObject()->transform()->parent().get() != gui->gameObject()->transform().get())
            gameObject()->transform()->SetParent(gui->gameObject()->transform(), false);
        gui->headsText = engine::Ref<PadBase>(this);
    }
    PadBase::Awake();
    // Without the template there are no spares, and NewDisplayObject gives nothing later either,
    // so AddParticipant will fail for each fighter.
    if (!hudtextprtefab) {
        engine::LogError("hudtextprtefab =  null initial hudtexts failed");
        return;
    }
    // Builds the first spares ahead of time, named by their index. One failed copy ends the loop,
    // and the spares made so far stay usable.
    for (int i = 0; i < initialhudtextGonum; ++i) {
        engine::Ref<engine::GameObject> go = NewDisplayObject();
        if (!go) break;
        go->SetName(std::to_string(i));
        hudTextGos.push_back(go);
    }
}

// Drops the references to displays in use and to spares. From here GetHeadTextDisplayByPlayerId
// returns null, because it goes through s_instance.
void HeadTextEffectManager::OnDestroy() {
    CORV_HOTFIX_HOOK(void, "__HeadTextEffectManager__OnDestroy_Void__Delegate", this);
    PadBase::OnDestroy();
    hudTextDic.clear();
    hudTextGos.clear();
    if (s_instance == this) s_instance = nullptr;
}

// Plays at most one word per frame. Three words queued by one hit therefore start on three
// successive frames, in the order they were queued.
void HeadTextEffectManager::Update() {
    CORV_HOTFIX_HOOK(void, "__HeadTextEffectManager__Update_Void__Delegate", this);
    if (flyWordQuene.empty()) return;
    HudTextInfo* info = flyWordQuene.front();
    flyWordQuene.pop_front();
    AddHudtext(info->fightID, info->usage, info->HeadTextStr, 0, info->curveflag, info->startPos);
    // Has to come after AddHudtext, which was given references to the strings inside the record;
    // Release clears those strings.
    HudTextInfo::Release(info);
}

// Gives the waiting words back without showing them. The queue is cleared right after, because its
// pointers now belong to the pool and may be handed out again.
void HeadTextEffectManager::OnDistroy() {
    CORV_HOTFIX_HOOK(void, "__HeadTextEffectManager__OnDistroy_Void__Delegate", this);
    for (HudTextInfo* info : flyWordQuene) HudTextInfo::Release(info);
    flyWordQuene.clear();
}

// ---- symbol keys ----

const std::string* HeadTextEffectManager::DigitPrefix(eHeadWordsUsage usage) const {
    CORV_HOTFIX_HOOK(const std::string*, "__HeadTextEffectManager__DigitPrefix_Object_String__Delegate", this, usage);
    switch (usage) {
        case eHeadWordsUsage::PlayerDropBlood: return &playerdropbloodPrefix;
        case eHeadWordsUsage::OtherDropBlooad: return &otherdropbloodPrefix;
        case eHeadWordsUsage::RecoverLife: return &recoverlifePrefix;
        case eHeadWordsUsage::Criticle: return &baojiPrefix;
        case eHeadWordsUsage::SuperCriticle: return &superBaojiPrefix;
        case eHeadWordsUsage::Shield: return &hundunPrefix;
        case eHeadWordsUsage::AntiDamage: return &fanshangPrefix;
        case eHeadWordsUsage::FireDamage: return &firedamage;
        case eHeadWordsUsage::PoisonDamage: return &poisondamage;
        // The miss and bitmap word usages end up here, since they have no digit symbols. For null,
        // GetHeadTypeString builds keys from the bare digit and the suffix.
        default: return nullptr;
    }
}

// Gives one symbol key for a usage: signal 1 is the plus key, signal 2 is empty, other values give
// the digit num. The first request for a usage builds all ten digit keys, so digit 7 becomes
// prefix + "7" + suffix and later calls only look it up.
const std::string& HeadTextEffectManager::GetHeadTypeString(eHeadWordsUsage usage, int num, int signal) {
    CORV_HOTFIX_HOOK(const std::string&,
                     "__HeadTextEffectManager__GetHeadTypeString_eHeadWordsUsage_Int32_Int32_String__Delegate", this,
                     usage, num, signal);
    if (num < 0 || num > 9) engine::LogError("GetHeadTypeString num is out of range" + std::to_string(num));
    auto it = cachedHeadWords.find(usage);
    if (it == cachedHeadWords.end()) {
        const std::string* prefix = DigitPrefix(usage);
        const std::string p = prefix ? *prefix : std::string();
        std::array<std::string, 10> digits;
        for (int i = 0; i < 10; ++i) digits[size_t(i)] = p + std::to_string(i) + suffix;
        it = cachedHeadWords.emplace(usage, std::move(digits)).first;
        // Filled together with the digit cache, so the lookup for signal 1 below finds its entry
        // whenever the digit entry exists.
        cachedHeadWordstives[usage] = {p + positiveChar + suffix, std::string()};
    }
    // The signal tests stand before the range test, so the plus key is returned whatever num is.
    if (signal == 1) return cachedHeadWordstives[usage][0];
    if (signal == 2) return kEmpty;
    // Keeps a bad num from indexing past the ten keys; it was logged above.
    if (num < 0 || num > 9) return kEmpty;
    return it->second[size_t(num)];
}

// Gives the word shown before the number, or null for usages that show a bare number, such as
// PlayerDropBlood and RecoverLife. The pointer refers to a string member of this panel, so use it
// while the panel lives and don't free it.
const char* HeadTextEffectManager::GetHeadTypePreDes(eHeadWordsUsage usage) {
    CORV_HOTFIX_HOOK(const char*, "__HeadTextEffectManager__GetHeadTypePreDes_eHeadWordsUsage_String__Delegate", this,
                     usage);
    const std::string* d = nullptr;
    switch (usage) {
        case eHeadWordsUsage::Criticle: d = &baojiPrefixDes; break;
        case eHeadWordsUsage::SuperCriticle: d = &superbaojiPrefixDes; break;
        case eHeadWordsUsage::Shield: d = &hudunPrefixDes; break;
        case eHeadWordsUsage::AntiDamage: d = &fanshangPrefixDes; break;
        case eHeadWordsUsage::FireDamage: d = &fireDamagePrefixDes; break;
        case eHeadWordsUsage::PoisonDamage: d = &poisonDamagePrefixDes; break;
        case eHeadWordsUsage::PlayerMiss: d = &playermissPrefixDes; break;
        case eHeadWordsUsage::OtherMiss: d = &othermissPrefixDes; break;
        default: break;
    }
    preDesc = d ? d->c_str() : nullptr;
    return preDesc;
}

// Null means an unknown type, and the caller then shows no word. _hudTextOffY and _hudTextOffX
// compare against these exact texts, so a word changed here must be changed there too or it loses
// its offset.
const char* HeadTextEffectManager::GetPassSkillTypeWord(int type) {
    CORV_HOTFIX_HOOK(const char*, "__HeadTextEffectManager__GetPassSkillTypeWord_Int32_String__Delegate", nullptr,
                     type);
    switch (type) {
        case 1: return "重击";
        case 2: return "守护";
        case 3: return "追击";
        case 4: return "沸血";
        case 5: return "暴走";
        default: engine::LogError("没有这种被动技能的爆字"); return nullptr;
    }
}

// Appends one key per decimal digit to strbuilder and drops the sign: -305 appends the keys for 3,
// 0 and 5. A caller that wants a sign has to add it first.
void HeadTextEffectManager::ConcatString(eHeadWordsUsage usage, int num) {
    CORV_HOTFIX_HOOK(void, "__HeadTextEffectManager__ConcatString_eHeadWordsUsage_Int32_Void__Delegate", this, usage,
                     num);
    // Widened to 64 bits before the negation, because the lowest int, -2147483648, has no positive
    // counterpart in 32 bits.
    const std::string digits = std::to_string(num < 0 ? -int64_t(num) : int64_t(num));
    for (char c : digits) strbuilder += GetHeadTypeString(usage, c - '0', 0);
}

// Same digit walk as ConcatString, but with keys from the template's headWordsInfoTypeList and
// into GeneralStrBuilder, so the two kinds of word don't mix.
void HeadTextEffectManager::GeneralConcatString(int usage, int num) {
    CORV_HOTFIX_HOOK(void, "__HeadTextEffectManager__GeneralConcatString_Int32_Int32_Void__Delegate", this, usage, num);
    const std::string digits = std::to_string(num < 0 ? -int64_t(num) : int64_t(num));
    for (char c : digits) GeneralStrBuilder += GetGeneralHeadTypeString(usage, c - '0');
}

// An unknown type gives an empty stem, and its digit keys are then just the digit and the suffix.
std::string HeadTextEffectManager::GetHeadString(int usageType) const {
    CORV_HOTFIX_HOOK(std::string, "__HeadTextEffectManager__GetHeadString_Int32_String__Delegate", this, usageType);
    for (const HeadWordsInfoType& t : headWordsInfoTypeList)
        if (t.Type == usageType) return t.headWordsString;
    return {};
}

std::string HeadTextEffectManager::GetGeneralPrefix(int usage) {
    CORV_HOTFIX_HOOK(std::string, "__HeadTextEffectManager__GetGeneralPrefix_Int32_String__Delegate", this, usage);
    // Cleared first, so a usage without a record returns empty and not the prefix of the previous
    // call.
    generalPrefix.clear();
    for (const HeadWordsInfoType& t : headWordsInfoTypeList)
        if (t.Type == usage) {
            generalPrefix = t.Prefix;
            break;
        }
    return generalPrefix;
}

const std::string& HeadTextEffectManager::GetGeneralHeadTypeString(int usage, int num) {
    CORV_HOTFIX_HOOK(const std::string&,
                     "__HeadTextEffectManager__GetGeneralHeadTypeString_Int32_Int32_String__Delegate", this, usage,
                     num);
    // Tested before the cache is touched, as num indexes an array of ten below.
    if (num < 0 || num > 9) {
        engine::LogError("GetGeneralTypeString num is out of range == " + std::to_string(num));
        return kEmpty;
    }
    // The template list is read only on the first request for a usage. Changes made to
    // headWordsInfoTypeList after that don't reach keys already built.
    auto it = generalHeadWords.find(usage);
    if (it == generalHeadWords.end()) {
        const std::string p = GetHeadString(usage);
        std::array<std::string, 10> digits;
        for (int i = 0; i < 10; ++i) digits[size_t(i)] = p + std::to_string(i) + suffix;
        it = generalHeadWords.emplace(usage, std::move(digits)).first;
    }
    return it->second[size_t(num)];
}

// Spells a heal in its own symbol form: 120 becomes "(g+)(g1)(g2)(g0)". The plus is always
// written, so pass positive values; UpdateHpShow calls it only from 1 up.
std::string HeadTextEffectManager::GetHpPlusStr(int value) const {
    CORV_HOTFIX_HOOK(std::string, "__HeadTextEffectManager__GetHpPlusStr_Int32_String__Delegate", this, value);
    std::string s = "(g+)";
    for (char c : std::to_string(value)) s += std::string("(g") + c + ")";
    return s;
}

std::string HeadTextEffectManager::TranslateHeadText(int type, int num) {
    CORV_HOTFIX_HOOK(std::string, "__HeadTextEffectManager__TranslateHeadText_Int32_Int32_String__Delegate", nullptr,
                     type, num);
    // Only type 1 has a symbol form, where 45 becomes "[m4][m5]"; other types give an empty
    // string.
    if (type != 1) return {};
    std::string s;
    for (char c : std::to_string(num)) s += std::string("[m") + c + "]";
    return s;
}

// ---- words ----

HeadTextDisplay* HeadTextEffectManager::AnchoredDisplay(const std::string& fightID) const {
    CORV_HOTFIX_HOOK(HeadTextDisplay*, "__HeadTextEffectManager__AnchoredDisplay_String_HeadTextDisplay__Delegate",
                     this, fightID);
    auto it = hudTextDic.find(fightID);
    // Covers a fighter with no entry, a display that is gone and a display without an anchor.
    // Callers can therefore read target->position() after one null test.
    if (it == hudTextDic.end() || !it->second || !it->second->target) return nullptr;
    return it->second.get();
}

// The position is taken when the word is queued, not when it is played. A word thus starts where
// the fighter stood at the hit, and still plays if the fighter is removed before its turn.
void HeadTextEffectManager::Queue(const std::string& target, std::string text, eHeadWordsUsage kind, int curve,
                                  engine::Vector3 pos) {
    CORV_HOTFIX_HOOK(void, "__HeadTextEffectManager__Queue_String_String_Object_Int32_Object_Void__Delegate", this,
                     target, text, kind, curve, pos);
    flyWordQuene.push_back(HudTextInfo::Allocate(target, text, kind, 0, 1, curve, pos));
}

// Queues up to three groups of words for one hit: shield loss, main damage, then the extra damage
// entries. For an anchored target with no passive skill, a normal hit with HdDmg 30 and Dmg 120
// queues a Shield word for 30 and then a blood word for 120.
void HeadTextEffectManager::AddDamageHeadTextByDelayDamageInfo(const DelayDamageInfo& sem) {
    CORV_HOTFIX_HOOK(void, "__HeadTextEffectManager__AddDamageHeadTextByDelayDamageInfo_DelayDamageInfo_Void__Delegate",
                     this, sem);
    if (!canShowHeadtext) return;
    if (sem.HdDmg != 0)
        AddDamageHeadText(sem.TargetFighterID, sem.FromFighterID, sem.PassiveSkillType, int(eAttackType::Shield),
                          sem.HdDmg);
    AddDamageHeadText(sem.TargetFighterID, sem.FromFighterID, sem.PassiveSkillType, sem.AtkType, sem.Dmg);
    if (!sem.extendInfo.empty()) AddGeneralDamageHeadText(sem.TargetFighterID, sem.FromFighterID, sem.extendInfo);
    // Must stay last: removal takes the target out of hudTextDic and clears its anchor, and words
    // added after that would be dropped. The main player's display is kept even at zero HP.
    if (BaseController::MainCharacter && sem.Hp < 1 && !IsMainPlayer(sem.TargetFighterID))
        RemoveParticipant(sem.TargetFighterID, 0);
}

// Builds one word in strbuilder and queues it. A passive skill wins over the attack type and shows
// its word alone; a miss also shows no number; the rest show an optional leading word followed by
// the digits.
void HeadTextEffectManager::AddDamageHeadText(const std::string& target, const std::string& from, int passive,
                                              int atk, int dmg) {
    CORV_HOTFIX_HOOK(void, "__HeadTextEffectManager__AddDamageHeadText_String_String_Int32_Int32_Int32_Void__Delegate",
                     this, target, from, passive, atk, dmg);
    if (!canShowHeadtext) return;
    // strbuilder is shared between calls, and the number branch appends to it, so leftovers from
    // the last word have to go first.
    strbuilder.clear();
    if (hudTextDic.find(target) == hudTextDic.end()) return;
    eHeadWordsUsage kind;
    if (passive != 0) {
        const char* word = GetPassSkillTypeWord(passive);
        if (!word) return;
        kind = eHeadWordsUsage::BitMapWords;
        strbuilder = word;
    } else if (atk == int(eAttackType::Miss)) {
        kind = IsMainOrPartner(target) ? eHeadWordsUsage::PlayerMiss : eHeadWordsUsage::OtherMiss;
        // Assigned without a null test. This relies on GetHeadTypePreDes having a case for both
        // miss usages, so keep those cases there.
        strbuilder = GetHeadTypePreDes(kind);
    } else {
        switch (eAttackType(atk)) {
            case eAttackType::Crit: kind = eHeadWordsUsage::Criticle; break;
            case eAttackType::Shield: kind = eHeadWordsUsage::Shield; break;
            case eAttackType::AntiDamage: kind = eHeadWordsUsage::AntiDamage; break;
            case eAttackType::SuperCrit: kind = eHeadWordsUsage::SuperCriticle; break;
            case eAttackType::Normal:
                // For a normal attack the sign decides: values below 1 count as healing, and only
                // real damage is split by whose head it is over.
                kind = dmg < 1 ? eHeadWordsUsage::RecoverLife
                               : (IsMainOrPartner(target) ? eHeadWordsUsage::PlayerDropBlood
                                                          : eHeadWordsUsage::OtherDropBlooad);
                break;
            default: kind = eHeadWordsUsage::OtherDropBlooad; break;
        }
        const char* des = GetHeadTypePreDes(kind);
        const bool hasDes = des && *des;
        // A bare zero says nothing, so it is skipped; a zero with a leading word is still shown.
        if (dmg == 0 && !hasDes) return;
        if (hasDes) strbuilder += des;
        // The plus goes in here because ConcatString drops the sign. A normal attack with dmg -50
        // reads as plus, 5, 0 in the RecoverLife symbols.
        if (dmg < 1) strbuilder += GetHeadTypeString(kind, 0, 1);
        ConcatString(kind, dmg);
    }
    // The entry found above may still lack an anchor, for example when the model has no name
    // point. Then there is no place to start from and the word is dropped.
    HeadTextDisplay* display = AnchoredDisplay(target);
    if (!display) return;
    const int curve = GetCurveType(target, from);
    Queue(target, strbuilder, kind, curve, display->target->position());
}

void HeadTextEffectManager::AddGeneralDamageHeadText(const std::string& target, const std::string& from,
                                                     const std::vector<DamageExtendInfo>& extendInfo) {
    CORV_HOTFIX_HOOK(void, "__HeadTextEffectManager__AddGeneralDamageHeadText_String_String_List_Void__Delegate", this,
                     target, from, extendInfo);
    if (!canShowHeadtext || hudTextDic.find(target) == hudTextDic.end()) return;
    // 999 means that no kind has been picked yet. While it stands, neither prefix nor digits are
    // appended, and AddHudtext later drops the empty text.
    int kind = 999;
    for (const DamageExtendInfo& e : extendInfo) {
        // Only positive amounts get a word here; zero and negative entries are passed over.
        if (e.dmg <= 0) continue;
        GeneralStrBuilder.clear();
        const GeneralHeadWordsInfo* setting = nullptr;
        for (const GeneralHeadWordsInfo& s : generalHeadWordsList)
            if (s.DmgType == e.type) {
                setting = &s;
                break;
            }
        if (!setting) return;
        // The kind, and with it the symbols and prefix, depends on whether the head belongs to the
        // main player or to someone else.
        if (setting->IsTargetType)
            kind = BaseController::MainCharacter && IsMainPlayer(target) ? setting->PlayerType : setting->OtherType;
        if (kind != 999) {
            const std::string prefix = GetGeneralPrefix(kind);
            if (!prefix.empty()) GeneralStrBuilder = prefix + " ";
            GeneralConcatString(kind, e.dmg);
        }
        HeadTextDisplay* display = AnchoredDisplay(target);
        if (!display) continue;
        const int curve = GetCurveType(target, from, setting->PlayerCurveType, setting->RemotePlayerCurveType);
        // These words are queued with the Shield usage whatever their kind; their look comes from
        // the keys already built into the text.
        Queue(target, GeneralStrBuilder, eHeadWordsUsage::Shield, curve, display->target->position());
    }
}

namespace {

// The side of the screen an anchor stands on: 1 right half, 0 left half, -1 no anchor.
int ScreenSide(const HeadTextDisplay* d) {
    if (!d || !d->target) return -1;
    engine::Ref<engine::Camera> cam = MainCamera();
    // Without a camera the side can't be measured, and the anchor counts as left.
    if (!cam) return 0;
    // Viewport x runs from 0 at the left edge to 1 at the right. Exactly 0.5 counts as left.
    return cam->WorldToViewportPoint(d->target->position()).x > 0.5f ? 1 : 0;
}

}  // namespace

// When the main player is hit, the attacker's side of the screen decides the curve; otherwise the
// target's own side does. An attacker on the left gives 11, one on the right gives 10. A target at
// viewport x 0.7 gives 13, one at 0.3 gives 12.
int HeadTextEffectManager::GetCurveType(const std::string& target, const std::string& from) {
    CORV_HOTFIX_HOOK(int, "__HeadTextEffectManager__GetCurveType_String_String_Int32__Delegate", this, target, from);
    if (IsMainPlayer(target)) {
        const int side = ScreenSide(GetHeadTextDisplayByPlayerId(from));
        // An attacker without an anchor (-1) gets the same curve as one on the right.
        return side == 0 ? 11 : 10;
    }
    const int side = ScreenSide(GetHeadTextDisplayByPlayerId(target));
    // Here a missing anchor falls in with the left side instead.
    return side == 1 ? 13 : 12;
}

// Same choice with curves from the settings: P when the main player is hit, R otherwise. Entry 0
// is for the right side and for a missing anchor, entry 1 for the left.
int HeadTextEffectManager::GetCurveType(const std::string& target, const std::string& from,
                                        const std::vector<int>& P, const std::vector<int>& R) {
    CORV_HOTFIX_HOOK(int, "__HeadTextEffectManager__GetCurveType_String_String_Int32_arr__Int32_arr__Int32__Delegate",
                     this, target, from, P, R);
    const bool player = IsMainPlayer(target);
    const std::vector<int>& L = player ? P : R;
    const int side = ScreenSide(GetHeadTextDisplayByPlayerId(player ? from : target));
    if (side == -1) return L.empty() ? 10 : L[0];
    if (side == 1 && !L.empty()) return L[0];
    // The left side needs a second entry. With P = {20, 21} a left attacker gives 21; with P =
    // {20} it falls through to 10. An empty list also ends at the defaults 10 and 12 once the side
    // is known.
    if (L.size() >= 2) return L[1];
    return player ? 10 : 12;
}

// Lifts the passive skill words by one unit. The match is on the whole text, so words with digits
// or a prefix get no offset.
engine::Vector3 HeadTextEffectManager::_hudTextOffY(const std::string& text) {
    CORV_HOTFIX_HOOK(engine::Vector3, "__HeadTextEffectManager___hudTextOffY_String_Object__Delegate", nullptr, text);
    if (text == "重击" || text == "追击" || text == "守护" || text == "沸血" || text == "暴走")
        return engine::Vector3(0, 1, 0);
    return {};
}

// Two of the passive skill words shift one unit along negative x and three along positive x. These
// are world axes, not the camera's, because the result is added to a world position.
engine::Vector3 HeadTextEffectManager::_hudTextOffX(const std::string& text) {
    CORV_HOTFIX_HOOK(engine::Vector3, "__HeadTextEffectManager___hudTextOffX_String_Object__Delegate", nullptr, text);
    if (text == "重击" || text == "追击") return engine::Vector3(-1, 0, 0);
    if (text == "守护" || text == "沸血" || text == "暴走") return engine::Vector3(1, 0, 0);
    return {};
}

void HeadTextEffectManager::AddHudtext(const std::string& arg0 /*fightID*/, eHeadWordsUsage usage,
                                       const std::string& text, float delay, int curveflag, engine::Vector3 startPos) {
    CORV_HOTFIX_HOOK(void,
                     "__HeadTextEffectManager__AddHudtext_String_Object_String_Single_Int32_Object_Void__Delegate",
                     this, arg0, usage, text, delay, curveflag, startPos);
    engine::Ref<engine::Camera> cam = MainCamera();
    engine::Ref<UICamera> ui = UiCamera();
    // Update has already taken the record off the queue, so a word dropped here while the layer is
    // missing or inactive is not tried again.
    if (!hudText || !hudText->gameObject()->activeInHierarchy() || text.empty()) return;
    // World axes stand in for the camera's own when there is no camera, so the word still has
    // directions to move along.
    engine::Vector3 right = engine::Vector3::right(), up = engine::Vector3::up(), fwd = engine::Vector3::forward();
    if (cam) {
        right = cam->gameObject()->transform()->right();
        up = cam->gameObject()->transform()->up();
        fwd = cam->gameObject()->transform()->forward();
    }
    // Both offsets add up: "重击" with startPos (2, 0, 5) starts at (1, 1, 5).
    const engine::Vector3 start = startPos + _hudTextOffY(text) + _hudTextOffX(text);
    hudText->Add(usage, HUDText::Word(text), delay, right, up, fwd, cam, ui, start, curveflag);
}

// ---- combo counter ----

void HeadTextEffectManager::ShowCombo(int num) {
    CORV_HOTFIX_HOOK(void, "__HeadTextEffectManager__ShowCombo_Int32_Void__Delegate", this, num);
    if (comboHud) comboHud->ShowAttackCombo(num);
}

void HeadTextEffectManager::ResetCombo() {
    CORV_HOTFIX_HOOK(void, "__HeadTextEffectManager__ResetCombo_Void__Delegate", this);
    if (comboHud) comboHud->ResetCombo();
}

// ---- head displays ----

engine::Ref<engine::GameObject> HeadTextEffectManager::NewDisplayObject() {
    CORV_HOTFIX_HOOK(engine::Ref<engine::GameObject>, "__HeadTextEffectManager__NewDisplayObject_GameObject__Delegate",
                     this);
    if (!hudtextprtefab) return {};
    // Displays hang under hpHudRect, the layer whose alpha SetHpHudRectAlpha changes; without it
    // they go under the panel itself.
    engine::Ref<engine::Transform> parent = hpHudRect ? hpHudRect->transform() : gameObject()->transform();
    engine::Ref<engine::GameObject> go = engine::Instantiate(hudtextprtefab, parent, false);
    if (!go) return {};
    // A fresh display is active but moved out of view, the same state in which hudbacktoCahe
    // leaves a spare. AddParticipant moves it back in.
    go->SetActive(true);
    UtilityTools::MoveOutOrBack(go, false);
    return go;
}

engine::Ref<engine::GameObject> HeadTextEffectManager::FindEmptyHudtext() {
    CORV_HOTFIX_HOOK(engine::Ref<engine::GameObject>, "__HeadTextEffectManager__FindEmptyHudtext_GameObject__Delegate",
                     this);
    while (!hudTextGos.empty()) {
        // Taken off the list before the test, so references to objects destroyed in the meantime
        // are cleared out on the way. The longest waiting spare goes first, and a new one is made
        // only when none is left.
        engine::Ref<engine::GameObject> go = hudTextGos.front();
        hudTextGos.erase(hudTextGos.begin());
        if (go) return go;
    }
    return NewDisplayObject();
}

HeadTextDisplay* HeadTextEffectManager::AddParticipant(const std::string& fightID) {
    CORV_HOTFIX_HOOK(HeadTextDisplay*, "__HeadTextEffectManager__AddParticipant_String_HeadTextDisplay__Delegate", this,
                     fightID);
    engine::Ref<engine::GameObject> go = FindEmptyHudtext();
    engine::Ref<HeadTextDisplay> display = go ? go->GetComponent<HeadTextDisplay>() : engine::Ref<HeadTextDisplay>();
    // Leaves before hudTextDic is changed, so a fighter who already has a display keeps it when no
    // new one can be had.
    if (!display) {
        engine::LogError("AddParticipant hudtext = null error");
        return nullptr;
    }
    auto it = hudTextDic.find(fightID);
    if (it != hudTextDic.end()) {
        // A fighter added again gets the new display, and the old one goes back to the spares;
        // otherwise it would stay on screen with no entry pointing to it.
        if (it->second) hudbacktoCahe(it->second->gameObject());
        it->second = display;
    } else {
        hudTextDic.emplace(fightID, display);
    }
    display->ShowHideSprite(false);
    // CloseHutTextWhenChangeMap can have switched this spare off.
    if (!go->activeSelf()) go->SetActive(true);
    UtilityTools::MoveOutOrBack(go, true);
    return display.get();
}

// Gives the fighter a display and ties it to the model. The display is registered even when the
// model info is missing, so HP updates reach it, but words need the anchor that is set further
// down.
void HeadTextEffectManager::AddHeadHudText(BaseController& bc) {
    CORV_HOTFIX_HOOK(void, "__HeadTextEffectManager__AddHeadHudText_BaseController_Void__Delegate", this, bc);
    HeadTextDisplay* display = AddParticipant(bc.FighterID);
    if (!display || !bc.cacheModelInfo) return;
    // Only the name anchor: a model without one keeps its bars hidden and shows no words, rather
    // than showing them at its feet.
    const engine::Ref<engine::Transform> anchor = bc.cacheModelInfo->nameTrans;
    // A reused display may already carry this component, switched off by RemoveParticipant, so it
    // is fetched or added and then enabled.
    engine::Ref<UIFollowTarget> follow = display->gameObject()->GetOrAddComponent<UIFollowTarget>();
    follow->SetEnabled(true);
    follow->target = anchor;
    follow->Inital();
    // Separate from the follow component's target: this is the one AnchoredDisplay and ScreenSide
    // test, so words appear only once it is set.
    display->target = anchor;
    display->SetInfo(bc.ObType, bc.MonsterType);
    display->SetHpSprite(int(bc.Camp()), bc.Carrer());
    if (bc.ObType == eObjectType::RemoteCharacter) display->ChangePkStateHpSprite(int(bc.AllianceType()));
}

// Takes a display out of view and puts it back on the spare list. Null is ignored. The list takes
// displays while its size is at most maxHudTextCacheNum; past that the object is destroyed.
void HeadTextEffectManager::hudbacktoCahe(engine::Ref<engine::GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__HeadTextEffectManager__hudbacktoCahe_GameObject_Void__Delegate", this, go);
    if (!go) return;
    UtilityTools::MoveOutOrBack(go, false);
    if (engine::Ref<HeadTextDisplay> d = go->GetComponent<HeadTextDisplay>()) d->HideBarSprites();
    if (hudTextGos.size() <= maxHudTextCacheNum) hudTextGos.push_back(go);
    else engine::Destroy(engine::Ref<engine::Object>(go));
}

// A delay of zero or less returns the display at once. Otherwise it is in seconds and the timer
// takes milliseconds, so 1.5 becomes 1500.
void HeadTextEffectManager::DestroyHudText(engine::Ref<engine::GameObject> go, float delaytime) {
    CORV_HOTFIX_HOOK(void, "__HeadTextEffectManager__DestroyHudText_GameObject_Single_Void__Delegate", this, go,
                     delaytime);
    if (delaytime <= 0) {
        hudbacktoCahe(go);
        return;
    }
    engine::Ref<HeadTextEffectManager> self(this);
    // The callback needs its own timer id, which is known only after AddTimer returns. Both sides
    // share this box, and the id is written into it afterwards.
    auto id = std::make_shared<uint32_t>(0);
    *id = TimerHeap::AddTimer(uint32_t(delaytime * 1000), 0, [self, go, id] {
        if (!self) return;
        auto& timers = self->releaseTimers_;
        // The timer has fired, so its id leaves the list that the destructor cancels from.
        timers.erase(std::remove(timers.begin(), timers.end(), *id), timers.end());
        self->hudbacktoCahe(go);
    });
    releaseTimers_.push_back(*id);
}

void HeadTextEffectManager::RemoveParticipant(const std::string& fightID, float delay) {
    CORV_HOTFIX_HOOK(void, "__HeadTextEffectManager__RemoveParticipant_String_Single_Void__Delegate", this, fightID,
                     delay);
    auto it = hudTextDic.find(fightID);
    if (it == hudTextDic.end()) return;
    // Copied before the erase, which destroys the entry that holds it.
    engine::Ref<HeadTextDisplay> d = it->second;
    // From here HP, buff and damage calls for this id find nothing, even while a delayed return is
    // still running, and the id can be added again with another display.
    hudTextDic.erase(it);
    if (!d) return;
    d->ShowHideSprite(false);
    // Cleared so that a later user of this display doesn't start with the old fighter's anchor.
    d->target = {};
    d->UpdateHpPlusLab("");
    if (engine::Ref<UIFollowTarget> f = d->gameObject()->GetComponent<UIFollowTarget>()) f->SetEnabled(false);
    DestroyHudText(d->gameObject(), delay);
}

// Switches off surplus spares. With a limit of 10 and 14 active spares, up to 4 are turned off. It
// touches only hudTextGos, so displays in use are left alone.
void HeadTextEffectManager::CloseHutTextWhenChangeMap() {
    CORV_HOTFIX_HOOK(void, "__HeadTextEffectManager__CloseHutTextWhenChangeMap_Void__Delegate", this);
    int active = 0;
    for (const auto& go : hudTextGos)
        if (go && go->activeSelf()) ++active;
    if (active < changeMapResetHutTextCount) return;
    // Walks from the back, since FindEmptyHudtext takes from the front and the next spares to be
    // used stay active. The size_t index is tested before it is lowered, so the loop ends cleanly
    // at 0.
    for (size_t n = hudTextGos.size(); n-- > 0 && active > changeMapResetHutTextCount;) {
        engine::Ref<engine::GameObject> go = hudTextGos[n];
        if (!go || !go->activeSelf()) continue;
        engine::Ref<UIFollowTarget> f = go->GetComponent<UIFollowTarget>();
        // RemoveParticipant disables the follow component but leaves its target set. A spare whose
        // last anchor still exists is therefore skipped, and the count may stay above the limit.
        if (f && f->target) continue;
        go->SetActive(false);
        --active;
    }
}

void HeadTextEffectManager::UpdateHpShow(const std::string& fightID, int hp, int maxhp, int hd, int maxhd,
                                         int hpoffset) {
    CORV_HOTFIX_HOOK(void, "__HeadTextEffectManager__UpdateHpShow_String_Int32_Int32_Int32_Int32_Int32_Void__Delegate",
                     this, fightID, hp, maxhp, hd, maxhd, hpoffset);
    auto it = hudTextDic.find(fightID);
    if (it == hudTextDic.end() || !it->second) return;
    it->second->UpdateHp(hp, maxhp, hd, maxhd, hpoffset);
    // Only a gain makes a word: hpoffset 25 queues "(g+)(g2)(g5)" on the fixed curve 13, whichever
    // side the fighter is on. canShowHeadtext gates the damage words, not this one.
    if (hpoffset >= 1 && it->second->target)
        Queue(fightID, GetHpPlusStr(hpoffset), eHeadWordsUsage::OtherDropBlooad, 13, it->second->target->position());
}

// Draws this value on the HP bar, with zeros for the shield and the offset, so no heal word
// follows. The next UpdateHpShow for the same fighter replaces it.
void HeadTextEffectManager::UpdateFhShow(const std::string& fightID, int fh, int maxFh) {
    CORV_HOTFIX_HOOK(void, "__HeadTextEffectManager__UpdateFhShow_String_Int32_Int32_Void__Delegate", this, fightID, fh,
                     maxFh);
    auto it = hudTextDic.find(fightID);
    if (it != hudTextDic.end() && it->second) it->second->UpdateHp(fh, maxFh, 0, 0, 0);
}

void HeadTextEffectManager::UpdateHpPlusLab(const std::string& fightID, const std::string& hpplus) {
    CORV_HOTFIX_HOOK(void, "__HeadTextEffectManager__UpdateHpPlusLab_String_String_Void__Delegate", this, fightID,
                     hpplus);
    auto it = hudTextDic.find(fightID);
    if (it != hudTextDic.end() && it->second) it->second->UpdateHpPlusLab(hpplus);
}

void HeadTextEffectManager::ShowBuff(const std::string& fightID, int buffid) {
    CORV_HOTFIX_HOOK(void, "__HeadTextEffectManager__ShowBuff_String_Int32_Void__Delegate", this, fightID, buffid);
    const auto* table = LoadConfigManager::SkillBuffContainer;
    const auto* row = table ? table->dict.Get(buffid) : nullptr;
    // A buff without a row or without display text shows nothing.
    if (!row || row->SHOW.empty()) return;
    auto it = hudTextDic.find(fightID);
    if (it == hudTextDic.end() || !it->second) return;
    size_t start = 0;
    for (;;) {
        // SHOW can hold several messages split by semicolons: "A;B" adds "A" and then "B", and a
        // text without a semicolon is added whole. An empty piece is passed on as an empty
        // message.
        const size_t cut = row->SHOW.find(';', start);
        it->second->AddPopMsg(row->SHOW.substr(start, cut == std::string::npos ? std::string::npos : cut - start));
        if (cut == std::string::npos) break;
        start = cut + 1;
    }
}

void HeadTextEffectManager::SetHpShowState(const std::string& fightID, bool flag) {
    CORV_HOTFIX_HOOK(void, "__HeadTextEffectManager__SetHpShowState_String_Boolean_Void__Delegate", this, fightID,
                     flag);
    auto it = hudTextDic.find(fightID);
    // The setter is called only when the state really changes, so repeated calls with the same
    // flag cost nothing more.
    if (it != hudTextDic.end() && it->second && it->second->HpEnable() != flag) it->second->SetHpEnable(flag);
}

void HeadTextEffectManager::SetHdShowState(const std::string& fightID, bool flag) {
    CORV_HOTFIX_HOOK(void, "__HeadTextEffectManager__SetHdShowState_String_Boolean_Void__Delegate", this, fightID,
                     flag);
    auto it = hudTextDic.find(fightID);
    if (it != hudTextDic.end() && it->second && it->second->HDEnable() != flag) it->second->SetHDEnable(flag);
}

bool HeadTextEffectManager::GetHpShowState(const std::string& fightID) const {
    CORV_HOTFIX_HOOK(bool, "__HeadTextEffectManager__GetHpShowState_String_Boolean__Delegate", this, fightID);
    auto it = hudTextDic.find(fightID);
    // A fighter without a display counts as not shown.
    return it != hudTextDic.end() && it->second && it->second->HpEnable();
}

void HeadTextEffectManager::SetTeamListHpShow() {
    CORV_HOTFIX_HOOK(void, "__HeadTextEffectManager__SetTeamListHpShow_Void__Delegate", this);
    // Teammates: remote players of the registry that the team data counts as members.
    PlayerManager* pm = PlayerManager::Instance();
    const auto& TeamMateTest = FighterRegistryHooks::IsTeamMate;
    // The team test is a hook that may not be set; without it no one can be told to be a teammate
    // and nothing changes.
    if (!pm || !TeamMateTest) return;
    for (const auto& [id, d] : hudTextDic) {
        BaseController* const* bc = pm->Recipients.Find(id);
        // Only switches bars on; the bars of other fighters stay as they are. SetHpShowState
        // doesn't add or remove entries, so calling it while walking hudTextDic is fine.
        if (bc && *bc && (*bc)->ObType == eObjectType::RemoteCharacter && TeamMateTest(id)) SetHpShowState(id, true);
    }
}

// Works through the live panel and returns null when there is none. Unlike AnchoredDisplay it also
// returns displays without an anchor, so test target before using it.
HeadTextDisplay* HeadTextEffectManager::GetHeadTextDisplayByPlayerId(const std::string& fightID) {
    CORV_HOTFIX_HOOK(HeadTextDisplay*,
                     "__HeadTextEffectManager__GetHeadTextDisplayByPlayerId_String_HeadTextDisplay__Delegate", nullptr,
                     fightID);
    HeadTextEffectManager* m = s_instance;
    if (!m) return nullptr;
    auto it = m->hudTextDic.find(fightID);
    return it == m->hudTextDic.end() ? nullptr : it->second.get();
}

void HeadTextEffectManager::SetAlpha(engine::Ref<engine::GameObject> layer, float value) {
    CORV_HOTFIX_HOOK(void, "__HeadTextEffectManager__SetAlpha_GameObject_Single_Void__Delegate", nullptr, layer, value);
    if (!layer) return;
    // A layer without a UIPanel keeps its alpha.
    if (engine::Ref<UIPanel> panel = layer->GetComponent<UIPanel>()) panel->SetAlpha(value);
}

// Fades the words, the bars and the combo counter together; SetHpHudRectAlpha fades the bars
// alone.
void HeadTextEffectManager::ChangeAlpha(float value) {
    CORV_HOTFIX_HOOK(void, "__HeadTextEffectManager__ChangeAlpha_Single_Void__Delegate", this, value);
    if (hudText) SetAlpha(hudText->gameObject(), value);
    SetAlpha(hpHudRect, value);
    if (comboHud) SetAlpha(comboHud->gameObject(), value);
}

void HeadTextEffectManager::SetHpHudRectAlpha(float value) {
    CORV_HOTFIX_HOOK(void, "__HeadTextEffectManager__SetHpHudRectAlpha_Single_Void__Delegate", this, value);
    SetAlpha(hpHudRect, value);
}
