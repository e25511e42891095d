/*
 * Switches the toast's panel on from a posted task, which does nothing without a panel.
 */
#include "sdk/panels/ToastMgr.h"

namespace ZovSDK {

void ToastMgr::Show(std::string_view /*mess*/, const Engine::Action& /*callBack*/) {
    Engine::App().Post([panel = m_Panel] {
        if (panel)
            panel->SetActive(true);
    });
}

} // namespace ZovSDK
