#pragma once
// One guild task row of the task page's grids: name, progress, rewards, stars and one action
// button by the task's state; rows of the finished tab also carry the share elements (each use
// checks they are there).
#include <memory>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "hotfix/Hook.h"

class Pad_Clan;
class UIButton;
class UILabel;
class UISprite;
class UITexture;
namespace Com::Message {
class GuildTaskMsg;
}
namespace engine {
class GameObject;
}

class template_guild_task : public engine::Behaviour {
public:
    using TaskPtr = std::shared_ptr<Com::Message::GuildTaskMsg>;

    engine::Ref<UILabel> tasktitle, taskname, tasktrack, awardtitle, awardExp, awardMoney, awardJiJing, awardgold;
    engine::Ref<UIButton> btn_do;
    engine::Ref<UILabel> btn_do_text;
    engine::Ref<engine::GameObject> bagItem;
    std::vector<engine::Ref<UISprite>> stars;
    // Finished-tab rows only.
    engine::Ref<UITexture> ShareTexture;
    engine::Ref<UILabel> ShareNumLab, needLab;
    engine::Ref<engine::GameObject> shareBtn;
    engine::Ref<UILabel> shareBtnLab;

    TaskPtr data;
    engine::Ref<Pad_Clan> ClanPanle;

    void Start() override;
    void OnDestroy() override;

    void SetData(TaskPtr task, engine::Ref<Pad_Clan> panel);
    const TaskPtr& getData() const {
        CORV_HOTFIX_HOOK(const TaskPtr&, "__template_guild_task__getData_GuildTaskMsg__Delegate", this);
        return data;
    }
    // The finished row after its share reply or a new taker count.
    void UpDataShareState(TaskPtr task);
    // Accepting this task passes over an unaccepted one of more stars.
    bool isNeedTips() const;
    void OnClickDo();
    void OnClickShareTask();
    // The row's own tap: its task becomes the page's current task.
    void OnClickRow();

private:
    void Draw();
    void ShowShared();
    void Accept(int32_t type);
    bool textureLoaded_ = false;
};
