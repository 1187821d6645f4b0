/*
 * Gives the title screen empty start and end steps, and a builder that adds nothing but its
 * component.
 */
#include "engine/scene/node.h"
#include "map/title/title_screen.h"

void TitleSceneMana::SceneInitAndReInitAndStart() {}
void TitleSceneMana::SceneEnd() {}
TitleSceneMana& buildTitleScreen(engine::Node& scene) {
    return addScreenRoot(scene, "title").add<TitleSceneMana>();
}
