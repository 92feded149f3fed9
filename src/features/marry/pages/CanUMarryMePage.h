#pragma once
// The proposal answer: who proposes, the betrothal gift, and accept or refuse before the
// deadline; at the deadline the page refuses by itself.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "hotfix/Hook.h"
#include "items/BagItemPtr.h"
#include "ui/PageBase.h"

namespace Com::Message {
class BasePlayerMsg;
class PlayerMarryMsg;
}
class GuiBagItem;
class Pad_GetMarryPanel;
class UIButton;
class UIGrid;
class UILabel;
namespace engine {
class GameObject;
}

class CanUMarryMePage : public PageBase {
public:
    static constexpr int kItemSlots = 3;
    static constexpr int kRefuseDelayMs = 2000;
    static constexpr int32_t kAccept = 1, kRefuse = 2;

    void InitUiEvents() override;
    void InitLanguage() override;
    void InitGameObject() override;
    void ShowPage(bool isShow) override;
    using PageBase::ShowPage;
    void InitPage() override;
    void Update() override;

    void SetInfo(const Com::Message::PlayerMarryMsg* msg, const Com::Message::BasePlayerMsg* otherPlayerInfo);
    void SetMiddleContent(const std::string& otherName);
    void SetTm(int32_t endTm);
    void SetItem(const std::vector<BagItemPtr>& items);
    void OnClickIdo();
    void OnClickRefuse();
    void OnClickClose() { CORV_HOTFIX_HOOK(void, "__CanUMarryMePage__OnClickClose_Void__Delegate", this); }

    engine::Ref<Pad_GetMarryPanel> Father;
    engine::Ref<UILabel> ContentLab, MiddleTitleLab;
    engine::Ref<engine::GameObject> TemplateItem;
    engine::Ref<UIGrid> Grid;
    engine::Ref<UILabel> TimerLab;
    engine::Ref<UIButton> IdoButton;
    engine::Ref<UILabel> IdoLab;
    engine::Ref<UIButton> RefuseBtn;
    engine::Ref<UILabel> RefuseLab;
    std::vector<engine::Ref<GuiBagItem>> _showItems;
    int32_t _endTm = 0, _starTm = 0;
    bool first = true;
    std::string tempStr;
    float cacheTime = 0;

private:
    // An answer went out during this show: hiding then sends no late refusal.
    bool _answered = false;
};
