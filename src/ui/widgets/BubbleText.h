#pragma once
#include <cstdint>
// A stack of short-lived bubbles from a fixed pool: a new bubble shows at the bottom and pushes
// the visible ones up, stays 2 s, then rises and vanishes. A bubble shows a text or an item line.
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "hotfix/Hook.h"

class GuiBagItem;
class UILabel;
class UISprite;
namespace engine {
class GameObject;
}

class BubbleText : public engine::Behaviour {
public:
    struct Entry {
        float time = 0;          // real time when shown; 0 while free
        uint64_t order = 0;      // start count when shown: ties of time go by it, newest last
        float stay = 0;          // seconds standing still before rising
        float offset = 0;        // rise per frame after the stay
        float stepDistance = 0;  // one push-up step
        float distance = 0;      // push-up still to go
        float durtion = 0;       // seconds of rising left
        engine::Ref<UILabel> label;
        engine::Ref<engine::GameObject> origin;
        engine::Ref<GuiBagItem> bagitem;  // the item cell under bagtext
        engine::Ref<UILabel> bagtext;
        engine::Ref<UISprite> Bg;
        float movementStart() const { return time + stay; }
        void Release();
    };

    // Template fields.
    engine::Ref<engine::GameObject> template_;  // one bubble; "template" in data
    int Num = 0;       // pool size
    float height = 0;  // room a new bubble needs at the bottom; 0: the newest label's height
    int index = 0;     // counter of test()

    void Add(const std::string& str, float durtion, float moveDistance, int itemid, int num);
    void ClearToolTip();
    void test();
    void Update() override;

    // Steps.
    void InitList();
    Entry* GetFreeEntry();
    void MoveDistance();
    static bool Comparison(const Entry& a, const Entry& b) {
        CORV_HOTFIX_HOOK(bool, "__BubbleText__Comparison_Entry_Entry_Boolean__Delegate", nullptr, &a, &b);
        return a.time != b.time ? a.time < b.time : a.order < b.order;
    }

    const std::vector<Entry>& entries() const {
        CORV_HOTFIX_HOOK(const std::vector<Entry>&, "__BubbleText__entries_List__Delegate", this);
        return textList;
    }
    bool hasList() const {
        CORV_HOTFIX_HOOK(bool, "__BubbleText__hasList_Boolean__Delegate", this);
        return listMade_;
    }

private:
    static bool IsFree(const Entry& e);
    uint64_t starts_ = 0;
    void SortList();
    std::vector<Entry> textList;
    bool listMade_ = false;
};
