#pragma once
// A floor object that must end at once when the field builds the next floor (shot decals). The field
// clears every component under it that implements this, inactive ones included.
namespace game {

class IGameFieldClearable {
public:
    virtual ~IGameFieldClearable() = default;
    virtual void Clear() = 0;
};

} // namespace game
