#pragma once
// The game-analytics service: initialisation, progression events with a status and up to two
// level texts, and on phones that require it the user's tracking-authorisation request. The
// stand-in records every call; tests choose whether authorisation is asked and whether it is
// ever answered.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace eng {

enum class GAProgressionStatus { Undefined = 0, Start = 1, Complete = 2, Fail = 3 };

class IGameAnalytics {
public:
    virtual ~IGameAnalytics() = default;
    virtual void initialize() = 0;
    /// Levels left empty are not sent.
    virtual void addProgressionEvent(GAProgressionStatus status, const std::optional<std::string>& progression01,
                                     const std::optional<std::string>& progression02) = 0;
    /// Whether this platform asks for tracking authorisation before the service starts.
    virtual bool needsTrackingAuthorization() const = 0;
    /// Asks; `answered` runs on the main thread in a later frame, if the user ever answers.
    virtual void requestTrackingAuthorization(std::function<void()> answered) = 0;
};

class GameAnalytics : public Subsystem, public IGameAnalytics {
public:
    struct Progression {
        GAProgressionStatus status;
        std::optional<std::string> progression01;
        std::optional<std::string> progression02;
        bool operator==(const Progression&) const = default;
    };

    static GameAnalytics& instance() { return Engine::get<GameAnalytics>(); }

    // Script for tests.
    bool askTrackingAuthorization = false;
    bool authorizationAnswers = true;

    void initialize() override { ++initializations_; }
    void addProgressionEvent(GAProgressionStatus status, const std::optional<std::string>& progression01,
                             const std::optional<std::string>& progression02) override {
        progressions_.push_back({status, progression01, progression02});
    }
    bool needsTrackingAuthorization() const override { return askTrackingAuthorization; }
    void requestTrackingAuthorization(std::function<void()> answered) override;

    int initializations() const { return initializations_; }
    int authorizationRequests() const { return authorizationRequests_; }
    const std::vector<Progression>& progressions() const { return progressions_; }

private:
    int initializations_ = 0;
    int authorizationRequests_ = 0;
    std::vector<Progression> progressions_;
};

} // namespace eng
