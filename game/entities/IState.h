#pragma once
// A behaviour state as a state stack sees it: entered when it becomes the top (again), updated
// while it is the top, asked whether it should stay, and closed when it leaves the stack.
namespace game {

template <class T>
class IState {
public:
    virtual ~IState() = default;
    virtual void EnterState(T& self) = 0;
    virtual void Update(T& self) = 0;
    virtual void CloseState(T& self, bool success) = 0;
    virtual bool CheckActiveState(T& self) = 0;
};

} // namespace game
