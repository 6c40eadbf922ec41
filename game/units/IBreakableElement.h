#pragma once
// A prop that can shatter, as combat sees it (the level folder implements it): a shot leaves no
// decal on one, since the decal would hang in the air once the pieces fly off.
namespace game {

class IBreakableElement {
public:
    virtual ~IBreakableElement() = default;
};

} // namespace game
