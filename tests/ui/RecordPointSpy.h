#pragma once
// Keeps every inland record point the game reports, as "id key value", while it lives: it fills
// the reporter's patch slot and makes the SDK manager the reports go through. Clears the slot and
// destroys the manager when it goes.
#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "hotfix/ILHFieldDelegateName.h"
#include "hotfix/Slot.h"
#include "platform/PlatformSdkManager.h"

namespace testsupport {

class RecordPointSpy {
public:
    RecordPointSpy() {
        slot_ = hotfix::ILHFieldDelegateName::Find(
            "__PlatformSdkManager__InlandGameRecordPoint_String_String_String_Void__Delegate");
        if (slot_) {
            auto* keep = new Keep;
            keep->out = &reports;
            published_ = slot_->Publish(keep);
        }
        sdk_ = engine::GameObject::Create("Sdk");
        sdk_->AddComponent<PlatformSdkManager>();
    }
    ~RecordPointSpy() {
        if (slot_) slot_->Clear();
        engine::DestroyImmediate(engine::Ref<engine::Object>(sdk_));
    }
    RecordPointSpy(const RecordPointSpy&) = delete;
    RecordPointSpy& operator=(const RecordPointSpy&) = delete;

    // Whether the reporter's slot was found and filled.
    bool Ready() const { return slot_ && published_; }

    std::vector<std::string> reports;

private:
    struct Keep final : hotfix::TypedReplacement<void, std::string, std::string, std::string> {
        std::vector<std::string>* out = nullptr;
        void Invoke(void*, const std::string& id, const std::string& k, const std::string& v) const override {
            out->push_back(id + " " + k + " " + v);
        }
    };
    hotfix::Slot* slot_ = nullptr;
    bool published_ = false;
    engine::Ref<engine::GameObject> sdk_;
};

}  // namespace testsupport
