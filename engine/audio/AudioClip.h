#pragma once
// A sound clip as the headless audio model sees it: a name and a length in seconds. The game ships
// no audio files; clips are designer data.
#include <string>

namespace eng {

struct AudioClip {
    std::string name;
    float length = 0.0f;
};

} // namespace eng
