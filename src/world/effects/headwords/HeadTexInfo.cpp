/*
 * Binds the widgets of one plate floating over an object and shows, hides or moves them on
 * request. Awake looks the parts up by child name, according to the template kind in the object's
 * name, and then puts the name line and emoticon out of view; later calls work on whatever was
 * found and skip null parts. Hiding is done in three ways: parking an object out of view,
 * switching off its widget, or deactivating it. The Has flags say which optional parts the plate
 * uses, and the name-only mode touches only those.
 */
#include "world/effects/headwords/HeadTexInfo.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/UtilityTools.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_common_constant_ext.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "ui/UIUtility.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "world/entity/CharacterGene.h"

// BindHeadinfo does not look up mTitleIcons or mTitleIconsSpr, so they stay null unless set
// through this registration or from outside.
CORV_TYPE(HeadTexInfo, engine::Behaviour, engine::Field("HasEmoticon", &HeadTexInfo::HasEmoticon),
          engine::Field("HasTitle", &HeadTexInfo::HasTitle), engine::Field("yOffset", &HeadTexInfo::yOffset),
          engine::Field("mTitleIcons", &HeadTexInfo::mTitleIcons),
          engine::Field("mTitleIconsSpr", &HeadTexInfo::mTitleIconsSpr));

namespace {

constexpr int kNameGlyphRoom = 12;  // a player's name with its marks

// Searches all depths below root. A missing child and a child without a T both give null, so
// optional parts can be bound without a check.
template <class T>
engine::Ref<T> Part(const engine::Transform& root, std::string_view name) {
    engine::Ref<engine::Transform> t = root.FindDeep(name);
    return t ? t->gameObject()->GetComponent<T>() : engine::Ref<T>{};
}

// Uses Find rather than FindDeep, so a same-named object deeper in the plate is not picked up.
engine::Ref<engine::GameObject> DirectChild(const engine::Transform& root, std::string_view name) {
    engine::Ref<engine::Transform> t = root.Find(name);
    return t ? engine::Ref<engine::GameObject>(t->gameObject()) : engine::Ref<engine::GameObject>{};
}

// Hides or shows an object by parking it, with the name label's moved-out flag following.
void Park(const engine::Ref<engine::GameObject>& obj, bool show, const engine::Ref<UILabel>& sub) {
    // Plate kinds bind different parts, so a null object is normal and ignored.
    if (!obj) return;
    if (sub) {
        const std::array<engine::Ref<UIWidget>, 1> subs{engine::Ref<UIWidget>(sub)};
        UtilityTools::MoveOutOrBack(obj, show, subs);
    } else {
        UtilityTools::MoveOutOrBack(obj, show);
    }
}

// Null is allowed because UpdateAnchors runs over the same six parts whatever the plate kind.
void Anchor(const engine::Ref<UISprite>& w) {
    if (w) w->UpdateAnchors();
}
void Anchor(const engine::Ref<UILabel>& w) {
    if (w) w->UpdateAnchors();
}

}  // namespace

HeadTexInfo::HeadTexInfo() : objectType(eObjectType::None) {}

// Binding must come first: InitPosition and the prestige styling act on the references it fills
// and would do nothing on null ones.
void HeadTexInfo::Awake() {
    BindHeadinfo();
    InitPosition();
    if (mLabelPrestige) {
        mLabelPrestige->SetEffectStyle(UILabel::Effect::Outline8);
        mLabelPrestige->SetEffectColor(engine::Color(16 / 255.0f, 63 / 255.0f, 9 / 255.0f, 1));
        mLabelPrestige->SetEffectDistance({1.5f, 1.5f});
    }
}

void HeadTexInfo::BindHeadinfo() {
    // The flag is set before the lookup, so a plate whose name matches no known kind is not
    // searched again either, even if it is renamed later.
    if (bound_) return;
    bound_ = true;
    engine::Ref<engine::GameObject> self(gameObject());
    std::string kind = self->name();
    // A fresh copy still carries its template's name with the copy mark; the pool names it.
    constexpr std::string_view kCopy = "(Clone)";
    // "cloneBody(Clone)" has 16 characters and loses the last 7, leaving "cloneBody". Such a copy
    // gets no save name here; a name without the mark is stored as one.
    if (kind.size() > kCopy.size() && kind.ends_with(kCopy)) kind.resize(kind.size() - kCopy.size());
    else SetSaveName(kind);
    mCacheTransform = engine::Ref<engine::Transform>(self->transform());
    const engine::Transform& root = *self->transform();
    bool hideName = true;
    if (kind == "cloneBody") {
        mSubHeadNamInfoObj = DirectChild(root, "nameinfoobject");
        mLabelName = Part<UILabel>(root, "name");
        mLabelPrestige = Part<UILabel>(root, "prestige");
        mLabelSchool = Part<UILabel>(root, "school");
        mLabelWuxun = Part<UILabel>(root, "wuxun");
        titlesParent = Part<UIGrid>(root, "titlesParent");
        titlesLabParent = Part<UIGrid>(root, "titlesLabParent");
        TextInfoGrid = Part<UIGrid>(root, "TextInfoGrid");
        // The true argument includes inactive children, so title slots that are switched off in
        // the template are collected too.
        if (titlesParent) titles = titlesParent->gameObject()->GetComponentsInChildren<UISprite>(true);
        if (titlesLabParent) title_labs = titlesLabParent->gameObject()->GetComponentsInChildren<UILabel>(true);
        mForceIcon = Part<UISprite>(root, "force");
        mVipIcon = Part<UISprite>(root, "vip");
        mVipLevel = Part<UISprite>(root, "viplevel");
        emoticon = Part<UISprite>(root, "emoticon");
        if (auto y = DirectChild(root, "yap")) yap = y->GetComponent<UISprite>();
        if (auto f = DirectChild(root, "combofail")) {
            ComboFail = f->GetComponent<UISprite>();
            ComboFailLable = Part<UILabel>(*f->transform(), "failwords");
        }
        if (auto c = DirectChild(root, "combofinish")) comboFinish = c->GetComponent<UILabel>();
        SpriteSpeakObj = DirectChild(root, "SpeakBack");
        mSkillSpeak = DirectChild(root, "SkillBack");
        mSkillLableSpeak = Part<UILabel>(root, "skillSpeak");
        BuffIcon = Part<UISprite>(root, "BuffIcon");
        BuffLab = Part<UILabel>(root, "BuffLab");
    } else if (kind == "cloneBodyName" || kind == "cloneBodyDeliveryName" || kind == "cloneBodyGraveName" ||
               kind == "cloneNpcName") {
        // The plate object itself serves as the name line here, so hiding the name moves the whole
        // plate away.
        mSubHeadNamInfoObj = self;
        mLabelName = Part<UILabel>(root, "name");
        mLabelPrestige = Part<UILabel>(root, "prestige");
        if (kind == "cloneBodyGraveName") mLabelWuxun = Part<UILabel>(root, "wuxun");
        if (kind == "cloneNpcName") npcTitle_labs = Part<UILabel>(root, "npcTitle_labs");
    } else if (kind == "generalSpeak") {
        mSubHeadNamInfoObj = self;
        mLabelName = Part<UILabel>(root, "name");
        SpriteSpeakObj = DirectChild(root, "SpeakBack");
        mSpriteSpeak = Part<UISprite>(root, "SpeakBack");
        mLableSpeak = Part<UILabel>(root, "speakwords");
        mSkillSpeak = DirectChild(root, "SkillBack");
        mSkillLableSpeak = Part<UILabel>(root, "skillSpeak");
    } else if (kind == "cloneMonster" || kind == "collectedMonster") {
        // Only cloneMonster has a separate name object; for collectedMonster, parking the name
        // parks the whole plate.
        mSubHeadNamInfoObj = kind == "cloneMonster" ? DirectChild(root, "nameinfoobject") : self;
        mLabelName = Part<UILabel>(root, "name");
        if (auto t = root.FindDeep("anger")) monsterAnger = engine::Ref<engine::GameObject>(t->gameObject());
        monsterAngerValue = Part<UILabel>(root, "value");
        BuffIcon = Part<UISprite>(root, "BuffIcon");
        BuffLab = Part<UILabel>(root, "BuffLab");
        // Binding alone leaves the name of these kinds where it is; in Awake, InitPosition still
        // parks it right afterwards.
        hideName = false;
    } else {
        // An unknown kind binds nothing beyond mCacheTransform, and its name line is not touched.
        return;
    }
    // A player plate's name line, whoever borrows the plate next, lays out in the room it has
    // from here.
    if (kind == "cloneBody")
        if (UILabel* name = mLabelName.get()) name->ReserveGlyphs(kNameGlyphRoom);
    if (hideName) ShowNameInfo(false);
}

void HeadTexInfo::InitPosition() {
    if (mSubHeadNamInfoObj) {
        // isMoveOutOrInActive counts an inactive object as hidden too. Activating first leaves
        // position as the one thing hiding the name, so moving it back is enough to show it.
        if (!mSubHeadNamInfoObj->activeSelf()) mSubHeadNamInfoObj->SetActive(true);
        Park(mSubHeadNamInfoObj, false, mLabelName);
    }
    if (emoticon) {
        engine::Ref<engine::GameObject> e(emoticon->gameObject());
        if (!e->activeSelf()) e->SetActive(true);
        UtilityTools::MoveOutOrBack(e, false);
    }
}

void HeadTexInfo::UpdateAnchors() {
    Anchor(mForceIcon);
    Anchor(mVipIcon);
    Anchor(mVipLevel);
    Anchor(mLabelWuxun);
    Anchor(mTitleIconsSpr);
    Anchor(mTitleIcons);
}

// Sets the label's whole local position: x returns to 0, and y becomes 24 with a school row or 0
// without. The flag is recorded even if the plate has no school label.
void HeadTexInfo::SetSchoolPosition(bool flag) {
    if (mLabelSchool)
        mLabelSchool->transform()->SetLocalPosition({0, float(flag ? SchoolY : NoSchoolY), 0});
    HasSchool = flag;
}

// Without a force the school label goes to the origin, so a height of 24 from SetSchoolPosition
// lasts only if that call comes after this one.
void HeadTexInfo::SetForcePosition(bool flag) {
    if (flag) {
        if (mForceIcon) mForceIcon->transform()->SetLocalPosition({float(ForceX), 0, 0});
        HasForce = true;
    } else {
        if (mLabelSchool) mLabelSchool->transform()->SetLocalPosition({float(noForceX), 0, 0});
        HasForce = false;
    }
}

void HeadTexInfo::SetBuffEffect(bool isself, const std::vector<int32_t>* list) {
    // The parsed list is kept per plate and read from the table only while it is empty.
    if (_buffconfig.empty()) {
        const auto* table = LoadConfigManager::CommonConstantExtContainer;
        const T_base_common_constant_ext* row = table ? table->Dic.Get(kBuffConfigRow) : nullptr;
        if (!row) {
            // Without the row no buff shows a marker (and the lookup is tried again next time).
            engine::LogError("head plate: no buff marker list (common constant row 97)");
        } else {
            size_t start = 0;
            const std::string& v = row->VALUE;
            // For "12,7" the first pass takes "12" and moves start to 3; the second finds no
            // comma, takes "7" and moves start to 5, past the size of 4. Since start may equal the
            // size, an empty value still yields one entry, which stops further table reads.
            while (start <= v.size()) {
                const size_t end = std::min(v.find(',', start), v.size());
                _buffconfig.push_back(ExtensionMethods::ToInt(std::string_view(v).substr(start, end - start)));
                start = end + 1;
            }
        }
    }
    std::vector<int32_t> candidates;
    if (isself) {
        // An unset hook or a null list leaves no candidates, so the marker ends up hidden.
        if (MainScreenBuffIds) candidates = MainScreenBuffIds();
    } else if (list) {
        candidates = *list;
    }
    bool found = false;
    for (int32_t id : candidates) {
        // There is no break after a match, so a later one overwrites the icon and label: with 5
        // and 9 configured, candidates 5, 9, 4 leave the marker of 9.
        if (std::find(_buffconfig.begin(), _buffconfig.end(), id) == _buffconfig.end()) continue;
        const std::string key = std::to_string(id);
        if (BuffIcon) {
            const std::string sp = common::GameTexts::Language("headbuff_sp", key);
            BuffIcon->SetSpriteName(sp);
            // An empty sprite name switches off only the icon; the label is still shown.
            BuffIcon->SetEnabled(!sp.empty());
        }
        if (BuffLab) {
            BuffLab->SetText(common::GameTexts::Language("headbuff", key));
            UIUtility::ChangeFontStyle(*BuffLab, common::GameTexts::Language("headbuffcol", key));
        }
        found = true;
    }
    if (BuffIcon) {
        BuffIcon->gameObject()->SetActive(found);
        if (found) BuffIcon->MakePixelPerfect();
    }
    if (BuffLab) BuffLab->gameObject()->SetActive(found);
}

void HeadTexInfo::ShowNameInfo(bool flag) {
    if (!mSubHeadNamInfoObj) return;
    // Equal values mean a change is due: hidden and asked to show, or visible and asked to hide.
    // Otherwise isShow is left as it was.
    const bool hidden = UtilityTools::isMoveOutOrInActive(mSubHeadNamInfoObj);
    if (hidden != flag) return;  // already as asked
    Park(mSubHeadNamInfoObj, flag, mLabelName);
    isShow = flag;
}

// Moves the name without checking where it is now and without updating isShow, unlike
// ShowNameInfo.
void HeadTexInfo::ShowHideName(bool isshow) { Park(mSubHeadNamInfoObj, isshow, mLabelName); }

// The Has flags guard both directions, so leaving name-only mode does not reveal a part the plate
// does not use.
void HeadTexInfo::HeadInfoShowModeChange(bool onlyName) {
    OnlyNameMode = onlyName;
    const bool show = !onlyName;
    if (HasForce && mForceIcon) mForceIcon->SetEnabled(show);
    if (HasVipIcon && mVipIcon) mVipIcon->SetEnabled(show);
    if (HasVipLevel && mVipLevel) mVipLevel->SetEnabled(show);
    if (HasSchool && mLabelSchool) SetTextInfoSelf(engine::Ref<engine::GameObject>(mLabelSchool->gameObject()), show);
    if (haswuxun && mLabelWuxun) SetTextInfoSelf(engine::Ref<engine::GameObject>(mLabelWuxun->gameObject()), show);
    if (HasEmoticon && emoticon) UtilityTools::MoveOutOrBack(engine::Ref<engine::GameObject>(emoticon->gameObject()), show);
    // The title row's own parts, as the template gives them; the title grids keep their state.
    if (HasTitle) {
        if (mTitleIcons) mTitleIcons->gameObject()->SetActive(show);
        if (mTitleIconsSpr) mTitleIconsSpr->gameObject()->SetActive(show);
    }
}

void HeadTexInfo::SetTextInfoSelf(engine::Ref<engine::GameObject> go, bool show) {
    if (go) go->SetActive(show);
    // Runs after the activation change so that the layout is worked out from the row's new state.
    if (TextInfoGrid) TextInfoGrid->Reposition();
}
