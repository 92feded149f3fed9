#pragma once
// What each feature of the long-played role (the game-server stand-in's LongRoleSession) must
// leave in the client once its server messages are handled: one check a feature, named as the
// stand-in's feeder. A feature that lands later adds its feeder there and its check here.
#include <span>
#include <string>

namespace bench_client {

struct FeatureCheck {
    const char* feature;
    // What is missing of the feature's data; empty once it has landed.
    std::string (*missing)();
};
std::span<const FeatureCheck> FeatureChecks();

// Every feeder's check run: one line per feature whose data did not land (or that has no
// check); empty when all landed.
std::string FeaturesNotLanded();

}  // namespace bench_client
