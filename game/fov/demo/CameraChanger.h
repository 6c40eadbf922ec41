#pragma once
// Switches a demonstration scene between its examples: each example has a camera and the guards
// whose cones it shows. The number keys 1 to 9 and 0 pick examples 0 to 9; a label names the one
// shown.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace eng {
class Camera;
class Object;
class Text;
} // namespace eng

namespace game {

class CameraChanger : public eng::Component {
public:
    class ExampleObjects {
    public:
        eng::Camera* ExampleCamera() const { return exampleCamera.get(); }
        const std::vector<eng::Handle<eng::Object>>& Policemen() const { return policemen; }

        template <class V>
        void describe(V& v) {
            v("exampleCamera", exampleCamera);
            v("policemen", policemen);
        }

        eng::Handle<eng::Camera> exampleCamera;
        std::vector<eng::Handle<eng::Object>> policemen;
    };

    int CurrentExample() const { return currentExample; }
    void TurnOnExample(int n);
    void TurnOffExample(int n);

    void start() override;
    void update() override;

    template <class V>
    void describe(V& v) {
        v("examples", examples);
        v("textObj", textObj);
    }

    std::vector<ExampleObjects> examples;
    eng::Handle<eng::Text> textObj;

private:
    bool IsValid(int n) const { return n >= 0 && n < static_cast<int>(examples.size()); }
    void SwitchExample(int n, bool on);

    int currentExample = -1;
};

} // namespace game
