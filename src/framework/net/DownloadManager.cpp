/*
 * Ends the downloads, and tells the listener false itself because clearing the queue is silent.
 */
#include "framework/net/DownloadManager.h"

namespace Yarrow8 {

void DownloadManager::DisposeObject() {
    Invoke(std::exchange(m_Connected, nullptr), false);
    m_Queue.Clear();
    SingletonSceneObject::DisposeObject();
}

} // namespace Yarrow8
