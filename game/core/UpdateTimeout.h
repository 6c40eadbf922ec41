#pragma once
// A throttle on game time: answers true at most once per period, and starts as if it last fired at
// game time 0, so a timer first tested after one period fires on that first test.
namespace game {

class UpdateTimeout {
public:
    UpdateTimeout(float timeout) : _timeout(timeout) {}  // implicit: a float makes a timer of that period
    virtual ~UpdateTimeout() = default;
    UpdateTimeout(const UpdateTimeout&) = default;
    UpdateTimeout& operator=(const UpdateTimeout&) = default;

    float Timeout() const { return _timeout; }
    void SetTimeout(float timeout) { _timeout = timeout; }
    float LastTimeActivate() const { return lastTimeActivate_; }

    // Tests and, on true, re-arms.
    bool Check() { return checkAndActivate(); }
    explicit operator bool() { return checkAndActivate(); }
    // The truth test of a timer reference: an empty one is false.
    static bool Test(UpdateTimeout* timeout) { return timeout && timeout->checkAndActivate(); }

    // The next firing is a full period from now.
    virtual void Drop();

protected:
    virtual bool checkAndActivate();
    virtual void activate() { Drop(); }
    void SetLastTimeActivate(float time) { lastTimeActivate_ = time; }

private:
    float _timeout;
    float lastTimeActivate_ = 0;
};

} // namespace game
