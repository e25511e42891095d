/*
 * Schedules and cancels notifications by passing each request to a Java plug-in object. The
 * Initialization that takes a package name fetches the activity and the plug-in and keeps both for
 * the later calls, so it has to run first.
 */
#pragma once

#include "framework/core/Singletons.h"
#include "services/device/Android.h"

namespace Quillmoth {

/// The front of the Android plug-in that schedules notifications. Without the plug-in every call does nothing.
class LocalPushManager : public SingletonSceneObject<LocalPushManager> {
public:
    void DisposeObject() override {}

    using SingletonSceneObject::Initialization;
    void Initialization(const std::string& packageName) {
        m_Activity = Android::Activity();
        m_Plugin = Android::CallStatic("com.quillmoth.localpushplugin.LocalPush", "Instance");
        Android::Call(m_Plugin, "Initialization", {packageName});
    }

    void LocalPushSetting(const std::string& name, const std::string& text, int id, int seconds) const {
        Android::Call(m_Plugin, "LocalPushSetting", {m_Activity, name, text, id, seconds});
    }
    void LocalPushCancel(int id) const { Android::Call(m_Plugin, "LocalPushCancel", {m_Activity, id}); }

private:
    // Both are null until then, and Android::Call turns a call on a null plug-in into nothing.
    JavaObject m_Activity;
    JavaObject m_Plugin;
};

} // namespace Quillmoth
