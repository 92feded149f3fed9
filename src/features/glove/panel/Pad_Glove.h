#pragma once
// The gauntlet panel: the activation page (all gauntlets) or, for the selected gauntlet, four
// tabs (upgrade, forging, talents, runes) with their pages, never both at once. It keeps no
// gauntlet state of its own: every page reads the gauntlet data; the panel routes the gauntlet
// messages to the page that must react and keeps the tabs' red dots.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "ui/PadBase.h"

class Glove_Active;
class Glove_Forge;
class Glove_Upgrade;
class UILabel;
class UISprite;
class UITexture;
namespace engine {
class GameObject;
}

class Pad_Glove : public PadBase {
public:
    // The left tabs' toggle group.
    static constexpr int kTabGroup = 30;

    // One attribute row of the upgrade page, on a copy of tempPro.
    class TempPro {
    public:
        explicit TempPro(engine::Ref<engine::GameObject> go);
        // Icon, name and value of the attribute; the plus label shows value + plus, hidden when
        // plus is below 1.
        void SetInfo(int32_t proid, int32_t value, int32_t plus);

        engine::Ref<engine::GameObject> Go;
        engine::Ref<UISprite> Icon;
        engine::Ref<UILabel> Name;
        engine::Ref<UILabel> Value;
        engine::Ref<UILabel> Plus;
    };

    void ProcessEvent(CorvEventFrame::MsgBase& msg) override;
    void InitLanguage() override;
    void Awake() override;
    void OnEnable() override;
    std::string GetCallBackUrl() override;
    void RefreshCurPadGoldAndItem() override;

    void SetActive(bool show);
    void UpdateData();
    void UpdateRed();
    void CheckActive();
    void OnChangeLeftToggles();
    void ReturnToActive();

    // Set by the template.
    engine::Ref<UITexture> Tex;
    engine::Ref<engine::GameObject> Bg;
    engine::Ref<::Glove_Active> Glove_Active;
    engine::Ref<::Glove_Upgrade> Glove_Upgrade;
    engine::Ref<::Glove_Forge> Glove_Forge;
    // The talent and rune page objects. The panel reaches their behaviours by registered method
    // name: both get "UpdateData" (their refresh); the rune page also "UpdateRed", "SetTog"
    // (int32_t tab), "ShowEquipPanel" (int32_t backpack id), "UnEquipRune" and
    // "RuneComposeFinish" (it finishes the synthesis only while its synthesis panel is shown).
    engine::Ref<engine::GameObject> Glove_Talent;
    engine::Ref<engine::GameObject> Glove_Rune;
    // Id of the selected gauntlet (1 to 3); 0 until one is worn or chosen.
    int32_t CurSelectGlove = 0;
    engine::Ref<engine::GameObject> tempPro;
    std::vector<engine::Ref<UILabel>> TogLab;
};
