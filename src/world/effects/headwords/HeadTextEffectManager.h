/*
 * Declares the panel that composes floating words from cached symbol keys, queues them for the
 * renderer and maps fighter ids to head displays. Combat results come in through the
 * AddDamageHeadText family, are spelled as runs of bracketed keys, and wait in flyWordQuene as
 * pooled records. Health updates take a separate path: they name a fighter, whose display is found
 * in hudTextDic. Removed displays can be kept in hudTextGos for the next fighter. Both paths share
 * one static instance, which callers must test for null.
 */
#pragma once
// The head text panel: turns combat results into floating words over the fighters' heads (one
// word reaches the renderer per frame) and keeps the registry of the fighters' head displays
// (HP and shield bars, buff messages) with a free list of display objects for reuse.
#include <array>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "features/mainui/GeneralHeadWordsInfo.h"
#include "features/mainui/UIFollowTarget.h"
#include "hotfix/Hook.h"
#include "ui/PadBase.h"
#include "world/effects/headwords/HeadWordsTypes.h"

namespace engine {
// Forward declarations are enough here because the class holds these types through Ref, pointers
// or references. GeneralHeadWordsInfo is stored by value in a vector, so its header is included in
// full.
class GameObject;
class Transform;
}  // namespace engine
class BaseController;
class ComboHudText;
class HeadTextDisplay;
class HUDText;
struct DamageExtendInfo;
struct DelayDamageInfo;

// Digit prefix and leading word of one extra word kind.
struct HeadWordsInfoType {
    int Type = 0;
    std::string headWordsString;
    std::string Prefix;
};

class HeadTextEffectManager : public PadBase {
public:
    static constexpr int initialhudtextGonum = 15;
    static constexpr size_t maxHudTextCacheNum = 50;
    static constexpr int changeMapResetHutTextCount = 15;

    HeadTextEffectManager();
    ~HeadTextEffectManager() override;
    // Null until an instance has been registered, so callers check the result before using it, as
    // HeadTextHealthDisplays does.
    static HeadTextEffectManager* Instance() {
        // The hook takes the return type, a name spelling out class, method, parameters and return
        // type, then the object (nullptr for a static method) and the arguments. These are written
        // by hand, so a changed signature has to be carried into them as well.
        CORV_HOTFIX_HOOK(HeadTextEffectManager*,
                         "__HeadTextEffectManager__get_Instance_HeadTextEffectManager__Delegate", nullptr);
        return s_instance;
    }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // --- words ---
    void AddDamageHeadTextByDelayDamageInfo(const DelayDamageInfo& sem);
    void AddDamageHeadText(const std::string& TargetFighterID, const std::string& FromFighterID, int PassiveSkillType,
                           int AtkType, int Dmg);
    void AddGeneralDamageHeadText(const std::string& TargetFighterID, const std::string& FromFighterID,
                                  const std::vector<DamageExtendInfo>& extendInfo);
    int GetCurveType(const std::string& TargetFighterID, const std::string& FromFighterID);
    int GetCurveType(const std::string& TargetFighterID, const std::string& FromFighterID,
                     const std::vector<int>& playerCurveType, const std::vector<int>& remoteCurveType);
    // A digit key (signal 0), the "+" key (signal 1) or nothing (signal 2, empty).
    const std::string& GetHeadTypeString(eHeadWordsUsage usage, int num, int signal);
    // The descriptor of a kind; null for kinds without one.
    const char* GetHeadTypePreDes(eHeadWordsUsage usage);
    // The passive word; null (logged) for an unknown type.
    static const char* GetPassSkillTypeWord(int type);
    void ConcatString(eHeadWordsUsage usage, int num);
    void GeneralConcatString(int usage, int num);
    const std::string& GetGeneralHeadTypeString(int usage, int num);
    std::string GetHeadString(int usageType) const;
    std::string GetGeneralPrefix(int usage);
    std::string GetHpPlusStr(int value) const;
    static std::string TranslateHeadText(int type, int num);
    void AddHudtext(const std::string& fightID, eHeadWordsUsage usage, const std::string& HeadTextStr, float delay,
                    int curveflag, engine::Vector3 startPos);
    static engine::Vector3 _hudTextOffY(const std::string& text);
    static engine::Vector3 _hudTextOffX(const std::string& text);
    // Writes the same flag as SetCanShowHeadText, so the later call wins. It does not touch the
    // head displays, which are parked through HideAll.
    void SetHideShow(bool isShow) {
        CORV_HOTFIX_HOOK(void, "__HeadTextEffectManager__SetHideShow_Boolean_Void__Delegate", this, isShow);
        canShowHeadtext = isShow;
    }
    bool CanShowHeadText() const {
        CORV_HOTFIX_HOOK(bool, "__HeadTextEffectManager__CanShowHeadText_Boolean__Delegate", this);
        return canShowHeadtext;
    }
    void SetCanShowHeadText(bool v) {
        CORV_HOTFIX_HOOK(void, "__HeadTextEffectManager__SetCanShowHeadText_Boolean_Void__Delegate", this, v);
        canShowHeadtext = v;
    }
    // A separate method from the OnDestroy override above; the names differ by one letter, and
    // calling the wrong one still compiles.
    void OnDistroy();
    size_t QueuedWords() const {
        CORV_HOTFIX_HOOK(size_t, "__HeadTextEffectManager__QueuedWords_Int32__Delegate", this);
        return flyWordQuene.size();
    }
    // The i-th word waiting for the renderer, or null.
    const HudTextInfo* QueuedWord(size_t i) const {
        CORV_HOTFIX_HOOK(const HudTextInfo*, "__HeadTextEffectManager__QueuedWord_Int32_HudTextInfo__Delegate", this,
                         i);
        // Indexing a deque outside its range is undefined, hence the check: with three words
        // queued, 0 to 2 give a record and 3 gives null. The pointer is borrowed from the queue
        // and its record is pooled, so do not keep it beyond the current use.
        return i < flyWordQuene.size() ? flyWordQuene[i] : nullptr;
    }

    // --- combo counter ---
    void ShowCombo(int num);
    void ResetCombo();

    // --- head displays ---
    void AddHeadHudText(BaseController& bc);
    HeadTextDisplay* AddParticipant(const std::string& fightID);
    engine::Ref<engine::GameObject> FindEmptyHudtext();
    void DestroyHudText(engine::Ref<engine::GameObject> go, float delaytime);
    void hudbacktoCahe(engine::Ref<engine::GameObject> go);
    void RemoveHeadHudText(const std::string& fighterID) {
        CORV_HOTFIX_HOOK(void, "__HeadTextEffectManager__RemoveHeadHudText_String_Void__Delegate", this, fighterID);
        // The delay is fixed at 0 here; a caller that wants the display to linger calls
        // RemoveParticipant itself.
        RemoveParticipant(fighterID, 0);
    }
    void RemoveParticipant(const std::string& fightID, float delayMinute);
    void CloseHutTextWhenChangeMap();
    void UpdateHpShow(const std::string& fightID, int hp, int maxhp, int hd, int maxhd, int hpoffset);
    void UpdateFhShow(const std::string& fightID, int fh, int maxFh);
    void UpdateHpPlusLab(const std::string& fightID, const std::string& hpplus);
    void ShowBuff(const std::string& fightID, int buffid);
    void SetHpShowState(const std::string& fightID, bool flag);
    void SetHdShowState(const std::string& fightID, bool flag);
    bool GetHpShowState(const std::string& fightID) const;
    void SetTeamListHpShow();
    // Static, and HeadTextHealthDisplays::HasHeadHud calls it without checking Instance first, so
    // it has to cope with there being no panel and answer null.
    static HeadTextDisplay* GetHeadTextDisplayByPlayerId(const std::string& fightID);
    void ChangeAlpha(float value);
    static void SetAlpha(engine::Ref<engine::GameObject> layer, float value);
    void SetHpHudRectAlpha(float value);
    const std::map<std::string, engine::Ref<HeadTextDisplay>>& HudTextDic() const {
        using Result = const std::map<std::string, engine::Ref<HeadTextDisplay>>&;
        // The alias is needed because the comma between the map's template arguments would
        // otherwise split the macro's argument list.
        CORV_HOTFIX_HOOK(Result, "__HeadTextEffectManager__HudTextDic_Dictionary__Delegate", this);
        // This is the live map, not a copy: do not add or remove participants while iterating over
        // it.
        return hudTextDic;
    }
    const std::vector<engine::Ref<engine::GameObject>>& FreeDisplays() const {
        CORV_HOTFIX_HOOK(const std::vector<engine::Ref<engine::GameObject>>&,
                         "__HeadTextEffectManager__FreeDisplays_List__Delegate", this);
        return hudTextGos;
    }

    // Symbol keys: prefix, one character, suffix.
    std::string positiveChar = "+", suffix = ")";
    // These prefixes are left open, and the suffix closes them: "(r", then 7, then ")" gives
    // "(r7)", and "(g" with positiveChar gives "(g+)". Kinds can share a prefix. superBaojiPrefix
    // and poisondamage are both "(p", so their digit keys are identical and the leading descriptor
    // has to tell them apart.
    std::string playerdropbloodPrefix = "(r", otherdropbloodPrefix = "(y", recoverlifePrefix = "(g",
                baojiPrefix = "(bj", superBaojiPrefix = "(p", hundunPrefix = "(y", fanshangPrefix = "(y",
                firedamage = "(y", poisondamage = "(p";
    // Unlike the digit prefixes, the descriptors carry their own closing bracket and must not get
    // the suffix as well. Their spelling is data that ends up in the word, so correcting a letter
    // here changes the key the renderer receives.
    std::string baojiPrefixDes = "(criticle)", superbaojiPrefixDes = "(superciticle)", hudunPrefixDes = "",
                fanshangPrefixDes = "(dushang)", fireDamagePrefixDes = "(fire)", poisonDamagePrefixDes = "(poison)",
                playermissPrefixDes = "(pmiss)", othermissPrefixDes = "(omiss)";
    // A borrowed pointer: the text behind it must stay alive and unmodified for as long as this is
    // read.
    const char* preDesc = nullptr;
    std::string generalPrefix;
    std::vector<GeneralHeadWordsInfo> generalHeadWordsList;
    std::vector<HeadWordsInfoType> headWordsInfoTypeList;
    bool canShowHeadtext = true;
    // While set, every head display is parked (the NPC dialog sets it while open).
    static inline bool& HideAll = UIFollowTarget::HideAllFollowers;

    engine::Ref<engine::GameObject> hudtextprtefab;  // the display template
    engine::Ref<engine::GameObject> hpHudRect;
    engine::Ref<HUDText> hudText;
    engine::Ref<ComboHudText> comboHud;

private:
    const std::string* DigitPrefix(eHeadWordsUsage usage) const;
    engine::Ref<engine::GameObject> NewDisplayObject();
    // The fighter's display with its follow target, or null.
    HeadTextDisplay* AnchoredDisplay(const std::string& fightID) const;
    void Queue(const std::string& target, std::string text, eHeadWordsUsage kind, int curve,
               engine::Vector3 pos);

    static inline HeadTextEffectManager* s_instance = nullptr;
    // One slot for each decimal digit 0 to 9 under a kind, so a key is looked up by digit and need
    // not be concatenated for every number shown.
    std::map<eHeadWordsUsage, std::array<std::string, 10>> cachedHeadWords;
    std::map<eHeadWordsUsage, std::array<std::string, 2>> cachedHeadWordstives;
    // Keyed by plain int because general usages are numbers of their own and not eHeadWordsUsage
    // values.
    std::map<int, std::array<std::string, 10>> generalHeadWords;
    std::string strbuilder, GeneralStrBuilder;
    // Raw pointers to pool records. The deque frees nothing, so a record taken out or dropped must
    // go back through HudTextInfo::Release.
    std::deque<HudTextInfo*> flyWordQuene;
    // Keyed by fighter id, so a fighter has at most one display here.
    std::map<std::string, engine::Ref<HeadTextDisplay>> hudTextDic;
    std::vector<engine::Ref<engine::GameObject>> hudTextGos;
    std::vector<uint32_t> releaseTimers_;
};
