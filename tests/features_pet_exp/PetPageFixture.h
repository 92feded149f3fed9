#pragma once
// A page of the pet panel's template on its own: the template is made (its root stays inactive,
// so the panel itself never starts) and the page's node is moved under an active host, where
// it lives with the fields the template bound. Requests sent are kept whole in `sent`.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <google/protobuf/message.h>

#include "../features_pet/PetPartsFixture.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/template/Template.h"
#include "net/NetworkManager.h"

namespace petexptest {

class PetPageFixture : public pettest::PetPartsFixture {
protected:
    void SetUp() override {
        PetPartsFixture::SetUp();
        auto& h = NetSocket::NetworkManager::ClientHandle();
        h.OnClientSendRpcData = [this](const google::protobuf::Message& m) {
            std::unique_ptr<google::protobuf::Message> copy(m.New());
            copy->CopyFrom(m);
            sent.push_back(std::move(copy));
        };
    }
    void TearDown() override {
        for (engine::Ref<engine::GameObject>& go : made)
            if (go) engine::DestroyImmediate(engine::Ref<engine::Object>(go));
        sent.clear();
        PetPartsFixture::TearDown();
    }

    engine::Ref<engine::GameObject> Make(const std::string& relative) {
        auto t = engine::Template::Load(tipstest::SourceDir() / relative);
        EXPECT_TRUE(t) << relative;
        if (!t) return {};
        return made.emplace_back(t->Instantiate());
    }
    // The node at path of the panel template, moved under an active host (still inactive itself).
    engine::Ref<engine::GameObject> PanelNode(const std::string& path) {
        engine::Ref<engine::GameObject> panel = Make("src/features/pet/panel/ui/Pad_Pet.json");
        if (!panel) return {};
        engine::Ref<engine::Transform> node = panel->transform()->Find(path);
        EXPECT_TRUE(node) << path;
        if (!node) return {};
        engine::Ref<engine::GameObject> host = made.emplace_back(engine::GameObject::Create("Host"));
        node->SetParent(host->transform(), false);
        return node->gameObject();
    }
    // The requests of one class, in order.
    template <class M>
    std::vector<M> Sent() const {
        std::vector<M> out;
        for (const auto& m : sent)
            if (auto* one = dynamic_cast<const M*>(m.get())) out.push_back(*one);
        return out;
    }

    std::vector<std::unique_ptr<google::protobuf::Message>> sent;
    std::vector<engine::Ref<engine::GameObject>> made;
};

}  // namespace petexptest
