#pragma once
// The head-picture picker of the settings panel's head-show page. Partial: it asks the current
// activity for a picture (the picked file comes back as "Message" to the receiver object named
// here); handing the picked picture to the head uploader is the login and roles feature's.
#include <string>

#include "engine/object/Behaviour.h"

class HeadSelectPicture : public engine::Behaviour {
public:
    std::string receiverName;

    void SelectPic();
    // Hands the chosen picture file to the head uploader, which sends it.
    void StartUpload();
};
