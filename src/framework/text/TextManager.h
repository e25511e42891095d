#pragma once

#include "framework/assets/BundleName.h"
#include "framework/core/Singletons.h"

#include <unordered_map>

namespace Quillmoth {

/// Every text that the player reads, by id: the local table is built in, the other comes with the scripts bundle.
/// Each holds the language that was current when it was loaded.
class TextManager : public NewSingletonSceneObject<TextManager> {
public:
    void DisposeObject() override;

    /// Replaces one table. Of two texts with one id, the first wins.
    void LoadJson(std::string_view json, bool isLocal);
    /// From the built-in resources, by a path without extension.
    void LoadLocalTextFile(std::string_view filePath);
    void LoadBundleTextFile(std::string_view json) { LoadJson(json, false); }
    void LoadBundleTextFile(const BundleName& bundle, std::string_view path);

    /// An unknown id gives "" and a warning.
    std::string GetLocalText(int index) const;
    std::string GetBundleText(int index) const;
    /// For a text that need not exist.
    bool HasBundleText(int index) const { return m_DicBundleText.contains(index); }
    /// Both ends can be drawn.
    std::string GetRandomLocalText(int min, int max) const;
    std::string GetRandomBundleText(int min, int max) const;

private:
    std::unordered_map<int, std::string> m_DicLocalText;
    std::unordered_map<int, std::string> m_DicBundleText;
};

} // namespace Quillmoth
