/*
 * Runs the servers that the network tests talk to. LoopbackServer starts a libmicrohttpd daemon
 * with a thread per connection; each thread enters Answer, which gathers the request over several
 * calls, stores it through Record and replies by path through Respond. The test thread reads the
 * records through Requests, under the same mutex. SilentServer is a bare listening socket. Both
 * let the system pick a free port, so tests learn the address from Url.
 */
#include "unit/engine/net/loopback_server.h"

#include <chrono>
#include <thread>

#include <arpa/inet.h>
#include <fmt/core.h>
#include <microhttpd.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/core/error.h"

namespace zindora {
namespace {

// The port stays 0, which asks the system for a free one.
sockaddr_in LoopbackAddress() {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

// Takes over the BIO. The text is copied first because its memory belongs to the BIO and is freed
// with it.
std::string TakeText(BIO* bio) {
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    std::string text(data, static_cast<size_t>(size));
    BIO_free(bio);
    return text;
}

// A key and a certificate for 127.0.0.1 that no authority has signed.
std::pair<std::string, std::string> SelfSignedIdentity() {
    constexpr long kHour = 3600;
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* certificate = X509_new();
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
    X509_gmtime_adj(X509_getm_notBefore(certificate), 0);
    X509_gmtime_adj(X509_getm_notAfter(certificate), kHour);
    X509_set_pubkey(certificate, key);
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                               -1, -1, 0);
    // Issuer and subject are the same and the certificate is signed with its own key, so no chain
    // leads to a known authority.
    X509_set_issuer_name(certificate, name);
    X509_sign(certificate, key, EVP_sha256());

    BIO* keyText = BIO_new(BIO_s_mem());
    PEM_write_bio_PrivateKey(keyText, key, nullptr, nullptr, 0, nullptr, nullptr);
    BIO* certificateText = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(certificateText, certificate);
    X509_free(certificate);
    EVP_PKEY_free(key);
    return {TakeText(keyText), TakeText(certificateText)};
}

struct Upload {
    std::string body;
};

// The body is copied because callers pass temporaries that may be gone before the daemon sends
// them. Destroying the response gives up this function's reference; the queued reply holds its
// own.
MHD_Result Respond(MHD_Connection* connection, unsigned status, const std::string& body,
                   const std::vector<HttpHeader>& headers = {}) {
    MHD_Response* response =
        MHD_create_response_from_buffer(body.size(), const_cast<char*>(body.data()), MHD_RESPMEM_MUST_COPY);
    for (const HttpHeader& header : headers) {
        MHD_add_response_header(response, header.name.c_str(), header.value.c_str());
    }
    const MHD_Result queued = MHD_queue_response(connection, status, response);
    MHD_destroy_response(response);
    return queued;
}

// The daemon calls this repeatedly for one request: first with an empty state, then for each piece
// of the body, and last with a size of zero, when the reply is due. The Upload behind the state
// carries the body from call to call.
MHD_Result Answer(void* server, MHD_Connection* connection, const char* path, const char* method, const char*,
                  const char* upload, size_t* uploadSize, void** state) {
    if (*state == nullptr) {
        *state = new Upload;  // NOLINT: handed to the server, freed when the connection completes
        return MHD_YES;
    }
    auto& received = *static_cast<Upload*>(*state);
    if (*uploadSize != 0) {
        received.body.append(upload, *uploadSize);
        *uploadSize = 0;
        return MHD_YES;
    }

    LoopbackServer::Seen seen{.method = method, .path = path, .headers = {}, .body = received.body};
    MHD_get_connection_values(
        connection, MHD_HEADER_KIND,
        +[](void* headers, MHD_ValueKind, const char* name, const char* value) {
            static_cast<std::vector<HttpHeader>*>(headers)->push_back({name, value != nullptr ? value : ""});
            return MHD_YES;
        },
        &seen.headers);
    // Stored before the reply goes out, so a test that has its answer also finds the request.
    static_cast<LoopbackServer*>(server)->Record(seen);

    const std::string_view route(path);
    if (route.starts_with("/status/")) {
        const unsigned status = std::stoul(std::string(route.substr(8)));
        return Respond(connection, status, fmt::format("status {}", status));
    }
    // Sleeps on this connection's own thread, so others are answered meanwhile. Cutting the 6
    // characters of "/wait/" from "/wait/300" leaves 300.
    if (route.starts_with("/wait/")) {
        std::this_thread::sleep_for(std::chrono::milliseconds(std::stoi(std::string(route.substr(6)))));
        return Respond(connection, MHD_HTTP_OK, "waited");
    }
    return Respond(
        connection, MHD_HTTP_OK, seen.method + " " + seen.body,
        {{"X-Echo", fmt::format("[{}]", seen.Header("X-Test").value_or("none"))}, {"X-Path", seen.path}});
}

}  // namespace

// Ignores case, as HTTP does for header names, and returns the first match. A missing header gives
// nullopt, an empty one an empty string.
std::optional<std::string> LoopbackServer::Seen::Header(std::string_view name) const {
    for (const HttpHeader& header : headers) {
        if (strcasecmp(header.name.c_str(), std::string(name).c_str()) == 0) return header.value;
    }
    return std::nullopt;
}

LoopbackServer::LoopbackServer(Security security) : _security(security) {
    sockaddr_in address = LoopbackAddress();
    unsigned flags = MHD_USE_INTERNAL_POLLING_THREAD | MHD_USE_THREAD_PER_CONNECTION;
    if (security == Security::SelfSigned) {
        std::tie(_key, _certificate) = SelfSignedIdentity();
        flags |= MHD_USE_TLS;
    }
    const auto completed = +[](void*, MHD_Connection*, void** state, MHD_RequestTerminationCode) {
        delete static_cast<Upload*>(*state);  // NOLINT: the server's own handle for the connection
    };
    // The two calls differ only in the key and certificate, passed as pointers into members that
    // live until the daemon has stopped.
    _daemon =
        security == Security::SelfSigned
            ? MHD_start_daemon(flags, 0, nullptr, nullptr, &Answer, this, MHD_OPTION_SOCK_ADDR, &address,
                               MHD_OPTION_NOTIFY_COMPLETED, completed, nullptr, MHD_OPTION_HTTPS_MEM_KEY,
                               _key.c_str(), MHD_OPTION_HTTPS_MEM_CERT, _certificate.c_str(), MHD_OPTION_END)
            : MHD_start_daemon(flags, 0, nullptr, nullptr, &Answer, this, MHD_OPTION_SOCK_ADDR, &address,
                               MHD_OPTION_NOTIFY_COMPLETED, completed, nullptr, MHD_OPTION_END);
    if (_daemon == nullptr) throw Error("cannot start the loopback server");
    _port = MHD_get_daemon_info(_daemon, MHD_DAEMON_INFO_BIND_PORT)->port;
}

// Ends the daemon's threads before the members they use are destroyed.
LoopbackServer::~LoopbackServer() {
    MHD_stop_daemon(_daemon);
}

std::string LoopbackServer::Url(std::string_view path) const {
    return fmt::format("{}://127.0.0.1:{}{}", _security == Security::SelfSigned ? "https" : "http", _port,
                       path);
}

void LoopbackServer::Record(const Seen& seen) {
    const std::scoped_lock lock(_mutex);
    _seen.push_back(seen);
}

// Returns a copy, so the caller can look through it while connection threads go on recording.
std::vector<LoopbackServer::Seen> LoopbackServer::Requests() const {
    const std::scoped_lock lock(_mutex);
    return _seen;
}

// Nothing calls accept: the kernel completes connections into the backlog, so a client can connect
// and send but hears nothing. After bind has chosen the port, getsockname reads it back.
SilentServer::SilentServer() {
    sockaddr_in address = LoopbackAddress();
    socklen_t length = sizeof address;
    _socket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (_socket < 0 || bind(_socket, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        listen(_socket, 8) != 0 ||
        getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        throw Error("cannot open a silent loopback port");
    }
    _port = ntohs(address.sin_port);
}

SilentServer::~SilentServer() {
    close(_socket);
}

std::string SilentServer::Url() const {
    return fmt::format("http://127.0.0.1:{}/never", _port);
}

}  // namespace zindora
