#pragma once
// The information tab of the marriage panel: the couple's models and names, the chair, days,
// lock level, closeness and the titles' progress; travel, show love and chat for a married player.
#include <cstdint>

#include "config/ConfigStringDataBase.h"
#include "config/tables/T_base_title_requirement.h"
#include "engine/object/Ref.h"
#include "ui/PageBase.h"

namespace Com::Message { class PlayerMarryMsg; }
class GuiModelBag;
class Pad_Marry;
class UIButton;
class UILabel;
class UISprite;

class MarryInfoPage : public PageBase {
public:
    using Condition = ConfigStringDataBase;
    using ConditionMap = T_base_title_requirementContainer::ConditionMap;

    // The squared ground distance to the mate below which love can be shown.
    static constexpr float kShowLoveSqrDistance = 7.0f;
    // Seconds after MarryData::CanTransTm before another travel is asked.
    static constexpr int32_t kTransGapSeconds = 30;
    static constexpr int kOwnScale = 230, kSmallScale = 200, kChairScale = 100;

    void InitUiEvents() override;
    void InitLanguage() override;
    void InitGameObject() override;
    void InitPage() override;
    using PageBase::ShowPage;

    void SetInfo(bool isMarryModel);
    void SetModelAndName(const Com::Message::PlayerMarryMsg* MyInfo);
    void SetRoleShader(bool show);
    void SetChairModel(int32_t type);
    void SetShowTitle(bool isMarry);
    void SetDay(int32_t tm);
    void SetBottomLab(bool isMarry);
    void SetBtn(bool isMarry);

    int32_t GetOwnTitleCnt(const ConditionMap* conditions, int32_t lockUpSte, int32_t closeValue, int32_t chairType);
    int32_t GetNextTitleId(const ConditionMap* conditions, int32_t lockUpSte, int32_t closeValue, int32_t chairType);
    bool CheckCondition(const Condition& condition, int32_t lockUpSte, int32_t closeValue, int32_t chairType);

    void OnClickOpenAchive();
    void OnClickTransform();
    void OnClickWanaMarry();
    void OnClickOpenHelp();
    // The ways into the matchmaker panel's shop and wedding booking pages.
    void OnClickMarryShop();
    void OnClickAppointWedding();
    void OnClickShowLove();
    void OnClickChat();

    engine::Ref<Pad_Marry> Father;
    bool MarryModel = false;
    engine::Ref<GuiModelBag> FemaleModel, FemaleModel2;
    engine::Ref<GuiModelBag> MaleModel, MaleModel2;
    engine::Ref<engine::GameObject> FemaleSp, MaleSp;
    engine::Ref<UISprite> AchiceTexture;
    engine::Ref<UILabel> AchiveProcessLab;
    engine::Ref<GuiModelBag> ChairModel;
    engine::Ref<UIButton> OpenAchiveBtn;
    engine::Ref<UILabel> FemaleName, MaleName;
    engine::Ref<UILabel> Day;
    engine::Ref<UILabel> ClearLab;
    engine::Ref<UILabel> LockLevelLab;
    engine::Ref<UIButton> TransformBtn;
    engine::Ref<UILabel> TransformBtnLab;
    engine::Ref<UIButton> ShowLoveBtn;
    engine::Ref<UILabel> ShowLoveBtnLab;
    engine::Ref<UIButton> ChatBtn;
    engine::Ref<UILabel> ChatBtnLab;
    engine::Ref<UILabel> HelpTip;
    engine::Ref<UIButton> WanaBtn;
    engine::Ref<UILabel> WanaBtnLab;
    engine::Ref<UIButton> HelpBtn;
    engine::Ref<UILabel> HelpLab;
    engine::Ref<UIButton> ShopBtn;
    engine::Ref<UIButton> AppointBtn;
    int32_t _chairModelId = 0;
    bool first = true;

private:
    void SpawnOwn(const engine::Ref<GuiModelBag>& big, const engine::Ref<GuiModelBag>& small);
    // Once the mate's map is present: the transfer to the mate, the panel closed.
    void TransferToMate();
    void ClosePanel();
};
