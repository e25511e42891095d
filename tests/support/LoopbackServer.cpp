/*
 * Serves HTTP or HTTPS on the loopback address from a thread of its own, with answers that the
 * test sets by path. A request is converted to the plain Request type and passed to
 * State::Respond, which records it and picks the handler; the answer is then copied into the
 * library's response. The test and the server's thread share the handlers and the recorded
 * requests, so both are touched only under the mutex.
 */
#include "support/LoopbackServer.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"

#include <httplib.h>

namespace Testing {
namespace {

constexpr const char* kHost = "127.0.0.1";

LoopbackServer::Request Convert(const httplib::Request& request) {
    // The target "/login?a=1" gives the query "a=1"; one without a question mark gives an empty
    // query.
    const std::size_t mark = request.target.find('?');
    LoopbackServer::Request result{.method = request.method,
                                   .path = request.path,
                                   .query = mark == std::string::npos ? "" : request.target.substr(mark + 1),
                                   .body = request.body};
    // When a name comes more than once, the value visited last is the one kept.
    for (const auto& [name, value] : request.headers)
        result.headers[Engine::ToLower(name)] = value;
    return result;
}

/// Its certificate is in date and names this host. All that is wrong with it is that nobody vouches for it.
std::unique_ptr<httplib::Server> MakeSelfSignedServer() {
    constexpr long kHour = 3600;
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(kHost), -1, -1, 0);
    // Issuer and subject are the same name, and the certificate is signed below with its own key:
    // that makes it self-signed.
    X509_set_issuer_name(certificate.get(), name);
    // Valid from an hour ago until an hour from now, so a small difference between clocks does no
    // harm.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -kHour);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), kHour);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

} // namespace

struct LoopbackServer::State {
    Response Respond(const Request& request) {
        std::unique_lock lock(mutex);
        // Recorded before the lookup, so requests that end in a 404 are listed as well.
        requests.push_back(request);
        const auto found = handlers.find(request.path);
        if (found == handlers.end())
            return {.status = 404};
        // A copy, because once the lock is released the test may replace the entry in the map. The
        // handler may also call back into this server without a deadlock.
        const Handler handler = found->second;
        lock.unlock(); // A handler may take its time.
        return handler(request);
    }

    std::mutex mutex;
    std::map<std::string, Handler> handlers;
    std::vector<Request> requests;
    std::unique_ptr<httplib::Server> server;
    std::string_view scheme;
    int port = 0;
    // Declared last and so destroyed first: the thread is joined before the server, handlers and
    // mutex that it uses are gone.
    std::jthread thread;
};

LoopbackServer::LoopbackServer(Security security) : m_State(std::make_unique<State>()) {
    const bool isPlain = security == Security::None;
    m_State->server = isPlain ? std::make_unique<httplib::Server>() : MakeSelfSignedServer();
    m_State->scheme = isPlain ? "http" : "https";

    const auto serve = [&state = *m_State](const httplib::Request& request, httplib::Response& response) {
        Response answer = state.Respond(Convert(request));
        response.status = answer.status;
        // With the body "abc" and 5 missing bytes, a length of 8 is announced, 3 bytes are sent,
        // and the false from the provider breaks off the transfer. The provider holds its own copy
        // of the body, since it runs after this function has returned.
        if (answer.missingBytes == 0)
            response.body = std::move(answer.body);
        else
            response.set_content_provider(answer.body.size() + answer.missingBytes, "application/octet-stream",
                                          [body = answer.body](std::size_t, std::size_t, httplib::DataSink& sink) {
                                              sink.write(body.data(), body.size());
                                              return false;
                                          });
        response.headers.insert(answer.headers.begin(), answer.headers.end());
    };
    httplib::Server& server = *m_State->server;
    // One function takes every path, and Respond looks the path up for each request, so answers
    // can be set or changed while the server runs.
    server.Get(".*", serve).Post(".*", serve).Put(".*", serve);
    server.set_keep_alive_max_count(1); // An open connection would hold up the destructor.

    // Bound here and not in the thread, so that the port is known to Url as soon as the
    // constructor returns.
    m_State->port = server.bind_to_any_port(kHost);
    if (m_State->port < 0)
        Engine::Log::Fatal("No port is free for the loopback server");
    m_State->thread = std::jthread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) // Until then, stop() would be ignored.
        std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    // This makes the listening call return. Without it, the join that follows when the state is
    // destroyed would never end.
    m_State->server->stop();
}

void LoopbackServer::Answer(const std::string& path, Response response) {
    Handle(path, [response = std::move(response)](const Request& /*request*/) { return response; });
}

void LoopbackServer::Handle(const std::string& path, Handler handler) {
    const std::scoped_lock lock(m_State->mutex);
    m_State->handlers[path] = std::move(handler);
}

std::string LoopbackServer::Url(const std::string& path) const {
    return fmt::format("{}://{}:{}{}", m_State->scheme, kHost, m_State->port, path);
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
    // The server's thread may be adding a request just now, so the list is copied under the lock.
    const std::scoped_lock lock(m_State->mutex);
    return m_State->requests;
}

} // namespace Testing
