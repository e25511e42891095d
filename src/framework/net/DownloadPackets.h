#pragma once

#include "framework/net/DownloadManager.h"

#include <vector>

namespace Yarrow8 {

/// A plain GET.
class DownloadFilePacket : public DownloadBasedPacket {
public:
    explicit DownloadFilePacket(std::string path, WebCallback onResult = {});

    Routine Execute() override;
    void DisposePacket() override;

protected:
    using Fields = std::vector<std::pair<std::string, std::string>>;

private:
    virtual WebRequest CreateRequest() const;

    WebCallback m_ResultCallback;
};

/// A POST of a form.
class DownloadTextPacket : public DownloadFilePacket {
public:
    using DownloadFilePacket::DownloadFilePacket;

    void AddParameter(std::string key, std::string text) { m_Form.emplace_back(std::move(key), std::move(text)); }
    void AddParameter(std::string key, int number) { AddParameter(std::move(key), std::to_string(number)); }
    void SetDoNotHideProgress(bool keep) { m_IsDoNotHideProgress = keep; }
    bool IsDoNotHideProgress() const override { return m_IsDoNotHideProgress; }

private:
    WebRequest CreateRequest() const override;

    Fields m_Form;
    bool m_IsDoNotHideProgress = false;
};

/// A GET with headers.
class WWWGetPacket : public DownloadFilePacket {
public:
    using DownloadFilePacket::DownloadFilePacket;

    /// A name added twice is logged as an error, and keeps its first value.
    void AddHeader(std::string name, std::string value);

private:
    WebRequest CreateRequest() const override;

    Fields m_Headers;
};

} // namespace Yarrow8
