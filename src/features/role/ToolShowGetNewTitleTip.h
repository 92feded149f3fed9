#pragma once
// The new-title tip of the tip layer: announces a title; a tap on it opens the bag's title page.
// Its close actions run once when it is next hidden.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "ui/tips/FeatureTipCalls.h"

class UIEventListener;
class UILabel;
class UISprite;
struct T_base_title;

class ToolShowGetNewTitleTip : public engine::Behaviour, public NewTitleTipCalls {
public:
    std::vector<std::function<void()>> ActionOnClose;
    const T_base_title* _title = nullptr;
    engine::Ref<UILabel> titleLabel;
    engine::Ref<engine::GameObject> tilteObj;
    engine::Ref<UISprite> titleIcon;
    engine::Ref<UIEventListener> Bg;
    engine::Ref<UILabel> title;
    engine::Ref<UILabel> leftBtnLab;
    engine::Ref<UILabel> rightBtnLab;
    engine::Ref<UILabel> tipsLab;

    // title is a T_base_title row (the tips layer passes it on untyped).
    void Show(bool isShow, const void* title, std::function<void()> DoneAct) override;
    void Show(bool isShow, const T_base_title* title, std::function<void()> DoneAct);
    void OnClickSure(engine::Ref<engine::GameObject> go);
    void OnClickSure();
    void close();
    void AddActionOnClose(std::function<void()> act);
    void RemoveActionOnClose(size_t index);

    void OnEnable() override;
    void OnDisable() override;

private:
    bool initDone_ = false;
    bool hiding_ = false;
};
