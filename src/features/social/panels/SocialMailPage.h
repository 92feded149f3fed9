#pragma once
// The mail tab of the social panel: the inbox newest first on the left (a pool of 100 rows), the
// selected mail on the right (text, sender, date, attachment cells) and the receive and delete buttons.
// It answers the social panel's mail messages (UpdateMail, ShowMailInfo, SetCurSelectMail) while shown.
#include <cstdint>
#include <string>
#include <vector>

#include "common/CorvEventFrame/UIBase.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Routine.h"
#include "engine/object/Ref.h"

class MailItem;
class UIButton;
class UIGrid;
class UILabel;
class UIScrollView;
class UISprite;
namespace engine {
class GameObject;
}

class SocialMailPage : public engine::Behaviour, public CorvEventFrame::UIBase {
public:
    static constexpr uint16_t kUpdateMail = 39304, kShowMailInfo = 39305, kSetCurSelectMail = 39306;
    static constexpr int kPoolSize = 100;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override;

    void InitMail();
    void SelectFirstMail();
    void ShowMailInfo(MailItem* mi);
    void SelectMail(MailItem* mi);
    void UpdateMailRed();
    void OnClickGetReward();
    void OnClickDeleteMail();
    void OnClickBatchGetReward();
    void OnClickBatchDeleteMail();
    void GetAwardDone();

    MailItem* CurSelectMail() const;
    void SetCurSelectMail(MailItem* mi);
    // Year, month and day of a local date with the language's unit texts, no leading zeros.
    static std::string DateText(int year, int month, int day);

    // Left: the list.
    engine::Ref<UIGrid> MailGrid;
    engine::Ref<engine::GameObject> MailItemTemp;
    engine::Ref<UIScrollView> MailScroll;
    engine::Ref<engine::GameObject> MailListRoot;
    engine::Ref<engine::GameObject> NoMailHint;
    engine::Ref<engine::GameObject> MailRed;
    engine::Ref<engine::GameObject> SelectMarker;
    // Right: the selected mail.
    engine::Ref<engine::GameObject> MailInfo;
    engine::Ref<UILabel> MailText;
    engine::Ref<UIScrollView> TextScroll;
    engine::Ref<UILabel> MailSender;
    engine::Ref<UILabel> MailDate;
    engine::Ref<UIGrid> AwardGrid;
    engine::Ref<engine::GameObject> AwardTemp;
    engine::Ref<UIButton> GetRewardBtn;
    engine::Ref<UILabel> GetRewardLab;
    engine::Ref<UIButton> DeleteBtn;
    engine::Ref<UIButton> BatchGetBtn;
    engine::Ref<UIButton> BatchDeleteBtn;

    std::vector<engine::Ref<MailItem>> MailList;

private:
    static engine::Routine ResetScrollAfter(int frames, engine::Ref<UIScrollView> scroll);
    void PlaySound(const char* name);
    engine::Ref<MailItem> curSelect_;
    bool listened_ = false;
};
