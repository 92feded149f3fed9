#pragma once
// The arena ranking list over the ladder arena page: the ladder as the server sends it, 20 rows a
// page, in recycled rows of a wrap list; the own rank in digit symbols and the own model beside
// it. A drag that ends at the list's end near the last loaded row asks for the next page (25 at
// most).
#include <cstdint>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "features/pvp/PlayerArena.h"
#include "ui/PageBase.h"

class GuiModelBag;
class Pad_Pvp;
class PvoRankLog;
class RichText;
class UIButton;
class UILabel;
class UIPanel;
class UIScrollView;
class UIWrapContent;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class PvpRank : public PageBase {
public:
    // The last ladder page the list asks for, and the rows past which a drag asks for none.
    static constexpr int kLastPage = 25, kRowLimit = 491;

    engine::Ref<Pad_Pvp> Father;
    engine::Ref<UILabel> TitleLab;
    engine::Ref<GuiModelBag> PlayerMode;
    engine::Ref<UILabel> MyRankLab, MyRankValueLab;
    std::vector<engine::Ref<UILabel>> FixedLabs;
    engine::Ref<RichText> RankRichText;
    engine::Ref<UIButton> CloseBtn, GreyBtn;
    engine::Ref<engine::Transform> Parent;
    bool _first = true;
    engine::Ref<UIScrollView> ScrollView;
    engine::Ref<UIWrapContent> WrapContent;
    engine::Ref<UILabel> LoadDataLab;
    std::vector<engine::Ref<PvoRankLog>> _rankinfos;
    engine::Ref<UIPanel> RightPanel;
    engine::Ref<UIPanel> _panel;
    int _page = 0;
    engine::Ref<UIPanel> CachePanel;
    engine::Ref<UIPanel> Model;
    engine::Vector2 _initPanelClipOffset;
    engine::Vector3 _initPanelLocalPos;
    int lastSetRenderQueue = 0;

    void Awake() override;
    void InitUiEvents() override;
    // The page's resource loading: the base's, under the page's own slot.
    void LoadResource(std::function<void()> act) override;
    void InitLanguage() override;
    void InitGameObject() override;
    void ShowPage(bool isShow) override;

    void RefreshRank();
    void SetList(const std::vector<PlayerArena>& rankInfos);
    void SetSelfIndex(int index);
    void SetModel();
    void SetUpRenderQueue();
    static int GetLastQueue(const engine::Ref<UIPanel>& modelParent);
    void GetPvpInfo();
    bool IsCanMove(int realIndex) const;
    void SetLoadLab(bool load);
    void OnClickClosePanel();
    void ResetWrap();
    void ResetScroll();

    // The own rank as the rank font's digit symbols: 57 is "(w5)(w7)".
    static std::string DigitSymbols(int index);

private:
    bool _inited = false;
};
