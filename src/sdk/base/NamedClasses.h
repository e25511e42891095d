#pragma once

#include "engine/base/Result.h"
#include "engine/runtime/Application.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace ZovSDK {

/// The implementations of Base that a build may or may not include, found by their class names.
template <class Base>
class NamedClasses {
public:
    using Factory = std::function<std::unique_ptr<Base>()>;

    static NamedClasses& Instance() { return Engine::App().Singleton<NamedClasses>(); }

    void Add(const std::string& name, Factory factory) { m_Factories[name] = std::move(factory); }

    Engine::Result<std::unique_ptr<Base>> Create(std::string_view name) const {
        const auto found = m_Factories.find(name);
        if (found == m_Factories.end())
            return Engine::Failure{"This build has no class " + std::string(name)};
        return found->second();
    }

private:
    std::map<std::string, Factory, std::less<>> m_Factories;
};

} // namespace ZovSDK
