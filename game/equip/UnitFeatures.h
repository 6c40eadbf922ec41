#pragma once
// The features a character or a piece of equipment brings: four plain values and six abilities with
// their power, timing, accuracy and reach. Data only.
namespace game {

class UnitFeatures {
public:
    struct Parameter {
        float value = 0.0f;
        template <class V>
        void describe(V& v) {
            v("value", value);
        }
    };
    struct Article {
        bool enable = false;
        float power = 0.0f;
        float usingTime = 0.0f;
        float reloadingTime = 0.0f;
        float accuracy = 0.0f;
        float distance = 0.0f;
        template <class V>
        void describe(V& v) {
            v("enable", enable);
            v("power", power);
            v("usingTime", usingTime);
            v("reloadingTime", reloadingTime);
            v("accuracy", accuracy);
            v("distance", distance);
        }
    };

    Parameter health, melePower, rangePower, accuracy;
    Article mele, range, rangeSpecial, dash, rage, sheild;

    template <class V>
    void describe(V& v) {
        v("health", health);
        v("melePower", melePower);
        v("rangePower", rangePower);
        v("accuracy", accuracy);
        v("mele", mele);
        v("range", range);
        v("rangeSpecial", rangeSpecial);
        v("dash", dash);
        v("rage", rage);
        v("sheild", sheild);
    }
};

} // namespace game
