#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Testing {

/// A real HTTP server on a free port of this machine, for as long as it lives. It answers from another thread.
class LoopbackServer {
public:
    struct Request {
        std::string method;
        std::string path;
        std::string query;                          ///< As sent, without the "?".
        std::map<std::string, std::string> headers; ///< Names in lower case.
        std::string body;
    };
    struct Response {
        int status = 200;
        std::string body;
        std::map<std::string, std::string> headers;
        /// Promised on top of the body and never sent: the connection breaks instead.
        std::size_t missingBytes = 0;
    };
    using Handler = std::function<Response(const Request&)>;

    enum class Security { None, SelfSignedTls };

    explicit LoopbackServer(Security security = Security::None);
    ~LoopbackServer();

    /// Sets the answer for a path such as "/login", whatever the method. Every other path gets 404.
    void Answer(const std::string& path, Response response);
    void Handle(const std::string& path, Handler handler);

    /// "http://127.0.0.1:PORT", or "https:", followed by the path.
    std::string Url(const std::string& path = {}) const;
    /// All that has arrived so far, in order.
    std::vector<Request> Requests() const;

private:
    struct State;

    std::unique_ptr<State> m_State;
};

} // namespace Testing
