#pragma once
// Where the game keeps its files: the persistent data directory (saves, stored settings) and the
// designer data folder. The program sets both at start; tests point them at temporary folders.
#include <string>

namespace eng::Paths {

const std::string& persistentDataPath();
void setPersistentDataPath(std::string path);  // creates the folder when missing
const std::string& dataPath();
void setDataPath(std::string path);
// The default persistent folder for this user: $XDG_DATA_HOME/spy, else ~/.local/share/spy.
std::string defaultPersistentDataPath();

} // namespace eng::Paths
