#pragma once
// A marquee: announcements scroll from the right edge of a clipping panel to the left, one
// behind the other with a gap, over a background strip shown while anything scrolls. Texts
// that find no free entry wait.
// The game feeds it from nothing but its own waiting list and the developer's test keys: the
// announcements scroll on the roll tip's own line (UIToolRollTip), which holds this marquee on
// the same band; feeding both would scroll every notice twice over each other.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "hotfix/Hook.h"

class RichText;
class UIPanel;
class UISprite;
namespace engine {
class GameObject;
}

class RollText : public engine::Behaviour {
public:
    struct Entry {
        float time = 0;
        uint64_t order = 0;  // start count: texts started at one time sort by it, newest last
        float stay = 0;
        float offset = 0;
        float stepDistance = 0;
        float distance = 0;
        float durtion = 0;
        engine::Ref<RichText> label;
        engine::Ref<engine::GameObject> origin;
        float movementStart() const { return time + stay; }
        void Release();
    };
    struct cacheText {
        std::string text;
        int times = 1;
    };

    float gapWidth = 500;
    float speed = 3;
    engine::Ref<engine::GameObject> template_;  // "template" in data
    engine::Ref<UIPanel> panel;
    engine::Ref<UISprite> bg;
    std::vector<Entry> textList;
    std::vector<cacheText> cacheList;
    Entry* lastEntry = nullptr;

    void Add(const std::string& str, int times);
    int GetCacheCount() const {
        CORV_HOTFIX_HOOK(int, "__RollText__GetCacheCount_Int32__Delegate", this);
        return int(cacheList.size());
    }
    void InitList();
    Entry* GetFreeEntry();
    void AddCache(const std::string& str, int times);
    void Update() override;
    // Orders entries by their start time: free ones (time 0) first, the newest shown last.
    static int Comparison(const Entry& a, const Entry& b);

private:
    float PanelWidth() const;
    uint64_t starts_ = 0;
    void SortList();
};
