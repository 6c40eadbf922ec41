// The UI component types of the game's toolkit that designer data can name and that have no
// source file of their own.
#include "engine/data/ComponentRegistry.h"
#include "engine/ui/UiEnumNames.h"
#include "game/ui/CustomGridLayoutGroup.h"
#include "game/ui/EmptyImage.h"

ENG_REGISTER_COMPONENT(game::EmptyImage);
ENG_REGISTER_COMPONENT(game::CustomGridLayoutGroup);
