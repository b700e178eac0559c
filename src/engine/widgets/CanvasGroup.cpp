/*
 * Loads a group's alpha and tap setting; alpha is stored as given and clamped only in TreeTint.
 */
#include "engine/widgets/CanvasGroup.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Markup.h"

REGISTER_COMPONENT(CanvasGroup);

void CanvasGroup::Configure(const Markup& markup) {
    markup.Read("alpha", Alpha);
    markup.Read("blocksTaps", BlocksTaps);
}
