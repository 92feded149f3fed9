#pragma once
// The chapter panel (template "Pad_Chapter"): one chapter of the main storyline at a time, its
// pictures, text, model, reward cells, progress and the claim of its reward; left and right
// page between chapters.
#include <cstdint>
#include <functional>

#include <optional>

#include "engine/object/Ref.h"
#include "features/task/PlayerTaskData.h"
#include "ui/PadBase.h"

class GuiModelBag;
class UIButton;
class UIGrid;
class UILabel;
class UIProgressBar;
class UITexture;
struct T_base_chapter_reward;

class Pad_Chapter : public PadBase {
public:
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override;
    void OnDisable() override;
    void InitLanguage() override;
    void OnEnable() override;
    void Update() override;

    void getChapter();
    void UpdateChapter(const T_base_chapter_reward* row);
    void CheckBtn();
    void OnClickLeft();
    void OnClickRight();
    void OnClickClose();
    void OnClickGet();

    engine::Ref<UITexture> bossbg, title_index, title_num, title_name;
    engine::Ref<UIGrid> itemParent;
    engine::Ref<UILabel> desc;
    engine::Ref<UIProgressBar> processbar;
    engine::Ref<UILabel> processbar_text;
    engine::Ref<engine::GameObject> tempBagItem;
    engine::Ref<UILabel> awardInfo, downtext;
    engine::Ref<UITexture> btn_get_bg;
    engine::Ref<UIButton> btn_get;
    engine::Ref<UITexture> got_bg;
    engine::Ref<GuiModelBag> ModelParent;

    // A copy: the task data rebuilds its lists.
    std::optional<PlayerTaskData> currentMainTask;
    int32_t MainTaskID = 0;
    const T_base_chapter_reward* loadedConfig = nullptr;
    bool isShowProcessbarEffect = false;
    float processbarValue = 0, processbarTargetValue = 0;
    float speed = 0.2f;
    std::function<void()> EffectDoneAc;

    static constexpr int kShowPadChapter = 39084;
    static constexpr int kAnimatorActionBorn = 10000, kAnimatorActionNone = -1;

private:
    void ReleaseTitles();
    void SetBar(float value);
};
