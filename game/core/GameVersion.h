#pragma once
// The game library's name and version, shown by the program.
namespace game {
const char* gameName();
}
