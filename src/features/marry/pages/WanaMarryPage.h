#pragma once
// The invitation to marry: a text, a button that walks the player to the marriage NPC and a
// button that opens the marriage guide.
#include "engine/object/Ref.h"
#include "ui/PageBase.h"

class Pad_GetMarryPanel;
class UIButton;
class UILabel;

class WanaMarryPage : public PageBase {
public:
    // The walk to the marriage NPC, followed as a text link.
    static constexpr const char* kMoveToNpc = "MoveToNpc_200502";

    void InitUiEvents() override;
    void InitLanguage() override;
    void ShowPage(bool isShow) override;
    using PageBase::ShowPage;
    void InitPage() override;

    void OnClickWanaMarry();
    void OnClickOpenHelp();
    void OnClickClose();

    engine::Ref<Pad_GetMarryPanel> Father;
    engine::Ref<UILabel> TitleLab;
    engine::Ref<UIButton> CloseBtn;
    engine::Ref<UILabel> ContentLab;
    engine::Ref<UIButton> WanaBtn;
    engine::Ref<UILabel> WanaBtnLab;
    engine::Ref<UIButton> HelpBtn;
    engine::Ref<UILabel> HelpLab;
    bool first = true;
};
