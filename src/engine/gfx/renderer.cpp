#include "engine/gfx/renderer.h"

namespace luminars::gfx {
namespace {

// Never destroyed, since the scene may outlast it at exit.
std::vector<Renderer*>& ActiveRenderers()
{
    static auto& renderers = *new std::vector<Renderer*>;
    return renderers;
}

} // namespace

Renderer::~Renderer()
{
    std::erase(ActiveRenderers(), this);
}

const std::vector<Renderer*>& Renderer::Active()
{
    return ActiveRenderers();
}

int Renderer::LayerIndex() const
{
    const Layer* layer = GetNode().GetInParents<Layer>();
    return layer ? layer->index : 0;
}

void Renderer::OnEnable()
{
    ActiveRenderers().push_back(this);
}

void Renderer::OnDisable()
{
    std::erase(ActiveRenderers(), this);
}

} // namespace luminars::gfx
