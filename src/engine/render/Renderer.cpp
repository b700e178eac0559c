/*
 * Reads the sorting attributes, and keeps a renderer listed with the world's Compositor from
 * OnShow until OnHide.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Compositor.h"
#include "engine/scene/Markup.h"
#include "engine/scene/World.h"

void Renderer::Configure(const Markup& markup) {
    markup.Read("order", SortOrder);
    markup.Read("ySort", SortByY);
}

void Renderer::OnShow() {
    World::Get<Compositor>().Add(*this);
}

void Renderer::OnHide() {
    World::Get<Compositor>().Remove(*this);
}
