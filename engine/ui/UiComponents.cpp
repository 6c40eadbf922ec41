// The UI component types designer data can name.
#include "engine/data/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiEnumNames.h"

// A new UI component needs its header above and a line here. UiEnumNames.h is included for the
// types with enumeration fields, such as the alignment of Text, whose names must be known where
// the fields are read.
ENG_REGISTER_COMPONENT(eng::RectTransform);
ENG_REGISTER_COMPONENT(eng::Canvas);
ENG_REGISTER_COMPONENT(eng::CanvasScaler);
ENG_REGISTER_COMPONENT(eng::CanvasGroup);
ENG_REGISTER_COMPONENT(eng::GraphicRaycaster);
ENG_REGISTER_COMPONENT(eng::Image);
ENG_REGISTER_COMPONENT(eng::Text);
ENG_REGISTER_COMPONENT(eng::Button);
ENG_REGISTER_COMPONENT(eng::Toggle);
// Selectable has no line of its own; its interactable field reaches the data through derived
// controls, whose describe calls the base's first.
ENG_REGISTER_COMPONENT(eng::Slider);
ENG_REGISTER_COMPONENT(eng::LayoutElement);
ENG_REGISTER_COMPONENT(eng::HorizontalLayoutGroup);
ENG_REGISTER_COMPONENT(eng::VerticalLayoutGroup);
ENG_REGISTER_COMPONENT(eng::GridLayoutGroup);
ENG_REGISTER_COMPONENT(eng::ContentSizeFitter);
