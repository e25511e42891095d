/*
 * Centres the view on the camera's object and scales it by 1 / m_Size, so a size of 0.5 doubles
 * everything.
 */
#include "engine/scene/Camera.h"

#include "engine/runtime/Application.h"

namespace Engine {

Transform Camera::View() const {
    const float zoom = m_Size > 0 ? 1 / m_Size : 1;
    return {kScreenSize / 2 - Object().WorldTransform().position * zoom, {zoom, zoom}};
}

void Camera::OnEnable() {
    App().SetCamera(*this);
}

} // namespace Engine
