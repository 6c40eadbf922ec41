#pragma once
// A designer list of advices, each an icon and a text. Nothing shows it yet.
#include <string>
#include <vector>

namespace game {

class AdvicesList {
public:
    struct Advice {
        std::string adviceIcon;  // sprite name
        std::string adviceText;

        template <class V>
        void describe(V& v) {
            v("adviceIcon", adviceIcon);
            v("adviceText", adviceText);
        }
    };

    std::vector<Advice> advices;

    template <class V>
    void describe(V& v) {
        v("advices", advices);
    }
};

} // namespace game
