#pragma once
// Marks a glass-like collider: a view cone that meets it goes on for a share of the distance still
// left to its viewing distance, and detectors see targets behind it at a reduced rate.
#include "engine/scene/Component.h"

namespace game {

class TranslucentObject : public eng::Component {
public:
    float TranslucentRate() const { return translucentRate; }
    // Kept in [0, 1]; the detection rate follows unless it is redefined.
    void SetTranslucentRate(float value);
    float DetectionRate() const { return detectionRate; }
    // Accepted only while the detection rate is redefined; kept in [0, 1].
    void SetDetectionRate(float value);
    bool RedefineDetectionRate() const { return redefineDetectionRate; }
    void SetRedefineDetectionRate(bool value);
    void ChangeDetectionRateToTransparentValue();

    template <class V>
    void describe(V& v) {
        v("translucentRate", translucentRate);
        v("redefineDetectionRate", redefineDetectionRate);
        v("detectionRate", detectionRate);
    }

private:
    float translucentRate = 0.5f;
    bool redefineDetectionRate = false;
    float detectionRate = 0.5f;
};

} // namespace game
