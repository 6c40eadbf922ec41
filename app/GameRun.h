#pragma once
// The program's commands: the game run, and the tool subcommands.
#include <CLI/CLI.hpp>

#include <glm/vec3.hpp>

#include <memory>
#include <optional>
#include <string>

namespace spyapp {

struct RunOptions {
    std::string persistentDir;
    std::string designerDir;
    int frames = 300;
};

// Sets the log, the folders and the virtual clock's wall time, as every command needs.
void prepareEngine(const RunOptions& options);
// The game scene with the program's analytics log: the program and the window step it the same way.
class StartRoad {
public:
    // Builds the scene; none (logged) when the designer data is refused.
    static std::unique_ptr<StartRoad> load();
    ~StartRoad();
    // One frame; the contracts are read after the first.
    void step(float dt);
    // Where the player stands, when a floor is played.
    std::optional<glm::vec3> playerPosition() const;

private:
    struct Parts;
    StartRoad();
    std::unique_ptr<Parts> parts_;
};
int runGame(const RunOptions& options);
void addSubcommands(CLI::App& app, RunOptions& options);

} // namespace spyapp
