#pragma once
// A working list whose room is kept between runs of a pass that may start itself again from
// inside (a callback polling once more): the outermost run works in the kept list, an inner
// run in one of its own; the list is emptied when the run ends, an exception included. Main
// thread only.
#include <vector>

namespace engine {

template <class T>
class KeptList {
public:
    class Use {
    public:
        explicit Use(KeptList& k) : k_(k), outer_(!k.busy_) { k.busy_ = true; }
        ~Use() {
            list().clear();
            if (outer_) k_.busy_ = false;
        }
        Use(const Use&) = delete;
        Use& operator=(const Use&) = delete;
        std::vector<T>& list() { return outer_ ? k_.kept_ : own_; }

    private:
        KeptList& k_;
        bool outer_;
        std::vector<T> own_;
    };

private:
    std::vector<T> kept_;
    bool busy_ = false;
};

}  // namespace engine
