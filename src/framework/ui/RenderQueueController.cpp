/*
 * Passes the depth of the panel above the widget to the particles on each update, so changes in
 * the tree are followed.
 */
#include "framework/ui/RenderQueueController.h"

#include "engine/widgets/Panel.h"

namespace Yarrow8 {

void RenderQueueController::UpdateController(Widget* widget, kTYPE type) {
    m_Widget = widget;
    m_Type = type;
    if (!widget)
        m_Renderer->SetDrawOrder(std::nullopt);
}

void RenderQueueController::Update() {
    // While the widget is not running, the particles keep their last order.
    if (!m_Widget || !m_Widget->IsRunning())
        return;
    const Panel* panel = m_Widget->Object().GetComponentInParents<Panel>();
    // None counts as Back here, and a widget without a panel as depth 0.
    m_Renderer->SetDrawOrder(Particles::DrawOrder{panel ? panel->Depth() : 0, m_Type == kTYPE::Front});
}

} // namespace Yarrow8
