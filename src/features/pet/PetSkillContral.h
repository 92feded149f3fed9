#pragma once
// One entry of the pet skill page's skill list: the skill's icon, name, level, type and
// effects, what learning needs, and one button that learns the skill or opens its upgrade.
// Its icon may be dragged onto a slot when the skill is a learned slot skill.
#include <memory>
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class GameObject;
}
class BaseItemInfo;
class GuiBagItem;
class PageBase;
class PetSkillDescInfo;
class TweenScale;
class UIButton;
class UILabel;
class UIPlayTween;
class UISprite;

class PetSkillContral : public engine::Behaviour {
public:
    void Init();
    void SetSkillInfo(std::shared_ptr<PetSkillDescInfo> info, int index, bool reset);
    void SetSkillIcon(const std::string& iconName, bool isActive);
    void SetSkillName(const std::string& text);
    void SetSkillLevel(const std::string& levelText);
    void SetSkillType(const std::string& text, int type);
    // Learning (needActive) or upgrading is possible now; errTip names the last failing check
    // of the order item, level, career, transfer, gold (empty when all pass).
    static bool CanUpSkill(const PetSkillDescInfo& info, bool needActive, std::string& errTip);
    void SetSkillIsActive(bool isActive, bool canActive, const std::string& originTip, const BaseItemInfo* needItem);
    static void SetLab(engine::Ref<UILabel> label, const std::string& text);
    void SetIconGrey(bool grey);
    void SetNeedItem(const BaseItemInfo* needItem);
    void OnClickBtn();
    // A learned skill of type 2 (the slot skills) may be dragged.
    bool CanDrag() const;

    // The page (a PetSkill); it answers through PetSkillHolder.
    engine::Ref<PageBase> Father;
    engine::Ref<UISprite> SkillIcon;
    engine::Ref<UISprite> SkillIconBg;
    engine::Ref<UILabel> SkillName;
    engine::Ref<UILabel> SkillLevelLab;
    engine::Ref<UILabel> SkillTypeLab;
    engine::Ref<UILabel> SkillDesc;
    engine::Ref<engine::GameObject> UnActiveSp;
    engine::Ref<UILabel> NextSkillDesc;
    engine::Ref<UILabel> SkillGetTip;
    engine::Ref<engine::GameObject> NotAcitveObj;
    engine::Ref<UILabel> AcitiveLab;
    engine::Ref<GuiBagItem> NeedItem;
    engine::Ref<UILabel> NeedItemLab;
    engine::Ref<UIButton> SkillBtn;
    engine::Ref<UILabel> SkillBtnLab;
    engine::Ref<TweenScale> ChildScale;
    engine::Ref<UIPlayTween> Tween;
    bool CanUp = false;
    std::string ErrTip;
    std::shared_ptr<PetSkillDescInfo> CurInfo;

private:
    void Fold(bool open);

public:
    // Opens a list entry's detail part at full height (its scale tween played forward) or folds it
    // away; the mount skill rows fold the same way.
    static void FoldDetail(const engine::Ref<TweenScale>& childScale, bool open);
    bool _first = true;
};
