#pragma once
// One head plate: the widgets floating over a world object (name line, info rows, titles, buff
// marker, emoticon, bubbles, combo marks) and the few operations that act on one plate alone.
// The head display manager lends plates to owners and places them; the plates themselves hold
// only references to their parts, bound by child name from the plate's template.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "hotfix/Hook.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class UIGrid;
class UILabel;
class UISprite;
enum class eObjectType : int32_t;

class HeadTexInfo : public engine::Behaviour {
public:
    static constexpr int noForceX = 0;
    static constexpr int ForceX = -41;
    static constexpr int NoSchoolY = 0;
    static constexpr int SchoolY = 24;
    // The common constant row listing the buff ids that show a head marker.
    static constexpr int kBuffConfigRow = 97;

    HeadTexInfo();

    void Awake() override;

    const std::string& SaveName() const { return _saveName; }
    // Kept once set: the plate's first name.
    void SetSaveName(const std::string& name) {
        if (_saveName.empty()) _saveName = name;
    }

    // Binds the parts by child name for the plate's template kind (the object's name).
    void BindHeadinfo();
    void InitPosition();
    void UpdateAnchors();
    void SetSchoolPosition(bool flag);
    void SetForcePosition(bool flag);
    // Shows the marker of the last configured buff among the candidates: the main screen's buffs
    // for the main player (isself), else the given list.
    void SetBuffEffect(bool isself, const std::vector<int32_t>* list);
    void ShowNameInfo(bool flag);
    void ShowHideName(bool isshow);
    void SetmOwnerNull() { mOwner = {}; }
    void HeadInfoShowModeChange(bool onlyName);
    void SetTextInfoSelf(engine::Ref<engine::GameObject> go, bool isShow);

    // The main screen's current buff ids (for the main player's marker); unset, none.
    static inline std::vector<int32_t> (*MainScreenBuffIds)() = nullptr;

    // --- fields, in declaration order ---
    engine::Ref<UIGrid> titlesParent;
    engine::Ref<UIGrid> titlesLabParent;
    engine::Ref<UIGrid> TextInfoGrid;
    engine::Ref<engine::GameObject> mSubHeadNamInfoObj;
    engine::Ref<engine::Transform> mCacheTransform;
    engine::Ref<UILabel> mLabelName;
    engine::Ref<UILabel> mLabelPrestige;
    engine::Ref<UISprite> BuffIcon;
    engine::Ref<UILabel> BuffLab;
    std::string mName;
    engine::Ref<UISprite> mForceIcon;
    bool HasForce = false;
    engine::Ref<UISprite> emoticon;
    bool HasEmoticon = false;
    bool HasTitle = false;
    engine::Ref<UISprite> mVipIcon;
    bool HasVipIcon = false;
    engine::Ref<UISprite> mVipLevel;
    bool HasVipLevel = false;
    engine::Ref<UILabel> mLabelSchool;
    std::string mSchool;
    uint32_t clanid = 0;
    bool HasSchool = false;
    engine::Ref<UILabel> mLabelWuxun;
    bool haswuxun = false;
    std::string mwuxun;
    engine::Ref<UILabel> mTitleIcons;
    engine::Ref<UISprite> mTitleIconsSpr;
    engine::Ref<engine::Transform> mOwner;
    float yOffset = 0;
    bool isShow = false;
    bool CanNameShow = true;
    bool IsShield = false;
    std::string _saveName;
    engine::Ref<UISprite> mSideSp;
    engine::Ref<engine::GameObject> SpriteSpeakObj;
    uint32_t disableTalkTimer = 0;
    engine::Ref<UISprite> mSpriteSpeak;
    engine::Ref<UILabel> mLableSpeak;
    engine::Ref<engine::GameObject> mSkillSpeak;
    engine::Ref<UILabel> mSkillLableSpeak;
    engine::Ref<UISprite> yap;
    engine::Ref<UISprite> ComboFail;
    engine::Ref<UILabel> ComboFailLable;
    engine::Ref<UILabel> comboFinish;
    std::vector<engine::Ref<UISprite>> titles;
    std::vector<engine::Ref<UILabel>> title_labs;
    engine::Ref<UILabel> npcTitle_labs;
    eObjectType objectType{};
    engine::Ref<engine::GameObject> monsterAnger;
    engine::Ref<UILabel> monsterAngerValue;
    std::vector<int32_t> _buffconfig;
    bool OnlyNameMode = false;

private:
    bool bound_ = false;
};

// The content of a player plate, filled by the owner and applied by the head display.
struct HeadTitleInfo {
    std::string Playername;
    uint32_t ForceId = 0;
    std::string Force;
    bool Vip = false;
    int32_t Vipkind = -1;
    std::string Vipicon;
    std::string Viplevel;
    std::string School;
    std::string Wuxun;
    std::vector<int32_t> Titleids;
    bool hasTitleids = false;  // null titles (false) against an empty list
    uint32_t ClanId = 0;
    std::string MateName;
    int32_t MateGender = 0;
    int32_t MateFlag = 0;

    void Clear() {
        CORV_HOTFIX_HOOK(void, "__HeadTitleInfo__Clear_Void__Delegate", this);
        ClearExcludedName();
        Playername.clear();
    }
    void ClearExcludedName() {
        CORV_HOTFIX_HOOK(void, "__HeadTitleInfo__ClearExcludedName_Void__Delegate", this);
        std::string keep = std::move(Playername);
        *this = HeadTitleInfo{};
        Playername = std::move(keep);
    }
};

// A colour record (per job and colour kind); nothing of the head displays reads it.
struct HeadColorConifg {
    int32_t JobId = 0;
    int32_t ColorKindID = 0;
    float Color_r = 0, Color_g = 0, Color_b = 0, Color_alpha = 0;
};
