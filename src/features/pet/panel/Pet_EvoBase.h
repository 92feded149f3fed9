#pragma once
// What the two evolution pages share: the frame around their preview widgets (the window that
// holds the page, the title, the red hint, the close button), the widgets' set-up and the close
// that every widget runs once it has sent its request. Each page class puts its own patch slots in
// front of these.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/object/Ref.h"
#include "ui/PageBase.h"

class EvoSimple;
class FeedOrEvoPetInfo;
class PadBase;
class Pet_Feed;
class UIButton;
class UILabel;
namespace engine {
class GameObject;
}

class Pet_EvoBase : public PageBase {
public:
    void InitGameObject() override;
    void InitLanguage() override;
    void InitUiEvents() override;

    // Opens the page for the pet (none keeps what the widgets showed).
    virtual void OpenEvoInfo(const FeedOrEvoPetInfo* info);
    virtual void RefreshGoldAndItem();
    virtual void OnClickClose();

    engine::Ref<engine::GameObject> FatherPanel;
    engine::Ref<PadBase> FatherPad;
    engine::Ref<Pet_Feed> FeedPanel;
    engine::Ref<engine::GameObject> TempBagitem;
    engine::Ref<UILabel> Title;
    engine::Ref<UIButton> CloseBtn;
    engine::Ref<UILabel> Tips;
    bool _first = true;

protected:
    // The page's preview widgets in path order (absent ones included).
    virtual std::vector<engine::Ref<EvoSimple>> Widgets() const = 0;
    // Shows the pet's paths in the widgets.
    virtual void ShowPaths(const FeedOrEvoPetInfo* info) = 0;
    // The "Pet" text of the red hint.
    virtual std::string_view TipKey() const = 0;
};
