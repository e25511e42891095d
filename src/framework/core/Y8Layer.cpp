/*
 * Takes a layer's depth from the panel on its own object.
 */
#include "framework/core/Y8Layer.h"

namespace Yarrow8 {

void Y8Layer::DisposeObject() {
    // Emptied before the call, so a callback that disposes the layer again finds nothing to run.
    Invoke(std::exchange(m_ActionOfDispose, nullptr));
}

void Y8Layer::Initialization() {
    TopCheckable = true;
    UpdateDepth();
}

void Y8Layer::UpdateDepth() {
    m_Panel = Object().GetComponent<Panel>();
    if (m_Panel)
        Depth = m_Panel->Depth();
}

} // namespace Yarrow8
