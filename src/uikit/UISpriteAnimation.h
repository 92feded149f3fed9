#pragma once
// Plays the sprites of the atlas whose names start with a prefix, in name order, on the
// sprite of its object at framesPerSecond (real time, so a paused game still animates its UI).
// Without loop it stops on the last frame and runs onFinished once.
#include <functional>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"

class UISpriteAnimation : public engine::Behaviour {
public:
    int framesPerSecond() const { return mFPS; }
    void SetFramesPerSecond(int fps) { mFPS = fps; }
    const std::string& namePrefix() const { return mPrefix; }
    // Sets the prefix and rebuilds the frame list.
    void SetNamePrefix(std::string prefix);
    bool loop() const { return mLoop; }
    void SetLoop(bool on) { mLoop = on; }
    bool snap = true;  // each frame takes its sprite's pixel size
    std::function<void()> onFinished;

    bool isPlaying() const { return active_; }
    int frames() const { return int(spriteNames_.size()); }
    int frameIndex() const { return frameIndex_; }
    const std::vector<std::string>& spriteNames() const { return spriteNames_; }

    // Reads the frame names again from the sprite's atlas.
    void RebuildSpriteList();
    void Play() { active_ = true; }
    void Pause() { active_ = false; }
    // Back to the first frame (shown now), playing again.
    void ResetToBeginning();

    void Start() override;
    void Update() override;

private:
    friend struct UISpriteAnimationFields;
    void Show(int index);
    int mFPS = 30;
    std::string mPrefix;
    bool mLoop = true;
    std::vector<std::string> spriteNames_;
    int frameIndex_ = 0;
    float delta_ = 0;
    bool active_ = true;
};
