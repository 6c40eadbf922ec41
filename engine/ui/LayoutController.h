#pragma once
// Base of the components that size or place rectangles from layout rules (layout groups, size
// fitters). The UI rebuilds a controller's layout when what it depends on changed: its own
// rectangle and settings, or its children's presence, sizes and layout elements.
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"

namespace eng {

class LayoutRebuilder;

// Folds values into a 64-bit FNV-1a hash.
class LayoutHash {
public:
    template <class T>
    void add(const T& value) {
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        for (unsigned char b : bytes) h_ = (h_ ^ b) * 1099511628211ull;
    }
    uint64_t value() const { return h_; }

private:
    uint64_t h_ = 14695981039346656037ull;
};

class LayoutController : public Component {
public:
    using RequiredComponents = Requires<RectTransform>;

    RectTransform& rectTransform() const { return *getComponent<RectTransform>(); }

    void onEnable() override;
    void onDisable() override;

    // Direct children that take part in layout: active, with a RectTransform, not ignoring layout.
    std::vector<RectTransform*> layoutChildren() const;

protected:
    // Adds the controller's own settings to its change signature.
    virtual void hashSettings(LayoutHash& h) const = 0;

private:
    friend class LayoutRebuilder;
    uint64_t signature() const;
    uint64_t builtSignature_ = 0;
    bool built_ = false;
};

} // namespace eng
